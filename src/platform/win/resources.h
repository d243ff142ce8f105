#pragma once
// The program's window resources by id, as data beside the windows that use them:
// menus (registered in code, loaded with CMenu::LoadMenu), and icons (from the picture
// table). Bitmaps come with CBitmap::LoadBitmap, image lists with CImageList, strings
// with platform/string_resources.h.

#include <vector>

#include "platform/win/menu.h"

// One item of a menu resource: a command (id, text, MF_GRAYED / MF_CHECKED), a
// separator (MF_SEPARATOR) or a submenu (its items, no id).
struct MenuResourceItem {
  MenuResourceItem(const char* itemText, UINT itemId, UINT itemFlags = MF_STRING)
      : text(itemText), id(itemId), flags(itemFlags) {}
  MenuResourceItem(const char* itemText, std::vector<MenuResourceItem> subItems, UINT itemFlags = MF_POPUP)
      : text(itemText), flags(itemFlags), items(std::move(subItems)) {}
  static MenuResourceItem Separator() { return MenuResourceItem("", 0, MF_SEPARATOR); }
  const char* text;
  UINT id = 0;
  UINT flags;
  std::vector<MenuResourceItem> items;
};
// Adds a menu resource, usually a bar of one or more submenus; true, for a static
// initialiser. An id registered twice is a std::logic_error.
bool RegisterMenuResource(UINT id, std::vector<MenuResourceItem> items);
// A new menu of the resource, owned by the caller (CMenu::LoadMenu takes it); null for none.
HMENU LoadMenuResource(UINT id);

// The icon of the resource id (its 16 and 32 pixel pictures), null when there is none.
HICON LoadIcon(UINT id);

// Where the mouse is, in screen coordinates.
BOOL GetCursorPos(POINT* point);
