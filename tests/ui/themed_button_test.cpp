// Themed buttons' toggles and groups, and the label's gradient strips.

#include <gtest/gtest.h>

#include "platform/win/test_driver.h"
#include "ui/label_ctrl.h"
#include "ui/themed_button.h"

namespace {

class KitTest : public ::testing::Test {
 protected:
  void SetUp() override { host.Create("Host", "", WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0); }
  void Make(CThemeButton& b, int id, int x) {
    b.Create("Кнопка", WS_CHILD | WS_VISIBLE, CRect(x, 0, x + 60, 24), &host, static_cast<UINT>(id));
    b.PreSubclassWindow();
    b.SetStyle(7);
  }
  void ClickOn(CThemeButton& b) {
    WinTestDriver::Mouse(&b, WM_LBUTTONDOWN, 5, 5);
    WinTestDriver::Mouse(&b, WM_LBUTTONUP, 5, 5);
  }
  WinTestDriver driver;
  CWnd host;
};

TEST_F(KitTest, ToggleAloneFlipsInAGroupStaysCheckedAndUnchecksTheOthers) {
  CThemeButton a, b;
  Make(a, 1, 0);
  Make(b, 2, 70);
  ClickOn(a);
  EXPECT_TRUE(a.GetCheck());
  ClickOn(a);
  EXPECT_FALSE(a.GetCheck());
  ASSERT_TRUE(a.SetGroup("g"));
  ASSERT_TRUE(b.SetGroup("g"));
  ClickOn(a);
  ClickOn(a);
  EXPECT_TRUE(a.GetCheck());
  ClickOn(b);
  EXPECT_TRUE(b.GetCheck());
  EXPECT_FALSE(a.GetCheck());
  b.SetStyle(8);
  EXPECT_TRUE(b.GetCheck());
  b.SetStyle(1);
  EXPECT_FALSE(b.GetCheck());
  EXPECT_FALSE(a.SetGroup(""));
}

TEST_F(KitTest, LabelGradientIsCutIntoAtMostAHundredStrips) {
  LinkLabel label;
  label.SetBackground(RGB(0, 0, 0), RGB(255, 255, 255), TRUE);
  CBitmap bitmap;
  bitmap.CreateBitmap(250, 4);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&bitmap);
  label.PaintGradient(&dc, CRect(0, 0, 250, 4));
  EXPECT_EQ(dc.GetPixel(0, 0), dc.GetPixel(1, 0));
  EXPECT_NE(dc.GetPixel(1, 0), dc.GetPixel(2, 0));
  EXPECT_NE(dc.GetPixel(197, 0), dc.GetPixel(198, 0));
  EXPECT_EQ(dc.GetPixel(198, 0), dc.GetPixel(249, 0));
  EXPECT_EQ(dc.GetPixel(0, 3), RGB(0, 0, 0));
}

}  // namespace
