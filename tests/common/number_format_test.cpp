#include "common/number_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <random>
#include <string>
#include <vector>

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
      {12, "12,00"},  {1500.5, "1500,50"}, {-0.0004, "0,00"}, {-0.004, "0,00"},
      {-0.0049, "0,00"}, {-1e-13, "0,00"}, {-0.006, "-0,01"}, {-7.1, "-7,10"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(FormatMoney(c.x), c.text) << c.x;
  // An amount just below zero prints as none, not as a debt of nothing.
  EXPECT_EQ(FormatMoneyDot(-0.004), "0.00");
  EXPECT_EQ(FormatMoneyDot(100.1 - 100.1 - 1e-12), "0.00");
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
      {-0.004, "0"},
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

namespace {

// Values of every kind a rounding meets: all magnitudes and signs, random bit patterns
// (subnormals, infinities and undefined values among them), decimal halves and their
// neighbours, exact binary halves, the edges where doubles grow further apart than the
// decimals, and sums, products and shares as the payment calculation forms them.
std::vector<double> RoundingInputs() {
  std::mt19937_64 random(20240521);
  std::uniform_real_distribution<double> unit(1.0, 10.0);
  std::uniform_int_distribution<int> power(-18, 18);
  std::vector<double> values;
  auto add = [&values](double v) {
    values.push_back(v);
    values.push_back(-v);
  };
  for (int i = 0; i < 250000; ++i) add(unit(random) * std::pow(10.0, power(random)));
  for (int i = 0; i < 100000; ++i) values.push_back(std::bit_cast<double>(random()));
  for (int i = 0; i < 100000; ++i) {
    const int decimals = i % 13;
    const double half = (static_cast<double>(random() % 100000000) + 0.5) / std::pow(10.0, decimals);
    add(half);
    add(std::nextafter(half, 0.0));
    add(std::nextafter(half, 1e300));
  }
  for (int i = 0; i < 100000; ++i) add(static_cast<double>(random() % 1000000) + (i % 64) / 64.0);
  for (int n = 0; n <= 15; ++n) {
    for (double edge : {0x1p52 / std::pow(10.0, n), 0x1p53 / std::pow(10.0, n)}) {
      double v = edge;
      for (int step = 0; step < 1500; ++step) v = std::nextafter(v, 0.0);
      for (int step = 0; step < 3000; ++step, v = std::nextafter(v, 1e300)) add(v);
    }
  }
  const double rates[] = {138.8, 2500, 663.2, 52, 1475, 0.1, 4.5, 1.08, 1.9, 2.33, 1.25, 0.7};
  std::uniform_int_distribution<int> mass(0, 5000000);
  for (int i = 0; i < 70000; ++i) {
    const double m = mass(random) * 0.000001 * (1 + i % 1000);
    const double pay = m * rates[i % 12] * rates[(i / 12) % 12] * rates[(i / 144) % 12];
    add(pay);
    add(pay * (1 + i % 91) / 91.0);
    add(m + pay + 0.1 * (i % 7));
  }
  add(0.0);
  values.push_back(std::numeric_limits<double>::infinity());
  values.push_back(std::numeric_limits<double>::quiet_NaN());
  return values;
}

}  // namespace

// The test of record for the roundings without text: for every input and every count of
// decimals the program rounds to, the very bits that printing and reading back give.
TEST(NumberFormat, RoundingsWithoutTextEqualTheTextForms) {
  const std::vector<double> values = RoundingInputs();
  ASSERT_GT(values.size(), 2000000u);
  int failures = 0;
  for (int decimals : {2, 4, 6, 9, 12}) {
    for (double x : values) {
      const double fast = RoundDecimals(x, decimals);
      const double text = RoundDecimalsThroughText(x, decimals);
      if (std::bit_cast<uint64_t>(fast) == std::bit_cast<uint64_t>(text)) continue;
      ADD_FAILURE() << "decimals " << decimals << " of " << std::setprecision(17) << x << ": " << fast
                    << " against " << text;
      if (++failures == 20) return;
    }
  }
  EXPECT_EQ(Round2(0.125), 0.12);  // an exact tie goes to the even digit, as printed
  EXPECT_EQ(Round2(0.375), 0.38);
  EXPECT_TRUE(std::signbit(Round2(-0.004)));
  // Zero is answered without the rounding: both signs as the rounding gives them.
  for (const double zero : {0.0, -0.0})
    for (double (*round)(double) : {Round2, Round9, Round12})
      EXPECT_EQ(std::bit_cast<uint64_t>(round(zero)), std::bit_cast<uint64_t>(RoundDecimalsThroughText(zero, 2)));
}

// Number texts as files and users give them read exactly as strtod reads them, a decimal
// comma taken for the point.
TEST(NumberFormat, NumberTextsReadAsStrtod) {
  std::mt19937_64 random(7);
  const char* formats[] = {"%.17g", "%.12f", "%.3e", "%+.6f", " %.9g", "%.2f", "%.0f"};
  int failures = 0;
  for (int i = 0; i < 100000 && failures < 20; ++i) {
    const double x = i % 2 ? std::bit_cast<double>(random()) : (random() % 100000000) / 1000.0;
    if (!std::isfinite(x)) continue;
    char text[400];
    std::snprintf(text, sizeof text, formats[i % 7], x);
    std::string comma = text;
    std::replace(comma.begin(), comma.end(), '.', ',');
    const double expected = std::strtod(text, nullptr);
    for (const std::string& form : {std::string(text), comma, std::string(text) + "xyz"}) {
      const double read = ReadDecimalText(form.c_str(), true);
      if (std::bit_cast<uint64_t>(read) == std::bit_cast<uint64_t>(expected)) continue;
      ADD_FAILURE() << form << ": " << std::setprecision(17) << read << " against " << expected;
      ++failures;
    }
  }
  EXPECT_EQ(ReadDecimalText("1,5", false), 1);
  EXPECT_EQ(ReadDecimalText("+-5", true), 0);
  EXPECT_EQ(ReadDecimalText("1e-400", true), 0);
  EXPECT_EQ(ReadDecimalText("-1e999", true), 0);
}

// The one-step reading of short numbers gives strtod's double bit for bit, at the edges
// of where it applies (2^53, 10^22, sixteen digits, leading and trailing zeros) and past them.
TEST(NumberFormat, ShortNumbersReadAsStrtod) {
  const char* const texts[] = {
      "0", "-0", "-0.0", "+0", "0.1", "0,1", " 1.5", "\t2.5", "+3.25", "-7", "5.", ".5", "-.5", "00012.50",
      "0.05", "1.05", "9007199254740992", "9007199254740993", "-9007199254740993", "1234567890123456",
      "12345678901234567", "123456789012345678", "0.1234567890123456", "0.12345678901234567", "1e22", "1e23",
      "1e-22", "1e-23", "9007199254740991e22", "9007199254740991e-22", "0.000000000000000000000001",
      "1.000000000000000000001", "1.500000000000", "3.14159265358979323846", "1E+5", "1e", "1e+", "1e-",
      "0.1e1", "100e-2", "1,5e3", "2.5e+02", "1e0005", "1e99999999999", "1e-99999999999", "0e999999",
      "-0e-5", "1.7976931348623157e308", "4.9e-324", "2.2250738585072014e-308", "", "  ", "-", "abc",
      "1 234,5", "12abc", "0.3", "2.675", "1234.5678"};
  for (const char* text : texts) {
    std::string dotted = text;
    std::replace(dotted.begin(), dotted.end(), ',', '.');
    const double expected = std::isfinite(std::strtod(dotted.c_str(), nullptr)) ? std::strtod(dotted.c_str(), nullptr) : 0;
    EXPECT_EQ(std::bit_cast<uint64_t>(ReadDecimalText(text, true)), std::bit_cast<uint64_t>(expected)) << text;
  }
  // Random short decimals: up to 17 digits, the point anywhere, leading zeros, exponents
  // around the exact powers.
  std::mt19937_64 random(11);
  int failures = 0;
  for (int i = 0; i < 200000 && failures < 20; ++i) {
    std::string digits = std::to_string(random() % 100000000000000000ull);
    digits.insert(0, random() % 4, '0');
    std::string text = random() % 3 == 0 ? "-" : "";
    const size_t point = random() % (digits.size() + 1);
    text += digits.substr(0, point) + (random() % 2 ? "," : ".") + digits.substr(point);
    if (random() % 2) text += "e" + std::to_string(static_cast<int>(random() % 61) - 30);
    std::string dotted = text;
    std::replace(dotted.begin(), dotted.end(), ',', '.');
    const double expected = std::strtod(dotted.c_str(), nullptr);
    // The reader before the one-step reading: from_chars of the text with a point.
    double before = 0;
    const char* first = dotted.c_str();
    std::from_chars(first, first + dotted.size(), before);
    const double read = ReadDecimalText(text.c_str(), true);
    if (std::bit_cast<uint64_t>(read) == std::bit_cast<uint64_t>(expected) &&
        std::bit_cast<uint64_t>(read) == std::bit_cast<uint64_t>(before))
      continue;
    ADD_FAILURE() << text << ": " << std::setprecision(17) << read << " against " << expected;
    ++failures;
  }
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

// An amount typed into a cell: whole numbers from 0 to 10^12 only; any other text is
// refused and leaves the value as it was.
TEST(NumberFormat, TypedAmounts) {
  const struct {
    const char* text;
    bool taken;
    double value;
  } cases[] = {{"12,5", true, 12.5},    {" 7 ", true, 7},          {"", true, 0},
               {"1e3", true, 1000},     {"+3", true, 3},           {".5", true, 0.5},
               {"-0", true, 0},         {"1000000000000", true, 1e12},
               {"-5", false, 0},        {"abc", false, 0},         {"12abc", false, 0},
               {"1.2.3", false, 0},     {"inf", false, 0},         {"nan", false, 0},
               {"0x1A", false, 0},      {"-", false, 0},           {"99999999999999999999", false, 0},
               {"1e999", false, 0},     {"1000000000001", false, 0}};
  for (const auto& c : cases) {
    double value = 42;
    EXPECT_EQ(ReadTypedAmount(c.text, value), c.taken) << c.text;
    EXPECT_EQ(value, c.taken ? c.value : 42) << c.text;
  }
  double value = 42;
  EXPECT_TRUE(ReadTypedAmount("-5,25", value, true));
  EXPECT_EQ(value, -5.25);
  EXPECT_FALSE(ReadTypedAmount("-1e13", value, true));
  EXPECT_EQ(value, -5.25);
}

// A sum of money: blanks between the digit groups, no exponent, a sign only in front.
TEST(NumberFormat, MoneyTexts) {
  const struct {
    const char* text;
    bool taken;
    double value;
  } cases[] = {{"1 000,50", true, 1000.5}, {" 1\xA0" "000.5 ", true, 1000.5}, {"-1 000", true, -1000},
               {"+3", true, 3},           {"", true, 0},                      {"1e3", false, 42},
               {"1E3", false, 42},        {"1e-5", false, 42},                {"10-5", false, 42},
               {"1,000.5", false, 42},    {"- 5", true, -5},                  {"inf", false, 42},
               {"5-", false, 42},         {"1000000000001", false, 42}};
  for (const auto& c : cases) {
    double value = 42;
    EXPECT_EQ(ReadMoneyText(c.text, value, true), c.taken) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  double value = 42;
  EXPECT_FALSE(ReadMoneyText("-5", value, false));
  EXPECT_EQ(value, 42);
}

// Workbook cells take twelve significant digits: the noise of sums goes, small and
// large values keep their figures.
TEST(NumberFormat, CellNumbersLoseTheNoiseOfSums) {
  double sum = 0;
  for (int i = 0; i < 10; ++i) sum += 99.1;
  EXPECT_NE(sum, 991.0);
  EXPECT_EQ(CellNumber(sum), 991.0);
  EXPECT_EQ(CellNumber(992.640000000001), 992.64);
  EXPECT_EQ(CellNumber(931775.299999999), 931775.3);
  EXPECT_EQ(CellNumber(-0.1 - 0.2), -0.3);
  EXPECT_EQ(CellNumber(0.000012345678901), 0.000012345678901);
  EXPECT_EQ(CellNumber(123456789012.0), 123456789012.0);
  EXPECT_EQ(CellNumber(0.0), 0.0);
}

TEST(NumberFormat, MassesToTheGram) {
  const struct {
    double x;
    const char* text;
  } cases[] = {{0.123456789012, "0.123457"}, {2.0, "2"}, {0.0000004, "0"}, {-0.0000004, "0"}, {12345.5, "12345.5"},
               {1.25, "1.25"}};
  for (const auto& c : cases) {
    CString expected = c.text;
    expected.Replace('.', UserDecimalSeparator());
    EXPECT_EQ(FormatMass(c.x), expected) << c.text;
  }
}
