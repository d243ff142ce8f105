/*
 * Defines C library calls such as open, rename and fcntl under their own names, so that the test
 * program's calls arrive here and can be refused, delayed, cut short by a kill or reported to a
 * hook. Each shim reads g_refusals at the time of the call and, if nothing there applies, passes
 * the call on to the library's function found through Next. In the calls that put a name in place,
 * the kill step comes first, then madeFirst, then the refusals, then the real call; afterCall runs
 * once the real call is over, with errno kept. ShareMountedAt separately swaps the mount table
 * that open and poll present.
 */
#include "share_refusals.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

// A setting stays in force for the whole process until it is reset, so a test that changes one
// must put it back.
ShareRefusals g_refusals;

namespace {

// Guards the table text and g_toldChanges, so that poll never sees a new count with the old table.
std::mutex g_tableMutex;
std::string g_mountTable;  // empty: the system's own
std::atomic<int> g_tableChanges{0};
// The changes of the table that each descriptor of it polled has been told of.
std::map<int, int> g_toldChanges;

template <class F>
F Next(const char* name) {
  // RTLD_NEXT searches past the object this code is in; calling the function by its plain name
  // would only reach the shim again.
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// The library's lstat, for the shim's own looks, which no test hook is to see.
int RealLstat(const char* path, struct stat* st) {
  static const auto next = Next<int (*)(const char*, struct stat*)>("lstat");
  return next(path, st);
}

// Whether a descriptor of this program other than an O_PATH one has the file open, as
// another client of the server would.
bool OpenHere(const char* path) {
  struct stat named;
  // A missing path counts as not open, so a rename to a free name is never refused for this
  // reason.
  if (RealLstat(path, &named) != 0 || !S_ISREG(named.st_mode)) return false;
  DIR* fds = opendir("/proc/self/fd");
  if (!fds) return false;
  bool open = false;
  while (const dirent* entry = readdir(fds)) {
    const int fd = std::atoi(entry->d_name);
    struct stat st;
    // Skips "." and "..", which atoi would turn into descriptor 0, and the descriptor opendir
    // itself is using.
    if (entry->d_name[0] == '.' || fd == dirfd(fds) || fstat(fd, &st) != 0) continue;
    // Device and inode are compared rather than paths, so a file opened under another of its names
    // is found too.
    if (st.st_dev == named.st_dev && st.st_ino == named.st_ino && !(fcntl(fd, F_GETFL) & O_PATH)) open = true;
  }
  closedir(fds);
  return open;
}

// The path of what a descriptor has open.
std::string OpenPath(int fd) {
  char target[4096];
  const ssize_t n = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target - 1);
  return n < 0 ? std::string() : std::string(target, static_cast<size_t>(n));
}

// The path a call names by a folder descriptor and a name in it; a name through one of
// this program's descriptors ("/proc/self/fd/<n>/...") as the path of the folder it has
// open.
std::string PathAt(int folder, const char* name) {
  static const std::string kThrough = "/proc/self/fd/";
  const std::string named(name);
  // With descriptor 7 open on /srv/base, "/proc/self/fd/7/a.xml" has its next slash at index 15,
  // atoi reads 7, and the result is "/srv/base/a.xml".
  if (named.rfind(kThrough, 0) == 0) {
    const size_t slash = named.find('/', kThrough.size());
    const std::string held = OpenPath(std::atoi(named.substr(kThrough.size()).c_str()));
    if (slash != std::string::npos && !held.empty()) return held + named.substr(slash);
  }
  // A relative name under AT_FDCWD is returned unchanged, so settings compared with it must use
  // the same spelling.
  if (folder == AT_FDCWD || name[0] == '/') return named;
  const std::string held = OpenPath(folder);
  return held.empty() ? named : held + "/" + name;
}

int Refuse(int error) {
  errno = error;
  return -1;
}

bool EndsWith(const char* text, const char* end) {
  const size_t length = std::strlen(text), endLength = std::strlen(end);
  return length >= endLength && std::strcmp(text + length - endLength, end) == 0;
}

// A descriptor reading the text, as a file of /proc would.
int TextFile(const std::string& text) {
  // The name matters: poll recognizes this descriptor by "mountinfo" in its /proc link.
  const int fd = memfd_create("mountinfo", MFD_CLOEXEC);
  if (fd < 0) return -1;
  // The write leaves the offset at the end, so without the seek the reader would get an empty
  // table. This write is the shim below and counts as a kill step.
  if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) || lseek(fd, 0, SEEK_SET) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

bool IsLockCommand(int command) {
  return command == F_OFD_SETLK || command == F_OFD_SETLKW || command == F_OFD_GETLK || command == F_SETLK ||
         command == F_SETLKW || command == F_GETLK;
}

// Whether two paths of one call lie in different folders, as on two file systems.
bool Across(const char* from, const char* to) {
  const std::string a(from), b(to);
  // The folder is the text up to the last slash: "/a/x" and "/a/y" both give "/a/". Without a
  // slash rfind gives npos, which plus one is 0, so two bare names count as one folder.
  return g_refusals.acrossFileSystems && a.substr(0, a.rfind('/') + 1) != b.substr(0, b.rfind('/') + 1);
}

void After(const char* call, const std::string& path) {
  // The hook may change errno or stop the process, so callers save errno before and restore it
  // after.
  if (g_refusals.afterCall) g_refusals.afterCall(call, path.c_str());
}

// Counts a step of the program's changes; true at the step to be killed in.
bool KillingStep() {
  static int steps = 0;
  // Steps are counted only while killAtStep is set, and the count is not reset: with 3, the third
  // counted call from then on is the fatal one.
  return g_refusals.killAtStep > 0 && ++steps == g_refusals.killAtStep;
}

void Step() {
  // SIGKILL cannot be caught, so no destructor or cleanup runs, and the change this step stands
  // before is not made.
  if (KillingStep()) raise(SIGKILL);
}

// Whether the delete of the path is one the server refuses for a moment.
bool DeleteRefused(const std::string& path) {
  // The count is spent only on the matching path: with 2, its first two deletes fail and the third
  // goes through.
  return g_refusals.refusedDeletes > 0 && path == g_refusals.refusedDelete && g_refusals.refusedDeletes-- > 0;
}

}  // namespace

