// The reports that walk the register by enterprise key: charge-size bands (514),
// accruals by district (517),
// the balance per enterprise (526, 527), enterprise contacts (532) and processed
// calculations (536).

#include <filesystem>

#include "calc/declaration/decl_calc.h"
#include "model/enterprise_register.h"
#include "platform/sys/file_system.h"
#include "reports/summary_frame.h"
#include "summaries_fixture.h"

namespace {

const char* const kStationaryQuarter = "<OTP Y=\"2019\" K=\"1\"><ST><E C=\"301\" M=\"7\" /></ST></OTP>";

class AccrualsByDistrictTest : public SummaryReportsTest {
 protected:
  AccrualsByDistrictTest() { DropFixtureSites(); }
  static void Site(const char* inn, int number, const char* oktmo, const std::string& periods) {
    AddSite(inn, number, std::string("YN=\"Завод\" M=\"") + oktmo + "\"", periods);
  }
  static double Sum(const CReportBuilder& b, const char* code) {
    for (const ReportRow& row : b.rows)
      if (row.text[5] == code) return row.amount[0];
    return -1;
  }
};

TEST_F(AccrualsByDistrictTest, LinesAddUpByTheirDistrictOfTheOwnRegion) {
  Site("005200000001", 1, "22721000001", kStationaryQuarter);
  Site("005200000001", 2, "22721000106", kStationaryQuarter);
  // Another subject's lines are dropped; a site without the period adds nothing.
  Site("004500000001", 1, "45301000001", kStationaryQuarter);
  Site("005200000002", 1, "22637101001", "<OTP Y=\"2019\" K=\"2\"><ST><E C=\"301\" M=\"7\" /></ST></OTP>");
  // A district whose charges sum to 0 keeps its row.
  Site("005200000003", 1, "22607101001", "<OTP Y=\"2019\" K=\"1\"><ST><E C=\"301\" M=\"0\" /></ST></OTP>");
  CReportBuilder b = Collect(Range(517, 2019, 1, 2019, 1));
  ASSERT_EQ(b.rows.size(), 2u);
  EXPECT_EQ(b.counters[0], 2) << "the quarter and the whole year";
  EXPECT_GT(Sum(b, "22721"), 0);
  EXPECT_EQ(Sum(b, "22607"), 0);
  EXPECT_EQ(b.rows[0].text[1], "город Дзержинск");

  // One site alone gives half of the district's sum.
  _REP_FILTER one = Range(517, 2019, 1, 2019, 1);
  one.list_v = {"005200000003", "005200000001", "005200000001"};
  EXPECT_DOUBLE_EQ(Sum(Collect(one), "22721"), Sum(b, "22721"));

  auto book = Written(b);
  ASSERT_NE(book, nullptr);
  const char* cells[][2] = {{"A1", "СВОДНЫЙ ОТЧЕТ:"}, {"C1", "Начисления по районам, руб."}, {"A8", "ОКТМО"},
                            {"B8", "Район"},          {"C8", "Сумма"},                        {"A9", "22607"},
                            {"C9", "0"},              {"A10", "22721"},                       {"A4", ""}};
  for (const auto& [name, text] : cells) EXPECT_EQ(Cell(*book, name), text) << name;
  EXPECT_EQ(Cell(*book, "C7"), Cell(*book, "C10"));
  EXPECT_EQ(ColourOf(book->sheet, "C8"), 37);
  EXPECT_EQ(ColourOf(book->sheet, "D8"), -4142);
  const XlsxSheet shown = ShownCells();
  EXPECT_TRUE(MoneyCells(shown, "C", 9, 10));
  EXPECT_TRUE(MoneyCells(shown, "C", 7, 7));
  EXPECT_EQ(ShownName(), "Начисление по районам с 2019-1 по 2019-4 от 17.05.2024.xlsx");
}

void Throwing(const EnterpriseData&, PeriodData&) { throw std::runtime_error("recalc"); }

TEST_F(AccrualsByDistrictTest, TheDivisionSwitchComesBackOnEveryPath) {
  Site("005200000001", 1, "22721000001", kStationaryQuarter);
  const uint8_t before = split_by_kbk;
  split_by_kbk = 0;
  Collect(Range(517, 2019, 1, 2019, 1));
  EXPECT_EQ(split_by_kbk, 0);
  SetReportRecalc(&Throwing);
  EXPECT_THROW(Collect(Range(517, 2019, 1, 2019, 1)), std::runtime_error);
  SetReportRecalc(nullptr);
  EXPECT_EQ(split_by_kbk, 0);
  split_by_kbk = before;
}

// A site file cut short or empty is named at the end of the report, with the list in
// the error log; the other sites still count.
TEST_F(AccrualsByDistrictTest, SiteFilesThatDoNotReadAreNamedAtTheEnd) {
  Site("005200000001", 1, "22721000001", kStationaryQuarter);
  Site("005200000002", 1, "22721000001", kStationaryQuarter);
  Site("005200000003", 1, "22721000001", kStationaryQuarter);
  for (const char* key : {"005200000002", "005200000003"}) {
    CString path;
    path.Format("%s%s_0001.xml", _base_patch.GetString(), key);
    path.Replace("\\", "/");
    const std::string text = ReadBytes(path.str());
    WriteBytes(path.str(), key[11] == '2' ? text.substr(0, text.size() / 2) : std::string());
  }
  CReportBuilder b = Collect(Range(517, 2019, 1, 2019, 1));
  EXPECT_EQ(b.unread_files, (std::vector<CString>{"005200000002_0001.xml", "005200000003_0001.xml"}));
  ASSERT_NE(Written(b), nullptr);
  EXPECT_EQ(boxes.texts.back().rfind("Отчет составлен без файлов, которые не удалось прочитать.\n\n"
                                     "Не прочитаны и не изменены файлы: 2 (005200000002_0001.xml, "
                                     "005200000003_0001.xml)\nПолный список: ",
                                     0),
            0u)
      << boxes.texts.back();
}

// A site file the register scan could not read (empty, or cut inside its header) has no
// register record: the walks by key and by site still name it, and the count holds it.
TEST_F(AccrualsByDistrictTest, FilesTheRegisterScanCouldNotReadAreNamedAndCounted) {
  struct Forget {
    ~Forget() { g_RegisterUnreadFiles.clear(); }
  } forget;
  // Only this test's sites are in the data folder the scan lists.
  for (const FindEntry& entry : FindFiles(_base_patch + "*.xml"))
    std::filesystem::remove(NativePath(_base_patch + entry.name));
  for (const char* key : {"005200000001", "005200000002", "005200000003"})
    Site(key, 1, "22721000001", kStationaryQuarter);
  for (const char* key : {"005200000002", "005200000003"}) {
    CString path;
    path.Format("%s%s_0001.xml", _base_patch.GetString(), key);
    path.Replace("\\", "/");
    WriteBytes(path.str(), key[11] == '2' ? ReadBytes(path.str()).substr(0, 10) : std::string());
  }
  ASSERT_TRUE(ScanEnterpriseRegister({}));
  ASSERT_EQ(g_EnterpriseRegister.size(), 1u);
  const std::vector<CString> unread{"005200000002_0001.xml", "005200000003_0001.xml"};
  EXPECT_EQ(Collect(Range(517, 2019, 1, 2019, 1)).unread_files, unread);
  const CReportBuilder bySite = Collect(Range(525, 2019, 1, 2019, 1));
  EXPECT_EQ(bySite.unread_files, unread);
  EXPECT_EQ(bySite.count_text, "1 из 3");
}

// A site holding both the quarters and the whole year of one year counts the year once.
TEST_F(AccrualsByDistrictTest, AYearWithQuartersAndTheWholeYearCountsTheWholeYearOnly) {
  const std::string year = "<OTP Y=\"2019\" K=\"5\"><ST><E C=\"301\" M=\"10\" /></ST></OTP>";
  Site("005200000001", 1, "22721000001", year);
  const double alone = Sum(Collect(Range(517, 2019, 1, 2019, 4)), "22721");
  ASSERT_GT(alone, 0);
  DropFixtureSites();
  Site("005200000001", 1, "22721000001", std::string(kStationaryQuarter) + year);
  EXPECT_DOUBLE_EQ(Sum(Collect(Range(517, 2019, 1, 2019, 4)), "22721"), alone);
  // Without the whole year the quarters count.
  DropFixtureSites();
  Site("005200000001", 1, "22721000001", kStationaryQuarter);
  EXPECT_GT(Sum(Collect(Range(517, 2019, 1, 2019, 4)), "22721"), 0);
}

// The walk of the summaries visits the whole year in place of its quarters when the site
// holds it, and the quarters of a year without it.
TEST(SummaryPeriodWalk, TheWholeYearReplacesItsQuarters) {
  EnterpriseData site;
  for (const auto& [year, quarter] : {std::pair{2019, 1}, {2019, 2}, {2019, 5}, {2020, 1}, {2020, 3}}) {
    PeriodData period;
    period.Y = static_cast<int16_t>(year);
    period.K = static_cast<int16_t>(quarter);
    site.OTP_v.push_back(period);
  }
  PeriodRange periods;
  periods.BuildPeriodList(2019, 1, 2020, 4);
  std::vector<std::pair<int, int>> visited;
  ForEachListedPeriod(site, periods, [&](PeriodData& period) { visited.emplace_back(period.Y, period.K); });
  EXPECT_EQ(visited, (std::vector<std::pair<int, int>>{{2020, 1}, {2020, 3}, {2019, 5}}));
}

TEST_F(AccrualsByDistrictTest, NothingToReportWritesNoWorkbook) {
  Site("004500000001", 1, "45301000001", kStationaryQuarter);
  CReportBuilder b = Collect(Range(517, 2019, 1, 2019, 1));
  EXPECT_TRUE(b.rows.empty());
  EXPECT_EQ(Written(b), nullptr);
}

TEST_F(AccrualsByDistrictTest, ContactsComeFromTheFirstSiteWithATelephone) {
  AddSite("005200000001", 1, "YN=\"Первый\" YA=\"ул. 1\" YR=\"Иванов\"", "");
  AddSite("005200000001", 2, "YN=\" Второй \" YA=\"ул. 2\" T=\"123\" YR=\"Петров \"", "");
  AddSite("005200000001", 3, "YN=\"Третий\" T=\"456\"", "");
  AddSite("005200000002", 1, "YN=\"Один\" YA=\"ул. 5\" YR=\"Сидоров\"", "");
  AddSite("005200000002", 2, "YN=\"Два\"", "");
  _REP_FILTER request;
  request.req_no = 532;
  request.title = "Контакты";
  request.list_v = {"005200000001", "005200000002", "005200000001", "005200000099", "..\\005200000001"};
  CReportBuilder b = Collect(request);
  struct Row {
    const char* texts[6];
  };
  const Row expected[] = {{{"005200000001", "Второй", "ул. 2", "123", "", "Петров"}},
                          {{"005200000002", "Один", "ул. 5", "", "", "Сидоров"}},
                          {{"005200000099", "Нет в базе начислений", "", "", "", ""}},
                          {{"..\\005200000001", "Нет в базе начислений", "", "", "", ""}}};
  ASSERT_EQ(b.rows.size(), std::size(expected));
  for (size_t i = 0; i < b.rows.size(); ++i)
    for (int k = 0; k < 6; ++k) EXPECT_EQ(b.rows[i].text[k], expected[i].texts[k]) << i << " " << k;

  auto book = Written(b);
  ASSERT_NE(book, nullptr);
  const char* cells[][2] = {{"A1", "Сформирован:"}, {"A2", "Период:"}, {"C2", "Контакты"}, {"A3", "Выборка:"},
                            {"C3", ""},             {"A5", "ИНН"},    {"E5", "E-mail"},   {"F5", ""},
                            {"A6", "5200000001"}, {"D6", "123"},    {"E6", ""},         {"F6", "Петров"}};
  for (const auto& [name, text] : cells) EXPECT_EQ(Cell(*book, name), text) << name;
  EXPECT_EQ(ColourOf(book->sheet, "H5"), 37);
  EXPECT_EQ(FormatOf(book->sheet, "B9"), "@");
  EXPECT_EQ(ShownName(), "Контакты предприятий от 17.05.2024.xlsx");
}

TEST_F(AccrualsByDistrictTest, WithoutKeysTheContactSheetHasItsHeadingsOnly) {
  _REP_FILTER request;
  request.req_no = 532;
  CReportBuilder b = Collect(request);
  EXPECT_TRUE(b.rows.empty());
  auto book = Written(b);
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(Cell(*book, "B5"), "Название");
}

class ProcessedCalculationsTest : public AccrualsByDistrictTest {
 protected:
  ProcessedCalculationsTest() { AddPayer("005200000001", "Завод"); }
  static _REP_FILTER June() {
    _REP_FILTER request;
    request.req_no = 536;
    request.title = "Обработано";
    request.post_from = Midnight(2022, 6, 1);
    request.post_to = Midnight(2022, 6, 30);
    return request;
  }
  // A period of 2022 with the creation and import dates and its stationary rows.
  static std::string Period(int number, const char* created, const char* imported, const char* mass = "7") {
    return std::string("<OTP Y=\"2022\" K=\"1\" N=\"") + std::to_string(number) + "\" DS=\"" + created +
           "\"><PARAM LD=\"" + imported + "\" /><ST><E C=\"301\" M=\"" + mass + "\" /></ST></OTP>";
  }
};

TEST_F(ProcessedCalculationsTest, TheImportDateDecidesElseTheCreationDate) {
  AddSite("005200000001", 1, "YN=\"Завод\" N=\"Цех\" A=\"ул. 1\" K=\"526001001\" M=\"22721000001\"",
          Period(1, "01.01.2022", "30.06.2022") + Period(2, "15.06.2022", "01.07.2022") + Period(3, "01.06.2022", "") +
              Period(4, "30.06.2022", "01.01.2000") + Period(5, "10.06.2022", "", "0") +
              Period(6, "31.05.2022", ""));
  AddSite("005200000001", 2, "YN=\"Завод\" N=\"Склад\" M=\"22721000001\"", Period(0, "02.06.2022", ""));
  AddSite("005200000002", 1, "YN=\"Другой\" M=\"22721000001\"", Period(0, "02.06.2022", ""));
  CReportBuilder b = Collect(June());
  const char* expected[][3] = {{"Импорт 30.06.2022", "2022 год № 1", "[1] Цех"},
                               {"Создан 01.06.2022", "2022 год № 3", "[1] Цех"},
                               {"Создан 30.06.2022", "2022 год № 4", "[1] Цех"},
                               {"Создан 02.06.2022", "2022 год № 0", "[2] Склад"},
                               {"Создан 02.06.2022", "2022 год № 0", "[1] "}};
  ASSERT_EQ(b.rows.size(), std::size(expected));
  for (size_t i = 0; i < b.rows.size(); ++i) {
    EXPECT_EQ(b.rows[i].text[5], expected[i][0]) << i;
    EXPECT_EQ(b.rows[i].text[3], expected[i][1]) << i;
    EXPECT_EQ(b.rows[i].text[6], expected[i][2]) << i;
    EXPECT_GT(b.rows[i].amount[0], 0.01) << i;
  }
  EXPECT_EQ(b.count_text, "Юр.лиц: 2");
  EXPECT_EQ(b.filter_text, "Расчетов 5");

  auto book = Written(b);
  ASSERT_NE(book, nullptr);
  const char* cells[][2] = {{"A1", "Отчет:"},       {"C1", "Обработано"},  {"A3", "Выборка"},
                            {"C3", "Юр.лиц: 2"},    {"E3", "Расчетов 5"},  {"C6", "04811201010016000120"},
                            {"K6", "Расчет"},       {"L6", ""},            {"A7", "5200000001"},
                            {"B7", "526001001"},    {"H7", "Завод"},       {"I7", "[1] Цех"},
                            {"J7", "ул. 1"},        {"L7", "Импорт 30.06.2022"}};
  for (const auto& [name, text] : cells) EXPECT_EQ(Cell(*book, name), text) << name;
  EXPECT_EQ(Cell(*book, "G7"), Cell(*book, "C7"));
  EXPECT_EQ(ColourOf(book->sheet, "K6"), 37);
  EXPECT_EQ(FormatOf(book->sheet, "B11"), "@");
  EXPECT_TRUE(MoneyCells(ShownCells(), "CDEFG", 7, 11));
  EXPECT_EQ(ShownName(), "Обработано от 17.05.2024.xlsx");

  // The request's list keeps one key.
  _REP_FILTER one = June();
  one.list_v = {"005200000002"};
  EXPECT_EQ(Collect(one).rows.size(), 1u);
}

TEST_F(ProcessedCalculationsTest, NoPayersGiveTheHeadingsOnly) {
  AddSite("005200000001", 1, "YN=\"Завод\" M=\"22721000001\"", Period(0, "02.06.2022", ""));
  g_Payers.clear();
  CReportBuilder b = Collect(June());
  EXPECT_TRUE(b.rows.empty());
  EXPECT_TRUE(b.count_text.IsEmpty());
  auto book = Written(b);
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(Cell(*book, "A6"), "ИНН");
  EXPECT_EQ(Cell(*book, "A7"), "");
}

class EnterpriseBalanceTest : public AccrualsByDistrictTest {
 protected:
  static _REP_FILTER Span(int16_t number) {
    _REP_FILTER request;
    request.req_no = number;
    request.title = "Календарное сальдо";
    request.post_from = Midnight(2019, 4, 1);
    request.post_to = Midnight(2019, 6, 30);
    return request;
  }
  static const ReportRow* RowOf(const CReportBuilder& b, const char* key) {
    for (const ReportRow& row : b.rows)
      if (row.text[0] == key) return &row;
    return nullptr;
  }
  // The stationary line of a quarter of 2019 with the version's number, date and mass.
  static std::string Version(int quarter, int number, const char* date, const char* mass) {
    return "<OTP Y=\"2019\" K=\"" + std::to_string(quarter) + "\" N=\"" + std::to_string(number) + "\" DS=\"" + date +
           "\"><ST><E C=\"301\" M=\"" + mass + "\" /></ST></OTP>";
  }
  static double Stationary(const char* mass) {
    DropFixtureSites();
    g_Payers.clear();
    AddPayer("005200000077", "Завод");
    AddSite("005200000077", 1, "M=\"22721000001\"", Version(1, 0, "10.04.2019", mass));
    CReportBuilder b = Collect(Span(526));
    return b.rows.empty() ? 0 : b.rows[0].amount[4];
  }
};

TEST_F(EnterpriseBalanceTest, PaymentsCountByKindDateAndAttribution) {
  const char* kStationaryKbk = "04811201010016000120";
  C_org& payer = AddPayer("005200000001", "Завод");
  Pay(payer, kStationaryKbk, "22721000001", 100, Midnight(2019, 4, 10));
  Pay(payer, kStationaryKbk, "22721000001", 50, Midnight(2019, 4, 11)).OD = 1;
  Pay(payer, kStationaryKbk, "22721000001", 7, Midnight(2019, 4, 12)).OD = 2;
  Pay(payer, "04811201030016000120", "22721000001", 20, Midnight(2019, 6, 30)).DS = 5;
  Pay(payer, kStationaryKbk, "22721000001", 1000, Midnight(2019, 7, 1));
  // In the span by its document date only: counted by 526 alone.
  Pay(payer, kStationaryKbk, "22721000001", 3, Midnight(2019, 6, 20)).TV = Midnight(2019, 7, 2);
  // Netting under a kopeck: no row from the payments.
  C_org& small = AddPayer("005200000002", "Мелкий");
  Pay(small, kStationaryKbk, "22721000001", 0.004, Midnight(2019, 5, 1));
  CReportBuilder b = Collect(Span(526));
  ASSERT_EQ(b.rows.size(), 1u);
  const double paid526[] = {110, 0, 15, 0};
  for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(b.rows[0].amount[k], paid526[k]) << k;
  EXPECT_DOUBLE_EQ(b.rows[0].amount[12], 125);
  EXPECT_EQ(b.count_text, "1 предприятий");
  EXPECT_DOUBLE_EQ(Collect(Span(527)).rows[0].amount[0], 107);

  // The small payer's enterprise accrues: its row comes from the enterprise.
  AddSite("005200000002", 1, "YN=\"Мелкий завод\" M=\"22721000001\"", Version(2, 0, "10.05.2019", "7"));
  b = Collect(Span(526));
  ASSERT_EQ(b.rows.size(), 2u);
  const ReportRow* row = RowOf(b, "005200000002");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->text[1], "Мелкий завод");
  EXPECT_DOUBLE_EQ(row->amount[0], 0);
  EXPECT_GT(row->amount[4], 0);
}

