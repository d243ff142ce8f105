/*
 * Checks the payment for one pollutant in a water discharge: how the mass divides into normative,
 * temporary and excess parts for up to three permits, and which rate and multipliers price each
 * part. Period builds a one-row period, a test alters it, and Calc runs the calculation, which
 * writes masses, rates, payments and colours back into the same row. Rates come from the pollutant
 * table that the fixture fills, so a code outside it pays nothing. Rules that change with the year
 * are tested on both sides of the change.
 */
#include "calc/discharge_calc.h"

#include "calc_fixture.h"
#include "refbooks/water_pollutants.h"

namespace {

class DischargeCalcTest : public CalcTest {
 protected:
  // Two pollutants with equal rates: code 1 is the one the suspended solids coefficient applies
  // to, code 5 serves as the ordinary case, so a difference in payment can come from the
  // coefficient alone.
  DischargeCalcTest() {
    AddPollutant(1, "Взвешенные вещества;ВВ");
    AddPollutant(5, "Нефтепродукты");
  }

  // Rates: 40 before 2016 (base year 2003), 60, 70, 100 in 2016, 2017, 2018.
  static void AddPollutant(int32_t code, const char* name) {
    WaterPollutantRef ref;
    ref.ind = code;
    ref.name = name;
    ref.pds = 40;
    ref.year = 2003;
    ref.p_16pdv = 60;
    ref.p_17pdv = 70;
    ref.p_18pdv = 100;
    voda_v.push_back(ref);
  }

  // One row of pollutant 5 in the water discharges, permit 1 covering the whole period.
  static PeriodData Period(int16_t year, double P, double V, double M) {
    PeriodData period = MakePeriod(year);
    period.VK = 1.0;
    period.VD.R = 1;
    period.VD.share_r = 1.0;
    DischargeRow row;
    row.C = 5;
    row.P = P;
    row.V = V;
    row.M = M;
    period.VD.rows.push_back(row);
    return period;
  }

