// "Начислено" and "По разделам": the enterprises' quarter totals of the chosen year and
// the year before as workbooks, read back through the spreadsheet.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/codes.h"
#include "common/number_format.h"
#include "group_jobs_fixture.h"
#include "office/report_sheet.h"
#include "reports/group_processing/group_job.h"
#include "reports/group_processing/predpr_kv_sum.h"
#include "reports/group_processing/quarter_summaries.h"

namespace quarter_summaries_test {

const char kA[] = "007707083893";
const char kB[] = "005260000001";
// Colour 27 is the palette's yellow, which reads back as its first entry, 6.
const long kYellow = 6;

long Colour(COleDispatchDriver& sheet, char column, long row) {
  return ColourOf(sheet, ReportSheet::CellName(row, column - 'A' + 1));
}
// An amount as the sheet holds it: to the kopeck.
std::string Money(double value) {
  char text[32];
  snprintf(text, sizeof text, "%g", Round2(value));
  return text;
}

class QuarterSummaries : public GroupJobs {
 protected:
  QuarterSummaries() {
    // A: calculations only in quarter 4 of 2023 and (subdivision 3) quarter 2 of 2024;
    // B: only the whole year 2024.
    AddSite(kA, 1,
            "<OTP Y=\"2023\" K=\"4\" N=\"0\"><ST><E C=\"301\" M=\"2\" /></ST></OTP>"
            "<OTP PC=\"3\" Y=\"2024\" K=\"2\" N=\"0\"><ST><E C=\"301\" M=\"1\" /></ST>"
            "<VD><E C=\"12\" M=\"5\" /></VD></OTP>",
            "YN=\"ООО Заря\"");
    AddSite(kB, 1, "<OTP Y=\"2024\" K=\"5\" N=\"0\"><ST><E C=\"301\" M=\"3\" /></ST></OTP>", "YN=\"АО Восход\"");
  }
  static _PREDPR_KV_SUM Sums(const char* key, int subdivision = -1) {
    _PREDPR_KV_SUM sums;
    sums.collect(key, 2024, subdivision, false);
    return sums;
  }
  // The row of the key's INN in column A from row 7, 0 when none.
  static long RowOf(COleDispatchDriver& sheet, const char* key) {
    for (long row = 7; row < 12; ++row)
      if (Cell(sheet, 'A', row) == InnOfKey(key).str()) return row;
    return 0;
  }
};

TEST_F(QuarterSummaries, AccrualsOfEachEnterpriseWithTheirCounters) {
  const _PREDPR_KV_SUM a = Sums(kA), b = Sums(kB);
  ASSERT_GT(a.total[3], 0);
  ASSERT_GT(a.total[5], 0);
  ASSERT_GT(b.total[7], 0);
  Run(2024, 0, [&](CGroupWKdlg& w) {
    WinTestDriver::Retype(&w, IDC_GW_SUBDIVISION, "");
    Press(&w, IDC_GW_NACHISLENO);
    EXPECT_EQ(w.running, 0);
    EXPECT_EQ(g_bBatchMode, 0);
  });
  EXPECT_TRUE(boxes.texts.empty());
  ASSERT_EQ(g_groupShownBooks, 1);
  ShownWorkbook book(g_groupShownBook);
  COleDispatchDriver& s = book.sheet;
  EXPECT_EQ(Cell(s, 'B', 2), "Год: 2023");
  EXPECT_EQ(Cell(s, 'F', 2), "Год: 2024");
  EXPECT_EQ(Cell(s, 'A', 6), "ИНН");
  EXPECT_EQ(Cell(s, 'J', 6), "Предприятие");
  EXPECT_EQ(Cell(s, 'E', 6), "4 кв");
  EXPECT_EQ(Cell(s, 'F', 6), "1 кв");
  const long ra = RowOf(s, kA), rb = RowOf(s, kB);
  ASSERT_NE(ra, 0);
  ASSERT_NE(rb, 0);
  EXPECT_EQ(FormatOf(s, "A7"), "@");
  EXPECT_EQ(FormatOf(s, "L100"), "@");
  EXPECT_EQ(Cell(s, 'J', ra), "ООО Заря");
  EXPECT_EQ(Cell(s, 'E', ra), Money(a.total[3]));
  EXPECT_EQ(Cell(s, 'G', ra), Money(a.total[5]));
  for (char column : {'B', 'C', 'D', 'F', 'H', 'I'}) {
    EXPECT_EQ(Cell(s, column, ra), "") << column;
    EXPECT_EQ(Colour(s, column, ra), kYellow) << column;
  }
  EXPECT_EQ(Colour(s, 'E', ra), -4142);
  // The whole year goes with the fourth quarter of 2024.
  EXPECT_EQ(Cell(s, 'I', rb), Money(b.total[7]));
  // Calculations, new ones and lost ones: A in E, G (new) and F, H (lost); B in I (new).
  const char* expected[3] = {"00010101", "00010101", "00001010"};
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 8; ++k)
      EXPECT_EQ(Cell(s, static_cast<char>('B' + k), 3 + r), std::string(1, expected[r][k])) << r << " " << k;
  // The accruals are amounts a recipient can add, the counters above them whole numbers.
  const XlsxSheet cells(g_groupShownBook);
  EXPECT_TRUE(MoneyCells(cells, "EGI", 7, 8));
  EXPECT_EQ(cells.At("E3").format, "General");
  EXPECT_EQ(ShownFileName(g_groupShownBook),
            "Начислено 2024 от " + std::string(CTime::GetCurrentTime().Format("%d.%m.%Y")) + ".xlsx");
}