TEST_F(EnterpriseBalanceTest, CorrectionsAccrueWithinTheSpanAndChangeAgainstTheOlderVersion) {
  const double seven = Stationary("7"), three = Stationary("3");
  ASSERT_GT(seven, three);
  ASSERT_GT(three, 0);
  struct Case {
    std::string periods;
    double accrued, change;
  };
  const Case cases[] = {
      {Version(1, 0, "10.03.2019", "3") + Version(1, 1, "10.05.2019", "7"), seven, seven - three},
      {Version(1, 0, "10.04.2019", "3") + Version(1, 1, "10.05.2019", "7"), seven, 0},
      {Version(1, 0, "10.03.2019", "3"), 0, 0},
      {"<OTP Y=\"2019\" K=\"1\" N=\"0\"><ST><E C=\"301\" M=\"3\" /></ST></OTP>" + Version(1, 1, "10.05.2019", "7"),
       seven, 0},
      // A quarter without a dated version accrues nothing.
      {"<OTP Y=\"2019\" K=\"2\"><ST><E C=\"301\" M=\"3\" /></ST></OTP>", 0, 0},
      // The second quarter keeps its own version within the span.
      {Version(1, 0, "10.06.2019", "7") + Version(1, 1, "20.06.2019", "7") + Version(2, 0, "05.04.2019", "3") +
           Version(2, 1, "06.04.2019", "3"),
       seven + three, 0},
  };
  for (const Case& c : cases) {
    DropFixtureSites();
    AddPayer("005200000001", "Завод");
    AddSite("005200000001", 1, "YN=\"Завод\" M=\"22721000001\"", c.periods);
    CReportBuilder b = Collect(Span(526));
    g_Payers.clear();
    const double accrued = b.rows.empty() ? 0 : b.rows[0].amount[4];
    const double change = b.rows.empty() ? 0 : b.rows[0].amount[8];
    EXPECT_NEAR(accrued, c.accrued, 1e-9) << c.periods;
    EXPECT_NEAR(change, c.change, 1e-9) << c.periods;
  }
}

