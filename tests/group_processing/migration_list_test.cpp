// "Миграция": the data files whose chosen quarter belongs to another subdivision than the
// quarter before, the latest corrections compared.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/file_utils.h"
#include "group_jobs_fixture.h"

namespace migration_list_test {

std::string Period(int year, int quarter, int number, int pc) {
  char text[96];
  snprintf(text, sizeof text, "<OTP PC=\"%d\" Y=\"%d\" K=\"%d\" N=\"%d\"></OTP>", pc, year, quarter, number);
  return text;
}

class MigrationList : public GroupJobs {
 protected:
  MigrationList() {
    // Site 1: subdivisions 2 and 3 in the latest corrections of 2023/4 and 2024/1.
    AddSite("003000000001", 1,
            Period(2023, 4, 0, 1) + Period(2023, 4, 1, 2) + Period(2024, 1, 2, 3) + Period(2024, 1, 0, 1));
    // Site 2: the same subdivision across the year; 1 in 2024/4 and 2 in the whole year.
    AddSite("003000000001", 2,
            Period(2023, 4, 0, 5) + Period(2024, 1, 0, 5) + Period(2024, 4, 0, 1) + Period(2024, 5, 0, 2));
    // No subdivision on either side; a file lacking the quarter before.
    AddSite("003000000002", 1, Period(2023, 4, 0, 0) + Period(2024, 1, 0, 0));
    AddSite("003000000003", 1, Period(2024, 1, 0, 4));
  }
  // The rows of the shown workbook from row 1, each "A|B|C".
  static std::vector<std::string> Rows() {
    ShownWorkbook book(g_groupShownBook);
    std::vector<std::string> rows;
    for (long row = 1; row <= 4; ++row) {
      const std::string a = Cell(book.sheet, 'A', row), b = Cell(book.sheet, 'B', row), c = Cell(book.sheet, 'C', row);
      if (!a.empty() || !b.empty()) rows.push_back(a + "|" + b + "|" + c);
    }
    return rows;
  }
};

TEST_F(MigrationList, QuarterBeforeAcrossTheYearAndBeforeTheWholeYear) {
  Run(2024, 0, [&](CGroupWKdlg& w) {
    Press(&w, IDC_GW_MIGRATION);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"ИНН|2023 4кв|2024 1кв", "3000000001|2|3"}));
    WinTestDriver::Choose(&w, IDC_GW_KV_FROM, 4);
    Press(&w, IDC_GW_MIGRATION);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"ИНН|2024 4кв|2024 5кв", "3000000001|1|2"}));
    // Without a quarter: the check's message, and the header alone.
    w.m_KvFrom.SetCurSel(-1);
    Press(&w, IDC_GW_MIGRATION);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"ИНН|2024 -1кв|2024 0кв"}));
    EXPECT_EQ(w.running, 0);
  });
  EXPECT_EQ(g_groupShownBooks, 3);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Ошибка выбора квартала неплательщика!"});
}

TEST_F(MigrationList, NoDataFileNoWorkbook) {
  DeleteTree(_base_patch);
  CreateFolderTree(_base_patch + "log\\");
  Run(2024, 0, [&](CGroupWKdlg& w) { Press(&w, IDC_GW_MIGRATION); });
  EXPECT_EQ(g_groupShownBooks, 0);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Отсутствуют базы предприятий!"});
}

}  // namespace migration_list_test
