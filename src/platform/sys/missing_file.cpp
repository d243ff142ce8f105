#include "platform/sys/missing_file.h"

#include <sys/stat.h>

#include "platform/sys/file_system.h"

namespace missing_file {

// How long before the miss the folder must have stayed unchanged for its state to tell.
constexpr time_t kSettledSeconds = 2;

// The folder that holds the path, "." for a bare name, "/" at the top.
std::string FolderAbove(const std::string& path) {
  const size_t end = path.find_last_not_of('/');
  if (end == std::string::npos) return "/";
  const size_t slash = path.rfind('/', end);
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace missing_file

void MissingFile::Note(const char* path) {
  using namespace missing_file;
  path_ = path;
  trusted_ = false;
  std::string folder = FolderAbove(NativePath(path));
  struct stat st;
  while (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    if (folder == "/" || folder == ".") return;
    folder = FolderAbove(folder);
  }
  folder_ = folder;
  device_ = st.st_dev;
  inode_ = st.st_ino;
  modified_ = st.st_mtim;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  trusted_ = now.tv_sec - modified_.tv_sec > kSettledSeconds;
}

bool MissingFile::StillMissing(const char* path) const {
  if (!trusted_ || path_ != path) return false;
  struct stat st;
  return stat(folder_.c_str(), &st) == 0 && st.st_dev == device_ && st.st_ino == inode_ &&
         st.st_mtim.tv_sec == modified_.tv_sec && st.st_mtim.tv_nsec == modified_.tv_nsec;
}
