/*
 * Loads worksheets into SheetTable objects by driving Excel through its dispatch interfaces, and
 * looks up their cells afterwards. ReadFirstSheet and ReadWorkbookSheets go through replaceable
 * function pointers that lead by default to ReadSheets; it opens the workbook, has ReadUsedArea
 * fetch each sheet, and Fill turns the arrays into cells. ReadSheetUsedArea joins that path at
 * ReadUsedArea for a sheet already open. A failing call throws up to ReadSheets, which makes it a
 * result code, while OpenedBook shuts the spreadsheet down.
 */
#include "office/sheet_table.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "office/excel_disp.h"
#include "office/word_disp.h"
#include "platform/text/cp1251.h"
#include "platform/ui_services.h"

namespace sheet_table {

// An id has meaning only with the object it is sent to: kClose goes to a workbook and to the
// collection, kItem to the collection and to a range.
enum : DISPID { kOpen = 0x783, kItem = 0xAA, kCount = 0x76, kSaved = 0x12A, kClose = 0x115, kQuit = 0x12E,
                kUsedRange = 0x19C, kValue2 = 0x56C, kText = 0x8A, kRows = 0x102, kColumns = 0xF1,
                kResize = 0x100 };

// Reads the letters as a base 26 number with digits 1 to 26, then steps down to count from 0: "AG"
// is 1 * 26 + 7 = 33, so 32. Only capital Latin letters fit the arithmetic.
int ColumnIndex(const char* letters) {
  int column = 0;
  for (; *letters; ++letters) column = column * 26 + (*letters - 'A' + 1);
  return column - 1;
}

CString FromWide(const VARIANT& v) {
  if (v.vt != VT_BSTR || !v.bstrVal) return CString();
  return cp1251::FromUtf16(std::u16string_view(v.bstrVal, SysStringLen(v.bstrVal)));
}

// Passes the reference held by the variant on to the caller, so an object result is not cleared
// here. Anything else is cleared and thrown as a type mismatch, which spares callers a check.
IDispatch* Dispatch(VARIANT v) {
  if (v.vt == VT_DISPATCH) return v.pdispVal;
  VariantClear(&v);
  throw COleDispatchException("no object", DISP_E_TYPEMISMATCH);
}

void Ignore(const ExcelDriver& object, DISPID id, WORD kind, std::initializer_list<VARIANT> args = {}) {
  VARIANT v = object.Invoke(id, kind, args);
  VariantClear(&v);
}

// Closes the workbook unsaved, then the collection and the application, whatever
// happened before.
class OpenedBook {
 public:
  ExcelDriver application, workbooks, workbook;
  // Runs before the member drivers are destroyed, so their interfaces can still be called.
  // Exceptions stop here, because one leaving a destructor ends the program; the second try block
  // is reached even when the workbook fails to close.
  ~OpenedBook() {
    try {
      if (workbook.m_lpDispatch) {
        // Marked as saved so that Close has no changes to ask the user about.
        Ignore(workbook, kSaved, DISPATCH_PROPERTYPUT, {ArgBool(true)});
        Ignore(workbook, kClose, DISPATCH_METHOD);
      }
    } catch (const COleDispatchException&) {
    }
    try {
      if (workbooks.m_lpDispatch) Ignore(workbooks, kClose, DISPATCH_METHOD);
      if (application.m_lpDispatch) Ignore(application, kQuit, DISPATCH_METHOD);
    } catch (const COleDispatchException&) {
      // An office that is gone holds nothing more.
    }
  }
};

void Fill(SheetTable& table, const VARIANT& values, const VARIANT& texts) {
  // A one-cell range gives a bare value instead of an array; it becomes the cell at row 0, column
  // 0.
  if (!(values.vt & VT_ARRAY)) {
    SheetCell cell;
    if (values.vt == VT_R8) cell.kind = SheetCell::kNumber, cell.number = values.dblVal;
    else if (values.vt == VT_BSTR) cell.kind = SheetCell::kText, cell.text = FromWide(values);
    cell.shown = FromWide(texts);
    if (cell.kind != SheetCell::kEmpty || !cell.shown.IsEmpty()) table.SetAt(0, 0, cell);
    return;
  }
  const SAFEARRAY* a = values.parray;
  const SAFEARRAY* t = (texts.vt & VT_ARRAY) ? texts.parray : nullptr;
  const int rows = int(a->bounds[0].cElements), columns = int(a->bounds[1].cElements);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      // The elements lie row by row: with 5 columns, row 1 and column 2 (from 0) is element 1 * 5
      // + 2 = 7.
      const size_t i = size_t(r) * columns + c;
      const VARIANT& v = a->data[i];
      SheetCell cell;
      // Value2 gives dates as plain doubles too. Other types, such as booleans and errors, stay
      // kEmpty and keep only their shown text.
      if (v.vt == VT_R8) cell.kind = SheetCell::kNumber, cell.number = v.dblVal;
      else if (v.vt == VT_BSTR) cell.kind = SheetCell::kText, cell.text = FromWide(v);
      if (t && i < t->data.size()) cell.shown = FromWide(t->data[i]);
      // Blank cells are not stored, which keeps the map sparse and lets RowCount end at the last
      // row with content.
      if (cell.kind != SheetCell::kEmpty || !cell.shown.IsEmpty()) table.SetAt(r, c, cell);
    }
}

