#include "platform/office/workbook_file.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include <xlsxwriter.h>

#include "platform/office/document_viewer.h"
#include "platform/office/office_documents.h"
#include "platform/office/xlsx_numbers.h"
#include "platform/text/cp1251.h"

namespace {

const int32_t kPalette[56] = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
    0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};

// The most characters a cell holds; a longer text keeps its beginning.
const size_t kCellCharacters = 32767;

}  // namespace

int32_t ExcelPaletteColour(int index) { return index >= 1 && index <= 56 ? kPalette[index - 1] : -1; }

WorkbookFile::WorkbookFile(std::string target) : target_(std::move(target)), temp_(TempBeside(target_)) {
  if (temp_.empty()) {
    error_ = LXW_ERROR_CREATING_XLSX_FILE;
    return;
  }
  // Rows go out as they are written, so a long sheet needs no more memory than a short one.
  lxw_workbook_options options = {LXW_TRUE, nullptr, LXW_TRUE};
  book_ = workbook_new_opt(temp_.c_str(), &options);
  if (!book_) error_ = LXW_ERROR_MEMORY_MALLOC_FAILED;
}

WorkbookFile::~WorkbookFile() {
  if (!book_ && temp_.empty()) return;
  std::string ignored;
  if (book_) Close(ignored);
  if (!temp_.empty()) unlink(temp_.c_str());
}

void WorkbookFile::Check(int result) {
  if (result != LXW_NO_ERROR && error_ == LXW_NO_ERROR) error_ = result;
}

void WorkbookFile::AddSheet(std::string_view name) {
  if (!book_) return;
  FinishSheet();
  sheet_ = nullptr;
  const std::string utf8 = cp1251::ToUtf8(name);
  const int valid = workbook_validate_sheet_name(book_, utf8.c_str());
  Check(valid);
  if (valid == LXW_NO_ERROR) StartSheet(utf8.c_str());
}

void WorkbookFile::StartSheet(const char* utf8Name) {
  sheet_ = workbook_add_worksheet(book_, utf8Name);
  sheetHasCells_ = false;
  lookedColumns_.clear();
  longNumbers_.push_back(false);
  if (!sheet_) Check(LXW_ERROR_MEMORY_MALLOC_FAILED);
}

namespace workbook_file {

// A text that reads as the format's own escape of a character ("_x0041_" for "A") has
// its underscore written as that escape ("_x005F_"), so that it reads back as typed.
// Readers that take fewer than four digits ("_x41_") are served alike.
void EscapeEscapes(std::string& text) {
  for (size_t at = text.find("_x"); at != std::string::npos; at = text.find("_x", at + 1)) {
    size_t digits = 0;
    while (digits < 4 && at + 2 + digits < text.size() &&
           std::isxdigit(static_cast<unsigned char>(text[at + 2 + digits])))
      ++digits;
    if (digits == 0 || at + 2 + digits >= text.size() || text[at + 2 + digits] != '_') continue;
    text.insert(at, "_x005F");
    at += 6;
  }
}

}  // namespace workbook_file

// The library writes a sheet of a constant-memory workbook from its temporary file and
// closes that file only when the sheet holds a cell: an empty sheet, or a sheet whose only
// writes failed, would keep its file open after the workbook. It gets one empty cell.
void WorkbookFile::FinishSheet() {
  if (!sheet_ || sheetHasCells_) return;
  Written(worksheet_write_blank(sheet_, 0, 0, Plain()));
}

void WorkbookFile::Written(int result) {
  Check(result);
  if (result == LXW_NO_ERROR) sheetHasCells_ = true;
}

lxw_format* WorkbookFile::Plain() {
  if (!plain_) plain_ = workbook_add_format(book_);
  return plain_;
}

lxw_format* WorkbookFile::CellFormat(uint8_t look, int column) {
  const bool looked = std::find(lookedColumns_.begin(), lookedColumns_.end(), column) != lookedColumns_.end();
  return look == 0 && looked ? Plain() : Format(look);
}

