#pragma once
// _PREDPR_KV_SUM: one enterprise's payments over the chosen year Y and the year before,
// by quarter and by declaration section, summed over all its sites; and the listing of
// the data files that the group jobs walk.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/text/cstring.h"

struct EnterpriseData;
struct EnterpriseFile;
struct PeriodData;
struct YearQuarterSet;

// One recalculated period's amounts as the quarter totals count them: from its accrual
// records when it has any (storm water then gets nothing), else from its sections net
// of their corrections.
struct PeriodSectionAmounts {
  double stationary = 0, mobile = 0, discharge = 0, storm = 0, waste = 0, total = 0;
};
PeriodSectionAmounts SectionAmountsOf(const PeriodData& period);

struct _PREDPR_KV_SUM {
  CString YN, T, A, YB;  // from the sites' enterprise records, when not empty
  CString key;
  // Slots 0-3 quarters 1-4 of Y-1, slots 4-7 those of Y.
  uint8_t has_calc[8] = {};
  double total[8] = {};
  // The sections run the other way: entries 0-3 are Y, 4-7 are Y-1.
  double stationary[8] = {};
  double mobile[8] = {};
  double discharge[8] = {};
  double storm[8] = {};
  double waste[8] = {};

  void clear() { *this = _PREDPR_KV_SUM(); }
  // Adds the enterprise's periods of year - 1 and year, each recalculated, to the record:
  // of each year and quarter the latest version, as the summaries count them; a site's
  // quarters of a year it also declared whole are left to the whole year.
  // subdivision -1 counts every period, another number only the periods of that
  // subdivision; withoutErrors leaves out a period whose computed payment is more than
  // 300 roubles off its declared one. The sites are read into copies of the walk's own:
  // the main window's open file, period and flags stay as they were. True when a period
  // was counted.
  bool collect(const CString& enterpriseKey, int year, int subdivision, bool withoutErrors);
  // The same over the titles of the key's data files as a listing of the data folder
  // gave them, so that a walk over many keys lists the folder once.
  bool collect(const CString& enterpriseKey, const std::vector<CString>& titles, int year, int subdivision,
               bool withoutErrors, std::vector<CString>* unread = nullptr);
  // The same over the key's sites read already (their periods of year - 1 and year are
  // enough), ordered by site number.
  bool collect(const CString& enterpriseKey, std::vector<EnterpriseFile>& sites, int year, int subdivision,
               bool withoutErrors);
  // Adds the site's periods of year - 1 and year that the record counts (see collect),
  // each recalculated in place for its amounts (the rows' reference and place names are
  // left as read); the texts are left alone. True when a period was counted.
  bool add_periods(EnterpriseData& site, int year, int subdivision, bool withoutErrors);
  // Takes the site's texts that are not empty.
  void take_texts(const EnterpriseData& site);
};

// The periods the record counts: the quarters and whole years of year - 1 and year.
YearQuarterSet QuarterSumPeriods(int year);

// The titles of the data files to process (every file of the data folder with an empty
// INN list, else those of each INN of it) and their enterprise keys, once each in
// order. True when there is a key.
// The titles of the files grouped by the keys, in the order of the keys.
std::vector<std::vector<CString>> TitlesOfKeys(const std::vector<CString>& files_v,
                                               const std::vector<CString>& keys_v);
bool CollectEnterpriseFiles(const std::vector<CString>& inn_v, std::vector<CString>& files_v,
                            std::vector<CString>& keys_v);
// The sites of one enterprise from the titles of its data files, read in full and
// ordered by site number; files that cannot be read are left out, and the paths of those
// that are there appended to `unread` when it is given.
std::vector<EnterpriseFile> ReadSitesOfTitles(const std::vector<CString>& titles,
                                              std::vector<CString>* unread = nullptr);
// ReadSitesOfTitles of each key's titles in key order, the files read on the walk's
// threads (with a period set, only its periods); the visitor is given each key's index
// and sites on the caller's thread, and stops the walk by returning false (false then).
// The paths of a key's files that are there and did not read are appended to `unread`
// after its visit. With a calculation, it is made of each key's sites before its visit:
// on the walk's thread that read them where none needs its OKTMO code from its OKATO
// code, else on the caller's; the coefficient checks' messages are said on the caller's
// before the visit. A key's sites stay in the walk's slot until its visit returns, and
// are freed on the thread that read them.
using KeySitesVisitor = std::function<bool(size_t key, std::vector<EnterpriseFile>& sites)>;
using KeySitesCalculation = std::function<void(size_t key, std::vector<EnterpriseFile>& sites)>;
bool ForEachKeyOfTitles(const std::vector<std::vector<CString>>& titles, const YearQuarterSet* onlyPeriods,
                        const KeySitesVisitor& visit, std::vector<CString>* unread,
                        const KeySitesCalculation& calculate = {});
