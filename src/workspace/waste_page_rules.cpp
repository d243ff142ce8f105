#include "workspace/waste_page_rules.h"

#include <cstdlib>

#include "common/number_format.h"
#include "common/period_dates.h"
#include "refbooks/waste_catalog.h"
#include "workspace/permit_move.h"

namespace waste_page_rules {

// Columns whose background is the fixed light grey.
bool IsGreyColumn(int column) {
  return column == 3 || column == 4 || column == 5 || column == kWasteColKst || column == 10 || column == 26 ||
         (column >= 29 && column <= 34);
}

bool IsLimitShareColumn(int column) { return column == 12 || column == 13 || column == 15 || column == 16; }

// Empty when the value is exactly 0.
CString NumberOrEmpty(double value) { return value == 0.0 ? CString() : FormatNumber(value); }

CString RowNumberText(int rowIndex) {
  CString text;
  text.Format("%d", rowIndex + 1);
  return text;
}

}  // namespace waste_page_rules

using namespace waste_page_rules;

CString WasteStarMark(int level) {
  switch (level) {
    case 1: return "*";
    case 2: return "**";
    case 3: return "***";
    default: return "";
  }
}

WasteDisplayName WasteNameAndCode(const WasteRow& row) {
  const _FKKO_REC entry = FindFkko(row.F4.IsEmpty() ? row.F : row.F4, row.O);
  const CString mark = WasteStarMark(entry.of_L);
  WasteDisplayName shown;
  shown.name = mark + entry.find_text;
  shown.code = entry.find_code + mark;
  if (!row.SN.IsEmpty()) shown.name = row.SN;
  return shown;
}

CString WasteCellText(const WasteBlock& block, int rowIndex, int column) {
  if (rowIndex < 0 || rowIndex >= static_cast<int>(block.rows.size())) return "";
  const WasteRow& r = block.rows[static_cast<size_t>(rowIndex)];
  switch (column) {
    case 0: return RowNumberText(rowIndex);
    case 1: return WasteNameAndCode(r).name;
    case 2: return WasteNameAndCode(r).code;
    case 3: return r.class_text;
    case 6: return NumberOrEmpty(r.OS);
    case 7: return NumberOrEmpty(r.OP);
    case 8: return NumberOrEmpty(r.H3Y);
    case 9: return r.KST > 0 ? FormatNumber(r.KST) : CString("1");
    case 10: return FormatNumber(r.mass_store_nopermit + r.mass_bury_nopermit);
    case 11: return NumberOrEmpty(r.LR);
    case 12: return FormatNumber(r._MH1);
    case 13: return FormatNumber(r._MZ1);
    case 14: return NumberOrEmpty(r.L2R);
    case 15: return FormatNumber(r._MH2);
    case 16: return FormatNumber(r._MZ2);
    case 17: return NumberOrEmpty(r.S_I);
    case 18: return NumberOrEmpty(r.S_O);
    case 19: return NumberOrEmpty(r.S_Z);
    case 20: return NumberOrEmpty(r.mass_store);
    case 21: return NumberOrEmpty(r.P_I);
    case 22: return NumberOrEmpty(r.P_O);
    case 23: return NumberOrEmpty(r.P_Z);
    case 24: return NumberOrEmpty(r.P_H);
    case 25: return r.place_name;
    case 26: return FormatNumber(r.K03);
    case 27: return NumberOrEmpty(r.RP);
    case 28: return NumberOrEmpty(r.prev_net);
    case 29: return NumberOrEmpty(r.prev_in_lim);
    case 30: return NumberOrEmpty(r.prev_over_lim);
    case 31: return NumberOrEmpty(r.lim2 + r.lim1_rest);
    case 32: return NumberOrEmpty(r.mass_bury + r.mass_store);
    case 33: return NumberOrEmpty(r.mass_lim2 + r.mass_lim1);
    case 34: return NumberOrEmpty(r.mass_over);
    case 35: return NumberOrEmpty(r.mass_accum_over);
    case 36: return FormatMoney(r.pay_lim2 + r.pay_lim1);
    case 37: return FormatMoney(r.pay_over);
    case 38: return FormatMoney(r.pay_over + r.pay_lim2 + r.pay_lim1);
    case 39: return r.H_P != 0 ? FormatMoney(r.S_P) : CString("--");
    default: return "";
  }
}

bool WasteCellBackground(const WasteBlock& block, const WasteRow& row, int column, COLORREF* colour) {
  if (IsGreyColumn(column)) {
    *colour = kWasteGrey;
    return true;
  }
  if (IsLimitShareColumn(column)) {
    *colour = block.NER ? kWasteUnevenGreen : kWasteGrey;
    return true;
  }
  switch (column) {
    case 8: *colour = row._CLR_H3Y; return true;
    case 20: *colour = row._CLR_PLACED; return true;
    case 25: *colour = row._CLR_PLACE; return true;
    case 27: *colour = row._CLR_RP; return true;
    case 28: *colour = row._CLR_PREV_REST; return true;
    case 36: *colour = row._CLR_PAY_IN; return true;
    case 37: *colour = row._CLR_PAY_OVER; return true;
    case 38: *colour = row._CLR_PAY; return true;
    case 39: *colour = row._CLR_DECL; return true;
    default: return false;
  }
}

