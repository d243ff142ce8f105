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

}  // namespace
