/*
 * Appends a yearly discharge form to the Word document and fills its pollutant table, one function
 * per template. Both pick the item's VD or LV block, let BeginForm insert the template and write
 * its header tables, then write the rows through shared column helpers while a Totals adds up the
 * payments. The footer comes last. Row 1 is left to the template, so line n stands in row n + 1. A
 * cancelled job returns early and leaves in the document what it has written.
 */
#include "office/forms/discharge_forms.h"

#include <algorithm>

#include "common/message_pump.h"
#include "common/number_format.h"
#include "office/forms/form_common.h"

namespace discharge_forms {

// The total is added from the three payments themselves, not from the amount(0) that a row prints
// in its last column.
struct Totals {
  double norm = 0, limit = 0, over = 0, total = 0;
  void Add(const DischargeRow& r) {
    norm += r.pay_norm;
    limit += r.pay_temp;
    over += r.pay_over;
    total += r.pay_norm + r.pay_temp + r.pay_over;
  }
};

CString Positive(double value) { return value > 0 ? FormatNumber(value) : CString("-"); }

// Columns 3 to 9, 13 and 14 of a pollutant line, the same in both forms but column 4.
void PutCommon(WordDriver& t, int r, const DischargeRow& row, const _DECL_OBJ_CALC& item, const DischargeBlock& block,
               bool storm, bool volumeOverNorm) {
  // With block.R at 0 columns 3 and 4 both show a dash. With volumeOverNorm, V must also exceed P:
  // P = 2 and V = 1.5 print 2 and "-", while without the flag 1.5 is printed.
  PutText(t, r, 3, block.R != 0 && row.P > 0 ? FormatNumber(row.P) : CString("-"), 9);
  const bool volume = block.R != 0 && row.V > 0 && (!volumeOverNorm || row.V > row.P);
  PutText(t, r, 4, volume ? FormatNumber(row.V) : CString("-"), 9);
  PutText(t, r, 5, FormatNumber(row.M), 9);
  PutText(t, r, 6, FormatNumber(row.mass_norm), 9);
  PutText(t, r, 7, FormatNumber(row.mass_temp), 9);
  PutText(t, r, 8, FormatNumber(row.mass_over), 9);
  PutText(t, r, 9, Positive(row._N), 9);
  // The item's VK applies only to rows with C equal to 1 outside the storm block; elsewhere 1 is
  // printed.
  PutText(t, r, 13, row.C == 1 && !storm ? FormatNumber(item.VK) : CString("1"), 9);
  PutText(t, r, 14, item.UO != 0 ? FormatNumber(item._O) : CString("1"), 9);
}

void PutSums(WordDriver& t, int r, int first, const Totals& s, int fit) {
  PutText(t, r, first, FormatMoney(s.norm), fit);
  PutText(t, r, first + 1, FormatMoney(s.limit), fit);
  PutText(t, r, first + 2, FormatMoney(s.over), fit);
  PutText(t, r, first + 3, FormatMoney(s.total), fit);
}

void PutXs(WordDriver& t, int r, int from, int to) {
  for (int column = from; column <= to; ++column) PutText(t, r, column, "X", 0);
}

// Template, header tables and the cleaned insertion point; gives the pollutant table.
WordDriver BeginForm(_DECL_CALC& decl, const _DECL_OBJ_CALC& item, const DischargeBlock& block, const char* file,
                     bool storm) {
  // The table count from before the insertion is the base of the indexes below: with 5 tables
  // already in the document the permits are table 8 and the pollutants table 10.
  const int before = InsertFormTemplate(decl, file);
  PutCategoryAndObject(decl, before, item, storm ? " (неорганизованный сброс на рельеф)" : "");
  WordDriver permits = DocumentTable(decl, before + 3);
  PutPermit(permits, block.R, block.RN, block.RD, block.RS, block.RE, false);
  WordDriver table = DocumentTable(decl, before + 5);
  SkipFormTail(decl);
  return table;
}

// One row more below the table's last row.
void AddLastRow(_DECL_CALC& decl, WordDriver& t) {
  // Unlike AddTableRow this adds below the total line, so the total is no longer the last row and
  // no data line can be added with AddTableRow afterwards.
  WordDriver rows(WordDispGet101(t));
  InsertRowsBelowRow(decl, t, static_cast<int>(WordDispGetCount(rows)), 1);
}

// The corrected rows after the total line: their sum, "в том числе:" and one line each.
void PutCorrections(_DECL_CALC& decl, WordDriver& t, int lines, const std::vector<DischargeRow>& corrected,
                    double sum) {
  // The total line stands in row lines + 2, and next() steps past it before writing. With 3 lines
  // the total is row 5, numbered 4, and the first row added here is row 6, numbered 5.
  int r = lines + 2;
  auto next = [&] {
    AddLastRow(decl, t);
    ++r;
    PutText(t, r, 1, DecimalText(r - 1), 0);
  };
  next();
  PutText(t, r, 2,
          "Всего по всем выпускам по тем загрязняющим веществам, по которым осуществляется корректировка "
          "размера платы,",
          0);
  PutXs(t, r, 3, 19);
  PutText(t, r, 20, FormatMoney(sum), 8);
  next();
  PutText(t, r, 2, "в том числе:", 0);
  PutXs(t, r, 3, 20);
  for (const DischargeRow& row : corrected) {
    next();
    PutText(t, r, 2, row.ref_name, 0);
    PutXs(t, r, 3, 19);
    PutText(t, r, 20, FormatMoney(row.amount(2)), 8);
  }
}

}  // namespace discharge_forms

