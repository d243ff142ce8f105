// The waste movement reports of the sites window: the rows merged by code and hazard
// class or detailed per site, the periods and names they take, the workbook read back
// from the spreadsheet, and the list of the sites.

#include <filesystem>

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "model/enterprise_file.h"
#include "office_cells.h"
#include "platform/office/document_viewer.h"
#include "platform/win/test_driver.h"
#include "refbooks/waste_catalog.h"
#include "sites/site_list.h"
#include "sites/site_waste_report.h"
#include "sites/windows/dlg_sites.h"
#include "sites_test_support.h"
#include "ui/list_window.h"

namespace {

using D = WinTestDriver;

WasteRow Waste(const char* code, int hazard, double generated, double limit = 0) {
  WasteRow row;
  row.F4 = code;
  row.O = static_cast<int16_t>(hazard);
  row.OS = generated;
  row.LR = limit;
  return row;
}

PeriodData WastePeriod(int year, int quarter, int number, const std::vector<WasteRow>& rows) {
  PeriodData period;
  period.Y = static_cast<int16_t>(year);
  period.K = static_cast<int16_t>(quarter);
  period.N = static_cast<int16_t>(number);
  period.OT.rows = rows;
  return period;
}

std::string g_shownBook;
void RecordShownBook(const char* path) { g_shownBook = path; }

class SitesWasteReports : public ::testing::Test {
 protected:
  SitesWasteReports() : previousViewer_(SetDocumentViewer(RecordShownBook)) {
    SetShownDocumentFolder(tree.dir.path().c_str());
    g_shownBook.clear();
    // Site 1: a correction of the first quarter that replaces the primary report, and
    // the whole year; site 2: the first quarter.
    tree.WriteSite(kSitesInn, 1, "770701001", "45000000001", "ООО \"Заря\"", "г. Москва",
                   {WastePeriod(2016, 1, 0, {Waste("40101001524", 3, 100)}),
                    WastePeriod(2016, 1, 1,
                                {Waste("40101001524", 3, 1), Waste("40101001524", 4, 2), Waste("73310001724", 7, 3),
                                 Waste("73310001724", 5, 4, 2)}),
                    WastePeriod(2016, 5, 0, {Waste("40101001524", 3, 5)})});
    tree.WriteSite(kSitesInn, 2, "770701002", "45000000002", "Цех № 2", "г. Москва, ул. Заводская",
                   {WastePeriod(2016, 1, 0, {Waste("40101001524", 3, 7)})});
    LoadEnterpriseFile(kSitesInn, g_SiteList);
  }
  ~SitesWasteReports() override {
    SetDocumentViewer(previousViewer_);
    SetShownDocumentFolder("");
  }

  // Code, class and the amount generated of every row.
  static std::vector<std::tuple<std::string, int, double>> Rows(const CReportBuilder& builder) {
    std::vector<std::tuple<std::string, int, double>> rows;
    for (const ReportRow& row : builder.rows) rows.emplace_back(row.text[0].GetString(), row.num[0], row.amount[0]);
    return rows;
  }

  void Run(const std::function<void(CDlg_Sites&)>& act) {
    CDlg_Sites sites;
    driver.OnModal(IDD_SITES, [&](CDialog& shown) {
      auto& window = static_cast<CDlg_Sites&>(shown);
      D::Choose(&window, IDC_SITES_YEAR, window.m_Year.FindStringExact(-1, "2016"));
      act(window);
      window.EndDialog(-1);
    });
    sites.DoModal();
  }

  SitesTree tree;
  FakeSitesHost host;
  WinTestDriver driver;
  MessageRecorder boxes;

