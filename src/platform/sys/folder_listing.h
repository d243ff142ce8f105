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
#include <string_view>
#include <utility>
#include <vector>

// A name as the file system or another program gives it, in the program's cp1251: names
// on disk are UTF-8, as everywhere on Linux; a name that is not valid UTF-8 (a tree copied
// byte for byte from Windows) is taken as the cp1251 bytes it holds.
std::string DiskNameToProgram(const std::string& name);

struct ListedName {
  std::string disk;        // as on disk: UTF-8, or the cp1251 bytes of a tree copied from Windows
  unsigned char type = 0;  // the listing's d_type, DT_UNKNOWN (0) when it gave none

  // The program's cp1251 name, and it in lower case, the key of lookups.
  const std::string& program() const { return ownProgram.empty() ? disk : ownProgram; }
  const std::string& folded() const { return ownFolded.empty() ? program() : ownFolded; }

  // Each kept only where it differs from the name before it: a name of ASCII characters
  // is its program name, and one without capital letters its folded name too.
  std::string ownProgram, ownFolded;
};

// Whether a name of a listing, by its program name (its bytes followed by a NUL) and its
// d_type, is to be kept.
using ListedNameFilter = std::function<bool(std::string_view program, unsigned char type)>;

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
// Hands each name of the folder that keep admits to take, from a listing made now and not
// kept (a walk over the whole folder takes it once), in the order of FindFiles: by folded
// name, then by program name, then by the name on disk; take may move what it keeps out
// of the name. False when the folder cannot be listed; a share's client that fails for a
// moment is tried again, as for a kept listing.
bool ListNamesNow(const std::string& folder, const ListedNameFilter& keep,
                  const std::function<void(ListedName&)>& take);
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