extern "C" {

int link(const char* from, const char* to) noexcept {
  Step();
  const std::string source = PathAt(AT_FDCWD, from), target = PathAt(AT_FDCWD, to);
  // Runs before the refusals, so the other's file is already there when the program falls back
  // from a refused link to another way.
  if (g_refusals.madeFirst) g_refusals.madeFirst(target.c_str());
  if (g_refusals.hardLinks) return Refuse(EPERM);
  if (Across(source.c_str(), target.c_str())) return Refuse(EXDEV);
  return Next<int (*)(const char*, const char*)>("link")(from, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) noexcept {
  Step();
  if (g_refusals.madeFirst) g_refusals.madeFirst(PathAt(toFolder, to).c_str());
  // Only calls with flags, such as RENAME_NOREPLACE, are refused; with flags 0 the call goes on as
  // a plain rename.
  if ((g_refusals.hardLinks || g_refusals.renameFlags) && flags != 0) return Refuse(EINVAL);
  if (Across(PathAt(fromFolder, from).c_str(), PathAt(toFolder, to).c_str())) return Refuse(EXDEV);
  return Next<int (*)(int, const char*, int, const char*, unsigned)>("renameat2")(fromFolder, from, toFolder, to,
                                                                                   flags);
}

int rename(const char* from, const char* to) noexcept {
  Step();
  const std::string source = PathAt(AT_FDCWD, from), target = PathAt(AT_FDCWD, to);
  // The delay comes before madeFirst and the open check, so both see the target as it is when the
  // wait ends.
  if (const int wait = g_refusals.renameMilliseconds) usleep(static_cast<useconds_t>(wait) * 1000);
  if (g_refusals.madeFirst) g_refusals.madeFirst(target.c_str());
  if (g_refusals.renameOverOpen && OpenHere(target.c_str())) return Refuse(EBUSY);
  if (Across(source.c_str(), target.c_str())) return Refuse(EXDEV);
  return Next<int (*)(const char*, const char*)>("rename")(from, to);
}

// The same calls by a folder descriptor, which the names below a folder take.
int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept {
  Step();
  const std::string target = PathAt(toFolder, to);
  if (const int wait = g_refusals.renameMilliseconds) usleep(static_cast<useconds_t>(wait) * 1000);
  if (g_refusals.madeFirst) g_refusals.madeFirst(target.c_str());
  if (g_refusals.renameOverOpen && OpenHere(target.c_str())) return Refuse(EBUSY);
  if (Across(PathAt(fromFolder, from).c_str(), target.c_str())) return Refuse(EXDEV);
  return Next<int (*)(int, const char*, int, const char*)>("renameat")(fromFolder, from, toFolder, to);
}

int unlink(const char* path) noexcept {
  Step();
  if (g_refusals.deleteOpen && OpenHere(path)) return Refuse(EBUSY);
  if (DeleteRefused(path)) return Refuse(EBUSY);
  return Next<int (*)(const char*)>("unlink")(path);
}

int unlinkat(int folder, const char* name, int flags) noexcept {
  Step();
  // With AT_REMOVEDIR the call removes a folder, which neither delete refusal covers.
  if (g_refusals.deleteOpen && !(flags & AT_REMOVEDIR) && OpenHere(PathAt(folder, name).c_str())) return Refuse(EBUSY);
  if (!(flags & AT_REMOVEDIR) && DeleteRefused(PathAt(folder, name))) return Refuse(EBUSY);
  return Next<int (*)(int, const char*, int)>("unlinkat")(folder, name, flags);
}

}  // extern "C"

namespace {

// What open and openat refuse, as a share does, of the file at path (-1, errno set), or
// 0 to go on; the flags as the call makes them.
int RefusedOpen(const char* path, int& flags) {
  // The refusals are tried in order and the first that applies ends the call, so one open uses up
  // at most one count.
  if (g_refusals.appends && (flags & O_APPEND)) {
    ++g_refusals.appendOpens;
    return Refuse(EIO);
  }
  // O_RDONLY is 0 and cannot be tested as a bit, hence the mask.
  if (!g_refusals.unreadable.empty() && (flags & O_ACCMODE) == O_RDONLY && g_refusals.unreadable == path)
    return Refuse(EACCES);
  // The caller's flags are changed, so the real open then succeeds on an existing file and two
  // creators can both believe they made it. The lock tests below also see such a create as
  // non-exclusive.
  if (g_refusals.sharedCreates) flags &= ~O_EXCL;
  struct stat st;
  // Only an existing regular file uses up a count, and lock files are left out. The file itself
  // stays: with 1, the first read finds nothing and the next one succeeds.
  if (g_refusals.vanishingReads > 0 && (flags & O_ACCMODE) == O_RDONLY && !EndsWith(path, "_lock") &&
      RealLstat(path, &st) == 0 && S_ISREG(st.st_mode)) {
    --g_refusals.vanishingReads;
    return Refuse(ENOENT);
  }
  if (g_refusals.failingReads > 0 && (flags & O_ACCMODE) == O_RDONLY && !EndsWith(path, "_lock") &&
      RealLstat(path, &st) == 0 && S_ISREG(st.st_mode)) {
    --g_refusals.failingReads;
    return Refuse(EIO);
  }
  if (g_refusals.vanishingLocks > 0 && !(flags & O_EXCL) && EndsWith(path, "_lock") && RealLstat(path, &st) == 0) {
    --g_refusals.vanishingLocks;
    // Here the lock file is really deleted, through the library's unlink, so it counts no kill
    // step and meets no delete refusal.
    Next<int (*)(const char*)>("unlink")(path);
    return Refuse(ENOENT);
  }
  // An empty slowLockFile slows every lock file; 100 ms becomes 100000 microseconds.
  if (const int wait = g_refusals.lockOpenMilliseconds; wait > 0 && !(flags & O_EXCL) && EndsWith(path, "_lock") &&
      (g_refusals.slowLockFile.empty() || g_refusals.slowLockFile == path))
    usleep(static_cast<useconds_t>(wait) * 1000);
  return 0;
}

}  // namespace

extern "C" {

int openat(int folder, const char* name, int flags, ...) {
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list args;
    va_start(args, flags);
    mode = static_cast<mode_t>(va_arg(args, int));
    va_end(args);
  }
  const std::string path = PathAt(folder, name);
  // An O_PATH descriptor cannot read or write the file, so such opens are neither refused nor
  // reported.
  if (!(flags & O_PATH) && RefusedOpen(path.c_str(), flags) != 0) return -1;
  const int fd = Next<int (*)(int, const char*, int, ...)>("openat")(folder, name, flags, mode);
  const int error = errno;
  if (!(flags & O_PATH)) After(flags & O_CREAT ? "create" : "open", path);
  errno = error;
  return fd;
}

int open(const char* path, int flags, ...) {
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list args;
    va_start(args, flags);
    mode = static_cast<mode_t>(va_arg(args, int));
    va_end(args);
  }
  // Answered before the refusals and without calling the hook; an empty table falls through to the
  // real file.
  if (std::strcmp(path, "/proc/self/mountinfo") == 0) {
    std::lock_guard<std::mutex> hold(g_tableMutex);
    if (!g_mountTable.empty()) return TextFile(g_mountTable);
  }
  if (RefusedOpen(path, flags) != 0) return -1;
  const int fd = Next<int (*)(const char*, int, ...)>("open")(path, flags, mode);
  const int error = errno;
  After(flags & O_CREAT ? "create" : "open", path);
  errno = error;
  return fd;
}

