// The waste movement workbook of the sites window's waste reports.

#include "common/codes.h"
#include "office/output_name.h"
#include "office/report_sheet.h"
#include "payments/report_builder.h"
#include "platform/sys/ctime.h"

namespace rep_othod {

// The first row of the report lines; the sheet always has the columns A to R.
constexpr int kFirstLine = 6;
constexpr int kColumns = 18;

// The enterprise, when the builder names one: its key and name.
void WriteHeadings(ReportSheet& sheet, const CReportBuilder& b, bool detailed) {
  sheet.Text(1, 1, "Отчет:");
  sheet.Text(1, 3, b.title);
  sheet.Text(2, 1, "Сформирован:");
  sheet.Text(2, 3, CTime::GetCurrentTime().Format("%d.%m.%Y"));
  if (!b.filter_text.IsEmpty()) {
    sheet.Text(3, 1, "Предприятие:");
    sheet.Text(3, 3, NoticeInnText(b.filter_text) + " " + b.note_text);
  }
  sheet.Text(4, 3, "За год:");
  sheet.Text(4, 5, "Собственные отходы");
  sheet.Text(4, 9, "С передачей права");
  sheet.Text(4, 14, "Плата");
  sheet.Texts(5, 1, {"ФККО", "Кл.Оп.", "Обр, т", "Пост, т", "Исп.", "Обезвр.", "Захор.", "Хранен.", "На исп.",
                     "На обезвр.", "На захор.", "На хран.", "Лимит, т", "Лимит, р", "Св.Лимит, р", "Отход"});
  if (detailed) sheet.Texts(5, 17, {"ОКТМО", "Адрес"});
}

// A report line: code, class, the ten amounts, the limit as "+" or "-", the two
// payments, the name and, detailed, the OKTMO and the address.
void WriteLine(ReportSheet& sheet, long row, const ReportRow& line, bool detailed) {
  sheet.Text(row, 1, line.text[0]);
  sheet.Integer(row, 2, line.num[0]);
  for (int k = 0; k < 10; ++k) sheet.Number(row, 3 + k, line.amount[k]);
  sheet.Text(row, 13, line.amount[10] > 0 ? "+" : "-");
  sheet.Money(row, 14, line.amount[11]);
  sheet.Money(row, 15, line.amount[12]);
  sheet.Text(row, 16, line.text[1]);
  if (!detailed) return;
  sheet.Text(row, 17, line.text[2]);
  sheet.Text(row, 18, line.text[3]);
}

// The heading row's colour, the text format of the code, class and OKTMO columns, and
// the bands of the yearly quantities, own wastes, handed over and payment.
void Format(ReportSheet& sheet, long lastRow, bool detailed) {
  sheet.Colour(5, 1, 1, detailed ? kColumns : 16, 37);
  for (int column : {1, 2, 17}) sheet.TextFormat(1, column, lastRow, 1);
  const struct {
    int column, width;
    long colour;
  } bands[] = {{3, 2, 35}, {5, 4, 34}, {9, 4, 35}, {14, 2, 38}};
  for (const auto& band : bands) {
    sheet.Colour(4, band.column, 1, band.width, band.colour);
    if (lastRow >= kFirstLine) sheet.Colour(kFirstLine, band.column, lastRow - kFirstLine + 1, band.width, band.colour);
  }
}

}  // namespace rep_othod

void CReportBuilder::WriteWasteMovement(bool detailed) {
  const long lastRow = rep_othod::kFirstLine - 1 + static_cast<long>(rows.size());
  if (!ReportSheet::Holds(lastRow)) return;
  ReportSheet sheet(lastRow, rep_othod::kColumns);
  rep_othod::WriteHeadings(sheet, *this, detailed);
  long row = rep_othod::kFirstLine;
  for (const ReportRow& line : rows) rep_othod::WriteLine(sheet, row++, line, detailed);
  rep_othod::Format(sheet, lastRow, detailed);
  sheet.Show(OutputName(title, filter_text, "", CTime::GetCurrentTime()));
}

void CReportBuilder::Make_RepOthod(bool detailed) { WriteWasteMovement(detailed); }
