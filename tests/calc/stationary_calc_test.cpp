/*
 * Checks the payment for one air pollutant row under two sets of rules, CalcStationaryRow2018 for
 * periods up to 2018 and CalcStationaryRow2019 for later ones. A row's mass is first divided
 * between two permits and a part without a permit, and each permitted part into normative,
 * temporary and over-limit mass. Each part is then multiplied by its rate and multiplier, and cell
 * colours mark doubtful input. The permit shares are inputs that normally come from an earlier
 * step, so the tests set them by hand. The results are written into the row itself, and some input
 * fields are changed there too.
 */
#include "calc/stationary_calc.h"

#include "calc_fixture.h"
#include "refbooks/air_pollutants.h"

namespace {

class StationaryCalcTest : public CalcTest {
 protected:
  StationaryCalcTest() {
    // The name carries a second part after the semicolon; the row is expected to show the part
    // before it.
    AddPollutant(301, "Азота диоксид;NO2", 3);
    AddPollutant(126, "Бензол", 2);
    AddPollutant(322, "Серная кислота", 2);
    AddPollutant(3749, "Пыль", 3);
    AddPollutant(1, "Ртуть", 1);
  }

  // Rates: 40 before 2016 (base year 2003), 60, 70, 100 in 2016, 2017, 2018.
  static void AddPollutant(int32_t code, const char* name, int16_t hazardClass) {
    PollutantRef ref;
    ref.cod = code;
    ref.name = name;
    ref.pdv = 40;
    ref.year = 2003;
    ref.p_16pdv = 60;
    ref.p_17pdv = 70;
    ref.p_18pdv = 100;
    ref.kl = hazardClass;
    vozduh_v.push_back(ref);
  }

