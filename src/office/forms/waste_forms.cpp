/*
 * Fills one waste group's form in Word in two parts, both driven by the same rows. PrintForm
 * inserts the first template, fills its permit, site and mark tables and writes the masses; then
 * it inserts the second, writes the payments and sums them into a closing row. Tables are found by
 * counting on from the number InsertFormTemplate returns, so the offsets must agree with the order
 * of tables in the templates. The two public functions differ only in the Layout they pass.
 */
#include "office/forms/waste_forms.h"

#include "common/message_pump.h"
#include "common/number_format.h"
#include "office/forms/form_common.h"
#include "office/word_cell_writers.h"
#include "refbooks/waste_catalog.h"

namespace waste_forms {

struct Layout {
  const char* partOne;
  const char* partTwo;
  bool withYear;  // part II has the year's coefficient before the payments
};

// Zero, a negative value and NaN all fail the test and print the filler.
CString PositiveOr(double value, const char* filler) { return value > 0 ? FormatNumber(value) : CString(filler); }

// 8 and 9 come out as Roman numerals, values below 5 as their own digits, and the rest, such as 6,
// as "5".
CString HazardClass(int16_t o) {
  if (o == 8) return "IV";
  if (o == 9) return "V";
  return o < 5 ? DecimalText(o) : CString("5");
}

// The register number of the site and whether it counts as registered.
bool RegisterOf(const _WSO_REC& site, CString& text) {
  text.Empty();
  if (!site.goro_v.empty()) {
    const _WSO_PLACE& last = site.goro_v.back();
    // Only the last place counts: once its PTE is set, the answer is false with an empty text, and
    // GRORO is not consulted.
    if (last.PTE.GetTime() != 0) return false;
    text = last.GN;
    return true;
  }
  text = site.GRORO;
  return !text.IsEmpty();
}

void SetWait(_DECL_CALC& decl, int rows, const char* text) {
  if (FormProgress* progress = ProgressOf(decl)) {
    progress->SetCount(rows);
    progress->SetText(text);
  }
}

// Fills columns 2 to 12; PrintForm writes the line number into column 1.
void PutPartOneRow(WordDriver& t, int r, const WasteRow& row, const _FKKO_REC& entry, const WasteBlock& block) {
  PutText(t, r, 2, row.SN.IsEmpty() ? entry.find_text : row.SN, 0);
  PutText(t, r, 3, entry.find_code, 0);
  PutText(t, r, 4, HazardClass(row.O), 0);
  // With R at 0 the column gets a single dash, even when LR, L2R or R2 is set.
  if (block.R != 0) {
    PutText(t, r, 5, PositiveOr(row.LR, "-"), 10);
    if (block.R2 != 0) PutText(t, r, 5, PositiveOr(row.L2R, "-"), 10, true);
  } else {
    PutText(t, r, 5, "-", 10);
  }
  PutText(t, r, 6, PositiveOr(row.OS, ""), 10);
  PutText(t, r, 7, PositiveOr(row.mass_used, "-"), 10);
  PutText(t, r, 8, PositiveOr(row.mass_neutr + row.mass_neutr_out, "-"), 10);
  PutText(t, r, 9, PositiveOr(row.OP, "-"), 10);
  PutText(t, r, 10, PositiveOr(row.H3Y, "-"), 10);
  PutText(t, r, 11, PositiveOr(row.mass_tko_free, "-"), 10);
  const double placed = row.mass_over + row.mass_lim1 + row.mass_lim2;
  // The three masses print as one sum: 1 over, 2 and 0.5 within the limits give 3.5. A positive
  // mass_tko_free turns the cell into a dash, whatever the sum.
  PutText(t, r, 12, placed > 0 && !(row.mass_tko_free > 0) ? FormatNumber(placed) : CString("-"), 10);
}

void PutPartTwoRow(WordDriver& t, int r, int line, const WasteRow& row, const WasteBlock& block,
                   const _DECL_OBJ_CALC& item, const Layout& layout) {
  const bool charged = !(row.mass_tko_free > 0);
  // Prints what is left of a limit mass after its share: 5 less 2 gives 3, while 5 less 5 gives a
  // dash. Rows with a positive mass_tko_free get the dash in any case.
  auto withinLimit = [&](double limit, double share) {
    return limit - share > 0 && charged ? FormatNumber(limit - share) : CString("-");
  };
  PutText(t, r, 1, DecimalText(line), 2);
  if (block.R != 0) {
    PutText(t, r, 2, withinLimit(row.mass_lim1, row.h3y_1), 12);
    if (block.R2 != 0) PutText(t, r, 2, withinLimit(row.mass_lim2, row.h3y_2), 12, true);
  } else {
    PutText(t, r, 2, "-", 12);
  }
  PutText(t, r, 3, row.mass_over > 0 && charged ? FormatNumber(row.mass_over) : CString("-"), 12);
  PutText(t, r, 4, PositiveOr(row._N, "-"), 10);
  PutText(t, r, 5, "0", 10);
  PutText(t, r, 6, "1", 10);
  PutText(t, r, 7, FormatNumber(row.k_over), 10);
  PutText(t, r, 8, "1", 10);
  PutText(t, r, 9, FormatNumber(row.K03), 10);
  PutText(t, r, 10, row.KST > 0 ? FormatNumber(row.KST) : CString("1"), 10);
  PutText(t, r, 11, item.UO != 0 ? "2" : "1", 10);
  if (layout.withYear) PutText(t, r, 12, FormatNumber(row.k_index), 10);
  // The coefficient takes column 12 when it is printed, so the three payment columns are 13 to 15
  // with it and 12 to 14 without.
  const int pay = layout.withYear ? 13 : 12;
  PutText(t, r, pay, FormatMoney(row.pay_lim1), 10);
  if (block.R2 != 0) PutText(t, r, pay, FormatMoney(row.pay_lim2), 10, true);
  PutText(t, r, pay + 1, FormatMoney(row.pay_over), 10);
  PutText(t, r, pay + 2, FormatMoney(row.amount(false)), 10);
}

void PrintForm(_DECL_CALC& decl, WasteGroup& group, const _DECL_OBJ_CALC& item, const _WSO_REC& site,
               const Layout& layout) {
  const WasteBlock& block = group.block;
  std::vector<WasteRow>& rows = group.block.rows;
  const int n = static_cast<int>(rows.size());

  // The offsets 3, 4, 5 and 7 below all count from this value; it is taken anew for the second
  // template.
  int before = InsertFormTemplate(decl, layout.partOne);
  decl.int_a += 1;
  PutCategoryAndObject(decl, before, item);
  {
    WordDriver permits = DocumentTable(decl, before + 3);
    PutPermit(permits, block.R, block.RN, block.RD, block.RS, block.RE, false);
    if (block.R != 0 && block.R2 != 0) PutPermit(permits, block.R2, block.R2N, block.R2D, block.R2S, block.R2E, true);
    CString registerText;
    const bool registered = RegisterOf(site, registerText);
    WordDriver place = DocumentTable(decl, before + 4);
    PutText(place, 1, 2, registerText, 0);
    PutText(place, 2, 2, site.n, 0);
    PutText(place, 3, 2, site.a, 0);
    WordDriver mark = DocumentTable(decl, before + 5);
    PutText(mark, 1, registered ? 2 : 4, "V", 0);
  }
  WordDriver first = DocumentTable(decl, before + 7);
  SkipFormTail(decl);
  SetWait(decl, n, "ПЛАТЕЖИ: отходы. Часть I");
  for (int i = 0; i < n; ++i) {
    if (!g_bKeepRunning) return;
    PumpPendingMessages();
    ShowFormProgress(decl, i);
    WasteRow& row = rows[i];
    const int r = i + 2;
    PutText(first, r, 1, DecimalText(i + 1), 0);
    _FKKO_REC entry;
    if (row.F4.IsEmpty()) {
      entry = FindFkko(row.F, row.O);
      // The code found is stored in the caller's group, which is why the group is not const;
      // printing the same group again takes the other branch.
      row.F4 = entry.get_F4();
    } else {
      entry = FindFkko(row.F4, row.O);
    }
    // Each row but the last selects its own cell in column 2 before the call on the selection; the
    // last row, or the only one, makes a different call and selects nothing.
    if (i + 1 < n) {
      WordDriver cell(WordDispCell(first, r, 2));
      WordDispSelect(cell);
      VARIANT one = ArgLong(1);
      WordDispCall537(SelectionOf(decl), &one);
    } else {
      VARIANT* o = &g_OptionalArg;
      WordDispCall503(SelectionOf(decl), o, o, o);
    }
    PutPartOneRow(first, r, row, entry, block);
  }

  // The loop above may have moved the selection into part I's table, so it goes back to the end of
  // the document before the next template is inserted.
  DeclWord(decl)->GoToEnd();
  SetWait(decl, n, "ПЛАТЕЖИ: отходы,  Ч. II");
  before = InsertFormTemplate(decl, layout.partTwo);
  decl.int_a += 1;
  WordDriver second = DocumentTable(decl, before + 2);
  // Row 2 already stands for the first line, so only n - 1 rows are added. With 3 lines they fill
  // rows 2 to 4 and the totals go into row 5, that is n + 2.
  if (n > 1) InsertRowsBelowRow(decl, second, 2, n - 1);
  SkipFormTail(decl);
  double withinLimits = 0, over = 0, total = 0;
  for (int i = 0; i < n; ++i) {
    PumpPendingMessages();
    ShowFormProgress(decl, i);
    const WasteRow& row = rows[i];
    PutPartTwoRow(second, i + 2, i + 1, row, block, item, layout);
    withinLimits += row.pay_lim1 + row.pay_lim2;
    over += row.pay_over;
    total += row.amount(false);
  }
  // Must stay the same choice as in PutPartTwoRow, or the totals land under other columns than the
  // payments they sum.
  const int pay = layout.withYear ? 13 : 12;
  PutText(second, n + 2, pay, FormatMoney(withinLimits), 10);
  PutText(second, n + 2, pay + 1, FormatMoney(over), 10);
  PutText(second, n + 2, pay + 2, FormatMoney(total), 10);
  fillColontitul_3(decl);
}

}  // namespace waste_forms

void PrintWasteForm2019(_DECL_CALC& decl, WasteGroup& group, const _DECL_OBJ_CALC& item, bool, bool,
                        const _WSO_REC& site) {
  waste_forms::PrintForm(decl, group, item, site, {"othod31_l.dot", "othod31_2l.dot", true});
}

void PrintWasteForm2018(_DECL_CALC& decl, WasteGroup& group, const _DECL_OBJ_CALC& item, bool, bool,
                        const _WSO_REC& site) {
  waste_forms::PrintForm(decl, group, item, site, {"othod3_l.dot", "othod3_2l.dot", false});
}
