/*
 * Keeps one child window per tab, shows the selected one, and holds the keyboard focus in the page
 * instead of on the tabs. Three vectors run parallel to the tab items: the page, the caller's page
 * id and the control to focus on return. Adding and removing must therefore change all of them at
 * the same index. A tab change by the user arrives as two notifications, one before and one after
 * the selection moves, and calls the hiding and shown hooks; SelectPage does the same switch from
 * code without those hooks. Commands and notifications that reach the tab control are passed on to
 * its parent.
 */
#include "ui/page_tab_ctrl.h"

#include <memory>

#include "ui/child_page_dlg.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/screen_registry.h"

BEGIN_MESSAGE_MAP(CPageTabCtrl, CTabCtrl)
  ON_WM_DESTROY()
  ON_WM_SETFOCUS()
  ON_WM_KILLFOCUS()
  ON_NOTIFY_REFLECT(TCN_SELCHANGING, &CPageTabCtrl::OnSelChanging)
  ON_NOTIFY_REFLECT(TCN_SELCHANGE, &CPageTabCtrl::OnSelChange)
END_MESSAGE_MAP()

CPageTabCtrl::CPageTabCtrl() = default;

// Destroyed here, while this class's handlers still run, so that owned pages are freed
// even when the window outlives its host's DestroyWindow.
CPageTabCtrl::~CPageTabCtrl() { DestroyWindow(); }

int CPageTabCtrl::AddPage(const char* title, DWORD pageId, CWnd* page) {
  // 0 marks the page object as the caller's: removal destroys its window but does not delete the
  // object.
  return AddPageEntry(title, pageId, page, 0);
}

int CPageTabCtrl::AddPageTemplate(const char* title, DWORD pageId, UINT templateId) {
  auto page = std::make_unique<CChildPageDlg>();
  // When creation fails, the unique_ptr deletes the page object and no tab is added.
  if (!page->Create(templateId, this)) return -1;
  // Ownership passes on with release(), so AddPageEntry has to free the page itself if the tab
  // cannot be inserted.
  return AddPageEntry(title, pageId, page.release(), 1);
}

int CPageTabCtrl::AddPageEntry(const char* title, DWORD pageId, CWnd* page, int owned) {
  int n = GetItemCount();
  // The new tab must land at the end, as the vectors below are extended at the end too.
  if (InsertItem(n, title) != n) {
    if (owned) FreePage(PageEntry{page, owned});
    return -1;
  }
  if (!page) {
    // Takes the tab out again, so that the tabs and the vectors keep the same length.
    DeleteItem(n);
    return -1;
  }
  m_pages.push_back(PageEntry{page, owned});
  m_pageIds.push_back(pageId);
  // A page may have been created under another window, such as the dialog. PageRect gives
  // coordinates of this control, so the page has to be its child before it is placed.
  page->SetParent(this);
  CRect client;
  GetClientRect(&client);
  // A control without a size is skipped; SelectPage and OnSelChange place the page again before
  // showing it.
  if (client.Width() > 0 && client.Height() > 0) LayoutPage(n);
  // The page's top child, or the current focus when the hook declines. If that lies outside the
  // page, FocusPage later picks a control of the page instead.
  m_focus.push_back(OnPageAdded(n, pageId) ? page->GetTopWindow() : GetFocus());
  if (n == 0) page->ShowWindow(SW_SHOW);
  return n;
}

CRect CPageTabCtrl::PageRect() const {
  CRect client;
  GetClientRect(&client);
  CRect item;
  // The first tab stands for all: its thickness times the number of rows is the band the tabs take
  // up.
  GetItemRect(0, &item);
  const int rows = GetRowCount();
  const DWORD style = GetStyle();
  int x, y, width, height;
  // TCS_RIGHT and TCS_BOTTOM are the same bit, so TCS_VERTICAL has to be tested first to tell
  // which is meant.
  if (style & TCS_VERTICAL) {
    int band = item.Width() * rows;
    x = style & TCS_RIGHT ? 4 : band + 4;
    y = 4;
    width = client.Width() - band - 8;
    height = client.Height() - 8;
  } else {
    int band = item.Height() * rows;
    x = 4;
    // With tabs 20 high in one row on top of a 300 x 200 client, the band is 20 and the page gets
    // (4, 24) to (296, 196), a margin of 4 on each side.
    y = style & TCS_BOTTOM ? 4 : band + 4;
    width = client.Width() - 8;
    height = client.Height() - band - 8;
  }
  return CRect(x, y, x + width, y + height);
}

