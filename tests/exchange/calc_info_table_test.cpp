// The calculation information table: the tick rule, the permits shown per category, the
// columns of each section, the waste codes and the rate details of a row.

#include <gtest/gtest.h>

#include "common/number_format.h"
#include "exchange/wizard/calc_info_table.h"
#include "refbooks/waste_catalog.h"
#include "test_support.h"

namespace calc_info_table_test {

// The tests fill a period in memory, have the section builders turn it into a table of rows,
// permits and a total, and compare its cells with formatted texts. Sections go by category: 1
// stationary, 2 mobile, 3 discharges, 4 storm water, 5 waste. Cell 0 is the zero-based row number,
// 1 and 2 the code and name, 3 to 6 masses, 7 the computed payment, 8 the stated one; the tick
// says that the two payments agree. Waste names come from a global catalogue, so those cases use a
// fixture that swaps it and puts it back.
constexpr char kOldCode[] = "9120040001004";
constexpr char kNewCode[] = "73310001724";
constexpr char kNewName[] = "мусор от офисных и бытовых помещений организаций несортированный";

// A catalogue of one waste that replaces one old code (link 0), and that old code.
class CalcInfoTableTest : public ::testing::Test {
 protected:
  // The initialiser copies the global catalogue before the body overwrites its lists, and the
  // destructor assigns the copy back. Without that pair the one-waste catalogue would leak into
  // later tests of the same program.
  CalcInfoTableTest() : saved_(FKKO_SPR) {
    _FKKO_REC waste;
    waste.F4 = kNewCode;
    waste.N = kNewName;
    waste.of_v.push_back({kOldCode, 0, ""});
    FKKO_SPR.fkko2017_v = {waste};
    _FKKO_REC old;
    old.F = kOldCode;
    old.N = "мусор старый";
    FKKO_SPR.fkko2002_v = {old};
  }
  ~CalcInfoTableTest() override { FKKO_SPR = saved_; }

 private:
  FkkoCatalog saved_;
};

DischargeRow Discharge(double pay, double stated) {
  DischargeRow row;
  row.C = 5;
  row.ref_name = "Нитрат-анион";
  row.M = 2.5;
  row.pay_norm = pay;
  row.S_P = stated;
  return row;
}

// Used for both discharges and storm water: as the two blocks hold the same three permits, a
// permit missing from one table can come only from the category.
void SetPermits(DischargeBlock& block) {
  block.R = block.R2 = block.R3 = 1;
  block.RN = "Р-1";
  block.R2N = "Р-2";
  block.R3N = "Р-3";
  block.ID3 = "ID-3";
  block.R3S = Midnight(2020, 1, 1);
  block.R3E = Midnight(2025, 1, 1);
}

}  // namespace calc_info_table_test

using namespace calc_info_table_test;

