/*
 * Tries numbered names by making the file at each, so there is no gap between finding a name free
 * and taking it.
 */
#include "common/free_name.h"

#include <sys/stat.h>

#include <string>

#include "platform/sys/file_system.h"

namespace free_name {

constexpr int kMostNames = 1000;

// Whether anything (a file, a folder, a link) stands at the path.
bool Taken(const CString& path) {
  // lstat does not follow links, so a link whose target is gone still counts as taken.
  struct stat st;
  return lstat(NativePath(path).c_str(), &st) == 0;
}

}  // namespace free_name

CString PlaceUnderFreeName(const FreeNames& names, const std::function<bool(const CString& path)>& place) {
  for (int n = 1; n <= free_name::kMostNames; ++n) {
    const CString path = names(n);
    if (path.IsEmpty()) return CString();
    if (place(path)) return path;
    // Asked only after a failure: something at the path means try the next number, nothing there
    // means another number would not help.
    if (!free_name::Taken(path)) return CString();
  }
  return CString();
}

CString WriteUnderFreeName(const FreeNames& names, std::string_view bytes) {
  return PlaceUnderFreeName(names, [&](const CString& path) { return WriteNewFile(path, bytes); });
}

CString NumberedName(const CString& stem, int n, const char* ext) {
  CString name = stem;
  if (n > 1) name.AppendFormat("_%d", n);
  return name + ext;
}

bool KeptWhenSaved(const CString& path) {
  std::string start;
  if (ReadFileStart(path, 1, start) && !start.empty()) return true;
  DeleteFileAt(path);
  return false;
}
