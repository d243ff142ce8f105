// The small-business waste limit (521 and the test 522 shares): which permits are such
// limits, the quarters' payments within and above the limit, the merge by INN and the
// sheet.

#include "office/report_sheet.h"
#include "reports/summaries/sme_limit_accruals.h"
#include "reports/summary_frame.h"
#include "summaries_fixture.h"

namespace {

// The two fifteen-month permits show how periods are counted: the one from 2018 comes to six and
// fails, the one from 2014 comes to five and passes. An unset date at either end fails as well.
TEST(SmeLimitPermit, ByDatesAndNumber) {
  struct Case {
    CTime start, end;
    const char* number;
    bool passes;
  };
  const Case cases[] = {
      {Midnight(2018, 1, 1), Midnight(2018, 12, 31), "12", true},
      {Midnight(2018, 3, 1), Midnight(2018, 12, 31), "12", false},  // not from January
      {Midnight(2018, 1, 1), Midnight(2019, 3, 31), "12", false},   // six periods
      {Midnight(2018, 1, 1), Midnight(2018, 12, 31), "7-А", false},
      {Midnight(2018, 1, 1), Midnight(2018, 12, 31), "1-", true},  // two characters are not searched
      {Midnight(2014, 1, 1), Midnight(2015, 3, 31), "12", true},   // five quarters before 2016
      {CTime(), Midnight(2018, 12, 31), "12", false},
      {Midnight(2018, 1, 1), CTime(), "12", false},
      {Midnight(2018, 12, 1), Midnight(2018, 1, 31), "12", false},  // ends before it starts
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsSmeLimitPermit(c.start, c.end, c.number), c.passes)
        << c.start.Format("%d.%m.%Y") << "-" << c.end.Format("%d.%m.%Y") << " " << c.number;
}

// Within the limit 10 and 1 a tonne generated, above it 2 a tonne received.
void SmeStandIn(const EnterpriseData&, PeriodData& p) {
  // Simple multiples replace the real calculation, so expected sums can be worked out by hand:
  // Waste(3, 3) gives 30 + 3 = 33 within the limit and 6 above it.
  for (WasteRow& r : p.OT.rows) {
    r.pay_lim1 = 10 * r.OS;
    r.pay_lim2 = r.OS;
    r.pay_over = 2 * r.OP;
  }
}

class SmeLimitAccruals : public SummaryReportsTest {
 protected:
  SmeLimitAccruals() {
    SetReportRecalc(SmeStandIn);
    DropFixtureSites();
  }
  ~SmeLimitAccruals() override { SetReportRecalc(nullptr); }