 private:
  DocumentViewer previousViewer_;
};

TEST(WasteReportPeriods, QuartersAndTheWholeYear) {
  const struct {
    int year, quarter;
    bool byQuarter;
    std::vector<std::pair<int, int>> periods;
  } cases[] = {
      {2015, 2, false, {{2015, 1}, {2015, 2}, {2015, 3}, {2015, 4}}},
      {2016, 5, false, {{2016, 1}, {2016, 2}, {2016, 3}, {2016, 4}, {2016, 5}}},
      {2015, 3, true, {{2015, 3}}},
      // From 2016 the window's quarter is the whole year.
      {2016, 5, true, {{2016, 5}}},
  };
  for (const auto& c : cases) {
    std::vector<std::pair<int, int>> listed;
    const PeriodRange range = WasteReportPeriods(static_cast<int16_t>(c.year), static_cast<int16_t>(c.quarter),
                                                 c.byQuarter);
    for (const PeriodKey& key : range.periods) listed.emplace_back(key.year, key.quarter);
    EXPECT_EQ(listed, c.periods) << c.year << " " << c.quarter << " " << c.byQuarter;
  }
  EXPECT_EQ(WasteReportTitle(2016, 5, true, 0), "Движение отходов за 2016 год, 5 квартал");
  EXPECT_EQ(WasteReportTitle(2016, 5, false, 3), "Объект № 3. Движение отходов за 2016 год");
}

TEST_F(SitesWasteReports, RowsMergeByCodeAndClassOrStayApartWhenDetailed) {
  const PeriodRange year = WasteReportPeriods(2016, 5, false);
  CReportBuilder merged;
  for (const EnterpriseData& site : g_SiteList) AddSiteWasteRows(site, year, false, merged);
  using Row = std::tuple<std::string, int, double>;
  EXPECT_EQ(Rows(merged), (std::vector<Row>{{"40101001524", 3, 13}, {"40101001524", 4, 2}, {"73310001724", 5, 7}}));
  EXPECT_EQ(merged.rows[2].amount[kWasteReportLimit], 2);
  EXPECT_EQ(merged.rows[0].text[2], "");

  CReportBuilder detailed;
  for (const EnterpriseData& site : g_SiteList) AddSiteWasteRows(site, year, true, detailed);
  EXPECT_EQ(Rows(detailed), (std::vector<Row>{{"40101001524", 3, 1},
                                              {"40101001524", 4, 2},
                                              {"73310001724", 5, 3},
                                              {"73310001724", 5, 4},
                                              {"40101001524", 3, 5},
                                              {"40101001524", 3, 7}}));
  EXPECT_EQ(detailed.rows[5].text[2], "45000000002");
  EXPECT_EQ(detailed.rows[5].text[3], "г. Москва, ул. Заводская");

  CReportBuilder quarter;
  AddSiteWasteRows(g_SiteList[0], WasteReportPeriods(2016, 5, true), false, quarter);
  EXPECT_EQ(Rows(quarter), (std::vector<Row>{{"40101001524", 3, 5}}));
}

TEST_F(SitesWasteReports, NamesFromTheCatalogueStarredByOldCodeOrTheRowsOwn) {
  const std::vector<_FKKO_REC> saved = FKKO_SPR.fkko2017_v;
  _FKKO_REC paper;
  paper.F4 = "40101001524";
  paper.N = "Отходы бумаги";
  paper.O = 4;
  for (int kind = 1; kind <= 3; ++kind) {
    _FKKO_OF old;
    old.F.Format("123456789012%d", kind);
    old.L = kind;
    paper.of_v.push_back(old);
  }
  FKKO_SPR.fkko2017_v = {paper};
  const struct {
    const char* F;
    const char* F4;
    const char* SN;
    const char* name;
  } cases[] = {
      {"", "40101001524", "", "Отходы бумаги"},
      {"1234567890121", "", "", "*Отходы бумаги*"},
      {"1234567890122", "", "", "**Отходы бумаги**"},
      {"1234567890123", "", "", "***Отходы бумаги***"},
      {"1234567890122", "", "Бумага своя", "Бумага своя"},
      {"", "99999999999", "", "99999999999 НЕ НАЙДЕН!"},
  };
  for (const auto& c : cases) {
    WasteRow row;
    row.F = c.F;
    row.F4 = c.F4;
    row.SN = c.SN;
    row.O = 4;
    EXPECT_EQ(WasteReportName(row), c.name) << c.F << c.F4;
  }
  FKKO_SPR.fkko2017_v = saved;
}

TEST_F(SitesWasteReports, EnterpriseWorkbookReadBack) {
  Run([](CDlg_Sites& sites) {
    D::Click(&sites, IDC_SITES_DETAILED);
    D::Click(&sites, IDC_SITES_WASTE_ALL);
  });
  ASSERT_FALSE(g_shownBook.empty());
  ShownWorkbook shown(g_shownBook);
  const auto cell = [&shown](const char* name) { return CellOf(shown.sheet, name); };
  EXPECT_EQ(cell("A1"), "Отчет:");
  EXPECT_EQ(cell("C1"), "Движение отходов за 2016 год");
  EXPECT_EQ(cell("C2"), std::string(CTime::GetCurrentTime().Format("%d.%m.%Y")));
  EXPECT_EQ(cell("I4"), "С передачей права");
  const struct {
    const char* cell;
    const char* text;
  } cells[] = {{"A5", "ФККО"}, {"M5", "Лимит, т"}, {"P5", "Отход"}, {"R5", "Адрес"},
               {"A6", "40101001524"}, {"B6", "3"}, {"C6", "1"}, {"M6", "-"}, {"Q6", "45000000001"},
               {"M9", "+"}, {"B8", "5"}, {"R11", "г. Москва, ул. Заводская"}, {"A12", ""}};
  for (const auto& c : cells) EXPECT_EQ(cell(c.cell), c.text) << c.cell;
  // The heading row over all 18 columns; the bands of quantities, own wastes, handed over
  // and payment (34 reads back as 20, its twin in the palette); codes, classes and
  // OKTMO as text.
  const struct {
    const char* cell;
    long colour;
  } colours[] = {{"A5", 37}, {"R5", 37}, {"C4", 35}, {"D11", 35}, {"E4", 20}, {"H11", 20}, {"I6", 35},
                 {"L4", 35}, {"N4", 38}, {"O11", 38}, {"M6", -4142}, {"P6", -4142}, {"C12", -4142}};
  for (const auto& c : colours) EXPECT_EQ(ColourOf(shown.sheet, c.cell), c.colour) << c.cell;
  for (const char* name : {"A11", "B6", "Q11"}) EXPECT_EQ(FormatOf(shown.sheet, name), "@") << name;
  EXPECT_NE(FormatOf(shown.sheet, "C6"), "@");
  // The payments with their kopecks; the workbook named after the report.
  // The office gives the format with its locale's decimal separator.
  for (const char* name : {"N6", "O11"}) {
    const std::string format = FormatOf(shown.sheet, name);
    EXPECT_TRUE(format == "0.00" || format == "0,00") << name << " " << format;
  }
  // The enterprise in its sheet and in its name.
  EXPECT_EQ(cell("A3"), "Предприятие:");
  EXPECT_EQ(cell("C3"), "ИНН 7707083893 ООО \"Заря\"");
  EXPECT_EQ(cp1251::FromUtf8(std::filesystem::path(g_shownBook).filename().string()),
            "Движение отходов за 2016 год 7707083893 от " + std::string(CTime::GetCurrentTime().Format("%d.%m.%Y")) +
                ".xlsx");
}

TEST_F(SitesWasteReports, SiteWorkbookTakesTheSelectedSiteMerged) {
  Run([](CDlg_Sites& sites) {
    D::ClickListItem(&sites, IDC_SITES_LIST, 1, 3);
    D::Click(&sites, IDC_SITES_DETAILED);
    D::Click(&sites, IDC_SITES_WASTE_SITE);
  });
  ASSERT_FALSE(g_shownBook.empty());
  ShownWorkbook shown(g_shownBook);
  const auto cell = [&shown](const char* name) { return CellOf(shown.sheet, name); };
  EXPECT_EQ(cell("C1"), "Объект № 2. Движение отходов за 2016 год");
  EXPECT_EQ(cell("C3"), "ИНН 7707083893 ООО \"Заря\"");
  EXPECT_EQ(cp1251::FromUtf8(std::filesystem::path(g_shownBook).filename().string()),
            "Объект № 2. Движение отходов за 2016 год 7707083893 от " +
                std::string(CTime::GetCurrentTime().Format("%d.%m.%Y")) + ".xlsx");
  EXPECT_EQ(cell("C6"), "7");
  EXPECT_EQ(cell("Q5"), "");
  EXPECT_EQ(cell("A7"), "");
  EXPECT_EQ(ColourOf(shown.sheet, "P5"), 37);
  EXPECT_EQ(ColourOf(shown.sheet, "Q5"), -4142) << "not detailed: Q and R outside the heading colour";
}

TEST_F(SitesWasteReports, SiteReportWithoutRowsAndTheSiteList) {
  Run([](CDlg_Sites& sites) {
    D::Retype(&sites, IDC_SITES_FILTER, "нет такого");
    D::Click(&sites, IDC_SITES_WASTE_SITE);
  });
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Нет объектов!"});
  EXPECT_TRUE(g_shownBook.empty());

  driver.OnModal(IDD_LIST_WINDOW, [](CDialog& shown) {
    auto& list = static_cast<ListWindow&>(shown);
    EXPECT_EQ(list.m_strTitle, "Объекты ПНВОС предприятия: ИНН 7707083893 ООО \"Заря\"");
    ASSERT_EQ(list.m_vItems.size(), 2u);
    EXPECT_EQ(list.m_vItems[1].i, 2);
    EXPECT_EQ(list.m_vItems[1].ni, "770701002");
    EXPECT_EQ(list.m_vItems[1].nr, "45000000002");
    EXPECT_EQ(list.m_vItems[1].n4, "Цех № 2");
    shown.EndDialog(IDCANCEL);
  });
  Run([](CDlg_Sites& sites) { D::Click(&sites, IDC_SITES_WASTE_SHARP); });
  const std::string log = ReadBytes(tree.dir.path() + "base/Data/log/rvk_11_" +
                                    std::string(CTime::GetCurrentTime().Format("%Y%m")) + ".dat");
  EXPECT_NE(log.find(";29;007707083893"), std::string::npos) << log;
  EXPECT_NE(log.find(";27;007707083893"), std::string::npos) << log;
}

}  // namespace
