#include "office/report_sheet.h"

#include <string>
#include <string_view>
#include <utility>

#include "common/number_format.h"
#include "office/excel_disp.h"
#include "office/output_name.h"
#include "platform/text/cp1251.h"
#include "platform/ui_services.h"

ReportSheet::ReportSheet(long rows, int columns) : rows_(rows), columns_(columns) {
  const SAFEARRAYBOUND bounds[2] = {{static_cast<uint32_t>(rows), 1}, {static_cast<uint32_t>(columns), 1}};
  cells_ = SafeArrayCreate(VT_VARIANT, 2, bounds);
}

ReportSheet::~ReportSheet() {
  if (cells_) SafeArrayDestroy(cells_);
}

VARIANT* ReportSheet::Cell(long row, int column) {
  const LONG indices[2] = {static_cast<LONG>(row), static_cast<LONG>(column)};
  VARIANT* cell = SafeArrayElement(cells_, indices);
  if (cell) VariantClear(cell);
  return cell;
}

void ReportSheet::Text(long row, int column, const CString& text) {
  VARIANT* cell = Cell(row, column);
  if (!cell) return;
  const std::string_view bytes(text.GetString());
  cell->vt = VT_BSTR;
  cell->bstrVal = SysAllocStringLen(nullptr, static_cast<uint32_t>(bytes.size()));
  cp1251::ToUtf16(bytes, cell->bstrVal);
}

void ReportSheet::Integer(long row, int column, int32_t value) {
  if (VARIANT* cell = Cell(row, column)) {
    cell->vt = VT_I4;
    cell->lVal = value;
  }
}

void ReportSheet::Number(long row, int column, double value) {
  if (VARIANT* cell = Cell(row, column)) {
    cell->vt = VT_R8;
    cell->dblVal = CellNumber(value);
  }
}

void ReportSheet::Money(long row, int column, double value) { Number(row, column, Round2(value)); }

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

void ReportSheet::WriteInto(ExcelDriver& sheet) {
  if (!name_.IsEmpty()) ExcelDispName(sheet, name_);
  for (const Format& f : formats_) {
    ExcelDriver first(ExcelDispRange(sheet, CellName(f.row, f.column)));
    ExcelDriver range(ExcelDispResize(first, f.rows, f.columns));
    if (f.colour == 0) {
      ExcelDispNumberFormat(range, "@");
    } else {
      ExcelDriver interior(ExcelDispInterior(range));
      ExcelDispColorIndex(interior, f.colour);
    }
  }
  for (const auto& [column, characters] : widths_) {
    ExcelDriver cell(ExcelDispRange(sheet, CellName(1, column)));
    ExcelDispColumnWidth(cell, characters);
  }
  for (long row = 1; row <= rows_; ++row)
    for (int column = 1; column <= columns_; ++column) {
      const LONG indices[2] = {static_cast<LONG>(row), static_cast<LONG>(column)};
      VARIANT* cell = SafeArrayElement(cells_, indices);
      if (cell && cell->vt == VT_EMPTY) {
        cell->vt = VT_BSTR;
        cell->bstrVal = SysAllocStringLen(nullptr, 0);
      }
    }
  ExcelDriver block(ExcelDispRange(sheet, "A1", CellName(rows_, columns_)));
  ExcelDispValue(block, std::exchange(cells_, nullptr));
}

bool ReportSheet::ShowSheets(std::initializer_list<ReportSheet*> sheets, const CString& book) {
  ExcelDriver application;
  if (!application.CreateDispatch("Excel.Application")) {
    AfxMessageBox("Ошибка запуска: Excel.");
    return false;
  }
  try {
    ExcelDriver workbooks(ExcelDispWorkbooks(application));
    ExcelDriver workbook(ExcelDispAddWorkbook(workbooks));
    ExcelDriver worksheets(ExcelDispWorksheets(workbook));
    int16_t number = 0;
    for (ReportSheet* sheet : sheets) {
      ++number;
      while (ExcelDispCount(worksheets) < number) {
        ExcelDriver last(ExcelDispWorksheet(worksheets, static_cast<int16_t>(ExcelDispCount(worksheets))));
        ExcelDriver added(ExcelDispAddWorksheetAfter(worksheets, last));
      }
      ExcelDriver target(ExcelDispWorksheet(worksheets, number));
      sheet->WriteInto(target);
    }
    const CString& sheetName = sheets.size() ? (*sheets.begin())->name_ : CString();
    ShowWorkbook(application, !book.IsEmpty() || sheetName.IsEmpty()
                                  ? book
                                  : OutputName(sheetName, "", "", CTime::GetCurrentTime()));
  } catch (const COleDispatchException& e) {
    AfxMessageBox(e.m_strDescription);
    return false;
  }
  return true;
}
