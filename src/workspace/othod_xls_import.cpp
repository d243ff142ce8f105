#include "workspace/othod_xls_import.h"

#include <cstdlib>

#include "common/xml_value.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/waste_catalog.h"

namespace othod_xls_import {

CString Shown(const SheetTable& table, const char* column, long row) { return table.At(column, row).shown; }

CString LowerShown(const SheetTable& table, const char* column, long row) {
  CString text = Shown(table, column, row);
  text.MakeLower();
  return text;
}

CTime DateAt(const SheetTable& table, const char* column, long row) {
  const CString text = Shown(table, column, row);
  return text.IsEmpty() ? CTime() : ParseDateText(text);
}

// The register number as the facilities list writes it: a digit 3 typed for the letter
// З and a Latin X for the Cyrillic Х.
CString RegisterNumber(const SheetTable& table, long row) {
  CString number = Shown(table, "J", row);
  number.Replace("-3-", "-З-");
  number.Replace("-X-", "-Х-");
  return number;
}

int16_t HazardClass(const CString& text) {
  const char* const classes[] = {"I", "II", "III", "IV"};
  for (int16_t i = 0; i < 4; ++i)
    if (text == classes[i]) return static_cast<int16_t>(i + 1);
  return 5;
}

// The state of one run over the lines of the chosen object.
struct WasteLines {
  const SheetTable& table;
  bool y3;
  WasteCalculationImport& read;

  double Value(const char* column, long r) { return SheetValueAt(table, column, r, read.errors); }

  void Placement(WasteRow& row, long r) {
    const CString facility = RegisterNumber(table, r);
    if (LowerShown(table, "H", r) != "нет") return;
    uint16_t number = 0, subject = 0, special = 0;
    const bool found = OKTMO_SPR.FindPolyhonByGroro(Shown(table, "L", r), facility, number, subject, special, row.K03);
    row.PI = static_cast<int16_t>(number);
    row.PS = static_cast<int16_t>(subject);
    row.RS = static_cast<int16_t>(special);
    if (found) return;
    _ID_NAME_ITEM error;
    error.i = static_cast<int32_t>(r);
    error.ni = "Ошибка";
    error.nr.Format("ФККО %s ГРОРО не определено: %s", static_cast<const char*>(row.F4),
                    static_cast<const char*>(facility));
    read.errors.push_back(error);
  }

  // Permit #1 comes from the first line with an end of validity; a later line under
  // another number (or none) belongs to permit #2. True for a line of permit #1.
  bool Permit(WasteRow& row, long r) {
    WasteBlock& block = read.block;
    const CString number = Shown(table, "P", r);
    if (block.R == 0) {
      if (!number.IsEmpty()) block.RN = number;
      block.RD = DateAt(table, "Q", r);
      block.RS = DateAt(table, "R", r);
      block.RE = DateAt(table, "S", r);
      if (block.RE.GetTime() == 0) return false;
      block.R = block.NER = 1;
      row.LR = Value("W", r);
      row._MZ1 = Value(y3 ? "AA" : "AE", r);
      return true;
    }
    if (number == block.RN) {
      row.LR = Value("W", r);
      row._MZ1 = Value("AE", r);
      return true;
    }
    block.R2 = 1;
    if (!number.IsEmpty()) block.R2N = number;
    block.R2D = DateAt(table, "Q", r);
    block.R2S = DateAt(table, "R", r);
    block.R2E = DateAt(table, "S", r);
    row.L2R = Value("W", r);
    row._MZ2 = Value("AE", r);
    return false;
  }

  void Amounts(WasteRow& row, long r, bool permit1) {
    const double rate = Value(y3 ? "AC" : "AG", r);
    row.O = HazardClass(Shown(table, "V", r));
    row.O = static_cast<int16_t>(GuessRateKind(row.O, rate, y3));
    row.OS = Value("X", r);
    row.H_P = 1;
    if (y3) {
      row.OP = Value("Z", r);
      if (permit1) row.LR += row.OP;
      row._MZ1 += row.OP;
      row.S_Z = Value("Y", r);
      row.S_P = Value("AM", r);
      return;
    }
    row.P_I = Value("Y", r);
    row.P_O = Value("Z", r);
    row.S_Z = Value("AD", r);
    row.OP = Value("AA", r);
    row.H3Y = Value("AB", r);
    if (Value("AL", r) == 0.3) row.K03 = 0.3;
    if (Value("AN", r) == 2) read.protectedTerritory = true;
    row.KST = Value("AM", r);
    row.S_P = Value("AR", r);
  }

  void Line(long r) {
    WasteRow row;
    row.clear();
    CString category = Shown(table, "D", r);
    category.Remove(' ');
    const long kt = std::strtol(category, nullptr, 10);
    read.KT = static_cast<int16_t>(kt == 0 ? 5 : kt);
    if (!Shown(table, "F", r).IsEmpty()) read.name = Shown(table, "F", r);
    row.F4 = Shown(table, "T", r);
    row.F4.Remove(' ');
    Placement(row, r);
    const bool permit1 = Permit(row, r);
    if (read.block.R == 0) {
      row._MZ1 = Value("AE", r);
      if (row._MZ1 > 0) read.msp = true;
    }
    Amounts(row, r, permit1);
    read.block.rows.push_back(row);
  }
};

}  // namespace othod_xls_import

bool IsWasteCalculationWorkbook(const SheetTable& table) {
  return othod_xls_import::LowerShown(table, "H", 3) == "не осуществляется вывоз на оро";
}

bool IsWasteY3Layout(const SheetTable& table) {
  return othod_xls_import::LowerShown(table, "Y", 3) == "размещено в отчетном периоде (тонн)";
}

std::vector<CalculationObject> CollectWasteObjects(const SheetTable& table) {
  return CollectCalculationObjects(table, false);
}

WasteCalculationImport ReadWasteObject(const SheetTable& table, const CString& code, const WasteBlock& start) {
  using othod_xls_import::LowerShown;
  WasteCalculationImport read;
  read.block = start;
  read.block.rows.clear();
  read.block.R = read.block.R2 = read.block.MSP = read.block.NER = 0;
  othod_xls_import::WasteLines lines{table, IsWasteY3Layout(table), read};
  const CString key = ObjectCodeKey(code);
  // An empty B ends the table: that line is neither an object nor a row.
  for (long r = 5;; ++r) {
    const CString kind = LowerShown(table, "B", r);
    if (kind.IsEmpty()) break;
    if (kind == "расчет" || ObjectCodeKey(othod_xls_import::Shown(table, "C", r)) != key) continue;
    lines.Line(r);
  }
  return read;
}
