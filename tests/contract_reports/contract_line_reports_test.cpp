// "Безнал без оплаты", "Без актов" and "Выгрузка в Excel": which payment lines each
// takes, and their rows read back from the workbooks.

#include "contract_reports/invoice_reports.h"
#include "contract_reports/payments_export.h"
#include "common/legal_forms.h"
#include "contract_reports_test_base.h"

namespace {

using ContractLineReports = ContractReportsTest;

// A line of the kind, issued on the date; an invoice paid when paidSum is not negative.
_PLATA_REC Line(int32_t bn, int32_t nom, CTime date, double sum, double paidSum = -1.0) {
  // Person 5 and the name are the same for the lines of this file, so the person filter takes them
  // together or not at all.
  _PLATA_REC line;
  line.bn = bn;
  line.nom = nom;
  line.data = date;
  line.sum = sum;
  line.iotv = 5;
  line.otv = "Иванов И.И.";
  if (paidSum >= 0.0) {
    line.bn_pp = 1;
    line.nom_pp = 44;
    // The 25th is after the period of 10 to 20 March. Lines paid on it are still selected below,
    // so these reports go by the issue date.
    line.data_pp = Midnight(2024, 3, 25);
    line.sum_bn = paidSum;
  }
  return line;
}

// Gives the line numbers in the order of the selection, so the comparisons check the sorting too.
std::vector<int32_t> Numbers(const std::vector<_PLATA_REC>& lines) {
  std::vector<int32_t> numbers;
  for (const _PLATA_REC& line : lines) numbers.push_back(line.nom);
  return numbers;
}

// One client's contract of type 1 (suffix "Д") of 1 March 2024 with the lines.
ContractReportBase Base(std::vector<_PLATA_REC> lines, const char* key = kA, int32_t type = 1) {
  ContractReportBase base;
  _DOG_REC dog = Contract(4, Midnight(2024, 3, 1), type);
  // The key decides how the INN is printed and whether the contract is exported, so tests can
  // replace it.
  dog.inn = key;
  dog.org_name = "ООО Ромашка";
  dog.plata_v = std::move(lines);
  base.dog_v.push_back(dog);
  return base;
}

TEST_F(ContractLineReports, UnsettledAndActLessLines) {
  // An unpaid invoice with an act: it belongs in the first list below and not in the second.
  _PLATA_REC acted = Line(1, 9, Midnight(2024, 3, 12), 50.0);
  acted.act = 1;
  acted.act_data = Midnight(2024, 3, 13);
  // The lines cover the edges of the amount comparison, one kopeck either way, and of the period,
  // whose last day counts to its end.
  const ContractReportBase base = Base({
      Line(0, 1, Midnight(2024, 3, 10), 0.0),             // cash of no amount
      Line(0, 2, Midnight(2024, 3, 10), 10.0),            // cash received
      Line(1, 3, Midnight(2024, 3, 11), 100.0, 100.0),    // paid in full
      Line(1, 4, Midnight(2024, 3, 11), 100.0, 100.01),   // paid a kopeck more
      Line(1, 5, Midnight(2024, 3, 11), 100.0, 99.99),    // paid a kopeck less
      Line(1, 6, CTime(2024, 3, 20, 23, 0, 0), 100.0),    // no payment order, last day
      Line(1, 7, Midnight(2024, 3, 21), 100.0),           // the day after the period
      Line(1, 8, Midnight(2024, 3, 12), 0.0, 0.0),        // both amounts 0
      acted,
  });
  // An invoice leaves the list only when the paid amount equals the invoiced one, so 4 (100.01)
  // stays just as 5 (99.99) does. Amounts of 0 never count as settled: 1 and 8 stay although
  // nothing is owed. Dropped are 2, cash received, 3, paid in full, and 7, outside the period.
  EXPECT_EQ(Numbers(SelectUnpaidCashless(base, March())), (std::vector<int32_t>{1, 4, 5, 6, 8, 9}));
  // Payment does not matter here; of the lines in the period, 9 alone has an act. Cash lines are
  // listed as well.
  EXPECT_EQ(Numbers(SelectWithoutActs(base, March())), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 8}));

  ContractReportFilter other = March();
  other.person = 7;
  EXPECT_TRUE(SelectWithoutActs(base, other).empty());
  other = March();
  // The type -1 is compared as an id and does not mean all types, so the contract of type 1 is not
  // found.
  other.type = -1;
  EXPECT_TRUE(SelectWithoutActs(base, other).empty());
  other = March();
  // The contract was given no subdivision and matches 0, so the same seven lines as above come
  // back.
  other.subdivision = 0;
  EXPECT_EQ(SelectWithoutActs(base, other).size(), 7u);
  // With the bounds exchanged no day can lie in the period. The contract still passes the rest of
  // the filter, so the message names the period, with its dates as they were given.
  std::swap(other.from, other.to);
  StopAfter all(100);
  CashlessUnpaidReport(base, other, all);
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Данные отсутствуют!\n\nЗа период с 20.03.2024 по 10.03.2024 данных нет."});
  EXPECT_TRUE(g_shownReports.empty());
}

