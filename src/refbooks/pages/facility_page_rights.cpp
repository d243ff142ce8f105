#include "refbooks/pages/facility_page_rights.h"

#include "common/global_state.h"
#include "platform/sys/ini_file.h"
#include "refbooks/coef_ref.h"

const _USER_REC* LoggedInUser() {
  for (const _USER_REC& user : g_Users.users)
    if (user.logged_in) return &user;
  return nullptr;
}

bool LoggedInIsAdmin() {
  const _USER_REC* user = LoggedInUser();
  return user && user->rol == ROLE_ADMIN;
}

bool LoggedInIsCardEditor() {
  const _USER_REC* user = LoggedInUser();
  return user && user->id == CardEditorUserId();
}

int32_t CardEditorUserId() {
  const CString ini = g_ProgramFolder + "vorun.ini";
  return GetPrivateProfileInt("SPRAV", "card_user_id", 1, ini);
}

int16_t FacilityPagesSubject() { return _KOEF_DEFAULT.d_okato_reg; }
