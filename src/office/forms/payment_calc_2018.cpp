#include "office/forms/payment_calc_2018.h"

#include "common/global_state.h"
#include "common/message_pump.h"
#include "office/forms/form_fields.h"
#include "office/forms/form_common.h"
#include "office/word_cell_writers.h"

namespace payment_calc_2018 {

using namespace form_fields;

const double kPaidThreshold = 0.009;

// Slots 0 to 3 of a group, then waste and municipal solid waste together.
void PutSixSlots(NestedTables& page, int first, const _ACCRUAL_REC& r, const AccrualAmount* slots) {
  for (int i = 0; i < 4; ++i) PutAmountCells(page, first + i, r.*slots[i]);
  PutAmountCells(page, first + 4, r.*slots[4] + r.*slots[5]);
}

void FillPage(_DECL_CALC& decl, NestedTables& page, const _ACCRUAL_REC& r) {
  const double air = r.VP + r.VV + r.VS;
  const double discharge = r.SP + r.SV + r.SS;
  const double waste = r.OL + r.OS;
  {
    WordDriver oktmo = page[1];
    WordPutCharsInCells(oktmo, OverlayText(r.M, CString(' ', 11)), 1, 1);
  }
  PutAmountCells(page, 2, waste + discharge + air);
  PutAmountCells(page, 3, air);
  PutAmountCells(page, 4, 0);
  PutAmountCells(page, 5, discharge);
  PutAmountCells(page, 6, waste);
  PutKindBlock(page, 8, g_KbkAirStationary, air, {r.VP, r.VV, r.VS});
  PutKindBlock(page, 20, g_KbkDischarge, discharge, {r.SP, r.SV, r.SS});
  PutKindBlock(page, 26, g_KbkWaste, waste, {r.OL, r.OS});
  if (r.*Deduction[0] > kPaidThreshold) PutSixSlots(page, 30, r, Deduction);
  if (r.*Due1[0] > kPaidThreshold) PutSixSlots(page, 35, r, Due1);
  if (r.*Due2[0] > kPaidThreshold) PutSixSlots(page, 40, r, Due2);
  if (r.*Advance[0] > kPaidThreshold) {
    for (int i = 0; i <= 12; ++i) PutAmountCells(page, 45 + i, r.*Advance[i]);
    for (int i = 13; i <= 16; ++i) PutAmountCells(page, 45 + i, r.*Advance[i] + r.*Advance[i + 4]);
  }
  PutSixSlots(page, 62, r, Surcharge);
  if (r.*Overpaid[0] > kPaidThreshold) PutSixSlots(page, 67, r, Overpaid);
  WordDriver signature = page[72];
  WordPutCell(signature, decl.payer_name, 1, 1, 0, 0, 0, 0, 0);
  WordPutCharsInCells(signature, decl.form_text_1, 3, 1);
}

}  // namespace payment_calc_2018

int32_t PrintPaymentCalc2018(_DECL_CALC& decl, const std::vector<_ACCRUAL_REC>& accruals) {
  const int n = static_cast<int>(accruals.size());
  if (FormProgress* progress = ProgressOf(decl)) progress->SetCount(n);
  for (int i = 0; i < n; ++i) {
    if (!g_bKeepRunning) return 0;
    PumpPendingMessages();
    ShowFormProgress(decl, i);
    const int before = InsertFormTemplate(decl, "cplat_3.dot");
    decl.int_a += 2;
    WordDriver table = DocumentTable(decl, before + 1);
    NestedTables page(table);
    payment_calc_2018::FillPage(decl, page, accruals[i]);
    if (i + 1 < n) {
      GoToDocumentEnd(decl);
      InsertPageBreak(decl);
    }
  }
  return n;
}
