/*
 * Builds or loads pugixml documents, passes them through the load and save functions and compares
 * the outcome with expected text or bytes. Layout checks go through a real file in a temporary
 * folder, so they see encoding and line ends as they stand on disk. Number checks need no file:
 * they read the attribute's text straight after setting it, first against fixed strings, then
 * against printf over many values. The last tests take the failing paths of loading and saving.
 */
#include "common/xml_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "common/xml_value.h"
#include "platform/sys/file_system.h"
#include "platform/text/exponent_form.h"
#include "test_support.h"

namespace {

// ASSERT macros need a void function, so a failed save or read is only recorded here and the
// caller's comparison still runs on whatever text came back.
std::string SavedText(const pugi::xml_document& doc, const char* indent, XmlLineEnd lineEnd) {
  TempDir dir;
  const std::string path = dir.file("out.xml");
  EXPECT_TRUE(SaveXmlFile(doc, path.c_str(), indent, lineEnd));
  std::string text;
  EXPECT_TRUE(ReadWholeFile(path.c_str(), text));
  return text;
}

}  // namespace

TEST(XmlFile, Cp1251FileRoundTripsByteForByte) {
  struct Case { const char* name; XmlLineEnd lineEnd; };
  for (const Case& c : {Case{"xml/cyrillic_lf.xml", XmlLineEnd::Lf},
                        Case{"xml/cyrillic_crlf.xml", XmlLineEnd::CrLf}}) {
    const std::string path = FixturePath(c.name);
    std::string original;
    ASSERT_TRUE(ReadWholeFile(path.c_str(), original)) << c.name;
    pugi::xml_document doc;
    ASSERT_TRUE(LoadXmlFile(doc, path.c_str())) << c.name;

    const pugi::xml_node obj = doc.child("VORUN").child("OBJ");
    CString name;
    EXPECT_EQ(XmlAttrStr("N", &name, obj), "ООО \"Ёлка\" № 5 «Юг»") << c.name;
    EXPECT_EQ(XmlChildText(obj, "ADR"), "г. Москва, ул. Ленина, д. 1 & 2") << c.name;
    // Indent and line end are given to the save, not taken from the loaded file, so each case must
    // name the ones its fixture was written with.
    EXPECT_EQ(SavedText(doc, "", c.lineEnd), original) << c.name;
  }
}

