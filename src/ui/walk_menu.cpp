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
    if (id == 0xFFFFFFFF) {
      if (CMenu* sub = menu->GetSubMenu(static_cast<int>(index))) WalkMenu(target, sub);
      continue;
    }
    state.m_nID = id;
    state.m_nIndex = index;
    state.DoUpdate(target, FALSE);
  }
}

bool TrackMenuAtCursor(CWnd* target, unsigned menuId) {
  CMenu menu;
  if (!menu.LoadMenu(menuId)) return false;
  CMenu* popup = menu.GetSubMenu(0);
  WalkMenu(target, popup);
  POINT point{};
  GetCursorPos(&point);
  popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, target);
  return true;
}
