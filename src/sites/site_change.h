#pragma once
// The site change: one site's data file under a new INN and number, or the whole
// enterprise merged into the files of the right INN.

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
};

// Writes the file (its record holding the new INN and number) into the data folder,
// checks the write, and then sets the old file aside unless it is kept.
SiteChange ChangeOneSite(EnterpriseFile& file, const CString& oldPath, bool keepOld, CTime now);

// What the whole-enterprise change did.
struct EnterpriseChangeReport {
  int sitesMerged = 0;
  int sitesFailed = 0;
  int filesSetAside = 0;
  int contractsMerged = 0;
  int contractsFailed = 0;
  bool contractFileSetAside = false;
};

// The whole-enterprise change from oldInn to newInn (both checked keys): each site file
// of the old INN is merged into the new INN's files and set aside once its merge ended
// with OK; the contract file moves aside only when every contract merged.
EnterpriseChangeReport ChangeEnterpriseInn(const CString& oldInn, const CString& newInn,
                                           const SitesServices& services);
