// Report 535: per selected site, the storm-water volume and the three areas of its
// catchments, for the sites whose volume is above 0, with their totals.

#include "common/codes.h"
#include "model/enterprise_data.h"
#include "office/report_sheet.h"
#include "payments/report_builder.h"
#include "reports/sheet_header.h"
#include "reports/summary_frame.h"

void CReportBuilder::_535_Fill_Rep_Data(_REP_FILTER request) {
  StartCollector(*this, request);
  const size_t selected = WalkSelectedSites(*this, request, [&](EnterpriseData& site, const PeriodRange&) {
    ReportRow row;
    row.text[0] = site.INN;
    row.text[1] = site.N;
    row.text[6] = site.YN;
    row.text[2] = site.A;
    row.num[0] = site.___I;
    row.text[5] = site.M;
    // A site without catchments keeps a volume of 0 and drops out at the test below.
    for (const StormCatchment& c : site.LIVN) {
      row.amount[0] += c.V;
      row.amount[1] += c.S;
      row.amount[2] += c.SN;
      row.amount[3] += c.SU;
    }
    // The test comes before both the row and the totals, so the totals cover exactly the rows
    // printed. A site with areas but no volume adds to neither.
    if (row.amount[0] <= 0.0) return;
    rows.push_back(row);
    for (int i = 0; i < 4; ++i) amounts[i] += row.amount[i];
  });
  // Rows kept out of sites selected, such as 12 of 40; with no site selected the text is left as
  // it was.
  if (selected > 0) count_text.Format("%d из %d", static_cast<int>(rows.size()), static_cast<int>(selected));
}

void CReportBuilder::_535_Make_Rep() {
  if (!HasRowsToWrite(*this)) return;
  // Here n is the last sheet row, not the number of sites: 3 sites give 13, with lines in rows 11
  // to 13.
  const long n = static_cast<long>(rows.size()) + 10;
  ReportSheet sheet(n, 13);
  WriteSummaryTitle(sheet, "535. Данные расчета ливневки", *this, "Предприятий:");
  sheet.Text(9, 1, "Всего");
  // The totals stand above the headings, in columns 5 to 8 like the amounts they sum.
  for (int i = 0; i < 4; ++i) sheet.Number(9, 5 + i, amounts[i]);
  sheet.Texts(10, 1, {"ИНН", "Объект", "Адрес", "Юр.лицо", "Объм, м3", "Пл.Общая, Га", "Пл.Водонепр., Га",
                      "Пл.Уборки, Га"});
  long line = 11;
  for (const ReportRow& row : rows) {
    CString site, address;
    // The format takes plain C arguments, hence the cast to long for %ld and GetString for %s.
    site.Format("[%ld] %s", static_cast<long>(row.num[0]), row.text[1].GetString());
    address.Format("%s [%s]", row.text[2].GetString(), row.text[5].GetString());
    sheet.Text(line, 1, ShownInn(row.text[0]));
    sheet.Text(line, 2, site);
    sheet.Text(line, 3, address);
    sheet.Text(line, 4, row.text[6]);
    for (int i = 0; i < 4; ++i) sheet.Number(line, 5 + i, row.amount[i]);
    ++line;
  }
  sheet.Colour(8, 1, 1, 8, 37);
  sheet.Colour(10, 1, 1, 8, 37);
  // From the heading row down, n - 9 rows: for 3 sites that is 4, the heading and the three lines.
  sheet.TextFormat(10, 1, n - 9, 1);
  sheet.Show(ReportBookName("Данные расчета ливневки"));
}
