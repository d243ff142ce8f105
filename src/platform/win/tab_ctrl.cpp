/*
 * Implements the tab control over a TabWidget, whose Bar() holds each tab's text and its item
 * data. Each method fetches the widget through Tabs() and returns a failure value or does nothing
 * when there is none. Apart from InsertItem, methods that take an index refuse one outside the
 * existing tabs.
 */
#include "platform/win/tab_ctrl.h"

#include "platform/win/control_widgets.h"
#include "platform/win/qt_bridge.h"

TabWidget* CTabCtrl::Tabs() const { return dynamic_cast<TabWidget*>(GetWidget()); }

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("SysTabControl32", "", style, rect, parent, id);
}

// Only TCIF_TEXT is set, so the tab's data becomes 0. The const_cast is needed for the struct's
// field; the other overload only reads the text.
int CTabCtrl::InsertItem(int item, const char* text) {
  TCITEM tab;
  tab.mask = TCIF_TEXT;
  tab.pszText = const_cast<char*>(text);
  return InsertItem(item, &tab);
}

int CTabCtrl::InsertItem(int item, const TCITEM* tab) {
  TabWidget* tabs = Tabs();
  if (!tabs || item < 0) return -1;
  // An index past the end appends: with 3 tabs, item 10 is inserted at 3, and 3 is returned.
  int at = item > tabs->Bar()->count() ? tabs->Bar()->count() : item;
  tabs->InsertTab(at, ToQt(tab->mask & TCIF_TEXT ? tab->pszText : ""));
  tabs->Bar()->setTabData(at, QVariant::fromValue<qlonglong>(tab->mask & TCIF_PARAM ? tab->lParam : 0));
  return at;
}

BOOL CTabCtrl::GetItem(int item, TCITEM* tab) const {
  TabWidget* tabs = Tabs();
  if (!tabs || item < 0 || item >= tabs->Bar()->count()) return FALSE;
  if (tab->mask & TCIF_PARAM) tab->lParam = static_cast<LPARAM>(tabs->Bar()->tabData(item).toLongLong());
  if ((tab->mask & TCIF_TEXT) && tab->pszText && tab->cchTextMax > 0) {
    // cchTextMax counts the closing zero: with 4, "General" arrives as "Gen".
    CString text = FromQt(tabs->Bar()->tabText(item));
    snprintf(tab->pszText, static_cast<size_t>(tab->cchTextMax), "%s", text.GetString());
  }
  return TRUE;
}

BOOL CTabCtrl::SetItem(int item, const TCITEM* tab) {
  TabWidget* tabs = Tabs();
  if (!tabs || item < 0 || item >= tabs->Bar()->count()) return FALSE;
  if (tab->mask & TCIF_TEXT) tabs->Bar()->setTabText(item, ToQt(tab->pszText));
  if (tab->mask & TCIF_PARAM) tabs->Bar()->setTabData(item, QVariant::fromValue<qlonglong>(tab->lParam));
  return TRUE;
}

BOOL CTabCtrl::DeleteItem(int item) {
  TabWidget* tabs = Tabs();
  if (!tabs || item < 0 || item >= tabs->Bar()->count()) return FALSE;
  tabs->RemoveTab(item);
  return TRUE;
}

BOOL CTabCtrl::DeleteAllItems() {
  TabWidget* tabs = Tabs();
  if (!tabs) return FALSE;
  while (tabs->Bar()->count()) tabs->RemoveTab(tabs->Bar()->count() - 1);
  return TRUE;
}

int CTabCtrl::GetItemCount() const { return Tabs() ? Tabs()->Bar()->count() : 0; }

int CTabCtrl::GetCurSel() const { return Tabs() ? Tabs()->Current() : -1; }

int CTabCtrl::SetCurSel(int item) {
  TabWidget* tabs = Tabs();
  if (!tabs || item < 0 || item >= tabs->Bar()->count()) return -1;
  int previous = tabs->Current();
  // Selects without the notifications that a click on a tab sends.
  tabs->SelectQuietly(item);
  return previous;
}

BOOL CTabCtrl::GetItemRect(int item, RECT* rect) const {
  TabWidget* tabs = Tabs();
  if (!tabs || item < 0 || item >= tabs->Bar()->count()) return FALSE;
  // Moves the rectangle from the bar's coordinates to the control's. The right edge is left plus
  // width because QRect::right() is one less: left 10 and width 50 give 60.
  QRect r = tabs->Bar()->tabRect(item).translated(tabs->Bar()->pos());
  *rect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
  return TRUE;
}

void CTabCtrl::SetRowReserve(int pixels) {
  if (TabWidget* tabs = Tabs()) tabs->SetRowReserve(pixels);
}

int CTabCtrl::GetRowCount() const { return Tabs() && Tabs()->Bar()->count() ? 1 : 0; }
