/*
 * Checks numbering, search, adding and deletion in the tree of one emission year, mostly on the
 * small tree SampleYear builds. Section numbers count within their workshop and release source
 * numbers within their emission source, while emission source numbers run over the whole year.
 * That is why some calls need just the emission source's number and others the full path from the
 * workshop down.
 */
#include <gtest/gtest.h>

#include "model/air_inventory.h"

namespace {

template <typename Node>
Node Numbered(int32_t number) {
  Node node;
  node.I = number;
  return node;
}

// Workshop 1 with sections 1 (emission sources 2 and 9, source 2 with release source 4)
// and 2 (emission source 7); workshop 5 without sections.
AirInventoryYear SampleYear() {
  // The vectors hold copies, so a node needs its children and handle before it is put into its
  // parent; later changes to the local would not reach the tree.
  AirInvVbr two = Numbered<AirInvVbr>(2);
  two.VID_v.push_back(Numbered<AirInvVid>(4));
  two.VID_v[0].hItem = 44;
  AirInvUch first = Numbered<AirInvUch>(1);
  first.VBR_v = {two, Numbered<AirInvVbr>(9)};
  AirInvUch second = Numbered<AirInvUch>(2);
  second.VBR_v = {Numbered<AirInvVbr>(7)};
  AirInvCeh ceh = Numbered<AirInvCeh>(1);
  ceh.UCH_v = {first, second};
  ceh.hItem = 11;
  AirInventoryYear year;
  year.CEH_v = {ceh, Numbered<AirInvCeh>(5)};
  return year;
}

// Keeps the list's order, so the tests can check sorting as well as content.
std::vector<int32_t> Numbers(const std::vector<AirInvVbr>& list) {
  std::vector<int32_t> out;
  for (const AirInvVbr& node : list) out.push_back(node.I);
  return out;
}

}  // namespace

TEST(AirInventoryTreeTest, NextNumbers) {
  AirInventoryYear empty;
  EXPECT_EQ(empty.next_CEH_number(), 1);
  EXPECT_EQ(empty.next_VBR_number(), 1);
  AirInventoryYear year = SampleYear();
  // Workshop 3 stands after 5, so the expected 6 follows from the highest number, not from the
  // last one.
  year.CEH_v.push_back(Numbered<AirInvCeh>(3));
  EXPECT_EQ(year.next_CEH_number(), 6);
  EXPECT_EQ(year.next_UCH_number(1), 3);
  EXPECT_EQ(year.next_UCH_number(5), 1);
  // An unknown workshop gives 1, as one without sections does.
  EXPECT_EQ(year.next_UCH_number(8), 1);
  EXPECT_EQ(year.next_VBR_number(), 10);  // over every section of the year
  EXPECT_EQ(year.next_VID_number(2), 5);
  EXPECT_EQ(year.next_VID_number(7), 1);

  // Counting starts from 0 at the least: -4 leads to 1, not to -3.
  AirInventoryYear negative;
  negative.CEH_v = {Numbered<AirInvCeh>(-4)};
  EXPECT_EQ(negative.next_CEH_number(), 1);
}

TEST(AirInventoryTreeTest, NumberChecksLetANodeKeepItsOwnNumber) {
  AirInventoryYear year = SampleYear();
  struct Case {
    int32_t oldNumber, newNumber;
    uint8_t adding;
    bool free;
  } cases[] = {{7, 7, 0, true}, {7, 7, 1, false}, {3, 7, 0, false}, {3, 8, 1, true}};
  for (const Case& c : cases)
    EXPECT_EQ(year.VBR_number_free(c.oldNumber, c.newNumber, c.adding), c.free)
        << c.oldNumber << " " << c.newNumber << " " << int(c.adding);
  EXPECT_FALSE(year.CEH_number_free(0, 5, 1));
  EXPECT_TRUE(year.UCH_number_free(1, 0, 3, 1));
  EXPECT_FALSE(year.UCH_number_free(1, 0, 2, 1));
  // Section 2 is taken in workshop 1 and free in 5; likewise release source 4 is taken under
  // source 2 and free under 9.
  EXPECT_TRUE(year.UCH_number_free(5, 0, 2, 1));
  EXPECT_FALSE(year.VID_number_free(2, 0, 4, 1));
  EXPECT_TRUE(year.VID_number_free(9, 0, 4, 1));
}

