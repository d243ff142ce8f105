/*
 * Checks the yearly waste inventory: its XML layout, and push_rows, which carries the masses of
 * its rows into a separate list of waste rows. A year holds sources and each source holds rows;
 * push_rows walks them, picks the mass for a quarter, and either adds it to equal rows of the
 * target or appends a new one.
 */
#include "model/waste_inventory.h"

#include <gtest/gtest.h>

#include "xml_text.h"

namespace {

WasteRow Waste(const char* code, double m1, double m2, double m3, double m4) {
  WasteRow row;
  row.F = code;
  row.O = 4;
  row.M1 = m1, row.M2 = m2, row.M3 = m3, row.M4 = m4;
  return row;
}

// One source per row given.
WasteInventoryYear YearOf(const std::vector<WasteRow>& rows) {
  WasteInventoryYear year;
  for (const WasteRow& row : rows) {
    WasteSourceRec source;
    source.E_v.push_back(row);
    year.IST_v.push_back(source);
  }
  return year;
}

}  // namespace

TEST(WasteInventoryTest, WritesItsLayoutAndReadsBack) {
  WasteInventoryYear year;
  year.Y = 2020;
  WasteSourceRec source;
  source.I = 1;
  // One third shows the rounding: it is written with 14 decimals and read back with 12. The
  // negative N2 is not written and returns as 0.
  source.N1 = 1.0 / 3;
  source.N2 = -1.5;
  source.N4 = 2;
  source.E_v.push_back(Waste("73310001724", 1, 0, 0, 0));
  year.IST_v.push_back(source);
  pugi::xml_document doc;
  pugi::xml_node obj = doc.append_child("OBJ");
  year.write_INV_OTH(&obj);
  EXPECT_EQ(ElementText(obj.first_child()),
            "<INV_OTH Y=\"2020\">\n"
            "<IST I=\"1\" N=\"\" IM=\"0\" IT=\"0\" IY=\"0\" IE=\"0\" N1=\"0.33333333333333\" N4=\"2\">\n"
            "<E F=\"73310001724\" O=\"4\" M1=\"1\" />\n"
            "</IST>\n"
            "</INV_OTH>\n");

  obj.first_child().append_child("E");  // a row directly under the year is no row
  WasteInventoryYear back;
  ASSERT_TRUE(back.read_INV_OTH(obj.first_child()));
  ASSERT_EQ(back.IST_v.size(), 1u);
  // This reference points into back.IST_v, so it must not be used after the next read clears that
  // vector.
  const WasteSourceRec& read = back.IST_v[0];
  EXPECT_EQ(read.N1, 0.333333333333);
  EXPECT_EQ(read.N2, 0.0);
  EXPECT_EQ(read.E_v.size(), 1u);
  EXPECT_FALSE(back.read_INV_OTH(pugi::xml_node()));
  EXPECT_TRUE(back.IST_v.empty());
}

// Quarter 2 picks M2, so two equal rows give 1.5 + 2.0 = 3.5. With a non-zero PI the sum also goes
// to S_Z, and with noSum set each row stays separate.
TEST(WasteInventoryTest, PushRowsSumsEqualRowsUnlessAskedNotTo) {
  WasteRow a = Waste("73310001724", 1, 1.5, 0, 0);
  WasteRow b = Waste("73310001724", 0, 2.0, 0, 0);
  struct Case {
    int16_t PI;
    uint8_t noSum;
    std::vector<double> OS;
    std::vector<double> S_Z;
  } cases[] = {
      {0, 0, {3.5}, {0}},
      {5, 0, {3.5}, {3.5}},
      {0, 1, {1.5, 2.0}, {0, 0}},
  };
  for (const Case& c : cases) {
    a.PI = b.PI = c.PI;
    // Built anew for each case, because push_rows also changes OS in the inventory's own rows.
    WasteInventoryYear year = YearOf({a, b});
    std::vector<WasteRow> target;
    year.push_rows(target, c.noSum, 2);
    ASSERT_EQ(target.size(), c.OS.size()) << int(c.noSum);
    for (size_t i = 0; i < target.size(); ++i) {
      EXPECT_EQ(target[i].OS, c.OS[i]);
      EXPECT_EQ(target[i].S_Z, c.S_Z[i]);
    }
    EXPECT_EQ(target[0].M1, 1.0);  // the appended row keeps the inventory's masses
    EXPECT_EQ(year.IST_v[0].E_v[0].OS, 1.5);  // the inventory's own row took its mass
  }
}

TEST(WasteInventoryTest, PushRowsMassesAndEquality) {
  // The year's mass for any quarter other than 1 to 4; no row for a mass of 0 or less.
  for (int16_t q : {0, 5}) {
    std::vector<WasteRow> target;
    // The first row gives 1 + 2 + 3 + 4 = 10; the second totals -1 and is skipped.
    YearOf({Waste("1", 1, 2, 3, 4), Waste("2", 0, -1, 0, 0)}).push_rows(target, 0, q);
    ASSERT_EQ(target.size(), 1u);
    EXPECT_EQ(target[0].OS, 10.0);
  }

  WasteRow full = Waste("1", 1, 0, 0, 0);
  full.K03 = 1.0;
  WasteRow reduced = full;
  // K03 is part of the equality check, so rows with the same code but different K03 stay apart.
  reduced.K03 = 0.3;
  std::vector<WasteRow> target;
  YearOf({full, reduced}).push_rows(target, 0, 1);
  EXPECT_EQ(target.size(), 2u);

  // Every equal row of the target receives the mass; their own masses stay.
  std::vector<WasteRow> twice = {Waste("1", 7, 0, 0, 0), Waste("1", 7, 0, 0, 0)};
  YearOf({Waste("1", 2, 0, 0, 0)}).push_rows(twice, 0, 1);
  ASSERT_EQ(twice.size(), 2u);
  EXPECT_EQ(twice[0].OS, 2.0);
  EXPECT_EQ(twice[1].OS, 2.0);
  EXPECT_EQ(twice[1].M1, 7.0);
}
