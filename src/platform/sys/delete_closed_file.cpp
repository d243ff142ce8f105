#include "platform/sys/delete_closed_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace delete_closed_file {

// Deletes through remove, tried again while the entry is still there and the refusal is
// one of the moment: busy, a folder not yet empty, or "no such file" from a client whose
// server still has it open.
bool DeleteSoon(const std::string& path, int (*remove)(const char*), int notYet) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  for (;;) {
    if (remove(path.c_str()) == 0) return true;
    const int refused = errno;
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) return errno == ENOENT;
    if ((refused != EBUSY && refused != ENOENT && refused != notYet) || std::chrono::steady_clock::now() >= until) {
      errno = refused;
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace delete_closed_file

bool DeleteClosedFile(const std::string& nativePath) {
  return delete_closed_file::DeleteSoon(nativePath, &unlink, EBUSY);
}

bool DeleteClosedFolder(const std::string& nativePath) {
  return delete_closed_file::DeleteSoon(nativePath, &rmdir, ENOTEMPTY);
}
