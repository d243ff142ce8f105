// Opening an enterprise through the main window: the INN field, the sites window, the
// expanded window with its captions, test pages through the page protocol, closing with
// and without saving, failed loads and saves, new sites and the site-file removal.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <map>

#include "app_test_support.h"
#include "inventory/stormwater/livn_section_rules.h"
#include "inventory/stormwater/windows/storm_windows.h"
#include "common/message_pump.h"
#include "common/number_format.h"
#include "model/enterprise_file.h"
#include "model/enterprise_register.h"
#include "payments/c_org.h"
#include "refbooks/coef_ref.h"
#include "platform/sys/file_system.h"
#include "platform/win/dialog_template.h"
#include "platform/win/screen_registry.h"
#include "ui/child_page_dlg.h"
#include "ui/dlg_number.h"
#include "workspace/fuel_grid_dlg.h"
#include "workspace/period_cells.h"
#include "workspace/sbros_dlg.h"
#include "workspace/workspace_host.h"
#include "workspace/workspace_page.h"

namespace {

using D = WinTestDriver;

const char kInn[] = "007707083893";  // passes the INN check
const char kAskSave[] = "Данные изменены.\n\nСохранить изменения?";
const char kNewSiteDone[] =
    "Выполнено создание новой промплощадки предприятия.\n\n- проверьте правильность используемых коэффициентов на "
    "закладке \"Общие сведения\"\n\n- перед началом ввода данных необходимо добавить отчетный период на закладке "
    "\"Отчеты\"";

// A workspace page that records what the protocol asks of it.
class TestPage : public CChildPageDlg, public WorkspacePage {
 public:
  explicit TestPage(UINT id, CWnd* parent) : templateId(id) { Create(IDD_EMPTY_PAGE, parent); }
  CWnd* PageWindow() override { return this; }
  void RefreshPage() override {
    ++refreshes;
    // The periods page makes the first period current.
    if (templateId == IDD_PAGE_PERIODS) g_CurPeriodIndex = g_CurEnterpriseFile.OBJ.OTP_v.empty() ? -1 : 0;
  }
  void LockPage(int value) override { lock = value; }
  void EnableRoleControls(bool e, bool b) override {
    edit = e;
    lockBoxes = b;
  }
  void EndGridEditing() override { ++editsEnded; }
  void FitPage(const CRect&) override { ++fits; }
  void ForgetPeriod() override { ++forgotten; }
  void RecalcRows() override { ++recalcs; }
  UINT templateId;
  int refreshes = 0, lock = -1, editsEnded = 0, forgotten = 0, fits = 0, recalcs = 0;
  bool edit = false, lockBoxes = false;
};

std::map<UINT, TestPage*>& Pages() {
  static std::map<UINT, TestPage*> pages;
  return pages;
}

template <UINT id>
std::unique_ptr<WorkspacePage> MakeTestPage(CWnd* parent) {
  auto page = std::make_unique<TestPage>(id, parent);
  Pages()[id] = page.get();
  return page;
}

// The periods, general and stationary pages, while the test runs.
class TestPages {
 public:
  // The stand-ins take the place of the pages' own makers, which come back afterwards.
  TestPages() {
    for (UINT id : kIds) kept_.emplace_back(id, FindWorkspacePageMaker(id));
    RegisterWorkspacePage(IDD_PAGE_PERIODS, MakeTestPage<IDD_PAGE_PERIODS>);
    RegisterWorkspacePage(IDD_PAGE_GENERAL, MakeTestPage<IDD_PAGE_GENERAL>);
    RegisterWorkspacePage(IDD_PAGE_STATIONARY, MakeTestPage<IDD_PAGE_STATIONARY>);
    RegisterWorkspacePage(IDD_PAGE_MOBILE, MakeTestPage<IDD_PAGE_MOBILE>);
    RegisterWorkspacePage(IDD_PAGE_DISCHARGE, MakeTestPage<IDD_PAGE_DISCHARGE>);
  }
  ~TestPages() {
    for (const auto& [id, maker] : kept_) RegisterWorkspacePage(id, maker);
    Pages().clear();
  }
  TestPage& operator[](UINT id) { return *Pages().at(id); }

