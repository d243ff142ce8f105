#pragma once
// The sites of the enterprise being chosen and what the sites window decides over them:
// the list filter, the next site number, the KPP choices and the equal identifiers,
// the role rule for new sites, and the services of other
// windows that the sites window reaches through hooks.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "common/id_name_item.h"
#include "contracts/data/dog_list.h"
#include "model/enterprise_data.h"
#include "model/user_spr.h"
#include "payments/c_org.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"
#include "sites/site_file_aside.h"

// The sites of the enterprise, ascending by site number; empty while none is chosen.
extern std::vector<EnterpriseData> g_SiteList;
// INN and number of the site opened last from the sites window or the search.
extern CString g_ChosenInn;
extern int32_t g_ChosenSiteNo;

// True when the filter is empty or is part of "<name>#<address>", letter case aside.
bool SiteMatchesFilter(const EnterpriseData& site, const CString& filter);
// The largest site number of the list, 0 when it is empty.
int32_t LargestSiteNumber(const std::vector<EnterpriseData>& sites);
// The position of the site with the number, -1 when none.
int FindSitePosition(const std::vector<EnterpriseData>& sites, int32_t number);
// Creating sites and deleting or setting aside objects and calculations: roles 1 and 3.
bool HasSiteRights(const _USER_REC* user);

// The KPPs offered for the reports: each site's KPP longer than two characters, then the
// KPPs of the payer's payment orders of the year not marked OD 1; each KPP once, the
// first occurrence kept. The payer may be null (no payment file).
std::vector<_ID_NAME_ITEM> CollectKppChoices(const std::vector<EnterpriseData>& sites, const C_org* payer,
                                             int year);
// Every ordered pair of positions whose ID_EO texts are equal, (i, j) and (j, i) both.
std::vector<std::pair<int, int>> EqualIdPairs(const std::vector<EnterpriseData>& sites);

// The windows of other parts of the program that the sites window opens. A missing hook
// means the command is not available: its button stays disabled.
struct SitesServices {
  // The main window's rebuild of the enterprise register.
  std::function<void()> rebuildRegister;
  // The main window's removal of a site: its file set aside when `may` accepts the file
  // as read again under its lock (SetSiteFileAside), its register line gone with the file.
  std::function<SiteAside(const CString& inn, int32_t site, const SiteAsideCheck& may)> removeSiteFile;
  // The site-merge window ("Импорт промплощадки") on a site; true when it ended with OK.
  std::function<bool(EnterpriseData& site)> mergeSite;
  // The objects of negative impact window in its registration mode for the object, with
  // the number proposed; gives its result (2000 remove, 3000 set) and the number chosen.
  std::function<int(const EnterpriseData& object, int32_t& number)> registerObject;
  // The contract-merge window on one contract of the old INN (its inn the new one), merged
  // into the new client's list as read under its lock, with the numbering lock held:
  // nothing is written; true on OK.
  std::function<bool(_DOG_LIST& target, _DOG_REC& contract)> mergeContract;
  // The objects of negative impact window for the enterprise of the site, not registering.
  std::function<void(const EnterpriseData& site)> openNormObjects;
  // The document archive of the enterprise of the site, for the logged-in user.
  std::function<void(const EnterpriseData& site)> openArchive;
  // The settlement documents of the enterprise of the site, for the logged-in user.
  std::function<void(const EnterpriseData& site)> openDocuments;
  // The data-exchange window for the enterprise of that INN.
  std::function<void(const CString& inn)> openExchange;
  // The payer registry on the payer of the site ("Исполнение"), which it registers
  // first when the payer has no payment file.
  std::function<void(const EnterpriseData& site)> openRegistry;
  // The clock of the names of files set aside.
  std::function<CTime()> now = [] { return CTime::GetCurrentTime(); };
};
SitesServices& GetSitesServices();
