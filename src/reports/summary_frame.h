#pragma once
// What the summaries of the enterprise data files share: the collector's start, the
// walk over the selected sites and their periods, the merge of rows by INN, and the
// writer's test for rows and its title rows.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/bulk_progress.h"
#include "common/period_dates.h"
#include "model/enterprise_file.h"
#include "model/rep_filter.h"
#include "payments/report_row.h"
#include "platform/text/cstring.h"

class C_org;
class CReportBuilder;
class ReportSheet;
struct EnterpriseData;
struct PeriodData;

// Resets the builder and takes the request's number and title.
void StartCollector(CReportBuilder& builder, const _REP_FILTER& request);

// The sites of the request's selection, each file read once (on the walk's threads, with
// the periods the selection tests) and handed to the visitor in register order, on the
// caller's thread, with the request's period list (empty for a refused range). With any site selected
// the builder counts the payers and the sites and says "<selected> из <register>".
// Returns the number of sites selected; with a progress, the walk shows its position in
// the register and stops when the progress says so. The site files that did not read
// are kept in the builder's unread files, which the report names at its end.
using SiteVisitor = std::function<void(EnterpriseData& site, const PeriodRange& periods)>;
size_t WalkSelectedSites(CReportBuilder& builder, const _REP_FILTER& request, const SiteVisitor& visit,
                         BulkProgress* progress = nullptr);
// The same walk with each selected site first handed to `prepare`, on the walk's thread
// that read it where it can: the site's own calculation (RecalcForReport, and the rows
// computed from the site alone) goes there, and the visit only adds them up in order.
// Both are given the site's position in the enterprise register, under which a
// collector may keep what the one leaves for the other.
using PlacedSiteVisitor = std::function<void(size_t at, EnterpriseData& site, const PeriodRange& periods)>;
size_t WalkSelectedSitesPrepared(CReportBuilder& builder, const _REP_FILTER& request,
                                 const PlacedSiteVisitor& prepare, const PlacedSiteVisitor& visit,
                                 BulkProgress* progress = nullptr);

// ForEachEnterprisePrepared for a collector whose `prepare` recalculates the sites'
// periods: the calculation is made ready for the walk's threads, and the messages of its
// checks are said on the caller's thread before each key's visit. With a progress, the
// walk shows its position among the keys and stops when the progress says so.
bool WalkEnterprisesPrepared(const std::vector<CString>& keys, const YearQuarterSet* onlyPeriods,
                             const EnterprisePrepare& prepare, const PlacedEnterpriseVisitor& visit,
                             std::vector<CString>* unread, BulkProgress* progress = nullptr);

// The wait window a collector over the base drives, with its progress and "Отмена": the
// report engine's host installs its maker at start-up; without one the progress shows
// nothing and never stops.
using ReportProgressMaker = std::unique_ptr<BulkProgress> (*)();
void SetReportProgressMaker(ReportProgressMaker maker);
std::unique_ptr<BulkProgress> MakeReportProgress();
// Runs a collector's walk under that window: "Сбор данных", the walk's position as
// "k / n" and "Отмена". A walk the user stopped keeps nothing: the builder is started
// again and marked cancelled, so that no workbook is written. False then.
using ReportWalk = std::function<void(BulkProgress& progress)>;
bool CollectWithProgress(CReportBuilder& builder, const _REP_FILTER& request, const ReportWalk& walk);

// A year's figure counts each quantity once: a quarter of the list counts unless the
// list holds its year's whole-year period and the site holds that period too.
bool CountsInYear(const EnterpriseData& site, const PeriodRange& periods, const PeriodKey& key);
// Whether the period is its year and quarter's latest version in the site, the one the
// summaries count: a correction replaces the versions before it.
bool IsLatestVersion(const EnterpriseData& site, const PeriodData& period);
// Each period of the list that the site holds, its latest version, in list order; for
// the sums over the periods only those that count in their year, for the reports by
// quarter (where the whole year adds nothing) every quarter.
enum class ListedPeriods { CountedInYear, EveryQuarter };
void ForEachListedPeriod(EnterpriseData& site, const PeriodRange& periods,
                         const std::function<void(PeriodData& period)>& visit,
                         ListedPeriods which = ListedPeriods::CountedInYear);

