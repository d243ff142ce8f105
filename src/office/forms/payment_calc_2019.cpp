#include "office/forms/payment_calc_2019.h"

#include "common/global_state.h"
#include "common/message_pump.h"
#include "common/number_format.h"
#include "office/forms/form_fields.h"
#include "office/forms/form_common.h"
#include "office/word_cell_writers.h"

namespace payment_calc_2019 {

using namespace form_fields;

const double kPaidThreshold = 0.009;

// A run of nested tables from the first, one per slot of the group.
void PutGroup(NestedTables& page, int first, const _ACCRUAL_REC& r, const AccrualAmount* slots, int count) {
  for (int i = 0; i < count; ++i) PutAmountCells(page, first + i, r.*slots[i]);
}

void FillCalculationPage(_DECL_CALC& decl, NestedTables& page, const _ACCRUAL_REC& r) {
  const double air = r.VP + r.VV + r.VS;
  const double discharge = r.SP + r.SV + r.SS;
  const double waste = r.OL + r.OS;
  const double msw = r.*Kind4A + r.*Kind4B;
  {
    WordDriver oktmo = page[1];
    WordPutCharsInCells(oktmo, OverlayText(r.M, CString(' ', 11)), 1, 1);
  }
  PutAmountCells(page, 2, msw + waste + discharge + air);
  PutAmountCells(page, 3, air);
  PutAmountCells(page, 4, 0);
  PutAmountCells(page, 5, discharge);
  PutAmountCells(page, 6, waste);
  PutAmountCells(page, 7, msw);
  PutKindBlock(page, 9, g_KbkAirStationary, air, {r.VP, r.VV, r.VS});
  PutKindBlock(page, 21, g_KbkDischarge, discharge, {r.SP, r.SV, r.SS});
  PutKindBlock(page, 27, g_KbkWaste, waste, {r.OL, r.OS});
  PutKindBlock(page, 32, g_KbkMunicipalWaste, msw, {r.*Kind4Part});
  if (r.*Deduction[0] > kPaidThreshold) PutGroup(page, 37, r, Deduction, 6);
  if (r.*Due1[0] > kPaidThreshold) PutGroup(page, 43, r, Due1, 6);
  if (r.*Due2[0] > kPaidThreshold) PutGroup(page, 49, r, Due2, 6);
  if (r.*Advance[0] > kPaidThreshold) PutGroup(page, 61, r, Advance, 21);
  PutGroup(page, 82, r, Surcharge, 6);
  if (r.*Overpaid[0] > kPaidThreshold) PutGroup(page, 88, r, Overpaid, 6);
  WordDriver signature = page[94];
  FillSignature(decl, signature, 1);
}

}  // namespace payment_calc_2019

int32_t PrintPaymentCalc2019(_DECL_CALC& decl, const std::vector<_ACCRUAL_REC>& accruals) {
  using namespace payment_calc_2019;
  const int n = static_cast<int>(accruals.size());
  FormProgress* progress = ProgressOf(decl);
  if (progress) progress->SetCount(n);
  InsertFormTemplate(decl, "cplat_pre.dot");
  {
    WordDriver list = DocumentTable(decl, DocumentTableCount(decl));
    FillPaymentCalcCategories(decl, list);
  }
  GoToDocumentEnd(decl);
  InsertPageBreak(decl);
  for (int i = 0; i < n; ++i) {
    if (!g_bKeepRunning) return 0;
    PumpPendingMessages();
    if (progress) progress->SetPosition(i);
    const int before = InsertFormTemplate(decl, "cplat_31.dot");
    decl.int_a += 2;
    WordDriver table = DocumentTable(decl, before + 1);
    NestedTables page(table);
    FillCalculationPage(decl, page, accruals[i]);
    if (i + 1 < n) {
      GoToDocumentEnd(decl);
      InsertPageBreak(decl);
    }
  }
  PrintPaymentCalcObjects2019(decl);
  return n;
}

void FillPaymentCalcCategories(_DECL_CALC& decl, WordDriver& table) {
  NestedTables nested(table);
  WordDriver list = nested[1];
  WordDriver signature = nested[2];
  const int m = static_cast<int>(decl.lines.size());
  int row = 1;
  double total = 0;
  for (int i = 0; i < m; ++i) {
    const _DECL_CALC_LINE& line = decl.lines[i];
    row = i + 2;
    // An object without a number shows no empty brackets.
    CString category, code;
    if (line.KT <= 4) category.Format("%d категория", line.KT);
    else category = "Без категории";
    if (!line.KO.IsEmpty()) code.Format("[%s] ", line.KO.GetString());
    CString text;
    text.Format("%s: %s%s", category.GetString(), code.GetString(), line.name.GetString());
    WordPutCell(list, text, 1, row, 0, 0, 0, 0, 0);
    WordPutCell(list, FormatMoney(line.total), 2, row, 0, 0, 0, 0, 0);
    total += line.total;
    if (i + 1 < m) InsertRowsBelowRow(decl, list, row, 1);
  }
  WordPutCell(list, FormatMoney(total), 2, row + 1, 0, 0, 0, 0, 0);
  FillSignature(decl, signature, 1);
}

void PrintPaymentCalcObjects2019(_DECL_CALC& decl) {
  using namespace form_fields;
  for (const _DECL_CALC_LINE& line : decl.lines) {
    if (line.HVA == 0) continue;
    GoToDocumentEnd(decl);
    InsertPageBreak(decl);
    InsertFormTemplate(decl, "cplat_pos.dot");
    WordDriver page = DocumentTable(decl, DocumentTableCount(decl));
    WordPutCell(page, line.KO, 4, 3, 0, 0, 0, 0, 0);
    WordPutCell(page, line.name, 4, 4, 0, 0, 0, 0, 0);
    NestedTables nested(page);
    {
      WordDriver box = nested[1];
      WordPutCharsInCells(box, OverlayText(line.M, CString(' ', 11)), 1, 1);
    }
    for (int k = 0; k < 5; ++k) {
      const int v = line.*Answers[k];
      if (v >= 1 && v <= 3) WordPutCell(page, "V", 2, 14 + 8 * k + 2 * (v - 1), 0, 0, 0, 0, 0);
    }
    WordDriver signature = nested[2];
    FillSignature(decl, signature, 1);
  }
}
