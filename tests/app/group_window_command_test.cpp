// "Групповые обработки" of the menu and of the system menu opens the group-processing
// window for a logged-in user, "Отчеты: Документы" the reports window.

#include <gtest/gtest.h>

#include "app/main_commands.h"
#include "app/vorun_app.h"
#include "contracts/data/contract_types.h"
#include "contracts/windows/dlg_contract_types.h"
#include "contracts/windows/dlg_task_types.h"
#include "payments/windows/registry_windows.h"
#include "workspace/payer_windows.h"
#include "app_test_support.h"
#include "refbooks/region_old_ref.h"
#include "reports/group_processing/windows/dlg_reports.h"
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
  // The reports window for a logged-in user only.
  driver.OnModal(IDD_REPORTS, [](CDialog& window) { WinTestDriver::Click(&window, IDCANCEL); });
  RunMainWindow(driver, [&](CVorunDlg& main) {
    main.SendMessage(WM_COMMAND, ID_MENU_DOC_REPORTS);
    main.p_USER = &g_Users.users[3];
    main.SendMessage(WM_COMMAND, ID_MENU_DOC_REPORTS);
    main.p_USER = nullptr;
  });
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Отсутствуют необходимые права."});
  EXPECT_EQ(driver.Leftovers(), "");
  // The window read its region's reference from this test's tree.
  region_v.clear();
}

// The group window's "Типы договоров..." and "Типы задач..." open the two type windows;
// the enterprise details and the registry get the task windows.
TEST(GroupWindowCommand, TheTypeButtonsOpenTheTypeWindows) {
  AppTree tree;
  RegisterTaskWindows();
  WinTestDriver driver;
  MessageRecorder boxes;
  driver.OnModal(IDD_CONTRACT_TYPES, [](CDialog& window) { WinTestDriver::Click(&window, IDOK); });
  driver.OnModal(IDD_TASK_TYPES, [](CDialog& window) { WinTestDriver::Click(&window, IDCANCEL); });
  GetGroupWindowHooks().RunContractTypes(nullptr);
  GetGroupWindowHooks().RunTaskTypes(nullptr);
  EXPECT_EQ(driver.modalTemplates, (std::vector<UINT>{IDD_CONTRACT_TYPES, IDD_TASK_TYPES}));
  EXPECT_EQ(driver.Leftovers(), "");
  EXPECT_NE(g_PayerWindows.task, nullptr);
  EXPECT_NE(g_PayerWindows.taskTypeTitle, nullptr);
  EXPECT_TRUE(static_cast<bool>(GetRegistryWindows().taskTypes));
  dogovor_type_v.clear();
}
