// The XML data import window through the test driver: the rights of each command at
// the time it runs, the three lists, marks and search, "Ошибки", "Открыть", the report
// without errors, and a transfer through a site merge stand-in with its pass and removal.

#include <filesystem>

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "common/message_pump.h"
#include "exchange/imp_zr_xml_files.h"
#include "exchange/import_xml/imp_zr_xml_sets.h"
#include "exchange/import_xml/imp_zr_xml_transfer.h"
#include "exchange/windows/dlg_imp_zr_xml.h"
#include "model/enterprise_file.h"
#include "office_cells.h"
#include "platform/office/document_viewer.h"
#include "platform/sys/file_system.h"
#include "platform/text/cp1251.h"
#include "platform/win/test_driver.h"
#include "sites/site_list.h"
#include "test_support.h"
#include "ui/list_window.h"
#include "ui/wait_dlg.h"
#include "workspace/workspace_host.h"

namespace {

using D = WinTestDriver;

const char kRights[] = "Отсутствуют необходимые права.";

// The document viewer is installed as a plain function, which cannot capture a test's locals, so
// the path it is given is kept in a global.
std::string g_shownReport;
void RecordShown(const char* path) { g_shownReport = path; }

// Installs itself as the program's host for its lifetime and puts the earlier one back. previous_
// is filled in the initializer list, before the body overwrites g_WorkspaceHost. Tests change user
// directly, and the window sees the change at its next question.
class UserHost : public IdleWorkspaceHost {
 public:
  UserHost() : previous_(g_WorkspaceHost) { g_WorkspaceHost = this; }
  ~UserHost() override { g_WorkspaceHost = previous_; }
  // Role 0 stands for nobody logged in and gives null. The cast is needed because the method is
  // const while callers expect a pointer to a changeable record.
  _USER_REC* CurrentUser() const override { return user.rol ? const_cast<_USER_REC*>(&user) : nullptr; }
  _USER_REC user;

 private:
  WorkspaceHost* previous_;
};

// The window is modeless here: it is created in SetUp, stays open for the whole test and is
// destroyed in TearDown, so tests click it directly and need no modal handler. Paths, services and
// lists are globals, which SetUp points at a temporary folder and TearDown puts back.
class ImpZrXmlWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both paths are saved before the next lines overwrite them, so that TearDown can restore them
    // for other tests.
    saved_ = {_base_patch, _ex_data_patch};
    _base_patch = (dir.path() + "Data\\").c_str();
    _ex_data_patch = (dir.path() + "Ext\\").c_str();
    CreateFolderTree(_base_patch);
    AddImportMunicipality();
    host.user.id = 11;
    host.user.rol = 1;
    // The tick is fixed so that a name built from it is known in advance: the transfer test looks
    // for "_500.xml".
    GetImpZrXmlServices().tick = [] { return 500L; };
    // The lists recalculate the reports; the fixture has no reference books to name.
    g_bBatchMode = 1;
    window.Create(IDD_IMP_ZR_XML, nullptr);
    window.ShowWindow(SW_SHOW);
  }
  void TearDown() override {
    // The window goes first, while the folders and services it was opened with are still in place.
    // Assigning a fresh ImpZrXmlServices then drops the fixed tick and any merge a test installed,
    // so the next window opens without one.
    window.DestroyWindow();
    g_bBatchMode = 0;
    _base_patch = saved_.first;
    _ex_data_patch = saved_.second;
    OKTMO_SPR.clear();
    GetImpZrXmlServices() = ImpZrXmlServices();
    g_CurEnterpriseFile.Clear();
    g_SiteList.clear();
  }

  std::string Write(const std::string& name, const std::string& text) {
    WriteBytes(dir.file(name), text);
    return dir.file(name);
  }

  // Loads a file as "XML - файл ..." does.
  void LoadThroughDialog(const std::string& path) {
    // The answer is queued before the click because the file dialog opens, and is answered, inside
    // the click.
    driver.AnswerNextFileDialog(CString(path.c_str()));
    D::Click(&window, IDC_IZX_FILE);
  }

  // Sets of one or two objects, the first with three errors, RG 7, the second without.
  void FillInMemory() {
    // The same object is filled, stored and then changed for the next use. push_back copies it, so
    // setting RG to -1 and replacing the reports does not touch the copy already in zarya. The
    // result is two sets: zarya with two objects, voskhod with one.
    _VORUN_XML_EXPORT zarya;
    zarya.INN = "005260000001";
    zarya.YN = "ООО \"ЗАРЯ\"";
    _ZERA_ITEM object;
    object.OBJ.N = "Цех";
    object.OBJ.RG = 7;
    PeriodData period;
    period.Y = 2023;
    period.K = 4;
    for (const char* text : {"первая", "вторая", "третья"}) period.PARAM.add_ERR(3, text, 0, CTime(), false);
    period.PARAM._srcFile = "/nowhere/rasch.xml";
    // The first object has two reports, one with the three errors and one empty, so the lists can
    // be checked for both cases side by side.
    object.OBJ.OTP_v = {period, PeriodData()};
    zarya.zERA_v.push_back(object);
    object.OBJ.RG = -1;
    object.OBJ.OTP_v = {PeriodData()};
    zarya.zERA_v.push_back(object);
    _VORUN_XML_EXPORT voskhod;
    voskhod.INN = "007707083893";
    voskhod.YN = "АО Восход";
    voskhod.zERA_v.push_back(object);
    window._org_v = {zarya, voskhod};
    window.FillOrgList("");
  }

  TempDir dir;
  WinTestDriver driver;
  MessageRecorder boxes;
  UserHost host;
  CDlg_ImpZrXML window;

 private:
  std::pair<CString, CString> saved_;
};

}  // namespace

