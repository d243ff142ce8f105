#include "exchange/bulk/bulk_run.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <cstdlib>
#include <thread>

#include "common/global_state.h"
#include "common/path_keys.h"
#include "model/enterprise_titles.h"
#include "platform/sys/file_system.h"

void BulkClock::WaitNextSecond() const {
  if (waitNextSecond) {
    waitNextSecond();
    return;
  }
  const time_t start = now().GetTime();
  while (now().GetTime() == start) std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

std::vector<CString> CollectEnterpriseKeys(const std::vector<CString>& innFilter) {
  return KeysOfTitles(ListEnterpriseTitles(innFilter));
}

std::vector<CString> EnterpriseFilesOfKeys(const std::vector<CString>& keys) {
  std::map<std::string, std::vector<CString>> byKey;
  for (const FindEntry& entry : FindNames(_base_patch + "*_????.xml"))
    if (!entry.isDirectory && entry.name.GetLength() > 12 && entry.name[12] == '_')
      byKey[entry.name.Left(12).GetString()].push_back(_base_patch + entry.name);
  std::vector<CString> paths;
  for (const CString& key : keys) {
    if (!IsSafePathKey(key)) continue;
    const auto found = byKey.find(key.GetString());
    if (found != byKey.end()) paths.insert(paths.end(), found->second.begin(), found->second.end());
  }
  return paths;
}

int32_t SiteNumberOfFile(const CString& path) {
  if (path.GetLength() < 8) return 0;
  return std::atoi(path.Mid(path.GetLength() - 8, 4));
}

CString FileNameOf(const CString& path) {
  const int slash = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
  return path.Mid(slash + 1);
}
