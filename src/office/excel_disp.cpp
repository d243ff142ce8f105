/*
 * Wraps single calls to the spreadsheet's object model as plain functions. Getters go through
 * ExcelGet and hand back an interface, setters go through ExcelPut, and the two that read a plain
 * value, the count and the shown text, call Invoke themselves. A caller works down the chain from
 * application to workbooks, workbook, worksheets, sheet and range, wrapping each result in a
 * driver for the next call.
 */
#include "office/excel_disp.h"

#include <string_view>

#include "common/number_format.h"
#include "office/word_disp.h"
#include "platform/text/cp1251.h"

namespace {

enum : DISPID {
  kVisible = 0x22E, kWorkbooks = 0x23C, kAdd = 0xB5, kWorksheets = 0x1EE, kItem = 0xAA, kRange = 0xC5,
  kNumberFormat = 0xC1, kColumnWidth = 0xF2, kValue2 = 0x56C, kUserControl = 0x4BA, kText = 0x8A, kResize = 0x100,
  kInterior = 0x81, kColorIndex = 0x61, kName = 0x6E, kCount = 0x76,
};

// Passes the VARIANT's reference on to the caller, so an interface is not cleared here. A result
// of another type is cleared and becomes null.
IDispatch* ExcelResult(VARIANT v) {
  if (v.vt == VT_DISPATCH) return v.pdispVal;
  VariantClear(&v);
  return nullptr;
}

// Both flags are given because the same helper serves methods such as Add and properties such as
// Range. Arguments stand in the member's own order, first to last, unlike those of
// CalcSession::AutoWrap.
IDispatch* ExcelGet(ExcelDriver& d, DISPID id, std::initializer_list<VARIANT> args = {}) {
  return ExcelResult(d.Invoke(id, DISPATCH_METHOD | DISPATCH_PROPERTYGET, args));
}

void ExcelPut(ExcelDriver& d, DISPID id, VARIANT value) {
  VARIANT v = d.Invoke(id, DISPATCH_PROPERTYPUT, {value});
  VariantClear(&v);
}

}  // namespace

void ExcelDispVisible(ExcelDriver& application, BOOL visible) { ExcelPut(application, kVisible, ArgBool(visible != 0)); }

void ExcelDispUserControl(ExcelDriver& application, BOOL control) {
  ExcelPut(application, kUserControl, ArgBool(control != 0));
}

IDispatch* ExcelDispWorkbooks(ExcelDriver& application) { return ExcelGet(application, kWorkbooks); }

IDispatch* ExcelDispAddWorkbook(ExcelDriver& workbooks) { return ExcelGet(workbooks, kAdd, {g_OptionalArg}); }

IDispatch* ExcelDispAddWorkbookFrom(ExcelDriver& workbooks, const char* path) {
  return ExcelGet(workbooks, kAdd, {ArgText(path)});
}

IDispatch* ExcelDispWorksheets(ExcelDriver& workbook) { return ExcelGet(workbook, kWorksheets); }

IDispatch* ExcelDispWorksheet(ExcelDriver& worksheets, int16_t number) {
  VARIANT index;
  index.vt = VT_I2;
  index.iVal = number;
  return ExcelGet(worksheets, kItem, {index});
}

LONG ExcelDispCount(ExcelDriver& worksheets) {
  VARIANT v = worksheets.Invoke(kCount, DISPATCH_PROPERTYGET);
  // The count is accepted as a 32-bit or 16-bit integer; a result of another type counts as 0.
  const LONG count = v.vt == VT_I4 ? v.lVal : v.vt == VT_I2 ? v.iVal : 0;
  VariantClear(&v);
  return count;
}

IDispatch* ExcelDispAddWorksheetAfter(ExcelDriver& worksheets, ExcelDriver& after) {
  return ExcelGet(worksheets, kAdd, {g_OptionalArg, ArgDispatch(after.m_lpDispatch)});
}

IDispatch* ExcelDispRange(ExcelDriver& sheet, const char* first, const char* last) {
  // Without last, the second argument goes in as omitted and the range is the one cell. A1 with C3
  // gives the block of nine cells.
  return ExcelGet(sheet, kRange, {ArgText(first), last ? ArgText(last) : g_OptionalArg});
}

void ExcelDispNumberFormat(ExcelDriver& range, const char* format) { ExcelPut(range, kNumberFormat, ArgText(format)); }

void ExcelDispColumnWidth(ExcelDriver& range, double characters) {
  VARIANT width;
  width.vt = VT_R8;
  width.dblVal = characters;
  ExcelPut(range, kColumnWidth, width);
}

void ExcelDispValue(ExcelDriver& range, const char* text) { ExcelPut(range, kValue2, ArgText(text)); }

void ExcelDispValue(ExcelDriver& range, LONG value) { ExcelPut(range, kValue2, ArgLong(value)); }

void ExcelDispValue(ExcelDriver& range, double value) {
  VARIANT number;
  number.vt = VT_R8;
  // CellNumber is applied here as in CalcSession::SetValue, so both ways of writing a sheet store
  // the same number.
  number.dblVal = CellNumber(value);
  ExcelPut(range, kValue2, number);
}

void ExcelDispValue(ExcelDriver& range, SAFEARRAY* block) {
  VARIANT array;
  array.vt = VT_ARRAY | VT_VARIANT;
  array.parray = block;
  ExcelPut(range, kValue2, array);
}

void ExcelDispName(ExcelDriver& sheet, const char* name) { ExcelPut(sheet, kName, ArgText(name)); }

IDispatch* ExcelDispResize(ExcelDriver& range, LONG rows, LONG columns) {
  return ExcelGet(range, kResize, {ArgLong(rows), ArgLong(columns)});
}

IDispatch* ExcelDispInterior(ExcelDriver& range) { return ExcelGet(range, kInterior); }

void ExcelDispColorIndex(ExcelDriver& interior, LONG index) { ExcelPut(interior, kColorIndex, ArgLong(index)); }

CString ExcelDispText(ExcelDriver& range) {
  VARIANT v = range.Invoke(kText, DISPATCH_PROPERTYGET);
  CString text;
  // A result that is not a text gives an empty string.
  if (v.vt == VT_BSTR && v.bstrVal) text = cp1251::FromUtf16(std::u16string_view(v.bstrVal, SysStringLen(v.bstrVal)));
  VariantClear(&v);
  return text;
}
