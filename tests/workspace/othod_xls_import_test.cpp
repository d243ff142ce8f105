// One object's waste lines of the waste calculation workbook, from a sheet table made by
// hand: where the table ends, the two permits, the two layouts and the cells listed.

#include <gtest/gtest.h>

#include "refbooks/waste_catalog.h"
#include "test_support.h"
#include "workspace/othod_xls_import.h"

namespace {

class OthodXlsImport : public testing::Test {
 protected:
  void SetUp() override {
    saved = FKKO_SPR;
    FKKO_SPR.othod_p_v.push_back(_FKKO_P{});  // rate kinds are guessed only with a rate table
    table.SetText("H", 3, "Не осуществляется вывоз на ОРО");
  }
  void TearDown() override { FKKO_SPR = saved; }
  void Line(long r, const char* code, const char* permit = "", const char* end = "") {
    table.SetText("B", r, "отход");
    table.SetText("C", r, code);
    table.SetNumber("E", r, 22701000001, "22701000001");
    table.SetText("P", r, permit);
    table.SetText("S", r, end);
    table.SetText("T", r, "7331 0001 724");
    table.SetNumber("W", r, 10, "10");
    table.SetNumber("AE", r, 2, "2");
  }
  WasteCalculationImport Read(const char* code) {
    WasteBlock start;
    start.RN = "старый";
    start.R2N = "второй";
    start.R = start.R2 = start.MSP = start.NER = 1;
    start.rows.resize(3);
    return ReadWasteObject(table, code, start);
  }
  FkkoCatalog saved;
  SheetTable table;
};

TEST_F(OthodXlsImport, AnEmptyBEndsTheTableAndIsNoObject) {
  EXPECT_TRUE(IsWasteCalculationWorkbook(table));
  EXPECT_FALSE(IsWasteY3Layout(table));
  Line(5, "52-0152-000001-П");
  Line(6, "52-0152-000001-П");
  table.SetText("B", 6, "РАСЧЕТ");  // skipped in both passes
  table.SetText("C", 6, "52-0152-000009-П");
  Line(7, "52-0152-000002-П");
  Line(9, "52-0152-000003-П");  // after the end
  const std::vector<CalculationObject> objects = CollectWasteObjects(table);
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(objects[0].row, 5);
  EXPECT_EQ(objects[0].oktmo, "22701000001");
  EXPECT_EQ(objects[1].code, "52-0152-000002-П");

  const WasteCalculationImport read = Read("52-0152-000001-п");
  ASSERT_EQ(read.block.rows.size(), 1u);
  EXPECT_EQ(read.block.rows[0].F4, "73310001724");
  EXPECT_EQ(read.KT, 5);  // no category
  // Nothing of the object without a code comes from the line that ends the table.
  EXPECT_TRUE(Read("").block.rows.empty());
  EXPECT_EQ(Read("").KT, 5);
}

TEST_F(OthodXlsImport, PermitOneFromTheFirstEndDateThenPermitTwo) {
  for (long r = 5; r <= 8; ++r) Line(r, "52-0152-000001-П");
  table.SetText("P", 5, "А-1");
  table.SetText("Q", 5, "01.02.2019");
  table.SetText("P", 6, "Б-7");
  table.SetText("Q", 6, "03.04.2020");
  table.SetText("R", 6, "03.04.2020");
  table.SetText("S", 6, "02.04.2025");
  table.SetText("P", 7, "Б-7");
  table.SetNumber("W", 7, 4, "4");
  table.SetNumber("AE", 7, 3, "3");
  table.SetText("Q", 8, "05.05.2021");  // no number: a line of permit #2
  const WasteCalculationImport read = Read("52-0152-000001-П");
  const WasteBlock& block = read.block;
  ASSERT_EQ(block.rows.size(), 4u);
  EXPECT_EQ(block.R, 1);
  EXPECT_EQ(block.NER, 1);
  EXPECT_EQ(block.MSP, 0);
  EXPECT_EQ(block.RN, "Б-7");
  EXPECT_EQ(block.RD, CTime(2020, 4, 3, 0, 0, 0));
  EXPECT_EQ(block.RE, CTime(2025, 4, 2, 0, 0, 0));
  // The line before permit #1 counts outside any permit and switches МСП on.
  EXPECT_EQ(block.rows[0]._MZ1, 2);
  EXPECT_EQ(block.rows[0].LR, 0);
  EXPECT_TRUE(read.msp);
  EXPECT_EQ(block.rows[1].LR, 10);
  EXPECT_EQ(block.rows[2].LR, 4);
  EXPECT_EQ(block.rows[2]._MZ1, 3);
  EXPECT_EQ(block.R2, 1);
  EXPECT_EQ(block.R2N, "второй");  // an empty number keeps the block's
  EXPECT_EQ(block.R2D, CTime(2021, 5, 5, 0, 0, 0));
  EXPECT_EQ(block.rows[3].L2R, 10);
  EXPECT_EQ(block.rows[3]._MZ2, 2);
  EXPECT_EQ(block.rows[3]._MZ1, 0);
}

TEST_F(OthodXlsImport, BasicLayoutAmountsAndListedCells) {
  Line(5, "аа-0000-000000-П");
  Line(6, "АА-0000-000000-П");  // the mask in capitals: the same object without code
  table.SetText("D", 5, " 2 ");
  table.SetText("D", 6, "2");
  table.SetText("F", 5, "Цех");
  table.SetText("V", 5, "iv");      // no Roman numeral in capitals: class 5
  table.SetNumber("AG", 5, 8.0, "8");  // a rate of class 5
  table.SetText("V", 6, "IV");
  table.SetText("X", 5, "4,2е1");
  table.SetNumber("AL", 5, 0.3, "0,3");
  table.SetNumber("AN", 5, 2, "2");
  table.SetNumber("AR", 5, 150, "150");
  table.SetText("Y", 5, "нет данных");
  table.SetText("H", 6, "Нет");
  table.SetText("J", 6, "52-00001-3-00479-010814");
  const WasteCalculationImport read = Read("");
  ASSERT_EQ(read.block.rows.size(), 2u);
  const WasteRow& row = read.block.rows[0];
  EXPECT_EQ(read.KT, 2);
  EXPECT_EQ(read.name, "Цех");
  EXPECT_EQ(row.O, 5);
  EXPECT_EQ(read.block.rows[1].O, 0);  // class 4 with no rate of its own
  EXPECT_EQ(row.OS, 42);
  EXPECT_EQ(row.K03, 0.3);
  EXPECT_TRUE(read.protectedTerritory);
  EXPECT_EQ(row.H_P, 1);
  EXPECT_EQ(row.S_P, 150);
  EXPECT_EQ(row.P_I, 0);
  // The text without a number and the facility not found, listed; the line is imported.
  ASSERT_EQ(read.errors.size(), 2u);
  EXPECT_EQ(read.errors[0].i, 5);
  EXPECT_EQ(read.errors[0].ni, "Ошибка");
  EXPECT_EQ(read.errors[0].nr, "Y5: нет данных");
  EXPECT_EQ(read.errors[1].nr, "ФККО 73310001724 ГРОРО не определено: 52-00001-З-00479-010814");
  EXPECT_EQ(read.block.rows[1].K03, 0);
}

TEST_F(OthodXlsImport, Y3LayoutTakesOtherColumns) {
  table.SetText("Y", 3, "Размещено в отчетном периоде (тонн)");
  Line(5, "52-0152-000001-П", "Л-1", "31.12.2025");
  Line(6, "52-0152-000001-П", "Л-1");
  for (long r : {5L, 6L}) {
    table.SetNumber("AA", r, 5, "5");
    table.SetNumber("Z", r, 1.5, "1,5");
    table.SetNumber("Y", r, 0.5, "0,5");
    table.SetNumber("AM", r, 70, "70");
    table.SetText("V", r, "V");
    table.SetNumber("AC", r, 8.0, "8");
  }
  const WasteCalculationImport read = Read("52-0152-000001-П");
  ASSERT_EQ(read.block.rows.size(), 2u);
  const WasteRow& first = read.block.rows[0];
  EXPECT_EQ(first._MZ1, 6.5);  // AA on the line that sets permit #1, then Z
  EXPECT_EQ(first.LR, 11.5);
  EXPECT_EQ(first.OP, 1.5);
  EXPECT_EQ(first.S_Z, 0.5);
  EXPECT_EQ(first.S_P, 70);
  EXPECT_EQ(first.O, 9);
  EXPECT_EQ(read.block.rows[1]._MZ1, 3.5);  // AE on the later lines
  EXPECT_FALSE(read.protectedTerritory);
}

}  // namespace