TEST_F(QuarterSummaries, SubdivisionFilterAndNoCountedPeriod) {
  Run(2024, 0, [&](CGroupWKdlg& w) {
    WinTestDriver::Retype(&w, IDC_GW_SUBDIVISION, "3");
    Press(&w, IDC_GW_NACHISLENO);
    ASSERT_EQ(g_groupShownBooks, 1);
    {
      ShownWorkbook book(g_groupShownBook);
      EXPECT_EQ(Cell(book.sheet, 'A', 7), kA + 2) << "the INN of the key";
      EXPECT_EQ(Cell(book.sheet, 'E', 7), "");
      EXPECT_EQ(Cell(book.sheet, 'G', 7), Money(Sums(kA, 3).total[5]));
      EXPECT_EQ(Cell(book.sheet, 'A', 8), "");
    }
    WinTestDriver::Retype(&w, IDC_GW_SUBDIVISION, "7");
    Press(&w, IDC_GW_NACHISLENO);
  });
  EXPECT_EQ(g_groupShownBooks, 1);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Отсутствуют базы предприятий!"});
  EXPECT_NE(ActionLog().find(";34;Отчет: Начислено 2024 год. Групповые обработки\n"), std::string::npos);
}

// Hand-made records: B has a calculation in every quarter and adds nothing to new or
// lost; a stop in the row pass keeps the rows written and writes no counters.
TEST_F(QuarterSummaries, CountersAcrossTheYearAndAStopInTheRowPass) {
  _PREDPR_KV_SUM a, b;
  a.key = kA;
  a.has_calc[2] = a.has_calc[4] = 1;
  a.total[2] = 1.5;
  a.total[4] = 2.5;
  b.key = kB;
  for (int k = 0; k < 8; ++k) b.has_calc[k] = 1;
  for (int polls : {3, 1}) {
    StopAfter progress(polls);
    uint8_t running = 0;
    ReportSheet sheet(AccrualSheetRows(2), kAccrualSheetColumns);
    {
      GroupJob job(running, progress, "Сбор данных", 0);
      FillAccrualSheet(job, {a, b}, 2024, sheet);
    }
    g_groupShownBooks = 0;
    ASSERT_TRUE(sheet.Show(""));
    ASSERT_EQ(g_groupShownBooks, 1);
    ShownWorkbook book(g_groupShownBook);
    COleDispatchDriver& s = book.sheet;
    EXPECT_EQ(Cell(s, 'D', 7), "1.5");
    EXPECT_EQ(Cell(s, 'F', 7), "2.5");
    if (polls == 1) {
      EXPECT_EQ(Cell(s, 'A', 8), "");
      for (int r = 3; r <= 5; ++r) EXPECT_EQ(Cell(s, 'D', r), "") << r;
      continue;
    }
    EXPECT_EQ(Cell(s, 'A', 8), kB + 2);
    // The key columns are text as columns, down below the last row, which is the file's last.
    for (const char* name : {"A9", "A65000", "L7", "L65000"}) EXPECT_EQ(FormatOf(s, name), "@") << name;
    EXPECT_NE(FormatOf(s, "B9"), "@");
    EXPECT_EQ(LastRowOf(SheetXmlOf(g_groupShownBook)), 8);
    // A: quarter 3 of 2023 and quarter 1 of 2024.
    const char* expected[3] = {"11212111", "00101000", "00010100"};
    for (int r = 0; r < 3; ++r)
      for (int k = 0; k < 8; ++k)
        EXPECT_EQ(Cell(s, static_cast<char>('B' + k), 3 + r), std::string(1, expected[r][k])) << r << " " << k;
  }
}

