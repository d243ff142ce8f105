// One object's lines of the discharge calculation workbook, from a sheet table made by
// hand: amounts, the period flags the lines set, the lookup of the substances.

#include <gtest/gtest.h>

#include "refbooks/water_pollutants.h"
#include "workspace/sbros_xls_import.h"

namespace {

class SbrosXlsImport : public testing::Test {
 protected:
  void SetUp() override {
    WaterPollutantRef ref;
    ref.ind = 17;
    ref.cod_2tp = 113;
    ref.name = "Взвешенные вещества";
    ref.pds = 975;
    voda_v = {ref};
    table.SetText("S", 3, "Установленные сбросы (тонн), ВРС");
    Line(5, "113", "Взвешенные вещества");
    Line(6, "999", "Неизвестное");
  }
  void TearDown() override { voda_v.clear(); }
  void Line(long r, const char* code2tp, const char* name) {
    table.SetText("B", r, "расчет");
    table.SetText("C", r, "52-0152-000001-П");
    table.SetText("N", r, "1.2");
    table.SetText("P", r, code2tp);
    table.SetText("Q", r, name);
    table.SetNumber("X", r, 975, "975");
    table.SetNumber("R", r, 1, "1");
    table.SetNumber("S", r, 3, "3");
    table.SetText("T", r, "3,5е2");
  }
  SheetTable table;
};

TEST_F(SbrosXlsImport, AmountsFlagsAndUnknownSubstances) {
  EXPECT_TRUE(IsDischargeCalculationWorkbook(table));
  table.SetText("AB", 5, "0,8");
  table.SetText("AB", 6, "0,6");
  table.SetText("AC", 5, "-2");
  table.SetNumber("AA", 6, 1, "1");
  table.SetNumber("AI", 5, 12.5, "12,5");
  table.SetText("U", 6, "н/д");  // no number: 0, and listed
  DischargeCalculationImport read = ReadDischargeObject(table, "52-0152-000001-п");
  ASSERT_EQ(read.rows.size(), 2u);
  const DischargeRow& row = read.rows[0];
  EXPECT_EQ(row.C, 17);
  EXPECT_EQ(row.NV, 12);
  EXPECT_EQ(row.V, 4);  // S 3 with R 1
  EXPECT_EQ(row.M, 350);
  EXPECT_EQ(row.H_P, 1);
  EXPECT_EQ(row.S_P, 12.5);
  EXPECT_EQ(read.rows[1].C, 0);  // imported all the same
  EXPECT_EQ(read.unknown, std::vector<CString>{"Неизвестное"});
  ASSERT_TRUE(read.VK);  // only the line of code 113
  EXPECT_EQ(*read.VK, 0.8);
  EXPECT_EQ(read.UO, 1);
  EXPECT_TRUE(read.SRP);
  ASSERT_EQ(read.errors.size(), 1u);
  EXPECT_EQ(read.errors[0].i, 6);
  EXPECT_EQ(read.errors[0].nr, "U6: н/д");

  table.SetText("AC", 5, "1,5");
  table.SetText("AB", 5, "");
  read = ReadDischargeObject(table, "52-0152-000001-П");
  EXPECT_EQ(read.UO, 0);
  EXPECT_FALSE(read.VK);
  EXPECT_TRUE(ReadDischargeObject(table, "другой").rows.empty());
}

}  // namespace
