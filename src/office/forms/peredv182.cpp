#include "office/forms/peredv182.h"

#include "common/global_state.h"
#include "common/message_pump.h"
#include "common/number_format.h"
#include "office/forms/form_common.h"
#include "office/word_cell_writers.h"

namespace peredv182 {

// The coefficient when its flag says it applies, else "1".
CString Factor(int16_t applies, double value) { return applies != 0 ? FormatNumber(value) : CString("1"); }

CString IndexFactor(const _DECL_OBJ_CALC& item, int16_t year) {
  if (year == 2003) return FormatNumber(item._I2003);
  if (year == 2005) return FormatNumber(item._I2005);
  return "-";
}

void FillRow(WordDriver& table, int row, int number, const _DECL_OBJ_CALC& item, const MobileSourceRow& r) {
  PutText(table, row, 1, DecimalText(number), 0);
  PutText(table, row, 2, r.fuel_name, 35);
  PutText(table, row, 3, FormatNumber(r.M), 10);
  PutText(table, row, 4, r.fuel_unit, 8);
  PutText(table, row, 5, FormatNumber(r._N), 9);
  PutText(table, row, 6, FormatNumber(item._A), 9);
  PutText(table, row, 7, Factor(item.UO, item._O), 9);
  PutText(table, row, 8, Factor(item.UG, item._G), 9);
  PutText(table, row, 9, IndexFactor(item, r._Y), 9);
  PutText(table, row, 10, FormatMoney(r.amount), 9);
}

}  // namespace peredv182

bool PrintPeredv182(_DECL_CALC& decl, int32_t index) {
  const _DECL_OBJ_CALC& item = decl.items[index];
  const std::vector<MobileSourceRow>& rows = item.PR.rows;
  const int n = static_cast<int>(rows.size());
  if (n == 0) return false;
  const int before = InsertFormTemplate(decl, "peredv182.dot");
  ++decl.int_a;
  if (decl.form_flag_3) {
    WordDriver number = DocumentTable(decl, before + 1);
    WordPutCharsInCells(number, FormatFixedWidth(decl.int_a, 3, ' '), 2, 1);
  }
  {
    WordDriver oktmo = DocumentTable(decl, before + 2);
    WordPutCharsInCells(oktmo, OverlayText(item.M, "00000000000"), 2, 1);
  }
  WordDriver table = DocumentTable(decl, before + 4);
  SkipFormTail(decl);
  if (n > 1) InsertRowsBelowRow(decl, table, 2, n - 1);
  FormProgress* progress = ProgressOf(decl);
  if (progress) progress->SetCount(n);
  double total = 0;
  for (int i = 0; i < n; ++i) {
    if (!g_bKeepRunning) return false;
    PumpPendingMessages();
    if (progress) progress->SetPosition(i);
    peredv182::FillRow(table, i + 2, i + 1, item, rows[i]);
    total += rows[i].amount;
  }
  PutText(table, n + 2, 10, FormatMoney(total), 9);
  return true;
}