 private:
  static constexpr UINT kIds[] = {IDD_PAGE_PERIODS, IDD_PAGE_GENERAL, IDD_PAGE_STATIONARY, IDD_PAGE_MOBILE,
                                  IDD_PAGE_DISCHARGE};
  std::vector<std::pair<UINT, WorkspacePageMaker>> kept_;
};

void LogIn(CVorunDlg& main, int role) {
  CString user, password;
  user.Format("Роль %d", role);
  password.Format("пароль %d", role);
  D::Choose(&main, IDC_USER_LIST, main.m_UserList.FindStringExact(-1, user));
  D::Type(&main, IDC_PASSWORD, password);
  D::Click(&main, IDC_LOGIN);
  ASSERT_TRUE(main.p_USER);
}

// The sites window chooses the site at the position of g_SiteList.
void ChooseSite(WinTestDriver& driver, size_t position) {
  driver.OnModal(IDD_SITES, [position](CDialog& sites) {
    g_CurEnterpriseFile.OBJ = g_SiteList.at(position);
    g_ChosenInn = g_SiteList[position].INN;
    g_ChosenSiteNo = g_SiteList[position].___I;
    sites.EndDialog(SITES_CHOSEN + static_cast<int>(position));
  });
}

std::string SitePath(const AppTree& tree, int site) {
  char name[32];
  std::snprintf(name, sizeof name, "%s_%04d.xml", kInn, site);
  return tree.folder() + "base/Data/" + name;
}

class OpenEnterprise : public ::testing::Test {
 protected:
  OpenEnterprise() {
    tree.WriteUsers();
    CreateFolderTree(_base_patch + "log\\");
    tree.WriteSite(kInn, 1, "Заря", {2023});
    tree.WriteSite(kInn, 2, "Заря-2", {2024});
  }
  AppTree tree;
  TestPages pages;
  WinTestDriver driver;
  MessageRecorder boxes;
};

TEST_F(OpenEnterprise, TheWholeRoadFromInnToSavedChange) {
  // The first site's legal requisites show in the second.
  EnterpriseFile first;
  ASSERT_TRUE(first.ReadEnterpriseXml(SitePath(tree, 1).c_str(), false));
  first.OBJ.YN = "ООО \"Заря\"";
  first.OBJ.ISR = "Исполнитель";
  first.path = SitePath(tree, 1).c_str();
  ASSERT_TRUE(first.SaveEnterpriseFile());
  RunMainWindow(driver, [&](CVorunDlg& main) {
    EXPECT_EQ(g_EnterpriseRegister.size(), 2u);
    LogIn(main, 1);
    D::Type(&main, IDC_INN, "7707083893");
    ChooseSite(driver, 1);
    D::Click(&main, IDC_SITES);
    // The field shows the 10-digit INN, not the padded file key.
    EXPECT_EQ(D::Text(&main, IDC_INN), "7707083893");
    EXPECT_EQ(main.p_USER->open_site, "007707083893_0002.xml");
    EXPECT_EQ(g_CurEnterpriseFile.OBJ.N, "Заря-2");
    EXPECT_EQ(g_CurEnterpriseFile.OBJ.YN, "ООО \"Заря\"");
    EXPECT_EQ(g_CurEnterpriseFile.OBJ.ISR, "Исполнитель");
    CRect window;
    main.GetWindowRect(&window);
    EXPECT_EQ(window.Height(), g_FullHeight);
    EXPECT_TRUE(main.m_Pages.IsWindowVisible());
    EXPECT_EQ(main.m_Pages.GetCurSel(), 1);
    EXPECT_EQ(D::Text(&main, IDC_SITES), "Закрыть");
    EXPECT_FALSE(main.m_Search.IsWindowEnabled());
    EXPECT_EQ(D::Text(&main, IDC_ENTERPRISE_CAPTION), "Заря-2 [пп № 2]\r\nАдрес Заря-2");
    EXPECT_EQ(D::Text(&main, IDC_PERIOD_CAPTION), "[*БЕЗ КОДА*] 2024 год, 1 кв.");
    EXPECT_EQ(pages[IDD_PAGE_GENERAL].refreshes, 1);
    EXPECT_EQ(pages[IDD_PAGE_PERIODS].refreshes, 1);

    // A change on a page, then the page protocol's refresh keeps it marked.
    g_CurEnterpriseFile.OBJ.T = "8-831-000-00-00";
    g_bDataChanged = 1;
    main._UpdatePages();
    EXPECT_EQ(g_bDataChanged, 1);
    g_CurEnterpriseFile.OBJ.OTP_v[0].ST.SS = 100;  // the amount changes: the save records it
    EXPECT_EQ(pages[IDD_PAGE_STATIONARY].refreshes, 1);
    EXPECT_EQ(pages[IDD_PAGE_PERIODS].refreshes, 1);  // not refreshed by the page update
    EXPECT_EQ(pages[IDD_PAGE_STATIONARY].lock, 0);
    EXPECT_TRUE(pages[IDD_PAGE_PERIODS].lockBoxes);

    // Leaving the stationary page ends its grid editing; leaving the general page does not.
    D::ClickTab(&main, IDC_PAGES, 2);
    EXPECT_EQ(pages[IDD_PAGE_STATIONARY].editsEnded, 0);
    D::ClickTab(&main, IDC_PAGES, 0);
    EXPECT_EQ(pages[IDD_PAGE_STATIONARY].editsEnded, 1);

    // "Закрыть": Cancel keeps everything open, Yes saves and closes.
    boxes.AnswerTo(kAskSave, IDCANCEL);
    D::Click(&main, IDC_SITES);
    EXPECT_EQ(main.p_USER->open_site, "007707083893_0002.xml");
    boxes.AnswerTo(kAskSave, IDYES);
    D::Click(&main, IDC_SITES);
    EXPECT_TRUE(main.p_USER->open_site.IsEmpty());
    EXPECT_EQ(g_bDataChanged, 0);
    EXPECT_TRUE(g_SiteList.empty());
    EXPECT_FALSE(main.m_Pages.IsWindowVisible());
    EXPECT_EQ(D::Text(&main, IDC_SITES), "Промплощадки");
    EXPECT_GE(pages[IDD_PAGE_STATIONARY].forgotten, 1);
    main.GetWindowRect(&window);
    EXPECT_EQ(window.Height(), g_CollapsedHeight);

    // Reopened: the change is there, saved once with its history entry.
    ChooseSite(driver, 1);
    D::Click(&main, IDC_SITES);
    EXPECT_EQ(g_CurEnterpriseFile.OBJ.T, "8-831-000-00-00");
    ASSERT_EQ(g_CurEnterpriseFile.history.size(), 1u);
    EXPECT_EQ(g_CurEnterpriseFile.history[0].C, 2);
    EXPECT_EQ(g_CurEnterpriseFile.history[0].U, 11);
    EXPECT_EQ(g_CurEnterpriseFile.history[0].Y, 2024);
  });
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{kAskSave, kAskSave}));
  EXPECT_EQ(driver.Leftovers(), "");
}