  // One row of pollutant 301 with permit 1 covering the whole period.
  static PeriodData Period(int16_t year, double P, double V, double M) {
    PeriodData period = MakePeriod(year);
    period.ST.R = 1;
    period.ST.share_r = 1.0;
    StationaryEmissionRow row;
    row.C = 301;
    row.P = P;
    row.V = V;
    row.M = M;
    period.ST.rows.push_back(row);
    return period;
  }
};

// Of 30 t, 10 are within the normative, 5 more within the temporary limit and 15 above it. At a
// rate of 100 with multipliers 1, 5 and 25 that pays 1000, 2500 and 37500. M1 holds what permit 1
// allows, 10 + 5, and mass_rest is everything else.
TEST_F(StationaryCalcTest, ProportionalModeSplitsByTheShares) {
  PeriodData period = Period(2018, 10, 15, 30);
  CalcStationaryRow2018(period, 0);
  const StationaryEmissionRow& row = period.ST.rows[0];
  EXPECT_EQ(row.mass_norm1, 10);
  EXPECT_EQ(row.mass_temp1, 5);
  EXPECT_EQ(row.mass_over1, 15);
  EXPECT_EQ(row.M1, 15);
  EXPECT_EQ(row.M2, 0);
  EXPECT_EQ(row.mass_rest, 15);
  EXPECT_EQ(row.mass_nopermit, 0);
  EXPECT_EQ(row.mass_over, 15);
  EXPECT_EQ(row.pay_norm, 1000.00);
  EXPECT_EQ(row.pay_temp, 2500.00);
  EXPECT_EQ(row.pay_over, 37500.00);
  EXPECT_EQ(row.ref_name, "Азота диоксид");
  EXPECT_EQ(row._KLOP, 3);
}

// Mass and limits are scaled by the same share. Of 12 t, permit 1 gets a quarter (3 t), permit 2 a
// half (6 t), and the last quarter (3 t) has no permit.
TEST_F(StationaryCalcTest, ProportionalModeScalesTheLimitsOfBothPermits) {
  PeriodData period = Period(2018, 8, 8, 12);
  period.ST.share_r = 0.25;
  period.ST.share_r2 = 0.5;
  StationaryEmissionRow& in = period.ST.rows[0];
  in.P2 = 4;
  in.V2 = 10;
  CalcStationaryRow2018(period, 0);
  const StationaryEmissionRow& row = period.ST.rows[0];
  // Permit 1: 3 t against a normative of 2 and no temporary limit (V = P counts but adds nothing).
  EXPECT_EQ(row.mass_norm1, 2);
  EXPECT_EQ(row.mass_temp1, 0);
  EXPECT_EQ(row.mass_over1, 1);
  // Permit 2: 6 t against a normative of 2 and a temporary limit of 5.
  EXPECT_EQ(row.mass_norm2, 2);
  EXPECT_EQ(row.mass_temp2, 3);
  EXPECT_EQ(row.mass_over2, 1);
  EXPECT_EQ(row.M1, 2);
  EXPECT_EQ(row.M2, 5);
  // 12 - 2 - 5 = 5, the same as the excess of both permits plus the uncovered 3 t; all of it is
  // charged at 25 times the rate.
  EXPECT_EQ(row.mass_rest, 5);
  EXPECT_EQ(row.mass_nopermit, 3);
  EXPECT_EQ(row.pay_over, (1 + 1 + 3) * 100 * 25);
}

// In this mode M1 and M2 are entered by the user and cut to the limits, not derived from the
// shares. M1 falls from 20 to V = 15 and splits into 10 and 5; M2 falls from 5 to 2. What remains,
// 30 - 15 - 2 = 13 t, counts as having no permit.
TEST_F(StationaryCalcTest, NonUniformModeCapsTheEnteredMasses) {
  PeriodData period = Period(2018, 10, 15, 30);
  period.ST.NER = 1;
  period.ST.share_r = 0.5;
  period.ST.share_r2 = 0.5;
  StationaryEmissionRow& in = period.ST.rows[0];
  in.P2 = 4;
  in.M1 = 20;
  in.M2 = 5;
  CalcStationaryRow2018(period, 0);
  const StationaryEmissionRow& row = period.ST.rows[0];
  EXPECT_EQ(row.M1, 15);
  EXPECT_EQ(row.mass_norm1, 10);
  EXPECT_EQ(row.mass_temp1, 5);
  EXPECT_EQ(row.M2, 2);
  EXPECT_EQ(row.mass_norm2, 2);
  EXPECT_EQ(row.mass_rest, 13);
  EXPECT_EQ(row.mass_nopermit, 13);
  EXPECT_EQ(row.pay_over, 13 * 100 * 25);

  // M1 above M is cut to M, and M2 to what is left.
  period.ST.rows[0].M1 = 40;
  period.ST.rows[0].M2 = 3;
  // The limit is raised to 50 so that the mass M = 30, and not the limit, is what cuts M1.
  period.ST.rows[0].V = 50;
  CalcStationaryRow2018(period, 0);
  EXPECT_EQ(period.ST.rows[0].M1, 30);
  EXPECT_EQ(period.ST.rows[0].M2, 0);
  EXPECT_EQ(period.ST.rows[0].mass_nopermit, 0);
}

TEST_F(StationaryCalcTest, NoPermitShareChargesTheWholeMassAtTwentyFiveTimes) {
  PeriodData period = Period(2018, 10, 15, 30);
  period.ST.share_r = 0;
  // A value left over from an earlier calculation: without any permit share it must be cleared, or
  // part of the 30 t would seem to be permitted.
  period.ST.rows[0].M1 = 7;
  CalcStationaryRow2018(period, 0);
  const StationaryEmissionRow& row = period.ST.rows[0];
  EXPECT_EQ(row.M1, 0);
  EXPECT_EQ(row.M2, 0);
  EXPECT_EQ(row.mass_rest, 30);
  EXPECT_EQ(row.mass_nopermit, 30);
  EXPECT_EQ(row.mass_over, 30);
  EXPECT_EQ(row.pay_norm, 0);
  EXPECT_EQ(row.pay_over, 30 * 100 * 25);
}

// One year and pollutant with the base year the row should record and the payment it should give.
// With 1 t and P = 1 the payment equals the rate after inflation.
struct StationaryRateCase {
  int16_t year;
  int32_t code;
  int16_t baseYear;
  double payment;  // of 1 t within the normative, _I2003 2.0, _I2005 3.0
};

// Before 2016 the rate of 40 is multiplied by the inflation factor of the base year, and codes 126
// and 322 swap base years between 2014 and 2015. From 2016 the year's own rate of 60, 70 or 100 is
// paid without a factor.
TEST_F(StationaryCalcTest, RateAndBaseYearBefore2019) {
  const StationaryRateCase cases[] = {
      {2010, 301, 2003, 40 * 2.0}, {2014, 126, 2005, 40 * 3.0}, {2015, 126, 2003, 40 * 2.0},
      {2014, 322, 2003, 40 * 2.0}, {2015, 322, 2005, 40 * 3.0}, {2016, 301, 2003, 60},
      {2017, 126, 2003, 70},       {2018, 322, 2005, 100},
  };
  for (const StationaryRateCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << " code " << c.code);
    PeriodData period = Period(c.year, 1, 0, 1);
    // Two different factors, neither of them 1, show which one was used and that later years use
    // none.
    period._I2003 = 2.0;
    period._I2005 = 3.0;
    period.ST.rows[0].C = c.code;
    CalcStationaryRow2018(period, 0);
    EXPECT_EQ(period.ST.rows[0]._Y, c.baseYear);
    EXPECT_EQ(period.ST.rows[0].pay_norm, c.payment);
  }
}

