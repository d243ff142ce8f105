// The tab host: the placeholder idiom, which page deleting selects, the notifications of
// a click against SelectPage, the page layout by tab position and the remembered focus.

#include <gtest/gtest.h>

#include <vector>

#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/test_driver.h"
#include "ui/child_page_dlg.h"
#include "ui/page_tab_ctrl.h"

namespace {

using D = WinTestDriver;

// The two edit ids repeat in every page made from IDD_PAGE, so a control is looked up through its
// page and not through the host.
enum : UINT { IDD_HOST = 9200, IDD_PAGE = 9201 };
enum : int { IDC_TABS = 1000, IDC_FIRST = 10, IDC_SECOND = 11 };

// Both templates are registered during static initialisation, before a test runs. The second is
// registered only if the first succeeded, and the fixture asserts the joint result. IDD_PAGE lacks
// WS_VISIBLE, so a new page stays hidden until the tab control shows it.
const bool templates = RegisterDialogTemplate(DialogTemplate{
    IDD_HOST, "Страницы", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 320, 200, "MS Sans Serif", 8,
    {{IDC_TABS, "SysTabControl32", "", WS_TABSTOP, 7, 7, 306, 186}}}) &&
    RegisterDialogTemplate(DialogTemplate{
        IDD_PAGE, "", WS_CHILD, 0, 0, 290, 160, "MS Sans Serif", 8,
        {{IDC_FIRST, "EDIT", "", WS_BORDER | WS_TABSTOP, 7, 7, 100, 12},
         {IDC_SECOND, "EDIT", "", WS_BORDER | WS_TABSTOP, 7, 24, 100, 12}}});

// A window that hosts three pages the usual way and records the tab notifications with
// the tab that is current when each arrives.
class HostDlg : public CDialog {
 public:
  HostDlg() : CDialog(IDD_HOST) {}
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_TABS, tabs); }
  BOOL OnInitDialog() override {
    // The base call runs DoDataExchange, which binds tabs to its control. Adding pages before it
    // would work on a control that has no window yet.
    CDialog::OnInitDialog();
    tabs.AddPageTemplate("", 0, IDD_EMPTY_PAGE);
    // Kept only to check later that the window is gone. The page is deleted at the end of this
    // method, so the pointer must not be used to reach it.
    placeholder = tabs.GetPage(0);
    const char* titles[] = {"Общие сведения", "Отчётные периоды", "Отходы"};
    // While the placeholder holds tab 0, pages[i] sits at tab i + 1. Deleting the placeholder
    // moves each down by one, so from then on page and tab indexes agree.
    for (int i = 0; i < 3; ++i) {
      pages[i].Create(IDD_PAGE, this);
      tabs.AddPage(titles[i], static_cast<DWORD>(100 + i), &pages[i]);
    }
    // The placeholder is the current tab, so its removal selects the one after it, pages[0]. This
    // comes last because the real pages must already be there to take over.
    tabs.DeletePage(0);
    return TRUE;
  }
  // Storing the current tab with the code shows the timing: hiding must arrive while the old tab
  // is still current, and shown when the new one already is.
  void OnHiding(NMHDR*, LRESULT*) { notes.push_back({PTN_PAGEHIDING, tabs.GetCurSel()}); }
  void OnShown(NMHDR*, LRESULT*) { notes.push_back({PTN_PAGESHOWN, tabs.GetCurSel()}); }
  // Gives the index of the one visible page, -1 if none is visible and -2 if several are, so
  // comparing with an index also proves that the other pages are hidden.
  int Shown() const {
    int shown = -1;
    for (int i = 0; i < 3; ++i)
      if (pages[i].IsWindowVisible()) shown = shown == -1 ? i : -2;
    return shown;
  }

  struct Note {
    int code, current;
    bool operator==(const Note&) const = default;
  };
  CPageTabCtrl tabs;
  CChildPageDlg pages[3];
  CWnd* placeholder = nullptr;
  std::vector<Note> notes;
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(HostDlg, CDialog)
  ON_NOTIFY(PTN_PAGEHIDING, IDC_TABS, &HostDlg::OnHiding)
  ON_NOTIFY(PTN_PAGESHOWN, IDC_TABS, &HostDlg::OnShown)
END_MESSAGE_MAP()

class TabHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(templates);
    host.Create(IDD_HOST);
    // The focus checks depend on the host being the active window. Pump then lets waiting messages
    // run before a test starts to look.
    host.SetActiveWindow();
    D::Pump();
  }
  // Declared before the host, so the driver is built first and destroyed last, and the windows
  // live entirely within its lifetime.
  WinTestDriver driver;
  HostDlg host;
};

