// The rights of the main window's further commands over every role and nobody logged
// in, each cell the refusal shown or "opens"; group processing while an enterprise is open.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "app/main_commands.h"
#include "app/vorun_app.h"
#include "exchange/windows/dlg_exchange_xml.h"
#include "payments/windows/dlg_egrul_import.h"
#include "platform/sys/file_system.h"
#include "app_test_support.h"
#include "ui/debug_dlg.h"

namespace {

using D = WinTestDriver;

// Sends the main window's button, menu and system commands and compares what each user gets with a
// table of rights. RegisterTestWindows puts recorders in the place of the real windows, Issue
// sends one command, and Opened reads the outcome from the recorder, the driver or the debug
// window. These sources keep their state between commands, so the table test clears or counts them
// before each one. The later tests cover an open enterprise, two real windows and a repeated debug
// command.
const char kOpens[] = "opens";

enum Kind { kButton, kMenuCommand, kSystemCommand };

struct Row {
  unsigned id;
  Kind kind;
  // The index is the table test's `who`: 0 is nobody, and n is g_Users.users[n - 1], so cells[3]
  // belongs to users[2].
  const char* cells[6];  // nobody, roles 1 to 5
};

// "" is a refusal without a message.
const Row kTable[] = {
    {IDC_BTN_REFBOOKS, kButton, {kNeedLogin, kOpens, kOpens, kOpens, kOpens, kOpens}},
    {IDC_BTN_EXCHANGE, kButton, {kNeedLogin, kOpens, kOpens, kRights, kRights, kRights}},
    {IDC_BTN_REGISTRY, kButton, {kNeedLogin, kOpens, kOpens, kOpens, kOpens, kOpens}},
    {IDC_BTN_MENU, kButton, {kNeedLogin, kOpens, kOpens, kOpens, kOpens, kOpens}},
    {IDC_BTN_IMPORT, kButton, {kNeedLogin, kOpens, kOpens, kOpens, kOpens, kOpens}},
    {ID_MENU_SUFD, kMenuCommand, {kRights, kOpens, kOpens, kRights, kRights, kRights}},
    {ID_MENU_DOC_REPORTS, kMenuCommand, {kRights, kOpens, kOpens, kOpens, kOpens, kOpens}},
    {ID_MENU_CONTRACT_REPORTS, kMenuCommand, {kNeedLogin, kOpens, kOpens, kOpens, kOpens, kOpens}},
    {ID_MENU_GROUP, kMenuCommand, {kRights, kOpens, kOpens, kOpens, kOpens, kOpens}},
    {ID_MENU_EGRUL, kMenuCommand, {kNeedLogin, kOpens, kRights, kRights, kRights, kRights}},
    {ID_MENU_DEBUG, kMenuCommand, {kNeedLogin, kOpens, kOpens, kOpens, kOpens, kOpens}},
    {IDM_ABOUTBOX, kSystemCommand, {kOpens, kOpens, kOpens, kOpens, kOpens, kOpens}},
    {IDM_ADMIN, kSystemCommand, {kRights, kOpens, kOpens, kOpens, kOpens, kOpens}},
    {IDM_GROUP, kSystemCommand, {kRights, kOpens, kOpens, kOpens, kOpens, kOpens}},
    {IDM_IMPORT_XML, kSystemCommand, {"", kOpens, kRights, kOpens, kRights, kRights}},
};

// Opened takes a non-null p_DebugDlg as success, so a window left from an earlier cell would hide
// a refusal. With no debug window the cast gives null and nothing happens.
void CloseDebugWindow() {
  if (auto* debug = dynamic_cast<CDebugDlg*>(p_DebugDlg)) debug->DestroyWindow();
}

// The test windows of the commands whose windows other parts provide: each records its
// command. Group processing is one window for the menu and the system command.
std::vector<unsigned> opened;
// Each lambda captures its id by value, because it runs long after the loop variable is gone.
// IDM_GROUP is absent on purpose: it must arrive at the window registered for ID_MENU_GROUP. The
// menu button, the debug command and the about box keep their own behaviour, which Opened detects
// in other ways.
void RegisterTestWindows() {
  for (unsigned id : {IDC_BTN_REFBOOKS, IDC_BTN_EXCHANGE, IDC_BTN_REGISTRY, IDC_BTN_IMPORT, ID_MENU_SUFD,
                      ID_MENU_DOC_REPORTS, ID_MENU_CONTRACT_REPORTS, ID_MENU_GROUP, ID_MENU_EGRUL, IDM_ADMIN,
                      IDM_IMPORT_XML})
    SetCommandWindow(id, [id] { opened.push_back(id); });
}

// The kind picks the route, since a system command comes as WM_SYSCOMMAND and a menu command as
// WM_COMMAND. Messages still queued are handled before the caller looks at the result.
void Issue(CVorunDlg& main, const Row& row) {
  if (row.kind == kButton) D::Click(&main, static_cast<int>(row.id));
  if (row.kind == kMenuCommand) main.SendMessage(WM_COMMAND, row.id);
  if (row.kind == kSystemCommand) main.SendMessage(WM_SYSCOMMAND, row.id);
  D::Pump();
}

// Whether the command's window came up.
bool Opened(const Row& row, const WinTestDriver& driver, size_t menus, size_t modals) {
  if (row.id == IDC_BTN_MENU) return driver.menusShown.size() > menus;
  if (row.id == ID_MENU_DEBUG) return p_DebugDlg != nullptr;
  if (row.id == IDM_ABOUTBOX) return driver.modalTemplates.size() > modals;
  // A system IDM_GROUP is recorded as ID_MENU_GROUP; any other command is recorded under its own
  // id.
  const unsigned expected = row.id == IDM_GROUP ? unsigned(ID_MENU_GROUP) : row.id;
  // Exactly one record is required, so a command that opens its window twice, or opens another
  // one, does not count as opened.
  return opened.size() == 1 && opened[0] == expected;
}

TEST(MainCommands, RightsOverRolesAndNobody) {
  AppTree tree;
  tree.WriteUsers();
  // "R" reads stuff.xml before the registry.
  WriteBytes(NativePath(_sprav_patch + "stuff.xml"), ReadBytes(FixturePath("") + "../../data/base/sprav/stuff.xml"));
  RegisterTestWindows();
  WinTestDriver driver;
  MessageRecorder boxes;
  RunMainWindow(driver, [&](CVorunDlg& main) {
    for (const Row& row : kTable) {
      for (int who = 0; who <= 5; ++who) {
        // The user is set directly, without the login controls, so one window serves every cell.
        main.p_USER = who == 0 ? nullptr : &g_Users.users[who - 1];
        boxes.texts.clear();
        opened.clear();
        CloseDebugWindow();
        // The answer has to be in place before the click, because the menu is shown while the
        // click is being handled.
        if (row.id == IDC_BTN_MENU) driver.ChooseNextMenuCommand(0);
        // The driver's lists grow over the whole run, so only growth past these counts shows that
        // this command opened something.
        const size_t menus = driver.menusShown.size(), modals = driver.modalTemplates.size();
        Issue(main, row);
        const bool opens = Opened(row, driver, menus, modals);
        // An opened window takes precedence over a message, which is why the boxes are checked
        // again below. For ID_MENU_EGRUL, role 2 gives kRights; for IDM_IMPORT_XML, nobody gives
        // the empty text.
        const std::string cell = opens ? kOpens : boxes.texts.empty() ? "" : boxes.texts.front();
        EXPECT_EQ(cell, row.cells[who]) << "command " << row.id << ", user " << who;
        if (opens) {
          EXPECT_TRUE(boxes.texts.empty()) << "command " << row.id;
        }
      }
    }
    main.p_USER = nullptr;
    // "m" opens its menu under the button.
    CRect button;
    main.GetDlgItem(IDC_BTN_MENU)->GetWindowRect(&button);
    for (const POINT& at : driver.menuPoints) {
      EXPECT_EQ(at.x, button.left);
      EXPECT_EQ(at.y, button.bottom);
    }
  });
  CloseDebugWindow();
  // Nobody is refused and the five roles each open the menu once, which makes at least five.
  EXPECT_TRUE(driver.menusShown.size() >= 5u);
  ASSERT_FALSE(driver.menusShown.empty());
  EXPECT_EQ(driver.menusShown.front(),
            (std::vector<CString>{"Документы СУФД", "", "Отчеты: Документы", "", "Отчеты: Договоры", "",
                                  "Групповые обработки", "", "Импорт ЕГРЮЛ", "", "Отладка"}));
}

TEST(MainCommands, GroupProcessingWaitsUntilTheEnterpriseIsClosed) {
  AppTree tree;
  tree.WriteUsers();
  RegisterTestWindows();
  WinTestDriver driver;
  MessageRecorder boxes;
  RunMainWindow(driver, [&](CVorunDlg& main) {
    main.p_USER = &g_Users.users[3];  // role 4, no unsaved data
    // One empty entry in g_SiteList is enough to count as an open enterprise; no site file is
    // read.
    g_SiteList.resize(1);
    opened.clear();
    main.SendMessage(WM_COMMAND, ID_MENU_GROUP);
    main.SendMessage(WM_SYSCOMMAND, IDM_GROUP);
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{kCloseBasesFirst, kCloseBasesFirst}));
    EXPECT_TRUE(opened.empty());
    // Closing empties g_SiteList, the very condition that refused the command, so the same menu
    // command then reaches its window.
    main._CloseEnterprise();
    EXPECT_TRUE(g_SiteList.empty());
    main.SendMessage(WM_COMMAND, ID_MENU_GROUP);
    EXPECT_EQ(opened, std::vector<unsigned>{ID_MENU_GROUP});
    main.p_USER = nullptr;
  });
}