// Each listed period of the selected sites (as ForEachListedPeriod lists them) that
// `reads` takes, recalculated on the walk's threads, then handed to `visit` on the
// caller's thread in register and list order. Returns the number of sites selected.
using PeriodTest = std::function<bool(const PeriodData& period)>;
using PeriodVisitor = std::function<void(EnterpriseData& site, PeriodData& period)>;
size_t WalkRecalculatedPeriods(CReportBuilder& builder, const _REP_FILTER& request, const PeriodTest& reads,
                               const PeriodVisitor& visit, ListedPeriods which = ListedPeriods::CountedInYear,
                               BulkProgress* progress = nullptr);

// The pairs of the list: what a walk over it reads of each file.
YearQuarterSet PeriodsToRead(const PeriodRange& periods);

// The period recalculated in memory for the site, never saved. Any thread may run it
// once ReadyRecalcForThreads has run on the caller's thread, and the checks' messages of
// a walk's thread are held (HeldCoefficientMessages) to be said on the caller's.
void RecalcForReport(const EnterpriseData& site, PeriodData& period);
// The recalculation RecalcForReport runs: the payment calculation, or while set the
// stand-in of a test (null restores the calculation).
using ReportRecalc = void (*)(const EnterpriseData& site, PeriodData& period);
void SetReportRecalc(ReportRecalc recalc);

// The builder's rows kept one per key (exact bytes), in the order first met.
class KeyedRows {
 public:
  explicit KeyedRows(std::vector<ReportRow>& rows) : rows_(rows) {}
  // The row of the key; null when there is none.
  ReportRow* Find(std::string_view key);
  void Append(std::string_view key, const ReportRow& row);
  bool Has(std::string_view key) const { return index_.find(key) != index_.end(); }

 private:
  // Looked up by a key's bytes wherever they are, so a lookup makes no string.
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  std::vector<ReportRow>& rows_;
  std::unordered_map<std::string, size_t, KeyHash, std::equal_to<>> index_;
};

// The builder's rows kept one per INN (text 1, exact bytes) in the order first met.
class InnRows {
 public:
  explicit InnRows(std::vector<ReportRow>& rows) : rows_(rows) {}
  // Adds the first `amounts` values of the work row into the row of its INN, which
  // takes the work row's name (text 2) when it has none; a new INN is appended.
  void Merge(const ReportRow& work, int amounts);
  bool Has(const CString& inn) const { return rows_.Has(inn.str()); }

 private:
  KeyedRows rows_;
};

// The payer lists' cell texts: the text, or "-" when it is empty; the payer's actual
// address, else its registered one.
CString OrDash(const CString& text);
CString PayerAddress(const C_org& payer);
// "<T> доп: <_T>", the number alone without an extension, "-" without either.
CString PayerTelephones(const C_org& payer);
// The frame of a sheet that lists payers from row 6: the stamp with the builder's
// title after "Период:", the headings of row 5 shaded over eight columns, the columns A
// and B text-formatted down to the last row so that keys keep their zeros.
void WritePayerListFrame(ReportSheet& sheet, const CReportBuilder& builder,
                         std::initializer_list<const char*> headings);

// False, after "Данные отсутствуют!", when the builder holds no rows.
bool HasRowsToWrite(const CReportBuilder& builder);

// The title rows from row 1: "СВОДНЫЙ ОТЧЕТ:" with the title, "Сформирован:" with
// today's date, "Период:" with the builder's title and the selection's label with its
// summary.
void WriteSummaryTitle(ReportSheet& sheet, const char* title, const CReportBuilder& builder,
                       const char* selectionLabel = "Объекты:");
