#pragma once
// The users of the installation: param.xml in the program folder (read only; the list
// is kept outside the program) and one built-in user after them. The logged-in user's
// id goes into the action log and the history, its role decides what may be edited.

#include <cstdint>
#include <vector>

#include "platform/text/cstring.h"

// Role codes.
enum : int16_t { ROLE_ADMIN = 1, ROLE_ACCOUNTANT = 2, ROLE_PNVOS = 3, ROLE_NORMS = 4, ROLE_CONTROL = 5 };

struct _USER_REC {
  int32_t reserved = -1;
  int32_t id = 0;
  int16_t rol = 0;
  CString name;
  CString acros;  // stored form of the password
  CString spare;
  CString open_site;  // file name of the site the user has open
  int32_t logged_in = 0;
  int32_t hide = 0;

  void clear() { *this = _USER_REC(); }
};

// The name of a role code ("Администратор" ...); empty for an unknown code.
CString RoleName(int16_t rol);

class USER_SPR {
 public:
  std::vector<_USER_REC> users;

  // Empties the list and reads folder + "param.xml"; a missing or unreadable file
  // leaves the list empty without a message.
  void Load(const char* folder);
  // Appends the built-in user: the given name and id when the id is above 0 and the
  // name is not empty, else "Administrator" with id 1; role 1, empty stored form.
  void AppendBuiltInUser(const CString& name, int32_t id);
  // Position of the first user with the id, or -1.
  int FindUserById(int32_t id) const;
};

extern USER_SPR g_Users;

// The users named by a text of user numbers, each followed by ";" ("3;12;"): one record
// per non-empty piece (blanks trimmed), number read as decimal, name from g_Users when
// known; a last piece without ";" counts only when no record was made before.
void TextToUserList(const CString& text, std::vector<_USER_REC>& list);
// "%ld;" of each user's number, in list order.
CString UserListToText(const std::vector<_USER_REC>& list);
