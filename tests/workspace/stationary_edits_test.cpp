// The stationary page's rules without its window: the grid's cells and colours, typed
// numbers, the sums line, the source names, the transfer of permit #2, the ПЭК permit,
// the fill from ПДВ, the clearing of values and the inventory's starting tree.

#include "workspace/stationary_edits.h"

#include <gtest/gtest.h>

namespace {

// Sets the source number, source name and pollutant code and leaves the rest at the row type's
// starting values. CellTexts leans on those: it expects "0" for M1 and an empty text for V2
// without setting either.
StationaryEmissionRow EditRow(int32_t source, const char* name, int32_t code) {
  StationaryEmissionRow row;
  row.NI = source;
  row.NAMEI = name;
  row.C = code;
  return row;
}

}  // namespace

// Zeros are not shown alike: a zero M or M1 gives "0", while a zero P or V2 gives an empty cell. A
// row index past the end, 2 in a block of two rows, gives an empty text.
TEST(StationaryEditsTest, CellTexts) {
  StationaryBlock block;
  StationaryEmissionRow row = EditRow(3, "Котельная", 301);
  row.ref_name = "Азота диоксид";
  row.M = 0;
  row.P = 0;
  row.V = 1.25;
  row.P2 = 2;
  row.mass_rest = 0.5;
  // The payment cell adds the three parts and shows two decimals with a comma: 10 + 0.5 + 0.004 =
  // 10.504, shown as "10,50".
  row.pay_norm = 10;
  row.pay_temp = 0.5;
  row.pay_over = 0.004;
  block.rows.push_back(row);
  StationaryEmissionRow stated = EditRow(0, "", 2902);
  stated._KLOP = 3;
  // H_P tells a stated payment of zero from none at all. With H_P 1 and S_P 0 the cell reads
  // "0,00", while the first row, where H_P is not set, reads "--".
  stated.H_P = 1;
  stated.S_P = 0;
  block.rows.push_back(stated);
  const struct {
    int row, column;
    const char* text;
  } cases[] = {
      {0, 0, "1"},        {0, STAC_COL_CODE, "301"},   {0, STAC_COL_NAME, "Азота диоксид"},
      {0, STAC_COL_CLASS, "-"}, {1, STAC_COL_CLASS, "3"}, {0, STAC_COL_SOURCE, "3"},
      {0, STAC_COL_SOURCE_NAME, "Котельная"}, {0, STAC_COL_M, "0"}, {0, STAC_COL_OUTSIDE, "0,5"},
      {0, STAC_COL_P, ""}, {0, STAC_COL_V, "1,25"},        {0, STAC_COL_M1, "0"},
      {0, STAC_COL_P2, "2"}, {0, STAC_COL_V2, ""},         {0, STAC_COL_PAY, "10,50"},
      {0, STAC_COL_STATED, "--"}, {1, STAC_COL_STATED, "0,00"}, {2, STAC_COL_CODE, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(StationaryCellText(block, c.row, c.column), c.text) << c.row << "/" << c.column;
}

// M, P, V and the stated payment take their colours from the row's own fields, the last from
// color_pay. The M1 and M2 cells depend on the block instead: M1 is grey with NER 0 and green with
// NER 1.
TEST(StationaryEditsTest, CellColoursFollowTheRowAndTheUnevenSplit) {
  StationaryBlock block;
  StationaryEmissionRow row = EditRow(1, "", 301);
  row.color_m = 0x0000FF;
  row.color_p = 0xC6FAC6;
  row.color_v = 0x00FF00;
  row.color_pay = 0xFF0000;
  block.rows.push_back(row);
  COLORREF color = 0;
  const struct {
    int column;
    int16_t ner;
    bool coloured;
    COLORREF color;
  } cases[] = {
      {STAC_COL_CODE, 0, true, kStacGrey}, {STAC_COL_NAME, 0, false, 0},      {STAC_COL_M, 0, true, 0x0000FF},
      {STAC_COL_P, 0, true, 0xC6FAC6},     {STAC_COL_V, 0, true, 0x00FF00},   {STAC_COL_STATED, 0, true, 0xFF0000},
      {STAC_COL_M1, 0, true, kStacGrey},   {STAC_COL_M2, 1, true, kStacGreen}, {STAC_COL_M1, 1, true, kStacGreen},
      {STAC_COL_P2, 0, false, 0},          {STAC_COL_PAY, 0, true, kStacGrey},
  };
  for (const auto& c : cases) {
    block.NER = c.ner;
    // Without this reset a cell that returns false would still hold the colour of the case before
    // it, and the comparison with 0 would fail.
    color = 0;
    EXPECT_EQ(StationaryCellColor(block, 0, c.column, &color), c.coloured) << c.column;
    EXPECT_EQ(color, c.color) << c.column;
  }
  // The block has one row, so index 1 is just past the end and gets no colour, even in a column
  // that is otherwise grey.
  EXPECT_FALSE(StationaryCellColor(block, 1, STAC_COL_CODE, &color));
}

// The pointers are compared, not the values: the result has to point into the given row, so that
// writing through it changes that row. Columns that can't be typed into give a null pointer, which
// a caller must check for.
TEST(StationaryEditsTest, TypedFields) {
  StationaryEmissionRow row;
  EXPECT_EQ(StationaryEditField(row, STAC_COL_M), &row.M);
  EXPECT_EQ(StationaryEditField(row, STAC_COL_M2), &row.M2);
  EXPECT_EQ(StationaryEditField(row, STAC_COL_OUTSIDE), nullptr);
  EXPECT_EQ(StationaryEditField(row, STAC_COL_STATED), nullptr);
}

// Both an index of -1 and one equal to the row count give an empty line, as does an empty block.
// For a real row, s is the sum of the shares, 0.75 + 0 + 0.25 = 1, and the second amount is 100 +
// 12.5 = 112,50.
TEST(StationaryEditsTest, SumsLineOnlyForARowOfTheSection) {
  StationaryBlock block;
  EXPECT_EQ(StationarySumsLine(block, 0), "");
  StationaryEmissionRow row = EditRow(1, "", 301);
  row.pay_norm = 12.5;
  block.rows.push_back(row);
  block.SL = 12.5;
  block.SS = 100;
  block.share_r = 0.75;
  block.share_none = 0.25;
  EXPECT_EQ(StationarySumsLine(block, -1), "");
  EXPECT_EQ(StationarySumsLine(block, 1), "");
  EXPECT_EQ(StationarySumsLine(block, 0),
            "p =0.750000 p2=0.000000 nr=0.250000 s=1.000000 Сумма: 12,50 / 112,50 ");
}

// A typed name is trimmed and given to the rows of its source, leaving other sources alone. A
// blank one does not erase: for source 1 the name already held, "Котельная", spreads to the two
// unnamed rows. Source 5 has no rows, so nothing changes.
TEST(StationaryEditsTest, OneNamePerSource) {
  const struct {
    int32_t source;
    const char* name;
    std::vector<CString> names;  // of the rows after the rule
  } cases[] = {
      {1, "  ", {"Котельная", "Котельная", "Котельная", "Сушилка"}},
      {1, " Цех 2 ", {"Цех 2", "Цех 2", "Цех 2", "Сушилка"}},
      {5, "", {"Котельная", "", "", "Сушилка"}},
      {2, "Новый", {"Котельная", "", "", "Новый"}},
  };
  for (const auto& c : cases) {
    // The rule rewrites names in place, so each case needs freshly built rows.
    StationaryBlock block;
    block.rows = {EditRow(1, "Котельная", 301), EditRow(1, "", 330), EditRow(1, "", 337), EditRow(2, "Сушилка", 301)};
    SyncStationarySourceName(block, c.source, c.name);
    for (size_t i = 0; i < block.rows.size(); ++i) EXPECT_EQ(block.rows[i].NAMEI, c.names[i]) << c.name << i;
  }
}

// The number, dates and ID are copied, not moved: R2N and ID2 keep their texts afterwards, and
// only the flag R2 is cleared. The row values do move, leaving zeros behind.
TEST(StationaryEditsTest, Permit2MovesIntoPermit1) {
  StationaryBlock block;
  block.R = 1;
  block.RN = "старое";
  block.R2 = 1;
  block.R2N = "77-В";
  block.R2D = CTime(2021, 3, 1, 0, 0, 0);
  block.R2S = CTime(2021, 4, 1, 0, 0, 0);
  block.R2E = CTime(2027, 3, 31, 0, 0, 0);
  block.ID2 = "ID-2";
  for (int i = 0; i < 2; ++i) {
    StationaryEmissionRow row = EditRow(1, "", 301 + i);
    // The nines show that the old values are replaced and not added to: P of the first row must
    // end as 1.5, not 10.5.
    row.P = 9, row.V = 9, row.M1 = 9;
    // Adding i gives the rows different P2 values, 1.5 and 2.5, so a row that received its
    // neighbour's value would be noticed.
    row.P2 = 1.5 + i, row.V2 = 0.5, row.M2 = 0.25, row.mass_rest = 3;
    block.rows.push_back(row);
  }
  MovePermit2To1(block);
  EXPECT_EQ(block.RN, "77-В");
  EXPECT_EQ(block.RD, block.R2D);
  EXPECT_EQ(block.RS, block.R2S);
  EXPECT_EQ(block.RE, block.R2E);
  EXPECT_EQ(block.ID, "ID-2");
  EXPECT_EQ(block.R2, 0);
  EXPECT_EQ(block.R2N, "77-В");
  EXPECT_EQ(block.ID2, "ID-2");
  for (int i = 0; i < 2; ++i) {
    const StationaryEmissionRow& row = block.rows[i];
    EXPECT_EQ(row.P, 1.5 + i);
    EXPECT_EQ(row.V, 0.5);
    EXPECT_EQ(row.M1, 0.25);
    EXPECT_EQ(row.P2 + row.V2 + row.M2 + row.mass_rest, 0);
  }
}

// Switching on fills the whole calendar year as the term from 2019, with RD on its first day. For
// 2018 the three dates stay as they were, so the two neighbouring years pin the boundary.
TEST(StationaryEditsTest, PekPermitByYear) {
  const CTime kept(2016, 5, 5, 0, 0, 0);
  const struct {
    int year;
    CTime start, end;
  } cases[] = {
      {2022, CTime(2022, 1, 1, 0, 0, 0), CTime(2022, 12, 31, 0, 0, 0)},
      {2019, CTime(2019, 1, 1, 0, 0, 0), CTime(2019, 12, 31, 0, 0, 0)},
      {2018, kept, kept},
  };
  for (const auto& c : cases) {
    StationaryBlock block;
    block.R2 = 1;
    block.RS = block.RE = block.RD = kept;
    SetPekPermit(block, c.year, true);
    EXPECT_EQ(block.PEK, 1);
    EXPECT_EQ(block.R, 1);
    EXPECT_EQ(block.R2, 0);
    EXPECT_EQ(block.RN, "ПЭК");
    EXPECT_EQ(block.RS, c.start) << c.year;
    EXPECT_EQ(block.RE, c.end) << c.year;
    EXPECT_EQ(block.RD, c.start) << c.year;
    // NER is raised first so that switching off is seen to clear it, along with PEK and R.
    block.NER = 1;
    SetPekPermit(block, c.year, false);
    EXPECT_EQ(block.PEK + block.R + block.R2 + block.NER, 0);
  }
}

// With true, M becomes a quarter of P, 6 / 4 = 1.5; with false it becomes P itself, 6. A zero P
// also overwrites M, turning 9 into 0. Clearing then empties the masses but keeps the rows, their
// source and code, and the stated payment.
TEST(StationaryEditsTest, FillAndClearValues) {
  StationaryBlock block;
  for (double pdv : {6.0, 0.0}) {
    StationaryEmissionRow row = EditRow(1, "Котельная", 301);
    row.P = pdv, row.V = 1, row.M = 9, row.M1 = 2, row.P2 = 3, row.V2 = 4, row.M2 = 5, row.mass_rest = 6;
    row.H_P = 1, row.S_P = 120;
    block.rows.push_back(row);
  }
  FillTotalFromPdv(block, true);
  EXPECT_EQ(block.rows[0].M, 1.5);
  EXPECT_EQ(block.rows[1].M, 0);
  FillTotalFromPdv(block, false);
  EXPECT_EQ(block.rows[0].M, 6);
  ClearStationaryValues(block);
  ASSERT_EQ(block.rows.size(), 2u);
  for (const StationaryEmissionRow& row : block.rows) {
    EXPECT_EQ(row.M + row.P + row.V + row.M1 + row.P2 + row.V2 + row.M2 + row.mass_rest, 0);
    EXPECT_EQ(row.NI, 1);
    EXPECT_EQ(row.NAMEI, "Котельная");
    EXPECT_EQ(row.C, 301);
    EXPECT_EQ(row.H_P, 1);
    EXPECT_EQ(row.S_P, 120);
  }
}

TEST(StationaryEditsTest, StartingInventoryTreeHasFourLevels) {
  const AirInventoryYear year = NewInventoryYear(2026);
  EXPECT_EQ(year.Y, 2026);
  ASSERT_EQ(year.CEH_v.size(), 1u);
  const AirInvCeh& workshop = year.CEH_v[0];
  ASSERT_EQ(workshop.UCH_v.size(), 1u);
  const AirInvUch& area = workshop.UCH_v[0];
  ASSERT_EQ(area.VBR_v.size(), 1u);
  const AirInvVbr& source = area.VBR_v[0];
  ASSERT_EQ(source.VID_v.size(), 1u);
  const AirInvVid& process = source.VID_v[0];
  const struct {
    // The four levels have different types but share this base, so one loop can check kind, number
    // and name.
    const _SPR_ITEM& node;
    int kind;
    const char* name;
  } levels[] = {{workshop, 1, "цех"}, {area, 2, "участок"}, {source, 3, "источник"}, {process, 4, "процесс"}};
  for (const auto& l : levels) {
    EXPECT_EQ(l.node.kind, l.kind);
    EXPECT_EQ(l.node.I, 1);
    EXPECT_EQ(l.node.N, l.name);
  }
  EXPECT_TRUE(process.E_v.empty());
}

TEST(StationaryEditsTest, InventoryYearIntoThePeriod) {
  AirInventoryYear year = NewInventoryYear(2021);
  AirInvSubst nox;
  nox.I = 301;
  nox.M1 = 1, nox.M2 = 2, nox.M3 = 3, nox.M4 = 4;
  AirInvSubst soot = nox;
  soot.I = 328;
  // Substances hang on the deepest level, the process, so reading them means walking the whole
  // tree.
  year.CEH_v[0].UCH_v[0].VBR_v[0].VID_v[0].E_v = {nox, soot};
  const struct {
    int16_t quarter;
    bool add;
    std::vector<std::pair<int32_t, double>> rows;  // code, M
  } cases[] = {
      {5, true, {{330, 1}, {301, 0.5}, {301, 10}, {328, 10}}},
      {2, true, {{330, 1}, {301, 0.5}, {301, 2}, {328, 2}}},
      {3, false, {{301, 3}, {328, 3}}},
  };
  for (const auto& c : cases) {
    PeriodData period;
    period.K = c.quarter;
    period.ST.rows = {EditRow(4, "Котельная", 330), EditRow(7, "Сушилка", 301)};
    period.ST.rows[0].M = 1;
    period.ST.rows[1].M = 0.5;
    TakeInventoryYear(period, year, c.add);
    ASSERT_EQ(period.ST.rows.size(), c.rows.size());
    for (size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(period.ST.rows[i].C, c.rows[i].first) << c.quarter;
      EXPECT_EQ(period.ST.rows[i].M, c.rows[i].second) << c.quarter;
    }
    // The inventory's rows carry its emission source.
    EXPECT_EQ(period.ST.rows.back().NI, 1);
    // The name comes from the third level of the tree, not from the workshop, area or process
    // around it.
    EXPECT_EQ(period.ST.rows.back().NAMEI, "источник");
  }
}