// The amounts are numbers a recipient can add, as in the list without acts.
TEST_F(ContractLineReports, UnpaidWorkbookWritesAmounts) {
  // Paid 40 of 50, so it is unsettled and shows both amounts and the act in one row.
  _PLATA_REC acted = Line(1, 9, Midnight(2024, 3, 12), 50.0, 40.0);
  acted.act = 1;
  acted.act_data = Midnight(2024, 3, 13);
  ContractReportBase base =
      Base({Line(0, 1, Midnight(2024, 3, 10), 0.0), Line(1, 6, Midnight(2024, 3, 11), 100.5), acted});
  // An unknown type and a short INN padded with zeros in one contract, for the last row.
  ContractReportBase unknown = Base({Line(1, 2, Midnight(2024, 3, 15), 7.0)}, "000000000042", 77);
  base.dog_v.push_back(unknown.dog_v[0]);
  StopAfter all(100);
  CashlessUnpaidReport(base, March(), all);
  const auto book = Shown();
  ASSERT_TRUE(book);
  EXPECT_EQ(RowOf(*book, 1, 11), (std::vector<std::string>{"Договор", "Тип", "№ пл.док.", "Выставлен", "Сумма",
                                                           "Оплачен", "Сумма", "Акт", "Ответственный", "ИНН",
                                                           "Контрагент"}));
  const std::string contract = "4-Д от 01.03.2024";
  // A cash line is its own payment: its issue date and amount are repeated in the paid columns,
  // and its number is printed alone.
  EXPECT_EQ(RowOf(*book, 2, 11), (std::vector<std::string>{contract, "касса", "1", "10.03.2024", "0", "10.03.2024",
                                                           "0", "", "Иванов И.И.", kA + 2, "ООО Ромашка"}));
  // The number of an invoice is built from contract, line and type suffix: 4, 6 and "Д" give
  // "4/6-Д". Without an order the paid columns are empty, not 0.
  EXPECT_EQ(RowOf(*book, 3, 11), (std::vector<std::string>{contract, "безнал.", "4/6-Д", "11.03.2024", "100.5", "",
                                                           "", "", "Иванов И.И.", kA + 2, "ООО Ромашка"}));
  EXPECT_EQ(RowOf(*book, 4, 11), (std::vector<std::string>{contract, "безнал.", "4/9-Д", "12.03.2024", "50",
                                                           "25.03.2024", "40", "13.03.2024", "Иванов И.И.", kA + 2,
                                                           "ООО Ромашка"}));
  // Without a known type the contract prints as "4--" and the invoice number loses its suffix,
  // "4/2". The key "000000000042" loses its first two characters and keeps the other zeros.
  EXPECT_EQ(RowOf(*book, 5, 11), (std::vector<std::string>{"4-- от 01.03.2024", "безнал.", "4/2", "15.03.2024", "7",
                                                           "", "", "", "Иванов И.И.", "0000000042", "ООО Ромашка"}));
  const XlsxSheet cells(g_shownReports[0]);
  // Covers the empty paid amounts in rows 3 and 5 along with the filled ones.
  EXPECT_TRUE(MoneyCells(cells, "EG", 2, 5));
  EXPECT_EQ(cells.At("E6").format, "0.00") << "an amount typed below is one too";
  EXPECT_EQ(ShownFileName(g_shownReports[0]),
            "Безнал без оплаты от " + std::string(CTime::GetCurrentTime().Format("%d.%m.%Y")) + ".xlsx");
  EXPECT_EQ(ColourOf(book->sheet, "K5"), 36);
  // The text columns are formatted as columns: no row past the report's last.
  for (const char* name : {"J6", "P65000"}) EXPECT_EQ(FormatOf(book->sheet, name), "@") << name;
  // The headings and four lines; formatting whole columns must not add rows to the sheet.
  EXPECT_EQ(LastRowOf(SheetXmlOf(g_shownReports[0])), 5);
}

// A stopped report here still shows the rows written so far, whereas the closed and payments
// reports show nothing once stopped.
TEST_F(ContractLineReports, ActLessWorkbookWritesNumbersAndStopsOnCancel) {
  std::vector<_PLATA_REC> lines;
  // Paid in full, so these lines would be missing from the unpaid report; the list without acts
  // takes them.
  for (int i = 1; i <= 5; ++i) lines.push_back(Line(1, i, Midnight(2024, 3, 11), 100.25, 100.25));
  const ContractReportBase base = Base(lines, "000000000042");
  // Three steps allow three of the five lines, which end in row 4 below the headings.
  StopAfter three(3);
  WithoutActsReport(base, March(), three);
  const auto book = Shown();
  ASSERT_TRUE(book);
  EXPECT_EQ(RowOf(*book, 2, 11), (std::vector<std::string>{"4-Д от 01.03.2024", "безнал.", "4/1-Д", "11.03.2024",
                                                           "100.25", "25.03.2024", "100.25", "", "Иванов И.И.",
                                                           "0000000042", "ООО Ромашка"}));
  // The INN column has to be text, or its leading zeros would be lost; the amounts must not be
  // text, or they could not be added.
  EXPECT_EQ(FormatOf(book->sheet, "J2"), "@");
  EXPECT_NE(FormatOf(book->sheet, "E2"), "@");
  // The third line is the last one written, and row 5 stays empty.
  EXPECT_EQ(CellOf(book->sheet, "C4"), "4/3-Д");
  EXPECT_EQ(CellOf(book->sheet, "C5"), "");
  EXPECT_TRUE(MoneyCells(XlsxSheet(g_shownReports[0]), "EG", 2, 4));
  EXPECT_EQ(ShownFileName(g_shownReports[0]),
            "Без актов от " + std::string(CTime::GetCurrentTime().Format("%d.%m.%Y")) + ".xlsx");
}

