/*
 * Checks how the section totals of a period are combined into the lines of a summary, how the
 * declared amount is taken from the accrual records, and when the two count as different. The
 * functions read totals already stored in PeriodData, so the tests set those totals by hand and
 * run no row calculation. Several sums are compared exactly, which makes the order of additions
 * part of what is checked.
 */
#include "calc/period_amounts.h"

#include "calc_fixture.h"

namespace {

// ST 100 / 20 / 5, mobile 10, VD 50 with corrections 7, empty LV, OT 30 + 4.
PeriodData Amounts() {
  PeriodData period;
  period.ST.SL = 100;
  period.ST.SV = 20;
  period.ST.SS = 5;
  period.PRB.S = 10;
  period.VD.SL = 50;
  period.VD.kor_total = 7;
  period.OT.sum_a = 30;
  period.OT.sum_b = 4;
  return period;
}

TEST(PeriodAmountsTest, LinesByMode) {
  const PeriodData period = Amounts();
  const struct {
    unsigned line, mode;
    double expected;
  } cases[] = {{0, 0, 219}, {0, 1, 212}, {0, 2, 7},  {1, 0, 125}, {1, 2, 0},   {2, 1, 10},
               {2, 2, 0},   {3, 0, 50},  {3, 1, 43}, {3, 2, 7},   {4, 0, 34},  {41, 0, 34},
               {42, 1, 0},  {17, 0, 0},  {17, 1, 0}, {17, 2, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(PeriodLineAmount(period, false, c.line, c.mode), c.expected) << c.line << "/" << c.mode;
  PeriodData tko = period;
  tko.TKO.sum_d = 6;
  EXPECT_EQ(PeriodLineAmount(tko, false, 0, 0), 225);  // only line 0 counts TKO
  EXPECT_EQ(PeriodLineAmount(tko, false, 4, 0), 34);
  PeriodData odd;
  // With the second argument true the result is rounded to kopecks.
  odd.ST.SL = 10.005;
  EXPECT_EQ(PeriodLineAmount(odd, true, 1, 0), 10.01);
}

// Line 0 adds its terms one by one: waste, storm water, discharges, mobile, stationary
// (0.1 + 0.2 + 0.3 is not 0.1 + (0.2 + 0.3) in doubles).
TEST(PeriodAmountsTest, LineZeroAddsItsTermsInOrder) {
  PeriodData period;
  period.OT.sum_a = 0.1;
  // The waste term of mode 2 comes from sum_c, so both modes add 0.1, 0.2 and 0.3 and must give
  // the same double.
  period.OT.sum_c = 0.1;
  period.LV.SL = 0.2;
  period.VD.SL = 0.3;
  period.LV.kor_total = 0.2;
  period.VD.kor_total = 0.3;
  const double gross = (0.1 + 0.2) + 0.3;
  EXPECT_EQ(PeriodLineAmount(period, false, 0, 0), gross);
  EXPECT_EQ(PeriodLineAmount(period, false, 0, 2), gross);
}

// The records declare 600 + 400 = 1000. A computed 1000.25 or 999.71 is less than 0.30 away and
// replaces it; 1000.40 is too far, so 1000 stays.
TEST(PeriodAmountsTest, DeclaredAmountSnapsToTheComputedOneWithin30Kopecks) {
  _ACCRUAL_REC declared;
  declared.VP = 600;
  declared.OL = 400;
  const struct {
    double computed, expected;
  } cases[] = {{1000.25, 1000.25}, {1000.40, 1000.00}, {999.71, 999.71}};
  for (const auto& c : cases) {
    PeriodData period;
    period.ST.SL = c.computed;
    period.PARAM.OP = {declared};
    EXPECT_DOUBLE_EQ(PeriodDeclaredAmount(period, true, 0), c.expected) << c.computed;
  }
  // Each amount goes into the running sum: 0.1, then 0.2, then 0.3 of the next record.
  _ACCRUAL_REC first, second;
  first.VP = 0.1;
  second.VP = 0.2;
  second.VV = 0.3;
  PeriodData far;
  // The computed 100 is far from the declared 0.6, so no snapping hides the order of the
  // additions.
  far.ST.SL = 100;
  far.PARAM.OP = {first, second};
  EXPECT_EQ(PeriodDeclaredAmount(far, false, 0), (0.1 + 0.2) + 0.3);
  // Without accrual records, SI1 + SI.
  PeriodData period;
  period.PARAM.SI = 500;
  period.PARAM.SI1 = 20;
  period.ST.SL = 600;
  EXPECT_EQ(PeriodDeclaredAmount(period, false, 0), 520);
}

// The amounts are the same in each case, so LF alone decides. It is compared as a whole word
// without regard to case: "Zera" matches, "zera2" does not, and an empty LF never differs.
TEST(PeriodAmountsTest, DiffersFromDeclaredOnlyForImportsOtherThanDeclarations) {
  const struct {
    const char* LF;
    bool differs;
  } cases[] = {{"zera", false}, {"ZERA", false}, {"Zera", false}, {"calc", true}, {"zera2", true}, {"", false}};
  for (const auto& c : cases) {
    PeriodData period;
    period.ST.SL = 5000;
    period.PARAM.LF = c.LF;
    EXPECT_EQ(DiffersFromDeclared(period, 300.0), c.differs) << c.LF;
  }
}

TEST(PeriodAmountsTest, AccrualLines) {
  PeriodParams params;
  for (double p : {1.0, 2.0, 3.0}) {
    _ACCRUAL_REC r;
    r.P = p;
    r.VS = 0.5;
    r.OS = 0.25;
    r.tko_l = 1;
    params.OP.push_back(r);
  }
  const struct {
    int line;
    double expected;
  } cases[] = {{0, 11.25}, {1, 1.5}, {2, 6}, {3, 0}, {4, 0.75}, {5, 0}};
  for (const auto& c : cases) EXPECT_EQ(AccrualLineAmount(params, false, c.line), c.expected) << c.line;
  EXPECT_EQ(AccrualLineAmount(params, true, 4), 0.75);
}

}  // namespace
