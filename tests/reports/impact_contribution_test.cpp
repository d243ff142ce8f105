// The objects from 0.1 percent (524): the threshold per category, the shares only where
// it is reached, the totals over every candidate, and the sheet.

#include "summaries_fixture.h"

namespace {

class ImpactContribution : public SummaryReportsTest {
 protected:
  ImpactContribution() { DropFixtureSites(); }

  // A period of 2019 with the stationary, mobile, discharge and waste masses (0 leaves
  // the section out).
  static std::string Period(int quarter, double air, double mobile, double water, double waste) {
    std::string text = "<OTP Y=\"2019\" K=\"" + std::to_string(quarter) + "\">";
    if (air > 0) text += "<ST><E C=\"301\" M=\"" + std::to_string(air) + "\" /></ST>";
    if (mobile > 0) text += "<PR><E C=\"1\" M=\"" + std::to_string(mobile) + "\" /></PR>";
    if (water > 0)
      text += "<VD><E C=\"1\" M=\"" + std::to_string(water) + "\" /></VD><LV><E C=\"1\" M=\"1\" /></LV>";
    if (waste > 0)
      text += "<OT><E F4=\"40211001624\" O=\"4\" OS=\"" + std::to_string(waste) +
              "\" /></OT><TKO><E F4=\"73310001724\" O=\"4\" OS=\"500\" /></TKO>";
    return text + "</OTP>";
  }
};

TEST_F(ImpactContribution, ThresholdSharesAndTotals) {
  // Air: 999 and 1 of 1000 (exactly 0.1 percent); no mobile sources at all; water 3 + 1 on
  // site 2 only; waste 2000 on site 3 and 1 on site 1, below the threshold of 2.001.
  AddSite("000524000001", 1, "N=\"Первое\" A=\"ул. Первая\" M=\"22701000\"",
          Period(1, 500, 0, 0, 1) + Period(2, 499, 0, 0, 0));
  AddSite("000524000001", 2, "N=\"Второе\"", Period(1, 1, 0, 3, 0));
  AddSite("000524000002", 1, "", Period(1, 0, 0, 0, 2000));
  AddSite("000524000003", 1, "", Period(1, 0, 0, 0, 0));  // no candidate
  CReportBuilder b = Collect(Range(524, 2019, 1, 2019, 4));
  EXPECT_EQ(std::vector<double>(b.amounts, b.amounts + 4), (std::vector<double>{1000, 0, 4, 2001}));
  // The mobile total is 0: every candidate is listed, its share there stays 0.
  ASSERT_EQ(b.rows.size(), 3u);
  EXPECT_EQ(b.count_text, "3 из 3");
  const std::vector<double> shares[] = {{99.9, 0, 0, 0}, {0.1, 0, 100, 0}, {0, 0, 0, 2000.0 / 2001 * 100}};
  for (size_t i = 0; i < 3; ++i) {
    const std::vector<double> got(b.rows[i].amount + 4, b.rows[i].amount + 8);
    for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(got[k], shares[i][k], 1e-9) << i << " " << k;
  }
  EXPECT_DOUBLE_EQ(b.rows[0].amount[3], 1) << "the mass shows without its share";

  b.title = "с 2019/1 по 2019/4";
  auto book = Written(b);
  ASSERT_NE(book, nullptr);
  const char* cells[][2] = {
      {"A1", "СВОДНЫЙ ОТЧЕТ:"}, {"C1", "ПНВОС, вклад Объектов от 0.1%"}, {"A4", "Предприятий:"}, {"C4", "3 из 3"},
      {"F8", "Стационарные"}, {"L8", "Отходы. Собственные"}, {"A9", "Всего"}, {"F9", "1000"}, {"L9", "2001"},
      {"A10", "ИНН"}, {"E10", "ОКВЭД"}, {"M10", "%"}, {"A11", "0524000001"}, {"B11", "Первое [1]"},
      {"C11", "ул. Первая [22701000]"}, {"F11", "999"}, {"L11", "1"}, {"M11", "0"}, {"B12", "Второе [2]"},
      {"C12", " []"}, {"J12", "4"}, {"K12", "100"}, {"D13", ""}, {"A14", ""}};
  for (const auto& [name, text] : cells) EXPECT_EQ(Cell(*book, name), text) << name;
  // 34 reads back as 20, its twin in the palette.
  const std::pair<const char*, long> colours[] = {{"A8", 37}, {"G8", 19}, {"H8", 20}, {"K8", 35},
                                                  {"M8", 40}, {"M10", 37}, {"F11", -4142}};
  for (const auto& [name, colour] : colours) EXPECT_EQ(ColourOf(book->sheet, name), colour) << name;
  EXPECT_EQ(FormatOf(book->sheet, "A13"), "@");
  EXPECT_EQ(ShownName(), "ПНВОС, вклад объектов от 0.1% с 2019-1 по 2019-4 от 17.05.2024.xlsx");
}

TEST_F(ImpactContribution, UnlistedCandidatesCountInTheTotals) {
  AddSite("000524000001", 1, "", Period(1, 10000, 1, 1, 1));
  AddSite("000524000002", 1, "", Period(1, 5, 0, 0, 0));  // below 0.1 percent of air, nothing elsewhere
  const CReportBuilder b = Collect(Range(524, 2019, 1, 2019, 4));
  ASSERT_EQ(b.rows.size(), 1u);
  EXPECT_EQ(b.count_text, "1 из 2");
  EXPECT_DOUBLE_EQ(b.amounts[0], 10005);
}

TEST_F(ImpactContribution, AFirstQuarterOfTheWholeYearGivesNoRows) {
  AddSite("000524000001", 1, "", Period(5, 1, 1, 1, 1));
  CReportBuilder b = Collect(Range(524, 2019, 5, 2019, 5));
  EXPECT_EQ(Written(b), nullptr);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Данные отсутствуют!"});
}

}  // namespace
