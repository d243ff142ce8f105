#include "workspace/stac_xls_import.h"

#include <cstdlib>

#include "workspace/stationary_edits.h"

namespace stac_xls_import {

CString WithoutBlanks(const CString& text) {
  CString out = text;
  out.Remove(' ');
  out.Remove('\xA0');
  return out;
}

bool HeaderIs(const SheetTable& table, const char* column, const char* word) {
  CString text = table.At(column, 1).shown;
  text.MakeLower();
  return text == word;
}

}  // namespace stac_xls_import

double SheetNumberFromText(const CString& shown) {
  CString text = stac_xls_import::WithoutBlanks(shown);
  text.Replace(",", ".");
  return std::strtod(text, nullptr);
}

long SheetIntegerFromText(const CString& shown) {
  return std::strtol(stac_xls_import::WithoutBlanks(shown), nullptr, 10);
}

double SheetCellValue(const SheetCell& cell) {
  if (cell.kind == SheetCell::kNumber) return cell.number;
  CString text = cell.text;
  text.Replace(",", ".");
  text.MakeLower();
  text.Replace("е", "e");
  return std::strtod(text, nullptr);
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
    if (row.C == 0) break;
    row.M = SheetNumberFromText(table.At("B", r).shown);
    row.P = SheetNumberFromText(table.At("C", r).shown);
    row.V = SheetNumberFromText(table.At("D", r).shown);
    row.NI = static_cast<int32_t>(SheetIntegerFromText(table.At("E", r).shown));
    row.NAMEI = table.At("F", r).shown;
    SyncStationarySourceName(read, row.NI, row.NAMEI);
    read.rows.push_back(row);
  }
  rows = std::move(read.rows);
  return true;
}
