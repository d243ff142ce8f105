// The cell texts of a user's workbook through the spreadsheet: shown texts of both
// sheets, empty cells, the file left as it was, and a file that cannot be opened.

#include <gtest/gtest.h>

#include "office/workbook_texts.h"
#include "platform/office/ole_dispatch_driver.h"
#include "test_support.h"

namespace {

TEST(WorkbookTexts, ReadsShownTextsOfBothSheetsAndLeavesTheFile) {
  const std::string path = FixturePath("office/cells.fods");
  const std::string before = ReadBytes(path);
  {
    std::unique_ptr<WorkbookTexts> book = OpenWorkbookTexts(path.c_str());
    ASSERT_TRUE(book);
    EXPECT_EQ(book->Text(1, "A1"), "501");
    EXPECT_EQ(book->Text(1, "B1"), "Нефтепродукты");
    EXPECT_EQ(book->Text(1, "A2"), "");
    EXPECT_EQ(book->Text(2, "B1"), "Азот");
    EXPECT_EQ(book->Text(2, "C1"), "80");
    EXPECT_THROW(book->Text(3, "A1"), COleDispatchException);
  }
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_THROW(OpenWorkbookTexts(FixturePath("office/missing.fods").c_str()), COleDispatchException);
}

}  // namespace
