#include "calc/waste_2tp_calc.h"

#include "calc/row_colors.h"
#include "calc/waste_calc.h"

void Calc2tpWasteRow(PeriodData& period, const CString& /*M*/, int /*S*/, int index) {
  if (static_cast<size_t>(index) >= period.OT2TP.rows.size()) return;
  WasteRow& row = period.OT2TP.rows[index];
  row.class_text = LookUpWasteCatalogue(row).kl;
  // On hand at the end: the start, generation and receipt less every outflow of the report.
  row.M6 = row.RP + row.OP + row.OS - row.S_I - row.S_O - row.M1 - row.M2 - row.M3 - row.P_O -
           row.M4 - row.M5;
  row._CLR_DECL = row.M6 < 0 ? kColorError : kColorGrey;
}

void Recalc2tpWasteSection(PeriodData& period, const CString& M, int S, int index) {
  const size_t count = period.OT2TP.rows.size();
  if (index >= 0) {
    Calc2tpWasteRow(period, M, S, index);
    return;
  }
  for (size_t i = 0; i < count; ++i) Calc2tpWasteRow(period, M, S, static_cast<int>(i));
}
