#include "office/report_sheet.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>
#include <string_view>

#include "common/number_format.h"
#include "office/output_name.h"
#include "platform/office/dispatch_object.h"
#include "platform/office/office_documents.h"
#include "platform/office/office_process.h"
#include "platform/office/workbook_file.h"
#include "platform/ui_services.h"

ReportSheet::ReportSheet(long rows, int columns)
    : rows_(std::max(rows, 0L)), columns_(std::max(columns, 0)), cells_(size_t(rows_) * size_t(columns_)) {}

ReportSheet::Cell* ReportSheet::At(long row, int column) {
  if (row < 1 || row > rows_ || column < 1 || column > columns_) return nullptr;
  return &cells_[size_t(row - 1) * size_t(columns_) + size_t(column - 1)];
}

void ReportSheet::Text(long row, int column, const CString& text) {
  if (Cell* cell = At(row, column)) {
    const std::string_view bytes(text.GetString());
    cell->kind = Cell::kText;
    cell->offset = texts_.size();
    cell->length = static_cast<uint32_t>(std::min<size_t>(bytes.size(), UINT32_MAX));
    texts_.append(bytes.substr(0, cell->length));
  }
}

void ReportSheet::Integer(long row, int column, int32_t value) {
  if (Cell* cell = At(row, column)) {
    cell->kind = Cell::kNumber;
    cell->number = value;
  }
}

void ReportSheet::Number(long row, int column, double value) {
  if (column >= 1 && column < static_cast<int>(moneyColumns_.size()) && moneyColumns_[size_t(column)])
    return Money(row, column, value);
  if (Cell* cell = At(row, column)) {
    cell->kind = Cell::kNumber;
    cell->number = CellNumber(value);
  }
}

// A value that is no number stays so: the workbook leaves its cell empty and logs it,
// where rounding would show 0. A difference that rounds to nothing is 0, never "-0".
void ReportSheet::Money(long row, int column, double value, double unit) {
  if (Cell* cell = At(row, column)) {
    cell->kind = Cell::kMoney;
    cell->number = std::isfinite(value) ? Round2(value * unit) / unit + 0.0 : value;
  }
}

void ReportSheet::MoneyColumns(int column, int columns) {
  for (int c = std::max(column, 1); c < column + columns && c <= columns_; ++c) {
    if (moneyColumns_.size() <= size_t(c)) moneyColumns_.resize(size_t(c) + 1);
    moneyColumns_[size_t(c)] = true;
  }
}

void ReportSheet::Texts(long row, int column, std::initializer_list<const char*> texts) {
  for (const char* text : texts) Text(row, column++, text);
}

void ReportSheet::Colour(long row, int column, long rows, int columns, long index) {
  formats_.push_back({row, column, rows, columns, index});
}

void ReportSheet::TextFormat(long row, int column, long rows, int columns) {
  formats_.push_back({row, column, rows, columns, 0});
}

void ReportSheet::TextColumns(int column, int columns) {
  for (int c = std::max(column, 1); c < column + columns && c <= kMaxColumns; ++c) textColumns_.push_back(c);
}

bool ReportSheet::Holds(long rows) {
  if (rows <= kMaxRows) return true;
  CString text;
  text.Format("Строк отчета (%ld) больше, чем вмещает лист (%ld).\n\nСократите диапазон обрабатываемых данных.", rows,
              kMaxRows);
  AfxMessageBox(text);
  return false;
}

CString ReportSheet::CellName(long row, int column) {
  std::string letters;
  for (int c = column; c > 0; c = (c - 1) / 26) letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
  CString name;
  name.Format("%s%ld", letters.c_str(), row);
  return name;
}

// A colour takes the place of the one before; the text format stays.
uint8_t ReportSheet::Overlaid(uint8_t look, const Format& f) {
  return f.colour == 0 ? WorkbookFile::Look(look & 0x3F, true) : WorkbookFile::Look(int(f.colour), look & 0x40);
}

std::vector<uint8_t> ReportSheet::Looks(long rows, int columns) const {
  std::vector<uint8_t> looks;
  if (formats_.empty()) return looks;
  looks.assign(size_t(rows) * size_t(columns), 0);
  for (const Format& f : formats_) {
    const long lastRow = std::min(f.row + f.rows - 1, rows);
    const int lastColumn = std::min(f.column + f.columns - 1, columns);
    for (long r = std::max(f.row, 1L); r <= lastRow; ++r)
      for (int c = std::max(f.column, 1); c <= lastColumn; ++c) {
        uint8_t& look = looks[size_t(r - 1) * size_t(columns) + size_t(c - 1)];
        look = Overlaid(look, f);
      }
  }
  return looks;
}

// The characters the cell needs to be read whole: a number's shortest text, a text's
// longest line when the cell to its right holds a value (a text beside an empty cell
// runs over it, as titles do), else none.
size_t ReportSheet::Needed(const Cell& cell, const Cell* right) const {
  if (cell.kind == Cell::kNumber || cell.kind == Cell::kMoney) {
    char text[48];
    const std::to_chars_result end =
        cell.kind == Cell::kMoney ? std::to_chars(text, text + sizeof text, cell.number, std::chars_format::fixed, 2)
                                  : std::to_chars(text, text + sizeof text, cell.number);
    return end.ec == std::errc() ? size_t(end.ptr - text) : 0;
  }
  if (cell.kind != Cell::kText || !right || right->kind == Cell::kEmpty) return 0;
  // The search stays within the cell's own bytes.
  const std::string_view text(texts_.data() + cell.offset, cell.length);
  size_t longest = 0;
  for (size_t from = 0; from <= text.size();) {
    const size_t end = std::min(text.find('\n', from), text.size());
    longest = std::max(longest, end - from);
    from = end + 1;
  }
  return longest;
}

