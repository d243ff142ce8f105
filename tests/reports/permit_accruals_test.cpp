// The accruals by permit (522, 529, 531): which permits each report takes, the merge by
// INN and permit number with the latest-starting permit's dates, the order by permit
// end and the sheet.

#include "reports/summaries/permit_accruals.h"
#include "reports/summary_frame.h"
#include "summaries_fixture.h"

namespace {

// Within the permitted values the mass and 1, above them 2 a row, in every section.
void PermitStandIn(const EnterpriseData&, PeriodData& p) {
  for (WasteRow& r : p.OT.rows) {
    r.pay_lim1 = r.OS;
    r.pay_lim2 = 1;
    r.pay_over = 2;
  }
  for (StationaryEmissionRow& r : p.ST.rows) {
    r.pay_norm = r.M;
    r.pay_temp = 1;
    r.pay_over = 2;
  }
  for (DischargeRow& r : p.VD.rows) {
    r.pay_norm = r.M;
    r.pay_temp = 1;
    r.pay_over = 2;
  }
}

std::string Permit(const char* number, const char* start, const char* end) {
  return std::string("R=\"1\" RN=\"") + number + "\" RS=\"" + start + "\" RE=\"" + end + "\"";
}

class PermitAccruals : public SummaryReportsTest {
 protected:
  PermitAccruals() {
    SetReportRecalc(PermitStandIn);
    DropFixtureSites();
  }
  ~PermitAccruals() override { SetReportRecalc(nullptr); }

  // A period of 2018 whose three sections carry the permit and one row of the mass.
  static std::string Period(int quarter, const std::string& permit, double mass = 1) {
    const std::string m = std::to_string(mass);
    return "<OTP Y=\"2018\" K=\"" + std::to_string(quarter) + "\"><ST " + permit + "><E C=\"301\" M=\"" + m +
           "\" /></ST><VD " + permit + "><E C=\"1\" M=\"" + m + "\" /></VD><OT " + permit +
           "><E F4=\"40211001624\" O=\"4\" OS=\"" + m + "\" /></OT></OTP>";
  }
  static _REP_FILTER Year2018(int16_t number) { return Range(number, 2018, 1, 2018, 4); }
  static std::vector<std::string> Keys(const CReportBuilder& b) {
    std::vector<std::string> keys;
    for (const ReportRow& row : b.rows) keys.push_back(row.text[0].str() + " " + row.text[6].str());
    return keys;
  }
};

TEST_F(PermitAccruals, ThePermitsEachReportTakes) {
  AddSite("000522000001", 1, "", Period(1, Permit("12", "01.01.2018", "31.12.2018")));  // a small-business limit
  AddSite("000522000002", 1, "", Period(1, Permit("Р-1", "01.01.2018", "31.12.2020")));
  AddSite("000522000003", 1, "", Period(1, Permit("Р-2", "01.01.2018", "31.12.2021")));
  AddSite("000522000004", 1, "", Period(1, "R=\"1\" RN=\"Б/Д\""));
  AddSite("000522000005", 1, "", Period(1, "R=\"0\" RN=\"Р-3\" RS=\"01.01.2018\" RE=\"31.12.2030\""));
  struct Case {
    int16_t number;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {522, {"000522000002 Р-1", "000522000003 Р-2", "000522000004 Б/Д"}},
      {529, {"000522000001 12", "000522000002 Р-1", "000522000003 Р-2", "000522000004 Б/Д"}},
      {531, {"000522000003 Р-2"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Keys(Collect(Year2018(c.number))), c.keys) << c.number;
}

TEST_F(PermitAccruals, MergedByInnAndPermitNumber) {
  const std::string early = Permit("Р-1", "01.01.2018", "31.12.2022");
  const std::string later = Permit("Р-1", "15.03.2018", "31.12.2023");
  AddSite("000522000001", 1, "YN=\"Первое\" A=\"ул. Первая\" M=\"22701000001\"",
          Period(2, early, 1) + Period(1, later, 2) + Period(5, early, 9));
  AddSite("000522000001", 2, "A=\"ул. Вторая\" M=\"22999000001\"",
          Period(3, early, 3) + Period(4, Permit("Р-2", "01.01.2018", "31.12.2021"), 4));
  for (int16_t number : {522, 529, 531}) {
    const CReportBuilder b = Collect(Year2018(number));
    ASSERT_EQ(Keys(b), (std::vector<std::string>{"000522000001 Р-1", "000522000001 Р-2"})) << number;
    const ReportRow& row = b.rows[0];
    EXPECT_EQ(row.text[1], "Первое");
    EXPECT_EQ(row.text[2], "ул. Первая");
    EXPECT_EQ(row.text[5], "22701000001");
    EXPECT_EQ(CTime(row.ref[0]), Midnight(2018, 3, 15)) << number;
    EXPECT_EQ(CTime(row.ref[1]), Midnight(2023, 12, 31)) << number;
    // Quarter 1 is 2 and 1 within, quarter 2 1 and 1, quarter 3 3 and 1; the year adds none.
    EXPECT_EQ(std::vector<double>(row.amount, row.amount + 8), (std::vector<double>{3, 2, 4, 0, 2, 2, 2, 0}))
        << number;
  }
}

TEST_F(PermitAccruals, TheSheetByPermitEnd) {
  AddSite("000522000001", 1, "YN=\"Первое\" A=\"ул. Первая\" M=\"22701000001\"",
          Period(1, Permit("0012", "15.03.2018", "31.12.2023")));
  AddSite("000522000002", 1, "M=\"227\"", Period(1, Permit("Р-2", "01.01.2018", "31.12.2019")));
  AddSite("000522000003", 1, "", Period(1, "R=\"1\" RN=\"Б/Д\""));
  CReportBuilder b = Collect(Year2018(522));
  b.title = "Начисление по ПНООЛР за 2018 год";
  auto book = Written(b);
  ASSERT_NE(book, nullptr);
  const char* cells[][2] = {
      {"A1", "Отчет:"}, {"C1", "Начисление по ПНООЛР за 2018 год"}, {"C2", "17.05.2024"}, {"B4", "Разрешение"},
      {"G4", "II кв"}, {"A5", "ИНН"}, {"O5", "Адрес"}, {"P5", "ОКТМО"},
      {"A6", "0522000003"}, {"B6", "Б/Д"}, {"A7", "0522000002"}, {"P7", "227"},
      {"A8", "0522000001"}, {"B8", "0012"}, {"C8", "03/15/2018"}, {"D8", "12/31/2023"}, {"E8", "2"},
      {"F8", "2"}, {"M8", "4"}, {"N8", "Первое"}, {"O8", "ул. Первая"}, {"P8", "22701"}, {"A9", ""}};
  for (const auto& [name, text] : cells) EXPECT_EQ(Cell(*book, name), text) << name;
  EXPECT_EQ(FormatOf(book->sheet, "B8"), "@");
  EXPECT_EQ(ColourOf(book->sheet, "P5"), 37);
  EXPECT_EQ(ColourOf(book->sheet, "C8"), 35);
  EXPECT_TRUE(MoneyCells(ShownCells(), "EFGHIJKLM", 6, 8));
  EXPECT_EQ(ShownName(), "Начисление по ПНООЛР за 2018 год от 17.05.2024.xlsx");

  CReportBuilder none = Collect(Range(531, 2030, 1, 2030, 4));
  ASSERT_TRUE(none.rows.empty());
  book = Written(none);
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(Cell(*book, "P5"), "ОКТМО");
  EXPECT_EQ(Cell(*book, "A6"), "");
  EXPECT_TRUE(boxes.texts.empty());
}

}  // namespace
