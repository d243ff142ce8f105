/*
 * Drives the walks over site files and enterprises that report collectors run, and supplies the
 * row merging and sheet pieces their writers share. A collector resets its builder, then a walk
 * hands each selected site to an optional prepare step and afterwards to a visit on the caller's
 * thread, which adds to the builder. Check messages raised in prepare are parked by position and
 * said just before the matching visit, so their order follows the walk and not the threads. Two
 * process-wide function pointers, the recalculation and the progress maker, change what the walks
 * run and show, and are set beforehand.
 */
#include "reports/summary_frame.h"

#include "calc/period_coefficients.h"
#include "calc/period_recalc.h"
#include "common/message_pump.h"
#include "model/enterprise_data.h"
#include "model/enterprise_file.h"
#include "model/enterprise_register.h"
#include "office/report_sheet.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "payments/selection/payer_selection.h"
#include "platform/ui_services.h"
#include "reports/sheet_header.h"

void StartCollector(CReportBuilder& builder, const _REP_FILTER& request) {
  builder.clear();
  builder.number = request.req_no;
  builder.title = request.title;
}

size_t WalkSelectedSitesPrepared(CReportBuilder& builder, const _REP_FILTER& request,
                                 const PlacedSiteVisitor& prepare, const PlacedSiteVisitor& visit,
                                 BulkProgress* progress) {
  PeriodRange periods;
  periods.BuildPeriodList(static_cast<int16_t>(request.year), static_cast<int16_t>(request.kv),
                          static_cast<int16_t>(request.year2), static_cast<int16_t>(request.kv2));
  SelectedSitePrepare prepareFile;
  std::vector<CoefficientMessages> messages;  // by register position
  // Stays empty when there is no prepare, so any use of it has to sit behind the same test of
  // prepare.
  if (prepare) {
    ReadyRecalcForThreads();
    // Sized to the whole register before the walk starts, because the index is a register position
    // and not a place in the selection: sites 3 and 40 use messages[3] and messages[40]. Threads
    // then write to separate elements of a vector that no longer grows.
    messages.resize(g_EnterpriseRegister.size());
    prepareFile = [&](size_t at, EnterpriseFile& file) {
      const HeldCoefficientMessages held(messages[at]);
      prepare(at, file.OBJ, periods);
    };
  }
  std::vector<SelectionEntry> selected;
  SelectSitesForReport(
      request, selected,
      [&](const SelectionEntry& entry, EnterpriseFile& file) {
        const size_t at = static_cast<size_t>(entry.index);
        if (prepare) messages[at].Say();
        visit(at, file.OBJ, periods);
      },
      progress, &builder.unread_files, prepareFile);
  // With nothing selected the counters and the count text stay as StartCollector left them.
  if (selected.empty()) return 0;
  // This is the size of the whole payer list, not the number of payers behind the selected sites.
  builder.counters[0] = static_cast<int32_t>(g_Payers.size());
  builder.counters[1] = static_cast<int32_t>(selected.size());
  builder.count_text.Format("%d из %d", static_cast<int>(selected.size()),
                            static_cast<int>(RegisterFileCount()));
  return selected.size();
}

size_t WalkSelectedSites(CReportBuilder& builder, const _REP_FILTER& request, const SiteVisitor& visit,
                         BulkProgress* progress) {
  return WalkSelectedSitesPrepared(
      builder, request, {}, [&](size_t, EnterpriseData& site, const PeriodRange& periods) { visit(site, periods); },
      progress);
}

bool WalkEnterprisesPrepared(const std::vector<CString>& keys, const YearQuarterSet* onlyPeriods,
                             const EnterprisePrepare& prepare, const PlacedEnterpriseVisitor& visit,
                             std::vector<CString>* unread, BulkProgress* progress) {
  ReadyRecalcForThreads();
  std::vector<CoefficientMessages> messages(keys.size());
  if (progress) progress->Range(static_cast<int>(keys.size()));
  return ForEachEnterprisePrepared(
      keys, onlyPeriods,
      [&](size_t k, std::vector<EnterpriseData>& sites) {
        const HeldCoefficientMessages held(messages[k]);
        prepare(k, sites);
      },
      [&](size_t k, const CString& key, std::vector<EnterpriseData>& sites) {
        // The stop is tested before the messages and the visit, so the key at which the user stops
        // is neither reported on nor added. The position counts from 0: the first of 20 keys shows
        // as 0, the last as 19.
        if (progress) {
          progress->Position(static_cast<int>(k));
          if (!progress->Continue()) return false;
        }
        messages[k].Say();
        return visit(k, key, sites);
      },
      unread);
}

