/*
 * Checks how a penalty block walks its dated rows in order, carrying a balance from row to row and
 * charging each stretch of days on the debt before it. The tests fix the rounding, the day count,
 * the treatment of an overpaid balance, and the kind and budget names that are filled in along
 * with the sums.
 */
#include "payments/penalty_block.h"

#include <gtest/gtest.h>

#include "common/action_log.h"
#include "payments_fixture.h"

namespace penalty_block_test {

_HIST_ITEM Row(uint16_t kind, CTime date, double amount) {
  _HIST_ITEM row;
  row.kind = kind;
  row.date = date;
  row.amount = amount;
  return row;
}

// Lets the trace be collected without a list on screen: a change of count updates nothing, and the
// test reads the entries directly.
class TraceRecorder : public DebugTraceList {
 public:
  void SetListCount(int) override {}
};

}  // namespace penalty_block_test

using penalty_block_test::Row;

TEST_F(PaymentsTest, PenaltyOfADebtOverDays) {
  struct Case {
    double debt;
    int days;
    double rate;
    double peni;
  };
  // The penalty is debt * days * rate / 30000, rounded to two places: 333.33 * 7 * 8.5 / 30000 =
  // 0.661, giving 0.66, and 1000 * 1 * 7.75 / 30000 = 0.258, giving 0.26.
  const Case cases[] = {{50000.0, 10, 6.0, 100.00}, {333.33, 7, 8.5, 0.66}, {100000.0, 30, 7.5, 750.00},
                        {1000.0, 1, 7.75, 0.26}};
  for (const Case& c : cases) {
    PenaltyBlock block;
    block.kbk = "04811201010016000120";
    // The closing row lies an hour past midnight, which must not add a day. The penalty is kept
    // apart from the balance, so the final balance remains the bare debt.
    block.rows = {Row(kRowAccrual, Midnight(2019, 1, 10), c.debt),
                  Row(kRowClosing, CTime(Midnight(2019, 1, 10).GetTime() + c.days * 86400 + 3600), 0.0)};
    block.ComputePenalty(c.rate);
    EXPECT_EQ(block.rows[1].days, c.days);
    EXPECT_DOUBLE_EQ(block.rows[1].peni, c.peni) << c.debt;
    EXPECT_DOUBLE_EQ(block.peni_total, c.peni);
    EXPECT_DOUBLE_EQ(block.final_balance, c.debt);
    EXPECT_EQ(block.kind_name, "Плата за выбросы загрязняющих веществ в атмосферный воздух стационарными объектами");
  }
}

TEST_F(PaymentsTest, PenaltyTimelineBalancesAndDays) {
  PenaltyBlock block;
  // A stale value that the walk must replace: the balance goes 1000, -500, -400, and carrying the
  // 5.0 in would end at -395.
  block.final_balance = 5.0;
  block.rows = {Row(kRowAccrual, Midnight(2019, 1, 1), 1000.0),
                Row(kRowPayment, CTime(Midnight(2019, 1, 1).GetTime() + 20 * 3600), 1500.0),
                Row(kRowAccrual, Midnight(2019, 1, 11), 100.0), Row(kRowClosing, Midnight(2019, 1, 21), 0.0)};
  block.ComputePenalty(30.0);
  EXPECT_EQ(block.rows[1].days, 0);  // same day: no penalty
  EXPECT_EQ(block.rows[1].peni, 0.0);
  // From 20:00 on 1 January to midnight on 11 January is only 9 days and 4 hours, so the count
  // goes by calendar dates and not by elapsed time.
  EXPECT_EQ(block.rows[2].days, 10);
  EXPECT_EQ(block.rows[2].debt, 0.0);  // overpaid
  EXPECT_EQ(block.rows[3].debt, 0.0);
  EXPECT_EQ(block.rows[3].balance, -400.0);
  EXPECT_EQ(block.final_balance, -400.0);
  // An empty timeline keeps the final balance.
  PenaltyBlock empty;
  empty.final_balance = 5.0;
  empty.ComputePenalty(7.5);
  EXPECT_EQ(empty.final_balance, 5.0);
  EXPECT_EQ(empty.peni_total, 0.0);
}

TEST_F(PaymentsTest, PenaltyDaysAreCalendarDaysAcrossAClockChange) {
  // Moscow moved its clocks forward on 28 March 2010: that day had 23 hours.
  PenaltyBlock block;
  block.kbk = "04811201010016000120";
  // These two midnights are 47 hours apart. Whole 24-hour spans would give 1 day and 10.00 instead
  // of 30000 * 2 * 10 / 30000 = 20.00.
  block.rows = {Row(kRowAccrual, Midnight(2010, 3, 27), 30000.0), Row(kRowClosing, Midnight(2010, 3, 29), 0.0)};
  block.ComputePenalty(10.0);
  EXPECT_EQ(block.rows[1].days, 2);
  EXPECT_DOUBLE_EQ(block.rows[1].peni, 20.0);
}

TEST_F(PaymentsTest, PenaltyOfAnUnnamedKindIsTraced) {
  UseRegionalFixture();
  penalty_block_test::TraceRecorder trace;
  p_DebugDlg = &trace;
  PenaltyBlock block;
  block.kbk = "04811201070016000120";
  block.oktmo = "22637000136";
  block.ComputePenalty(7.5);
  // The global points at a local object, so it is cleared before the assertion below, which can
  // leave the test early.
  p_DebugDlg = nullptr;
  EXPECT_EQ(block.kind_name, "КБК 04811201070016000120 не определено. C_AS2_History::push_org_pl");
  ASSERT_EQ(trace.Entries().size(), 1u);
  EXPECT_EQ(trace.Entries()[0].text, block.kind_name);
  EXPECT_EQ(block.budget_name, "г Кстово");
}
