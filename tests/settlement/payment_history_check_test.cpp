/*
 * Saves a payer file, plus a site file where reporting periods matter, then runs
 * CheckPaymentHistory on the payer key and reads the outcome from KbkSummary. The files must be
 * written before the call, because the summary is given only the key. The outcome covers the
 * opening debt and what was paid against it, the spans of reporting, payments and joint history,
 * and the warnings. Warning texts are compared literally, so new wording breaks these tests.
 */
#include "payments/settlement/kbk_summary.h"

#include "settlement_fixture.h"

namespace {


// U = 6 makes the check count the amount against the payer's ZR debt. The period is left unset, so
// a test can see the check fill it in.
PaymentRecord DebtPayment(double amount, int year) {
  PaymentRecord p;
  p.U = 6;
  p.KB = kStac;
  p.DP = amount;
  p.T = CTime(year, 5, 10, 0, 0, 0);
  return p;
}

// Plain strings let one comparison cover the count, order and wording of the warnings.
std::vector<std::string> Texts(const std::vector<CString>& list) {
  std::vector<std::string> texts;
  for (const CString& t : list) texts.push_back(t.str());
  return texts;
}

}  // namespace

TEST_F(SettlementTest, OpeningDebtBecomesAnOpeningRecord) {
  SavePayer({DebtPayment(60, 2014), DebtPayment(40, 2015)}, "ООО Ромашка", Midnight(2009, 1, 1), 250);
  KbkSummary s;
  s.CheckPaymentHistory(kPayerKey, 0);
  EXPECT_DOUBLE_EQ(s.rtn_debt, 250);
  EXPECT_DOUBLE_EQ(s.rtn_paid, 100);
  EXPECT_DOUBLE_EQ(s.rtn_debt_left, 150);
  ASSERT_EQ(s.org.payments.size(), 3u);
  const PaymentRecord& first = s.org.payments[0];
  // Paid in 2014, yet placed in 3/2010, the quarter of the opening record it pays off.
  EXPECT_EQ(first.YR, 2010);
  EXPECT_EQ(first.KV, 3);
  EXPECT_EQ(first.rtn_mark, 1);
  const PaymentRecord& opening = s.org.payments[2];
  // The whole debt, not the 150 left: the payments stay as records of their own, so the three sum
  // to 60 + 40 - 250 = -150.
  EXPECT_DOUBLE_EQ(opening.DP, -250);
  EXPECT_EQ(opening.T, Midnight(2010, 10, 1));
  EXPECT_EQ(opening.KB, "04811201000010000120");
  EXPECT_EQ(opening.YR, 2010);
  EXPECT_EQ(opening.KV, 3);
  EXPECT_EQ(opening.rtn_mark, 0);
  // No payment took part in the spans, and the debt payments give no warning 50: with
  // neither periods nor payments the registration is later than a history of 0/0.
  EXPECT_EQ(s.pay_first_year, 0);
  EXPECT_EQ(Texts(s.warnings),
            std::vector<std::string>{"2. Регистрация: 01.01.2009 позже истории платежей: 0/0 кв."});
  EXPECT_EQ(s.hist_first_year, 2010);
  EXPECT_EQ(s.hist_first_quarter, 3);

  // A debt below a kopeck: no record; an overpaid debt leaves nothing.
  SavePayer({DebtPayment(1200, 2014)}, "ООО Ромашка", Midnight(2009, 1, 1), 1000);
  s.CheckPaymentHistory(kPayerKey, 0);
  // 1200 paid against 1000 gives 0, not -200.
  EXPECT_EQ(s.rtn_debt_left, 0);
  EXPECT_DOUBLE_EQ(s.org.payments.back().DP, -1000);
  SavePayer({}, "ООО Ромашка", Midnight(2009, 1, 1), 0.004);
  s.CheckPaymentHistory(kPayerKey, 0);
  EXPECT_TRUE(s.org.payments.empty());
  EXPECT_DOUBLE_EQ(s.rtn_debt_left, 0.004);
}

