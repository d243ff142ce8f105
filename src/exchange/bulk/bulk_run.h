#pragma once
// What the bulk operations of the data exchange share: the wait window they report to
// and ask whether to go on, the clock they read, and the key lists they walk (enterprise
// keys and the INN padded with "0" to 12 characters).

#include <functional>
#include <vector>

#include "common/bulk_progress.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

// The time of the run and a pause until the next second, which tests replace.
struct BulkClock {
  std::function<CTime()> now = [] { return CTime::GetCurrentTime(); };
  std::function<void()> waitNextSecond;  // empty: sleeps until the second changes
  void WaitNextSecond() const;
};

// The keys of every data file "*_????.xml" of the data folder, or of the files of the
// INNs of the filter when it is not empty: the first 12 characters of each name, once,
// in file order. An INN that fails the common key check adds nothing.
std::vector<CString> CollectEnterpriseKeys(const std::vector<CString>& innFilter = {});
// The site number of a data file: the four characters before ".xml".
int32_t SiteNumberOfFile(const CString& path);
// The file's name without its folder.
CString FileNameOf(const CString& path);
