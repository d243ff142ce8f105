// The payment statistics of the selected payers: payers by category (140), receipts by
// budget code (141, 102) and the yearly sums from a minimum (147, 148); collectors over
// payers made here, workbooks read back from the file the user is shown.

#include <set>
#include <vector>

#include "payment_statistics_fixture.h"

namespace {

// ---- 140 ----

struct CategoryCase {
  const char* what;
  void (*make)();
  bool guess;
  const char* oktmo;
  long counted;             // payers with a payment of the year
  std::set<int> buckets;    // values (1 to 12) that count the payer
};

// Each case replaces the payers, collects report 140 and checks all twelve values, so a payer
// counted in a wrong bucket fails as surely as one left out. The number before из and the buckets
// are separate results: a payer whose payments net 0 is in the first but in none of the second.
TEST_F(PaymentStatistics, PayersByCategoryBuckets) {
  const CategoryCase cases[] = {
      {"an entrepreneur's payment without a year counts nowhere",
       [] { Pay(AddPayer(kIp, "ИП"), kStationary, kSettlement, 100, Midnight(2019, 6, 15)); }, false, "", 0, {}},
      {"netting exactly 0: paid in the year, in no bucket",
       [] {
         // DS is subtracted from the payment: 100 + (100 - 100) + (0 - 100) = 0. The next case
         // nets 50 - 80 = -30, which does count, so the rule is a sum other than 0, not one above
         // it.
         C_org& a = AddPayer(kA, "Завод");
         Stated(a, 100, 2019);
         Stated(a, 100, 2019, 2).DS = 100;
         Stated(a, 0, 2019, 3).DS = 100;
       },
       false, "", 1, {}},
      {"a negative sum counts",
       [] { Stated(AddPayer(kA, "Завод"), 50, 2019).DS = 80; }, false, "", 1, {1, 11}},
      {"K1 and K3: categories I and III, not without category",
       [] {
         C_org& a = AddPayer(kIp, "ИП");
         a.K1 = 1;
         a.K3 = 1;
         Stated(a, 100, 2019);
       },
       false, "", 1, {2, 4, 8}},
      {"KV without YR: no year without the assumption",
       [] { Stated(AddPayer(kA, "Завод"), 100, 2019, 2).YR = 0; }, false, "", 0, {}},
      {"KV without YR: the period's year with the assumption",
       [] { Stated(AddPayer(kA, "Завод"), 100, 2019, 2).YR = 0; }, true, "", 1, {1, 11}},
      {"OD 1 never counts, OD 2 does",
       [] {
         // Both payers have K2, so a wrongly counted OD 1 payment would raise the same values 1
         // and 5 to 2 instead of passing unseen.
         C_org& a = AddPayer(kA, "Завод");
         a.K2 = 1;
         Stated(a, 100, 2019).OD = 1;
         C_org& b = AddPayer(kB, "Фабрика");
         b.K2 = 1;
         Stated(b, 100, 2019).OD = 2;
       },
       false, "", 1, {1, 5}},
      {"prefix 52 keeps 52..., drops 05..., 5 and an empty code",
       [] {
         Stated(AddPayer(kA, "Завод"), 100, 2019, 1, "52701000");
         for (const char* code : {"05201000", "5", ""}) {
           // Picks a separate key for each code: 05201000 goes to kB, 5 to kC and the empty code,
           // whose first character is the terminator, to the last key. K4 sets these payers apart,
           // so a dropped one that slipped through would show in the category IV value.
           C_org& other = AddPayer(code[0] == '0' ? kB : code[0] ? kC : "005260000004", "Другой");
           other.K4 = 1;
           Stated(other, 100, 2019, 1, code);
         }
       },
       false, "52", 1, {1, 11}},
      {"no payment kind, no count",
       [] { Stated(AddPayer(kA, "Завод"), 100, 2019, 1, kSettlement, kForeign); }, false, "", 0, {}},
      {"another year",
       [] { Stated(AddPayer(kA, "Завод"), 100, 2018); }, false, "", 0, {}},
  };
  for (const CategoryCase& c : cases) {
    g_Payers.clear();
    c.make();
    _REP_FILTER request = Request(140);
    request.guess_period = c.guess;
    request.oktmo = c.oktmo;
    const CReportBuilder b = Collected(request);
    EXPECT_EQ(b.number, 140) << c.what;
    EXPECT_EQ(b.counters[0], 2019) << c.what;
    CString counted;
    counted.Format("%ld из %d", c.counted, static_cast<int>(g_Payers.size()));
    EXPECT_EQ(b.count_text, counted) << c.what;
    for (int v = 1; v <= 12; ++v)
      EXPECT_DOUBLE_EQ(b.amounts[v - 1], c.buckets.count(v) ? 1.0 : 0.0) << c.what << ", value " << v;
  }
}

TEST_F(PaymentStatistics, PayersByCategoryWorkbook) {
  for (const char* key : {kA, kB}) Stated(AddPayer(key, "Завод"), 100, 2019);
  C_org& ip = AddPayer(kIp, "ИП");
  ip.K1 = 1;
  Stated(ip, 100, 2019);
  _REP_FILTER request = Request(140);
  request.title = "Отчет по категориям: за 2019 год.";
  EXPECT_EQ(Run(request), "");
  SavedBook book(Shown());
  EXPECT_EQ(book.Text('A', 1), "Отчет:");
  EXPECT_EQ(book.Text('C', 1), "Отчет по категориям: за 2019 год.");
  EXPECT_EQ(book.Text('A', 2), "Сформирован:");
  EXPECT_EQ(book.Text('C', 2), Today());
  EXPECT_EQ(book.Text('A', 3), "Выборка");
  EXPECT_EQ(book.Text('C', 3), "3 из 3");
  const char* headers[] = {"Всего", "ЮЛ", "ИП", "I кат", "ЮЛ", "ИП", "II кат", "ЮЛ", "ИП",
                           "III кат", "ЮЛ", "ИП", "IV кат", "ЮЛ", "ИП", "Без кат", "ЮЛ", "ИП"};
  const double counts[] = {3, 2, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 0};
  for (char column = 'A'; column <= 'R'; ++column) {
    const int i = column - 'A';
    EXPECT_EQ(book.Text(column, 6), headers[i]) << column;
    EXPECT_EQ(book.Colour(column, 6), (i / 3) % 2 == 0 ? kBlue : kGreen) << column;
    EXPECT_FALSE(book.IsText(column, 7)) << column;
    EXPECT_DOUBLE_EQ(book.Number(column, 7), counts[i]) << column;
  }
  EXPECT_EQ(ShownCells().At("A7").format, "General") << "counts of payers";
  EXPECT_EQ(ShownName(), "Плательщики по категориям 2019 от " + Today() + ".xlsx");
}

TEST_F(PaymentStatistics, PayersByCategoryWithoutSelection) {
  EXPECT_EQ(Run(Request(140)), "");
  SavedBook book(Shown());
  // With no payers the selection text is blank, not 0 из 0, while the headings and a row of zeros
  // are still written.
  EXPECT_EQ(book.Text('C', 3), "");
  EXPECT_EQ(book.Text('E', 3), "");
  EXPECT_EQ(book.Text('P', 6), "Без кат");
  for (char column = 'A'; column <= 'R'; ++column) EXPECT_DOUBLE_EQ(book.Number(column, 7), 0) << column;
}

// ---- 141 and 102 ----

class ReceiptsByKbk : public PaymentStatistics {
 protected:
  ReceiptsByKbk() {
    C_org& a = AddPayer(kA, "Завод");
    // For the report year 2019 the columns are 2017 to 2019. This payment on the last day of 2017
    // is inside, while the ones dated 31 December 2016 and 1 February 2020 fall outside and appear
    // in no expected value.
    Pay(a, kStationary, kSettlement, 100, Midnight(2017, 12, 31));
    Pay(a, "04811201010016000120 ", kSettlement, 7, Midnight(2019, 5, 5));  // a trailing blank
    Pay(a, "048112010", kSettlement, 1000, Midnight(2019, 5, 5));            // 9 characters
    Pay(a, "0481120101", kSettlement, 3, Midnight(2019, 5, 5));              // 10
    Pay(a, kStationary, kSettlement, 500, Midnight(2016, 12, 31));
    Pay(a, kStationary, kSettlement, 500, Midnight(2020, 2, 1));
    Pay(a, kStationary, kSettlement, 900, Midnight(2019, 2, 1)).OD = 1;
    Pay(a, kStationary, kSettlement, 40, Midnight(2018, 2, 1)).OD = 2;
    Pay(a, kWaste, kSettlement, 60, Midnight(2019, 2, 1));
    Pay(a, kWaste, kSettlement, 60, Midnight(2019, 3, 1)).DS = 120;  // the code nets 0
    // Periods: 2017 paid in 2019 and in 2018, 2020 paid in 2019.
    for (auto [year, paidIn] : {std::pair{2017, 2019}, {2017, 2018}, {2020, 2019}}) {
      PaymentRecord& p = Pay(a, kStationary, kSettlement, 3000, Midnight(paidIn, 6, 1));
      // Under 141 the payment date decides, so these add 3000 to 2018 and 6000 to 2019. Under 102
      // the stated year does: 2017 paid in 2018 goes to 2017, 2017 paid in 2019 goes to value 4,
      // and 2020 paid in 2019 appears nowhere.
      p.KV = 4;
      p.YR = static_cast<int16_t>(year);
    }
  }
  static _REP_FILTER Request(int16_t number) {
    // The qualified name is needed: this function hides the base's Request, and a plain call would
    // call itself without end.
    _REP_FILTER request = PaymentStatistics::Request(number);
    request.title = "Прогноз";
    return request;
  }
};

TEST_F(ReceiptsByKbk, ByTreasuryDateAndByPeriod) {
  struct Expected {
    const char* kbk;
    // Values left out of an initializer are 0, so the byDate rows also demand that 141 leaves
    // value 4 empty.
    double values[4];
  };
  // 141: by the year of the date; 102: the period's year, value 4 off by more than a year.
  const Expected byDate[] = {{kStationary, {100, 40 + 3000, 3000 + 3000}},
                             {"04811201010016000120 ", {0, 0, 7}},
                             {"0481120101", {0, 0, 3}},
                             {kWaste, {0, 0, 0}}};
  const Expected byPeriod[] = {{kStationary, {100 + 3000, 40, 0, 3000}},
                               {"04811201010016000120 ", {0, 0, 7}},
                               {"0481120101", {0, 0, 3}},
                               {kWaste, {0, 0, 0}}};
  for (int16_t number : {141, 102}) {
    const CReportBuilder b = Collected(Request(number));
    const Expected* expected = number == 141 ? byDate : byPeriod;
    EXPECT_EQ(b.counters[0], 2019);
    EXPECT_EQ(b.count_text, "1 из 1");
    ASSERT_EQ(b.rows.size(), 4u) << number;
    // Rows are expected in the order the codes first occur among the payments, not sorted: the
    // code with the trailing blank precedes the shorter 0481120101.
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(b.rows[i].text[4], expected[i].kbk) << number << " row " << i;
      for (int v = 0; v < 4; ++v) EXPECT_DOUBLE_EQ(b.rows[i].amount[v], expected[i].values[v]) << number << " " << i;
    }
    EXPECT_EQ(b.rows[0].text[1], "Плата за выбросы стационарными объектами");
    EXPECT_EQ(b.rows[2].text[1], "");
  }
}

