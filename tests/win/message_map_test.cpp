// Message maps and message delivery: tables of commands, notifications and messages
// with the base class behind them, reflection to the sending control, posted messages.

#include <gtest/gtest.h>

#include "platform/win/test_driver.h"
#include "platform/win/wnd.h"

namespace {

// WM_BASE_ONLY is mapped only in BaseWnd, WM_BOTH in both classes, and WM_NOBODY in neither.
enum : UINT { WM_BASE_ONLY = WM_USER + 1, WM_BOTH = WM_APP + 5, WM_NOBODY = WM_USER + 9 };

// The log lives in the base class, so handlers of both classes write to one sequence.
class BaseWnd : public CWnd {
 public:
  std::vector<CString> log;
  LRESULT OnBaseOnly(WPARAM w, LPARAM) {
    log.push_back("base-only");
    // Returning w + 1 shows that wParam arrives and the result comes back: 41 gives 42.
    return static_cast<LRESULT>(w) + 1;
  }
  LRESULT OnBoth(WPARAM, LPARAM) {
    log.push_back("base-both");
    return 1;
  }
  void OnCommand7() { log.push_back("base-7"); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BaseWnd, CWnd)
  ON_MESSAGE(WM_BASE_ONLY, &BaseWnd::OnBaseOnly)
  ON_MESSAGE(WM_BOTH, &BaseWnd::OnBoth)
  ON_COMMAND(7, &BaseWnd::OnCommand7)
END_MESSAGE_MAP()

class DerivedWnd : public BaseWnd {
 public:
  NMHDR* lastNotify = nullptr;
  // Not an override, since OnBoth is not virtual in the base. Which of the two runs is decided by
  // the map that is searched first.
  LRESULT OnBoth(WPARAM, LPARAM) {
    log.push_back("derived-both");
    return 2;
  }
  void OnGridFocus(NMHDR* header, LRESULT* result) {
    lastNotify = header;
    log.push_back("grid-179");
    *result = 5;
  }
  void OnTabLeave(NMHDR*, LRESULT*) { log.push_back("tab-179"); }
  void OnEdit() { log.push_back("edit-change"); }
  void OnSize(UINT, int cx, int cy) {
    CString s;
    s.Format("size %dx%d", cx, cy);
    log.push_back(s);
  }
  DECLARE_MESSAGE_MAP()
};

// Naming BaseWnd here chains the maps: what finds no entry in this table is looked up in
// BaseWnd's. The two entries for -179 differ only in the control id, so both parts of the key must
// match.
BEGIN_MESSAGE_MAP(DerivedWnd, BaseWnd)
  ON_MESSAGE(WM_BOTH, &DerivedWnd::OnBoth)
  ON_NOTIFY(-179, 1047, &DerivedWnd::OnGridFocus)
  ON_NOTIFY(-179, 1007, &DerivedWnd::OnTabLeave)
  ON_EN_CHANGE(1001, &DerivedWnd::OnEdit)
  ON_WM_SIZE()
END_MESSAGE_MAP()

// A control that handles its own notification and so keeps it from its parent.
class ReflectingCtrl : public CWnd {
 public:
  int reflected = 0;
  void OnClick(NMHDR*, LRESULT* result) {
    ++reflected;
    *result = 9;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ReflectingCtrl, CWnd)
  ON_NOTIFY_REFLECT(NM_CLICK, &ReflectingCtrl::OnClick)
END_MESSAGE_MAP()

class MessageMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(wnd.Create("Custom", "", WS_VISIBLE, CRect(0, 0, 100, 80), nullptr, 0));
    wnd.log.clear();  // the size of the new window
  }
  // Declared before wnd, so the driver is constructed first and destroyed last, and covers the
  // window's whole life.
  WinTestDriver driver;
  DerivedWnd wnd;
};

TEST_F(MessageMapTest, DerivedEntriesComeFirstAndTheRestGoToTheBase) {
  EXPECT_EQ(wnd.SendMessage(WM_BOTH), 2);
  EXPECT_EQ(wnd.SendMessage(WM_BASE_ONLY, 41), 42);
  EXPECT_EQ(wnd.SendMessage(WM_NOBODY, 1, 2), 0);
  // A command gives 1 when an entry handled it and 0 when none did; 8 has no entry in either
  // class.
  EXPECT_EQ(wnd.SendMessage(WM_COMMAND, MAKEWPARAM(7, 0), 0), 1);
  EXPECT_EQ(wnd.SendMessage(WM_COMMAND, MAKEWPARAM(8, 0), 0), 0);
  EXPECT_EQ((std::vector<CString>{"derived-both", "base-only", "base-7"}), wnd.log);
}

TEST_F(MessageMapTest, NotificationsMatchCodeAndControlId) {
  CWnd grid, tabs;
  grid.Create("CVirtualGridCtrl", "", WS_CHILD, CRect(0, 0, 10, 10), &wnd, 1047);
  tabs.Create("SysTabControl32", "", WS_CHILD, CRect(0, 0, 10, 10), &wnd, 1007);
  NMHDR header;
  EXPECT_EQ(grid.NotifyParent(&header, -179), 5);  // the handler's result
  EXPECT_EQ(wnd.lastNotify, &header);
  EXPECT_EQ(header.hwndFrom, &grid);
  EXPECT_EQ(header.idFrom, 1047u);
  // The same code as the grid's, but id 1007 leads to OnTabLeave and leaves lastNotify alone.
  tabs.NotifyParent(&header, -179);
  tabs.NotifyParent(&header, -180);  // nobody handles it
  CWnd edit;
  edit.Create("EDIT", "", WS_CHILD, CRect(0, 0, 10, 10), &wnd, 1001);
  // Setting the text from the program is enough to send EN_CHANGE to the parent.
  edit.SetWindowText("текст");
  EXPECT_EQ((std::vector<CString>{"grid-179", "tab-179", "edit-change"}), wnd.log);
}

TEST_F(MessageMapTest, ReflectedNotificationStaysWithTheControl) {
  ReflectingCtrl control;
  control.Create("Custom", "", WS_CHILD, CRect(0, 0, 10, 10), &wnd, 1047);
  NMHDR header;
  LRESULT result = 0;
  // The header is filled by hand because OnNotify is called directly, without NotifyParent to do
  // it.
  header.hwndFrom = &control;
  header.idFrom = 1047;
  header.code = static_cast<UINT>(NM_CLICK);
  // The parent's OnNotify offers the notification to the sender named in hwndFrom; TRUE and the 9
  // both come from the control's own handler.
  EXPECT_TRUE(wnd.OnNotify(1047, reinterpret_cast<LPARAM>(&header), &result));
  EXPECT_EQ(control.reflected, 1);
  EXPECT_EQ(result, 9);
  EXPECT_TRUE(wnd.log.empty());
}

TEST_F(MessageMapTest, PostedMessagesRunLaterAndNeverReachADestroyedWindow) {
  wnd.PostMessage(WM_BOTH);
  EXPECT_TRUE(wnd.log.empty());
  WinTestDriver::Pump();
  EXPECT_EQ(wnd.log, std::vector<CString>{"derived-both"});
  // Posted to a window that is destroyed before the queue runs. The same object then gets a new
  // window, so delivery by object instead of by window would log a second "derived-both".
  wnd.PostMessage(WM_BOTH);
  wnd.DestroyWindow();
  wnd.Create("Custom", "", 0, CRect(0, 0, 10, 10), nullptr, 0);  // a new window for the same object
  WinTestDriver::Pump();
  EXPECT_EQ(wnd.log.size(), 2u);  // only the size of the new window
  EXPECT_EQ(wnd.log.back(), "size 10x10");
}

// The first move changes 100x80 to 200x150 and is reported. The second changes only the position,
// so it adds no size message.
TEST_F(MessageMapTest, MovingAWindowSendsItsNewSizeOnce) {
  wnd.log.clear();
  wnd.MoveWindow(0, 0, 200, 150);
  wnd.MoveWindow(10, 10, 200, 150);
  WinTestDriver::Pump();
  EXPECT_EQ(wnd.log, std::vector<CString>{"size 200x150"});
}

}  // namespace
