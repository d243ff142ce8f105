#pragma once
// The names of folders as last listed, so that looking a name up without case, or the
// files of a pattern up, does not list a large folder each time.
//
// A listing is kept while the folder's modification time stays what it was when the
// listing was taken: a name another program or workstation adds or removes changes that
// time, and the folder is listed again. The file system's clock runs in ticks, so a
// change in the tick of the listing (or, for the program's own changes, which the kept
// listing follows, in the tick of one of them) may not show; a folder that changed less
// than two seconds before it was listed is therefore trusted only for two seconds after
// the listing and then listed once more.

#include <functional>
#include <string>
#include <utility>
#include <vector>

// A name as the file system or another program gives it, in the program's cp1251: names
// on disk are UTF-8, as everywhere on Linux; a name that is not valid UTF-8 (a tree copied
// byte for byte from Windows) is taken as the cp1251 bytes it holds.
std::string DiskNameToProgram(const std::string& name);

struct ListedName {
  std::string disk;     // as on disk: UTF-8, or the cp1251 bytes of a tree copied from Windows
  std::string program;  // the program's cp1251 name
  std::string folded;   // the program name in lower case, the key of lookups
  unsigned char type = 0;  // the listing's d_type, DT_UNKNOWN (0) when it gave none
};

// The spelling on disk of a cp1251 name in the folder (a native path, "" for the working
// folder), compared without case; of several spellings the lowest in byte order. Empty
// when the folder holds none or cannot be listed; listed, when given, says whether it could.
std::string ListedNameNoCase(const std::string& folder, const std::string& programName, bool* listed = nullptr);
// Hands each name of the folder whose program name begins with the prefix (compared
// without case) to take, in the order of their folded names, then of their names on
// disk, with the listing held: take copies what it keeps, and only that. False when the
// folder cannot be listed.
bool ForEachListedName(const std::string& folder, const std::string& programPrefix,
                       const std::function<void(const ListedName&)>& take);
// The program itself created or removed the entry at this native path: a kept listing of
// its folder follows the change.
void NoteListedName(const std::string& nativePath, bool created);
// NoteListedName of several entries that the program has just created (true) or removed:
// each folder's state is looked at once, after them all.
void NoteListedNames(const std::vector<std::pair<std::string, bool>>& entries);
// The folder (a native path) is listed anew at its next lookup. Following the program's
// own change, a kept listing takes the folder's state after it, which hides what another
// program changed there just before: a read under a lock that must see every name made
// before the lock was taken asks for a new listing.
void ForgetListedNames(const std::string& nativeFolder);
