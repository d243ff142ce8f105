#pragma once
// The site change: one site's data file under a new INN and number, or the whole
// enterprise merged into the files of the right INN.

#include <cstdint>
#include <vector>

#include "model/enterprise_file.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"
#include "sites/site_list.h"

enum class SiteChange {
  done,
  badValue,      // number outside 0..9999, or an INN that is not 12 digits
  exists,        // a data file of the new INN and number is there already
  writeFailed,   // the new file could not be written; nothing else changed
  moveFailed,    // the new file is written, the old one could not be set aside
  gone,          // the old file is no longer there (removed or renamed elsewhere)
  unreadable,    // the old file does not read
  busy,          // the old file's lock is held elsewhere ("Занят: ..." said)
};

// Under the old file's lock, reads it again and writes it as stored then, with the new
// INN and number, into the data folder; checks the write, and then sets the old file
// aside unless it is kept.
SiteChange ChangeOneSite(const CString& oldPath, const CString& inn, int32_t number, bool keepOld, CTime now);

// What the whole-enterprise change did.
struct EnterpriseChangeReport {
  int sitesMerged = 0;
  int sitesFailed = 0;
  int filesSetAside = 0;
  std::vector<CString> keptChanged;  // merged, and left in place: changed elsewhere since read
  int contractsMerged = 0;
  int contractsFailed = 0;
  bool contractFileSetAside = false;
};

// The whole-enterprise change from oldInn to newInn (both checked keys): each site file
// of the old INN is merged into the new INN's files and set aside once its merge ended
// with OK, while it is still the file read; the contract file moves aside only when every
// contract merged.
EnterpriseChangeReport ChangeEnterpriseInn(const CString& oldInn, const CString& newInn,
                                           const SitesServices& services);
