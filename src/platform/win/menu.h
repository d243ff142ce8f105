#pragma once
// Menus built in code: popup menus with commands, separators, submenus, check marks and
// disabled items; TrackPopupMenu shows one and reports the chosen command.

#include <memory>
#include <vector>

#include "platform/text/cstring.h"
#include "platform/win/win_types.h"

enum : UINT {
  MF_STRING = 0x0, MF_BYCOMMAND = 0x0, MF_ENABLED = 0x0, MF_UNCHECKED = 0x0,
  MF_GRAYED = 0x1, MF_DISABLED = 0x2, MF_CHECKED = 0x8, MF_POPUP = 0x10,
  MF_BYPOSITION = 0x400, MF_SEPARATOR = 0x800,
};
// What a menu tells its owner: it opens (WM_INITMENU, a submenu WM_INITMENUPOPUP), its
// loop starts and ends, and a key matches no item (WM_MENUCHAR, answered with MNC_).
enum : UINT { WM_INITMENU = 0x0116, WM_INITMENUPOPUP = 0x0117, WM_MENUCHAR = 0x0120, WM_ENTERMENULOOP = 0x0211,
              WM_EXITMENULOOP = 0x0212 };
enum : UINT { MNC_IGNORE = 0, MNC_CLOSE = 1, MNC_EXECUTE = 2 };
enum : UINT { TPM_LEFTALIGN = 0x0, TPM_RIGHTBUTTON = 0x2, TPM_NONOTIFY = 0x80, TPM_RETURNCMD = 0x100 };

struct MenuData;
using HMENU = MenuData*;

struct MenuItem {
  UINT flags = 0;  // MF_ bits
  UINT id = 0;
  CString text;
  HMENU submenu = nullptr;  // owned by the item's menu
};

// A menu handle: the menu's items. A submenu belongs to the menu it was appended to,
// and goes with it.
struct MenuData {
  std::vector<MenuItem> items;
  bool inParent = false;
  MenuData() = default;
  MenuData(const MenuData&) = delete;
  MenuData& operator=(const MenuData&) = delete;
  ~MenuData();
};

class CMenu {
 public:
  CMenu() = default;
  ~CMenu();
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;

  HMENU m_hMenu = nullptr;
  BOOL CreatePopupMenu();
  BOOL CreateMenu() { return CreatePopupMenu(); }
  // The menu resource of the id (resources.h).
  BOOL LoadMenu(UINT id);
  BOOL DestroyMenu();
  BOOL Attach(HMENU menu);
  HMENU Detach();
  HMENU GetSafeHmenu() const { return m_hMenu; }

  // With MF_POPUP the id is the submenu's handle, which the menu then owns.
  BOOL AppendMenu(UINT flags, UINT_PTR id = 0, const char* text = nullptr);
  BOOL InsertMenu(UINT position, UINT flags, UINT_PTR id = 0, const char* text = nullptr);
  // An item named by its command (MF_BYCOMMAND) is looked for in the submenus too.
  BOOL DeleteMenu(UINT position, UINT flags);
  UINT CheckMenuItem(UINT item, UINT check);
  UINT EnableMenuItem(UINT item, UINT enable);
  UINT GetMenuState(UINT item, UINT flags) const;
  int GetMenuItemCount() const;
  UINT GetMenuItemID(int position) const;
  int GetMenuString(UINT item, CString& text, UINT flags) const;
  // A submenu stays the parent menu's; the object returned lives with this one.
  CMenu* GetSubMenu(int position);

  // Shows the menu at (x, y) in screen coordinates. With TPM_RETURNCMD it returns the
  // chosen command (0 for none); otherwise the command is posted to the owner as
  // WM_COMMAND and the result says whether the menu could be shown.
  BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, const RECT* rect = nullptr);

 private:
  MenuItem* FindItem(UINT item, UINT flags);
  const MenuItem* FindItem(UINT item, UINT flags) const;
  std::vector<std::unique_ptr<CMenu>> subMenus_;
  bool owned_ = false;
};

// The record through which a command's update handler (ON_UPDATE_COMMAND_UI) enables,
// checks or renames the command's menu item before the menu shows.
class CCmdUI {
 public:
  virtual ~CCmdUI() = default;
  UINT m_nID = 0;
  UINT m_nIndex = 0;  // the item's position in m_pMenu
  UINT m_nIndexMax = 0;
  CMenu* m_pMenu = nullptr;
  CMenu* m_pSubMenu = nullptr;
  CMenu* m_pParentMenu = nullptr;
  CWnd* m_pOther = nullptr;  // a control updated instead of a menu item
  BOOL m_bEnableChanged = FALSE;
  BOOL m_bContinueRouting = FALSE;

  virtual void Enable(BOOL on = TRUE);
  virtual void SetCheck(int check = 1);
  virtual void SetRadio(BOOL on = TRUE) { SetCheck(on ? 1 : 0); }
  virtual void SetText(const char* text);
  void ContinueRouting() { m_bContinueRouting = TRUE; }
  // Asks the target's update handler of m_nID; without one the item is enabled exactly
  // when the target handles the command, if disableIfNoHandler is set, and else kept.
  BOOL DoUpdate(CWnd* target, BOOL disableIfNoHandler);
};
