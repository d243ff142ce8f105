#pragma once
// The floor of a report workbook: the same cells written straight into an xlsx file by the
// spreadsheet file library, from cells made ready beforehand (texts in UTF-8), row by row,
// each with the look the workbook gives it (a fill, the text format, the money format "0.00");
// a column in the text or the money format is formatted as a column, not cell by cell
// down the sheet, and a cell of no format in such a column gets the plain one.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <xlsxwriter.h>

struct FloorCell {
  bool number = false;
  double value = 0;
  std::string text;     // UTF-8
  int32_t fill = -1;    // 0xRRGGBB, -1 none
  bool textFormat = false;
  bool money = false;  // the money format
};
using FloorRows = std::vector<std::vector<FloorCell>>;

inline FloorCell FloorText(std::string utf8) { return {false, 0, std::move(utf8)}; }
inline FloorCell FloorNumber(double value) { return {true, value, {}}; }
// An amount as the workbook holds it: to the kopeck, in the money format.
inline FloorCell FloorMoney(double kopecks) { return {true, kopecks, {}, -1, false, true}; }
// A cell with a look: its fill and whether it has the text format.
inline FloorCell Looking(FloorCell cell, int32_t fill, bool textFormat) {
  cell.fill = fill;
  cell.textFormat = textFormat;
  return cell;
}

// The rows from A1 into the first sheet of a new file; the columns of textColumns take
// the text format as columns, and each cell written in them takes it too; the columns of
// moneyColumns the money format. False when the library failed.
inline bool WriteFloorWorkbook(const std::string& path, const FloorRows& rows,
                               const std::vector<size_t>& textColumns = {},
                               const std::vector<size_t>& moneyColumns = {}) {
  lxw_workbook_options options = {LXW_TRUE, nullptr, LXW_TRUE};
  lxw_workbook* book = workbook_new_opt(path.c_str(), &options);
  if (!book) return false;
  lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
  // By fill and number format: 0 none, 1 text, 2 money.
  std::map<std::pair<int32_t, int>, lxw_format*> formats;
  const auto formatOf = [&](int32_t fill, int kind, bool looked = false) -> lxw_format* {
    if (fill < 0 && kind == 0 && !looked) return nullptr;
    lxw_format*& format = formats[{fill, kind}];
    if (!format) {
      format = workbook_add_format(book);
      if (fill >= 0) {
        format_set_pattern(format, LXW_PATTERN_SOLID);
        format_set_bg_color(format, lxw_color_t(fill));
      }
      if (kind == 1) format_set_num_format(format, "@");
      if (kind == 2) format_set_num_format(format, "0.00");
    }
    return format;
  };
  std::vector<bool> moneyColumn;
  for (size_t c : moneyColumns) {
    if (moneyColumn.size() <= c) moneyColumn.resize(c + 1);
    moneyColumn[c] = true;
    worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), LXW_DEF_COL_WIDTH, formatOf(-1, 2));
  }
  std::vector<bool> textColumn;
  for (size_t c : textColumns) {
    if (textColumn.size() <= c) textColumn.resize(c + 1);
    textColumn[c] = true;
    worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), LXW_DEF_COL_WIDTH, formatOf(-1, 1));
  }
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c) {
      const FloorCell& cell = rows[r][c];
      const bool ofColumn = c < textColumn.size() && textColumn[c];
      const bool looked = ofColumn || (c < moneyColumn.size() && moneyColumn[c]);
      const int kind = cell.money ? 2 : cell.textFormat || ofColumn ? 1 : 0;
      lxw_format* format = formatOf(cell.fill, kind, looked);
      if (cell.number) worksheet_write_number(sheet, lxw_row_t(r), lxw_col_t(c), cell.value, format);
      else if (!cell.text.empty()) worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), cell.text.c_str(), format);
      else if (cell.fill >= 0 || (cell.textFormat && !ofColumn)) worksheet_write_blank(sheet, lxw_row_t(r), lxw_col_t(c), format);
    }
  return workbook_close(book) == LXW_NO_ERROR;
}
