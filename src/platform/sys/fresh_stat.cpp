/*
 * Asks the file system for a file's state with statx, forcing a sync with the server, and hands it
 * back as a plain struct stat, by path or by open descriptor.
 */
#include "platform/sys/fresh_stat.h"

#include <fcntl.h>
#include <sys/sysmacros.h>

#include <cerrno>

namespace {

bool AskServer(int folder, const char* path, int flags, struct stat& st) {
  struct statx x;
  if (statx(folder, path, flags | AT_STATX_FORCE_SYNC, STATX_BASIC_STATS, &x) != 0) {
    // Only a missing statx falls back to the plain calls, which may answer from a client's cache;
    // any other failure leaves its errno for the caller and st untouched.
    if (errno != ENOSYS) return false;
    return (flags & AT_EMPTY_PATH) ? fstat(folder, &st) == 0
                                   : ((flags & AT_SYMLINK_NOFOLLOW) ? lstat(path, &st) : stat(path, &st)) == 0;
  }
  st = {};
  st.st_dev = makedev(x.stx_dev_major, x.stx_dev_minor);
  st.st_ino = x.stx_ino;
  st.st_mode = x.stx_mode;
  st.st_nlink = x.stx_nlink;
  st.st_uid = x.stx_uid;
  st.st_gid = x.stx_gid;
  st.st_rdev = makedev(x.stx_rdev_major, x.stx_rdev_minor);
  st.st_size = static_cast<off_t>(x.stx_size);
  st.st_blksize = x.stx_blksize;
  st.st_blocks = static_cast<blkcnt_t>(x.stx_blocks);
  st.st_atim = {x.stx_atime.tv_sec, x.stx_atime.tv_nsec};
  st.st_mtim = {x.stx_mtime.tv_sec, x.stx_mtime.tv_nsec};
  st.st_ctim = {x.stx_ctime.tv_sec, x.stx_ctime.tv_nsec};
  return true;
}

}  // namespace

bool FreshStat(const char* path, struct stat& st, bool follow) {
  return AskServer(AT_FDCWD, path, follow ? 0 : AT_SYMLINK_NOFOLLOW, st);
}

// With AT_EMPTY_PATH the empty path means the descriptor itself.
bool FreshStatOpen(int fd, struct stat& st) { return AskServer(fd, "", AT_EMPTY_PATH, st); }
