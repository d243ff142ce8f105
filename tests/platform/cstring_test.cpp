#include "platform/text/cstring.h"

#include <gtest/gtest.h>

#include "platform/text/cp1251.h"

TEST(CString, CyrillicCase) {
  CString s("ёлка Ёж");
  s.MakeUpper();
  EXPECT_EQ(s, "ЁЛКА ЁЖ");
  s.MakeLower();
  EXPECT_EQ(s, "ёлка ёж");
  EXPECT_EQ(CString("Ёж").CompareNoCase("ёЖ"), 0);
  // A part in lower case found in any case, anywhere, and only whole.
  EXPECT_TRUE(cp1251::ContainsNoCase("Старый ЁЖ", "ёж"));
  EXPECT_TRUE(cp1251::ContainsNoCase("ёж", "ёж"));
  EXPECT_TRUE(cp1251::ContainsNoCase("ЁЖ", ""));
  EXPECT_FALSE(cp1251::ContainsNoCase("Ё", "ёж"));
  EXPECT_FALSE(cp1251::ContainsNoCase("ежик", "ёж"));
  EXPECT_TRUE(cp1251::ContainsNoCase("ЁЁЖ", "ёж"));    // found after a start that fails
  EXPECT_FALSE(cp1251::ContainsNoCase("жЁЖ", "ёжи"));  // a start whose part runs past the end
}

TEST(CString, Pieces) {
  const CString s("Абв,где");
  EXPECT_EQ(s.GetLength(), 7);
  EXPECT_EQ(s.Left(3), "Абв");
  EXPECT_EQ(s.Left(99), s);
  EXPECT_EQ(s.Left(-1), "");
  EXPECT_EQ(s.Right(3), "где");
  EXPECT_EQ(s.Mid(4), "где");
  EXPECT_EQ(s.Mid(2, 3), "в,г");
  EXPECT_EQ(s.Mid(10), "");
  EXPECT_EQ(s.Find(','), 3);
  EXPECT_EQ(s.Find("где"), 4);
  EXPECT_EQ(s.Find("x"), -1);
  EXPECT_EQ(s.Find(',', 4), -1);
  EXPECT_EQ(s.ReverseFind('д'), 5);
  EXPECT_EQ(s.FindOneOf(",д"), 3);
  EXPECT_EQ(CString("123abc").SpanIncluding("0123456789"), "123");
  EXPECT_EQ(CString("abc;d").SpanExcluding(";"), "abc");
}

TEST(CString, Editing) {
  CString s("a;b;;c");
  EXPECT_EQ(s.Replace(";", ", "), 3);
  EXPECT_EQ(s, "a, b, , c");
  EXPECT_EQ(s.Remove(' '), 3);
  EXPECT_EQ(s, "a,b,,c");
  EXPECT_EQ(s.Replace(',', '.'), 3);
  EXPECT_EQ(s.Insert(0, "x"), 7);
  EXPECT_EQ(s.Delete(1, 2), 5);
  EXPECT_EQ(s, "xb..c");
  EXPECT_EQ(s.Delete(3, 100), 3);
  EXPECT_EQ(s, "xb.");

  // Replacements no longer than what they replace, made in place: hits at both ends,
  // side by side and overlapping (taken from the left), and a pattern from the text itself.
  const struct {
    const char *text, *from, *to, *result;
    int count;
  } shorter[] = {{" ОБЛАСТЬ, Г, ОБЛАСТЬ, ", " ОБЛАСТЬ, ", " ОБЛ., ", " ОБЛ., Г, ОБЛ., ", 2},
                 {"abab", "ab", "x", "xx", 2},
                 {"aaa", "aa", "b", "ba", 1},
                 {"xaay", "a", "", "xy", 2},
                 {"abc", "abc", "xyz", "xyz", 1},
                 {"abc", "d", "", "abc", 0}};
  for (const auto& c : shorter) {
    CString text(c.text);
    EXPECT_EQ(text.Replace(c.from, c.to), c.count) << c.text;
    EXPECT_EQ(text, c.result) << c.text;
  }
  CString own("abcabc");
  EXPECT_EQ(own.Replace(own.GetString() + 3, "x"), 2);
  EXPECT_EQ(own, "xx");

  CString t("  \tтекст \r\n");
  EXPECT_EQ(t.Trim(), "текст");
  CString z("000123");
  EXPECT_EQ(z.TrimLeft('0'), "123");
  CString f;
  f.Format("%s_%.4d.xml", "007707083893", 7);
  EXPECT_EQ(f, "007707083893_0007.xml");
  f.AppendFormat("%.2f", 1.005);
  EXPECT_EQ(f, "007707083893_0007.xml1.00");
}

