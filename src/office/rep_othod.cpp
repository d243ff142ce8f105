// The waste movement workbook of the sites window's waste reports.

#include "office/excel_disp.h"
#include "payments/report_builder.h"
#include "platform/sys/ctime.h"
#include "platform/ui_services.h"

namespace rep_othod {

// The first row of the report lines.
constexpr int kFirstLine = 6;

// The address is one column letter and the row, so 'C' and 6 give "C6". Columns past Z cannot be
// reached this way; the widest report ends at R.
void PutText(ExcelDriver& sheet, char column, int row, const char* text) {
  CString cell;
  cell.Format("%c%d", column, row);
  ExcelDriver range(ExcelDispRange(sheet, cell));
  ExcelDispValue(range, text);
}

// Passes a double, so the cell receives a number and not its text.
void PutNumber(ExcelDriver& sheet, char column, int row, double value) {
  CString cell;
  cell.Format("%c%d", column, row);
  ExcelDriver range(ExcelDispRange(sheet, cell));
  ExcelDispValue(range, value);
}

void WriteHeadings(ExcelDriver& sheet, const CString& title, bool detailed) {
  PutText(sheet, 'A', 1, "Отчет:");
  PutText(sheet, 'C', 1, title);
  PutText(sheet, 'A', 2, "Сформирован:");
  PutText(sheet, 'C', 2, CTime::GetCurrentTime().Format("%d.%m.%Y"));
  PutText(sheet, 'C', 4, "За год:");
  PutText(sheet, 'E', 4, "Собственные отходы");
  PutText(sheet, 'I', 4, "С передачей права");
  PutText(sheet, 'N', 4, "Плата");
  const char* headings[] = {"ФККО",    "Кл.Оп.",   "Обр, т",     "Пост, т",  "Исп.",     "Обезвр.",
                            "Захор.",  "Хранен.",  "На исп.",    "На обезвр.", "На захор.", "На хран.",
                            "Лимит, т", "Лимит, р", "Св.Лимит, р", "Отход",    "ОКТМО",    "Адрес"};
  // The short report stops at column P, the detailed one goes on to Q and R. The count must agree
  // with the columns WriteLine fills.
  const int count = detailed ? 18 : 16;
  for (int k = 0; k < count; ++k) PutText(sheet, static_cast<char>('A' + k), 5, headings[k]);
}

// A report line: code, class, the ten amounts, the limit as "+" or "-", the two
// payments, the name and, detailed, the OKTMO and the address.
void WriteLine(ExcelDriver& sheet, int row, const ReportRow& line, bool detailed) {
  PutText(sheet, 'A', row, line.text[0]);
  CString cell;
  cell.Format("B%d", row);
  ExcelDriver hazard(ExcelDispRange(sheet, cell));
  // Passed as a LONG, where PutNumber would hand over a double.
  ExcelDispValue(hazard, static_cast<LONG>(line.num[0]));
  // The amounts 0 to 9 go to columns C to L. Amount 10 is shown only by its sign in M, zero
  // counting as "-", and 11 and 12 follow in N and O.
  for (int k = 0; k < 10; ++k) PutNumber(sheet, static_cast<char>('C' + k), row, line.amount[k]);
  PutText(sheet, 'M', row, line.amount[10] > 0 ? "+" : "-");
  PutNumber(sheet, 'N', row, line.amount[11]);
  PutNumber(sheet, 'O', row, line.amount[12]);
  PutText(sheet, 'P', row, line.text[1]);
  if (!detailed) return;
  PutText(sheet, 'Q', row, line.text[2]);
  PutText(sheet, 'R', row, line.text[3]);
}

}  // namespace rep_othod

// Starts Excel, fills the first worksheet of a new workbook from the builder's title and rows, and
// shows it when the last line is written.
void CReportBuilder::Make_RepOthod(bool detailed) {
  ExcelDriver application;
  if (!application.CreateDispatch("Excel.Application")) {
    AfxMessageBox("Ошибка запуска: Excel.");
    return;
  }
  // A call the spreadsheet refuses ends the workbook with its message.
  try {
    ExcelDispVisible(application, 0);
    {
      // The inner block destroys the sheet and workbook drivers before the workbook is shown; the
      // application driver outlives them.
      ExcelDriver workbooks(ExcelDispWorkbooks(application));
      ExcelDriver workbook(ExcelDispAddWorkbook(workbooks));
      ExcelDriver worksheets(ExcelDispWorksheets(workbook));
      ExcelDriver sheet(ExcelDispWorksheet(worksheets, 1));
      rep_othod::WriteHeadings(sheet, title, detailed);
      // Lines start right under the headings of row 5, so ten lines fill rows 6 to 15.
      int row = rep_othod::kFirstLine;
      for (const ReportRow& line : rows) rep_othod::WriteLine(sheet, row++, line, detailed);
    }
    ExcelDispVisible(application, 1);
  } catch (const COleDispatchException& e) {
    AfxMessageBox(e.m_strDescription);
  }
}
