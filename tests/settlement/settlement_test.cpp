/*
 * Checks how declared charges and payments are laid out by year, quarter and OKTMO, and which
 * payments are reported as having no period. A test saves sites and a payer through the fixture,
 * then runs ComputeSettlement or BuildYearSettlements with the payer's key and reads the result
 * from the summary's year_recs. Slots 0 to 3 of a year hold its quarters, and slot 4 is a fifth
 * one that BuildYearSettlements fills from the year before. The data must be saved before the run,
 * and several tests run the same summary twice to show that nothing of the first result stays.
 */
#include "payments/settlement/kbk_summary.h"

#include "settlement_fixture.h"

namespace {


// The result points into s.year_recs, so it is valid only until the summary is computed again;
// null means the year has no record.
const SettlementYear* YearOf(const KbkSummary& s, int16_t year) {
  for (const SettlementYear& y : s.year_recs)
    if (y.year == year) return &y;
  return nullptr;
}

}  // namespace

TEST_F(SettlementTest, YearsRunFromTheFirstPeriodToTheLastPayment) {
  // The second quarter is listed before the first on purpose: rep_first_quarter must be the
  // earliest period, 1, and not the first one met.
  SaveSite(1, "22701000002", {Period(2017, 2), Period(2017, 1), Period(2018, 3)});
  SavePayer({Payment(kStac, 50, 2019, 2)});
  KbkSummary s;
  EXPECT_EQ(s.ComputeSettlement(kPayerKey, 0, "", "", "", 0, false), 0);
  ASSERT_EQ(s.year_recs.size(), 3u);
  EXPECT_EQ(s.year_recs[0].year, 2017);
  EXPECT_EQ(s.year_recs[2].year, 2019);
  EXPECT_EQ(s.hist_first_year, 2017);
  EXPECT_EQ(s.hist_last_year, 2019);
  EXPECT_EQ(s.rep_first_year, 2017);
  EXPECT_EQ(s.rep_first_quarter, 1);
  EXPECT_EQ(s.pay_first_year, 2019);
  EXPECT_EQ(s.pay_first_quarter, 2);
  // The last-year fields stay 0 in this run; the end of the span is read from hist_last_year.
  EXPECT_EQ(s.rep_last_year, 0);
  EXPECT_EQ(s.pay_last_year, 0);
  EXPECT_EQ(s.org_name, "ООО Ромашка");
  EXPECT_TRUE(s.year_recs[0].quarters[0].accruals_computed);
  // No site declares the third quarter of 2017, so it stays marked as not computed, unlike the
  // first.
  EXPECT_FALSE(s.year_recs[0].quarters[2].accruals_computed);
  EXPECT_DOUBLE_EQ(SumPayments(s.year_recs[2].quarters[1]), 50);
  EXPECT_DOUBLE_EQ(SumAccruals(s.year_recs[1].quarters[2]), 120);
  // The division by KBK is off while charges are computed and comes back after.
  EXPECT_EQ(split_by_kbk, saved_split_);

  // Payments only: no quarter computed, no accrual records.
  split_by_kbk = 1;
  // The same summary is used again, so charges left over from the first run would show up in the
  // loop below.
  s.ComputeSettlement(kPayerKey, 0, "", "", "", 0, true);
  EXPECT_EQ(split_by_kbk, 1);
  for (const SettlementYear& y : s.year_recs)
    for (const SettlementQuarter& q : y.quarters) {
      EXPECT_FALSE(q.accruals_computed);
      for (const KbkGroupTable& t : q.tables) EXPECT_TRUE(t.accruals.empty());
    }
}

