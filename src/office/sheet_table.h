#pragma once
// The first worksheet of a user's workbook as a table in memory: each cell's value and
// the text it shows, read through the spreadsheet in two calls over the used range.
// The workbook is opened hidden and read-only, macros never run, links are not updated,
// and it is closed unsaved on every path.

#include <map>
#include <utility>

#include "platform/text/cstring.h"

struct SheetCell {
  enum Kind { kEmpty, kNumber, kText };
  Kind kind = kEmpty;
  double number = 0;
  CString text;   // a text value
  CString shown;  // what the cell shows
};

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
