/*
 * Checks how limit rows of a permit share are completed, shown, coloured, filled and cleared. The
 * row tests replace the global waste catalogue and region list with small known ones, run
 * CheckLimitRow to resolve codes, names and sites, and then read the row's fields or ask for cell
 * text and colour. The remaining tests need no reference books: they compute yearly amounts from
 * the norm and the year shares, and build the period captions. M fields hold amounts handed to
 * third parties and P fields those placed on the enterprise's own sites.
 */
#include <gtest/gtest.h>

#include <utility>

#include "common/number_format.h"
#include "norms/pnoolr_limits.h"
#include "refbooks/region_old_ref.h"
#include "refbooks/waste_catalog.h"
#include "test_support.h"

namespace {

const char kLamps[] = "47110101521";

// A catalogue of one waste with three older codes of link kinds 1 to 3, and subject 77
// with landfill 3 run by a known operator; the books in memory are put back afterwards.
class LimitRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The empty members become the global books and the real ones wait in the fixture. TearDown
    // must make the same swaps, or later tests would see this data.
    std::swap(catalog_, FKKO_SPR);
    std::swap(regions_, region_v);
    _FKKO_REC lamps;
    lamps.F4 = kLamps;
    lamps.N = "Лампы ртутные";
    lamps.O = 1;
    for (int kind = 1; kind <= 3; ++kind) {
      _FKKO_OF old;
      old.F.Format("353301001%d321", kind);
      old.L = kind;
      lamps.of_v.push_back(old);
    }
    FKKO_SPR.fkko2017_v.push_back(lamps);
    _REGION_REC region;
    region.S = 77;
    region.raion_v.emplace_back();
    _WSO_REC landfill;
    landfill.i = 3;
    landfill.n = "Полигон";
    landfill.GRORO = "77-00012";
    landfill.RC = 77;
    // The landfill has the ten-digit INN and the operator below the same one padded to twelve,
    // with equal OC and o codes. The operator's name is still expected to be found.
    landfill.IC = "7701000011";
    landfill.OC = "45286555000";
    region.polyhon_v.push_back(landfill);
    _WSO_REC operatorRec;
    operatorRec.inn = "007701000011";
    operatorRec.o = "45286555000";
    operatorRec.n = "ООО Экополигон";
    region.torg_v.push_back(operatorRec);
    region_v.push_back(region);
  }
  void TearDown() override {
    std::swap(catalog_, FKKO_SPR);
    std::swap(regions_, region_v);
  }
  static WasteRow Row(const char* F, const char* F4) {
    WasteRow row;
    row.F = F;
    row.F4 = F4;
    row.O = 1;
    return row;
  }

  FkkoCatalog catalog_;
  std::vector<_REGION_REC> regions_;
};

}  // namespace

TEST_F(LimitRowsTest, RowCheckFillsCodesNamesAndSites) {
  struct Case {
    WasteRow row;
    const char *F4, *name, *code;
  };
  WasteRow named = Row("3533010013321", "");
  named.SN = "Свое имя";
  // A current code in F is copied to F4. An older code of kind 1 to 3 leaves F4 empty and shows as
  // many asterisks, before the name and after the code: kind 2 gives two. The row's own name SN
  // replaces the catalogue name and its marks, but the code keeps its three. An unknown code is
  // shown with a not-found note.
  const Case cases[] = {
      {Row(kLamps, ""), kLamps, "Лампы ртутные", kLamps},
      {Row("3533010011321", ""), "", "*Лампы ртутные", "47110101521*"},
      {Row("3533010012321", ""), "", "**Лампы ртутные", "47110101521**"},
      {named, "", "Свое имя", "47110101521***"},
      {Row("", "99999999999"), "99999999999", "99999999999 НЕ НАЙДЕН!", "99999999999"},
  };
  for (const Case& c : cases) {
    _PNOOLR_OBJ share;
    share.rows = {c.row};
    CheckLimitRow(share, 0, 52);
    EXPECT_EQ(share.rows[0].F4, c.F4) << c.row.F;
    EXPECT_EQ(LimitCellText(share, 0, LIM_COL_NAME), c.name) << c.row.F;
    EXPECT_EQ(LimitCellText(share, 0, LIM_COL_CODE), c.code) << c.row.F;
  }
}

