// The statement's payment lists: the days the pickers give, which payments each list
// takes after the marking pass, and the rows read back.

#include "contract_reports/statement_reports.h"

#include "contract_reports_test_base.h"

namespace {

using StatementReports = ContractReportsTest;

// The later day has the earlier clock time: from 10 March 16:45 to 12 March 8:00 is less than two
// full days. Code that compared moments or counted hours instead of calendar days would go wrong
// on this pair.
CTime FirstMoment() { return CTime(2024, 3, 10, 16, 45, 0); }
CTime SecondMoment() { return CTime(2024, 3, 12, 8, 0, 0); }

ReportedPayment Paid(int32_t number, CTime date, double amount) {
  return StatementPayment<ReportedPayment>(kA, date, number, amount, "Оплата по счету");
}

// An invoice of the client paid by the order of the number, date and amount.
_PLATA_REC PaidInvoice(int32_t nom, int32_t order, CTime date, double amount, int32_t bn = 1) {
  _PLATA_REC line;
  line.bn = bn;
  line.nom = nom;
  line.data = Midnight(2024, 3, 1);
  line.sum = amount;
  line.bn_pp = 1;
  line.nom_pp = order;
  line.data_pp = date;
  line.sum_bn = amount;
  line.osn = "Расчет платы";
  line.d_inn = kA;
  return line;
}

std::vector<int32_t> Orders(const std::vector<ReportedPayment>& payments) {
  std::vector<int32_t> numbers;
  for (const ReportedPayment& payment : payments) numbers.push_back(payment.PN);
  return numbers;
}

// Payments of 10 to 13 March: 1 paid an invoice, 2 carries its own link, 3 is a kopeck
// off the invoice of its order, 4 and 5 are outside 10 to 12 March.
ContractReportBase Base() {
  ContractReportBase base;
  // Contract 4 of type 1, the pair that the link of payment 2 names below.
  _DOG_REC dog = Contract(4, Midnight(2024, 3, 1));
  dog.org_name = "ООО Ромашка";
  dog.plata_v = {PaidInvoice(1, 1, Midnight(2024, 3, 11), 100.0), PaidInvoice(3, 3, Midnight(2024, 3, 10), 50.0),
                 PaidInvoice(6, 9, Midnight(2024, 3, 12), 70.0, 0)};
  _PLATA_REC unpaid = PaidInvoice(7, 8, Midnight(2024, 3, 12), 80.0);
  // Number, date and sum of a payment stay filled in; the cleared bn_pp alone marks the invoice as
  // unpaid.
  unpaid.bn_pp = 0;
  dog.plata_v.push_back(unpaid);
  base.dog_v.push_back(dog);
  ReportedPayment own = Paid(2, Midnight(2024, 3, 12), 20.0);
  // The link names invoice 2, which the contract does not have (its invoices are 1, 3, 6 and 7).
  // Payment 2 thus counts as distributed through its own fields, not through a matching invoice.
  own.OD = 1;
  own.d_type = 1;
  own.d_nom = 4;
  own.p_nom = 2;
  own.p_data = Midnight(2024, 3, 1);
  // Stored out of order on purpose of the lists: they must come out by date, as 3 of 10 March, 1
  // of 11 March and 2 of 12 March.
  base.fp_v = {Paid(5, Midnight(2024, 3, 13), 5.0), own, Paid(1, Midnight(2024, 3, 11), 100.0),
               Paid(3, Midnight(2024, 3, 10), 50.01), Paid(4, Midnight(2024, 3, 9), 4.0)};
  return base;
}

TEST_F(StatementReports, DaysOfThePickers) {
  struct Case {
    StatementList list;
    CTime first, second;
    bool shown, ok;
    CTime from, to;
  };
  // When the range is not shown, the second picker is ignored and both ends are the first picker's
  // day. A reversed range is refused for the distribution lists but passed on as it stands for the
  // statement, where it later selects nothing.
  const Case cases[] = {
      {StatementList::NotDistributed, FirstMoment(), SecondMoment(), false, true, Midnight(2024, 3, 10), Midnight(2024, 3, 10)},
      {StatementList::NotDistributed, SecondMoment(), FirstMoment(), false, true, Midnight(2024, 3, 12), Midnight(2024, 3, 12)},
      {StatementList::Distributed, FirstMoment(), SecondMoment(), true, true, Midnight(2024, 3, 10), Midnight(2024, 3, 12)},
      {StatementList::Distributed, SecondMoment(), FirstMoment(), true, false, {}, {}},
      {StatementList::ByContracts, SecondMoment(), FirstMoment(), true, false, {}, {}},
      {StatementList::Statement, SecondMoment(), FirstMoment(), true, true, Midnight(2024, 3, 12), Midnight(2024, 3, 10)},
  };
  for (const Case& c : cases) {
    messages.texts.clear();
    CTime from, to;
    EXPECT_EQ(StatementDays(c.first, c.second, c.shown, c.list != StatementList::Statement, from, to), c.ok);
    // A refusal shows a message and an accepted range shows none, so the texts are empty exactly
    // when the result is true.
    EXPECT_EQ(messages.texts.empty(), c.ok);
    if (c.ok) {
      EXPECT_EQ(from, c.from);
      EXPECT_EQ(to, c.to);
    }
  }
}

TEST_F(StatementReports, ListsByDistribution) {
  const CTime from = Midnight(2024, 3, 10), to = Midnight(2024, 3, 12);
  ContractReportBase base = Base();
  EXPECT_EQ(Orders(SelectStatementPayments(base, StatementList::Statement, from, to)),
            (std::vector<int32_t>{3, 1, 2}));
  // Payment 3 is 50.01 against an invoice recording 50.00; the kopeck is enough to keep it
  // undistributed.
  EXPECT_EQ(Orders(SelectStatementPayments(base, StatementList::NotDistributed, from, to)),
            (std::vector<int32_t>{3}));
  EXPECT_EQ(Orders(SelectStatementPayments(base, StatementList::Distributed, from, to)),
            (std::vector<int32_t>{1, 2}));
  // The paid cashless invoices by their payment's day, whatever their own date.
  const std::vector<ReportedPayment> invoices = SelectStatementPayments(base, StatementList::ByContracts, from, to);
  // This list is built from invoices, so order 3 appears although payment 3 itself is not
  // distributed. The cash line of order 9 and the unpaid order 8 drop out, though both dates are
  // within the days.
  EXPECT_EQ(Orders(invoices), (std::vector<int32_t>{3, 1}));
  // The purpose comes from the invoice's osn, not from the text of the bank payment.
  EXPECT_EQ(invoices[1].OS, "Расчет платы");
  EXPECT_EQ(invoices[1].plat_inn, kA);
}

TEST_F(StatementReports, WorkbookRowsBelowTheHeader) {
  ContractReportBase base = Base();
  // Far more rows than the report has, so the progress does not stop it.
  StopAfter all(100);
  StatementPaymentsReport(base, StatementList::Distributed, FirstMoment(), SecondMoment(), true, all);
  const auto book = Shown();
  ASSERT_TRUE(book);
  EXPECT_EQ(RowOf(*book, 1, 8), (std::vector<std::string>{"ИНН", "№ п/п", "Дата", "Сумма", "Назначение платежа",
                                                          "Договор", "Счет", "Контрагент"}));
  // The counterpart is the client whose contract the payment paid; the payer's INN, not its key.
  EXPECT_EQ(RowOf(*book, 2, 8), (std::vector<std::string>{kA + 2, "1", "11.03.2024", "100", "Оплата по счету",
                                                          base.fp_v[2].d_nom_str.str(), base.fp_v[2].p_nom_str.str(),
                                                          "ООО Ромашка"}));
  EXPECT_EQ(CellOf(book->sheet, "H3"), "ООО Ромашка");
  // Without this check, two empty texts would compare equal above and the missing contract would
  // go unnoticed.
  EXPECT_FALSE(base.fp_v[2].d_nom_str.IsEmpty());
  EXPECT_EQ(CellOf(book->sheet, "B3"), "2");
  EXPECT_EQ(CellOf(book->sheet, "A4"), "");
  // A whole 12-character key and a long purpose are in view.
  EXPECT_GE(WidthOf(book->sheet, "A1"), 12.0);
  EXPECT_GE(WidthOf(book->sheet, "E1"), 60.0);
  // The text columns are formatted as columns: no row past the report's last.
  for (const char* name : {"A4", "C65000"}) EXPECT_EQ(FormatOf(book->sheet, name), "@") << name;
  EXPECT_NE(FormatOf(book->sheet, "D4"), "@");
  EXPECT_EQ(LastRowOf(SheetXmlOf(g_shownReports[0])), 3);
  EXPECT_TRUE(MoneyCells(XlsxSheet(g_shownReports[0]), "D", 2, 3));
  EXPECT_EQ(ShownFileName(g_shownReports[0]), "Распределенные платежи выписки от " +
                                                  std::string(CTime::GetCurrentTime().Format("%d.%m.%Y")) + ".xlsx");
}

TEST_F(StatementReports, NothingInTheDays) {
  ContractReportBase base = Base();
  StopAfter all(100);
  // The second picker lies before the first, but the range is not shown, so this is one empty day
  // and not a refused range.
  StatementPaymentsReport(base, StatementList::NotDistributed, Midnight(2024, 4, 1), SecondMoment(), false, all);
  StatementPaymentsReport(base, StatementList::Statement, SecondMoment(), FirstMoment(), true, all);
  EXPECT_EQ(messages.texts, std::vector<std::string>(2, "Данные отсутствуют."));
  EXPECT_TRUE(g_shownReports.empty());
}

// Payments of 10 and 11 March, one of each distributed, and the invoice lines: a cash
// invoice of 11 March paid otherwise, a cashless one invoiced in February recording a
// payment of 11 March that the base does not hold.
ContractReportBase DaysBase() {
  ContractReportBase base = Base();
  // Replaces the payments of Base and keeps its contract. Payment 7 has no invoice, so 11 March
  // gets one distributed payment and one that is not.
  base.fp_v = {Paid(1, Midnight(2024, 3, 11), 100.0), Paid(3, Midnight(2024, 3, 10), 50.01),
               Paid(7, Midnight(2024, 3, 11), 30.0)};
  _PLATA_REC cash = PaidInvoice(8, 12, Midnight(2024, 3, 20), 15.0, 0);
  cash.data = Midnight(2024, 3, 11);
  // The invoice is dated in February but its payment 11 March, so it counts on the day of the
  // payment; order 13 is missing from fp_v.
  _PLATA_REC absent = PaidInvoice(9, 13, Midnight(2024, 3, 11), 25.0);
  absent.data = Midnight(2024, 2, 1);
  base.dog_v[0].plata_v.push_back(cash);
  base.dog_v[0].plata_v.push_back(absent);
  return base;
}

TEST_F(StatementReports, TotalsOfADay) {
  ContractReportBase base = DaysBase();
  const DayTotals day = ComputeDayTotals(base, CTime(2024, 3, 11, 15, 0, 0));
  // Payments 1 and 7 of the day: 100 + 30. The time 15:00 in the call plays no part.
  EXPECT_DOUBLE_EQ(day.bank, 130.0);
  EXPECT_DOUBLE_EQ(day.notDistributed, 30.0);
  EXPECT_DOUBLE_EQ(day.distributed, 100.0);
  EXPECT_DOUBLE_EQ(day.byInvoices, 125.0);  // the invoice of payment 1 and the absent one
  EXPECT_DOUBLE_EQ(day.cash, 15.0);         // on its invoice date, not its payment's
  const DayTotals empty = ComputeDayTotals(base, Midnight(2024, 4, 1));
  EXPECT_DOUBLE_EQ(empty.bank + empty.byInvoices + empty.cash, 0.0);

  ShowDayTotals(base, Midnight(2024, 3, 10));
  ASSERT_EQ(messages.texts.size(), 1u);
  // The statement error is the bank sum less both parts: 50.01 - 50.01 - 0 = 0. The invoice error
  // sets the 50.00 recorded in invoices against the 0.00 distributed, which gives 50.00.
  EXPECT_EQ(messages.texts[0],
            "Сумма по выписке: 50,01\n\n - не разнесено: 50,01\n - разнесено: 0,00\n\n- б/н в счетах: "
            "50,00\n\nОШИБКА ВЫПИСКИ: 0,00\n\nОШИБКА В СЧЕТАХ: 50,00\n\nКАССА: 0,00");
}

TEST_F(StatementReports, ByDateOverTheSpringClockChange) {
  // Moscow moved its clocks on 28 March 2010; the pickers hold 23:30.
  ContractReportBase base;
  base.fp_v = {Paid(1, Midnight(2010, 3, 28), 10.0)};
  StopAfter all(100);
  // 28 March had 23 hours there. Adding 24 hours to 23:30 of the 27th lands at 0:30 of the 29th
  // and skips the day that holds the payment, so the days must be stepped by calendar.
  DayTotalsReport(base, CTime(2010, 3, 27, 23, 30, 0), CTime(2010, 3, 30, 23, 30, 0), true, all);
  const auto book = Shown();
  ASSERT_TRUE(book);
  EXPECT_EQ(RowOf(*book, 1, 8), (std::vector<std::string>{"Дата", "Банк", "Не разнесено", "Разнесено", "По счетам",
                                                          "ОШИБКА ВЫПИСКИ", "ОШИБКА СЧЕТОВ", "Касса"}));
  // Row 2 is 25 + 2 = 27 March and row 5 is 30 March: four days, both ends included, with a row
  // even for days without payments.
  for (int row = 2; row <= 5; ++row)
    EXPECT_EQ(CellOf(book->sheet, ("A" + std::to_string(row)).c_str()), CTime(2010, 3, 25 + row, 0, 0, 0).Format("%d.%m.%Y").str());
  EXPECT_EQ(RowOf(*book, 3, 8),
            (std::vector<std::string>{"28.03.2010", "10", "10", "0", "0", "0", "0", "0"}));
  EXPECT_TRUE(MoneyCells(XlsxSheet(g_shownReports[0]), "BCDEFGH", 2, 5));
  EXPECT_EQ(CellOf(book->sheet, "A6"), "");
  EXPECT_EQ(FormatOf(book->sheet, "A6"), "@");
  EXPECT_EQ(LastRowOf(SheetXmlOf(g_shownReports[0])), 5);
}

TEST_F(StatementReports, ByDateOneDayUnlessTheRangeIsShownAndACancelKeepsTheDaysDone) {
  ContractReportBase base = DaysBase();
  StopAfter all(100);
  // The range is not shown, so 20 March is ignored and a single row is written.
  DayTotalsReport(base, Midnight(2024, 3, 11), Midnight(2024, 3, 20), false, all);
  auto book = Shown();
  ASSERT_TRUE(book);
  // The last sums follow from the first: 130 - 30 - 100 = 0 for the statement, 125 - 100 = 25 for
  // the invoices, then 15 of cash.
  EXPECT_EQ(RowOf(*book, 2, 8),
            (std::vector<std::string>{"11.03.2024", "130", "30", "100", "125", "0", "25", "15"}));
  EXPECT_EQ(ShownFileName(g_shownReports[0]),
            "Итоги выписки по дням от " + std::string(CTime::GetCurrentTime().Format("%d.%m.%Y")) + ".xlsx");
  EXPECT_EQ(CellOf(book->sheet, "A3"), "");
  // The first workbook is let go before the second report is made, which bears the same name and
  // day.
  book.reset();

  // Shown expects exactly one recorded path, so the first report's has to go.
  g_shownReports.clear();
  // Two rows are allowed, 9 and 10 March. The cancel then ends the loop, and the workbook is still
  // shown with those days.
  StopAfter two(2);
  DayTotalsReport(base, Midnight(2024, 3, 9), Midnight(2024, 3, 20), true, two);
  book = Shown();
  ASSERT_TRUE(book);
  EXPECT_EQ(CellOf(book->sheet, "A3"), "10.03.2024");
  EXPECT_EQ(CellOf(book->sheet, "A4"), "");

  messages.texts.clear();
  DayTotalsReport(base, Midnight(2024, 3, 20), Midnight(2024, 3, 9), true, all);
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Не корректное значение."});
}

}  // namespace
