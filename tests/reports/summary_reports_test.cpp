// The discharge summary (510) and the masses by INN (511 to 513): their sums over sites,
// sections and periods, the largest contribution, and their sheets.

#include "summaries_fixture.h"

namespace {

// Checks the sums of reports 510 to 513 first on the collected builder and then on the sheet made
// from it. Requests run either on the four sites of the fixture or, after DropFixtureSites, on
// small sites written by AddSite, whose few masses can be added up by hand. Two tests skip the
// collecting and fill a builder themselves, so that they depend on the writer alone. The largest
// contribution is followed from amounts[0] and filter_text in the builder to row 5 of the sheet.
TEST_F(SummaryReportsTest, DischargesPerPollutantCountEachSiteOnce) {
  _REP_FILTER request = Year2019(510);
  request.oktmo = "524";
  CReportBuilder both = Collect(request);
  ASSERT_EQ(both.rows.size(), 2u);
  const ReportRow& oil = both.rows[0];
  EXPECT_EQ(oil.num[0], 12);
  EXPECT_EQ(oil.text[1], "Нефтепродукты (нефть)");
  EXPECT_EQ(oil.num[1], 2) << "in both blocks and two periods of the first site, once in the second";
  EXPECT_DOUBLE_EQ(oil.amount[0], 1 + 0.5 + 2 + 1);
  EXPECT_EQ(both.rows[1].text[1], "--");
  EXPECT_EQ(both.rows[1].num[1], 1);
  // Each site alone: the sums of both are theirs added.
  double charges[2][4] = {};
  // The charges come from the reference books, so no fixed numbers are expected. Each site is
  // collected alone by its full OKTMO, and the two results added must give the row of both.
  for (int site = 0; site < 2; ++site) {
    request.oktmo = site == 0 ? "52401000001" : "52401000002";
    const CReportBuilder one = Collect(request);
    for (int k = 0; k < 4; ++k) charges[site][k] = one.rows.at(0).amount[4 + k];
    EXPECT_EQ(one.rows[0].num[1], 1);
  }
  for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(oil.amount[4 + k], charges[0][k] + charges[1][k]) << k;
  EXPECT_GT(oil.amount[4], 0);
  // Amount 4 is the total of the three charges after it.
  EXPECT_DOUBLE_EQ(oil.amount[4], oil.amount[5] + oil.amount[6] + oil.amount[7]);
  EXPECT_EQ(both.filter_text, "007707083893");
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(SummaryReportsTest, TheDischargeSheetListsTheCodesInOrder) {
  CReportBuilder b = Collect(Year2019(510));
  ASSERT_EQ(b.rows.size(), 3u);
  // Read before Written, which takes the builder by a reference it may change, so the cell is
  // compared with what the collecting found.
  const double largest = b.amounts[0];
  auto book = Written(b);
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(Cell(*book, "C1"), "Раздел СБРОС");
  EXPECT_EQ(Cell(*book, "A5"), "Крупнейший:");
  EXPECT_EQ(Cell(*book, "D5"), "0500000001") << "4 t of one row, the INN of its key";
  EXPECT_EQ(FormatOf(book->sheet, "D5"), "@");
  // The cell comes back as text and may have fewer digits than the double, hence a tolerance of
  // one part in 100,000.
  EXPECT_NEAR(std::stod(Cell(*book, "G5")), largest, largest * 1e-5);
  EXPECT_EQ(Cell(*book, "D7"), "Масса, Т");
  EXPECT_EQ(Cell(*book, "H7"), "Начислено, руб.");
  const char* headers[] = {"Код", "Наименование", "Объектов", "Всего", "НДС", "ВСВ", "Сверх лим.", "Всего", "НДС",
                           "ВСС", "Сверх лим."};
  for (int c = 0; c < 11; ++c) {
    // Columns A to K, the heading standing in row 8: c = 10 gives "K8".
    const std::string name = std::string(1, char('A' + c)) + "8";
    EXPECT_EQ(Cell(*book, name.c_str()), headers[c]);
    EXPECT_EQ(ColourOf(book->sheet, name.c_str()), 37);
  }
  EXPECT_EQ(Cell(*book, "A9"), "12");
  EXPECT_EQ(Cell(*book, "C9"), "3");
  EXPECT_EQ(Cell(*book, "A10"), "20");
  EXPECT_EQ(Cell(*book, "A11"), "999");
  EXPECT_EQ(Cell(*book, "B11"), "--");
  EXPECT_EQ(Cell(*book, "E11"), "0");
  EXPECT_EQ(ColourOf(book->sheet, "D11"), 36);
  EXPECT_EQ(ColourOf(book->sheet, "E11"), 35);
  EXPECT_EQ(ColourOf(book->sheet, "K11"), 35);
  // Three rows of data fill 9 to 11, so the colours must end there.
  EXPECT_EQ(ColourOf(book->sheet, "A12"), -4142);
  EXPECT_EQ(Cell(*book, "A12"), "");
  // The charges are amounts, the masses beside them are not.
  const XlsxSheet cells = ShownCells();
  EXPECT_TRUE(MoneyCells(cells, "HIJK", 9, 11));
  EXPECT_TRUE(MoneyCells(cells, "G", 5, 5));
  EXPECT_EQ(cells.At("D9").format, "General");
  // The period is written with slashes in the title, which a file name cannot have: 2019/1 becomes
  // 2019-1.
  EXPECT_EQ(ShownName(), "Раздел СБРОС с 2019-1 по 2019-4 от 17.05.2024.xlsx");
}

TEST_F(SummaryReportsTest, ACorrectionAboveTheChargeIsNegativeAndNeverTheLargest) {
  DropFixtureSites();
  // The correction of 1000000000 is far above the charge for 1 t, so the row's total falls below
  // zero.
  AddSite("000520000001", 1, "YN=\"Коррекция\" M=\"52401000001\"",
          "<OTP Y=\"2019\" K=\"1\"><VD><E C=\"12\" M=\"1\" KOR=\"1000000000\" /></VD></OTP>");
  CReportBuilder b = Collect(Year2019(510));
  ASSERT_EQ(b.rows.size(), 1u);
  EXPECT_LT(b.rows[0].amount[4], 0);
  // The search for the largest starts at 0 and a negative charge does not replace it, so no INN is
  // recorded and the sheet shows an empty D5 beside a 0.
  EXPECT_EQ(b.amounts[0], 0);
  EXPECT_EQ(b.filter_text, "");
  auto book = Written(b);
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(Cell(*book, "D5"), "");
  EXPECT_EQ(Cell(*book, "G5"), "0");
}

TEST_F(SummaryReportsTest, WasteMassesBelowZeroGenerateNothingWhileTheOtherMassesCount) {
  DropFixtureSites();
  AddSite("000520000001", 1, "YN=\"Отходы\" M=\"52401000001\"",
          "<OTP Y=\"2019\" K=\"1\"><OT><E F4=\"40211001624\" O=\"4\" OS=\"-5\" P_Z=\"2\" S_I=\"1\" /></OT></OTP>");
  CReportBuilder b = Collect(Year2019(511));
  ASSERT_EQ(b.rows.size(), 1u);
  // The negative mass gives 0 and is not subtracted; P_Z and S_I of the same element still reach
  // their own columns as 2 and 1.
  EXPECT_EQ(b.rows[0].amount[0], 0);
  EXPECT_EQ(b.rows[0].amount[1], 2);
  EXPECT_EQ(b.rows[0].amount[2], 1);
}

TEST_F(SummaryReportsTest, StationaryMassesBySubstanceAndUser) {
  struct Case {
    int32_t code, user;
    double total;  // of 007707083893, whose sites have 2 t and 1 t of 301 and 1 t of 330
  };
  // A zero code or user means no restriction: 2 + 1 + 1 = 4 t. Code 301 alone gives 2 + 1, and the
  // users 8 and 7 divide the same 4 t into 1 and 3.
  const Case cases[] = {{0, 0, 4}, {301, 0, 3}, {330, 0, 1}, {0, 8, 1}, {0, 7, 3}};
  for (const Case& c : cases) {
    _REP_FILTER request = Year2019(512);
    request.subst_code = c.code;
    request.sel_id = c.user;
    CReportBuilder b = Collect(request);
    ASSERT_EQ(b.rows.size(), 1u) << c.code << " " << c.user;
    EXPECT_DOUBLE_EQ(b.rows[0].amount[0], c.total) << c.code << " " << c.user;
    // The code stays in the builder because the writer makes the substance line in A7 from it.
    EXPECT_EQ(b.counters[1], c.code);
  }
}

TEST_F(SummaryReportsTest, TheSubstanceLine) {
  struct Case {
    int32_t code;
    const char* a7;
  };
  const Case cases[] = {
      {0, ""}, {301, "Вещество: [301] Азота диоксид (Двуокись азота; пероксид азота)"}, {777, "Вещество: [777] Наименование не определено"}};
  for (const Case& c : cases) {
    CReportBuilder b;
    b.number = 512;
    b.counters[1] = c.code;
    // One row is enough to get past the writer's refusal of an empty report.
    ReportRow row;
    row.text[0] = "007707083893";
    row.amount[0] = 1;
    b.rows.push_back(row);
    auto book = Written(b);
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(Cell(*book, "A7"), c.a7);
    EXPECT_EQ(Cell(*book, "C8"), "ПДВ");
  }
}

TEST_F(SummaryReportsTest, AStationaryRowOfAnInnWaitsForAPositiveTotal) {
  DropFixtureSites();
  AddSite("000520000001", 1, "YN=\"Нулевой\" M=\"52401000001\"",
          "<OTP Y=\"2019\" K=\"1\"><ST><E C=\"301\" M=\"0\" /></ST></OTP>"
          "<OTP Y=\"2019\" K=\"2\"><ST><E C=\"301\" M=\"3\" /></ST></OTP>");
  // The first quarter has only a mass of 0 and makes no row; with the second quarter the same site
  // gets one, with 3 t.
  EXPECT_TRUE(Collect(Range(512, 2019, 1, 2019, 1)).rows.empty());
  const CReportBuilder b = Collect(Year2019(512));
  ASSERT_EQ(b.rows.size(), 1u);
  EXPECT_EQ(b.rows[0].amount[0], 3);
}

TEST_F(SummaryReportsTest, DischargeMassesOfEitherBlockAndTheFirstOfEqualLargest) {
  DropFixtureSites();
  AddSite("000520000001", 1, "YN=\"Ливневка\" M=\"52401000001\"",
          "<OTP Y=\"2019\" K=\"1\"><LV><E C=\"12\" M=\"3\" /></LV></OTP>");
  // Quarter 5 is the whole year and replaces the 3 t of quarter 1; adding both would give 8. Site
  // number 7 differs from the first site's, so D6 shows which site was found.
  AddSite("000520000002", 7, "YN=\"Год\" M=\"52401000001\"",
          "<OTP Y=\"2019\" K=\"1\"><VD><E C=\"12\" M=\"3\" /></VD></OTP>"
          "<OTP Y=\"2019\" K=\"5\"><VD><E C=\"12\" M=\"4\" /></VD><LV><E C=\"12\" M=\"1\" /></LV></OTP>");
  CReportBuilder b = Collect(Year2019(513));
  ASSERT_EQ(b.rows.size(), 2u);
  EXPECT_EQ(b.rows[0].amount[0], 3);
  // The whole year in place of its first quarter: 4 + 1.
  EXPECT_EQ(b.rows[1].amount[0], 5);
  // Each block of a period on its own: 4 t of the whole year, not 5.
  EXPECT_EQ(b.amounts[0], 4);
  auto book = Written(b);
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(Cell(*book, "D5"), "0520000002");
  EXPECT_EQ(Cell(*book, "G5"), "4");
  EXPECT_EQ(Cell(*book, "D6"), "7");
  EXPECT_EQ(Cell(*book, "G6"), "2019г 5кв.");
  // Of equal largest totals the first met stays.
  DropFixtureSites();
  // Both sites now have 3 t. A later one must exceed the largest so far to replace it, so the
  // first keeps its place although the second is just as large.
  AddSite("000520000001", 1, "M=\"52401000001\"", "<OTP Y=\"2019\" K=\"1\"><LV><E C=\"12\" M=\"3\" /></LV></OTP>");
  AddSite("000520000002", 7, "M=\"52401000001\"", "<OTP Y=\"2019\" K=\"1\"><VD><E C=\"12\" M=\"3\" /></VD></OTP>");
  const CReportBuilder equal = Collect(Year2019(513));
  EXPECT_EQ(equal.filter_text, "000520000001");
  EXPECT_EQ(equal.counters[2], 1);
  EXPECT_EQ(equal.counters[4], 1);
}

TEST_F(SummaryReportsTest, TheWasteMassSheet) {
  CReportBuilder b;
  b.number = 511;
  ReportRow row;
  row.text[0] = "000520000001";
  row.text[1] = "Завод";
  // The amounts are 1 to 5, each telling its column. The last two are written crosswise: amount 4,
  // the limit, goes to E and amount 3, the total, to F.
  for (int k = 0; k < 5; ++k) row.amount[k] = k + 1;
  b.rows.push_back(row);
  auto book = Written(b);
  ASSERT_NE(book, nullptr);
  const char* cells[][2] = {{"A8", "ИНН"}, {"E8", "Разм. Лимит, т"}, {"F8", "Разм. Всего, т"}, {"G8", "Предприятие"},
                            {"A9", "0520000001"}, {"B9", "1"}, {"C9", "2"}, {"D9", "3"}, {"E9", "5"},
                            {"F9", "4"}, {"G9", "Завод"}, {"C6", "Пл.№"}, {"G6", "0г 0кв."}};
  for (const auto& [name, text] : cells) EXPECT_EQ(Cell(*book, name), text) << name;
  EXPECT_EQ(ColourOf(book->sheet, "G8"), -4142);
  // The builder was given no request, so the file name has no period, and G6 shows year 0 and
  // quarter 0.
  EXPECT_EQ(ShownName(), "Раздел ОТХОДЫ, массы по ИНН от 17.05.2024.xlsx");
}

}  // namespace