TEST_F(LimitRowsTest, RowCheckOfTheTwoSites) {
  _PNOOLR_OBJ share;
  WasteRow known = Row("", kLamps);
  known.PS = 77;
  known.PI = 3;
  known._PI = 3;  // own site in the enterprise's subject, _PS 0
  WasteRow unknown = Row("", kLamps);
  unknown.PS = 77;
  unknown.PI = 9;
  unknown._PI = 9;
  unknown._PS = 77;
  WasteRow none = Row("", kLamps);
  none._PS = 5;
  share.rows = {known, unknown, none};
  // The last argument is the enterprise's subject, which fills a subject left at 0.
  for (int r = 0; r < 3; ++r) CheckLimitRow(share, r, 77);

  const WasteRow& a = share.rows[0];
  EXPECT_EQ(a.place_name, "Полигон");
  EXPECT_EQ(a._GRORO_TEXT, "77-00012");
  EXPECT_EQ(a._ORG_TEXT, "ООО Экополигон");
  EXPECT_EQ(a._PS, 77);
  EXPECT_EQ(a._PLACE_OWN_TEXT, "Полигон");
  const WasteRow& b = share.rows[1];
  // Site 9 is not in the list. The third-party side then falls back to the enterprise's territory,
  // while the own side shows a dash.
  EXPECT_EQ(b.place_name, kEnterpriseTerritory);
  EXPECT_EQ(b._ORG_TEXT, "-");
  EXPECT_EQ(b._PLACE_OWN_TEXT, "-");
  const WasteRow& c = share.rows[2];
  EXPECT_EQ(c.PS, 77);
  // With no own site chosen, the stored subject 5 is replaced by the enterprise's 77 and the place
  // becomes its territory.
  EXPECT_EQ(c._PS, 77);
  EXPECT_EQ(c._PLACE_OWN_TEXT, kEnterpriseTerritory);
  EXPECT_EQ(c._GRORO_OWN_TEXT, "-");
}

TEST_F(LimitRowsTest, CellColoursAndTotals) {
  _PNOOLR_OBJ share;
  WasteRow row = Row("", kLamps);
  row.M2 = 0.5;
  row.P1 = 1.25;
  row._CLR_PLACE = 0x123456;
  share.rows = {row};
  CheckLimitRow(share, 0, 77);
  const COLORREF window = 0xFFFFFF;
  const struct {
    int column;
    // The third-party total is 0.5 and the own total 1.25, and the own total is yellow. Years with
    // an amount are red, while the empty first third-party year keeps the window colour passed in.
    // A false result means the cell has no colour of its own.
    bool set;
    COLORREF colour;
  } cells[] = {
      {LIM_COL_NAME, false, 0},          {LIM_COL_CLASS, true, kLimitGrey},
      {LIM_COL_THIRD_SITE, true, 0x123456}, {LIM_COL_THIRD_TOTAL, true, kLimitGrey},
      {LIM_COL_OWN_TOTAL, true, kLimitYellow}, {LIM_COL_THIRD_YEAR1, true, window},
      {LIM_COL_THIRD_YEAR1 + 1, true, kLimitRed}, {LIM_COL_OWN_YEAR1, true, kLimitRed},
  };
  for (const auto& cell : cells) {
    COLORREF colour = 1;
    EXPECT_EQ(LimitCellColour(share, 0, cell.column, window, colour), cell.set) << cell.column;
    if (cell.set) {
      EXPECT_EQ(colour, cell.colour) << cell.column;
    }
  }
  EXPECT_EQ(LimitCellText(share, 0, LIM_COL_THIRD_TOTAL), FormatNumber(0.5));
  EXPECT_EQ(LimitCellText(share, 0, LIM_COL_OWN_TOTAL), FormatNumber(1.25));
  EXPECT_EQ(LimitCellText(share, 0, LIM_COL_NORM), "");
  EXPECT_EQ(LimitCellText(share, 0, LIM_COL_THIRD_YEAR1), "0");
  EXPECT_EQ(LimitCellText(share, 0, LIM_COL_THIRD_TYPE), "захор.");
  // Row 1 does not exist, and a position past the end gives empty text.
  EXPECT_EQ(LimitCellText(share, 1, LIM_COL_NAME), "");

  // Now both sides total 0.5, the third-party one as 0.25 + 0.25, and the own total turns from
  // yellow to grey.
  share.rows[0].P1 = 0.5;
  share.rows[0].M2 = 0.25;
  share.rows[0].M3 = 0.25;
  CheckLimitRow(share, 0, 77);
  COLORREF colour = 0;
  LimitCellColour(share, 0, LIM_COL_OWN_TOTAL, window, colour);
  EXPECT_EQ(colour, kLimitGrey);
}

