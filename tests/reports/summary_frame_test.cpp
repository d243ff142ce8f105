// What the summaries of the enterprise data files share: the period range and the
// selection, the versions of a period, the merge by INN, the sheet's title, texts and
// keys, and the writers' two refusals.

#include "summaries_fixture.h"

namespace {

// Runs requests through Collect and checks what the builder then holds: its rows, count_text and
// counters. Where the sheet or a refusal matters, the same builder goes on to Written, which gives
// null when no single workbook was shown. Message boxes gather in boxes.texts, so a loop clears
// them before each request. The reports listed here share the range and selection rules and are
// tested together.
const int16_t kSiteReports[] = {500, 501, 502, 503, 504, 510, 511, 512, 513, 519, 520};

TEST_F(SummaryReportsTest, ARefusedRangeEndsWithoutDataAndStartsNoOffice) {
  struct Case {
    uint16_t year, kv, year2, kv2;
  };
  // A year too early, a quarter of 0, a quarter of 7, and an end (2019/1) before its start
  // (2019/3).
  const Case cases[] = {{1998, 1, 2019, 1}, {2019, 0, 2019, 1}, {2019, 7, 2019, 1}, {2019, 3, 2019, 1}};
  for (const Case& c : cases)
    for (int16_t number : kSiteReports) {
      // Cleared before the collecting and not between it and the writing, so the two together may
      // show the message only once.
      boxes.texts.clear();
      CReportBuilder b = Collect(Range(number, c.year, c.kv, c.year2, c.kv2));
      EXPECT_TRUE(b.rows.empty()) << number << " " << c.year << "/" << c.kv;
      EXPECT_EQ(Written(b), nullptr);
      EXPECT_EQ(boxes.texts, std::vector<std::string>{"Данные отсутствуют!"}) << number;
    }
}

TEST_F(SummaryReportsTest, ALastQuarterOfZeroSelectsByTheFirstPeriodYetExaminesNothing) {
  for (int16_t number : kSiteReports) {
    CReportBuilder b = Collect(Range(number, 2019, 1, 2019, 0));
    EXPECT_EQ(b.count_text, "4 из 4") << number;
    // Report 512 keeps the requested substance code in this counter, 0 here; in the others it has
    // the four selected sites.
    EXPECT_EQ(b.counters[1], number == 512 ? 0 : 4);
    EXPECT_TRUE(b.rows.empty()) << number;
  }
}

TEST_F(SummaryReportsTest, OnlyTheLatestVersionOfAPeriodCounts) {
  _REP_FILTER request = Year2019(513);
  request.oktmo = "52401000001";
  CReportBuilder b = Collect(request);
  // Counting version 0 as well would give 8.5 in place of 1 + 0.5 + 2.
  ASSERT_EQ(b.rows.size(), 1u);
  // Versions 0 (5 t) and 2 (1 t and 0.5 t) of the first quarter, 2 t of the second.
  EXPECT_DOUBLE_EQ(b.rows[0].amount[0], 3.5);
}

TEST_F(SummaryReportsTest, TwoSitesOfAnInnMakeOneRowNamedByTheFirstNameMet) {
  _REP_FILTER request = Year2019(511);
  request.list_v = {"007707083893"};
  CReportBuilder b = Collect(request);
  ASSERT_EQ(b.rows.size(), 1u);
  EXPECT_EQ(b.rows[0].text[0], "007707083893");
  EXPECT_EQ(b.rows[0].text[1], "ООО Второй");
  EXPECT_DOUBLE_EQ(b.rows[0].amount[0], 10 + 1 + 3 + 1 + 10 + 10);
  // The count is of sites, not of rows: two sites were taken although they share one row.
  EXPECT_EQ(b.count_text, "2 из 4");
}

TEST_F(SummaryReportsTest, TheOktmoPrefixAndTheKeysChooseTheSites) {
  struct Case {
    const char* oktmo;
    std::vector<CString> keys;
    const char* count;
    std::vector<std::string> inns;
  };
  // Keys are compared whole, so one without its leading zeros selects nothing. The rows follow the
  // register, not the order of the keys, and the site without OKTMO appears only when no prefix is
  // given.
  const Case cases[] = {
      {"", {}, "4 из 4", {"007707083893", "000500000001", "000520000009"}},
      {"52", {}, "2 из 4", {"007707083893"}},
      {"05", {}, "1 из 4", {"000500000001"}},
      {"", {"7707083893"}, "", {}},
      {"", {"000520000009", "000500000001"}, "2 из 4", {"000500000001", "000520000009"}},
  };
  for (const Case& c : cases) {
    _REP_FILTER request = Year2019(513);
    request.oktmo = c.oktmo;
    request.list_v = c.keys;
    CReportBuilder b = Collect(request);
    EXPECT_EQ(b.count_text, c.count) << c.oktmo;
    std::vector<std::string> inns;
    for (const ReportRow& row : b.rows) inns.push_back(row.text[0].str());
    EXPECT_EQ(inns, c.inns) << c.oktmo;
  }
}

TEST_F(SummaryReportsTest, WithoutTheOfficeOnlyTheStartFailureIsShown) {
  OfficeProcess::SetMissing(true);
  for (int16_t number : {510, 511, 512, 513, 519, 520, 535}) {
    boxes.texts.clear();
    _REP_FILTER request = Year2019(number);
    if (number == 535) request.year = 0;
    CReportBuilder b = Collect(request);
    // Needed for the check below: with no rows the writer would refuse for lack of data before the
    // office matters.
    ASSERT_FALSE(b.rows.empty()) << number;
    EXPECT_EQ(Written(b), nullptr);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"Ошибка запуска: Excel."}) << number;
  }
}

TEST_F(SummaryReportsTest, TitleKeysWithLeadingZerosAndNamesStayTexts) {
  CReportBuilder b = Collect(Year2019(513));
  auto book = Written(b);
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(Cell(*book, "A1"), "СВОДНЫЙ ОТЧЕТ:");
  EXPECT_EQ(Cell(*book, "C1"), "Раздел СБРОСЫ, массы по ИНН.");
  EXPECT_EQ(Cell(*book, "A2"), "Сформирован:");
  EXPECT_EQ(Cell(*book, "C2"), "17.05.2024");
  EXPECT_EQ(Cell(*book, "C3"), "с 2019/1 по 2019/4");
  EXPECT_EQ(Cell(*book, "A4"), "Объекты:");
  EXPECT_EQ(Cell(*book, "C4"), "4 из 4");
  // The key 000500000001 without its first two characters. The zero now in front survives only
  // because the cell is text; likewise the name "=1+2" in F10 must not become a formula.
  EXPECT_EQ(Cell(*book, "A10"), "0500000001");
  EXPECT_EQ(FormatOf(book->sheet, "A10"), "@");
  EXPECT_EQ(Cell(*book, "F10"), "=1+2");
  EXPECT_EQ(Cell(*book, "B10"), "4");
  EXPECT_EQ(ColourOf(book->sheet, "A8"), 37);
  EXPECT_EQ(ColourOf(book->sheet, "F8"), 37);
  EXPECT_EQ(ColourOf(book->sheet, "G8"), -4142);
}

}  // namespace