// "X" opens the data-exchange window over the whole base: no registry row.
TEST(MainCommands, ExchangeOpensTheDataExchangeWindowForTheWholeBase) {
  AppTree tree;
  tree.WriteUsers();
  RegisterExchangeWindows();
  WinTestDriver driver;
  MessageRecorder boxes;
  // The handler is registered before the click because a modal window holds the caller until it
  // ends; EndDialog lets the click return.
  driver.OnModal(IDD_EXCHANGE_XML, [](CDialog& exchange) {
    EXPECT_TRUE(static_cast<CDlg_ExchangeXml&>(exchange)._inn.IsEmpty());
    for (int id : {IDC_EX_REESTR, IDC_EX_REG_COUNT, IDC_EX_PLAT})
      EXPECT_FALSE(D::Item(&exchange, id)->IsWindowVisible()) << id;
    exchange.EndDialog(IDCANCEL);
  });
  RunMainWindow(driver, [&](CVorunDlg& main) {
    main.p_USER = &g_Users.users[0];  // role 1
    D::Click(&main, IDC_BTN_EXCHANGE);
    D::Pump();
    main.p_USER = nullptr;
  });
  // The checks inside the handler would be skipped silently if the window never came up, so its
  // count proves that they ran, and ran once.
  EXPECT_EQ(std::count(driver.modalTemplates.begin(), driver.modalTemplates.end(), UINT(IDD_EXCHANGE_XML)), 1);
  EXPECT_TRUE(boxes.texts.empty());
}