// The stored rate, base year and class differ from the reference on purpose, so a refresh would
// show. The name is still looked up, as it has no effect on the payment: 1 t at 33.
TEST_F(StationaryCalcTest, LockedPeriodKeepsRateBaseYearAndClass) {
  PeriodData period = Period(2012, 1, 0, 1);
  period._B = 1;
  StationaryEmissionRow& in = period.ST.rows[0];
  in._N = 33;
  in._Y = 2010;
  in._KLOP = 4;
  CalcStationaryRow2018(period, 0);
  const StationaryEmissionRow& row = period.ST.rows[0];
  EXPECT_EQ(row._N, 33);
  EXPECT_EQ(row._Y, 2010);
  EXPECT_EQ(row._KLOP, 4);
  EXPECT_EQ(row.ref_name, "Азота диоксид");
  EXPECT_EQ(row.pay_norm, 33);
}

TEST_F(StationaryCalcTest, UnknownPollutantPaysNothingButIsStillDivided) {
  PeriodData period = Period(2018, 10, 15, 30);
  period.ST.rows[0].C = 999;
  // An old rate and class that must not survive: with the 50 kept, a pollutant missing from the
  // reference would still be charged.
  period.ST.rows[0]._N = 50;
  period.ST.rows[0]._KLOP = 2;
  CalcStationaryRow2018(period, 0);
  const StationaryEmissionRow& row = period.ST.rows[0];
  EXPECT_EQ(row.ref_name, "--");
  EXPECT_EQ(row._KLOP, 0);
  EXPECT_EQ(row._N, 0);
  EXPECT_EQ(row.mass_over1, 15);
  EXPECT_EQ(row.amount(false), 0);
}

// One row setup and the colours expected for the mass, the temporary limit and the payment. H_P
// switches on the hand-entered amount S_P.
struct ColorCase {
  const char* what;
  int16_t R;
  double P, V, M;
  int16_t H_P;
  double S_P;
  COLORREF m, v, pay;
};

// Yellow on the mass means more than the normative or no permit 1, red means no mass. The
// temporary limit turns red when it is set but not above P, and 0 counts as not set. A hand amount
// may differ from the calculated one by one kopeck before it turns red.
TEST_F(StationaryCalcTest, CellColours) {
  // 10 t within the normative pay 1000.00.
  const ColorCase cases[] = {
      {"within the permit", 1, 10, 0, 10, 0, 0, kWindow, kWindow, kWindow},
      {"above the normative", 1, 10, 0, 11, 0, 0, kYellow, kWindow, kWindow},
      {"no permit 1", 0, 10, 0, 10, 0, 0, kYellow, kWindow, kWindow},
      {"no mass", 1, 10, 0, 0, 0, 0, kRed, kWindow, kWindow},
      {"temporary limit not above the normative", 1, 10, 10, 10, 0, 0, kWindow, kRed, kWindow},
      {"hand amount off by a cent", 1, 10, 0, 10, 1, 1000.01, kWindow, kWindow, kWindow},
      {"hand amount off by two cents", 1, 10, 0, 10, 1, 1000.02, kWindow, kWindow, kRed},
  };
  for (const ColorCase& c : cases) {
    SCOPED_TRACE(c.what);
    PeriodData period = Period(2018, c.P, c.V, c.M);
    // Switched off after the share was set to 1.0, so the yellow mass comes from the flag, not
    // from the share.
    period.ST.R = c.R;
    period.ST.rows[0].H_P = c.H_P;
    period.ST.rows[0].S_P = c.S_P;
    CalcStationaryRow2018(period, 0);
    const StationaryEmissionRow& row = period.ST.rows[0];
    EXPECT_EQ(row.color_m, c.m);
    EXPECT_EQ(row.color_v, c.v);
    EXPECT_EQ(row.color_pay, c.pay);
  }
}

