/*
 * Waits for the clock's second to change, and derives enterprise keys, site numbers and bare file
 * names for the bulk runs.
 */
#include "exchange/bulk/bulk_run.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "model/enterprise_titles.h"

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

int32_t SiteNumberOfFile(const CString& path) {
  if (path.GetLength() < 8) return 0;
  // For "x_0012.xml" the last 8 characters begin with "0012", which gives 12.
  return std::atoi(path.Mid(path.GetLength() - 8, 4));
}

CString FileNameOf(const CString& path) {
  // Without a separator both searches give -1, so the whole path is kept.
  const int slash = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
  return path.Mid(slash + 1);
}