void CPageTabCtrl::LayoutPage(int index) {
  CWnd* page = GetPage(index);
  if (!page) return;
  const CRect area = PageRect();
  page->SetWindowPos(nullptr, area.left, area.top, area.Width(), area.Height(), SWP_NOZORDER);
}

CWnd* CPageTabCtrl::GetPage(int index) const {
  // Also covers the -1 that GetCurSel returns without a selection, so callers can pass its result
  // straight in.
  if (index < 0 || index >= static_cast<int>(m_pages.size())) return nullptr;
  return m_pages[static_cast<size_t>(index)].page;
}

namespace page_tab_ctrl {

bool TakesTab(const CWnd& control) {
  // WS_VISIBLE is the control's own bit; a hidden parent does not clear it.
  const DWORD style = control.GetStyle();
  return (style & WS_TABSTOP) && (style & WS_VISIBLE) && control.IsWindowEnabled();
}

// A label or a group box holds no focus; nor does a control hidden or disabled.
bool HoldsFocus(const CWnd& control) {
  const CString& kind = control.GetWindowClass();
  // A group box has the window class of a button and is told apart only by its type bits.
  const bool frame = kind.CompareNoCase("BUTTON") == 0 && (control.GetStyle() & BS_TYPEMASK) == BS_GROUPBOX;
  return kind.CompareNoCase("STATIC") != 0 && !frame && (control.GetStyle() & WS_VISIBLE) && control.IsWindowEnabled();
}

bool Within(const CWnd* page, const CWnd* control) {
  // Climbs from the control through its parents, so a control nested deeper in the page counts as
  // well. The page itself does not, and a null pointer gives false.
  for (const CWnd* w = control; page && w; w = w->GetParent())
    if (w->GetParent() == page) return true;
  return false;
}

// The page's first control that Tab reaches, as a dialog's focus starts there; also
// inside a window the page holds its controls in.
CWnd* FirstTabStop(const CWnd* page) {
  if (!page) return nullptr;
  for (CWnd* child : page->Children()) {
    if (TakesTab(*child)) return child;
    // Controls inside a hidden or disabled window cannot be used, so the whole branch is passed
    // over.
    if (!(child->GetStyle() & WS_VISIBLE) || !child->IsWindowEnabled()) continue;
    if (CWnd* inner = FirstTabStop(child)) return inner;
  }
  return nullptr;
}

}  // namespace page_tab_ctrl

// The control remembered for the page; one that holds no focus (a label, a control hidden
// or disabled since) gives its place to the page's first control that Tab reaches.
void CPageTabCtrl::FocusPage(int index) {
  CWnd* focus = m_focus[static_cast<size_t>(index)];
  // IsWindow comes first because the remembered control may have been destroyed since; the two
  // tests after it look into the object. The index is not checked here: callers have found the
  // page already.
  if (!IsWindow(focus) || !page_tab_ctrl::Within(GetPage(index), focus) || !page_tab_ctrl::HoldsFocus(*focus))
    focus = page_tab_ctrl::FirstTabStop(GetPage(index));
  if (focus) focus->SetFocus();
}

// Only a control of the page is one to return to: not the tabs themselves, nor a control
// of the window beside the tabs.
void CPageTabCtrl::RememberFocus(int index) {
  CWnd* focus = GetFocus();
  // With the focus elsewhere, the control remembered earlier stays.
  if (page_tab_ctrl::Within(GetPage(index), focus)) m_focus[static_cast<size_t>(index)] = focus;
}

BOOL CPageTabCtrl::SelectPage(int index) {
  if (index < 0 || index >= GetItemCount()) return FALSE;
  int current = GetCurSel();
  if (index == current) return TRUE;
  if (CWnd* page = GetPage(current)) {
    // Before hiding, while the focus is still inside the page.
    RememberFocus(current);
    page->ShowWindow(SW_HIDE);
  }
  // Setting the selection from code sends no change notifications, so OnSelChanging and
  // OnSelChange do not run and the pages are switched here.
  SetCurSel(index);
  CWnd* page = GetPage(index);
  if (!page) return TRUE;
  // Shown before it takes the focus: a hidden control would not take it.
  LayoutPage(index);
  page->ShowWindow(SW_SHOW);
  FocusPage(index);
  return TRUE;
}