// A declaration counts by the day it was made, or for 536 imported, within the span,
// whatever the year of its period: the year's declaration is made in the next year.
TEST_F(EnterpriseBalanceTest, AnEarlierYearsDeclarationCountsByTheDayItWasMadeOrImported) {
  const auto accrued = [](const char* made) {
    DropFixtureSites();
    g_Payers.clear();
    AddPayer("005200000001", "Завод");
    AddSite("005200000001", 1, "YN=\"Завод\" M=\"22721000001\"",
            std::string("<OTP Y=\"2018\" K=\"5\" N=\"0\" DS=\"") + made +
                "\"><ST><E C=\"301\" M=\"7\" /></ST></OTP>" + Version(3, 0, "10.08.2019", "7"));
    CReportBuilder b = Collect(Span(526));
    return b.rows.empty() ? 0 : b.rows[0].amount[4];
  };
  EXPECT_GT(accrued("10.04.2019"), 0);
  EXPECT_EQ(accrued("10.03.2019"), 0);

  _REP_FILTER processed = Span(536);
  const char* const entries[][3] = {{"10.04.2019", "", "Создан 10.04.2019"},
                                    {"10.12.2018", "20.05.2019", "Импорт 20.05.2019"},
                                    {"10.04.2019", "20.07.2019", ""}};
  for (const auto& [made, imported, entry] : entries) {
    DropFixtureSites();
    AddSite("005200000001", 1, "YN=\"Завод\" M=\"22721000001\"",
            std::string("<OTP Y=\"2018\" K=\"4\" DS=\"") + made + "\"><PARAM LD=\"" + imported +
                "\" /><ST><E C=\"301\" M=\"7\" /></ST></OTP>");
    CReportBuilder b = Collect(processed);
    ASSERT_EQ(b.rows.size(), *entry ? 1u : 0u) << made << " " << imported;
    if (*entry) {
      EXPECT_EQ(b.rows[0].text[5], entry);
    }
  }
}