// The period caption stands beside the tab row at any width; the tabs scroll within the
// row that is left, the last of them shown there.
TEST_F(OpenEnterprise, ThePeriodCaptionLeavesTheTabsReachable) {
  RunMainWindow(driver, [&](CVorunDlg& main) {
    LogIn(main, 1);
    D::Type(&main, IDC_INN, kInn);
    ChooseSite(driver, 1);
    D::Click(&main, IDC_SITES);
    CRect window;
    main.GetWindowRect(&window);
    for (int width : {static_cast<int>(window.Width()), 420}) {
      main.SetWindowPos(nullptr, 0, 0, width, window.Height(), SWP_NOMOVE | SWP_NOZORDER);
      D::Pump();
      CRect caption, tabs;
      main.m_PeriodCaption.GetWindowRect(&caption);
      main.m_Pages.GetWindowRect(&tabs);
      EXPECT_LE(caption.right, tabs.right) << width;
      // The last tab, made current, lies in the row that the caption leaves.
      main.m_Pages.SetCurSel(main.m_Pages.GetItemCount() - 1);
      D::Pump();
      CRect last;
      main.m_Pages.GetItemRect(main.m_Pages.GetCurSel(), &last);
      EXPECT_LE(tabs.left + last.right, caption.left) << width;
    }
    boxes.AnswerTo(kAskSave, IDNO);
    D::Click(&main, IDC_SITES);
  });
}

// The period caption holds its whole text on its one line, whatever the object code:
// a real code, the placeholder typed as the code, or none.
TEST_F(OpenEnterprise, ThePeriodCaptionHoldsItsWholeText) {
  for (const char* code : {"22-0152-001234-П", "АА-0000-000000-П", ""}) {
    EnterpriseFile site;
    ASSERT_TRUE(site.ReadEnterpriseXml(SitePath(tree, 2).c_str(), false));
    site.OBJ.KO = code;
    site.path = SitePath(tree, 2).c_str();
    ASSERT_TRUE(site.SaveEnterpriseFile());
    RunMainWindow(driver, [&](CVorunDlg& main) {
      LogIn(main, 1);
      D::Type(&main, IDC_INN, kInn);
      ChooseSite(driver, 1);
      D::Click(&main, IDC_SITES);
      D::Pump();
      CString text;
      main.m_PeriodCaption.GetWindowText(text);
      EXPECT_NE(text.Find(code), -1) << text.GetString();
      CRect client;
      main.m_PeriodCaption.GetClientRect(&client);
      CFont font;
      font.CreateFontIndirect(&main.m_PeriodCaption.FontDescription());
      CDC measure;
      measure.SelectObject(&font);
      CRect need(0, 0, client.Width(), 0);
      measure.DrawText(text, &need, DT_CALCRECT | DT_WORDBREAK | DT_LEFT);
      EXPECT_LE(need.Height(), client.Height()) << code;
      EXPECT_LE(need.Width(), client.Width()) << code;
      boxes.AnswerTo(kAskSave, IDNO);
      D::Click(&main, IDC_SITES);
    });
  }
}

