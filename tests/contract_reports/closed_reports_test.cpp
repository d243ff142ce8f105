// "Отчет ЗАКРЫТО" and "Отчет ОПЛАТЫ": which payment lines each takes, their totals, and
// the layouts read back from the workbooks.

#include "contract_reports/closed_reports.h"
#include "contract_reports_test_base.h"

namespace closed_reports_test {

using ClosedReports = ContractReportsTest;

// A default CTime holds the time 0, and Line tests for that value, so None() stands for "no such
// date" in its arguments.
CTime None() { return CTime(); }

// A line numbered nom of the kind issued on the date; an invoice paid on paid when that
// is dated; an act of actDate when that is dated.
_PLATA_REC Line(int32_t bn, int32_t nom, CTime date, double sum, CTime actDate = None(), CTime paid = None(),
                double paidSum = 0.0) {
  // Fields not set here keep the defaults of _PLATA_REC, so a line without paid or actDate has no
  // payment order or act written to it. Tests that need a half-filled line set the remaining field
  // by hand afterwards.
  _PLATA_REC line;
  line.bn = bn;
  line.nom = nom;
  line.data = date;
  line.sum = sum;
  // Person 5 is the id that the filter tests choose or miss; the name beside it is what the
  // reports print.
  line.iotv = 5;
  line.otv = "Иванов И.И.";
  // The payment fields go in together or not at all, so paidSum has no effect without a paid date.
  if (paid.GetTime() != 0) {
    line.bn_pp = 1;
    line.nom_pp = 40 + nom;
    line.data_pp = paid;
    line.sum_bn = paidSum;
  }
  // The act flag and its date are likewise set as a pair; Mixed() builds the flag without a date
  // itself.
  if (actDate.GetTime() != 0) {
    line.act = 1;
    line.act_data = actDate;
  }
  return line;
}

CTime Mar(int day) { return Midnight(2024, 3, day); }

// The order of the lines is kept, so comparing the result checks the sorting of a selection as
// well as its content.
std::vector<int32_t> Numbers(const std::vector<_PLATA_REC>& lines) {
  std::vector<int32_t> numbers;
  for (const _PLATA_REC& line : lines) numbers.push_back(line.nom);
  return numbers;
}

// Wraps the lines in one contract, number 4 of 1 March, which the workbooks print as "4-Д от
// 01.03.2024" for type 1. The base holds a single contract, so a pass over it is one step for
// StopAfter.
ContractReportBase Base(std::vector<_PLATA_REC> lines, int32_t type = 1) {
  ContractReportBase base;
  _DOG_REC dog = Contract(4, Mar(1), type);
  dog.org_name = "ООО Ромашка";
  dog.plata_v = std::move(lines);
  base.dog_v.push_back(dog);
  return base;
}

// Lines of March 2024 against the period 10 to 20 March.
ContractReportBase Mixed() {
  // Line() sets the flag together with the date, so the flag alone has to be added here. This line
  // tells a check of the flag from a check of the act's date.
  _PLATA_REC noActDate = Line(0, 9, Mar(14), 9.0);
  noActDate.act = 1;
  _PLATA_REC orderlessButDated = Line(1, 11, Mar(12), 11.0, Mar(13));
  orderlessButDated.data_pp = Mar(12);
  // The numbers 1 to 11 identify the lines in the expectations of the tests below, and the amounts
  // differ so that a wrong total points at the line behind it.
  return Base({
      Line(0, 1, Mar(10), 10.0, Mar(20)),                         // first day, act on the last
      Line(0, 2, Mar(15), 20.0, Mar(21)),                         // act after the period
      Line(0, 3, Mar(1), 30.0, Mar(15)),                          // issued before, closed inside
      Line(0, 4, Mar(1), 0.0, Mar(15)),                           // the same, of no amount
      Line(1, 5, Mar(12), 50.0, Mar(13)),                         // act, no payment order
      Line(1, 6, Mar(1), 60.0, Mar(14), Mar(12), 40.0),         // invoiced before, closed inside
      Line(1, 7, Mar(1), 70.0, Mar(14), Mar(25), 70.0),         // paid after the period
      Line(1, 8, Mar(11), 100.0, Mar(12), Mar(12), 90.0),       // invoiced, paid, closed inside
      noActDate,                                                      // act without its date
      Line(0, 10, CTime(2024, 3, 12, 18, 0, 0), 0.0, Mar(12)),      // cash of no amount
      orderlessButDated,                                              // paid date without an order
  });
}

TEST_F(ClosedReports, ClosedLinesAndTotals) {
  // The limit of 100 steps is far above what one contract needs, so neither selection is cut
  // short.
  StopAfter all(100);
  ClosedLines closed;
  ASSERT_TRUE(SelectClosedLines(Mixed(), ContractReportsTest::March(), all, closed));
  EXPECT_EQ(Numbers(closed.lines), (std::vector<int32_t>{1, 8, 10, 11}));
  EXPECT_EQ(Numbers(closed.before), (std::vector<int32_t>{3, 6}));
  EXPECT_DOUBLE_EQ(closed.closed, 10.0 + 90.0);
  EXPECT_DOUBLE_EQ(closed.closedBefore, 30.0 + 40.0);
  EXPECT_DOUBLE_EQ(closed.cash, 10.0);
  EXPECT_DOUBLE_EQ(closed.cashless, 100.0 + 11.0);
  EXPECT_EQ(closed.cashCount, 2);
  EXPECT_EQ(closed.cashlessCount, 2);
  EXPECT_EQ(closed.beforeCount, 3);
  EXPECT_DOUBLE_EQ(closed.lines[1].rep_sum, 90.0);
  // A payment line has no client name of its own; the selection copies it from the contract's
  // org_name.
  EXPECT_EQ(closed.lines[1].rep_text, "ООО Ромашка");
  EXPECT_EQ(closed.person, "Иванов И.И.");

  ClosedLines paid;
  ASSERT_TRUE(SelectPaidLines(Mixed(), ContractReportsTest::March(), all, paid));
  // Cash lines without a payment-order date first, then by that date.
  EXPECT_EQ(Numbers(paid.lines), (std::vector<int32_t>{1, 2, 9, 10, 6, 8, 11}));
  EXPECT_DOUBLE_EQ(paid.lines[4].rep_sum, 40.0);
  EXPECT_DOUBLE_EQ(paid.cash, 10.0 + 20.0 + 9.0);
  EXPECT_EQ(paid.cashCount, 4);
  // Invoiced amounts again: 60 and 100 although 40 and 90 were paid.
  EXPECT_DOUBLE_EQ(paid.cashless, 60.0 + 100.0 + 11.0);
}

// The lines here are cash, issued and closed on 12 March, so both selections must agree and a
// difference can come from the filter alone.
TEST_F(ClosedReports, FiltersTakeEqualIds) {
  ContractReportBase base = Base({Line(0, 1, Mar(12), 1.0, Mar(12))});
  _PLATA_REC nobody = Line(0, 2, Mar(12), 2.0, Mar(12));
  // An id of -1 on the line, to be told from a filter that takes every person.
  nobody.iotv = -1;
  base.dog_v[0].plata_v.push_back(nobody);
  base.dog_v.push_back(Base({Line(0, 3, Mar(12), 3.0, Mar(12))}, -1).dog_v[0]);
  base.dog_v.back().pc = 2;
  struct Case {
    int16_t person;
    int32_t type, subdivision;
    std::vector<int32_t> numbers;
  };
  const Case cases[] = {
      {3000, 3000, -1, {1, 2, 3}}, {-1, 3000, -1, {2}}, {5, -1, -1, {3}}, {3000, 3000, 0, {1, 2}},
      {3000, 3000, 2, {3}},        {7, 3000, -1, {}},
  };
  for (const Case& c : cases) {
    ContractReportFilter filter = ContractReportsTest::March();
    filter.person = c.person;
    filter.type = c.type;
    filter.subdivision = c.subdivision;
    // A new counter for each case, since the passes that are given one counter share its steps.
    StopAfter all(100);
    ClosedLines closed, paid;
    ASSERT_TRUE(SelectClosedLines(base, filter, all, closed));
    ASSERT_TRUE(SelectPaidLines(base, filter, all, paid));
    EXPECT_EQ(Numbers(closed.lines), c.numbers) << c.person << " " << c.type << " " << c.subdivision;
    EXPECT_EQ(Numbers(paid.lines), c.numbers) << c.person << " " << c.type << " " << c.subdivision;
  }
}

// The contract passes the filter but no line falls in the period. That still gives a workbook of
// zeros, unlike a filter that leaves no contract at all, which ends in a message.
TEST_F(ClosedReports, EmptyClosedWorkbook) {
  StopAfter all(100);
  ContractReportFilter later = ContractReportsTest::March();
  later.from = CTime(2030, 3, 10, 0, 0, 0);
  later.to = CTime(2030, 3, 20, 0, 0, 0);
  ClosedSumsReport(Mixed(), later, all);
  const auto book = Shown();
  // Stops the test when no workbook was shown, before the pointer is used.
  ASSERT_TRUE(book);
  EXPECT_EQ(RowOf(*book, 1, 2), (std::vector<std::string>{"Период:", "10.03.2030 -- 20.03.2030"}));
  // March() chooses no single person, so the heading names everyone; the payments test picks
  // person 5 and gets the name.
  EXPECT_EQ(RowOf(*book, 2, 2), (std::vector<std::string>{"Исполнитель:", "Все исполнители"}));
  EXPECT_EQ(RowOf(*book, 4, 2), (std::vector<std::string>{"0", "закрыто всего"}));
  EXPECT_EQ(RowOf(*book, 12, 5), (std::vector<std::string>{"0", "закрыто", "", "0", "платежей"}));
  EXPECT_EQ(RowOf(*book, 16, 12), (std::vector<std::string>{"Закрыто", "Нал, р", "Бн, р", "ДатаПрих", "Док.", "Счет",
                                                            "Выставлен", "Акт от", "Отв.", "Договор", "ИНН",
                                                            "Контрагент"}));
  // The closed report ends at column L; the thirteenth column, the contract type, belongs to the
  // payments report.
  EXPECT_EQ(CellOf(book->sheet, "M16"), "");
  // The headings are in row 16 and three empty rows follow the lines, so with no lines the second
  // title is in row 20. Four lines move it to row 24 in the next test.
  EXPECT_EQ(CellOf(book->sheet, "A20"), "ЗАКРЫТЫЕ СУММЫ ВЫСТАВЛЕННЫЕ ВНЕ ПЕРИОДА");
}

TEST_F(ClosedReports, ClosedWorkbookRows) {
  StopAfter all(100);
  ClosedSumsReport(Mixed(), ContractReportsTest::March(), all);
  const auto book = Shown();
  ASSERT_TRUE(book);
  // The sum of both parts: 100 closed in the period and 70 from earlier lines.
  EXPECT_EQ(RowOf(*book, 4, 2), (std::vector<std::string>{"170", "закрыто всего"}));
  EXPECT_EQ(RowOf(*book, 6, 1), (std::vector<std::string>{"ПЛАТЕЖИ В ТЕЧЕНИИ ПЕРИОДА:"}));
  EXPECT_EQ(RowOf(*book, 7, 2), (std::vector<std::string>{"100", "закрыто"}));
  EXPECT_EQ(RowOf(*book, 8, 5), (std::vector<std::string>{"10", "нал", "", "2", "платежей"}));
  EXPECT_EQ(RowOf(*book, 9, 5), (std::vector<std::string>{"111", "безнал", "", "2", "платежей"}));
  EXPECT_EQ(RowOf(*book, 11, 1), (std::vector<std::string>{"ПРЕДЫДУЩИЕ ПЛАТЕЖИ:"}));
  EXPECT_EQ(RowOf(*book, 12, 5), (std::vector<std::string>{"70", "закрыто", "", "3", "платежей"}));
  const std::string contract = "4-Д от 01.03.2024";
  EXPECT_EQ(RowOf(*book, 17, 12), (std::vector<std::string>{"10", "10", "", "10.03.2024", "ПКО 1", "", "",
                                                            "20.03.2024", "Иванов И.И.", contract, kA + 2,
                                                            "ООО Ромашка"}));
  EXPECT_EQ(RowOf(*book, 18, 12), (std::vector<std::string>{"90", "", "90", "12.03.2024", "пп 48", "100",
                                                            "11.03.2024", "12.03.2024", "Иванов И.И.", contract, kA + 2,
                                                            "ООО Ромашка"}));
  EXPECT_EQ(RowOf(*book, 19, 5), (std::vector<std::string>{"", "", "", "12.03.2024", "ПКО 10"}));
  EXPECT_EQ(RowOf(*book, 20, 8), (std::vector<std::string>{"", "", "", "", "", "11", "12.03.2024", "13.03.2024"}));
  // Four lines of the period: three empty rows, then the title.
  EXPECT_EQ(CellOf(book->sheet, "A21"), "");
  EXPECT_EQ(CellOf(book->sheet, "A24"), "ЗАКРЫТЫЕ СУММЫ ВЫСТАВЛЕННЫЕ ВНЕ ПЕРИОДА");
  // The rows of the second list follow its title directly, with no headings repeated between them.
  EXPECT_EQ(RowOf(*book, 25, 5), (std::vector<std::string>{"30", "30", "", "01.03.2024", "ПКО 3"}));
  EXPECT_EQ(RowOf(*book, 26, 5), (std::vector<std::string>{"40", "", "40", "12.03.2024", "пп 46"}));
  EXPECT_EQ(CellOf(book->sheet, "A27"), "");
  // Opens the saved file itself for the cell formats, beside the workbook object that the values
  // are read from.
  const XlsxSheet cells(g_shownReports[0]);
  for (int row : {4, 7, 8, 9, 12}) EXPECT_TRUE(MoneyCells(cells, "A", row, row)) << row;
  EXPECT_TRUE(MoneyCells(cells, "ABCF", 17, 20));
  EXPECT_TRUE(MoneyCells(cells, "ABC", 25, 26));
  EXPECT_EQ(cells.At("D8").format, "General") << "a count";
}

TEST_F(ClosedReports, PaymentsWorkbook) {
  ContractReportBase base = Mixed();
  // Type 77 is not a known type, and the invoice was issued before the period but paid on the
  // 19th, so it is selected and comes last.
  ContractReportBase unknown = Base({Line(1, 12, Mar(2), 5.0, None(), Mar(19), 5.0)}, 77);
  // A name that a spreadsheet would calculate if it were entered as a formula. Row 18 expects the
  // text back unchanged.
  unknown.dog_v[0].org_name = "=1+2";
  base.dog_v.push_back(unknown.dog_v[0]);
  ContractReportFilter filter = ContractReportsTest::March();
  // The lines all belong to person 5, so the choice changes the heading and not the selection.
  filter.person = 5;
  StopAfter all(100);
  PaymentsReport(base, filter, all);
  const auto book = Shown();
  ASSERT_TRUE(book);
  EXPECT_EQ(RowOf(*book, 2, 2), (std::vector<std::string>{"Исполнитель:", "Иванов И.И."}));
  EXPECT_EQ(RowOf(*book, 5, 1), (std::vector<std::string>{"ОПЛАТЫ В ТЕЧЕНИИ ПЕРИОДА:"}));
  EXPECT_EQ(RowOf(*book, 6, 5), (std::vector<std::string>{"39", "нал", "", "4", "платежей"}));
  // 60 + 100 + 11 from Mixed() and 5 from the added contract, in four payments.
  EXPECT_EQ(RowOf(*book, 7, 5), (std::vector<std::string>{"176", "безнал", "", "4", "платежей"}));
  EXPECT_EQ(CellOf(book->sheet, "M10"), "Тип договора");
  // Headings are in row 10, so the eight lines take rows 11 to 18 in the order of the selection:
  // 1, 2, 9, 10, 6, 8, 11, 12.
  EXPECT_EQ(RowOf(*book, 11, 5), (std::vector<std::string>{"10", "10", "", "10.03.2024", "ПКО 1"}));
  EXPECT_EQ(CellOf(book->sheet, "M11"), "Расчет платы за НВОС");
  EXPECT_EQ(RowOf(*book, 12, 5), (std::vector<std::string>{"20", "20", "", "15.03.2024", "ПКО 2"}));
  // Paid by the order without an act: column A stays empty; the type is not known.
  EXPECT_EQ(RowOf(*book, 18, 13), (std::vector<std::string>{"", "", "5", "19.03.2024", "пп 52", "5", "02.03.2024",
                                                            "", "Иванов И.И.", "4-- от 01.03.2024", kA + 2, "=1+2",
                                                            "Тип договора не определен"}));
  EXPECT_EQ(CellOf(book->sheet, "A19"), "");
  const XlsxSheet cells(g_shownReports[0]);
  EXPECT_TRUE(MoneyCells(cells, "A", 6, 7));
  EXPECT_TRUE(MoneyCells(cells, "ABCF", 11, 18));
  // The name carries the day the report is made, not the period it covers.
  EXPECT_EQ(ShownFileName(g_shownReports[0]),
            "Оплаты по договорам от " + std::string(CTime::GetCurrentTime().Format("%d.%m.%Y")) + ".xlsx");
}

// A base or a filter that leaves no contract is said, and the word is the report: no
// sheet of zeros comes behind it.
TEST_F(ClosedReports, NoContractIsSaidAndNoSheetFollows) {
  StopAfter all(100);
  ContractReportFilter filter = ContractReportsTest::March();
  // An empty base and a person without lines give different messages, so both reports are run on
  // both.
  ClosedSumsReport(ContractReportBase{}, filter, all);
  PaymentsReport(ContractReportBase{}, filter, all);
  // No line of Mixed() has person 7. The period and the type still match, so the message has to
  // name the person.
  filter.person = 7;
  ClosedSumsReport(Mixed(), filter, all);
  PaymentsReport(Mixed(), filter, all);
  EXPECT_TRUE(g_shownReports.empty());
  const std::string noContracts = "Данные отсутствуют!\n\nВ базе нет договоров.";
  const std::string noPerson = "Данные отсутствуют!\n\nНет договоров и документов выбранного исполнителя (поле «Исп.»).";
  // Comparing the whole list also proves that each call gave exactly one message, in the order of
  // the calls.
  EXPECT_EQ(messages.texts, (std::vector<std::string>{noContracts, noContracts, noPerson, noPerson}));
}

// A stopped pass shows nothing.
TEST_F(ClosedReports, Cancel) {
  StopAfter firstPass(1);  // one contract: the second pass is stopped
  ClosedSumsReport(Mixed(), ContractReportsTest::March(), firstPass);
  // With no steps allowed the payments report is stopped at once.
  StopAfter none(0);
  PaymentsReport(Mixed(), ContractReportsTest::March(), none);
  EXPECT_TRUE(g_shownReports.empty());
  // A stop by the user is not reported as missing data.
  EXPECT_TRUE(messages.texts.empty());
}

}  // namespace closed_reports_test
