// The reference-book window: its eleven tabs in order, confirmed rows leave it open,
// Escape in any page and the close box end it.

#include "page_test_support.h"
#include "refbooks/classifiers.h"
#include "refbooks/pages/sprav_dlg.h"
#include "refbooks/pages/sprav_okved_dlg.h"
#include "refbooks/pages/sprav_topl_dlg.h"
#include "refbooks/fuels.h"

namespace {

class SpravDlgTest : public PageTest {};

CString TabTitle(CTabCtrl& tabs, int index) {
  char text[64] = {};
  TCITEM item;
  item.mask = TCIF_TEXT;
  item.pszText = text;
  item.cchTextMax = sizeof text;
  tabs.GetItem(index, &item);
  return text;
}

TEST_F(SpravDlgTest, OpensElevenTabsInOrderWithTheSettingsFirst) {
  CSpravDlg window;
  bool stillOpen = false;
  driver_.OnModal(IDD_SPRAV, [&](CDialog&) {
    const char* titles[] = {"Параметры", "Коэф.", "Воздух", "Топливо", "Вода", "Отходы",
                            "Принимают", "Полигоны", "ОКТМО", "Ливневка", "ОКВЭД2"};
    ASSERT_EQ(window.m_tabs.GetItemCount(), 11);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(TabTitle(window.m_tabs, i), titles[i]) << i;
    EXPECT_EQ(window.m_tabs.GetCurSel(), 0);
    EXPECT_NE(window.GetIcon(TRUE), nullptr);
    // A confirmed row of a page leaves the window open.
    window.m_tabs.SelectPage(10);
    auto* okved = static_cast<CSpravOkvedDlg*>(window.m_pages[10].get());
    D::ClickListItem(okved, IDC_OKVED_LIST, 0, 1, true);
    D::Pump();
    window.m_tabs.SelectPage(3);
    auto* topl = static_cast<CSpravToplDlg*>(window.m_pages[3].get());
    D::ClickListItem(topl, IDC_TOPL_FUELS, 0, 1, true);
    D::Pump();
    stillOpen = !window.IsEnded();
    window.SendMessage(WM_CLOSE);
  });
  okved2_v = {{"01", "Растениеводство"}};
  topl_v = {{1, "Бензин", "т", 0.75, 1.3, 2018}};
  EXPECT_EQ(window.DoModal(), IDCANCEL);
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(driver_.unendedModals, 0);
}

// Escape closes the window from every page: those that swallowed it, those that passed it
// on, and those that leave it to the page's own dialog handling.
TEST_F(SpravDlgTest, EscapeInAnyPageClosesTheWindow) {
  okved2_v = {{"01", "Растениеводство"}};
  topl_v = {{1, "Бензин", "т", 0.75, 1.3, 2018}};
  for (int page : {10, 3, 8, 2, 5}) {
    CSpravDlg window;
    bool ended = false;
    driver_.OnModal(IDD_SPRAV, [&](CDialog&) {
      window.m_tabs.SelectPage(page);
      CWnd* shown = window.m_pages[static_cast<size_t>(page)].get();
      for (CWnd* child : shown->Children())
        if ((child->GetStyle() & WS_TABSTOP) && child->IsWindowVisible() && child->IsWindowEnabled()) {
          child->SetFocus();
          break;
        }
      D::PressKey(shown, VK_ESCAPE);
      ended = window.IsEnded();
    });
    EXPECT_EQ(window.DoModal(), IDCANCEL) << page;
    EXPECT_TRUE(ended) << page;
  }
  EXPECT_EQ(driver_.unendedModals, 0);
}

// A right click on the tab strip, on another tab or past the last one, neither changes
// the tab nor hides the page shown.
TEST_F(SpravDlgTest, RightClicksOnTheTabStripKeepThePage) {
  CSpravDlg window;
  driver_.OnModal(IDD_SPRAV, [&](CDialog&) {
    D::ClickTab(&window, IDC_SPRAV_TABS, 3);
    D::Pump();
    ASSERT_EQ(window.m_tabs.GetCurSel(), 3);
    CRect strip, last;
    window.m_tabs.GetClientRect(&strip);
    window.m_tabs.GetItemRect(window.m_tabs.GetItemCount() - 1, &last);
    CRect other;
    window.m_tabs.GetItemRect(5, &other);
    const int middle = (last.top + last.bottom) / 2;
    for (const CPoint& at : {CPoint((last.right + strip.right) / 2, middle), CPoint((other.left + other.right) / 2, middle)}) {
      D::RightClick(&window, IDC_SPRAV_TABS, at.x, at.y);
      D::Pump();
      EXPECT_EQ(window.m_tabs.GetCurSel(), 3) << at.x;
      EXPECT_TRUE(window.m_pages[3]->IsWindowVisible()) << at.x;
    }
    window.SendMessage(WM_CLOSE);
  });
  window.DoModal();
}

}  // namespace