TEST_F(OpenEnterprise, NoDiscardsTheChangesAndCancellingTheSitesWindowOpensNothing) {
  const std::string before = ReadBytes(SitePath(tree, 1));
  RunMainWindow(driver, [&](CVorunDlg& main) {
    LogIn(main, 3);
    D::Retype(&main, IDC_INN, kInn);
    driver.OnModal(IDD_SITES, [](CDialog& sites) {
      g_SiteList.clear();
      sites.EndDialog(-1);
    });
    D::Click(&main, IDC_SITES);
    EXPECT_TRUE(main.p_USER->open_site.IsEmpty());
    EXPECT_TRUE(g_SiteList.empty());
    ChooseSite(driver, 0);
    D::Click(&main, IDC_SITES);
    g_CurEnterpriseFile.OBJ.N = "Другое";
    g_bDataChanged = 1;
    boxes.AnswerTo(kAskSave, IDNO);
    D::Click(&main, IDC_SITES);
    EXPECT_TRUE(main.p_USER->open_site.IsEmpty());
    EXPECT_EQ(g_bDataChanged, 0);
  });
  EXPECT_EQ(ReadBytes(SitePath(tree, 1)), before);
}

// A save that would drop the enterprise's name asks first; "Нет" keeps the file.
TEST_F(OpenEnterprise, SavingWithoutANameAsksFirst) {
  const char kAskNoName[] = "Не указано наименование предприятия.\n\nСохранить данные без наименования?";
  const std::string before = ReadBytes(SitePath(tree, 1));
  RunMainWindow(driver, [&](CVorunDlg& main) {
    LogIn(main, 1);
    D::Retype(&main, IDC_INN, kInn);
    ChooseSite(driver, 0);
    D::Click(&main, IDC_SITES);
    g_CurEnterpriseFile.OBJ.YN.Empty();
    g_CurEnterpriseFile.OBJ.N.Empty();
    g_bDataChanged = 1;
    boxes.AnswerTo(kAskNoName, IDNO);
    EXPECT_FALSE(main._SaveData());
    EXPECT_EQ(boxes.texts.back(), kAskNoName);
    EXPECT_EQ(g_bDataChanged, 1);
    EXPECT_EQ(ReadBytes(SitePath(tree, 1)), before);
    boxes.AnswerTo(kAskNoName, IDYES);
    EXPECT_TRUE(main._SaveData());
    EXPECT_EQ(g_bDataChanged, 0);
    EXPECT_NE(ReadBytes(SitePath(tree, 1)), before);
  });
}

TEST_F(OpenEnterprise, AFailedSaveKeepsTheEnterpriseOpenAndAFailedLoadOpensNothing) {
  RunMainWindow(driver, [&](CVorunDlg& main) {
    LogIn(main, 1);
    D::Retype(&main, IDC_INN, kInn);
    ChooseSite(driver, 0);
    D::Click(&main, IDC_SITES);
    ASSERT_EQ(main.p_USER->open_site, "007707083893_0001.xml");
    const std::string before = ReadBytes(SitePath(tree, 1));
    // The file's place is taken by a folder: the save fails.
    g_CurEnterpriseFile.path = _base_patch + "blocked\\x.xml";
    WriteBytes(tree.folder() + "base/Data/blocked", "a file, not a folder");
    g_bDataChanged = 1;
    boxes.AnswerTo(kAskSave, IDYES);
    D::Click(&main, IDC_SITES);
    EXPECT_EQ(boxes.texts.back(), "Ошибка записи файла!\n\n" + ShownPath(g_CurEnterpriseFile.path).str());
    EXPECT_EQ(main.p_USER->open_site, "007707083893_0001.xml");
    EXPECT_EQ(g_bDataChanged, 1);
    EXPECT_TRUE(main.m_Pages.IsWindowVisible());
    EXPECT_EQ(ReadBytes(SitePath(tree, 1)), before);
    boxes.AnswerTo(kAskSave, IDNO);
    D::Click(&main, IDC_SITES);

    // A site file damaged after the listing: the message, and no enterprise open.
    driver.OnModal(IDD_SITES, [&](CDialog& sites) {
      WriteBytes(SitePath(tree, 2), "<VORUN");
      g_CurEnterpriseFile.OBJ = g_SiteList.at(1);
      sites.EndDialog(SITES_CHOSEN + 1);
    });
    D::Click(&main, IDC_SITES);
    EXPECT_EQ(boxes.texts.back(), "Ошибка загрузки файла");
    EXPECT_TRUE(main.p_USER->open_site.IsEmpty());
    EXPECT_TRUE(g_SiteList.empty());
    EXPECT_FALSE(main.m_Pages.IsWindowVisible());
    EXPECT_EQ(ReadBytes(SitePath(tree, 2)), "<VORUN");
  });
}

