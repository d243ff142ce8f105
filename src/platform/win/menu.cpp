/*
 * Keeps menus as a tree of MenuData, apart from any widget, and builds a QMenu from it only while
 * a popup is shown. A CMenu is a handle on one level of the tree: a submenu belongs to the menu
 * holding it, and the wrappers from GetSubMenu belong to the CMenu that made them. Items are found
 * by position in one level or by command through the submenus. CCmdUI applies a command's state to
 * a menu item or to another control, after asking the target's handlers.
 */
#include "platform/win/menu.h"

#include <QAction>
#include <QMenu>

#include "platform/win/qt_bridge.h"
#include "platform/win/ui_hooks.h"
#include "platform/win/wnd.h"

MenuData::~MenuData() {
  // Each submenu's own destructor does the same, so deleting the top frees the whole tree.
  for (MenuItem& item : items) delete item.submenu;
}

CMenu::~CMenu() { DestroyMenu(); }

BOOL CMenu::CreatePopupMenu() {
  DestroyMenu();
  m_hMenu = new MenuData;
  owned_ = true;
  return TRUE;
}

BOOL CMenu::DestroyMenu() {
  if (!m_hMenu) return FALSE;
  // A menu already placed in another is freed by that parent; deleting it here too would free it
  // twice.
  if (owned_ && !m_hMenu->inParent) delete m_hMenu;
  m_hMenu = nullptr;
  // Pointers earlier returned by GetSubMenu end here.
  subMenus_.clear();
  return TRUE;
}

BOOL CMenu::Attach(HMENU menu) {
  DestroyMenu();
  m_hMenu = menu;
  owned_ = true;
  return menu != nullptr;
}

HMENU CMenu::Detach() {
  HMENU menu = m_hMenu;
  m_hMenu = nullptr;
  subMenus_.clear();
  return menu;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, const char* text) {
  // The largest position lies past the end of the items, which InsertMenu takes as a wish to
  // append.
  return InsertMenu(0xFFFFFFFF, flags | MF_BYPOSITION, id, text);
}

BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR id, const char* text) {
  if (!m_hMenu) return FALSE;
  MenuItem item;
  item.flags = flags & ~MF_BYPOSITION;
  item.text = text;
  if (flags & MF_POPUP) {
    // For a popup the id argument carries the submenu's handle, not a command.
    item.submenu = reinterpret_cast<HMENU>(id);
    if (!item.submenu) return FALSE;
    // From here the parent owns the submenu, and the CMenu that created it no longer deletes it in
    // DestroyMenu.
    item.submenu->inParent = true;
  } else {
    item.id = static_cast<UINT>(id);
  }
  auto& items = m_hMenu->items;
  size_t at = items.size();
  if (flags & MF_BYPOSITION) {
    // With 3 items, position 1 inserts before the second, and position 7 appends.
    if (position < items.size()) at = position;
  } else {
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i].id == position && !(items[i].flags & MF_POPUP)) at = i;
  }
  items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
  return TRUE;
}

namespace {

// The menu that holds the command, searched depth first through the submenus as the
// platform does; its position is stored into *at.
MenuData* MenuOfCommand(MenuData* menu, UINT id, size_t* at) {
  // A submenu is searched before the items that follow it, so of equal ids the first in that order
  // wins. Popups themselves are never a match, nor are separators.
  for (size_t i = 0; i < menu->items.size(); ++i) {
    const MenuItem& item = menu->items[i];
    if (item.submenu) {
      if (MenuData* found = MenuOfCommand(item.submenu, id, at)) return found;
    } else if (item.id == id && !(item.flags & MF_SEPARATOR)) {
      *at = i;
      return menu;
    }
  }
  return nullptr;
}

}  // namespace

BOOL CMenu::DeleteMenu(UINT position, UINT flags) {
  if (!m_hMenu) return FALSE;
  MenuData* menu = m_hMenu;
  size_t at = position;
  // By command, both menu and at may change to a submenu and the place within it, so the lines
  // below must use menu, not m_hMenu.
  if (!(flags & MF_BYPOSITION)) menu = MenuOfCommand(m_hMenu, position, &at);
  if (!menu || at >= menu->items.size()) return FALSE;
  // Erasing an item does not free its submenu; only MenuData's destructor and this line do.
  delete menu->items[at].submenu;
  menu->items.erase(menu->items.begin() + static_cast<std::ptrdiff_t>(at));
  // A wrapper may point into the tree just freed, so all go; callers must fetch their submenus
  // again.
  subMenus_.clear();
  return TRUE;
}

MenuItem* CMenu::FindItem(UINT item, UINT flags) {
  return const_cast<MenuItem*>(static_cast<const CMenu*>(this)->FindItem(item, flags));
}

const MenuItem* CMenu::FindItem(UINT item, UINT flags) const {
  if (!m_hMenu) return nullptr;
  auto& items = m_hMenu->items;
  // The pointer leads into the items themselves and must not be kept across an insertion or
  // deletion.
  if (flags & MF_BYPOSITION) return item < items.size() ? &items[item] : nullptr;
  size_t at = 0;
  MenuData* menu = MenuOfCommand(m_hMenu, item, &at);
  return menu ? &menu->items[at] : nullptr;
}

UINT CMenu::CheckMenuItem(UINT item, UINT check) {
  // One argument carries both the way to look the item up and the new state. A missing item gives
  // 0xFFFFFFFF, which cannot be confused with a previous state.
  MenuItem* found = FindItem(item, check);
  if (!found) return 0xFFFFFFFF;
  UINT previous = found->flags & MF_CHECKED;
  found->flags = (found->flags & ~MF_CHECKED) | (check & MF_CHECKED);
  return previous;
}

