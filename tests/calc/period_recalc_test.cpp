/*
 * Runs the recalculation of whole periods and sections, where coefficients, permit shares, row
 * payments and totals have to come in the right order. RecalcPeriod does it all for one period;
 * the section functions take a row index and redo one row, then the sums. The fixture fills the
 * shared reference books with one entry of each kind, matching the codes of the rows that Period
 * builds. Since those rows have no permit, their whole mass is charged at 25 times the rate, which
 * keeps the expected totals easy to work out.
 */
#include "calc/period_recalc.h"

#include "calc/discharge_calc.h"
#include "calc/stationary_calc.h"
#include "calc_fixture.h"
#include "refbooks/air_pollutants.h"
#include "refbooks/coef_ref.h"
#include "refbooks/fuels.h"
#include "refbooks/water_pollutants.h"

namespace {

class PeriodRecalcTest : public CalcTest {
 protected:
  PeriodRecalcTest() {
    ec_reg_v.push_back({.ind = 3, .name = "Центральный", .k_vozd = 1.9, .k_othod = 1.6});
    koef_v.push_back({.ind = 7, .name_m = "Каспийское", .name_r = "Волга", .name_o = "", .koef = 1.25});
    // The periods of this fixture set no region or basin, so these defaults must exist in the
    // books; otherwise the factors would be 10.0 and messages would appear.
    _KOEF_DEFAULT.d_ecreg = 3;
    _KOEF_DEFAULT.d_bassein = 7;
    topl_v.push_back({.ind = 1, .name = "Бензин", .ed_izm = "т", .p = 0.74, .norm_pl = 1.2, .year = 2003});
    PollutantRef air;
    air.cod = 301;
    air.name = "Азота диоксид";
    air.p_18pdv = 100;
    vozduh_v.push_back(air);
    WaterPollutantRef water;
    water.ind = 5;
    water.name = "Нефтепродукты";
    water.p_18pdv = 100;
    voda_v.push_back(water);
  }

