// The system command "Импорт XML": the kept XML data import window for roles 1 and 3,
// shown again after "Выход", and its commands refused after a re-login of another role.

#include <gtest/gtest.h>

#include "app/main_commands.h"
#include "app/vorun_app.h"
#include "app_test_support.h"
#include "exchange/windows/dlg_imp_zr_xml.h"

TEST(ImportXmlCommand, OpensTheKeptWindowAndItsCommandsCheckTheUserOfTheMoment) {
  AppTree tree;
  tree.WriteUsers();
  RegisterImportWindows();
  WinTestDriver driver;
  MessageRecorder boxes;
  RunMainWindow(driver, [&](CVorunDlg& main) {
    main.p_USER = &g_Users.users[1];  // role 2
    main.SendMessage(WM_SYSCOMMAND, IDM_IMPORT_XML);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{kRights});
    EXPECT_EQ(ImpZrXmlWindow(), nullptr);

    main.p_USER = &g_Users.users[2];  // role 3
    main.SendMessage(WM_SYSCOMMAND, IDM_IMPORT_XML);
    CDlg_ImpZrXML* window = ImpZrXmlWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsWindowVisible());
    WinTestDriver::Click(window, IDOK);
    EXPECT_FALSE(window->IsWindowVisible());
    main.SendMessage(WM_SYSCOMMAND, IDM_IMPORT_XML);
    EXPECT_EQ(ImpZrXmlWindow(), window);
    EXPECT_TRUE(window->IsWindowVisible());

    main.p_USER = &g_Users.users[3];  // role 4 logs in; the window stays
    boxes.texts.clear();
    WinTestDriver::Click(window, IDC_IZX_FILE);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{kRights});
    EXPECT_TRUE(driver.fileDialogs.empty());
    window->DestroyWindow();
    EXPECT_EQ(ImpZrXmlWindow(), nullptr);
    main.p_USER = nullptr;
  });
}

// The main window's own modal loop shuts out no window: the import window it opens takes
// the keys and clicks that come from the screen.
TEST(ImportXmlCommand, TheWindowOpenedFromTheSystemMenuTakesInputAndCloses) {
  AppTree tree;
  tree.WriteUsers();
  RegisterImportWindows();
  WinTestDriver driver;
  MessageRecorder boxes;
  RunMainWindow(driver, [&](CVorunDlg& main) {
    main.p_USER = &g_Users.users[0];  // role 1
    main.SendMessage(WM_SYSCOMMAND, IDM_IMPORT_XML);
    CDlg_ImpZrXML* window = ImpZrXmlWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->IsWindowVisible());
    WinTestDriver::PressKeyFromScreen(window, VK_ESCAPE);
    EXPECT_FALSE(window->IsWindowVisible());
    main.SendMessage(WM_SYSCOMMAND, IDM_IMPORT_XML);
    ASSERT_TRUE(window->IsWindowVisible());
    WinTestDriver::Click(window, IDOK);
    EXPECT_FALSE(window->IsWindowVisible());
    window->DestroyWindow();
    main.p_USER = nullptr;
  });
  EXPECT_TRUE(boxes.texts.empty());
}
