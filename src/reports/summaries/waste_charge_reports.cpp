// Reports 519 and 520: per INN, the waste placement charged with the coefficient 0.3,
// and the class IV and V wastes handed over for disposal with transfer of ownership.

#include <cstdlib>

#include "common/codes.h"
#include "common/number_format.h"
#include "model/enterprise_data.h"
#include "office/report_sheet.h"
#include "payments/report_builder.h"
#include "reports/sheet_header.h"
#include "reports/summary_frame.h"

namespace waste_charge_reports {

// The walk of both: each listed period with waste rows, recalculated, accumulated into
// a work row of the site's INN, merged when its total is above 0.
template <typename Accumulate>
void CollectWaste(CReportBuilder& b, const _REP_FILTER& request, int values, Accumulate accumulate) {
  StartCollector(b, request);
  InnRows merged(b.rows);
  WalkSelectedSites(b, request, [&](EnterpriseData& site, const PeriodRange& periods) {
    ForEachListedPeriod(site, periods, [&](PeriodData& period) {
      if (period.OT.rows.empty()) return;
      RecalcForReport(site, period);
      ReportRow work;
      work.text[0] = site.INN;
      work.text[1] = site.YN;
      for (const WasteRow& row : period.OT.rows) accumulate(work, row);
      double total = 0;
      for (int i = 0; i < values; ++i) total += work.amount[i];
      if (total > 0) merged.Merge(work, values);
    });
  });
}

// The sheet of both: the title, the headers A8 to E8, a row per INN with its numbers in
// B to D and the name in E.
// The numbers are amounts of money in the one report, masses in the other.
template <typename Numbers>
void WriteWaste(const CReportBuilder& b, const char* title, std::initializer_list<const char*> headers,
                bool money, Numbers numbers) {
  if (!HasRowsToWrite(b)) return;
  const long n = static_cast<long>(b.rows.size());
  ReportSheet sheet(n + 8, 11);
  if (money) sheet.MoneyColumns(2, 3);
  WriteSummaryTitle(sheet, title, b);
  sheet.Texts(8, 1, headers);
  long line = 9;
  for (const ReportRow& row : b.rows) {
    sheet.Text(line, 1, ShownInn(row.text[0]));
    double shown[3];
    numbers(row, shown);
    for (int k = 0; k < 3; ++k) sheet.Number(line, 2 + k, shown[k]);
    sheet.Text(line, 5, row.text[1]);
    ++line;
  }
  sheet.Colour(8, 1, 1, 5, 37);
  if (n > 0) sheet.TextFormat(9, 1, n, 1);
  sheet.Show(ReportBookName(title, b.title));
}

}  // namespace waste_charge_reports

void CReportBuilder::Fill_Rep_519(_REP_FILTER request) {
  waste_charge_reports::CollectWaste(*this, request, 1, [](ReportRow& work, const WasteRow& row) {
    const double charge = row.pay_lim1 + row.pay_lim2;
    if (charge > 0 && row.K03 == 0.3) work.amount[0] += charge;
  });
}

void CReportBuilder::Make_Rep_519() {
  waste_charge_reports::WriteWaste(*this, "ОТХОДЫ с коэф. 0.3",
                                   {"ИНН", "С 0.3, руб", "Без 0.3, руб", "Разница, руб", "Предприятие"}, true,
                                   [](const ReportRow& row, double shown[3]) {
                                     shown[0] = row.amount[0];
                                     shown[1] = Round2(row.amount[0] * 3.3333333333333335);
                                     shown[2] = Round2(row.amount[0] * 2.3333333333333335);
                                   });
}

void CReportBuilder::Fill_Rep_520(_REP_FILTER request) {
  waste_charge_reports::CollectWaste(*this, request, 2, [](ReportRow& work, const WasteRow& row) {
    if (row.O == 4) work.amount[0] += row.P_Z;
    if (row.O >= 5) work.amount[1] += row.P_Z;
  });
}

void CReportBuilder::Make_Rep_520() {
  waste_charge_reports::WriteWaste(*this, "ОТХОДЫ, передача права", {"ИНН", "IV кл, т.", "V кл, т.", "Всего", "Предприятие"},
                                   false, [](const ReportRow& row, double shown[3]) {
                                     shown[0] = row.amount[0];
                                     shown[1] = row.amount[1];
                                     shown[2] = row.amount[1] + row.amount[0];
                                   });
}
