// Themed buttons' looks, toggles and groups, and the label's gradient strips and links.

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
    b.SetStyle(CThemeButton::styleToggle);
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
  b.SetStyle(CThemeButton::styleFlatToggle);
  EXPECT_TRUE(b.GetCheck());
  b.SetStyle(CThemeButton::stylePush);
  EXPECT_FALSE(b.GetCheck());
  EXPECT_FALSE(a.SetGroup(""));
  // The check state answers through the button class and the dialog's check calls too.
  a.LeaveGroup();
  CButton& base = a;
  base.SetCheck(BST_CHECKED);
  EXPECT_TRUE(a.GetCheck());
  host.CheckDlgButton(1, BST_UNCHECKED);
  EXPECT_FALSE(a.GetCheck());
  EXPECT_EQ(host.IsDlgButtonChecked(1), BST_UNCHECKED);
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

namespace {

// A top-left corner of bitmap 192's ink: a pixel that is not the white the button leaves
// out, whose left and upper-left neighbours are white; and its colour.
struct Ink {
  int x = 0, y = 0;
  COLORREF colour = 0;
};
Ink InkOf192() {
  CBitmap bitmap;
  bitmap.LoadBitmap(192);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&bitmap);
  const COLORREF white = RGB(255, 255, 255);
  for (int y = 1; y < 16; ++y)
    for (int x = 1; x < 16; ++x)
      if (dc.GetPixel(x, y) != white && dc.GetPixel(x - 1, y) == white && dc.GetPixel(x - 1, y - 1) == white)
        return Ink{x, y, dc.GetPixel(x, y)};
  return Ink{};
}

// Paints the button as its owner would, in the given item state, into a 60 x 24 image.
struct Painted {
  Painted(CThemeButton& button, UINT state) {
    bitmap.CreateBitmap(60, 24);
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    DRAWITEMSTRUCT item;
    item.itemState = state;
    item.hDC = &dc;
    item.rcItem = CRect(0, 0, 60, 24);
    button.DrawItem(&item);
  }
  int Count(COLORREF colour) {
    int n = 0;
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 60; ++x) n += dc.GetPixel(x, y) == colour;
    return n;
  }
  CBitmap bitmap;
  CDC dc;
};

TEST_F(KitTest, APressedButtonShiftsItsBitmapAndDrawsItsFramePushed) {
  CThemeButton b;
  Make(b, 1, 0);
  b.SetStyle(CThemeButton::stylePush);
  b.SetLook(CThemeButton::lookBitmap);
  b.m_bGradient = 1;
  b.SetBitmap(192, RGB(255, 255, 255));
  // The 16 x 16 bitmap is centred at (22, 4); pressed, it moves one pixel right and down.
  Ink ink = InkOf192();
  ASSERT_GT(ink.x, 0);
  Painted rest(b, 0), pressed(b, ODS_SELECTED);
  int x = 22 + ink.x, y = 4 + ink.y;
  EXPECT_EQ(rest.dc.GetPixel(x, y), ink.colour);
  EXPECT_NE(rest.dc.GetPixel(x - 1, y), ink.colour);  // white is left out: the gradient shows
  EXPECT_NE(rest.dc.GetPixel(x - 1, y), RGB(255, 255, 255));
  EXPECT_NE(pressed.dc.GetPixel(x, y), ink.colour);  // the ink has left its place at rest
  EXPECT_EQ(pressed.dc.GetPixel(x + 1, y + 1), ink.colour);
  EXPECT_EQ(rest.Count(ink.colour), pressed.Count(ink.colour));
  EXPECT_NE(rest.dc.GetPixel(0, 0), GetSysColor(COLOR_3DSHADOW));
  EXPECT_EQ(pressed.dc.GetPixel(0, 0), GetSysColor(COLOR_3DSHADOW));
}

// Every style marks the keyboard's focus with a dotted frame inside its edge (3 pixels in
// where a frame is drawn, 1 where none is), and only there.
TEST_F(KitTest, AFocusedButtonShowsItsFocusFrame) {
  const struct {
    UINT style;
    BYTE gradient;
    int inset;
  } cases[] = {{CThemeButton::stylePush, 1, 3}, {CThemeButton::stylePush, 0, 3}, {CThemeButton::styleFlat, 0, 1},
               {CThemeButton::stylePlain, 0, 1}, {CThemeButton::styleLink, 0, 1}, {CThemeButton::styleCheckBox, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    CThemeButton b;
    Make(b, 1, 0);
    b.SetStyle(c.style);
    b.SetLook(CThemeButton::lookBitmap);
    b.m_bGradient = c.gradient;
    b.SetBitmap(192, RGB(255, 255, 255));
    Painted rest(b, 0), focused(b, ODS_FOCUS);
    int changed = 0, outside = 0;
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 60; ++x) {
        if (rest.dc.GetPixel(x, y) == focused.dc.GetPixel(x, y)) continue;
        ++changed;
        const bool onFrame = ((x == c.inset || x == 59 - c.inset) && y >= c.inset && y <= 23 - c.inset) ||
                             ((y == c.inset || y == 23 - c.inset) && x >= c.inset && x <= 59 - c.inset);
        outside += !onFrame;
      }
    EXPECT_GT(changed, 50);
    EXPECT_EQ(outside, 0);
  }
}

