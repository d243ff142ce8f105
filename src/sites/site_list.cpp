/*
 * Answers questions about an enterprise's sites by scanning the list it is given: which sites pass
 * the filter, which number is largest, where a number stands, which KPPs can be offered and which
 * identifiers repeat. These functions take the sites as a parameter and do not read g_SiteList.
 * The hooks that lead to other windows live in one shared SitesServices object.
 */
#include "sites/site_list.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

std::vector<EnterpriseData> g_SiteList;
CString g_ChosenInn;
int32_t g_ChosenSiteNo = 0;

// Both sides are upper-cased, then searched as one text, so a match may span the "#": name "Plant"
// and address "Mill St" pass the filter "ant#mi".
bool SiteMatchesFilter(const EnterpriseData& site, const CString& filter) {
  if (filter.IsEmpty()) return true;
  CString text;
  text.Format("%s#%s", site.N.GetString(), site.A.GetString());
  text.MakeUpper();
  CString wanted = filter;
  wanted.MakeUpper();
  return text.Find(wanted) >= 0;
}

int32_t LargestSiteNumber(const std::vector<EnterpriseData>& sites) {
  int32_t largest = 0;
  for (const EnterpriseData& site : sites) largest = std::max(largest, site.___I);
  return largest;
}

// With duplicate numbers the first position wins.
int FindSitePosition(const std::vector<EnterpriseData>& sites, int32_t number) {
  for (size_t i = 0; i < sites.size(); ++i)
    if (sites[i].___I == number) return static_cast<int>(i);
  return -1;
}

bool HasSiteRights(const _USER_REC* user) { return user && (user->rol == 1 || user->rol == 3); }

std::vector<_ID_NAME_ITEM> CollectKppChoices(const std::vector<EnterpriseData>& sites, const C_org* payer,
                                             int year) {
  std::vector<_ID_NAME_ITEM> entries;
  std::set<std::string> seen;
  const auto offer = [&](const CString& kpp, const CString& source) {
    // insert().second is false for a KPP already offered, so the first source text stays. Sites
    // are walked before payments, hence a KPP found in both is labelled with its site.
    if (!seen.insert(kpp.GetString()).second) return;
    _ID_NAME_ITEM entry;
    // Numbered from the current size, so skipped duplicates leave no gaps: 1, 2, 3.
    entry.i = static_cast<int32_t>(entries.size()) + 1;
    entry.ni = kpp;
    entry.nr = source;
    entries.push_back(entry);
  };
  CString source;
  for (const EnterpriseData& site : sites) {
    if (site.K.GetLength() <= 2) continue;
    source.Format("Промплощадка № %ld", static_cast<long>(site.___I));
    offer(site.K, source);
  }
  if (!payer) return entries;
  for (const PaymentRecord& payment : payer->payments) {
    if (payment.YR != year || payment.GivenAway() || payment.K.IsEmpty()) continue;
    source.Format("Пл.поручение № %ld (без начисления!)", static_cast<long>(payment.PN));
    offer(payment.K, source);
  }
  return entries;
}

// Compares every position with every other: equal texts at 0 and 2 give (0, 2) and (2, 0), and
// three equal sites give six pairs.
std::vector<std::pair<int, int>> EqualIdPairs(const std::vector<EnterpriseData>& sites) {
  std::vector<std::pair<int, int>> pairs;
  const int n = static_cast<int>(sites.size());
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      if (i != j && sites[i].ID_EO == sites[j].ID_EO) pairs.emplace_back(i, j);
  return pairs;
}

SitesServices& GetSitesServices() {
  // Created on the first call and kept until the program ends, so hooks installed through one call
  // are seen by later ones.
  static SitesServices services;
  return services;
}
