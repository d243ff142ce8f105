#include "reports/group_processing/entered_reports.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "calc/amounts_only_recalc.h"
#include "calc/period_amounts.h"
#include "calc/period_recalc.h"
#include "common/bulk_progress.h"
#include "common/codes.h"
#include "common/global_state.h"
#include "model/enterprise_file.h"
#include "model/enterprise_titles.h"
#include "platform/sys/io_threads.h"
#include "reports/group_processing/calculated_walk.h"
#include "reports/group_processing/report_cells.h"

namespace entered_reports {

// The files and the entries are polled and counted once per this many.
constexpr size_t kPollEvery = 100;
// Beyond this many roubles a balance is an error of the accrual.
constexpr double kAccrualError = 10.0;
// Beyond this many roubles an entry counts under "С ошибками:".
constexpr double kCountedError = 1.0;

CString Number(long value) {
  CString text;
  text.Format("%ld", value);
  return text;
}

CString EntryDateText(const PeriodData& period) {
  const CTime date = PeriodEntryDate(period);
  return date.GetTime() > 0 ? date.Format("%d.%m.%Y") : CString("-");
}

PeriodEntry EntryOf(const PeriodData& period) {
  return PeriodEntry(period.PARAM.UID, period.UID, period.PARAM.LD, period.DS);
}

// The periods that count: who entered them and when.
YearQuarterSet CountedPeriods(const EnteredReportsFilter& filter) {
  YearQuarterSet periods;
  periods.ChooseEntries(filter.date_from, filter.date_to, filter.all_users, filter.inspector);
  return periods;
}

// The site is read for the count alone: its periods move into the entries. Each is
// recalculated first, so that its sums are those the periods page shows: a file holds
// none of the mobile and waste sums, and none at all for a period never saved here.
void AddPeriods(const YearQuarterSet& counted, const EnteredReportsFilter& filter, EnterpriseData& site,
                std::vector<ReportPeriodEntry>& entries) {
  const AmountsOnlyRecalc amountsOnly;
  for (PeriodData& period : site.OTP_v) {
    if (!counted.TakesEntry(EntryOf(period))) continue;
    RecalcPeriod(period, site.M, site.S);
    const double balance = PeriodBalance(period);
    if (filter.accrual_only && std::fabs(balance) <= kAccrualError) continue;
    ReportPeriodEntry entry;
    entry.name = site.YN;
    entry.o_code = site.O;
    entry.m_code = site.M;
    entry.site = site.___I;
    entry.inn = site.INN;
    entry.balance = balance;
    entry.period = std::move(period);
    entries.push_back(std::move(entry));
  }
}

void WriteErrorRows(CellTarget& cells, const PeriodData& period, const std::vector<_USER_REC>& users, long& row) {
  for (const PeriodError& error : period.PARAM.ERR) {
    if (error.T.GetTime() != 0) {
      cells.Text(row, 2, error.T.Format("%d.%m.%Y"));
      cells.Text(row, 3, UserNameOf(users, error.UID));
    } else {
      cells.Text(row, 3, "ОШИБКА:");
    }
    cells.Text(row, 4, error.N);
    ++row;
  }
}

void WriteEntryRow(CellTarget& cells, CountLayout layout, const ReportPeriodEntry& entry,
                   const std::vector<_USER_REC>& users, long row) {
  const PeriodData& period = entry.period;
  const CString enterer = UserNameOf(users, period.PARAM.UID);
  cells.Text(row, 1, ShownInn(entry.inn));
  cells.Text(row, 2, entry.m_code);
  cells.Text(row, 3, Number(period.Y));
  cells.Text(row, 4, Number(period.K));
  if (layout == CountLayout::Calc) {
    cells.Text(row, 5, Number(entry.site));
    cells.Money(row, 6, entry.balance);
    cells.Text(row, 7, enterer);
    cells.Text(row, 8, entry.name);
    return;
  }
  cells.Text(row, 5, Number(period.N));
  cells.Text(row, 6, Number(entry.site));
  cells.Money(row, 7, PeriodLineAmount(period, false, 0, 1));
  cells.Money(row, 8, entry.balance);
  cells.Text(row, 9, EntryDateText(period));
  cells.Text(row, 10, enterer);
  cells.Text(row, 11, entry.name);
}

void WriteHeads(CellTarget& cells, CountLayout layout) {
  static const char* const workbook[] = {"ИНН", "ОКТМО", "Год", "Кв.", "Корр. №", "Пл.",
                                         "расчета", "загрузки", "Дата ввода", "Исполнитель", "Предприятие"};
  static const char* const calc[] = {"ИНН", "ОКТМО", "Год", "Кв.", "Пл.", "САЛЬДО", "Исполнитель", "Предприятие"};
  if (layout == CountLayout::Workbook) {
    cells.Text(8, 7, "Сумма");
    cells.Text(8, 8, "Сальдо");
    for (int c = 0; c < 11; ++c) cells.Text(9, c + 1, workbook[c]);
    return;
  }
  for (int c = 0; c < 8; ++c) cells.Text(9, c + 1, calc[c]);
}

void WriteTotals(CellTarget& cells, const std::vector<ReportPeriodEntry>& entries) {
  std::set<CString> inns;
  long unbalanced = 0;
  for (const ReportPeriodEntry& entry : entries) {
    inns.insert(entry.inn);
    if (std::fabs(entry.balance) > kCountedError) ++unbalanced;
  }
  cells.Text(3, 1, "Предприятий:");
  cells.Text(3, 2, Number(static_cast<long>(inns.size())));
  cells.Text(4, 1, "Отч.периодов:");
  cells.Text(4, 2, Number(static_cast<long>(entries.size())));
  cells.Text(5, 1, "С ошибками:");
  cells.Text(5, 2, Number(unbalanced));
}

}  // namespace entered_reports