lxw_format* WorkbookFile::Format(uint8_t look) {
  if (look == 0 || !book_) return nullptr;
  lxw_format*& format = formats_[look];
  if (!format) {
    format = workbook_add_format(book_);
    if (const int colour = look & kColourBits) {
      format_set_pattern(format, LXW_PATTERN_SOLID);
      format_set_bg_color(format, lxw_color_t(ExcelPaletteColour(colour)));
    }
    if (look & kTextFormat) format_set_num_format(format, "@");
    else if (look & kMoneyFormat) format_set_num_format(format, "0.00");
  }
  return format;
}

void WorkbookFile::ColumnWidth(int column, double characters, uint8_t look) {
  if (sheet_ && look) lookedColumns_.push_back(column);
  if (sheet_)
    Check(worksheet_set_column(sheet_, lxw_col_t(column), lxw_col_t(column), characters > 0 ? characters : LXW_DEF_COL_WIDTH,
                               Format(look)));
}

void WorkbookFile::Text(uint32_t row, int column, std::string_view cp1251, uint8_t look) {
  if (!sheet_) return;
  if (cp1251.empty()) return Blank(row, column, look);
  // One cp1251 byte is one character.
  if (cp1251.size() > kCellCharacters) cp1251 = cp1251.substr(0, kCellCharacters);
  utf8_ = cp1251::ToUtf8(cp1251);
  workbook_file::EscapeEscapes(utf8_);
  Written(worksheet_write_string(sheet_, row, lxw_col_t(column), utf8_.c_str(), CellFormat(look, column)));
}

void WorkbookFile::Number(uint32_t row, int column, double value, uint8_t look) {
  if (!sheet_) return;
  if (!std::isfinite(value)) {
    // No spreadsheet reads "nan" or "inf" back: the cell stays empty and the log says where.
    const std::string text = "workbook " + target_ + ": no number for row " + std::to_string(row + 1) + " column " +
                             std::to_string(column + 1);
    LogOfficeFailure(text.c_str());
    return Blank(row, column, look);
  }
  Written(worksheet_write_number(sheet_, row, lxw_col_t(column), value, CellFormat(look, column)));
  if (!longNumbers_.back() && PrintedLonger(value)) longNumbers_.back() = true;
}

void WorkbookFile::Blank(uint32_t row, int column, uint8_t look) {
  if (sheet_ && look) Written(worksheet_write_blank(sheet_, row, lxw_col_t(column), Format(look)));
}

// The file again, its numbers in their shortest texts, in place of the one written; as
// it is when every number was printed so.
void WorkbookFile::ShortenNumbers() {
  if (std::find(longNumbers_.begin(), longNumbers_.end(), true) == longNumbers_.end()) return;
  const std::string shortened = TempBeside(target_);
  if (shortened.empty() || !CopyWithShortestNumbers(temp_, shortened, longNumbers_)) {
    if (!shortened.empty()) unlink(shortened.c_str());
    error_ = LXW_ERROR_CREATING_XLSX_FILE;
    return;
  }
  unlink(temp_.c_str());
  temp_ = shortened;
}

bool WorkbookFile::Close(std::string& error) {
  if (book_) {
    // Without a sheet of its own (none asked for, or every name refused) the library adds
    // one, empty, whose file would stay open: it is added here and given its cell.
    if (longNumbers_.empty()) StartSheet(nullptr);
    FinishSheet();
    Check(workbook_close(std::exchange(book_, nullptr)));
    sheet_ = nullptr;
    if (error_ == LXW_NO_ERROR) ShortenNumbers();
  }
  if (error_ == LXW_NO_ERROR && rename(temp_.c_str(), target_.c_str()) != 0) error_ = LXW_ERROR_CREATING_XLSX_FILE;
  if (error_ != LXW_NO_ERROR) {
    error = SaveFailureText(target_) + ": ошибка записи книги (" + std::to_string(error_) + ")";
    return false;
  }
  temp_.clear();
  return true;
}