TEST_F(TabHostTest, PlaceholderIdiomEndsOnTheFirstPageShownSizedAndFocused) {
  EXPECT_FALSE(IsWindow(host.placeholder));
  ASSERT_EQ(host.tabs.GetItemCount(), 3);
  EXPECT_EQ(host.tabs.GetCurSel(), 0);
  EXPECT_EQ(host.tabs.GetPage(0), &host.pages[0]);
  EXPECT_EQ(host.Shown(), 0);
  CRect client, item, page;
  host.tabs.GetClientRect(&client);
  host.tabs.GetItemRect(0, &item);
  host.pages[0].GetWindowRect(&page);
  // GetWindowRect gives screen coordinates, while the expected rectangle is relative to the tab
  // control.
  host.tabs.ScreenToClient(&page);
  // The page starts 4 pixels below the tab band and keeps 4 pixels free at the left, right and
  // bottom.
  EXPECT_EQ(page, CRect(4, item.Height() + 4, client.Width() - 4, client.Height() - 4));
  EXPECT_EQ(CWnd::GetFocus(), host.pages[0].GetDlgItem(IDC_FIRST));
  EXPECT_TRUE(host.notes.empty());
}

TEST_F(TabHostTest, DeletingTheCurrentTabSelectsTheNextOrForTheLastThePrevious) {
  struct Case {
    int current, deleted, shownAfter;  // pages by their index before the deletion
  };
  // In turn: deleting the current middle tab shows the next page, deleting the current last tab
  // shows the previous one, and deleting a tab that is not current leaves page 0 shown.
  for (Case c : {Case{1, 1, 2}, Case{2, 2, 1}, Case{0, 2, 0}}) {
    SCOPED_TRACE(c.deleted);
    // Each case needs its own host, because a deletion destroys the page's window and shifts the
    // tabs after it.
    HostDlg h;
    h.Create(IDD_HOST);
    h.tabs.SelectPage(c.current);
    ASSERT_TRUE(h.tabs.DeletePage(c.deleted));
    EXPECT_EQ(h.Shown(), c.shownAfter);
    // Tab and page indexes may differ by now: in the first case page 2 has moved to tab 1. So the
    // page is fetched through the current tab.
    EXPECT_EQ(h.tabs.GetPage(h.tabs.GetCurSel()), &h.pages[c.shownAfter]);
    EXPECT_FALSE(IsWindow(&h.pages[c.deleted]));
  }
  // Index 3 is one past the last tab and -1 is before the first; both are refused.
  EXPECT_FALSE(host.tabs.DeletePage(3));
  EXPECT_FALSE(host.tabs.SelectPage(-1));
  while (host.tabs.GetItemCount() > 0) host.tabs.DeletePage(0);
  EXPECT_EQ(host.tabs.GetCurSel(), -1);
  EXPECT_EQ(host.Shown(), -1);
}

TEST_F(TabHostTest, OnlyAClickTellsTheParentHidingFirst) {
  // Selecting the page that is already current still counts as success.
  EXPECT_TRUE(host.tabs.SelectPage(0));
  EXPECT_TRUE(host.tabs.SelectPage(2));
  EXPECT_EQ(host.Shown(), 2);
  EXPECT_TRUE(host.notes.empty());
  D::ClickTab(&host, IDC_TABS, 1);
  EXPECT_EQ(host.notes, (std::vector<HostDlg::Note>{{PTN_PAGEHIDING, 2}, {PTN_PAGESHOWN, 1}}));
  EXPECT_EQ(host.Shown(), 1);
}

TEST_F(TabHostTest, ThePageGetsBackTheFocusItHadWhenItWasLeft) {
  host.pages[0].GetDlgItem(IDC_SECOND)->SetFocus();
  D::ClickTab(&host, IDC_TABS, 1);
  // Page 1 has no remembered focus yet, so its first control gets it.
  EXPECT_EQ(CWnd::GetFocus(), host.pages[1].GetDlgItem(IDC_FIRST));
  D::ClickTab(&host, IDC_TABS, 0);
  EXPECT_EQ(CWnd::GetFocus(), host.pages[0].GetDlgItem(IDC_SECOND));
}

// The tabs are out of the Tab order: Tab and Shift+Tab go round the page's controls, and
// Ctrl+PageDown and Ctrl+Tab choose the next page as a click does, its focus on its control.
TEST_F(TabHostTest, TheKeyboardPassesTheTabsByAndChoosesPagesWithThePageKeys) {
  host.pages[0].GetDlgItem(IDC_FIRST)->SetFocus();
  // True means Shift+Tab. From the first edit, going back wraps to the second, Tab wraps to the
  // first and Tab again reaches the second. The last check of this test relies on the focus ending
  // there.
  for (bool back : {true, false, false}) {
    D::PressKey(&host, VK_TAB, back);
    EXPECT_NE(CWnd::GetFocus(), &host.tabs);
    EXPECT_EQ(CWnd::GetFocus()->GetParent(), &host.pages[0]);
  }
  // The last argument holds Ctrl. Ctrl+PageDown goes from page 0 to 1 and Ctrl+Tab from 1 to 2,
  // each with its own pair of notifications.
  D::PressKey(&host, VK_NEXT, false, true);
  D::PressKey(&host, VK_TAB, false, true);
  EXPECT_EQ(host.Shown(), 2);
  EXPECT_EQ(CWnd::GetFocus(), host.pages[2].GetDlgItem(IDC_FIRST));
  EXPECT_EQ(host.notes, (std::vector<HostDlg::Note>{{PTN_PAGEHIDING, 0}, {PTN_PAGESHOWN, 1}, {PTN_PAGEHIDING, 1},
                                                    {PTN_PAGESHOWN, 2}}));
  // A click gives the page back the control it had.
  D::ClickTab(&host, IDC_TABS, 0);
  EXPECT_EQ(CWnd::GetFocus(), host.pages[0].GetDlgItem(IDC_SECOND));
}