// The multipliers depend on the year, the category KT and the flag NDT; k_year is the yearly index
// applied on top of them.
struct StationaryMultiplierCase {
  int16_t year, KT, NDT;
  double k_year, norm, temp, over;
};

// In 2019 the higher steps are 5 and 25, from 2020 they are 25 and 100 for categories 1 and 2, 25
// and 25 for 3 and 5. Category 4 pays 1 throughout, and NDT makes the normative part free from
// 2020. Example for 2020, category 1 with NDT: 15 t over the limit pay 15 * 100 * 100 * 1.08 =
// 162000. The year 2025 is past the table and falls back to 1, 5, 25 and an index of 1.0.
TEST_F(StationaryCalcTest, MultipliersFrom2019ByYearCategoryAndTechnologies) {
  const StationaryMultiplierCase cases[] = {
      {2019, 4, 0, 1.04, 1, 1, 1},     {2019, 1, 1, 1.04, 1, 5, 25},    {2020, 1, 1, 1.08, 0, 25, 100},
      {2020, 3, 0, 1.08, 1, 25, 25},   {2021, 2, 0, 1.08, 1, 25, 100},  {2022, 4, 1, 1.19, 0, 1, 1},
      {2023, 5, 0, 1.26, 1, 25, 25},   {2024, 1, 1, 1.32, 0, 25, 100}, {2024, 3, 0, 1.32, 1, 25, 25},
      {2025, 1, 1, 1.0, 1, 5, 25},
  };
  for (const StationaryMultiplierCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << " category " << c.KT << " NDT " << c.NDT);
    // 10 t normative, 5 t temporary, 15 t over the limit.
    PeriodData period = Period(c.year, 10, 15, 30);
    period.KT = c.KT;
    period.NDT = c.NDT;
    // Past the table the row has no rate: what it held pays nothing.
    period.ST.rows[0]._N = 80;
    CalcStationaryRow2019(period, 0);
    const StationaryEmissionRow& row = period.ST.rows[0];
    // Both the rate and the payments follow from this, so for 2025 all three payments are expected
    // to be 0.
    const double rate = c.year <= 2024 ? 100 : 0;
    EXPECT_EQ(row._N, rate);
    EXPECT_EQ(row.k_year, c.k_year);
    EXPECT_EQ(row.mult_norm, c.norm);
    EXPECT_EQ(row.mult_temp, c.temp);
    EXPECT_EQ(row.mult_over, c.over);
    EXPECT_DOUBLE_EQ(row.pay_norm, 10 * c.norm * rate * c.k_year);
    EXPECT_DOUBLE_EQ(row.pay_temp, 5 * c.temp * rate * c.k_year);
    EXPECT_DOUBLE_EQ(row.pay_over, 15 * c.over * rate * c.k_year);
  }
}

TEST_F(StationaryCalcTest, From2019TheListedCodesHaveBaseYear2003And322Has2005) {
  PeriodData period = Period(2019, 1, 0, 1);
  period.ST.rows.push_back(period.ST.rows[0]);
  period.ST.rows[0].C = 126;
  period.ST.rows[1].C = 322;
  // The row keeps its own copy of the period's factor, which is checked on row 0 after the
  // calculation.
  period.k_protected = 1.5;
  CalcStationaryRow2019(period, 0);
  CalcStationaryRow2019(period, 1);
  EXPECT_EQ(period.ST.rows[0]._Y, 2003);
  EXPECT_EQ(period.ST.rows[1]._Y, 2005);
  EXPECT_EQ(period.ST.rows[0].k_protected, 1.5);
}

