#include "common/xml_value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <iomanip>
#include <iterator>
#include <random>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "common/number_format.h"
#include "common/xml_file.h"

#include "test_support.h"

// Failures show the local time rather than the bytes of the value.
static void PrintTo(const CTime& t, std::ostream* os) { *os << t.Format("%d.%m.%Y %H:%M:%S").GetString(); }

namespace {

// An element E whose attribute A holds the text.
struct OneAttr {
  explicit OneAttr(const char* text) { e = doc.append_child("E"); e.append_attribute("A").set_value(text); }
  pugi::xml_document doc;
  pugi::xml_node e;
};

// A document parsed from the text (UTF-8 in the literal stays as it is).
struct Parsed {
  explicit Parsed(const char* text) { EXPECT_TRUE(doc.load_string(text)); root = doc.document_element(); }
  pugi::xml_document doc;
  pugi::xml_node root;
};

const char* Utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

}  // namespace

TEST(XmlValue, AttrIntegers) {
  struct Case { const char* text; int32_t asInt; uint16_t asShort; int32_t shortReturn; };
  const Case cases[] = {
      {"42", 42, 42, 42},
      {" -7x", -7, 65529, -7},
      {"+15", 15, 15, 15},
      {"12,5", 12, 12, 12},
      {"70000", 70000, 4464, 70000},
      {"-1", -1, 65535, -1},
      {"0x10", 0, 0, 0},  // decimal only
      {"99999999999", INT32_MAX, 65535, INT32_MAX},
      {"-99999999999", INT32_MIN, 0, INT32_MIN},
      {"2147483648", INT32_MAX, 65535, INT32_MAX},
      {"-2147483648", INT32_MIN, 0, INT32_MIN},
      {"-", 0, 0, 0},
      {"--5", 0, 0, 0},
      {"", 0, 0, 0},
      {"abc", 0, 0, 0},
      {"\xC0\xC1" "5", 0, 0, 0},
  };
  for (const Case& c : cases) {
    OneAttr a(c.text);
    int32_t i = 99, l = 99;
    uint16_t s = 99;
    EXPECT_EQ(XmlAttrInt("A", &i, a.e), c.asInt) << c.text;
    EXPECT_EQ(i, c.asInt) << c.text;
    EXPECT_EQ(XmlAttrLong("A", &l, a.e), c.asInt) << c.text;
    EXPECT_EQ(XmlAttrShort("A", &s, a.e), c.shortReturn) << c.text;
    EXPECT_EQ(s, c.asShort) << c.text;
  }
}

TEST(XmlValue, MissingAttributesOverwriteTheOutput) {
  OneAttr a("5");
  CString text = "old";
  int32_t i = 9;
  uint16_t s = 9;
  double d = 9;
  CTime t = 9, strict = 9, time = 9;
  EXPECT_EQ(XmlAttrStr("B", &text, a.e), "");
  EXPECT_EQ(text, "");
  XmlAttrInt("B", &i, a.e);
  XmlAttrShort("B", &s, a.e);
  XmlAttrDouble("B", &d, a.e);
  XmlAttrDate("B", &t, a.e);
  XmlAttrDateStrict("B", &strict, a.e);
  XmlAttrTime("B", &time, a.e);
  EXPECT_EQ(i, 0);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(d, 0.0);
  EXPECT_EQ(t, CTime(0));
  EXPECT_EQ(strict, CTime(0));
  EXPECT_EQ(time, CTime(0));
}

TEST(XmlValue, AttrDoubleAcceptsCommaAndRoundsByMagnitude) {
  struct Case { const char* text; double expected; };
  const Case cases[] = {
      {"0,5", 0.5},
      {"", 0.0},
      {"-20000.5", -20000.5},
      {"0.1", 0.1},
      {"0.33333333333333", std::strtod("0.333333333333", nullptr)},     // 12 decimals
      {"15999.1234567890123", std::strtod("15999.123456789012", nullptr)},
      {"16000.1234567890123", std::strtod("16000.123456789", nullptr)},  // 9 decimals
      {"16000000.123456789", std::strtod("16000000.123457", nullptr)},  // 6 decimals
      {"1e3", 1000.0},
      {"12abc", 12.0},
      {"abc", 0.0},
      {"\xCD\xEE\xEB\xFC", 0.0},
  };
  for (const Case& c : cases) {
    OneAttr a(c.text);
    double d = 9;
    XmlAttrDouble("A", &d, a.e);
    EXPECT_EQ(d, c.expected) << c.text;
  }
}