TEST_F(SettlementTest, WholeYearDeclarationIsSettledInTheFourthQuarter) {
  // Quarter 0 stands for a declaration of the whole year.
  PeriodData whole = Period(2016, 0);
  SaveSite(1, "22701000000", {whole});
  SavePayer({Payment(kStac, 30, 2016, 4)});
  KbkSummary s;
  s.ComputeSettlement(kPayerKey, 0, "", "", "", 0, false);
  const SettlementYear* y = YearOf(s, 2016);
  ASSERT_NE(y, nullptr);
  ASSERT_EQ(y->quarters[3].tables.size(), 1u);
  const KbkGroupTable& t = y->quarters[3].tables[0];
  EXPECT_EQ(t.oktmo, "22701000000");
  EXPECT_EQ(t.payments.size(), 1u);
  EXPECT_GT(t.AccrualsTotal(), 0);
  EXPECT_EQ(t.groups[kGroupMobile].accruals.size(), 1u);
  // The whole-year charge must land in slot 3 only; a copy in slot 4 as well would count it twice.
  EXPECT_TRUE(y->quarters[4].tables.empty());
  EXPECT_FALSE(y->quarters[4].accruals_computed);
  EXPECT_EQ(s.sites[0].OTP_v[0].K, 5);  // in the summary's copy
}

TEST_F(SettlementTest, OnlyTheLatestNumberOfAPeriodIsCharged) {
  SaveSite(1, "22701000000", {Period(2018, 1, 100, 0), Period(2018, 1, 200, 1)});
  SavePayer({});
  KbkSummary s;
  s.ComputeSettlement(kPayerKey, 0, "", "", "", 0, false);
  ASSERT_EQ(s.year_recs.size(), 1u);
  // The period numbered 1 with 200 gives 240; adding the charge of number 0 would make the sum
  // larger.
  EXPECT_DOUBLE_EQ(SumAccruals(s.year_recs[0].quarters[0]), 240);
}

TEST_F(SettlementTest, PaymentsWithoutPeriodAreCountedOncePerYear) {
  PaymentRecord undetermined = Payment(kStac, 10, 0, 0);
  PaymentRecord attributed = Payment(kStac, 20, 0, 0);
  attributed.OD = 1;
  PaymentRecord foreign = Payment("18210102010011000110", 40, 0, 0);
  // The zero amounts only stretch the span to 2016 through 2018.
  SaveSite(1, "22701000000", {Period(2016, 1, 0), Period(2018, 1, 0)});
  SavePayer({undetermined, attributed, foreign, Payment(kStac, 5, 2017, 1)});
  KbkSummary s;
  // One payment has no period and is counted in each of three years, giving 3. The attributed one
  // (OD is 1) and the one with a foreign code add nothing.
  EXPECT_EQ(s.ComputeSettlement(kPayerKey, 0, "", "", "", 0, true), 3);
  for (const SettlementYear& y : s.year_recs)
    for (int q = 0; q < 4; ++q)
      for (const KbkGroupTable& t : y.quarters[q].tables)
        for (const PaymentRecord& p : t.payments) EXPECT_EQ(p.DP, 5);
}

TEST_F(SettlementTest, PaymentsAndChargesMeetUnderTheElevenCharacterKey) {
  SaveSite(1, "22701000002", {Period(2018, 1)});
  SaveSite(2, "22702000001", {Period(2018, 1)});
  // The payment's 8-character code is the group head's; 22702000001 does not end in "000".
  SavePayer({Payment(kStac, 70, 2018, 1, "22701000"), Payment(kStac, 30, 2018, 1, "22702000001")});
  KbkSummary s;
  s.ComputeSettlement(kPayerKey, 0, "", "", "", 0, false);
  const std::vector<KbkGroupTable>& tables = s.year_recs[0].quarters[0].tables;
  // Charges go under the first eight characters plus "000", so site 1 meets its payment at
  // 22701000000. Site 2's charge goes to 22702000000, while the payment keeps its full code
  // 22702000001, which makes a third table.
  ASSERT_EQ(tables.size(), 3u);
  EXPECT_EQ(tables[0].oktmo, "22701000000");
  EXPECT_EQ(tables[0].payments.size(), 1u);
  EXPECT_EQ(tables[0].accruals.size(), 1u);
  EXPECT_EQ(tables[1].oktmo, "22702000001");
  EXPECT_TRUE(tables[1].accruals.empty());
  EXPECT_EQ(tables[2].oktmo, "22702000000");
  EXPECT_TRUE(tables[2].payments.empty());
  EXPECT_EQ(tables[2].accruals.size(), 1u);
  // The payment's OKATO was completed from the directory.
  EXPECT_EQ(s.org.payments[0].O, "22401000000");
}