// The long walks over the base show "k / n" and stop at "Отмена": a stopped report keeps
// nothing and writes no workbook.
TEST_F(EnterpriseBalanceTest, LongWalksShowTheirCountAndStopAtCancel) {
  DropFixtureSites();
  std::string period = Version(2, 0, "10.05.2019", "7");
  period.insert(period.find("</OTP>"), "<OT><E F4=\"40211001624\" O=\"4\" OS=\"2\" /></OT>");
  for (const char* inn : {"005200000001", "005200000002", "005200000003"}) {
    AddPayer(inn, "Завод");
    AddSite(inn, 1, "YN=\"Завод\" M=\"22721000001\"", period);
  }
  for (const _REP_FILTER& request : {Range(511, 2019, 1, 2019, 4), Span(536)}) {
    RecordedProgress::Install();
    CReportBuilder b = Collect(request);
    EXPECT_EQ(b.rows.size(), 3u) << request.req_no;
    EXPECT_EQ(RecordedProgress::counts, (std::vector<std::string>{"0 / 3", "1 / 3", "2 / 3"})) << request.req_no;
    RecordedProgress::cancelAt = 1;
    b = Collect(request);
    EXPECT_TRUE(b.rows.empty()) << request.req_no;
    EXPECT_TRUE(b.cancelled) << request.req_no;
    EXPECT_EQ(Written(b), nullptr) << request.req_no;
    EXPECT_TRUE(boxes.texts.empty()) << request.req_no;
  }
}