TEST(XmlValue, ParseDateText) {
  struct Case { const char* text; CTime expected; };
  const Case cases[] = {
      {"17.05.2021", Midnight(2021, 5, 17)},
      {"2021-05-17", Midnight(2021, 5, 17)},
      {"01.01.1971", Midnight(1971, 1, 1)},
      {"31.12.2034", Midnight(2034, 12, 31)},
      {"31.02.2021", Midnight(2021, 3, 3)},  // the day is not tested against the month
      {"17.05.1970", 0},
      {"1970-05-17", 0},
      {"01.01.2035", 0},
      {"00.05.2021", 0},
      {"17.13.2021", 0},
      {"-1.05.2021", 0},   // a negative piece is read as 16-bit unsigned
      {"17.05.-021", 0},
      {"17.5.2021", 0},
      {"2021-05-17T00:00:00", 0},
      {"", 0},
      {"ab.cd.efgh", 0},
      {"\xC0\xC1.\xC2\xC3.\xC4\xC5\xC6\xC7", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseDateText(c.text), c.expected) << c.text;
}

TEST(XmlValue, ParseIsoDate) {
  struct Case { const char* text; CTime expected; };
  const Case cases[] = {
      {"2021-05-17", Midnight(2021, 5, 17)},
      {"2021-05-17T00:00:00", Midnight(2021, 5, 17)},
      {"1990-01-01", Midnight(1990, 1, 1)},
      {"2021-02-31", Midnight(2021, 3, 3)},
      {"1989-12-31", 0},
      {"2039-01-01", 0},
      {"2021-13-01", 0},
      {"2021-05-00", 0},
      {"2021", 0},
      {"", 0},
      {"\xC0\xC1\xC2\xC3-\xC4\xC5-\xC6\xC7", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseIsoDate(c.text), c.expected) << c.text;
}

TEST(XmlValue, AttrDatesAndTimes) {
  struct Case { const char* text; CTime date, strict, time; };
  const Case cases[] = {
      {"17.05.2021", Midnight(2021, 5, 17), Midnight(2021, 5, 17), 0},
      {"31.04.2021", Midnight(2021, 5, 1), Midnight(2021, 5, 1), 0},
      {"01.01.1970", 0, 0, 0},
      {"1.1.2020", 0, 0, CTime(2000, 1, 1, 1, 0, 20)},  // eight characters, read as a time
      {"01.01.1900", 0, -1, 0},  // no time value holds it
      {"2021-05-17", Midnight(2021, 5, 17), -1, 0},  // strict reads year 5
      {"08:30:00", 0, 0, CTime(2000, 1, 1, 8, 30, 0)},
      {"25:00:00", 0, 0, CTime(2000, 1, 2, 1, 0, 0)},  // no range test
      {"8:30", 0, 0, 0},
      {"\xC0\xC1:\xC2\xC3:\xC4\xC5", 0, 0, CTime(2000, 1, 1, 0, 0, 0)},
  };
  for (const Case& c : cases) {
    OneAttr a(c.text);
    CTime date = 9, strict = 9, time = 9;
    XmlAttrDate("A", &date, a.e);
    XmlAttrDateStrict("A", &strict, a.e);
    XmlAttrTime("A", &time, a.e);
    EXPECT_EQ(date, c.date) << c.text;
    EXPECT_EQ(strict, c.strict) << c.text;
    EXPECT_EQ(time, c.time) << c.text;
  }
}

TEST(XmlValue, ChildReaders) {
  Parsed p(
      "<R><T>  abc  </T><Tab>\tabc\t</Tab><Empty/><I> 12,5</I><D> 1 234,5 </D><D2> 2,5 </D2>"
      "<F>0.1234567890123456</F><Date>17.05.2021</Date><Iso>2021-05-17T10:00:00</Iso>"
      "<T>second</T></R>");
  EXPECT_EQ(XmlChildText(p.root, "T"), "abc");  // the first child of the name
  EXPECT_EQ(XmlChildText(p.root, "Tab"), "\tabc\t");
  EXPECT_EQ(XmlChildText(p.root, "Empty"), "");
  EXPECT_EQ(XmlChildText(p.root, "None"), "");
  EXPECT_EQ(XmlChildInt(p.root, "I"), 12);
  EXPECT_EQ(XmlChildLong(p.root, "I"), 12);
  EXPECT_EQ(XmlChildInt(p.root, "None"), 0);
  EXPECT_EQ(XmlChildDouble(p.root, "D"), 1.0);
  EXPECT_EQ(XmlChildDouble(p.root, "D2"), 2.5);
  EXPECT_EQ(XmlChildDouble(p.root, "F"), 0.1234567890123456);  // no rounding
  EXPECT_EQ(XmlChildDouble(p.root, "None"), 0.0);
  EXPECT_EQ(XmlChildDate(p.root, "Date"), Midnight(2021, 5, 17));
  EXPECT_EQ(XmlChildDate(p.root, "Iso"), CTime(0));
  EXPECT_EQ(XmlChildIsoDate(p.root, "Iso"), Midnight(2021, 5, 17));
  EXPECT_EQ(XmlChildIsoDate(p.root, "None"), CTime(0));
}

TEST(XmlValue, Utf8Readers) {
  Parsed p(Utf8(u8"<R Имя=\"Ёлка \u6F22\" Н=\"70000\"><T>  Ёж  </T></R>"));
  CString text;
  int32_t i = 9;
  uint16_t s = 9;
  EXPECT_EQ(XmlAttrStrUtf8("Имя", &text, p.root), "Ёлка ?");
  EXPECT_EQ(XmlAttrIntUtf8("Н", &i, p.root), 70000);
  EXPECT_EQ(XmlAttrShortUtf8("Н", &s, p.root), 70000);
  EXPECT_EQ(s, 4464);
  EXPECT_EQ(XmlAttrStrUtf8("Нет", &text, p.root), "");
  EXPECT_EQ(XmlChildText(p.root, "T", 1), "Ёж");
  EXPECT_EQ(XmlChildText(p.root, "T", 2), Utf8(u8"Ёж"));  // only exactly 1 converts
}

TEST(XmlValue, CodePages) {
  EXPECT_EQ(ConvertCodePage("Ёлка №1", CP_1251, CP_UTF8), Utf8(u8"Ёлка №1"));
  EXPECT_EQ(ConvertCodePage(Utf8(u8"Ёлка №1 \u6F22"), CP_UTF8, CP_1251), "Ёлка №1 ?");
  EXPECT_EQ(ConvertCodePage("\xFF\xC0", CP_UTF8, CP_1251), "??");  // malformed UTF-8
  EXPECT_EQ(ConvertCodePage("Ёж", CP_1251, CP_1251), "Ёж");
  EXPECT_EQ(ConvertCodePage("Ёж", 866, CP_UTF8), "");
  EXPECT_EQ(ConvertCodePage("", CP_1251, CP_UTF8), "");
  EXPECT_EQ(ConvertCodePage(nullptr, CP_1251, CP_UTF8), "");
  EXPECT_EQ(WideToString(u"Ёж \u6F22"), "Ёж ?");
}

// Number words that glibc's strtod would take ("nan", "inf", hex) read as the original's
// C library reads them: as far as their leading decimal digits go.
TEST(XmlValue, DoublesReadOnlyDecimalDigits) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string("<E a=\"nan\" b=\"inf\" c=\"0x1A\" d=\"2,5e1\"><C> 0x10 </C></E>"));
  const pugi::xml_node e = doc.child("E");
  double v = -1;
  XmlAttrDouble("a", &v, e);
  EXPECT_EQ(v, 0.0);
  XmlAttrDouble("b", &v, e);
  EXPECT_EQ(v, 0.0);
  XmlAttrDouble("c", &v, e);
  EXPECT_EQ(v, 0.0);
  XmlAttrDouble("d", &v, e);
  EXPECT_EQ(v, 25.0);
  EXPECT_EQ(XmlChildDouble(e, "C"), 0.0);
}