  // A quarter with one row in each section, covered by no permit.
  static PeriodData Period(int16_t year) {
    PeriodData period;
    period.Y = year;
    period.K = 1;
    period.VK = 1.0;
    MobileSourceRow fuel;
    fuel.C = 1;
    fuel.M = 100;
    period.PRB.rows.push_back(fuel);
    StationaryEmissionRow air;
    air.C = 301;
    air.M = 2;
    period.ST.rows.push_back(air);
    DischargeRow water;
    water.C = 5;
    water.M = 1;
    water.KOR = 3.5;
    period.VD.rows.push_back(water);
    period.LV.rows.push_back(water);
    return period;
  }
};

// The same rows go through the rules up to 2018 and those from 2019. For air that is 2 t * 100 *
// 25 = 5000, and from 2019 the yearly index 1.04 makes it 5200. Discharges and storm water follow
// the same pattern with 1 t: 2500 and 2600.
TEST_F(PeriodRecalcTest, YearSelectsTheRulesOfStationaryAndDischargeRows) {
  PeriodData before = Period(2018);
  PeriodData from = Period(2019);
  RecalcPeriod(before, "22701000", 52);
  RecalcPeriod(from, "22701000", 52);
  // Mobile rows: one rule; rate of 2003 with the factor 1.0 of both years.
  EXPECT_EQ(before.PRB.S, 120.00);
  EXPECT_EQ(from.PRB.S, 120.00);
  EXPECT_EQ(before.ST.SS, 2 * 100 * 25);
  EXPECT_DOUBLE_EQ(from.ST.SS, 2 * 100 * 25 * 1.04);
  EXPECT_EQ(from.ST.rows[0].k_year, 1.04);
  EXPECT_EQ(before.VD.SS, 100 * 25);
  EXPECT_DOUBLE_EQ(from.VD.SS, 100 * 25 * 1.04);
  EXPECT_DOUBLE_EQ(from.LV.SS, 100 * 25 * 1.04);
  // The correction is totalled beside the payments, not taken from them.
  EXPECT_EQ(from.VD.kor_total, 3.5);
  EXPECT_EQ(from.LV.kor_total, 3.5);
  // No part of the mass is within a permit, so nothing is paid at the normative rate.
  EXPECT_EQ(from.VD.SL, 0);
  EXPECT_EQ(from.ST.share_none, 1.0);  // the coefficients and shares came first
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(PeriodRecalcTest, StormWaterIsChargedOnceAfterTheNonUniformModeIsTurnedOff) {
  PeriodData period = Period(2018);
  period.LV.R = 1;
  period.LV.RS = Day(2018, 1, 1);
  period.LV.RE = Day(2018, 3, 31);
  period.LV.NER = 1;
  // In the non-uniform mode the mass under permit 1 is entered by hand; here it is the whole 1 t.
  period.LV.rows[0].M1 = 1;
  RecalcPeriod(period, "", 0);
  EXPECT_EQ(period.LV.SS, 100 * 25);
  // The same period is used again on purpose: shares left behind by the first pass would put mass
  // under permits 2 and 3 and raise the total above 2500.
  period.LV.NER = 0;
  RecalcPeriod(period, "", 0);
  EXPECT_EQ(period.LV.rows[0].M2, 0);
  EXPECT_EQ(period.LV.rows[0].M3, 0);
  EXPECT_EQ(period.LV.SS, 100 * 25);
}

TEST_F(PeriodRecalcTest, PeriodWithoutRowsHasZeroTotals) {
  PeriodData period;
  period.Y = 2020;
  period.K = 1;
  // Old totals of 5 make sure that the sums are written even when there is no row to add.
  period.PRB.S = period.ST.SL = period.ST.SV = period.ST.SS = 5;
  period.VD.SL = period.VD.kor_total = period.LV.SS = 5;
  RecalcPeriod(period, "", 0);
  for (double total : {period.PRB.S, period.ST.SL, period.ST.SV, period.ST.SS, period.VD.SL,
                       period.VD.kor_total, period.LV.SS})
    EXPECT_EQ(total, 0);
}

TEST_F(PeriodRecalcTest, SingleRowIndexRecalculatesThatRowAndSumsAllRows) {
  PeriodData period = Period(2018);
  // The section is called directly, without the coefficient step of RecalcPeriod, so the air
  // factor is set by hand.
  period.k_air = 1.0;
  period.ST.rows.resize(5, period.ST.rows[0]);
  // The 7 marks rows that must not be recalculated. Only row 0 becomes 5000, yet the sum reads all
  // five rows: 5000 + 28.
  for (StationaryEmissionRow& row : period.ST.rows) row.pay_over = 7;
  RecalcStationarySection(period, 0);
  EXPECT_EQ(period.ST.rows[0].pay_over, 5000);
  EXPECT_EQ(period.ST.rows[1].pay_over, 7);
  EXPECT_EQ(period.ST.SS, 5000 + 4 * 7);
}

TEST_F(PeriodRecalcTest, IndexPastTheRowsDoesNothingNotEvenTheSum) {
  PeriodData period = Period(2018);
  period.ST.SS = period.VD.SS = period.VD.kor_total = -1;
  // An index equal to the row count is already past the end. The totals keep their -1, and the
  // empty ref_name shows that no row was calculated, since a calculation would write a name or
  // "--".
  RecalcStationarySection(period, 1);
  RecalcDischargeBlock(period, period.VD, 0, 1);
  RecalcDischargeBlock(period, period.VD, 0, 9);
  EXPECT_EQ(period.ST.SS, -1);
  EXPECT_EQ(period.VD.SS, -1);
  EXPECT_EQ(period.VD.kor_total, -1);
  EXPECT_EQ(period.ST.rows[0].ref_name, "");
  EXPECT_EQ(period.VD.rows[0].ref_name, "");
}

// The two categories go to separate groups of totals, one row to a and b, the other to d and e.
// Within a group the first total is pay_lim1 + pay_lim2 = 15 and the second is pay_over = 2.
TEST_F(PeriodRecalcTest, WasteTotalsByPaymentCategory) {
  PeriodData period;
  WasteRow row;
  row.pay_lim1 = 10;
  row.pay_lim2 = 5;
  row.pay_over = 2;
  for (int16_t category : {5, 9}) {
    row.O = category;
    period.OT.rows.push_back(row);
  }
  // No row pays into these two here, so the old 4 has to be cleared.
  period.OT.sum_c = period.OT.sum_f = 4;
  SumWasteSection(period);
  EXPECT_EQ(period.OT.sum_a, 15);
  EXPECT_EQ(period.OT.sum_b, 2);
  EXPECT_EQ(period.OT.sum_c, 0);
  EXPECT_EQ(period.OT.sum_d, 15);
  EXPECT_EQ(period.OT.sum_e, 2);
  EXPECT_EQ(period.OT.sum_f, 0);
}

}  // namespace