TEST(Cp1251, EveryByteRoundTripsThroughUnicode) {
  for (int c = 0; c < 256; ++c) {
    const std::string one(1, static_cast<char>(c));
    EXPECT_EQ(cp1251::FromUtf8(cp1251::ToUtf8(one)), one) << c;
    EXPECT_EQ(cp1251::FromUtf16(cp1251::ToUtf16(one)), one) << c;
  }
  EXPECT_EQ(cp1251::ToUtf8("Ёё№"), "\xD0\x81\xD1\x91\xE2\x84\x96");
  EXPECT_EQ(cp1251::FromUtf16(u"Ж€\u4E2D"), "Ж\x88?");
  EXPECT_EQ(cp1251::FromUtf16(u"a\U0001F600b"), "a?b");
  EXPECT_EQ(cp1251::FromUtf8("\xE4\xB8\xAD\xFFz"), "??z");
  // Beside the code page's ranges, a lead byte without its continuation; an overlong
  // form (a zero, "../", a three-byte "/") and a surrogate decode to nothing, byte by byte.
  EXPECT_EQ(cp1251::FromUtf8("\xD2\x91\xD2\x92\xE2\x84\xA2\xE2\x84\xA3\xE1\xBF\xBF"), "\xB4?\x99??");
  EXPECT_EQ(cp1251::FromUtf8("\xD0z\xD0"), "?z?");
  EXPECT_EQ(cp1251::FromUtf8(std::string_view("\xC0\x80", 2)), "??");
  EXPECT_EQ(cp1251::FromUtf8("\xC0\xAE\xC0\xAE\xC0\xAF"), "??????");
  EXPECT_EQ(cp1251::FromUtf8("\xE0\x80\xAF\xED\xA0\x80"), "??????");
  for (const char* overlong : {"\xC0\xAE", "\xC1\xBF", "\xE0\x80\xAF", "\xF0\x80\x80\xAF", "\xED\xA0\x80"})
    EXPECT_FALSE(cp1251::IsValidUtf8(overlong)) << overlong;
  EXPECT_TRUE(cp1251::IsValidUtf8("\xD0\x81\xE2\x84\x96\xF0\x9F\x98\x80"));
}

// A text another program saved in UTF-8: taken only when well formed and beyond ASCII,
// converted as FromUtf8 converts it, and lossless exactly when it comes back byte for
// byte, the mark at its start left out.
TEST(Cp1251, Utf8TextIsJudgedAsItsWayBack) {
  const std::string cyrillic = cp1251::ToUtf8("<Файл ТипИнф=\"РЕЕСТРМСП\"> №5 «ДЕЛЬТА» Ёё ?");
  const struct {
    std::string bytes;
    bool utf8, lossless;
  } cases[] = {
      {"plain ASCII <a b=\"1\"/>", false, false},
      {"<Файл> в cp1251", false, false},
      {cyrillic, true, true},
      {"\xEF\xBB\xBF" + cyrillic, true, true},
      {cyrillic + "\xC7\xA2", true, false},            // a letter cp1251 lacks
      {cyrillic + "\xF0\x9F\x98\x80 end", true, false},  // beyond the basic plane
      {cyrillic + "\xE2\x82\xAC", true, true},          // the euro sign has its byte
      {cyrillic + " \xD0", false, false},               // cut short at the end
      {cyrillic + "\xC0\xAE", false, false},            // overlong
      {"ab\xD0\xB0\xE0\xB0", false, false},           // cp1251 after a UTF-8 letter
  };
  for (const auto& c : cases) {
    // out's room is that of a longer text read before.
    std::string out(c.bytes.size() + 50, 'x');
    bool lossless = false;
    EXPECT_EQ(cp1251::IsUtf8Text(c.bytes, out, lossless), c.utf8) << c.bytes;
    if (!c.utf8) {
      EXPECT_TRUE(out.empty() || out == std::string(c.bytes.size() + 50, 'x')) << c.bytes;
      continue;
    }
    const std::string_view text = std::string_view(c.bytes).substr(c.bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0);
    EXPECT_EQ(out, cp1251::FromUtf8(text)) << c.bytes;
    EXPECT_EQ(lossless, c.lossless) << c.bytes;
    EXPECT_EQ(lossless, cp1251::ToUtf8(out) == text) << c.bytes;
  }
}

#include "platform/text/exponent_form.h"

TEST(ExponentForm, WidensToThreeDigits) {
  EXPECT_EQ(ThreeDigitExponent("1.23450e-07"), "1.23450e-007");
  EXPECT_EQ(ThreeDigitExponent("1E+20"), "1E+020");
  EXPECT_EQ(ThreeDigitExponent("1e-300"), "1e-300");
  EXPECT_EQ(ThreeDigitExponent("12.5"), "12.5");
}
