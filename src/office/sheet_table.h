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

// The part of a sheet an import reads, from A1: at most its form's rows and columns.
// The import forms are sheets of the older workbook format, 65536 rows at most.
struct SheetLimits {
  long rows = 65536;
  int columns = 256;
};

class COleDispatchDriver;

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
  // Whether no cell of the row (from 1) holds a number or shows more than blanks.
  bool RowBlank(long row) const;
  // The sheet went beyond the limits it was read with: only their part was read.
  bool Clipped() const { return clipped_; }
  void SetClipped() { clipped_ = true; }

 private:
  std::map<std::pair<int, int>, SheetCell> cells_;
  bool clipped_ = false;
};

// What an import says of a sheet that went beyond its form; SayIfClipped shows it for a
// clipped table.
CString ClippedSheetText(const SheetLimits& limits);
void SayIfClipped(const SheetTable& table, const SheetLimits& limits);

// The used area of a worksheet open in the spreadsheet, from A1, into the table: its
// values and its shown texts, one call each. A failing call throws
// COleDispatchException.
void ReadSheetUsedArea(COleDispatchDriver& sheet, SheetTable& table, const SheetLimits& limits);

enum class SheetReadResult { kRead, kNoOffice, kFailed };

// kNoOffice when the spreadsheet cannot be started; kFailed when the file cannot be
// opened or read (the table is then left empty). Only the limits' part of the sheet is
// read; a sheet beyond them gives a table marked clipped.
SheetReadResult ReadFirstSheet(const CString& path, SheetTable& table, const SheetLimits& limits);

// What ReadFirstSheet runs; tests put their own in place. Returns the previous one.
using SheetReader = SheetReadResult (*)(const CString& path, SheetTable& table, const SheetLimits& limits);
SheetReader SetSheetReader(SheetReader reader);

// Every worksheet of the workbook in workbook order, each read as the first one above.
SheetReadResult ReadWorkbookSheets(const CString& path, std::vector<SheetTable>& sheets, const SheetLimits& limits);
using WorkbookReader = SheetReadResult (*)(const CString& path, std::vector<SheetTable>& sheets,
                                           const SheetLimits& limits);
WorkbookReader SetWorkbookReader(WorkbookReader reader);