bool CountsInYear(const EnterpriseData& site, const PeriodRange& periods, const PeriodKey& key) {
  // Quarter 5 is the whole year and counts by itself. With 2023 quarters 1 to 4 and 2023/5 listed,
  // a site holding 2023/5 contributes that period alone, while a site without it contributes its
  // quarters. Dropping either half of the test would double the first site or lose the second.
  return key.quarter == 5 || !periods.ContainsPeriod(key.year, 5) || site.find_OTP(key.year, 5, 0xFFFF) < 0;
}

bool IsLatestVersion(const EnterpriseData& site, const PeriodData& period) {
  const int32_t latest = site.find_OTP(period.Y, period.K, 0xFFFF);
  // Compares addresses, not contents, so the period must be a reference into this site's OTP_v; a
  // copy of the latest version gives false.
  return latest >= 0 && &site.OTP_v[static_cast<size_t>(latest)] == &period;
}

YearQuarterSet PeriodsToRead(const PeriodRange& periods) {
  YearQuarterSet read;
  for (const PeriodKey& key : periods.periods) read.Add(key.year, key.quarter);
  return read;
}

void ForEachListedPeriod(EnterpriseData& site, const PeriodRange& periods,
                         const std::function<void(PeriodData& period)>& visit, ListedPeriods which) {
  // Periods the site does not hold are passed over silently. The visitor receives a reference into
  // OTP_v, so it must not add or remove versions while it uses it.
  for (const PeriodKey& key : periods.periods) {
    if (which == ListedPeriods::CountedInYear && !CountsInYear(site, periods, key)) continue;
    const int32_t found = site.find_OTP(key.year, key.quarter, 0xFFFF);
    if (found >= 0) visit(site.OTP_v.at(static_cast<size_t>(found)));
  }
}

size_t WalkRecalculatedPeriods(CReportBuilder& builder, const _REP_FILTER& request, const PeriodTest& reads,
                               const PeriodVisitor& visit, ListedPeriods which, BulkProgress* progress) {
  // Shared by both steps so that they pick the same periods. The test runs twice for a period, the
  // second time on recalculated data, so it has to rest on fields the recalculation leaves alone;
  // it must also bear being called from several threads at once.
  const auto each = [&](EnterpriseData& site, const PeriodRange& periods, const PeriodVisitor& step) {
    ForEachListedPeriod(
        site, periods, [&](PeriodData& period) { if (reads(period)) step(site, period); }, which);
  };
  return WalkSelectedSitesPrepared(
      builder, request,
      [&](size_t, EnterpriseData& site, const PeriodRange& periods) { each(site, periods, RecalcForReport); },
      [&](size_t, EnterpriseData& site, const PeriodRange& periods) { each(site, periods, visit); }, progress);
}

namespace summary_frame {
// Null selects RecalcPeriod. Walk threads read it without a lock, so it is set before a walk
// begins.
ReportRecalc g_recalc = nullptr;
ReportProgressMaker g_progressMaker = nullptr;
}  // namespace summary_frame

void SetReportProgressMaker(ReportProgressMaker maker) { summary_frame::g_progressMaker = maker; }

std::unique_ptr<BulkProgress> MakeReportProgress() {
  return summary_frame::g_progressMaker ? summary_frame::g_progressMaker() : std::make_unique<BulkProgress>();
}

namespace summary_frame {

// The report window's progress with the position also shown as "k / n" of the range.
class CountedProgress : public BulkProgress {
 public:
  // Keeps only a reference, so the wrapped progress must outlive it. Range has to precede
  // Position, which prints the stored total: Range(20) and Position(7) give "7 / 20".
  explicit CountedProgress(BulkProgress& shown) : shown_(shown) {}
  void Range(int n) override {
    n_ = n;
    shown_.Range(n);
  }
  void Position(int i) override {
    shown_.Position(i);
    CString count;
    count.Format("%d / %d", i, n_);
    shown_.Count(count);
  }
  bool Continue() override {
    // The stop latches: after one refusal the window is not asked again, and CollectWithProgress
    // can still learn of it once the walk has ended.
    stopped_ = stopped_ || !shown_.Continue();
    return !stopped_;
  }
  bool Stopped() const { return stopped_; }

