/*
 * Checks how PermitPeriodShares turns permit dates into fractions of the period for air emissions,
 * discharges, storm water and waste. Both end dates of a permit count as covered days, and a
 * permit reaching beyond the period counts only for the part inside it. A later permit takes its
 * days first, earlier ones get what remains, and share_none is the uncovered rest. The row
 * calculations later multiply masses and limits by these shares, so a day counted twice would
 * charge mass twice.
 */
#include "calc/permit_shares.h"

#include "calc_fixture.h"

namespace {

using PermitSharesTest = CalcTest;

// Quarter 1 of 2015 has 90 days.
constexpr double kDays = 90.0;

// Permit 2 covers 10 February to 31 March, 19 + 31 = 50 days. Permit 1 stops at the start of
// permit 2, that day included, which would be 41 days; as 41 + 50 is more than 90, it is cut back
// to 40.
TEST_F(PermitSharesTest, LaterStationaryPermitWinsTheSharedDay) {
  PeriodData period = MakePeriod(2015, 1);
  period.ST.R = 1;
  period.ST.RS = Day(2015, 1, 1);
  period.ST.RE = Day(2015, 3, 31);
  period.ST.R2 = 1;
  period.ST.R2S = Day(2015, 2, 10);
  period.ST.R2E = Day(2015, 12, 31);
  PermitPeriodShares(period);
  EXPECT_DOUBLE_EQ(period.ST.share_r2, 50 / kDays);
  EXPECT_DOUBLE_EQ(period.ST.share_r, 40 / kDays);
  // The shares are sums of fractions, so a tiny rounding remainder is accepted here.
  EXPECT_NEAR(period.ST.share_none, 0, 1e-15);
}

TEST_F(PermitSharesTest, NoPermitLeavesTheWholePeriodUncovered) {
  PeriodData period = MakePeriod(2015, 1);
  // Leftover shares from an earlier run must be set to 0 when no permit is switched on.
  period.ST.share_r = period.VD.share_r2 = period.OT.share_r = 0.5;
  PermitPeriodShares(period);
  for (double share : {period.ST.share_r, period.ST.share_r2, period.VD.share_r, period.VD.share_r2,
                       period.VD.share_r3, period.OT.share_r, period.OT.share_r2, period.LV.share_r})
    EXPECT_EQ(share, 0.0);
  EXPECT_EQ(period.ST.share_none, 1.0);
  EXPECT_EQ(period.VD.share_none, 1.0);
  EXPECT_EQ(period.OT.share_none, 1.0);
}

// Both permits reach beyond the quarter on either side. Permit 2 takes the full 1.0, so nothing is
// left for permit 1.
TEST_F(PermitSharesTest, SecondPermitOverTheWholePeriodLeavesNothingToTheFirst) {
  PeriodData period = MakePeriod(2015, 1);
  period.ST.R = 1;
  period.ST.RS = Day(2014, 1, 1);
  period.ST.RE = Day(2016, 1, 1);
  period.ST.R2 = 1;
  period.ST.R2S = Day(2014, 6, 1);
  period.ST.R2E = Day(2015, 12, 31);
  PermitPeriodShares(period);
  EXPECT_EQ(period.ST.share_r2, 1.0);
  EXPECT_EQ(period.ST.share_r, 0.0);
  EXPECT_EQ(period.ST.share_none, 0.0);
}

// The flag R and a start date are not enough: while RE is unset the permit gives no share and the
// whole quarter stays uncovered.
TEST_F(PermitSharesTest, PermitWithoutEndDateCoversNothing) {
  PeriodData period = MakePeriod(2015, 1);
  period.ST.R = 1;
  period.ST.RS = Day(2015, 1, 1);
  PermitPeriodShares(period);
  EXPECT_EQ(period.ST.share_r, 0.0);
  EXPECT_EQ(period.ST.share_none, 1.0);
}

// Each permit starts the day after the previous one ends, so no day is shared and none is lost: 31
// + 28 + 31 = 90.
TEST_F(PermitSharesTest, ThreeBackToBackDischargePermits) {
  PeriodData period = MakePeriod(2015, 1);
  DischargeBlock& vd = period.VD;
  vd.R = vd.R2 = vd.R3 = 1;
  vd.RS = Day(2015, 1, 1);
  vd.RE = Day(2015, 1, 31);
  vd.R2S = Day(2015, 2, 1);
  vd.R2E = Day(2015, 2, 28);
  vd.R3S = Day(2015, 3, 1);
  vd.R3E = Day(2015, 3, 31);
  PermitPeriodShares(period);
  EXPECT_DOUBLE_EQ(vd.share_r, 31 / kDays);
  EXPECT_DOUBLE_EQ(vd.share_r2, 28 / kDays);
  EXPECT_DOUBLE_EQ(vd.share_r3, 31 / kDays);
  EXPECT_NEAR(vd.share_none, 0, 1e-15);
}

// Permit 2 covers 10 days in March. Permit 1 ends at its start for good and does not resume on 11
// March, so 90 - 60 - 10 = 20 days stay uncovered.
TEST_F(PermitSharesTest, OverlappingDischargePermitsAreCutAtTheNextStart) {
  PeriodData period = MakePeriod(2015, 1);
  DischargeBlock& vd = period.VD;
  vd.R = vd.R2 = 1;
  vd.RS = Day(2015, 1, 1);
  vd.RE = Day(2015, 3, 31);
  vd.R2S = Day(2015, 3, 1);
  vd.R2E = Day(2015, 3, 10);
  PermitPeriodShares(period);
  EXPECT_DOUBLE_EQ(vd.share_r2, 10 / kDays);
  EXPECT_DOUBLE_EQ(vd.share_r, 60 / kDays);  // 1 January to 1 March
  EXPECT_NEAR(vd.share_none, 20 / kDays, 1e-15);
}

// Permit 2 lies inside permit 1: the stationary permit 1 ends where permit 2 starts,
// the waste permit 1 is only cut back to what permit 2 leaves.
TEST_F(PermitSharesTest, WastePermitIsNotCutAtTheNextStart) {
  PeriodData period = MakePeriod(2015, 1);
  period.ST.R = period.ST.R2 = period.OT.R = period.OT.R2 = 1;
  period.ST.RS = period.OT.RS = Day(2015, 1, 1);
  period.ST.RE = period.OT.RE = Day(2015, 3, 31);
  period.ST.R2S = period.OT.R2S = Day(2015, 2, 1);
  period.ST.R2E = period.OT.R2E = Day(2015, 2, 28);
  PermitPeriodShares(period);
  EXPECT_DOUBLE_EQ(period.ST.share_r, 32 / kDays);
  EXPECT_NEAR(period.ST.share_none, 30 / kDays, 1e-15);
  EXPECT_DOUBLE_EQ(period.OT.share_r2, 28 / kDays);
  EXPECT_DOUBLE_EQ(period.OT.share_r, 1.0 - 28 / kDays);
  EXPECT_EQ(period.OT.share_none, 0.0);
}

// The non-uniform mode of a row calculation sets every share to 1.0; once the mode is
// off again, permits 2 and 3 of storm water must not take the row's mass a second time.
TEST_F(PermitSharesTest, StormWaterHasOnePermit) {
  // Period 5 is the whole year, so the shares are parts of 365 days: the first half has 181,
  // leaving 184 under the permit.
  PeriodData period = MakePeriod(2015, 5);
  period.LV.R = 1;
  period.LV.RS = Day(2015, 7, 1);
  period.LV.RE = Day(2015, 12, 31);
  period.LV.share_r2 = period.LV.share_r3 = period.LV.share_none = 1.0;
  PermitPeriodShares(period);
  EXPECT_DOUBLE_EQ(period.LV.share_r, 1.0 - 181 / 365.0);
  EXPECT_EQ(period.LV.share_r2, 0.0);
  EXPECT_EQ(period.LV.share_r3, 0.0);
  // Storm water gets no uncovered share, even though the permit leaves the first half of the year
  // open.
  EXPECT_EQ(period.LV.share_none, 0.0);
}

}  // namespace
