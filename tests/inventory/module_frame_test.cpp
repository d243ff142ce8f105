// The module frame: the module list, the formula log's heading, a page without owner
// or window shown, and the report handlers around the printing.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "common/global_state.h"
#include "common/hidden_commands.h"
#include "common/message_pump.h"
#include "inventory/air/dlg_substance_emission.h"
#include "inventory/air/inventory_report.h"
#include "inventory_fixture.h"
#include "platform/text/cp1251.h"
#include "print_forms/shown_form.h"
#include "ui/wait_dlg.h"

namespace {

using D = WinTestDriver;

// The position in the list equals the method number, and method 0, the hand entry, has no method
// file.
TEST(ModuleFrame, SixModulesInMethodOrder) {
  const std::vector<CalcPageParams> list = BuildModuleList();
  ASSERT_EQ(list.size(), 6u);
  const char* files[] = {"", "st_1m.xml", "st_2m.xml", "st_3m.xml", "st_4m.xml", "st_5m.xml"};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(list[k].method, k);
    EXPECT_EQ(list[k].methodFile, files[k]);
    // The list describes modules before use: none is active and no page has been created yet.
    EXPECT_FALSE(list[k].active);
    EXPECT_EQ(list[k].page, nullptr);
  }
  EXPECT_EQ(list[0].name, "Ввод данных");
  EXPECT_EQ(list[5].name, "Механическая обработка металлов");
  // A number without a module gives null instead of a page, so callers must check the result.
  EXPECT_EQ(MakeCalcModulePage(7), nullptr);
}


// Drives the page by itself, with no tree behind it and no parent window, to show that it depends
// on neither when it shows and deletes a row.
TEST(ModuleFrame, HandEntryWorksWithoutOwnerOrWindowAndLogsOnlyTheHeading) {
  WinTestDriver driver;
  MessageRecorder boxes;
  // The answer is looked up by the text of the question, so the trailing space belongs to the key.
  boxes.AnswerTo("Удалить запись? ", IDYES);
  AirInvVid process;
  process.E_v = {Substance(301, {0.1}, {1})};
  std::unique_ptr<CalcModulePage> page = MakeCalcModulePage(0);
  ASSERT_NE(page, nullptr);
  // The page works directly on this process through the pointer. The process is declared first and
  // therefore outlives the page.
  page->m_params.process = &process;
  ASSERT_TRUE(page->Create(page->GetTemplateId(), nullptr));
  EXPECT_FALSE(page->IsWindowVisible());
  auto& manual = static_cast<CDlg_SubstanceEmission&>(*page);
  // The row number has to be set before ShowRow, and OnBtnDelete acts on the same row.
  manual.m_nRow = 0;
  manual.ShowRow();
  EXPECT_EQ(D::Text(page.get(), IDC_EMIS_ANNUAL), "1");
  manual.OnBtnDelete();
  EXPECT_TRUE(process.E_v.empty());

  RecordingRange range;
  WordDriver word(&range, false);
  page->WriteFormulaLog(word);
  // Each paragraph break is recorded as a separate mark. After the heading nothing follows,
  // because hand entry has no formulas to log.
  EXPECT_EQ(range.inserted, (std::vector<std::string>{"Расчетный модуль: Ввод данных", "¶", "¶", "Расчетные формулы:",
                                                      "¶", std::string(53, '='), "¶", "¶"}));
  // The window is destroyed while the page object still exists; the unique_ptr releases the object
  // afterwards.
  page->DestroyWindow();
}

InventoryReportRequest printed;
// Both live at namespace scope so that the printer lambda below can write them without a capture.
int prints = 0;

// The request must carry the number of every selected level and 0 for a level below the selection.
TEST(InventoryReport, TheTreeReportsTheQuarterAndTheSelectedPath) {
  WinTestDriver driver;
  AirInventoryYear year = YearWithWorkshops(2024, {2});
  // Number 6 differs from the workshop's 2 and the section's 1, so mixed-up levels would show in
  // the request.
  year.CEH_v[0].UCH_v[0].VBR_v[0].I = 6;
  RunInventory(driver, {year}, false, [](CDlg_InventoryStat& window) {
    CDlg_InvTree& tree = window.m_tree;
    // The style bit tells whether the button itself is switched on, regardless of its parents
    // being visible.
    EXPECT_TRUE(tree.GetDlgItem(IDC_TREE_REPORT)->GetStyle() & WS_VISIBLE);
    EXPECT_TRUE(window.m_years.GetDlgItem(IDC_YEARS_REPORT)->GetStyle() & WS_VISIBLE);
    SelectNode(tree, tree.m_pYear->handle_VBR(2, 1, 6));
    D::Click(&tree, IDC_TREE_Q3);
    InventoryReportRequest request = tree.ReportRequest();
    EXPECT_EQ(request.quarter, 3);
    EXPECT_EQ(request.year, tree.m_pYear);
    EXPECT_EQ(request.ceh, 2);
    EXPECT_EQ(request.uch, 1);
    EXPECT_EQ(request.vbr, 6);
    EXPECT_EQ(request.vid, 0);
    D::Click(&tree, IDC_TREE_YEAR);
    SelectNode(tree, tree.m_pYear->handle_VID(6, 1));
    request = tree.ReportRequest();
    // Quarter 0 stands for the whole year.
    EXPECT_EQ(request.quarter, 0);
    EXPECT_EQ(request.vid, 1);
  });
}

