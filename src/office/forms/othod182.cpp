#include "office/forms/othod182.h"

#include <vector>

#include "calc/waste_calc.h"
#include "common/global_state.h"
#include "common/message_pump.h"
#include "common/number_format.h"
#include "office/forms/form_fields.h"
#include "office/forms/form_common.h"
#include "office/word_cell_writers.h"
#include "refbooks/waste_catalog.h"

namespace othod182 {

using namespace form_fields;

// Part II's first payment column, after the rate and the seven factors.
const int kPayColumn = 13;

CString NumberOrDash(double value) { return value > 0 ? FormatNumber(value) : CString("-"); }

void SetWait(_DECL_CALC& decl, int rows, const char* text) {
  if (FormProgress* progress = ProgressOf(decl)) {
    progress->SetCount(rows);
    progress->SetText(text);
  }
}

void PutSheetNumber(_DECL_CALC& decl, int before) {
  // The counter goes up even when the number is not printed, because FillTitlePageCounts may print
  // it as the page count.
  ++decl.int_a;
  if (!decl.form_flag_3) return;
  WordDriver number = DocumentTable(decl, before + 1);
  WordPutCharsInCells(number, FormatFixedWidth(decl.int_a, 3, ' '), 2, 1);
}

void PutMarks(WordDriver& marks, int row, bool first) {
  PutText(marks, row, 1, first ? "V" : "-", 0);
  PutText(marks, row, 4, first ? "-" : "V", 0);
}

void FillPartOneHeader(_DECL_CALC& decl, int before, const WasteBlock& block, const _DECL_OBJ_CALC& item,
                       bool withoutKind, bool specialPlacement, const _WSO_REC& site) {
  PutSheetNumber(decl, before);
  WordDriver frame = DocumentTable(decl, before + 2);
  NestedTables nested(frame);
  {
    WordDriver permit = nested[1];
    const bool has = block.R != 0;
    WordPutCellRow1(permit, has ? block.RS.Format("%d.%m.%Y") : CString("-"), 1, 0, 0);
    WordPutCellRow1(permit, has ? block.RN : CString("-"), 3, 0, 0);
    WordPutCellRow1(permit, has ? block.RE.Format("%d.%m.%Y") : CString("-"), 5, 0, 0);
  }
  // The last entry of goro_v supplies the text; GRORO serves when the list is empty.
  PutText(frame, 2, 2, site.goro_v.empty() ? site.GRORO : site.goro_v.back().GN, 0);
  PutText(frame, 3, 2, site.n, 0);
  PutText(frame, 5, 2, site.a, 0);
  if (decl.form_flag_2 && !withoutKind) {
    PutText(frame, 6, 1, "* Источник образования отходов", 0);
    PutText(frame, 6, 2, item.name + ". " + item.address, 120);
  }
  WordDriver marks = nested[2];
  PutMarks(marks, 1, withoutKind);
  PutMarks(marks, 4, specialPlacement);
}

// The catalogue entry of a row; a row without a current code takes the one found.
_FKKO_REC CatalogueEntry(WasteRow& row) {
  if (!row.F4.IsEmpty()) return FindFkko(row.F4, row.O);
  _FKKO_REC entry = FindFkko(row.F, row.O);
  // Kept in the block's own row, so a later look-up with a code found here goes by F4.
  row.F4 = entry.get_F4();
  return entry;
}

long SelectionLine(_DECL_CALC& decl) {
  VARIANT line = WordDispGet401(SelectionOf(decl), 10);
  return line.lVal;
}

// Row r of part I; gives the lines by which the name made the row grow.
int PutPartOneRow(_DECL_CALC& decl, WordDriver& t, int r, bool last, WasteRow& row, const WasteBlock& block) {
  PutText(t, r, 1, DecimalText(r - 1), 2);
  const _FKKO_REC entry = CatalogueEntry(row);
  if (!last) {
    WordDriver cell(WordDispCell(t, r, 2));
    WordDispSelect(cell);
    VARIANT one = ArgLong(1);
    // The inserted row will take the next waste. The selection is left in it, below the name about
    // to be written, and so serves as a marker for measuring.
    WordDispCall537(SelectionOf(decl), &one);
  } else {
    VARIANT* o = &g_OptionalArg;
    // After the last waste no row is added; the selection moves down instead to act as the marker.
    WordDispCall503(SelectionOf(decl), o, o, o);
  }
  const long before = SelectionLine(decl);
  PutText(t, r, 2, row.SN.IsEmpty() ? entry.find_text : row.SN, 0);
  const long after = SelectionLine(decl);
  PutText(t, r, 3, entry.find_code, 13);
  PutText(t, r, 4, "тонна", 6);
  PutText(t, r, 5, row.O >= 5 ? CString("5") : DecimalText(row.O), 0);
  if (block.R == 0) PutText(t, r, 6, "-", 0);
  else PutText(t, r, 6, NumberOrDash(row.LR), 10);
  // The quarter's masses as its payment charged them, the same as part II's.
  const double values[] = {row.*MassInLimit2 + row.*MassInLimit1,
                           row.*MassOverLimit,
                           row.OS,
                           row.OP,
                           row.*UsedCalc,
                           row.*NeutralisedOwnCalc,
                           row.*NeutralisedOutCalc,
                           row.*PlacedOutCalc};
  // The eight masses go to columns 7 to 14 in the order of the array.
  for (int k = 0; k < 8; ++k) PutText(t, r, 7 + k, NumberOrDash(values[k]), 10);
  return static_cast<int>(after - before);
}

CString YearIndex(const _DECL_OBJ_CALC& item, int16_t year) {
  // Only 2003 and 2005 have an index of their own; any other year prints 1.
  if (year == 2003) return FormatNumber(item._I2003);
  if (year == 2005) return FormatNumber(item._I2005);
  return "1";
}

void PutPartTwoRow(WordDriver& t, int r, int grownLines, const WasteRow& row, const _DECL_OBJ_CALC& item) {
  PutText(t, r, 1, DecimalText(r - 1), 2);
  PutText(t, r, 2, NumberOrDash(row.*MassOverLimit + row.*MassInLimit2 + row.*MassInLimit1), 10);
  if (grownLines > 0) {
    WordDriver cell(WordDispCell(t, r, 2));
    WordDriver range(WordDispGet0(cell));
    for (int k = 0; k < grownLines; ++k) WordDispInsertParagraphAfter(range);
  }
  PutText(t, r, 3, NumberOrDash(row.*MassInLimit2 + row.*MassInLimit1), 10);
  PutText(t, r, 4, NumberOrDash(row.*MassOverLimit), 10);
  PutText(t, r, 5, NumberOrDash(row.H3Y), 10);
  PutText(t, r, 6, NumberOrDash(row._N), 10);
  // The factors the payment was computed with, so that they give the row's sums.
  PutText(t, r, 7, FormatNumber(row.k_over), 0);
  PutText(t, r, 8, FormatNumber(item._P), 5);
  // WasteProtectedFactor is asked only where UO is set; otherwise the column shows a dash.
  PutText(t, r, 9, item.UO != 0 ? FormatNumber(WasteProtectedFactor(item._O, true, row)) : CString("-"), 5);
  PutText(t, r, 10, YearIndex(item, row._Y), 5);
  PutText(t, r, 11, FormatNumber(row.K03), 5);
  PutText(t, r, 12, FormatNumber(WasteKstFactor(row)), 5);
  PutText(t, r, kPayColumn, FormatMoney(row.*PayInLimit1 + row.*PayInLimit2), 10);
  PutText(t, r, kPayColumn + 1, FormatMoney(row.*PayOverLimit), 10);
  PutText(t, r, kPayColumn + 2, FormatMoney(row.amount(false)), 10);
}

}  // namespace othod182

