#pragma once
// A report's worksheet built in memory and handed to the spreadsheet at once: its
// cells (texts, 32-bit integers, doubles), the colours and the text format of ranges,
// and the sheet's name. Show starts the spreadsheet, adds a workbook, formats ranges of
// its first sheet, writes every cell with one Range.Value2 and leaves the workbook open,
// visible and unsaved. Texts always go in as texts, never as formulas.

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/text/cstring.h"

class COleDispatchDriver;
struct SAFEARRAY;
struct VARIANT;

class ReportSheet {
 public:
  // A sheet of empty cells; rows and columns count from 1 as the spreadsheet's do.
  ReportSheet(long rows, int columns);
  ~ReportSheet();
  ReportSheet(const ReportSheet&) = delete;
  ReportSheet& operator=(const ReportSheet&) = delete;

  long Rows() const { return rows_; }
  void Text(long row, int column, const CString& text);
  void Integer(long row, int column, int32_t value);
  // Twelve significant digits (CellNumber).
  void Number(long row, int column, double value);
  // An amount of money, in roubles and kopecks.
  void Money(long row, int column, double value);
  // Texts into the row from the column on.
  void Texts(long row, int column, std::initializer_list<const char*> texts);
  // The interior colour (an index of the spreadsheet's palette) of the block of rows by
  // columns from the cell, set before the values are written.
  void Colour(long row, int column, long rows, int columns, long index);
  // The text format "@" of the block, so that codes and keys keep their leading zeros.
  void TextFormat(long row, int column, long rows, int columns);
  // The width of the column in characters of the standard font.
  void ColumnWidth(int column, double characters) { widths_.push_back({column, characters}); }
  void Name(const CString& name) { name_ = name; }
  // False when the spreadsheet could not be started ("Ошибка запуска: Excel.") or
  // refused a call (its message).
  // The workbook is shown under the book name (OutputName), else under the first
  // sheet's name, else "Отчет", with the day it was made.
  bool Show(const CString& book = CString()) { return ShowSheets({this}, book); }
  // The sheets in one new workbook, the i-th into its i-th worksheet; worksheets are
  // added after the last while the workbook has fewer.
  static bool ShowSheets(std::initializer_list<ReportSheet*> sheets, const CString& book = CString());

  // The rows a worksheet holds; false, after a message, for more.
  static const long kMaxRows = 1048576;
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
  VARIANT* Cell(long row, int column);
  // The formats, then every cell at once (a cell never set goes in as an empty text).
  void WriteInto(COleDispatchDriver& sheet);

  long rows_;
  int columns_;
  SAFEARRAY* cells_;
  std::vector<Format> formats_;
  std::vector<std::pair<int, double>> widths_;
  CString name_;
};