TEST(CalcInfoTable, SumsAgreeWithinAKopeck) {
  struct Case {
    double computed, stated;
    int category;
    bool agree;
  };
  // The sign of the difference does not matter: 100.00 against 100.01 fails in category 5 just as
  // 100.01 against 100.00 fails in category 4. Category 3 alone is shown accepting a full kopeck,
  // and it still refuses two.
  const Case cases[] = {
      {100.004, 100.00, 1, true}, {100.00, 99.98, 1, false},  {100.01, 100.00, 3, true},
      {100.01, 100.00, 4, false}, {100.00, 100.01, 5, false}, {100.009, 100.00, 2, true},
      {100.02, 100.00, 3, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CalcInfoSumsAgree(c.computed, c.stated, c.category), c.agree)
        << c.computed << " " << c.stated << " " << c.category;
}

TEST(CalcInfoTable, StationaryRowsPermitsAndTotal) {
  PeriodData period;
  period.ST.R = 1;
  period.ST.RN = "52-ВР-1";
  period.ST.ID = "НВОС-1";
  period.ST.RS = Midnight(2021, 3, 1);
  period.ST.RE = Midnight(2028, 2, 28);
  period.ST.R2 = 1;
  period.ST.R2N = "52-ВСВ-2";
  StationaryEmissionRow row;
  row.C = 2902;
  row.ref_name = "Взвешенные вещества";
  row.M = 1.254;
  row.mass_norm = 1.1;
  row.mass_temp = 0.1;
  row.mass_over = 0.054;
  row.pay_norm = 40.001;
  row.pay_temp = 30.002;
  row.pay_over = 30.001;
  row.S_P = 100.00;
  // A copy that differs in the stated sum alone: 40.001 + 30.002 + 30.001 = 100.004 is 0.004 away
  // from 100.00 and ticked, but 0.024 away from 99.98 and not ticked.
  StationaryEmissionRow off = row;
  off.S_P = 99.98;
  period.ST.rows = {row, off};
  const CalcInfoTable table = CalcInfoStationary(period);
  ASSERT_EQ(table.rows.size(), 2u);
  const CString expected[] = {"0", "2902", "Взвешенные вещества", FormatNumber(1.254), FormatNumber(1.1),
                              FormatNumber(0.1), FormatNumber(0.054), FormatMoney(100.004), FormatMoney(100.0)};
  for (int c = 0; c < kCalcInfoColumns; ++c) EXPECT_EQ(table.rows[0].cells[c], expected[c]) << c;
  EXPECT_TRUE(table.rows[0].ticked);
  EXPECT_FALSE(table.rows[1].ticked);
  EXPECT_EQ(table.rows[1].cells[0], "1");
  // The total adds the computed payments before rounding, 2 * 100.004. Adding the stated sums
  // would give 199.98, and adding rounded ones 200.00.
  EXPECT_DOUBLE_EQ(table.total, 200.008);
  EXPECT_TRUE(table.permits[0].present);
  EXPECT_EQ(table.permits[0].number, "52-ВР-1");
  EXPECT_EQ(table.permits[0].id, "НВОС-1");
  EXPECT_EQ(table.permits[0].end, Midnight(2028, 2, 28));
  EXPECT_TRUE(table.permits[1].present);
  EXPECT_FALSE(table.permits[2].present);
  EXPECT_EQ(table.permits[2].number, "НЕТ");
}

TEST(CalcInfoTable, DischargesAgreeOnAKopeckStormWaterNot) {
  PeriodData period;
  SetPermits(period.VD);
  SetPermits(period.LV);
  // The same row goes into both sections, so the different ticks below come from the category
  // passed to CalcInfoOf and not from the data.
  period.VD.rows = {Discharge(100.01, 100.00)};
  period.LV.rows = {Discharge(100.01, 100.00)};
  const CalcInfoTable water = CalcInfoOf(period, 3);
  const CalcInfoTable storm = CalcInfoOf(period, 4);
  ASSERT_EQ(water.rows.size(), 1u);
  ASSERT_EQ(storm.rows.size(), 1u);
  EXPECT_TRUE(water.rows[0].ticked);
  EXPECT_FALSE(storm.rows[0].ticked);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(water.permits[i].present) << i;
  EXPECT_EQ(water.permits[2].number, "Р-3");
  EXPECT_EQ(water.permits[2].id, "ID-3");
  EXPECT_EQ(water.permits[2].start, Midnight(2020, 1, 1));
  EXPECT_TRUE(storm.permits[0].present);
  // Storm water shows its first permit only. The second and third are filled in the block, yet
  // they come out as absent ones do, with the text for none in place of a number.
  EXPECT_EQ(storm.permits[1].number, "НЕТ");
  EXPECT_EQ(storm.permits[2].number, "НЕТ");
  EXPECT_FALSE(storm.permits[2].present);
}

TEST(CalcInfoTable, MobileRowsAndEmptySections) {
  PeriodData period;
  MobileSourceRow row;
  row.C = 12;
  row.vehicle_name = "Грузовые автомобили";
  row.M = 3.5;
  row.amount = 12.34;
  row.S_P = 12.34;
  period.PRB.rows = {row};
  const CalcInfoTable mobile = CalcInfoMobile(period);
  ASSERT_EQ(mobile.rows.size(), 1u);
  EXPECT_EQ(mobile.rows[0].cells[2], "Грузовые автомобили");
  // A mobile row has one amount and no split by norm, temporary limit and excess, so its three
  // split columns hold a dash instead of a zero.
  for (int c = 4; c <= 6; ++c) EXPECT_EQ(mobile.rows[0].cells[c], "-") << c;
  EXPECT_EQ(mobile.rows[0].cells[7], FormatMoney(12.34));
  EXPECT_TRUE(mobile.rows[0].ticked);
  for (const CalcInfoPermit& permit : mobile.permits) EXPECT_FALSE(permit.present);

  // The period still holds its mobile row, which must not show up in another section. 0 and 6 are
  // outside the categories and must give an empty table with a zero total, not a failure.
  for (int category : {1, 3, 4, 5, 0, 6}) {
    const CalcInfoTable empty = CalcInfoOf(period, category);
    EXPECT_TRUE(empty.rows.empty()) << category;
    EXPECT_EQ(FormatMoney(empty.total), FormatMoney(0)) << category;
  }
}

TEST_F(CalcInfoTableTest, WasteCodesOldToNewAndUnknown) {
  PeriodData period;
  WasteRow old;
  old.F = kOldCode;
  old.OP = 2;
  old.OS = 0.5;
  old.mass_lim1 = 1;
  old.mass_lim2 = 0.5;
  old.mass_over = 1;
  old.pay_lim1 = 10;
  old.pay_lim2 = 5;
  old.pay_over = 20;
  old.S_P = 35;
  WasteRow unknown;
  unknown.F4 = "99999999999";
  unknown.SN = "";
  period.OT.rows = {old, unknown};
  CalcInfoTable table = CalcInfoWaste(period);
  ASSERT_EQ(table.rows.size(), 2u);
  // CalcInfoWaste changes the period it is given: the old code is looked up in the catalogue and
  // the new code found is stored in F4. Later calls on the same period depend on this.
  EXPECT_EQ(period.OT.rows[0].F4, kNewCode);  // written into the copy
  EXPECT_EQ(table.rows[0].cells[1], kNewCode);
  EXPECT_EQ(table.rows[0].cells[2], kNewName);
  EXPECT_EQ(table.rows[0].cells[3], FormatNumber(2.5));
  // The two limit masses share a column, 1 + 0.5 = 1.5, and the payment adds three parts, 10 + 5 +
  // 20 = 35, which equals S_P and gives the tick.
  EXPECT_EQ(table.rows[0].cells[4], FormatNumber(1.5));
  EXPECT_EQ(table.rows[0].cells[5], "-");
  EXPECT_EQ(table.rows[0].cells[6], FormatNumber(1));
  EXPECT_EQ(table.rows[0].cells[7], FormatMoney(35));
  EXPECT_TRUE(table.rows[0].ticked);
  EXPECT_EQ(table.rows[1].cells[1], "99999999999");
  EXPECT_EQ(table.rows[1].cells[2], "99999999999 НЕ НАЙДЕН!");
  EXPECT_TRUE(period.OT.rows[1].F4 == "99999999999");

  // The next build looks the row up by its new code, whatever its old one.
  period.OT.rows[0].F = "1111111111111";
  // A name held by the row itself wins over the catalogue's name for the same code.
  period.OT.rows[0].SN = "своё название";
  table = CalcInfoWaste(period);
  EXPECT_EQ(table.rows[0].cells[1], kNewCode);
  EXPECT_EQ(table.rows[0].cells[2], "своё название");

  // An old code that is not in the catalogue leaves F4 empty.
  period.OT.rows = {WasteRow()};
  period.OT.rows[0].F = "1111111111111";
  table = CalcInfoWaste(period);
  EXPECT_EQ(period.OT.rows[0].F4, "");
  // With no new code to show, the message names the old one.
  EXPECT_EQ(table.rows[0].cells[2], "1111111111111 НЕ НАЙДЕН!");
}

TEST_F(CalcInfoTableTest, RowDetails) {
  PeriodData period;
  period.Y = 2019;
  period._I2003 = 2.1;
  period._I2005 = 1.98;
  MobileSourceRow mobile;
  mobile._Y = 2005;
  mobile._N = 2.5;
  mobile.FormRate = 2.6;
  mobile.FormKinf = 2.0;
  period.PRB.rows = {mobile};
  StationaryEmissionRow air;
  air._Y = 2005;
  air.k_year = 1.04;
  period.ST.rows = {air};
  CalcInfoDetails details = CalcInfoRowDetails(period, 2, 0);
  // A mobile row takes the coefficient by its _Y, 2005 giving _I2005, even in a period of 2019.
  // The stationary row beside it has the same _Y but shows its own k_year, 1.04.
  EXPECT_EQ(details.kinf, FormatNumber(1.98));
  EXPECT_EQ(details.rate, FormatNumber(2.5));
  EXPECT_EQ(details.reportRate, FormatNumber(2.6));
  EXPECT_EQ(details.reportKinf, FormatNumber(2.0));
  EXPECT_EQ(CalcInfoRowDetails(period, 1, 0).kinf, FormatNumber(1.04));
  period.Y = 2015;
  // In a 2015 period k_year is passed over and _Y decides: 2005 gives 1.98, 2003 gives 2.1, and
  // 2018, which has no coefficient in the period, gives 1.
  EXPECT_EQ(CalcInfoRowDetails(period, 1, 0).kinf, FormatNumber(1.98));
  period.ST.rows[0]._Y = 2003;
  EXPECT_EQ(CalcInfoRowDetails(period, 1, 0).kinf, FormatNumber(2.1));
  period.ST.rows[0]._Y = 2018;
  EXPECT_EQ(CalcInfoRowDetails(period, 1, 0).kinf, FormatNumber(1.0));

  WasteRow waste;
  waste.F = kOldCode;
  waste.F4 = kNewCode;
  waste.place_oktmo = "22701000001";
  waste.place_name = "Полигон";
  period.OT.rows = {waste};
  details = CalcInfoRowDetails(period, 5, 0);
  EXPECT_EQ(details.oktmo, "22701000001");
  EXPECT_EQ(details.place, "Полигон");
  EXPECT_EQ(details.oldCode, kOldCode);
  EXPECT_EQ(details.newCode, kNewCode);
  // The row has no name of its own, so this one is found in the catalogue by F4. That is why it
  // survives below when the old code is emptied.
  EXPECT_EQ(details.newName, kNewName);
  period.OT.rows[0].F = "";
  details = CalcInfoRowDetails(period, 5, 0);
  EXPECT_EQ(details.oldCode, "");
  EXPECT_EQ(details.newName, kNewName);
}
