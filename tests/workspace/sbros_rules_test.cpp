// The rules of the water-discharges page without its window: cell texts and colours,
// the status line, the row order, the outlet names and the commands over all rows.

#include <gtest/gtest.h>

#include "refbooks/water_pollutants.h"
#include "test_support.h"
#include "workspace/sbros_rules.h"

namespace {

// Checks the rules behind the water-discharges page by calling plain functions on blocks and rows
// built in memory, with no window. A helper makes a row from an outlet, a substance code and an
// optional name; each test then sets the few amounts it needs. Cell tests compare the text or
// colour for one column, while the row tests pass a whole block to a command and read the changed
// rows back. The delete question also depends on the global substance list, which its test swaps
// and puts back.
DischargeRow Row(int32_t outlet, int32_t code, const char* name = "") {
  DischargeRow row;
  row.NV = outlet;
  row.C = code;
  row.NAMEV = name;
  return row;
}

// The amount cells show their values only while UC is 1. Pay adds the parts, 10 + 5 + 0.0004,
// shown as 15,00, and payable takes KOR off: 15 - 20 = -5,00. A sum of 0.0009 shows as 0,00.
TEST(DischargeCells, TextsByModeHandAmountAndMoney) {
  DischargeRow calc = Row(1, 7);
  calc.UC = 1;
  calc.UV = 2000, calc.UK = 3, calc.UF = 1, calc.UO = 20;
  // Copied with its amounts still set, so the blank cells expected below can come only from UC
  // being 0.
  DischargeRow manual = calc;
  manual.UC = 0;
  DischargeRow declared = Row(2, 9);
  declared.H_P = 1;
  declared.S_P = 12.5;
  declared.pay_norm = 10, declared.pay_temp = 5, declared.pay_over = 0.0004;
  declared.KOR = 20;
  DischargeRow tiny = Row(3, 1);
  tiny.pay_norm = 0.0009;
  const struct {
    const DischargeRow& row;
    int column;
    const char* text;
  } cases[] = {
      {calc, kSbColVolume, "2000"}, {calc, kSbColConc, "3"},       {calc, kSbColBackground, "1"},
      {calc, kSbColPurification, "20"}, {manual, kSbColVolume, ""}, {manual, kSbColConc, ""},
      {manual, kSbColBackground, ""}, {manual, kSbColPurification, ""}, {manual, kSbColDeclared, "--"},
      {declared, kSbColDeclared, "12,5"}, {declared, kSbColPay, "15,00"}, {declared, kSbColPayable, "-5,00"},
      {declared, kSbColKor, "20,00"}, {tiny, kSbColPay, "0,00"},     {tiny, kSbColPayable, "0,00"},
      {declared, kSbColOutlet, "2"},  {declared, kSbColIndex, "5"},
  };
  // The row index passed is zero-based; index 4 must show as 5 in the index column.
  for (const auto& c : cases)
    EXPECT_EQ(DischargeCellText(c.row, 4, c.column), CString(c.text)) << "column " << c.column;
}

TEST(DischargeCells, ColoursFollowTheRowAndTheUnevenSwitch) {
  DischargeBlock block;
  DischargeRow row = Row(1, 1);
  row.color_m = RGB(1, 2, 3), row.color_v = RGB(255, 255, 128), row.color_pay = RGB(255, 0, 0);
  COLORREF color = 0;
  ASSERT_TRUE(DischargeCellColor(block, row, kSbColMass, &color));
  EXPECT_EQ(color, RGB(1, 2, 3));
  ASSERT_TRUE(DischargeCellColor(block, row, kSbColV1, &color));
  EXPECT_EQ(color, RGB(255, 255, 128));
  ASSERT_TRUE(DischargeCellColor(block, row, kSbColDeclared, &color));
  EXPECT_EQ(color, RGB(255, 0, 0));
  // These columns are grey whatever the row's own colours are.
  for (int column : {2, 3, 4, 5, 6, 7, 9, 19, 22}) {
    ASSERT_TRUE(DischargeCellColor(block, row, column, &color));
    EXPECT_EQ(color, kSbGrey);
  }
  // False means the rule has no colour for the column, so the value left in color is not checked.
  for (int column : {0, 1, 10, 13, 14, 16, 17, 21}) EXPECT_FALSE(DischargeCellColor(block, row, column, &color));
  // NER alone switches these three columns: 0 gives grey, 1 gives green. The row stays the same in
  // both passes.
  for (int16_t uneven : {0, 1}) {
    block.NER = uneven;
    for (int column : {12, 15, 18}) {
      ASSERT_TRUE(DischargeCellColor(block, row, column, &color));
      EXPECT_EQ(color, uneven ? kSbGreen : kSbGrey);
    }
  }
}

TEST(DischargeRows, SortStatusLineAndTypedNumbers) {
  DischargeBlock block;
  // Out of order both by outlet and, within outlet 1, by code, so both sort keys are exercised.
  block.rows = {Row(3, 7), Row(1, 9), Row(1, 2)};
  SortDischargeRows(block);
  std::vector<std::pair<int, int>> order;
  for (const DischargeRow& r : block.rows) order.emplace_back(r.NV, r.C);
  EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{1, 2}, {1, 9}, {3, 7}}));

  block.share_r = 0.5, block.share_r2 = 0.25, block.share_none = 0.25;
  // After sorting, index 1 is outlet 1 with code 9. Its 2 + 1 gives the 3,00 in the line below.
  block.rows[1].pay_norm = 2, block.rows[1].pay_over = 1;
  block.SL = 10, block.SV = 5, block.SS = 1, block.kor_total = 6;
  EXPECT_EQ(DischargeStatusLine(block, 3, 1),
            CString("p =0.500000 p2=0.250000 p3=0.000000 nr=0.250000 s=1.000000 Сумма: 3,00 / 10,00 "));
  // The line is empty for an index past the end, a negative index, a count of 2 against three
  // rows, and an empty block.
  EXPECT_EQ(DischargeStatusLine(block, 3, 3), CString(""));
  EXPECT_EQ(DischargeStatusLine(block, 3, -1), CString(""));
  EXPECT_EQ(DischargeStatusLine(block, 2, 0), CString(""));
  EXPECT_EQ(DischargeStatusLine(DischargeBlock(), 0, 0), CString(""));

  // The caption goes from a quarterly to a yearly volume between 2015 and 2016.
  EXPECT_STREQ(DischargeVolumeCaption(2015), "Сброс, м3/кв");
  EXPECT_STREQ(DischargeVolumeCaption(2016), "Сброс, м3/год");
}

