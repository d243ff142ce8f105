// The workbooks of the payments by district (reports 120 and 121, and 122 and 123
// with columns by payment kind) and by budget code and month (report 131).

#include "common/codes.h"
#include "office/output_name.h"
#include "office/report_sheet.h"
#include "payments/report_builder.h"
#include "platform/ui_services.h"
#include "reports/sheet_header.h"

namespace payment_workbooks {

constexpr long kShade = 37;
constexpr long kDistrictRow = 11;  // the first district row

// Rows 1 to 10: the stamp, the code filter, the totals and the district headings.
void WriteDistrictHeader(ReportSheet& sheet, const CReportBuilder& b, std::initializer_list<const char*> headings) {
  WriteSheetStamp(sheet, "Период:", b.title, b.count_text);
  sheet.Text(4, 1, "КБК:");
  sheet.Text(4, 3, b.filter_text);
  const char* totals[] = {"Сумма:", "Платежей:", "Плательщиков:"};
  // The labels fill rows 5 to 7 in the order of amounts[0] to amounts[2]: the sum, the payments
  // and the payers. The last two are counts held as doubles, so they are written as integers.
  for (int i = 0; i < 3; ++i) sheet.Text(5 + i, 1, totals[i]);
  sheet.Money(5, 3, b.amounts[0]);
  for (int i = 1; i < 3; ++i) sheet.Integer(5 + i, 3, static_cast<int32_t>(b.amounts[i]));
  sheet.Text(9, 1, "По районам:");
  sheet.Texts(10, 1, headings);
  // The shading is as wide as the heading list, so it fits both the 5 and the 11 columns of the
  // callers.
  sheet.Colour(10, 1, 1, static_cast<int>(headings.size()), kShade);
  // Kept as text because a spreadsheet would read a long budget code as a number and lose digits.
  sheet.TextFormat(4, 3, 1, 1);
}

// The callers size the sheet with this count, so it must cover exactly the payments that
// WriteDetail writes.
size_t PaymentCount(const CReportBuilder& b) {
  size_t count = 0;
  for (const KbkGroupTable& table : b.groups) count += table.payments.size();
  return count;
}

// The detail block from its row: "Детально:", the shaded headings, one row per payment
// of the tables in their order; the columns from OKTMO on to the last code stay texts.
void WriteDetail(ReportSheet& sheet, const CReportBuilder& b, long first, bool withKpp) {
  // The label takes row first, the headings first + 1, and payments begin at first + 2; a caller
  // must allow for first + 1 + payments rows.
  sheet.Text(first, 1, "Детально:");
  if (withKpp)
    sheet.Texts(first + 1, 1, {"Сумма", "Дата ПП", "№ ПП", "ОКТМО", "КБК", "Период", "ИНН", "КПП", "Плательщик",
                               "Назначение платежа"});
  else
    sheet.Texts(first + 1, 1, {"Сумма", "Дата ПП", "№ ПП", "ОКТМО", "КБК", "Период", "ИНН", "Плательщик",
                               "Назначение платежа"});
  const int columns = withKpp ? 10 : 9;
  const long payments = static_cast<long>(PaymentCount(b));
  sheet.Colour(first + 1, 1, 1, columns, kShade);
  // Starts at the label's row, hence payments + 2 rows. From column 4 it spans 5 columns with the
  // КПП column and 4 without, ending before the payer's name in the second case and at the КПП in
  // the first.
  sheet.TextFormat(first, 4, payments + 2, withKpp ? 5 : 4);
  long row = first + 2;
  for (const KbkGroupTable& table : b.groups) {
    for (const PaymentRecord& p : table.payments) {
      sheet.Number(row, 1, p.DP - p.DS);
      sheet.Text(row, 2, p.T.Format("%d.%m.%Y"));
      sheet.Integer(row, 3, p.PN);
      sheet.Text(row, 4, p.M);
      sheet.Text(row, 5, p.KB);
      // For a detailed report the collector has replaced SS with the period text where the payment
      // has a kind.
      sheet.Text(row, 6, p.SS);
      sheet.Text(row, 7, ShownInn(p.plat_inn));
      // The running column closes the gap when КПП is left out: name and purpose go to 9 and 10
      // with it, to 8 and 9 without.
      int column = 8;
      if (withKpp) sheet.Text(row, column++, p.K);
      sheet.Text(row, column++, p.N);
      sheet.Text(row, column, p.OS);
      ++row;
    }
  }
}

}  // namespace payment_workbooks