  // The result refers to the row inside the period, so it shows later recalculations too and lasts
  // until the rows are resized or the period ends.
  static const DischargeRow& Calc(PeriodData& period, int kind = 0) {
    DischargeBlock& block = kind == 0 ? period.VD : period.LV;
    CalcDischargeRow(period, block, kind, 0);
    return block.rows[0];
  }
};

TEST_F(DischargeCalcTest, HalfCoveredPeriodSplitsPermitAndUncoveredMass) {
  // The masses divide alike before and from 2019; a year past the factor table pays nothing.
  for (int16_t year : {2018, 2025}) {
    SCOPED_TRACE(year);
    PeriodData period = Period(year, 4, 6, 10);
    period.VD.share_r = 0.5;
    period.VD.share_none = 0.5;
    // A rate already held in the row must not be used for 2025; there the payments are zero
    // although the masses still divide.
    period.VD.rows[0]._N = 100;
    const DischargeRow& row = Calc(period);
    // Half of the 10 t falls to the permit. Its limits are halved too: 4 gives 2 normative, 6 - 4
    // gives 1 temporary, and 5 - 2 - 1 leaves 2 in excess.
    EXPECT_EQ(row.M1, 5);
    EXPECT_EQ(row.mass_norm1, 2);
    EXPECT_EQ(row.mass_temp1, 1);
    EXPECT_EQ(row.mass_over1, 2);
    EXPECT_EQ(row.mass_rest, 5);
    EXPECT_EQ(row.mass_nopermit, 5);
    const double paid = year == 2018 ? 1 : 0;
    EXPECT_EQ(row.pay_norm1, 200 * paid);
    EXPECT_EQ(row.pay_temp1, 500 * paid);
    EXPECT_EQ(row.pay_over1, 5000 * paid);
    EXPECT_EQ(row.pay_nopermit, 12500 * paid);
    // At a rate of 100 the excess of 2 t and the 5 t outside the permit both pay 25 times: 5000 +
    // 12500.
    EXPECT_EQ(row.pay_over, 17500 * paid);
    EXPECT_EQ(row.ref_name, "Нефтепродукты");
  }
}

TEST_F(DischargeCalcTest, ThreePermitsShareTheMass) {
  PeriodData period = Period(2018, 1, 0, 9);
  DischargeBlock& vd = period.VD;
  // Each permit gets 3 t of the 9 and a third of its own limits. The second, with 3 and 6, splits
  // into 1, 1 and 1; the third, with 6 and no temporary limit, into 2 and 1.
  vd.share_r = vd.share_r2 = vd.share_r3 = 1 / 3.0;
  DischargeRow& in = vd.rows[0];
  in.P2 = 3;
  in.V2 = 6;
  in.P3 = 6;
  const DischargeRow& row = Calc(period);
  // Each part is rounded to 12 decimals, each payment total to 2.
  EXPECT_EQ(row.M1, 3);
  EXPECT_EQ(row.mass_norm1, 0.333333333333);
  EXPECT_EQ(row.mass_over1, 2.666666666667);
  EXPECT_EQ(row.mass_norm2, 1);
  EXPECT_EQ(row.mass_temp2, 1);
  EXPECT_EQ(row.mass_over2, 1);
  EXPECT_EQ(row.mass_norm3, 2);
  EXPECT_EQ(row.mass_over3, 1);
  EXPECT_EQ(row.pay_temp, 500);
  EXPECT_EQ(row.pay_norm, 333.33);
}

TEST_F(DischargeCalcTest, NoShareChargesTheWholeMassOutsidePermits) {
  PeriodData period = Period(2018, 4, 6, 10);
  period.VD.share_r = 0;
  // A permit mass left in the row is overwritten with zero when the permit covers no part of the
  // period.
  period.VD.rows[0].M1 = 3;
  const DischargeRow& row = Calc(period);
  EXPECT_EQ(row.M1, 0);
  EXPECT_EQ(row.mass_nopermit, 10);
  EXPECT_EQ(row.pay_over, 10 * 100 * 25);
}

TEST_F(DischargeCalcTest, NonUniformModeTakesTheEnteredMasses) {
  PeriodData period = Period(2018, 4, 6, 10);
  // The shares are set to 1.0 in this mode, so the limits apply in full to the masses entered for
  // each permit instead of being cut by the 0.5 given here.
  period.VD.NER = 1;
  period.VD.share_r = 0.5;
  DischargeRow& in = period.VD.rows[0];
  in.M1 = 7;
  in.M2 = 4;
  const DischargeRow& row = Calc(period);
  EXPECT_EQ(period.VD.share_r, 1.0);
  EXPECT_EQ(period.VD.share_r2, 1.0);
  EXPECT_EQ(period.VD.share_r3, 1.0);
  EXPECT_EQ(row.mass_norm1, 4);
  EXPECT_EQ(row.mass_temp1, 2);
  EXPECT_EQ(row.mass_over1, 1);
  // The second permit has no limits, so its 4 t are wholly in excess.
  EXPECT_EQ(row.mass_over2, 4);
  // The entered 7 + 4 exceed the total of 10. The difference stays negative and lowers the
  // payment: -1 * 100 * 25 = -2500.
  EXPECT_EQ(row.mass_rest, -1);
  EXPECT_EQ(row.pay_nopermit, -2500);
}

struct DischargeRateCase {
  int16_t year, locked;
  double storedRate, rate, payment;  // payment of 1 t within the normative, _I2003 2.0
};

// Before 2019 a locked period keeps its stored rate; from 2019 the table's rate replaces it,
// locked or not. The index _I2003 acts in 2015, where 30 becomes 60, but not in 2017. From 2019
// the year's factor takes over: 100 * 1.08 = 108 in 2021.
TEST_F(DischargeCalcTest, RateByYearAndLock) {
  const DischargeRateCase cases[] = {
      {2015, 0, 0, 40, 80},  {2017, 0, 0, 70, 70},   {2015, 1, 30, 30, 60},
      {2017, 1, 30, 30, 30}, {2021, 1, 30, 100, 108}, {2024, 0, 30, 100, 132},
      {2025, 0, 30, 0, 0},   {2025, 1, 30, 0, 0},
  };
  for (const DischargeRateCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << (c.locked ? " locked" : ""));
    PeriodData period = Period(c.year, 1, 0, 1);
    period._B = c.locked;
    period._I2003 = 2.0;
    period.VD.rows[0]._N = c.storedRate;
    period.VD.rows[0]._Y = 2003;
    const DischargeRow& row = Calc(period);
    EXPECT_EQ(row._N, c.rate);
    EXPECT_DOUBLE_EQ(row.pay_norm, c.payment);
  }
}