TEST_F(QuarterSummaries, SectionsOfTheBaseIn64Cells) {
  const _PREDPR_KV_SUM a = Sums(kA), b = Sums(kB);
  ASSERT_GT(a.discharge[1], 0);
  Run(2024, 0, [&](CGroupWKdlg& w) {
    // The subdivision box has no effect here.
    WinTestDriver::Retype(&w, IDC_GW_SUBDIVISION, "7");
    Press(&w, IDC_GW_PO_RAZDELAM);
  });
  EXPECT_TRUE(boxes.texts.empty());
  ASSERT_EQ(g_groupShownBooks, 1);
  ShownWorkbook book(g_groupShownBook);
  COleDispatchDriver& s = book.sheet;
  int filled = 0;
  for (long row = 1; row <= 12; ++row)
    for (char column = 'A'; column <= 'L'; ++column) filled += !Cell(s, column, row).empty();
  EXPECT_EQ(filled, 64);
  EXPECT_EQ(Cell(s, 'B', 2), "Год: 2023");
  EXPECT_EQ(Cell(s, 'I', 3), "4 кв");
  const char* labels[] = {"Начислено платы:", "Стационарные источники:", "Передвижные источники:",
                          "Организованный сброс:", "Ливневка:", "Отходы:"};
  for (int r = 0; r < 6; ++r) EXPECT_EQ(Cell(s, 'A', 4 + r), labels[r]);
  EXPECT_EQ(Cell(s, 'B', 4), "0");
  for (int k = 0; k < 8; ++k) {
    const char column = static_cast<char>('B' + k);
    EXPECT_EQ(Cell(s, column, 4), Money(a.total[k] + b.total[k])) << column;
    // The sections run the year, then the year before.
    const int entry = (k + 4) % 8;
    EXPECT_EQ(Cell(s, column, 5), Money(a.stationary[entry] + b.stationary[entry])) << column;
    EXPECT_EQ(Cell(s, column, 7), Money(a.discharge[entry] + b.discharge[entry])) << column;
  }
  EXPECT_EQ(Cell(s, 'G', 7), Money(a.discharge[1]));
  EXPECT_TRUE(MoneyCells(XlsxSheet(g_groupShownBook), "BCDEFGHI", 4, 9));
  EXPECT_EQ(ShownFileName(g_groupShownBook),
            "По разделам 2024 от " + std::string(CTime::GetCurrentTime().Format("%d.%m.%Y")) + ".xlsx");
  EXPECT_NE(ActionLog().find(";34;Отчет: По разделам 2024 год. Групповые обработки\n"), std::string::npos);
}

}  // namespace quarter_summaries_test
