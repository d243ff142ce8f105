/*
 * Collects the lines of one object from the calculation workbook into a staged result, without
 * touching the period. Rows are read from the fifth down to the first one with an empty column B,
 * and those of another kind or object code are skipped. Value cells that do not read as numbers
 * are gathered in the result's errors, and unknown substances in its own list.
 */
#include "workspace/sbros_xls_import.h"

#include <cmath>
#include <cstdlib>

#include "common/xml_value.h"
#include "platform/win/win_types.h"
#include "refbooks/ref_lookups.h"
#include "workspace/sbros_rules.h"
#include "workspace/stac_xls_import.h"

namespace sbros_xls_import {

CString Shown(const SheetTable& table, const char* column, long row) { return table.At(column, row).shown; }

// An empty cell gives a zero time, which is what the permit test in ReadDischargeObject relies on.
CTime DateAt(const SheetTable& table, const char* column, long row) {
  const CString text = Shown(table, column, row);
  return text.IsEmpty() ? CTime() : ParseDateText(text);
}

// The shown text with "," as ".", read for its leading number.
double DecimalText(const SheetTable& table, const char* column, long row) {
  // strtod stops at a comma, so "0,5" would read as 0 without the replacement. Text with no
  // leading number gives 0.
  CString text = Shown(table, column, row);
  text.Replace(",", ".");
  return std::strtod(text, nullptr);
}

}  // namespace sbros_xls_import

bool IsDischargeCalculationWorkbook(const SheetTable& table) {
  CString text = table.At("S", 3).shown;
  text.MakeLower();
  return text == "установленные сбросы (тонн), врс";
}

DischargeCalculationImport ReadDischargeObject(const SheetTable& table, const CString& code) {
  using namespace sbros_xls_import;
  DischargeCalculationImport read;
  DischargeBlock block;
  const CString key = ObjectCodeKey(code);
  auto Value = [&](const char* column, long r) { return SheetValueAt(table, column, r, read.errors); };
  for (long r = 5;; ++r) {
    CString kind = Shown(table, "B", r);
    kind.MakeLower();
    if (kind.IsEmpty()) break;
    if (kind != "расчет" || ObjectCodeKey(Shown(table, "C", r)) != key) continue;
    const long category = SheetIntegerFromText(Shown(table, "D", r));
    // An empty or zero category becomes 5; with several matching lines the last one decides.
    read.KT = static_cast<int16_t>(category == 0 ? 5 : category);
    if (!Shown(table, "F", r).IsEmpty()) read.name = Shown(table, "F", r);
    // The permit is taken from the first matching line that has an end date; later lines no longer
    // change it.
    if (!read.permit) {
      if (!Shown(table, "I", r).IsEmpty()) read.RN = Shown(table, "I", r);
      read.RD = DateAt(table, "J", r);
      read.RS = DateAt(table, "K", r);
      read.RE = DateAt(table, "L", r);
      read.permit = read.RE.GetTime() != 0;
    }
    DischargeRow row;
    row.NAMEV = Shown(table, "M", r);
    CString outlet = Shown(table, "N", r);
    // Dots and dashes are dropped before the number is read, so "1.2-3" becomes outlet 123.
    outlet.Remove('.');
    outlet.Remove('-');
    row.NV = static_cast<int32_t>(SheetIntegerFromText(outlet));
    const int32_t code2tp = static_cast<int32_t>(std::strtol(Shown(table, "P", r), nullptr, 10));
    const CString lookupName = Shown(table, "Q", r);
    row.C = FindWaterSubstanceFor2tp(code2tp, lookupName, Value("X", r)).ind;
    // A row with an unknown substance is still added, with code 0.
    if (row.C == 0) read.unknown.push_back(lookupName);
    row.P = Value("R", r);
    const double s = Value("S", r);
    // Column S holds the part above P, while V is the full limit: P 0.5 and S 0.2 give V 0.7. An S
    // of zero means no limit, so V is 0 and not P.
    row.V = s != 0 ? s + row.P : 0;
    row.M = Value("T", r);
    row.M1 = Value("U", r) + Value("V", r);
    if (Value("AA", r) == 1) read.SRP = true;
    const double ab = Value("AB", r);
    if (code2tp == 113 && ab > 0) read.VK = ab;
    if (std::fabs(DecimalText(table, "AC", r)) == 2) read.UO = 1;
    row.KVO = DecimalText(table, "AD", r);
    row.S_P = Value("AI", r);
    // Marks the sum as declared even when it is zero, so the grid shows a number and not "--".
    row.H_P = 1;
    SyncOutletName(block, row.NV, row.NAMEV);
    block.rows.push_back(row);
  }
  read.rows = std::move(block.rows);
  return read;
}
