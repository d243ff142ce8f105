/*
 * Turns named cells of a sheet table into texts, numbers and dates. A name is split into column
 * and row, the cell is fetched from the table, and the shown text or the stored value is
 * converted. The readings share no changing state, so they may be made in any order; the route
 * matters only when a text cell is read as a number.
 */
#include "exchange/engine/calc_sheet.h"

#include <cstdlib>
#include <string>

#include "common/xml_value.h"
#include "office/sheet_table.h"

// The values follow the field order of WorkbookRoute, so a new field needs its value at the same
// place in both lines.
const WorkbookRoute kExcelWorkbookRoute = {true, true, true, 3, true, true, true, false};
const WorkbookRoute kOfficeWorkbookRoute = {false, false, false, 0, false, false, false, true};

namespace calc_sheet {

const SheetCell& CellAt(const SheetTable& table, const char* name) {
  std::string column;
  const char* p = name;
  for (; *p >= 'A' && *p <= 'Z'; ++p) column += *p;
  return table.At(column.c_str(), std::strtol(p, nullptr, 10));
}

}  // namespace calc_sheet

CString CellName(const char* pattern, long row) {
  CString name;
  name.Format(pattern, row);
  return name;
}

long LeadingInteger(const CString& text) { return std::strtol(text, nullptr, 10); }

CString CalcSheet::Text(const char* cell) const { return calc_sheet::CellAt(table_, cell).shown; }

CString CalcSheet::Trimmed(const char* cell) const {
  CString text = Text(cell);
  text.Trim(' ');
  return text;
}

bool CalcSheet::Filled(const char* cell) const {
  CString text = Trimmed(cell);
  text.TrimLeft('-');
  return !text.IsEmpty();
}

double CalcSheet::Number(const char* cell) const {
  const SheetCell& c = calc_sheet::CellAt(table_, cell);
  if (c.kind == SheetCell::kNumber) return c.number;
  if (c.kind != SheetCell::kText || !route_.numberFromText) return 0;
  // The copy carries the shown text, so the conversion works on what the user sees and the table
  // stays unchanged.
  SheetCell shown = c;
  shown.text = c.shown;
  return SheetCellValue(shown);
}

double CalcSheet::TextNumber(const char* cell) const {
  CString text = Text(cell);
  text.Replace(",", ".");
  text.Trim(' ');
  return std::strtod(text, nullptr);
}

long CalcSheet::TextInteger(const char* cell) const {
  CString text = Text(cell);
  text.Replace(",", ".");
  text.Trim(' ');
  return LeadingInteger(text);
}

CTime CalcSheet::PermitDate(const char* cell) const {
  CString text = Text(cell);
  text.MakeLower();
  text.Replace("от", "");
  text.Replace("до", "");
  text.Remove(' ');
  text.Replace(',', '.');
  text.Replace('/', '.');
  text.Replace('\\', '.');
  // Day and month need two digits: "5/3/2020" has only eight characters and gives the empty date.
  if (text.GetLength() < 10) return CTime();
  return ParseDateText(text.Left(10));
}
