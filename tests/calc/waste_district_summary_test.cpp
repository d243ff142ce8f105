// The district summary of the year's waste: districts by the first five characters of
// the place's OKTMO code, kinds by code and category, sums by slot.

#include <gtest/gtest.h>

#include "calc/waste_district_summary.h"

namespace {

WasteRow Kind(const char* code, int16_t category, double formed, double received = 0.0) {
  WasteRow row;
  row.F = code;
  row.O = category;
  row.OS = formed;
  row.OP = received;
  row.fkko_name = CString("отход ") + code;
  row.class_text = "IV";
  return row;
}

WasteGroup Group(const char* oktmo, std::vector<WasteRow> rows) {
  WasteGroup group;
  group.place.M = oktmo;
  group.block.rows = std::move(rows);
  return group;
}

struct Sums {
  double q1, q2, q3, q4, year;
};

void ExpectKind(const WasteRow& kind, const char* code, int16_t category, Sums sums) {
  EXPECT_EQ(kind.F, code);
  EXPECT_EQ(kind.O, category);
  EXPECT_EQ(kind.M1, sums.q1) << code;
  EXPECT_EQ(kind.M2, sums.q2) << code;
  EXPECT_EQ(kind.M3, sums.q3) << code;
  EXPECT_EQ(kind.M4, sums.q4) << code;
  EXPECT_EQ(kind.M5, sums.year) << code;
}

TEST(WasteDistrictSummary, DistrictsKindsAndSlots) {
  WasteDistrictSummary summary;
  // Two places of one district, the second group with the same code in another category.
  summary.add_group(Group("22601101001", {Kind("40211001624", 4, 1.0, 0.5), Kind("40211001624", 4, 2.0)}), 1);
  summary.add_group(Group("22601404000", {Kind("40211001624", 5, 3.0), Kind("40211001624", 4, -1.25)}), 2);
  // A kind only in the year's declaration, which is not the total of the quarters.
  summary.add_group(Group("22601101001", {Kind("73310001724", 4, 7.0)}), 5);
  // Another district, whose group has no rows, and a slot that is no period.
  summary.add_group(Group("22701000001", {}), 3);
  summary.add_group(Group("22601101001", {Kind("40211001624", 4, 100.0)}), 6);
  summary.add_group(Group("22801000001", {Kind("40211001624", 4, 100.0)}), 0);

  ASSERT_EQ(summary.rows.size(), 3u);
  EXPECT_EQ(summary.rows[0].district, "22601");
  EXPECT_EQ(summary.rows[1].district, "22701");
  EXPECT_EQ(summary.rows[2].district, "22801");
  EXPECT_TRUE(summary.rows[1].kinds.empty());
  EXPECT_TRUE(summary.rows[2].kinds.empty());
  const std::vector<WasteRow>& kinds = summary.rows[0].kinds;
  ASSERT_EQ(kinds.size(), 3u);
  ExpectKind(kinds[0], "40211001624", 4, {3.5, -1.25, 0, 0, 0});
  ExpectKind(kinds[1], "40211001624", 5, {0, 3.0, 0, 0, 0});
  ExpectKind(kinds[2], "73310001724", 4, {0, 0, 0, 0, 7.0});
  EXPECT_EQ(kinds[2].fkko_name, "отход 73310001724");
  EXPECT_EQ(kinds[2].class_text, "IV");
  EXPECT_EQ(kinds[2].OS, 0.0);  // only the sums are kept

  // Reordered kinds (as the window sorts them) still take their own sums.
  std::swap(summary.rows[0].kinds[0], summary.rows[0].kinds[2]);
  summary.add_group(Group("22601", {Kind("40211001624", 4, 1.0), Kind("73310001724", 4, 1.0)}), 4);
  ASSERT_EQ(summary.rows[0].kinds.size(), 3u);
  ExpectKind(summary.rows[0].kinds[0], "73310001724", 4, {0, 0, 0, 1.0, 7.0});
  ExpectKind(summary.rows[0].kinds[2], "40211001624", 4, {3.5, -1.25, 0, 1.0, 0});
}

// Shares gathered apart and added file by file give the sums row by row gives, to the bit
// (values whose sum depends on the order of the additions), and the same order of
// districts and kinds.
TEST(WasteDistrictSummary, SharesAddAsRowByRow) {
  struct Added {
    const char* oktmo;
    const char* code;
    int16_t category;
    double formed;
    uint16_t slot;
  };
  const std::vector<std::vector<Added>> files = {
      {{"22701000001", "40211001624", 4, 1e16, 1}, {"22601101001", "73310001724", 8, 0.5, 2}},
      {{"22701404000", "40211001624", 4, 1.0, 1},
       {"22701000001", "40211001624", 4, 1.0, 1},
       {"22601000001", "40211001624", 4, 0.1, 1},
       {"22701000001", "40211001624", 4, -1e16, 1},
       {"22701000001", "40211001624", 5, 0.2, 5}},
      {{"22801000001", "73310001724", 8, 0.3, 2}, {"22601101001", "73310001724", 8, 0.7, 2}},
  };
  WasteDistrictSummary byRows, byShares;
  for (const std::vector<Added>& file : files) {
    std::vector<WasteRow> rows;
    for (const Added& a : file) rows.push_back(Kind(a.code, a.category, a.formed));
    WasteDistrictShare share;
    for (size_t r = 0; r < rows.size(); ++r) {
      byRows.add_group(Group(file[r].oktmo, {rows[r]}), file[r].slot);
      share.add_row(file[r].oktmo, rows[r], file[r].slot);
    }
    byShares.add_share(share);
  }
  ASSERT_EQ(byShares.rows.size(), byRows.rows.size());
  for (size_t d = 0; d < byRows.rows.size(); ++d) {
    EXPECT_EQ(byShares.rows[d].district, byRows.rows[d].district);
    ASSERT_EQ(byShares.rows[d].kinds.size(), byRows.rows[d].kinds.size());
    for (size_t k = 0; k < byRows.rows[d].kinds.size(); ++k) {
      const WasteRow& a = byShares.rows[d].kinds[k];
      const WasteRow& b = byRows.rows[d].kinds[k];
      EXPECT_EQ(a.F + a.fkko_name + a.class_text, b.F + b.fkko_name + b.class_text);
      EXPECT_EQ(a.O, b.O);
      for (const auto sum : {&WasteRow::M1, &WasteRow::M2, &WasteRow::M3, &WasteRow::M4, &WasteRow::M5})
        EXPECT_EQ(a.*sum, b.*sum) << d << " " << k;
    }
  }
  // Each 1.0 was lost beside 1e16; the file's own sum first would have kept 2.
  EXPECT_EQ(byRows.rows[0].kinds[0].M1, 0.0);
}

}  // namespace