TEST_F(SettlementTest, OktmoFilterKeepsItsPrefixOnly) {
  SaveSite(1, "22701000000", {Period(2018, 1)});
  SaveSite(2, "45301000000", {Period(2018, 1)});
  SavePayer({Payment(kStac, 70, 2018, 1), Payment(kStac, 30, 2018, 1, "45301000000")});
  KbkSummary s;
  s.ComputeSettlement(kPayerKey, 0, "45", "", "", 0, false);
  const std::vector<KbkGroupTable>& tables = s.year_recs[0].quarters[0].tables;
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_EQ(tables[0].oktmo, "45301000000");
  EXPECT_DOUBLE_EQ(tables[0].PaymentsTotal(0), 30);
  EXPECT_EQ(tables[0].accruals.size(), 1u);
  // An empty filter on the same summary brings both tables back, so the filtered run must not have
  // dropped data for good.
  s.ComputeSettlement(kPayerKey, 0, "", "", "", 0, false);
  EXPECT_EQ(s.year_recs[0].quarters[0].tables.size(), 2u);
}

TEST_F(SettlementTest, QuarterLookups) {
  // Quarter 1 charged, quarter 2 computed with nothing charged.
  SaveSite(1, "22701000000", {Period(2018, 1), Period(2018, 2, 0)});
  SavePayer({});
  KbkSummary s;
  s.ComputeSettlement(kPayerKey, 0, "", "", "", 0, false);
  SettlementQuarter q;
  EXPECT_TRUE(s.GetQuarter(2018, 1, q));
  EXPECT_TRUE(q.accruals_computed);
  EXPECT_EQ(q.tables.size(), 1u);
  // Quarters count from 1 here, so 5 is the extra slot. The lookup succeeds because the year
  // exists, and it must overwrite what q held from quarter 1.
  EXPECT_TRUE(s.GetQuarter(2018, 5, q));
  EXPECT_FALSE(q.accruals_computed);
  EXPECT_TRUE(q.tables.empty());
  EXPECT_FALSE(s.GetQuarter(2017, 1, q));
  EXPECT_TRUE(s.HasYear(2018));
  EXPECT_FALSE(s.HasYear(2019));
  // The second quarter was computed with a zero amount, which is what this looks for; a year
  // without a record gives false.
  EXPECT_TRUE(s.HasZeroAccrualQuarter(2018));
  EXPECT_FALSE(s.HasZeroAccrualQuarter(2019));
}

TEST_F(SettlementTest, ASiteWithoutChargesDoesNotStopTheSitesAfterIt) {
  // The site with no charge has the lower number, so stopping at it would lose the 120 of site 2.
  SaveSite(1, "22701000000", {Period(2018, 1, 0)});
  SaveSite(2, "22702000001", {Period(2018, 1)});
  SavePayer({});
  KbkSummary s;
  s.ComputeSettlement(kPayerKey, 0, "", "", "", 0, false);
  EXPECT_DOUBLE_EQ(SumAccruals(s.year_recs[0].quarters[0]), 120);

  // A site without the period at all is passed over as well.
  SaveSite(1, "22701000000", {Period(2018, 2, 0)});
  s.ComputeSettlement(kPayerKey, 0, "", "", "", 0, false);
  EXPECT_DOUBLE_EQ(SumAccruals(s.year_recs[0].quarters[0]), 120);
}

// ---- The yearly settlements of the penalty calculation ----

