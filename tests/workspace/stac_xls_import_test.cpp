// Reading the stationary section's plain list from a sheet table made by hand: the
// header words, where the list ends, the numbers of shown texts and the source names.

#include <gtest/gtest.h>

#include "workspace/stac_xls_import.h"

namespace {

SheetTable PlainList(const char* a1 = "Код", const char* b1 = "ВЫБРОС", const char* c1 = "Пдв",
                     const char* d1 = "всв") {
  SheetTable table;
  table.SetText("A", 1, a1);
  table.SetText("B", 1, b1);
  table.SetText("C", 1, c1);
  table.SetText("D", 1, d1);
  return table;
}

// A row as the sheet shows it; the reader goes by the shown texts only.
void Row(SheetTable& table, long r, const char* code, const char* mass, const char* source, const char* name) {
  table.SetNumber("A", r, 0, code);
  table.SetNumber("B", r, 0, mass);
  table.SetNumber("C", r, 0, "1,5");
  table.SetNumber("D", r, 0, "0,25");
  table.SetNumber("E", r, 0, source);
  if (*name) table.SetText("F", r, name);
}

TEST(StacXlsImport, HeaderWordsInAnyCaseAndOthersFail) {
  std::vector<StationaryEmissionRow> rows;
  EXPECT_TRUE(ReadStationaryPlainList(PlainList(), rows));
  EXPECT_TRUE(rows.empty());
  EXPECT_FALSE(ReadStationaryPlainList(PlainList("Код ЗВ"), rows));
  EXPECT_FALSE(ReadStationaryPlainList(PlainList("Код", "Выброс", "ПДВ", ""), rows));
  EXPECT_FALSE(ReadStationaryPlainList(SheetTable(), rows));
}

TEST(StacXlsImport, RowsUntilACellWithoutCodeAndNamesPerSource) {
  for (const char* end : {"", "0", "итого"}) {
    SheetTable table = PlainList();
    Row(table, 2, "301", "1 234,5", "3", "");
    Row(table, 3, "330", "2,5", "1", "Котельная");
    Row(table, 4, "337", "0,1", "3", "Сушилка");
    Row(table, 5, end, "9", "1", "");
    Row(table, 6, "304", "9", "1", "");
    std::vector<StationaryEmissionRow> rows;
    ASSERT_TRUE(ReadStationaryPlainList(table, rows)) << end;
    ASSERT_EQ(rows.size(), 3u) << end;
    EXPECT_EQ(rows[0].C, 301);
    EXPECT_EQ(rows[0].M, 1234.5);  // the thousands separator of a Russian sheet
    EXPECT_EQ(rows[0].P, 1.5);
    EXPECT_EQ(rows[0].V, 0.25);
    EXPECT_EQ(rows[0].NI, 3);
    EXPECT_EQ(rows[0].NAMEI, "Сушилка");  // renamed by the later row of source 3
    EXPECT_EQ(rows[1].NAMEI, "Котельная");
    EXPECT_EQ(rows[2].NAMEI, "Сушилка");
  }
}

TEST(StacXlsImport, NumbersOfShownTextsAndOfValues) {
  EXPECT_EQ(SheetNumberFromText("1\xA0" "234,50"), 1234.5);
  EXPECT_EQ(SheetNumberFromText(" 12.5 т"), 12.5);
  EXPECT_EQ(SheetNumberFromText("####"), 0);
  EXPECT_EQ(SheetIntegerFromText("- 7"), -7);
  EXPECT_EQ(SheetIntegerFromText("12,9"), 12);
  SheetCell text;
  text.kind = SheetCell::kText;
  text.text = "2,5е-1";  // Cyrillic е
  EXPECT_DOUBLE_EQ(SheetCellValue(text), 0.25);
  text.text = "нет";
  EXPECT_EQ(SheetCellValue(text), 0);
  SheetCell number;
  number.kind = SheetCell::kNumber;
  number.number = 3.75;
  number.shown = "####";
  EXPECT_EQ(SheetCellValue(number), 3.75);
}

// A calculation-workbook row of object `code` with its source, pollutant and masses.
void CalculationRow(SheetTable& table, long r, const char* code, const char* pollutant) {
  table.SetText("B", r, "Расчет");
  table.SetText("C", r, code);
  table.SetNumber("D", r, 0, "0");
  table.SetNumber("E", r, 22701000, "22701000");
  table.SetText("F", r, CString("Объект ") + code);
  table.SetText("M", r, "Котельная");
  table.SetText("N", r, "0001-1");
  table.SetText("P", r, pollutant);
  table.SetNumber("R", r, 4, "4");
  table.SetNumber("S", r, 2, "2");
  table.SetNumber("T", r, 1, "1");
  table.SetNumber("U", r, 1, "1");
  table.SetNumber("V", r, 0.5, "0,5");
  table.SetNumber("AG", r, 120.5, "120,5");
}

SheetTable CalculationWorkbook() {
  SheetTable table;
  table.SetText("S", 3, "Установленные выбросы(тонн) ВРВ");
  CalculationRow(table, 5, "АА-0000-000000-П", "0301 Азота диоксид");
  for (long r : {6L, 7L, 9L, 10L}) table.SetText("B", r, "итого");
  CalculationRow(table, 8, "52-0152-000001-П", "0330");
  CalculationRow(table, 11, "АА-0000-000000-П", "0337");
  return table;
}

TEST(StacXlsImport, CalculationWorkbookObjectsAndTheirRows) {
  SheetTable table = CalculationWorkbook();
  EXPECT_TRUE(IsStationaryCalculationWorkbook(table));
  EXPECT_FALSE(IsStationaryCalculationWorkbook(PlainList()));
  const std::vector<CalculationObject> objects = CollectCalculationObjects(table);
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(objects[0].row, 5);
  EXPECT_EQ(objects[0].oktmo, "22701000");
  EXPECT_EQ(objects[1].code, "52-0152-000001-П");
  EXPECT_EQ(ObjectCodeKey("АА-0000-000000-П"), "");

  table.SetNumber("D", 11, 2, "2");
  table.SetNumber("AB", 11, 2, "2");
  table.SetText("T", 11, "2,5е-1");
  table.SetText("I", 5, "15-В");
  table.SetText("J", 5, "20.12.2017");
  table.SetText("L", 5, "31.12.2022");
  table.SetText("I", 11, "99");
  const StationaryCalculationImport read = ReadCalculationObject(table, "аа-0000-000000-п");
  ASSERT_EQ(read.rows.size(), 2u);  // rows 5 and 11: the mask counts as empty in any case
  const StationaryEmissionRow& row = read.rows[0];
  EXPECT_EQ(row.NI, 11);
  EXPECT_EQ(row.C, 301);
  EXPECT_EQ(row.P, 4);
  EXPECT_EQ(row.V, 6);  // S 2 with R 4
  EXPECT_EQ(row.M1, 1.5);  // U 1 with V 0.5
  EXPECT_EQ(row.H_P, 1);
  EXPECT_EQ(row.S_P, 120.5);
  EXPECT_DOUBLE_EQ(read.rows[1].M, 0.25);
  EXPECT_EQ(read.KT, 2);  // the last row wins; 0 alone would give 5
  EXPECT_EQ(read.UO, 1);
  EXPECT_TRUE(read.permit);
  EXPECT_EQ(read.RN, "15-В");  // the first row with an end date holds the permit
  EXPECT_EQ(read.RE, CTime(2022, 12, 31, 0, 0, 0));
  EXPECT_EQ(ReadCalculationObject(table, "52-0152-000001-П").KT, 5);
  table.SetText("B", 9, "");  // an empty B ends the table
  EXPECT_EQ(CollectCalculationObjects(table).size(), 2u);
  EXPECT_EQ(ReadCalculationObject(table, "АА-0000-000000-П").rows.size(), 1u);
}

}  // namespace
