/*
 * Refreshes a menu's items and then opens it under a dialog button. The resource is loaded first,
 * its first submenu is walked recursively, and only then is that submenu tracked, so it opens with
 * current states.
 */
#include "ui/walk_menu.h"

#include "platform/win/menu.h"
#include "platform/win/resources.h"
#include "platform/win/wnd.h"

void WalkMenu(CWnd* target, CMenu* menu) {
  CCmdUI state;
  state.m_pMenu = menu;
  state.m_pParentMenu = menu;
  state.m_pSubMenu = nullptr;
  state.m_nIndexMax = static_cast<UINT>(menu->GetMenuItemCount());
  for (UINT index = 0; index < state.m_nIndexMax; ++index) {
    UINT id = menu->GetMenuItemID(static_cast<int>(index));
    if (id == 0) continue;  // a separator
    // GetMenuItemID gives -1 for an item that opens a submenu: the walk goes down into it and the
    // item itself is not sent to the target.
    if (id == 0xFFFFFFFF) {
      if (CMenu* sub = menu->GetSubMenu(static_cast<int>(index))) WalkMenu(target, sub);
      continue;
    }
    state.m_nID = id;
    state.m_nIndex = index;
    state.DoUpdate(target, FALSE);
  }
}

POINT MenuPointOf(const CWnd* window, int buttonId) {
  POINT point{};
  const CWnd* button = window->GetDlgItem(buttonId);
  if (!button) {
    GetCursorPos(&point);
    return point;
  }
  CRect r;
  button->GetWindowRect(&r);
  point.x = r.left;
  point.y = r.bottom;
  return point;
}

bool TrackMenuAtButton(CWnd* target, unsigned menuId, int buttonId) {
  CMenu menu;
  if (!menu.LoadMenu(menuId)) return false;
  // The pop-up belongs to menu, which therefore has to outlive the tracking.
  CMenu* popup = menu.GetSubMenu(0);
  WalkMenu(target, popup);
  const POINT point = MenuPointOf(target, buttonId);
  popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, target);
  return true;
}