UINT CMenu::EnableMenuItem(UINT item, UINT enable) {
  MenuItem* found = FindItem(item, enable);
  if (!found) return 0xFFFFFFFF;
  UINT previous = found->flags & (MF_GRAYED | MF_DISABLED);
  // MF_ENABLED is zero, so enabling means clearing both bits; the check mark and other flags stay.
  found->flags = (found->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
  return previous;
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const {
  const MenuItem* found = FindItem(item, flags);
  return found ? found->flags : 0xFFFFFFFF;
}

int CMenu::GetMenuItemCount() const { return m_hMenu ? static_cast<int>(m_hMenu->items.size()) : -1; }

UINT CMenu::GetMenuItemID(int position) const {
  const MenuItem* item = FindItem(static_cast<UINT>(position), MF_BYPOSITION);
  // Zero stands for no such item, including a negative position, which becomes a huge unsigned
  // one; 0xFFFFFFFF marks a popup.
  if (!item) return 0;
  return item->submenu ? 0xFFFFFFFF : item->id;
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const {
  const MenuItem* found = FindItem(item, flags);
  text = found ? found->text : CString();
  return text.GetLength();
}

CMenu* CMenu::GetSubMenu(int position) {
  MenuItem* item = FindItem(static_cast<UINT>(position), MF_BYPOSITION);
  if (!item || !item->submenu) return nullptr;
  auto sub = std::make_unique<CMenu>();
  sub->m_hMenu = item->submenu;
  // Each call makes a new wrapper, kept here so that the caller need not delete it. It lasts until
  // this menu is destroyed or detached, or has an item deleted.
  subMenus_.push_back(std::move(sub));
  return subMenus_.back().get();
}

namespace {

void FillQMenu(QMenu* menu, const MenuData& data) {
  for (const MenuItem& item : data.items) {
    if (item.flags & MF_SEPARATOR) {
      menu->addSeparator();
    } else if (item.submenu) {
      QMenu* sub = menu->addMenu(ToQt(item.text));
      sub->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
      FillQMenu(sub, *item.submenu);
    } else {
      QAction* action = menu->addAction(ToQt(item.text));
      // The command travels in the action's data, where TrackPopupMenu reads it back after the
      // choice.
      action->setData(item.id);
      action->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
      // Only checked items are made checkable, so the others show no empty box.
      action->setCheckable(item.flags & MF_CHECKED);
      action->setChecked(item.flags & MF_CHECKED);
    }
  }
}

}  // namespace

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, const RECT*) {
  if (!m_hMenu || !IsWindow(owner)) return FALSE;
  UINT chosen = 0;
  if (UiHooks* hooks = GetUiHooks()) {
    // Installed hooks choose in place of the user, and no QMenu is opened to wait for one.
    chosen = hooks->OnPopupMenu(*this, owner, POINT{x, y});
  } else {
    QMenu menu(owner->GetWidget());
    FillQMenu(&menu, *m_hMenu);
    QAction* action = menu.exec(QPoint(x, y));
    if (action) chosen = action->data().toUInt();
  }
  // With TPM_RETURNCMD the result is the command itself, 0 if none was chosen. Otherwise the
  // command is posted, so the owner handles it after this call returns, and TRUE says nothing of a
  // choice.
  if (flags & TPM_RETURNCMD) return static_cast<BOOL>(chosen);
  if (chosen) owner->PostMessage(WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
  return TRUE;
}

void CCmdUI::Enable(BOOL on) {
  // Set even when the state stays the same: DoUpdate reads it as a sign that the handler has
  // decided.
  m_bEnableChanged = TRUE;
  if (m_pMenu) m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (on ? MF_ENABLED : MF_GRAYED));
  else if (m_pOther) m_pOther->EnableWindow(on);
}

void CCmdUI::SetCheck(int check) {
  if (m_pMenu) m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (check ? MF_CHECKED : MF_UNCHECKED));
  else if (m_pOther) m_pOther->SendMessage(BM_SETCHECK, static_cast<WPARAM>(check), 0);
}

void CCmdUI::SetText(const char* text) {
  if (m_pMenu) {
    // The text is changed by replacing the item, so its state must be read before the deletion and
    // handed to the new one. The position stays the same, but the menu's GetSubMenu pointers are
    // lost.
    UINT state = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION);
    m_pMenu->DeleteMenu(m_nIndex, MF_BYPOSITION);
    m_pMenu->InsertMenu(m_nIndex, MF_BYPOSITION | (state & (MF_GRAYED | MF_DISABLED | MF_CHECKED)), m_nID, text);
  } else if (m_pOther) {
    m_pOther->SetWindowText(text);
  }
}

BOOL CCmdUI::DoUpdate(CWnd* target, BOOL disableIfNoHandler) {
  // Separators have no command, so there is nobody to ask.
  if (!target || m_nID == 0) return TRUE;
  m_bEnableChanged = FALSE;
  BOOL handled = target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
  // A handler that called Enable has the last word. Otherwise the item is enabled just when the
  // target has a handler for the command; passing info asks, by MFC's convention, for a lookup and
  // not a run.
  if (disableIfNoHandler && !m_bEnableChanged) {
    AFX_CMDHANDLERINFO info;
    Enable(target->OnCmdMsg(m_nID, CN_COMMAND, this, &info));
  }
  return handled;
}
