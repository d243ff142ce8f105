// Reports 511 to 513: per INN, the masses of one declaration section of the selected
// sites (waste, stationary sources, discharges), and the largest contribution of one
// site's period.

#include "common/codes.h"
#include "common/text_utils.h"
#include "model/enterprise_data.h"
#include "office/report_sheet.h"
#include "payments/report_builder.h"
#include "refbooks/ref_lookups.h"
#include "reports/sheet_header.h"
#include "reports/summary_frame.h"

namespace masses_by_inn {

// The masses of the counted rows of one section into a work row.
void AddWaste(ReportRow& work, const WasteRow& r) {
  // A generated mass below 1e-10, negative sums included, counts as zero, so rounding residue in
  // OS + OP neither lowers the INN's mass nor sets the largest value.
  const double generated = r.OS + r.OP;
  work.amount[0] += generated < 1e-10 ? 0 : generated;
  work.amount[1] += r.P_I + r.P_O + r.P_H + r.P_Z;
  work.amount[2] += r.S_I + r.S_O;
  work.amount[3] += r.mass_lim1 + r.mass_lim2 + r.mass_over;
  // This is a part of the amount just before it, not an addition to it: limits of 2 and 1 with 4
  // above them give amount 3 = 7 and amount 4 = 3.
  work.amount[4] += r.mass_lim1 + r.mass_lim2;
}

// Serves stationary and discharge rows alike, since both carry the mass and its three parts under
// the same field names.
template <typename Row>
void AddLimitParts(ReportRow& work, const Row& r) {
  work.amount[0] += r.M;
  work.amount[1] += r.mass_norm;
  work.amount[2] += r.mass_temp;
  work.amount[3] += r.mass_over;
}

// One pass over a section's rows of one period: the work row, the largest test after
// each counted row, then the merge. `counts` passes over rows the report leaves out.
template <typename Row, typename Add, typename Counts>
void Pass(CReportBuilder& b, InnRows& rows, const EnterpriseData& site, const PeriodData& period,
          const std::vector<Row>& section, int values, bool appendEmpty, Add add, Counts counts) {
  // The work row starts afresh for each period's section, so its first amount is that section's
  // mass alone and can be compared between periods before it is merged into the INN's row.
  ReportRow work;
  work.text[0] = site.INN;
  work.text[1] = site.YN;
  for (const Row& r : section) {
    if (!counts(r)) continue;
    add(work, r);
    // The builder's first amount holds the largest value met so far in the whole walk. The
    // comparison is strict, so of two equal masses the one met first stays. The INN, site number,
    // year and quarter are replaced together with the mass; otherwise the heading would describe a
    // different period than the figure.
    if (work.amount[0] > b.amounts[0]) {
      b.filter_text = site.INN;
      b.counters[2] = site.___I;
      b.counters[3] = period.Y;
      b.counters[4] = period.K;
      b.amounts[0] = work.amount[0];
    }
  }
  // With appendEmpty off, a period whose counted mass is zero creates no row for a new INN, but
  // still merges into a row the INN already has.
  if (appendEmpty || work.amount[0] > 0 || rows.Has(work.text[0])) rows.Merge(work, values);
}

// The counts argument for sections in which no row is left out.
bool Always(const auto&) { return true; }

// Shared by the three reports. Rows 5 and 6 show the largest contribution that Pass left in the
// builder, row 7 the substance, row 8 the headings, and the INN rows follow from row 9.
void WriteMasses(CReportBuilder& b, const char* title, const CString& substance,
                 std::initializer_list<const char*> headers) {
  if (!HasRowsToWrite(b)) return;
  const long n = static_cast<long>(b.rows.size());
  // The report number picks the layout: five mass columns for 511, four for the others. The
  // headings passed in must match that choice.
  const bool waste = b.number == 511;
  ReportSheet sheet(n + 8, 11);
  WriteSummaryTitle(sheet, title, b);
  sheet.Texts(5, 1, {"Крупнейший:", "", "ИНН"});
  sheet.Text(5, 4, InnOfKey(b.filter_text));
  sheet.Text(5, 6, "Масса");
  sheet.Number(5, 7, b.amounts[0]);
  sheet.Text(6, 3, "Пл.№");
  sheet.Integer(6, 4, b.counters[2]);
  sheet.Text(6, 6, "Период");
  CString period;
  period.Format("%ldг %ldкв.", static_cast<long>(b.counters[3]), static_cast<long>(b.counters[4]));
  sheet.Text(6, 7, period);
  sheet.Text(7, 1, substance);
  sheet.Texts(8, 1, headers);
  long line = 9;
  for (const ReportRow& row : b.rows) {
    sheet.Text(line, 1, InnOfKey(row.text[0]));
    // Report 511 shows the placement within the limit before the whole placement.
    const int order[5] = {0, 1, 2, waste ? 4 : 3, 3};
    const int columns = waste ? 5 : 4;
    for (int k = 0; k < columns; ++k) sheet.Number(line, 2 + k, row.amount[order[k]]);
    // The organisation's name follows the last mass column: column 7 in report 511, column 6 in
    // the others.
    sheet.Text(line, 2 + columns, row.text[1]);
    ++line;
  }
  sheet.Colour(8, 1, 1, 6, 37);
  sheet.TextFormat(5, 4, 1, 1);
  // Without rows the range would have a height of zero, so the call is left out.
  if (n > 0) sheet.TextFormat(9, 1, n, 1);
  CString book = title;
  // The sheet title ends with a full stop, which is taken off before the title becomes part of the
  // book name.
  book.TrimRight('.');
  sheet.Show(ReportBookName(book, b.title));
}

}  // namespace masses_by_inn