TEST_F(EnterpriseBalanceTest, TheBalanceSheet) {
  AddPayer("005200000001", "Завод");
  AddSite("005200000001", 1, "YN=\"Завод\" M=\"22721000001\"", Version(2, 0, "10.05.2019", "7"));
  g_Payers.clear();
  CReportBuilder empty = Collect(Span(526));
  auto book = Written(empty);
  ASSERT_NE(book, nullptr);
  const char* cells[][2] = {{"A1", "Отчет:"}, {"C1", "Календарное сальдо"}, {"A3", "Выборка"},
                            {"C3", "0 предприятий"}, {"B5", "Все виды НВОС"}, {"R5", "Отходы"},
                            {"A6", "Сумма"}, {"B6", "0"}, {"E6", "0"}, {"U6", "0"},
                            {"A7", "ИНН"}, {"B7", "Исп."}, {"U7", "Сальдо"}, {"V7", "Предприятие"}, {"A8", ""}};
  for (const auto& [name, text] : cells) EXPECT_EQ(Cell(*book, name), text) << name;
  EXPECT_EQ(ShownName(), "Календарное сальдо от 17.05.2024.xlsx");

  CReportBuilder b;
  b.number = 526;
  ReportRow row;
  row.text[0] = "005200000001";
  row.text[1] = "Завод";
  row.amount[0] = 100;
  row.amount[12] = 130;
  row.amount[4] = 40.004;
  row.amount[7] = 10;
  row.amount[8] = 2;
  b.rows = {row, row};
  book = Written(b);
  ASSERT_NE(book, nullptr);
  // Amounts to the kopeck; the totals add them as shown.
  const char* rows[][2] = {{"A8", "5200000001"}, {"B8", "130"}, {"C8", "50"}, {"D8", "2"}, {"E8", "80"},
                           {"F8", "100"},          {"G8", "40"}, {"I8", "60"},  {"V8", "Завод"}, {"B6", "260"},
                           {"C6", "100"},          {"E6", "160"}};
  for (const auto& [name, text] : rows) EXPECT_EQ(Cell(*book, name), text) << name;
  EXPECT_TRUE(MoneyCells(ShownCells(), "BCDEFGHIJKLMNOPQRSTU", 8, 9));
  EXPECT_TRUE(MoneyCells(ShownCells(), "BCDEFGHIJKLMNOPQRSTU", 6, 6));
  EXPECT_EQ(FormatOf(book->sheet, "A9"), "@");
  EXPECT_EQ(ColourOf(book->sheet, "C9"), 35);
  EXPECT_EQ(ColourOf(book->sheet, "F9"), -4142);
  EXPECT_EQ(ColourOf(book->sheet, "F5"), 37);
  EXPECT_EQ(ColourOf(book->sheet, "A7"), 37);
}

