// Report 524: the objects whose stationary or mobile emissions, discharges or waste
// generated reach 0.1 percent of the selection's total of that category, with their
// masses and, where they reach it, their shares.

#include "common/codes.h"
#include "model/enterprise_data.h"
#include "office/report_sheet.h"
#include "payments/report_builder.h"
#include "reports/sheet_header.h"
#include "reports/summary_frame.h"

namespace {

// Amounts 0 to 3 of a row hold the masses by category and amounts 4 to 7 the shares, so index k
// and index 4 + k always belong to the same category.
const int kCategories = 4;

// The masses of the period as the file holds them, added into amounts 1 to 4.
void AddMasses(const PeriodData& period, ReportRow& row) {
  for (const StationaryEmissionRow& r : period.ST.rows) row.amount[0] += r.M;
  for (const MobileSourceRow& r : period.PRB.rows) row.amount[1] += r.M;
  for (const DischargeRow& r : period.LV.rows) row.amount[2] += r.M;
  for (const DischargeRow& r : period.VD.rows) row.amount[2] += r.M;
  for (const WasteRow& r : period.OT.rows) row.amount[3] += r.OS;
}

}  // namespace

// Works in two passes. The walk builds one candidate per site and adds up the totals; only then
// can the thresholds be set and each candidate compared with them.
void CReportBuilder::_524_Fill_Rep_Data(_REP_FILTER request) {
  StartCollector(*this, request);
  std::vector<ReportRow> candidates;
  const size_t selected = WalkSelectedSites(*this, request, [&](EnterpriseData& site, const PeriodRange& periods) {
    ReportRow work;
    work.text[0] = site.INN;
    work.text[1] = site.N;
    work.text[2] = site.A;
    work.text[5] = site.M;
    work.num[0] = site.___I;
    ForEachListedPeriod(site, periods, [&](PeriodData& period) { AddMasses(period, work); });
    bool any = false;
    for (int k = 0; k < kCategories; ++k) any = any || work.amount[k] > 0.0;
    // A site without a positive mass in its listed periods never becomes a candidate, so it is
    // missing from the second number of the count text too.
    if (!any) return;
    candidates.push_back(work);
    for (int k = 0; k < kCategories; ++k) amounts[k] += work.amount[k];
  });
  if (selected == 0) {
    count_text.Empty();
    return;
  }
  double thresholds[kCategories];
  // With a stationary total of 5000 t the threshold is 5000 * 0.001 = 5 t.
  for (int k = 0; k < kCategories; ++k) thresholds[k] = amounts[k] * 0.001;
  for (ReportRow& candidate : candidates) {
    bool listed = false;
    for (int k = 0; k < kCategories; ++k) {
      if (candidate.amount[k] < thresholds[k]) continue;
      listed = true;
      // The test keeps the division away from a zero total. For 12 t out of 5000 t the share
      // stored is 0.24, in percent.
      if (amounts[k] > 0.0) candidate.amount[4 + k] = candidate.amount[k] / amounts[k] * 100;
    }
    if (listed) rows.push_back(candidate);
  }
  count_text.Format("%d из %d", static_cast<int>(rows.size()), static_cast<int>(candidates.size()));
}

void CReportBuilder::_524_Make_Rep() {
  if (!HasRowsToWrite(*this)) return;
  // Ten rows of title and headings stand above the data, which start in row 11.
  const long n = static_cast<long>(rows.size()) + 10;
  if (!ReportSheet::Holds(n)) return;
  ReportSheet sheet(n, 13);
  WriteSummaryTitle(sheet, "ПНВОС, вклад Объектов от 0.1%", *this, "Предприятий:");
  const char* const groups[kCategories] = {"Стационарные", "Передвижные", "Сбросы", "Отходы. Собственные"};
  sheet.Text(9, 1, "Всего");
  sheet.Texts(10, 1, {"ИНН", "Объект", "Адрес", "Организация", "ОКВЭД"});
  // Category k takes the column pair 6 + 2k and 7 + 2k: columns 6 and 7 for the first, 12 and 13
  // for the last, which is why the sheet is 13 columns wide.
  for (int k = 0; k < kCategories; ++k) {
    sheet.Text(8, 6 + 2 * k, groups[k]);
    sheet.Number(9, 6 + 2 * k, amounts[k]);
    sheet.Text(10, 6 + 2 * k, "Масса, т");
    sheet.Text(10, 7 + 2 * k, "%");
  }
  long line = 11;
  for (const ReportRow& row : rows) {
    sheet.Text(line, 1, ShownInn(row.text[0]));
    CString object, place;
    object.Format("%s [%ld]", row.text[1].GetString(), static_cast<long>(row.num[0]));
    place.Format("%s [%s]", row.text[2].GetString(), row.text[5].GetString());
    sheet.Text(line, 2, object);
    sheet.Text(line, 3, place);
    for (int k = 0; k < kCategories; ++k) {
      sheet.Number(line, 6 + 2 * k, row.amount[k]);
      sheet.Number(line, 7 + 2 * k, row.amount[4 + k]);
    }
    ++line;
  }
  sheet.Colour(8, 1, 1, 13, 37);
  const long colours[kCategories] = {19, 34, 35, 40};
  for (int k = 0; k < kCategories; ++k) sheet.Colour(8, 6 + 2 * k, 1, 2, colours[k]);
  sheet.Colour(10, 1, 1, 13, 37);
  // Covers the heading row and every data row of the INN column: three rows give n = 13 and a
  // height of 4.
  sheet.TextFormat(10, 1, n - 9, 1);
  sheet.Show(ReportBookName("ПНВОС, вклад объектов от 0.1%", title));
}
