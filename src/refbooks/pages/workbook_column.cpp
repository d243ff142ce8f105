#include "refbooks/pages/workbook_column.h"

#include <cstdlib>

#include "common/message_pump.h"
#include "common/text_utils.h"
#include "office/excel_disp.h"
#include "platform/ui_services.h"

bool ReadWorkbookColumn(const CString& path, char column, int firstRow, std::vector<CString>& texts) {
  ExcelDriver application;
  if (!application.CreateDispatch("Excel.Application")) {
    AfxMessageBox("Ошибка запуска: Excel.", MB_OK);
    g_bKeepRunning = 0;
    return false;
  }
  try {
    ExcelDispVisible(application, FALSE);
    ExcelDispUserControl(application, FALSE);
    ExcelDriver workbooks(ExcelDispWorkbooks(application));
    ExcelDriver workbook(ExcelDispAddWorkbookFrom(workbooks, path));
    ExcelDriver worksheets(ExcelDispWorksheets(workbook));
    ExcelDriver sheet(ExcelDispWorksheet(worksheets, 1));
    CString name;
    for (long row = firstRow;; ++row) {
      name.Format("%c%ld", column, row);
      ExcelDriver cell(ExcelDispRange(sheet, name));
      const CString text = ExcelDispText(cell);
      AddUniqueString(texts, text);
      if (atoi(text) == 0) break;
    }
  } catch (const COleDispatchException& error) {
    AfxMessageBox(error.m_strDescription, MB_OK);
    return false;
  }
  return true;
}