CTime PeriodEntryDate(const PeriodData& period) { return entered_reports::EntryOf(period).day; }

double PeriodBalance(const PeriodData& period) {
  const double declared = PeriodDeclaredAmount(period, false, 0);
  if (declared == 0.0 && (period.PARAM.LF.IsEmpty() || period.PARAM.LF.CompareNoCase("zera") == 0)) return 0;
  return PeriodLineAmount(period, false, 0, 0) - declared;
}

bool CollectEnteredReports(const EnteredReportsFilter& filter, BulkProgress& progress,
                           std::vector<ReportPeriodEntry>& entries, std::vector<CString>& unread) {
  using namespace entered_reports;
  entries.clear();
  unread.clear();
  const std::vector<CString> titles = ListEnterpriseTitles({});
  // Only the periods that count are read; each file's entries are made on the thread
  // that read it, and joined in file order.
  const YearQuarterSet counted = CountedPeriods(filter);
  std::vector<std::vector<ReportPeriodEntry>> ofFile(titles.size());
  const bool whole = ForEachFileCalculated(
      TitlePaths(titles), &counted,
      [&](size_t i, EnterpriseFile& file) {
        ofFile[i].clear();
        AddPeriods(counted, filter, file.OBJ, ofFile[i]);
        // What the entries need is taken: the file is freed on the thread that read it.
        file = EnterpriseFile();
      },
      [&](size_t i, EnterpriseFile&, bool) {
        if (i % kPollEvery != 0) return true;
        if (!progress.Continue()) return false;
        progress.Count(Number(static_cast<long>(i)));
        return true;
      },
      &unread);
  if (!whole) {
    unread.clear();
    return false;
  }
  // The files' entries are moved into their places in file order, and the files' lists
  // freed, on the walk's threads.
  std::vector<size_t> first(ofFile.size() + 1);
  for (size_t i = 0; i < ofFile.size(); ++i) first[i + 1] = first[i] + ofFile[i].size();
  entries.resize(first.back());
  RunOnIoThreads(
      ofFile.size(),
      [&](size_t i) {
        std::move(ofFile[i].begin(), ofFile[i].end(), entries.begin() + static_cast<ptrdiff_t>(first[i]));
        ofFile[i] = std::vector<ReportPeriodEntry>();
      },
      WalkThreads());
  if (filter.accrual_only)
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ReportPeriodEntry& a, const ReportPeriodEntry& b) { return a.balance > b.balance; });
  return true;
}

long CountSheetRows(const std::vector<ReportPeriodEntry>& entries, bool errorRows) {
  long rows = 9 + static_cast<long>(entries.size());
  if (errorRows)
    for (const ReportPeriodEntry& entry : entries) rows += static_cast<long>(entry.period.PARAM.ERR.size());
  return rows;
}

bool WriteCountCells(CellTarget& cells, CountLayout layout, const std::vector<ReportPeriodEntry>& entries,
                     const CountSheetHeader& header, const std::vector<_USER_REC>& users, bool errorRows,
                     BulkProgress* progress) {
  using namespace entered_reports;
  cells.Text(1, 1, "Период:");
  cells.Text(1, 2, header.period);
  cells.Text(2, 1, "Исполнитель:");
  cells.Text(2, 2, header.executor);
  WriteHeads(cells, layout);
  long row = 10;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (progress && i % kPollEvery == 0) {
      if (!progress->Continue()) return false;
      CString count;
      count.Format("%d / %d", static_cast<int>(i), static_cast<int>(entries.size()));
      progress->Count(count);
    }
    WriteEntryRow(cells, layout, entries[i], users, row++);
    if (errorRows) WriteErrorRows(cells, entries[i].period, users, row);
  }
  WriteTotals(cells, entries);
  return true;
}

CString UserNameOf(const std::vector<_USER_REC>& users, int32_t id) {
  for (const _USER_REC& user : users)
    if (user.id == id) return user.name;
  return CString();
}
