#pragma once
// The delete of a file that this program has just closed (a temporary file, a lock file)
// or of a folder it has just emptied. A file server refuses to delete a file that is open,
// and its FUSE client lets a closed file go a moment after the close: the delete is tried
// again for that moment.

#include <string>

// Deletes the file at the native path; true once it is gone. A refusal while the file is
// still there (busy) is tried again for up to a second.
bool DeleteClosedFile(const std::string& nativePath);
// The same for an empty folder, which may still show a file just deleted in it.
bool DeleteClosedFolder(const std::string& nativePath);
