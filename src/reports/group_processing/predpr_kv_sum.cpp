/*
 * Sums an enterprise's payments by section and quarter for a year and the year before, and reads
 * the site files such sums need. The collect overloads hand over to one another, from key to
 * titles to read sites, until add_periods recalculates each accepted period and adds it to the
 * arrays. ForEachKeyOfTitles is the threaded way to read: it loads the sites of many keys,
 * calculates them if asked, and passes each key's sites to a visitor. TitlesOfKeys builds the
 * per-key title lists in the shape that walk takes.
 */
#include "reports/group_processing/predpr_kv_sum.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>

#include "calc/amounts_only_recalc.h"
#include "calc/period_amounts.h"
#include "calc/period_coefficients.h"
#include "calc/period_recalc.h"
#include "common/period_dates.h"
#include "common/global_state.h"
#include "model/enterprise_file.h"
#include "model/orderings.h"
#include "model/enterprise_titles.h"
#include "platform/sys/file_system.h"
#include "platform/sys/io_threads.h"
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

// An empty text keeps what an earlier site gave, so across several sites the last non-empty one
// wins.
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

// For 2024 this gives ten periods: quarters 1 to 4 and the whole year (5) of both 2023 and 2024.
// Those are the two years add_periods accepts, so a read limited to this set loses nothing it
// would count.
YearQuarterSet QuarterSumPeriods(int year) {
  YearQuarterSet periods;
  for (int y = year - 1; y <= year; ++y)
    for (int16_t q = 1; q <= 5; ++q) periods.Add(static_cast<int16_t>(y), q);
  return periods;
}

// Adds to the arrays without resetting them, which lets several sites build up in one object; a
// second call with the same site would count it twice. The result tells whether at least one
// period was counted.
bool _PREDPR_KV_SUM::add_periods(EnterpriseData& site, int year, int subdivision, bool withoutErrors) {
  using namespace predpr_kv_sum;
  // Never used by name: it acts through its lifetime, so it must stay in scope until the last
  // RecalcPeriod of the loop.
  const AmountsOnlyRecalc amountsOnly;
  bool counted = false;
  for (PeriodData& period : site.OTP_v) {
    if (subdivision != -1 && period.PC != subdivision) continue;
    const bool previous = period.Y == year - 1;
    if (!previous && period.Y != year) continue;
    const int q = QuarterSlot(period.K);
    // A replaced version must not be added beside its correction, or the quarter would be counted
    // twice.
    if (q < 0 || !IsLatestVersion(site, period)) continue;
    // A year's figure counts each quantity once: the whole year where the site
    // declared it, in the fourth slot, else its quarters.
    if (period.K != 5 && DeclaredWhole(site, period.Y, subdivision)) continue;
    // The payment compared with the declared one is the recalculated one.
    RecalcPeriod(period, site.M, site.S);
    if (withoutErrors && DiffersFromDeclared(period, kErrorTolerance)) continue;
    const PeriodSectionAmounts a = SectionAmountsOf(period);
    // For year 2024, quarter 2 of 2023 has q 1 and goes to total[1] but to index 5 of the
    // sections; quarter 2 of 2024 goes to total[5] and section index 1.
    const int slot = previous ? q : 4 + q;     // total runs Y-1, then Y
    const int section = previous ? 4 + q : q;  // the sections run Y, then Y-1
    // Set even when the amounts are zero, which tells a counted zero from a quarter without data.
    // It is indexed like total, not like the sections.
    has_calc[slot] = 1;
    total[slot] += a.total;
    stationary[section] += a.stationary;
    mobile[section] += a.mobile;
    discharge[section] += a.discharge;
    storm[section] += a.storm;
    waste[section] += a.waste;
    counted = true;
  }
  return counted;
}

void _PREDPR_KV_SUM::take_texts(const EnterpriseData& site) {
  using namespace predpr_kv_sum;
  TakeText(YN, site.YN);
  TakeText(T, site.T);
  TakeText(A, site.A);
  TakeText(YB, site.YB);
}

bool _PREDPR_KV_SUM::collect(const CString& enterpriseKey, std::vector<EnterpriseFile>& sites, int year,
                             int subdivision, bool withoutErrors) {
  key = enterpriseKey;
  bool found = false;
  for (EnterpriseFile& file : sites) {
    take_texts(file.OBJ);
    // The call must stay on the left of ||: on the right, it would be skipped for the sites after
    // the first success and their sums would be lost.
    found = add_periods(file.OBJ, year, subdivision, withoutErrors) || found;
  }
  return found;
}

// A title whose file does not exist is passed over silently; one whose file exists but does not
// read goes to unread, if the caller gave a list.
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

