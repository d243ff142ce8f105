/*
 * Feeds each sort function a list that is out of order and reads the keys back, so the tests fix
 * which field is compared first and which one breaks ties. Sites, inventory years and nodes have
 * one numeric key, periods have three, stationary rows have two, and waste codes are text compared
 * by the number they begin with.
 */
#include "model/orderings.h"

#include <gtest/gtest.h>

TEST(OrderingsTest, SitesByNumber) {
  std::vector<EnterpriseData> sites(3);
  sites[0].___I = 12, sites[1].___I = 3, sites[2].___I = 7;
  SortEnterpriseList(sites);
  EXPECT_EQ(sites[0].___I, 3);
  EXPECT_EQ(sites[1].___I, 7);
  EXPECT_EQ(sites[2].___I, 12);
}

TEST(OrderingsTest, PeriodsByYearQuarterAndNumber) {
  // N decides only when Y and K are equal: {2019, 4, 1} goes between {2019, 4, 0} and {2019, 5,
  // 0}.
  const int16_t keys[][3] = {{2019, 4, 0}, {2019, 5, 0}, {2020, 1, 0}, {2019, 4, 1}};
  EnterpriseData obj;
  for (const auto& key : keys) {
    PeriodData period;
    period.Y = key[0], period.K = key[1], period.N = key[2];
    obj.OTP_v.push_back(period);
  }
  obj.sort_OTP();
  const int16_t sorted[][3] = {{2019, 4, 0}, {2019, 4, 1}, {2019, 5, 0}, {2020, 1, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(obj.OTP_v[i].Y, sorted[i][0]) << i;
    EXPECT_EQ(obj.OTP_v[i].K, sorted[i][1]) << i;
    EXPECT_EQ(obj.OTP_v[i].N, sorted[i][2]) << i;
  }
}

TEST(OrderingsTest, WasteRowsByClassAndByCode) {
  std::vector<WasteRow> rows(3);
  rows[0].O = 5, rows[1].O = 1, rows[2].O = 3;
  SortWasteRowsByClass(rows);
  EXPECT_EQ(rows[0].O, 1);
  EXPECT_EQ(rows[2].O, 5);

  // Numeric, not textual; a leading letter counts as 0; inner blanks end the number.
  const char* codes[] = {"47110101521", "4711010152", "А1234", " 9", "3 31 100 01 72 4"};
  std::vector<WasteRow> byCode;
  for (const char* code : codes) {
    WasteRow row;
    row.F = code;
    byCode.push_back(row);
  }
  SortWasteRowsByCode(byCode);
  // The keys in this order are 0, 3, 9, 4711010152 and 47110101521; the blank in front of 9 is
  // skipped, while the one after 3 ends the number.
  const char* sorted[] = {"А1234", "3 31 100 01 72 4", " 9", "4711010152", "47110101521"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(byCode[i].F, sorted[i]) << i;
}

// Number words that glibc's atof takes ("nan", "inf") read as 0, as in the original's C
// library: a "nan" key compared neither less nor greater and broke the sort.
TEST(OrderingsTest, WasteCodesThatAreNumberWordsSortAsZero) {
  const char* codes[] = {"47110101521", "nan", "inf", "73310001724", "NAN", "40211001624"};
  std::vector<WasteRow> rows;
  // Five rounds of six codes make 30 rows, 15 of them words, enough equal keys for an inconsistent
  // comparison to show.
  for (int round = 0; round < 5; ++round)
    for (const char* code : codes) {
      WasteRow row;
      row.F = code;
      rows.push_back(row);
    }
  SortWasteRowsByCode(rows);
  for (size_t i = 0; i < rows.size(); ++i) {
    const bool word = rows[i].F == "nan" || rows[i].F == "inf" || rows[i].F == "NAN";
    // The words share the key 0, so only their place in the first 15 is checked, not their order
    // among themselves.
    EXPECT_EQ(word, i < 15) << i << " " << rows[i].F.GetString();
  }
  EXPECT_EQ(rows[15].F, "40211001624");
  EXPECT_EQ(rows.back().F, "73310001724");
}

TEST(OrderingsTest, InventoryYearsAndNodesByNumber) {
  std::vector<AirInventoryYear> years(3);
  // A year of -1 is sorted as a plain number and so comes first.
  years[0].Y = 2021, years[1].Y = -1, years[2].Y = 2019;
  SortAirInventoryYears(years);
  EXPECT_EQ(years[0].Y, -1);
  EXPECT_EQ(years[2].Y, 2021);

  std::vector<AirInvVid> nodes(3);
  nodes[0].I = 10, nodes[1].I = 2, nodes[2].I = 7;
  SortAirInvVid(nodes);
  EXPECT_EQ(nodes[0].I, 2);
  EXPECT_EQ(nodes[2].I, 10);
}

TEST(OrderingsTest, StationaryRowsBySourceThenCode) {
  // Code 2902 is the largest but belongs to source 0, so it must come first; comparing codes
  // before sources would put it last.
  const int32_t keys[][2] = {{2, 301}, {0, 2902}, {1, 337}, {1, 301}};
  std::vector<StationaryEmissionRow> rows;
  for (const auto& key : keys) {
    StationaryEmissionRow row;
    row.NI = key[0], row.C = key[1];
    rows.push_back(row);
  }
  SortStationaryRows(rows);
  const int32_t sorted[][2] = {{0, 2902}, {1, 301}, {1, 337}, {2, 301}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(rows[i].NI, sorted[i][0]) << i;
    EXPECT_EQ(rows[i].C, sorted[i][1]) << i;
  }
}