TEST_F(TabHostTest, EnterAndEscapeInAPageCloseNeitherPageNorHost) {
  host.pages[0].GetDlgItem(IDC_FIRST)->SetFocus();
  D::PressKey(&host, VK_RETURN);
  D::PressKey(&host, VK_ESCAPE);
  // CDialog by default answers these keys by ending the dialog, and EndDialog merely hides a
  // modeless one, so visibility is what has to be checked.
  EXPECT_TRUE(host.IsWindowVisible());
  EXPECT_TRUE(host.pages[0].IsWindowVisible());
}

TEST(TabHostLayout, BottomAndRightTabsLeaveFourPixelsTopAndLeftTheBandToo) {
  WinTestDriver driver;
  CWnd parent;
  parent.Create("TabParent", "", WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0);
  struct Case {
    DWORD style;
    // Vertical means that the tabs stand along the left or right side; far means the bottom or
    // right side, where the band no longer pushes the page's near edge away.
    bool vertical, far;
  };
  for (Case c : {Case{0, false, false}, Case{TCS_BOTTOM, false, true}, Case{TCS_VERTICAL, true, false},
                 Case{TCS_VERTICAL | TCS_RIGHT, true, true}}) {
    SCOPED_TRACE(c.style);
    CPageTabCtrl tabs;
    tabs.Create(WS_CHILD | WS_VISIBLE | c.style, CRect(0, 0, 400, 300), &parent, 1);
    CChildPageDlg page(IDD_PAGE, nullptr);
    page.Create(IDD_PAGE, &parent);
    tabs.AddPage("Первая", 1, &page);
    CRect item, r;
    tabs.GetItemRect(0, &item);
    page.GetWindowRect(&r);
    tabs.ScreenToClient(&r);
    // The band's thickness is measured across the tabs: the width of an item when they stand at a
    // side, otherwise its height.
    int band = c.vertical ? item.Width() : item.Height();
    int nearEdge = c.far ? 4 : band + 4;
    EXPECT_EQ(c.vertical ? r.left : r.top, nearEdge);
    EXPECT_EQ(c.vertical ? r.top : r.left, 4);
    // With a band of 20, for instance, a page under top tabs runs from 24 to 296, which is 300 -
    // 20 - 8 = 272 high; with bottom tabs it runs from 4 to 276.
    EXPECT_EQ(c.vertical ? r.Width() : r.Height(), (c.vertical ? 400 : 300) - band - 8);
  }
}

TEST(TabHostLayout, APageAddedWithoutAClientAreaIsSizedWhenItBecomesCurrent) {
  WinTestDriver driver;
  CWnd parent;
  parent.Create("TabParent", "", WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0);
  CPageTabCtrl tabs;
  // An empty rectangle leaves no room to lay a page out in, so adding must keep the size the page
  // was created with.
  tabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &parent, 1);
  CChildPageDlg first, second;
  first.Create(IDD_PAGE, &parent);
  second.Create(IDD_PAGE, &parent);
  CRect before;
  second.GetWindowRect(&before);
  tabs.AddPage("Первая", 1, &first);
  tabs.AddPage("Вторая", 2, &second);
  CRect r;
  second.GetWindowRect(&r);
  EXPECT_EQ(r.Width(), before.Width());
  tabs.MoveWindow(0, 0, 400, 300);
  // Selecting the second page lays it out in the new client area: 400 less 4 pixels on either side
  // gives 392.
  tabs.SelectPage(1);
  second.GetWindowRect(&r);
  EXPECT_EQ(r.Width(), 392);
  EXPECT_TRUE(second.IsWindowVisible());
  EXPECT_FALSE(first.IsWindowVisible());
}

TEST(TabHostLayout, APageWithoutChildrenIsAddedANullPageIsRefused) {
  WinTestDriver driver;
  CWnd parent;
  parent.Create("TabParent", "", WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0);
  CPageTabCtrl tabs;
  tabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &parent, 1);
  CWnd empty;
  empty.Create("Empty", "", WS_CHILD, CRect(0, 0, 10, 10), &parent, 2);
  // The result is the new tab's index. A page without controls has nothing to give the focus to
  // and must be accepted all the same.
  EXPECT_EQ(tabs.AddPage("Пустая", 1, &empty), 0);
  // A null page yields -1 and leaves no tab behind, as the count of 1 shows.
  EXPECT_EQ(tabs.AddPage("Нет", 2, nullptr), -1);
  EXPECT_EQ(tabs.GetItemCount(), 1);
}

}  // namespace
