#include <gtest/gtest.h>

#include "payments/payment_record.h"
#include "payments/stuff_reference.h"
#include "payments_fixture.h"

namespace {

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
    uint16_t year = 99, quarter = 99;
    EXPECT_EQ(r.GetPeriod(year, quarter), c.status) << c.T.Format("%d.%m.%Y") << " " << c.OS;
    EXPECT_EQ(year, c.year) << c.T.Format("%d.%m.%Y") << " " << c.OS;
    EXPECT_EQ(quarter, c.quarter) << c.T.Format("%d.%m.%Y") << " " << c.OS;
  }
}

CTime Day(int d, int m, int y) { return CTime(y, m, d, 0, 0, 0); }

}  // namespace

TEST(PaymentPeriodTest, PeriodFromTheDateAndThePurpose) {
  ExpectPeriods({
      {Day(15, 7, 2020), "", 0, 0, 0, 3, 2020, 2},
      {Day(26, 10, 2018), "Плата за НВОС", 0, 0, 0, 4, 2018, 0},
      {Day(3, 2, 2017), "Плата за 2016 год", 0, 0, 0, 3, 2016, 4},
      {Day(11, 3, 2022), "плата за 2021 год", 0, 0, 0, 3, 2021, 4},
      {Day(5, 3, 2019), "за 2017 и 2016", 0, 0, 0, 3, 2016, 4},
      {Day(25, 1, 2019), "", 0, 0, 0, 3, 2018, 4},
      {Day(26, 1, 2019), "", 0, 0, 0, 4, 2019, 0},
      {Day(10, 4, 2017), "", 0, 0, 0, 3, 2017, 1},
      {Day(5, 3, 2015), "за 2016 год", 0, 0, 0, 4, 2015, 0},
      {CTime(), "за 2016 год", 0, 0, 0, 4, 0, 0},
      // A refund counts for the calendar quarter of its date, whatever it names.
      {Day(3, 8, 2018), "за 2016 год", 4, 0, 0, 1, 2018, 3},
      {Day(15, 11, 2019), "", 4, 0, 0, 1, 2019, 4},
      // The date at the end of a clarification of an unidentified payment.
      {Day(1, 9, 2020), "Уточнение невыясненного платежа от 03.04.19", 0, 0, 0, 3, 2019, 1},
      {Day(1, 9, 2020), "УТОЧНЕНИЕ НЕВЫЯСНЕННОГО ПЛАТЕЖА 03.04.19   ", 0, 0, 0, 3, 2019, 1},
      {Day(1, 9, 2020), "уточнение невыясненного платежа", 0, 0, 0, 4, 0, 0},
  });
}

TEST(PaymentPeriodTest, PeriodSetByHandAgainstTheDeadline) {
  ExpectPeriods({
      {Day(20, 10, 2019), "", 0, 3, 2019, 1, 0, 0},
      {Day(21, 10, 2019), "", 0, 3, 2019, 2, 0, 0},
      {Day(20, 7, 2018), "", 0, 2, 2018, 1, 0, 0},
      {Day(21, 7, 2018), "", 0, 2, 2018, 2, 0, 0},
      {Day(20, 1, 2019), "", 0, 4, 2018, 1, 0, 0},
      {Day(21, 1, 2019), "", 4, 4, 2018, 2, 0, 0},
      {Day(1, 1, 2018), "", 0, 2, 1999, 0, 0, 0},
      {Day(1, 1, 2018), "", 0, 5, 2018, 0, 0, 0},
  });
}

TEST(PaymentPeriodTest, YearOfARecord) {
  PaymentRecord r;
  r.T = Day(10, 2, 2021);
  r.TV = Day(12, 3, 2020);
  EXPECT_EQ(r.GetYear(), 2020);  // no payment kind: the treasury date's year
  r.KB = "04811201010016000120";
  EXPECT_EQ(r.GetYear(), 2021);
  r.YR = 2019;
  EXPECT_EQ(r.GetYear(), 2019);
}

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
  PaymentRecord set;
  set.KV = 1;
  set.YR = 2015;
  set.NLP = "КВ.02.2018";
  EXPECT_TRUE(set.FillPeriod());
  EXPECT_EQ(set.KV, 1);
  EXPECT_TRUE(messages_.texts.empty());
}
