#pragma once
// A report's worksheet built in memory and written as a workbook file at once: its
// cells (texts, 32-bit integers, doubles), the colours and the text format of ranges,
// the widths of columns and the sheet's name. Show writes the workbook itself, as a new
// workbook of Excel holds it (three sheets at least, "Лист1" ... for those not named),
// and opens the file for the user. Texts always go in as texts, never as formulas.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/cstring.h"

class WorkbookFile;

class ReportSheet {
 public:
  // A sheet of empty cells; rows and columns count from 1 as the spreadsheet's do.
  ReportSheet(long rows, int columns);
  ReportSheet(const ReportSheet&) = delete;
  ReportSheet& operator=(const ReportSheet&) = delete;

  long Rows() const { return rows_; }
  void Text(long row, int column, const CString& text);
  void Integer(long row, int column, int32_t value);
  // Twelve significant digits (CellNumber); in a money column an amount, as Money.
  void Number(long row, int column, double value);
  // An amount of money, rounded to kopecks and shown with its two decimals; an amount
  // of roubles given in thousands (unit 1000) keeps its kopecks.
  void Money(long row, int column, double value, double unit = 1);
  // Texts into the row from the column on.
  void Texts(long row, int column, std::initializer_list<const char*> texts);
  // The interior colour (an index of the spreadsheet's palette) of the block of rows by
  // columns from the cell, set before the values are written.
  void Colour(long row, int column, long rows, int columns, long index);
  // The text format "@" of the block, so that codes and keys keep their leading zeros.
  void TextFormat(long row, int column, long rows, int columns);
  // The text format of the columns themselves, from the column on: each of their cells
  // has it, a blank one too (a key typed into it keeps its leading zeros), without a
  // blank cell written for it.
  void TextColumns(int column, int columns);
  // The columns from the column on hold amounts of money: each number written into them
  // by Number is written as Money. Whole numbers (Integer) stay as they are. Declared
  // before the numbers are written.
  void MoneyColumns(int column, int columns = 1);
  // The width of the column in characters of the standard font. A column given none is
  // as wide as its longest number, or its longest text that has a value to its right,
  // up to kWidestColumn.
  void ColumnWidth(int column, double characters) { widths_.push_back({column, characters}); }
  void Name(const CString& name) { name_ = name; }
  // The workbook is shown under the book name, what it holds as OutputName makes it
  // (empty: the first sheet's name, else "Отчет", with the day it was made). False,
  // after a message, on a machine without an office to open it ("Ошибка запуска:
  // Excel.") and when it could be written nowhere (the file and why).
  bool Show(const CString& book) { return ShowSheets({this}, book); }
  // The sheets in one new workbook, the i-th into its i-th worksheet; worksheets are
  // added after the last while the workbook has fewer.
  static bool ShowSheets(std::initializer_list<ReportSheet*> sheets, const CString& book);

  // The rows a worksheet holds; false, after a message, for more.
  static constexpr long kMaxRows = 1048576;
  static constexpr int kMaxColumns = 16384;
  static constexpr double kStandardWidth = 8.43, kWidestColumn = 60;
  static bool Holds(long rows);

  // "A1", "AB12": the name of the cell.
  static CString CellName(long row, int column);

 private:
  struct Format {
    long row;
    int column;
    long rows;
    int columns;
    long colour;  // 0: the text format
  };
  // A cell's value: a text is bytes of texts_.
  struct Cell {
    enum Kind : uint8_t { kEmpty, kNumber, kMoney, kText };
    Kind kind = kEmpty;
    uint32_t length = 0;
    union {
      double number;
      uint64_t offset = 0;
    };
  };
  Cell* At(long row, int column);
  // The looks of the cells that the formats reach, by row and column from 0 over the
  // block from A1 that holds the cells and the formats; empty without formats.
  std::vector<uint8_t> Looks(long rows, int columns) const;
  static uint8_t Overlaid(uint8_t look, const Format& f);
  size_t Needed(const Cell& cell, const Cell* right) const;
  std::vector<double> Widths() const;
  // The sheet's widths, cells and formats into the file's current sheet.
  void WriteInto(WorkbookFile& file) const;

  long rows_;
  int columns_;
  std::vector<Cell> cells_;
  std::string texts_;
  std::vector<Format> formats_;
  std::vector<std::pair<int, double>> widths_;
  std::vector<int> textColumns_;
  std::vector<bool> moneyColumns_;  // by column from 1
  CString name_;
};