TEST_F(OpenEnterprise, InnFieldChecks) {
  RunMainWindow(driver, [&](CVorunDlg& main) {
    main.OnBtnSites();  // nobody logged in
    LogIn(main, 1);
    main.m_Inn.SetFocus();
    // Typed whole without a box; cut when it is used.
    D::Type(&main, IDC_INN, "1234567890123");
    EXPECT_EQ(D::Text(&main, IDC_INN), "1234567890123");
    EXPECT_EQ(boxes.texts.size(), 1u);
    boxes.AnswerTo("Введенный ИНН не КОРРЕКТЕН!\n\nОтменить операцию?", IDYES);
    D::Click(&main, IDC_SITES);
    EXPECT_EQ(D::Text(&main, IDC_INN), "123456789012");
    main.m_Inn.SetWindowText("12a4");
    D::Click(&main, IDC_SITES);
    EXPECT_TRUE(main.p_USER->open_site.IsEmpty());
    // An empty field is the key of zeros: it fails the check, Yes cancels.
    main.m_Inn.SetWindowText("");
    boxes.AnswerTo("Введенный ИНН не КОРРЕКТЕН!\n\nОтменить операцию?", IDYES);
    D::Click(&main, IDC_SITES);
    EXPECT_EQ(D::Text(&main, IDC_INN), "0000000000");
  });
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"No user!!", "ИНН больше 12 знаков!\nСокращаем до 12.",
                                                   "Введенный ИНН не КОРРЕКТЕН!\n\nОтменить операцию?",
                                                   "Введенный номер ИНН содержин недопустимые символы!",
                                                   "Введенный ИНН не КОРРЕКТЕН!\n\nОтменить операцию?"}));
  EXPECT_FALSE(FileExists(_base_patch + "000000000000_0000.xml"));
}

// The screens check sees the new-enterprise prompt as the user does. With the number
// dialog's first prompt rectangle (187x51 dialog units above the field) the bounds' last
// line lay under the field, and the check names the prompt; in today's rectangle it fits.
TEST_F(OpenEnterprise, TheScreensCheckFailsTheSitePromptInTheFirstNumberDialog) {
  std::vector<CString> today, first;
  RunMainWindow(driver, [&](CVorunDlg& main) {
    LogIn(main, 1);
    D::Type(&main, IDC_INN, "520000001");
    boxes.AnswerTo("Введенный ИНН не КОРРЕКТЕН!\n\nОтменить операцию?", IDNO);
    driver.OnModal(IDD_NUMBER, [&](CDialog& ask) {
      today = FindClippedTexts(&ask);
      ask.GetDlgItem(IDC_NUMBER_PROMPT)->MoveWindow(DialogUnitsToPixels(GetDialogBaseUnits("MS Sans Serif", 8), 3, 3, 187, 51));
      first = FindClippedTexts(&ask);
      ask.EndDialog(-1);
    });
    D::Click(&main, IDC_SITES);
  });
  EXPECT_TRUE(today.empty()) << (today.empty() ? "" : today[0].GetString());
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].Left(9), "id 1057 \"");
  EXPECT_NE(first[0].Find("- до 1000"), -1) << first[0].GetString();
}

