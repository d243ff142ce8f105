// The environmental summaries by code (500 to 504): what they sum over sites, periods
// and rows with a stand-in calculation, one run with the real one, and their sheets.

#include <atomic>

#include "reports/summary_frame.h"
#include "summaries_fixture.h"

namespace {

// Counted by the walk's threads, on which the stand-in runs.
std::atomic<int> g_recalculated = 0;

// Masses split 5:3:2 and charges of 10, 20 and 30 a tonne over the three categories;
// the name is the row's own; fuel charged 2 a unit; waste placed within the limit as
// P_I and P_O, above it as P_H, at 10 and 50 a tonne.
template <typename Row>
void Split(Row& r, const CString& name) {
  // The summary takes the code's name from here, so a row without a name shows up as "--".
  r.ref_name = name.IsEmpty() ? CString("--") : name;
  r.mass_norm = 0.5 * r.M;
  r.mass_temp = 0.3 * r.M;
  r.mass_over = 0.2 * r.M;
  // The three charges come to 60 a tonne, which the expected figures below build on: a row of 4 t
  // is charged 240.
  r.pay_norm = 10 * r.M;
  r.pay_temp = 20 * r.M;
  r.pay_over = 30 * r.M;
}

// Fills just the fields that the summaries add up, so the expected sums follow from the masses in
// each test's XML. It counts one call per period.
void StandInRecalc(const EnterpriseData&, PeriodData& p) {
  ++g_recalculated;
  // Stationary rows carry their name in NAMEI, discharge rows in NAMEV; the test data sets both
  // where one text serves all sections.
  for (StationaryEmissionRow& r : p.ST.rows) Split(r, r.NAMEI);
  for (DischargeBlock* block : {&p.VD, &p.LV})
    for (DischargeRow& r : block->rows) Split(r, r.NAMEV);
  for (MobileSourceRow& r : p.PRB.rows) {
    r.fuel_name.Format("Топливо %d", r.C);
    r.amount = 2 * r.M;
  }
  for (WasteRow& r : p.OT.rows) {
    r.mass_lim1 = r.P_I;
    r.mass_lim2 = r.P_O;
    r.mass_over = r.P_H;
    r.pay_lim1 = 10 * r.P_I;
    r.pay_lim2 = 10 * r.P_O;
    r.pay_over = 50 * r.P_H;
  }
}

class SectionSummaries : public SummaryReportsTest {
 protected:
  SectionSummaries() {
    SetReportRecalc(StandInRecalc);
    // The counter outlives a single test, so it starts again from 0 here.
    g_recalculated = 0;
    DropFixtureSites();
  }
  ~SectionSummaries() override { SetReportRecalc(nullptr); }

