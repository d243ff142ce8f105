/*
 * Sums declaration rows per code in two stages. Period rows are first merged into a list belonging
 * to their site, then those lists are folded into the builder's rows, so a site counts once for a
 * code however many of its periods carry it. The sheet writer depends on that earlier collection:
 * it reads the builder's rows, the largest charge in amounts[0] and its INN in filter_text.
 */
#include "reports/summaries/code_summary.h"

#include <algorithm>
#include <string>

#include "common/codes.h"
#include "model/enterprise_data.h"
#include "model/enterprise_register.h"
#include "office/report_sheet.h"
#include "payments/list_sorts.h"
#include "payments/report_builder.h"
#include "reports/sheet_header.h"
#include "reports/summary_frame.h"

namespace code_summary {

constexpr int kValues = 8;

// The frame's rows by key: the code (num 0), or the code text 3 with num 5.
class CodeRows {
 public:
  CodeRows(std::vector<ReportRow>& rows, bool byText) : rows_(rows), byText_(byText) {}
  ReportRow* Find(const ReportRow& row) { return rows_.Find(KeyOf(row)); }
  void Append(const ReportRow& row) { rows_.Append(KeyOf(row), row); }

 private:
  std::string KeyOf(const ReportRow& row) const {
    if (!byText_) return std::to_string(row.num[0]);
    // The line break keeps the two parts apart: text "1" with 23 and text "12" with 3 would
    // otherwise both give "123".
    return std::string(row.text[3].GetString()) + '\n' + std::to_string(row.num[5]);
  }

  KeyedRows rows_;
  bool byText_;
};

// Only amounts are summed, so names and num fields stay those of the first row held.
void AddValues(ReportRow& into, const ReportRow& from) {
  for (int i = 0; i < kValues; ++i) into.amount[i] += from.amount[i];
}

// A row of the key adds its values into the held one, else it is appended.
ReportRow* Merge(CodeRows& rows, const ReportRow& row) {
  ReportRow* held = rows.Find(row);
  if (held) {
    AddValues(*held, row);
  } else {
    rows.Append(row);
  }
  // Null means the row was new and has just been appended; the site count relies on this.
  return held;
}

}  // namespace code_summary

void CollectCodeSummary(CReportBuilder& b, const _REP_FILTER& request, const CodeSection& section) {
  using namespace code_summary;
  StartCollector(b, request);
  CodeRows report(b.rows, section.byText);
  // Each site's rows merged by code, and its largest single charge (the first met of
  // equal ones), made on the walk's threads and added up in register order.
  struct SiteRows {
    std::vector<ReportRow> rows;
    double largest = 0;
  };
  // Sized before the walk so that each site fills its own slot by index and the vector never grows
  // under the threads.
  std::vector<SiteRows> sites(g_EnterpriseRegister.size());
  const auto prepare = [&](size_t at, EnterpriseData& site, const PeriodRange& periods) {
    SiteRows& own = sites[at];
    CodeRows file(own.rows, section.byText);
    std::vector<ReportRow> periodRows;
    ForEachListedPeriod(site, periods, [&](PeriodData& period) {
      if (!section.hasRows(period)) return;
      RecalcForReport(site, period);
      section.rowsOf(period, periodRows);
      for (const ReportRow& row : periodRows) {
        // Taken from the single row before merging, since a merged row holds sums.
        own.largest = std::max(own.largest, row.amount[4]);
        Merge(file, row);
      }
      // The section appends to this list, so rows left in it would be counted again with the next
      // period.
      periodRows.clear();
    });
  };
  WalkSelectedSitesPrepared(b, request, prepare, [&](size_t at, EnterpriseData& site, const PeriodRange&) {
    SiteRows own = std::move(sites[at]);
    if (own.largest > b.amounts[0]) {
      b.amounts[0] = own.largest;
      b.filter_text = site.INN;
    }
    for (ReportRow& row : own.rows) {
      // Three sites with one code: the first appends its row with 1, the other two raise it to 3.
      row.num[1] = 1;
      if (ReportRow* held = Merge(report, row)) ++held->num[1];
    }
  });
}

bool WritePollutantSheet(CReportBuilder& b, const char* title, const char* const massHeads[3],
                         const char* const chargeHeads[3]) {
  if (!HasRowsToWrite(b)) return false;
  SortReportRowsByFirstNumber(b.rows);
  const long n = static_cast<long>(b.rows.size());
  // Data starts at row 9, so three rows end at row 11, n + 8.
  ReportSheet sheet(n + 8, 11);
  sheet.MoneyColumns(8, 4);
  WriteSummaryTitle(sheet, title, b);
  sheet.Texts(5, 1, {"Крупнейший:", "", "ИНН"});
  sheet.Text(5, 4, ShownInn(b.filter_text));
  sheet.Text(5, 6, "Сумма");
  sheet.Money(5, 7, b.amounts[0]);
  sheet.Text(7, 4, "Масса, Т");
  sheet.Text(7, 8, "Начислено, руб.");
  sheet.Texts(8, 1, {"Код", "Наименование", "Объектов", "Всего"});
  sheet.Texts(8, 5, {massHeads[0], massHeads[1], massHeads[2], "Всего"});
  sheet.Texts(8, 9, {chargeHeads[0], chargeHeads[1], chargeHeads[2]});
  long line = 9;
  for (const ReportRow& row : b.rows) {
    sheet.Integer(line, 1, row.num[0]);
    sheet.Text(line, 2, row.text[1]);
    sheet.Integer(line, 3, row.num[1]);
    for (int i = 0; i < code_summary::kValues; ++i) sheet.Number(line, 4 + i, row.amount[i]);
    ++line;
  }
  sheet.Colour(7, 4, n + 2, 1, 36);
  sheet.Colour(9, 5, n, 3, 35);
  sheet.Colour(7, 8, n + 2, 1, 36);
  sheet.Colour(9, 9, n, 3, 35);
  // Painted after the bands in columns 4 and 8, which also cross row 8, so the heading keeps one
  // colour.
  sheet.Colour(8, 1, 1, 11, 37);
  sheet.TextFormat(5, 4, 1, 1);
  sheet.Show(ReportBookName(title, b.title));
  return true;
}
