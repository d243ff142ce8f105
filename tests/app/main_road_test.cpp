// The first hour of a user on the default data tree with its demonstration base: the
// login, an example enterprise, a new 2024 report with a row on each section page, the
// printed report, the exports, and the data kept after closing and reopening.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <set>

#include <pugixml.hpp>

#include "app_test_support.h"
#include "common/user_password.h"
#include "kit_driver.h"
#include "model/enterprise_file.h"
#include "platform/office/document_viewer.h"
#include "platform/sys/file_system.h"
#include "refbooks/pages/sprav_topl_dlg.h"
#include "refbooks/pages/sprav_vozduh_dlg.h"
#include "sites/windows/dlg_sites.h"
#include "ui/ref_book_host_dlg.h"
#include "workspace/dlg_report_periods.h"
#include "workspace/fuel_grid_dlg.h"
#include "workspace/fuel_grid_rules.h"
#include "workspace/othod_dlg.h"
#include "workspace/sbros_dlg.h"
#include "workspace/sbros_rules.h"
#include "workspace/stac_dlg.h"
#include "workspace/stationary_edits.h"
#include "workspace/workspace_page.h"

namespace {

using D = WinTestDriver;

const char kExampleInn[] = "5260000019";
const char kRoadAskSave[] = "Данные изменены.\n\nСохранить изменения?";

std::vector<std::string> g_roadDocuments;
void RecordRoadDocument(const char* path) { g_roadDocuments.push_back(path); }

// The default data tree as the build lays it beside the program: the tree of the sources,
// the demonstration base and the printed forms' templates.
class MainRoad : public ::testing::Test {
 protected:
  MainRoad() : previousViewer_(SetDocumentViewer(RecordRoadDocument)) {
    const CString folder = tree.dir.path().c_str();
    CopyTree(VORUN_DATA_TREE, folder);
    CopyTree(VORUN_DEMO_TREE, folder);
    CopyTree(VORUN_FORM_TEMPLATES, folder + "base/tmpl/");
    SetDefaultFolders(folder);
    LoadFolderSettings();
    CreateProgramFolders();
    LoadPasswordKey(g_ProgramFolder);
    g_roadDocuments.clear();
  }
  ~MainRoad() override { SetDocumentViewer(previousViewer_); }

  void OpenExample(CVorunDlg& main) {
    D::Retype(&main, IDC_INN, kExampleInn);
    driver.OnModal(IDD_SITES, [](CDialog& sites) {
      D::ClickListItem(&sites, IDC_SITES_LIST, 0);
      D::Click(&sites, IDC_SITES_OPEN);
    });
    D::Click(&main, IDC_SITES);
  }
  template <class Page>
  Page& ShowPage(CVorunDlg& main, UINT templateId) {
    for (int i = 0; i < main.m_Pages.GetItemCount(); ++i) {
      if (main.m_Pages.GetPage(i) == main.FindPage(templateId)->PageWindow()) D::ClickTab(&main, IDC_PAGES, i);
    }
    return dynamic_cast<Page&>(*main.FindPage(templateId)->PageWindow());
  }
  // The reference-book window that a page's "Добавить" opens, answered as the user's pick.
  template <class Choice>
  void Pick(std::function<void(Choice&)> choose, int result = 1) {
    driver.OnModal(IDD_REF_BOOK_HOST, [choose, result](CDialog& shown) {
      choose(*reinterpret_cast<Choice*>(static_cast<CRefBookHostDlg&>(shown).transferStruct));
      shown.EndDialog(result);
    });
  }
  PeriodData& Current() { return g_CurEnterpriseFile.OBJ.OTP_v.at(static_cast<size_t>(g_CurPeriodIndex)); }

  AppTree tree;
  WinTestDriver driver;
  MessageRecorder boxes;

