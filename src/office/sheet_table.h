#pragma once
// The worksheets of a user's workbook as tables in memory: each cell's value and
// the text it shows, read through the spreadsheet in two calls over the used range.
// The workbook is opened hidden and read-only, macros never run, links are not updated,
// and it is closed unsaved on every path.

#include <map>
#include <utility>
#include <vector>

#include "platform/text/cstring.h"

struct SheetCell {
  enum Kind { kEmpty, kNumber, kText };
  Kind kind = kEmpty;
  double number = 0;
  CString text;   // a text value
  CString shown;  // what the cell shows
};

// A cell's value: a number as it is; a text with "," as "." and the Cyrillic "е" as
// "e" read for its leading decimal number ("1,5Е-3" is 0.0015); 0 when there is none.
double SheetCellValue(const SheetCell& cell);
// The leading decimal number of a text read so; false, with 0, when it has none.
bool SheetTextNumber(const CString& text, double& number);

class SheetTable {
 public:
  // Column letters ("A", "AG") and row from 1; a cell outside the table is empty.
  const SheetCell& At(const char* column, long row) const;
  void Set(const char* column, long row, SheetCell cell);
  // Hand-made cells: a number shows its text, a text shows itself.
  void SetNumber(const char* column, long row, double value, const CString& shown);
  void SetText(const char* column, long row, const CString& text);
  // Column from 0, row from 0, as the spreadsheet's arrays hold them.
  void SetAt(int row, int column, SheetCell cell) { cells_[{row, column}] = std::move(cell); }
  // The text a cell shows, the cell made when there is none yet.
  void SetShownAt(int row, int column, const CString& shown) { cells_[{row, column}].shown = shown; }
  long RowCount() const;

 private:
  std::map<std::pair<int, int>, SheetCell> cells_;
};

enum class SheetReadResult { kRead, kNoOffice, kFailed };

// kNoOffice when the spreadsheet cannot be started; kFailed when the file cannot be
// opened or read (the table is then left empty).
SheetReadResult ReadFirstSheet(const CString& path, SheetTable& table);

// What ReadFirstSheet runs; tests put their own in place. Returns the previous one.
using SheetReader = SheetReadResult (*)(const CString& path, SheetTable& table);
SheetReader SetSheetReader(SheetReader reader);

// Every worksheet of the workbook in workbook order, each read as the first one above.
SheetReadResult ReadWorkbookSheets(const CString& path, std::vector<SheetTable>& sheets);
using WorkbookReader = SheetReadResult (*)(const CString& path, std::vector<SheetTable>& sheets);
WorkbookReader SetWorkbookReader(WorkbookReader reader);