TEST_F(OpenEnterprise, NewEnterpriseAndNewSites) {
  RunMainWindow(driver, [&](CVorunDlg& main) {
    LogIn(main, 1);
    // A new enterprise: 9 digits padded, the number asked, the file made, the register told.
    D::Type(&main, IDC_INN, "520000001");
    boxes.AnswerTo("Введенный ИНН не КОРРЕКТЕН!\n\nОтменить операцию?", IDNO);
    driver.OnModal(IDD_NUMBER, [](CDialog& ask) { ask.EndDialog(0); });
    D::Click(&main, IDC_SITES);
    EXPECT_EQ(main.p_USER->open_site, "000520000001_0000.xml");
    EXPECT_TRUE(FileExists(_base_patch + "000520000001_0000.xml"));
    EXPECT_EQ(g_EnterpriseRegister.back().INN, "000520000001");
    EXPECT_EQ(g_CurEnterpriseFile.OBJ.bMainSite, 1);
    EXPECT_EQ(D::Text(&main, IDC_ENTERPRISE_CAPTION), "\r\n");
    EXPECT_EQ(D::Text(&main, IDC_PERIOD_CAPTION), "Период: отсутствует");
    EXPECT_EQ(pages[IDD_PAGE_STATIONARY].lock, 1);  // no period: read-only
    D::Click(&main, IDC_SITES);

    // A new site of an existing enterprise: a number in use is refused.
    D::Retype(&main, IDC_INN, kInn);
    driver.OnModal(IDD_SITES, [](CDialog& sites) { sites.EndDialog(3); });
    driver.OnModal(IDD_NUMBER, [](CDialog& ask) { ask.EndDialog(2); });
    D::Click(&main, IDC_SITES);
    EXPECT_TRUE(main.p_USER->open_site.IsEmpty());
    EXPECT_EQ(boxes.texts.back(), "Промплощадка с заданным номером уже существует.");

    // A number free in the list but whose file exists: the register is rebuilt.
    WriteBytes(SitePath(tree, 5), "<VORUN/>");
    D::Retype(&main, IDC_INN, kInn);
    driver.OnModal(IDD_SITES, [](CDialog& sites) { sites.EndDialog(3); });
    driver.OnModal(IDD_NUMBER, [](CDialog& ask) { ask.EndDialog(5); });
    const size_t registered = g_EnterpriseRegister.size();
    D::Click(&main, IDC_SITES);
    EXPECT_EQ(boxes.texts.back(),
              "Промплощадка с заданным номером уже существует!\nБаза автоматически переиндексирована.\n\nПовторите "
              "создание площадки.");
    EXPECT_EQ(g_EnterpriseRegister.size(), registered + 1);  // rebuilt: the file of 5 is listed

    D::Retype(&main, IDC_INN, kInn);
    driver.OnModal(IDD_SITES, [](CDialog& sites) { sites.EndDialog(3); });
    driver.OnModal(IDD_NUMBER, [](CDialog& ask) { ask.EndDialog(3); });
    D::Click(&main, IDC_SITES);
    EXPECT_EQ(main.p_USER->open_site, "007707083893_0003.xml");
    EXPECT_EQ(g_CurEnterpriseFile.OBJ.bMainSite, 0);
    EXPECT_EQ(boxes.texts.back(), kNewSiteDone);
    EXPECT_EQ(D::Text(&main, IDC_ENTERPRISE_CAPTION), " [пп № 3]\r\n");
  });
  EXPECT_EQ(driver.Leftovers(), "");
}

TEST_F(OpenEnterprise, ANewEnterpriseTakesTheBuildsCodesAndItsPayerFile) {
  C_org payer;
  payer.INN = "007702070139";
  payer.N = "ПАО \"Луч\"";
  payer.A = "г. Москва, ул. Правды, 1";
  payer._A = "г. Бор, ул. Новая, 2";
  payer.T = "111";
  payer._T = "222";
  ASSERT_TRUE(payer.Save());
  RunMainWindow(driver, [&](CVorunDlg& main) {
    _KOEF_DEFAULT.d_ter_rtn = "Волжское МУ";
    _KOEF_DEFAULT.d_oktmo = "22701000";
    _KOEF_DEFAULT.d_okato_reg = 52;
    LogIn(main, 1);
    D::Type(&main, IDC_INN, "7702070139");
    driver.OnModal(IDD_NUMBER, [](CDialog& ask) { ask.EndDialog(1); });
    D::Click(&main, IDC_SITES);
    ASSERT_EQ(main.p_USER->open_site, "007702070139_0001.xml");
    const EnterpriseData& site = g_CurEnterpriseFile.OBJ;
    EXPECT_EQ(site.RN, "Волжское МУ");
    EXPECT_EQ(site.M, "22701000");
    EXPECT_EQ(site.S, 52);
    EXPECT_EQ(site.YN, "ПАО \"Луч\"");
    EXPECT_EQ(site.N, "ПАО \"Луч\"");
    EXPECT_EQ(site.YA, "г. Москва, ул. Правды, 1");
    EXPECT_EQ(site.A, "г. Бор, ул. Новая, 2");
    EXPECT_EQ(site.T, "222");
  });
  _KOEF_DEFAULT = KoefDefault();
}

TEST_F(OpenEnterprise, ANewSiteWhoseSaveFailsStaysOutOfTheRegister) {
  RunMainWindow(driver, [&](CVorunDlg& main) {
    LogIn(main, 1);
    // A dangling link stands where the file would go: the save refuses to write through it.
    const std::string target = tree.folder() + "base/Data/000520000001_0007.xml";
    ASSERT_EQ(symlink((tree.folder() + "nowhere.xml").c_str(), target.c_str()), 0);
    const size_t registered = g_EnterpriseRegister.size();
    D::Type(&main, IDC_INN, "000520000001");
    boxes.AnswerTo("Введенный ИНН не КОРРЕКТЕН!\n\nОтменить операцию?", IDNO);
    driver.OnModal(IDD_NUMBER, [](CDialog& ask) { ask.EndDialog(7); });
    D::Click(&main, IDC_SITES);
    EXPECT_EQ(boxes.texts.back(), "Ошибка записи файла!\n\n" + ShownPath(target.c_str()).str());
    EXPECT_EQ(g_EnterpriseRegister.size(), registered);
    EXPECT_TRUE(main.p_USER->open_site.IsEmpty());
  });
}

