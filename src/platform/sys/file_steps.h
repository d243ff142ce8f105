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
// Puts a written temporary file at the target, over a file there or with keepExisting
// only where none is, under the place guard as a whole-file save is; the paths name the
// files through their folders' descriptors, `guarded` is the target's native path, by
// which its lock knows it. A refusal is said, errno ENOLCK.
bool PlaceTempAt(const std::string& temp, const std::string& target, const std::string& guarded, bool keepExisting);
// Moves the file as MoveFileTo (or with keepExisting, MoveFileNoReplace) does, the
// guarded paths given as for PlaceTempAt.
bool MoveFileAt(const std::string& source, const std::string& target, const std::string& sourceGuarded,
                const std::string& targetGuarded, bool keepExisting);
// Deletes what lies in the open folder; a link is removed itself, never followed.
void DeleteFolderContentsAt(int folder);
