/*
 * Checks which year and quarter a payment is counted for. GetPeriod works from the date, the
 * purpose text and a period set by hand, GetYear picks one of several years, and FillPeriod sets
 * KV and YR from the tax period or the purpose. The FillPeriod test depends on templates that its
 * fixture writes to disk first.
 */
#include <gtest/gtest.h>

#include "payments/payment_record.h"
#include "payments/stuff_reference.h"
#include "payments_fixture.h"
#include "test_support.h"

namespace {

// One payment and the answer expected of GetPeriod. In the cases below status 3 comes with a year
// and quarter, and 4 with no quarter. A usable period set by hand gives 1 up to its deadline and 2
// after it, an unusable one 0.
struct PeriodCase {
  CTime T;
  const char* OS;
  int16_t U, KV, YR;
  int status;
  uint16_t year, quarter;
};

void ExpectPeriods(const std::vector<PeriodCase>& cases) {
  for (const PeriodCase& c : cases) {
    PaymentRecord r;
    r.T = c.T;
    r.OS = c.OS;
    r.U = c.U;
    r.KV = c.KV;
    r.YR = c.YR;
    // Starting at 99 shows that GetPeriod writes both outputs, even where the answer is 0.
    uint16_t year = 99, quarter = 99;
    EXPECT_EQ(r.GetPeriod(year, quarter), c.status) << c.T.Format("%d.%m.%Y") << " " << c.OS;
    EXPECT_EQ(year, c.year) << c.T.Format("%d.%m.%Y") << " " << c.OS;
    EXPECT_EQ(quarter, c.quarter) << c.T.Format("%d.%m.%Y") << " " << c.OS;
  }
}

}  // namespace

// Without a named year the date decides: 15 July 2020 counts for quarter 2. 25 January 2019 still
// belongs to quarter 4 of 2018, while a day later only the year 2019 is given. Of two named years
// the earlier is taken.
TEST(PaymentPeriodTest, PeriodFromTheDateAndThePurpose) {
  ExpectPeriods({
      {Midnight(2020, 7, 15), "", 0, 0, 0, 3, 2020, 2},
      {Midnight(2018, 10, 26), "Плата за НВОС", 0, 0, 0, 4, 2018, 0},
      {Midnight(2017, 2, 3), "Плата за 2016 год", 0, 0, 0, 3, 2016, 4},
      {Midnight(2022, 3, 11), "плата за 2021 год", 0, 0, 0, 3, 2021, 4},
      {Midnight(2019, 3, 5), "за 2017 и 2016", 0, 0, 0, 3, 2016, 4},
      {Midnight(2019, 1, 25), "", 0, 0, 0, 3, 2018, 4},
      {Midnight(2019, 1, 26), "", 0, 0, 0, 4, 2019, 0},
      {Midnight(2017, 4, 10), "", 0, 0, 0, 3, 2017, 1},
      {Midnight(2015, 3, 5), "за 2016 год", 0, 0, 0, 4, 2015, 0},
      {CTime(), "за 2016 год", 0, 0, 0, 4, 0, 0},
      // A refund counts for the calendar quarter of its date, whatever it names.
      {Midnight(2018, 8, 3), "за 2016 год", 4, 0, 0, 1, 2018, 3},
      {Midnight(2019, 11, 15), "", 4, 0, 0, 1, 2019, 4},
      // The date at the end of a clarification of an unidentified payment.
      {Midnight(2020, 9, 1), "Уточнение невыясненного платежа от 03.04.19", 0, 0, 0, 3, 2019, 1},
      {Midnight(2020, 9, 1), "УТОЧНЕНИЕ НЕВЫЯСНЕННОГО ПЛАТЕЖА 03.04.19   ", 0, 0, 0, 3, 2019, 1},
      {Midnight(2020, 9, 1), "уточнение невыясненного платежа", 0, 0, 0, 4, 0, 0},
  });
}

