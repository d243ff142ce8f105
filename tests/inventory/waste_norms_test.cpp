// The waste generation norms file and the arithmetic of the waste inventory's pages.

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "inventory/waste/oth_norms.h"
#include "inventory/waste/waste_source_rules.h"
#include "platform/sys/file_system.h"
#include "refbooks/waste_catalog.h"
#include "test_support.h"

namespace {

// Points the global reference folder at a temporary directory and puts a one-waste catalogue in
// place of the global one, so a test loads and saves its own oth_1m.xml. The destructor puts both
// globals back.
class WasteNormsFile : public ::testing::Test {
 protected:
  WasteNormsFile() : savedSprav_(_sprav_patch) {
    _sprav_patch = dir_.path().c_str();
    // LoadOthNorms keeps a table that is already filled, so rows left by an earlier test would
    // hide the file this test writes.
    oth_norm_v.clear();
    // The swap parks the previous catalogue in savedCatalog_ and leaves an empty one in the
    // global; the same swap in the destructor reverses it.
    std::swap(savedCatalog_, FKKO_SPR);
    _FKKO_REC waste;
    waste.F4 = "73310001724";
    waste.N = "мусор от офисных и бытовых помещений";
    // The link from an old code to a current one: a norm record with F 9120040001004 and no F4 of
    // its own receives 73310001724 from here.
    waste.of_v = {{"9120040001004", 0, ""}};
    FKKO_SPR.fkko2017_v = {waste};
  }
  ~WasteNormsFile() override {
    oth_norm_v.clear();
    std::swap(savedCatalog_, FKKO_SPR);
    _sprav_patch = savedSprav_;
  }
  void Write(const std::string& text) { WriteBytes(dir_.file("oth_1m.xml"), text); }

