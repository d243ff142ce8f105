// The corrective declarations (525): the latest correction against the primary
// declaration of each period, recalculated in memory, the signed differences and their
// total, and the sheet.

#include "reports/summary_frame.h"
#include "summaries_fixture.h"

namespace {

// Block totals the tests can foresee: 10 a tonne of waste generated, 2 a unit of the
// mobile sources; the files themselves keep neither.
void CorrectionStandIn(const EnterpriseData&, PeriodData& p) {
  p.OT.sum_a = 0;
  for (const WasteRow& r : p.OT.rows) p.OT.sum_a += 10 * r.OS;
  p.PRB.S = 0;
  for (const MobileSourceRow& r : p.PRB.rows) p.PRB.S += 2 * r.M;
}

class CorrectiveDeclarations : public SummaryReportsTest {
 protected:
  CorrectiveDeclarations() {
    SetReportRecalc(CorrectionStandIn);
    DropFixtureSites();
  }
  ~CorrectiveDeclarations() override { SetReportRecalc(nullptr); }

  // A declaration of 2019 with its waste generated and its fuel.
  static std::string Version(int quarter, int number, double waste, double fuel = 0) {
    return "<OTP Y=\"2019\" K=\"" + std::to_string(quarter) + "\" N=\"" + std::to_string(number) +
           "\"><PR><E C=\"1\" M=\"" + std::to_string(fuel) + "\" /></PR><OT><E F4=\"40211001624\" O=\"4\" OS=\"" +
           std::to_string(waste) + "\" /></OT></OTP>";
  }
};

TEST_F(CorrectiveDeclarations, CorrectionsAgainstThePrimary) {
  AddSite("000525000001", 1, "N=\"Первый\" A=\"ул. Первая\"",
          Version(1, 0, 1) + Version(1, 1, 2) +          // only the waste changes: +10
              Version(2, 0, 1) + Version(2, 1, 1) +      // equal to the kopeck: no row
              Version(3, 0, 3) + Version(3, 1, 9) + Version(3, 2, 2, 0.5) +  // correction 2 lowers: -9
              Version(4, 0, 5));                          // only a primary
  AddSite("000525000002", 3, "", Version(1, 1, 4) + Version(1, 2, 7));  // corrections without a primary
  CReportBuilder b = Collect(Range(525, 2019, 1, 2019, 4));
  ASSERT_EQ(b.rows.size(), 2u);
  struct Case {
    int quarter, number;
    double primary, latest, saldo;
  };
  const Case cases[] = {{1, 1, 10, 20, 10}, {3, 2, 30, 21, -9}};
  for (size_t i = 0; i < 2; ++i) {
    const ReportRow& row = b.rows[i];
    EXPECT_EQ(row.text[0], "000525000001");
    EXPECT_EQ(row.num[0], 1);
    EXPECT_EQ(row.num[1], 2019);
    EXPECT_EQ(row.num[2], cases[i].quarter);
    EXPECT_EQ(row.num[3], cases[i].number);
    EXPECT_DOUBLE_EQ(row.amount[0], cases[i].primary) << i;
    EXPECT_DOUBLE_EQ(row.amount[1], cases[i].latest) << i;
    EXPECT_DOUBLE_EQ(row.amount[2], cases[i].saldo) << i;
  }
  EXPECT_DOUBLE_EQ(b.amounts[0], 1);

  b.title = "с 2019/1 по 2019/4";
  auto book = Written(b);
  ASSERT_NE(book, nullptr);
  const char* cells[][2] = {
      {"A1", "СВОДНЫЙ ОТЧЕТ:"}, {"C1", "Корректирующие отчеты"}, {"C3", "с 2019/1 по 2019/4"},
      {"A4", "Предприятий:"}, {"C4", "2 из 2"}, {"A9", "Всего"}, {"H9", "1"}, {"A10", "ИНН"}, {"J10", "Адрес"},
      {"A11", "0525000001"}, {"B11", "1"}, {"C11", "2019"}, {"D11", "1"}, {"E11", "10"}, {"F11", "20"},
      {"G11", "1"}, {"H11", "10"}, {"I11", "Первый"}, {"J11", "ул. Первая"}, {"D12", "3"}, {"G12", "2"},
      {"H12", "-9"}, {"A13", ""}};
  for (const auto& [name, text] : cells) EXPECT_EQ(Cell(*book, name), text) << name;
  for (const char* name : {"A8", "J8", "A10", "J10"}) EXPECT_EQ(ColourOf(book->sheet, name), 37) << name;
  EXPECT_EQ(ColourOf(book->sheet, "K10"), -4142);
  EXPECT_EQ(FormatOf(book->sheet, "A12"), "@");
  EXPECT_NE(FormatOf(book->sheet, "A9"), "@");
  const XlsxSheet shown = ShownCells();
  EXPECT_TRUE(MoneyCells(shown, "EFH", 11, 12));
  EXPECT_TRUE(IsMoney(shown, "H9", 1));
  EXPECT_EQ(shown.At("G11").format, "General") << "the correction's number";
  EXPECT_EQ(ShownName(), "Корректирующие отчеты с 2019-1 по 2019-4 от 17.05.2024.xlsx");
}

TEST_F(CorrectiveDeclarations, NoChangedPeriodNoWorkbook) {
  AddSite("000525000001", 1, "", Version(1, 0, 1) + Version(1, 1, 1));
  CReportBuilder b = Collect(Range(525, 2019, 1, 2019, 4));
  EXPECT_TRUE(b.rows.empty());
  EXPECT_EQ(Written(b), nullptr);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Данные отсутствуют!"});
}

}  // namespace