// The width of each column that the report gives none: from its longest value, within
// the standard width and kWidestColumn; 0 keeps the standard one.
std::vector<double> ReportSheet::Widths() const {
  std::vector<double> widths(size_t(columns_), 0);
  for (int c = 0; c < columns_; ++c) {
    if (std::any_of(widths_.begin(), widths_.end(), [c](const auto& w) { return w.first == c + 1; })) continue;
    size_t longest = 0;
    for (long r = 0; r < rows_; ++r) {
      const Cell* row = &cells_[size_t(r) * size_t(columns_)];
      longest = std::max(longest, Needed(row[c], c + 1 < columns_ ? &row[c + 1] : nullptr));
    }
    // Capitals and wide letters take more than the digit the width counts.
    const double needed = std::min(kWidestColumn, double(longest) * 1.1 + 1);
    if (needed > kStandardWidth) widths[size_t(c)] = needed;
  }
  return widths;
}

void ReportSheet::WriteInto(WorkbookFile& file) const {
  // Formats may reach beyond the last column and row: their blank cells carry the look.
  int columns = columns_;
  long rows = rows_;
  for (const Format& f : formats_) {
    columns = std::max(columns, std::min(f.column + f.columns - 1, kMaxColumns));
    rows = std::max(rows, std::min(f.row + f.rows - 1, kMaxRows));
  }
  for (int c : textColumns_) columns = std::max(columns, c);
  // The look of a column's cells that are not written: an amount typed into a money
  // column is one too, whatever text format the column was given.
  std::vector<uint8_t> below(size_t(columns), 0);
  for (int c : textColumns_) below[size_t(c - 1)] = WorkbookFile::Look(0, true);
  for (size_t c = 1; c < moneyColumns_.size(); ++c)
    if (moneyColumns_[c]) below[c - 1] = WorkbookFile::Look(0, false, true);
  const std::vector<double> widths = Widths();
  for (int c = 0; c < columns; ++c) {
    const auto set = std::find_if(widths_.rbegin(), widths_.rend(), [c](const auto& w) { return w.first == c + 1; });
    const double width = set != widths_.rend() ? set->second : c < columns_ ? widths[size_t(c)] : 0;
    if (width > 0 || below[size_t(c)]) file.ColumnWidth(c, width, below[size_t(c)]);
  }
  const std::vector<uint8_t> looks = Looks(rows, columns);
  for (long r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      uint8_t look = looks.empty() ? 0 : looks[size_t(r) * size_t(columns) + size_t(c)];
      // A block's own format comes before its column's.
      if ((look & 0xC0) == 0) look = static_cast<uint8_t>(look | below[size_t(c)]);
      const Cell* cell = r < rows_ && c < columns_ ? &cells_[size_t(r) * size_t(columns_) + size_t(c)] : nullptr;
      // An amount is a number in the money format, also in a column of texts; a whole
      // number or a heading in a money column is none.
      if (cell && cell->kind == Cell::kMoney) look = WorkbookFile::Look(look & 0x3F, false, true);
      else if (cell && cell->kind != Cell::kEmpty) look = static_cast<uint8_t>(look & ~0x80);
      if (cell && (cell->kind == Cell::kNumber || cell->kind == Cell::kMoney))
        file.Number(uint32_t(r), c, cell->number, look);
      else if (cell && cell->kind == Cell::kText)
        file.Text(uint32_t(r), c, {texts_.data() + cell->offset, cell->length}, look);
      else if (look && look != below[size_t(c)]) file.Blank(uint32_t(r), c, look);
    }
}

bool ReportSheet::ShowSheets(std::initializer_list<ReportSheet*> sheets, const CString& book) {
  const CTime now = CTime::GetCurrentTime();
  const CString& sheetName = sheets.size() ? (*sheets.begin())->name_ : CString();
  const CString title = !book.IsEmpty()        ? book
                        : !sheetName.IsEmpty() ? OutputName(sheetName, "", "", now)
                                               : OutputName("Отчет", "", "", now);
  // The workbook is the office's to open: without one it is not written.
  if (!OfficeProcess::Installed()) {
    AfxMessageBox("Ошибка запуска: Excel.");
    return false;
  }
  // Excel's new workbook has three sheets, named by their number.
  const auto sheetNamed = [](int number) { return "Лист" + std::to_string(number); };
  try {
    ShowWritten(title.str(), "xlsx", [&](const std::string& path, std::string& failure) {
      WorkbookFile file(path);
      int number = 0;
      for (const ReportSheet* sheet : sheets) {
        ++number;
        file.AddSheet(sheet->name_.IsEmpty() ? sheetNamed(number) : sheet->name_.str());
        sheet->WriteInto(file);
      }
      while (number < 3) file.AddSheet(sheetNamed(++number));
      return file.Close(failure);
    });
  } catch (const AutomationError& e) {
    AfxMessageBox(CString(e.text.c_str()));
    return false;
  }
  return true;
}