// A number beyond the double range reads as 0, as "inf" does, and no writer puts "inf"
// or "nan" into a file: such a value would read back as 0 anyway.
TEST(XmlValue, NumbersBeyondTheDoubleRangeReadAndWriteAsZero) {
  for (const char* text : {"1e999", "-1e999", "1.5e400", " 1e999 "}) {
    SCOPED_TRACE(text);
    OneAttr a(text);
    double v = -1;
    XmlAttrDouble("A", &v, a.e);
    EXPECT_EQ(v, 0.0);
    EXPECT_EQ(ParseNumber(text), 0.0);
    EXPECT_EQ(AtofDecimal(text), 0.0);
  }
  for (double value : {HUGE_VAL, -HUGE_VAL, std::nan("")}) {
    OneAttr a("");
    XmlSetDouble(a.e.attribute("A"), value);
    EXPECT_STREQ(a.e.attribute("A").value(), "0");
    EXPECT_EQ(FormatNumberDot(value), "0");
    EXPECT_EQ(FormatCommaMoney(value), "0");
  }
}

// An element's index gives what the element gives, for present, absent, empty and
// repeated names, names sharing their first characters, their length and last character
// (and so their bucket), names of 255 characters and more, and for an element with more
// attributes than its table takes; it has an attribute when the element does.
TEST(XmlValue, IndexedElementReadsAsTheElement) {
  std::string many = "<E";
  for (int i = 0; i < 70; ++i) many += " A" + std::to_string(i) + "=\"" + std::to_string(i) + ".5\"";
  many += "/>";
  const std::string longName(300, 'L');
  const std::string fewText = "<E N=\"abc\" I=\" -7x\" S=\"70000\" D=\"0,1\" T=\"17.05.2021\" X=\"31.04.2021\""
                              " H=\"08:30:00\" N2=\"\" ABC1=\"a\" ABC2=\"b\" AB=\"c\" org_name=\"n\" org_rsh=\"1\""
                              " org_ksh=\"2\" org_ruk_name_ip=\"3\" abcXe=\"4\" " +
                              longName + "=\"5\" " + longName.substr(0, 255) + "=\"6\" />";
  Parsed few(fewText.c_str());
  Parsed lots(many.c_str());
  EXPECT_EQ(xml_index::Bucket("abcXe"), xml_index::Bucket("abcYe"));
  const std::vector<std::string> names = {
      "N",       "I",        "S",        "D",         "T",         "X",       "H",
      "N2",      "ABC1",     "ABC2",     "ABC",       "AB",        "A",       "ABC3",
      "missing", "",         "A0",       "A33",       "A69",       "A70",     "org_name",
      "org_nam", "org_name2", "org_rsh", "org_ksh",   "org_bik",   "org_ruk_name_ip",
      "org_ruk_name_rp", "abcXe", "abcYe", longName, longName + "L", longName.substr(0, 299),
      longName.substr(0, 255), longName.substr(0, 254)};
  for (const pugi::xml_node& e : {few.root, lots.root}) {
    const XmlAttrIndex index(e);
    for (const std::string& text : names) {
      const char* name = text.c_str();
      CString s1, s2;
      int32_t i1, i2;
      uint16_t u1, u2;
      double d1, d2;
      CTime t1, t2, t3, t4, t5, t6;
      EXPECT_EQ(index.has_attribute(name), static_cast<bool>(e.attribute(name))) << name;
      EXPECT_EQ(XmlAttrStr(name, &s1, e), XmlAttrStr(name, &s2, index)) << name;
      EXPECT_EQ(XmlAttrInt(name, &i1, e), XmlAttrInt(name, &i2, index)) << name;
      EXPECT_EQ(XmlAttrShort(name, &u1, e), XmlAttrShort(name, &u2, index)) << name;
      EXPECT_EQ(XmlAttrInt16(name, e), XmlAttrInt16(name, index)) << name;
      XmlAttrDouble(name, &d1, e);
      XmlAttrDouble(name, &d2, index);
      EXPECT_EQ(d1, d2) << name;
      XmlAttrDate(name, &t1, e);
      XmlAttrDate(name, &t2, index);
      XmlAttrDateStrict(name, &t3, e);
      XmlAttrDateStrict(name, &t4, index);
      XmlAttrTime(name, &t5, e);
      XmlAttrTime(name, &t6, index);
      EXPECT_EQ(t1, t2) << name;
      EXPECT_EQ(t3, t4) << name;
      EXPECT_EQ(t5, t6) << name;
    }
  }
  Parsed repeated("<E A=\"1\" A=\"2\"/>");
  EXPECT_STREQ(XmlAttrIndex(repeated.root).attribute_text("A"), "1");
  EXPECT_STREQ(XmlAttrIndex(pugi::xml_node()).attribute_text("A"), "");
  EXPECT_FALSE(XmlAttrIndex(pugi::xml_node()).has_attribute("A"));
  // An attribute made without a name does not end the list.
  pugi::xml_document made;
  pugi::xml_node e = made.append_child("E");
  e.append_attribute("A") = "1";
  e.append_attribute("") = "x";
  e.append_attribute("B") = "2";
  EXPECT_STREQ(XmlAttrIndex(e).attribute_text("B"), "2");
}

