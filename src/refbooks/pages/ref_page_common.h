#pragma once
// What the reference-book pages share: the message with which a page confirms a row to
// itself, the rights of the user who is logged in, the common message texts and the
// set-up of the pages' themed buttons.

#include <cstdint>

#include "model/user_spr.h"
#include "platform/win/win_types.h"

class CThemeButton;
class CWnd;

// Posted by a page to itself when a row is confirmed; WPARAM carries the chosen code.
enum : UINT { WM_REF_CHOSEN = 104 };

extern const char kRefNoRights[];        // "Отсутствуют необходимые права."
extern const char kRefNothingChosen[];   // "Не выбрана позиция в справочнике!"
extern const char kRefBadPosition[];     // "Ошибка позиционирования в векторе!"
extern const char kRefBadValue[];        // "Неверное значение! Возвращается прежнее."
extern const char kRefCodeTaken[];       // the duplicate-code refusal of the pollutant cards
extern const char kRefNoCode[];          // "Не указан код вещества!"

// The user who logged in (the first of g_Users marked so), null while nobody has.
const _USER_REC* LoggedInUser();
// The user id whose pollutant cards are editable: key "card_user" of section "SPRAV" of
// vorun.ini in the program folder, 1 when absent.
int32_t CardEditorUserId();
bool LoggedInUserIsAdmin();
bool LoggedInUserEditsCards();

// A page's themed button: its style and bitmap with white as the transparent colour.
void SetupPageButton(CThemeButton& button, UINT style, UINT bitmap);
// Ends the page's parent with the result when the parent is a dialog (the single-page
// host); on a tab of the reference-book window the parent is the tab control, and nothing
// closes.
void EndParentDialog(CWnd& page, int result);
// The text of a control read as a whole number after trimming blanks (0 when none).
int32_t ControlInteger(CWnd& page, int id);