TEST_F(DischargeCalcTest, UnknownPollutantHasNoRateAndDefaultFactors) {
  PeriodData period = Period(2021, 4, 6, 10);
  // Without a table entry the settings and the year have no effect: the factor stays 1.0, where
  // 2021 otherwise gives 1.08, and the stored rate of 50 is cleared.
  period.SRP = 1;
  period.KT = 1;
  period.VD.rows[0].C = 77;
  period.VD.rows[0]._N = 50;
  const DischargeRow& row = Calc(period);
  EXPECT_EQ(row.ref_name, "--");
  EXPECT_EQ(row._N, 0);
  EXPECT_EQ(row.k_year, 1.0);
  EXPECT_EQ(row.mult_norm, 1);
  EXPECT_EQ(row.mult_temp, 5);
  EXPECT_EQ(row.mult_over, 25);
  EXPECT_EQ(row.amount(0), 0);
}

TEST_F(DischargeCalcTest, MassFromConcentration) {
  PeriodData period = Period(2018, 0, 0, 0);
  DischargeRow& in = period.VD.rows[0];
  in.UC = 1;
  in.UV = 200000;
  in.UK = 12;
  in.UF = 2;
  in.UO = 25;
  // The concentration 12 less 2 is 10, and 25 per cent is taken off the result: 0.75 * 10 * 200000
  // / 1000000 = 1.5 t.
  EXPECT_DOUBLE_EQ(Calc(period).M, 0.75 * 10 * 200000 * 0.000001);
  // A concentration below the subtracted 2 gives a negative mass, which is kept and marked red,
  // not raised to zero.
  period.VD.rows[0].UK = 1;
  EXPECT_LT(Calc(period).M, 0);
  EXPECT_EQ(period.VD.rows[0].color_m, kRed);
}

struct SolidsCase {
  const char* what;
  int kind;
  int32_t code;
  double VK;
  int16_t VKA;
  double norm, temp, over;  // payments of 1 t in each part
};

// The coefficient reaches the normative and temporary parts, and the excess only when VKA is set.
// Storm water and other pollutants do not take it.
TEST_F(DischargeCalcTest, SuspendedSolidsCoefficient) {
  const SolidsCase cases[] = {
      {"discharge", 0, 1, 2, 0, 200, 1000, 2500},
      {"discharge, all parts", 0, 1, 2, 1, 200, 1000, 5000},
      {"storm water", 1, 1, 2, 1, 100, 500, 2500},
      {"other pollutant", 0, 5, 2, 1, 100, 500, 2500},
      {"unset coefficient", 0, 1, 0, 1, 100, 500, 2500},
  };
  for (const SolidsCase& c : cases) {
    SCOPED_TRACE(c.what);
    PeriodData period = Period(2018, 1, 2, 3);
    period.VK = c.VK;
    period.VKA = c.VKA;
    period.VD.rows[0].C = c.code;
    // Copied after the code is set, so both blocks hold the same row and differ in kind alone.
    period.LV = period.VD;
    const DischargeRow& row = Calc(period, c.kind);
    EXPECT_EQ(row.pay_norm, c.norm);
    EXPECT_EQ(row.pay_temp, c.temp);
    EXPECT_EQ(row.pay_over, c.over);
    // An unset coefficient is replaced by 1.0 in the period itself, not just in the sum.
    EXPECT_EQ(period.VK, c.VK == 0 ? 1.0 : c.VK);
  }
}

