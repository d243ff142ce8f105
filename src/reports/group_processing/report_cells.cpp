/*
 * Passes cell writes on to one of two targets: SheetCells hands row and column straight to a
 * ReportSheet, while CalcCells first turns them into a cell name for the office suite's session.
 * OpenCalcSheet prepares that session's sheet and has to run before CalcCells writes.
 */
#include "reports/group_processing/report_cells.h"

#include "office/calc_session.h"
#include "office/excel_disp.h"
#include "office/report_sheet.h"

void SheetCells::Text(long row, int column, const CString& text) { sheet_.Text(row, column, text); }

void SheetCells::Number(long row, int column, double value) { sheet_.Number(row, column, value); }

void SheetCells::Money(long row, int column, double value) { sheet_.Money(row, column, value); }

void CalcCells::Text(long row, int column, const CString& text) {
  calc_.SetString(ReportSheet::CellName(row, column), text);
}

void CalcCells::Number(long row, int column, double value) {
  calc_.SetValue(ReportSheet::CellName(row, column), value);
}

void CalcCells::Money(long row, int column, double value) {
  calc_.SetMoney(ReportSheet::CellName(row, column), value);
}

// Only the outcome is kept: the driver is a local and ends with the call.
bool SpreadsheetStarts() {
  ExcelDriver application;
  return application.CreateDispatch("Excel.Application");
}

void OpenCalcSheet(CalcSession& calc) {
  calc.Open(true, "private:factory/scalc");
  // A new spreadsheet may hold a single sheet: the report goes on the first.
  calc.GetSheet(0);
  calc.ActivateSheet();
}
