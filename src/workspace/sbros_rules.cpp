/*
 * Maps rows of the discharges block to what the grid shows and lets the page change them. The
 * functions keep no state: each one works on the row or block passed in, and the kSbCol numbers
 * tie the text, colour and edit-field lookups together, so a new column has to be considered in
 * all three. The commands write straight into the block and do not recalculate payments, totals or
 * shares, so the caller has to do that before the money columns and the status line are right
 * again.
 */
#include "workspace/sbros_rules.h"

#include <algorithm>
#include <cstdlib>

#include "common/number_format.h"
#include "common/text_utils.h"
#include "refbooks/ref_lookups.h"
#include "refbooks/water_pollutants.h"

const char* DischargeVolumeCaption(int year) { return year <= 2015 ? "Сброс, м3/кв" : "Сброс, м3/год"; }

namespace sbros_rules {

// The payment before KOR is taken off; the pay and payable columns and the status line share this
// sum, so they cannot drift apart.
double RowPayment(const DischargeRow& row) { return row.pay_norm + row.pay_temp + row.pay_over; }

}  // namespace sbros_rules

CString DischargeCellText(const DischargeRow& row, int index, int column) {
  CString text;
  // UC marks a row whose mass comes from a calculation. For other rows the four input columns stay
  // blank, so that unused inputs do not read as real zeros.
  const bool calc = row.UC != 0;
  switch (column) {
    case kSbColIndex: text.Format("%d", index + 1); break;
    case kSbColName: text = row.ref_name; break;
    case kSbColOutlet: text.Format("%d", row.NV); break;
    case kSbColOutletName: text = row.NAMEV; break;
    case kSbColVolume: if (calc) text = FormatNumber(row.UV); break;
    case kSbColConc: if (calc) text = FormatNumber(row.UK); break;
    case kSbColBackground: if (calc) text = FormatNumber(row.UF); break;
    case kSbColPurification: if (calc) text = FormatNumber(row.UO); break;
    case kSbColMass: text = FormatNumber(row.M); break;
    case kSbColMassRest: text = FormatNumber(row.mass_rest); break;
    case kSbColP1: text = FormatNumber(row.P); break;
    case kSbColV1: text = FormatNumber(row.V); break;
    case kSbColM1: text = FormatNumber(row.M1); break;
    case kSbColP2: text = FormatNumber(row.P2); break;
    case kSbColV2: text = FormatNumber(row.V2); break;
    case kSbColM2: text = FormatNumber(row.M2); break;
    case kSbColP3: text = FormatNumber(row.P3); break;
    case kSbColV3: text = FormatNumber(row.V3); break;
    case kSbColM3: text = FormatNumber(row.M3); break;
    case kSbColPay: text = FormatMoney(sbros_rules::RowPayment(row)); break;
    // H_P tells a declared sum of zero from no declared sum: the first shows as a number, the
    // second as "--".
    case kSbColDeclared: text = row.H_P != 0 ? FormatNumber(row.S_P) : CString("--"); break;
    case kSbColKor: text = FormatMoney(row.KOR); break;
    // A payment of 1000 with a KOR of 150 shows 850; a KOR above the payment shows a negative sum.
    case kSbColPayable: text = FormatMoney(sbros_rules::RowPayment(row) - row.KOR); break;
    default: break;
  }
  return text;
}

// When the result is false, *color is left untouched, so the caller must not use it.
bool DischargeCellColor(const DischargeBlock& block, const DischargeRow& row, int column, COLORREF* color) {
  switch (column) {
    case kSbColMass: *color = row.color_m; return true;
    case kSbColV1: *color = row.color_v; return true;
    case kSbColDeclared: *color = row.color_pay; return true;
    case kSbColOutlet: case kSbColOutletName: case kSbColVolume: case kSbColConc: case kSbColBackground:
    case kSbColPurification: case kSbColMassRest: case kSbColPay: case kSbColPayable:
      *color = kSbGrey;
      return true;
    // NER switches the M1 to M3 columns of the whole block between green and grey; it is not a
    // property of the row.
    case kSbColM1: case kSbColM2: case kSbColM3:
      *color = block.NER != 0 ? kSbGreen : kSbGrey;
      return true;
    default: return false;
  }
}

// The pointer leads into the row itself, so it must be used before the rows are sorted, added to
// or removed. NER and UC are not looked at here: M1 to M3 and M are returned whatever their state.
double* DischargeEditField(DischargeRow& row, int column) {
  switch (column) {
    case kSbColMass: return &row.M;
    case kSbColP1: return &row.P;
    case kSbColV1: return &row.V;
    case kSbColM1: return &row.M1;
    case kSbColP2: return &row.P2;
    case kSbColV2: return &row.V2;
    case kSbColM2: return &row.M2;
    case kSbColP3: return &row.P3;
    case kSbColV3: return &row.V3;
    case kSbColM3: return &row.M3;
    case kSbColKor: return &row.KOR;
    default: return nullptr;
  }
}

