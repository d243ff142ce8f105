/*
 * Turns the cells of a worksheet table into pollutant rows, for two layouts: a plain list under a
 * four-word header, and a calculation workbook whose lines start at row 5. For the workbook,
 * CollectCalculationObjects lists the objects and ReadCalculationObject then reads the lines of
 * one chosen code; both walk the sheet through ForCalculationRows, so they end at the same line.
 * Results are built in local values and handed over at the end.
 */
#include "workspace/stac_xls_import.h"

#include <cstdlib>

#include "common/text_utils.h"
#include "common/xml_value.h"
#include "workspace/stationary_edits.h"

namespace stac_xls_import {

CString WithoutBlanks(const CString& text) {
  CString out = text;
  out.Remove(' ');
  out.Remove('\xA0');
  return out;
}

// The word must be given in lower case, as only the cell's text is lowered. Blanks are not
// trimmed, so a header with a trailing blank does not match.
bool HeaderIs(const SheetTable& table, const char* column, const char* word) {
  CString text = table.At(column, 1).shown;
  text.MakeLower();
  return text == word;
}

}  // namespace stac_xls_import

// "1 234,5" becomes "1234.5" and gives 1234.5. Reading stops at the first character that does not
// fit, so "12,5 т" gives 12.5.
double SheetNumberFromText(const CString& shown) {
  CString text = stac_xls_import::WithoutBlanks(shown);
  text.Replace(",", ".");
  return std::strtod(text, nullptr);
}

long SheetIntegerFromText(const CString& shown) {
  return std::strtol(stac_xls_import::WithoutBlanks(shown), nullptr, 10);
}

// An empty or blank cell gives 0 without an entry. A text such as "abc" in column R of row 7 adds
// the entry "R7: abc", and reading goes on.
double SheetValueAt(const SheetTable& table, const char* column, long row, std::vector<_ID_NAME_ITEM>& bad) {
  const SheetCell& cell = table.At(column, row);
  if (cell.kind == SheetCell::kNumber) return cell.number;
  double number = 0;
  if (cell.kind == SheetCell::kText && !SheetTextNumber(cell.text, number) && !TrimSpaces(cell.text).IsEmpty()) {
    _ID_NAME_ITEM entry;
    entry.i = static_cast<int32_t>(row);
    entry.ni = "Ошибка";
    entry.nr.Format("%s%ld: %s", column, row, static_cast<const char*>(cell.text));
    bad.push_back(entry);
  }
  return number;
}

bool ReadStationaryPlainList(const SheetTable& table, std::vector<StationaryEmissionRow>& rows) {
  using stac_xls_import::HeaderIs;
  if (!HeaderIs(table, "A", "код") || !HeaderIs(table, "B", "выброс") || !HeaderIs(table, "C", "пдв") ||
      !HeaderIs(table, "D", "всв"))
    return false;
  StationaryBlock read;
  for (long r = 2;; ++r) {
    StationaryEmissionRow row;
    row.C = static_cast<int32_t>(SheetIntegerFromText(table.At("A", r).shown));
    // The only end of the loop: an empty A, or a text without leading digits such as "Итого",
    // reads as 0.
    if (row.C == 0) break;
    row.M = SheetNumberFromText(table.At("B", r).shown);
    row.P = SheetNumberFromText(table.At("C", r).shown);
    row.V = SheetNumberFromText(table.At("D", r).shown);
    row.NI = static_cast<int32_t>(SheetIntegerFromText(table.At("E", r).shown));
    row.NAMEI = table.At("F", r).shown;
    // Called before the row is added, so a name reaches only the earlier rows of its source. A row
    // without a name stays so until a later row of that source brings one.
    SyncStationarySourceName(read, row.NI, row.NAMEI);
    read.rows.push_back(row);
  }
  rows = std::move(read.rows);
  return true;
}

