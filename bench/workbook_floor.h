#pragma once
// The floor of a report workbook: the same cells written straight into an xlsx file by the
// spreadsheet file library, row by row, each with the look the workbook gives it (a fill,
// the text format, the money format). The texts are held in cp1251, as the program holds
// them, and each is put into UTF-8 as it is written, as the writer must; an amount is
// rounded to kopecks and shown with its two decimals. A column in the text or the money
// format is formatted as a column, not cell by cell down the sheet.

#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <xlsxwriter.h>

#include "floor_text.h"

struct FloorCell {
  enum Kind : uint8_t { kText, kNumber, kMoney };
  Kind kind = kText;
  double value = 0;
  std::string text;     // cp1251
  int32_t fill = -1;    // 0xRRGGBB, -1 none
  bool textFormat = false;
};
using FloorRows = std::vector<std::vector<FloorCell>>;

inline FloorCell FloorText(std::string cp1251) { return {FloorCell::kText, 0, std::move(cp1251)}; }
inline FloorCell FloorNumber(double value) { return {FloorCell::kNumber, value, {}}; }
inline FloorCell FloorMoney(double value) { return {FloorCell::kMoney, value, {}}; }
// A cell with a look: its fill and whether it has the text format.
inline FloorCell Looking(FloorCell cell, int32_t fill, bool textFormat) {
  cell.fill = fill;
  cell.textFormat = textFormat;
  return cell;
}

// The columns from 0 formatted as columns: as texts or as amounts of money.
struct FloorColumns {
  std::vector<size_t> text;
  std::vector<size_t> money;
};

namespace workbook_floor {

// An underscore that would read as the format's escape of a character ("_x0041_") is
// written as that escape itself, as the writer writes it.
inline void EscapeEscapes(std::string& text) {
  for (size_t at = text.find("_x"); at != std::string::npos; at = text.find("_x", at + 1)) {
    size_t digits = 0;
    const auto hex = [&](size_t i) { return i < text.size() && std::isxdigit(static_cast<unsigned char>(text[i])); };
    while (digits < 4 && hex(at + 2 + digits)) ++digits;
    if (digits == 0 || at + 2 + digits >= text.size() || text[at + 2 + digits] != '_') continue;
    text.insert(at, "_x005F");
    at += 6;
  }
}

}  // namespace workbook_floor

// The rows from A1 into the first sheet of a new file. False when the library failed.
inline bool WriteFloorWorkbook(const std::string& path, const FloorRows& rows, const FloorColumns& columns = {}) {
  lxw_workbook_options options = {LXW_TRUE, nullptr, LXW_TRUE};
  lxw_workbook* book = workbook_new_opt(path.c_str(), &options);
  if (!book) return false;
  lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
  enum Format : uint8_t { kPlain, kTextFormat, kMoneyFormat };
  std::map<std::pair<int32_t, Format>, lxw_format*> formats;
  const auto formatOf = [&](int32_t fill, Format number) -> lxw_format* {
    if (fill < 0 && number == kPlain) return nullptr;
    lxw_format*& format = formats[{fill, number}];
    if (!format) {
      format = workbook_add_format(book);
      if (fill >= 0) {
        format_set_pattern(format, LXW_PATTERN_SOLID);
        format_set_bg_color(format, lxw_color_t(fill));
      }
      if (number == kTextFormat) format_set_num_format(format, "@");
      if (number == kMoneyFormat) format_set_num_format(format, "0.00");
    }
    return format;
  };
  std::vector<Format> ofColumn;
  for (const auto& [list, number] : {std::pair{&columns.text, kTextFormat}, std::pair{&columns.money, kMoneyFormat}})
    for (size_t c : *list) {
      if (ofColumn.size() <= c) ofColumn.resize(c + 1, kPlain);
      ofColumn[c] = number;
      worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), LXW_DEF_COL_WIDTH, formatOf(-1, number));
    }
  std::string utf8;
  lxw_format* plain = nullptr;
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c) {
      const FloorCell& cell = rows[r][c];
      const Format column = c < ofColumn.size() ? ofColumn[c] : kPlain;
      // An amount has the money format in any column, any other cell of a text column the
      // text format; of a money column only a blank cell keeps the column's format.
      const bool blank = cell.kind == FloorCell::kText && cell.text.empty();
      const Format number = cell.kind == FloorCell::kMoney                  ? kMoneyFormat
                            : cell.textFormat || column == kTextFormat ? kTextFormat
                            : blank ? column
                                    : kPlain;
      lxw_format* format = formatOf(cell.fill, number);
      // The library gives a cell written without a format its column's: a plain cell of a
      // formatted column is given the plain format of its own.
      if (!format && column != kPlain) {
        if (!plain) plain = workbook_add_format(book);
        format = plain;
      }
      if (cell.kind == FloorCell::kMoney) {
        worksheet_write_number(sheet, lxw_row_t(r), lxw_col_t(c), std::round(cell.value * 100) / 100 + 0.0, format);
      } else if (cell.kind == FloorCell::kNumber) {
        worksheet_write_number(sheet, lxw_row_t(r), lxw_col_t(c), cell.value, format);
      } else if (!cell.text.empty()) {
        FloorUtf8(cell.text, utf8);
        workbook_floor::EscapeEscapes(utf8);
        worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), utf8.c_str(), format);
      } else if (cell.fill >= 0 || (cell.textFormat && column != kTextFormat)) {
        worksheet_write_blank(sheet, lxw_row_t(r), lxw_col_t(c), format);
      }
    }
  return workbook_close(book) == LXW_NO_ERROR;
}