class ChargeBandsTest : public EnterpriseBalanceTest {
 protected:
  ChargeBandsTest() { AddSite("005200000099", 1, "YN=\"Пустой\"", ""); }
  static _REP_FILTER Bands(uint16_t year, uint16_t kv, uint16_t year2, uint16_t kv2, double lower, double upper) {
    _REP_FILTER request = Range(514, year, kv, year2, kv2);
    request.amount1 = lower;
    request.amount2 = upper;
    return request;
  }
  static PaymentRecord& PayFor(C_org& payer, const char* kbk, double amount, int16_t year, int16_t quarter) {
    PaymentRecord& p = Pay(payer, kbk, "22721000001", amount, Midnight(year, quarter * 3, 1));
    p.YR = year;
    p.KV = quarter;
    return p;
  }
};

const char* const kAirKbk = "04811201010016000120";

TEST_F(ChargeBandsTest, TheBandKeepsItsEndsAndSelectedKeysKeepEverything) {
  struct Case {
    double lower, upper, amount;
    bool kept;
  };
  const Case cases[] = {{200, 800, 800, true},  {200, 800, 800.01, false}, {200, 800, 200, true},
                        {200, 800, 199.99, false}, {0, 0, 0.01, true},     {0, 0, 0.005, false},
                        {1000, 0, 1e6, true}};
  for (const Case& c : cases) {
    g_Payers.clear();
    PayFor(AddPayer("005200000001", "Завод"), kAirKbk, c.amount, 2019, 2);
    _REP_FILTER request = Bands(2019, 2, 2019, 3, c.lower, c.upper);
    EXPECT_EQ(Collect(request).rows.size(), c.kept ? 1u : 0u) << c.lower << " " << c.upper << " " << c.amount;
    request.list_v = {"005200000001"};
    EXPECT_EQ(Collect(request).rows.size(), 1u) << "selected " << c.amount;
  }
  g_Payers.clear();
  PayFor(AddPayer("005200000001", "Завод"), kAirKbk, 500, 2019, 2);
  CReportBuilder b = Collect(Bands(2019, 2, 2019, 3, 200, 800));
  EXPECT_EQ(b.counters[0], 3) << "two quarters and the whole year";
  EXPECT_EQ(b.count_text, "ПНВОС 200.00 - 800.00 руб.");
  EXPECT_EQ(Collect(Bands(2019, 2, 2019, 3, 0, 0)).count_text, "ПНВОС от 0.00 руб.");
}