void CPageTabCtrl::PreSubclassWindow() {
  // Tab passes the tabs by; together with OnSetFocus this keeps the focus in the pages.
  ModifyStyle(WS_TABSTOP, 0);
  CTabCtrl::PreSubclassWindow();
}

void CPageTabCtrl::OnSelChanging(NMHDR*, LRESULT* result) {
  // The selection has not moved yet, so this is the page being left. The result 0 set at the end
  // lets the change go ahead.
  int current = GetCurSel();
  if (current >= 0 && current < static_cast<int>(m_pages.size())) {
    // The hook runs while the page is still visible and holds its focus.
    OnPageHiding(current, m_pageIds[static_cast<size_t>(current)]);
    if (CWnd* page = GetPage(current)) {
      RememberFocus(current);
      page->ShowWindow(SW_HIDE);
    }
  }
  *result = 0;
}

void CPageTabCtrl::OnSelChange(NMHDR*, LRESULT* result) {
  // The selection has moved by now, so this is the page being entered.
  int current = GetCurSel();
  if (current >= 0 && current < static_cast<int>(m_pages.size())) {
    if (CWnd* page = GetPage(current)) {
      LayoutPage(current);
      page->ShowWindow(SW_SHOW);
      FocusPage(current);
    }
    // The hook comes last, when the page is already placed, visible and focused.
    OnPageShown(current, m_pageIds[static_cast<size_t>(current)]);
  }
  *result = 0;
}

BOOL CPageTabCtrl::DeletePage(int index) {
  int count = static_cast<int>(m_pages.size());
  if (index < 0 || index >= count) return FALSE;
  // The hook runs while the page and its entries still exist.
  OnPageRemoved(index, m_pageIds[static_cast<size_t>(index)]);
  // The neighbour is selected while all indices still match. Of three pages, deleting the current
  // page 2 selects 1; deleting the current page 0 selects 1, which becomes 0 once the entries are
  // erased.
  if (count > 1 && index == GetCurSel()) SelectPage(index == count - 1 ? count - 2 : index + 1);
  DeleteItem(index);
  // Freed before the erase, since the entry passed is a reference into m_pages.
  FreePage(m_pages[static_cast<size_t>(index)]);
  m_pages.erase(m_pages.begin() + index);
  m_focus.erase(m_focus.begin() + index);
  m_pageIds.erase(m_pageIds.begin() + index);
  Invalidate(TRUE);
  return TRUE;
}

void CPageTabCtrl::FreePage(const PageEntry& entry) {
  // A page object the caller owns may already be gone with its window.
  if (IsWindow(entry.page)) entry.page->DestroyWindow();
  if (entry.owned) delete entry.page;
}

void CPageTabCtrl::OnDestroy() {
  // Nothing is erased during the loop, so the index given to the hook stays valid for all three
  // vectors; they are cleared together afterwards.
  for (int i = static_cast<int>(m_pages.size()) - 1; i >= 0; --i) {
    OnPageRemoved(i, m_pageIds[static_cast<size_t>(i)]);
    FreePage(m_pages[static_cast<size_t>(i)]);
  }
  m_pages.clear();
  m_focus.clear();
  m_pageIds.clear();
  Default();
}

void CPageTabCtrl::OnSetFocus(CWnd* oldWnd) {
  CTabCtrl::OnSetFocus(oldWnd);
  // The tabs hold no focus: a click on them gives it to the page.
  int current = GetCurSel();
  if (current >= 0 && current < static_cast<int>(m_pages.size())) FocusPage(current);
}

void CPageTabCtrl::OnKillFocus(CWnd* newWnd) {
  CTabCtrl::OnKillFocus(newWnd);
  int current = GetCurSel();
  if (current >= 0 && current < static_cast<int>(m_pages.size())) RememberFocus(current);
}

// An override that returns FALSE makes AddPageEntry remember the current focus instead of the
// page's top child.
BOOL CPageTabCtrl::OnPageAdded(int, DWORD) { return TRUE; }

