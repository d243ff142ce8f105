#include "workspace/period_cells.h"

#include <cmath>

#include "calc/period_amounts.h"
#include "common/number_format.h"
#include "platform/win/win_types.h"

CString QuarterCell(const PeriodData& period) {
  CString text;
  if (period.K == 5)
    text = "-";
  else
    text.Format("%d", period.K);
  if (period.PARAM.NV != 0) text += "#";
  return text;
}

CString LockDateCell(const PeriodData& period) { return period._B != 0 ? period._D.Format("%d.%m.%y") : CString(); }

CString DeclaredAmountCell(const PeriodData& period) {
  const double declared = PeriodDeclaredAmount(period, false, 0);
  return declared > 0 ? FormatMoney(declared) : CString();
}

std::vector<CString> PeriodRowCells(const PeriodData& period, int index) {
  std::vector<CString> cells(kPeriodColumnCount);
  cells[kColIndex].Format("%d", index);
  cells[kColYear].Format("%d", period.Y);
  cells[kColQuarter] = QuarterCell(period);
  cells[kColNumber].Format("%d", period.N);
  // A period without an entry date (none read) shows none rather than the epoch.
  if (period.DS.GetTime() > 0) cells[kColEntered] = period.DS.Format("%d.%m.%y");
  cells[kColLocked] = LockDateCell(period);
  cells[kColStationary] = FormatMoney(period.ST.SL + period.ST.SV + period.ST.SS);
  cells[kColMobile] = FormatMoney(period.PRB.S);
  cells[kColDischarge] = FormatMoney(period.VD.SL + period.VD.SV + period.VD.SS);
  cells[kColWaste] = FormatMoney(period.OT.line_sum(0, 0));
  cells[kColTko] = FormatMoney(period.TKO.line_sum(0, 0));
  cells[kColStorm] = FormatMoney(period.LV.SL + period.LV.SV + period.LV.SS);
  cells[kColTotal] = FormatMoney(PeriodLineAmount(period, false, 0, 0));
  if (period.PC != 0) cells[kColSubdivision].Format("%ld", static_cast<long>(period.PC));
  cells[kColDeclared] = DeclaredAmountCell(period);
  cells[kColCorrection] = FormatMoney(PeriodLineAmount(period, false, 0, 2));
  cells[kColPayable] = FormatMoney(PeriodLineAmount(period, false, 0, 1));
  return cells;
}

CString ReportPeriodCaption(const PeriodData* period) {
  if (!period) return "Отчетный период: отсутствует";
  CString text;
  if (period->K == 5 && period->N != 0)
    text.Format("Отчетный период: %d год № %d", period->Y, period->N);
  else if (period->K == 5)
    text.Format("Отчетный период: %d год", period->Y);
  else if (period->N != 0)
    text.Format("Отчетный период: %d год %d кв. № %d", period->Y, period->K, period->N);
  else
    text.Format("Отчетный период: %d год %d кв.", period->Y, period->K);
  return text;
}

double ParseFactor(const char* text) { return std::fabs(ReadDecimalText(text, true)); }

CategoryFace CategoryFaceOf(int category) {
  switch (category) {
    case 1: return {RGB(255, 0, 0), RGB(255, 0, 0), false, false};
    case 2: return {RGB(100, 150, 240), RGB(100, 150, 240), false, false};
    case 3: return {RGB(0, 60, 150), RGB(0, 60, 150), false, true};
    case 4: return {RGB(0, 128, 0), RGB(0, 128, 0), false, false};
    default: return {RGB(198, 198, 198), RGB(128, 128, 128), true, true};
  }
}
