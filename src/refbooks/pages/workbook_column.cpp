/*
 * Walks down one column cell by cell, adding each text to the caller's list before testing it.
 */
#include "refbooks/pages/workbook_column.h"

#include <cstdlib>
#include <memory>

#include "common/message_pump.h"
#include "common/text_utils.h"
#include "office/workbook_texts.h"
#include "platform/office/ole_dispatch_driver.h"
#include "platform/ui_services.h"

bool ReadWorkbookColumn(const CString& path, char column, int firstRow, std::vector<CString>& texts) {
  std::unique_ptr<WorkbookTexts> book = OpenWorkbookTexts(path);
  if (!book) {
    AfxMessageBox("Ошибка запуска: Excel.", MB_OK);
    g_bKeepRunning = 0;
    return false;
  }
  try {
    CString name;
    for (long row = firstRow;; ++row) {
      name.Format("%c%ld", column, row);
      const CString text = book->Text(1, name);
      AddUniqueString(texts, text);
      // atoi also gives 0 for text that does not start with a number, so a heading or a note ends
      // the list just as an empty cell does.
      if (atoi(text) == 0) break;
    }
  } catch (const COleDispatchException& error) {
    AfxMessageBox(error.m_strDescription, MB_OK);
    return false;
  }
  return true;
}