void CPageTabCtrl::OnPageShown(int, DWORD) { NotifyHost(PTN_PAGESHOWN); }

void CPageTabCtrl::OnPageHiding(int, DWORD) { NotifyHost(PTN_PAGEHIDING); }

void CPageTabCtrl::OnPageRemoved(int, DWORD) {}

// The header names the control and the event but no page. A host can ask for the selection, which
// is still the old page at PTN_PAGEHIDING and the new one at PTN_PAGESHOWN.
void CPageTabCtrl::NotifyHost(int code) {
  CWnd* parent = GetParent();
  if (!parent) return;
  NMHDR header;
  header.hwndFrom = this;
  header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
  header.code = static_cast<UINT>(code);
  // As the platform's tab hosts do, wParam carries the code, not the control id.
  parent->SendMessage(WM_NOTIFY, static_cast<WPARAM>(code), reinterpret_cast<LPARAM>(&header));
}

BOOL CPageTabCtrl::OnCommand(WPARAM wParam, LPARAM lParam) {
  CWnd* parent = GetParent();
  // Passed on unchanged, with the parent's answer returned; without a parent the command counts as
  // not handled.
  return parent ? static_cast<BOOL>(parent->SendMessage(WM_COMMAND, wParam, lParam)) : FALSE;
}

BOOL CPageTabCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT*) {
  CWnd* parent = GetParent();
  return parent ? static_cast<BOOL>(parent->SendMessage(WM_NOTIFY, wParam, lParam)) : FALSE;
}

BOOL CPageTabCtrl::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) {
  // Events of ActiveX controls go to the parent's handlers; all else takes the usual route.
  if (code == CN_EVENT && GetParent()) return GetParent()->OnCmdMsg(id, code, extra, handlerInfo);
  return CTabCtrl::OnCmdMsg(id, code, extra, handlerInfo);
}

namespace page_tab_screen {

enum : UINT { IDD_SCREEN_HOST = 9900, IDD_SCREEN_PAGE = 9901 };

// The && registers the page template only after the host's registration has returned true.
const bool templates = RegisterDialogTemplate(DialogTemplate{
    IDD_SCREEN_HOST, "Справочники", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 300, 150, "MS Sans Serif", 8,
    {{1000, "SysTabControl32", "", WS_TABSTOP, 4, 4, 292, 142}}}) &&
    RegisterDialogTemplate(DialogTemplate{
        IDD_SCREEN_PAGE, "", WS_CHILD, 0, 0, 280, 110, "MS Sans Serif", 8,
        {{-1, "STATIC", "Наименование:", SS_LEFT, 7, 9, 56, 8},
         {10, "EDIT", "Азота диоксид", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 66, 7, 150, 12},
         {-1, "STATIC", "Код:", SS_LEFT, 7, 26, 56, 8},
         {11, "EDIT", "0301", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 66, 24, 60, 12}}});

// The usual host: a placeholder, three pages, the placeholder removed.
class ScreenHost : public CDialog {
 public:
  ScreenHost() : CDialog(IDD_SCREEN_HOST) {}
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, 1000, tabs); }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    // The placeholder takes index 0 and the three pages 1 to 3. Deleting it selects page 1 first
    // and then moves the pages down to 0 to 2, so "Воздух" is shown and the page ids match the
    // indices.
    tabs.AddPageTemplate("", 0, IDD_EMPTY_PAGE);
    const char* titles[] = {"Воздух", "Вода", "Отходы"};
    for (int i = 0; i < 3; ++i) {
      // Created under the dialog; AddPage then moves the page under the tabs. The objects remain
      // members of the host, so the tabs do not delete them.
      pages[i].Create(IDD_SCREEN_PAGE, this);
      tabs.AddPage(titles[i], static_cast<DWORD>(i), &pages[i]);
    }
    tabs.DeletePage(0);
    return TRUE;
  }
  CPageTabCtrl tabs;
  CChildPageDlg pages[3];
};

}  // namespace page_tab_screen

namespace page_tab_ctrl_screen {

void TakePageTabCtrl(ScreenShot& shot) {
  page_tab_screen::ScreenHost host;
  shot.TakeModal(host);
}

}  // namespace page_tab_ctrl_screen

REGISTER_SCREEN("page_tab_ctrl", page_tab_ctrl_screen::TakePageTabCtrl);
