// The bitmap menu: commands reach the owner and close every level, grayed items do
// nothing, submenus open beside their items on hover, placement at the screen's corner,
// and mnemonics shared by two items.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/win/custom_wnd.h"
#include "platform/win/test_driver.h"
#include "ui/bmp_menu.h"

namespace {

class Owner : public CWnd {
 public:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_COMMAND) commands.push_back(LOWORD(wParam));
    if (message == WM_MENUCHAR) return MAKELPARAM(0, MNC_CLOSE);
    if (message == WM_CONTEXTMENU && onContextMenu) {
      onContextMenu(CPoint(lParam));
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
  std::vector<UINT> commands;
  std::function<void(CPoint)> onContextMenu;
};

class BmpMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    owner.Create("Owner", "", WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0);
    BuildMenu();
  }
  void BuildMenu() {
    // "&Добавить", "Удалить" (grayed), "&Дублировать", a separator, "Ещё" with a submenu.
    CMenu sub;
    sub.CreatePopupMenu();
    sub.AppendMenu(MF_STRING, 21, "Первый");
    sub.AppendMenu(MF_STRING, 22, "Второй");
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, 11, "&Добавить");
    menu.AppendMenu(MF_STRING | MF_GRAYED, 12, "Удалить");
    menu.AppendMenu(MF_STRING, 13, "&Дублировать");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(sub.Detach()), "Ещё");
  }
  // Opens the menu at the point and runs the steps inside its loop; the last one must close it.
  void Track(CBmpMenu& bmp, CPoint at, std::function<void()> steps) {
    bmp.Attach(menu.Detach());
    WinTestDriver::Later(std::move(steps));
    EXPECT_TRUE(bmp.TrackPopupMenu(0, at.x, at.y, &owner));
    WinTestDriver::Pump();
  }
  static CPoint Inside(CBmpMenu& bmp, int item) {
    CRect r = bmp.GetBar()->GetButtons()[static_cast<size_t>(item)].rect;
    return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  // Runs the action once a submenu is open from the menu (closing everything if none opens).
  static void WhenSubmenuOpen(CBmpMenu& bmp, std::function<void(CBmpMenu&)> action, int tries = 200) {
    WinTestDriver::Later([&bmp, action, tries] {
      CBmpMenu* sub = bmp.GetOpenSubmenu();
      if (sub && sub->m_hWnd) action(*sub);
      else if (tries > 0) WhenSubmenuOpen(bmp, action, tries - 1);
      else bmp.CloseAll();
    });
  }
  static void Click(CBmpMenu& bmp, int item) {
    CPoint p = Inside(bmp, item);
    WinTestDriver::Mouse(bmp.GetBar(), WM_LBUTTONDOWN, p.x, p.y);
    WinTestDriver::Mouse(bmp.GetBar(), WM_LBUTTONUP, p.x, p.y);
  }

  WinTestDriver driver;
  Owner owner;
  CMenu menu;
};

TEST_F(BmpMenuTest, ChoosingAnItemPostsItsCommandAndAGrayedItemDoesNothing) {
  CBmpMenu bmp(0, FALSE, nullptr, TRUE);
  bool openAfterGrayed = false;
  Track(bmp, CPoint(10, 10), [&] {
    Click(bmp, 1);
    WinTestDriver::Pump();
    openAfterGrayed = bmp.IsWindowVisible();
    Click(bmp, 2);
  });
  EXPECT_TRUE(openAfterGrayed);
  EXPECT_FALSE(bmp.m_hWnd);
  EXPECT_EQ(owner.commands, std::vector<UINT>{13});
}

