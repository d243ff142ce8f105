// The reader of the payment-calculation file: a load of the writer's golden file saves
// back the same bytes, and the reader's own rules (trimming, defaults, totals, the
// year quarter, refusals).

#include <gtest/gtest.h>

#include "exchange/calcxml/rasch_doc.h"
#include "test_support.h"

namespace {

const char* kDecl = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n";

// A file with the given TL attributes and PPOLZ content.
std::string RaschText(const std::string& tl, const std::string& ppolz) {
  // NPR and HEADER are fixed here, so the cases that need another root or no HEADER build their
  // text by hand.
  return std::string(kDecl) + "<RASCH NPR=\"182\"><HEADER FNAME=\"f\"/><TL " + tl + ">" + ppolz + "</TL></RASCH>";
}

}  // namespace

TEST(RaschRead, GoldenFileSavesBackByteForByte) {
  const std::string golden = FixturePath("exchange/rasch_golden.xml");
  _RASCH_DOC doc;
  ASSERT_TRUE(doc.load(golden.c_str()));
  // A load remembers the file it read as the save target. The path therefore has to be changed
  // before the save below, or the fixture itself would be written over.
  EXPECT_EQ(doc.path, golden.c_str());
  EXPECT_EQ(doc.NPR, "182");
  EXPECT_EQ(doc.TL.GOD, 2020);
  // Stops the test here if objects are missing, as the lines below index into the vector.
  ASSERT_GE(doc.TL.PPOLZ.OBJ_v.size(), 2u);
  const _RASCH_OBJ& first = doc.TL.PPOLZ.OBJ_v[0];
  ASSERT_EQ(first.SATM.RAZR_v.size(), 1u);
  EXPECT_DOUBLE_EQ(first.SATM.RAZR_v[0].VESH_v[0].SVSG, 374.76);
  EXPECT_EQ(first.VODA.RAZR_v.size(), 2u);
  EXPECT_DOUBLE_EQ(first.VODA.RAZR_v[0].VESH_v[0].SSLM, -12.5);
  EXPECT_EQ(first.POCH.RAZR_v[0].VESH_v[1].VIDOT, 2);
  EXPECT_EQ(first.POCH.RAZR_v[0].DATA, Midnight(2019, 3, 1));

  TempDir dir;
  doc.path = dir.file("again.xml").c_str();
  ASSERT_TRUE(doc.save());
  EXPECT_EQ(ReadBytes(dir.file("again.xml")), ReadBytes(golden));
}

