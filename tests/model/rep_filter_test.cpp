/*
 * Checks that clear empties a filter and that SetDefaultFlags then switches on the default
 * choices.
 */
#include "model/rep_filter.h"

#include <gtest/gtest.h>

TEST(RepFilterTest, ClearAndDefaultFlags) {
  _REP_FILTER filter;
  filter.list_no = 2;
  // Set to 0 so that a clear that merely zeroed the field would be noticed; the cleared value is
  // -1.
  filter.req_no = 0;
  filter.title = "001655012345";
  filter.pay_to = 5;
  filter.per_from = CTime(2020, 1, 1, 0, 0, 0);
  filter.list_v = {"1", "2"};
  filter.clear();
  EXPECT_EQ(filter.list_no, -1);
  EXPECT_EQ(filter.req_no, -1);
  EXPECT_TRUE(filter.title.IsEmpty());
  EXPECT_EQ(filter.pay_to, 0.0);
  EXPECT_EQ(filter.per_from.GetTime(), 0);
  EXPECT_TRUE(filter.list_v.empty());

  filter.SetDefaultFlags();
  EXPECT_EQ(filter.status, 3);
  EXPECT_EQ(filter.size_set, 31);
  EXPECT_EQ(filter.kat_set, 31);
  EXPECT_EQ(filter.ul + filter.ip + filter.ctrl_fed + filter.ctrl_reg + filter.ctrl_none, 5);
  EXPECT_EQ(filter.d_rasch + filter.d_zapros + filter.d_uved + filter.d_utoch, 4);
  EXPECT_EQ(filter.noncommerc, 0);
  EXPECT_EQ(filter.payers, 0);
  EXPECT_EQ(filter.nonpayers, 0);
  // Setting the default flags leaves the cleared list number alone.
  EXPECT_EQ(filter.list_no, -1);
}
