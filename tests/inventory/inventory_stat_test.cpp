// The inventory window: which year and tab it opens on, the close box's question, the
// keys that never close it and the payment button.

#include <gtest/gtest.h>

#include "inventory_fixture.h"

namespace {

using D = WinTestDriver;

TEST(InventoryWindow, OpensOnTheTreeOfTheLastYear) {
  WinTestDriver driver;
  const auto opened = [](CDlg_InventoryStat& window) {
    CDlg_InvTree& tree = window.m_tree;
    EXPECT_EQ(window.m_tabs.GetCurSel(), 1);
    EXPECT_EQ(window.m_nYear, 2024);
    EXPECT_EQ(window.m_years.m_nSelected, 1);
    EXPECT_EQ(D::Text(&tree, IDC_TREE_TITLE), "Инвентаризация: 2024 год");
    // Only 2024 has workshop 3, so this text also tells which year the tree was filled from.
    EXPECT_EQ(tree.m_tree.GetItemText(tree.m_tree.GetSelectedItem()), "[3] цех");
    EXPECT_EQ(D::Text(&tree, IDC_TREE_HEADER), "Цех № 3");
    EXPECT_TRUE(tree.m_workshopPage.IsWindowVisible());
    const HTREEITEM root = tree.m_tree.GetRootItem();
    // The second argument is a mask: the call returns TVIS_BOLD or 0 whatever other states the
    // item has. The workshop is bold, the site below it is not.
    EXPECT_EQ(tree.m_tree.GetItemState(root, TVIS_BOLD), UINT(TVIS_BOLD));
    EXPECT_EQ(tree.m_tree.GetItemState(tree.m_tree.GetChildItem(root), TVIS_BOLD), 0u);
    // Opened from the card: no payment on either page.
    EXPECT_FALSE(tree.m_btnPayment.IsWindowVisible());
    // A control on a hidden page never counts as visible, so the years page has to be in front
    // before its button's absence means anything.
    window.m_tabs.SelectPage(0);
    EXPECT_FALSE(window.m_years.m_btnPayment.IsWindowVisible());
  };
  const InventoryRun run =
      RunInventory(driver, {YearWithWorkshops(2019, {1}), YearWithWorkshops(2024, {3})}, false, opened);
  EXPECT_EQ(run.result, IDCANCEL);
  EXPECT_EQ(driver.Leftovers(), "");
}

TEST(InventoryWindow, PaymentEndsWithItsResultFromEitherPage) {
  WinTestDriver driver;
  for (int page = 0; page < 2; ++page) {
    const InventoryRun run = RunInventory(driver, {NewInventoryYear(2024)}, true, [page](CDlg_InventoryStat& window) {
      window.m_tabs.SelectPage(page);
      // The two pages are of different classes; the cast gives both branches the common type
      // CWnd*.
      CWnd* shown = page == 0 ? static_cast<CWnd*>(&window.m_years) : &window.m_tree;
      D::Click(shown, page == 0 ? int(IDC_YEARS_PAYMENT) : int(IDC_TREE_PAYMENT));
    });
    // Had the click not ended the window, RunInventory would have closed it and returned IDCANCEL.
    EXPECT_EQ(run.result, kInvPaymentResult) << page;
  }
}

TEST(InventoryWindow, CloseBoxAsksOnlyAfterChanges) {
  WinTestDriver driver;
  MessageRecorder boxes;
  const std::string question = "Данные изменены.\n\nСохранить изменения?";
  // Unchanged: closes at once.
  InventoryRun run = RunInventory(driver, {NewInventoryYear(2024)}, false,
                                  [](CDlg_InventoryStat& window) { window.SendMessage(WM_CLOSE); });
  EXPECT_EQ(run.result, IDCANCEL);
  EXPECT_TRUE(boxes.texts.empty());

  // Cancel and No give the same result, because RunInventory ends a window left open with
  // IDCANCEL. Only the IsEnded check inside the callback tells them apart.
  const struct {
    int answer;
    int result;
  } cases[] = {{IDCANCEL, IDCANCEL}, {IDNO, IDCANCEL}, {IDYES, IDOK}};
  for (const auto& c : cases) {
    boxes.texts.clear();
    boxes.AnswerTo(question, c.answer);
    run = RunInventory(driver, {NewInventoryYear(2024)}, false, [&c](CDlg_InventoryStat& window) {
      // Reports a change without a real edit; the flag checked below is raised by this message.
      window.m_tree.SendMessage(WM_INV_NODE_CHANGED, static_cast<WPARAM>(-1), 0);
      window.SendMessage(WM_CLOSE);
      // Cancel keeps the window open with its edits.
      EXPECT_EQ(window.IsEnded(), c.answer != IDCANCEL);
      // The flag stays 1 after No as well, so the result and not the flag says whether the edits
      // are to be kept.
      EXPECT_EQ(window.m_bDataChanged, 1);
    });
    EXPECT_EQ(boxes.texts, std::vector<std::string>{question});
    EXPECT_EQ(run.result, c.result);
  }
}

TEST(InventoryWindow, EnterAndEscapeNeverCloseIt) {
  WinTestDriver driver;
  MessageRecorder boxes;
  AirInventoryYear year = NewInventoryYear(2024);
  RunInventory(driver, {year}, true, [&](CDlg_InventoryStat& window) {
    CDlg_InvTree& tree = window.m_tree;
    SelectNode(tree, tree.m_pYear->handle_VBR(1, 1, 1));
    ASSERT_TRUE(tree.m_sourcePage.IsWindowVisible());
    // Leaves a real edit pending, so the keys are tried on a window with something to lose; the 12
    // must be in the year after all four presses.
    D::Retype(&tree.m_sourcePage, IDC_SRC_H, "12");
    D::PressKey(&window, VK_RETURN);
    D::PressKey(&window, VK_ESCAPE);
    // With the focus on the window itself the keys pass no page's own handling.
    window.SetFocus();
    EXPECT_EQ(CWnd::GetFocus(), &window);
    D::PressKey(&window, VK_RETURN);
    D::PressKey(&window, VK_ESCAPE);
    EXPECT_FALSE(window.IsEnded());
    EXPECT_DOUBLE_EQ(tree.m_pYear->CEH_v[0].UCH_v[0].VBR_v[0].H, 12);
  });
  // The keys must not even raise the question about saving, although the data was edited.
  EXPECT_TRUE(boxes.texts.empty());
}

}  // namespace
