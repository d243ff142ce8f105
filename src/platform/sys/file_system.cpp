#include "platform/sys/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <chrono>
#include <climits>
#include <exception>
#include <cstring>
#include <ctime>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_set>

#include "platform/sys/bulk_commit.h"
#include "platform/sys/delete_closed_file.h"
#include "platform/sys/file_steps.h"
#include "platform/sys/folder_flushes.h"
#include "platform/sys/folder_listing.h"
#include "platform/sys/fresh_stat.h"
#include "platform/sys/io_threads.h"
#include "platform/sys/mount_locks.h"
#include "platform/sys/name_below.h"
#include "platform/sys/system_info.h"
#include "platform/text/cp1251.h"

namespace {

bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

bool IsRegularFile(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsDirectory(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A folder itself, not a link to one: trees are walked and deleted only through these.
bool IsRealDirectory(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsLink(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// The names in an open folder without "." and ".."; closes it. None for no folder.
std::vector<std::string> ReadNames(DIR* dir) {
  std::vector<std::string> names;
  if (!dir) return names;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(dir);
  return names;
}

// The names in the folder open as fd (which stays open).
std::vector<std::string> ListFolderAt(int fd) {
  const int own = dup(fd);
  if (own < 0) return {};
  DIR* dir = fdopendir(own);
  if (!dir) close(own);
  return ReadNames(dir);
}

// Opens a subfolder of an open folder, never through a link; -1 when it is no folder.
int OpenSubfolder(int folder, const std::string& name) {
  return openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// The path with slashes, as the file system is asked for it first.
std::string WrittenPath(const char* path) {
  std::string written = cp1251::ToUtf8(path);
  std::replace(written.begin(), written.end(), '\\', '/');  // the same byte in UTF-8
  return written;
}

// A path of ASCII characters without backslashes, as the program's own are, is the
// same written.
bool IsWrittenAsIs(const char* path) {
  for (; *path; ++path)
    if (static_cast<unsigned char>(*path) >= 0x80 || *path == '\\') return false;
  return true;
}

// A file opened for reading: by its path as written, else as looked up without case.
int OpenOnceForReading(const char* path) {
  const int fd = IsWrittenAsIs(path) ? open(path, O_RDONLY | O_CLOEXEC)
                                     : open(WrittenPath(path).c_str(), O_RDONLY | O_CLOEXEC);
  return fd >= 0 ? fd : open(NativePath(path).c_str(), O_RDONLY | O_CLOEXEC);
}

// Reads up to limit bytes of an open file into out, straight into its room; expected is
// the size to expect, and a file that is longer is read on to its end or the limit; end
// is its size as the server gave it (npos when not known).
bool ReadInto(int fd, size_t limit, size_t expected, std::string& out, size_t end) {
  size_t filled = 0;
  out.resize(std::min(limit, expected + 1));  // one more, so the end shows at once
  while (filled < limit) {
    if (filled == out.size()) out.resize(std::min(limit, 2 * out.size() + 4096));
    const ssize_t n = read(fd, out.data() + filled, out.size() - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    filled += static_cast<size_t>(n);
    // A read short of its room at the end the server gave is the end: no read is made to
    // find nothing after it.
    if (filled == end && filled < out.size()) break;
  }
  out.resize(filled);
  return true;
}

// Reads up to size bytes of an open file into out (the whole file for npos) and closes it.
bool ReadOpenFile(int fd, size_t size, std::string& out, bool askSize = true);

// The folder part of a native path, with its closing slash ("" for a bare name).
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Whether the folder of a path as the program spells it lies on a share.
bool ProgramFolderOnShare(const char* path) {
  const char* slash = nullptr;
  for (const char* p = path; *p; ++p)
    if (*p == '/' || *p == '\\') slash = p;
  return FolderOnShare(slash ? std::string_view(path, static_cast<size_t>(slash + 1 - path)) : std::string_view("."));
}

// The last name of a native path.
std::string NameIn(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Makes the folder and every missing folder above it.
void MakeFolders(const std::string& path) {
  for (size_t i = 1; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '/') mkdir(path.substr(0, i).c_str(), 0777);
  }
}

std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty() || folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool CopyContents(int from, int to) {
  char buffer[65536];
  while (true) {
    const ssize_t n = read(from, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    if (!WriteAll(to, buffer, static_cast<size_t>(n))) return false;
  }
}

constexpr char kTempPrefix[] = ".~vorun";

// Parses the run of digits at p into *value; the character after them, or null for none.
const char* Digits(const char* p, long* value) {
  const char* start = p;
  *value = 0;
  for (; *p >= '0' && *p <= '9'; ++p)
    if (*value < 100000000) *value = *value * 10 + (*p - '0');
  return p == start ? nullptr : p;
}

constexpr char kTempEnd[] = ".tmp";

// Where a temporary name names the file it is to replace: just after its counter, behind
// "~" (".~vorun<machine>_<pid>_<n>~<name>.tmp"); null for a temporary name without one,
// and for one whose replaced name is no plain file name (another workstation's "." or "..").
const char* ReplacedPart(const char* name) {
  const size_t prefix = sizeof kTempPrefix - 1;
  if (std::strncmp(name, kTempPrefix, prefix) != 0) return nullptr;
  for (const char* tilde = std::strchr(name + prefix, '~'); tilde; tilde = std::strchr(tilde + 1, '~')) {
    // "_<digits>_<digits>" just before it
    const char* p = tilde;
    for (int run = 0; run < 2; ++run) {
      const char* digits = p;
      while (digits > name + prefix && digits[-1] >= '0' && digits[-1] <= '9') --digits;
      if (digits == p || digits == name + prefix || digits[-1] != '_') break;
      p = digits - 1;
      if (run < 1) continue;
      const std::string_view replaced(tilde + 1);
      const size_t end = sizeof kTempEnd - 1;
      if (!replaced.ends_with(kTempEnd) || !IsPlainFileName(replaced.substr(0, replaced.size() - end))) return nullptr;
      return tilde + 1;
    }
  }
  return nullptr;
}

// The program of a temporary name made under the machine identity given; 0 for another.
long TempFileProgram(const char* name, const std::string& identity) {
  const size_t prefix = sizeof kTempPrefix - 1;
  if (std::strncmp(name, kTempPrefix, prefix) != 0 || std::strncmp(name + prefix, identity.c_str(), identity.size()) != 0 ||
      name[prefix + identity.size()] != '_')
    return 0;
  long pid = 0, counter = 0;
  const char* p = Digits(name + prefix + identity.size() + 1, &pid);
  if (!p || *p != '_' || !(p = Digits(p + 1, &counter))) return 0;
  if (*p == '~') p = ReplacedPart(name) == p + 1 ? p + std::strlen(p) - (sizeof kTempEnd - 1) : nullptr;
  return p && std::strcmp(p, kTempEnd) == 0 ? pid : 0;
}

// Whether the folder of the native path, listed now, holds the file, which its client
// then failed to find for a moment, or a temporary file made to replace it: a new copy on
// its way into the file's place.
bool ListedOrUnderWay(const std::string& native) {
  const std::string folder = FolderOf(native), name = NameIn(native);
  const std::string copy = name + ".tmp";
  DIR* listing = opendir(folder.empty() ? "." : folder.c_str());
  if (!listing) return false;
  bool found = false;
  while (const dirent* entry = readdir(listing)) {
    const char* replaced = ReplacedPart(entry->d_name);
    if (name == entry->d_name || (replaced && copy == replaced)) {
      found = true;
      break;
    }
  }
  closedir(listing);
  return found;
}

// Whether a call on the file at the native path that failed with the error is to be made
// again, once this has paused. A share's client may fail a call with EIO for a moment
// (AgainAfterClientFault), or answer "no such file" for a moment while another
// workstation puts the file in place, and an SMB client that renames only to free names
// removes the old file a moment before it renames the new copy in: on a share a missing
// file is looked for three times within some tens of milliseconds, then while its folder
// lists it or a temporary file to replace it. Elsewhere a missing file is missing at once.
bool LookAgain(const std::string& native, int error, int attempt, std::chrono::steady_clock::time_point until) {
  const std::string folder = FolderOf(native);
  if (error != ENOENT) return AgainAfterClientFault(folder.c_str(), error, attempt, until);
  if (attempt < 3 ? !FolderOnShare(folder.c_str())
                  : std::chrono::steady_clock::now() >= until || !ListedOrUnderWay(native))
    return false;
  std::this_thread::sleep_for(std::chrono::milliseconds(attempt < 3 ? 5 << attempt : 20));
  return true;
}

// A whole-file read that met a file changing under it is made this many times at most.
constexpr int kChangedReads = 20;

// Tries `once` (a call that fails with errno set) until it succeeds, or fails for good
// (LookAgain of the path native() gives); a read that found its file changing (EAGAIN)
// is made again at once, a few times.
template <class Once, class Native>
bool TryWhilePlaced(Once once, Native native) {
  const auto until = std::chrono::steady_clock::now() + kClientFaultWait;
  int changed = 0;
  for (int attempt = 0;; ++attempt) {
    if (once()) return true;
    const int error = errno;
    if (error == EAGAIN && ++changed < kChangedReads) continue;
    if (!LookAgain(native(), error, attempt, until)) {
      errno = error;
      return false;
    }
  }
}

// stat of a file of a listing, looked for again where a share answers that it is missing.
bool StatListed(const std::string& native, struct stat& st) {
  return TryWhilePlaced([&] { return stat(native.c_str(), &st) == 0; }, [&] { return native; });
}

// Removes a temporary folder (of a lock of new names) with the entries it holds.
void RemoveTempFolderAt(int folder, const char* name) {
  const int sub = OpenSubfolder(folder, name);
  if (sub < 0) return;
  for (const std::string& entry : ListFolderAt(sub)) unlinkat(sub, entry.c_str(), 0);
  close(sub);
  unlinkat(folder, name, AT_REMOVEDIR);
}

// Removes, once per run and folder, the temporary files (and folders) that programs of this
// machine which ended on the way (killed) left in a folder this program writes into. A
// temporary file is another program's work while that program runs; only the programs of
// this machine's identity can be asked whether they run, so another workstation's file is
// left, whatever its clock says of its age.
void RemoveLeftTemps(const std::string& folder) {
  static std::mutex mutex;
  static std::unordered_set<std::string> done;
  {
    std::lock_guard<std::mutex> hold(mutex);
    if (!done.insert(folder).second) return;
  }
  DIR* listing = opendir(folder.empty() ? "." : folder.c_str());
  if (!listing) return;
  const std::string identity = MachineIdentity();
  while (const dirent* entry = readdir(listing)) {
    struct stat st;
    if (!LocalProgramEnded(TempFileProgram(entry->d_name, identity)) ||
        fstatat(dirfd(listing), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
      continue;
    if (S_ISDIR(st.st_mode)) RemoveTempFolderAt(dirfd(listing), entry->d_name);
    else if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) continue;
    else if (unlinkat(dirfd(listing), entry->d_name, 0) != 0) continue;
    NoteListedName(folder + entry->d_name, false);
  }
  closedir(listing);
}

// Makes a new, uniquely named entry in the folder through `make`, which fails with EEXIST
// for a name already taken; false when none can be made.
bool CreateTempEntry(const std::string& folder, std::string& tempPath,
                     const std::function<bool(const std::string&)>& make, const std::string& forName = "") {
  RemoveLeftTemps(folder);
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = TempFilePath(folder, forName);
    if (make(tempPath)) return true;
    if (errno != EEXIST) return false;
  }
  return false;
}

// Flushes the folder's entries to disk, so that a rename in it survives a power loss. A
// folder the program may not read cannot be flushed; a file system that cannot flush
// folders (EINVAL) keeps its renames by itself.
bool FlushFolder(const std::string& folder) {
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno == EACCES;
  const bool ok = fsync(fd) == 0 || errno == EINVAL;
  close(fd);
  return ok;
}

// The innermost bulk run of the thread, which flushes the folders itself.
thread_local FolderFlushes* g_folderFlushes = nullptr;

// A step of a save that failed or was only half done, on the program's standard error:
// the caller says the failure to the user, this keeps its cause.
void LogFileFault(const char* what, const std::string& path, int error) {
  std::fprintf(stderr, "vorun: %s %s: %s\n", what, path.c_str(), std::strerror(error));
}

// The guard of the writes under the program's locks, once installed.
std::atomic<bool (*)(const std::string&)> g_guards{nullptr};
std::atomic<bool (*)(const std::string&, GuardLook)> g_guardHolds{nullptr};
std::atomic<void (*)(const std::string&, GuardRefusal)> g_guardNote{nullptr};
std::atomic<void (*)()> g_guardSay{nullptr};

// Whether a lock of the program guards the file at the native path.
bool Guarded(const std::string& native) {
  const auto guards = g_guards.load(std::memory_order_acquire);
  return guards && guards(native);
}

// Whether the locks that guard the file at the native path still hold it (every one, when
// none does), looked at before a call or after it.
bool GuardHolds(const std::string& native, GuardLook look) {
  const auto holds = g_guardHolds.load(std::memory_order_acquire);
  return !holds || holds(native, look);
}

void GuardNote(const std::string& native, GuardRefusal refusal) {
  if (const auto note = g_guardNote.load(std::memory_order_acquire)) note(native, refusal);
}

// The check right before a call that puts a file in place at the native path, or takes
// the one there away: a refusal is noted and leaves errno ENOLCK.
bool GuardAllows(const std::string& native) {
  if (GuardHolds(native, GuardLook::kBefore)) return true;
  GuardNote(native, GuardRefusal::kRefused);
  errno = ENOLCK;
  return false;
}

// Tells the user of the writes the guard refused, errno kept.
void SayRefusals() {
  const int error = errno;
  if (const auto say = g_guardSay.load(std::memory_order_acquire)) say();
  errno = error;
}

// The check before a move, of the file where it is and where it goes.
bool GuardAllowsMove(const std::string& source, const std::string& target) {
  return GuardAllows(source) && GuardAllows(target);
}

// A file server refuses to rename over a file that another client has open (EBUSY, or
// EACCES or EEXIST from another client). Readers hold a file only for the time of a read,
// so the rename is tried again for about a second before the save is said to have failed.
// `allowed`, where given, is asked right before each try: its false ends the rename, errno
// as it left it.
bool RenameOver(const std::string& from, const std::string& to, const std::function<bool()>& allowed = {}) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  auto pause = std::chrono::milliseconds(5);
  for (;;) {
    if (allowed && !allowed()) return false;
    if (rename(from.c_str(), to.c_str()) == 0) break;
    const int error = errno;
    if (error != EBUSY && error != EACCES && error != EEXIST) return false;
    if (std::chrono::steady_clock::now() >= until) {
      LogFileFault("still refused after a second: cannot replace", to, error);
      errno = error;
      return false;
    }
    std::this_thread::sleep_for(pause);
    pause = std::min(2 * pause, std::chrono::milliseconds(100));
  }
  return true;
}

// A file system that makes no hard links, as a file server's share.
bool LinksRefused(int error) { return error == EPERM || error == EOPNOTSUPP || error == ENOSYS; }

// The lock of a folder's new names where the file system neither renames without replacing
// nor makes hard links: the folder ".~vorun-new.lock", which holds one entry named as its
// holder's temporary files are (machine identity, process, count). It comes into place by
// the rename of a folder made beforehand with that entry, which a lock in place refuses, so
// no lock is ever seen without its holder, and a lock is taken away by deleting the entry
// of the holder judged, then the folder if empty: a lock taken anew meanwhile holds an entry
// of another name and stays. Held only while a name is found free and renamed to; one whose
// program ended on this machine, or older than kNewNameLease by the server's clock (its
// holder killed on another machine), is taken away.
class NewNameLock {
 public:
  explicit NewNameLock(const std::string& folder);
  ~NewNameLock();
  NewNameLock(const NewNameLock&) = delete;
  NewNameLock& operator=(const NewNameLock&) = delete;
  bool Held() const { return held_; }
  // Whether the lock in place still holds its holder's entry: one that paused past the
  // lock's lease may have had it taken away by another, which then made names meanwhile.
  bool StillOwn() const;

 private:
  bool TakeAwayLeft(const struct stat& now);

  std::string lock_, own_, holder_;  // the lock, the folder made for it, the holder's name
  bool held_ = false;
};

constexpr char kNewNameLockName[] = ".~vorun-new.lock";
constexpr auto kNewNameWait = std::chrono::seconds(2);
constexpr time_t kNewNameLease = 30;

NewNameLock::NewNameLock(const std::string& folder) : lock_(folder + kNewNameLockName) {
  if (!CreateTempEntry(folder, own_, [](const std::string& path) { return mkdir(path.c_str(), 0777) == 0; })) {
    own_.clear();
    return;
  }
  holder_ = own_.substr(folder.size());
  const std::string entry = own_ + "/" + holder_;
  const int made = open(entry.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  struct stat now;  // the holder's entry, just made: the server's time now
  if (made < 0 || fstat(made, &now) != 0) {
    if (made >= 0) close(made);
    return;
  }
  close(made);
  const auto until = std::chrono::steady_clock::now() + kNewNameWait;
  auto pause = std::chrono::milliseconds(1);
  for (;;) {
    if (rename(own_.c_str(), lock_.c_str()) == 0) {
      held_ = true;
      return;
    }
    const int error = errno;
    // A folder in place refuses the rename (a server may say so as a denied access).
    if (error != EEXIST && error != ENOTEMPTY && error != EACCES && error != EBUSY) return;
    const bool again = TakeAwayLeft(now);
    if (std::chrono::steady_clock::now() >= until) {
      LogFileFault("still held after two seconds:", lock_, error);
      errno = error;
      return;
    }
    if (again) continue;
    std::this_thread::sleep_for(pause);
    pause = std::min(2 * pause, std::chrono::milliseconds(50));
  }
}

NewNameLock::~NewNameLock() {
  const int error = errno;
  const std::string& folder = held_ ? lock_ : own_;
  if (!folder.empty()) {
    DeleteClosedFile(folder + "/" + holder_);
    DeleteClosedFolder(folder);
  }
  errno = error;
}

bool NewNameLock::StillOwn() const {
  struct stat st;
  return held_ && lstat((lock_ + "/" + holder_).c_str(), &st) == 0;
}

// Takes away the lock in place when its holder left it, or when it is a folder left empty by
// a holder killed while it let the lock go; true when the lock may be tried again.
bool NewNameLock::TakeAwayLeft(const struct stat& now) {
  const int folder = open(lock_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder < 0) return errno == ENOENT;
  const std::vector<std::string> holders = ListFolderAt(folder);
  struct stat held;
  const bool left = holders.size() == 1 && fstatat(folder, holders[0].c_str(), &held, AT_SYMLINK_NOFOLLOW) == 0 &&
                    (LocalProgramEnded(TempFileProgram(holders[0].c_str(), MachineIdentity())) ||
                     now.st_mtime - held.st_mtime > kNewNameLease);
  if (left) unlinkat(folder, holders[0].c_str(), 0);
  close(folder);
  return (left || holders.empty()) && rmdir(lock_.c_str()) == 0;
}

// Gives `from` the free name `to` in one call the file system makes exclusive (a rename
// that refuses a taken name, else a hard link, the old name removed after it), `allowed`
// asked right before each call where given; see TakeFreeName.
bool TakeFreeNameChecked(const std::string& from, const std::string& to, const std::function<bool()>& allowed) {
  if (allowed && !allowed()) return false;
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  if (allowed && !allowed()) return false;
  if (link(from.c_str(), to.c_str()) != 0) return false;
  if (unlink(from.c_str()) == 0) return true;
  const int error = errno;
  unlink(to.c_str());
  errno = error;
  return false;
}

// Gives the whole file `from` the free name `to` and takes its old name away, never
// replacing a file: by TakeFreeNameChecked; where the file system makes neither call (a
// file server's share), by a rename under the folder's lock of new names once the name is
// found free, as every program makes new names there, and only while that lock is still
// this program's: one lost meanwhile is taken anew and the name looked at again. The
// waits for that lock come before `allowed`, which is asked right before the call that
// gives the name. False (errno set) leaves `to` as it was and `from` where it was; so a
// file under a new name is always whole and never replaces another.
bool PlaceNew(const std::string& from, const std::string& to, const std::function<bool()>& allowed = {}) {
  if (TakeFreeNameChecked(from, to, allowed)) return true;
  if (!LinksRefused(errno)) return false;
  for (int attempt = 0; attempt < 3; ++attempt) {
    NewNameLock lock(FolderOf(to));
    if (!lock.Held()) return false;
    if (Exists(to)) {
      errno = EEXIST;
      return false;
    }
    if (lock.StillOwn()) return RenameOver(from, to, allowed);
  }
  errno = EBUSY;
  return false;
}

// Flushes the folder of a file just put in place (or leaves that to the thread's bulk
// run). The rename is made, so the file is the new one whatever the flush gives: a
// failure is logged, never taken for a failed save.
void FlushFolderOf(const std::string& target) {
  if (FolderFlushes* later = g_folderFlushes) {
    later->Add(FolderOf(target));
    return;
  }
  if (!FlushFolder(FolderOf(target))) LogFileFault("cannot flush the folder of", target, errno);
}

// Gives the open file the permissions, unless it has them already: each change of them is
// a change of its inode that the file system journals.
bool GiveMode(int fd, mode_t mode) {
  struct stat st;
  return (fstat(fd, &st) == 0 && (st.st_mode & 07777) == mode) || fchmod(fd, mode) == 0;
}

// Fills a temporary file beside the target with the given permissions (or the default
// ones), flushed to disk when `flush`; false when it could not be written whole. The
// caller has refused a target that is a symbolic link: the link stays and nothing is
// written where it points.
bool WriteTemp(const std::string& target, std::optional<mode_t> mode, const std::function<bool(int)>& fill,
               bool flush, std::string& temp) {
  int fd = -1;
  if (!CreateTempEntry(
          FolderOf(target), temp,
          [&](const std::string& path) {
            fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            return fd >= 0;
          },
          NameIn(target)))
    return false;
  bool ok = fill(fd) && (!mode || GiveMode(fd, *mode)) && (!flush || fsync(fd) == 0);
  ok = close(fd) == 0 && ok;
  if (!ok) DeleteClosedFile(temp);
  return ok;
}

bool SameNode(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The file at a path that a write under a lock replaces, where the file system exchanges
// no names: kept from before the write's check until the look after its call, so that it
// goes back where the lock was lost meanwhile; held open on a local disk, where an open
// file is renamed over as any; a hard link beside it where the file system makes links;
// else its bytes (a FUSE client of a share neither links nor renames over a file that it
// has open).
class ReplacedFile {
 public:
  explicit ReplacedFile(const std::string& path);
  ~ReplacedFile();
  ReplacedFile(const ReplacedFile&) = delete;
  ReplacedFile& operator=(const ReplacedFile&) = delete;
  // Puts what was at the path back: over `placed`, the file the call put there, only while
  // it is still there; for none (the call took the file away), only where the name is
  // free. Whether the path is as it was before the call.
  bool PutBack(const struct stat* placed);

 private:
  bool Refill(int fd);

  std::string path_, link_, bytes_;
  int fd_ = -1;
  bool there_ = false;  // a file was at the path
  bool kept_ = false;   // and it is kept
  mode_t mode_ = 0;
};

ReplacedFile::ReplacedFile(const std::string& path) : path_(path) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  there_ = true;
  mode_ = st.st_mode & 07777;
  const std::string folder = FolderOf(path);
  if (OnLocalDisk(folder.empty() ? "." : folder.c_str())) {
    fd_ = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    kept_ = fd_ >= 0;
    return;
  }
  kept_ = CreateTempEntry(folder, link_, [&](const std::string& name) { return link(path.c_str(), name.c_str()) == 0; });
  if (kept_) return;
  link_.clear();
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  kept_ = fd >= 0 && ReadOpenFile(fd, std::string::npos, bytes_);
}

ReplacedFile::~ReplacedFile() {
  if (fd_ >= 0) close(fd_);
  if (!link_.empty()) DeleteClosedFile(link_);
}

// Writes what is kept into the open file.
bool ReplacedFile::Refill(int fd) {
  if (fd_ < 0) return WriteAll(fd, bytes_.data(), bytes_.size());
  return lseek(fd_, 0, SEEK_SET) == 0 && CopyContents(fd_, fd);
}

bool ReplacedFile::PutBack(const struct stat* placed) {
  struct stat now;
  const bool named = lstat(path_.c_str(), &now) == 0;
  // Only what the call did is undone: a file put there since stays.
  if (placed ? !named || !SameNode(now, *placed) : named) return false;
  if (!there_) return !placed || unlink(path_.c_str()) == 0;
  if (!kept_) return false;
  const auto place = [&](const std::string& from) {
    return placed ? rename(from.c_str(), path_.c_str()) == 0 : TakeFreeNameChecked(from, path_, {});
  };
  if (!link_.empty()) {
    if (!place(link_)) return false;
    link_.clear();
    return true;
  }
  std::string temp;
  if (!WriteTemp(path_, mode_, [&](int fd) { return Refill(fd); }, true, temp)) return false;
  if (place(temp)) return true;
  DeleteClosedFile(temp);
  return false;
}

// The look after a guarded call: whether the locks of the paths still hold them; where
// one was lost meanwhile, `undo` takes back what the call did (true when it could), the
// loss is noted for every path guarded, and errno is ENOLCK.
bool HeldAfter(const std::vector<const std::string*>& paths, const std::function<bool()>& undo) {
  if (std::all_of(paths.begin(), paths.end(), [](const std::string* path) { return GuardHolds(*path, GuardLook::kAfter); }))
    return true;
  const GuardRefusal refusal = undo() ? GuardRefusal::kPutBack : GuardRefusal::kNotPutBack;
  for (const std::string* path : paths) {
    if (Guarded(*path)) GuardNote(*path, refusal);
    ForgetListedNames(FolderOf(*path));
  }
  errno = ENOLCK;
  return false;
}

// Whether the name holds the file `placed`, as the call put it there.
bool Holds(const std::string& path, const struct stat& placed) {
  struct stat now;
  return lstat(path.c_str(), &now) == 0 && SameNode(now, placed);
}

// Renames `from` over `to` under the guard (`allowed` asked right before the call, the
// locks of `looked` looked at after it), keeping what the rename replaces at `to` across
// it: where the file system exchanges two names in one call (a local disk), exactly that
// file, which the exchange leaves under `from`'s name and which goes once the look is
// made; elsewhere the file found at `to` before the check (ReplacedFile), the one the
// rename replaces unless another program wrote it in that moment. Where a lock was lost
// meanwhile, `to` gets that file back, and the file renamed goes back to `from` where
// `giveBack` (a move), else away (a save's temporary file).
bool RenameKeeping(const std::string& from, const std::string& to, const std::function<bool()>& allowed,
                   const std::vector<const std::string*>& looked, bool giveBack) {
  struct stat renamed, there;
  if (lstat(from.c_str(), &renamed) != 0) return false;
  const std::string folder = FolderOf(to);
  // Only a file is exchanged for a file: a rename over a folder or a link does what it does.
  const bool files = S_ISREG(renamed.st_mode) && lstat(to.c_str(), &there) == 0 && S_ISREG(there.st_mode);
  if (files && OnLocalDisk(folder.empty() ? "." : folder.c_str())) {
    if (!allowed()) return false;
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0) {
      const bool held = HeldAfter(looked, [&] {
        return Holds(to, renamed) && renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0;
      });
      // What `from` holds now: the file replaced, or the one renamed once exchanged back;
      // held open over its delete, so that it is freed after the folder is let go.
      if (held || !giveBack || !Holds(from, renamed)) {
        const int gone = open(from.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        DeleteClosedFile(from);
        if (gone >= 0) close(gone);
      }
      return held;
    }
    // A file system that exchanges no names, or nothing at `to` to exchange with any more.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP && errno != ENOENT) return false;
  }
  ReplacedFile replaced(to);
  return RenameOver(from, to, allowed) && HeldAfter(looked, [&] {
           if (!giveBack) return replaced.PutBack(&renamed);
           return Holds(to, renamed) && PlaceNew(to, from) && replaced.PutBack(nullptr);
         });
}

// Gives `from` the free name `to` under the guard (PlaceNew, `allowed` right before the
// call), the locks of `looked` looked at after it; where one was lost meanwhile, the file
// goes back to `from` where `giveBack` (a move), else away (a new file).
bool PlaceNewKeeping(const std::string& from, const std::string& to, const std::function<bool()>& allowed,
                     const std::vector<const std::string*>& looked, bool giveBack) {
  struct stat placed;
  if (lstat(from.c_str(), &placed) != 0) return false;
  return PlaceNew(from, to, allowed) && HeldAfter(looked, [&] {
           return Holds(to, placed) && (giveBack ? PlaceNew(to, from) : unlink(to.c_str()) == 0);
         });
}

// Renames the temporary file to the target, over a file there, or with keepExisting only
// where none is: under the guard, whose check comes right before the call, and where a
// lock guards the target, with the look after it. `guarded` is the target's native path,
// by which its lock knows it, where the call names it otherwise (through a folder's
// descriptor).
bool PlaceUnderGuard(const std::string& temp, const std::string& target, bool keepExisting,
                     const std::string& guarded) {
  const auto allowed = [&] { return GuardAllows(guarded); };
  if (!Guarded(guarded)) return keepExisting ? PlaceNew(temp, target, allowed) : RenameOver(temp, target, allowed);
  return keepExisting ? PlaceNewKeeping(temp, target, allowed, {&guarded}, false)
                      : RenameKeeping(temp, target, allowed, {&guarded}, false);
}

// Renames the written and flushed temporary file over the target and flushes the folder;
// with keepExisting only to a free name. A temporary file not written whole, or one that
// cannot be put in place, is removed; a refusal of the guard is said.
bool PutInPlace(const std::string& temp, const std::string& target, bool written, bool keepExisting) {
  if (!written || !PlaceUnderGuard(temp, target, keepExisting, target)) {
    const int error = errno;
    DeleteClosedFile(temp);
    errno = error;
    if (written && error == ENOLCK) SayRefusals();
    return false;
  }
  NoteListedName(target, true);
  FlushFolderOf(target);
  return true;
}

// Fills a flushed temporary file, renames it over the target (not a symbolic link) and
// flushes the folder (or leaves that to the thread's bulk run), so the target is either
// the old file or the complete new one.
bool ReplaceThroughTemp(const std::string& target, std::optional<mode_t> mode,
                        const std::function<bool(int)>& fill, bool keepExisting = false) {
  std::string temp;
  return WriteTemp(target, mode, fill, true, temp) && PutInPlace(temp, target, true, keepExisting);
}

// The innermost bulk run of the thread that puts its files in place together.
thread_local BulkCommit* g_bulkCommit = nullptr;

// Flushes a temporary file of a bulk run and renames it over its target under the guard;
// false leaves the target as it was and removes the temporary file. A replaced file no
// lock guards is held open over the rename, so that it is freed after the folder is let go.
bool FlushAndPlace(const std::string& temp, const std::string& target) {
  const int fd = open(temp.c_str(), O_RDONLY | O_CLOEXEC);
  bool ok = fd >= 0 && fsync(fd) == 0;
  if (fd >= 0) close(fd);
  if (ok) {
    const int replaced = Guarded(target) ? -1 : open(target.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    ok = PlaceUnderGuard(temp, target, false, target);
    if (replaced >= 0) close(replaced);
  }
  if (!ok) DeleteClosedFile(temp);
  return ok;
}

// Copies an open regular file; like the platform's copy, the copy keeps the source's
// permissions and modification time. With keepExisting only a free name is taken.
bool CopyOpenFile(int src, const std::string& to, bool keepExisting = false) {
  struct stat st;
  if (fstat(src, &st) != 0 || !S_ISREG(st.st_mode) || IsLink(to)) return false;
  return ReplaceThroughTemp(
      to, st.st_mode & 07777,
      [&](int fd) {
        const timespec times[2] = {st.st_atim, st.st_mtim};
        return CopyContents(src, fd) && futimens(fd, times) == 0;
      },
      keepExisting);
}

bool CopyNative(const std::string& from, const std::string& to, bool failIfExists) {
  if (failIfExists && Exists(to)) return false;
  const int src = open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (src < 0) return false;
  const bool ok = CopyOpenFile(src, to, failIfExists);
  close(src);
  return ok;
}

// Makes a link at the target with the text of the link `name` in the open folder (the
// link's target is never read), replacing what file or link was there.
bool CopyLinkAt(int folder, const std::string& name, const std::string& target) {
  char text[PATH_MAX];
  const ssize_t n = readlinkat(folder, name.c_str(), text, sizeof text);
  if (n < 0 || n == static_cast<ssize_t>(sizeof text)) return false;
  const std::string linkText(text, static_cast<size_t>(n));
  std::string temp;
  if (!CreateTempEntry(
          FolderOf(target), temp, [&](const std::string& path) { return symlink(linkText.c_str(), path.c_str()) == 0; },
          NameIn(target)))
    return false;
  if (RenameOver(temp, target)) return true;
  unlink(temp.c_str());
  return false;
}

bool CopyEntryAt(int folder, const std::string& name, const std::string& target,
                 const struct stat& root);

// Copies what lies in the open folder into the existing folder `to`, leaving out the
// folder `root` of the copy, which may lie inside the source. Entries are opened through
// the open folder and never through a link, so a link copies as a link: no file it
// points to is read, even one that replaces an entry while the copy runs.
bool CopyFolderContents(int from, const std::string& to, const struct stat& root) {
  for (const std::string& name : ListFolderAt(from)) {
    if (!CopyEntryAt(from, name, Join(to, name), root)) return false;
  }
  return true;
}

// Copies one entry of the open folder; other kinds than folders, files and links (pipes,
// devices) are left out.
bool CopyEntryAt(int folder, const std::string& name, const std::string& target,
                 const struct stat& root) {
  struct stat st;
  if (fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
  if (S_ISLNK(st.st_mode)) return CopyLinkAt(folder, name, target);
  if (S_ISDIR(st.st_mode)) {
    if (SameNode(st, root)) return true;
    mkdir(target.c_str(), 0777);
    if (!IsRealDirectory(target)) return false;
    const int sub = OpenSubfolder(folder, name);
    if (sub < 0) return false;
    const bool ok = CopyFolderContents(sub, target, root);
    close(sub);
    return ok;
  }
  if (!S_ISREG(st.st_mode)) return true;
  const int src = openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (src < 0) return false;
  const bool ok = CopyOpenFile(src, target);
  close(src);
  return ok;
}

bool CopyTreeNative(const std::string& from, const std::string& to) {
  const int src = open(from.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (src < 0) return false;
  MakeFolders(to);
  struct stat root;
  const bool ok =
      stat(to.c_str(), &root) == 0 && S_ISDIR(root.st_mode) && CopyFolderContents(src, to, root);
  close(src);
  return ok;
}

// Deletes what lies in the open folder; a link is removed itself, never followed.
void DeleteFolderContents(int folder) {
  for (const std::string& name : ListFolderAt(folder)) {
    const int sub = OpenSubfolder(folder, name);
    if (sub < 0) {
      unlinkat(folder, name.c_str(), 0);
      continue;
    }
    DeleteFolderContents(sub);
    close(sub);
    unlinkat(folder, name.c_str(), AT_REMOVEDIR);
  }
}

bool DeleteTreeNative(std::string path) {
  // A closing slash would make the system follow a link named as the folder.
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder < 0) return false;
  DeleteFolderContents(folder);
  close(folder);
  return rmdir(path.c_str()) == 0;
}

// A name of a folder's listing that a pattern matched.
struct MatchedName {
  std::string disk;         // as on disk
  std::string ownProgram;   // the program's cp1251 name where it is not the name on disk
  unsigned char type;       // the listing's d_type
  const std::string& program() const { return ownProgram.empty() ? disk : ownProgram; }
  std::string TakeProgram() { return std::move(ownProgram.empty() ? disk : ownProgram); }
};

// The folder (set to its native path) and the mask of a pattern.
std::string MaskOf(const char* pattern, std::string& folder) {
  const std::string written(pattern);
  const size_t cut = written.find_last_of("\\/") + 1;  // 0 when there is no folder part
  folder = NativePath(written.substr(0, cut).c_str());
  return written.substr(cut);
}

// The names of the pattern's folder (set to its native path) that its last component
// matches (wasListed, where given, false when the folder cannot be listed), in listing
// order: by name without case, then by bytes. The kept listing is
// ordered by the folded names already, so only names that fold alike are ordered again,
// by their program names, then by their names on disk.
std::vector<MatchedName> MatchingNames(const char* pattern, std::string& folder, bool* wasListed = nullptr) {
  const std::string mask = MaskOf(pattern, folder);
  // Every name the mask matches begins with its characters before the first wildcard or
  // point, compared without case.
  const std::string prefix = mask.substr(0, mask.find_first_of("*?."));
  std::vector<MatchedName> names;
  std::vector<size_t> runStarts;  // where names that fold alike follow each other
  const std::string* lastFolded = nullptr;
  bool inRun = false;
  const bool anyListed = ForEachListedName(folder, prefix, [&](const ListedName& listed) {
    // A name no file of the folder can have (a backslash in it, which a path reads as a
    // way out of the folder) is no entry of it.
    if (!WildcardMatch(mask.c_str(), listed.program().c_str()) || !IsPlainFileName(listed.program())) return;
    const bool alike = lastFolded && *lastFolded == listed.folded();
    if (alike && !inRun) runStarts.push_back(names.size() - 1);
    inRun = alike;
    lastFolded = &listed.folded();  // the kept listing stays while it is held
    names.push_back({listed.disk, listed.ownProgram, listed.type});
  });
  if (wasListed) *wasListed = anyListed;
  for (const size_t start : runStarts) {
    size_t end = start + 1;
    while (end < names.size() && cp1251::CompareNoCase(names[end].program(), names[start].program()) == 0) ++end;
    std::sort(names.begin() + static_cast<ptrdiff_t>(start), names.begin() + static_cast<ptrdiff_t>(end),
              [](const MatchedName& a, const MatchedName& b) {
                return a.program() != b.program() ? a.program() < b.program() : a.disk < b.disk;
              });
  }
  return names;
}

// Reads up to size bytes of an open file into out (the whole file for npos) and closes it.
// The room to read into: the file's size when the whole file is wanted, unless the caller
// has room of its own to read into first. askSize false reads a start without the file's
// status, for a file off a share.
bool ReadOpenFile(int fd, size_t size, std::string& out, bool askSize) {
  // The size as the server has it: a share's client reads only to the end it kept, which
  // is short of the file that another workstation saved a moment before. Only the room
  // of that size is cleared before the read fills it.
  struct stat st;
  const bool known = askSize && FreshStatOpen(fd, st);
  size_t expected = size;
  if (size == std::string::npos) expected = known ? static_cast<size_t>(std::max<off_t>(st.st_size, 0)) : 0;
  bool ok = ReadInto(fd, size, expected, out, known ? static_cast<size_t>(st.st_size) : std::string::npos);
  // A whole file read is what the file holds at the read's end too: a file written in its
  // place meanwhile (as a server's own disk shows it while a share's client replaces it)
  // reads cut or mixed, and is read again (EAGAIN). A file that gives no size (of /proc)
  // reads as it reads.
  if (ok && known && size == std::string::npos) {
    const off_t before = st.st_size;
    if (!FreshStatOpen(fd, st) || st.st_size != before || (static_cast<size_t>(st.st_size) != out.size() && before != 0)) {
      ok = false;
      errno = EAGAIN;
    }
  }
  const int error = errno;
  close(fd);
  if (!ok) out.clear();
  errno = error;
  return ok;
}

// The capital of a letter; an ASCII character is told without the code page's tables.
char Upper(char c) {
  if (static_cast<unsigned char>(c) >= 0x80) return cp1251::ToUpper(c);
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameLetter(char a, char b) { return a == b || Upper(a) == Upper(b); }

// Only a star tries more than one way on; the rest of the pattern is walked in a loop.
bool Match(const char* p, const char* n) {
  for (;;) {
    switch (*p) {
      case '\0':
        return *n == '\0';
      case '*': {
        while (*p == '*') ++p;
        if (*p == '\0') return true;
        // A letter after the star is looked for first: only where it stands can the rest match.
        const bool letter = *p != '?' && *p != '.';
        for (; *n; ++n) {
          if ((!letter || SameLetter(*p, *n)) && Match(p, n)) return true;
        }
        return Match(p, n);
      }
      case '?':
        // One character; at a dot or at the end of the name the run of "?" matches nothing.
        if (*n != '\0' && *n != '.') {
          ++p;
          ++n;
        } else {
          while (*p == '?') ++p;
        }
        break;
      case '.':
        // A dot past the end of the name matches nothing, so "*.*" takes every name.
        if (*n == '\0') {
          ++p;
          break;
        }
        if (*n != '.') return false;
        ++p;
        ++n;
        break;
      default:
        if (!SameLetter(*p, *n)) return false;
        ++p;
        ++n;
    }
  }
}

}  // namespace

std::string TempFilePath(const std::string& folder, const std::string& forName) {
  static std::atomic<unsigned> counter{0};
  std::string name =
      kTempPrefix + MachineIdentity() + "_" + std::to_string(OwnProcessId()) + "_" + std::to_string(counter++);
  // 255 bytes are the most a name holds: a replaced name that would pass them is left out.
  const size_t end = sizeof kTempEnd - 1;
  if (!forName.empty() && name.size() + 1 + forName.size() + end <= NAME_MAX) name += "~" + forName;
  return folder + name + kTempEnd;
}

std::string ReplacedFileName(const char* name) {
  const char* replaced = ReplacedPart(name);
  if (!replaced) return std::string();
  return std::string(replaced, std::strlen(replaced) - (sizeof kTempEnd - 1));
}

int LocalTempFileProgram(const char* name) { return static_cast<int>(TempFileProgram(name, MachineIdentity())); }

CString ShownPath(const char* path) {
  const std::string native = NativePath(path);
  std::string shown = cp1251::FromUtf8(native);
  // A name on disk that the program's code page cannot spell is shown as the program has it.
  if (cp1251::ToUtf8(shown) != native) {
    shown = path ? path : "";
    std::replace(shown.begin(), shown.end(), '\\', '/');
  }
  return CString(std::move(shown));
}

void ListFolderAnew(const char* folder) { ForgetListedNames(NativePath(folder)); }

std::string NativePath(const char* path) {
  struct stat st;
  NameSeen seen;
  return NativePath(path, st, seen);
}

std::string NativePath(const char* path, struct stat& st, NameSeen& seen) {
  seen = NameSeen::kUnknown;
  if (!path) return std::string();
  std::string program(path);
  std::replace(program.begin(), program.end(), '\\', '/');
  const std::string written = cp1251::ToUtf8(program);
  if (written.empty()) return written;
  if (lstat(written.c_str(), &st) == 0) {
    seen = NameSeen::kThere;
    return written;
  }
  const bool missing = errno == ENOENT;
  // Mostly only the last name is missing (a file about to be made): when its folder is
  // there as written (a folder listed is), so is every folder above it, and only that name
  // is looked up.
  const size_t lastSlash = program.rfind('/');
  if (lastSlash != std::string::npos) {
    const std::string lastName = program.substr(lastSlash + 1);
    const std::string folder = cp1251::ToUtf8(program.substr(0, lastSlash + 1));
    bool listed = false;
    if (!lastName.empty() && lastName != "." && lastName != "..") {
      const std::string found = ListedNameNoCase(folder, lastName, &listed);
      if (missing && listed && found.empty()) seen = NameSeen::kAbsent;
      if (listed || Exists(folder)) return folder + (found.empty() ? cp1251::ToUtf8(lastName) : found);
    }
  }
  std::string out;
  bool resolving = true;
  size_t start = 0;
  while (true) {
    const size_t slash = program.find('/', start);
    const std::string programName =
        program.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    std::string name = cp1251::ToUtf8(programName);
    if (resolving && !name.empty() && name != "." && name != ".." && !Exists(out + name)) {
      const std::string found = ListedNameNoCase(out, programName);
      if (found.empty()) {
        resolving = false;  // nothing below a missing name can exist
      } else {
        name = found;
      }
    }
    out += name;
    if (slash == std::string::npos) break;
    out += '/';
    start = slash + 1;
  }
  return out;
}

bool FileExists(const char* path) { return IsRegularFile(NativePath(path)); }

bool DirectoryExists(const char* path) { return IsDirectory(NativePath(path)); }

bool FileOrFolderExists(const char* path) {
  struct stat st;
  return stat(NativePath(path).c_str(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode));
}

bool ReadWholeFile(const char* path, std::string& out) {
  return ReadFileStart(path, std::string::npos, out);
}

bool ReadFileStart(const char* path, size_t size, std::string& out) {
  // The start of a file off a share is read without its status: a local file reads as it
  // is, to the room asked for or its end.
  const bool askSize = size == std::string::npos || (path && ProgramFolderOnShare(path));
  // Read over what out holds: a reader of many files keeps its room without filling it first.
  const auto read = [&] {
    const int fd = OpenOnceForReading(path);
    return fd >= 0 && ReadOpenFile(fd, size, out, askSize);
  };
  if (path && TryWhilePlaced(read, [&] { return NativePath(path); })) return true;
  out.clear();
  return false;
}

bool WriteWholeFile(const char* path, std::string_view data) {
  // One look at the target: a symbolic link is refused, a file's permissions are kept.
  struct stat st;
  NameSeen seen;
  const std::string target = NativePath(path, st, seen);
  if (target.empty()) return false;
  std::optional<mode_t> mode;
  if (seen == NameSeen::kThere || (seen == NameSeen::kUnknown && lstat(target.c_str(), &st) == 0)) {
    if (S_ISLNK(st.st_mode)) return false;
    mode = st.st_mode & 07777;
  }
  const auto fill = [&](int fd) { return WriteAll(fd, data.data(), data.size()); };
  BulkCommit* bulk = g_bulkCommit;
  if (!bulk) return ReplaceThroughTemp(target, mode, fill);
  std::string temp;
  if (!WriteTemp(target, mode, fill, false, temp)) return false;
  // Waits in the folder for the commit: the kept listing follows it meanwhile.
  NoteListedName(temp, true);
  bulk->Add(temp, target, path);
  return true;
}

BulkCommit::BulkCommit() : outer_(g_bulkCommit), exceptions_(std::uncaught_exceptions()) { g_bulkCommit = this; }

BulkCommit::~BulkCommit() {
  if (std::uncaught_exceptions() > exceptions_) Discard();
  else Commit();
  g_bulkCommit = outer_;
}

void BulkCommit::Add(const std::string& temp, const std::string& target, const std::string& named) {
  pending_.push_back({temp, target, named});
}

bool BulkCommit::Holds(const std::string& named) const {
  return std::any_of(pending_.begin(), pending_.end(), [&named](const Pending& file) { return file.named == named; });
}

void BulkCommit::Discard() {
  for (const Pending& file : pending_) {
    DeleteClosedFile(file.temp);
    NoteListedName(file.temp, false);
  }
  pending_.clear();
}

bool BulkCommit::Commit() {
  std::vector<Pending> files = std::move(pending_);
  pending_.clear();
  failed_.clear();
  // A target written twice takes its last version; the earlier ones go.
  std::unordered_set<std::string> later;
  for (size_t i = files.size(); i-- > 0;) {
    if (later.insert(files[i].target).second) continue;
    DeleteClosedFile(files[i].temp);
    NoteListedName(files[i].temp, false);
    files[i].temp.clear();
  }
  std::vector<char> placed(files.size(), 0);
  // Each flush mostly waits on the disk, which serves many at once: 32 together took
  // about two thirds of the time of 8 over a few hundred files.
  RunOnIoThreads(
      files.size(),
      [&](size_t i) {
        if (!files[i].temp.empty()) placed[i] = FlushAndPlace(files[i].temp, files[i].target);
      },
      kFlushThreads);
  bool ok = true;
  std::vector<std::pair<std::string, bool>> entries;
  for (size_t i = 0; i < files.size(); ++i) {
    if (files[i].temp.empty()) continue;
    entries.emplace_back(files[i].temp, false);
    if (placed[i]) {
      entries.emplace_back(files[i].target, true);
      folders_.Add(FolderOf(files[i].target));
    } else {
      failed_.push_back(files[i].named);
      ok = false;
    }
  }
  NoteListedNames(entries);
  // The files are in place: a folder that cannot be flushed is logged, not a failure.
  folders_.Flush();
  if (!ok) SayRefusals();
  return ok;
}

FolderFlushes::FolderFlushes() : outer_(g_folderFlushes) { g_folderFlushes = this; }

FolderFlushes::~FolderFlushes() {
  Flush();
  g_folderFlushes = outer_;
}

void FolderFlushes::Add(const std::string& folder) {
  if (std::find(folders_.begin(), folders_.end(), folder) == folders_.end()) folders_.push_back(folder);
}

bool FolderFlushes::Flush() {
  bool ok = true;
  for (const std::string& folder : folders_) {
    if (FlushFolder(folder)) continue;
    LogFileFault("cannot flush the folder", folder, errno);
    ok = false;
  }
  folders_.clear();
  return ok;
}

bool WriteNewFile(const char* path, std::string_view data) {
  const std::string target = NativePath(path);
  if (target.empty() || Exists(target) || IsLink(target)) return false;
  return ReplaceThroughTemp(target, std::nullopt, [&](int fd) { return WriteAll(fd, data.data(), data.size()); },
                            true);
}

FileReplacement::~FileReplacement() {
  if (file_) fclose(file_);
  if (!temp_.empty()) DeleteClosedFile(temp_);
}

FILE* FileReplacement::Open(const char* path) {
  if (file_ || !path) return nullptr;
  named_ = path;
  target_ = NativePath(path);
  if (target_.empty() || IsLink(target_)) return nullptr;
  int fd = -1;
  if (!CreateTempEntry(
          FolderOf(target_), temp_,
          [&](const std::string& temp) {
            fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            return fd >= 0;
          },
          NameIn(target_))) {
    temp_.clear();
    return nullptr;
  }
  file_ = fdopen(fd, "wb");
  if (!file_) close(fd);
  return file_;
}

bool FileReplacement::Commit() {
  if (!file_) return false;
  // In a bulk run the file is flushed and put in place with the run's others.
  BulkCommit* bulk = g_bulkCommit;
  bool written = fflush(file_) == 0 && (bulk || fsync(fileno(file_)) == 0);
  written = fclose(file_) == 0 && written;
  file_ = nullptr;
  const std::string temp = std::move(temp_);
  temp_.clear();
  if (!bulk || !written) return PutInPlace(temp, target_, written, false);
  NoteListedName(temp, true);
  bulk->Add(temp, target_, named_);
  return true;
}

bool CreateFolder(const char* path) {
  std::string native = NativePath(path);
  // A closing separator would hide the new name from the kept listing of its folder.
  while (native.size() > 1 && native.back() == '/') native.pop_back();
  if (mkdir(native.c_str(), 0777) == 0) {
    NoteListedName(native, true);
    return true;
  }
  return IsDirectory(native);
}

bool CreateFolderTree(const char* path) {
  const std::string native = NativePath(path);
  MakeFolders(native);
  return IsDirectory(native);
}

bool RemoveFolder(const char* path) { return rmdir(NativePath(path).c_str()) == 0; }

void SetPlaceGuard(PlaceGuard guard) {
  g_guardSay.store(guard.say, std::memory_order_release);
  g_guardNote.store(guard.note, std::memory_order_release);
  g_guardHolds.store(guard.holds, std::memory_order_release);
  g_guards.store(guard.guards, std::memory_order_release);
}

bool DeleteFileAt(const char* path) {
  const std::string native = NativePath(path);
  bool deleted;
  if (!Guarded(native)) {
    deleted = GuardAllows(native) && unlink(native.c_str()) == 0;
  } else {
    // Moved aside in one call, which takes exactly the file there, and deleted once the
    // look after it finds the lock still held; else it goes back where the name is free.
    const std::string aside = TempFilePath(FolderOf(native));
    deleted = GuardAllows(native) && rename(native.c_str(), aside.c_str()) == 0;
    if (deleted) {
      deleted = HeldAfter({&native}, [&] { return PlaceNew(aside, native); });
      const int error = errno;
      DeleteClosedFile(aside);  // gone already where it went back
      errno = error;
    }
  }
  if (!deleted) {
    if (errno == ENOLCK) SayRefusals();
    return false;
  }
  NoteListedName(native, false);
  return true;
}

bool CopyFileTo(const char* from, const char* to, bool failIfExists) {
  return CopyNative(NativePath(from), NativePath(to), failIfExists);
}

namespace {

// The move of a file under the guard, over a file at the target or with keepExisting
// only to a free name: the check right before the call, and where a lock guards either
// path, the look after it; false with errno of the call, or ENOLCK after the guard's
// refusal, said. `sourceGuarded` and `targetGuarded` are the native paths by which the
// locks know the two files.
bool MoveUnderGuard(const std::string& source, const std::string& target, bool keepExisting,
                    const std::string& sourceGuarded, const std::string& targetGuarded) {
  const auto allowed = [&] { return GuardAllowsMove(sourceGuarded, targetGuarded); };
  bool done;
  if (!Guarded(sourceGuarded) && !Guarded(targetGuarded))
    done = keepExisting ? PlaceNew(source, target, allowed) : RenameOver(source, target, allowed);
  else if (keepExisting) done = PlaceNewKeeping(source, target, allowed, {&sourceGuarded, &targetGuarded}, true);
  else done = RenameKeeping(source, target, allowed, {&sourceGuarded, &targetGuarded}, true);
  if (!done && errno == ENOLCK) SayRefusals();
  return done;
}

}  // namespace

bool TakeFreeName(const std::string& from, const std::string& to) { return TakeFreeNameChecked(from, to, {}); }

bool MoveFileTo(const char* from, const char* to) {
  const std::string source = NativePath(from);
  const std::string target = NativePath(to);
  if (MoveUnderGuard(source, target, false, source, target)) {
    NoteListedName(source, false);
    NoteListedName(target, true);
    return true;
  }
  if (errno != EXDEV) return false;
  // Another file system: copy, then delete the source; a failed step undoes the copy.
  if (IsLink(source)) {
    if (!CopyLinkAt(AT_FDCWD, source, target)) return false;
    if (unlink(source.c_str()) == 0) return true;
    unlink(target.c_str());
    return false;
  }
  if (IsRealDirectory(source)) {
    if (Exists(target)) return false;
    if (!CopyTreeNative(source, target)) {
      DeleteTreeNative(target);
      return false;
    }
    return DeleteTreeNative(source);
  }
  if (!CopyNative(source, target, false)) return false;
  if (DeleteClosedFile(source)) return true;
  DeleteClosedFile(target);
  return false;
}

bool MoveFileNoReplace(const char* from, const char* to) {
  const std::string source = NativePath(from);
  const std::string target = NativePath(to);
  if (!IsRegularFile(source) || IsLink(source)) return false;
  bool moved = MoveUnderGuard(source, target, true, source, target);
  if (!moved && errno == EXDEV) {
    // Another file system: a whole copy takes the free name, then the file loses its old
    // one; a source that cannot be deleted takes the copy away again.
    moved = CopyNative(source, target, true);
    if (moved && !DeleteClosedFile(source)) {
      DeleteClosedFile(target);
      moved = false;
    }
  }
  if (moved) {
    NoteListedName(source, false);
    NoteListedName(target, true);
  }
  return moved;
}

bool CopyTree(const char* from, const char* to) { return CopyTreeNative(NativePath(from), NativePath(to)); }

bool DeleteFolderTree(const char* path) { return DeleteTreeNative(NativePath(path)); }

std::vector<FindEntry> FindFiles(const char* pattern, bool* listed) {
  std::vector<FindEntry> entries;
  if (listed) *listed = false;
  if (!pattern) return entries;
  std::string folder;
  std::vector<MatchedName> listing = MatchingNames(pattern, folder, listed);
  entries.reserve(listing.size());
  for (MatchedName& listed : listing) {
    const std::string full = Join(folder, listed.disk);
    struct stat st;
    if (!StatListed(full, st)) continue;
    struct stat own;
    FindEntry entry;
    entry.name = CString(listed.TakeProgram());
    entry.isLink = lstat(full.c_str(), &own) == 0 && S_ISLNK(own.st_mode);
    entry.isDirectory = S_ISDIR(st.st_mode);
    entry.size = entry.isDirectory ? 0 : static_cast<int64_t>(st.st_size);
    entry.modified = static_cast<int64_t>(st.st_mtime);
    entries.push_back(std::move(entry));
  }
  return entries;
}

// The entry of a name of the pattern's folder: a folder, or a symbolic link or a name the
// listing gives no type of, is told by its status; false for one that is gone.
bool NameEntry(const std::string& folder, const std::string& disk, unsigned char type, FindEntry& entry) {
  if (type == DT_DIR || type == DT_REG) {
    entry.isDirectory = type == DT_DIR;
    return true;
  }
  struct stat st;
  if (stat(Join(folder, disk).c_str(), &st) != 0) return false;
  entry.isLink = type == DT_LNK;
  entry.isDirectory = S_ISDIR(st.st_mode);
  return true;
}

std::vector<FindEntry> FindNames(const char* pattern, bool listNow) {
  std::vector<FindEntry> entries;
  if (!pattern) return entries;
  std::string folder;
  if (listNow) {
    const std::string mask = MaskOf(pattern, folder);
    // The program names a listing hands to its filter end with a NUL.
    ListNamesNow(
        folder, [&](std::string_view program, unsigned char) { return WildcardMatch(mask.c_str(), program.data()); },
        [&](ListedName& name) {
          FindEntry entry;
          if (!NameEntry(folder, name.disk, name.type, entry)) return;
          entry.name = CString(name.ownProgram.empty() ? std::move(name.disk) : std::move(name.ownProgram));
          entries.push_back(std::move(entry));
        });
    return entries;
  }
  std::vector<MatchedName> listing = MatchingNames(pattern, folder);
  entries.reserve(listing.size());
  for (MatchedName& listed : listing) {
    FindEntry entry;
    if (!NameEntry(folder, listed.disk, listed.type, entry)) continue;
    entry.name = CString(listed.TakeProgram());
    entries.push_back(std::move(entry));
  }
  return entries;
}

FolderFiles::FolderFiles(const char* pattern) {
  if (!pattern) return;
  std::string folder;
  std::vector<MatchedName> listed = MatchingNames(pattern, folder);
  folder_ = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_ < 0) return;
  path_ = folder;
  names_.reserve(listed.size());
  for (MatchedName& name : listed) {
    CString program(name.ownProgram.empty() ? name.disk : std::move(name.ownProgram));
    names_.push_back({std::move(program), std::move(name.disk)});
  }
}

FolderFiles::~FolderFiles() {
  if (folder_ >= 0) close(folder_);
}

bool FolderFiles::Read(size_t i, std::string& out) const {
  // The room out kept from the files before is read into: a file of that room or less
  // takes one read and no allocation.
  out.clear();
  const char* name = names_[i].disk.c_str();
  const auto read = [&] {
    const int fd = openat(folder_, name, O_RDONLY | O_CLOEXEC);
    return fd >= 0 && ReadOpenFile(fd, std::string::npos, out);
  };
  return TryWhilePlaced(read, [&] { return Join(path_, name); });
}

bool WildcardMatch(const char* pattern, const char* name) {
  if (!pattern || !name || !*pattern) return false;
  return Match(pattern, name);
}


bool ReadWholeOpened(const std::function<int()>& open, const std::function<std::string()>& native,
                     std::string& out) {
  const auto read = [&] {
    const int fd = open();
    return fd >= 0 && ReadOpenFile(fd, std::string::npos, out);
  };
  if (TryWhilePlaced(read, native)) return true;
  out.clear();
  return false;
}

bool PlaceGuardAllows(const std::string& native) {
  if (GuardAllows(native)) return true;
  SayRefusals();
  return false;
}

bool PlaceTempAt(const std::string& temp, const std::string& target, const std::string& guarded, bool keepExisting) {
  if (PlaceUnderGuard(temp, target, keepExisting, guarded)) return true;
  if (errno == ENOLCK) SayRefusals();
  return false;
}

bool MoveFileAt(const std::string& source, const std::string& target, const std::string& sourceGuarded,
                const std::string& targetGuarded, bool keepExisting) {
  return MoveUnderGuard(source, target, keepExisting, sourceGuarded, targetGuarded);
}

void DeleteFolderContentsAt(int folder) { DeleteFolderContents(folder); }
