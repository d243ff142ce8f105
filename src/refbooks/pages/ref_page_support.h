#pragma once
// What the reference-book pages share: the message by which a page confirms a row, the
// end of a page's host, the common texts, the rights of the current user and the
// settings the pages read.

#include <cstdint>

#include "model/user_spr.h"
#include "platform/text/cstring.h"
#include "platform/win/wnd.h"
#include "ui/ref_book_host_dlg.h"


// String ids of the pages' messages.
enum : unsigned {
  IDS_BAD_VALUE = 8,               // "Неверное значение! Возвращается прежнее."
  IDS_ENTER_PROJECT_NAME = 32791,  // "Введите наименование отхода из ПНООЛР!"
  IDS_NO_POSITION = 32793,         // "Не выбрана позиция в справочнике!"
};

extern const char kNoRightsText[];       // "Отсутствуют необходимые права."
extern const char kRefNothingChosen[];   // "Не выбрана позиция в справочнике!"
extern const char kRefBadPosition[];     // "Ошибка позиционирования в векторе!"
extern const char kRefBadValue[];        // "Неверное значение! Возвращается прежнее."
extern const char kRefCodeTaken[];       // the duplicate-code refusal of the pollutant cards
extern const char kRefNoCode[];          // "Не указан код вещества!"

// Ends the page's parent as a dialog with the result; a parent that is no dialog (the
// tab control of the reference-book window) stays open.
void EndParentDialog(CWnd& page, int result);
// Whether the control of the page has the keyboard focus, that is whether a change of it
// is the user's own.
bool HasFocus(const CWnd& page, int id);
// A decimal typed by the user: "," counts as ".", a text that is no number reads as 0.
double ReadDecimal(const CString& text);

// The user logged in, null when nobody is; the application installs where it lives.
using CurrentUserSource = const _USER_REC* (*)();
void SetCurrentUserSource(CurrentUserSource source);
const _USER_REC* CurrentUser();
// Role 1: writes shared books (catalogue flags, landfills, receivers, settlements).
bool IsRefBookAdmin();
// The one user who edits the pollutant cards and the receivers' cards: a setting,
// key "card_user" of section "SPRAV" of vorun.ini, 1 when not set.
int CardEditorUserId();
bool IsCardEditor();
// Reads the settings of the pages from vorun.ini in the program folder.
void LoadRefBookSettings(const char* programFolder);
// Refuses an operation the user may not run: shows the refusal and returns false.
bool CheckRefBookAdmin();

class CThemeButton;
class CListCtrl;
// A page's themed button: its style and bitmap with white as the transparent colour.
void SetupPageButton(CThemeButton& button, UINT style, UINT bitmap);
// The text of a control read as a whole number after trimming blanks (0 when none).
int32_t ControlInteger(CWnd& page, int id);
// The confirm button of a page: style 1 with the confirm bitmap, shown only in a picker.
void SetUpConfirmButton(CThemeButton& button, bool picker);
// The extended styles of the pages' lists: grid lines, whole rows, one-click activation,
// flat scroll bars.
void SetUpRefList(CListCtrl& list);
// Adds a row at the end of the list with its first text and state image (1 plain,
// 2 marked); returns the row.
int InsertStateRow(CListCtrl& list, const CString& first, int image);
class CImageList;
// The state images of the pages' lists: bitmap 151 in 16-pixel cells, red as transparent.
void CreateStateImages(CImageList& images);
// A page's list with the state images and the pages' list styles.
void SetUpStateList(CListCtrl& list, CImageList& images);
class CSelListCtrl;
// Confirms the list's selected row: posts its code (column 0) to the page as the chosen
// one, or says that nothing is chosen.
void PostChosenCode(CWnd& page, CSelListCtrl& list);
struct _REGION_REC;
// A subject of the older region reference as the pages' combo boxes show it.
CString RegionSubjectText(const _REGION_REC& region);
// Whether the message is a double click on the window, or a key-down of the key in it.
bool IsDoubleClickOn(const MSG* msg, const CWnd& window);
bool IsKeyIn(const MSG* msg, unsigned key, const CWnd& window);
bool IsKey(const MSG* msg, unsigned key);
enum : unsigned { VK_F12_KEY = 0x7B };
// "%d" of a number.
CString IntText(long value);
