// The waste pages' rules without windows: cell texts and colours, typed numbers, the
// resets, the carry-over, the permit modes, the row summary and the placements.

#include <gtest/gtest.h>

#include "common/number_format.h"
#include "waste_fixture.h"
#include "workspace/waste_page_rules.h"

namespace {

class WastePageRules : public testing::Test {
 protected:
  void SetUp() override { SetUpWasteCatalogue(); }
  void TearDown() override { ClearWasteBooks(); }
  CString Cell(const WasteRow& row, int column) {
    block.rows = {row};
    return WasteCellText(block, 0, column);
  }
  WasteBlock block;
};

TEST_F(WastePageRules, CellTexts) {
  WasteRow unknown;
  unknown.F4 = "99999999999";
  WasteRow oldCode;
  oldCode.F = "9120040001004";
  WasteRow named = oldCode;
  named.SN = "Своё наименование";
  WasteRow numbers;
  numbers.F4 = "40211001624";
  numbers.OP = 0.0000001;
  numbers.KST = 0.49;
  numbers.H_P = 1;
  numbers.S_P = 99.5;
  WasteRow declaredOff = numbers;
  declaredOff.H_P = 0;
  WasteRow noKst;
  noKst.KST = -1.0;
  const struct {
    const WasteRow* row;
    int column;
    const char* text;
  } cases[] = {
      {&unknown, 1, "99999999999 НЕ НАЙДЕН!"},
      {&unknown, 2, "99999999999"},
      {&oldCode, 1, "**мусор от офисных помещений"},
      {&oldCode, 2, "73310001724**"},
      {&named, 1, "Своё наименование"},
      {&named, 2, "73310001724**"},
      {&numbers, 0, "1"},
      {&numbers, 1, "спецодежда"},
      {&numbers, 6, ""},
      {&numbers, 7, "0,0000001"},
      {&numbers, 12, "0"},
      {&numbers, 9, "0,49"},
      {&noKst, 9, "1"},
      {&numbers, 36, "0,00"},
      {&numbers, 39, "99,50"},
      {&declaredOff, 39, "--"},
      {&numbers, 4, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Cell(*c.row, c.column), c.text) << "column " << c.column;
  EXPECT_EQ(WasteCellText(block, 1, 1), "");  // a row past the end answers nothing
  EXPECT_EQ(WasteCellText(block, -1, 1), "");
}

TEST_F(WastePageRules, BackgroundsFollowTheRowAndTheUnevenFlag) {
  WasteRow row;
  row._CLR_PLACE = 0x3296C8;
  row._CLR_PAY = 0x0000FF;
  COLORREF colour = 0;
  EXPECT_TRUE(WasteCellBackground(block, row, 25, &colour));
  EXPECT_EQ(colour, 0x3296C8u);
  EXPECT_TRUE(WasteCellBackground(block, row, 38, &colour));
  EXPECT_EQ(colour, 0x0000FFu);
  EXPECT_TRUE(WasteCellBackground(block, row, 30, &colour));
  EXPECT_EQ(colour, kWasteGrey);
  EXPECT_FALSE(WasteCellBackground(block, row, 6, &colour));
  for (int column : {12, 13, 15, 16}) {
    block.NER = 0;
    EXPECT_TRUE(WasteCellBackground(block, row, column, &colour));
    EXPECT_EQ(colour, kWasteGrey);
    block.NER = 1;
    EXPECT_TRUE(WasteCellBackground(block, row, column, &colour));
    EXPECT_EQ(colour, kWasteUnevenGreen);
  }
}

TEST_F(WastePageRules, TypedColumns) {
  WasteRow row;
  EXPECT_EQ(WasteTypedField(row, 6), &row.OS);
  EXPECT_EQ(WasteTypedField(row, 27), &row.RP);
  EXPECT_EQ(WasteTypedField(row, 16), &row._MZ2);
  for (int column : {0, 1, 2, 9, 10, 20, 25, 26, 28, 39}) EXPECT_EQ(WasteTypedField(row, column), nullptr) << column;
}

TEST_F(WastePageRules, ClearingValuesKeepsCodesCoefficientsAndSecondLimit) {
  WasteRow row;
  row.F4 = "73310001724";
  row.OS = row.OP = row.H3Y = row.S_I = row.S_O = row.S_Z = 1.0;
  row.P_I = row.P_O = row.P_Z = row.P_H = row.LR = row.RP = 2.0;
  row.PI = 339;
  row.PS = 52;
  row.RS = 1;
  row.DN = "12";
  row.DT = CTime(2021, 1, 1, 0, 0, 0);
  row.KST = 0.49;
  row.K03 = 0.3;
  row.L2R = 3.0;
  row._MH1 = 0.5;
  ClearWasteMovementValues(row);
  EXPECT_EQ(row.OS + row.OP + row.H3Y + row.S_I + row.S_O + row.S_Z + row.P_I + row.P_O + row.P_Z + row.P_H + row.LR +
                row.RP,
            0.0);
  EXPECT_EQ(row.PI + row.PS + row.RS, 0);
  EXPECT_TRUE(row.DN.IsEmpty());
  EXPECT_EQ(row.DT, CTime(0));
  EXPECT_EQ(row.F4, "73310001724");
  EXPECT_EQ(row.KST, 0.49);
  EXPECT_EQ(row.K03, 0.3);
  EXPECT_EQ(row.L2R, 3.0);
  EXPECT_EQ(row._MH1, 0.5);
}

TEST_F(WastePageRules, CarryOverOfTheRemainders) {
  const struct {
    int16_t year, quarter;
    double prev, bury, store, rp;
  } cases[] = {
      {2014, 2, 1.5, 0.5, 1.0, 3.0}, {2015, 3, 2.0, -5.0, 1.0, 0.0}, {2014, 5, 1.0, 1.0, 1.0, 3.0},
      {2016, 2, 1.5, 0.5, 1.0, 0.0}, {2014, 1, 1.5, 0.5, 1.0, 0.0},
  };
  for (const auto& c : cases) {
    PeriodData period;
    period.Y = c.year;
    period.K = c.quarter;
    WasteRow row;
    row.prev_net = c.prev;
    row.mass_bury = c.bury;
    row.mass_store = c.store;
    row.H3Y = 4.0;
    row.RP = 9.0;
    period.OT.rows = {row};
    CarryOverWasteRemainders(period);
    EXPECT_EQ(period.OT.rows[0].RP, c.rp) << c.year << " " << c.quarter;
    EXPECT_EQ(period.OT.rows[0].H3Y, 0.0);
  }
}

TEST_F(WastePageRules, MspPermitCoversTheReportingPeriod) {
  const struct {
    int16_t quarter;
    CTime start, end;
  } cases[] = {{2, CTime(2021, 4, 1, 0, 0, 0), CTime(2021, 6, 30, 0, 0, 0)},
               {1, CTime(2020, 1, 1, 0, 0, 0), CTime(2020, 3, 31, 0, 0, 0)},
               {5, CTime(2020, 1, 1, 0, 0, 0), CTime(2020, 12, 31, 0, 0, 0)}};
  for (const auto& c : cases) {
    WasteBlock b;
    SetMspPermit(b, static_cast<int16_t>(c.start.GetYear()), c.quarter);
    EXPECT_EQ(b.MSP, 1);
    EXPECT_EQ(b.R, 1);
    EXPECT_EQ(b.RN, "ПЭК");
    EXPECT_EQ(b.RS, c.start);
    EXPECT_EQ(b.RD, c.start);
    EXPECT_EQ(b.RE, c.end);
  }
}

TEST_F(WastePageRules, SummaryLineOfTheFocusedRow) {
  block.share_r = 0.5;
  block.share_none = 0.5;
  WasteRow row;
  row.pay_lim1 = 10.0;
  row.pay_over = 2.5;
  row.H_P = 1;
  row.S_P = 999.0;
  EXPECT_EQ(WasteRowSummary(block, row),
            "p =0.500000 p2=0.000000 p3=0.500000 s=1.000000  Сумма: 12,50 / " + FormatMoney(block.line_sum(0, 0)) +
                " ");
}

TEST_F(WastePageRules, RegionalLandfillAndClearedPlacement) {
  WasteRow row;
  row.K03 = 1.0;
  _WSO_REC facility;
  facility.i = 23;
  facility.subj = 52;
  facility.M = "22702000001";
  facility.razm_spec = 1;
  ApplyWasteFacility(row, facility);
  EXPECT_EQ(row.PI, 23);
  EXPECT_EQ(row.PS, 52);
  EXPECT_EQ(row.RS, 1);
  EXPECT_EQ(row.K03, 1.0);
  EXPECT_EQ(row.place_oktmo, "22702000001");
  facility.use_03coef = 1;
  ApplyWasteFacility(row, facility);
  EXPECT_EQ(row.K03, 0.3);
  ClearWastePlacement(row, 40);
  EXPECT_EQ(row.PI, 0);
  EXPECT_EQ(row.PS, 40);
  EXPECT_TRUE(row.place_oktmo.IsEmpty());
  EXPECT_EQ(row.K03, 0.3);
  EXPECT_EQ(row.RS, 1);
}

TEST_F(WastePageRules, TkoNamesFrameOldCodeMarks) {
  WasteRow old;
  old.F = "9120040001004";
  old.class_text = "IV";
  WasteRow current;
  current.F4 = "40211001624";
  WasteRow named = old;
  named.SN = "Своё";
  block.rows = {old, current, named};
  EXPECT_EQ(TkoCellText(block, 0, 1), "**мусор от офисных помещений**");
  EXPECT_EQ(TkoCellText(block, 0, 2), "73310001724");
  EXPECT_EQ(TkoCellText(block, 0, 3), "IV");
  EXPECT_EQ(TkoCellText(block, 1, 1), "спецодежда");
  EXPECT_EQ(TkoCellText(block, 2, 1), "Своё");
  EXPECT_EQ(TkoCellText(block, 2, 0), "3");
  EXPECT_EQ(TkoCellText(block, 3, 1), "");
}

}  // namespace
