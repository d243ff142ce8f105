/*
 * Checks how storm catchment records are written to and read from XML, and the helpers that read
 * and search a list of them. Single records go through the writer and a fresh reader, so a value
 * whose flag is off is seen to vanish. The last test goes through EnterpriseData, which gathers
 * the records of a whole OBJ element.
 */
#include "model/storm_catchments.h"

#include "model/enterprise_data.h"

#include <gtest/gtest.h>

#include "xml_text.h"

namespace {

std::string Written(const StormCatchment& c) {
  pugi::xml_document doc;
  pugi::xml_node parent = doc.append_child("LIVN");
  c.write_E(&parent);
  return ElementText(parent.first_child());
}

StormCatchment ReadBack(const StormCatchment& c) {
  ParsedElement e(Written(c).c_str());
  StormCatchment back;
  back.read_E(e.node());
  return back;
}

std::vector<StormCatchment> Numbered(std::vector<int16_t> numbers) {
  std::vector<StormCatchment> list(numbers.size());
  for (size_t i = 0; i < numbers.size(); ++i) list[i].I = numbers[i];
  return list;
}

}  // namespace

TEST(StormCatchmentsTest, GuardedValuesAreWrittenOnlyWithTheirFlags) {
  StormCatchment fresh;
  EXPECT_EQ(Written(fresh), "<E I=\"0\" IF=\"0\" IH=\"0\" IT=\"0\" S=\"0\" SN=\"0\" V=\"0\" RM=\"1.2\" />\n");
  EXPECT_EQ(ReadBack(fresh).PL, 0.0);  // PL is not written without UL

  // A zero RM is left out of the text and must come back as 0, although a new record starts with
  // 1.2. PL is the opposite: with UL set it is written even at 0.
  StormCatchment c;
  c.RM = 0;
  c.UL = 1;
  c.PL = 0;
  c.UKT = 0.5;
  c.UHD = 2;
  EXPECT_EQ(Written(c),
            "<E I=\"0\" IF=\"0\" IH=\"0\" IT=\"0\" S=\"0\" SN=\"0\" V=\"0\" UL=\"1\" PL=\"0\" />\n");
  const StormCatchment back = ReadBack(c);
  EXPECT_EQ(back.RM, 0.0);  // not the default of a new record
  EXPECT_EQ(back.UKT, 0.0);
  EXPECT_EQ(back.UHD, 0.0);

  // U is the flag that lets UHD through.
  c.U = 1;
  EXPECT_EQ(ReadBack(c).UHD, 2.0);
}

TEST(StormCatchmentsTest, ListReadAndNumbers) {
  // The list starts with one record that the read must replace. The X element is skipped, and a
  // decimal comma is accepted in S.
  ParsedElement livn("<LIVN><E I=\"3\" S=\"1,5\"/><X/><E I=\"5\"/></LIVN>");
  std::vector<StormCatchment> list = Numbered({9});
  ASSERT_TRUE(StormCatchments::read_LIVN(list, livn.node()));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].S, 1.5);
  EXPECT_FALSE(StormCatchments::read_LIVN(list, pugi::xml_node()));
  EXPECT_TRUE(list.empty());

  EXPECT_EQ(StormCatchments::max_number(Numbered({3, 7, 5})), 7);
  EXPECT_EQ(StormCatchments::max_number(Numbered({})), 0);
  // The result does not go below 0, so an empty list and one holding just -2 give the same answer.
  EXPECT_EQ(StormCatchments::max_number(Numbered({-2})), 0);
  // With duplicates the first index is returned.
  EXPECT_EQ(StormCatchments::find_number(Numbered({3, 5, 5}), 5), 1);
  EXPECT_EQ(StormCatchments::find_number(Numbered({3, 5, 5}), 4), -1);
}

// Records of several LIVN elements are appended to one list in document order. An empty list
// writes no LIVN element.
TEST(StormCatchmentsTest, EveryLivnElementOfASiteIsKept) {
  ParsedElement obj("<OBJ><LIVN><E I=\"1\"/></LIVN><LIVN><E I=\"2\"/></LIVN></OBJ>");
  EnterpriseData site;
  ASSERT_TRUE(site.read_OBJ(obj.node(), false));
  ASSERT_EQ(site.LIVN.size(), 2u);
  EXPECT_EQ(site.LIVN[1].I, 2);

  EnterpriseData empty;
  ParsedElement none("<OBJ/>");
  ASSERT_TRUE(empty.read_OBJ(none.node(), false));
  pugi::xml_document doc;
  empty.write_OBJ(&doc, 0, 0, 0, 0, false, CTime());
  EXPECT_FALSE(doc.child("OBJ").child("LIVN"));
}