struct DischargeMultiplierCase {
  int16_t year, KT, NDT, SRP;
  double KVO;
  double k_year, norm, temp, over, k_vo;
};

// The same settings give other multipliers by year: KT 1 pays 25 and 100 times in 2020, but 5 and
// 25 times in 2019. An unset KVO of 0 counts as 1 and so does not cancel the payment.
TEST_F(DischargeCalcTest, MultipliersFrom2019) {
  const DischargeMultiplierCase cases[] = {
      {2020, 1, 0, 0, 0, 1.08, 1, 25, 100, 1},  {2020, 4, 1, 0, 0, 1.08, 0, 1, 1, 1},
      {2019, 1, 1, 0, 0, 1.04, 1, 5, 25, 1},    {2019, 4, 0, 0, 0, 1.04, 1, 1, 1, 1},
      {2022, 1, 1, 1, 0, 1.19, 0, 1, 1, 1},     {2023, 3, 0, 0, 0.5, 1.26, 1, 25, 25, 0.5},
      {2021, 2, 0, 0, 0.4, 1.08, 1, 25, 100, 1}, {2024, 1, 1, 1, 0, 1.32, 0, 1, 1, 1},
      {2025, 1, 1, 1, 0.5, 1.0, 1, 1, 1, 0.5},
  };
  for (const DischargeMultiplierCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << " KT " << c.KT << " NDT " << c.NDT << " SRP " << c.SRP
                                    << " KVO " << c.KVO);
    // 1 t in each part of permit 1.
    PeriodData period = Period(c.year, 1, 2, 3);
    period.KT = c.KT;
    period.NDT = c.NDT;
    period.SRP = c.SRP;
    period.VD.rows[0].KVO = c.KVO;
    // Past the table the row has no rate: what it held pays nothing.
    period.VD.rows[0]._N = 100;
    const DischargeRow& row = Calc(period);
    const double rate = c.year <= 2024 ? 100 : 0;
    EXPECT_EQ(row._N, rate);
    EXPECT_EQ(row.k_year, c.k_year);
    EXPECT_EQ(row.mult_norm, c.norm);
    EXPECT_EQ(row.mult_temp, c.temp);
    EXPECT_EQ(row.mult_over, c.over);
    EXPECT_EQ(row.k_vo, c.k_vo);
    // For 2023 the excess is 25 * 100 * 0.5 * 1.26 = 1575.
    const double base = c.k_vo * c.k_year;
    EXPECT_DOUBLE_EQ(row.pay_norm1, c.norm * rate * base);
    EXPECT_DOUBLE_EQ(row.pay_temp1, c.temp * rate * base);
    EXPECT_DOUBLE_EQ(row.pay_over1, c.over * rate * base);
  }
}

TEST_F(DischargeCalcTest, Category1In2020PaysTwentyFiveAndHundredTimes) {
  PeriodData period = Period(2020, 1, 2, 3);
  period.KT = 1;
  const DischargeRow& row = Calc(period);
  EXPECT_EQ(row.mass_temp1, 1);
  EXPECT_EQ(row.mass_over1, 1);
  // 1 t * 100 * 1.08 gives 108, times 25 and times 100.
  EXPECT_EQ(row.pay_temp1, 2700);
  EXPECT_EQ(row.pay_over1, 10800);
}

TEST_F(DischargeCalcTest, ProductionControlMakesTheWholeMassNormative) {
  for (int16_t quarter : {2, 5}) {
    SCOPED_TRACE(quarter);
    PeriodData period = Period(2020, 4, 6, 10);
    period.K = quarter;
    period.VD.PEK = 1;
    period.VD.R = 0;
    // Limits of the other permits are set to show what the mode does with them: the second is
    // cleared, the third stays as entered.
    period.VD.rows[0].P2 = 1;
    period.VD.rows[0].P3 = 1;
    const DischargeRow& row = Calc(period);
    EXPECT_EQ(period.VD.R, 1);
    EXPECT_EQ(period.VD.RN, "0");
    // The permit's dates are made from the period: quarter 2 runs from April to June, 5 covers the
    // year.
    EXPECT_EQ(period.VD.RS, quarter == 2 ? Day(2020, 4, 1) : Day(2020, 1, 1));
    EXPECT_EQ(period.VD.RE, quarter == 2 ? Day(2020, 6, 30) : Day(2020, 12, 31));
    // The normative is raised to the whole 10 t, which leaves nothing for the excess part.
    EXPECT_EQ(row.P, 10);
    EXPECT_EQ(row.V, 0);
    EXPECT_EQ(row.P2, 0);
    EXPECT_EQ(row.P3, 1);
    EXPECT_EQ(row.mass_norm, 10);
    EXPECT_EQ(row.mass_over, 0);
  }
}

