#pragma once
// One Calc sheet as the spreadsheet stand-in sees it. A call into the office costs far
// more than the work it does, so values written are kept here and written in range
// calls (rows of the same columns together) when the sheet is next read or shown, and
// the first read takes the whole used area at once.

#include <map>
#include <string>
#include <utility>

#include <com/sun/star/sheet/XSpreadsheet.hpp>

struct CellValue {
  enum Kind { kEmpty, kNumber, kText };
  Kind kind = kEmpty;
  double number = 0;
  std::u16string text;
};

class SheetBuffer {
 public:
  explicit SheetBuffer(css::uno::Reference<css::sheet::XSpreadsheet> sheet) : sheet_(std::move(sheet)) {}

  const css::uno::Reference<css::sheet::XSpreadsheet>& Sheet() const { return sheet_; }
  // Rows and columns from 0.
  void Put(int row, int column, CellValue value);
  CellValue Get(int row, int column);
  // The text the cell shows: a number as its format makes it.
  std::u16string Shown(int row, int column);
  // Writes what is kept; texts go in as texts, never as formulas.
  void Flush();
  // A format changed: the shown texts of numbers are asked again.
  void FormatChanged() { shown_.clear(); }

 private:
  using Key = std::pair<int, int>;
  void Load();

  css::uno::Reference<css::sheet::XSpreadsheet> sheet_;
  std::map<Key, CellValue> pending_;  // written, not yet in the office
  bool loaded_ = false;
  std::map<Key, CellValue> cells_;    // the office's contents, once read
  std::map<Key, std::u16string> shown_;
};