namespace predpr_kv_sum {

// The keys a walk's thread may read ahead of the visits.
constexpr size_t kKeysAheadPerThread = 32;

// One key in a slot of the walk: its sites, read, calculated and, with the next read into
// the slot, freed on the thread that read them.
struct KeySlot {
  std::vector<EnterpriseFile> sites;  // those that read, by site number
  std::vector<size_t> unread;         // the places of the titles that did not
  bool calculated = false;
  CoefficientMessages messages;
};

void ReadKeySites(const std::vector<CString>& titles, const YearQuarterSet* onlyPeriods, KeySlot& slot) {
  slot.sites.clear();
  slot.unread.clear();
  for (size_t t = 0; t < titles.size(); ++t) {
    // The file is read in place as the new last element and removed again if the read fails, so
    // the sort and the calculation see loaded sites only.
    slot.sites.emplace_back();
    if (slot.sites.back().ReadForWalk(TitlePath(titles[t]), onlyPeriods)) continue;
    slot.sites.pop_back();
    // Only the place in titles is kept; the visiting step turns it into a path and checks that the
    // file exists.
    slot.unread.push_back(t);
  }
  SortEnterpriseFiles(slot.sites);
}

bool AnyNeedsTranslation(const std::vector<EnterpriseFile>& sites) {
  return std::any_of(sites.begin(), sites.end(), [](const EnterpriseFile& file) { return file.NeedsTranslation(); });
}

}  // namespace predpr_kv_sum

// The first callback reads a key into its slot and calculates it where possible; the second
// finishes that slot and calls the visitor. A visitor returning false ends the walk.
bool ForEachKeyOfTitles(const std::vector<std::vector<CString>>& titles, const YearQuarterSet* onlyPeriods,
                        const KeySitesVisitor& visit, std::vector<CString>* unread,
                        const KeySitesCalculation& calculate) {
  using namespace predpr_kv_sum;
  // Has to run before the threads start, since they may calculate at once.
  if (calculate) ReadyRecalcForThreads();
  const size_t threads = WalkThreads(), ahead = kKeysAheadPerThread * threads;
  std::vector<KeySlot> slots(InOrderSlots(threads, ahead));
  // Messages raised while calculating are held in the slot and said just before the key's visit,
  // so they come out with their own key.
  const auto calculateIn = [&](size_t k, KeySlot& slot) {
    const HeldCoefficientMessages held(slot.messages);
    calculate(k, slot.sites);
  };
  return RunInOrderOnIoThreads(
      titles.size(),
      [&](size_t k, size_t s) {
        KeySlot& slot = slots[s];
        ReadKeySites(titles[k], onlyPeriods, slot);
        // One site that needs translation postpones the calculation of the whole key: the visiting
        // step runs translate_O first and calculates afterwards.
        slot.calculated = calculate && !AnyNeedsTranslation(slot.sites);
        if (slot.calculated) calculateIn(k, slot);
      },
      [&](size_t k, size_t s) {
        KeySlot& slot = slots[s];
        for (EnterpriseFile& file : slot.sites) file.translate_O();
        if (calculate && !slot.calculated) calculateIn(k, slot);
        slot.messages.Say();
        if (!visit(k, slot.sites)) return false;
        if (unread)
          for (const size_t t : slot.unread) {
            const CString path = TitlePath(titles[k][t]);
            if (FileExists(path)) unread->push_back(path);
          }
        return true;
      },
      threads, ahead);
}

// Gives one list per key, at the key's index and in the order of files_v: keys A, B with titles
// A1, B1, A2 give {A1, A2} and {B1}. A key without titles gets an empty list.
std::vector<std::vector<CString>> TitlesOfKeys(const std::vector<CString>& files_v,
                                               const std::vector<CString>& keys_v) {
  std::unordered_map<std::string_view, size_t> position;
  position.reserve(keys_v.size());
  // The views point into the strings of keys_v, which must therefore stay unchanged while the map
  // is in use. For a repeated key emplace keeps the first index, so the later one gets no titles.
  for (size_t k = 0; k < keys_v.size(); ++k) position.emplace(keys_v[k].str(), k);
  // Each title's key, found once; each key's list is then made at its size.
  std::vector<size_t> keyOf(files_v.size(), keys_v.size());
  std::vector<size_t> count(keys_v.size());
  for (size_t i = 0; i < files_v.size(); ++i) {
    // The first 12 characters of a title must equal a key exactly. A title matching none keeps
    // keys_v.size() in keyOf and is dropped below.
    const auto found = position.find(std::string_view(files_v[i].str()).substr(0, 12));
    if (found == position.end()) continue;
    keyOf[i] = found->second;
    ++count[found->second];
  }
  std::vector<std::vector<CString>> titles(keys_v.size());
  for (size_t k = 0; k < keys_v.size(); ++k) titles[k].reserve(count[k]);
  for (size_t i = 0; i < files_v.size(); ++i)
    if (keyOf[i] < keys_v.size()) titles[keyOf[i]].push_back(files_v[i]);
  return titles;
}

// Both output lists are replaced, also when the result is false because no key was found.
bool CollectEnterpriseFiles(const std::vector<CString>& inn_v, std::vector<CString>& files_v,
                            std::vector<CString>& keys_v) {
  files_v = ListEnterpriseTitles(inn_v);
  keys_v = KeysOfTitles(files_v);
  return !keys_v.empty();
}