int lstat(const char* path, struct stat* st) noexcept {
  const int result = RealLstat(path, st);
  const int error = errno;
  // The hook runs between the program's look at a name and what it does next, which lets a test
  // stop it with an outdated answer.
  After("lstat", path);
  errno = error;
  return result;
}

int poll(struct pollfd* fds, nfds_t count, int timeout) {
  int told = 0;
  for (nfds_t i = 0; i < count; ++i) {
    // Matches both the real /proc file and the memory file made by TextFile.
    if (OpenPath(fds[i].fd).find("mountinfo") == std::string::npos) continue;
    std::lock_guard<std::mutex> hold(g_tableMutex);
    // A descriptor not seen before starts at 0, so after one table change its first poll reports
    // the change and its second goes to the library.
    int& known = g_toldChanges[fds[i].fd];
    if (known == g_tableChanges) continue;
    known = g_tableChanges;
    // The events Linux raises on this file when a mount changes.
    fds[i].revents = POLLPRI | POLLERR;
    ++told;
  }
  if (told > 0) return told;
  return Next<int (*)(struct pollfd*, nfds_t, int)>("poll")(fds, count, timeout);
}

int gethostname(char* name, size_t size) noexcept {
  if (g_refusals.hostName.empty()) return Next<int (*)(char*, size_t)>("gethostname")(name, size);
  // The terminator needs a byte too: an 8-character name is refused for a buffer of 8 and fits in
  // 9.
  if (g_refusals.hostName.size() >= size) return Refuse(ENAMETOOLONG);
  std::memcpy(name, g_refusals.hostName.c_str(), g_refusals.hostName.size() + 1);
  return 0;
}