void PrintOthod182(_DECL_CALC& decl, WasteBlock& block, const _DECL_OBJ_CALC& item, bool withoutKind,
                   bool specialPlacement, const _WSO_REC& site) {
  using namespace othod182;
  std::vector<WasteRow>& rows = block.rows;
  const int n = static_cast<int>(rows.size());
  int before = InsertFormTemplate(decl, "othod182_l.dot");
  FillPartOneHeader(decl, before, block, item, withoutKind, specialPlacement, site);
  WordDriver first = DocumentTable(decl, before + 4);
  SkipFormTail(decl);
  SetWait(decl, n, "ПЛАТЕЖИ: отходы. Часть I");
  std::vector<int> grown;
  for (int i = 0; i < n; ++i) {
    if (!g_bKeepRunning) return;
    PumpPendingMessages();
    ShowFormProgress(decl, i);
    // One entry is added per row, and a cancelled job returns before part II, so grown[i] exists
    // there for each row.
    grown.push_back(PutPartOneRow(decl, first, i + 2, i + 1 == n, rows[i], block));
  }
  GoToDocumentEnd(decl);
  VARIANT sectionBreak = ArgLong(2);
  WordDispCall122(SelectionOf(decl), &sectionBreak);

  SetWait(decl, n, "ПЛАТЕЖИ: отходы,  Ч. II");
  before = InsertFormTemplate(decl, "othod182_2l.dot");
  PutSheetNumber(decl, before);
  WordDriver second = DocumentTable(decl, before + 3);
  // With 5 wastes 4 rows are added, the wastes fill rows 2 to 6 and the totals go to row 7.
  if (n > 1) InsertRowsBelowRow(decl, second, 2, n - 1);
  SkipFormTail(decl);
  double totals[3] = {0, 0, 0};
  for (int i = 0; i < n; ++i) {
    PumpPendingMessages();
    ShowFormProgress(decl, i);
    const WasteRow& row = rows[i];
    PutPartTwoRow(second, i + 2, grown[i], row, item);
    // The totals add the same expressions that PutPartTwoRow prints in columns 13 to 15, so each
    // sum belongs to the column above it.
    totals[0] += row.*PayInLimit1 + row.*PayInLimit2;
    totals[1] += row.*PayOverLimit;
    totals[2] += row.amount(false);
  }
  for (int k = 0; k < 3; ++k) PutText(second, n + 2, kPayColumn + k, FormatMoney(totals[k]), 10);
}