TEST_F(BmpMenuTest, RestingOnASubmenuItemOpensItBesideTheItemAndItsCommandClosesEveryLevel) {
  CBmpMenu bmp(0, FALSE, nullptr, TRUE);
  CRect item, opened;
  bool rootOpenWithSubmenu = false;
  Track(bmp, CPoint(10, 10), [&] {
    CPoint p = Inside(bmp, 4);
    WinTestDriver::Mouse(bmp.GetBar(), WM_MOUSEMOVE, p.x, p.y);
    WhenSubmenuOpen(bmp, [&](CBmpMenu& sub) {
      item = bmp.GetBar()->GetButtons()[4].rect;
      bmp.GetBar()->ClientToScreen(&item);
      sub.GetWindowRect(&opened);
      rootOpenWithSubmenu = bmp.IsWindowVisible() != FALSE;
      Click(sub, 1);
    });
  });
  EXPECT_TRUE(rootOpenWithSubmenu);
  EXPECT_EQ(opened.left, item.right);
  EXPECT_EQ(opened.top, item.top);
  EXPECT_EQ(owner.commands, std::vector<UINT>{22});
  EXPECT_FALSE(bmp.m_hWnd);
}

TEST_F(BmpMenuTest, NearTheBottomRightCornerTheMenuOpensAboveAndLeftOfThePoint) {
  CBmpMenu bmp(0, FALSE, nullptr, TRUE);
  CPoint corner(GetSystemMetrics(SM_CXSCREEN) - 5, GetSystemMetrics(SM_CYSCREEN) - 5);
  CRect placed;
  Track(bmp, corner, [&] {
    bmp.GetWindowRect(&placed);
    WinTestDriver::PressKey(&bmp, VK_ESCAPE);
  });
  EXPECT_EQ(placed.right, corner.x);
  EXPECT_EQ(placed.bottom, corner.y);
  EXPECT_TRUE(owner.commands.empty());
}

TEST_F(BmpMenuTest, ASharedMnemonicCyclesItsItemsAndAnUnknownKeyAsksTheOwner) {
  CBmpMenu bmp(0, FALSE, nullptr, TRUE);
  std::vector<int> hot;
  Track(bmp, CPoint(10, 10), [&] {
    for (int i = 0; i < 3; ++i) {
      bmp.SendMessage(WM_CHAR, static_cast<unsigned char>('д'));
      hot.push_back(bmp.GetBar()->GetHotItem());
    }
    // The owner answers MNC_CLOSE.
    bmp.SendMessage(WM_CHAR, static_cast<unsigned char>('я'));
  });
  EXPECT_EQ(hot, (std::vector<int>{0, 2, 0}));
  EXPECT_FALSE(bmp.m_hWnd);
  EXPECT_TRUE(owner.commands.empty());
}

// The test driver picks a command of a bitmap menu that a right click opens, as the
// user's click on its item; a grayed item, no command or a submenu's command (not on the
// first level) close the menu unchosen.
TEST_F(BmpMenuTest, TheDriverChoosesFromABitmapMenuOpenedByARightClick) {
  const struct {
    UINT chosen;
    std::vector<UINT> commands;
  } cases[] = {{13, {13}}, {12, {}}, {0, {}}, {21, {}}};
  CWnd child;
  child.Create("STATIC", "Список", WS_CHILD | WS_VISIBLE, CRect(10, 10, 100, 30), &owner, 5);
  for (const auto& c : cases) {
    CBmpMenu bmp(0, FALSE, nullptr, TRUE);
    BuildMenu();
    bmp.Attach(menu.Detach());
    owner.onContextMenu = [&](CPoint at) { bmp.TrackPopupMenu(0, at.x, at.y, &owner); };
    owner.commands.clear();
    driver.ChooseNextMenuCommand(c.chosen);
    WinTestDriver::RightClick(&owner, 5);
    WinTestDriver::Pump();
    EXPECT_FALSE(bmp.m_hWnd) << c.chosen;
    EXPECT_EQ(owner.commands, c.commands) << c.chosen;
    ASSERT_FALSE(driver.menusShown.empty());
    EXPECT_EQ(driver.menusShown.back(), (std::vector<CString>{"&Добавить", "Удалить", "&Дублировать", "", "Ещё"}));
  }
}

}  // namespace
