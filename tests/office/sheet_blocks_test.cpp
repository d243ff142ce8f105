// Cells written into an open worksheet a block at a time: only the cells given change,
// a text stays a text, and a cell given twice has its last value.

#include <gtest/gtest.h>

#include "office/excel_disp.h"
#include "office/sheet_blocks.h"
#include "office_cells.h"

namespace {

TEST(SheetBlocks, WritesTheGivenCellsOnly) {
  ExcelDriver application;
  ASSERT_TRUE(application.CreateDispatch("Excel.Application"));
  ExcelDriver workbooks(ExcelDispWorkbooks(application));
  ExcelDriver workbook(ExcelDispAddWorkbook(workbooks));
  ExcelDriver worksheets(ExcelDispWorksheets(workbook));
  ExcelDriver sheet(ExcelDispWorksheet(worksheets, 1));
  for (const char* cell : {"G8", "H9", "M10", "H11"}) {
    ExcelDriver range(ExcelDispRange(sheet, cell));
    ExcelDispValue(range, "было");
  }
  SheetBlocks cells;
  for (long row = 8; row <= 10; ++row) {
    cells.Number(row, 7, 1.5 * row);
    if (row != 9) cells.Number(row, 8, 2);
    cells.Number(row, 9, 3);
    cells.Text(row, 13, "=1+1");
  }
  cells.Number(12, 8, 4);
  cells.Number(12, 8, 5);
  cells.Write(sheet);
  EXPECT_EQ(CellOf(sheet, "G8"), "12");
  EXPECT_EQ(CellOf(sheet, "H8"), "2");
  EXPECT_EQ(CellOf(sheet, "H9"), "было");
  EXPECT_EQ(CellOf(sheet, "I9"), "3");
  EXPECT_EQ(CellOf(sheet, "G10"), "15");
  EXPECT_EQ(CellOf(sheet, "M10"), "=1+1");
  EXPECT_EQ(CellOf(sheet, "H11"), "было");
  EXPECT_EQ(CellOf(sheet, "G11"), "");
  EXPECT_EQ(CellOf(sheet, "H12"), "5");
  EXPECT_EQ(CellOf(sheet, "J8"), "");
  workbooks.Invoke(0x115, DISPATCH_METHOD);
}

}  // namespace
