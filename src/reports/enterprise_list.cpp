// The enterprise list sheet: key, name, address, telephone and e-mail per row, under the
// period and selection texts.

#include "office/report_sheet.h"
#include "payments/report_builder.h"
#include "reports/sheet_header.h"

void CReportBuilder::WriteEnterpriseList() {
  const long n = static_cast<long>(rows.size());
  ReportSheet sheet(n + 5, 8);
  sheet.Text(1, 1, "Сформирован:");
  sheet.Text(1, 3, ReportDateText());
  sheet.Text(2, 1, "Период:");
  sheet.Text(2, 3, title);
  sheet.Text(3, 1, "Выборка:");
  sheet.Text(3, 3, count_text);
  sheet.Texts(5, 1, {"ИНН", "Название", "Адрес", "Телефон", "E-mail"});
  long line = 6;
  for (const ReportRow& row : rows) {
    for (int k = 0; k < 6; ++k) sheet.Text(line, 1 + k, row.text[k]);
    ++line;
  }
  sheet.Colour(5, 1, 1, 8, 37);
  sheet.TextFormat(1, 1, n + 5, 2);
  sheet.Show();
}