TEST_F(ImpZrXmlWindow, EachCommandChecksTheUserLoggedInWhenItRuns) {
  std::vector<CString> merged;
  GetImpZrXmlServices().mergeSite = [&](_ZERA_ITEM& object) { merged.push_back(object.OBJ.N); };
  // The window was created in SetUp without a merge, which leaves the import button disabled.
  // After one is installed, ShowMergeState makes the window take notice of it.
  window.ShowMergeState();
  LoadThroughDialog(Write("a.xml", Rasch(kInnA, Object("Цех"))));
  ASSERT_EQ(window.m_Orgs.GetItemCount(), 1);
  // Another user logs in while the window is kept open.
  host.user.rol = 2;
  // The file was loaded with role 1, and the same open window now refuses all five commands to
  // role 2. Messages are cleared on each turn so that every command has to give exactly one
  // refusal of its own.
  for (int command : {IDC_IZX_IMPORT, IDC_IZX_FILE, IDC_IZX_FOLDER, IDC_IZX_RELOAD, IDC_IZX_PAYMENTS}) {
    boxes.texts.clear();
    D::Click(&window, command);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{kRights}) << command;
  }
  EXPECT_TRUE(merged.empty());
  // The one dialog recorded is that of the first load, so the refused file command opened none.
  // The set loaded earlier also stays in the list.
  EXPECT_EQ(driver.fileDialogs.size(), 1u);
  EXPECT_EQ(window.m_Orgs.GetItemCount(), 1);

  // Role 3 may import again. The window was not reopened and the file not reloaded, so the
  // refusals have not harmed the loaded data.
  host.user.rol = 3;
  boxes.texts.clear();
  D::Click(&window, IDC_IZX_IMPORT);
  EXPECT_EQ(merged, std::vector<CString>{"Цех"});
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Импорт завершен"});
}

