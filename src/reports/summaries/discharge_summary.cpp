// Report 510: the water-discharge section of the selected sites per pollutant, with the
// number of sites that discharge it and the enterprise of the largest single charge.

#include <algorithm>
#include <unordered_map>

#include "model/enterprise_data.h"
#include "office/report_sheet.h"
#include "payments/report_builder.h"
#include "reports/summary_frame.h"

namespace discharge_summary {

constexpr int kValues = 8;

// Rows by pollutant code (num 0) in the order first met.
class CodeRows {
 public:
  explicit CodeRows(std::vector<ReportRow>& rows) : rows_(rows) {}
  // The row of the code, or null.
  ReportRow* Find(int32_t code) {
    const auto found = index_.find(code);
    return found == index_.end() ? nullptr : &rows_.at(found->second);
  }
  void Append(const ReportRow& row) {
    index_[row.num[0]] = rows_.size();
    rows_.push_back(row);
  }

 private:
  std::vector<ReportRow>& rows_;
  std::unordered_map<int32_t, size_t> index_;
};

void AddValues(ReportRow& into, const ReportRow& from) {
  for (int i = 0; i < kValues; ++i) into.amount[i] += from.amount[i];
}

// One discharge row's masses and charges.
ReportRow ValuesOf(const DischargeRow& d) {
  ReportRow row;
  row.num[0] = d.C;
  const double values[kValues] = {d.M, d.mass_norm, d.mass_temp, d.mass_over,
                                  d.amount(2), d.pay_norm, d.pay_temp, d.pay_over};
  std::copy(values, values + kValues, row.amount);
  return row;
}

}  // namespace discharge_summary

void CReportBuilder::Fill_Rep_510(_REP_FILTER request) {
  using namespace discharge_summary;
  StartCollector(*this, request);
  CodeRows report(rows);
  WalkSelectedSites(*this, request, [&](EnterpriseData& site, const PeriodRange& periods) {
    std::vector<ReportRow> fileRows;
    CodeRows file(fileRows);
    ForEachListedPeriod(site, periods, [&](PeriodData& period) {
      if (period.LV.rows.empty() && period.VD.rows.empty()) return;
      RecalcForReport(site, period);
      for (const DischargeBlock* block : {&period.LV, &period.VD}) {
        for (const DischargeRow& d : block->rows) {
          const ReportRow values = ValuesOf(d);
          if (values.amount[4] > amounts[0]) {
            amounts[0] = values.amount[4];
            filter_text = site.INN;
          }
          if (ReportRow* held = file.Find(d.C)) {
            AddValues(*held, values);
          } else {
            ReportRow first = values;
            first.text[1] = d.ref_name;
            file.Append(first);
          }
        }
      }
    });
    for (ReportRow& row : fileRows) {
      if (ReportRow* held = report.Find(row.num[0])) {
        AddValues(*held, row);
        ++held->num[1];
      } else {
        row.num[1] = 1;
        report.Append(row);
      }
    }
  });
}

void CReportBuilder::Make_Rep_510() {
  if (!HasRowsToWrite(*this)) return;
  std::sort(rows.begin(), rows.end(), [](const ReportRow& a, const ReportRow& b) { return a.num[0] < b.num[0]; });
  const long n = static_cast<long>(rows.size());
  ReportSheet sheet(n + 8, 11);
  WriteSummaryTitle(sheet, "Раздел СБРОС", *this);
  sheet.Texts(5, 1, {"Крупнейший:", "", "ИНН"});
  sheet.Text(5, 4, filter_text);
  sheet.Text(5, 6, "Сумма");
  sheet.Number(5, 7, amounts[0]);
  sheet.Text(7, 4, "Масса, Т");
  sheet.Text(7, 8, "Начислено, руб.");
  sheet.Texts(8, 1, {"Код", "Наименование", "Объектов", "Всего", "НДС", "ВСВ", "Сверх лим.", "Всего", "НДС", "ВСС",
                     "Сверх лим."});
  long line = 9;
  for (const ReportRow& row : rows) {
    sheet.Integer(line, 1, row.num[0]);
    sheet.Text(line, 2, row.text[1]);
    sheet.Integer(line, 3, row.num[1]);
    for (int i = 0; i < discharge_summary::kValues; ++i) sheet.Number(line, 4 + i, row.amount[i]);
    ++line;
  }
  sheet.Colour(7, 4, n + 2, 1, 36);
  sheet.Colour(7, 8, n + 2, 1, 36);
  if (n > 0) {
    sheet.Colour(9, 5, n, 3, 35);
    sheet.Colour(9, 9, n, 3, 35);
  }
  sheet.Colour(8, 1, 1, 11, 37);
  sheet.TextFormat(5, 4, 1, 1);
  sheet.Show();
}
