/*
 * Checks the payment for fuel burnt by mobile sources, first for one row through
 * CalcMobileSourceRow, then for a whole section through RecalcMobileSection. The fixture puts two
 * fuels and one vehicle type into the shared reference tables, where the calculation finds them by
 * ind. A test fills period.PRB.rows, runs the calculation on the period and reads the results back
 * from the same rows and from PRB.S.
 */
#include "calc/mobile_calc.h"

#include "calc_fixture.h"
#include "refbooks/fuels.h"

namespace {

class MobileCalcTest : public CalcTest {
 protected:
  MobileCalcTest() {
    topl_v.push_back({.ind = 1, .name = "Бензин", .ed_izm = "т", .p = 0.74, .norm_pl = 1.2, .year = 2003});
    topl_v.push_back({.ind = 2, .name = "Дизельное топливо", .ed_izm = "т", .p = 0.84, .norm_pl = 2.5, .year = 2010});
    topl_ts_v.push_back({.ind = 4, .name = "Грузовой"});
  }

  static MobileSourceRow Row(int16_t fuel, double amount) {
    MobileSourceRow row;
    row.C = fuel;
    row.M = amount;
    return row;
  }
};

struct MobileCase {
  const char* what;
  int16_t year, fuel, locked;
  double storedRate, i2003, k_air_mobile;
  double rate, amount;
};

// The amount is rounded to kopecks: 1.2 * 100 * 1.79 * 2.28 = 489.744 gives 489.74. The inflation
// factor belongs to rates of base year 2003, so fuel 2 with year 2010 goes without it: 2.5 * 100 *
// 2.28 = 570.
TEST_F(MobileCalcTest, AmountIsRateTimesFuelTimesInflationAndAirCoefficient) {
  const MobileCase cases[] = {
      {"2010, rate of 2003", 2010, 1, 0, 0, 1.79, 2.28, 1.2, 489.74},
      {"2016", 2016, 1, 0, 0, 1.0, 1.0, 1.2, 120.00},
      {"rate of another year", 2010, 2, 0, 0, 1.79, 2.28, 2.5, 570.00},
      {"locked keeps its rate", 2010, 1, 1, 0.9, 1.79, 2.28, 0.9, 367.31},
      {"unknown fuel keeps its rate", 2010, 9, 0, 0.5, 1.79, 2.28, 0.5, 114.00},
  };
  for (const MobileCase& c : cases) {
    SCOPED_TRACE(c.what);
    PeriodData period = MakePeriod(c.year);
    period._B = c.locked;
    period._I2003 = c.i2003;
    period.k_air_mobile = c.k_air_mobile;
    MobileSourceRow row = Row(c.fuel, 100);
    row._N = c.storedRate;
    // A locked row must bring its own base year as well as its rate: 0.9 with year 2003 still gets
    // the inflation factor, 367.308 rounded to 367.31.
    row._Y = c.locked ? 2003 : 0;
    period.PRB.rows.push_back(row);
    CalcMobileSourceRow(period, 0);
    EXPECT_EQ(period.PRB.rows[0]._N, c.rate);
    EXPECT_EQ(period.PRB.rows[0].amount, c.amount);
  }
}

TEST_F(MobileCalcTest, NamesComeFromTheFuelAndVehicleTables) {
  PeriodData period = MakePeriod(2016);
  MobileSourceRow known = Row(1, 1);
  known.UC = 1;
  known.UTS = 4;
  MobileSourceRow unknownType = Row(1, 1);
  unknownType.UC = 1;
  unknownType.UTS = 5;
  // Vehicle 4 is in the table, but with UC not set and fuel 9 unknown its name still comes out as
  // "--".
  MobileSourceRow noType = Row(9, 1);
  noType.UTS = 4;
  period.PRB.rows = {known, unknownType, noType};
  RecalcMobileSection(period, -1);
  const std::vector<MobileSourceRow>& rows = period.PRB.rows;
  EXPECT_EQ(rows[0].fuel_name, "Бензин");
  EXPECT_EQ(rows[0].fuel_unit, "т");
  EXPECT_EQ(rows[0].vehicle_name, "Грузовой");
  EXPECT_EQ(rows[0]._Y, 2003);
  EXPECT_EQ(rows[1].vehicle_name, "--");
  EXPECT_EQ(rows[2].fuel_name, "--");
  EXPECT_EQ(rows[2].fuel_unit, "--");
  EXPECT_EQ(rows[2].vehicle_name, "--");
}

TEST_F(MobileCalcTest, SectionDriverFollowsTheIndexRule) {
  PeriodData period = MakePeriod(2016);
  period.PRB.rows = {Row(1, 100), Row(2, 10), Row(1, 1)};
  RecalcMobileSection(period, -1);
  EXPECT_DOUBLE_EQ(period.PRB.S, 120.0 + 25.0 + 1.2);

  period.PRB.rows[1].M = 20;
  period.PRB.rows[2].M = 2;
  RecalcMobileSection(period, 1);  // row 1 only, then the sum of all
  EXPECT_EQ(period.PRB.rows[1].amount, 50.0);
  EXPECT_EQ(period.PRB.rows[2].amount, 1.2);
  EXPECT_DOUBLE_EQ(period.PRB.S, 120.0 + 50.0 + 1.2);

  period.PRB.S = -1;
  RecalcMobileSection(period, 3);  // past the rows: nothing at all
  RecalcMobileSection(period, 5);
  EXPECT_EQ(period.PRB.S, -1);
  EXPECT_EQ(period.PRB.rows[2].amount, 1.2);

  PeriodData empty = MakePeriod(2016);
  // Index -1 on an empty section still writes the sum, so the old 7 has to become 0.
  empty.PRB.S = 7;
  RecalcMobileSection(empty, -1);
  EXPECT_EQ(empty.PRB.S, 0);
}

}  // namespace