  static std::string Period(int quarter, const char* permit, const std::string& rows) {
    // K takes 1 to 4 for the quarters, and one site below passes 5 for its annual period. The
    // permit text goes in unchanged as the attributes of OT.
    return "<OTP Y=\"2018\" K=\"" + std::to_string(quarter) + "\"><OT " + permit + ">" + rows + "</OT></OTP>";
  }
  static std::string Waste(double generated, double received) {
    return "<E F4=\"40211001624\" O=\"4\" OS=\"" + std::to_string(generated) + "\" OP=\"" +
           std::to_string(received) + "\" />";
  }
  // The title given here comes back both in cell C1 and at the start of the workbook's file name.
  static _REP_FILTER Year2018() {
    _REP_FILTER request = Range(521, 2018, 1, 2018, 4);
    request.title = "Начисление по лимиту МСП за 2018 год";
    return request;
  }
};

// A permit that qualifies: R is 1, the number has no letter part and the dates cover the whole
// year. Other sites change one of these to be left out.
const char* const kSme = "R=\"1\" RN=\"12\" RS=\"01.01.2018\" RE=\"31.12.2018\"";

TEST_F(SmeLimitAccruals, QuartersMergedByInn) {
  std::string quarters;
  // Quarter q brings 11q within the limit and 2q above it: 11, 22, 33, 44 and 2, 4, 6, 8.
  for (int q = 1; q <= 4; ++q) quarters += Period(q, kSme, Waste(q, q));
  AddSite("000521000001", 1, "YN=\"ООО Первое\"", quarters);
  // The same INN: adds quarter by quarter and keeps the first site's permit and name.
  AddSite("000521000001", 2, "YN=\"Другое\"",
          Period(1, "R=\"1\" RN=\"99\" RS=\"01.01.2018\" RE=\"31.12.2018\"", Waste(1, 0)) +
              Period(2, "R=\"1\" RN=\"5-А\" RS=\"01.01.2018\" RE=\"31.12.2018\"", Waste(100, 0)));
  // Having only the annual period, this site still gets a row with its permit, but all eight
  // quarter amounts stay 0.
  AddSite("000521000002", 1, "YN=\"Годовое\"", Period(5, kSme, Waste(1, 1)));
  AddSite("000521000003", 1, "", Period(1, "R=\"0\" RN=\"12\" RS=\"01.01.2018\" RE=\"31.12.2018\"", Waste(1, 1)));
  // The permit qualifies but has no waste under it, so no row is made.
  AddSite("000521000004", 1, "", Period(1, kSme, ""));
  const CReportBuilder b = Collect(Year2018());
  ASSERT_EQ(b.rows.size(), 2u);
  const ReportRow& first = b.rows[0];
  EXPECT_EQ(first.text[0], "000521000001");
  EXPECT_EQ(first.text[1], "ООО Первое");
  EXPECT_EQ(first.text[4], "01.01.2018");
  EXPECT_EQ(first.text[5], "31.12.2018");
  EXPECT_EQ(first.text[6], "12");
  // The first four amounts are the quarters within the limit, the last four those above it. The
  // second site adds 11 to the first quarter only; its 5-А permit is not counted, or the second
  // quarter would grow by 1100.
  EXPECT_EQ(std::vector<double>(first.amount, first.amount + 8),
            (std::vector<double>{11 + 11, 22, 33, 44, 2, 4, 6, 8}));
  const ReportRow& yearly = b.rows[1];
  EXPECT_EQ(yearly.text[0], "000521000002");
  EXPECT_EQ(yearly.text[6], "12");
  EXPECT_EQ(std::vector<double>(yearly.amount, yearly.amount + 8), std::vector<double>(8, 0));

  CReportBuilder written = b;
  auto book = Written(written);
  ASSERT_NE(book, nullptr);
  // Columns E to L hold a pair for each quarter, within and then above the limit, so G6 is 22 and
  // L6 is 8. M6 is their sum: 121 + 20 = 141. The stored twelve-character INN loses two leading
  // zeros in A6 but keeps the third.
  const char* cells[][2] = {
      {"A1", "Отчет:"}, {"C1", "Начисление по лимиту МСП за 2018 год"}, {"C2", "17.05.2024"}, {"B4", "Лимит"},
      {"E4", "I кв"}, {"K4", "IV кв"}, {"A5", "ИНН"}, {"M5", "Всего"}, {"N5", "Предприятие"},
      {"A6", "0521000001"}, {"B6", "12"}, {"C6", "01.01.2018"}, {"D6", "31.12.2018"}, {"E6", "22"},
      {"F6", "2"}, {"G6", "22"}, {"L6", "8"}, {"M6", "141"}, {"N6", "ООО Первое"}, {"M7", "0"}, {"A8", ""}};
  for (const auto& [name, text] : cells) EXPECT_EQ(Cell(*book, name), text) << name;
  EXPECT_EQ(ColourOf(book->sheet, "N5"), 37);
  // Shading alternates by block: the permit columns B to D and the second and fourth quarters have
  // colour 35, the first and third quarters and the total do not.
  for (const char* name : {"B4", "D7", "G4", "H6", "K7", "L4"}) EXPECT_EQ(ColourOf(book->sheet, name), 35) << name;
  for (const char* name : {"E6", "F4", "I7", "J4", "M6"}) EXPECT_EQ(ColourOf(book->sheet, name), -4142) << name;
  EXPECT_EQ(FormatOf(book->sheet, "A7"), "@");
  EXPECT_EQ(FormatOf(book->sheet, "B1"), "@");
  EXPECT_NE(FormatOf(book->sheet, "E6"), "@");
  EXPECT_TRUE(MoneyCells(ShownCells(), "EFGHIJKLM", 6, 7));
  EXPECT_EQ(ShownName(), "Начисление по лимиту МСП за 2018 год от 17.05.2024.xlsx");
}

TEST_F(SmeLimitAccruals, WithoutRowsTheHeaderOnly) {
  // Starting in March disqualifies the only permit. The empty result must still give a sheet with
  // headers and raise no message box.
  AddSite("000521000001", 1, "", Period(1, "R=\"1\" RN=\"12\" RS=\"01.03.2018\" RE=\"31.12.2018\"", Waste(1, 1)));
  CReportBuilder b = Collect(Year2018());
  EXPECT_TRUE(b.rows.empty());
  auto book = Written(b);
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(Cell(*book, "A5"), "ИНН");
  EXPECT_EQ(Cell(*book, "A6"), "");
  EXPECT_TRUE(boxes.texts.empty());
}

TEST(ReportSheetRows, MoreThanTheSheetHoldsIsRefused) {
  EXPECT_TRUE(ReportSheet::Holds(ReportSheet::kMaxRows));
  MessageRecorder boxes;
  EXPECT_FALSE(ReportSheet::Holds(ReportSheet::kMaxRows + 1));
  ASSERT_EQ(boxes.texts.size(), 1u);
  // Searching with rfind from position 0 can match only at the very start, so this checks the
  // beginning of the message and lets more text follow.
  EXPECT_EQ(boxes.texts[0].rfind("Строк отчета (1048577) больше, чем вмещает лист (1048576).", 0), 0u);
}

}  // namespace