TEST_F(ReceiptsByKbk, Workbook) {
  EXPECT_EQ(Run(Request(102)), "");
  SavedBook book(Shown());
  const char* labels[] = {"Сформирован:", "Год отчета:", "Выборка:"};
  for (int row = 1; row <= 3; ++row) EXPECT_EQ(book.Text('A', row), labels[row - 1]);
  EXPECT_EQ(book.Text('C', 1), Today());
  EXPECT_EQ(book.Text('C', 2), "Прогноз");
  EXPECT_EQ(book.Text('C', 3), "1 из 1");
  EXPECT_EQ(book.Text('C', 5), "Поступления тыс. руб.");
  EXPECT_EQ(book.Text('A', 6), "КБК");
  EXPECT_EQ(book.Text('B', 6), "Наименование");
  for (char column : {'C', 'D', 'E'}) EXPECT_DOUBLE_EQ(book.Number(column, 6), 2017 + (column - 'C'));
  EXPECT_EQ(book.Text('F', 6), "N");
  EXPECT_EQ(book.Text('G', 6), "b-дебиторка");
  EXPECT_EQ(book.Colour('O', 6), kBlue);
  EXPECT_TRUE(book.IsText('A', 7));
  EXPECT_EQ(book.Text('A', 7), kStationary);
  EXPECT_EQ(book.Format('A', 11), "@");
  EXPECT_DOUBLE_EQ(book.Number('C', 7), 3100 * 0.001);
  EXPECT_DOUBLE_EQ(book.Number('D', 7), 40 * 0.001);
  EXPECT_DOUBLE_EQ(book.Number('F', 7), 3);
  // This equals value 4 in thousands divided by the 3 in column F: 3000 * 0.001 / 3 = 1.
  EXPECT_DOUBLE_EQ(book.Number('G', 7), 3000 * (1.0 / 3000));
  EXPECT_DOUBLE_EQ(book.Number('G', 8), 0);
  EXPECT_EQ(book.Text('A', 10), kWaste) << "a code netting 0 keeps its row";
  EXPECT_EQ(book.Text('A', 11), "");
  // Thousands of roubles with two decimals, their kopecks kept.
  const XlsxSheet cells = ShownCells();
  for (const char* amount : {"C7", "D7", "G7", "G8"}) EXPECT_EQ(cells.At(amount).format, "0.00") << amount;
  EXPECT_EQ(cells.At("F7").format, "General");
  EXPECT_EQ(ShownName(), "Прогноз по КБК (Периоды) 2019 от " + Today() + ".xlsx");
}

TEST_F(ReceiptsByKbk, WithoutTheReferenceNamesStayEmpty) {
  g_StuffReference.kbk.clear();
  const std::string last = Run(Request(141));
  // Once a run at most, however many codes it is asked for.
  EXPECT_LE(boxes.texts.size(), 1u);
  // Either outcome passes, no box at all or the single notice; the rows are built in both cases,
  // with the name column empty.
  EXPECT_EQ(last, boxes.texts.empty() ? "" : "Отсутствует справочник stuff.xml");
  SavedBook book(Shown());
  EXPECT_EQ(book.Text('A', 7), kStationary);
  EXPECT_EQ(book.Text('B', 7), "");
}

}  // namespace
