#pragma once
// One Calc sheet as the spreadsheet stand-in sees it. A call into the office costs far
// more than the work it does, so values written are kept here and written in range
// calls (rows of the same columns together) when the sheet is next read or shown, and
// the first read takes the used area at once when it is of a form's size. Of a larger
// sheet (one far cell makes it so) only the blocks asked for are read. Backgrounds are
// kept likewise and set a colour at a time, in calls of many blocks however scattered.
// A plain sheet (of a new workbook, no wrapping or alignment set, no text measured yet)
// has every row of the standard height: a block written into it has only the rows of
// its texts of several lines measured, not every row. Such a block also leaves the
// number formats of its cells as they were: its texts go in under the text format, so
// that the office does not test each for a number.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>
#include <com/sun/star/uno/Any.hxx>
#include <com/sun/star/uno/Sequence.hxx>

struct CellValue {
  enum Kind { kEmpty, kNumber, kText };
  Kind kind = kEmpty;
  double number = 0;
  std::u16string text;
};

class SheetBuffer {
 public:
  SheetBuffer(css::uno::Reference<css::sheet::XSpreadsheet> sheet, bool plain)
      : sheet_(std::move(sheet)), plain_(plain) {}

  const css::uno::Reference<css::sheet::XSpreadsheet>& Sheet() const { return sheet_; }
  // Rows and columns from 0.
  void Put(int row, int column, CellValue value);
  // A block of rows from the cell, written at once after what is kept, with the row
  // heights the office gives it; what was read of the sheet is read again when next asked.
  void PutBlock(int row, int column, const css::uno::Sequence<css::uno::Sequence<css::uno::Any>>& block,
                const css::uno::Reference<css::beans::XPropertySet>& document);
  // Wrapping or alignment was set on some cells: the office measures every row written.
  void FormatsRows() {
    plain_ = false;
    usedEnd_.reset();
  }
  // The last row and column of the used area (from 0), after what is kept is written:
  // asked of the office once until this buffer changes the sheet.
  std::pair<int, int> UsedEnd();
  CellValue Get(int row, int column);
  // Reads the block at once, unless it is read already: for a range about to be read.
  void Prefetch(int row, int column, int rows, int columns);
  // The text the cell shows: a number as its format makes it.
  std::u16string Shown(int row, int column);
  // Values or backgrounds are kept, not yet in the office.
  bool Keeps() const { return !pending_.empty() || !backgrounds_.empty(); }
  // Writes what is kept; texts go in as texts, never as formulas.
  void Flush();
  // A format changed: the shown texts of numbers are asked again.
  void FormatChanged() {
    shown_.clear();
    usedEnd_.reset();
  }
  // The background of a block from the cell: an RGB colour, or kNoBackground.
  static const sal_Int32 kNoBackground = -1;
  void PutBackground(int row, int column, int rows, int columns, sal_Int32 colour);
  // Sets the kept backgrounds, through ranges that the sheet's document makes.
  void FlushBackgrounds(const css::uno::Reference<css::lang::XMultiServiceFactory>& document);

 private:
  using Key = std::pair<int, int>;
  struct Span {
    int row, column, rows, columns;
  };
  void Load();
  void Fetch(const Span& block);
  bool Fetched(const Span& block) const;

  css::uno::Reference<css::sheet::XSpreadsheet> sheet_;
  bool plain_;
  std::map<Key, CellValue> pending_;  // written, not yet in the office
  bool loaded_ = false;
  std::optional<std::pair<int, int>> usedEnd_;
  std::vector<Span> fetched_;         // the blocks read
  std::map<Key, CellValue> cells_;    // the office's contents in them
  std::map<Key, std::u16string> shown_;
  // The blocks of one colour, in the order their colours are to be set: a block joins
  // the last group of its colour unless a later group of another colour overlaps it.
  struct Backgrounds {
    sal_Int32 colour;
    std::vector<css::table::CellRangeAddress> blocks;
  };
  std::vector<Backgrounds> backgrounds_;
};