TEST(DischargeRows, OutletNames) {
  const struct {
    const char* name;
    std::vector<const char*> after;  // the names of rows 0 (outlet 1), 1 (outlet 2), 2 (outlet 1)
  } cases[] = {
      {"  Новый  ", {"Новый", "Второй", "Новый"}},  // a new name renames the outlet
      {"", {"Первый", "Второй", "Первый"}},         // an empty name takes the outlet's
      {"   ", {"Первый", "Второй", "Первый"}},
  };
  for (const auto& c : cases) {
    DischargeBlock block;
    // The last row of outlet 1 has no name, so an empty input must fill it from the first row.
    // Outlet 2 must keep its name in every case.
    block.rows = {Row(1, 1, "Первый"), Row(2, 2, "Второй"), Row(1, 3)};
    SyncOutletName(block, 1, c.name);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(block.rows[i].NAMEV, CString(c.after[i])) << c.name << " row " << i;
  }
  // With no name typed and none stored in the outlet there is nothing to copy, and the rows stay
  // unnamed.
  DischargeBlock unnamed;
  unnamed.rows = {Row(5, 1), Row(5, 2)};
  SyncOutletName(unnamed, 5, "");
  EXPECT_TRUE(unnamed.rows[0].NAMEV.IsEmpty() && unnamed.rows[1].NAMEV.IsEmpty());
}

TEST(DischargeRows, ClearAndFillKeepWhatTheyMust) {
  DischargeBlock block;
  DischargeRow row = Row(1, 1);
  // Every field starts nonzero, so a value wrongly cleared or wrongly kept shows up.
  row.M = 5, row.P = 6, row.V = 7, row.UC = 1, row.UV = 1, row.UK = 2, row.UF = 3, row.UO = 4;
  row.P2 = 8, row.V2 = 9, row.P3 = 10, row.V3 = 11, row.M1 = 1, row.M2 = 2, row.M3 = 3, row.KOR = 12;
  block.rows = {row};
  ClearDischargeValues(block);
  const DischargeRow& cleared = block.rows[0];
  EXPECT_EQ(std::vector<double>({cleared.M, cleared.P, cleared.V, cleared.UV, cleared.UK, cleared.UF, cleared.UO}),
            std::vector<double>(7, 0.0));
  EXPECT_EQ(cleared.UC, 0);
  EXPECT_EQ(std::vector<double>({cleared.P2, cleared.V2, cleared.P3, cleared.V3, cleared.M1, cleared.M2,
                                 cleared.M3, cleared.KOR}),
            std::vector<double>({8, 9, 10, 11, 1, 2, 3, 12}));

  block.rows[0].P = 6;
  // With true the mass is a quarter of P, 6 / 4 = 1.5; with false it is the whole 6, replacing the
  // earlier result.
  FillMassFromPds(block, true);
  EXPECT_DOUBLE_EQ(block.rows[0].M, 1.5);
  FillMassFromPds(block, false);
  EXPECT_DOUBLE_EQ(block.rows[0].M, 6);
}

TEST(DischargeRows, PekModeAndDeleteQuestion) {
  DischargeBlock later;
  later.R2 = 1;
  // For 2021 the mode sets the period to the whole year; for 2017, below, it sets the name but
  // leaves both dates as they were.
  ApplyPekMode(later, 2021);
  EXPECT_EQ(later.PEK, 1);
  EXPECT_EQ(later.R, 1);
  EXPECT_EQ(later.RN, CString("ПЭК"));
  EXPECT_EQ(later.RS, CTime(2021, 1, 1, 0, 0, 0));
  EXPECT_EQ(later.RE, CTime(2021, 12, 31, 0, 0, 0));
  EXPECT_EQ(later.RD, CTime(2021, 1, 1, 0, 0, 0));
  DischargeBlock earlier;
  earlier.RS = CTime(2017, 3, 1, 0, 0, 0);
  ApplyPekMode(earlier, 2017);
  EXPECT_EQ(earlier.RN, CString("ПЭК"));
  EXPECT_EQ(earlier.RS, CTime(2017, 3, 1, 0, 0, 0));
  EXPECT_EQ(earlier.RE, CTime(0));

  // The list is global, so it is restored at the end. The checks in between are EXPECT, which do
  // not leave the test early.
  const std::vector<WaterPollutantRef> saved = voda_v;
  WaterPollutantRef ref;
  ref.ind = 7;
  ref.name = "Нефтепродукты";
  voda_v = {ref};
  // The question counts rows from 1. Code 7 finds its name by ind, while -1 finds none and shows
  // two dashes.
  EXPECT_EQ(DischargeDeleteQuestion(Row(1, 7), 0), CString("Удалить вещество?\n\n Строка: 1\n Вещество: Нефтепродукты"));
  EXPECT_EQ(DischargeDeleteQuestion(Row(1, -1), 3), CString("Удалить вещество?\n\n Строка: 4\n Вещество: --"));
  voda_v = saved;
}

}  // namespace
