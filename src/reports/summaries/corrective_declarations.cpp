// Report 525: the corrective declarations that changed a period's payment, the latest
// correction against the primary declaration, with the signed difference and its total.

#include "calc/period_amounts.h"
#include "common/codes.h"
#include "model/enterprise_data.h"
#include "office/report_sheet.h"
#include "payments/report_builder.h"
#include "reports/sheet_header.h"
#include "reports/summary_frame.h"

namespace {

// The period's total of all sections to the kopeck.
double TotalPayment(const PeriodData& period) { return PeriodLineAmount(period, true, 0, 1); }

}  // namespace

void CReportBuilder::_525_Fill_Rep_Data(_REP_FILTER request) {
  StartCollector(*this, request);
  WalkSelectedSites(*this, request, [&](EnterpriseData& site, const PeriodRange& periods) {
    ReportRow work;
    work.text[0] = site.INN;
    work.text[1] = site.N;
    work.text[2] = site.A;
    work.num[0] = site.___I;
    for (const PeriodKey& key : periods.periods) {
      const int32_t primary = site.find_OTP(key.year, key.quarter, 0);
      const int32_t latest = site.find_OTP(key.year, key.quarter, 0xFFFF);
      if (primary < 0 || latest < 0) continue;
      PeriodData& first = site.OTP_v.at(static_cast<size_t>(primary));
      PeriodData& last = site.OTP_v.at(static_cast<size_t>(latest));
      if (last.N == 0) continue;
      // The files keep no totals of the mobile sources and the wastes: both versions
      // are recalculated in memory before they are compared.
      RecalcForReport(site, first);
      if (latest != primary) RecalcForReport(site, last);
      work.amount[0] = TotalPayment(first);
      work.amount[1] = TotalPayment(last);
      work.amount[2] = work.amount[1] - work.amount[0];
      amounts[0] += work.amount[2];
      work.num[1] = last.Y;
      work.num[2] = last.K;
      work.num[3] = last.N;
      if (work.amount[2] != 0.0) rows.push_back(work);
    }
  });
}

void CReportBuilder::_525_Make_Rep() {
  if (!HasRowsToWrite(*this)) return;
  const long n = static_cast<long>(rows.size()) + 10;
  if (!ReportSheet::Holds(n)) return;
  ReportSheet sheet(n, 13);
  // The primary and corrected payments and their balance; the numbers among them whole.
  sheet.MoneyColumns(5, 4);
  WriteSummaryTitle(sheet, "Корректирующие отчеты", *this, "Предприятий:");
  sheet.Text(9, 1, "Всего");
  sheet.Number(9, 8, amounts[0]);
  sheet.Texts(10, 1, {"ИНН", "ПП №", "Год", "Кв.", "Первичный", "Корр.", "Корр. №", "Сальдо", "Объект", "Адрес"});
  long line = 11;
  for (const ReportRow& row : rows) {
    sheet.Text(line, 1, ShownInn(row.text[0]));
    for (int k = 0; k < 3; ++k) sheet.Integer(line, 2 + k, row.num[k]);
    sheet.Number(line, 5, row.amount[0]);
    sheet.Number(line, 6, row.amount[1]);
    sheet.Integer(line, 7, row.num[3]);
    sheet.Number(line, 8, row.amount[2]);
    sheet.Text(line, 9, row.text[1]);
    sheet.Text(line, 10, row.text[2]);
    ++line;
  }
  sheet.Colour(8, 1, 1, 10, 37);
  sheet.Colour(10, 1, 1, 10, 37);
  sheet.TextFormat(10, 1, n - 9, 1);
  sheet.Show(ReportBookName("Корректирующие отчеты", title));
}
