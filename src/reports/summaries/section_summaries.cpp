// Reports 500 to 504: one declaration section of the selected sites summed by code over
// the request's periods (stationary sources, mobile sources, organised discharges, storm
// water, waste), each with its workbook.

#include <algorithm>

#include "common/codes.h"
#include "model/enterprise_data.h"
#include "office/report_sheet.h"
#include "payments/report_builder.h"
#include "refbooks/waste_catalog.h"
#include "reports/sheet_header.h"
#include "reports/summaries/code_summary.h"
#include "reports/summary_frame.h"

namespace section_summaries {

// A row of the masses and charges by limit category, keyed by pollutant code.
template <typename Row>
ReportRow PollutantRow(const Row& r) {
  ReportRow row;
  row.num[0] = r.C;
  row.text[1] = r.ref_name;
  // Amounts 0 to 3 are the mass and its three parts, amounts 4 to 7 the charge and its parts in
  // the same order. The total mass is read from M, while the total charge is summed here: charges
  // of 10, 5 and 20 put 35 into amount 4.
  const double values[8] = {r.M,        r.mass_norm, r.mass_temp, r.mass_over,
                            r.pay_norm + r.pay_temp + r.pay_over, r.pay_norm, r.pay_temp, r.pay_over};
  std::copy(values, values + 8, row.amount);
  return row;
}

// Fits every row type with C, ref_name, M and the mass and pay fields that PollutantRow reads. It
// merges nothing: a code met twice goes out as two rows.
template <typename Rows>
void AppendPollutants(const Rows& rows, std::vector<ReportRow>& out) {
  for (const auto& r : rows) out.push_back(PollutantRow(r));
}

// A section is a flag, a test that the period has rows, and a function that appends them. The flag
// is false where the code is the number in num[0] and true for waste, whose code is the text in
// text[3].
const CodeSection kStationary{
    false, [](const PeriodData& p) { return !p.ST.rows.empty(); },
    [](const PeriodData& p, std::vector<ReportRow>& out) { AppendPollutants(p.ST.rows, out); }};

const CodeSection kDischarges{
    false, [](const PeriodData& p) { return !p.VD.rows.empty(); },
    [](const PeriodData& p, std::vector<ReportRow>& out) { AppendPollutants(p.VD.rows, out); }};

const CodeSection kStormWater{
    false, [](const PeriodData& p) { return !p.LV.rows.empty(); },
    [](const PeriodData& p, std::vector<ReportRow>& out) { AppendPollutants(p.LV.rows, out); }};

// Mass and charge go to amounts 0 and 4, the places of the two totals in PollutantRow; a fuel has
// no parts by limit, so the amounts between and after them stay unset. WriteMobileSummary reads
// the same two.
const CodeSection kMobile{false, [](const PeriodData& p) { return !p.PRB.rows.empty(); },
                          [](const PeriodData& p, std::vector<ReportRow>& out) {
                            for (const MobileSourceRow& r : p.PRB.rows) {
                              ReportRow row;
                              row.num[0] = r.C;
                              row.text[1] = r.fuel_name;
                              row.amount[0] = r.M;
                              row.amount[4] = r.amount;
                              out.push_back(row);
                            }
                          }};

// A waste row under its catalogue entry: by F4, or by F when F4 is empty.
ReportRow WasteCodeRow(const WasteRow& r) {
  // Code, name and class are taken from the entry found, not from the data row, so rows whose
  // codes lead to one entry carry the same code.
  const _FKKO_REC entry = FindFkko(r.F4.IsEmpty() ? r.F : r.F4, r.O);
  ReportRow row;
  row.text[3] = entry.find_code;
  row.text[1] = entry.find_text;
  row.text[4] = entry.kl;
  // The total needs both parts first: limit masses 2 and 3 with 4 above the limit give 5, 4 and
  // then 9 in amount 0.
  row.amount[1] = r.mass_lim1 + r.mass_lim2;
  row.amount[2] = r.mass_over;
  row.amount[0] = row.amount[1] + row.amount[2];
  row.amount[3] = r.OS + r.OP;
  row.amount[4] = r.amount(false);
  row.amount[5] = r.pay_lim1 + r.pay_lim2;
  row.amount[6] = r.pay_over;
  return row;
}

const CodeSection kWaste{true, [](const PeriodData& p) { return !p.OT.rows.empty(); },
                         [](const PeriodData& p, std::vector<ReportRow>& out) {
                           for (const WasteRow& r : p.OT.rows) out.push_back(WasteCodeRow(r));
                         }};

// The captions stand in the order of the parts in PollutantRow (norm, temp, over); a change of
// order there has to be made here too.
const char* const kLimits[3] = {"ПДВ", "ВСВ", "Сверх лим."};
const char* const kDischargeLimits[3] = {"НДС", "ВСС", "Сверх лим."};

}  // namespace section_summaries

// The five collectors differ only in the section they pass. Each section lays out its rows in its
// own way, so collected rows have to go to the Write method of the same section.
void CReportBuilder::CollectStationarySummary(_REP_FILTER request) {
  CollectCodeSummary(*this, request, section_summaries::kStationary);
}
void CReportBuilder::CollectMobileSummary(_REP_FILTER request) {
  CollectCodeSummary(*this, request, section_summaries::kMobile);
}
void CReportBuilder::CollectDischargeSummary(_REP_FILTER request) {
  CollectCodeSummary(*this, request, section_summaries::kDischarges);
}
void CReportBuilder::CollectStormWaterSummary(_REP_FILTER request) {
  CollectCodeSummary(*this, request, section_summaries::kStormWater);
}
void CReportBuilder::CollectWasteSummary(_REP_FILTER request) {
  CollectCodeSummary(*this, request, section_summaries::kWaste);
}

