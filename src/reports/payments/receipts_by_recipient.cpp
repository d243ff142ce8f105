// Report 541: what the selected payers' payments brought and returned in the report
// year and the two before it, by the budget recipient of the municipality each payment
// names, one row per recipient in the order first met.

#include <utility>
#include <vector>

#include "office/report_sheet.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "payments/selection/payer_selection.h"
#include "reports/payments/payment_statistics.h"
#include "reports/sheet_header.h"
#include "reports/summary_frame.h"

void CReportBuilder::Fill_Rep_541(_REP_FILTER request) {
  StartCollector(*this, request);
  counters[2] = request.year;
  std::vector<SelectionEntry> selected;
  SelectPayersForReport(request, selected, 0);
  if (selected.empty()) return;
  C_org::RecipientIndex index;
  for (const SelectionEntry& entry : selected)
    g_Payers.at(static_cast<size_t>(entry.index))
        .SumByBudgetRecipient(static_cast<int16_t>(request.year), rows, request.oktmo, request.kbk, &index);
  // Only recipients met count: no payment passing reads "0 из N".
  counters[0] = static_cast<int32_t>(g_Payers.size());
  counters[1] = static_cast<int32_t>(rows.size());
  count_text.Format("%d из %d", static_cast<int>(counters[1]), static_cast<int>(counters[0]));
  filter_text = request.oktmo;
  note_text = request.kbk;
}

void CReportBuilder::Make_Rep_541() {
  if (!HasSelectionToWrite(*this)) return;
  const long n = static_cast<long>(rows.size());
  ReportSheet sheet(n + 7, 10);
  // Each year's receipts and returns; the years above them are whole numbers.
  sheet.MoneyColumns(1, 6);
  WriteThreeYearStamp(sheet, *this);
  for (int i = 0; i < 3; ++i) {
    sheet.Integer(7, 1 + 2 * i, counters[2] - 2 + i);
    sheet.Text(7, 2 + 2 * i, "Возврат");
  }
  sheet.Texts(7, 7, {"ОКТМО", "Бюджетополучатель"});
  for (long k = 0; k < n; ++k) {
    const ReportRow& row = rows.at(static_cast<size_t>(k));
    for (int i = 0; i < 3; ++i) {
      sheet.Number(8 + k, 1 + 2 * i, row.amount[2 - i]);
      sheet.Number(8 + k, 2 + 2 * i, row.amount[5 - i]);
    }
    sheet.Text(8 + k, 7, row.text[5]);
    sheet.Text(8 + k, 8, row.text[6]);
  }
  if (n > 0)
    for (auto [column, colour] : {std::pair{7, 35L}, {1, 34L}, {3, 34L}, {5, 34L}}) sheet.Colour(8, column, n, 1, colour);
  sheet.Colour(7, 1, 1, 8, 37);
  if (n > 0) sheet.TextFormat(8, 7, n, 1);
  sheet.Show(ReportBookName("Поступления ФК по ОКТМО", ThreeYearsText(counters[2])));
}
