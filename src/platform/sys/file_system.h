#pragma once
// Files and folders. Paths keep the program's Windows form ("base\\Data\\x.xml"):
// these primitives turn backslashes into slashes, and a path component that does not
// exist as written is looked up case-insensitively (cp1251 case) in its folder, so a
// base tree copied from a Windows machine works. The names of a folder are kept between
// lookups and searches while it does not change (folder_listing.h).

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>

#include "platform/text/cstring.h"

// The path as the file system knows it: slashes, each existing component in the
// spelling found on disk. Components that do not exist stay as written.
std::string NativePath(const char* path);
// What NativePath saw of the path's last name: there as given back (its state, as lstat
// gives it, in st); absent (neither as written nor in another case in its folder); or not
// asked.
enum class NameSeen { kThere, kAbsent, kUnknown };
std::string NativePath(const char* path, struct stat& st, NameSeen& seen);
// The path as a message, a status line or a report names the file: the form NativePath
// gives (slashes, the spelling on disk), in the program's code page; a name on disk that
// the code page cannot spell keeps the program's spelling.
CString ShownPath(const char* path);

// The folder's names are listed anew at the next lookup there (see ForgetListedNames).
void ListFolderAnew(const char* folder);

bool FileExists(const char* path);       // a regular file
bool DirectoryExists(const char* path);  // a folder
// A regular file or a folder, the name resolved once.
bool FileOrFolderExists(const char* path);

// Reads the whole file into out (cleared first); false when it cannot be read. On a share
// a file found missing is looked for again for some tens of milliseconds (its client may
// answer so for a moment after another workstation put the file in place), and for up to
// five seconds while its folder lists it or a temporary file to replace it (a client that
// renames only to free names removes the old file a moment before it renames the new copy
// in); a read its client fails for a moment (EIO) is made again as long.
bool ReadWholeFile(const char* path, std::string& out);
// Reads at most size bytes from the start of the file into out (cleared first; fewer for
// a shorter file); false when it cannot be read.
bool ReadFileStart(const char* path, size_t size, std::string& out);
// Writes through a temporary file in the same folder renamed over the target, then flushes
// the folder, so a failed write or a power loss leaves the previous file as it was; false
// when the new file could not be put in place. A rename over a file that another
// workstation has open, which a file server refuses, is tried again for about a second.
// Once the rename is made the file is the new one: a folder that cannot be flushed then
// is logged, not a failure. A target that is a symbolic link is refused and stays as it
// is. In a bulk run of the thread (bulk_commit.h) the temporary file waits for its commit.
[[nodiscard]] bool WriteWholeFile(const char* path, std::string_view data);
// Writes a new file the same way, but only under a free name: an existing file (or a
// file made meanwhile) is kept and false returned. The whole temporary file takes the
// name, so the file is whole or absent under it, on a file system without hard links (a
// file server's share) too.
[[nodiscard]] bool WriteNewFile(const char* path, std::string_view data);

// The temporary files of the program's writes, in the target's folder (with its closing
// slash): ".~vorun<machine>_<pid>_<n>.tmp", never taken for a file of the tree; one made
// to take the place of a file names it, ".~vorun<machine>_<pid>_<n>~<name>.tmp", so that a
// reader on a share finds the file's new copy under way while the share's client has
// removed the old one (see ReadWholeFile). The machine is its MachineIdentity
// (system_info.h), so that only the programs of this machine judge a file left over:
// those a killed program left are removed at the next write into their folder, and
// another workstation's are never touched.
std::string TempFilePath(const std::string& folder, const std::string& forName = "");
// The name of the file that a temporary file of that name is to replace; empty for any
// other name.
std::string ReplacedFileName(const char* name);
// The program that made a temporary file of this machine, by the file's name; 0 for
// any other name.
int LocalTempFileProgram(const char* name);

// A new version of a file written in steps through a stream: the stream writes a
// temporary file beside the target (TempFilePath) and Commit puts it in the target's place, so the target is the old file or the
// whole new one, even when the program dies on the way. Without Commit the temporary file
// goes with the object.
class FileReplacement {
 public:
  FileReplacement() = default;
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  // The stream of the temporary file; null when none could be made or the target is a
  // symbolic link.
  FILE* Open(const char* path);
  // Flushes and closes the stream and renames the file over the target; false leaves the
  // target as it was. In a bulk run (BulkCommit) the file waits for the run's commit.
  bool Commit();

 private:
  FILE* file_ = nullptr;
  std::string temp_, target_, named_;
};

