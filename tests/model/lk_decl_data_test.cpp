#include "model/lk_decl_data.h"

#include <gtest/gtest.h>

// A date the user picked stamps the request on that day at the clock's time, not at the
// picker's own time of day; the update and the export a second and two seconds later.
TEST(LkDeclDataTest, PickedDayAtTheClocksTimeStampsInSeconds) {
  LkDeclData data;
  data.StampAt(CTime(2020, 3, 15, 10, 0, 0), CTime(2026, 12, 17, 14, 35, 7));
  EXPECT_EQ(data.created_at, CTime(2020, 3, 15, 14, 35, 7));
  EXPECT_EQ(data.updated_at.GetTime() - data.created_at.GetTime(), 1);
  EXPECT_EQ(data.made_at.GetTime() - data.created_at.GetTime(), 2);
  // The last seconds of a day carry the export into the next one.
  data.StampAt(CTime(2020, 3, 15, 0, 0, 0), CTime(2026, 12, 17, 23, 59, 59));
  EXPECT_EQ(data.made_at, CTime(2020, 3, 16, 0, 0, 1));
}

TEST(LkDeclDataTest, FreshSetIsStampedAndClearKeepsTheFileKeys) {
  LkDeclData data;
  EXPECT_EQ(data.updated_at.GetTime() - data.created_at.GetTime(), 1000);
  EXPECT_EQ(data.made_at, data.created_at);
  EXPECT_NE(data.created_at.GetTime(), 0);

  data.version = "1.0";
  data.program = "Vorun";
  data.inn_sel = "001655012345";
  data.report_year = 2020;
  data.r10_on = 1;
  data.kpp = "165501001";
  data.r10_v.resize(3);
  data.r30_v.resize(1);
  data.msg_v = {"ИНН: нет", "КПП: нет"};
  data.total_v.resize(1);
  data.total_v[0].advance_payments_170 = 5;
  data.created_at = CTime(100);
  data.clear();
  EXPECT_TRUE(data.r10_v.empty());
  EXPECT_TRUE(data.r30_v.empty());
  EXPECT_TRUE(data.msg_v.empty());
  EXPECT_TRUE(data.kpp.IsEmpty());
  EXPECT_EQ(data.report_year, 0);
  EXPECT_EQ(data.r10_on, 0);
  EXPECT_EQ(data.updated_at.GetTime() - data.created_at.GetTime(), 1000);
  EXPECT_NE(data.created_at.GetTime(), 100);
  EXPECT_EQ(data.version, "1.0");
  EXPECT_EQ(data.program, "Vorun");
  EXPECT_EQ(data.inn_sel, "001655012345");
  ASSERT_EQ(data.total_v.size(), 1u);
  EXPECT_EQ(data.total_v[0].advance_payments_170, 5.0);
}
