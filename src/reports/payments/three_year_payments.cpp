// Reports 538 and 540: what each selected payer paid in the report year and the two
// years before it, one row per payer above the amount threshold. 538 takes a payment's
// year from its reporting period, 540 from its treasury date; one writer.

#include <vector>

#include "common/codes.h"
#include "office/report_sheet.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "payments/selection/payer_selection.h"
#include "reports/payments/payment_statistics.h"
#include "reports/sheet_header.h"
#include "reports/summary_frame.h"

namespace three_year_payments {

// "1,3" of the categories K1 to K4 the payer has objects of.
CString Categories(const C_org& payer) {
  CString text;
  const int16_t flags[] = {payer.K1, payer.K2, payer.K3, payer.K4};
  for (int i = 0; i < 4; ++i) {
    if (flags[i] == 0) continue;
    if (!text.IsEmpty()) text += ",";
    text += static_cast<char>('1' + i);
  }
  return text;
}

void Collect(CReportBuilder& b, const _REP_FILTER& request, bool byTreasuryDate) {
  StartCollector(b, request);
  b.counters[2] = request.year;
  std::vector<SelectionEntry> selected;
  SelectPayersForReport(request, selected, 0);
  if (selected.empty()) return;
  const int16_t year = static_cast<int16_t>(request.year);
  for (const SelectionEntry& entry : selected) {
    const C_org& payer = g_Payers.at(static_cast<size_t>(entry.index));
    const ThreeYearSums sums = byTreasuryDate
                                   ? payer.SumThreeYearsByDate(year, request.oktmo, request.kbk)
                                   : payer.SumThreeYears(year, static_cast<int16_t>(request.guess_period),
                                                         request.oktmo, request.kbk);
    if (sums.year[0] <= request.amount2 && sums.year[1] <= request.amount2 && sums.year[2] <= request.amount2)
      continue;
    ReportRow row;
    row.text[0] = payer.INN;
    row.text[1] = payer.GetName();
    row.text[2] = payer.A;
    row.text[6] = Categories(payer);
    for (int i = 0; i < 3; ++i) row.amount[i] = sums.year[i];
    b.rows.push_back(row);
  }
  // Only the payers listed count: none above the threshold reads "0 из N".
  b.count_text.Format("%d из %d", static_cast<int>(b.rows.size()), static_cast<int>(g_Payers.size()));
  b.filter_text = request.oktmo;
  b.note_text = request.kbk;
}

}  // namespace three_year_payments

void CReportBuilder::Fill_Rep_538(_REP_FILTER request) { three_year_payments::Collect(*this, request, false); }

void CReportBuilder::Fill_Rep_540(_REP_FILTER request) { three_year_payments::Collect(*this, request, true); }

void CReportBuilder::Make_Rep_538_540() {
  if (!HasSelectionToWrite(*this)) return;
  const long n = static_cast<long>(rows.size());
  ReportSheet sheet(n + 7, 10);
  sheet.MoneyColumns(1, 3);
  WriteThreeYearStamp(sheet, *this);
  for (int i = 0; i < 3; ++i) sheet.Integer(7, 1 + i, counters[2] - 2 + i);
  sheet.Texts(7, 4, {"Кат.", "ИНН", "Название", "Адрес"});
  for (long k = 0; k < n; ++k) {
    const ReportRow& row = rows.at(static_cast<size_t>(k));
    for (int i = 0; i < 3; ++i) sheet.Number(8 + k, 1 + i, row.amount[2 - i]);
    sheet.Text(8 + k, 4, row.text[6]);
    sheet.Text(8 + k, 5, InnOfKey(row.text[0]));
    sheet.Text(8 + k, 6, row.text[1]);
    sheet.Text(8 + k, 7, row.text[2]);
  }
  if (n > 0) sheet.Colour(8, 5, n, 1, 35);
  sheet.Colour(7, 1, 1, 10, 37);
  if (n > 0) sheet.TextFormat(8, 5, n, 1);
  sheet.Show(ReportBookName(number == 540 ? "ПНВОС за 3 года (ФК)" : "ПНВОС за 3 года (Периоды)",
                            ThreeYearsText(counters[2])));
}
