// Reports 141 and 102: the net receipts of the selected payers in the three years up
// to the report year, one row per budget code in the order the codes first occur,
// the base of a receipts forecast. 141 takes a payment's year from its treasury date,
// 102 from its period, and keeps apart in value 4 what was paid more than a year
// before or after the period.

#include <cstdlib>
#include <vector>

#include "office/report_sheet.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "payments/selection/payer_selection.h"
#include "payments/stuff_reference.h"
#include "reports/sheet_header.h"
#include "reports/summary_frame.h"

namespace receipts_by_kbk {

constexpr int kNoColumn = -1;
constexpr int kOffPeriod = 3;  // value 4

// The value of the row a year of the three falls into, or kNoColumn.
int YearColumn(int year, int reportYear) {
  const int offset = year - (reportYear - 2);
  return offset >= 0 && offset <= 2 ? offset : kNoColumn;
}

int ColumnByDate(const PaymentRecord& p, int reportYear) {
  return YearColumn(p.GetDate(nullptr, 1).GetYear(), reportYear);
}

int ColumnByPeriod(const PaymentRecord& p, int reportYear) {
  const int period = p.GetYear();
  const int column = YearColumn(period, reportYear);
  if (column == kNoColumn) return kNoColumn;
  return std::abs(period - p.GetDate(nullptr, 1).GetYear()) > 1 ? kOffPeriod : column;
}

using ColumnRule = int (*)(const PaymentRecord& p, int reportYear);

void Collect(CReportBuilder& b, const _REP_FILTER& request, ColumnRule columnOf) {
  StartCollector(b, request);
  b.counters[0] = request.year;
  std::vector<SelectionEntry> selected;
  SelectPayersForReport(request, selected, 0);
  if (selected.empty()) return;
  b.count_text.Format("%d из %d", static_cast<int>(selected.size()), static_cast<int>(g_Payers.size()));
  KeyedRows rows(b.rows);
  for (const SelectionEntry& entry : selected) {
    for (const PaymentRecord& p : g_Payers.at(static_cast<size_t>(entry.index)).payments) {
      if (p.GivenAway() || p.KB.GetLength() < 10) continue;
      const int column = columnOf(p, request.year);
      if (column == kNoColumn) continue;
      ReportRow* row = rows.Find(p.KB.str());
      if (row == nullptr) {
        ReportRow fresh;
        fresh.text[4] = p.KB;
        fresh.text[1] = g_StuffReference.FindStuffKbk(p.KB).n;
        rows.Append(p.KB.str(), fresh);
        row = &b.rows.back();
      }
      row->amount[column] += p.DP - p.DS;
    }
  }
}

}  // namespace receipts_by_kbk

void CReportBuilder::Fill_Rep_141(_REP_FILTER request) {
  receipts_by_kbk::Collect(*this, request, receipts_by_kbk::ColumnByDate);
}

void CReportBuilder::Fill_Rep_102(_REP_FILTER request) {
  receipts_by_kbk::Collect(*this, request, receipts_by_kbk::ColumnByPeriod);
}

void CReportBuilder::Make_Rep_141() {
  const long n = static_cast<long>(rows.size());
  ReportSheet sheet(n + 6, 15);
  WriteSheetStamp(sheet, "Год отчета:", title, count_text);
  sheet.Text(5, 3, "Поступления тыс. руб.");
  sheet.Texts(6, 1, {"КБК", "Наименование"});
  for (int i = 0; i < 3; ++i) sheet.Integer(6, 3 + i, counters[0] - 2 + i);
  sheet.Texts(6, 6, {"N", "b-дебиторка"});
  sheet.Colour(6, 1, 1, 15, 37);
  sheet.Colour(5, 3, 1, 3, 15);
  sheet.TextFormat(7, 1, n + 1, 1);
  // Thousands of roubles, to the kopeck; the off-period receipts spread over the three
  // years of column F.
  const double perYearInThousands = 1.0 / 3000;
  for (long k = 0; k < n; ++k) {
    const ReportRow& row = rows.at(static_cast<size_t>(k));
    sheet.Text(7 + k, 1, row.text[4]);
    sheet.Text(7 + k, 2, row.text[1]);
    for (int i = 0; i < 3; ++i) sheet.Money(7 + k, 3 + i, row.amount[i] * 0.001, 1000);
    sheet.Integer(7 + k, 6, 3);
    sheet.Money(7 + k, 7, row.amount[receipts_by_kbk::kOffPeriod] * perYearInThousands, 1000);
  }
  CString year;
  year.Format("%d", static_cast<int>(counters[0]));
  sheet.Show(ReportBookName(number == 102 ? "Прогноз по КБК (Периоды)" : "Прогноз по КБК (ФК)", year));
}