TEST_F(SettlementTest, HistorySpansReportingAndPayments) {
  // Periods and payments are saved out of order, so the spans must come from comparing quarters,
  // not from the ends of the lists.
  SaveSite(1, "22701000000", {Period(2013, 3, 0), Period(2018, 5, 0), Period(2015, 2, 0)});
  SavePayer({Payment(kStac, 1, 2014, 1), Payment(kStac, 1, 2019, 2), Payment(kStac, 1, 2019, 1)}, "ООО Ромашка",
            Midnight(2010, 7, 1));
  KbkSummary s;
  s.CheckPaymentHistory(kPayerKey, 0);
  EXPECT_EQ(s.rep_first_year, 2013);
  EXPECT_EQ(s.rep_first_quarter, 3);
  EXPECT_EQ(s.rep_last_year, 2018);
  EXPECT_EQ(s.rep_last_quarter, 5);
  EXPECT_EQ(s.pay_first_year, 2014);
  EXPECT_EQ(s.pay_last_quarter, 2);
  // The earlier start wins, reporting's 3/2013 over 1/2014, and the later end, the payments'
  // 2/2019 over 5/2018.
  EXPECT_EQ(s.hist_first_year, 2013);
  EXPECT_EQ(s.hist_first_quarter, 3);
  EXPECT_EQ(s.hist_last_year, 2019);
  EXPECT_EQ(s.hist_last_quarter, 2);
  // From the registration quarter 3/2010 up to 3/2013, without the last.
  ASSERT_EQ(s.warnings.size(), 12u);
  // Two quarters of 2010, four each of 2011 and 2012 and two of 2013 make the twelve.
  EXPECT_EQ(s.warnings.front(), "100. Отсутствуют сведения за 2010г 3кв.");
  EXPECT_EQ(s.warnings.back(), "100. Отсутствуют сведения за 2013г 2кв.");
}

TEST_F(SettlementTest, WarningsOfTheHistoryCheck) {
  struct Case {
    CTime registered;
    int16_t first_year, first_quarter;
    std::vector<std::string> warnings;
    int16_t hist_year, hist_quarter;
  };
  // Registration before the first report warns of each quarter between; registration after it
  // gives warning 2 and moves the start to 3/2010. With no date, gaps are counted from 3/2010 but
  // the start stays 1/2011.
  const Case cases[] = {
      {Midnight(2014, 8, 20), 2015, 1,
       {"100. Отсутствуют сведения за 2014г 3кв.", "100. Отсутствуют сведения за 2014г 4кв."}, 2015, 1},
      {Midnight(2016, 11, 12), 2016, 2, {"2. Регистрация: 12.11.2016 позже истории платежей: 2016/2 кв."}, 2010, 3},
      {CTime(), 2011, 1,
       {"1. Сведения о дате регистрации предприятия отсутствуют!", "100. Отсутствуют сведения за 2010г 3кв.",
        "100. Отсутствуют сведения за 2010г 4кв."},
       2011, 1},
  };
  for (const Case& c : cases) {
    SaveSite(1, "22701000000", {Period(c.first_year, c.first_quarter, 0), Period(2019, 4, 0)});
    SavePayer({}, "ООО Ромашка", c.registered);
    KbkSummary s;
    s.CheckPaymentHistory(kPayerKey, 0);
    EXPECT_EQ(Texts(s.warnings), c.warnings) << c.first_year;
    EXPECT_EQ(s.hist_first_year, c.hist_year);
    EXPECT_EQ(s.hist_first_quarter, c.hist_quarter);
  }
}

TEST_F(SettlementTest, PaymentsWithoutPeriodAreWarnedOrGuessed) {
  PaymentRecord open = Payment(kStac, 12.5, 0, 0);
  open.PN = 77;
  open.T = Midnight(2019, 4, 15);
  open.OS = "Плата за НВОС за 1 кв. 2019";
  SavePayer({open}, "ООО Ромашка", Midnight(2018, 1, 10));
  KbkSummary s;
  s.CheckPaymentHistory(kPayerKey, 0);
  ASSERT_EQ(s.warnings.size(), 2u);  // and warning 2: no span at all
  EXPECT_EQ(s.warnings[0], "50. Период не определен: ПП № 77 от 15.04.2019 сумма 12.50 руб.");
  EXPECT_EQ(s.pay_first_year, 0);
  // With 1 as the second argument the payment gets a period, so it enters the span and loses its
  // warning.
  s.CheckPaymentHistory(kPayerKey, 1);
  EXPECT_GT(s.org.payments[0].YR, 0);
  EXPECT_EQ(s.pay_first_year, s.org.payments[0].YR);
  for (const CString& w : s.warnings) EXPECT_NE(w.Left(3), "50.");
}

TEST_F(SettlementTest, WholeYearHistoryEndsInQuarters) {
  SaveSite(1, "22701000000", {Period(2016, 5, 0), Period(2017, 0, 0), Period(2018, 5, 0)});
  SavePayer({}, "ООО Ромашка", Midnight(2016, 2, 1));
  KbkSummary s;
  s.CheckPaymentHistory(kPayerKey, 0);
  // A period saved with quarter 0 ends up as 5, like the other whole-year ones.
  EXPECT_EQ(s.sites[0].OTP_v[1].K, 5);
  EXPECT_EQ(s.hist_first_year, 2016);
  // A whole year opens the history at its quarter 1 and closes it at quarter 4, so 5 never remains
  // as a bound here.
  EXPECT_EQ(s.hist_first_quarter, 1);
  EXPECT_EQ(s.hist_last_year, 2018);
  EXPECT_EQ(s.hist_last_quarter, 4);
  EXPECT_TRUE(s.warnings.empty());
}
