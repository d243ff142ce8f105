/*
 * Turns the report rows into cell texts, then drives Excel through its dispatch interface to lay
 * them out in a new workbook. The workbook is filled while Excel is hidden and shown at the end. A
 * refused call jumps to the handler, which shows Excel's own description.
 */
#include "exchange/windows/dlg_reports.h"

#include <algorithm>
#include <cstdlib>

#include "common/message_pump.h"
#include "office/excel_disp.h"
#include "platform/ui_services.h"

void CDlg_Reports::BuildExcelReport() {
  if (entries_v.empty()) {
    AfxMessageBox("Данные отсутствуют.");
    return;
  }
  const std::vector<ReportCell> cells = ReportWorkbookCells(entries_v, err_list, g_Users);
  // The cells are already built, so the rows go now, and they stay gone even when Excel fails to
  // start.
  entries_v.clear();
  ExcelDriver application;
  if (!application.CreateDispatch("Excel.Application")) {
    AfxMessageBox("Ошибка запуска: Excel.");
    g_bKeepRunning = 0;
    return;
  }
  // A call the spreadsheet refuses ends the report with its message.
  try {
    ExcelDispVisible(application, FALSE);
    {
      ExcelDriver workbooks(ExcelDispWorkbooks(application));
      ExcelDriver workbook(ExcelDispAddWorkbook(workbooks));
      ExcelDriver worksheets(ExcelDispWorksheets(workbook));
      ExcelDriver sheet(ExcelDispWorksheet(worksheets, 1));
      // Every cell holds a text as written: INNs and codes keep their leading zeros.
      int last = 1;
      // Mid(1) drops a one-letter column: "B12" gives 12, and the block becomes A1:K12.
      for (const ReportCell& cell : cells) last = std::max(last, std::atoi(cell.first.Mid(1)));
      CString corner;
      corner.Format("K%d", last);
      ExcelDriver block(ExcelDispRange(sheet, "A1", corner));
      ExcelDispNumberFormat(block, "@");
      for (const ReportCell& cell : cells) {
        ExcelDriver range(ExcelDispRange(sheet, cell.first));
        ExcelDispValue(range, cell.second.GetString());
      }
    }
    ExcelDispVisible(application, TRUE);
  } catch (const COleDispatchException& e) {
    AfxMessageBox(e.m_strDescription);
  }
}