// This code has a rate fixed for each year, already at that year's level, so the index is 1.0:
// 67.12 is paid for 2022, not 100 * 1.19.
TEST_F(StationaryCalcTest, Pollutant3749HasItsOwnRateInUnlockedPeriods) {
  PeriodData unlocked = Period(2022, 1, 0, 1);
  unlocked.ST.rows[0].C = 3749;
  CalcStationaryRow2019(unlocked, 0);
  EXPECT_EQ(unlocked.ST.rows[0]._N, 67.12);
  EXPECT_EQ(unlocked.ST.rows[0].k_year, 1.0);
  EXPECT_EQ(unlocked.ST.rows[0].pay_norm, 67.12);
  PeriodData coalDust2024 = Period(2024, 1, 0, 1);
  coalDust2024.ST.rows[0].C = 3749;
  CalcStationaryRow2019(coalDust2024, 0);
  EXPECT_EQ(coalDust2024.ST.rows[0]._N, 74.41);

  // A copy of the calculated row, so it starts with 67.12. In a locked period the special rate
  // does not apply, and the row goes back to the reference rate and the index of 2022.
  PeriodData locked = unlocked;
  locked._B = 1;
  CalcStationaryRow2019(locked, 0);
  EXPECT_EQ(locked.ST.rows[0]._N, 100);
  EXPECT_EQ(locked.ST.rows[0].k_year, 1.19);
}

// One pollutant and reporting period, with the permit dates, normative and masses expected once
// PEK is on.
struct ControlCase {
  int32_t code;
  int16_t quarter;
  CTime start, end;
  double P, mass_norm, mass_over;
  COLORREF p;
};

// With PEK on, the whole mass becomes the normative: P goes from 10 to 30, V to 0, and nothing is
// over the limit. Code 1, the pollutant of class 1, is the exception: P becomes 0 and all 30 t are
// over. The permit spans the quarter, or the whole year for period 5. Green marks a normative that
// was filled in by the calculation.
TEST_F(StationaryCalcTest, IndustrialControlSetsPermitZeroAndTheNormative) {
  const ControlCase cases[] = {
      {301, 4, Day(2020, 10, 1), Day(2020, 12, 31), 30, 30, 0, kGreen},
      {301, 5, Day(2020, 1, 1), Day(2020, 12, 31), 30, 30, 0, kGreen},
      {1, 2, Day(2020, 4, 1), Day(2020, 6, 30), 0, 0, 30, kWindow},
      {999, 1, Day(2020, 1, 1), Day(2020, 3, 31), 30, 30, 0, kGreen},
  };
  for (const ControlCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << " quarter " << c.quarter);
    PeriodData period = Period(2020, 10, 15, 30);
    period.K = c.quarter;
    period.ST.PEK = 1;
    // Permit 1 is switched off beforehand, so finding it on afterwards proves that the calculation
    // set it.
    period.ST.R = 0;
    period.ST.rows[0].C = c.code;
    // Limits of a second permit that have to be cleared, since the permit created here replaces
    // them.
    period.ST.rows[0].P2 = 3;
    period.ST.rows[0].V2 = 4;
    CalcStationaryRow2019(period, 0);
    const StationaryEmissionRow& row = period.ST.rows[0];
    if (c.code != 999) {  // the permit is set only for a pollutant of the reference
      EXPECT_EQ(period.ST.R, 1);
      EXPECT_EQ(period.ST.RN, "0");
      EXPECT_EQ(period.ST.RS, c.start);
      EXPECT_EQ(period.ST.RE, c.end);
      EXPECT_EQ(row.P2, 0);
      EXPECT_EQ(row.V2, 0);
    }
    EXPECT_EQ(row.P, c.P);
    EXPECT_EQ(row.V, 0);
    EXPECT_EQ(row.mass_norm, c.mass_norm);
    EXPECT_EQ(row.mass_over, c.mass_over);
    EXPECT_EQ(row.color_p, c.p);
  }
}

TEST_F(StationaryCalcTest, IndexOutsideTheRowsChangesNothing) {
  PeriodData period = Period(2018, 10, 15, 30);
  // 1 equals the row count. -1 means every row to the section functions, but a row calculation
  // treats it as outside the rows and returns without touching any.
  for (int index : {1, -1}) {
    CalcStationaryRow2018(period, index);
    CalcStationaryRow2019(period, index);
  }
  EXPECT_EQ(period.ST.rows[0].ref_name, "");
  EXPECT_EQ(period.ST.rows[0].M1, 0);
}

}  // namespace
