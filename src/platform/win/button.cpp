/*
 * Reads and writes the check state of button widgets and has owner-drawn buttons painted.
 * GetButtonCheck and SetButtonCheck work on the Qt widget of a window, and the virtual GetCheck
 * and SetCheck use them unless overridden. For an owner-drawn button WindowProc sends the check
 * messages to these virtuals and turns WM_PAINT into one DrawItem call; everything else goes on to
 * CWnd.
 */
#include "platform/win/button.h"

#include <QCheckBox>

#include "platform/win/custom_wnd.h"
#include "platform/win/dc.h"

BOOL CButton::Create(const char* caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("BUTTON", caption, style, rect, parent, id);
}

int GetButtonCheck(const CWnd* wnd) {
  auto* button = qobject_cast<QAbstractButton*>(wnd->GetWidget());
  if (!button) return BST_UNCHECKED;
  // Asked first, as isChecked below knows only two states.
  if (auto* box = qobject_cast<QCheckBox*>(button); box && box->checkState() == Qt::PartiallyChecked)
    return BST_INDETERMINATE;
  return button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void SetButtonCheck(CWnd* wnd, int check) {
  auto* button = qobject_cast<QAbstractButton*>(wnd->GetWidget());
  if (!button) return;
  if (auto* box = qobject_cast<QCheckBox*>(button)) {
    box->setCheckState(check == BST_INDETERMINATE ? Qt::PartiallyChecked : check ? Qt::Checked : Qt::Unchecked);
  } else {
    button->setChecked(check != BST_UNCHECKED);
  }
}

int CButton::GetCheck() const { return GetButtonCheck(this); }

void CButton::SetCheck(int check) { SetButtonCheck(this, check); }

LRESULT CButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if ((GetStyle() & BS_TYPEMASK) != BS_OWNERDRAW) return CWnd::WindowProc(message, wParam, lParam);
  // An owner-drawn button keeps its check state itself: CheckDlgButton and DDX_Check reach it.
  if (message == BM_SETCHECK) {
    SetCheck(static_cast<int>(wParam));
    return 0;
  }
  if (message == BM_GETCHECK) return GetCheck();
  if (message != WM_PAINT) return CWnd::WindowProc(message, wParam, lParam);
  auto* button = qobject_cast<QAbstractButton*>(GetWidget());
  // item.hDC points to this local, so DrawItem must not keep the pointer after it returns.
  CPaintDC dc(this);
  DRAWITEMSTRUCT item;
  item.CtlID = static_cast<UINT>(GetDlgCtrlID());
  item.hwndItem = this;
  item.hDC = &dc;
  GetClientRect(&item.rcItem);
  // The state bits start at 0 and add up: a pressed button with the focus gets 0x1 | 0x10 = 0x11.
  if (button && button->isDown()) item.itemState |= ODS_SELECTED;
  if (!IsWindowEnabled()) item.itemState |= ODS_DISABLED;
  if (GetFocus() == this) item.itemState |= ODS_FOCUS;
  DrawItem(&item);
  return 0;
}