// A table's fields of an element are its first attribute of each name, as pugixml's
// lookup gives it: for names in any order, repeated, empty, made of entities, sharing
// their first characters, longer than a table name takes, unknown to the table, made
// without a name, and for more attributes than a table holds names. ForEach gives the
// names the element has, in the table's order.
TEST(XmlValue, GatheredFieldsAreTheFirstAttributeOfEachName) {
  const char* const names[] = {"M", "M1", "M12", "_N", "NAMEV", "ABCDEFGH", "K", "KO"};
  const XmlAttrTable table(names);
  std::string many = "<E";
  for (int i = 0; i < 70; ++i) many += " A" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
  many += " M=\"last\"/>";
  const std::string elements[] = {
      "<E/>",
      "<E M=\"1\" M1=\"2\" M12=\"3\" _N=\"4\" NAMEV=\"5\" ABCDEFGH=\"6\" K=\"7\" KO=\"8\"/>",
      "<E KO=\"8\" K=\"7\" ABCDEFGH=\"6\" NAMEV=\"5\" _N=\"4\" M12=\"3\" M1=\"2\" M=\"1\"/>",
      "<E M1=\"a\" M=\"\" M1=\"b\" M=\"c\" K=\"\" K=\"d\"/>",
      "<E NAMEV=\"&amp;&lt;&#49;&#x32;\" M=\" 1,5 \" _N=\"&quot;\"/>",
      "<E MM=\"1\" M123=\"2\" ABCDEFGHI=\"3\" ABCDEFG=\"4\" N=\"5\" _=\"6\" m=\"7\" k=\"8\" KO=\"9\"/>",
      many,
  };
  for (const std::string& text : elements) {
    SCOPED_TRACE(text);
    Parsed parsed(text.c_str());
    const XmlAttrFields fields(parsed.root, table);
    std::vector<std::pair<size_t, std::string>> met;
    fields.ForEach([&](size_t at, const char* value) { met.emplace_back(at, value); });
    std::vector<std::pair<size_t, std::string>> expected;
    for (size_t at = 0; at < std::size(names); ++at) {
      const pugi::xml_attribute a = parsed.root.attribute(names[at]);
      EXPECT_EQ(fields.has(at), static_cast<bool>(a)) << names[at];
      if (a) expected.emplace_back(at, a.value());
    }
    EXPECT_EQ(met, expected);
  }
  EXPECT_EQ(table.Find("ABCDEFGH"), 5);
  EXPECT_EQ(table.Find("ABCDEFGHI"), -1);
  EXPECT_EQ(table.Find("KO"), 7);
  EXPECT_EQ(table.Find("O"), -1);
  // An attribute made without a name does not end the walk.
  pugi::xml_document made;
  pugi::xml_node e = made.append_child("E");
  e.append_attribute("") = "x";
  e.append_attribute("K") = "2";
  std::string k;
  XmlAttrFields(e, table).ForEach([&](size_t at, const char* value) { k = std::to_string(at) + value; });
  EXPECT_EQ(k, "62");
  EXPECT_FALSE(XmlAttrFields(pugi::xml_node(), table).has(0));
}

