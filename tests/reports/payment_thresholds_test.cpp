// The reports that list payers by their sums: the yearly sums from a minimum (147,
// 148) and the payment decrease by kind (144 to 146).

#include <vector>

#include "payment_statistics_fixture.h"

namespace {

constexpr char kMobile[] = "04811201020016000120";
constexpr char kDischarge[] = "04811201030016000120";

// ---- 147 and 148 ----

class PaymentThresholds : public PaymentStatistics {
 protected:
  static _REP_FILTER YearsRequest(int16_t number, uint16_t first, uint16_t last, double minimum = 0, const char* oktmo = "") {
    _REP_FILTER request = Request(number);
    request.year = first;
    request.year2 = last;
    request.amount2 = minimum;
    request.oktmo = oktmo;
    request.title = "Отчет ПНВОС";
    return request;
  }

  // Calendar years 2018 and 2019 (146), reporting years (145), or the first quarters of
  // both (144).
  static _REP_FILTER DecreaseRequest(int16_t number, int16_t percent, double minimum = 0) {
    _REP_FILTER request = Request(number);
    request.year = 2018;
    request.kv = 1;
    request.year2 = 2019;
    // 144 compares single quarters, so both ends are quarter 1; 145 and 146 get quarters 1 to 4
    // and head their columns with whole years.
    request.kv2 = number == 144 ? 1 : 4;
    request.pct = percent;
    request.amount2 = minimum;
    request.title = "Сравнение";
    return request;
  }