// A site's file goes only when the check accepts it as read again under its lock; its
// register record goes with the file, also with one already gone.
TEST_F(OpenEnterprise, RemovingASiteFileDropsItsRecordOnlyWhenTheFileGoes) {
  RunMainWindow(driver, [&](CVorunDlg& main) {
    ASSERT_EQ(g_EnterpriseRegister.size(), 2u);
    g_EnterpriseRegister[1].INN = "7707083893";  // stored without leading zeros
    int32_t judged = 0;
    const auto keep = [&judged](const EnterpriseFile& fresh) {
      judged = fresh.OBJ.___I;
      return false;
    };
    EXPECT_EQ(main._DeleteSiteFile(kInn, 2, keep), SiteAside::refused);
    EXPECT_EQ(judged, 2);
    EXPECT_TRUE(FileExists(SitePath(tree, 2).c_str()));
    EXPECT_EQ(g_EnterpriseRegister.size(), 2u);
    const auto any = [](const EnterpriseFile&) { return true; };
    EXPECT_EQ(main._DeleteSiteFile(kInn, 2, any), SiteAside::done);
    EXPECT_FALSE(FileExists(SitePath(tree, 2).c_str()));
    EXPECT_TRUE(FileExists(SitePath(tree, 1).c_str()));
    ASSERT_EQ(g_EnterpriseRegister.size(), 1u);
    EXPECT_EQ(g_EnterpriseRegister[0].___I, 1);
    ASSERT_TRUE(DeleteFileAt(SitePath(tree, 1).c_str()));
    EXPECT_EQ(main._DeleteSiteFile(kInn, 1, any), SiteAside::gone);
    EXPECT_TRUE(g_EnterpriseRegister.empty());
  });
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(OpenEnterprise, ThePeriodsPageRecalculatesTheSectionPagesItNames) {
  RunMainWindow(driver, [&](CVorunDlg&) {
    ASSERT_TRUE(g_WorkspaceHost);
    g_WorkspaceHost->RecalcSectionPages(kRecalcStationary);
    EXPECT_EQ(pages[IDD_PAGE_STATIONARY].recalcs, 1);
    g_WorkspaceHost->RecalcSectionPages(kRecalcWaste | kRecalcDischarge);
    EXPECT_EQ(pages[IDD_PAGE_STATIONARY].recalcs, 1);
    EXPECT_EQ(pages[IDD_PAGE_GENERAL].recalcs, 0);
  });
}

std::vector<std::string> TabTitles(CVorunDlg& main) {
  std::vector<std::string> titles;
  for (int i = 0; i < main.m_Pages.GetItemCount(); ++i) {
    char text[64] = "";
    TCITEM tab;
    tab.mask = TCIF_TEXT;
    tab.pszText = text;
    tab.cchTextMax = sizeof text;
    main.m_Pages.GetItem(i, &tab);
    titles.push_back(text);
  }
  return titles;
}

TEST_F(OpenEnterprise, PagesAreBuiltInTabOrderBehindTheirSwitchesAndFittedAbove200) {
  RunMainWindow(driver, [&](CVorunDlg& main) {
    EXPECT_EQ(TabTitles(main),
              (std::vector<std::string>{"Отчеты", "Общие сведения", "1. Стационарные", "2. Сбросы", "3. Отходы"}));
    EXPECT_EQ(Pages().count(IDD_PAGE_MOBILE), 0u);
    const int fits = pages[IDD_PAGE_STATIONARY].fits;
    main.SendMessage(WM_SIZE, 0, MAKELPARAM(600, 200));
    EXPECT_EQ(pages[IDD_PAGE_STATIONARY].fits, fits);
    main.SendMessage(WM_SIZE, 0, MAKELPARAM(600, 201));
    EXPECT_EQ(pages[IDD_PAGE_STATIONARY].fits, fits + 1);
    EXPECT_EQ(pages[IDD_PAGE_GENERAL].fits, 0);  // the general page has no grid
  });
  WriteBytes(tree.dir.file("vorun.ini"), "[PAGES]\nmobile=1\n");
  RunMainWindow(driver, [&](CVorunDlg& main) {
    EXPECT_EQ(TabTitles(main),
              (std::vector<std::string>{"Отчеты", "Общие сведения", "1. Стационарные", "1.1 Передвижные",
                                        "2. Сбросы", "3. Отходы"}));
  });
  g_bMobilePage = false;
}

// The section pages themselves in the main window: the discharges page shows the opened
// period's rows and writes its total into the periods list; the mobile page exists only
// behind its switch.
TEST(SectionPages, DischargesShowTheOpenedPeriodAndTheMobilePageWaitsForItsSwitch) {
  AppTree tree;
  tree.WriteUsers();
  CreateFolderTree(_base_patch + "log\\");
  tree.WriteSite(kInn, 1, "Заря", {2020});
  EnterpriseFile site;
  ASSERT_TRUE(site.ReadEnterpriseXml(SitePath(tree, 1).c_str(), false));
  for (int code : {7, 2}) {
    DischargeRow row;
    row.NV = 1;
    row.C = code;
    row.M = 1;
    site.OBJ.OTP_v[0].VD.rows.push_back(row);
  }
  site.path = SitePath(tree, 1).c_str();
  ASSERT_TRUE(site.SaveEnterpriseFile());
  WinTestDriver driver;
  MessageRecorder boxes;
  g_bBatchMode = 1;  // the example site has no region for its coefficients
  for (const bool mobile : {false, true}) {
    if (mobile) WriteBytes(tree.dir.file("vorun.ini"), "[PAGES]\nmobile=1\n");
    RunMainWindow(driver, [&](CVorunDlg& main) {
      LogIn(main, 1);
      D::Retype(&main, IDC_INN, kInn);
      ChooseSite(driver, 0);
      D::Click(&main, IDC_SITES);
      ASSERT_EQ(g_CurPeriodIndex, 0);
      EXPECT_EQ(main.FindPage(IDD_PAGE_MOBILE) != nullptr, mobile);
      WorkspacePage* page = main.FindPage(IDD_PAGE_DISCHARGE);
      ASSERT_TRUE(page);
      auto* discharges = dynamic_cast<CSbrosDlg*>(page->PageWindow());
      ASSERT_TRUE(discharges);
      EXPECT_EQ(discharges->m_Grid.GetRowCount(), 2);
      EXPECT_EQ(g_CurEnterpriseFile.OBJ.OTP_v[0].VD.rows[0].C, 2);  // sorted
      EXPECT_EQ(g_bDataChanged, 0);
      const DischargeBlock& block = g_CurEnterpriseFile.OBJ.OTP_v[0].VD;
      CListCtrl* list = g_WorkspaceHost->PeriodList();
      ASSERT_TRUE(list);
      EXPECT_EQ(list->GetItemText(0, kColDischarge), FormatMoney(block.SL + block.SV + block.SS));
      // The periods page has the discharges recalculated after a change of the period.
      list->SetItemText(0, kColDischarge, "x");
      g_WorkspaceHost->RecalcSectionPages(kRecalcDischarge);
      EXPECT_EQ(list->GetItemText(0, kColDischarge), FormatMoney(block.SL + block.SV + block.SS));
      EXPECT_EQ(g_bDataChanged, 1);
      if (mobile) {
        EXPECT_TRUE(dynamic_cast<CFuelGridDlg*>(main.FindPage(IDD_PAGE_MOBILE)->PageWindow()));
      }
    });
  }
  g_bBatchMode = 0;
  g_bMobilePage = false;
}

// The storm-water page is there only behind its switch; a new period reaches it through
// the host and gets a permit over the whole period.
TEST(SectionPages, StormWaterPageBehindItsSwitchTakesANewPeriod) {
  AppTree tree;
  tree.WriteUsers();
  CreateFolderTree(_base_patch + "log\\");
  tree.WriteSite(kInn, 1, "Заря", {2020});
  InstallStormWindows();
  WinTestDriver driver;
  MessageRecorder boxes;
  g_bBatchMode = 1;
  for (const bool storm : {false, true}) {
    if (storm) WriteBytes(tree.dir.file("vorun.ini"), "[PAGES]\nstorm=1\n");
    RunMainWindow(driver, [&](CVorunDlg& main) {
      LogIn(main, 1);
      D::Retype(&main, IDC_INN, kInn);
      ChooseSite(driver, 0);
      D::Click(&main, IDC_SITES);
      const std::vector<std::string> titles = TabTitles(main);
      EXPECT_EQ(std::count(titles.begin(), titles.end(), "2.1 Ливневка"), storm ? 1 : 0);
      ASSERT_EQ(main.FindPage(IDD_PAGE_STORM) != nullptr, storm);
      if (!storm) return;
      ASSERT_EQ(g_CurPeriodIndex, 0);
      const PeriodData& period = g_CurEnterpriseFile.OBJ.OTP_v[0];
      EXPECT_EQ(period.LV.R, 0);
      g_WorkspaceHost->PeriodCreated();
      CTime start, end;
      WholePeriodDates(period.Y, period.K, start, end);
      EXPECT_EQ(period.LV.R, 1);
      EXPECT_EQ(period.LV.RS, start);
      EXPECT_EQ(period.LV.RE, end);
    });
  }
  g_bBatchMode = 0;
  g_bStormPage = false;
}

}  // namespace
