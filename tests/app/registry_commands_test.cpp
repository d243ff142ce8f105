// The ways into the payer registry: "R", the enterprise search's "ИНН", the pages'
// "Реестр платежей" and the sites window's "Исполнение".

#include <gtest/gtest.h>

#include "app/dlg_enterprise_search.h"
#include "app/main_commands.h"
#include "app/vorun_app.h"
#include "app_test_support.h"
#include "payments/payer_list.h"
#include "payments/selection/request_windows.h"
#include "payments/windows/dlg_registry.h"
#include "platform/sys/file_system.h"
#include "sites/site_list.h"
#include "workspace/workspace_host.h"

namespace {

using D = WinTestDriver;

// Each test starts from one payer, kept both as a saved file and as the only entry of g_Payers,
// and reaches the registry by its own route. The window is modal, so ExpectRegistry has to queue
// its handler before the action that opens it. The checks in that handler run only if the window
// opens, which is why the tests also ask that driver.Leftovers() be empty.
class RegistryCommands : public ::testing::Test {
 protected:
  RegistryCommands() {
    // The loader is stopped and its results are taken away first, so that nothing read in the
    // background lands in the list filled below.
    StopPayerLoader();
    TakeLoadedPayers();
    tree.WriteUsers();
    CreateFolderTree(_pl_fact_patch);
    C_org payer;
    payer.INN = "007707083893";
    payer.N = "ООО Альфа";
    EXPECT_TRUE(payer.Save());
    g_Payers = {payer};
    g_bPayersLoaded = 1;
    RegisterRegistryWindows();
  }
  ~RegistryCommands() override {
    g_Payers.clear();
    g_bPayersLoaded = 0;
  }
  // The next registry window: its mode and preset INN, and the payers it found.
  void ExpectRegistry(const char* inn, size_t found) {
    // The values are captured by copy because the handler runs after ExpectRegistry has returned.
    driver.OnModal(IDD_REGISTRY_WINDOW, [inn, found](CDialog& shown) {
      auto& registry = static_cast<CDlg_Registry&>(shown);
      EXPECT_EQ(registry.m_nMode, 0);
      EXPECT_EQ(registry.m_strPresetInn, inn);
      EXPECT_EQ(g_pRegistryWnd[0], static_cast<PayerRegistryView*>(&registry));
      EXPECT_EQ(D::Text(&shown, IDC_REG_FOUND), found ? "1" : "0");
      shown.EndDialog(IDCANCEL);
    });
  }

  AppTree tree;
  WinTestDriver driver;
  MessageRecorder boxes;
};

TEST_F(RegistryCommands, RegistryButtonOpensTheFullRegistry) {
  ExpectRegistry("", 0);
  RunMainWindow(driver, [&](CVorunDlg& main) {
    main.p_USER = &g_Users.users[1];
    D::Click(&main, IDC_BTN_REGISTRY);
    D::Pump();
    main.p_USER = nullptr;
  });
  EXPECT_EQ(driver.Leftovers(), "");
  EXPECT_EQ(g_pRegistryWnd[0], nullptr);
}

TEST_F(RegistryCommands, EnterpriseSearchAndPagesOpenItOnTheInn) {
  RunMainWindow(driver, [&](CVorunDlg&) {
    // The registry's handler is queued before the search window's, although the search opens
    // first: handlers are matched by template.
    ExpectRegistry("007707083893", 1);
    CDlg_EnterpriseSearch search;
    driver.OnModal(IDD_ENTERPRISE_SEARCH, [](CDialog& shown) {
      // Ten digits are typed and the registry receives twelve characters: "7707083893" becomes
      // "007707083893".
      D::Retype(&shown, IDC_SEARCH_INN, "7707083893");
      D::Click(&shown, IDC_SEARCH_REGISTRY);
      shown.EndDialog(IDCANCEL);
    });
    search.DoModal();
    ExpectRegistry("007707083893", 1);
    g_WorkspaceHost->OpenPaymentRegistry(0, "007707083893");
  });
  EXPECT_EQ(driver.Leftovers(), "");
}

// "Исполнение" of a site whose payer has no payment file registers the payer first.
TEST_F(RegistryCommands, SitesExecRegistersAMissingPayer) {
  EnterpriseData site;
  site.INN = "007700000070";
  site.YN = "АО Гамма";
  site.YA = "г. Москва";
  ExpectRegistry("007700000070", 1);
  RunMainWindow(driver, [&](CVorunDlg&) { GetSitesServices().openRegistry(site); });
  EXPECT_EQ(driver.Leftovers(), "");
  ASSERT_EQ(g_Payers.size(), 2u);
  // The new payer is appended after the fixture's own, with its name taken from YN.
  EXPECT_EQ(g_Payers[1].N, "АО Гамма");
  C_org stored;
  EXPECT_TRUE(stored.Load("007700000070"));
  EXPECT_EQ(boxes.texts.back().rfind("Операция завершена.", 0), 0u);
}

}  // namespace