  // One payment of the kind, stated for the year's first quarter and paid in it.
  static void Paid(C_org& payer, const char* kbk, double amount, int year) {
    // The date, 10 March, and the stated period fall in the same quarter, so reports that go by
    // date and those that go by period must agree on it.
    Stated(payer, amount, static_cast<int16_t>(year), 1, kSettlement, kbk);
  }
};

// A payer is listed when a single year reaches the minimum, not the total: 500 in one year passes
// at 500, while 499.99 in each of two years fails though they sum to 999.98. Once listed, its
// smaller years are shown too, such as the 10 beside the 500. A negative minimum does not admit
// 0.004.
TEST_F(PaymentThresholds, YearlySumsFromAMinimum) {
  struct Case {
    const char* what;
    void (*make)(C_org& payer);
    double minimum;
    const char* oktmo;
    bool listed;
    double years[3];  // 2019 to 2021
  };
  const Case cases[] = {
      {"minimum 0: one year of 0.01", [](C_org& a) { Stated(a, 0.01, 2020); }, 0, "", true, {0, 0.01, 0}},
      {"nothing above 0", [](C_org& a) { Stated(a, 0.004, 2020); }, -5, "", false, {}},
      {"500.00 and 10.00", [](C_org& a) { Stated(a, 500, 2019), Stated(a, 10, 2021); }, 500, "", true, {500, 0, 10}},
      {"499.99 twice", [](C_org& a) { Stated(a, 499.99, 2019), Stated(a, 499.99, 2020); }, 500, "", false, {}},
      {"prefix 45: 4501 counts, 4 and 5450 do not",
       [](C_org& a) {
         for (const char* code : {"4501", "4", "5450"}) Stated(a, 600, 2019, 1, code);
       },
       500, "45", true, {600, 0, 0}},
      {"a year outside the range changes nothing",
       [](C_org& a) { Stated(a, 10, 2019), Stated(a, 1000, 2018), Stated(a, 1000, 2022); }, 0, "", true, {10, 0, 0}},
      {"refunds lower the year", [](C_org& a) { Stated(a, 700, 2019).DS = 650; }, 0, "", true, {50, 0, 0}},
      {"OD 1 and no kind change nothing",
       [](C_org& a) {
         Stated(a, 10, 2019);
         Stated(a, 1000, 2019).OD = 1;
         Stated(a, 1000, 2019, 1, kSettlement, kForeign);
       },
       0, "", true, {10, 0, 0}},
  };
  for (const Case& c : cases) {
    for (int16_t number : {147, 148}) {
      g_Payers.clear();
      c.make(AddPayer(kA, "Завод"));
      // Added after make has finished with its reference to the first payer. This one has no
      // payments, so it is not listed, and it turns the selection text into 1 из 2 or 0 из 2.
      AddPayer(kB, "Без платежей");
      const CReportBuilder b = Collected(YearsRequest(number, 2019, 2021, c.minimum, c.oktmo));
      EXPECT_EQ(b.counters[0], 2019);
      EXPECT_EQ(b.counters[2], 2021);
      ASSERT_EQ(b.rows.size(), c.listed ? 1u : 0u) << c.what << " " << number;
      EXPECT_EQ(b.count_text, c.listed ? "1 из 2" : "0 из 2") << c.what;
      if (!c.listed) continue;
      const ReportRow& row = b.rows[0];
      EXPECT_EQ(row.text[0], kA);
      EXPECT_EQ(row.text[1], "Завод");
      for (int y = 0; y < 3; ++y) EXPECT_DOUBLE_EQ(row.amount[y], c.years[y]) << c.what << " " << number;
      // amount[9] holds the sum over the years and amount[10] the payments whose period is not
      // determined, of which these cases have none.
      EXPECT_DOUBLE_EQ(row.amount[9], c.years[0] + c.years[1] + c.years[2]) << c.what;
      EXPECT_DOUBLE_EQ(row.amount[10], 0) << c.what;
    }
  }
}

// 147's calendar year of a payment turns at local midnight of 1 January; a period whose
// years run past what 32 bits hold takes each date's year as well.
TEST_F(PaymentThresholds, CalendarYearsTurnAtLocalMidnight) {
  C_org& a = AddPayer(kA, "Завод");
  // Each amount is a different power of two, so a sum tells exactly which payments went into it.
  // The shift of -1 second gives 23:59:59 of 31 December: 2019 gets 2 + 4 = 6, 2020 gets 8 and
  // 2021 gets 16, while 1 and 32 lie just outside and the total is 30.
  const auto at = [&a](double amount, int year, int shift) {
    Pay(a, kStationary, kSettlement, amount, CTime(Midnight(year, 1, 1).GetTime() + shift));
  };
  at(1, 2019, -1), at(2, 2019, 0), at(4, 2020, -1), at(8, 2020, 0), at(16, 2022, -1), at(32, 2022, 0);
  const CReportBuilder b = Collected(YearsRequest(147, 2019, 2021));
  ASSERT_EQ(b.rows.size(), 1u);
  const double years[] = {6, 8, 16};
  for (int y = 0; y < 3; ++y) EXPECT_DOUBLE_EQ(b.rows[0].amount[y], years[y]) << y;
  EXPECT_DOUBLE_EQ(b.rows[0].amount[9], 30);

  // A signed 32-bit time runs out in January 2038, so the end of this range cannot be held in one.
  // The payment of 2037 must still land in the second year, and the earlier ones in none.
  Pay(a, kStationary, kSettlement, 64, Midnight(2037, 5, 5));
  const CReportBuilder late = Collected(YearsRequest(147, 2036, 2038));
  ASSERT_EQ(late.rows.size(), 1u);
  EXPECT_DOUBLE_EQ(late.rows[0].amount[1], 64);
  EXPECT_DOUBLE_EQ(late.rows[0].amount[9], 64);
}

// No payments are needed, since the text depends on the request. Each part appears only if set: 0
// and -1 leave out the sum, an empty code leaves out the OKTMO, and the sum's part keeps its
// trailing blank when it stands alone.
TEST_F(PaymentThresholds, ConditionText) {
  AddPayer(kA, "Завод");
  const struct {
    double minimum;
    const char* oktmo;
    const char* text;
  } cases[] = {{500, "45", "Платежи свыше 500.00 руб. на ОКТМО 45"},
               {1000, "", "Платежи свыше 1000.00 руб. "},
               {0, "22", "на ОКТМО 22"},
               {-1, "", ""}};
  for (const auto& c : cases)
    for (int16_t number : {144, 145, 146, 147, 148})
      EXPECT_EQ(Collected(YearsRequest(number, 2019, 2020, c.minimum, c.oktmo)).filter_text, c.text) << number;
}

TEST_F(PaymentThresholds, ReportingYearAndUndeterminedPayments) {
  C_org& a = AddPayer(kA, "Завод");
  Stated(a, 100, 2020);
  // YR stays 2020, so 148 puts the 5 under undetermined with the 30 paid on 20 January. Under
  // guess_period both get a year: the 5 joins 2020, making 105, and the 30 goes back to 2019. 147
  // goes by dates, so it has 135 in 2020 either way.
  Stated(a, 5, 2020).KV = 0;  // the year alone is not a period
  // 20 January of the second year: the quarter before by the period rule.
  Pay(a, kStationary, kSettlement, 30, Midnight(2020, 1, 20));
  C_org& b = AddPayer(kB, "Фабрика");
  // With 148 and no guessing, the 900 is undetermined, and that alone does not list the payer. The
  // date gives it a year in the other three cases, so two rows are expected there.
  Pay(b, kStationary, kSettlement, 900, Midnight(2019, 5, 5));  // no stated period
  struct Case {
    int16_t number;
    uint16_t guess;
    double a[3], aUndetermined;
    bool bListed;
  };
  const Case cases[] = {{148, 0, {0, 100, 0}, 35, false},
                        {148, 1, {30, 105, 0}, 0, true},
                        {147, 0, {0, 135, 0}, 0, true},
                        {147, 1, {0, 135, 0}, 0, true}};
  for (const Case& c : cases) {
    _REP_FILTER request = YearsRequest(c.number, 2019, 2021);
    request.guess_period = c.guess;
    const CReportBuilder r = Collected(request);
    ASSERT_EQ(r.rows.size(), c.bListed ? 2u : 1u) << c.number << " " << c.guess;
    for (int y = 0; y < 3; ++y) EXPECT_DOUBLE_EQ(r.rows[0].amount[y], c.a[y]) << c.number << " " << c.guess;
    EXPECT_DOUBLE_EQ(r.rows[0].amount[10], c.aUndetermined) << c.number << " " << c.guess;
  }
}

TEST_F(PaymentThresholds, YearlySumsWorkbooks) {
  C_org& a = AddPayer(kA, "Завод");
  Stated(a, 100, 2020);
  Stated(a, 5, 2020).KV = 0;
  for (int16_t number : {147, 148}) {
    g_shownBooks.clear();
    EXPECT_EQ(Run(YearsRequest(number, 2020, 2020, 0, "22")), "");
    SavedBook book(Shown());
    EXPECT_EQ(book.Text('A', 1), "Отчет:");
    EXPECT_EQ(book.Text('C', 1), "Отчет ПНВОС");
    EXPECT_EQ(book.Text('C', 2), Today());
    EXPECT_EQ(book.Text('A', 3), "Выборка");
    EXPECT_EQ(book.Text('C', 3), "1 из 1");
    EXPECT_EQ(book.Text('E', 3), "на ОКТМО 22");
    EXPECT_EQ(book.Text('C', 5), "Год");
    EXPECT_EQ(book.Text('A', 6), "ИНН");
    EXPECT_EQ(book.Text('B', 6), "Всего");
    EXPECT_EQ(book.Text('C', 6), "2020");
    for (char column = 'D'; column <= 'H'; ++column) EXPECT_EQ(book.Text(column, 6), "-") << column;
    EXPECT_TRUE(book.IsText('A', 7));
    EXPECT_EQ(book.Text('A', 7), "5260000001") << "the 10-digit INN, not its 12-character key";
    EXPECT_EQ(book.Format('A', 8), "@");
    EXPECT_EQ(book.Colour('B', 5), kGreen);
    EXPECT_EQ(book.Colour('B', 7), kGreen);
    EXPECT_DOUBLE_EQ(book.Number('D', 7), 0);
    // The 5 without a quarter separates the reports: 147 adds it by its date and shows 105; 148
    // shows 100 and puts the 5 in an extra column I, which moves the name to J.
    if (number == 147) {
      EXPECT_DOUBLE_EQ(book.Number('B', 7), 105);
      EXPECT_DOUBLE_EQ(book.Number('C', 7), 105);
      EXPECT_EQ(book.Text('I', 6), "Предприятие");
      EXPECT_EQ(book.Colour('I', 6), kBlue);
      EXPECT_EQ(book.Colour('J', 6), -1);
      EXPECT_EQ(book.Text('I', 7), "Завод");
      EXPECT_EQ(book.Text('I', 5), "");
    } else {
      EXPECT_DOUBLE_EQ(book.Number('B', 7), 100);
      EXPECT_DOUBLE_EQ(book.Number('C', 7), 100);
      EXPECT_EQ(book.Text('I', 5), "Период");
      EXPECT_EQ(book.Colour('I', 5), kRose);
      EXPECT_EQ(book.Colour('C', 5), kBlue);
      EXPECT_EQ(book.Text('I', 6), "Не опр.");
      EXPECT_EQ(book.Text('J', 6), "Предприятие");
      EXPECT_EQ(book.Colour('J', 6), kBlue);
      EXPECT_DOUBLE_EQ(book.Number('I', 7), 5);
      EXPECT_EQ(book.Text('J', 7), "Завод");
    }
    EXPECT_TRUE(MoneyCells(ShownCells(), number == 147 ? "BCDEFGH" : "BCDEFGHI", 7, 7)) << number;
    EXPECT_EQ(ShownName(), std::string(number == 147 ? "ПНВОС календарный" : "ПНВОС отчетный") + " с 2020 по 2020 от " +
                               Today() + ".xlsx");
  }
}

// ---- 144 to 146 ----

TEST_F(PaymentThresholds, DecreaseListing) {
  struct Case {
    const char* what;
    void (*make)(C_org& payer);
    int16_t percent;
    double minimum;
    bool listed;
  };
  const auto fall = [](C_org& a) { Paid(a, kStationary, 200, 2018), Paid(a, kStationary, 150, 2019); };
  // Each of the four kinds rises from nothing, which counts as -100, so none is left at 0 to admit
  // the payer at -99.
  const auto allKindsLater = [](C_org& a) {
    for (const char* kbk : {kStationary, kMobile, kDischarge, kWaste}) Paid(a, kbk, 10, 2019);
  };
  // A fall of 200 / 250 = 80 percent. A minimum of 300 drops it although the two sums together
  // make 300, so one period has to reach the minimum by itself.
  const auto small = [](C_org& a) { Paid(a, kWaste, 250, 2018), Paid(a, kWaste, 50, 2019); };
  // The fall is the part of the earlier sum that is gone: 200 to 150 is 50 / 200 = 25 percent,
  // which passes at 25 and fails at 26. The cases fit one rule, that a single kind reaching the
  // percentage is enough, with a kind unpaid in both periods standing at 0. That is why waste paid
  // only later, at -100, is still listed at 0. A payer with nothing in either period is left out
  // even at -100.
  const Case cases[] = {
      {"200 to 150 at 25", fall, 25, 0, true},
      {"200 to 150 at 26", fall, 26, 0, false},
      {"percent 0, a rise", [](C_org& a) { Paid(a, kWaste, 10, 2018), Paid(a, kWaste, 90, 2019); }, 0, 0, true},
      {"percent 0, nothing paid", [](C_org&) {}, 0, 0, false},
      {"outside both periods", [](C_org& a) { Paid(a, kWaste, 10, 2017); }, -100, 0, false},
      {"all kinds only later at -100", allKindsLater, -100, 0, true},
      {"all kinds only later at -99", allKindsLater, -99, 0, false},
      {"only waste later at 0", [](C_org& a) { Paid(a, kWaste, 10, 2019); }, 0, 0, true},
      {"minimum 300 drops 250/50", small, 10, 300, false},
      {"minimum 200 keeps 250/50", small, 80, 200, true},
      {"OD 1 is not counted", [](C_org& a) { Paid(a, kWaste, 10, 2018), a.payments.back().OD = 1; }, 0, 0, false},
  };
  for (const Case& c : cases) {
    for (int16_t number : {144, 145, 146}) {
      g_Payers.clear();
      c.make(AddPayer(kA, "Завод"));
      const CReportBuilder b = Collected(DecreaseRequest(number, c.percent, c.minimum));
      EXPECT_EQ(b.rows.size(), c.listed ? 1u : 0u) << c.what << " " << number;
      EXPECT_EQ(b.count_text, c.listed ? "1 из 1" : "0 из 1") << c.what;
    }
  }
}

// amount holds pairs of first and second period for stationary, mobile, discharge and waste, then
// the pair of totals and last the undetermined sum. The payments differ in amount, so each
// expected sum shows which went where.
TEST_F(PaymentThresholds, DecreaseSumsByPeriod) {
  C_org& a = AddPayer(kA, "Завод");
  Paid(a, kStationary, 200, 2018);
  Paid(a, kMobile, 30, 2019);
  Paid(a, kStationary, 7, 2019);
  // Moved out of the first quarter by date while its stated period stays there: 144 goes by the
  // date's quarter and loses the 7, 146 goes by the date's year and 145 by the stated period, and
  // both keep it.
  a.payments.back().T = Midnight(2019, 5, 5);  // the second quarter, the period stated
  Pay(a, kWaste, kSettlement, 11, Midnight(2018, 2, 1)).YR = 2018;  // no quarter: undetermined in 145
  // Its kind has no column and is left out of the totals too: 7 + 30 = 37 for 2019 without the 13.
  // In 145 it does enter the undetermined sum, 11 + 13 + 17 + 19 = 60, which is not limited to the
  // two years compared.
  Pay(a, kKbkOtherKinds, kSettlement, 13, Midnight(2019, 2, 1));       // kind 5, no period
  Pay(a, kStationary, kSettlement, 17, Midnight(1989, 2, 1));
  Pay(a, kStationary, kSettlement, 19, Midnight(2036, 2, 1));
  struct Case {
    int16_t number;
    uint16_t guess;
    double values[11];
  };
  const Case cases[] = {
      {144, 0, {200, 0, 0, 30, 0, 0, 11, 0, 211, 30, 0}},
      {146, 0, {200, 7, 0, 30, 0, 0, 11, 0, 211, 37, 0}},
      {145, 0, {200, 7, 0, 30, 0, 0, 0, 0, 200, 37, 11 + 13 + 17 + 19}},
      // With the period rule every payment has a year; 1989 and 2036 match neither.
      {145, 1, {200, 7, 0, 30, 0, 0, 11, 0, 211, 37, 0}},
  };
  for (const Case& c : cases) {
    _REP_FILTER request = DecreaseRequest(c.number, -100);
    request.guess_period = c.guess;
    const CReportBuilder b = Collected(request);
    ASSERT_EQ(b.rows.size(), 1u) << c.number;
    for (int v = 0; v < 11; ++v) EXPECT_DOUBLE_EQ(b.rows[0].amount[v], c.values[v]) << c.number << " " << c.guess << " value " << v + 1;
  }
}

TEST_F(PaymentThresholds, DecreaseWorkbooks) {
  C_org& a = AddPayer(kA, "Завод");
  Paid(a, kStationary, 200, 2018);
  Paid(a, kStationary, 150, 2019);
  Paid(a, kWaste, 40, 2019);
  // Without a quarter the 40 has no stated period: 144 still counts it by its date in column O,
  // where a rise from nothing gives -100 percent; 145 moves it to the undetermined column Q, and
  // both O and P are 0.
  a.payments.back().KV = 0;
  for (int16_t number : {144, 145}) {
    g_shownBooks.clear();
    _REP_FILTER request = DecreaseRequest(number, 0);
    request.oktmo = "2260";
    EXPECT_EQ(Run(request), "");
    SavedBook book(Shown());
    EXPECT_EQ(book.Text('C', 1), "Сравнение");
    EXPECT_EQ(book.Text('A', 3), "Выборка");
    EXPECT_EQ(book.Text('C', 3), "1 из 1");
    EXPECT_EQ(book.Text('E', 3), "на ОКТМО 2260");
    const char* groups[] = {"Всего", "Стационарные", "Передвижные", "Сбросы", "Отходы"};
    for (int g = 0; g < 5; ++g) EXPECT_EQ(book.Text(static_cast<char>('B' + 3 * g), 5), groups[g]);
    const char* first = number == 144 ? "2018/1 кв" : "2018г.";
    const char* second = number == 144 ? "2019/1 кв" : "2019г.";
    EXPECT_EQ(book.Text('A', 6), "ИНН");
    for (char column : {'B', 'E', 'H', 'K', 'N'}) {
      EXPECT_EQ(book.Text(column, 6), first) << column;
      EXPECT_EQ(book.Text(static_cast<char>(column + 1), 6), second) << column;
    }
    EXPECT_EQ(book.Text('D', 6), "%");
    EXPECT_EQ(book.Text('G', 6), "%.");
    EXPECT_EQ(book.Text('P', 6), "%");
    EXPECT_TRUE(book.IsText('A', 7));
    EXPECT_EQ(book.Text('A', 7), "5260000001");
    EXPECT_EQ(book.Format('A', 8), "@");
    EXPECT_DOUBLE_EQ(book.Number('E', 7), 200);
    EXPECT_DOUBLE_EQ(book.Number('F', 7), 150);
    EXPECT_DOUBLE_EQ(book.Number('G', 7), 25);
    for (char column : {'B', 'D', 'H', 'J', 'N', 'P'}) {
      EXPECT_EQ(book.Colour(column, 5), kGreen) << column;
      EXPECT_EQ(book.Colour(column, 7), kGreen) << column;
    }
    EXPECT_EQ(book.Colour('E', 7), -1);
    EXPECT_EQ(book.Colour('A', 6), kBlue);
    if (number == 144) {
      EXPECT_DOUBLE_EQ(book.Number('O', 7), 40) << "the payment date's quarter";
      EXPECT_DOUBLE_EQ(book.Number('P', 7), -100);
      EXPECT_EQ(book.Text('Q', 6), "Предприятие");
      EXPECT_EQ(book.Colour('Q', 6), kBlue);
      EXPECT_EQ(book.Colour('R', 6), -1);
      EXPECT_EQ(book.Text('Q', 7), "Завод");
    } else {
      EXPECT_DOUBLE_EQ(book.Number('O', 7), 0);
      EXPECT_DOUBLE_EQ(book.Number('P', 7), 0);
      EXPECT_EQ(book.Text('Q', 5), "Период");
      EXPECT_EQ(book.Colour('Q', 5), kRose);
      EXPECT_EQ(book.Text('Q', 6), "Не опр.");
      EXPECT_DOUBLE_EQ(book.Number('Q', 7), 40);
      EXPECT_EQ(book.Text('R', 6), "Предприятие");
      EXPECT_EQ(book.Text('R', 7), "Завод");
    }
    // The sums are amounts, the percentages beside them are not.
    const XlsxSheet cells = ShownCells();
    EXPECT_TRUE(MoneyCells(cells, number == 144 ? "BCEFHIKLNO" : "BCEFHIKLNOQ", 7, 7)) << number;
    EXPECT_EQ(cells.At("G7").format, "General") << number;
    EXPECT_EQ(ShownName(), number == 144 ? "Снижение платежей по кварталам 2018-1 кв и 2019-1 кв от " + Today() + ".xlsx"
                                         : "Снижение платежей отчетных лет 2018г. и 2019г. от " + Today() + ".xlsx");
  }
}

TEST_F(PaymentThresholds, DecreaseWithoutSelection) {
  EXPECT_EQ(Run(DecreaseRequest(146, 0)), "");
  SavedBook book(Shown());
  EXPECT_EQ(book.Text('C', 3), "");
  EXPECT_EQ(book.Text('E', 3), "");
  EXPECT_EQ(book.Text('B', 6), "2018г.");
  // 146 has no column for undetermined payments, so the name follows the last percentage directly,
  // as in 144. With no payers the selection texts are blank, while the headings still name the
  // periods.
  EXPECT_EQ(book.Text('Q', 6), "Предприятие");
  EXPECT_EQ(book.Text('A', 7), "");
}

}  // namespace