  TempDir dir_;
  CString savedSprav_;
  FkkoCatalog savedCatalog_;
  MessageRecorder boxes_;
};

// The data tree's example, written by hand in the writer's layout, comes back byte for byte.
TEST_F(WasteNormsFile, TheDataTreesFileReadsAndWritesByteForByte) {
  const std::string golden = ReadBytes(FixturePath("") + "../../data/base/sprav/oth_1m.xml");
  ASSERT_FALSE(golden.empty());
  Write(golden);
  ASSERT_TRUE(LoadOthNorms("oth_1m.xml"));
  // The lookup returns a position in the record list, so 0 is a hit on the first record and only
  // -1 means absent.
  ASSERT_EQ(FindOthNormRec(kFirstNormDoc, kFirstNormType, kFirstNormRec), 0);
  ASSERT_TRUE(SaveOthNorms("oth_1m.xml"));
  EXPECT_EQ(ReadBytes(dir_.file("oth_1m.xml")), golden);
  // Without emptying the table the second load would return at once, and the file just saved would
  // never be read back.
  oth_norm_v.clear();
  ASSERT_TRUE(LoadOthNorms("oth_1m.xml"));
  ASSERT_TRUE(SaveOthNorms("oth_1m.xml"));
  EXPECT_EQ(ReadBytes(dir_.file("oth_1m.xml")), golden);
  // The table once loaded is not read again, whatever the file now holds.
  Write("<SPRAV/>");
  EXPECT_TRUE(LoadOthNorms("oth_1m.xml"));
  EXPECT_EQ(oth_norm_v.size(), 1u);
}

TEST_F(WasteNormsFile, RecordsLookupsAndTheirCurrentCodes) {
  Write("<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<ROOT>"
        "<TAB I=\"1\" N=\"пустой\"/>"
        "<TAB I=\"3\" N=\"документ\"><X I=\"9\"/><TYPE I=\"2\" N=\"тип\">"
        "<E I=\"4\" N=\"старый код\" R=\"шт\" V=\"0,5\" P=\"1.2\" F=\"9120040001004\" O=\"4\"/>"
        "<E I=\"4\" N=\"второй\" F=\"12345\"/>"
        "<E I=\"5\" N=\"неизвестный\" F=\"9999999999999\"/>"
        "<E I=\"6\" N=\"свой код\" F=\"9120040001004\" F4=\"11111111111\"/></TYPE></TAB></ROOT>");
  ASSERT_TRUE(LoadOthNorms("oth_1m.xml"));
  ASSERT_EQ(oth_norm_v.size(), 2u);
  // A document without types still takes a place in the table, which is why document number 3 sits
  // at index 1 below.
  EXPECT_TRUE(oth_norm_v[0].TYPE_v.empty());
  const std::vector<OthNormRec>& records = oth_norm_v[1].TYPE_v.at(0).E_v;
  ASSERT_EQ(records.size(), 4u);
  // The file writes 0,5 with a comma, and the reader takes it as a decimal separator.
  EXPECT_EQ(records[0].V, 0.5);
  EXPECT_EQ(records[0].O, 4);
  EXPECT_EQ(records[0].F4, "73310001724");  // from the catalogue
  EXPECT_EQ(records[2].F4, "");             // a code the catalogue lacks
  EXPECT_EQ(records[3].F4, "11111111111");  // the file's own
  EXPECT_EQ(FindOthNormRec(3, 2, 4), 0);    // the first of equal numbers
  EXPECT_EQ(FindOthNormRec(3, 2, 6), 3);
  // Three ways to miss: document 1 exists but has no types, document 2 does not exist, and record
  // 7 is not in an existing type.
  EXPECT_EQ(FindOthNormType(1, 2), -1);
  EXPECT_EQ(FindOthNormRec(2, 2, 4), -1);
  EXPECT_EQ(FindOthNormRec(3, 2, 7), -1);
  // The search stops at the first level it cannot find but keeps the levels already resolved:
  // document 3 is at index 1, type 8 is missing. OthNormAt needs the whole path and gives null for
  // a partial one.
  const OthNormIndex partial = LocateOthNorm(3, 8, 4);
  EXPECT_EQ(partial.doc, 1);
  EXPECT_EQ(partial.type, -1);
  EXPECT_EQ(OthNormAt(partial), nullptr);
  EXPECT_TRUE(boxes_.texts.empty());
}

TEST_F(WasteNormsFile, AFileThatDoesNotReadOrWriteIsTold) {
  // Neither an absent file nor unclosed XML shows a message: the only text recorded by the end is
  // the one from the failed save.
  EXPECT_FALSE(LoadOthNorms("oth_1m.xml"));
  Write("<SPRAV><TAB>");
  EXPECT_FALSE(LoadOthNorms("oth_1m.xml"));
  EXPECT_TRUE(oth_norm_v.empty());
  oth_norm_v.emplace_back();
  EXPECT_FALSE(SaveOthNorms("missing/oth_1m.xml"));
  EXPECT_EQ(boxes_.texts,
            std::vector<std::string>{"Ошибка записи файла!\n\n" + ShownPath(dir_.file("missing/oth_1m.xml").c_str()).str()});
}

// V1 and P1 serve the year 2010, V and P the year 2012. The pairs differ so that a wrong choice
// shows in the volume, the density and the mass.
OthNormRec ExampleNorm() {
  OthNormRec norm;
  norm.V = 2;
  norm.V1 = 3;
  norm.P = 0.5;
  norm.P1 = 0.8;
  return norm;
}

// A quarter's volume is norm * N * 0.25, and its mass is volume * density. For 2010 that is 3 * 8
// * 0.25 = 6 and 6 * 0.8 = 4.8; for 2012 it is 2 * 8 * 0.25 = 4 and 4 * 0.5 = 2. Only the first
// quarter of 2011 blends the two editions.
TEST(WasteNormCalculation, TheYearChoosesTheNormsEdition) {
  WasteSourceRec source;
  source.N1 = source.N2 = source.N3 = source.N4 = 8;
  // The weights add up to 1. The blend gives a volume of 4.8444 and a density of 0.62666, whose
  // product 3.035791704 is rounded to the expected 3.035792; volume and density themselves stay
  // unrounded.
  const double mixedV = (3 * 0.4222 + 2 * 0.5778) * 8 * 0.25;
  const double mixedP = 0.8 * 0.4222 + 0.5 * 0.5778;
  struct Case {
    int16_t year;
    double v[4], p[4], m[4];
  };
  const Case cases[] = {
      {2010, {6, 6, 6, 6}, {0.8, 0.8, 0.8, 0.8}, {4.8, 4.8, 4.8, 4.8}},
      {2012, {4, 4, 4, 4}, {0.5, 0.5, 0.5, 0.5}, {2, 2, 2, 2}},
      {2011, {mixedV, 4, 4, 4}, {mixedP, 0.5, 0.5, 0.5}, {3.035792, 2, 2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    WasteRow row;
    RecalcNormRow(row, source, ExampleNorm(), c.year);
    for (int q = 1; q <= 4; ++q) {
      WasteQuarter quarter = QuarterOf(row, q);
      EXPECT_DOUBLE_EQ(quarter.V, c.v[q - 1]) << q;
      EXPECT_DOUBLE_EQ(quarter.P, c.p[q - 1]) << q;
      EXPECT_DOUBLE_EQ(quarter.M, c.m[q - 1]) << q;
    }
  }
}

TEST(WasteNormCalculation, AHandDensityStaysAndMassesKeepSixDecimals) {
  WasteSourceRec source;
  source.N2 = 8;
  source.N3 = 10;
  OthNormRec norm = ExampleNorm();
  WasteRow row;
  // C2 marks the second quarter's density as typed by hand, so 0.9 survives and the mass is 2 * 8
  // * 0.25 * 0.9 = 3.6 instead of using the norm's 0.5.
  row.C2 = 1;
  row.P2 = 0.9;
  RecalcNormRow(row, source, norm, 2015);
  EXPECT_EQ(row.P2, 0.9);
  EXPECT_DOUBLE_EQ(row.M2, 3.6);
  norm.V = 4;
  norm.P = 0.3333333;
  // The first call left 0.5 as the third quarter's density. With C3 not set it is replaced by the
  // new norm's value, giving 4 * 10 * 0.25 = 10 and a mass of 3.333333.
  RecalcNormRow(row, source, norm, 2015);
  EXPECT_DOUBLE_EQ(row.V3, 10);
  EXPECT_DOUBLE_EQ(row.M3, 3.333333);
  EXPECT_EQ(row.M1, 0);
}

TEST(WasteSourceRules, HandEntryMassFollowsVolumeAndDensityOnlyWhenComputed) {
  WasteRow row;
  row.V2 = 8;
  row.P2 = 0.75;
  row.M2 = 1;
  // The result tells whether the quarter number is within 1 to 4, not whether the mass changed:
  // with C2 at 0 the typed mass stays 1 and the call still returns true. With C2 set it becomes 8
  // * 0.75 = 6.
  EXPECT_TRUE(RecalcQuarterMass(row, 2));
  EXPECT_EQ(row.M2, 1);
  row.C2 = 1;
  EXPECT_TRUE(RecalcQuarterMass(row, 2));
  EXPECT_EQ(row.M2, 6);
  EXPECT_FALSE(RecalcQuarterMass(row, 5));
  EXPECT_FALSE(RecalcQuarterMass(row, 0));
}

TEST(WasteSourceRules, AnotherWasteOfTheSameClassIsAChange) {
  WasteRow row;
  row.F = "73310001724";
  row.F4 = "73310001724";
  row.fkko_name = "мусор";
  row.O = 4;
  WasteRow chosen = row;
  EXPECT_FALSE(WasteChoiceChanged(row, chosen));
  chosen.F4 = "40211001624";
  chosen.fkko_name = "спецодежда";
  EXPECT_TRUE(WasteChoiceChanged(row, chosen));
  // Starting again from the row leaves SN as the only difference, so the own name alone has to
  // count as a change.
  chosen = row;
  chosen.SN = "свое название";
  EXPECT_TRUE(WasteChoiceChanged(row, chosen));
}

TEST(WasteSourceRules, NewSourcesAndTheYearEdited) {
  WasteInventoryYear year;
  for (int32_t number : {2, 7, 4}) {
    WasteSourceRec source;
    source.I = number;
    year.IST_v.push_back(source);
  }
  // The new number is the largest plus one, 7 + 1, whatever the order of the list. Negative
  // numbers do not count, so -3 is followed by 1 and not by -2.
  EXPECT_EQ(NewWasteSource(year).I, 8);
  WasteInventoryYear negative;
  negative.IST_v.resize(1);
  negative.IST_v[0].I = -3;
  const WasteSourceRec first = NewWasteSource(negative);
  EXPECT_EQ(first.I, 1);
  EXPECT_EQ(first.N, "Источник образования отходов");
  EXPECT_EQ(first.IM, 0);

  // A 2019 period over an inventory whose first item is 2023 edits a 2019 item.
  year.Y = 2023;
  std::vector<WasteInventoryYear> inventory = {year};
  // Year 0 falls back to the first item, and a year already present is found without adding
  // anything.
  EXPECT_EQ(WasteInventoryYearIndex(inventory, 0), 0);
  EXPECT_EQ(WasteInventoryYearIndex(inventory, 2023), 0);
  EXPECT_EQ(WasteInventoryYearIndex(inventory, 2019), 1);
  ASSERT_EQ(inventory.size(), 2u);
  EXPECT_EQ(inventory[1].Y, 2019);
  ASSERT_EQ(inventory[1].IST_v.size(), 1u);
  EXPECT_EQ(inventory[1].IST_v[0].I, 1);
  // Asking again finds the item added above; a second copy would move the index or grow the list.
  EXPECT_EQ(WasteInventoryYearIndex(inventory, 2019), 1);
  EXPECT_EQ(inventory[0].IST_v.size(), 3u);
}

TEST(WasteSourceRules, TheDefaultBurialSiteIsASetting) {
  TempDir dir;
  EXPECT_EQ(LoadWasteBurialSite(dir.path().c_str()).site, 0);
  struct Case {
    const char* ini;
    int16_t region, site;
  };
  // The two numbers are valid only as a pair: if the site is missing or the region is negative,
  // both come back as 0, even when the other value is good.
  const Case cases[] = {
      {"[WASTE]\nburial_region=52\nburial_site=3\n", 52, 3},
      {"[WASTE]\nburial_region=52\n", 0, 0},
      {"[WASTE]\nburial_region=-1\nburial_site=3\n", 0, 0},
      {"[REGION]\ncode=52\n", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ini);
    WriteBytes(dir.file("vorun.ini"), c.ini);
    const WasteBurialSite site = LoadWasteBurialSite(dir.path().c_str());
    EXPECT_EQ(site.region, c.region);
    EXPECT_EQ(site.site, c.site);
  }
}

}  // namespace
