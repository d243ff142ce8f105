#include "workspace/waste_2tp_rules.h"

#include "common/number_format.h"
#include "workspace/waste_page_rules.h"

double* Waste2tpField(WasteRow& row, int column) {
  double* fields[] = {&row.RP,  &row.OS, &row.OP, &row.P1,  &row.P4, &row.S_I, &row.P2, &row.P3, &row.S_O,
                      &row.M1,  &row.M2, &row.M3, &row.P_O, &row.M4, &row.M5,  &row.P_H, &row.S_Z, &row.M6};
  if (column < k2tpColFirstAmount || column > k2tpColEnd) return nullptr;
  return fields[column - k2tpColFirstAmount];
}

const double* Waste2tpField(const WasteRow& row, int column) {
  return Waste2tpField(const_cast<WasteRow&>(row), column);
}

double* Waste2tpTypedField(WasteRow& row, int column) {
  return column <= k2tpColLastTyped ? Waste2tpField(row, column) : nullptr;
}

CString Waste2tpCellText(const Waste2tpBlock& block, int rowIndex, int column) {
  if (rowIndex < 0 || rowIndex >= static_cast<int>(block.rows.size())) return "";
  const WasteRow& row = block.rows[static_cast<size_t>(rowIndex)];
  switch (column) {
    case k2tpColNumber: {
      CString text;
      text.Format("%d", rowIndex + 1);
      return text;
    }
    case k2tpColName: return WasteNameAndCode(row).name;
    case k2tpColCode: return WasteNameAndCode(row).code;
    case k2tpColClass: return row.class_text;
  }
  const double* field = Waste2tpField(row, column);
  return field ? FormatNumber(*field) : CString();
}

bool Waste2tpCellBackground(const WasteRow& row, int column, COLORREF* colour) {
  if (column == k2tpColClass) {
    *colour = kWasteGrey;
    return true;
  }
  if (column == k2tpColEnd) {
    *colour = row._CLR_DECL;
    return true;
  }
  return false;
}

WasteRow Waste2tpRowFromWaste(const WasteRow& waste) {
  WasteRow row;
  row.clear();
  row.F = waste.F;
  row.F4 = waste.F4;
  row.O = waste.O;
  row.SN = waste.SN;
  row._TKO = waste._TKO;
  row.OS = waste.OS;
  row.OP = waste.OP;
  row.S_I = waste.S_I;
  row.S_O = waste.S_O;
  row.S_Z = waste.S_Z;
  row.P_H = waste.mass_store;
  const bool tko = waste._TKO != 0;
  row.M1 = tko ? waste.P_Z : 0.0;
  row.M3 = tko ? 0.0 : waste.P_I;
  row.P_O = tko ? 0.0 : waste.P_O;
  row.M4 = tko ? 0.0 : waste.P_H;
  row.M5 = tko ? 0.0 : waste.P_Z;
  return row;
}
