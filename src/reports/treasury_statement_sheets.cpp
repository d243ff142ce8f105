// The workbooks of a treasury statement kept in the archive: the operations for which
// the check found no source document (report 19) and all operations of a statement
// (report 20). One layout, the differences in a table.

#include "office/report_sheet.h"
#include "payments/report_builder.h"
#include "reports/sheet_header.h"

namespace treasury_statement_sheets {

constexpr int kColumns = 17;   // A to Q
constexpr long kHeaderRows = 8;

struct Variant {
  const char* title;
  const char* book;  // what the workbook's name says it holds
  const char* totals;
  const char* headings[3];  // N, O, P
  int shaded;               // heading columns coloured
  bool payer;               // N and O hold the payer's INN and KPP, P the date
};

constexpr Variant kMissing = {"Отчет: Отсутствующие исходные данные", "Отсутствующие исходные данные", "Данные УФК",
                              {"INN плательщика", "KPP плательщика", "DATE_OTCH"}, 16, true};
// The fourth letter of "OKTМO" is the Cyrillic Em, as the treasury's own sheets have it.
constexpr Variant kStatement = {"Отчет: Выписка ФК", "Выписка ФК", "Данные ФК", {"DATE_OTCH", "", ""}, 14, false};

CString Day(const CTime& t) { return t.Format("%d.%m.%Y"); }

void Write(const CReportBuilder& b, const Variant& v) {
  if (b.groups.empty()) return;
  const std::vector<PaymentRecord>& records = b.groups.front().payments;
  const long n = static_cast<long>(records.size());
  ReportSheet sheet(n + kHeaderRows, kColumns);
  sheet.Name("Отсутствуют");
  sheet.MoneyColumns(3, 8);
  for (long row = 1; row <= kHeaderRows; ++row)
    for (int column = 1; column <= kColumns; ++column) sheet.Text(row, column, "");
  sheet.Text(1, 1, v.title);
  sheet.Text(2, 1, "Дата выписки:");
  sheet.Text(2, 3, b.count_text);
  sheet.Texts(4, 3, {"Сумма", "Поступления", "Возвраты", "Зачеты"});
  sheet.Texts(8, 1, {"GUID", "KOD_DOC", "NOM_DOC", "DATE_DOC", "KOD_DOC_ADB", "NOM_DOC_ADB", "DATE_DOC_ADB",
                     "SUM_IN поступление", "SUM_OUT возврат", "SUM_ZACH зачет", "TYPE_KBK", "KBK", "OKTМO"});
  sheet.Texts(8, 14, {v.headings[0], v.headings[1], v.headings[2]});
  double receipts = 0, returns = 0, offsets = 0;
  long row = kHeaderRows;
  for (const PaymentRecord& p : records) {
    ++row;
    sheet.Text(row, 1, p.GUID);
    sheet.Text(row, 2, p.SS);
    sheet.Integer(row, 3, p.PN);
    sheet.Text(row, 4, Day(p.T));
    sheet.Text(row, 5, p.U_O);
    sheet.Text(row, 6, p.U_M);
    sheet.Text(row, 7, p.DU.GetTime() == 0 ? CString() : Day(p.DU));
    sheet.Number(row, 8, p.DP);
    sheet.Number(row, 9, p.DS);
    sheet.Number(row, 10, p.DPO);
    sheet.Text(row, 11, p._KB);
    sheet.Text(row, 12, p.KB);
    sheet.Text(row, 13, p.M);
    sheet.Text(row, 14, v.payer ? p.plat_inn : Day(p.TV));
    sheet.Text(row, 15, v.payer ? p.K : CString());
    sheet.Text(row, 16, v.payer ? Day(p.TV) : CString());
    sheet.Text(row, 17, p._OS);
    receipts += p.DP;
    returns += p.DS;
    offsets += p.DPO;
  }
  sheet.Text(5, 1, v.totals);
  sheet.Number(5, 3, (offsets + returns) + receipts);
  sheet.Number(5, 4, receipts);
  sheet.Number(5, 5, returns);
  sheet.Number(5, 6, offsets);
  sheet.Colour(4, 3, 1, 4, 37);
  sheet.Colour(8, 1, 1, v.shaded, 37);
  sheet.TextFormat(8, 1, n + 1, 2);
  sheet.TextFormat(8, 12, n + 1, 5);
  sheet.Show(ReportBookName(v.book, b.count_text));
}

}  // namespace treasury_statement_sheets

void CReportBuilder::WriteMissingSourceDataSheet() {
  treasury_statement_sheets::Write(*this, treasury_statement_sheets::kMissing);
}

void CReportBuilder::WriteTreasuryStatementSheet() {
  treasury_statement_sheets::Write(*this, treasury_statement_sheets::kStatement);
}
