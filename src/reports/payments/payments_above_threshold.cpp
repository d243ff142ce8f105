// Reports 147 and 148: the selected payers' payments summed per year over up to six
// years, a payer listed when one yearly sum reaches the minimum. 147 takes the
// calendar year of the payment date, 148 the year the payment states (or, asked so,
// the one its period rule works out) and sums the rest under "Не опр.".

#include <utility>
#include <vector>

#include "common/codes.h"
#include "common/period_dates.h"
#include "office/report_sheet.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "payments/selection/payer_selection.h"
#include "reports/payments/payment_statistics.h"
#include "reports/sheet_header.h"
#include "reports/summary_frame.h"

namespace payments_above_threshold {

constexpr int kYears = 6;
constexpr int kTotal = 9;         // value 10
constexpr int kUndetermined = 10;  // value 11

// The years of the period, at most the first six.
std::vector<int> PeriodYears(int first, int last) {
  std::vector<int> years;
  for (int y = first; y <= last && years.size() < kYears; ++y) years.push_back(y);
  return years;
}

// The slot of a year among the period's years; -1 outside them.
int YearSlot(int year, const std::vector<int>& years) {
  if (years.empty()) return -1;
  const int slot = year - years.front();
  return slot >= 0 && slot < static_cast<int>(years.size()) ? slot : -1;
}

// The first moments in local time of the period's years and of the year after them;
// none when 32 bits cannot hold them all.
std::vector<CTime> YearStarts(const std::vector<int>& years) {
  if (years.empty() || years.front() < 1902 || years.back() > 2037) return {};
  std::vector<CTime> starts;
  for (int year = years.front(); year <= years.back() + 1; ++year) starts.emplace_back(year, 1, 1, 0, 0, 0);
  return starts;
}

// The slot of the calendar year of a date, found among the years' first moments so that
// the date is not converted; by its year where the moments could not be made.
int DateSlot(CTime date, const std::vector<int>& years, const std::vector<CTime>& starts) {
  return starts.empty() ? YearSlot(date.GetYear(), years) : PeriodIndexOf(date, starts);
}

// Whether one of the yearly sums reaches the minimum (0.01 when none is given).
bool ReachesMinimum(const ReportRow& row, double minimum) {
  const double threshold = minimum > 0 ? minimum : 0.01;
  for (int i = 0; i < kYears; ++i)
    if (row.amount[i] >= threshold) return true;
  return false;
}

void Collect(CReportBuilder& b, const _REP_FILTER& request, bool reportingYear) {
  StartCollector(b, request);
  b.counters[0] = request.year;
  b.counters[2] = request.year2;
  std::vector<SelectionEntry> selected;
  SelectPayersForReport(request, selected, 0);
  if (selected.empty()) return;
  const std::vector<int> years = PeriodYears(request.year, request.year2);
  const std::vector<CTime> starts = reportingYear ? std::vector<CTime>() : YearStarts(years);
  b.rows.reserve(selected.size());
  for (const SelectionEntry& entry : selected) {
    const C_org& payer = g_Payers.at(static_cast<size_t>(entry.index));
    ReportRow row;
    for (const PaymentRecord& p : payer.payments) {
      if (!CountsInStatistics(p, request.oktmo)) continue;
      const double amount = p.DP - p.DS;
      int slot = -1;
      if (!reportingYear) {
        slot = DateSlot(p.T, years, starts);
      } else if (const int year = StatedYear(p, request.guess_period != 0); year != 0) {
        slot = YearSlot(year, years);
      } else {
        row.amount[kUndetermined] += amount;
        continue;
      }
      if (slot >= 0) row.amount[slot] += amount;
    }
    for (int i = kYears - 1; i >= 0; --i) row.amount[kTotal] += row.amount[i];
    if (!ReachesMinimum(row, request.amount2)) continue;
    row.text[0] = payer.INN;
    row.text[1] = payer.GetName();
    b.rows.push_back(std::move(row));
  }
  b.count_text.Format("%d из %d", static_cast<int>(b.rows.size()), static_cast<int>(selected.size()));
  b.filter_text = ThresholdText(request.amount2, request.oktmo);
}

void Write(const CReportBuilder& b, bool reportingYear) {
  CString yearTexts[kYears];
  for (CString& text : yearTexts) text = "-";
  const std::vector<int> years = PeriodYears(b.counters[0], b.counters[2]);
  for (size_t i = 0; i < years.size(); ++i) yearTexts[i].Format("%d", years[i]);

  const long n = static_cast<long>(b.rows.size());
  ReportSheet sheet(n + 6, 17);
  sheet.MoneyColumns(2, reportingYear ? 8 : 7);
  WritePaymentTitle(sheet, b.title, b.count_text, b.filter_text);
  sheet.Text(5, 3, "Год");
  sheet.Texts(6, 1, {"ИНН", "Всего"});
  for (int i = 0; i < kYears; ++i) sheet.Text(6, 3 + i, yearTexts[i]);
  if (reportingYear) {
    sheet.Text(5, 9, "Период");
    sheet.Texts(6, 9, {"Не опр.", "Предприятие"});
  } else {
    sheet.Text(6, 9, "Предприятие");
  }
  sheet.Colour(6, 1, 1, reportingYear ? 10 : 9, 37);
  sheet.TextFormat(6, 1, n + 2, 1);
  sheet.Colour(5, 2, n + 2, 1, 35);
  if (reportingYear) {
    sheet.Colour(5, 3, 1, 6, 37);
    sheet.Colour(5, 9, n + 2, 1, 38);
  }
  for (long r = 0; r < n; ++r) {
    const ReportRow& row = b.rows.at(static_cast<size_t>(r));
    const long at = 7 + r;
    sheet.Text(at, 1, InnOfKey(row.text[0]));
    sheet.Number(at, 2, row.amount[kTotal]);
    for (int i = 0; i < kYears; ++i) sheet.Number(at, 3 + i, row.amount[i]);
    if (reportingYear) {
      sheet.Number(at, 9, row.amount[kUndetermined]);
      sheet.Text(at, 10, row.text[1]);
    } else {
      sheet.Text(at, 9, row.text[1]);
    }
  }
  CString span;
  span.Format("с %d по %d", static_cast<int>(b.counters[0]), static_cast<int>(b.counters[2]));
  sheet.Show(ReportBookName(reportingYear ? "ПНВОС отчетный" : "ПНВОС календарный", span));
}

}  // namespace payments_above_threshold

void CReportBuilder::Fill_Rep_147(_REP_FILTER request) { payments_above_threshold::Collect(*this, request, false); }
void CReportBuilder::Make_Rep_147() { payments_above_threshold::Write(*this, false); }
void CReportBuilder::Fill_Rep_148(_REP_FILTER request) { payments_above_threshold::Collect(*this, request, true); }
void CReportBuilder::Make_Rep_148() { payments_above_threshold::Write(*this, true); }
