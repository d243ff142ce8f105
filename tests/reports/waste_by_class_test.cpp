// The waste movement of one hazard class (530): the merge by INN, code and class, the
// rows that start none, the other classes and the municipal solid waste left out, the
// order by circulation, the columns and their sums, and the sheet's limits.

#include "reports/summaries/waste_by_class.h"
#include "reports/summary_frame.h"
#include "summaries_fixture.h"

namespace {

// Masses and charges the tests can foresee: placed within the limit S_Z and H3Y, paid
// 10 a tonne generated within the limit, one rouble beside, and 2 a tonne received over.
void WasteStandIn(const EnterpriseData&, PeriodData& p) {
  // A row with OS 2 and OP 1 is thus charged 20 and 1 within the limit and 2 over it, which lets
  // the expected sums below be worked out by hand.
  for (WasteRow& r : p.OT.rows) {
    r.mass_lim1 = r.S_Z;
    r.mass_lim2 = r.H3Y;
    r.pay_lim1 = 10 * r.OS;
    r.pay_lim2 = 1;
    r.pay_over = 2 * r.OP;
  }
}

// The waste reference names the first code and not the second, which the sheet marks as not found.
const char* const kKnown = "40211001624";
const char* const kUnknown = "49999999994";

class WasteByClass : public SummaryReportsTest {
 protected:
  WasteByClass() {
    // The replacement is held outside the fixture, so the destructor takes it back with a null;
    // otherwise tests that run later in the process would get these made-up charges.
    SetReportRecalc(WasteStandIn);
    DropFixtureSites();
  }
  ~WasteByClass() override { SetReportRecalc(nullptr); }

