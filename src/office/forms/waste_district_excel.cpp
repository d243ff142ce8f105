// The district summary of the year's waste as a new workbook, left open for the user.

#include "calc/waste_district_summary.h"
#include "common/message_pump.h"
#include "office/excel_disp.h"
#include "office/output_name.h"
#include "platform/ui_services.h"
#include "refbooks/oktmo_spr.h"

namespace waste_district_excel {

CString CellName(char column, long row) {
  CString name;
  name.Format("%c%ld", column, row);
  return name;
}

void PutText(ExcelDriver& sheet, char column, long row, const CString& text) {
  ExcelDriver cell(ExcelDispRange(sheet, CellName(column, row)));
  ExcelDispValue(cell, text.GetString());
}

void PutNumber(ExcelDriver& sheet, char column, long row, double value) {
  ExcelDriver cell(ExcelDispRange(sheet, CellName(column, row)));
  ExcelDispValue(cell, value);
}

// A district's head row: its code and name on the colour of the head rows.
void WriteHead(ExcelDriver& sheet, long row, const CString& district) {
  PutText(sheet, 'A', row, district);
  PutText(sheet, 'B', row, OKTMO_SPR.FindMunicipality(district, true).raion_N);
  ExcelDriver first(ExcelDispRange(sheet, CellName('A', row)));
  ExcelDriver band(ExcelDispResize(first, 1, 8));
  ExcelDriver interior(ExcelDispInterior(band));
  ExcelDispColorIndex(interior, 36);
}

void WriteKind(ExcelDriver& sheet, long row, const WasteRow& kind) {
  PutText(sheet, 'A', row, kind.F);
  PutText(sheet, 'B', row, kind.class_text);
  PutText(sheet, 'C', row, kind.fkko_name);
  const double sums[] = {kind.M1, kind.M2, kind.M3, kind.M4, kind.M5};
  for (int k = 0; k < 5; ++k) PutNumber(sheet, static_cast<char>('D' + k), row, sums[k]);
}

}  // namespace waste_district_excel

void WasteDistrictSummary::write_excel() const {
  using namespace waste_district_excel;
  ExcelDriver application;
  if (!application.CreateDispatch("Excel.Application")) {
    AfxMessageBox("Ошибка запуска: Excel.");
    g_bKeepRunning = 0;
    return;
  }
  // A call the spreadsheet refuses ends the writing with its message.
  try {
    {
      ExcelDriver workbooks(ExcelDispWorkbooks(application));
      ExcelDriver workbook(ExcelDispAddWorkbook(workbooks));
      ExcelDriver worksheets(ExcelDispWorksheets(workbook));
      ExcelDriver sheet(ExcelDispWorksheet(worksheets, 1));
      PutText(sheet, 'A', 1, "Год:");
      ExcelDriver yearCell(ExcelDispRange(sheet, "B1"));
      ExcelDispValue(yearCell, static_cast<LONG>(year));
      const char* heads[] = {"I кв", "II кв", "III кв", "IV кв", "Год"};
      for (int k = 0; k < 5; ++k) PutText(sheet, static_cast<char>('D' + k), 1, heads[k]);
      size_t kinds = 0;
      for (const WasteDistrictRow& row : rows) kinds += row.kinds.size();
      ExcelDriver textColumn(ExcelDispRange(sheet, "A1", CellName('A', static_cast<long>(3 * rows.size() + kinds))));
      ExcelDispNumberFormat(textColumn, "@");
      long r = 3;
      for (const WasteDistrictRow& row : rows) {
        WriteHead(sheet, r++, row.district);
        for (const WasteRow& kind : row.kinds) WriteKind(sheet, r++, kind);
        ++r;  // one empty row between districts
      }
    }
    CString name;
    name.Format("Отходы по районам %d", static_cast<int>(year));
    ShowWorkbook(application, OutputName(name, "", "", CTime::GetCurrentTime()));
  } catch (const COleDispatchException& e) {
    AfxMessageBox(e.m_strDescription);
  }
}
