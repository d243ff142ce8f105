/*
 * Checks the sums a payer gives over its payment records: by quarter, by kind, over three years
 * and by budget recipient. Each test builds records with one helper, changes the members its case
 * depends on, merges them into a payer and compares the sums. The amounts differ from record to
 * record, so a wrong sum points to the record behind it. Only the recipient test needs the
 * municipality directory, which the fixture leaves empty until it is copied in.
 */
#include <gtest/gtest.h>

#include "common/global_state.h"
#include "merge_support.h"
#include "payments/report_row.h"
#include "payments_fixture.h"

namespace payment_sums_test {

// Year and quarter are set apart from the date, so a test can make them disagree or leave them at
// 0.
PaymentRecord Paid(const char* kbk, int16_t year, int16_t quarter, double amount, CTime date = Midnight(2019, 4, 10)) {
  PaymentRecord p = MergeDoc(0, date, 1, amount);
  p.KB = kbk;
  p.YR = year;
  p.KV = quarter;
  p.M = "22637000136";
  return p;
}

}  // namespace payment_sums_test

using payment_sums_test::Paid;

TEST_F(PaymentsTest, RecordsThatCountNowhere) {
  PaymentRecord attributed = Paid(g_KbkAirStationary, 2019, 1, 10.0);
  attributed.OD = 1;
  PaymentRecord unconfirmed = Paid(g_KbkAirStationary, 2019, 1, 20.0);
  unconfirmed.U = 2;
  PaymentRecord unknownCode = Paid("18211201010016000120", 2019, 1, 40.0);
  PaymentRecord counted = Paid(g_KbkAirStationary, 2019, 1, 1.0);
  // Each record is merged beside the one of 1.0 that counts, so a leak names its source: 11.0,
  // 21.0 or 41.0 in place of 1.0.
  for (const PaymentRecord& p : {attributed, unconfirmed, unknownCode}) {
    C_org payer = MergePayer({p, counted});
    EXPECT_EQ(payer.SumForQuarter(2019, 1, 1, 0), 1.0);
    EXPECT_EQ(payer.SumByQuarter(2019, 1, "").quarter[0], 1.0);
    EXPECT_EQ(payer.SumByKind(2019, 0, "").total, 1.0);
    EXPECT_EQ(payer.SumThreeYears(2019, 1, "", "").year[0], 1.0);
    EXPECT_EQ(payer.SumThreeYearsByDate(2019, "", "").year[0], 1.0);
  }
}

TEST_F(PaymentsTest, QuarterAndKindSums) {
  PaymentRecord noPeriod = Paid(g_KbkDischarge, 0, 0, 7.0, Midnight(2019, 4, 10));
  noPeriod.OS = "Плата";
  PaymentRecord deducted = Paid(g_KbkWaste, 2019, 2, 50.0);
  deducted.DS = 5.0;
  C_org payer = MergePayer({Paid(g_KbkAirStationary, 2019, 1, 100.0), Paid(g_KbkAirMobile, 2019, 5, 30.0),
                            Paid(g_KbkGeneral, 2019, 1, 1000.0), deducted, noPeriod,
                            Paid(g_KbkAssociatedGas, 2018, 4, 3.0)});
  // Quarter 0 asks for the whole year. 1100.0 is 100.0 plus the general code's 1000.0, and 45.0 is
  // 50.0 less the DS of 5.0. The total is these two alone: the 30.0 of KV 5 and the 7.0 in
  // no_period stay out of it.
  const QuarterSums q = payer.SumByQuarter(2019, 0, "");
  EXPECT_EQ(q.quarter[0], 1100.0);
  EXPECT_EQ(q.quarter[1], 45.0);
  EXPECT_EQ(q.quarter[2] + q.quarter[3], 0.0);  // KV 5 counts in no quarter
  EXPECT_EQ(q.no_period, 7.0);
  EXPECT_EQ(q.total, 1145.0);

  // Here the KV 5 record does count, as no quarter is asked for: 100.0 + 30.0 + 7.0 + 45.0 =
  // 182.0.
  const KindSums k = payer.SumByKind(2019, 0, "");
  EXPECT_EQ(k.kind[0], 100.0);
  EXPECT_EQ(k.kind[1], 30.0);
  EXPECT_EQ(k.kind[2], 7.0);  // no period: the period rule gives 2019 from the date
  EXPECT_EQ(k.kind[3], 45.0);
  EXPECT_EQ(k.total, 182.0);  // the general code counts in no kind
  EXPECT_EQ(payer.SumByKind(2018, 4, "").kind[0], 3.0);

  // Neither a period nor a date gives a year here, so the 9.0 shows in no_period and not in the
  // total.
  PaymentRecord generalNoPeriod = Paid(g_KbkGeneral, 0, 0, 9.0, CTime());
  const KindSums none = MergePayer({generalNoPeriod}).SumByKind(2019, 0, "");
  EXPECT_EQ(none.no_period, 9.0);
  EXPECT_EQ(none.total, 0.0);

  // OKTMO prefixes.
  EXPECT_EQ(payer.SumByQuarter(2019, 0, "22").total, 1145.0);
  EXPECT_EQ(payer.SumByQuarter(2019, 0, "23").total, 0.0);
  // One digit longer than the records' own code, so it is a prefix of none of them.
  EXPECT_EQ(payer.SumByQuarter(2019, 0, "226370001360").total, 0.0);
}

