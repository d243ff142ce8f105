// The first hour of a user on the default data tree as the build lays it: the
// demonstration administrator logs in, opens an example enterprise, adds a period of
// 2024 with a row on every section page, prints the full report, exports the exchange
// XML and the personal-account file, and after a restart finds the data kept.

#include <gtest/gtest.h>

#include <filesystem>

#include <pugixml.hpp>

#include "../print_forms/shown_form.h"
#include "app_test_support.h"
#include "common/hidden_commands.h"
#include "kit_driver.h"
#include "model/enterprise_file.h"
#include "platform/sys/file_system.h"
#include "refbooks/pages/sprav_topl_dlg.h"
#include "refbooks/pages/sprav_vozduh_dlg.h"
#include "sites/windows/dlg_sites.h"
#include "ui/list_window.h"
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

namespace fs = std::filesystem;
using D = WinTestDriver;

const char kMetalInn[] = "005260000011";  // "(пример) ООО "Волга-Металл"", two sites

// The default data tree, its demonstration base and the Word templates, as the build lays
// them beside the program, in a program folder of the test's own.
void LayDefaultTree(const TempDir& program) {
  const std::string data = FixturePath("") + "../../data";
  ASSERT_TRUE(CopyTree(data.c_str(), program.path().c_str()));
  ASSERT_TRUE(CopyTree(VORUN_DEMO_TREE, program.path().c_str()));
  ASSERT_TRUE(CopyTree(VORUN_FORM_TEMPLATES, program.file("base/tmpl").c_str()));
  SetDefaultFolders(program.path().c_str());
  LoadFolderSettings();
  CreateProgramFolders();
  LoadHiddenCommands(program.path().c_str());
}

void LogInAsDemoAdministrator(CVorunDlg& main) {
  D::Choose(&main, IDC_USER_LIST, main.m_UserList.FindStringExact(-1, "Демо Администратор"));
  D::Type(&main, IDC_PASSWORD, "demo");
  D::Click(&main, IDC_LOGIN);
  ASSERT_NE(main.p_USER, nullptr);
  EXPECT_EQ(main.p_USER->rol, 1);
}

// The INN typed, "Промплощадки", and the first site of the list opened.
void OpenFirstSite(WinTestDriver& driver, CVorunDlg& main, const char* inn) {
  D::Retype(&main, IDC_INN, inn);
  driver.OnModal(IDD_SITES, [](CDialog& sites) {
    D::ClickListItem(&sites, IDC_SITES_LIST, 0);
    D::Click(&sites, IDC_SITES_OPEN);
  });
  D::Click(&main, IDC_SITES);
  ASSERT_EQ(g_CurEnterpriseFile.OBJ.INN, inn);
}

// The page's tab chosen as the user chooses it.
template <typename Page>
Page& ShowPage(CVorunDlg& main, UINT templateId) {
  WorkspacePage* found = main.FindPage(templateId);
  EXPECT_NE(found, nullptr) << templateId;
  for (int i = 0; i < main.m_Pages.GetItemCount() && !found->PageWindow()->IsWindowVisible(); ++i)
    D::ClickTab(&main, IDC_PAGES, i);
  EXPECT_TRUE(found->PageWindow()->IsWindowVisible()) << templateId;
  found->PageWindow()->GetParent()->SetActiveWindow();
  D::Pump();
  return dynamic_cast<Page&>(*found);
}

PeriodData& Current() { return g_CurEnterpriseFile.OBJ.OTP_v.at(static_cast<size_t>(g_CurPeriodIndex)); }

void AnswerReferenceBook(WinTestDriver& driver, std::function<int(DWORD_PTR)> answer) {
  driver.OnModal(IDD_REF_BOOK_HOST, [answer](CDialog& shown) {
    shown.EndDialog(answer(static_cast<CRefBookHostDlg&>(shown).transferStruct));
  });
}

