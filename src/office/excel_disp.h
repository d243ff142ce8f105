#pragma once
// The typed calls of the spreadsheet's object model that the program makes, each by its
// fixed DISPID on the driver given ("Excel.Application" and the objects it returns). A
// driver without an interface makes no call; a failing call throws COleDispatchException.
// An interface result carries one reference for the caller, who wraps it in a new driver.

#include "platform/office/ole_dispatch_driver.h"
#include "platform/text/cstring.h"

using ExcelDriver = COleDispatchDriver;

void ExcelDispVisible(ExcelDriver& application, BOOL visible);
void ExcelDispUserControl(ExcelDriver& application, BOOL control);
IDispatch* ExcelDispWorkbooks(ExcelDriver& application);
// Workbooks.Add with the default template.
IDispatch* ExcelDispAddWorkbook(ExcelDriver& workbooks);
// Workbooks.Add with a file as the template: a new workbook holding a copy of it.
IDispatch* ExcelDispAddWorkbookFrom(ExcelDriver& workbooks, const char* path);
IDispatch* ExcelDispWorksheets(ExcelDriver& workbook);
// Worksheets.Item(n) from 1.
IDispatch* ExcelDispWorksheet(ExcelDriver& worksheets, int16_t number);
// Worksheets.Count.
LONG ExcelDispCount(ExcelDriver& worksheets);
// Worksheets.Add after the sheet given: the new sheet.
IDispatch* ExcelDispAddWorksheetAfter(ExcelDriver& worksheets, ExcelDriver& after);
// Worksheet.Range of one cell ("A1"), or of the block from the first cell to the last.
IDispatch* ExcelDispRange(ExcelDriver& sheet, const char* first, const char* last = nullptr);
void ExcelDispNumberFormat(ExcelDriver& range, const char* format);
// Range.ColumnWidth in characters of the standard font, for the range's columns.
void ExcelDispColumnWidth(ExcelDriver& range, double characters);
// Range.Value2: a text always goes in as a text, never as a formula.
void ExcelDispValue(ExcelDriver& range, const char* text);
void ExcelDispValue(ExcelDriver& range, LONG value);
void ExcelDispValue(ExcelDriver& range, double value);
// Range.Value2 of a block in one call: a two-dimensional array of VARIANTs (rows by
// columns, lower bounds 1) holding texts, 32-bit integers and doubles. The call owns
// the array and destroys it.
void ExcelDispValue(ExcelDriver& range, SAFEARRAY* block);
// Worksheet.Name.
void ExcelDispName(ExcelDriver& sheet, const char* name);
// Range.Resize(rows, columns) from the range's first cell.
IDispatch* ExcelDispResize(ExcelDriver& range, LONG rows, LONG columns);
IDispatch* ExcelDispInterior(ExcelDriver& range);
// Interior.ColorIndex: a colour of the spreadsheet's palette of 56.
void ExcelDispColorIndex(ExcelDriver& interior, LONG index);
// Range.Text: the cell's text as shown.
CString ExcelDispText(ExcelDriver& range);