// Each yearly amount is the norm OS times that year's share, rounded to four decimals: 2.5 × 0.4 =
// 1.0, and 1.23456 × 0.5 = 0.61728 gives 0.6173. A negative norm gives 0, as does a year with no
// share. The flag picks the side written, false for M and true for P.
TEST(PnoolrLimitsTest, FillFromTheNormTimesTheShare) {
  _PNOOLR_OBJ share;
  WasteRow row;
  row.OS = 2.5;
  row.P3 = 9;
  share.rows.push_back(row);
  row.OS = -1;
  share.rows.push_back(row);
  row.OS = 1.23456;
  share.rows.push_back(row);
  share.years[0].share = 0.4;
  share.years[2].share = 0.5;
  FillLimits(share, false);
  EXPECT_DOUBLE_EQ(share.rows[0].M1, 1.0);
  EXPECT_EQ(share.rows[0].M2, 0);
  EXPECT_EQ(share.rows[0].P3, 9);  // the other side stays
  EXPECT_EQ(share.rows[1].M1, 0);
  EXPECT_DOUBLE_EQ(share.rows[2].M3, 0.6173);
  FillLimits(share, true);
  // Filling overwrites what was there: the 9 becomes 2.5 × 0.5 = 1.25.
  EXPECT_DOUBLE_EQ(share.rows[0].P3, 1.25);
  ClearLimits(share, false);
  EXPECT_EQ(share.rows[0].M1, 0);
  // Clearing the M side leaves the P amounts just filled.
  EXPECT_DOUBLE_EQ(share.rows[0].P1, 1.0);
}

TEST(PnoolrLimitsTest, PeriodCaptions) {
  _PNOOLR_OBJ share;
  share.period_E = Midnight(2026, 12, 31);
  // The end date alone is not enough: without a start both years show as zeros.
  EXPECT_EQ(ThirdPeriodCaption(share),
            "Отходы, передаваемые на размещение другим индивидуальным предпринимателям или юридическим лицам. "
            "0000-0000 гг.");
  share.period_S = Midnight(2022, 1, 1);
  EXPECT_EQ(OwnPeriodCaption(share),
            "Отходы размещаемые на эксплуатируемых (собственных) объектах размещения отходов. 2022 - 2026 гг.");
  share.years[1] = {Midnight(2023, 1, 1), Midnight(2023, 12, 31), 0.5};
  share.years[2] = {Midnight(2024, 1, 1), Midnight(2024, 12, 31), 0};
  EXPECT_EQ(YearCaption(share, 1), "01.01.2023 31.12.2023");
  // The year has both dates, but its share of 0 makes the caption a dash.
  EXPECT_EQ(YearCaption(share, 2), "-");
}
