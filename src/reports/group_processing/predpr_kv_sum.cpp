#include "reports/group_processing/predpr_kv_sum.h"

#include <string>
#include <unordered_map>

#include "calc/period_amounts.h"
#include "calc/period_recalc.h"
#include "common/period_dates.h"
#include "common/global_state.h"
#include "model/enterprise_file.h"
#include "model/orderings.h"
#include "model/enterprise_titles.h"
#include "platform/sys/file_system.h"
#include "reports/group_processing/calculated_walk.h"
#include "reports/summary_frame.h"

namespace predpr_kv_sum {

// A computed payment this far off the declared one is an error of the period.
constexpr double kErrorTolerance = 300.0;

// The quarter slot 0-3 of a quarter; the whole year goes with the fourth; -1 for none.
int QuarterSlot(int16_t K) {
  if (K >= 1 && K <= 3) return K - 1;
  if (K == 4 || K == 5) return 3;
  return -1;
}

// Whether the site holds a whole-year period of the year that the subdivision filter takes.
bool DeclaredWhole(const EnterpriseData& site, int16_t year, int subdivision) {
  for (const PeriodData& period : site.OTP_v)
    if (period.Y == year && period.K == 5 && (subdivision == -1 || period.PC == subdivision)) return true;
  return false;
}

void TakeText(CString& into, const CString& text) {
  if (!text.IsEmpty()) into = text;
}

}  // namespace predpr_kv_sum

PeriodSectionAmounts SectionAmountsOf(const PeriodData& period) {
  PeriodSectionAmounts a;
  const PeriodParams& params = period.PARAM;
  if (!params.OP.empty()) {
    a.stationary = AccrualLineAmount(params, true, 1);
    a.mobile = AccrualLineAmount(params, true, 2);
    a.discharge = AccrualLineAmount(params, true, 3);
    a.waste = AccrualLineAmount(params, true, 4);
    a.total = AccrualLineAmount(params, true, 0);
    return a;
  }
  a.stationary = period.ST.amount(1);
  a.mobile = period.PRB.amount(1);
  a.discharge = period.VD.amount(1);
  a.storm = period.LV.amount(1);
  a.waste = period.OT.line_sum(0, 1);
  a.total = a.stationary + a.mobile + a.discharge + a.storm + a.waste;
  return a;
}

bool _PREDPR_KV_SUM::collect(const CString& enterpriseKey, int year, int subdivision, bool withoutErrors) {
  return collect(enterpriseKey, ListEnterpriseTitles({enterpriseKey}), year, subdivision, withoutErrors);
}

bool _PREDPR_KV_SUM::collect(const CString& enterpriseKey, const std::vector<CString>& titles, int year,
                             int subdivision, bool withoutErrors, std::vector<CString>* unread) {
  std::vector<EnterpriseFile> sites = ReadSitesOfTitles(titles, unread);
  return collect(enterpriseKey, sites, year, subdivision, withoutErrors);
}

YearQuarterSet QuarterSumPeriods(int year) {
  YearQuarterSet periods;
  for (int y = year - 1; y <= year; ++y)
    for (int16_t q = 1; q <= 5; ++q) periods.Add(static_cast<int16_t>(y), q);
  return periods;
}

SiteQuarterAmounts CountSitePeriods(EnterpriseData& site, int year, int subdivision, bool withoutErrors) {
  using namespace predpr_kv_sum;
  SiteQuarterAmounts counted;
  counted.site = site.___I;
  counted.YN = site.YN;
  counted.T = site.T;
  counted.A = site.A;
  counted.YB = site.YB;
  for (PeriodData& period : site.OTP_v) {
    if (subdivision != -1 && period.PC != subdivision) continue;
    const bool previous = period.Y == year - 1;
    if (!previous && period.Y != year) continue;
    const int q = QuarterSlot(period.K);
    if (q < 0 || !IsLatestVersion(site, period)) continue;
    // A year's figure counts each quantity once: the whole year where the site
    // declared it, in the fourth slot, else its quarters.
    if (period.K != 5 && DeclaredWhole(site, period.Y, subdivision)) continue;
    // The payment compared with the declared one is the recalculated one.
    RecalcPeriod(period, site.M, site.S);
    if (withoutErrors && DiffersFromDeclared(period, kErrorTolerance)) continue;
    counted.periods.push_back({previous, q, SectionAmountsOf(period)});
  }
  return counted;
}

