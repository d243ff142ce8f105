// The typed numbers and the quarterly rows that every inventory page shares.

#include <gtest/gtest.h>

#include "inventory/quarter_rows.h"
#include "inventory/typed_number.h"

namespace {

// The number at the start is read and the rest ignored, so "  2.5 т" gives 2.5 and "abc" gives 0.
// The Cyrillic е works as an exponent: "3е-2" is 0.03.
TEST(TypedNumber, ReadsCommaAndCyrillicExponentWithoutRounding) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"0,75", 0.75},      {"3е-2", 0.03},        {"1,5е-3", 0.0015},          {"  2.5 т", 2.5},
      {"-4", -4.0},        {"abc", 0.0},          {"", 0.0},                   {"0,123456789", 0.123456789},
      {"1e3", 1000.0},     {"7,", 7.0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(ReadTypedNumber(c.text), c.value) << c.text;
  EXPECT_EQ(ReadTypedInteger("12abc"), 12);
  EXPECT_EQ(ReadTypedInteger(""), 0);
}

// The row writes through to the caller's four variables, so q and g are checked directly. Twelve
// spreads as 3 each; one quarter set to 5 then makes 3 + 3 + 5 + 3 = 14.
TEST(QuarterRow, SumSpreadsTheYearAndMaximumCopiesIt) {
  double q[4] = {1, 2, 3, 4};
  QuarterRow sum(QuarterRow::kSum, q[0], q[1], q[2], q[3]);
  EXPECT_DOUBLE_EQ(sum.Total(), 10);
  sum.SetTotal(12);
  for (double v : q) EXPECT_DOUBLE_EQ(v, 3);
  sum.SetQuarter(2, 5);
  EXPECT_DOUBLE_EQ(sum.Total(), 14);

  double g[4] = {0.1, 0.4, 0.2, 0.3};
  QuarterRow maximum(QuarterRow::kMaximum, g[0], g[1], g[2], g[3]);
  EXPECT_DOUBLE_EQ(maximum.Total(), 0.4);
  maximum.SetTotal(0.5);
  for (double v : g) EXPECT_DOUBLE_EQ(v, 0.5);
}

}  // namespace
