#pragma once
// The floor of a report workbook: the same cells written straight into an xlsx file by the
// spreadsheet file library, from cells made ready beforehand (texts in UTF-8), row by row.

#include <string>
#include <vector>

#include <xlsxwriter.h>

struct FloorCell {
  bool number = false;
  double value = 0;
  std::string text;  // UTF-8
};
using FloorRows = std::vector<std::vector<FloorCell>>;

inline FloorCell FloorText(std::string utf8) { return {false, 0, std::move(utf8)}; }
inline FloorCell FloorNumber(double value) { return {true, value, {}}; }

// The rows from A1 into the first sheet of a new file; false when the library failed.
inline bool WriteFloorWorkbook(const std::string& path, const FloorRows& rows) {
  lxw_workbook_options options = {LXW_TRUE, nullptr, LXW_TRUE};
  lxw_workbook* book = workbook_new_opt(path.c_str(), &options);
  if (!book) return false;
  lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c) {
      const FloorCell& cell = rows[r][c];
      if (cell.number) worksheet_write_number(sheet, lxw_row_t(r), lxw_col_t(c), cell.value, nullptr);
      else if (!cell.text.empty()) worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), cell.text.c_str(), nullptr);
    }
  return workbook_close(book) == LXW_NO_ERROR;
}