int fcntl(int fd, int command, ...) {
  va_list args;
  va_start(args, command);
  void* argument = va_arg(args, void*);
  va_end(args);
  if (g_refusals.rangeLocks && (command == F_OFD_SETLK || command == F_OFD_SETLKW || command == F_SETLK ||
                                command == F_SETLKW))
    return Refuse(ENOLCK);
  // Locks are granted without asking the kernel, and queries answer that nothing is in the way, so
  // two processes can both hold the same range.
  if (g_refusals.localLocks && IsLockCommand(command)) {
    if (command == F_OFD_GETLK || command == F_GETLK) static_cast<struct flock*>(argument)->l_type = F_UNLCK;
    return 0;
  }
  return Next<int (*)(int, int, ...)>("fcntl")(fd, command, argument);
}

int statx(int folder, const char* path, int flags, unsigned mask, struct statx* out) noexcept {
  if (g_refusals.failingFolderStats > 0 && !g_refusals.failingFolder.empty()) {
    // Trailing slashes are cut so that "/a/b/" matches "/a/b"; the size test keeps "/" itself.
    std::string named = PathAt(folder, path);
    while (named.size() > 1 && named.back() == '/') named.pop_back();
    if (named == g_refusals.failingFolder) {
      --g_refusals.failingFolderStats;
      return Refuse(g_refusals.failingFolderError);
    }
  }
  const int result =
      Next<int (*)(int, const char*, int, unsigned, struct statx*)>("statx")(folder, path, flags, mask, out);
  // Only a stat of the descriptor itself, with an empty path, is reported to the hook.
  if (g_refusals.afterCall && (flags & AT_EMPTY_PATH) && !*path) {
    const int error = errno;
    After("statx", OpenPath(folder));
    errno = error;
  }
  return result;
}