VARIANT Short(int16_t value) {
  VARIANT v;
  v.vt = VT_I2;
  v.iVal = value;
  return v;
}

// Workbooks.Open read-only: links not updated, no read-only question, no list of recent
// files; the workbook is never saved, so nothing it holds can be written back.
IDispatch* OpenReadOnly(ExcelDriver& workbooks, const CString& path) {
  VARIANT opened = workbooks.Invoke(
      kOpen, DISPATCH_METHOD,
      {ArgText(path), Short(0), Short(1), g_OptionalArg, g_OptionalArg, g_OptionalArg, Short(1), Short(1), Short(0),
       Short(0), Short(0), Short(0), Short(0), g_OptionalArg, g_OptionalArg});
  // The workbook is fetched again as item 1 of the collection, so this relies on no other workbook
  // standing before it there.
  VariantClear(&opened);
  VARIANT first = Short(1);
  return Dispatch(workbooks.Invoke(kItem, DISPATCH_METHOD | DISPATCH_PROPERTYGET, {first}));
}

LONG CountOf(const ExcelDriver& range, DISPID part) {
  ExcelDriver lines(Dispatch(range.Invoke(part, DISPATCH_PROPERTYGET)));
  VARIANT count = lines.Invoke(kCount, DISPATCH_PROPERTYGET);
  const LONG n = count.vt == VT_I4 ? count.lVal : 0;
  VariantClear(&count);
  return n;
}

// The shown text of each cell with a value, one call per cell: for a part of a sheet,
// whose shown texts would otherwise come from an export of the whole sheet.
void FillShownByCell(SheetTable& table, const ExcelDriver& area, const VARIANT& values) {
  if (!(values.vt & VT_ARRAY)) {
    VARIANT text = area.Invoke(kText, DISPATCH_PROPERTYGET);
    Fill(table, values, text);
    VariantClear(&text);
    return;
  }
  VARIANT none;
  VariantInit(&none);
  // Stores the values without shown texts first; the loop below then adds the texts to cells that
  // already exist.
  Fill(table, values, none);
  const SAFEARRAY* a = values.parray;
  const int rows = int(a->bounds[0].cElements), columns = int(a->bounds[1].cElements);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      const VARIANT& v = a->data[size_t(r) * columns + c];
      if (v.vt != VT_R8 && v.vt != VT_BSTR) continue;
      ExcelDriver cell(Dispatch(area.Invoke(kItem, DISPATCH_METHOD | DISPATCH_PROPERTYGET, {ArgLong(r + 1), ArgLong(c + 1)})));
      VARIANT text = cell.Invoke(kText, DISPATCH_PROPERTYGET);
      table.SetShownAt(r, c, FromWide(text));
      VariantClear(&text);
    }
}