// Each child reader of the child index gives what it gives of the element itself, also
// for repeated and absent names, text around the children and more names than the table holds.
TEST(XmlValue, ChildIndexReadsAsTheElement) {
  std::string many = "<R>";
  for (int i = 0; i < 70; ++i) many += "<C" + std::to_string(i) + ">" + std::to_string(i) + ",5</C" + std::to_string(i) + ">";
  many += "</R>";
  Parsed few("<R>lead<T>  abc  </T><I> 12,5</I><D> 1 234,5 </D><D2>,5e1</D2><Date>17.05.2021</Date>"
             "<Iso>2021-05-17T10:00:00</Iso><T>second</T><Empty/><!-- note --><I>7</I></R>");
  Parsed lots(many.c_str());
  const char* names[] = {"T", "I", "D", "D2", "Date", "Iso", "Empty", "missing", "", "C0", "C33", "C69", "C70"};
  for (const pugi::xml_node& e : {few.root, lots.root, pugi::xml_node()}) {
    const XmlChildIndex index(e);
    for (const char* name : names) {
      EXPECT_EQ(index.child(name), e.child(name)) << name;
      EXPECT_EQ(XmlChildText(index, name), XmlChildText(e, name)) << name;
      EXPECT_EQ(XmlChildText(index, name, 1), XmlChildText(e, name, 1)) << name;
      EXPECT_EQ(XmlChildInt(index, name), XmlChildInt(e, name)) << name;
      EXPECT_EQ(XmlChildLong(index, name), XmlChildLong(e, name)) << name;
      EXPECT_EQ(XmlChildDouble(index, name), XmlChildDouble(e, name)) << name;
      EXPECT_EQ(XmlChildDate(index, name), XmlChildDate(e, name)) << name;
      EXPECT_EQ(XmlChildIsoDate(index, name), XmlChildIsoDate(e, name)) << name;
    }
  }
  EXPECT_EQ(XmlChildDouble(few.root, "D2"), 5.0);
  EXPECT_EQ(XmlChildDouble(lots.root, "C69"), 69.5);
}