// The menu's "Импорт ЕГРЮЛ" opens the state-register import for role 1.
TEST(MainCommands, EgrulCommandOpensTheRegisterImport) {
  AppTree tree;
  tree.WriteUsers();
  RegisterRegistryWindows();
  WinTestDriver driver;
  MessageRecorder boxes;
  // The window is closed as soon as it appears; this test is about the command reaching it, not
  // about the import.
  driver.OnModal(IDD_EGRUL_IMPORT, [](CDialog& window) { window.EndDialog(IDOK); });
  RunMainWindow(driver, [&](CVorunDlg& main) {
    main.p_USER = &g_Users.users[0];  // role 1
    main.SendMessage(WM_COMMAND, ID_MENU_EGRUL);
    main.p_USER = nullptr;
  });
  EXPECT_EQ(std::count(driver.modalTemplates.begin(), driver.modalTemplates.end(), UINT(IDD_EGRUL_IMPORT)), 1);
  EXPECT_TRUE(boxes.texts.empty());
}

TEST(MainCommands, DebugTwiceShowsOneWindowWithTwoEntries) {
  AppTree tree;
  tree.WriteUsers();
  WinTestDriver driver;
  MessageRecorder boxes;
  RunMainWindow(driver, [&](CVorunDlg& main) {
    main.p_USER = &g_Users.users[4];
    main.SendMessage(WM_COMMAND, ID_MENU_DEBUG);
    // The pointer is kept to show that the second command reuses the window and does not replace
    // it.
    DebugTraceList* first = p_DebugDlg;
    main.SendMessage(WM_COMMAND, ID_MENU_DEBUG);
    ASSERT_TRUE(first);
    EXPECT_EQ(p_DebugDlg, first);
    int entries = 0;
    // Each comparison adds 0 or 1. Two matches mean the second command wrote its own entry into
    // the existing window.
    for (const auto& entry : p_DebugDlg->Entries()) entries += entry.text == "Начало отладки";
    EXPECT_EQ(entries, 2);
    CloseDebugWindow();
    main.p_USER = nullptr;
  });
}

}  // namespace