TEST_F(ChargeBandsTest, DeclarationsFromTheThirdQuarterOf2010AndPaymentsOverTheWholeRange) {
  AddSite("005200000001", 1, "YN=\"Завод\" K=\"1\" M=\"22721000001\"",
          "<OTP Y=\"2010\" K=\"1\"><ST><E C=\"301\" M=\"7\" /></ST></OTP>" +
              std::string("<OTP Y=\"2010\" K=\"3\"><ST><E C=\"301\" M=\"7\" /></ST></OTP>"));
  C_org& payer = AddPayer("005200000001", "Завод");
  payer.ZR = 30;
  PayFor(payer, kAirKbk, 100, 2008, 1);
  PayFor(payer, kAirKbk, 100, 2010, 2);
  PayFor(payer, kAirKbk, 100, 2010, 2);
  _REP_FILTER request = Bands(2008, 1, 2010, 4, 0, 0);
  CReportBuilder b = Collect(request);
  ASSERT_EQ(b.rows.size(), 1u);
  EXPECT_EQ(b.counters[0], 12);
  const ReportRow& row = b.rows[0];
  EXPECT_EQ(row.num[3], 1) << "only the third quarter of 2010 is declared";
  EXPECT_GT(row.amount[0], 0);
  EXPECT_DOUBLE_EQ(row.amount[1], 270) << "the opening debt once";
  EXPECT_EQ(row.num[4], 3);

  auto book = Written(b);
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(Cell(*book, "C1"), "ПНВОС за период.");
  EXPECT_EQ(Cell(*book, "K11"), "8.3");
  EXPECT_EQ(Cell(*book, "M11"), "25");
  EXPECT_EQ(Cell(*book, "A10"), "ИНН");
  EXPECT_EQ(Cell(*book, "A11"), "5200000001");
  EXPECT_EQ(Cell(*book, "B11"), "+");
  EXPECT_EQ(Cell(*book, "R11"), "Завод");
  EXPECT_EQ(ColourOf(book->sheet, "Q10"), 37);
  EXPECT_EQ(ColourOf(book->sheet, "I9"), 45);
  EXPECT_EQ(FormatOf(book->sheet, "B11"), "@");
}

TEST_F(ChargeBandsTest, TheCountOfDeclaredPeriodsJoinsTheSitesOfARow) {
  std::string four, two;
  for (int q = 1; q <= 4; ++q) four += Version(q, 0, "10.01.2020", "7");
  two = Version(2, 0, "10.01.2020", "7") + Version(3, 0, "10.01.2020", "7");
  AddSite("005200000001", 1, "YN=\"Завод\" N=\"Цех\" K=\"111\" M=\"22721000001\"", four);
  AddSite("005200000001", 2, "YN=\"Завод\" N=\"Склад\" K=\"222\" M=\"22721000001\"", two);
  CReportBuilder b = Collect(Bands(2019, 1, 2019, 4, 0, 0));
  ASSERT_EQ(b.rows.size(), 1u) << "the empty site's key is below the band";
  EXPECT_EQ(b.rows[0].num[3], 4);

  // Split by KPP: a row per site and one for a payment of neither KPP.
  PayFor(AddPayer("005200000001", "Завод"), kAirKbk, 50, 2019, 2).K = "333";
  _REP_FILTER request = Bands(2019, 1, 2019, 4, 0, 0);
  request.only_sel = 1;
  b = Collect(request);
  ASSERT_EQ(b.rows.size(), 3u);
  const char* expected[][3] = {{"111", "Цех", "4"}, {"222", "Склад", "2"}, {"333", "Завод", "0"}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(b.rows[i].text[3], expected[i][0]);
    EXPECT_EQ(b.rows[i].text[1], expected[i][1]);
    EXPECT_EQ(std::to_string(b.rows[i].num[3]), expected[i][2]);
  }
}