TEST(AirInventoryTreeTest, FindAndHandlesFollowThePath) {
  AirInventoryYear year = SampleYear();
  ASSERT_NE(year.find_VID(1, 1, 2, 4), nullptr);
  // Source 2 exists, but in section 1, so a path through section 2 finds nothing.
  EXPECT_EQ(year.find_VID(1, 2, 2, 4), nullptr);
  EXPECT_EQ(year.find_VBR(1, 2, 7)->I, 7);
  EXPECT_EQ(year.find_UCH(5, 1), nullptr);
  EXPECT_EQ(year.handle_CEH(1), 11u);
  // A node that is not found gives handle 0.
  EXPECT_EQ(year.handle_CEH(2), 0u);
  EXPECT_EQ(year.handle_VID(2, 4), 44u);
  EXPECT_EQ(year.handle_VID(9, 4), 0u);

  // A duplicate workshop number earlier in the list does not hide the later one's path.
  year.CEH_v.insert(year.CEH_v.begin(), Numbered<AirInvCeh>(1));
  EXPECT_NE(year.find_VBR(1, 2, 7), nullptr);
}

TEST(AirInventoryTreeTest, AddSortsTheParentsChildrenAndDeleteRemovesSubtrees) {
  AirInventoryYear year = SampleYear();
  // Numbers 1 and 3 leave a gap, so the added 2 must land between them rather than at the end.
  year.find_UCH(1, 2)->VBR_v = {Numbered<AirInvVbr>(1), Numbered<AirInvVbr>(3)};
  ASSERT_TRUE(year.add_VBR(1, 2, Numbered<AirInvVbr>(2)));
  EXPECT_EQ(Numbers(year.find_UCH(1, 2)->VBR_v), (std::vector<int32_t>{1, 2, 3}));
  // Adding under a parent that does not exist fails: workshop 1 has no section 3, and there is no
  // workshop 2.
  EXPECT_FALSE(year.add_VBR(1, 3, Numbered<AirInvVbr>(4)));
  EXPECT_FALSE(year.add_UCH(2, Numbered<AirInvUch>(1)));
  ASSERT_TRUE(year.add_UCH(5, Numbered<AirInvUch>(1)));
  ASSERT_TRUE(year.add_VID(9, Numbered<AirInvVid>(1)));
  EXPECT_EQ(year.find_VBR(1, 1, 9)->VID_v.size(), 1u);

  // The copy shows that refused deletions leave the number of sections as it was.
  const AirInventoryYear before = year;
  EXPECT_FALSE(year.delete_UCH(1, 3));
  EXPECT_FALSE(year.delete_VID(1, 1, 2, 5));
  EXPECT_EQ(year.CEH_v[0].UCH_v.size(), before.CEH_v[0].UCH_v.size());
  EXPECT_TRUE(year.delete_VID(1, 1, 2, 4));
  EXPECT_TRUE(year.find_VBR(1, 1, 2)->VID_v.empty());
  EXPECT_TRUE(year.delete_VBR(1, 1, 2));
  EXPECT_EQ(Numbers(year.find_UCH(1, 1)->VBR_v), (std::vector<int32_t>{9}));
  EXPECT_TRUE(year.delete_UCH(1, 1));
  // The workshop still holds section 2, which goes with it; a second deletion finds nothing and
  // returns false.
  EXPECT_TRUE(year.delete_CEH(1));
  ASSERT_EQ(year.CEH_v.size(), 1u);
  EXPECT_EQ(year.CEH_v[0].I, 5);
  EXPECT_FALSE(year.delete_CEH(1));
}