void CReportBuilder::Fill_Rep_511(_REP_FILTER request) {
  using namespace masses_by_inn;
  StartCollector(*this, request);
  InnRows merged(rows);
  CollectWithProgress(*this, request, [&](BulkProgress& progress) {
    WalkRecalculatedPeriods(
        *this, request, [](const PeriodData& period) { return !period.OT.rows.empty(); },
        [&](EnterpriseData& site, PeriodData& period) {
          // Five amounts are merged because AddWaste fills amounts 0 to 4; the limit reports fill
          // and merge four.
          Pass(*this, merged, site, period, period.OT.rows, 5, true, AddWaste, Always<WasteRow>);
        },
        ListedPeriods::CountedInYear, &progress);
  });
}

void CReportBuilder::Fill_Rep_512(_REP_FILTER request) {
  using namespace masses_by_inn;
  StartCollector(*this, request);
  InnRows merged(rows);
  // A code of zero or less counts every substance; a positive one counts only the rows that carry
  // it.
  const int32_t code = request.subst_code;
  // A positive user number restricts the walk to periods with that UID; zero or less accepts any.
  // The test is made in the period filter, so periods of other users do not reach Pass.
  const int32_t user = request.sel_id;
  const size_t selected = WalkRecalculatedPeriods(
      *this, request,
      [user](const PeriodData& period) { return !period.ST.rows.empty() && (user <= 0 || period.UID == user); },
      [&](EnterpriseData& site, PeriodData& period) {
        Pass(*this, merged, site, period, period.ST.rows, 4, false, AddLimitParts<StationaryEmissionRow>,
             [code](const StationaryEmissionRow& r) { return code <= 0 || r.C == code; });
      });
  // Hands the substance code on to Make_Rep_512 for the heading, and only when the walk selected
  // something.
  if (selected > 0) counters[1] = code;
}

void CReportBuilder::Fill_Rep_513(_REP_FILTER request) {
  using namespace masses_by_inn;
  StartCollector(*this, request);
  InnRows merged(rows);
  WalkRecalculatedPeriods(
      *this, request, [](const PeriodData& period) { return !period.LV.rows.empty() || !period.VD.rows.empty(); },
      [&](EnterpriseData& site, PeriodData& period) {
        // LV and VD go through Pass one after the other. Their masses meet in the same INN row,
        // while the largest contribution is measured for each block on its own.
        for (const DischargeBlock* block : {&period.LV, &period.VD})
          if (!block->rows.empty())
            Pass(*this, merged, site, period, block->rows, 4, true, AddLimitParts<DischargeRow>, Always<DischargeRow>);
      });
}

void CReportBuilder::Make_Rep_511() {
  masses_by_inn::WriteMasses(*this, "Раздел ОТХОДЫ, массы по ИНН.", "",
                             {"ИНН", "Всего, т", "Передано", "Исп./Обез.", "Разм. Лимит, т", "Разм. Всего, т",
                              "Предприятие"});
}

void CReportBuilder::Make_Rep_512() {
  CString substance;
  const int32_t code = counters[1];
  if (code > 0) {
    const PollutantRef found = FindAirPollutant(code);
    // The code of the entry returned is compared with the one asked for, so the name of another
    // entry is never printed beside this code.
    if (found.cod == code)
      substance.Format("Вещество: [%ld] %s", static_cast<long>(code), TextBeforeSemicolon(found.name).GetString());
    else
      substance.Format("Вещество: [%ld] Наименование не определено", static_cast<long>(code));
  }
  masses_by_inn::WriteMasses(*this, "Раздел СТАЦИОНАРНЫЕ, массы по ИНН.", substance,
                             {"ИНН", "Всего, т", "ПДВ", "ВСВ", "Св.Лим.", "Предприятие"});
}

void CReportBuilder::Make_Rep_513() {
  masses_by_inn::WriteMasses(*this, "Раздел СБРОСЫ, массы по ИНН.", "",
                             {"ИНН", "Всего, т", "ПДС", "ВСС", "Св.Лим.", "Предприятие"});
}