double* WasteTypedField(WasteRow& row, int column) {
  switch (column) {
    case 6: return &row.OS;
    case 7: return &row.OP;
    case 8: return &row.H3Y;
    case 11: return &row.LR;
    case 12: return &row._MH1;
    case 13: return &row._MZ1;
    case 14: return &row.L2R;
    case 15: return &row._MH2;
    case 16: return &row._MZ2;
    case 17: return &row.S_I;
    case 18: return &row.S_O;
    case 19: return &row.S_Z;
    case 21: return &row.P_I;
    case 22: return &row.P_O;
    case 23: return &row.P_Z;
    case 24: return &row.P_H;
    case 27: return &row.RP;
    default: return nullptr;
  }
}

void ClearWasteMovementValues(WasteRow& row) {
  row.OS = row.OP = row.H3Y = row.S_I = row.S_O = row.S_Z = 0.0;
  row.P_I = row.P_O = row.P_Z = row.P_H = row.LR = row.RP = 0.0;
  row.PI = row.PS = row.RS = 0;
  row.DN.Empty();
  row.DT = CTime(0);
}

void CarryOverWasteRemainders(PeriodData& period) {
  const bool fresh = period.Y >= 2016 || period.K == 1;
  for (WasteRow& row : period.OT.rows) {
    if (fresh) {
      row.RP = 0.0;
    } else {
      const double rest = row.prev_net + row.mass_bury + row.mass_store;
      row.RP = rest < 0.0 ? 0.0 : rest;
    }
    row.H3Y = 0.0;
  }
}

void SetMspPermit(WasteBlock& block, int16_t year, int16_t quarter) {
  block.MSP = 1;
  block.R = 1;
  block.RN = "ПЭК";
  if (quarter >= 1 && quarter <= 4) {
    const int last = 3 * quarter;
    block.RS = CTime(year, last - 2, 1, 0, 0, 0);
    block.RE = CTime(year, last, DaysInMonth(last, year), 0, 0, 0);
  } else {
    block.RS = CTime(year, 1, 1, 0, 0, 0);
    block.RE = CTime(year, 12, 31, 0, 0, 0);
  }
  block.RD = block.RS;
}

void MovePermit2To1(WasteBlock& block) {
  MovePermitHeader2To1(block);
  for (WasteRow& row : block.rows) row.LR = row.L2R;
}

CString WasteRowSummary(const WasteBlock& block, const WasteRow& row) {
  CString shares, line;
  shares.Format("p =%f p2=%f p3=%f s=%f ", block.share_r, block.share_r2, block.share_none,
                block.share_r + block.share_r2 + block.share_none);
  line.Format("%s Сумма: %s / %s ", shares.GetString(), FormatMoney(row.amount(false)).GetString(),
              FormatMoney(block.line_sum(0, 0)).GetString());
  return line;
}

int FindSameWaste(const std::vector<WasteRow>& rows, const WasteRow& row, int skip) {
  for (size_t i = 0; i < rows.size(); ++i) {
    if (static_cast<int>(i) == skip) continue;
    const WasteRow& other = rows[i];
    if (other.F4 == row.F4 && other.O == row.O && other.SN == row.SN) return static_cast<int>(i);
  }
  return -1;
}

int FindWasteCode(const std::vector<WasteRow>& rows, const CString& code) {
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].F4 == code) return static_cast<int>(i);
  return -1;
}

bool WastePlacementChanged(const WasteRow& row, const WasteRow& chosen) {
  return chosen.K03 != row.K03 || chosen.PS != row.PS || chosen.RS != row.RS || chosen.PI != row.PI;
}

void ClearWastePlacement(WasteRow& row, int16_t subject) {
  row.PS = subject;
  row.PI = 0;
  row.place_oktmo.Empty();
}

void ApplyWasteFacility(WasteRow& row, const _WSO_REC& facility) {
  row.PI = static_cast<int16_t>(facility.i);
  if (facility.use_03coef != 0) row.K03 = 0.3;
  row.RS = static_cast<int16_t>(facility.razm_spec);
  row.place_oktmo = facility.M;
  row.PS = facility.subj;
}

CString TkoCellText(const WasteBlock& block, int rowIndex, int column) {
  if (rowIndex < 0 || rowIndex >= static_cast<int>(block.rows.size())) return "";
  const WasteRow& r = block.rows[static_cast<size_t>(rowIndex)];
  if (column == 0) return RowNumberText(rowIndex);
  if (column == 3) return r.class_text;
  if (column != 1 && column != 2) return "";
  const _FKKO_REC entry = FindFkko(r.F4.IsEmpty() ? r.F : r.F4, r.O);
  CString name = entry.find_text;
  if (r.F4.IsEmpty()) {
    const CString mark = WasteStarMark(entry.of_L);
    name = mark + name + mark;
  }
  if (!r.SN.IsEmpty()) name = r.SN;
  return column == 1 ? name : entry.find_code;
}
