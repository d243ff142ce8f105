#pragma once
// The collection pass of the sites window's payment report and its two hidden exports:
// the data file of every ticked site in turn becomes the current enterprise file, the
// site's period of the year and quarter (the greatest report number) is selected on the
// periods page, locked there when it is not yet locked, and added to one declaration.

#include <cstdint>
#include <functional>
#include <vector>

#include "calc/declaration/decl_calc.h"
#include "model/enterprise_data.h"
#include "platform/text/cstring.h"

// The periods page as the collection reaches it.
class SitePeriodPage {
 public:
  virtual ~SitePeriodPage() = default;
  // Makes the period at g_CurPeriodIndex the page's selected one: its coefficients
  // checked, the period recalculated and every page refreshed.
  virtual void SelectPeriod() = 0;
  // Locks or unlocks the current period by the lock rule of the user's role and saves
  // the site; false after the refusal message.
  virtual bool SetPeriodLock(bool lock) = 0;
};

struct SiteCollectRequest {
  uint16_t year = 0;
  uint16_t quarter = 0;  // 1 to 4, 5 the whole year
  // The KPP or subject code the sites must begin with; in use when longer than one character.
  CString filter;
  // The history entry of a reported site: 5 (locking) only where this pass locked the
  // period; 18 or 19 (exports) for every reported site, locked here or before.
  int32_t historyKind = 5;
  int32_t userId = 0;
};

// A period that the pass locked: its site and report number.
struct LockedSitePeriod {
  int32_t site = 0;
  int16_t number = 0;
};

struct SiteCollectResult {
  int reported = 0;  // sites whose period went into the declaration
  int locked = 0;    // of them, those whose period is locked now
  std::vector<LockedSitePeriod> lockedHere;  // the periods this pass locked, in list order
  bool stopped = false;
};

// What the payment report says of the periods it locked: the year (and quarter) and each
// site with its report number; empty when it locked none.
CString LockedReportText(const SiteCollectRequest& request, const SiteCollectResult& result);

// True when the site's KPP, or without one its subject code "%d" from M, begins with
// the filter; a code shorter than the filter never matches.
bool SiteMatchesCodeFilter(const EnterpriseData& site, const CString& filter);
// The filter the window proposes for the site: its subject code as the filter compares
// it (the region number a KPP begins with, not the OKTMO's own prefix); empty when the
// site's OKTMO names no known subject.
CString SubjectFilterOf(const EnterpriseData& site);

// Runs the pass over the ticked sites in list order. Before each ticked site that passes
// the filter it pumps messages and asks keepGoing: false stops the pass there (result
// stopped); progress gets the site's position in the list. A site whose file does not
// load, or that has no such period, is skipped. Once the page refuses a lock, later
// periods are not offered for locking: the user sees one refusal and gets the report
// with those periods unlocked.
SiteCollectResult CollectSiteDeclarations(std::vector<EnterpriseData>& sites, const SiteCollectRequest& request,
                                          SitePeriodPage& page, _DECL_CALC& decl,
                                          const std::function<bool()>& keepGoing,
                                          const std::function<void(int)>& progress);