// The three pollutant sheets share one layout and differ in title and captions; the caption set is
// passed twice.
void CReportBuilder::WriteStationarySummary() {
  using namespace section_summaries;
  WritePollutantSheet(*this, "Раздел СТАЦИОНАРНЫЕ", kLimits, kLimits);
}
void CReportBuilder::WriteDischargeSummary() {
  using namespace section_summaries;
  WritePollutantSheet(*this, "Раздел ОРГАНИЗОВАННЫЙ СБРОС", kDischargeLimits, kDischargeLimits);
}
void CReportBuilder::WriteStormWaterSummary() {
  using namespace section_summaries;
  WritePollutantSheet(*this, "Раздел НЕОРГАНИЗОВАННЫЙ СБРОС (ЛИВНЕВКА)", kDischargeLimits, kDischargeLimits);
}

void CReportBuilder::WriteMobileSummary() {
  if (!HasRowsToWrite(*this)) return;
  const long n = static_cast<long>(rows.size());
  // Eight heading rows and one row per fuel: with 3 fuels the lines take rows 9 to 11.
  ReportSheet sheet(n + 8, 5);
  sheet.MoneyColumns(5);
  WriteSummaryTitle(sheet, "Раздел ПЕРЕДВИЖНЫЕ", *this);
  // In this summary filter_text is shown as an INN and amounts[0] as the figure beside it. Neither
  // is computed here, so both have to be set before the sheet is written.
  sheet.Text(5, 1, "Крупнейший:");
  sheet.Text(5, 3, ShownInn(filter_text));
  sheet.Number(5, 5, amounts[0]);
  sheet.Texts(7, 4, {"Масса", "Начислено, руб."});
  sheet.Texts(8, 1, {"Код", "Наименование", "Объектов", "Всего", "Всего"});
  long line = 9;
  for (const ReportRow& row : rows) {
    sheet.Integer(line, 1, row.num[0]);
    sheet.Text(line, 2, row.text[1]);
    // The section functions above leave num[1] alone; the number of sites has to come from the
    // collecting step.
    sheet.Integer(line, 3, row.num[1]);
    sheet.Number(line, 4, row.amount[0]);
    sheet.Number(line, 5, row.amount[4]);
    ++line;
  }
  sheet.Colour(8, 1, 1, 5, 37);
  sheet.TextFormat(5, 3, 1, 1);
  sheet.Show(ReportBookName("Раздел ПЕРЕДВИЖНЫЕ", title));
}

// The sort changes the builder's own rows, and the new order stays after the call. Codes compare
// as text, character by character, not as numbers.
void CReportBuilder::WriteWasteSummary() {
  if (!HasRowsToWrite(*this)) return;
  // By catalogue code: the rows carry no other order of their own.
  std::sort(rows.begin(), rows.end(), [](const ReportRow& a, const ReportRow& b) { return a.text[3] < b.text[3]; });
  const long n = static_cast<long>(rows.size());
  ReportSheet sheet(n + 8, 11);
  sheet.MoneyColumns(9, 3);
  WriteSummaryTitle(sheet, "Раздел ОТХОДЫ", *this);
  sheet.Texts(5, 1, {"Крупнейший:", "", "ИНН"});
  sheet.Text(5, 4, ShownInn(filter_text));
  sheet.Text(5, 6, "Сумма");
  sheet.Money(5, 7, amounts[0]);
  sheet.Text(7, 6, "Масса, Т");
  sheet.Text(7, 9, "Начислено, руб.");
  sheet.Texts(8, 1, {"ФККО", "Кл. опасности", "Наименование", "Объектов", "Образовано, т", "Размещено", "Лимит",
                     "Сверх лим.", "Всего", "Лимит", "Сверх лим."});
  long line = 9;
  for (const ReportRow& row : rows) {
    sheet.Text(line, 1, row.text[3]);
    sheet.Text(line, 2, row.text[4]);
    sheet.Text(line, 3, row.text[1]);
    sheet.Integer(line, 4, row.num[1]);
    // Entry k names the amount shown in column 5 + k: column 5 takes amount 3 (OS plus OP),
    // columns 6 to 8 the mass and its parts, columns 9 to 11 the charge and its parts.
    const int order[7] = {3, 0, 1, 2, 4, 5, 6};
    for (int k = 0; k < 7; ++k) sheet.Number(line, 5 + k, row.amount[order[k]]);
    ++line;
  }
  // The arguments are first row, first column, number of rows and of columns, colour. With 3 rows
  // the bands of the totals cover rows 7 to 11; the heading row is painted after them so that its
  // colour wins in row 8.
  sheet.Colour(7, 6, n + 2, 1, 36);
  sheet.Colour(9, 7, n, 2, 35);
  sheet.Colour(7, 9, n + 2, 1, 36);
  sheet.Colour(9, 10, n, 2, 35);
  sheet.Colour(8, 1, 1, 11, 37);
  sheet.TextFormat(5, 4, 1, 1);
  sheet.TextFormat(9, 1, n, 1);
  sheet.Show(ReportBookName("Раздел ОТХОДЫ", title));
}
