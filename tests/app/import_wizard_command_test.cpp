// The import wizard from the main window's "I", for the roles it serves, and in its
// single-object mode through the main window's re-import service.

#include <gtest/gtest.h>

#include "app/main_commands.h"
#include "app/vorun_app.h"
#include "app_test_support.h"
#include "exchange/windows/dlg_imp_wizard.h"
#include "model/enterprise_file.h"
#include "workspace/workspace_host.h"

TEST(ImportWizardCommand, TheButtonOpensTheWizardForRolesOneAndThree) {
  AppTree tree;
  tree.WriteUsers();
  RegisterImportWizard();
  WinTestDriver driver;
  MessageRecorder boxes;
  RunMainWindow(driver, [&](CVorunDlg& main) {
    main.p_USER = &g_Users.users[3];  // role 4: the wizard refuses and closes
    WinTestDriver::Click(&main, IDC_BTN_IMPORT);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{kRights});
    main.p_USER = &g_Users.users[2];  // role 3
    driver.OnModal(IDD_IMP_WIZARD, [](CDialog& shown) { shown.EndDialog(IDOK); });
    WinTestDriver::Click(&main, IDC_BTN_IMPORT);
    main.p_USER = nullptr;
  });
  EXPECT_EQ(std::count(driver.modalTemplates.begin(), driver.modalTemplates.end(), UINT(IDD_IMP_WIZARD)), 1);
  EXPECT_EQ(boxes.texts.size(), 1u);
}

// The period's re-read hands the objects it read to the wizard, which links them with
// the base at once; what the import wrote comes back with the site files.
TEST(ImportWizardCommand, ReimportRunsTheSingleObjectMode) {
  AppTree tree;
  tree.WriteUsers();
  tree.WriteSite("007707083893", 1, "Котельная", {2021});
  WinTestDriver driver;
  MessageRecorder boxes;
  RunMainWindow(driver, [&](CVorunDlg& main) {
    main.p_USER = &g_Users.users[0];
    EnterpriseFile site;
    ASSERT_TRUE(site.ReadEnterpriseXml(_base_patch + "007707083893_0001.xml", false));
    std::vector<EnterpriseData> objects = {site.OBJ};
    objects[0].srcKind = 1;
    objects[0].OTP_v[0].Y = 2022;
    driver.OnModal(IDD_IMP_WIZARD, [](CDialog& shown) {
      EXPECT_FALSE(shown.GetDlgItem(IDC_IW_FOLDER)->IsWindowEnabled());
      WinTestDriver::Click(&shown, IDC_IW_IMPORT);
      shown.EndDialog(IDOK);
    });
    std::vector<EnterpriseFile> applied;
    EXPECT_TRUE(g_WorkspaceHost->RunImport(objects, applied));
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].OBJ.___I, 1);
    EXPECT_EQ(applied[0].OBJ.OTP_v.size(), 2u);
    main.p_USER = nullptr;
  });
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Импорт завершен.\n\nИмпортировано:\n\nобъектов: 1\nотчетов: 1"});
}
