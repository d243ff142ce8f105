/*
 * Prints one sheet of the form for each accrual into a single document. PrintCplat182 inserts the
 * template, FillSheet finds the new tables by their offset from those already there, and
 * SheetFields supplies the texts in the order of the nested tables. The sheet number lives in
 * decl.int_a and runs on from the value the caller left there.
 */
#include "office/forms/cplat182.h"

#include "common/global_state.h"
#include "common/message_pump.h"
#include "common/number_format.h"
#include "office/forms/form_common.h"
#include "office/word_cell_writers.h"
#include "refbooks/oktmo_spr.h"

namespace cplat182 {

// The sixteen fields of the sheet, one nested table each.
std::vector<CString> SheetFields(const _ACCRUAL_REC& r) {
  CString kbk = r.kbk;
  kbk.Trim();
  std::vector<CString> fields = {OverlayText(kbk, CString(' ', 20)),
                                 OverlayText(r.parent_oktmo.Left(8), CString('-', 11))};
  // The order is that of the nested tables, so a new amount must go in at its table's place. The
  // three zeros hold the places of fields 13 to 15.
  for (double amount : {r.total, r.VP, r.VV, r.VS, r.P, r.SP, r.SV, r.SS, r.OL, r.OS, 0.0, 0.0, 0.0, r.payable})
    fields.push_back(NumberCells(amount, 12, '-'));
  return fields;
}

void FillSubdivision(WordDriver& table, const _ACCRUAL_REC& r) {
  const _OKTMO_REC m = OKTMO_SPR.FindMunicipality(r.parent_oktmo, true);
  CString line;
  line.Format("Организация (подразделение): %s", r.site_name.GetString());
  WordPutCell(table, line, 1, 1, 0, 0, 0, 0, 0);
  line.Format("ОКТМО: %s, ОКАТО: %s %s\nБюджетополучатель: ОКТМО: %s, ОКАТО: %s %s", r.M.GetString(),
              r.O.GetString(), r.mun_name.GetString(), m.head_M.Left(8).GetString(), m.O.GetString(),
              m.N.GetString());
  WordPutCell(table, line, 1, 2, 0, 0, 0, 0, 0);
}

void FillSheet(_DECL_CALC& decl, int before, const _ACCRUAL_REC& r) {
  if (decl.form_flag_3) {
    // Offsets stay the same whether or not the flags are set. With before at 4, the sheet's tables
    // are 5 to 8.
    WordDriver number = DocumentTable(decl, before + 1);
    WordPutCharsInCells(number, FormatFixedWidth(decl.int_a, 3, '-'), 2, 1);
  }
  {
    WordDriver fields = DocumentTable(decl, before + 2);
    NestedTables nested(fields);
    const std::vector<CString> texts = SheetFields(r);
    for (size_t k = 0; k < texts.size(); ++k) {
      WordDriver field = nested[static_cast<int>(k) + 1];
      WordPutCharsInCells(field, texts[k], 1, 1);
    }
  }
  {
    WordDriver signature = DocumentTable(decl, before + 3);
    WordPutCell(signature, decl.payer_name, 1, 1, 0, 0, 0, 0, 0);
    WordDriver date = NestedTables(signature)[1];
    WordPutCharsInCells(date, decl.form_text_1, 1, 1);
  }
  if (decl.form_flag_2) {
    WordDriver subdivision = DocumentTable(decl, before + 4);
    FillSubdivision(subdivision, r);
  }
}

}  // namespace cplat182

int32_t PrintCplat182(_DECL_CALC& decl, const std::vector<_ACCRUAL_REC>& accruals) {
  const int n = static_cast<int>(accruals.size());
  FormProgress* progress = ProgressOf(decl);
  if (progress) progress->SetCount(n);
  for (int i = 0; i < n; ++i) {
    // Messages are pumped after this test, so a stop that arrives during the pump takes effect
    // before the next sheet. Sheets already inserted stay in the document.
    if (!g_bKeepRunning) return 0;
    PumpPendingMessages();
    if (progress) progress->SetPosition(i);
    const int before = InsertFormTemplate(decl, "cplat182.dot");
    ++decl.int_a;
    cplat182::FillSheet(decl, before, accruals[i]);
    // The break goes only between sheets, so no empty page follows the last one.
    if (i + 1 < n) {
      GoToDocumentEnd(decl);
      InsertPageBreak(decl);
    }
  }
  return n;
}
