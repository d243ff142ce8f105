#include "exchange/wizard/wizard_source_copy.h"

#include <algorithm>
#include <string>

#include "platform/sys/file_system.h"

namespace wizard_source_copy {

// The extension of the path's file name without its dot; empty when it has none.
CString ExtensionOf(const CString& path) {
  const int slash = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
  const int dot = path.ReverseFind('.');
  return dot > slash ? path.Mid(dot + 1) : CString();
}

// Ticks tried before a copy counts as failed: names are taken only by earlier copies.
constexpr int kNameTries = 10000;

}  // namespace wizard_source_copy

CString WizardCopyName(const CString& inn, const PeriodData& period, CTime day, uint32_t tick, const CString& ext) {
  CString name;
  name.Format("op_%s_%d_%d_%d_%s_%ld.%s", inn.GetString(), period.Y, period.K, period.N,
              day.Format("%d%m%y").GetString(), static_cast<long>(tick), ext.GetString());
  return name;
}

CString CopyWizardSource(const CString& source, const CString& folder, const CString& inn, const PeriodData& period,
                       SourceCopyClock clock) {
  using namespace wizard_source_copy;
  std::string bytes;
  if (!ReadWholeFile(source, bytes) || !CreateFolderTree(folder)) return CString();
  const CString ext = ExtensionOf(source);
  uint32_t tick = clock();
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    const CString name = WizardCopyName(inn, period, CTime::GetCurrentTime(), tick, ext);
    if (WriteNewFile(folder + name, bytes)) return name;
    if (!FileExists(folder + name)) return CString();
    const uint32_t now = clock();
    tick = now > tick ? now : tick + 1;
  }
  return CString();
}