TEST_F(ImpZrXmlWindow, ListsShowTheSetsTheirObjectsAndReports) {
  EXPECT_FALSE(window.m_btnImport.IsWindowEnabled());  // no site merge installed
  EXPECT_TRUE(window.m_chkRemove.GetCheck() == BST_CHECKED);
  EXPECT_EQ(D::Text(&window, IDC_IZX_CAPTION), "Импорт данных для выбранных объектов");
  D::Click(&window, IDC_IZX_OPEN);  // nothing loaded: nothing opened
  EXPECT_TRUE(driver.shellOpened.empty());

  FillInMemory();
  ASSERT_EQ(window.m_Orgs.GetItemCount(), 2);
  // Column 0 holds the position in _org_v counted from 0, not the row. That is why the search
  // below still shows "1" for the second set when it stands alone in row 0.
  EXPECT_EQ(window.m_Orgs.GetItemText(1, 0), "1");
  EXPECT_EQ(window.m_Orgs.GetItemText(1, 1), "007707083893");
  ASSERT_EQ(window.m_Objects.GetItemCount(), 2);
  // RG is padded to four digits, 7 becoming "0007", and -1 is shown as an empty cell.
  EXPECT_EQ(window.m_Objects.GetItemText(0, 3), "0007");
  EXPECT_EQ(window.m_Objects.GetItemText(1, 3), "");
  ASSERT_EQ(window.m_Reports.GetItemCount(), 2);
  // The three errors of the first report stand to the right of the bar; a report without errors
  // has an empty cell instead of zeros.
  EXPECT_EQ(window.m_Reports.GetItemText(0, 9), "0  |  3");
  EXPECT_EQ(window.m_Reports.GetItemText(1, 9), "");
  EXPECT_EQ(window.m_Reports.GetItemText(0, 4), "0.00");

  // A double click on "#" toggles the mark, elsewhere it changes nothing.
  D::ClickListItem(&window, IDC_IZX_ORGS, 0, 2, true);
  EXPECT_EQ(OrgMark(window._org_v[0]), 1);
  D::ClickListItem(&window, IDC_IZX_ORGS, 0, 0, true);
  EXPECT_EQ(OrgMark(window._org_v[0]), 0);
  D::ClickListItem(&window, IDC_IZX_ORGS, 0, 0, true);
  EXPECT_EQ(OrgMark(window._org_v[0]), 1);

  // The search shows and marks only what it matches; it reacts to the user's typing.
  window.SetActiveWindow();
  // The window is activated and its messages handled before the typing, because the search has to
  // be driven by input and not by setting the text.
  D::Pump();
  D::Type(&window, IDC_IZX_SEARCH, "восход");
  ASSERT_EQ(window.m_Orgs.GetItemCount(), 1);
  EXPECT_EQ(window.m_Orgs.GetItemText(0, 0), "1");
  // The first set was marked again just above. The search takes the mark from it because it is no
  // longer shown, so an import after a search concerns only what is visible.
  EXPECT_EQ(OrgMark(window._org_v[0]), 0);
  EXPECT_EQ(OrgMark(window._org_v[1]), 1);
  D::Retype(&window, IDC_IZX_SEARCH, "нет такого");
  EXPECT_EQ(window.m_Orgs.GetItemCount(), 0);
  EXPECT_EQ(window.m_Reports.GetItemCount(), 0);
}

TEST_F(ImpZrXmlWindow, ErrorsOpenAndTheEmptyReport) {
  FillInMemory();
  std::vector<int> numbers;
  // The list window is modal and opens inside the click, so its handler is registered first. It
  // copies the item numbers while the window exists and then closes it.
  driver.OnModal(IDD_LIST_WINDOW, [&](CDialog& shown) {
    for (const _ID_NAME_ITEM& item : static_cast<ListWindow&>(shown).m_vItems) numbers.push_back(item.i);
    D::Click(&shown, IDCANCEL);
  });
  D::Click(&window, IDC_IZX_ERRORS);
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));

  // "Открыть" opens the file the load read, wherever it lies.
  const std::string source = Write("rasch.xml", "<RASCH/>");
  // FillInMemory names a path that does not exist, so a real file is put in its place before the
  // command is used.
  window._org_v[0].zERA_v[0].OBJ.OTP_v[0].PARAM._srcFile = source.c_str();
  D::Click(&window, IDC_IZX_OPEN);
  ASSERT_EQ(driver.shellOpened.size(), 1u);
  EXPECT_EQ(driver.shellOpened[0], source.c_str());

  // The errors are cleared in memory only. The single message expected at the end also shows that
  // the error list and the opening of the file before it raised none.
  window._org_v[0].zERA_v[0].OBJ.OTP_v[0].PARAM.ERR.clear();
  D::Click(&window, IDC_IZX_CRITICAL);
  D::Click(&window, IDC_IZX_REPORT);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Ошибки отсутствуют"});
}

TEST_F(ImpZrXmlWindow, ReReadingAFileOfTwoObjectsIsRefused) {
  LoadThroughDialog(Write("one.xml", Rasch(kInnA, Object("Цех"))));
  // The file on disk changes after it was loaded, from one object to two. Re-reading the single
  // file is refused with a message, while reading everything again takes both objects; they share
  // one INN and so form one set.
  Write("one.xml", Rasch(kInnA, Object("Цех") + Object("Склад")));
  D::Click(&window, IDC_IZX_RELOAD_FILE);
  EXPECT_EQ(boxes.texts,
            std::vector<std::string>{"CDlg_ImpZrXML::OnBtnReloadFile()\n\nНесколько объектов не обрабатывается!"});
  // "@" reads the same file again.
  D::Click(&window, IDC_IZX_RELOAD);
  ASSERT_EQ(window._org_v.size(), 1u);
  EXPECT_EQ(window._org_v[0].zERA_v.size(), 2u);
}

