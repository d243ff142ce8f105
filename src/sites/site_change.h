#pragma once
// The site change: one site's data file under a new INN and number, or the whole
// enterprise merged into the files of the right INN. Each site goes with its history, and
// each is one change of several files (SharedChange), whole after a kill too.

#include <cstdint>
#include <vector>

#include "model/enterprise_file.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"
#include "sites/site_list.h"

enum class SiteChange {
  done,
  badValue,     // number outside 0..9999, or an INN that is not 12 digits
  exists,       // a data file of the new INN and number is there already
  writeFailed,  // a file could not be written or set aside; nothing changed
  gone,         // the old file is no longer there (removed or renamed elsewhere)
  unreadable,   // the old file does not read
  busy,         // a lock is held elsewhere, or a history does not read (said)
  unfinished,   // a file put in place could not get its former bytes back after a failure:
                // the change is left recorded for the next program to complete
};

// Under the old file's lock, reads it again and writes it as stored then, with the new
// INN and number, into the data folder; unless it is kept, the old file is set aside and
// its history joins the history of the new number, in the same change.
SiteChange ChangeOneSite(const CString& oldPath, const CString& inn, int32_t number, bool keepOld, CTime now);

// What the whole-enterprise change did.
struct EnterpriseChangeReport {
  int sitesMerged = 0;
  int sitesFailed = 0;
  int filesSetAside = 0;
  std::vector<CString> keptChanged;  // not merged: changed elsewhere at each merge
  int contractsMerged = 0;
  int contractsFailed = 0;
  bool contractFileSetAside = false;
};

// The whole-enterprise change from oldInn to newInn (both checked keys). Each site file of
// the old INN is merged into the new INN's files and set aside with its history in one
// change, made only while the file is still the one the merge read (else merged again from
// the file as stored, a few times). The contracts are merged into the new client's list
// read once under its lock, its payments join them, and the old contract file is set
// aside, in one change made only when every contract merged: else none is.
EnterpriseChangeReport ChangeEnterpriseInn(const CString& oldInn, const CString& newInn,
                                           const SitesServices& services);