TEST_F(KitTest, ADisabledButtonEmbossesItsBitmap) {
  CThemeButton b;
  Make(b, 1, 0);
  b.SetStyle(CThemeButton::stylePush);
  b.SetLook(CThemeButton::lookBitmap);
  b.SetBitmap(192, RGB(255, 255, 255));
  Painted off(b, ODS_DISABLED);
  EXPECT_EQ(off.Count(InkOf192().colour), 0);
  // The bar's right end (bitmap pixel 12, 7) in shadow, its light copy one pixel right and down.
  EXPECT_EQ(off.dc.GetPixel(34, 11), GetSysColor(COLOR_3DSHADOW));
  EXPECT_EQ(off.dc.GetPixel(35, 12), GetSysColor(COLOR_3DHILIGHT));
  EXPECT_EQ(off.dc.GetPixel(21, 11), GetSysColor(COLOR_BTNFACE));
}

// A host that records the labels' click notifications.
class LinkHost : public CWnd {
 public:
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT*) override {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    clicks.push_back({static_cast<UINT>(wParam), header->idFrom, header->code});
    return TRUE;
  }
  struct Click {
    UINT wParam;
    UINT_PTR id;
    UINT code;
  };
  std::vector<Click> clicks;
};

TEST_F(KitTest, LabelLinksOpenTheirTextOrOnlyNotifyTheParent) {
  LinkHost page;
  page.Create("Host", "", WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0);
  LinkLabel web, mail;
  web.Create("https://vorun.example/", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 20), &page, 1201);
  mail.Create("eco@vorun.example", WS_CHILD | WS_VISIBLE, CRect(0, 30, 200, 50), &page, 1202);
  web.PreSubclassWindow();
  mail.PreSubclassWindow();
  web.SetWebLink(TRUE, FALSE);
  mail.SetMailtoLink(TRUE, FALSE);
  EXPECT_TRUE(mail.GetStyle() & SS_NOTIFY);
  WinTestDriver::Mouse(&web, WM_LBUTTONDOWN, 5, 5);
  WinTestDriver::Mouse(&mail, WM_LBUTTONDOWN, 5, 5);
  EXPECT_EQ(driver.shellOpened, (std::vector<CString>{"https://vorun.example/", "mailto:eco@vorun.example"}));
  EXPECT_TRUE(page.clicks.empty());

  mail.SetMailtoLink(TRUE, TRUE);
  WinTestDriver::Mouse(&mail, WM_LBUTTONDOWN, 5, 5);
  EXPECT_EQ(driver.shellOpened.size(), 2u);
  ASSERT_EQ(page.clicks.size(), 1u);
  EXPECT_EQ(page.clicks[0].wParam, 1202u);
  EXPECT_EQ(page.clicks[0].id, 1202u);
  EXPECT_EQ(page.clicks[0].code, UINT{LKN_CLICK});
  web.SetWebLink(FALSE, FALSE);
  EXPECT_FALSE(web.GetStyle() & SS_NOTIFY);
}

// A mail link passes only an address, never a query part that the mail client would read
// as parameters (files to attach, further recipients).
TEST_F(KitTest, MailLinkOpensOnlyTheAddress) {
  const struct {
    const char* text;
    const char* opened;  // empty: nothing is opened
  } cases[] = {
      {"eco@vorun.example", "mailto:eco@vorun.example"},
      {" eco@vorun.example?attach=/home/user/.ssh/id_rsa", "mailto:eco@vorun.example"},
      {"почта@пример.рф", "mailto:почта@пример.рф"},
      {"eco@vorun.example&attach=x", ""},
      {"eco@vorun.example%3Fattach=x", ""},
      {"a@b@vorun.example", ""},
      {"@vorun.example", ""},
      {"eco@vorun", ""},
      {"eco@vorun.", ""},
      {"Написать нам", ""},
  };
  LinkHost page;
  page.Create("Host", "", WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0);
  for (const auto& c : cases) {
    LinkLabel mail;
    mail.Create(c.text, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 20), &page, 1202);
    mail.PreSubclassWindow();
    mail.SetMailtoLink(TRUE, FALSE);
    driver.shellOpened.clear();
    WinTestDriver::Mouse(&mail, WM_LBUTTONDOWN, 5, 5);
    EXPECT_EQ(driver.shellOpened, *c.opened ? std::vector<CString>{c.opened} : std::vector<CString>{})
        << c.text;
  }
}

}  // namespace
