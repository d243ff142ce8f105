/*
 * Holds what the pages have in common: the current user's rights, the set-up of lists and buttons,
 * the reading and writing of numbers, and the confirming of a row. The user comes from an
 * installed function and the card editor's id from the ini file; both sit in namespace variables
 * that the rights checks read. A page confirms a choice by posting WM_REF_CHOSEN to itself, and
 * its handler can then close the host through EndParentDialog.
 */
#include "refbooks/pages/ref_page_support.h"

#include <cstdlib>

#include "common/number_format.h"
#include "common/text_utils.h"
#include "platform/string_resources.h"
#include "platform/sys/file_system.h"
#include "platform/sys/ini_file.h"
#include "platform/ui_services.h"
#include "platform/win/dialog.h"
#include "platform/win/image_list.h"
#include "platform/win/list_ctrl.h"
#include "refbooks/region_old_ref.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"

const char kNoRightsText[] = "Отсутствуют необходимые права.";
const char kRefNothingChosen[] = "Не выбрана позиция в справочнике!";
const char kRefBadPosition[] = "Ошибка позиционирования в векторе!";
const char kRefBadValue[] = "Неверное значение! Возвращается прежнее.";
const char kRefCodeTaken[] = "Вещество с таким кодом уже существует!\n\nУкажите уникальный код.";
const char kRefNoCode[] = "Не указан код вещества!";

namespace ref_page_support {

// Registered during static initialization, so the texts are in place before a page can ask for
// them by id.
const bool stringsRegistered = RegisterStrings({
    {IDS_BAD_VALUE, "Неверное значение! Возвращается прежнее."},
    {IDS_ENTER_PROJECT_NAME, "Введите наименование отхода из ПНООЛР!"},
    {IDS_NO_POSITION, "Не выбрана позиция в справочнике!"},
});

// Until a source is installed CurrentUser returns null, and both rights checks refuse.
CurrentUserSource userSource = nullptr;
int cardEditorId = 1;

}  // namespace ref_page_support

void EndParentDialog(CWnd& page, int result) {
  if (auto* dialog = dynamic_cast<CDialog*>(page.GetParent())) dialog->EndDialog(result);
}

// The null test matters: without it a missing control would count as focused whenever no window
// has the focus.
bool HasFocus(const CWnd& page, int id) {
  CWnd* control = page.GetDlgItem(id);
  return control && CWnd::GetFocus() == control;
}

// " 12,5 " becomes "12.5" before it is converted.
double ReadDecimal(const CString& text) {
  CString dotted = text;
  dotted.Replace(',', '.');
  dotted.Trim();
  return AtofDecimal(dotted);
}

void SetCurrentUserSource(CurrentUserSource source) { ref_page_support::userSource = source; }

const _USER_REC* CurrentUser() {
  return ref_page_support::userSource ? ref_page_support::userSource() : nullptr;
}

bool IsRefBookAdmin() {
  const _USER_REC* user = CurrentUser();
  return user && user->rol == ROLE_ADMIN;
}

int CardEditorUserId() { return ref_page_support::cardEditorId; }

bool IsCardEditor() {
  const _USER_REC* user = CurrentUser();
  return user && user->id == CardEditorUserId();
}

// The folder must end with a separator, as the name is appended directly. A missing file sets the
// id back to 1 and does not keep an earlier value.
void LoadRefBookSettings(const char* programFolder) {
  const CString ini = CString(programFolder) + "vorun.ini";
  ref_page_support::cardEditorId = FileExists(ini) ? GetPrivateProfileInt("SPRAV", "card_user", 1, ini) : 1;
}

bool CheckRefBookAdmin() {
  if (IsRefBookAdmin()) return true;
  AfxMessageBox(kNoRightsText, MB_OK);
  return false;
}

void SetUpConfirmButton(CThemeButton& button, bool picker) {
  button.SetStyle(CThemeButton::stylePush);
  button.SetBitmap(205, RGB(255, 255, 255));
  if (!picker) button.ShowWindow(SW_HIDE);
}

void SetUpRefList(CListCtrl& list) {
  list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_ONECLICKACTIVATE | LVS_EX_FLATSB);
}

// Only the first column is filled; the caller sets the others with the row returned. The state
// image number sits in bits 12 to 15, so image 2 becomes 0x2000, and stateMask limits the change
// to those bits.
int InsertStateRow(CListCtrl& list, const CString& first, int image) {
  LVITEM item;
  item.mask = LVIF_TEXT | LVIF_STATE;
  item.iItem = list.GetItemCount();
  item.stateMask = LVIS_STATEIMAGEMASK;
  item.state = INDEXTOSTATEIMAGEMASK(image);
  // LVITEM wants a writable pointer, though inserting only reads the text.
  item.pszText = const_cast<char*>(first.GetString());
  return list.InsertItem(&item);
}

void CreateStateImages(CImageList& images) { images.Create(151, 16, 1, RGB(255, 0, 0)); }

// The list refers to the images and does not copy them, so the caller keeps them for as long as
// the list is shown.
void SetUpStateList(CListCtrl& list, CImageList& images) {
  list.SetImageList(&images, LVSIL_STATE);
  SetUpRefList(list);
}

void PostChosenCode(CWnd& page, CSelListCtrl& list) {
  const int row = list.GetSelected();
  if (list.GetItemCount() == 0 || row < 0) {
    AfxMessageBox(kRefNothingChosen);
    return;
  }
  // Posted and not sent, so the current message is finished before the page handles the choice and
  // possibly closes. The code is read back from the text of column 0, which must therefore hold a
  // plain number.
  page.PostMessage(WM_REF_CHOSEN, static_cast<WPARAM>(std::atoi(list.GetItemText(row, 0))), 0);
}

// Both numbers are padded to two digits: S 5 and P 7 give "05. Name  (07)".
CString RegionSubjectText(const _REGION_REC& region) {
  CString text;
  text.Format("%.2d. %s  (%.2d)", static_cast<int>(region.S), region.N.GetString(), static_cast<int>(region.P));
  return text;
}

// In this platform layer the message's hwnd is compared with the address of the window object
// itself.
bool IsDoubleClickOn(const MSG* msg, const CWnd& window) {
  return msg->message == WM_LBUTTONDBLCLK && msg->hwnd == &window;
}

bool IsKey(const MSG* msg, unsigned key) { return msg->message == WM_KEYDOWN && msg->wParam == key; }

// Goes by the focus and not by the window the message is addressed to.
bool IsKeyIn(const MSG* msg, unsigned key, const CWnd& window) {
  return IsKey(msg, key) && CWnd::GetFocus() == &window;
}

CString IntText(long value) {
  CString text;
  text.Format("%ld", value);
  return text;
}

void SetupPageButton(CThemeButton& button, UINT style, UINT bitmap) {
  button.SetStyle(style);
  button.SetBitmap(bitmap, RGB(255, 255, 255));
}

int32_t ControlInteger(CWnd& page, int id) {
  CString text;
  page.GetDlgItemText(id, text);
  return std::atoi(TrimSpaces(text));
}
