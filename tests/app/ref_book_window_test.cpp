// The main window's "P" and system command 203 open the reference-book window for a
// logged-in user, and give their refusals to nobody.

#include <algorithm>

#include <gtest/gtest.h>

#include "app/main_commands.h"
#include "app/vorun_app.h"
#include "app_test_support.h"
#include "refbooks/pages/sprav_dlg.h"
#include "refbooks/podr_info.h"
#include "workspace/dlg_settings.h"

namespace {

using D = WinTestDriver;

TEST(RefBookWindow, OpensFromTheButtonAndTheSystemCommand) {
  AppTree tree;
  tree.WriteUsers();
  WinTestDriver driver;
  MessageRecorder boxes;
  RunMainWindow(driver, [&](CVorunDlg& main) {
    RegisterRefBookWindows(g_ProgramFolder);
    main.p_USER = nullptr;
    D::Click(&main, IDC_BTN_REFBOOKS);
    main.SendMessage(WM_SYSCOMMAND, IDM_ADMIN);
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{kNeedLogin, kRights}));
    main.p_USER = &g_Users.users[2];  // role 3
    for (int i = 0; i < 2; ++i) driver.OnModal(IDD_SPRAV, [](CDialog& window) { window.SendMessage(WM_CLOSE); });
    D::Click(&main, IDC_BTN_REFBOOKS);
    main.SendMessage(WM_SYSCOMMAND, IDM_ADMIN);
    main.p_USER = nullptr;
  });
  EXPECT_EQ(std::count(driver.modalTemplates.begin(), driver.modalTemplates.end(), UINT(IDD_SPRAV)), 2);
  EXPECT_EQ(boxes.texts.size(), 2u);
}

// The settings are the window's first tab; Enter on it does nothing, Escape closes the
// window, and what was typed and not saved is gone once the window has closed.
TEST(RefBookWindow, SettingsAreTheFirstTab) {
  AppTree tree;
  tree.WriteUsers();
  tree.WritePodrInfo("Подразделение");
  WinTestDriver driver;
  MessageRecorder boxes;
  SetSettingsPageMaker(MakeSettingsPage);
  RunMainWindow(driver, [&](CVorunDlg& main) {
    RegisterRefBookWindows(g_ProgramFolder);
    main.p_USER = &g_Users.users[0];  // role 1
    driver.OnModal(IDD_SPRAV, [](CDialog& window) {
      auto& books = static_cast<CSpravDlg&>(window);
      auto* settings = dynamic_cast<CSettingsDlg*>(books.m_pages.at(0).get());
      ASSERT_NE(settings, nullptr);
      EXPECT_EQ(D::Text(settings, IDC_ST_NAME), "Подразделение");
      D::Retype(settings, IDC_ST_NAME, "Другое");
      EXPECT_EQ(_PODRINFO.name, "Другое");
      D::PressKey(settings, VK_RETURN);
      EXPECT_FALSE(books.IsEnded());
      D::PressKey(settings, VK_ESCAPE);
      EXPECT_TRUE(books.IsEnded());
    });
    D::Click(&main, IDC_BTN_REFBOOKS);
    main.p_USER = nullptr;
  });
  SetSettingsPageMaker(nullptr);
  EXPECT_EQ(driver.unendedModals, 0);
  EXPECT_EQ(_PODRINFO.name, "Подразделение");
}

}  // namespace