TEST_F(ContractLineReports, ExportSelection) {
  // The lines are out of date order on purpose of the check: 3 is on the last day, 1 on the first
  // day at 8:00 and 2 a day too early.
  ContractReportBase base = Base({Line(1, 3, Midnight(2024, 3, 20), 30.0),
                                  Line(0, 1, CTime(2024, 3, 10, 8, 0, 0), 10.0),
                                  Line(0, 2, Midnight(2024, 3, 9), 20.0)});
  base.dog_v.push_back(Base({Line(0, 7, Midnight(2024, 3, 12), 5.0)}, "111111111111").dog_v[0]);
  base.dog_v.push_back(Base({Line(0, 8, Midnight(2024, 3, 13), 6.0)}, "771111111123").dog_v[0]);
  ContractReportBase other = Base({Line(1, 9, Midnight(2024, 3, 14), 9.0)});
  other.dog_v[0].pc = 2;
  base.dog_v.push_back(other.dog_v[0]);
  struct Case {
    bool cash, cashless;
    int32_t subdivision;
    std::vector<int32_t> numbers;
  };
  // The result is ordered by date across contracts: 1 on the 10th, 8 on the 13th, 9 on the 14th, 3
  // on the 20th. The two flags choose cash and cashless lines independently.
  const Case cases[] = {
      {true, true, -1, {1, 8, 9, 3}},
      {true, false, -1, {1, 8}},
      {false, true, -1, {9, 3}},
      {true, true, 2, {9}},
  };
  for (const Case& c : cases) {
    ContractReportFilter filter = March();
    filter.subdivision = c.subdivision;
    EXPECT_EQ(Numbers(SelectPaymentsFor1C(base, filter, c.cash, c.cashless)), c.numbers)
        << c.cash << c.cashless << c.subdivision;
  }
}

TEST_F(ContractLineReports, ExportWorkbook) {
  ContractReportBase base = Base(
      {Line(0, 1, Midnight(2024, 3, 10), 10.5), Line(1, 3, Midnight(2024, 3, 11), 30.0),
       Line(1, 4, Midnight(2024, 3, 12), 40.0)},
      "000000000042");
  // The long legal form is there to be shortened in the client column.
  base.dog_v[0].org_name = "Общество с ограниченной ответственностью Ромашка";
  // Type 3 prints no suffix, and this key is a full twelve-digit INN that must not lose its first
  // two digits.
  base.dog_v.push_back(Base({Line(1, 2, Midnight(2024, 3, 11), 20.0)}, "770708389312", 3).dog_v[0]);
  StopAfter three(3);
  ExportPaymentsTo1C(base, March(), true, true, three);
  const auto book = Shown();
  ASSERT_TRUE(book);
  EXPECT_EQ(RowOf(*book, 1, 7),
            (std::vector<std::string>{"ИНН", "Контрагент", "Договор N", "ОплТип", "Дата", "НомерПД", "Сумма"}));
  // The expected name comes from the same shortening function, so the test depends on it being
  // applied and not on its exact wording.
  const std::string shortName = FormSob_ToShort("Общество с ограниченной ответственностью Ромашка").str();
  // The payment type is 1 for cash and 2 for cashless. The contract number has its suffix but no
  // date, unlike in the reports for people.
  EXPECT_EQ(RowOf(*book, 2, 7),
            (std::vector<std::string>{"0000000042", shortName, "4-Д", "1", "10.03.2024", "1", "10.5"}));
  EXPECT_EQ(RowOf(*book, 3, 7),
            (std::vector<std::string>{"0000000042", shortName, "4-Д", "2", "11.03.2024", "4/3-Д", "30"}));
  EXPECT_EQ(RowOf(*book, 4, 7),
            (std::vector<std::string>{"770708389312", "ООО Ромашка", "4", "2", "11.03.2024", "4/2", "20"}));
  EXPECT_EQ(CellOf(book->sheet, "A5"), "");
  // The export has none of the colouring that the list reports give their rows.
  EXPECT_NE(ColourOf(book->sheet, "A2"), 36);
  // The accounting program takes the amounts as numbers.
  EXPECT_TRUE(MoneyCells(XlsxSheet(g_shownReports[0]), "G", 2, 4));
  EXPECT_EQ(ShownFileName(g_shownReports[0]),
            "Выгрузка в 1С от " + std::string(CTime::GetCurrentTime().Format("%d.%m.%Y")) + ".xlsx");
}

}  // namespace
