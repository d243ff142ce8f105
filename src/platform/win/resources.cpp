/*
 * Keeps menu descriptions registered by id and builds menus from them, makes icons from the
 * embedded pictures, and reads the mouse position. A menu must be registered before it is loaded.
 * LoadMenuResource then builds a fresh menu through Fill at each call, while LoadIcon builds an
 * icon once and afterwards hands out the same object.
 */
#include "platform/win/resources.h"

#include <QCursor>
#include <QPixmap>
#include <map>
#include <stdexcept>
#include <string>

#include "platform/win/picture_data.h"
#include "platform/win/qt_bridge.h"

namespace resources {

std::map<UINT, std::vector<MenuResourceItem>>& Menus() {
  // A local static is made on first use, so registrations from static initialisers of other
  // sources find the map ready.
  static std::map<UINT, std::vector<MenuResourceItem>> menus;
  return menus;
}

void Fill(CMenu& menu, const std::vector<MenuResourceItem>& items) {
  for (const MenuResourceItem& item : items) {
    if (item.flags & MF_SEPARATOR) {
      menu.AppendMenu(MF_SEPARATOR);
    } else if (!item.items.empty()) {
      CMenu sub;
      sub.CreatePopupMenu();
      Fill(sub, item.items);
      // Detach gives up the handle before sub is destroyed, so the submenu passes to the parent
      // menu. Of the item's flags just the greyed and disabled bits are carried over.
      menu.AppendMenu(MF_POPUP | (item.flags & (MF_GRAYED | MF_DISABLED)), reinterpret_cast<UINT_PTR>(sub.Detach()),
                      item.text);
    } else {
      menu.AppendMenu(item.flags, item.id, item.text);
    }
  }
}

// Icons live as long as the program, as the platform's shared icons do.
std::map<UINT, CursorData>& Icons() {
  static std::map<UINT, CursorData> icons;
  return icons;
}

}  // namespace resources

bool RegisterMenuResource(UINT id, std::vector<MenuResourceItem> items) {
  // emplace keeps the first menu when the id is taken, and the failed insertion raises the error.
  if (!resources::Menus().emplace(id, std::move(items)).second)
    throw std::logic_error("menu resource " + std::to_string(id) + " is registered twice");
  return true;
}

HMENU LoadMenuResource(UINT id) {
  auto it = resources::Menus().find(id);
  if (it == resources::Menus().end()) return nullptr;
  CMenu menu;
  menu.CreateMenu();
  resources::Fill(menu, it->second);
  return menu.Detach();
}

BOOL CMenu::LoadMenu(UINT id) {
  HMENU menu = LoadMenuResource(id);
  return menu ? Attach(menu) : FALSE;
}

HICON LoadIcon(UINT id) {
  auto known = resources::Icons().find(id);
  if (known != resources::Icons().end()) return &known->second;
  for (int i = 0; i < kEmbeddedPictureCount; ++i) {
    const EmbeddedPicture& picture = kEmbeddedPictures[i];
    if (picture.id != id || picture.kind != iconPicture) continue;
    QIcon icon;
    for (int f = picture.firstFile; f < picture.firstFile + picture.fileCount; ++f) {
      QPixmap size;
      size.loadFromData(kEmbeddedFiles[f].data, kEmbeddedFiles[f].size);
      icon.addPixmap(size);
    }
    // The handle is the address of the map's entry, which std::map keeps valid while other icons
    // are added.
    return &resources::Icons().emplace(id, CursorData{Qt::BitmapCursor, icon}).first->second;
  }
  return nullptr;
}

BOOL GetCursorPos(POINT* point) {
  if (!point) return FALSE;
  QPoint p = QCursor::pos();
  *point = POINT{p.x(), p.y()};
  return TRUE;
}