  static std::string Row(const char* code, int hazard, const std::string& masses) {
    return std::string("<E F4=\"") + code + "\" O=\"" + std::to_string(hazard) + "\" " + masses + " />";
  }
  // TKO rows go into the same period beside the OT rows, and the section is left out when there
  // are none.
  static std::string Period(int quarter, const std::string& rows, const std::string& tko = "") {
    return "<OTP Y=\"2019\" K=\"" + std::to_string(quarter) + "\"><OT>" + rows + "</OT>" +
           (tko.empty() ? "" : "<TKO>" + tko + "</TKO>") + "</OTP>";
  }
  // Two sites of one INN and one site of another.
  static void ThreeSites() {
    // The 50 of class 3 and the 70 under TKO must not reach the class 4 rows. The first site has
    // no name, so the name of a merged row has to come from the second.
    AddSite("000530000001", 1, "",
            Period(1,
                   Row(kKnown, 4, "OS=\"2\" OP=\"1\" S_Z=\"0.5\"") + Row(kUnknown, 4, "P_H=\"9\"") +
                       Row(kKnown, 3, "OS=\"50\""),
                   Row(kKnown, 4, "OS=\"70\"")) +
                Period(2, Row(kKnown, 4, "OS=\"1\" S_I=\"0.25\"")));
    AddSite("000530000001", 2, "N=\"Цех 2\"",
            Period(1, Row(kUnknown, 4, "OS=\"4\" P_I=\"1\"") + Row(kKnown, 4, "P_H=\"7\" P_Z=\"1\" H3Y=\"2\"")));
    AddSite("000530000002", 1, "N=\"Второе\"", Period(2, Row(kKnown, 4, "OS=\"100\" P_O=\"3\"")));
  }
  static _REP_FILTER Class(uint16_t hazard) {
    _REP_FILTER request = Range(530, 2019, 1, 2019, 4);
    request.w_class = hazard;
    return request;
  }
};

TEST_F(WasteByClass, OneRowPerInnCodeAndClass) {
  ThreeSites();
  const CReportBuilder b = Collect(Class(4));
  ASSERT_EQ(b.rows.size(), 3u);
  EXPECT_EQ(b.filter_text, "Движение отходов 4 класса опасности");
  struct Case {
    const char* inn;
    const char* code;
    const char* name;
    std::vector<double> amounts;  // 1 to 8 and 10
  };
  // The first case adds up 2 + 1 generated, 1 received, 0.5 + 2 placed and 7 + 1 handed over. Its
  // charge within the limit is 20 + 10 for the mass plus 1 for each of three rows, 33, and the
  // last figure is 3 + 1 = 4. In the second case 41 is 40 + 1: the skipped row would have made it
  // 42.
  const Case cases[] = {
      // Sites 1 and 2, both periods; the 0/0 row of site 2 adds its handing over and placement.
      {"000530000001", kKnown, "Цех 2", {3, 1, 2.5, 8, 0.25, 0, 33, 2, 4}},
      // The 0/0 row of site 1 starts nothing; site 2's row starts it.
      {"000530000001", kUnknown, "Цех 2", {4, 0, 0, 0, 0, 1, 41, 0, 4}},
      {"000530000002", kKnown, "Второе", {100, 0, 0, 0, 0, 3, 1001, 0, 100}},
  };
  for (size_t i = 0; i < 3; ++i) {
    const ReportRow& row = b.rows[i];
    const Case& c = cases[i];
    EXPECT_EQ(row.text[0], c.inn) << i;
    EXPECT_EQ(row.text[3], c.code) << i;
    EXPECT_EQ(row.text[1], c.name) << i;
    EXPECT_EQ(row.num[0], 4) << i;
    // The copy takes amounts 0 to 7 and then amount[9]; amount[8] isn't compared.
    std::vector<double> amounts(row.amount, row.amount + 8);
    amounts.push_back(row.amount[9]);
    EXPECT_EQ(amounts, c.amounts) << i;
  }
  EXPECT_EQ(Collect(Class(3)).rows.size(), 1u) << "the class 3 row of site 1";
  EXPECT_TRUE(Collect(Class(2)).rows.empty());
}

TEST_F(WasteByClass, TheSheetLargestFirst) {
  ThreeSites();
  CReportBuilder b = Collect(Class(4));
  b.title = "с 2019/1 по 2019/4";
  auto book = Written(b);
  ASSERT_NE(book, nullptr);
  const char* cells[][2] = {
      {"A1", "ОТЧЕТ 530:"}, {"C1", "Движение отходов 4 класса опасности"}, {"C2", "17.05.2024"},
      {"C3", "с 2019/1 по 2019/4"}, {"D7", "Отходов в обращении, т"}, {"K7", "Начислено, руб"},
      {"A8", "ФККО"}, {"M8", "Сверх лимит"}, {"O8", "Название"},
      // Largest circulation first: 100, then the two of 4 in either order.
      {"A9", kKnown}, {"B9", "4"}, {"D9", "100"}, {"E9", "100"}, {"F9", "0"}, {"J9", "3"}, {"K9", "1001"},
      {"L9", "1001"}, {"M9", "0"}, {"N9", "0530000002"}, {"O9", "Второе"}, {"A12", ""}};
  for (const auto& [name, text] : cells) EXPECT_EQ(Cell(*book, name), text) << name;
  EXPECT_EQ(Cell(*book, "C9").rfind("спецодежда", 0), 0u);
  // The two tied rows may swap places, so the row of the unknown code is found before its name is
  // checked.
  const long unknownRow = Cell(*book, "A10") == kUnknown ? 10 : 11;
  const std::string at = std::to_string(unknownRow);
  EXPECT_EQ(Cell(*book, ("C" + at).c_str()), "49999999994 НЕ НАЙДЕН!");
  for (const char* row : {"10", "11"}) {
    // std::stod throws on a cell without a number, so an empty cell fails the test too.
    const auto number = [&](char column) { return std::stod(Cell(*book, (column + std::string(row)).c_str())); };
    EXPECT_DOUBLE_EQ(number('K'), number('L') + number('M')) << row;
    EXPECT_DOUBLE_EQ(number('D'), number('E') + number('F')) << row;
  }
  EXPECT_EQ(FormatOf(book->sheet, "A11"), "@");
  EXPECT_EQ(FormatOf(book->sheet, "N11"), "@");
  EXPECT_EQ(ColourOf(book->sheet, "G11"), 36);
  EXPECT_EQ(ColourOf(book->sheet, "K7"), 36);
  EXPECT_EQ(ColourOf(book->sheet, "D8"), 37);
  EXPECT_EQ(ColourOf(book->sheet, "E9"), -4142);
  EXPECT_EQ(ColourOf(book->sheet, "D12"), -4142);
  EXPECT_TRUE(MoneyCells(ShownCells(), "KLM", 9, 11));
  EXPECT_EQ(ShownName(), "Движение отходов 4 класса опасности с 2019-1 по 2019-4 от 17.05.2024.xlsx");
}

TEST_F(WasteByClass, NoRowsAndTooManyRows) {
  ThreeSites();
  CReportBuilder none = Collect(Class(1));
  EXPECT_EQ(Written(none), nullptr);
  // A class without rows and a range without periods end alike: no workbook and one message each.
  CReportBuilder outsideTheRange = Collect(Range(530, 2030, 1, 2030, 4));
  EXPECT_EQ(Written(outsideTheRange), nullptr);
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Данные отсутствуют!", "Данные отсутствуют!"}));
  boxes.texts.clear();

  CReportBuilder many;
  many.number = 530;
  // One row more than the limit of 65000. The count alone decides, since these rows are otherwise
  // empty.
  many.rows.resize(65001);
  EXPECT_EQ(Written(many), nullptr);
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0].rfind("Количество строк отчета превысит 65000!", 0), 0u);
}

