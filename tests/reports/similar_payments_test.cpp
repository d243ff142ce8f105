// Report 142, the similar payments: the pairs of one payer and year, their rows and
// sheet; the payer list is left as it was.

#include <algorithm>
#include <set>
#include <utility>

#include "payment_statistics_fixture.h"
#include "payments/list_sorts.h"

namespace {

// Each test fills g_Payers by hand and then takes one of two paths. Collected gives the report's
// rows for checks on pairing, order and fields, while Run writes the workbook, which is read back
// cell by cell. Payments are known by their zero-based position in the payer's list, so the order
// in which a test adds them is part of what it expects.
class SimilarPayments : public PaymentStatistics {
 protected:
  static CTime Later(CTime t, int32_t seconds) { return CTime(t.GetTime() + seconds); }
  // A payment of the payer numbered and dated as given.
  static PaymentRecord& Order(C_org& payer, int32_t number, double amount, CTime date) {
    // Pay appends to the payer's list, so the returned record is the last one. Callers set further
    // fields through it at once, before another payment is appended.
    PaymentRecord& p = Pay(payer, kStationary, kSettlement, amount, date);
    p.PN = number;
    return p;
  }
  static _REP_FILTER Year(int16_t year) {
    _REP_FILTER request = Request(142);
    request.year = static_cast<uint16_t>(year);
    return request;
  }
  // The positions listed for the payer, as a set: the order of equal numbers is open.
  static std::set<int32_t> Listed(const CReportBuilder& b, const char* key) {
    // The key in text[0] selects the payer and num[2] is the position. A set hides a row listed
    // twice, so row counts have to be checked separately, as the next test does with its six rows.
    std::set<int32_t> positions;
    for (const ReportRow& row : b.rows)
      if (row.text[0] == key) positions.insert(row.num[2]);
    return positions;
  }
};

TEST_F(SimilarPayments, Pairs) {
  const CTime day = CTime(2019, 3, 1, 10, 0, 0);
  struct Case {
    const char* what;
    void (*make)(C_org& payer, CTime day);
    std::set<int32_t> listed;
  };
  // Nearness is elapsed time, not the calendar date: 86340 seconds after 10:00 on 1 March is 09:59
  // on 2 March and still pairs, while 86400 does not. That last case puts the later payment first,
  // so the limit is also tried against list order.
  const Case cases[] = {
      {"same number, amount and day", [](C_org& a, CTime d) { Order(a, 5, 100, d), Order(a, 5, 100, d); }, {0, 1}},
      {"the earlier of another year",
       [](C_org& a, CTime d) { Order(a, 5, 100, CTime(2018, 12, 31, 23, 0, 0)), Order(a, 5, 100, d); }, {}},
      {"50.00 and 50.001", [](C_org& a, CTime d) { Order(a, 5, 50, d), Order(a, 5, 50.001, d); }, {}},
      {"another number", [](C_org& a, CTime d) { Order(a, 5, 50, d), Order(a, 6, 50, d); }, {}},
      {"23 h 59 min apart", [](C_org& a, CTime d) { Order(a, 5, 50, d), Order(a, 5, 50, Later(d, 86340)); },
       {0, 1}},
      {"a whole day apart", [](C_org& a, CTime d) { Order(a, 5, 50, Later(d, 86400)), Order(a, 5, 50, d); },
       {}},
      {"of three the first two",
       [](C_org& a, CTime d) { Order(a, 5, 50, d), Order(a, 5, 50, d), Order(a, 5, 50, d); }, {0, 1}},
      {"of four two pairs",
       [](C_org& a, CTime d) {
         // Positions 0 to 3 are all listed, whereas with three equal payments the last one has no
         // partner left and is dropped.
         for (int i = 0; i < 4; ++i) Order(a, 5, 50, d);
       },
       {0, 1, 2, 3}},
      {"a 16-character code never pairs, but counts in the positions",
       [](C_org& a, CTime d) {
         // This payment takes position 0 although it is not listed, so the two that do pair are
         // expected at 1 and 2.
         Order(a, 5, 50, d).KB = "0481120101001600";
         Order(a, 5, 50, d), Order(a, 5, 50, d);
       },
       {1, 2}},
  };
  for (const Case& c : cases) {
    // Without clearing, payers of earlier cases would stay in the list under the same key and
    // their positions would mix into the set.
    g_Payers.clear();
    c.make(AddPayer(kA, "Завод"), day);
    EXPECT_EQ(Listed(Collected(Year(2019)), kA), c.listed) << c.what;
  }
}

TEST_F(SimilarPayments, RowsOfEachPayerByNumber) {
  const CTime day = CTime(2019, 3, 1, 10, 0, 0);
  C_org& a = AddPayer(kA, "Завод");
  Order(a, 9, 70, day);
  Order(a, 9, 70, day);
  // With DP at 0 this order is compared by its DPO of 250. The next one has no DPO set here and is
  // compared by 300 - 50 = 250, so the two pair an hour apart.
  Order(a, 3, 250, day).DPO = 250;
  a.payments.back().DP = 0;
  Order(a, 3, 300, Later(day, 3600)).DS = 50;
  a.payments.back().U = 3;
  // The reference a is not used from here on, because adding a payer can move the elements of
  // g_Payers.
  C_org& b = AddPayer(kB, "Фабрика");
  Order(b, 9, 70, day);  // the same as the first payer's, never paired with them
  Order(b, 1, 10, day);
  Order(b, 1, 10, day);
  const std::vector<C_org> before = g_Payers;
  const CReportBuilder r = Collected(Year(2019));
  EXPECT_EQ(r.number, 142);
  EXPECT_EQ(r.title, "2019");
  ASSERT_EQ(r.rows.size(), 6u);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(r.rows[i].text[0], kA) << i;
  // Sorting stays within a payer: the first four rows run 3, 3, 9, 9, and the second payer's
  // number 1 still comes after them.
  EXPECT_TRUE(std::is_sorted(r.rows.begin(), r.rows.begin() + 4, LessByPaymentNumber));
  EXPECT_EQ(r.rows[0].num[0], 3);
  // The corrected payment and its like: amounts 250 both, totals 0 and 250.
  std::set<std::pair<double, double>> amounts;
  for (size_t i = 0; i < 2; ++i) amounts.insert({r.rows[i].amount[0], r.rows[i].amount[1]});
  EXPECT_EQ(amounts, (std::set<std::pair<double, double>>{{250, 0}, {250, 250}}));
  // Both rows have number 3 and may come in either order, so the row is picked by position: the
  // two 9s are 0 and 1, the corrected order 2, the payment of kind 3 is 3.
  const ReportRow& kind3 = r.rows[0].num[2] == 3 ? r.rows[0] : r.rows[1];
  EXPECT_EQ(kind3.num[1], 3);
  EXPECT_EQ(kind3.text[2], kStationary);
  EXPECT_EQ(kind3.text[3], "01.03.2019");
  EXPECT_EQ(kind3.text[5], kSettlement);
  EXPECT_EQ(r.rows[4].text[0], kB);
  EXPECT_EQ(Listed(r, kB), (std::set<int32_t>{1, 2}));
  // The payer list is only read: a payment marked by a window stays as it was.
  for (size_t p = 0; p < before.size(); ++p)
    for (size_t i = 0; i < before[p].payments.size(); ++i)
      EXPECT_EQ(g_Payers[p].payments[i].work, before[p].payments[i].work) << p << " " << i;
}

TEST_F(SimilarPayments, MarksOfOtherWindowsAreNeitherListedNorCleared) {
  C_org& a = AddPayer(kA, "Завод");
  // Numbers 5 and 6 cannot pair, so a row here could only come from the work marks set beforehand.
  Order(a, 5, 100, CTime(2019, 3, 1, 10, 0, 0)).work = 1;
  Order(a, 6, 100, CTime(2019, 3, 1, 10, 0, 0)).work = 1;
  EXPECT_TRUE(Collected(Year(2019)).rows.empty());
  EXPECT_EQ(g_Payers[0].payments[0].work, 1);
  EXPECT_EQ(g_Payers[0].payments[1].work, 1);
}

TEST_F(SimilarPayments, Workbook) {
  C_org& a = AddPayer(kA, "Завод");
  // Seven unlike payments, numbered 100 to 106 on successive days, fill positions 0 to 6. The four
  // that match therefore start at 7, which shows that column H prints the position in the payer's
  // list and not a row count.
  for (int i = 0; i < 7; ++i) Order(a, 100 + i, 1, Later(CTime(2019, 1, 1, 0, 0, 0), i * 86400));
  for (int16_t kind : {1, 5}) {
    Order(a, 42, 80, CTime(2019, 6, 1, 0, 0, 0)).U = kind;
    Order(a, 42, 80, CTime(2019, 6, 1, 0, 0, 0)).U = kind;
  }
  EXPECT_EQ(Run(Year(2019)), "");
  SavedBook book(Shown());
  EXPECT_EQ(book.Text('A', 1), "Отчет:");
  EXPECT_EQ(book.Text('C', 1), "Похожие платежи");
  EXPECT_EQ(book.Text('A', 2), "Сформирован:");
  EXPECT_EQ(book.Text('C', 2), Today());
  EXPECT_EQ(book.Text('A', 3), "Год:");
  EXPECT_EQ(book.Text('C', 3), "2019");
  const char* headers[] = {"ИНН", "№ ПП", "Дата ПП", "Сумма", "Итог", "ОКТМО", "КБК", "Тип"};
  for (char column = 'A'; column <= 'H'; ++column) {
    EXPECT_EQ(book.Text(column, 5), headers[column - 'A']) << column;
    EXPECT_EQ(book.Colour(column, 5), kBlue) << column;
  }
  std::set<std::string> kinds;
  // Row 5 holds the headers and the four matches follow. The INN must be a text cell, the payment
  // number a numeric one.
  for (int row = 6; row <= 9; ++row) {
    EXPECT_TRUE(book.IsText('A', row));
    EXPECT_EQ(book.Text('A', row), "5260000001");
    EXPECT_FALSE(book.IsText('B', row));
    EXPECT_DOUBLE_EQ(book.Number('B', row), 42);
    EXPECT_EQ(book.Text('C', row), "01.06.2019");
    EXPECT_DOUBLE_EQ(book.Number('D', row), 80);
    EXPECT_TRUE(book.IsText('F', row));
    EXPECT_EQ(book.Text('G', row), kStationary);
    kinds.insert(book.Text('H', row));
  }
  // Kind 1 adds a letter after the position and kind 5 adds none. A set is compared since equal
  // numbers have no fixed order.
  EXPECT_EQ(kinds, (std::set<std::string>{"[7] З", "[8] З", "[9]", "[10]"}));
  for (char column : {'A', 'F', 'G'}) EXPECT_EQ(book.Format(column, 9), "@") << column;
  EXPECT_EQ(book.Text('A', 10), "");
  EXPECT_TRUE(MoneyCells(ShownCells(), "DE", 6, 9));
  EXPECT_EQ(ShownName(), "Похожие платежи 2019 от " + Today() + ".xlsx");
}

}  // namespace