// XmlAttrDouble of texts as files hold them gives, bit for bit, what reading the text and
// rounding it through "%.12f", "%.9f" or "%.6f" by its magnitude gives.
TEST(XmlValue, AttrDoubleEqualsTheTextRounding) {
  std::mt19937_64 random(11);
  const char* formats[] = {"%.14g", "%.3f", "%.15g", "%.17g", "%.1f", "%.13f", "%.2e", "%.0f"};
  int failures = 0;
  for (int i = 0; i < 300000 && failures < 20; ++i) {
    const double scale[] = {1e-6, 1e-2, 1, 1e3, 1e5, 1e8, 1e12};
    const double x = (static_cast<double>(random() % 2000000) - 1000000) / 997.0 * scale[i % 7];
    char text[64];
    std::snprintf(text, sizeof text, formats[(i / 7) % 8], x);
    std::string comma = text;
    std::replace(comma.begin(), comma.end(), '.', ',');
    for (const std::string& form : {std::string(text), comma}) {
      OneAttr a(form.c_str());
      double read = 0;
      XmlAttrDouble("A", &read, a.e);
      const double v = AtofDecimal(std::string(text).c_str());
      const double expected = RoundDecimalsThroughText(v, v < 16000 ? 12 : v < 16000000 ? 9 : 6);
      if (std::bit_cast<uint64_t>(read) == std::bit_cast<uint64_t>(expected)) continue;
      ADD_FAILURE() << form << ": " << std::setprecision(17) << read << " against " << expected;
      ++failures;
    }
  }
}