void CReportBuilder::_120_Make_Rep() {
  namespace pw = payment_workbooks;
  if (groups.empty()) {
    AfxMessageBox("Данные отсутствуют!");
    return;
  }
  const long n = static_cast<long>(groups.size());
  const bool detailed = number == 121;
  // Districts fill rows 11 to n + 10, and one row stays empty before the detail.
  const long detailRow = n + 12;
  // With 3 districts and 4 payments the detail starts at row 15, its payments fill 17 to 20, and
  // the sheet gets 15 + 4 + 1 = 20 rows.
  const long rows = detailed ? detailRow + static_cast<long>(pw::PaymentCount(*this)) + 1 : n + 10;
  ReportSheet sheet(rows, detailed ? 10 : 5);
  // The districts' sums and the detail's payments.
  sheet.MoneyColumns(1);
  pw::WriteDistrictHeader(sheet, *this, {"Сумма", "Платежей", "Плательщиков", "Октмо", "Район"});
  long row = pw::kDistrictRow;
  for (const KbkGroupTable& table : groups) {
    sheet.Number(row, 1, table.amount1);
    sheet.Integer(row, 2, static_cast<int32_t>(table.word1));
    sheet.Integer(row, 3, static_cast<int32_t>(table.word2));
    sheet.Text(row, 4, table.oktmo);
    sheet.Text(row, 5, table.text2);
    ++row;
  }
  if (detailed) pw::WriteDetail(sheet, *this, detailRow, true);
  sheet.Show(ReportBookName("Платежи по районам"));
}

// Shows the districts with a column per payment kind, then empties the builder; a second call
// without collecting again ends at the no-data message.
void CReportBuilder::WritePaymentsByDistrictAndKind() {
  namespace pw = payment_workbooks;
  if (groups.empty()) {
    AfxMessageBox("Данные отсутствуют!");
    return;
  }
  const long n = static_cast<long>(groups.size());
  const long payments = static_cast<long>(pw::PaymentCount(*this));
  const bool detailed = number == 122 && payments > 0;
  // The detail starts at n + 12 and its payments at n + 14, so the last one lands in row n +
  // payments + 13.
  ReportSheet sheet(detailed ? n + payments + 13 : n + 10, 11);
  // The sums of the districts by kind; the detail's payments in the first column.
  sheet.MoneyColumns(1, 7);
  pw::WriteDistrictHeader(sheet, *this, {"Сумма", "КБК2011", "стац.", "передв.", "сбросы", "отходы", "прочие",
                                         "Платежей", "Плательщиков", "ОКТМО", "Район"});
  long row = pw::kDistrictRow;
  for (const KbkGroupTable& table : groups) {
    sheet.Number(row, 1, table.amount1);
    // The group number itself selects the column, so the order of the kind constants must match
    // the headings from the second one on.
    for (int kind = kGroupGeneral; kind <= kGroupOtherKinds; ++kind)
      sheet.Number(row, 2 + kind, table.groups[kind].PaymentsTotal());
    sheet.Integer(row, 8, static_cast<int32_t>(table.word1));
    sheet.Integer(row, 9, static_cast<int32_t>(table.word2));
    sheet.Text(row, 10, table.oktmo);
    sheet.Text(row, 11, table.text2);
    ++row;
  }
  if (detailed) pw::WriteDetail(sheet, *this, n + 12, false);
  sheet.Show(ReportBookName("Платежи ПНВОС по районам"));
  title.Empty();
  count_text.Empty();
  filter_text.Empty();
  note_text.Empty();
  rows.clear();
  groups.clear();
  texts_a.clear();
  texts_b.clear();
}

// There is no test for empty rows: without any, the workbook still opens with its stamp and
// headings.
void CReportBuilder::_131_Make_Rep() {
  const long n = static_cast<long>(rows.size());
  ReportSheet sheet(n + 6, 15);
  WriteSheetStamp(sheet, "Год отчета:", title, count_text);
  sheet.Texts(6, 1, {"КБК", "Наименование"});
  for (int month = 1; month <= 12; ++month) {
    // Months count from 1 here, so January goes to column 3, after the code and its name.
    CString heading;
    heading.Format("%d месяц", month);
    sheet.Text(6, 2 + month, heading);
  }
  sheet.Colour(6, 1, 1, 15, payment_workbooks::kShade);
  sheet.TextFormat(7, 1, n + 1, 1);
  sheet.MoneyColumns(3, 12);
  long line = 7;
  for (const ReportRow& row : rows) {
    sheet.Text(line, 1, row.text[4]);
    sheet.Text(line, 2, row.text[1]);
    // The collector adds a payment to amount[month - 1], so index 0 is January and falls under the
    // first month heading.
    for (int month = 0; month < 12; ++month) sheet.Number(line, 3 + month, row.amount[month]);
    ++line;
  }
  sheet.Show(OutputName("Поступления по КБК по месяцам " + title, "", "", CTime::GetCurrentTime()));
}
