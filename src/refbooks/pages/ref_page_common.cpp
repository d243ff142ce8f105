/*
 * Answers who is logged in and what that user may do, and holds small helpers for a page's
 * buttons, number fields and closing. Both rights checks go through LoggedInUser, so they answer
 * no while nobody is logged in.
 */
#include "refbooks/pages/ref_page_common.h"

#include <cstdlib>

#include "common/global_state.h"
#include "common/text_utils.h"
#include "platform/sys/ini_file.h"
#include "platform/win/dialog.h"
#include "ui/themed_button.h"

const char kRefNoRights[] = "Отсутствуют необходимые права.";
const char kRefNothingChosen[] = "Не выбрана позиция в справочнике!";
const char kRefBadPosition[] = "Ошибка позиционирования в векторе!";
const char kRefBadValue[] = "Неверное значение! Возвращается прежнее.";
const char kRefCodeTaken[] = "Вещество с таким кодом уже существует!\n\nУкажите уникальный код.";
const char kRefNoCode[] = "Не указан код вещества!";

const _USER_REC* LoggedInUser() {
  for (const _USER_REC& user : g_Users.users)
    if (user.logged_in != 0) return &user;
  return nullptr;
}

// The file name is appended directly, so g_ProgramFolder has to end with a separator.
int32_t CardEditorUserId() {
  return GetPrivateProfileInt("SPRAV", "card_user", 1, g_ProgramFolder + "vorun.ini");
}

bool LoggedInUserIsAdmin() {
  const _USER_REC* user = LoggedInUser();
  return user && user->rol == ROLE_ADMIN;
}

bool LoggedInUserEditsCards() {
  const _USER_REC* user = LoggedInUser();
  return user && user->id == CardEditorUserId();
}

void SetupPageButton(CThemeButton& button, UINT style, UINT bitmap) {
  button.SetStyle(style);
  button.SetBitmap(bitmap, RGB(255, 255, 255));
}

// dynamic_cast gives null both for a missing parent and for one that is no dialog, so either case
// does nothing.
void EndParentDialog(CWnd& page, int result) {
  if (auto* dialog = dynamic_cast<CDialog*>(page.GetParent())) dialog->EndDialog(result);
}

// atoi stops at the first character that is no digit: " 12 mg" gives 12.
int32_t ControlInteger(CWnd& page, int id) {
  CString text;
  page.GetDlgItemText(id, text);
  return std::atoi(TrimSpaces(text));
}