TEST(XmlFile, NewDocumentLayout) {
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("R");
  root.append_attribute("N").set_value("Ёж <1>");
  root.append_child("E").append_attribute("I").set_value(5);
  // Under CrLf the line feed inside this text becomes \r\n as well: the conversion covers content,
  // not just the breaks between elements.
  root.append_child("T").text().set("строка\nвторая");
  root.append_child("C");

  struct Case { const char* indent; XmlLineEnd lineEnd; const char* expected; };
  const Case cases[] = {
      {"", XmlLineEnd::Lf,
       "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n"
       "<R N=\"Ёж &lt;1>\">\n<E I=\"5\" />\n<T>строка\nвторая</T>\n<C />\n</R>\n"},
      {"\t", XmlLineEnd::CrLf,
       "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n"
       "<R N=\"Ёж &lt;1>\">\r\n\t<E I=\"5\" />\r\n\t<T>строка\r\nвторая</T>\r\n\t<C />\r\n</R>\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(SavedText(doc, c.indent, c.lineEnd), c.expected) << c.indent;
}

TEST(XmlFile, OwnDeclarationNodeIsKept) {
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version").set_value("1.0");
  decl.append_attribute("encoding").set_value("UTF-8");
  doc.append_child("R");
  // A document without a declaration gets the windows-1251 one, as the layout test shows; here the
  // existing node must be the only one written.
  EXPECT_EQ(SavedText(doc, "", XmlLineEnd::Lf), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<R />\n");
}

TEST(XmlFile, DoublesAreWrittenWith14Digits) {
  struct Case { double value; const char* expected; };
  // 16000000.123456 has exactly 14 digits and stays whole, while 123456789012345678 is cut after
  // 1.2345678901234 and the following 5678 rounds the last digit up to 5.
  const Case cases[] = {
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.33333333333333"},
      {-20000.5, "-20000.5"},
      {0.0, "0"},
      {16000000.123456, "16000000.123456"},
      {1e-5, "1e-005"},
      {123456789012345678.0, "1.2345678901235e+017"},
  };
  pugi::xml_document doc;
  pugi::xml_attribute attr = doc.append_child("E").append_attribute("P");
  for (const Case& c : cases) {
    EXPECT_TRUE(XmlSetDouble(attr, c.value));
    EXPECT_STREQ(attr.value(), c.expected);
  }
}

// Every double reads as printf's "%.14g" with a three-digit exponent gives it: the
// values whose shortest text has 14 digits or fewer (laid out from it) and the others
// (rounded), at the edges of the fixed and exponent forms, subnormal, of money, of
// thousandths (laid out from their count) and of random bits.
TEST(XmlFile, DoublesAreWrittenAsPrintfWrites) {
  std::vector<double> values = {0.0, -0.0, 1e14, 99999999999999.0, 100000000000000.0, 1e13, 0.0001, 0.00012345,
                                0.00001, 9.99999999999995e-5, 1.5e-300, 5e-324, 2.2250738585072014e-308,
                                1.7976931348623157e308, 12345678901234.5, 1234567890123.45, 0.30000000000000004,
                                -1e100, 123.0, 1e21, 0.1, 2.5, 1e-310, 0.001, -0.125, 0.0005,
                                99999999999.999, 100000000000.5, 4.75};
  // The fixed seed gives the same values on every run, so a failure can be repeated.
  std::mt19937_64 random(131);
  for (int i = 0; i < 30000; ++i) {
    uint64_t bits = random();
    double any;
    std::memcpy(&any, &bits, sizeof any);
    // Infinities and NaN are left out because they are written as "0", which is not what printf
    // gives.
    if (std::isfinite(any)) values.push_back(any);
    values.push_back(static_cast<double>(static_cast<int64_t>(random() % 100000000000)) / 100);
    // The remainder is unsigned, so it is cast before the subtraction to let it go below zero: a
    // remainder of 0 gives -100000000000.
    values.push_back(static_cast<double>(static_cast<int64_t>(random() % 200000000000000) - 100000000000000) / 1000);
    values.push_back(static_cast<double>(random() % 1000000) * std::pow(10.0, static_cast<int>(random() % 40) - 20));
  }
  pugi::xml_document doc;
  pugi::xml_attribute attr = doc.append_child("E").append_attribute("P");
  for (double value : values) {
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.14g", value);
    ASSERT_TRUE(XmlSetDouble(attr, value));
    ASSERT_EQ(std::string(attr.value()), ThreeDigitExponent(printed)) << printed;
  }
}

TEST(XmlFile, LoadingParsesWithDefaultOptionsAndFailsCleanly) {
  const char text[] = "<R A=\"a\tb\"><![CDATA[x<y]]></R>";
  pugi::xml_document doc;
  ASSERT_TRUE(LoadXmlBuffer(doc, text, sizeof text - 1));
  EXPECT_STREQ(doc.child("R").attribute("A").value(), "a b");
  EXPECT_STREQ(doc.child("R").child_value(), "x<y");

  const char broken[] = "<R><E></R>";
  EXPECT_FALSE(LoadXmlBuffer(doc, broken, sizeof broken - 1));
  TempDir dir;
  EXPECT_FALSE(LoadXmlFile(doc, dir.file("missing.xml").c_str()));
  // The document held R after the first load, so this also shows that no earlier content outlives
  // the failed loads.
  EXPECT_FALSE(doc.first_child());
}

TEST(XmlFile, SaveIntoMissingFolderFails) {
  TempDir dir;
  pugi::xml_document doc;
  doc.append_child("R");
  EXPECT_FALSE(SaveXmlFile(doc, dir.file("no/such/x.xml").c_str()));
}
