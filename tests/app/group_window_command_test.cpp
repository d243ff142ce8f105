// "Групповые обработки" of the menu and of the system menu opens the group-processing
// window for a logged-in user.

#include <gtest/gtest.h>

#include "app/main_commands.h"
#include "app/vorun_app.h"
#include "app_test_support.h"
#include "refbooks/region_old_ref.h"
#include "reports/group_processing/windows/group_wk_dlg.h"

TEST(GroupWindowCommand, TheMenuAndTheSystemMenuOpenTheWindow) {
  AppTree tree;
  tree.WriteUsers();
  RegisterGroupWindows();
  WinTestDriver driver;
  MessageRecorder boxes;
  int shown = 0;
  for (int k = 0; k < 2; ++k)
    driver.OnModal(IDD_GROUP_WK, [&](CDialog& window) {
      ++shown;
      WinTestDriver::Click(&window, IDCANCEL);
    });
  RunMainWindow(driver, [&](CVorunDlg& main) {
    main.p_USER = &g_Users.users[3];  // role 4
    main.SendMessage(WM_COMMAND, ID_MENU_GROUP);
    main.SendMessage(WM_SYSCOMMAND, IDM_GROUP);
    main.p_USER = nullptr;
  });
  EXPECT_EQ(shown, 2);
  EXPECT_TRUE(boxes.texts.empty());
  // The window read its region's reference from this test's tree.
  region_v.clear();
}
