// The sites that placed waste in a district (508, 509): the class and district rules,
// the remainders, the district label, the message for sites without the period, and
// the sheet.

#include "refbooks/region_old_ref.h"
#include "summaries_fixture.h"

namespace {

class WastePlaced : public SummaryReportsTest {
 protected:
  // The region of the regional fixture (landfills 5 and 6 in district 22603, 7 in
  // 22607) over the shipped one.
  WastePlaced() {
    // The fixture is copied before the two global tables are cleared, so nothing loaded from the
    // shipped files is carried into these tests.
    CopyTree(FixturePath("regional").c_str(), _sprav_patch);
    OKTMO_SPR.clear();
    region_v.clear();
    DropFixtureSites();
    // Class 2 isn't counted, so its 100 shows up nowhere. S_I and P_Z lower a remainder, 3 - 0.5 =
    // 2.5 and 1 - 2 = -1, and the row with PI 7 goes to the district of that landfill rather than
    // the site's.
    AddSite("000520000001", 1, "N=\"Арзамас-1\" A=\"ул. Первая\" M=\"22603101001\"",
            "<OTP Y=\"2019\" K=\"1\"><OT>"
            "<E O=\"2\" OS=\"100\" />"
            "<E O=\"4\" OS=\"3\" S_I=\"0.5\" S_Z=\"9\" />"
            "<E O=\"5\" OS=\"1\" P_Z=\"2\" />"
            "<E O=\"4\" PI=\"7\" OS=\"10\" />"
            "</OT></OTP>");
    // The second row has class 6 and only received mass, OP, and still counts in full.
    AddSite("000520000002", 1, "N=\"Богородск\" M=\"22607101001\"",
            "<OTP Y=\"2019\" K=\"1\"><OT><E O=\"4\" PI=\"99\" OS=\"4\" /><E O=\"6\" PI=\"5\" OP=\"6\" /></OT></OTP>");
    // Neither remainder is positive, 1 - 1 = 0 and 1 - 3 = -2, so this site is in no result but
    // still counts among the 5.
    AddSite("000520000003", 1, "M=\"22603101001\"",
            "<OTP Y=\"2019\" K=\"1\"><OT><E O=\"4\" OS=\"1\" P_I=\"1\" /><E O=\"4\" OS=\"1\" H3Y=\"3\" /></OT></OTP>");
    // These two sites have the second quarter only, so a request for the first finds nothing in
    // them.
    for (const char* inn : {"000520000004", "000520000005"})
      AddSite(inn, 1, "M=\"22603101001\"", "<OTP Y=\"2019\" K=\"2\"><OT><E O=\"4\" OS=\"5\" /></OT></OTP>");
  }
  ~WastePlaced() override {
    // The tables are global, so they are emptied again for the tests that follow.
    OKTMO_SPR.clear();
    region_v.clear();
  }
  static _REP_FILTER District(int16_t number, const char* district) {
    _REP_FILTER request = Range(number, 2019, 1, 0, 0);
    request.title = "Год 2019 квартал 1";
    request.raion = district;
    return request;
  }
};

TEST_F(WastePlaced, TheDistrictOfEachRowAndItsPositiveRemainders) {
  struct Case {
    const char* district;
    std::vector<std::pair<std::string, double>> sites;
    const char* label;
  };
  // A district code must match in full to list a site: 226030 still finds a label but no site,
  // while an unknown code gets the error text as its label.
  const Case cases[] = {
      // Own district: 2.5 (3 less 0.5, S_Z not counted; -1 not set off); 6 on landfill 5.
      {"22603", {{"000520000001", 2.5}, {"000520000002", 6}}, "22603. Арзамасский район"},
      // 10 on landfill 7; 4 on a landfill the reference does not know, in the site's district.
      {"22607", {{"000520000001", 10}, {"000520000002", 4}}, "22607. Богородский район"},
      {"226030", {}, "226030. Арзамасский район"},
      {"99999", {}, "Ошибка в ОКТМО: 99999"},
  };
  // For a single quarter both reports give the same result.
  for (int16_t number : {508, 509})
    for (const Case& c : cases) {
      const CReportBuilder b = Collect(District(number, c.district));
      std::vector<std::pair<std::string, double>> sites;
      double total = 0;
      for (const ReportRow& row : b.rows) {
        sites.emplace_back(row.text[0].str(), row.amount[0]);
        total += row.amount[0];
      }
      EXPECT_EQ(sites, c.sites) << number << " " << c.district;
      EXPECT_DOUBLE_EQ(b.amounts[0], total);
      EXPECT_EQ(b.filter_text, c.label);
      EXPECT_EQ(b.count_text, (std::to_string(c.sites.size()) + " из 5").c_str());
    }
  // Two sites lack the requested quarter, yet a request for that single quarter shows no message.
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(WastePlaced, SitesWithoutThePeriodAreToldOfOnce) {
  _REP_FILTER request = District(509, "22603");
  // The range now reaches the second quarter, where the last two sites have 5 each, and still just
  // two rows come back.
  request.kv2 = 2;
  request.year2 = 2019;
  EXPECT_EQ(Collect(request).rows.size(), 2u);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"ПОЧЕМУ?|!!!!!11111"}) << "two sites lack the first quarter";
  boxes.texts.clear();
  request = District(508, "22603");
  // A quarter of 0 finds no rows, and the message again comes once and not per site.
  request.kv = 0;
  EXPECT_TRUE(Collect(request).rows.empty());
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"ПОЧЕМУ?|!!!!!11111"});
}

TEST_F(WastePlaced, TheSheetOfTheDistrict) {
  CReportBuilder b = Collect(District(508, "22603"));
  auto book = Written(b);
  ASSERT_NE(book, nullptr);
  const char* cells[][2] = {{"A1", "РАЗМЕЩЕНО в районе:"}, {"D1", "22603. Арзамасский район"}, {"A2", "Сформирован:"},
                            {"C2", "17.05.2024"}, {"C3", "Год 2019 квартал 1"}, {"A4", "Объекты:"}, {"C4", "2 из 5"},
                            {"A5", "Всего, т.:"}, {"C5", "8.5"}, {"A8", "ИНН"}, {"D8", "Масса, т"},
                            {"A9", "0520000001"}, {"B9", "Арзамас-1"}, {"C9", "ул. Первая"}, {"D9", "2.5"},
                            {"A10", "0520000002"}, {"D10", "6"}, {"A11", ""}};
  for (const auto& [name, text] : cells) EXPECT_EQ(Cell(*book, name), text) << name;
  EXPECT_EQ(ShownName(), "Размещено отходов в районе 22603. Арзамасский район, Год 2019 квартал 1 от 17.05.2024.xlsx");
  EXPECT_EQ(FormatOf(book->sheet, "A10"), "@");
  EXPECT_EQ(ColourOf(book->sheet, "K8"), 37);
  EXPECT_EQ(ColourOf(book->sheet, "A9"), -4142);

  boxes.texts.clear();
  CReportBuilder none = Collect(District(508, "226030"));
  EXPECT_EQ(Written(none), nullptr);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Данные отсутствуют!"});
}

}  // namespace
