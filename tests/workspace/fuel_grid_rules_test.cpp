// The rules of the mobile-sources page without its window: cell texts, the sum line,
// the cleared values, the delete question and the fuel choice taken into a row.

#include <gtest/gtest.h>

#include <utility>

#include "refbooks/fuels.h"
#include "test_support.h"
#include "workspace/fuel_grid_rules.h"

namespace {

class FuelRulesTest : public testing::Test {
 protected:
  void SetUp() override {
    savedFuels = topl_v;
    savedKinds = topl_ts_v;
    FuelRef petrol;
    petrol.ind = 1;
    petrol.name = "Бензин";
    topl_v = {petrol};
    VehicleKindRef truck;
    truck.ind = 4;
    truck.name = "Грузовой";
    truck.n_1 = 1.6;
    topl_ts_v = {truck};
  }
  void TearDown() override {
    topl_v = savedFuels;
    topl_ts_v = savedKinds;
  }
  std::vector<FuelRef> savedFuels;
  std::vector<VehicleKindRef> savedKinds;
};

TEST_F(FuelRulesTest, ChoiceTakenIntoTheRow) {
  MobileSourceRow row;
  row.C = 1;
  row.M = 3;
  row.UN = 1;
  // Unchanged: nothing to recalculate.
  EXPECT_FALSE(TakeFuelChoice(row, FuelChoiceOf(row, 1)));
  // Calculated from five trucks: 1.6 x 5 x 0.25.
  FuelChoice choice = FuelChoiceOf(row, 1);
  choice.calculated = 1;
  choice.vehicle = 4;
  choice.count = 5;
  choice.amount = 99;
  EXPECT_TRUE(TakeFuelChoice(row, choice));
  EXPECT_DOUBLE_EQ(row.M, 2.0);
  EXPECT_EQ(row.UC, 1);
  EXPECT_EQ(row.UTS, 4);
  EXPECT_EQ(row.UN, 5);
  // An unknown kind has no norm.
  choice.vehicle = 9;
  EXPECT_TRUE(TakeFuelChoice(row, choice));
  EXPECT_DOUBLE_EQ(row.M, 0.0);
  // An entered amount keeps the kind of the row.
  choice.calculated = 0;
  choice.vehicle = 4;
  choice.amount = 7;
  EXPECT_TRUE(TakeFuelChoice(row, choice));
  EXPECT_DOUBLE_EQ(row.M, 7);
  EXPECT_EQ(row.UTS, 9);
}

// Three trucks of 6.5 t a year burn 19.5 t in a yearly period and a quarter of it in a quarter.
TEST_F(FuelRulesTest, ACalculatedRowBurnsTheFuelOfItsPeriod) {
  topl_ts_v[0].n_1 = 6.5;
  for (const auto& [quarter, tonnes] : {std::pair<int16_t, double>{5, 19.5}, {2, 4.875}}) {
    MobileSourceRow row;
    row.C = 1;
    FuelChoice choice = FuelChoiceOf(row, quarter);
    choice.calculated = 1;
    choice.vehicle = 4;
    choice.count = 3;
    EXPECT_TRUE(TakeFuelChoice(row, choice));
    EXPECT_DOUBLE_EQ(row.M, tonnes) << quarter;
  }
}

TEST_F(FuelRulesTest, TextsSumLineClearAndQuestion) {
  MobileBlock block;
  MobileSourceRow row;
  row.C = 1;
  row.fuel_name = "Бензин";
  row.vehicle_name = "--";
  row.M = 1.5;
  row.UN = 3;
  row.UC = 1;
  row.UTS = 4;
  row.amount = 12.5;
  block.rows = {row, row};
  block.S = 25;
  const struct {
    int column;
    const char* text;
  } cells[] = {{0, "2"}, {1, "Бензин"}, {2, "1,5"}, {3, "--"}, {4, "3"}, {5, "12,50"}};
  for (const auto& c : cells) EXPECT_EQ(MobileCellText(row, 1, c.column), CString(c.text));
  COLORREF color = 0;
  EXPECT_FALSE(MobileCellColor(row, 1, &color));
  for (int column : {3, 4, 5}) {
    ASSERT_TRUE(MobileCellColor(row, column, &color));
    EXPECT_EQ(color, RGB(200, 200, 200));
  }
  EXPECT_EQ(MobileSumLine(block, 2, 1), CString("Сумма: 12,50 / 25,00 "));
  EXPECT_EQ(MobileSumLine(block, 1, 1), CString(""));
  EXPECT_EQ(MobileSumLine(block, 2, 2), CString(""));
  EXPECT_EQ(MobileSumLine(block, 2, -1), CString(""));

  ClearMobileValues(block);
  for (const MobileSourceRow& r : block.rows) {
    EXPECT_EQ(r.C, 1);
    EXPECT_EQ(r.M, 0);
    EXPECT_EQ(r.UN, 1);
    EXPECT_EQ(r.UC, 0);
    EXPECT_EQ(r.UTS, 0);
  }
  EXPECT_EQ(MobileDeleteQuestion(row, 0), CString("Удалить топливо?\n\n Строка: 1\n Вид: Бензин"));
  row.C = 5;
  EXPECT_EQ(MobileDeleteQuestion(row, 2), CString("Удалить топливо?\n\n Строка: 3\n Вид: --"));
}

}  // namespace