// "Отчет" of both pages shows unless the installation hides it.
TEST(InventoryReport, TheReportButtonsHideOnlyWhenTheInstallationSaysSo) {
  WinTestDriver driver;
  TempDir dir;
  // A command is hidden by its caption, so one line covers the buttons on both pages.
  WriteBytes(dir.file("vorun.ini"), "[COMMANDS]\nhide=Отчет\n");
  // Has to run before the window is created, as the buttons are checked right after that.
  LoadHiddenCommands(dir.path().c_str());
  RunInventory(driver, {YearWithWorkshops(2024, {1})}, false, [](CDlg_InventoryStat& window) {
    EXPECT_FALSE(window.m_tree.GetDlgItem(IDC_TREE_REPORT)->GetStyle() & WS_VISIBLE);
    EXPECT_FALSE(window.m_years.GetDlgItem(IDC_YEARS_REPORT)->GetStyle() & WS_VISIBLE);
  });
  // Loads the list anew so that the hidden caption does not carry over into later tests.
  LoadHiddenCommands("");
}

TEST(InventoryReport, WithoutWordThePrintingIsSkippedAndEverythingReleased) {
  WinTestDriver driver;
  MessageRecorder boxes;
  TempDir dir;
  const CString templates = _template_patch;
  // The folder is empty, so each report stops at the missing template before the printer is
  // called.
  _template_patch = dir.path().c_str();
  prints = 0;
  SetInventoryReportPrinter([](WordSession&, const InventoryReportRequest& request) {
    printed = request;
    ++prints;
  });
  // Set on purpose, to see that an abandoned report puts it back to 0.
  g_bBatchMode = 1;
  RunInventory(driver, {YearWithWorkshops(2024, {1})}, false, [](CDlg_InventoryStat& window) {
    D::Click(&window.m_tree, IDC_TREE_REPORT);
    D::Click(&window.m_years, IDC_YEARS_REPORT);
  });
  EXPECT_EQ(prints, 0);
  EXPECT_EQ(g_bKeepRunning, 0);
  EXPECT_EQ(g_bBatchMode, 0);
  // Two clicks bring up two wait windows; both must be gone again although nothing was printed.
  EXPECT_EQ(std::count(driver.modelessTemplates.begin(), driver.modelessTemplates.end(), IDD_WAIT), 2);
  EXPECT_EQ(driver.Modeless(IDD_WAIT), nullptr);  // destroyed again
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Файл шаблона отсутствует!", "Файл шаблона отсутствует!"}));
  SetInventoryReportPrinter(nullptr);
  _template_patch = templates;
  // The abandoned reports left this flag at 0; it is raised again for the tests that follow.
  g_bKeepRunning = 1;
}

// The report is the enterprise's: named for the inventory's year, the quarter chosen and
// the enterprise's INN, as every printed form.
TEST(InventoryReport, NamedForItsPeriodAndTheEnterprise) {
  WinTestDriver driver;
  MessageRecorder boxes;
  const CString templates = _template_patch;
  _template_patch = VORUN_FORM_TEMPLATES;
  // The printer does nothing, since the name of the resulting document is what matters here.
  SetInventoryReportPrinter([](WordSession&, const InventoryReportRequest&) {});
  ShownForms shown;
  RunInventory(driver, {YearWithWorkshops(2024, {1})}, false, [](CDlg_InventoryStat& window) {
    // The key has twelve digits with two leading zeros; the file name carries the ten that remain
    // without them.
    window.m_strPayerKey = "005260000019";
    // The first report is asked for on the page of years and is named for the full year, the
    // second on the tree after choosing the third quarter. The names are compared in that order.
    D::Click(&window.m_years, IDC_YEARS_REPORT);
    D::Click(&window.m_tree, IDC_TREE_Q3);
    D::Click(&window.m_tree, IDC_TREE_REPORT);
  });
  std::vector<std::string> names;
  // The recorded paths are UTF-8, while the expected literals are in code page 1251, so the file
  // names are converted before the comparison.
  for (const std::string& path : g_shownForms)
    names.push_back(cp1251::FromUtf8(std::filesystem::path(path).filename().string()));
  EXPECT_EQ(names, (std::vector<std::string>{"Инвентаризация стационарных источников 2024 год 5260000019.doc",
                                             "Инвентаризация стационарных источников 2024 3кв 5260000019.doc"}));
  EXPECT_TRUE(boxes.texts.empty());
  SetInventoryReportPrinter(nullptr);
  _template_patch = templates;
  g_bKeepRunning = 1;
}

}  // namespace

TEST(ModuleFrame, EachCalculationModuleLogsItsHeading) {
  for (const CalcModuleInfo& module : CalcModules()) {
    // Method 0 has its heading checked in the hand-entry test.
    if (module.method == 0) continue;
    SCOPED_TRACE(module.method);
    std::unique_ptr<CalcModulePage> page = MakeCalcModulePage(module.method);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetTemplateId(), module.templateId);
    RecordingRange range;
    WordDriver word(&range, false);
    // The page has no window at this point, so writing the log must not touch its controls.
    page->WriteFormulaLog(word);
    EXPECT_EQ(range.inserted, (std::vector<std::string>{std::string("Расчетный модуль: ") + module.name, "¶", "¶",
                                                        "Расчетные формулы:", "¶", std::string(53, '='), "¶", "¶"}));
  }
}
