// The discharges by economic activity (537): a period's discharge rows with its object
// on the first, the periods of the range and their latest versions, the INN as shown,
// the payer's OKVED, the selection count, the workbook and a cancelled walk.

#include <string>
#include <vector>

#include "payments/c_org.h"
#include "reports/summary_frame.h"
#include "summaries_fixture.h"

namespace {

// The pollutant's name as the recalculation stores it: "ЗВ <code>".
void NameStandIn(const EnterpriseData&, PeriodData& p) {
  // Both blocks get names, so a storm water row that strayed into the report would show up in
  // Names(): code 9 in LV would read "ЗВ 9".
  for (DischargeBlock* block : {&p.VD, &p.LV})
    for (DischargeRow& r : block->rows) r.ref_name.Format("ЗВ %d", r.C);
}

class DischargesByActivity : public SummaryReportsTest {
 protected:
  DischargesByActivity() {
    SetReportRecalc(NameStandIn);
    DropFixtureSites();
  }
  ~DischargesByActivity() override {
    // The hook is set outside this object, so it is reset here; otherwise tests that run later in
    // the same process would still get these names.
    SetReportRecalc(nullptr);
  }
  // Quarter 5 means the whole year, number is the version of the declaration, and category comes
  // back as num[0] of the period's first row.
  static std::string Period(int year, int quarter, int number, const std::string& body, int category = 2) {
    return "<OTP Y=\"" + std::to_string(year) + "\" K=\"" + std::to_string(quarter) + "\" N=\"" +
           std::to_string(number) + "\" KT=\"" + std::to_string(category) + "\">" + body + "</OTP>";
  }
  static std::string Discharges(std::initializer_list<std::pair<int, double>> rows) {
    std::string body = "<VD>";
    // std::to_string writes a double with six decimals, so 0.25 becomes "0.250000"; a test mass
    // finer than a millionth would be lost before the report sees it.
    for (const auto& [code, mass] : rows)
      body += "<E C=\"" + std::to_string(code) + "\" M=\"" + std::to_string(mass) + "\" />";
    return body + "</VD>";
  }
  // The names are taken in row order, so comparing the whole vector checks the sorting and the
  // absence of extra rows as well as the content.
  static std::vector<std::string> Names(const CReportBuilder& b) {
    std::vector<std::string> names;
    for (const ReportRow& row : b.rows) names.push_back(row.text[3].GetString());
    return names;
  }
};

const char kSite[] = "N=\"Очистные\" A=\"ул. Речная\" KO=\"22-0152-000001-П\"";

// The periods stand out of order in the XML on purpose. The first site must give quarter 1 (codes
// 1, 2, 3), then quarter 2 (code 6), then the whole year (code 4). For quarter 2, version 1 beats
// version 0 (code 8), and of the two entries numbered 1 the first one wins over code 7.
TEST_F(DischargesByActivity, ThePeriodsRows) {
  C_org payer;
  payer.INN = "000274123456";
  payer.OKVED2014 = "37.00";
  ASSERT_TRUE(payer.Save());
  AddSite("000274123456", 1, kSite,
          Period(2019, 1, 0, Discharges({{1, 0.5}, {2, 0.25}, {3, 1}}), 3) +
              Period(2019, 5, 0, Discharges({{4, 1}})) +                   // the whole year
              Period(2019, 3, 0, Discharges({{5, 1}})) +                   // outside the range
              Period(2019, 2, 1, Discharges({{6, 1}})) + Period(2019, 2, 1, Discharges({{7, 1}})) +
              Period(2019, 2, 0, Discharges({{8, 1}})));
  // No payer file; a period of storm water only.
  AddSite("012345678901", 1, "",
          Period(2019, 1, 0, Discharges({{10, 2}})) + Period(2019, 2, 0, "<LV><E C=\"9\" M=\"4\" /></LV>"));
  // These four have periods of 2018 only: they count among the sites looked at but give no rows.
  for (const char* other : {"000274000002", "000274000003", "000274000004", "000274000005"})
    AddSite(other, 1, "", Period(2018, 1, 0, Discharges({{1, 1}})));
  AddSite("000274000006", 1, "", Period(2019, 2, 0, Discharges({{1, 1}})));
  _REP_FILTER request = Range(537, 2019, 1, 2019, 2);
  request.title = "2019 год";
  CReportBuilder b = Collect(request);
  // Seven sites were added: two with detailed periods, four of 2018 and one with a single row in
  // quarter 2. Only the first two and the last one have rows in the range.
  EXPECT_EQ(b.count_text, "3 из 7");
  // Code 10 belongs to the site without a payer file, whose storm water period (code 9) adds
  // nothing; the closing "ЗВ 1" is the seventh site's.
  EXPECT_EQ(Names(b), (std::vector<std::string>{"ЗВ 1", "ЗВ 2", "ЗВ 3", "ЗВ 6", "ЗВ 4", "ЗВ 10", "ЗВ 1"}));
  const ReportRow& first = b.rows[0];
  // The key has twelve digits; two leading zeros are dropped for a ten-digit INN, while
  // 012345678901, with a single zero, stays whole further down.
  EXPECT_EQ(first.text[0], "0274123456");
  EXPECT_EQ(first.text[1], "Очистные");
  EXPECT_EQ(first.text[2], "ул. Речная");
  EXPECT_EQ(first.text[4], "37.00");
  EXPECT_EQ(first.text[6], "22-0152-000001-П");
  EXPECT_EQ(first.num[0], 3);
  EXPECT_EQ(first.num[6], 1);
  // The period's mass, 0.5 + 0.25 + 1, stands on its first row only; amount[1] is the row's own
  // mass.
  EXPECT_DOUBLE_EQ(first.amount[0], 1.75);
  EXPECT_DOUBLE_EQ(first.amount[1], 0.5);
  EXPECT_DOUBLE_EQ(first.amount[2], 1.0);
  // Blank object fields and a zero total on the following rows keep a period's mass from being
  // counted more than once when the column is added up.
  for (size_t i : {1u, 2u}) {
    EXPECT_EQ(b.rows[i].text[0], "");
    EXPECT_EQ(b.rows[i].num[6], 0);
    EXPECT_DOUBLE_EQ(b.rows[i].amount[0], 0);
    EXPECT_DOUBLE_EQ(b.rows[i].amount[2], 0);
  }
  EXPECT_EQ(b.rows[3].num[6], 1) << "each period starts with its own first row";
  EXPECT_EQ(b.rows[5].text[0], "012345678901");
  EXPECT_EQ(b.rows[5].text[4], "") << "no payer file";

  std::unique_ptr<ShownWorkbook> book = Written(b);
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(Cell(*book, "A1"), "СВОДНЫЙ ОТЧЕТ:");
  EXPECT_EQ(Cell(*book, "C1"), "Раздел СБРОСЫ, по ОКВЭД.");
  EXPECT_EQ(Cell(*book, "C2"), "17.05.2024");
  EXPECT_EQ(Cell(*book, "C3"), "2019 год");
  EXPECT_EQ(Cell(*book, "C4"), "3 из 7");
  EXPECT_EQ(Cell(*book, "A6"), "Код объекта НВОС");
  EXPECT_EQ(Cell(*book, "L6"), "Приченен вред компоненту ОС / сумма тыс.руб");
  const std::pair<const char*, const char*> firstRow[] = {
      {"A7", "22-0152-000001-П"}, {"B7", "Очистные"}, {"C7", "ул. Речная"}, {"D7", "0274123456"}, {"E7", "37.00"},
      {"F7", "3"}, {"G7", "1"}, {"H7", "1.75"}, {"I7", "ЗВ 1"}, {"J7", "0.5"}, {"K7", ""}};
  // Data starts at sheet row 7, so b.rows[i] is found in row i + 7: D12 below is rows[5] and D13
  // the last row.
  for (const auto& [cell, text] : firstRow) EXPECT_EQ(Cell(*book, cell), text) << cell;
  for (const char* cell : {"A8", "D8", "G8", "H8"}) EXPECT_EQ(Cell(*book, cell), "") << cell;
  EXPECT_EQ(Cell(*book, "I8"), "ЗВ 2");
  EXPECT_EQ(Cell(*book, "J9"), "1");
  EXPECT_EQ(Cell(*book, "D12"), "012345678901");
  // The fill marks where a period begins: rows 7 and 10 are first rows, and it covers the object
  // columns up to H but not the pollutant in I.
  for (const char* cell : {"A7", "H7", "A10"}) EXPECT_EQ(ColourOf(book->sheet, cell), 15) << cell;
  for (const char* cell : {"I7", "A8", "H9"}) EXPECT_NE(ColourOf(book->sheet, cell), 15) << cell;
  EXPECT_EQ(ColourOf(book->sheet, "A6"), 37);
  EXPECT_EQ(ColourOf(book->sheet, "L6"), 37);
  // "@" is the text format of Excel, which keeps the leading zero of an INN from being lost as in
  // a number.
  for (const char* cell : {"A7", "D13"}) EXPECT_EQ(FormatOf(book->sheet, cell), "@") << cell;
  EXPECT_EQ(ShownName(), "Раздел СБРОСЫ, по ОКВЭД 2019 год от 17.05.2024.xlsx");
}

// The only period is quarter 1 of 2019, which the first three ranges would reach if their bounds
// were merely compared. Quarter 5 is a valid period in a file but not a valid end of this range.
TEST_F(DischargesByActivity, NothingToListShowsTheMessage) {
  AddSite("000274123456", 1, kSite, Period(2019, 1, 0, Discharges({{1, 1}})));
  struct Case {
    const char* what;
    uint16_t year, kv, year2, kv2;
  };
  const Case cases[] = {{"a year before 2000", 1999, 1, 2019, 1}, {"quarter 0", 2019, 0, 2019, 1},
                        {"quarter 5", 2019, 1, 2019, 5},         {"backwards", 2019, 3, 2019, 1},
                        {"a year without periods", 2020, 1, 2020, 4}};
  for (const Case& c : cases) {
    // Cleared for each case, because the comparison below expects exactly one message.
    boxes.texts.clear();
    CReportBuilder b = Collect(Range(537, c.year, c.kv, c.year2, c.kv2));
    EXPECT_TRUE(b.rows.empty()) << c.what;
    EXPECT_EQ(Written(b), nullptr) << c.what;
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"Данные отсутствуют!"}) << c.what;
  }
}

// A stopped walk differs from an empty one: neither gives a workbook, but the stopped one shows no
// message.
TEST_F(DischargesByActivity, CancelledWalkWritesNothing) {
  for (const char* inn : {"000274000001", "000274000002", "000274000003"})
    AddSite(inn, 1, "", Period(2019, 1, 0, Discharges({{1, 1}})));
  RecordedProgress::Install();
  RecordedProgress::cancelAt = 1;
  CReportBuilder b = Collect(Range(537, 2019, 1, 2019, 1));
  EXPECT_TRUE(b.rows.empty());
  EXPECT_EQ(g_bKeepRunning, 0);
  EXPECT_EQ(Written(b), nullptr);
  EXPECT_TRUE(boxes.texts.empty());
  // Installing again drops the cancellation and the recorded counts, so the second walk is
  // complete and the three texts compared below are its own.
  RecordedProgress::Install();
  EXPECT_EQ(Collect(Range(537, 2019, 1, 2019, 1)).rows.size(), 3u) << "a walk not stopped lists every site";
  EXPECT_EQ(RecordedProgress::counts, (std::vector<std::string>{"0 / 3", "1 / 3", "2 / 3"}));
}

}  // namespace