CString DischargeStatusLine(const DischargeBlock& block, int gridRows, int current) {
  const int count = static_cast<int>(block.rows.size());
  // A row count that differs from the block's means the grid has not caught up with it, so its
  // current index might name another row; the line stays empty then.
  if (gridRows != count || count == 0 || current < 0 || current >= count) return "";
  CString shares, line;
  shares.Format("p =%f p2=%f p3=%f nr=%f s=%f", block.share_r, block.share_r2, block.share_r3, block.share_none,
                block.share_r + block.share_r2 + block.share_r3 + block.share_none);
  // The first sum is the current row's payment before its KOR, the second the block's total after
  // kor_total is taken off.
  line.Format("%s Сумма: %s / %s ", static_cast<const char*>(shares),
              static_cast<const char*>(FormatMoney(sbros_rules::RowPayment(block.rows[current]))),
              static_cast<const char*>(FormatMoney(block.SL + block.SV + block.SS - block.kor_total)));
  return line;
}

void SortDischargeRows(DischargeBlock& block) {
  // Outlet 1 with code 11 gives 500011 and outlet 2 with code 7 gives 1000007, so the outlet
  // decides first, provided that codes stay below 500000. The key is a double because an outlet
  // from 4295 up would overflow a 32-bit product. Rows with equal keys keep their order, as the
  // sort is stable.
  const auto key = [](const DischargeRow& r) { return static_cast<double>(r.NV) * 500000.0 + r.C; };
  std::stable_sort(block.rows.begin(), block.rows.end(),
                   [&](const DischargeRow& a, const DischargeRow& b) { return key(a) < key(b); });
}

void SyncOutletName(DischargeBlock& block, int32_t outlet, const CString& name) {
  CString text = TrimSpaces(name);
  if (text.IsEmpty()) {
    for (const DischargeRow& row : block.rows) {
      if (row.NV == outlet && !row.NAMEV.IsEmpty()) {
        text = row.NAMEV;
        break;
      }
    }
  }
  // With no name given and none found, the rows are left as they are.
  if (text.IsEmpty()) return;
  for (DischargeRow& row : block.rows)
    if (row.NV == outlet) row.NAMEV = text;
}

// The norms of the second and third permits, M1 to M3 and KOR keep their values. Setting UC to 0
// also blanks the four calculation columns in the grid.
void ClearDischargeValues(DischargeBlock& block) {
  for (DischargeRow& row : block.rows) {
    row.M = row.P = row.V = 0;
    row.UC = 0;
    row.UV = row.UK = row.UF = row.UO = 0;
  }
}

void FillMassFromPds(DischargeBlock& block, bool quarter) {
  // A P of 0.5 gives an M of 0.125 with quarter set and 0.5 without. The old M is overwritten in
  // every row, calculated ones included.
  for (DischargeRow& row : block.rows) row.M = quarter ? row.P * 0.25 : row.P;
}

CString DischargeDeleteQuestion(const DischargeRow& row, int index) {
  // The name is looked up by code in the reference, not taken from row.ref_name; a negative index
  // means that the code was not found.
  const int ref = IndexOfWaterSubstance(row.C);
  const CString name = ref >= 0 ? voda_v[static_cast<size_t>(ref)].name : CString("--");
  CString text;
  text.Format("Удалить вещество?\n\n Строка: %d\n Вещество: %s", index + 1, static_cast<const char*>(name));
  return text;
}

void ApplyPekMode(DischargeBlock& block, int year) {
  block.PEK = 1;
  block.R = 1;
  block.RN = "ПЭК";
  // For earlier years the permit keeps the dates it had; only the flags and the number change.
  if (year < 2019) return;
  block.RS = CTime(year, 1, 1, 0, 0, 0);
  block.RE = CTime(year, 12, 31, 0, 0, 0);
  block.RD = block.RS;
}

// Numbers are compared exactly, so the smallest edit counts. The mass, the norms and KOR are not
// compared: a difference in them alone gives false.
bool DischargeCardChanged(const DischargeRow& before, const DischargeRow& after) {
  return before.KVO != after.KVO || before.UV != after.UV || before.UK != after.UK || before.UF != after.UF ||
         before.UO != after.UO || before.UC != after.UC || before.C != after.C || before.NV != after.NV ||
         before.NAMEV != after.NAMEV;
}