// A sheet's used area, from A1: its values and its shown texts, one call each. A sheet
// beyond the limits is read as far as they reach and marked clipped.
void ReadUsedArea(ExcelDriver& sheet, SheetTable& table, const SheetLimits& limits) {
  ExcelDriver used(Dispatch(sheet.Invoke(kUsedRange, DISPATCH_PROPERTYGET)));
  const LONG rows = CountOf(used, kRows), columns = CountOf(used, kColumns);
  // Passing either limit is enough. With the default limits, 70000 rows by 10 columns are cut to
  // 65536 by 10, the smaller figure in each direction.
  if (rows > limits.rows || columns > limits.columns) {
    table.SetClipped();
    ExcelDriver part(Dispatch(used.Invoke(kResize, DISPATCH_PROPERTYGET,
                                          {ArgLong(std::min<LONG>(rows, limits.rows)),
                                           ArgLong(std::min<LONG>(columns, limits.columns))})));
    VARIANT values = part.Invoke(kValue2, DISPATCH_PROPERTYGET);
    FillShownByCell(table, part, values);
    VariantClear(&values);
    return;
  }
  VARIANT values = used.Invoke(kValue2, DISPATCH_PROPERTYGET);
  VARIANT texts = used.Invoke(kText, DISPATCH_PROPERTYGET);
  Fill(table, values, texts);
  VariantClear(&values);
  VariantClear(&texts);
}

// The first sheet only, or every sheet in workbook order.
SheetReadResult ReadSheets(const CString& path, bool firstOnly, std::vector<SheetTable>& tables,
                           const SheetLimits& limits) {
  // Declared outside the try block, so the sheet drivers inside it are released before this
  // destructor closes the workbook, on success and failure alike.
  OpenedBook book;
  if (!book.application.CreateDispatch("Excel.Application")) return SheetReadResult::kNoOffice;
  std::vector<SheetTable> read;
  try {
    ExcelDispUserControl(book.application, 0);
    book.workbooks.AttachDispatch(ExcelDispWorkbooks(book.application));
    book.workbook.AttachDispatch(OpenReadOnly(book.workbooks, path));
    ExcelDriver worksheets(ExcelDispWorksheets(book.workbook));
    VARIANT count = worksheets.Invoke(kCount, DISPATCH_PROPERTYGET);
    const LONG n = firstOnly ? 1 : (count.vt == VT_I4 ? count.lVal : 0);
    VariantClear(&count);
    for (LONG i = 1; i <= n; ++i) {
      ExcelDriver sheet(ExcelDispWorksheet(worksheets, int16_t(i)));
      read.emplace_back();
      ReadUsedArea(sheet, read.back(), limits);
    }
  } catch (const COleDispatchException&) {
    return SheetReadResult::kFailed;
  }
  // Handed over only when every requested sheet was read; a failure halfway leaves the caller's
  // tables as they were.
  tables = std::move(read);
  return SheetReadResult::kRead;
}

SheetReadResult ReadThroughSpreadsheet(const CString& path, SheetTable& table, const SheetLimits& limits) {
  std::vector<SheetTable> tables;
  const SheetReadResult result = ReadSheets(path, true, tables, limits);
  if (result == SheetReadResult::kRead) table = tables.empty() ? SheetTable() : std::move(tables[0]);
  return result;
}

SheetReadResult ReadAllThroughSpreadsheet(const CString& path, std::vector<SheetTable>& tables,
                                          const SheetLimits& limits) {
  return ReadSheets(path, false, tables, limits);
}

SheetReader g_reader = &ReadThroughSpreadsheet;
WorkbookReader g_workbookReader = &ReadAllThroughSpreadsheet;
// At returns a reference, so a missing cell needs an object that outlives the call.
const SheetCell g_empty;

}  // namespace sheet_table

