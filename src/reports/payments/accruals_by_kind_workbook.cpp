// The workbook of reports 103 and 105: per enterprise, paid and accrued by payment
// kind, the amount of no determined kind and the payments of the period, under a line
// of totals. No collector of the program fills such a builder; the writer shows what
// one holds.

#include "common/codes.h"
#include "office/report_sheet.h"
#include "payments/report_builder.h"
#include "reports/sheet_header.h"

namespace accruals_by_kind {

// The sheet column (from 1) of the builder's k-th figure: paid and accrued of a kind
// side by side, then "Не опр." and "За период".
int ColumnOf(int k) { return k < 5 ? 1 + 2 * k : k < 10 ? 2 + 2 * (k - 5) : k + 1; }

}  // namespace accruals_by_kind

void CReportBuilder::WriteAccrualsByPaymentKind() {
  using accruals_by_kind::ColumnOf;
  const long n = static_cast<long>(rows.size());
  ReportSheet sheet(n + 7, 14);
  sheet.MoneyColumns(1, 12);
  WriteSheetStamp(sheet, "Период:", title, count_text);
  if (!filter_text.IsEmpty()) {
    sheet.Text(2, 5, "OKATO:");
    sheet.Text(2, 6, filter_text);
  }
  sheet.Texts(5, 1, {"Стационарные", "", "Передвижные", "", "Сбросы", "", "Отходы", "", "Иные виды", "", "Не опр.",
                     "За период"});
  for (int k = 0; k < 12; ++k) sheet.Number(6, ColumnOf(k), amounts[k]);
  sheet.Texts(7, 1, {"опл.", "начисл.", "опл.", "начисл.", "опл.", "начисл.", "опл.", "начисл.", "опл.", "начисл.", "",
                     "опл.", "ИНН", "Название"});
  long line = 8;
  for (const ReportRow& row : rows) {
    for (int k = 0; k < 12; ++k) sheet.Number(line, ColumnOf(k), row.amount[k]);
    sheet.Text(line, 13, ShownInn(row.text[0]));
    sheet.Text(line, 14, row.text[1]);
    ++line;
  }
  sheet.Colour(6, 3, n + 2, 2, 35);
  sheet.Colour(6, 7, n + 2, 2, 35);
  sheet.Colour(6, 11, n + 2, 1, 38);
  sheet.Colour(6, 12, n + 2, 1, 36);
  sheet.Colour(5, 1, 1, 12, 37);
  sheet.Colour(7, 1, 1, 14, 37);
  sheet.TextFormat(2, 6, 1, 1);
  sheet.TextFormat(7, 13, n + 1, 1);
  sheet.Show(ReportBookName("Оплачено и начислено по видам платежа", title));
}
