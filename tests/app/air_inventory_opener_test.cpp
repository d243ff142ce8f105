// The main window's host opens the stationary-source inventory window on a copy of the
// site's inventory and takes the copy back only when the user kept changes.

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "inventory/air/air_inventory_edits.h"
#include "inventory/air/dlg_inventory_stat.h"
#include "platform/win/test_driver.h"
#include "test_support.h"
#include "workspace/workspace_host.h"

namespace {

using D = WinTestDriver;

class AirInventoryOpener : public ::testing::Test {
 protected:
  // The flag is global, so it is cleared on both sides: a value left by an earlier test would
  // spoil the checks for 0, and one left here would leak into later tests.
  AirInventoryOpener() { g_bDataChanged = 0; }
  ~AirInventoryOpener() override { g_bDataChanged = 0; }

  // The next inventory window gets the action.
  void Then(const std::function<void(CDlg_InventoryStat&)>& act) {
    // The action is captured by copy because it runs later, inside the window's modal loop, when
    // Then has already returned. The cast relies on the template id belonging to this window class
    // alone.
    driver.OnModal(IDD_INVENTORY_STAT, [act](CDialog& dialog) { act(static_cast<CDlg_InventoryStat&>(dialog)); });
  }

  WinTestDriver driver;
  MessageRecorder boxes;
  EnterpriseData site;
};

// With no inventory the window builds one year to show, but closing it untouched must not store
// that year in the site.
TEST_F(AirInventoryOpener, AnEmptyInventoryOpensOnTheSkeletonAndStaysEmptyUnchanged) {
  Then([](CDlg_InventoryStat& window) {
    ASSERT_EQ(window.m_inventory.size(), 1u);
    EXPECT_EQ(window.m_inventory[0].Y, 2024);  // the period's year
    EXPECT_EQ(window.m_nYear, 2024);
    EXPECT_EQ(window.m_tree.m_tree.GetCount(), 4u);
    EXPECT_TRUE(window.m_tree.m_btnPayment.IsWindowVisible());
    D::Click(&window.m_tree, IDC_TREE_CLOSE);
  });
  EXPECT_EQ(g_WorkspaceHost->OpenAirInventory(site, false, 2024), IDOK);
  EXPECT_TRUE(site.INV.empty());
  EXPECT_EQ(g_bDataChanged, 0);
}

// The period's year is shown when the inventory holds it, else the last year.
TEST_F(AirInventoryOpener, OpensOnThePeriodsYear) {
  site.INV = {NewInventoryYear(2019), NewInventoryYear(2024), NewInventoryYear(2025)};
  // 2024 is held, so it is shown, at index 1. 2023 is not held, so the last year, 2025, is shown,
  // at index 2.
  for (int16_t year : {2024, 2023}) {
    const int shown = year == 2024 ? 2024 : 2025;
    Then([shown](CDlg_InventoryStat& window) {
      EXPECT_EQ(window.m_nYear, shown);
      ASSERT_NE(window.m_tree.m_pYear, nullptr);
      EXPECT_EQ(window.m_tree.m_pYear->Y, shown);
      D::Click(&window.m_tree, IDC_TREE_CLOSE);
    });
    EXPECT_EQ(g_WorkspaceHost->OpenAirInventory(site, false, year), IDOK);
    // The host gives an index into site.INV, not a year.
    EXPECT_EQ(g_WorkspaceHost->ShownAirInventoryYear(), year == 2024 ? 1 : 2);
  }
}

TEST_F(AirInventoryOpener, KeptChangesComeBackAndMarkTheData) {
  site.INV = {NewInventoryYear(2019)};
  boxes.AnswerTo("Создать инвентаризацию для 2022 года?", IDYES);
  Then([](CDlg_InventoryStat& window) {
    EXPECT_FALSE(window.m_tree.m_btnPayment.IsWindowVisible());  // from the card
    // Item 22 of the list stands for 2022, the year named in the question answered above.
    D::Choose(&window.m_years, IDC_YEARS_YEAR, 22);
    D::Click(&window.m_years, IDC_YEARS_ADD);
    D::Click(&window.m_years, IDC_YEARS_CLOSE);
  });
  EXPECT_EQ(g_WorkspaceHost->OpenAirInventory(site, true, 2024), IDOK);
  // The 2024 passed in is not held and is not added either: only 2019 and the confirmed 2022 come
  // back.
  ASSERT_EQ(site.INV.size(), 2u);
  EXPECT_EQ(site.INV[1].Y, 2022);
  EXPECT_EQ(g_bDataChanged, 1);
}

// Two edits are made, a new name in the 2024 tree and the removal of that year. Answering No must
// undo both, so the year is still there with its first name.
TEST_F(AirInventoryOpener, NoToTheSaveQuestionDropsTheEditsOfEveryYear) {
  site.INV = {NewInventoryYear(2019), NewInventoryYear(2024)};
  boxes.AnswerTo("Удалить данные инвентаризации?\n\n 2024 год", IDYES);
  boxes.AnswerTo("Данные изменены.\n\nСохранить изменения?", IDNO);
  Then([](CDlg_InventoryStat& window) {
    // This writes to the window's copy, so the site's own tree keeps the name "цех" that the last
    // check looks for.
    window.m_tree.m_pYear->CEH_v[0].N = "Котельная";
    D::Click(&window.m_years, IDC_YEARS_DELETE);
    window.SendMessage(WM_CLOSE);
  });
  EXPECT_EQ(g_WorkspaceHost->OpenAirInventory(site, false, 2024), IDCANCEL);
  ASSERT_EQ(site.INV.size(), 2u);
  EXPECT_EQ(site.INV[1].CEH_v[0].N, "цех");
  EXPECT_EQ(g_bDataChanged, 0);
}

TEST_F(AirInventoryOpener, PaymentHandsBackTheChangesWithItsResult) {
  site.INV = {NewInventoryYear(2024)};
  Then([](CDlg_InventoryStat& window) {
    CDlg_InvTree& tree = window.m_tree;
    // The name below is set directly in the data, which raises no notice by itself, so the
    // node-changed message is sent by hand.
    tree.SendMessage(WM_INV_NODE_CHANGED, static_cast<WPARAM>(-1), 0);
    tree.m_pYear->CEH_v[0].N = "Котельная";
    D::Click(&tree, IDC_TREE_PAYMENT);
  });
  // The result differs from IDOK, yet the kept changes must come back just as they do on an
  // ordinary close.
  EXPECT_EQ(g_WorkspaceHost->OpenAirInventory(site, false, 2024), kInvPaymentResult);
  EXPECT_EQ(site.INV[0].CEH_v[0].N, "Котельная");
  EXPECT_EQ(g_bDataChanged, 1);
}

}  // namespace