 private:
  BulkProgress& shown_;
  int n_ = 0;
  bool stopped_ = false;
};

}  // namespace summary_frame

bool CollectWithProgress(CReportBuilder& builder, const _REP_FILTER& request, const ReportWalk& walk) {
  std::unique_ptr<BulkProgress> shown = MakeReportProgress();
  shown->Open("Сбор данных");
  g_bKeepRunning = 1;
  summary_frame::CountedProgress progress(*shown);
  walk(progress);
  g_bKeepRunning = 0;
  shown->Close();
  // The walk returns nothing, so the latch alone tells whether it was stopped. The flag is set
  // after StartCollector so that the clearing there cannot undo it.
  if (!progress.Stopped()) return true;
  StartCollector(builder, request);
  builder.cancelled = true;
  return false;
}

void SetReportRecalc(ReportRecalc recalc) { summary_frame::g_recalc = recalc; }

void RecalcForReport(const EnterpriseData& site, PeriodData& period) {
  // Set ahead of the branch, so a substituted recalculation gets the INN as well.
  period.inn = site.INN;
  if (summary_frame::g_recalc) {
    summary_frame::g_recalc(site, period);
    return;
  }
  RecalcPeriod(period, site.M, site.S);
}

// The pointer leads into the vector, and the next Append may reallocate it, so use it before
// appending.
ReportRow* KeyedRows::Find(std::string_view key) {
  const auto at = index_.find(key);
  return at == index_.end() ? nullptr : &rows_.at(at->second);
}

// The size before push_back is the position the new row will take. Look the key up first, since
// emplace keeps an existing entry. Sorting or erasing the rows while the index is in use would
// make its positions point at other rows.
void KeyedRows::Append(std::string_view key, const ReportRow& row) {
  index_.emplace(key, rows_.size());
  rows_.push_back(row);
}

// The first row of an INN is copied whole, including values beyond the given number; later ones
// add only the first values. Two work rows with 10 and 5 in amount[0] leave one row with 15. Rows
// with an empty INN share one row.
void InnRows::Merge(const ReportRow& work, int amounts) {
  const std::string inn = work.text[0].str();
  ReportRow* row = rows_.Find(inn);
  if (!row) {
    rows_.Append(inn, work);
    return;
  }
  if (row->text[1].IsEmpty()) row->text[1] = work.text[1];
  for (int i = 0; i < amounts; ++i) row->amount[i] += work.amount[i];
}

CString OrDash(const CString& text) { return text.IsEmpty() ? CString("-") : text; }

CString PayerTelephones(const C_org& payer) {
  // Trimmed copies, so a field of blanks counts as empty. With only the extension 12 the format
  // yields " доп: 12", and the final TrimLeft removes the leading blank.
  CString number = payer.T, extension = payer._T;
  number.Trim();
  extension.Trim();
  if (extension.IsEmpty()) return OrDash(number);
  CString text;
  text.Format("%s доп: %s", number.GetString(), extension.GetString());
  text.TrimLeft();
  return text;
}

CString PayerAddress(const C_org& payer) { return payer._A.IsEmpty() ? payer.A : payer._A; }

void WritePayerListFrame(ReportSheet& sheet, const CReportBuilder& builder,
                         std::initializer_list<const char*> headings) {
  WriteSheetStamp(sheet, "Период:", builder.title, builder.count_text);
  sheet.Texts(5, 1, headings);
  sheet.Colour(5, 1, 1, 8, 37);
  sheet.TextFormat(1, 1, sheet.Rows(), 2);
}

bool HasRowsToWrite(const CReportBuilder& builder) {
  if (!builder.rows.empty()) return true;
  AfxMessageBox("Данные отсутствуют!");
  return false;
}

void WriteSummaryTitle(ReportSheet& sheet, const char* title, const CReportBuilder& builder,
                       const char* selectionLabel) {
  sheet.Text(1, 1, "СВОДНЫЙ ОТЧЕТ:");
  sheet.Text(1, 3, title);
  sheet.Text(2, 1, "Сформирован:");
  sheet.Text(2, 3, ReportDateText());
  sheet.Text(3, 1, "Период:");
  sheet.Text(3, 3, builder.title);
  sheet.Text(4, 1, selectionLabel);
  sheet.Text(4, 3, builder.count_text);
}