  // The range is a single quarter, the third of 2021. The slashes in the title turn into hyphens
  // in the file name.
  static _REP_FILTER Quarter3(int16_t number) {
    _REP_FILTER request = Range(number, 2021, 3, 2021, 3);
    request.title = "с 2021/3 по 2021/3";
    return request;
  }
  // Two sites with pollutant 301 (and 330 in the first) in every section.
  static void TwoSites() {
    const std::string rows = "<E C=\"301\" M=\"1\" NAMEI=\"Азот\" NAMEV=\"Азот\" /><E C=\"330\" M=\"2\" />";
    const std::string sections = "<ST>" + rows + "</ST><VD>" + rows + "</VD><LV>" + rows + "</LV>";
    AddSite("000520000001", 1, "M=\"52401000001\"", "<OTP Y=\"2021\" K=\"3\">" + sections + "</OTP>");
    AddSite("000520000002", 1, "M=\"52401000001\"",
            "<OTP Y=\"2021\" K=\"3\"><ST><E C=\"301\" M=\"3\" /></ST><VD><E C=\"301\" M=\"3\" /></VD>"
            "<LV><E C=\"301\" M=\"3\" /></LV></OTP>");
  }
};

TEST_F(SectionSummaries, TheRangeTakesItsQuartersElseTheYearAndTheLatestVersion) {
  // The masses are chosen so that any wrongly included period shows in the sum. The third quarter
  // is there twice, and N="3" stands before N="2", so taking the last one met would give 7 instead
  // of 1.
  const std::string quarters = "<OTP Y=\"2021\" K=\"2\"><ST><E C=\"301\" M=\"100\" /></ST></OTP>"
                               "<OTP Y=\"2021\" K=\"3\" N=\"3\"><ST><E C=\"301\" M=\"1\" /></ST></OTP>"
                               "<OTP Y=\"2021\" K=\"3\" N=\"2\"><ST><E C=\"301\" M=\"7\" /></ST></OTP>"
                               "<OTP Y=\"2021\" K=\"4\"><ST><E C=\"301\" M=\"1000\" /></ST></OTP>";
  AddSite("000520000001", 1, "M=\"52401000001\"", quarters);
  CReportBuilder b = Collect(Quarter3(500));
  ASSERT_EQ(b.rows.size(), 1u);
  EXPECT_DOUBLE_EQ(b.rows[0].amount[0], 1);
  // Only the chosen period is calculated; the other quarters and the earlier version are passed
  // over.
  EXPECT_EQ(g_recalculated, 1);
  // The whole year of the site stands in place of its quarters: the year counts once.
  DropFixtureSites();
  // K="5" is the whole year. Its 4 t replace the 1 t of the quarter, where adding the two would
  // give 5.
  AddSite("000520000001", 1, "M=\"52401000001\"",
          quarters + "<OTP Y=\"2021\" K=\"5\"><ST><E C=\"301\" M=\"4\" /></ST><OT><E F4=\"40211001624\" O=\"4\" /></OT></OTP>");
  g_recalculated = 0;
  b = Collect(Quarter3(500));
  ASSERT_EQ(b.rows.size(), 1u);
  EXPECT_DOUBLE_EQ(b.rows[0].amount[0], 4);
  EXPECT_EQ(b.rows[0].num[1], 1);
  EXPECT_EQ(g_recalculated, 1);
  // The mobile section has no rows in any period: nothing is recalculated.
  g_recalculated = 0;
  // Sections are looked at before the calculation, so a site with nothing to report costs no run.
  EXPECT_TRUE(Collect(Quarter3(501)).rows.empty());
  EXPECT_EQ(g_recalculated, 0);
}

TEST_F(SectionSummaries, ACodeCountsTheSitesThatCarryItAndTakesItsFirstName) {
  // Code 301 appears twice in one file: both masses count, but the file is counted once and the
  // first name is kept.
  AddSite("000520000001", 1, "M=\"52401000001\"",
          "<OTP Y=\"2021\" K=\"3\"><ST><E C=\"301\" M=\"1\" NAMEI=\"Азот первый\" /><E C=\"330\" M=\"2\" />"
          "<E C=\"301\" M=\"2\" NAMEI=\"Азот второй\" /></ST></OTP>");
  // The same enterprise with another file that has only the whole year; it counts as a carrier of
  // the code in its own right.
  AddSite("000520000001", 2, "M=\"52401000001\"", "<OTP Y=\"2021\" K=\"5\"><ST><E C=\"301\" M=\"4\" /></ST></OTP>");
  AddSite("000520000002", 3, "M=\"52401000001\"",
          "<OTP Y=\"2021\" K=\"3\"><ST><E C=\"301\" M=\"3\" NAMEI=\"Азот иной\" /></ST></OTP>");
  const CReportBuilder b = Collect(Quarter3(500));
  ASSERT_EQ(b.rows.size(), 2u);
  const ReportRow& nitrogen = b.rows[0];
  EXPECT_EQ(nitrogen.num[0], 301);
  EXPECT_EQ(nitrogen.text[1], "Азот первый");
  EXPECT_EQ(nitrogen.num[1], 3) << "two rows of the quarter's file, one of the year's, one of another enterprise";
  const double mass = 1 + 2 + 4 + 3;
  // The order is total mass, its three categories, total charge, then the charges of the three
  // categories.
  const double expected[8] = {mass, 0.5 * mass, 0.3 * mass, 0.2 * mass, 60 * mass, 10 * mass, 20 * mass, 30 * mass};
  for (int k = 0; k < 8; ++k) EXPECT_NEAR(nitrogen.amount[k], expected[k], 1e-9) << k;
  EXPECT_EQ(b.rows[1].num[0], 330);
  EXPECT_EQ(b.rows[1].num[1], 1);
  EXPECT_EQ(b.rows[1].text[1], "--");
  EXPECT_EQ(b.count_text, "3 из 3");
  EXPECT_EQ(b.filter_text, "000520000001") << "the 4 t row";
  // 4 t at 60 a tonne. The largest is sought among single rows, not whole files: the first file is
  // charged 300 in all and still does not win.
  EXPECT_DOUBLE_EQ(b.amounts[0], 240);
}

TEST_F(SectionSummaries, TheLargestChargeIsTheFirstOfEqualOnesAndNoneAtOrBelowZero) {
  struct Case {
    const char* first;
    const char* second;
    const char* inn;
    double largest;
  };
  // Of two equal charges of 120 the first site stays, so only a greater one replaces it. With 0
  // and -1 nobody is named and the amount stays 0.
  const Case cases[] = {{"2", "2", "000520000001", 120}, {"0", "-1", "", 0}};
  for (const Case& c : cases) {
    DropFixtureSites();
    // Each site carries the same mass in a mobile and a stationary row, so one set of data serves
    // both summaries.
    AddSite("000520000001", 1, "", std::string("<OTP Y=\"2021\" K=\"3\"><PR><E C=\"5\" M=\"") + c.first +
                                       "\" /></PR><ST><E C=\"301\" M=\"" + c.first + "\" /></ST></OTP>");
    AddSite("000520000002", 1, "", std::string("<OTP Y=\"2021\" K=\"3\"><PR><E C=\"5\" M=\"") + c.second +
                                       "\" /></PR><ST><E C=\"301\" M=\"" + c.second + "\" /></ST></OTP>");
    const CReportBuilder stationary = Collect(Quarter3(500));
    EXPECT_EQ(stationary.filter_text, c.inn);
    EXPECT_DOUBLE_EQ(stationary.amounts[0], c.largest);
    const CReportBuilder mobile = Collect(Quarter3(501));
    ASSERT_EQ(mobile.rows.size(), 1u);
    // The code is still listed when nothing is charged for it; only the largest payer is left out.
    EXPECT_EQ(mobile.rows[0].text[1], "Топливо 5");
    EXPECT_EQ(mobile.filter_text, c.largest > 0 ? c.inn : "");
  }
}

TEST_F(SectionSummaries, WasteRowsGoByTheirCatalogueEntry) {
  // The catalogue code stands in F in one row and in F4 in another, and F4 wins where both are
  // given. The first and third rows therefore fall under one code, which the site carries once.
  AddSite("000520000001", 1, "",
          "<OTP Y=\"2021\" K=\"3\"><OT>"
          "<E F=\"40211001624\" O=\"4\" OS=\"1\" OP=\"2\" P_I=\"1\" P_O=\"0.5\" P_H=\"0.25\" />"
          "<E F4=\"01234567890\" O=\"5\" OS=\"3\" />"
          "<E F4=\"40211001624\" F=\"9\" O=\"4\" OS=\"1\" />"
          "</OT></OTP>");
  AddSite("000520000002", 1, "", "<OTP Y=\"2021\" K=\"3\"><OT><E F4=\"01234567890\" O=\"5\" OS=\"1\" /></OT></OTP>");
  CReportBuilder b = Collect(Quarter3(504));
  ASSERT_EQ(b.rows.size(), 2u);
  const ReportRow& known = b.rows[0];
  EXPECT_EQ(known.text[3], "40211001624");
  EXPECT_EQ(known.text[1].Left(11), "спецодежда ");
  EXPECT_EQ(known.num[1], 1);
  // Placed 1 + 0.5 + 0.25 = 1.75 t, of it 1.5 within the limit and 0.25 above. The charges are 10
  // × 1.5 = 15 and 50 × 0.25 = 12.5, together 27.5. The 4 is 1 + 2 from the first row and 1 from
  // the third.
  const double expected[7] = {1.75, 1.5, 0.25, 4, 27.5, 15, 12.5};
  for (int k = 0; k < 7; ++k) EXPECT_NEAR(known.amount[k], expected[k], 1e-9) << k;
  const ReportRow& unknown = b.rows[1];
  EXPECT_EQ(unknown.text[3], "01234567890");
  // A code that the catalogue lacks keeps its row and its sums, with the code and a note in place
  // of the name.
  EXPECT_EQ(unknown.text[1], "01234567890 НЕ НАЙДЕН!");
  EXPECT_EQ(unknown.num[1], 2);
  EXPECT_EQ(unknown.num[5], 0);
  EXPECT_DOUBLE_EQ(unknown.amount[3], 4);

  auto book = Written(b);
  ASSERT_NE(book, nullptr);
  // The sheet is ordered by code, so the unknown waste, collected second, is written first in row
  // 9.
  const char* cells[][2] = {{"C1", "Раздел ОТХОДЫ"}, {"F7", "Масса, Т"}, {"I7", "Начислено, руб."},
                            {"A8", "ФККО"},          {"E8", "Образовано, т"}, {"K8", "Сверх лим."},
                            {"A9", "01234567890"},   {"D9", "2"},             {"E9", "4"},
                            {"A10", "40211001624"},  {"F10", "1.75"},         {"I10", "27.5"}};
  for (const auto& [name, text] : cells) EXPECT_EQ(Cell(*book, name), text) << name;
  // As text the code keeps its leading zero.
  EXPECT_EQ(FormatOf(book->sheet, "A9"), "@");
  const std::pair<const char*, long> colours[] = {{"F7", 36}, {"F10", 36}, {"G9", 35}, {"H10", 35}, {"I7", 36},
                                                  {"J9", 35}, {"K10", 35}, {"F8", 37}, {"E9", -4142}, {"G7", -4142}};
  for (const auto& [name, colour] : colours) EXPECT_EQ(ColourOf(book->sheet, name), colour) << name;
  const XlsxSheet shown = ShownCells();
  EXPECT_TRUE(MoneyCells(shown, "IJK", 9, 10));
  EXPECT_TRUE(MoneyCells(shown, "G", 5, 5));
  EXPECT_EQ(shown.At("H10").format, "General") << "a mass";
  EXPECT_EQ(ShownName(), "Раздел ОТХОДЫ с 2021-3 по 2021-3 от 17.05.2024.xlsx");
}

TEST_F(SectionSummaries, ThePollutantSheetsOfTheThreeSections) {
  // The three sheets share one layout and differ in the title and in the two headings of the mass
  // and charge columns.
  struct Case {
    int16_t number;
    const char* title;
    const char* permitted;
    const char* temporary;
  };
  const Case cases[] = {{500, "Раздел СТАЦИОНАРНЫЕ", "ПДВ", "ВСВ"},
                        {502, "Раздел ОРГАНИЗОВАННЫЙ СБРОС", "НДС", "ВСС"},
                        {503, "Раздел НЕОРГАНИЗОВАННЫЙ СБРОС (ЛИВНЕВКА)", "НДС", "ВСС"}};
  // Added once for all three sections, since each site has the same rows in every one of them.
  TwoSites();
  for (const Case& c : cases) {
    CReportBuilder b = Collect(Quarter3(c.number));
    ASSERT_EQ(b.rows.size(), 2u) << c.number;
    // Collected in the order met, written by code.
    std::swap(b.rows[0], b.rows[1]);
    auto book = Written(b);
    ASSERT_NE(book, nullptr) << c.number;
    // C9 counts the two sites with 301, D9 is their 4 t, H9 is 4 × 60 = 240 and K10 is 2 × 30 =
    // 60. The number in D5 is the file key without its first two zeros. A11 proves that nothing
    // follows the last code.
    const char* cells[][2] = {{"A1", "СВОДНЫЙ ОТЧЕТ:"}, {"C1", c.title}, {"C2", "17.05.2024"},
                              {"C3", "с 2021/3 по 2021/3"}, {"C4", "2 из 2"}, {"C5", "ИНН"},
                              {"D5", "0520000002"}, {"F5", "Сумма"}, {"G5", "180"}, {"E8", c.permitted},
                              {"F8", c.temporary}, {"I8", c.permitted}, {"J8", c.temporary}, {"A9", "301"},
                              {"B9", "Азот"}, {"C9", "2"}, {"D9", "4"}, {"H9", "240"}, {"A10", "330"},
                              {"K10", "60"}, {"A11", ""}};
    for (const auto& [name, text] : cells) EXPECT_EQ(Cell(*book, name), text) << c.number << " " << name;
    EXPECT_EQ(FormatOf(book->sheet, "D5"), "@");
    const std::pair<const char*, long> colours[] = {
        {"D7", 36}, {"D10", 36}, {"D11", -4142}, {"E9", 35}, {"G10", 35}, {"H7", 36}, {"H10", 36},
        {"I9", 35}, {"K10", 35}, {"A8", 37},     {"D8", 37}, {"K8", 37},  {"E7", -4142}, {"A9", -4142}};
    for (const auto& [name, colour] : colours) EXPECT_EQ(ColourOf(book->sheet, name), colour) << c.number << name;
    const XlsxSheet shown = ShownCells();
    EXPECT_TRUE(MoneyCells(shown, "HIJK", 9, 10)) << c.number;
    EXPECT_TRUE(MoneyCells(shown, "G", 5, 5)) << c.number;
    EXPECT_EQ(shown.At("D9").format, "General") << c.number << ": a mass";
    EXPECT_EQ(ShownName(), std::string(c.title) + " с 2021-3 по 2021-3 от 17.05.2024.xlsx");
  }
}

TEST_F(SectionSummaries, TheMobileSheetKeepsTheOrderMet) {
  // Code 9 comes before 2 in the data and must stay first in the sheet, unlike the pollutant
  // sheets, which are written by code.
  AddSite("000520000001", 1, "", "<OTP Y=\"2021\" K=\"3\"><PR><E C=\"9\" M=\"1\" /><E C=\"2\" M=\"3\" /></PR></OTP>");
  CReportBuilder b = Collect(Quarter3(501));
  ASSERT_EQ(b.rows.size(), 2u);
  auto book = Written(b);
  ASSERT_NE(book, nullptr);
  // E5 is the charge of the largest row, 3 units at 2 each.
  const char* cells[][2] = {{"C1", "Раздел ПЕРЕДВИЖНЫЕ"}, {"A5", "Крупнейший:"}, {"C5", "0520000001"},
                            {"E5", "6"},  {"D7", "Масса"},  {"E7", "Начислено, руб."}, {"D8", "Всего"},
                            {"E8", "Всего"}, {"A9", "9"}, {"B9", "Топливо 9"}, {"E9", "2"}, {"A10", "2"},
                            {"D10", "3"}, {"F8", ""}};
  for (const auto& [name, text] : cells) EXPECT_EQ(Cell(*book, name), text) << name;
  EXPECT_EQ(FormatOf(book->sheet, "C5"), "@");
  EXPECT_EQ(ColourOf(book->sheet, "E8"), 37);
  EXPECT_EQ(ColourOf(book->sheet, "F8"), -4142);
  EXPECT_EQ(ColourOf(book->sheet, "D9"), -4142);
  EXPECT_TRUE(MoneyCells(ShownCells(), "E", 9, 10));
  EXPECT_TRUE(MoneyCells(ShownCells(), "E", 5, 5));
  EXPECT_EQ(ShownName(), "Раздел ПЕРЕДВИЖНЫЕ с 2021-3 по 2021-3 от 17.05.2024.xlsx");
}

// The real calculation: the charges of the stationary rows are its own, and add up.
TEST_F(SummaryReportsTest, TheStationarySummaryRunsThePaymentCalculation) {
  CReportBuilder b = Collect(Year2019(500));
  ASSERT_FALSE(b.rows.empty());
  double largest = 0;
  for (const ReportRow& row : b.rows) {
    // Checks the relation between the total and its three parts, not fixed sums.
    EXPECT_NEAR(row.amount[4], row.amount[5] + row.amount[6] + row.amount[7], 1e-6) << row.num[0];
    largest = std::max(largest, row.amount[4]);
  }
  // Without a charge above 0 the sums above would agree trivially, as 0 = 0 + 0 + 0.
  EXPECT_GT(largest, 0);
  EXPECT_FALSE(b.filter_text.IsEmpty());
  EXPECT_TRUE(boxes.texts.empty());
}

}  // namespace
