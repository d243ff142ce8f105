#include "common/codes.h"

#include <gtest/gtest.h>

#include <set>

TEST(Codes, CheckInn) {
  struct Case {
    const char* inn;
    bool valid;
  };
  const Case cases[] = {
      {"7707083893", true},
      {"7707083894", false},
      {"007707083893", true},  // enterprise key: tested as the 10-digit INN
      {"007707083894", false},
      {"7700000070", true},  // weighted sum modulo 11 is 10: check digit 0
      {"7700000071", false},
      {"500100732259", true},
      {"500100732258", false},  // eleventh digit right, twelfth wrong
      {"500100732269", false},
      {"123456700", true},     // nine characters: a 10-digit INN with a zero in front
      {"12345678943", true},   // eleven characters: a 12-digit INN with a zero in front
      {"77070838", false},
      {"7707083893000", false},
      {"111111111111", false},
      {"000000000000", false},
      {"", false},
      // Anything but digits is refused, even where it would count as a zero digit.
      {"77\xC0" "7083893", false},
      {"ABCDEFGHIJ", false},
      {"../../../../", false},
      {"0000000000 ", false},
      {" 7707083893", false},
      {"-7707083893", false},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckInn(c.inn), c.valid) << c.inn;
  EXPECT_FALSE(CheckInn(nullptr));
}

TEST(Codes, InnOfKey) {
  EXPECT_EQ(InnOfKey("007701234567"), "7701234567");
  EXPECT_EQ(InnOfKey("012345678901"), "012345678901");
  EXPECT_EQ(InnOfKey("7701234567"), "7701234567");
  EXPECT_EQ(InnOfKey("0012"), "0000000012");
  EXPECT_EQ(InnOfKey(""), "0000000000");
}

// Padded with "0" to 12 characters, a longer text kept whole; into a kept text too,
// the text itself included.
TEST(Codes, PadInnLeft) {
  const struct {
    const char *inn, *padded;
  } cases[] = {{"", "000000000000"}, {"5201001236", "005201001236"}, {"520100123468", "520100123468"},
               {"1234567890123", "1234567890123"}};
  CString kept = "a longer text than any INN";
  for (const auto& c : cases) {
    EXPECT_EQ(PadInnLeft(CString(c.inn)), c.padded) << c.inn;
    PadInnLeft(c.inn, kept);
    EXPECT_EQ(kept, c.padded) << c.inn;
  }
  CString own = "77012";
  PadInnLeft(own.str(), own);
  EXPECT_EQ(own, "000000077012");
}

TEST(Codes, IsAllDigits) {
  EXPECT_TRUE(IsAllDigits(""));
  EXPECT_TRUE(IsAllDigits("0123456789"));
  for (const char* text : {"12a", " 1", "1-2", "\xB9" "1", "1\xFF"})
    EXPECT_FALSE(IsAllDigits(text)) << text;
}

class InnSearch : public testing::Test {
 protected:
  void SetUp() override {
    InnSearchPrefix = "77";
    InnSearchIgnoredInns = {"7702235133", "7703000001"};
  }
  void TearDown() override {
    InnSearchPrefix = "";
    InnSearchIgnoredInns.clear();
  }
};

TEST_F(InnSearch, FindsPayerInnBesidePayees) {
  struct Case {
    const char* text;
    bool found;
    const char* inn;
  };
  const Case cases[] = {
      {"Плата за НВОС ИНН 7700000070 КПП 770001001", true, "7700000070"},
      {"Получатель 7702235133 плательщик 7707083893", true, "7707083893"},
      {"ИНН 7707083894", false, "7707083894"},
      {"ИНН 77070838931", false, "77070838931"},
      {"оплата ИНН 7712345", false, ""},         // fewer than 9 characters from the prefix
      {"ИНН 7712345 за 1 кв.", false, "7712345"},  // only seven digits
      {"сч.40770 ИНН 7707083893", false, "770"},  // the prefix first stands inside a number
      {"ИНН \xB9\xB9 7707083893\xFF", true, "7707083893"},
      {"", false, ""},
  };
  for (const Case& c : cases) {
    CString inn = "old";
    EXPECT_EQ(FindInnInText(c.text, inn), c.found) << c.text;
    EXPECT_EQ(inn, c.inn) << c.text;
  }
}

TEST_F(InnSearch, EmptyPrefixFindsNothing) {
  InnSearchPrefix = "";
  CString inn = "old";
  EXPECT_FALSE(FindInnInText("ИНН 7707083893", inn));
  EXPECT_EQ(inn, "");
}

TEST(Codes, ToBase36) {
  struct Case {
    int n;
    const char* text;
  };
  const Case cases[] = {{0, "00"},  {1, "01"},    {10, "0A"}, {35, "0Z"},
                        {36, "10"}, {1295, "ZZ"}, {1296, ""}, {-1, ""}};
  for (const Case& c : cases) EXPECT_EQ(ToBase36(c.n), c.text) << c.n;
}

TEST(Codes, GuidTexts) {
  const CString hyphened = _ret_GUID(true);
  ASSERT_EQ(hyphened.GetLength(), 36);
  for (int i = 0; i < 36; ++i) {
    const char c = hyphened[i];
    if (i == 8 || i == 13 || i == 18 || i == 23)
      EXPECT_EQ(c, '-') << hyphened.GetString();
    else
      EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) << hyphened.GetString();
  }
  // Made in a quick row, as a bulk run gives them: all distinct, all of the plain form.
  std::set<std::string> seen;
  const int count = 2000;
  for (int i = 0; i < count; ++i) {
    const CString plain = _ret_GUID(false);
    ASSERT_EQ(plain.GetLength(), 32);
    ASSERT_EQ(plain.SpanIncluding("0123456789abcdef").GetLength(), 32) << plain.GetString();
    seen.insert(plain.str());
  }
  EXPECT_EQ(seen.size(), static_cast<size_t>(count));
}

TEST(ParseDocNumberTest, WholeNumbersOnly) {
  const struct {
    const char* text;
    int32_t number;
  } cases[] = {{"45", 45}, {" 0 045 ", 45}, {"45б", 0}, {"", 0}, {"000", 0}, {"-5", 0}, {"2147483647", 2147483647}, {"2147483648", 0}};
  for (const auto& c : cases) EXPECT_EQ(ParseDocNumber(c.text), c.number) << c.text;
}

// Past the highest issued; a kept number below 0 is none, and past the largest none is left.
TEST(NextIssuedNumberTest, OnePastTheHighestKept) {
  const struct {
    int32_t highest, next;
  } cases[] = {{0, 1}, {41, 42}, {-1, 1}, {INT32_MIN, 1}, {INT32_MAX - 1, INT32_MAX}, {INT32_MAX, 0}};
  for (const auto& c : cases) EXPECT_EQ(NextIssuedNumber(c.highest), c.next) << c.highest;
}

TEST(NoticeInnTextTest, KeepsTheDigitsOfTheInn) {
  EXPECT_EQ(NoticeInnText("005200000001"), "ИНН 5200000001");
  EXPECT_EQ(NoticeInnText("012345678901"), "ИНН 012345678901");
}