namespace {

// The same reading over a workbook the office opens: the texts a Russian-locale sheet
// shows for its dates and numbers.
TEST(OthodXlsWorkbook, ReadThroughTheOffice) {
  SheetTable table;
  ASSERT_EQ(ReadFirstSheet(FixturePath("office/waste_calc.fods").c_str(), table, kWasteWorkbookLimits), SheetReadResult::kRead);
  EXPECT_TRUE(IsWasteCalculationWorkbook(table));
  EXPECT_EQ(CollectWasteObjects(table).size(), 1u);  // the line after the empty B is not read
  const WasteCalculationImport read = ReadWasteObject(table, "52-0152-000001-П", WasteBlock());
  ASSERT_EQ(read.block.rows.size(), 1u);
  const WasteRow& row = read.block.rows[0];
  EXPECT_EQ(read.block.R, 1);
  EXPECT_EQ(read.block.RE, CTime(2025, 12, 31, 0, 0, 0));
  EXPECT_EQ(read.KT, 3);
  EXPECT_EQ(row.F4, "73310001724");
  EXPECT_EQ(row.LR, 10);
  EXPECT_EQ(row._MZ1, 1234.5);
  EXPECT_EQ(row.OS, 42);
  EXPECT_TRUE(read.errors.empty());
}

}  // namespace
