#pragma once
// The displayed texts of single cells of a workbook the user chose, read through the
// spreadsheet: the file is opened hidden as a new workbook made from it (the file itself
// stays untouched, macros never run, links are not updated) and closed unsaved.

#include <memory>

#include "platform/text/cstring.h"

class WorkbookTexts {
 public:
  virtual ~WorkbookTexts() = default;
  // The shown text of a cell ("A12") of sheet n, counted from 1. A call the spreadsheet
  // refuses throws COleDispatchException.
  virtual CString Text(int sheet, const char* cell) = 0;
};

// Null when the spreadsheet cannot be started; a file it cannot open throws
// COleDispatchException.
std::unique_ptr<WorkbookTexts> OpenWorkbookTexts(const CString& path);

// What OpenWorkbookTexts runs; tests put their own in place. Returns the previous one.
using WorkbookTextsOpener = std::unique_ptr<WorkbookTexts> (*)(const CString& path);
WorkbookTextsOpener SetWorkbookTextsOpener(WorkbookTextsOpener opener);