// The check every write makes around the call that puts a file in place or takes one
// away (the rename of a whole-file write or of a bulk run's commit, a move, a delete) where
// a lock of the program guards the file, so that a write under a lock is made only while
// the lock is still the program's. Right before the call (each time it is tried) `holds`
// is asked with kBefore: false refuses the write, errno ENOLCK, and nothing is changed.
// Right after the call it is asked with kAfter: where the lock was lost meanwhile, the
// file the call replaced or took away goes back (kept open on a local disk, linked where
// the file system makes links, else its bytes read before the check) and the write is
// refused the same way. `note` keeps what was refused so to be said, and `say` tells the
// user of it, once after a write or a commit that met one, on the writer's thread. The
// program's locks install it.
enum class GuardLook { kBefore, kAfter };
enum class GuardRefusal { kRefused, kPutBack, kNotPutBack };
struct PlaceGuard {
  bool (*guards)(const std::string& nativePath) = nullptr;
  bool (*holds)(const std::string& nativePath, GuardLook look) = nullptr;
  void (*note)(const std::string& nativePath, GuardRefusal refusal) = nullptr;
  void (*say)() = nullptr;
};
void SetPlaceGuard(PlaceGuard guard);

// One folder; true when it exists afterwards.
bool CreateFolder(const char* path);
// The folder and every missing folder above it; true when it exists afterwards.
bool CreateFolderTree(const char* path);
bool RemoveFolder(const char* path);  // an empty folder
bool DeleteFileAt(const char* path);
// Copies a file; with failIfExists an existing target is kept and false returned. A target
// that is a symbolic link is refused, as by WriteWholeFile.
bool CopyFileTo(const char* from, const char* to, bool failIfExists);
// Moves a file or folder (across file systems too); an existing target file is replaced.
// Symbolic links move as links.
bool MoveFileTo(const char* from, const char* to);
// Moves a file only when nothing is at the target: an existing target is left as it
// is and false returned (across file systems and on one without hard links too). Across
// file systems a whole copy takes the name, and the source is deleted after it.
bool MoveFileNoReplace(const char* from, const char* to);
// Gives the file at the native path `from` the native name `to` only where nothing is
// there, in one call that the file system makes exclusive: a rename that refuses a taken
// name, else a hard link (and the old name removed). False with errno EEXIST where a file
// is there; with EPERM, EOPNOTSUPP or ENOSYS where the file system makes neither (a
// FUSE client of a share), the caller's to judge.
bool TakeFreeName(const std::string& from, const std::string& to);
// Copies a folder with everything below it into the target folder (created as needed).
// Symbolic links inside it are copied as links: what they point to is never read.
bool CopyTree(const char* from, const char* to);
// Deletes a folder and everything below it; what cannot be deleted stays. Symbolic links
// inside it are removed themselves, never followed; a link named as the folder is refused.
bool DeleteFolderTree(const char* path);

// One entry of a wildcard search.
struct FindEntry {
  CString name;  // the name within its folder
  bool isDirectory = false;  // what the entry names, a symbolic link followed
  bool isLink = false;       // the entry itself is a symbolic link
  int64_t size = 0;
  int64_t modified = 0;  // seconds since 1970
};

// Entries of the pattern's folder whose names match its last component ("*.xml",
// "??_*.xml"; "*" and "?" as the platform matches them, case-insensitively), in name
// order; "." and ".." are not listed, nor a name that no file of a folder can have (with
// a backslash, which a path joined of it would read as a way out: see IsPlainFileName).
// A folder that cannot be listed gives none, and listed, where given, tells it from an
// empty one.
std::vector<FindEntry> FindFiles(const char* pattern, bool* listed = nullptr);
// The entries of FindFiles with only what the listing itself gives: the name and
// whether it is a folder (a symbolic link, or an entry the listing gives no type of,
// takes a status call); size and time are left 0. With listNow the folder is listed now
// and its listing not kept: a walk over a whole folder that takes it once.
std::vector<FindEntry> FindNames(const char* pattern, bool listNow = false);
// The platform's wildcard match of one name, case-insensitive.
bool WildcardMatch(const char* pattern, const char* name);

// The entries of a pattern's folder that FindFiles matches, in its order, listed without
// the status of each (so a link to nothing is listed too) and read through their folder
// opened once: a walk that reads every file of a large folder resolves no path and asks
// for no status per file. An entry that cannot be read as a file (a folder, a link to
// nothing, one gone since the listing) reads false; on a share one missing for a moment
// is looked for again, as by ReadWholeFile.
class FolderFiles {
 public:
  explicit FolderFiles(const char* pattern);
  ~FolderFiles();
  FolderFiles(const FolderFiles&) = delete;
  FolderFiles& operator=(const FolderFiles&) = delete;
  size_t Count() const { return names_.size(); }
  const CString& Name(size_t i) const { return names_[i].program; }
  // Reads the i-th entry whole into out (cleared first), as ReadWholeFile of its path.
  bool Read(size_t i, std::string& out) const;

 private:
  struct Entry {
    CString program;
    std::string disk;
  };
  int folder_ = -1;
  std::string path_;  // the folder's native path
  std::vector<Entry> names_;
};
