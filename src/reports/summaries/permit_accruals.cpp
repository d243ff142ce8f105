// Reports 522, 529 and 531: for one year, the payment under the waste, air and water
// permits quarter by quarter, one row per INN and permit number; and the sheet they
// share with report 521.

#include "reports/summaries/permit_accruals.h"

#include <string>
#include <utility>

#include "common/codes.h"
#include "model/enterprise_data.h"
#include "office/report_sheet.h"
#include "payments/list_sorts.h"
#include "payments/report_builder.h"
#include "reports/sheet_header.h"
#include "reports/summaries/sme_limit_accruals.h"
#include "reports/summary_frame.h"

// Quarter 3 adds to amounts 2 and 6. A quarter outside 1 to 4 is ignored, which also protects the
// array index.
void AddQuarterPayment(ReportRow& row, int quarter, double within, double over) {
  if (quarter < 1 || quarter > 4) return;
  row.amount[quarter - 1] += within;
  row.amount[quarter + 3] += over;
}

void WritePermitQuarters(const CReportBuilder& b, const char* permitHeading,
                         std::initializer_list<const char*> lastHeadings, PermitRowTexts texts) {
  // Five rows of title and headings come before the data, so n is also the number of the last row
  // written.
  const long n = static_cast<long>(b.rows.size()) + 5;
  if (!ReportSheet::Holds(n)) return;
  // The first 13 columns are fixed: four texts, eight quarter amounts and the sum. Each further
  // heading adds one column, which the report's texts function has to fill.
  const int columns = 13 + static_cast<int>(lastHeadings.size());
  ReportSheet sheet(n, columns);
  sheet.MoneyColumns(5, 9);
  sheet.Text(1, 1, "Отчет:");
  sheet.Text(1, 3, b.title);
  sheet.Text(2, 1, "Сформирован:");
  sheet.Text(2, 3, ReportDateText());
  sheet.Text(4, 2, permitHeading);
  sheet.Texts(4, 5, {"I кв", "", "II кв", "", "III кв", "", "IV кв"});
  sheet.Texts(5, 1, {"ИНН", "№", "С", "По", "В пред.", "Сверх", "В пред.", "Сверх", "В пред.", "Сверх", "В пред.",
                     "Сверх", "Всего"});
  sheet.Texts(5, 14, lastHeadings);
  long line = 6;
  for (const ReportRow& row : b.rows) {
    double total = 0;
    for (int q = 0; q < 4; ++q) {
      // For q = 2, the third quarter, amounts 2 and 6 go to columns 9 and 10.
      sheet.Number(line, 5 + 2 * q, row.amount[q]);
      sheet.Number(line, 6 + 2 * q, row.amount[q + 4]);
      total += row.amount[q] + row.amount[q + 4];
    }
    sheet.Number(line, 13, total);
    texts(sheet, line, row);
    ++line;
  }
  sheet.Colour(5, 1, 1, columns, 37);
  sheet.TextFormat(1, 1, n, 2);
  // Each pair is a first column and a width: the permit's columns 2 to 4, then the second and
  // fourth quarters, so neighbouring groups differ in colour. The data part is coloured only when
  // there are rows, as its height is n - 5.
  for (const auto& [column, width] : {std::pair{2, 3}, {7, 2}, {11, 2}}) {
    sheet.Colour(4, column, 1, width, 35);
    if (n > 5) sheet.Colour(6, column, n - 5, width, 35);
  }
  sheet.Show(ReportBookName(b.title));
}