void AddStationaryRow(WinTestDriver& driver, CVorunDlg& main) {
  auto& page = ShowPage<CStacDlg>(main, IDD_PAGE_STATIONARY);
  AnswerReferenceBook(driver, [](DWORD_PTR transfer) {
    auto* choice = reinterpret_cast<PollutantChoice*>(transfer);
    choice->cod = 337;
    choice->number = 7;
    choice->name = "Котел резервный";
    return 1;
  });
  D::Click(&page, IDC_STAC_ADD);
  const int row = Current().ST.find_row(337, 7);
  ASSERT_GE(row, 0);
  page.m_Grid.MakeCellVisible(GridCell{STAC_COL_M, row});
  ASSERT_TRUE(kit_driver::EditGridCell(page.m_Grid, GridCell{STAC_COL_M, row}, "2"));
}

void AddDischargeRow(WinTestDriver& driver, CVorunDlg& main) {
  auto& page = ShowPage<CSbrosDlg>(main, IDD_PAGE_DISCHARGE);
  AnswerReferenceBook(driver, [](DWORD_PTR transfer) {
    auto* row = reinterpret_cast<DischargeRow*>(transfer);
    row->C = 20;
    row->NV = 2;
    return 20;
  });
  D::Click(&page, IDC_SB_ADD);
  const auto& rows = Current().VD.rows;
  const auto added = std::find_if(rows.begin(), rows.end(), [](const DischargeRow& r) { return r.C == 20; });
  ASSERT_NE(added, rows.end());
  const int row = static_cast<int>(added - rows.begin());
  page.GetParent()->SetActiveWindow();
  page.m_Grid.MakeCellVisible(GridCell{kSbColMass, row});
  ASSERT_TRUE(kit_driver::EditGridCell(page.m_Grid, GridCell{kSbColMass, row}, "0,5"));
}

void AddMobileRow(WinTestDriver& driver, CVorunDlg& main) {
  auto& page = ShowPage<CFuelGridDlg>(main, IDD_PAGE_MOBILE);
  const size_t before = Current().PRB.rows.size();
  AnswerReferenceBook(driver, [](DWORD_PTR transfer) {
    auto* choice = reinterpret_cast<FuelChoice*>(transfer);
    choice->fuel = 5;
    choice->amount = 4;
    return 0;
  });
  D::Click(&page, IDC_FG_ADD);
  ASSERT_EQ(Current().PRB.rows.size(), before + 1);
}

void AddWasteRow(WinTestDriver& driver, CVorunDlg& main, MessageRecorder& boxes) {
  auto& page = ShowPage<COthodDlg>(main, IDD_PAGE_WASTE);
  const size_t before = Current().OT.rows.size();
  AnswerReferenceBook(driver, [](DWORD_PTR transfer) {
    reinterpret_cast<WasteRow*>(transfer)->F4 = "46101001205";
    return 1;
  });
  boxes.answers = {IDYES};  // a second row of a code already listed
  D::Click(&page, IDC_OT_ADD);
  boxes.answers.clear();
  ASSERT_EQ(Current().OT.rows.size(), before + 1);
  const int row = page.m_Grid.GetCurRow();
  for (const auto& [column, text] : {std::pair{6, "5"}, std::pair{19, "5"}}) {
    page.GetParent()->SetActiveWindow();
    page.m_Grid.MakeCellVisible(GridCell{column, row});
    ASSERT_TRUE(kit_driver::EditGridCell(page.m_Grid, GridCell{column, row}, text)) << column;
  }
}

double SectionSum(const StationaryBlock& b) { return b.SL + b.SV + b.SS; }
double SectionSum(const DischargeBlock& b) { return b.SL + b.SV + b.SS; }

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  if (fs::is_directory(folder))
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().string());
  std::sort(names.begin(), names.end());
  return names;
}

bool Parses(const std::string& path) {
  pugi::xml_document doc;
  return doc.load_file(path.c_str(), pugi::parse_default, pugi::encoding_latin1) && doc.first_child();
}

