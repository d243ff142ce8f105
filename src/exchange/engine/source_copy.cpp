#include "exchange/engine/source_copy.h"

#include <algorithm>
#include <string>

#include "platform/sys/file_system.h"

namespace source_copy {

// The extension of the path's file name without its point; empty when it has none.
CString ExtensionOf(const CString& path) {
  const int slash = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
  const int point = path.ReverseFind('.');
  return point > slash ? path.Mid(point + 1) : CString();
}

// Ticks tried before a copy counts as failed: names are taken only by earlier copies.
constexpr int kNameTries = 10000;

}  // namespace source_copy

bool CopyReadsBack(const CString& copy, const std::string& bytes) {
  std::string written;
  if (ReadWholeFile(copy, written) && written == bytes) return true;
  DeleteFileAt(copy);
  return false;
}

CString SourceCopyName(const CString& inn, const PeriodData& period, CTime day, long tick, const CString& ext) {
  CString name;
  name.Format("op_%s_%d_%d_%d_%s_%ld.%s", inn.GetString(), period.Y, period.K, period.N,
              day.Format("%d%m%y").GetString(), tick, ext.GetString());
  return name;
}

CString CopySourceFile(const CString& source, const CString& folder, const CString& inn, const PeriodData& period,
                       CTime day, long tick) {
  using namespace source_copy;
  std::string bytes;
  if (!ReadWholeFile(source, bytes) || !CreateFolderTree(folder)) return CString();
  const CString ext = ExtensionOf(source);
  for (int attempt = 0; attempt < kNameTries; ++attempt, ++tick) {
    const CString name = SourceCopyName(inn, period, day, tick, ext);
    if (WriteNewFile(folder + name, bytes)) return CopyReadsBack(folder + name, bytes) ? name : CString();
    if (!FileExists(folder + name)) return CString();
  }
  return CString();
}