namespace stac_xls_import {

CString LowerShown(const SheetTable& table, const char* column, long row) {
  CString text = table.At(column, row).shown;
  text.MakeLower();
  return text;
}

// Rows from 5 on, until column B is empty: the "расчет" lines, or the others.
template <class Each>
void ForCalculationRows(const SheetTable& table, Each each, bool calculationLines = true) {
  // A line of the other kind is skipped but does not end the walk; only an empty B does.
  for (long r = 5;; ++r) {
    const CString kind = LowerShown(table, "B", r);
    if (kind.IsEmpty()) break;
    if ((kind == "расчет") == calculationLines) each(r);
  }
}

// A number cell is written with all its digits and no exponent or decimals, so 45382000 gives
// "45382000".
CString OktmoOf(const SheetCell& cell) {
  if (cell.kind != SheetCell::kNumber) return cell.text;
  CString text;
  text.Format("%.0f", cell.number);
  return text;
}

// An empty cell gives the zero time, which ReadCalculationObject takes as no date.
CTime DateOf(const SheetTable& table, const char* column, long row) {
  const CString text = table.At(column, row).shown;
  return text.IsEmpty() ? CTime() : ParseDateText(text);
}

}  // namespace stac_xls_import

bool IsStationaryCalculationWorkbook(const SheetTable& table) {
  return stac_xls_import::LowerShown(table, "S", 3) == "установленные выбросы(тонн) врв";
}

CString ObjectCodeKey(const CString& code) {
  CString key = code;
  key.MakeLower();
  return key == kObjectCodeMask ? CString() : key;
}

std::vector<CalculationObject> CollectCalculationObjects(const SheetTable& table, bool calculationLines) {
  std::vector<CalculationObject> objects;
  stac_xls_import::ForCalculationRows(
      table,
      [&](long r) {
        CalculationObject object{r, table.At("C", r).shown, stac_xls_import::OktmoOf(table.At("E", r)),
                                 table.At("F", r).shown};
        // A code met again adds nothing, so an object keeps the row, OKTMO and name of its first
        // line.
        for (const CalculationObject& known : objects)
          if (known.code == object.code) return;
        objects.push_back(object);
      },
      calculationLines);
  return objects;
}

StationaryCalculationImport ReadCalculationObject(const SheetTable& table, const CString& code) {
  using stac_xls_import::DateOf;
  StationaryCalculationImport read;
  const CString key = ObjectCodeKey(code);
  auto Value = [&](const char* column, long r) { return SheetValueAt(table, column, r, read.errors); };
  stac_xls_import::ForCalculationRows(table, [&](long r) {
    if (ObjectCodeKey(table.At("C", r).shown) != key) return;
    const long category = SheetIntegerFromText(table.At("D", r).shown);
    // An empty or zero category counts as 5. Each line sets KT again, so the last line of the
    // object decides.
    read.KT = static_cast<int16_t>(category == 0 ? 5 : category);
    if (!table.At("F", r).shown.IsEmpty()) read.name = table.At("F", r).shown;
    // Lines are tried until one has an end date; later permits are then ignored. An empty number
    // keeps the one from an earlier line, while the dates are replaced each time.
    if (!read.permit) {
      if (!table.At("I", r).shown.IsEmpty()) read.RN = table.At("I", r).shown;
      read.RD = DateOf(table, "J", r);
      read.RS = DateOf(table, "K", r);
      read.RE = DateOf(table, "L", r);
      read.permit = read.RE.GetTime() != 0;
    }
    StationaryEmissionRow row;
    row.NAMEI = table.At("M", r).shown;
    CString source = table.At("N", r).shown;
    // Dots and dashes are dropped so that the parts join into one integer: "6001.01" gives 600101.
    source.Remove('.');
    source.Remove('-');
    row.NI = static_cast<int32_t>(SheetIntegerFromText(source));
    row.C = static_cast<int32_t>(std::strtol(table.At("P", r).shown, nullptr, 10));
    row.P = Value("R", r);
    const double s = Value("S", r);
    // V includes P: with 1.2 in R and 0.8 in S it becomes 2.0. A zero S leaves V at 0, not at P.
    row.V = s != 0 ? s + row.P : 0;
    row.M = Value("T", r);
    const double u = Value("U", r), v = Value("V", r);
    row.M1 = v > 0 ? u + v : u;
    // One line with 2 is enough for the whole object; no later line resets it.
    if (Value("AB", r) == 2) read.UO = 1;
    row.H_P = 1;
    row.S_P = Value("AG", r);
    read.rows.push_back(row);
  });
  return read;
}