bool PrintDischargeForm2019(_DECL_CALC& decl, int32_t index, bool storm) {
  using namespace discharge_forms;
  const _DECL_OBJ_CALC& item = decl.items.at(index);
  const DischargeBlock& block = storm ? item.LV : item.VD;
  if (block.rows.empty()) return false;
  WordDriver t = BeginForm(decl, item, block, "sbros31.dot", storm);

  std::vector<int32_t> outlets;
  std::vector<DischargeRow> corrected;
  double correctionSum = 0;
  for (const DischargeRow& row : block.rows) {
    // Each outlet number is kept once, in the order in which the rows first name it, and the
    // outlets are printed in that order.
    if (std::find(outlets.begin(), outlets.end(), row.NV) == outlets.end()) outlets.push_back(row.NV);
    if (row.KOR > 0) {
      corrected.push_back(row);
      // Payments of 100, 20 and 0 with a KOR of 30 add 90.
      correctionSum += row.pay_norm + row.pay_temp + row.pay_over - row.KOR;
    }
  }
  Totals grand;
  int lines = 0;
  std::vector<DischargeRow> rows;
  for (size_t s = 0; s < outlets.size(); ++s) {
    if (!g_bKeepRunning) return false;
    PumpPendingMessages();
    ShowFormProgress(decl, static_cast<int>(s));
    int heading = 0;
    if (decl.form_flag_1) {
      // The first line uses the data row the template brings; each later line needs a row of its
      // own, added above the total.
      if (lines > 0) AddTableRow(decl, t);
      heading = ++lines + 1;
      PutText(t, heading, 1, DecimalText(lines), 0);
    }
    Totals outlet;
    block.select_rows(rows, outlets[s]);
    for (const DischargeRow& row : rows) {
      if (lines > 0) AddTableRow(decl, t);
      const int r = ++lines + 1;
      PutText(t, r, 1, DecimalText(lines), 0);
      PutText(t, r, 2, row.ref_name, 0);
      PutCommon(t, r, row, item, block, storm, !storm);
      PutText(t, r, 10, FormatNumber(row.mult_norm), 9);
      PutText(t, r, 11, FormatNumber(row.mult_temp), 9);
      PutText(t, r, 12, FormatNumber(row.mult_over), 9);
      PutText(t, r, 15, FormatNumber(row.k_vo), 9);
      PutText(t, r, 16, FormatNumber(row.k_year), 9);
      PutText(t, r, 17, FormatMoney(row.pay_norm), 9);
      PutText(t, r, 18, FormatMoney(row.pay_temp), 9);
      PutText(t, r, 19, FormatMoney(row.pay_over), 9);
      PutText(t, r, 20, FormatMoney(row.amount(0)), 9);
      outlet.Add(row);
      grand.Add(row);
    }
    if (!decl.form_flag_1) continue;
    // Merged only after the outlet's rows are in: Word gives a row inserted below another the same
    // cells, so a heading merged earlier would pass its joined cell on. Columns 2 to 17 become
    // one.
    MergeCellsRight(decl, t, heading, 2, 15);
    CString text;
    text.Format("Выпуск: %s № %ld ОКТМО выпуска: %s", rows.front().NAMEV.GetString(),
                static_cast<long>(rows.front().NV), item.M.GetString());
    PutText(t, heading, 2, text, 0);
    AddTableRow(decl, t);
    const int r = ++lines + 1;
    PutText(t, r, 1, DecimalText(lines), 0);
    PutText(t, r, 2, "Итого:", 0);
    PutXs(t, r, 3, 16);
    PutSums(t, r, 17, outlet, 8);
  }
  // With the split on, two outlets of 3 and 2 pollutants take 5 + 4 = 9 lines, so the grand total
  // goes to row 11 and is numbered 10.
  PutText(t, lines + 2, 1, DecimalText(lines + 1), 0);
  PutSums(t, lines + 2, 17, grand, 8);
  if (!corrected.empty()) PutCorrections(decl, t, lines, corrected, correctionSum);
  fillColontitul_3(decl);
  return true;
}

bool PrintDischargeForm2018(_DECL_CALC& decl, int32_t index, bool storm) {
  using namespace discharge_forms;
  const _DECL_OBJ_CALC& item = decl.items.at(index);
  const DischargeBlock& block = storm ? item.LV : item.VD;
  if (block.rows.empty()) return false;
  WordDriver t = BeginForm(decl, item, block, "sbros3.dot", storm);
  const int n = static_cast<int>(block.rows.size());
  // Row 2 of the template serves the first pollutant, so n - 1 rows are added at once: 4
  // pollutants fill rows 2 to 5 and the total goes to row 6.
  if (n > 1) InsertRowsBelowRow(decl, t, 2, n - 1);
  if (FormProgress* progress = ProgressOf(decl)) progress->SetCount(n);
  Totals grand;
  for (int i = 0; i < n; ++i) {
    if (!g_bKeepRunning) return false;
    PumpPendingMessages();
    ShowFormProgress(decl, i);
    const DischargeRow& row = block.rows[i];
    const int r = i + 2;
    PutText(t, r, 1, DecimalText(i + 1), 0);
    PutText(t, r, 2, row.ref_name, 0);
    PutCommon(t, r, row, item, block, storm, true);
    // Fixed multipliers, where the 2019 form prints the row's own mult_norm, mult_temp and
    // mult_over.
    PutText(t, r, 10, "1", 9);
    PutText(t, r, 11, "5", 9);
    PutText(t, r, 12, "25", 9);
    PutText(t, r, 15, FormatMoney(row.pay_norm), 9);
    PutText(t, r, 16, FormatMoney(row.pay_temp), 9);
    PutText(t, r, 17, FormatMoney(row.pay_over), 9);
    PutText(t, r, 18, FormatMoney(row.amount(0)), 9);
    grand.Add(row);
  }
  PutSums(t, n + 2, 15, grand, 9);
  fillColontitul_3(decl);
  return true;
}
