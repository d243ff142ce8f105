#include "model/user_spr.h"

#include <cstdlib>

#include <pugixml.hpp>

#include "common/text_utils.h"
#include "common/xml_file.h"
#include "common/xml_value.h"

USER_SPR g_Users;

CString RoleName(int16_t rol) {
  static const char* const names[] = {"Администратор", "Бухгалтер", "ПНВОС", "Нормирование", "Контроль"};
  return rol >= 1 && rol <= 5 ? CString(names[rol - 1]) : CString();
}

void USER_SPR::Load(const char* folder) {
  users.clear();
  CString path;
  path.Format("%sparam.xml", folder);
  pugi::xml_document doc;
  if (!LoadXmlFile(doc, path)) return;
  for (pugi::xml_node tab : doc.child("SPRAV").child("USER").children("TAB")) {
    _USER_REC user;
    XmlAttrInt("id", &user.id, tab);
    user.rol = XmlAttrInt16("rol", tab);
    XmlAttrStr("name", &user.name, tab);
    XmlAttrStr("acros", &user.acros, tab);
    XmlAttrInt("hide", &user.hide, tab);
    users.push_back(user);
  }
}

void USER_SPR::AppendBuiltInUser(const CString& name, int32_t id) {
  _USER_REC user;
  const bool own = id > 0 && !name.IsEmpty();
  user.name = own ? name : CString("Administrator");
  user.id = own ? id : 1;
  user.rol = ROLE_ADMIN;
  users.push_back(user);
}

int USER_SPR::FindUserById(int32_t id) const {
  for (size_t i = 0; i < users.size(); ++i)
    if (users[i].id == id) return static_cast<int>(i);
  return -1;
}

namespace user_spr {

void AppendListedUser(const CString& piece, std::vector<_USER_REC>& list) {
  _USER_REC user;
  user.id = static_cast<int32_t>(std::atol(piece));
  const int found = g_Users.FindUserById(user.id);
  if (found >= 0) user.name = g_Users.users[found].name;
  list.push_back(user);
}

}  // namespace user_spr

void TextToUserList(const CString& text, std::vector<_USER_REC>& list) {
  list.clear();
  CString piece;
  for (const char* p = text; *p; ++p) {
    if (*p != ';') {
      piece += *p;
      continue;
    }
    piece = TrimSpaces(piece);
    if (!piece.IsEmpty()) user_spr::AppendListedUser(piece, list);
    piece.Empty();
  }
  piece = TrimSpaces(piece);
  if (list.empty() && !piece.IsEmpty()) user_spr::AppendListedUser(piece, list);
}

CString UserListToText(const std::vector<_USER_REC>& list) {
  CString text, one;
  for (const _USER_REC& user : list) {
    one.Format("%ld;", static_cast<long>(user.id));
    text += one;
  }
  return TrimSpaces(text);
}