namespace {

// The walk of the three: each listed period whose section has rows under a permit that
// the report takes, recalculated, with its quarter's payment merged into the row of its
// INN and permit number.
template <typename Section, typename Takes, typename Payment>
void CollectByPermit(CReportBuilder& b, const _REP_FILTER& request, Section section, Takes takes, Payment payment) {
  // Rows, title and the rest of the builder are prepared first, because the merge below works on
  // the builder's row list.
  StartCollector(b, request);
  KeyedRows merged(b.rows);
  WalkSelectedSites(b, request, [&](EnterpriseData& site, const PeriodRange& periods) {
    ForEachListedPeriod(site, periods, [&](PeriodData& period) {
      const auto& block = section(period);
      // These tests come before the recalculation, so a period that the report does not take costs
      // no calculation.
      if (block.rows.empty() || block.R == 0 || !takes(block)) return;
      // The payments are read from the rows further down, so the recalculation has to be finished
      // before that loop.
      RecalcForReport(site, period);
      ReportRow work;
      work.text[0] = site.INN;
      work.text[1] = site.YN;
      work.text[2] = site.A;
      work.text[5] = site.M;
      work.text[6] = block.RN;
      // The permit's dates are kept as plain time values, which lets the merge compare them as
      // numbers; the sheet turns them back into dates.
      work.ref[0] = block.RS.GetTime();
      work.ref[1] = block.RE.GetTime();
      for (const auto& row : block.rows) {
        const auto [within, over] = payment(row);
        AddQuarterPayment(work, period.K, within, over);
      }
      // The zero character keeps the two parts apart. Without it INN "12" with number "3" and INN
      // "1" with number "23" would share the key "123" and be added together.
      const std::string key = work.text[0].str() + '\0' + work.text[6].str();
      ReportRow* held = merged.Find(key);
      if (!held) {
        merged.Append(key, work);
        return;
      }
      // The first period's texts stay in the row; only a missing organisation name is filled in
      // from a later one.
      if (held->text[1].IsEmpty()) held->text[1] = work.text[1];
      for (int i = 0; i < 8; ++i) held->amount[i] += work.amount[i];
      // When one number comes with different terms, the term that starts later is shown. Start and
      // end move together, so the row never mixes the dates of two terms.
      if (held->ref[0] < work.ref[0]) {
        held->ref[0] = work.ref[0];
        held->ref[1] = work.ref[1];
      }
    }, ListedPeriods::EveryQuarter);
  });
}

// Payment within the norm and within the temporary limit both count as within the permit; only
// pay_over goes to the second figure.
template <typename Row>
std::pair<double, double> EmissionPayment(const Row& row) {
  return {row.pay_norm + row.pay_temp, row.pay_over};
}

}  // namespace

// Takes the waste section and leaves out the permits that IsSmeLimitPermit recognises. The
// payments for both limit parts are added as the amount within.
void CReportBuilder::_522_Fill_Rep_Data(_REP_FILTER request) {
  CollectByPermit(
      *this, request, [](PeriodData& p) -> const WasteBlock& { return p.OT; },
      [](const WasteBlock& block) { return !IsSmeLimitPermit(block.RS, block.RE, block.RN); },
      [](const WasteRow& row) { return std::pair{row.pay_lim1 + row.pay_lim2, row.pay_over}; });
}

void CReportBuilder::_529_Fill_Rep_Data(_REP_FILTER request) {
  CollectByPermit(
      *this, request, [](PeriodData& p) -> const StationaryBlock& { return p.ST; },
      [](const StationaryBlock&) { return true; }, EmissionPayment<StationaryEmissionRow>);
}

void CReportBuilder::_531_Fill_Rep_Data(_REP_FILTER request) {
  // Only VD is read, and only permits whose end year is at least three above the start year.
  // Months and days do not count: 31.12.2019 to 01.01.2022 gives 3 and is taken, while 01.01.2020
  // to 31.12.2022 gives 2 and is not.
  CollectByPermit(
      *this, request, [](PeriodData& p) -> const DischargeBlock& { return p.VD; },
      [](const DischargeBlock& block) { return block.RE.GetYear() - block.RS.GetYear() >= 3; },
      EmissionPayment<DischargeRow>);
}

void CReportBuilder::_522_Make_Rep() {
  // Sorts the builder's own rows in place, so the order has to be set before the sheet is written
  // from them.
  SortReportRowsByPermitEnd(rows);
  // Three last headings make columns 14 to 16, the ones the function below fills; a heading added
  // here needs its text there.
  WritePermitQuarters(*this, "Разрешение", {"Предприятие", "Адрес", "ОКТМО"},
                      [](ReportSheet& sheet, long line, const ReportRow& row) {
                        sheet.Text(line, 1, ShownInn(row.text[0]));
                        sheet.Text(line, 2, row.text[6]);
                        sheet.Text(line, 3, CTime(row.ref[0]).Format("%m/%d/%Y"));
                        sheet.Text(line, 4, CTime(row.ref[1]).Format("%m/%d/%Y"));
                        sheet.Text(line, 14, row.text[1]);
                        sheet.Text(line, 15, row.text[2]);
                        // Only the first five characters of the code are shown.
                        sheet.Text(line, 16, row.text[5].Left(5));
                      });
}
