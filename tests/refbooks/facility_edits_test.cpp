// The landfill and receiver pages' work on the facility lists: the texts their searches
// look in, the number of a new landfill and the landfills a workbook's list leaves out.

#include <gtest/gtest.h>

#include "refbooks/facility_edits.h"

namespace {

_WSO_REC Landfill(uint16_t number, const char* name) {
  _WSO_REC rec;
  rec.i = number;
  rec.n = name;
  return rec;
}

// The largest number counts, not the last one or the list's length: 3, 17, 5 gives 18. Gaps are
// not filled, and an empty list starts at 1.
TEST(FacilityEdits, TheNextLandfillNumberIsOneAboveTheLargest) {
  _SUBJ subject;
  EXPECT_EQ(NextPolyhonNumber(subject), 1);
  subject.polyhon_v = {Landfill(3, "a"), Landfill(17, "b"), Landfill(5, "c")};
  EXPECT_EQ(NextPolyhonNumber(subject), 18);
}

TEST(FacilityEdits, TheLandfillSearchTextHoldsTheRegisterNumberAlsoWithThreeForZe) {
  _WSO_REC rec = Landfill(1, "Полигон Кстово");
  rec.a = "Кстовский р-н";
  _WSO_PLACE doc;
  doc.GN = "52-00004-З-00300";
  rec.goro_v = {doc};
  _OKTMO_REC place;
  place.M = "22637101001";
  place.N = "г Кстово";
  const CString text = PolyhonSearchText(rec, place);
  // Text and key are brought to one form, so case and dashes do not matter: "кстовский рн" finds
  // "Кстовский р-н". The second number has the digit 3 where the document has the letter З.
  for (const char* search : {"00004-З-003", "00004-3-003", "кстовский рн", "Г КСТОВО", "22637101001"})
    EXPECT_GE(text.Find(PolyhonSearchKey(search)), 0) << search;
  EXPECT_LT(text.Find(PolyhonSearchKey("00005")), 0);
}

TEST(FacilityEdits, TheReceiverFilterTextHoldsInnCodeNameAndAddress) {
  _WSO_REC rec;
  rec.inn = "005200000001";
  rec.M = "22607101001";
  rec.n = "ООО Приём";
  rec.a = "ул. Садовая";
  EXPECT_EQ(TorgFilterText(rec), "005200000001#22607101001#ооо приём#ул. садовая");
}

TEST(FacilityEdits, LandfillsTheListLeavesOutAreRemovedFromTheLastAndNamedOnce) {
  _SUBJ subject;
  subject.polyhon_v = {Landfill(4, "a"), Landfill(9, "b"), Landfill(4, "c"), Landfill(12, "d")};
  // The walk goes from the end, so c and then a are removed, and their shared number 4 is returned
  // once. The same order gives 12 before 9 in the second call, where "0" matches no landfill.
  const std::vector<int> removed = RemovePolyhonsNotListed(subject, {"12", "9", "0"});
  EXPECT_EQ(removed, (std::vector<int>{4}));
  ASSERT_EQ(subject.polyhon_v.size(), 2u);
  EXPECT_EQ(subject.polyhon_v[0].n, "b");
  EXPECT_EQ(RemovePolyhonsNotListed(subject, {"0"}), (std::vector<int>{12, 9}));
  EXPECT_TRUE(subject.polyhon_v.empty());
}

}  // namespace