TEST(MainRoad, TheDemonstrationAdministratorsFirstHour) {
  TempDir program;
  LayDefaultTree(program);
  WinTestDriver driver;
  MessageRecorder boxes;
  ShownForms shown;
  RunMainWindow(driver, [&](CVorunDlg& main) {
    LogInAsDemoAdministrator(main);
    OpenFirstSite(driver, main, kMetalInn);
    EXPECT_EQ(g_CurEnterpriseFile.OBJ.OTP_v.size(), 2u);  // the example's 2023 and 2024

    auto& periods = ShowPage<CDlg_ReportPeriods>(main, IDD_PAGE_PERIODS);
    D::Choose(&periods, IDC_RP_YEAR, 2024 - 2000);
    D::Choose(&periods, IDC_RP_QUARTER, 1);
    boxes.answers = {IDYES};
    D::Click(&periods, IDC_RP_ADD);
    boxes.answers.clear();
    ASSERT_GE(g_CurPeriodIndex, 0);
    ASSERT_EQ(Current().Y, 2024);
    ASSERT_EQ(Current().K, 2);

    AddStationaryRow(driver, main);
    AddMobileRow(driver, main);
    AddDischargeRow(driver, main);
    AddWasteRow(driver, main, boxes);
    PeriodData& period = Current();
    EXPECT_GT(SectionSum(period.ST), 0);
    EXPECT_GT(period.PRB.S, 0);
    EXPECT_GT(SectionSum(period.VD), 0);
    EXPECT_GT(period.OT.line_sum(0, 0), 0);
    // Carbon oxide, 2 t outside the permit's normative: the 2018 rate 1.6 rub/t times
    // 1.32 for 2024 and the over-limit multiplier 100 of a category II object.
    const StationaryEmissionRow& co = period.ST.rows.at(static_cast<size_t>(period.ST.find_row(337, 7)));
    EXPECT_NEAR(co.pay_norm + co.pay_temp + co.pay_over, 2 * 1.6 * 1.32 * 100, 0.005);

    ShowPage<CDlg_ReportPeriods>(main, IDD_PAGE_PERIODS);
    boxes.answers = {IDYES};  // a report of one of the enterprise's two sites
    D::Click(&periods, IDC_RP_PRINT_FULL);
    boxes.answers.clear();
    ASSERT_EQ(g_shownForms.size(), 1u);
    EXPECT_EQ(fs::path(g_shownForms[0]).filename().string(), cp1251::ToUtf8("Расчет платы 2024 2кв.doc"));
    {
      ShownForm doc(g_shownForms[0]);
      EXPECT_GT(doc.Tables(), 2);
    }

    const std::string reports = program.file("base/Data/Xml_rep");
    D::Click(&periods, IDC_RP_XML);
    driver.OnModal(IDD_LIST_WINDOW, [](CDialog& list) { list.EndDialog(IDCANCEL); });
    D::Click(&periods, IDC_RP_XML_LK);
    const std::vector<std::string> files = FilesIn(reports);
    ASSERT_EQ(files.size(), 2u);
    for (const std::string& file : files) EXPECT_TRUE(Parses(file)) << file;
    EXPECT_NE(files[0].find("00_005260000011_2024_"), std::string::npos);
    EXPECT_NE(files[1].find("005260000011_2024_"), std::string::npos);

    boxes.answers = {IDYES};  // save before closing
    D::Click(&main, IDC_SITES);
    boxes.answers.clear();
    EXPECT_TRUE(g_SiteList.empty());
  });
  EXPECT_TRUE(driver.Leftovers().IsEmpty()) << driver.Leftovers().GetString();
  for (const std::string& text : boxes.texts) EXPECT_EQ(text.find("инфляции"), std::string::npos) << text;

  // A restart finds the period and its rows.
  WinTestDriver again;
  RunMainWindow(again, [&](CVorunDlg& main) {
    LogInAsDemoAdministrator(main);
    OpenFirstSite(again, main, kMetalInn);
    const EnterpriseData& site = g_CurEnterpriseFile.OBJ;
    const int32_t found = site.find_OTP(2024, 2, 0);
    ASSERT_GE(found, 0);
    const PeriodData& kept = site.OTP_v[static_cast<size_t>(found)];
    const int co = kept.ST.find_row(337, 7);
    ASSERT_GE(co, 0);
    EXPECT_EQ(kept.ST.rows[static_cast<size_t>(co)].M, 2);
    EXPECT_FALSE(kept.VD.rows.empty());
    EXPECT_FALSE(kept.PRB.rows.empty());
    EXPECT_FALSE(kept.OT.rows.empty());
    D::Click(&main, IDC_SITES);
  });
  g_EnterpriseRegister.clear();
  LoadHiddenCommands("");
}

}  // namespace