int fsync(int fd) {
  Step();
  struct stat st;
  // Only folders are refused; flushing a regular file still works.
  if (g_refusals.folderFlush && fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) return Refuse(EIO);
  return Next<int (*)(int)>("fsync")(fd);
}

ssize_t read(int fd, void* data, size_t size) {
  static const auto next = Next<ssize_t (*)(int, void*, size_t)>("read");
  const ssize_t n = next(fd, data, size);
  if (g_refusals.afterCall) {
    // Saved before OpenPath, whose readlink could also change errno.
    const int error = errno;
    After("read", OpenPath(fd));
    errno = error;
  }
  return n;
}

ssize_t write(int fd, const void* data, size_t size) {
  static const auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
  if (KillingStep()) {
    // A write over 4096 bytes leaves half its data before the kill, 5000 of 10000, to imitate a
    // torn file; a shorter one leaves nothing.
    if (size > 4096) next(fd, data, size / 2);
    raise(SIGKILL);
  }
  return next(fd, data, size);
}

int mkdir(const char* path, mode_t mode) noexcept {
  Step();
  return Next<int (*)(const char*, mode_t)>("mkdir")(path, mode);
}

int rmdir(const char* path) noexcept {
  Step();
  return Next<int (*)(const char*)>("rmdir")(path);
}

}  // extern "C"

ShareMountedAt::ShareMountedAt(const std::string& folder, const std::string& type) {
  char real[PATH_MAX];
  // The system's table lists resolved paths, so symbolic links are resolved here too; a folder
  // that cannot be resolved is used as given.
  const std::string point = realpath(folder.c_str(), real) ? real : folder;
  std::lock_guard<std::mutex> hold(g_tableMutex);
  // Entry 1 is the root and entry 2 the share mounted below it; the file system type follows the
  // lone dash.
  g_mountTable = "1 0 8:1 / / rw - ext4 /dev/sda1 rw\n2 1 0:50 / " + point + " rw,nosuid,nodev - " + type + " src rw\n";
  ++g_tableChanges;
}

ShareMountedAt::~ShareMountedAt() {
  std::lock_guard<std::mutex> hold(g_tableMutex);
  // Returns to the system's own table, not to that of an enclosing ShareMountedAt, so these
  // objects do not nest.
  g_mountTable.clear();
  ++g_tableChanges;
}

// SIGSTOP stops every thread of the process, including those that refresh locks, until it receives
// SIGCONT.
void StopHere() { raise(SIGSTOP); }