// One file packs many reader rules together; the missing and odd values in it are intentional, and
// each expectation below belongs to one of them.
TEST(RaschRead, ReaderRules) {
  TempDir dir;
  const std::string path = dir.file("r.xml");
  WriteBytes(path, RaschText("KV=\"0\" GOD=\"2016\" RNADZ=\" Управление \" KSTR=\"\"",
                             "<PPOLZ NAIM=\"  ООО  \" INN=\" 77 \"><KEZ KEZ_VOZ=\"1.5\"/>"
                             "<OBJ NAIM=\"  Цех \"><SUML SM_BL=\"10\" SM_OHR=\"1\" SM_BUD=\"2\" SM_KNL=\"3\" SMVS=\"4\"/>"
                             "<VODA><RAZR KOL_DAY=\"5\"><VESH NV=\"7\"/></RAZR></VODA>"
                             "<POCH><RAZR><VESH KOD=\"7 33 1000\" CLASS=\"4\" VIDOT=\"2\"/></RAZR></POCH>"
                             "<LIVN0 L_OP=\"12,5\" L_PTP=\"20\"/></OBJ>"
                             "<OBJ REGN=\"\"><SUML SM_BL=\"5,5\"/></OBJ><OBJ/></PPOLZ>"));
  _RASCH_DOC doc;
  ASSERT_TRUE(doc.load(path.c_str()));
  EXPECT_EQ(doc.TL.KV, 5);  // a year quarter from 2016 on
  EXPECT_EQ(doc.TL.RNADZ, "Управление");
  EXPECT_EQ(doc.TL.KSTR, 0);
  const _RASCH_PPOLZ& p = doc.TL.PPOLZ;
  EXPECT_EQ(p.NAIM, "ООО");
  EXPECT_EQ(p.INN, " 77 ");  // the INN is taken as it stands
  // Both decimal signs are accepted: "1.5" here and "12,5" in L_OP below.
  EXPECT_DOUBLE_EQ(p.KEZ.KEZ_VOZ, 1.5);
  ASSERT_EQ(p.OBJ_v.size(), 3u);
  // Unlike the payer's name, the object's name keeps its outer blanks.
  EXPECT_EQ(p.OBJ_v[0].NAIM, "  Цех ");
  // The first object has no REGN and the second an empty one; both read as "-1".
  EXPECT_EQ(p.OBJ_v[0].REGN, "-1");
  EXPECT_EQ(p.OBJ_v[1].REGN, "-1");
  // Sums over the objects: 10 + 5.5 = 15.5 for SM_BL. The next total adds SM_OHR, SM_BUD and
  // SM_KNL, 1 + 2 + 3 = 6, and the last takes SMVS, 4. The object without SUML adds nothing.
  EXPECT_DOUBLE_EQ(p.total_bl, 15.5);
  EXPECT_DOUBLE_EQ(p.total_other, 6);
  EXPECT_DOUBLE_EQ(p.total_vs, 4);
  // at() throws on a missing element, so a lost block fails the test instead of reading past the
  // end.
  const _RASCH_VODA_RAZR& water = p.OBJ_v[0].VODA.RAZR_v.at(0);
  EXPECT_EQ(water.KOL_DAY.GetTime(), 0);  // a plain number is no date
  EXPECT_EQ(water.VESH_v.at(0).NV, 7);
  const _RASCH_POCH_VESH& waste = p.OBJ_v[0].POCH.RAZR_v.at(0).VESH_v.at(0);
  // The blanks inside the code are removed: "7 33 1000" becomes "7331000".
  EXPECT_EQ(waste.KOD, "7331000");
  // The reader keeps the kind for class 4, although the writer leaves it empty for that class.
  EXPECT_EQ(waste.VIDOT, 2);
  EXPECT_DOUBLE_EQ(p.OBJ_v[0].LIVN0.L_OP, 12.5);
  EXPECT_DOUBLE_EQ(p.OBJ_v[0].LIVN0.L_PTP, 20);
  EXPECT_FALSE(p.OBJ_v[2].SATM.node);  // a missing section stays clear

  // The last year before the rule, so KV stays 0. The same doc is loaded again to show that the
  // three earlier objects do not linger. A payer without objects can be loaded, though save()
  // would refuse it.
  WriteBytes(path, RaschText("KV=\"0\" GOD=\"2015\"", "<PPOLZ><KEZ/></PPOLZ>"));
  ASSERT_TRUE(doc.load(path.c_str()));
  EXPECT_EQ(doc.TL.KV, 0);
  EXPECT_TRUE(doc.TL.PPOLZ.OBJ_v.empty());
}

TEST(RaschRead, RefusedFiles) {
  TempDir dir;
  const std::string path = dir.file("r.xml");
  // The first four cases each lack one required node. The cut at 90 bytes falls inside the TL tag,
  // just after GOD, so that text is not well-formed XML.
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"no KEZ", RaschText("GOD=\"2020\"", "<PPOLZ><OBJ/></PPOLZ>")},
      {"no PPOLZ", RaschText("GOD=\"2020\"", "")},
      {"no TL", std::string(kDecl) + "<RASCH><HEADER/></RASCH>"},
      {"no HEADER", std::string(kDecl) + "<RASCH><TL><PPOLZ><KEZ/></PPOLZ></TL></RASCH>"},
      {"another root", std::string(kDecl) + "<EXP_VORUN><HEADER/></EXP_VORUN>"},
      {"cut short", RaschText("GOD=\"2020\"", "<PPOLZ><KEZ/></PPOLZ>").substr(0, 90)},
      {"not XML", "\x01\x02 binary"},
  };
  for (const auto& c : cases) {
    WriteBytes(path, c.text);
    // A fresh record for each case, so nothing left from an earlier one can influence the result.
    _RASCH_DOC doc;
    EXPECT_FALSE(doc.load(path.c_str())) << c.what;
  }
  _RASCH_DOC doc;
  EXPECT_FALSE(doc.load(dir.file("missing.xml").c_str()));
  // A failed load does not take over the path, so a later save() would have no target.
  EXPECT_TRUE(doc.path.IsEmpty());
}

TEST(RaschRead, RootInAnyCaseAndUtf8BytesKept) {
  TempDir dir;
  const std::string path = dir.file("REPORT.XML");
  // "Ц" in UTF-8: the bytes come through unconverted.
  WriteBytes(path, "<?xml version=\"1.0\" encoding=\"utf-8\"?><rasch><HEADER/><TL><PPOLZ NAIM=\"\xD0\xA6\"><KEZ/>"
                   "</PPOLZ></TL></rasch>");
  _RASCH_DOC doc;
  // The root is written "rasch" and has no NPR: the load accepts it and leaves NPR empty.
  ASSERT_TRUE(doc.load(path.c_str()));
  EXPECT_EQ(doc.NPR, "");
  EXPECT_EQ(doc.TL.PPOLZ.NAIM.str(), "\xD0\xA6");
}
