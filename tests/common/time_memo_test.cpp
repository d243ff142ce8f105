#include "common/time_memo.h"

#include <gtest/gtest.h>

#include "common/period_dates.h"
#include "test_support.h"

namespace {

int g_conversions = 0;

CTime CountedDayOf(const CTime& time) {
  ++g_conversions;
  return DayOf(time);
}

TEST(TimeMemoTest, GivesTheConversionForEveryTimeAndConvertsARepeatOnce) {
  // More times than slots, so that many share a slot, over the clock changes of 2010.
  TimeMemo<CTime, CTime (*)(const CTime&)> dayOf(CountedDayOf);
  const int32_t start = CTime(2010, 1, 1, 0, 0, 0).GetTime();
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < 3000; ++i) {
      const CTime time(start + i * 10800 + 1800);
      ASSERT_EQ(dayOf(time), DayOf(time)) << i;
    }
  }
  g_conversions = 0;
  const CTime time(start + 7 * 86400);
  dayOf(time);
  dayOf(time);
  EXPECT_EQ(g_conversions, 1);
}

}  // namespace
