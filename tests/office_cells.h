#pragma once
// Reading back a workbook the program handed to the user: its first sheet opened through
// the spreadsheet stand-in, and a cell's text or number, fill colour and number format.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/office/ole_dispatch_driver.h"
#include "platform/text/cp1251.h"

// The range of the cell's name on the sheet.
inline COleDispatchDriver RangeOf(COleDispatchDriver& sheet, const char* name) {
  VARIANT none;
  none.vt = VT_ERROR;
  none.scode = DISP_E_PARAMNOTFOUND;
  return COleDispatchDriver(sheet.Invoke(0xC5, DISPATCH_PROPERTYGET, {ArgText(name), none}).pdispVal);
}

// A cell of the sheet: its text, or its number as "%g"; "" when empty.
inline std::string CellOf(COleDispatchDriver& sheet, const char* name) {
  COleDispatchDriver cell = RangeOf(sheet, name);
  VARIANT v = cell.Invoke(0x56C, DISPATCH_PROPERTYGET);
  std::string text = v.vt == VT_BSTR ? cp1251::FromUtf16(v.bstrVal) : "";
  if (v.vt == VT_R8) {
    char number[32];
    snprintf(number, sizeof number, "%g", v.dblVal);
    text = number;
  }
  VariantClear(&v);
  return text;
}

// The cell's fill as a palette index (-4142 none) and its number format code.
inline long ColourOf(COleDispatchDriver& sheet, const char* name) {
  COleDispatchDriver interior(RangeOf(sheet, name).Invoke(0x81, DISPATCH_PROPERTYGET).pdispVal);
  VARIANT v = interior.Invoke(0x61, DISPATCH_PROPERTYGET);
  return v.vt == VT_I4 ? v.lVal : 0;
}
// The width of the cell's column in characters of the standard font.
inline double WidthOf(COleDispatchDriver& sheet, const char* name) {
  VARIANT v = RangeOf(sheet, name).Invoke(0xF2, DISPATCH_PROPERTYGET);
  return v.vt == VT_R8 ? v.dblVal : 0.0;
}
// The text the cell shows, its number as the cell's format writes it.
inline std::string ShownTextOf(COleDispatchDriver& sheet, const char* name) {
  VARIANT v = RangeOf(sheet, name).Invoke(0x8A, DISPATCH_PROPERTYGET);
  std::string text = v.vt == VT_BSTR ? cp1251::FromUtf16(v.bstrVal) : "";
  VariantClear(&v);
  return text;
}
inline std::string FormatOf(COleDispatchDriver& sheet, const char* name) {
  VARIANT v = RangeOf(sheet, name).Invoke(0xC1, DISPATCH_PROPERTYGET);
  std::string code = v.vt == VT_BSTR ? cp1251::FromUtf16(v.bstrVal) : "";
  VariantClear(&v);
  return code;
}

// The XML of the numbered worksheet (from 1) of the workbook file (UTF-8 path), as the
// file holds it.
inline std::string SheetXmlOf(const std::string& path, int number = 1) {
  std::string xml;
  const std::string entry = "xl/worksheets/sheet" + std::to_string(number) + ".xml";
  if (FILE* unzip = popen(("unzip -p '" + path + "' " + entry).c_str(), "r")) {
    char chunk[4096];
    for (size_t n; (n = fread(chunk, 1, sizeof chunk, unzip)) > 0;) xml.append(chunk, n);
    pclose(unzip);
  }
  return xml;
}

// The number of the last row the worksheet's XML holds; 0 for none.
inline long LastRowOf(const std::string& xml) {
  const size_t at = xml.rfind("<row r=\"");
  return at == std::string::npos ? 0 : std::atol(xml.c_str() + at + 8);
}

// The workbook of the file (UTF-8 path) opened in the spreadsheet and its first sheet;
// close the workbook when done.
struct ShownWorkbook {
  explicit ShownWorkbook(const std::string& utf8Path) {
    app.CreateDispatch("Excel.Application");
    books.AttachDispatch(app.Invoke(0x23C, DISPATCH_PROPERTYGET).pdispVal);
    book.AttachDispatch(books.Invoke(0x783, DISPATCH_METHOD, {ArgText(cp1251::FromUtf8(utf8Path).c_str())}).pdispVal);
    COleDispatchDriver sheets(book.Invoke(0x1EE, DISPATCH_PROPERTYGET).pdispVal);
    VARIANT first;
    first.vt = VT_I2;
    first.iVal = 1;
    sheet.AttachDispatch(sheets.Invoke(0xAA, DISPATCH_METHOD | DISPATCH_PROPERTYGET, {first}).pdispVal);
  }
  ~ShownWorkbook() { book.Invoke(0x115, DISPATCH_METHOD); }
  COleDispatchDriver app, books, book, sheet;
};
