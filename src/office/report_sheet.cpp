#include "office/report_sheet.h"

#include <algorithm>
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
  if (Cell* cell = At(row, column)) {
    cell->kind = Cell::kNumber;
    cell->number = CellNumber(value);
  }
}

// A value that is no number stays so: the workbook leaves its cell empty and logs it,
// where rounding would show 0.
void ReportSheet::Money(long row, int column, double value) {
  Number(row, column, std::isfinite(value) ? Round2(value) : value);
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
        // A colour takes the place of the one before; the text format stays.
        look = f.colour == 0 ? WorkbookFile::Look(look & 0x3F, true) : WorkbookFile::Look(int(f.colour), look & 0x40);
      }
  }
  return looks;
}

void ReportSheet::WriteInto(WorkbookFile& file) const {
  for (const auto& [column, characters] : widths_)
    if (column >= 1 && column <= kMaxColumns) file.ColumnWidth(column - 1, characters);
  // Formats may reach beyond the cells: their blank cells carry the look.
  long rows = rows_;
  int columns = columns_;
  for (const Format& f : formats_) {
    rows = std::max(rows, std::min(f.row + f.rows - 1, kMaxRows));
    columns = std::max(columns, std::min(f.column + f.columns - 1, kMaxColumns));
  }
  const std::vector<uint8_t> looks = Looks(rows, columns);
  for (long r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      const uint8_t look = looks.empty() ? 0 : looks[size_t(r) * size_t(columns) + size_t(c)];
      const Cell* cell = r < rows_ && c < columns_ ? &cells_[size_t(r) * size_t(columns_) + size_t(c)] : nullptr;
      if (cell && cell->kind == Cell::kNumber) file.Number(uint32_t(r), c, cell->number, look);
      else if (cell && cell->kind == Cell::kText) file.Text(uint32_t(r), c, {texts_.data() + cell->offset, cell->length}, look);
      else if (look) file.Blank(uint32_t(r), c, look);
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
