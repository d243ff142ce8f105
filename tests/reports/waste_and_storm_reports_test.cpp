// The waste charged with the coefficient 0.3 (519), the waste handed over with transfer
// of ownership (520) and the storm-water catchments (535).

#include "calc/period_recalc.h"
#include "model/enterprise_file.h"
#include "summaries_fixture.h"

namespace {

// The charges within the limit of the rows with the coefficient 0.3 of the second site's
// first quarter, recalculated as the report does.
double ReducedCharges() {
  // Derives the expected sum from the fixture through RecalcPeriod, so it follows the rates
  // instead of a fixed figure. The at(0) call throws if the site has no period, and the charge
  // over the limit is left out of the sum.
  EnterpriseFile file;
  file.ReadEnterpriseXml(_base_patch + "007707083893_0002.xml", false);
  PeriodData& period = file.OBJ.OTP_v.at(0);
  RecalcPeriod(period, file.OBJ.M, file.OBJ.S);
  double sum = 0;
  for (const WasteRow& row : period.OT.rows)
    if (row.K03 == 0.3) sum += row.pay_lim1 + row.pay_lim2;
  return sum;
}

TEST_F(SummaryReportsTest, OnlyChargesWithTheReducedCoefficientCount) {
  const double reduced = ReducedCharges();
  // A zero here would mean the fixture has no such charge, and the comparison further down would
  // prove nothing.
  ASSERT_GT(reduced, 0);
  CReportBuilder b = Collect(Year2019(519));
  ASSERT_EQ(b.rows.size(), 1u);
  EXPECT_EQ(b.rows[0].text[0], "007707083893");
  EXPECT_EQ(b.rows[0].text[1], "ООО Второй");
  EXPECT_DOUBLE_EQ(b.rows[0].amount[0], reduced);
  EXPECT_EQ(b.count_text, "4 из 4");
  // A region whose own-site coefficient is not 0.3 leaves no row at 0.3.
  _KOEF_DEFAULT.c_oth_mesto = 0.25;
  EXPECT_TRUE(Collect(Year2019(519)).rows.empty());
}

TEST_F(SummaryReportsTest, AReducedRowWithoutAPositiveChargeCountsNothing) {
  // Leaves the added site as the only one, so an empty result can only come from its single row.
  DropFixtureSites();
  // No permit: the whole placement is above the limit, which the coefficient leaves alone.
  AddSite("000520000001", 1, "YN=\"Без лимита\" M=\"52401000001\"",
          "<OTP Y=\"2019\" K=\"1\"><OT><E F4=\"40211001624\" O=\"4\" OS=\"10\" S_Z=\"6\" K03=\"0.3\" /></OT></OTP>");
  EXPECT_TRUE(Collect(Year2019(519)).rows.empty());
}

TEST_F(SummaryReportsTest, TheReducedChargeSheet) {
  // The rows are made by hand, so the sheet's figures rest on its own arithmetic. The column
  // without the coefficient divides by 0.3: 30 gives 100 and a difference of 70, and 100 gives
  // 333.33 and 233.33.
  CReportBuilder b;
  b.number = 519;
  b.title = "с 2019/1 по 2019/4";
  b.count_text = "1 из 4";
  ReportRow row;
  row.text[0] = "000520000001";
  row.text[1] = "Завод";
  row.amount[0] = 30;
  b.rows.push_back(row);
  // The same variable is reused, so the second row keeps the name of the first. Both INNs are
  // stored as twelve characters and shown without their two leading zeros.
  row.text[0] = "000520000002";
  row.amount[0] = 100;
  b.rows.push_back(row);
  auto book = Written(b);
  ASSERT_NE(book, nullptr);
  const char* cells[][2] = {{"C1", "ОТХОДЫ с коэф. 0.3"}, {"A5", ""}, {"A8", "ИНН"}, {"B8", "С 0.3, руб"},
                            {"C8", "Без 0.3, руб"}, {"D8", "Разница, руб"}, {"E8", "Предприятие"},
                            {"A9", "0520000001"}, {"B9", "30"}, {"C9", "100"}, {"D9", "70"}, {"E9", "Завод"},
                            {"C10", "333.33"}, {"D10", "233.33"}, {"F9", ""}};
  for (const auto& [name, text] : cells) EXPECT_EQ(Cell(*book, name), text) << name;
  EXPECT_EQ(ColourOf(book->sheet, "E8"), 37);
  EXPECT_EQ(ColourOf(book->sheet, "F8"), -4142);
  EXPECT_EQ(FormatOf(book->sheet, "A10"), "@");
  EXPECT_TRUE(MoneyCells(ShownCells(), "BCD", 9, 10));
  // The slashes of the period become dashes, because a slash can't stand in a file name.
  EXPECT_EQ(ShownName(), "ОТХОДЫ с коэф. 0.3 с 2019-1 по 2019-4 от 17.05.2024.xlsx");
}

TEST_F(SummaryReportsTest, WasteHandedOverByClass) {
  struct Case {
    const char* rows;  // the waste rows of one quarter
    bool listed;
    double iv, v;
  };
  // Class 6 mass counts under V (2 in the second case) and class 3 is left out, as is the mass in
  // P_H. A negative mass is kept in its class, and the site is listed by the sum: -1 + 3 leaves 2
  // and a row, -3 + 3 leaves 0 and none.
  const Case cases[] = {
      {"<E O=\"4\" P_Z=\"4\" /><E O=\"5\" P_Z=\"0.5\" />", true, 4, 0.5},
      {"<E O=\"6\" P_Z=\"2\" /><E O=\"3\" P_Z=\"9\" />", true, 0, 2},
      {"<E O=\"4\" P_H=\"3\" />", false, 0, 0},
      {"<E O=\"4\" P_Z=\"-1\" /><E O=\"5\" P_Z=\"3\" />", true, -1, 3},
      {"<E O=\"4\" P_Z=\"-3\" /><E O=\"5\" P_Z=\"3\" />", false, 0, 0},
  };
  for (const Case& c : cases) {
    // Each case adds the same INN and site number, so the previous one has to go first.
    DropFixtureSites();
    AddSite("000520000001", 1, "YN=\"Передача\" M=\"52401000001\"",
            std::string("<OTP Y=\"2019\" K=\"1\"><OT>") + c.rows + "</OT></OTP>");
    const CReportBuilder b = Collect(Year2019(520));
    // This check must be fatal, since rows[0] is read next.
    ASSERT_EQ(b.rows.size(), c.listed ? 1u : 0u) << c.rows;
    if (!c.listed) continue;
    EXPECT_EQ(b.rows[0].amount[0], c.iv) << c.rows;
    EXPECT_EQ(b.rows[0].amount[1], c.v) << c.rows;
  }
}

TEST_F(SummaryReportsTest, TheHandedOverSheet) {
  CReportBuilder b = Collect(Year2019(520));
  ASSERT_EQ(b.rows.size(), 1u);
  auto book = Written(b);
  ASSERT_NE(book, nullptr);
  // 4 t of class IV and 0.5 t of class V at the first site, 1 t of class IV at the second.
  const char* cells[][2] = {{"C1", "ОТХОДЫ, передача права"}, {"B8", "IV кл, т."}, {"C8", "V кл, т."},
                            {"D8", "Всего"}, {"A9", "7707083893"}, {"B9", "5"}, {"C9", "0.5"}, {"D9", "5.5"},
                            {"E9", "ООО Второй"}};
  for (const auto& [name, text] : cells) EXPECT_EQ(Cell(*book, name), text) << name;
  // Masses, no amounts.
  EXPECT_EQ(ShownCells().At("B9").format, "General");
  EXPECT_EQ(ShownName(), "ОТХОДЫ, передача права с 2019-1 по 2019-4 от 17.05.2024.xlsx");
}

TEST_F(SummaryReportsTest, StormWaterOfTheSitesWithAVolume) {
  _REP_FILTER request = Year2019(535);
  // A year of 0 asks for no period, and the title then serves as a plain note: it appears in C3
  // but not in the file name.
  request.year = 0;
  request.title = "Примечание";
  CReportBuilder b = Collect(request);
  ASSERT_EQ(b.rows.size(), 2u);
  EXPECT_EQ(b.count_text, "2 из 4") << "the second site's volume is 0";
  EXPECT_EQ(b.amounts[0], 90);
  EXPECT_EQ(b.amounts[1], 6);
  auto book = Written(b);
  ASSERT_NE(book, nullptr);
  // The text =1+2 in D12 has to arrive as text and not be worked out as a formula.
  const char* cells[][2] = {
      {"C1", "535. Данные расчета ливневки"}, {"C3", "Примечание"}, {"A4", "Предприятий:"}, {"C4", "2 из 4"},
      {"A9", "Всего"}, {"E9", "90"}, {"F9", "6"}, {"G9", "3.5"}, {"H9", "1.5"}, {"A10", "ИНН"}, {"E10", "Объм, м3"},
      {"A11", "7707083893"}, {"B11", "[1] Цех"}, {"C11", "ул. Первая, 1 [52401000001]"}, {"D11", ""},
      {"E11", "80"}, {"A12", "0500000001"}, {"D12", "=1+2"}, {"E12", "10"}, {"A13", ""}};
  for (const auto& [name, text] : cells) EXPECT_EQ(Cell(*book, name), text) << name;
  EXPECT_EQ(FormatOf(book->sheet, "A12"), "@");
  EXPECT_EQ(ColourOf(book->sheet, "H8"), 37);
  EXPECT_EQ(ColourOf(book->sheet, "H10"), 37);
  EXPECT_EQ(ColourOf(book->sheet, "I10"), -4142);
  EXPECT_EQ(ShownName(), "Данные расчета ливневки от 17.05.2024.xlsx");
}

TEST_F(SummaryReportsTest, TwoStormWaterSitesOfOneInnAreTwoRows) {
  DropFixtureSites();
  // Unlike the waste handed over, storm water isn't merged by INN: each site keeps its own
  // numbered row, and the total in E9 is 5 + 5 = 10.
  for (int site : {1, 2})
    AddSite("000520000001", site, "YN=\"Завод\" N=\"Площадка\" M=\"52401000001\"",
            "<LIVN><E I=\"1\" V=\"5\" S=\"1\" /></LIVN>");
  _REP_FILTER request = Year2019(535);
  request.year = 0;
  CReportBuilder b = Collect(request);
  auto book = Written(b);
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(Cell(*book, "B11"), "[1] Площадка");
  EXPECT_EQ(Cell(*book, "B12"), "[2] Площадка");
  EXPECT_EQ(Cell(*book, "E9"), "10");
}

}  // namespace
