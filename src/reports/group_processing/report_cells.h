#pragma once
// Where the cells of a reports-window workbook go: the worksheet built in memory and
// handed to the spreadsheet at once, or the office suite's sheet cell by cell by name.
// Rows and columns count from 1.

#include "platform/text/cstring.h"

class CalcSession;
class ReportSheet;

class CellTarget {
 public:
  virtual ~CellTarget() = default;
  virtual void Text(long row, int column, const CString& text) = 0;
  virtual void Number(long row, int column, double value) = 0;
  // An amount of money: rounded to kopecks and shown with two decimals.
  virtual void Money(long row, int column, double value) = 0;
};

class SheetCells : public CellTarget {
 public:
  explicit SheetCells(ReportSheet& sheet) : sheet_(sheet) {}
  void Text(long row, int column, const CString& text) override;
  void Number(long row, int column, double value) override;
  void Money(long row, int column, double value) override;

 private:
  ReportSheet& sheet_;
};

class CalcCells : public CellTarget {
 public:
  explicit CalcCells(CalcSession& calc) : calc_(calc) {}
  void Text(long row, int column, const CString& text) override;
  void Number(long row, int column, double value) override;
  void Money(long row, int column, double value) override;

 private:
  CalcSession& calc_;
};

// Whether the spreadsheet starts, so that a report can say so or take the office suite
// before it is built; the report starts it again to show itself.
bool SpreadsheetStarts();

// The office suite's new spreadsheet, hidden, with its first sheet current and active.
void OpenCalcSheet(CalcSession& calc);
