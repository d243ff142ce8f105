#include "platform/sys/delete_closed_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/sys/mount_locks.h"

namespace delete_closed_file {

// Deletes through remove, tried again while the entry is still there and the refusal is
// one of the moment: busy, a folder not yet empty, or "no such file" from a client whose
// server still has it open, for up to a second; a client's failure of the moment (EIO, of
// the delete or of the look whether the entry is there) for as long as a share's client
// fails its calls.
bool DeleteSoon(const std::string& path, int (*remove)(const char*), int notYet) {
  const auto start = std::chrono::steady_clock::now();
  const auto until = start + std::chrono::seconds(1), faultsUntil = start + kClientFaultWait;
  for (int attempt = 0;; ++attempt) {
    if (remove(path.c_str()) == 0) return true;
    int refused = errno;
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) {
      if (errno != EIO) return errno == ENOENT;
      refused = EIO;
    }
    if (refused == EIO) {
      if (PausedForClientFault(refused, attempt, faultsUntil)) continue;
    } else if ((refused == EBUSY || refused == ENOENT || refused == notYet) && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      continue;
    }
    errno = refused;
    return false;
  }
}

}  // namespace delete_closed_file

bool DeleteClosedFile(const std::string& nativePath) {
  return delete_closed_file::DeleteSoon(nativePath, &unlink, EBUSY);
}

bool DeleteClosedFolder(const std::string& nativePath) {
  return delete_closed_file::DeleteSoon(nativePath, &rmdir, ENOTEMPTY);
}