// A payment split into parts is one payment: two payers with the same payments of 2024,
// the second's first split twice (a part off it and a part off that part), have the same
// count of payments, their average and their share of the periods.
TEST_F(ChargeBandsTest, ASplitPaymentIsOnePayment) {
  for (const char* key : {"005200000001", "005200000002"}) {
    C_org& payer = AddPayer(key, "Завод");
    PayFor(payer, kAirKbk, 2100, 2024, 1);
    PayFor(payer, kAirKbk, 350.50, 2024, 2);
  }
  std::vector<PaymentRecord>& split = g_Payers[1].payments;
  split[0].ID = "P1";
  split[0].DS = 800;
  PaymentRecord part = split[0];
  part.DP = 800;
  part.DS = 100;
  part.ID = "P2";
  part.PID = "P1";
  PaymentRecord again = part;
  again.DP = 100;
  again.DS = 0;
  again.ID = "P3";
  again.PID = "P2";
  split.push_back(part);
  split.push_back(again);
  _REP_FILTER request = Bands(2024, 1, 2024, 4, 0, 0);
  request.list_v = {"005200000001", "005200000002"};
  CReportBuilder b = Collect(request);
  ASSERT_EQ(b.rows.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    int32_t orders = 0;
    double paid = 0;
    for (const PaymentRecord& p : g_Payers[i].payments) {
      orders += p.PID.IsEmpty() ? 1 : 0;
      paid += p.DP - p.DS;
    }
    EXPECT_EQ(b.rows[i].num[4], orders) << i;
    EXPECT_DOUBLE_EQ(b.rows[i].amount[1], paid) << i;
  }
  auto book = Written(b);
  ASSERT_NE(book, nullptr);
  for (const char* column : {"D", "L", "M", "N", "O"})
    EXPECT_EQ(Cell(*book, (column + std::string("11")).c_str()), Cell(*book, (column + std::string("12")).c_str()))
        << column;
}

TEST_F(ChargeBandsTest, TheSheetsExpectedFigures) {
  CReportBuilder b;
  b.number = 514;
  b.counters[0] = 3;
  b.counters[4] = 3;
  ReportRow declared;
  declared.text[0] = "005200000001";
  declared.text[3] = "+";
  declared.num[3] = 1;
  declared.amount[0] = 300;
  declared.amount[10] = 300;
  declared.num[4] = 3;
  declared.amount[1] = 1200;
  ReportRow paid;
  paid.text[0] = "005200000002";
  paid.text[3] = "+";
  paid.num[4] = 1;
  paid.amount[1] = 100;
  paid.amount[8] = 100;
  b.rows = {declared, paid};
  auto book = Written(b);
  ASSERT_NE(book, nullptr);
  const char* cells[][2] = {{"C1", "СБРОСЫ за период."}, {"C5", "2"},     {"K11", "33.3"}, {"J11", "300"},
                            {"N11", "900"},               {"O11", "1200"}, {"P11", "-0.01"}, {"E11", "-900"},
                            {"J12", "0"},                 {"N12", "300"},  {"O12", "300"},   {"P12", "0"},
                            {"Q12", "100"},               {"E12", "0"},    {"A9", "Всего"},  {"F9", "Стац."}};
  for (const auto& [name, text] : cells) EXPECT_EQ(Cell(*book, name), text) << name;
  // The amounts to the kopeck and their totals; the shares are none.
  const XlsxSheet shown = ShownCells();
  EXPECT_TRUE(MoneyCells(shown, "CDEFGHIJLNOPQ", 11, 12));
  EXPECT_TRUE(MoneyCells(shown, "CDENOP", 9, 9));
  EXPECT_EQ(shown.At("K9").format, "General");
  // The shares are numbers in every row, the total's as the payers'.
  const struct {
    const char* cell;
    double share;
  } shares[] = {{"K9", 16.7}, {"K11", 33.3}, {"K12", 0}, {"M9", 66.7}, {"M11", 100}, {"M12", 33.3}};
  for (const auto& [cell, share] : shares) {
    EXPECT_TRUE(shown.At(cell).number) << cell;
    EXPECT_DOUBLE_EQ(shown.At(cell).value, share) << cell;
  }
  EXPECT_EQ(ShownName(), "СБРОСЫ за период от 17.05.2024.xlsx");
}

}  // namespace