bool _PREDPR_KV_SUM::add(const SiteQuarterAmounts& counted) {
  using namespace predpr_kv_sum;
  TakeText(YN, counted.YN);
  TakeText(T, counted.T);
  TakeText(A, counted.A);
  TakeText(YB, counted.YB);
  for (const SiteQuarterAmounts::Counted& period : counted.periods) {
    const PeriodSectionAmounts& a = period.amounts;
    const int slot = period.previous ? period.quarter : 4 + period.quarter;     // total runs Y-1, then Y
    const int section = period.previous ? 4 + period.quarter : period.quarter;  // the sections run Y, then Y-1
    has_calc[slot] = 1;
    total[slot] += a.total;
    stationary[section] += a.stationary;
    mobile[section] += a.mobile;
    discharge[section] += a.discharge;
    storm[section] += a.storm;
    waste[section] += a.waste;
  }
  return !counted.periods.empty();
}

bool _PREDPR_KV_SUM::collect(const CString& enterpriseKey, std::vector<EnterpriseFile>& sites, int year,
                             int subdivision, bool withoutErrors) {
  key = enterpriseKey;
  bool found = false;
  for (EnterpriseFile& file : sites)
    found = add(CountSitePeriods(file.OBJ, year, subdivision, withoutErrors)) || found;
  return found;
}

std::vector<EnterpriseFile> ReadSitesOfTitles(const std::vector<CString>& titles, std::vector<CString>* unread) {
  std::vector<EnterpriseFile> sites;
  for (const CString& title : titles) {
    EnterpriseFile file;
    const CString path = TitlePath(title);
    if (file.ReadEnterpriseXml(path, false)) sites.push_back(std::move(file));
    else if (unread && FileExists(path)) unread->push_back(path);
  }
  SortEnterpriseFiles(sites);
  return sites;
}

bool ForEachKeyOfTitles(const std::vector<std::vector<CString>>& titles, const YearQuarterSet* onlyPeriods,
                        const KeySitesVisitor& visit, std::vector<CString>* unread,
                        const std::function<void(size_t file, EnterpriseFile&)>& calculate) {
  std::vector<CString> paths;
  std::vector<size_t> keyOf;
  for (size_t k = 0; k < titles.size(); ++k)
    for (const CString& title : titles[k]) {
      paths.push_back(TitlePath(title));
      keyOf.push_back(k);
    }
  std::vector<EnterpriseFile> sites;
  std::vector<CString> notRead;
  size_t next = 0;  // the first key not yet visited
  const auto visitKeysUpTo = [&](size_t end) {
    for (; next < end; ++next) {
      SortEnterpriseFiles(sites);
      if (!visit(next, sites)) return false;
      if (unread) unread->insert(unread->end(), notRead.begin(), notRead.end());
      sites.clear();
      notRead.clear();
    }
    return true;
  };
  const LoadedFileVisitor take = [&](size_t i, EnterpriseFile& file, bool read) {
    if (!visitKeysUpTo(keyOf[i])) return false;
    if (read) sites.push_back(std::move(file));
    else if (FileExists(paths[i])) notRead.push_back(paths[i]);
    return true;
  };
  return (calculate ? ForEachFileCalculated(paths, onlyPeriods, calculate, take)
                    : ForEachFileLoaded(paths, onlyPeriods, take)) &&
         visitKeysUpTo(titles.size());
}

std::vector<std::vector<CString>> TitlesOfKeys(const std::vector<CString>& files_v,
                                               const std::vector<CString>& keys_v) {
  std::unordered_map<std::string, size_t> position;
  for (size_t k = 0; k < keys_v.size(); ++k) position.emplace(keys_v[k].GetString(), k);
  std::vector<std::vector<CString>> titles(keys_v.size());
  for (const CString& title : files_v) {
    const auto found = position.find(title.Left(12).GetString());
    if (found != position.end()) titles[found->second].push_back(title);
  }
  return titles;
}

bool CollectEnterpriseFiles(const std::vector<CString>& inn_v, std::vector<CString>& files_v,
                            std::vector<CString>& keys_v) {
  files_v = ListEnterpriseTitles(inn_v);
  keys_v = KeysOfTitles(files_v);
  return !keys_v.empty();
}