// Lower-casing comes first so that one replacement covers both the capital and the small Cyrillic
// letter. strtod stops at the first character that does not fit: "12,5 кг" gives 12.5, but "1
// 250,5" gives 1.
bool SheetTextNumber(const CString& value, double& number) {
  CString text = value;
  text.Replace(",", ".");
  text.MakeLower();
  text.Replace("е", "e");
  const char* start = text;
  char* end = nullptr;
  number = std::strtod(start, &end);
  return end != start;
}

double SheetCellValue(const SheetCell& cell) {
  if (cell.kind == SheetCell::kNumber) return cell.number;
  double number = 0;
  SheetTextNumber(cell.text, number);
  return number;
}

const SheetCell& SheetTable::At(const char* column, long row) const {
  const auto c = cells_.find({int(row) - 1, sheet_table::ColumnIndex(column)});
  return c == cells_.end() ? sheet_table::g_empty : c->second;
}

void SheetTable::Set(const char* column, long row, SheetCell cell) {
  SetAt(int(row) - 1, sheet_table::ColumnIndex(column), std::move(cell));
}

void SheetTable::SetNumber(const char* column, long row, double value, const CString& shown) {
  SheetCell cell;
  cell.kind = SheetCell::kNumber;
  cell.number = value;
  cell.shown = shown;
  Set(column, row, cell);
}

void SheetTable::SetText(const char* column, long row, const CString& text) {
  SheetCell cell;
  cell.kind = SheetCell::kText;
  cell.text = text;
  cell.shown = text;
  Set(column, row, cell);
}

// The map is ordered by row first, so its last key holds the lowest row of the sheet: row 11 from
// 0 makes 12 rows, blank ones above included.
long SheetTable::RowCount() const { return cells_.empty() ? 0 : cells_.rbegin()->first.first + 1; }

// Starts at the first stored cell of the row and stops at the next row. A number counts even when
// it shows nothing; a text counts only by what it shows, trimmed in a copy.
bool SheetTable::RowBlank(long row) const {
  const int at = int(row) - 1;
  for (auto c = cells_.lower_bound({at, 0}); c != cells_.end() && c->first.first == at; ++c) {
    CString shown = c->second.shown;
    if (c->second.kind == SheetCell::kNumber || !shown.Trim().IsEmpty()) return false;
  }
  return true;
}

CString ClippedSheetText(const SheetLimits& limits) {
  CString text;
  text.Format("Лист больше формы: прочитаны только первые %ld строк и %d столбцов.", limits.rows, limits.columns);
  return text;
}

void SayIfClipped(const SheetTable& table, const SheetLimits& limits) {
  if (table.Clipped()) AfxMessageBox(ClippedSheetText(limits), MB_OK | MB_ICONWARNING);
}

// The table is not cleared first: cells it already holds stay unless the sheet has content at the
// same place.
void ReadSheetUsedArea(COleDispatchDriver& sheet, SheetTable& table, const SheetLimits& limits) {
  sheet_table::ReadUsedArea(sheet, table, limits);
}

SheetReadResult ReadFirstSheet(const CString& path, SheetTable& table, const SheetLimits& limits) {
  return sheet_table::g_reader(path, table, limits);
}

// Null brings the spreadsheet reader back, so the pointer is never left null. Passing the returned
// reader in again undoes the change; the workbook reader is separate and unaffected.
SheetReader SetSheetReader(SheetReader reader) {
  SheetReader previous = sheet_table::g_reader;
  sheet_table::g_reader = reader ? reader : &sheet_table::ReadThroughSpreadsheet;
  return previous;
}

SheetReadResult ReadWorkbookSheets(const CString& path, std::vector<SheetTable>& sheets, const SheetLimits& limits) {
  return sheet_table::g_workbookReader(path, sheets, limits);
}

WorkbookReader SetWorkbookReader(WorkbookReader reader) {
  WorkbookReader previous = sheet_table::g_workbookReader;
  sheet_table::g_workbookReader = reader ? reader : &sheet_table::ReadAllThroughSpreadsheet;
  return previous;
}