 private:
  DocumentViewer previousViewer_;
};

TEST_F(MainRoad, FromTheLoginToTheDataKeptAfterReopening) {
  RunMainWindow(driver, [&](CVorunDlg& main) {
    D::Choose(&main, IDC_USER_LIST, main.m_UserList.FindStringExact(-1, "Демо Администратор"));
    D::Type(&main, IDC_PASSWORD, "demo");
    D::Click(&main, IDC_LOGIN);
    ASSERT_TRUE(main.p_USER);
    OpenExample(main);
    ASSERT_EQ(g_CurEnterpriseFile.OBJ.OTP_v.size(), 2u);
    EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();

    // A new, empty report of 2024 beside the one there is, numbered after it.
    auto& periods = ShowPage<CDlg_ReportPeriods>(main, IDD_PAGE_PERIODS);
    D::Click(&periods, IDC_RP_COPY);
    D::Choose(&periods, IDC_RP_YEAR, periods.m_Year.FindStringExact(-1, "2024"));
    boxes.answers = {IDYES};
    D::Click(&periods, IDC_RP_ADD);
    ASSERT_EQ(g_CurEnterpriseFile.OBJ.OTP_v.size(), 3u);
    EXPECT_EQ(Current().Y, 2024);
    EXPECT_EQ(Current().N, 1);
    EXPECT_TRUE(Current().ST.rows.empty());
    boxes.texts.clear();

    // Stationary sources: nitrogen dioxide of source 1, 2 t within a permit of 2 t, pays
    // the 2018 rate of 138.8 rubles a tonne times 1.32.
    auto& stac = ShowPage<CStacDlg>(main, IDD_PAGE_STATIONARY);
    Pick<PollutantChoice>([](PollutantChoice& c) {
      c.cod = 301;
      c.number = 1;
      c.name = "Котельная";
    });
    D::Click(&stac, IDC_STAC_ADD);
    ASSERT_EQ(Current().ST.rows.size(), 1u);
    D::Click(&stac, IDC_STAC_PERMIT1);
    ASSERT_TRUE(kit_driver::EditGridCell(stac.m_Grid, GridCell{STAC_COL_P, 0}, "2"));
    ASSERT_TRUE(kit_driver::EditGridCell(stac.m_Grid, GridCell{STAC_COL_M, 0}, "2"));
    const StationaryEmissionRow& emission = Current().ST.rows[0];
    EXPECT_NEAR(emission.amount(false), 2 * 138.8 * 1.32, 0.005);

    // Mobile sources, discharges and waste each pay for their row.
    auto& fuels = ShowPage<CFuelGridDlg>(main, IDD_PAGE_MOBILE);
    Pick<FuelChoice>(
        [](FuelChoice& c) {
          c.fuel = 1;
          c.amount = 10;
        },
        0);
    D::Click(&fuels, IDC_FG_ADD);
    ASSERT_EQ(Current().PRB.rows.size(), 1u);
    EXPECT_GT(Current().PRB.rows[0].amount, 0);

    auto& discharges = ShowPage<CSbrosDlg>(main, IDD_PAGE_DISCHARGE);
    Pick<DischargeRow>(
        [](DischargeRow& row) {
          row.C = 1;
          row.NV = 1;
        },
        1);
    D::Click(&discharges, IDC_SB_ADD);
    ASSERT_EQ(Current().VD.rows.size(), 1u);
    ASSERT_TRUE(kit_driver::EditGridCell(discharges.m_Grid, GridCell{kSbColMass, 0}, "1,5"));
    EXPECT_GT(Current().VD.SL + Current().VD.SV + Current().VD.SS, 0);

    auto& waste = ShowPage<COthodDlg>(main, IDD_PAGE_WASTE);
    Pick<WasteRow>([](WasteRow& row) {
      row.F = row.F4 = "40211001624";
      row.O = 4;
    });
    D::Click(&waste, IDC_OT_ADD);
    ASSERT_EQ(Current().OT.rows.size(), 1u);
    ASSERT_TRUE(kit_driver::EditGridCell(waste.m_Grid, GridCell{6, 0}, "1"));
    ASSERT_TRUE(kit_driver::EditGridCell(waste.m_Grid, GridCell{19, 0}, "1"));
    EXPECT_GT(Current().OT.rows[0].amount(false), 0);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{});

    // The full report, printed through the word processor, is a document named after its form.
    ShowPage<CDlg_ReportPeriods>(main, IDD_PAGE_PERIODS);
    boxes.answers = {IDYES, IDYES, IDYES};
    D::Click(&periods, IDC_RP_PRINT_FULL);
    ASSERT_EQ(g_roadDocuments.size(), 1u);
    EXPECT_EQ(std::filesystem::path(g_roadDocuments[0]).filename().string(),
              reinterpret_cast<const char*>(u8"Расчет платы 2024 год 5260000019.doc"));
    EXPECT_GT(std::filesystem::file_size(g_roadDocuments[0]), 0u);

    // The exchange file and the personal-account declaration are well-formed XML.
    const std::string reports = tree.folder() + "base/Data/Xml_rep/";
    for (int button : {IDC_RP_XML, IDC_RP_XML_LK}) {
      boxes.answers = {IDYES, IDYES};
      D::Click(&periods, button);
    }
    std::vector<std::string> exported;
    for (const auto& entry : std::filesystem::directory_iterator(reports)) exported.push_back(entry.path().string());
    ASSERT_EQ(exported.size(), 2u);
    for (const std::string& file : exported) {
      pugi::xml_document doc;
      EXPECT_TRUE(doc.load_file(file.c_str())) << file;
      EXPECT_TRUE(doc.document_element()) << file;
    }

    // Closed with its changes saved, reopened: the new report holds its rows.
    boxes.texts.clear();
    boxes.answers = {IDYES};
    D::Click(&main, IDC_SITES);
    EXPECT_TRUE(main.p_USER->open_site.IsEmpty());
    OpenExample(main);
    ASSERT_EQ(g_CurEnterpriseFile.OBJ.OTP_v.size(), 3u);
    const PeriodData& kept = g_CurEnterpriseFile.OBJ.OTP_v[2];
    EXPECT_EQ(kept.ST.rows.size(), 1u);
    EXPECT_EQ(kept.PRB.rows.size(), 1u);
    EXPECT_EQ(kept.VD.rows.size(), 1u);
    EXPECT_EQ(kept.OT.rows.size(), 1u);
    boxes.AnswerTo(kRoadAskSave, IDNO);
  });
}

// Every example site carries an object code of its own, in the code's format and not
// the placeholder, so that a declaration or a personal-account file names its object.
TEST_F(MainRoad, TheExampleSitesHaveObjectCodesOfTheirOwn) {
  const std::regex format("\\d{2}-\\d{4}-\\d{6}-П");
  std::set<std::string> codes;
  int sites = 0;
  for (const auto& entry : std::filesystem::directory_iterator(tree.folder() + "base/Data/")) {
    if (entry.path().extension() != ".xml") continue;
    EnterpriseFile file;
    ASSERT_TRUE(file.ReadEnterpriseXml(entry.path().c_str(), false)) << entry.path();
    ++sites;
    const std::string code = file.OBJ.KO.GetString();
    EXPECT_TRUE(std::regex_match(code, format)) << entry.path();
    codes.insert(code);
  }
  EXPECT_EQ(sites, 4);
  EXPECT_EQ(codes.size(), 4u);
}

}  // namespace
