#pragma once
// Steps of the whole-file layer (file_system.cpp) that the operations on names below a
// folder (name_below.cpp) take too, so that both read, guard and rename alike.

#include <functional>
#include <string>

// Reads the whole file that `open` opens (a descriptor, or -1 with errno set) into out,
// opened again where ReadWholeFile would look again for the file at the native path that
// `native` gives.
bool ReadWholeOpened(const std::function<int()>& open, const std::function<std::string()>& native,
                     std::string& out);
// Whether the place guard lets a write change the file at the native path; a refusal is
// said, errno ENOLCK.
bool PlaceGuardAllows(const std::string& native);
// Renames over the target, each name in the folder open as its descriptor, tried again
// for about a second while a file server refuses it for a file open elsewhere.
bool RenameOverAt(int fromFolder, const std::string& from, int toFolder, const std::string& to);
// Gives the whole file the free name, never replacing a file, as MoveFileNoReplace does.
bool PlaceNewFile(const std::string& from, const std::string& to);
// Deletes what lies in the open folder; a link is removed itself, never followed.
void DeleteFolderContentsAt(int folder);
