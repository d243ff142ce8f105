// The reset and the copy of a waste row.

#include <gtest/gtest.h>

#include "model/waste_row.h"
#include "platform/ui_services.h"

// Fills a waste row, resets it with clear() and checks which values go and which stay, then checks
// that assignment gives a copy with its own values. Two of the colours are compared with those of
// a freshly built row, so clear() and the constructor have to agree on them.
TEST(WasteRowTest, ClearAfterACalculationKeepsOnlyTheAccumulationAndLimitRemainders) {
  WasteRow row;
  EXPECT_EQ(row.mass_accum_over, 0.0);
  EXPECT_EQ(row.lim1_rest, 0.0);
  EXPECT_EQ(row.lim2, 0.0);
  row.F = "9120040001004";
  row.F4 = "73310001724";
  row.SN = "Своё";
  row.O = 4;
  row.PI = 339;
  row.K03 = 0.3;
  row.KST = 0.49;
  row.DT = CTime(2021, 3, 1, 0, 0, 0);
  row.mass_store = 2.0;
  row.pay_lim1 = 150.0;
  row.fkko_name = "мусор";
  row.place_name = "Полигон";
  row.marker = 1;
  row.mass_accum_over = 1.5;
  row.lim1_rest = 2.5;
  row.lim2 = 3.5;
  row._CLR_PLACE = 0x0000FF;
  row._CLR_H3Y = 0x00FF00;
  row.clear();

  const WasteRow fresh;
  EXPECT_TRUE(row.F.IsEmpty() && row.F4.IsEmpty() && row.SN.IsEmpty() && row.fkko_name.IsEmpty() &&
              row.place_name.IsEmpty());
  EXPECT_EQ(row.O, 0);
  EXPECT_EQ(row.PI, 0);
  EXPECT_EQ(row.K03, 0.0);
  EXPECT_EQ(row.KST, 0.0);
  EXPECT_EQ(row.DT, CTime(0));
  EXPECT_EQ(row.mass_store, 0.0);
  EXPECT_EQ(row.pay_lim1, 0.0);
  EXPECT_EQ(row.marker, 0);
  // These three survive the reset with the values set above, 1.5, 2.5 and 3.5; a caller that needs
  // them at zero has to set them itself.
  EXPECT_EQ(row.mass_accum_over, 1.5);
  EXPECT_EQ(row.lim1_rest, 2.5);
  EXPECT_EQ(row.lim2, 3.5);
  EXPECT_EQ(row._CLR_PLACE, 0x3296C8u);
  EXPECT_EQ(row._CLR_H3Y, GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(row._CLR_PLACED, fresh._CLR_PLACED);
  EXPECT_EQ(row._CLR_DECL, fresh._CLR_DECL);
}

TEST(WasteRowTest, AssignmentCopiesEverythingAndSelfAssignmentKeepsTheRow) {
  WasteRow row;
  row.F4 = "73310001724";
  row.OS = 1.25;
  row.pay_over = 10.0;
  row._CLR_PAY = 0x0000FF;
  // The reference gives a self-assignment without writing row = row, which compilers can warn
  // about.
  WasteRow& same = row;
  row = same;
  EXPECT_EQ(row.F4, "73310001724");
  EXPECT_EQ(row.OS, 1.25);
  WasteRow copy;
  copy = row;
  row.F4 = "other";
  EXPECT_EQ(copy.F4, "73310001724");
  EXPECT_EQ(copy.pay_over, 10.0);
  EXPECT_EQ(copy._CLR_PAY, 0x0000FFu);
}