TEST_F(PaymentsTest, ThreeYearSums) {
  PaymentRecord noYear = Paid(g_KbkAirStationary, 0, 0, 4.0, CTime());
  PaymentRecord treasury = Paid(g_KbkAirStationary, 2024, 0, 2.0, Midnight(2022, 12, 30));
  treasury.TV = Midnight(2023, 1, 9);
  C_org payer = MergePayer({treasury, noYear, Paid(g_KbkWaste, 2022, 1, 8.0, Midnight(2022, 3, 1))});
  // year[i] stands for the asked year less i, so year[2] is 2022. The 4.0 of noYear shows in
  // neither of the slots checked.
  const ThreeYearSums byPeriod = payer.SumThreeYears(2024, 0, "", "");
  EXPECT_EQ(byPeriod.year[0], 2.0);
  EXPECT_EQ(byPeriod.year[2], 8.0);
  EXPECT_EQ(payer.SumThreeYears(2024, 0, "", g_KbkWaste).year[0], 0.0);
  // By date the 2.0 leaves 2024. Had its date of 30 December 2022 decided, year[2] would be 10.0.
  const ThreeYearSums byDate = payer.SumThreeYearsByDate(2024, "", "");
  EXPECT_EQ(byDate.year[1], 2.0);  // TV in 2023
  EXPECT_EQ(byDate.year[2], 8.0);
}

TEST_F(PaymentsTest, BudgetRecipientRows) {
  UseRegionalFixture();
  PaymentRecord first = Paid(g_KbkAirStationary, 2019, 1, 100.0, Midnight(2019, 2, 1));
  first.DS = 25.0;  // split off into a part of its own: no return
  PaymentRecord part = Paid(g_KbkAirStationary, 2019, 1, 25.0, Midnight(2019, 2, 1));
  part.PID = "first";
  PaymentRecord refund = Paid(g_KbkAirStationary, 2019, 1, 0.0, Midnight(2019, 2, 2));
  refund.U = 4;
  refund.DS = 40.0;
  PaymentRecord second = Paid(g_KbkAirStationary, 2018, 1, 10.0, Midnight(2018, 2, 1));
  second.M = "22637000101";
  PaymentRecord old = Paid(g_KbkAirStationary, 2010, 1, 1.0, Midnight(2010, 2, 1));
  old.M = "22639000106";
  C_org payer = MergePayer({first, part, refund, second, old});
  // A row that is already there must stay in front, with the recipients' rows added after it.
  std::vector<ReportRow> rows(1);
  rows[0].text[5] = "other";
  payer.SumByBudgetRecipient(2019, rows, "", "");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].text[5], "22637101");
  EXPECT_EQ(rows[1].text[6], "г Кстово");
  // Adding part to the full amount of first would give 125.0, and taking the DS of first as a
  // return would make amount[3] -65.0.
  EXPECT_EQ(rows[1].amount[0], 100.0);
  EXPECT_EQ(rows[1].amount[1], 10.0);
  EXPECT_EQ(rows[1].amount[3], -40.0);
  // The 2010 payment still brings its recipient a row, though its year falls in no amount column.
  EXPECT_EQ(rows[2].text[5], "22639101");
  for (double value : rows[2].amount) EXPECT_EQ(value, 0.0);
}
