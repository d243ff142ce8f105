/*
 * Checks when a _VESH_BLOCK counts as filled, which of its fields reach the XML, and what reading
 * restores. Blocks are written under a temporary parent, as STR or _STR depending on a flag, and
 * the tests compare the text or feed it to a second block. Lines travel inside the block as E
 * elements.
 */
#include "model/vesh_block.h"

#include <gtest/gtest.h>

#include "xml_text.h"

namespace {

std::string Written(const _VESH_BLOCK& block, bool second) {
  pugi::xml_document doc;
  pugi::xml_node parent = doc.append_child("OBJ");
  block.write_STR(&parent, second);
  return ElementText(parent.first_child());
}

}  // namespace

// The date 1 January 2000 does not count as set, while one in 2001 does. A non-zero N is enough
// without dates.
TEST(VeshBlockTest, SetOnlyWithContentOrDatesAfter2000) {
  _VESH_BLOCK block;
  block.S = CTime(2000, 1, 1, 0, 0, 0);
  EXPECT_FALSE(block.is_set());
  block.E = CTime(2001, 1, 1, 0, 0, 0);
  EXPECT_TRUE(block.is_set());
  _VESH_BLOCK numbered;
  numbered.N = 1;
  EXPECT_TRUE(numbered.is_set());
}

TEST(VeshBlockTest, PaymentGateAndRoundTrip) {
  _VESH_BLOCK block;
  // PLN alone is not written; it appears below once PLS has a value, together with PLD, whose
  // unset date is written as 01.01.1970.
  block.PLN = 7;
  EXPECT_EQ(Written(block, false), "<_STR PN=\"\" />\n");

  block.PLS = 10;
  block.LS = CTime(2020, 2, 1, 0, 0, 0);
  block.LE = CTime(2024, 12, 31, 0, 0, 0);
  _VESH_LINE line;
  line.C = 5;
  line.G = -1;
  block.lines.push_back(line);
  const std::string text = Written(block, true);
  EXPECT_EQ(text,
            "<STR PN=\"\" LS=\"01.02.2020\" LE=\"31.12.2024\" PLN=\"7\" PLD=\"01.01.1970\" PLS=\"10\">\n"
            "<E C=\"5\" G=\"-1\" />\n</STR>\n");

  ParsedElement str(text.c_str());
  _VESH_BLOCK back;
  ASSERT_TRUE(back.read_STR(str.node()));
  // The text has no attribute for payment, so the reader must work it out from the others.
  EXPECT_EQ(back.payment, 1);
  EXPECT_EQ(back.PLN, 7);
  EXPECT_EQ(back.PLD.GetTime(), 0);
  EXPECT_EQ(back.LS, block.LS);
  EXPECT_EQ(back.LE, block.LE);
  ASSERT_EQ(back.lines.size(), 1u);
  EXPECT_EQ(back.lines[0].G, -1);
  EXPECT_FALSE(back.read_STR(pugi::xml_node()));
}

TEST(VeshBlockTest, EndDateAfter2000AloneMakesABlockWorthWriting) {
  _VESH_BLOCK block;
  block.E = CTime(2005, 6, 30, 0, 0, 0);
  EXPECT_TRUE(block.is_set());
  EXPECT_EQ(Written(block, false), "<_STR E=\"30.06.2005\" PN=\"\" />\n");
}

// Pointers to members let one loop set and check a different field per case. The values are exact
// in binary, so comparing with == after the round trip is sound.
TEST(VeshBlockTest, LinesWriteTheCodeAndOnlyTheirNonZeroAmounts) {
  const struct {
    double _VESH_LINE::*field;
    double value;
    const char* text;
  } cases[] = {
      {&_VESH_LINE::VT, 2.5, "<E C=\"0\" VT=\"2.5\" />\n"},
      {&_VESH_LINE::T, 1.5, "<E C=\"0\" T=\"1.5\" />\n"},
      {&_VESH_LINE::V1, -0.125, "<E C=\"0\" V1=\"-0.125\" />\n"},
  };
  for (const auto& c : cases) {
    _VESH_BLOCK block;
    _VESH_LINE line;
    line.*c.field = c.value;
    block.lines.push_back(line);
    const std::string text = Written(block, true);
    EXPECT_NE(text.find(c.text), std::string::npos) << text;
    ParsedElement str(text.c_str());
    _VESH_BLOCK back;
    ASSERT_TRUE(back.read_STR(str.node()));
    ASSERT_EQ(back.lines.size(), 1u);
    EXPECT_EQ(back.lines[0].*c.field, c.value);
    EXPECT_EQ(back.lines[0].G, 0);
  }
}

TEST(VeshBlockTest, ShortDatesAndEmptyElementsReadAsNothing) {
  // LS has a one-digit day and is read as no date, while the well-formed LE and N beside it are
  // still taken.
  ParsedElement shortDate("<STR N=\"4\" LS=\"1.02.2015\" LE=\"31.12.2016\" />");
  _VESH_BLOCK block;
  ASSERT_TRUE(block.read_STR(shortDate.node()));
  EXPECT_EQ(block.N, 4);
  EXPECT_EQ(block.LS.GetTime(), 0);
  EXPECT_EQ(block.LE, CTime(2016, 12, 31, 0, 0, 0));

  ParsedElement empty("<STR />");
  // A leftover value, which reading an element without attributes must reset to 0.
  block.N = 9;
  block.read_STR(empty.node());
  EXPECT_EQ(block.N, 0);
  EXPECT_TRUE(block.lines.empty());
  EXPECT_FALSE(block.is_set());
}