TEST_F(DischargeCalcTest, Marks) {
  struct MarkCase {
    const char* what;
    int16_t year, locked, H_P;
    double P, V, S_P;
    COLORREF m, v, pay;
  };
  // 1 t within a normative of 2 pays 100.00.
  const MarkCase cases[] = {
      {"unlocked", 2018, 0, 0, 2, 0, 0, kYellow, kWindow, kWindow},
      {"locked within the normative", 2018, 1, 0, 2, 0, 0, kWindow, kWindow, kWindow},
      {"locked above the normative", 2018, 1, 0, 0.5, 0, 0, kYellow, kWindow, kWindow},
      {"agreed below the normative", 2018, 0, 0, 2, 1, 0, kYellow, kRed, kWindow},
      {"hand amount before 2019 unmarked", 2018, 0, 1, 2, 0, 50, kYellow, kWindow, kWindow},
      {"hand amount off by half a cent", 2020, 0, 1, 2, 0, 108.005, kYellow, kWindow, kWindow},
      {"hand amount off by two cents", 2020, 0, 1, 2, 0, 108.02, kYellow, kWindow, kRed},
      {"no hand amount", 2020, 0, 0, 2, 0, 50, kYellow, kWindow, kWindow},
  };
  for (const MarkCase& c : cases) {
    SCOPED_TRACE(c.what);
    PeriodData period = Period(c.year, c.P, c.V, 1);
    period._B = c.locked;
    // The locked 2018 cases are priced with this stored rate.
    period.VD.rows[0]._N = 100;
    // The amount entered by hand is compared from 2019 on. In 2020 the calculation gives 108.00,
    // so 108.005 passes as rounding and 108.02 turns the payment red.
    period.VD.rows[0].H_P = c.H_P;
    period.VD.rows[0].S_P = c.S_P;
    const DischargeRow& row = Calc(period);
    EXPECT_EQ(row.color_m, c.m);
    EXPECT_EQ(row.color_v, c.v);
    EXPECT_EQ(row.color_pay, c.pay);
  }
}

TEST_F(DischargeCalcTest, AmountModes) {
  // Mode 0 is the calculated sum, mode 1 prefers the hand amount once H_P is set, and mode 2 takes
  // off the correction: 16.50 - 2.00 = 14.50.
  DischargeRow row;
  row.pay_norm = 10.00;
  row.pay_temp = 5.00;
  row.pay_over = 1.50;
  row.KOR = 2.00;
  row.S_P = 20.00;
  EXPECT_EQ(row.amount(0), 16.50);
  EXPECT_EQ(row.amount(1), 16.50);
  EXPECT_EQ(row.amount(2), 14.50);
  row.H_P = 1;
  EXPECT_EQ(row.amount(1), 20.00);
  EXPECT_EQ(row.amount(0), 16.50);
}

TEST_F(DischargeCalcTest, IndexOutsideTheRowsChangesNothing) {
  PeriodData period = Period(2018, 4, 6, 10);
  // The period has one row, so 1 is the first index past the end; both yearly calculations must
  // return before touching it.
  for (int index : {1, -1}) {
    CalcDischargeRow2018(period, period.VD, 0, index);
    CalcDischargeRow2019(period, period.VD, 0, index);
  }
  EXPECT_EQ(period.VD.rows[0].ref_name, "");
  EXPECT_EQ(period.VD.rows[0].M1, 0);
}

}  // namespace