TEST_F(SettlementTest, YearSettlementsCarryTheYearBeforeAsAdvanceBasis) {
  SaveSite(1, "22701000000", {Period(2017, 1, 0), Period(2018, 0), Period(2019, 0)});
  PaymentRecord attributed = Payment(kStac, 7, 0, 0);
  attributed.OD = 1;
  SavePayer({Payment(kStac, 40, 2016, 2), Payment(kStac, 60, 2016, 4), Payment(kStac, 25, 2017, 3), attributed,
             Payment("18210102010011000110", 9, 0, 0)});
  KbkSummary s;
  // Attributed and foreign payments are neither placed nor counted.
  EXPECT_EQ(s.BuildYearSettlements(kPayerKey, 0, "", "", "", 0), 0);
  ASSERT_EQ(s.year_recs.size(), 4u);
  EXPECT_EQ(s.year_recs[0].year, 2016);
  EXPECT_EQ(s.year_recs[3].year, 2019);
  EXPECT_DOUBLE_EQ(SumPayments(s.year_recs[0].quarters[4]), 0);
  // Slot 4 of 2017 holds the payments of 2016, 40 + 60 = 100. The slot of 2016 is 0, as nothing
  // was paid before it.
  EXPECT_DOUBLE_EQ(SumPayments(s.year_recs[1].quarters[4]), 100);
  EXPECT_DOUBLE_EQ(SumPayments(s.year_recs[2].quarters[4]), 25);
  EXPECT_DOUBLE_EQ(SumPayments(s.year_recs[0].quarters[1]), 40);
  EXPECT_DOUBLE_EQ(SumAccruals(s.year_recs[3].quarters[4]), 0);
  // The whole-year declaration goes with the fourth quarter.
  EXPECT_DOUBLE_EQ(SumAccruals(s.year_recs[2].quarters[3]), 120);

  // With the declaration basis the slots from 2017 hold the year before's whole-year
  // charges and no payments.
  s.BuildYearSettlements(kPayerKey, 0, "", "", "", 1);
  EXPECT_DOUBLE_EQ(SumPayments(s.year_recs[1].quarters[4]), 0);
  // 2016 has no whole-year declaration, so the 2017 slot has no charge, while the 2019 slot takes
  // the 120 of 2018.
  EXPECT_DOUBLE_EQ(SumAccruals(s.year_recs[1].quarters[4]), 0);
  EXPECT_DOUBLE_EQ(SumPayments(s.year_recs[2].quarters[4]), 0);
  EXPECT_DOUBLE_EQ(SumAccruals(s.year_recs[3].quarters[4]), 120);
  EXPECT_DOUBLE_EQ(SumPayments(s.year_recs[3].quarters[4]), 0);
}

TEST_F(SettlementTest, YearSettlementsFilterPaymentsByEveryListedOktmo) {
  SaveSite(1, "22701000000", {Period(2018, 1, 0)});
  SavePayer({Payment(kStac, 70, 2018, 1), Payment(kStac, 30, 2018, 1, "45301000000"),
             Payment(kStac, 5, 2018, 1, "22702000001"), Payment(kStac, 1, 0, 0)});
  struct Case {
    const char* filter;
    double paid;
    int undetermined;  // the payment without a period, when it passes the filter
  };
  // The filter is a list split at semicolons, each item a prefix, and a space after the semicolon
  // does no harm. Of 70, 30 and 5, the last case keeps 30 + 5 = 35. The payment without a period
  // counts only when 22701000000 passes.
  for (const Case& c : {Case{"", 105, 1}, Case{"22701000000;45301000000", 100, 1}, Case{"45301", 30, 0},
                        Case{"45301000000; 22702", 35, 0}}) {
    KbkSummary s;
    EXPECT_EQ(s.BuildYearSettlements(kPayerKey, 0, c.filter, "", "", 0), c.undetermined) << c.filter;
    ASSERT_EQ(s.year_recs.size(), 1u);
    EXPECT_DOUBLE_EQ(SumPayments(s.year_recs[0].quarters[0]), c.paid) << c.filter;
  }
}