TEST_F(ImpZrXmlWindow, TheTransferLocksTheBaseAndRemovesWhatReachedIt) {
  // The merge stand-in writes each object's reports into site 1 of its enterprise.
  GetImpZrXmlServices().mergeSite = [](_ZERA_ITEM& object) {
    // The path is built last, since the file name comes from the INN and the site number: site 1
    // of 005260000001 becomes 005260000001_0001.xml, which is read back below. Storing the path in
    // _baseFile tells the transfer that the report has reached the base.
    EnterpriseFile site;
    site.OBJ = object.OBJ;
    site.OBJ.___I = 1;
    site.path = _base_patch + site.EnterpriseFileName();
    ASSERT_TRUE(site.SaveEnterpriseFile());
    for (PeriodData& period : object.OBJ.OTP_v) period.PARAM._baseFile = site.path;
  };
  window.ShowMergeState();
  // Import with a merge installed but nothing loaded gives only the message about missing data.
  D::Click(&window, IDC_IZX_IMPORT);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Данные отсутствуют."});
  const std::string source = Write("rasch.xml", Rasch(kInnA, Object("Цех")));
  LoadThroughDialog(source);

  // One open site is enough to refuse the transfer. The loaded set survives the refusal, so the
  // same click succeeds once the list is cleared.
  g_SiteList.resize(1);  // an enterprise open in the main window
  boxes.texts.clear();
  D::Click(&window, IDC_IZX_IMPORT);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Для выполнения операции необходимо закрыть промплощадки предприятий!"});
  g_SiteList.clear();

  boxes.texts.clear();
  D::Click(&window, IDC_IZX_IMPORT);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Импорт завершен"});
  EnterpriseFile base;
  ASSERT_TRUE(base.ReadEnterpriseXml(_base_patch + "005260000001_0001.xml", false));
  ASSERT_EQ(base.OBJ.OTP_v.size(), 1u);
  // The merge itself sets no lock, so the mark and the user number 11, given to the host in SetUp,
  // come from the transfer's own pass over the written file.
  EXPECT_EQ(base.OBJ.OTP_v[0]._B, 1);
  EXPECT_EQ(base.OBJ.OTP_v[0]._UID, 11);
  EXPECT_NE(base.OBJ.OTP_v[0].PARAM.LF.Find("_500.xml"), -1);
  // "Удалять загруженные": the report is gone from the window, its file deleted.
  EXPECT_TRUE(window._org_v.empty());
  EXPECT_EQ(window.m_Orgs.GetItemCount(), 0);
  EXPECT_FALSE(FileExists(source.c_str()));
  EXPECT_EQ(driver.modelessTemplates, (std::vector<UINT>{IDD_IMP_ZR_XML, IDD_WAIT, IDD_WAIT, IDD_WAIT}));
}

TEST_F(ImpZrXmlWindow, TheReportHandsTheUserAWorkbookOfTheErrorsAndNotes) {
  TempDir shown;
  DocumentViewer previous = SetDocumentViewer(RecordShown);
  SetShownDocumentFolder(shown.path().c_str());
  // The global may still hold the path of another test, and the assertion below would then pass
  // without any report having been shown.
  g_shownReport.clear();
  FillInMemory();
  EnterpriseData& object = window._org_v[0].zERA_v[0].OBJ;
  // FillInMemory gives the INN only to the set, while the report takes it from the object. The
  // workbook shows 005260000001 without the two padding zeros, as 5260000001.
  object.INN = "005260000001";
  object.OTP_v[0].PARAM.add_note(9, "Ошибка в ИНН: 0052", 0, CTime());
  D::Click(&window, IDC_IZX_REPORT);
  // The earlier viewer is put back before the first assertion, because a failed ASSERT leaves the
  // test at once and would leave RecordShown installed.
  SetDocumentViewer(previous);
  ASSERT_FALSE(g_shownReport.empty());
  ShownWorkbook book(g_shownReport);
  // Row 9 is the heading and row 10 the report; its three errors take rows 11 to 13 and the note
  // follows in row 14. Row 15 is empty because the reports without errors or notes add no lines.
  const std::pair<const char*, const char*> cells[] = {
      {"A9", "ИНН"},     {"A10", "5260000001"},   {"C10", "2023"},  {"D10", "4"},
      {"C11", "ОШИБКА:"}, {"D11", "первая"},      {"D13", "третья"}, {"D14", "Ошибка в ИНН: 0052"},
      {"A15", ""},       {"B4", "1"}};
  for (const auto& [cell, text] : cells) EXPECT_EQ(CellOf(book.sheet, cell), text) << cell;
  // The file system's name is taken as UTF-8 and converted, since the expected text is in the
  // program's cp1251.
  EXPECT_EQ(cp1251::FromUtf8(std::filesystem::path(g_shownReport).filename().string()),
            "Количество отчетов от " + std::string(CTime::GetCurrentTime().Format("%d.%m.%Y")) + ".xlsx")
      << "no days of the reports window";
}
