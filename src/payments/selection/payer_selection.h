#pragma once
// Which payers (or which enterprise sites) a report or a window covers: the criteria
// of a report request turned into a list of selected entries.

#include <cstdint>
#include <functional>
#include <vector>

#include "model/rep_filter.h"
#include "platform/text/cstring.h"

// One selected payer or site.
struct SelectionEntry {
  int32_t index = 0;  // position in the payer list, or in the enterprise register
  CString key;        // payer key
  CString name;       // the payer's name when asked for
  int32_t site = -1;  // site number of a site; -1 for a payer
  int32_t extra = -1;  // a payer's holder number; -1 for a site

  void Clear() { *this = SelectionEntry(); }
};

// Empties the list and appends every payer of the payer list that passes the
// request's filters, in list order. Callers that may run while the payer loader works
// ask CheckPayersLoaded first.
void SelectPayersForReport(_REP_FILTER request, std::vector<SelectionEntry>& list, int16_t withNames);
struct EnterpriseFile;
// Given each selected site with its file as the selection loaded it, so that a report
// reads each file once.
using SelectedSiteVisitor = std::function<void(const SelectionEntry& entry, EnterpriseFile& file)>;
class BulkProgress;
// Empties the list and appends every site of the enterprise register that passes the
// key list (exact texts), the period and the OKTMO filters, loading each site file on
// the walk's threads with only the periods the period filter tests (all without one); the
// visitor, when given, sees each site as it is appended, in register order, on the
// caller's thread. A progress, when
// given, shows the position in the register and stops the walk when it says so; false
// then. The names of the site files that are there and did not read are appended to
// `unread`, when given. `prepare`, when given, is called with each site that passes the
// filters before the visitor sees it: on the walk's thread that read the file where it
// can (see ForEachFileLoaded), so it may compute from the file and the reference books
// only; it is given the site's position in the enterprise register (the entry's index).
using SelectedSitePrepare = std::function<void(size_t registerIndex, EnterpriseFile& file)>;
bool SelectSitesForReport(_REP_FILTER request, std::vector<SelectionEntry>& list,
                          const SelectedSiteVisitor& visit = nullptr, BulkProgress* progress = nullptr,
                          std::vector<CString>* unread = nullptr, const SelectedSitePrepare& prepare = {});
// Whether the enterprise register holds a site of the key.
bool HasEnterpriseRecord(CString key);

// The five key lists of the group-processing window (numbers 0 to 4).
struct GroupKeyLists {
  std::vector<CString> lists[5];

  // Appends the key to list number unless it holds it; another number does nothing.
  void AddKeyToGroupList(const CString& key, int number);
};
