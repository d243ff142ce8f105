// The first worksheet of a workbook read through the spreadsheet in one go: values and
// the texts a Russian-locale sheet shows, the file opened read-only with macros never
// run, and the errors.

#include <gtest/gtest.h>

#include "office/sheet_table.h"
#include "platform/office/office_documents.h"
#include "platform/office/office_process.h"
#include "test_support.h"

namespace {

TEST(SheetTable, ReadsValuesAndShownTextsOfTheFirstSheet) {
  const std::string path = FixturePath("office/sheet.fods");
  const std::string before = ReadBytes(path);
  SheetTable table;
  ASSERT_EQ(ReadFirstSheet(path.c_str(), table, SheetLimits()), SheetReadResult::kRead);
  const std::string load = LastLoadArguments();
  EXPECT_NE(load.find("ReadOnly=true"), std::string::npos) << load;
  EXPECT_NE(load.find("MacroExecutionMode=never"), std::string::npos) << load;
  EXPECT_NE(load.find("UpdateDocMode=none"), std::string::npos) << load;

  // A narrow column still gives its text, with the Russian thousands separator.
  EXPECT_EQ(table.At("A", 1).kind, SheetCell::kNumber);
  EXPECT_EQ(table.At("A", 1).number, 1234.5);
  EXPECT_EQ(table.At("A", 1).shown, "1\xA0" "234,50");
  EXPECT_EQ(table.At("B", 1).shown, "12,5");
  EXPECT_EQ(table.At("C", 1).kind, SheetCell::kText);
  EXPECT_EQ(table.At("C", 1).text, "2,5е-1");
  EXPECT_EQ(table.At("D", 2).shown, "расчет");
  EXPECT_EQ(table.At("A", 2).kind, SheetCell::kEmpty);
  EXPECT_EQ(table.At("A", 3).shown, "");
  EXPECT_EQ(table.RowCount(), 2);
  EXPECT_FALSE(table.Clipped());
  EXPECT_EQ(ReadBytes(path), before);

  EXPECT_EQ(ReadFirstSheet(FixturePath("office/missing.fods").c_str(), table, SheetLimits()), SheetReadResult::kFailed);
  OfficeProcess::SetMissing(true);
  EXPECT_EQ(ReadFirstSheet(path.c_str(), table, SheetLimits()), SheetReadResult::kNoOffice);
  OfficeProcess::SetMissing(false);
}

// A sheet whose one far cell is the last cell of the sheet is read only as far as the
// form's rows and columns reach, its shown texts too, and marked clipped; the message
// names the limits.
TEST(SheetTable, SheetBeyondTheFormIsReadOnlyAsFarAsTheForm) {
  for (const SheetLimits limits : {SheetLimits{3, 2}, SheetLimits{1, 1}}) {
    SheetTable table;
    ASSERT_EQ(ReadFirstSheet(FixturePath("office/far_cell.fods").c_str(), table, limits), SheetReadResult::kRead);
    EXPECT_TRUE(table.Clipped());
    EXPECT_EQ(table.At("A", 1).number, 1234.5);
    EXPECT_EQ(table.At("A", 1).shown, "1\xA0" "234,50");
    EXPECT_EQ(table.At("B", 1).shown, limits.columns > 1 ? "текст" : "");
    EXPECT_EQ(table.At("C", 1).shown, limits.columns > 2 ? "7" : "");
    EXPECT_EQ(table.RowCount(), 1);
  }
  EXPECT_EQ(ClippedSheetText(SheetLimits{65536, 35}),
            "Лист больше формы: прочитаны только первые 65536 строк и 35 столбцов.");
}

}  // namespace