// The deadline is the 20th of the month after the quarter, so quarter 4 of 2018 ends on 20 January
// 2019. A period set by hand also goes before the refund rule: the U 4 case gives 2, not 1.
TEST(PaymentPeriodTest, PeriodSetByHandAgainstTheDeadline) {
  ExpectPeriods({
      {Midnight(2019, 10, 20), "", 0, 3, 2019, 1, 0, 0},
      {Midnight(2019, 10, 21), "", 0, 3, 2019, 2, 0, 0},
      {Midnight(2018, 7, 20), "", 0, 2, 2018, 1, 0, 0},
      {Midnight(2018, 7, 21), "", 0, 2, 2018, 2, 0, 0},
      {Midnight(2019, 1, 20), "", 0, 4, 2018, 1, 0, 0},
      {Midnight(2019, 1, 21), "", 4, 4, 2018, 2, 0, 0},
      {Midnight(2018, 1, 1), "", 0, 2, 1999, 0, 0, 0},
      {Midnight(2018, 1, 1), "", 0, 5, 2018, 0, 0, 0},
  });
}

TEST(PaymentPeriodTest, YearOfARecord) {
  PaymentRecord r;
  r.T = Midnight(2021, 2, 10);
  r.TV = Midnight(2020, 3, 12);
  EXPECT_EQ(r.GetYear(), 2020);  // no payment kind: the treasury date's year
  r.KB = "04811201010016000120";
  EXPECT_EQ(r.GetYear(), 2021);
  r.YR = 2019;
  EXPECT_EQ(r.GetYear(), 2019);
}

// The templates must be on disk before g_StuffReference is replaced. The destructor replaces it
// again, so that later tests do not work with these templates.
class FillPeriodTest : public PaymentsTest {
 protected:
  FillPeriodTest() {
    WriteBytes(program_.file("base/sprav/stuff.xml"),
               "<SPRAV><TAB NAME=\"per\"><E n=\"за_yг\" k=\"3\" /><E n=\"1кв_y\" k=\"1\" />"
               "<E n=\"кв\" k=\"2\" /></TAB><TAB NAME=\"kbk\"><E kb=\"04811201010016000120\" /></TAB></SPRAV>");
    g_StuffReference = StuffReference();
  }
  ~FillPeriodTest() override { g_StuffReference = StuffReference(); }
};

// A usable tax period wins over the purpose, as in the first case. There is no quarter 5, so the
// third case falls back to the purpose, where the template with k 3 gives quarter 3 of 2019.
TEST_F(FillPeriodTest, PeriodFromTheTaxPeriodOrThePurpose) {
  const struct {
    const char* NLP;
    const char* OS;
    int16_t KV, YR;
    bool filled;
  } cases[] = {
      {"КВ.02.2018", "за 2019 г", 2, 2018, true},
      {"КВ.03.2017", "", 3, 2017, true},
      {"КВ.05.2017", "оплата за 2019 г", 3, 2019, true},
      {"КВ.00.2019", "Оплата 1 кв 2020", 1, 2020, true},
      {"КВ.02.2000", "", 0, 0, false},
      {"", "Плата за 2016, 2017", 4, 2016, true},
      {"", "плата за квартал", 0, 0, false},  // a template shorter than 4 characters never fits
  };
  for (const auto& c : cases) {
    PaymentRecord r;
    r.NLP = c.NLP;
    r.OS = c.OS;
    EXPECT_EQ(r.FillPeriod(), c.filled) << c.NLP << " " << c.OS;
    EXPECT_EQ(r.KV, c.KV) << c.NLP << " " << c.OS;
    EXPECT_EQ(r.YR, c.YR) << c.NLP << " " << c.OS;
  }
  // A period already set counts as filled and stays, although NLP names quarter 2.
  PaymentRecord set;
  set.KV = 1;
  set.YR = 2015;
  set.NLP = "КВ.02.2018";
  EXPECT_TRUE(set.FillPeriod());
  EXPECT_EQ(set.KV, 1);
  EXPECT_TRUE(messages_.texts.empty());
}
