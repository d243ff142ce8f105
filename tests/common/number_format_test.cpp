#include "common/number_format.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "test_support.h"

namespace {

// Sets LC_NUMERIC for the test's duration; the test main leaves it unset.
class NumericLocale {
 public:
  explicit NumericLocale(const char* name) { setenv("LC_NUMERIC", name, 1); }
  ~NumericLocale() { unsetenv("LC_NUMERIC"); }
};

struct TextCase {
  double x;
  const char* text;
};

}  // namespace

TEST(NumberFormat, FormatNumberByMagnitudeWithUserSeparator) {
  const TextCase cases[] = {
      {2.5, "2,5"},
      {3.0, "3"},
      {0.0, "0"},
      {-0.25, "-0,25"},
      {12345.678, "12345,678"},
      {10000, "10000"},
      {9999.123456789012, "9999,123456789011"},
      {12345.1234567891234, "12345,123456789"},
      {16000000.5, "16000000,5"},
      {123456789.123456789, "123456789,123457"},
      {-20000.123456789012, "-20000,123456789013"},  // negatives keep twelve decimals
      {1e-13, "0"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(FormatNumber(c.x), c.text) << c.text;
  EXPECT_EQ(FormatNumberDot(-12345.678), "-12345.678");
  EXPECT_EQ(FormatNumberDot(3.0), "3");
}

TEST(NumberFormat, FormatMoneyKeepsTwoDecimals) {
  const TextCase cases[] = {
      {12, "12,00"}, {1500.5, "1500,50"}, {-0.0004, "0,00"}, {-0.004, "-0,00"}, {-7.1, "-7,10"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(FormatMoney(c.x), c.text) << c.x;
}

TEST(NumberFormat, UserSeparatorFollowsLocaleAskedAtEachCall) {
  EXPECT_EQ(UserDecimalSeparator(), ',');
  {
    NumericLocale dot("C.UTF-8");
    EXPECT_EQ(UserDecimalSeparator(), '.');
    EXPECT_EQ(FormatNumber(2.5), "2.5");
    EXPECT_EQ(FormatMoney(12), "12.00");
    // The exchange texts keep "," whatever the user's locale.
    EXPECT_EQ(FormatCommaNumber(12.5), "12,5");
  }
  {
    NumericLocale missing("xx_XX.UTF-8");
    EXPECT_EQ(FormatNumber(2.5), "2,5");
  }
}

TEST(NumberFormat, CommaTextsOfExchangeFiles) {
  const TextCase numbers[] = {
      {12.5, "12,5"}, {100.0, "100"}, {0.000001, "0,000001"}, {1e-16, "0"}, {-2.5, "-2,5"},
      {0.1234567890126, "0,123456789013"},
  };
  for (const TextCase& c : numbers) EXPECT_EQ(FormatCommaNumber(c.x), c.text) << c.x;
  const TextCase money[] = {
      {1500.00, "1500"}, {1500.50, "1500,5"}, {1500.10, "1500,1"}, {0.004, "0"}, {-3.25, "-3,25"},
  };
  for (const TextCase& c : money) EXPECT_EQ(FormatCommaMoney(c.x), c.text) << c.x;
}

TEST(NumberFormat, FixedWidthCells) {
  struct Case {
    double x;
    int width;
    char fill;
    const char* text;
  };
  const Case cases[] = {
      {1234.5, 12, ' ', "      1234.5"},
      {5, 3, '-', "--5"},
      {2.5, 5, ' ', "  2.5"},  // "." whatever the user's separator
      {0.12345678912345, 12, ' ', "0.1234567891"},
      {0.10000000001, 5, ' ', "  0.1"},  // zeros and the point dropped after rounding
      {1234.56789, 6, ' ', "1234.6"},
      {1234.56789, 4, ' ', "1234"},  // no room for decimals: cut to the cell
      {0.00000012345, 12, ' ', "1.23450e-007"},
      {-0.00000012345678, 12, ' ', "-1.2346e-007"},
      {12345678901.25, 12, '-', "-12345678901"},
      {12345678901.75, 12, ' ', " 12345678902"},
      {-123456.789012345, 12, ' ', " -123456.789"},
  };
  MessageRecorder recorder;
  for (const Case& c : cases) EXPECT_EQ(FormatFixedWidth(c.x, c.width, c.fill), c.text) << c.x;
  EXPECT_TRUE(recorder.texts.empty());
}

TEST(NumberFormat, FixedWidthIntegerPartTooWideShowsMessage) {
  MessageRecorder recorder;
  EXPECT_EQ(FormatFixedWidth(123456789012345.0, 12, ' '), "          ");
  EXPECT_EQ(FormatFixedWidth(1234, 3, '-'), "          ");
  ASSERT_EQ(recorder.texts.size(), 2u);
  EXPECT_EQ(recorder.texts[0], "Число превышает размер таблицы!");
}

TEST(NumberFormat, ParseTypedNumbers) {
  struct Case {
    const char* text;
    double number;
    double money;
  };
  const Case cases[] = {
      {" 1,23456 ", 1.2346, 1.23},
      {"\t3,5\t", 3.5, 3.5},
      {"10,126", 10.126, 10.13},
      {"0,00009", 0, 0},
      {"0,009", 0.009, 0},
      {"0,01", 0.01, 0.01},
      {"-5", 0, 0},
      {"1e3", 1000, 1000},
      {"12abc", 12, 12},
      {"1.5e", 1.5, 1.5},
      {"", 0, 0},
      {"abc", 0, 0},
      {"\xC0\xC1\xFF", 0, 0},
      {"\xB9" "5", 0, 0},
      {"inf", 0, 0},
      {"nan", 0, 0},
      {"0x1A", 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseNumber(c.text), c.number) << c.text;
    EXPECT_EQ(ParseMoney(c.text), c.money) << c.text;
  }
}

TEST(NumberFormat, RoundingsThroughText) {
  EXPECT_EQ(Round2(-3.14159), -3.14);
  EXPECT_EQ(Round2(0.004), 0);
  EXPECT_EQ(Round4(1.23456), 1.2346);
  EXPECT_EQ(Round4(0.00005), 0);
  EXPECT_EQ(Round4(-2), 0);
  EXPECT_EQ(Round12(1.0000000000004), 1.0);
  EXPECT_EQ(Round12(-0.1234567890126), -0.123456789013);
  EXPECT_EQ(RoundMoney(5.556), 5.56);
  EXPECT_EQ(RoundMoney(0.009), 0);
  EXPECT_EQ(RoundMoney(-10), 0);
}

TEST(NumberFormat, PercentDrop) {
  EXPECT_EQ(PercentDrop(200, 150, false), 25);
  EXPECT_EQ(PercentDrop(100, 150, false), -50);
  EXPECT_EQ(PercentDrop(0, 10, false), -100);
  EXPECT_EQ(PercentDrop(-5, 3, false), -100);
  EXPECT_EQ(PercentDrop(0, 0, false), 0);
  EXPECT_EQ(PercentDrop(3, 1, true), 66.67);
  EXPECT_NEAR(PercentDrop(3, 1, false), 66.6667, 1e-4);
}