// The merged rows come out once the walk is done, in the order their keys were first met.
TEST(WasteClassRowsMerge, RowsInTheOrderFirstMet) {
  // amount[7] is 1 in each row, so after the merge it tells how many rows went into a key.
  const auto work = [](const char* inn, const char* code, int hazard, const char* name, double generated) {
    ReportRow row;
    row.text[0] = inn;
    row.text[1] = name;
    row.text[3] = code;
    row.num[0] = hazard;
    row.amount[0] = generated;
    row.amount[7] = 1;
    row.amount[9] = generated;
    return row;
  };
  std::vector<ReportRow> rows;
  // The merge keeps its link to rows and fills it in WriteRows, so rows has to outlive it.
  WasteClassRows merged(rows);
  // INN 2 with class 4 gathers 1 + 3 = 4 from two rows and takes its name from the second, as the
  // first has none. For class 3 the 0/0 row comes first and is dropped, so amount[7] ends at 1 and
  // not 2.
  for (const ReportRow& row : {work("2", kKnown, 4, "", 1), work("1", kKnown, 4, "Первый", 2),
                               work("2", kKnown, 4, "Второй", 3), work("2", kKnown, 3, "", 0),
                               work("2", kKnown, 3, "", 4), work("2", kUnknown, 4, "", 0)})
    merged.Add(row);
  EXPECT_TRUE(rows.empty()) << "no rows before the walk is done";
  merged.WriteRows();
  struct Case {
    const char* inn;
    int hazard;
    const char* name;
    double generated, overLimit;
  };
  const Case cases[] = {{"2", 4, "Второй", 4, 2}, {"1", 4, "Первый", 2, 1}, {"2", 3, "", 4, 1}};
  ASSERT_EQ(rows.size(), 3u) << "the 0/0 start of another key makes no row";
  for (size_t i = 0; i < 3; ++i) {
    const ReportRow& row = rows[i];
    EXPECT_EQ(row.text[0], cases[i].inn) << i;
    EXPECT_EQ(row.text[1], cases[i].name) << i;
    EXPECT_EQ(row.text[3], kKnown) << i;
    EXPECT_EQ(row.num[0], cases[i].hazard) << i;
    EXPECT_EQ(row.amount[0], cases[i].generated) << i;
    EXPECT_EQ(row.amount[9], cases[i].generated) << i;
    EXPECT_EQ(row.amount[7], cases[i].overLimit) << i;
  }
}

}  // namespace
