/*
 * Reads displayed cell texts through a hidden Excel. OpenWorkbookTexts calls the function in
 * g_opener, by default one that starts Excel and returns an object holding the application and the
 * workbook until it is destroyed. Each Text call walks from the workbook to the cell anew.
 */
#include "office/workbook_texts.h"

#include "office/excel_disp.h"
#include "office/word_disp.h"

namespace workbook_texts {

enum : DISPID { kClose = 0x115, kQuit = 0x12E };

class SpreadsheetTexts : public WorkbookTexts {
 public:
  bool Open(const CString& path) {
    if (!application_.CreateDispatch("Excel.Application")) return false;
    ExcelDispVisible(application_, 0);
    ExcelDriver workbooks(ExcelDispWorkbooks(application_));
    workbook_.AttachDispatch(ExcelDispAddWorkbookFrom(workbooks, path));
    return true;
  }
  // The workbook is closed before the application quits. A refused call is caught here because an
  // exception leaving a destructor would end the program.
  ~SpreadsheetTexts() override {
    try {
      if (workbook_.m_lpDispatch) Call(workbook_, kClose);
      if (application_.m_lpDispatch) Call(application_, kQuit);
    } catch (const COleDispatchException&) {
      // The workbook is left to the office, which drops it with the next start.
    }
  }
  CString Text(int sheet, const char* cell) override {
    ExcelDriver worksheets(ExcelDispWorksheets(workbook_));
    ExcelDriver worksheet(ExcelDispWorksheet(worksheets, static_cast<int16_t>(sheet)));
    ExcelDriver range(ExcelDispRange(worksheet, cell));
    return ExcelDispText(range);
  }

 private:
  static void Call(ExcelDriver& object, DISPID id) {
    VARIANT result = object.Invoke(id, DISPATCH_METHOD);
    VariantClear(&result);
  }
  ExcelDriver application_;
  ExcelDriver workbook_;
};

std::unique_ptr<WorkbookTexts> OpenThroughSpreadsheet(const CString& path) {
  // The object is owned before Open runs, so when Open fails or throws, the destructor still quits
  // an Excel that was started.
  auto texts = std::make_unique<SpreadsheetTexts>();
  if (!texts->Open(path)) return nullptr;
  return texts;
}

WorkbookTextsOpener g_opener = &OpenThroughSpreadsheet;

}  // namespace workbook_texts

std::unique_ptr<WorkbookTexts> OpenWorkbookTexts(const CString& path) { return workbook_texts::g_opener(path); }

WorkbookTextsOpener SetWorkbookTextsOpener(WorkbookTextsOpener opener) {
  WorkbookTextsOpener previous = workbook_texts::g_opener;
  // Null puts the default back, so g_opener stays callable.
  workbook_texts::g_opener = opener ? opener : &workbook_texts::OpenThroughSpreadsheet;
  return previous;
}
