// The template of the payment properties window: the document and its period on top,
// the current requisites, the primary image and the refinement in three columns, the
// request and notice below them.

#include "payments/windows/dlg_payment_props.h"
#include "platform/win/dialog_template.h"

namespace payment_props_template {

const DWORD kShown = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER | WS_TABSTOP;
const DWORD kMulti = ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | WS_BORDER | WS_VSCROLL | WS_TABSTOP;
const DWORD kDate = DTS_SHORTDATEFORMAT | WS_DISABLED;
const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
const DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
const DWORD kRadio = BS_AUTORADIOBUTTON;
const DWORD kCombo = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

// One column of requisites: the amount on top, the KBK, the municipality and the
// recipient below it, at x within its group box.
struct Column {
  int x;
  int kbkId, kbkNameId, oktmoId, placeId, bpId, okatoId, innId, kppId, nameId;
};

void AddColumn(std::vector<DialogItem>& items, const Column& c, const char* kbk, const char* oktmo, bool buttons) {
  const int x = c.x + 6;
  if (buttons) {
    items.push_back({c.kbkId == IDC_PP_KBK ? IDC_PP_KBK_PICK : IDC_PP_U_KBK_PICK, "BUTTON", kbk, kButton, x, 124, 34,
                     12});
    items.push_back({c.oktmoId == IDC_PP_OKTMO ? IDC_PP_OKTMO_PICK : IDC_PP_U_OKTMO_PICK, "BUTTON", oktmo, kButton, x,
                     170, 34, 12});
  } else {
    items.push_back({-1, "STATIC", kbk, SS_LEFT, x, 126, 34, 8});
    items.push_back({-1, "STATIC", oktmo, SS_LEFT, x, 172, 34, 8});
  }
  items.push_back({c.kbkId, "EDIT", "", kShown, x + 36, 124, 92, 12});
  items.push_back({c.kbkNameId, "EDIT", "", kMulti, x, 138, 128, 28});
  items.push_back({c.oktmoId, "EDIT", "", kShown, x + 36, 170, 52, 12});
  items.push_back({c.placeId, "EDIT", "", kMulti, x, 184, 128, 28});
  // The okato and the eight digits of "Б/п:" share the line below the name.
  items.push_back({-1, "STATIC", "окато:", SS_LEFT, x, 218, 23, 8});
  items.push_back({c.okatoId, "EDIT", "", kShown, x + 24, 216, 49, 12});
  items.push_back({-1, "STATIC", "Б/п:", SS_LEFT, x + 75, 218, 13, 8});
  items.push_back({c.bpId, "EDIT", "", kShown, x + 88, 216, 40, 12});
  items.push_back({-1, "STATIC", "Получатель, ИНН/КПП", SS_LEFT, x, 232, 100, 8});
  items.push_back({c.innId, "EDIT", "", kShown, x, 242, 62, 12});
  items.push_back({-1, "STATIC", "/", SS_LEFT, x + 63, 244, 4, 8});
  items.push_back({c.kppId, "EDIT", "", kShown, x + 68, 242, 60, 12});
  items.push_back({c.nameId, "EDIT", "", kMulti, x, 256, 128, 22});
}

std::vector<DialogItem> Items() {
  std::vector<DialogItem> items = {
      {-1, "STATIC", "Плательщик, ИНН/КПП", SS_LEFT, 6, 8, 84, 8},
      {IDC_PP_INN, "EDIT", "", kShown, 92, 6, 62, 12},
      {-1, "STATIC", "/", SS_LEFT, 156, 8, 4, 8},
      {IDC_PP_KPP, "EDIT", "", ES_AUTOHSCROLL | ES_NUMBER | WS_BORDER | WS_TABSTOP, 162, 6, 54, 12},
      {-1, "STATIC", "ПП №", SS_LEFT, 226, 8, 20, 8},
      {IDC_PP_NUMBER, "EDIT", "", kShown, 248, 6, 50, 12},
      {IDC_PP_DATE, "SysDateTimePick32", "", kDate, 304, 6, 60, 12},
      {IDC_PP_NAME, "EDIT", "", kMulti, 6, 22, 212, 24},
      {IDC_PP_PURPOSE, "EDIT", "", kMulti, 226, 22, 205, 36},
      {IDC_PP_DEBT, "BUTTON", "Погашение дебиторской задолженности ПНВОС", kCheck, 6, 50, 212, 10},
      {-1, "STATIC", "Прим.:", SS_LEFT, 6, 66, 24, 8},
      {IDC_PP_NOTE, "EDIT", "", ES_MULTILINE | ES_AUTOVSCROLL | WS_BORDER | WS_VSCROLL | WS_TABSTOP, 32, 64, 186, 28},
      {IDC_PP_PERIOD, "BUTTON", "Период ...", kButton, 226, 62, 52, 14},
      {IDC_PP_NLP, "EDIT", "", kShown, 282, 63, 80, 12},
      {IDC_PP_FIXED, "BUTTON", "определен:", kCheck, 226, 82, 60, 10},
      {IDC_PP_YEAR_LABEL, "STATIC", "год", SS_LEFT, 288, 83, 14, 8},
      {IDC_PP_YEAR, "COMBOBOX", "", kCombo, 302, 80, 38, 120},
      {IDC_PP_KV1, "BUTTON", "I", kRadio | WS_GROUP, 344, 82, 18, 10},
      {IDC_PP_KV2, "BUTTON", "II", kRadio, 364, 82, 20, 10},
      {IDC_PP_KV3, "BUTTON", "III", kRadio, 386, 82, 22, 10},
      {IDC_PP_KV4, "BUTTON", "IV", kRadio, 410, 82, 21, 10},
      {IDC_PP_KV_LIST, "COMBOBOX", "", kCombo, 344, 96, 50, 80, 0, true},
      // The three columns of requisites.
      {-1, "BUTTON", "Действующие реквизиты", BS_GROUPBOX, 6, 96, 136, 188},
      {-1, "STATIC", "Cумма", SS_LEFT, 12, 110, 24, 8},
      {IDC_PP_SUM, "EDIT", "", kShown, 36, 108, 43, 12},
      {-1, "STATIC", "было", SS_LEFT, 81, 110, 18, 8},
      {IDC_PP_SUM_WAS, "EDIT", "", kShown, 99, 108, 41, 12},
      {-1, "BUTTON", "Первичный образ", BS_GROUPBOX, 146, 96, 136, 188},
      {-1, "STATIC", "Cумма", SS_LEFT, 152, 110, 24, 8},
      {IDC_PP_P_SUM, "EDIT", "", kShown, 178, 108, 60, 12},
      {-1, "BUTTON", "", BS_GROUPBOX, 286, 96, 145, 188},
      {IDC_PP_REFINE, "BUTTON", "Уточнение реквизитов", kCheck, 292, 108, 98, 10},
      {IDC_PP_U_SUM, "EDIT", "", kShown, 392, 107, 36, 12},
  };
  AddColumn(items, {6, IDC_PP_KBK, IDC_PP_KBK_NAME, IDC_PP_OKTMO, IDC_PP_PLACE, IDC_PP_BP, IDC_PP_OKATO,
                    IDC_PP_RCPT_INN, IDC_PP_RCPT_KPP, IDC_PP_RCPT_NAME},
            "КБК", "ОКТМО", true);
  AddColumn(items, {146, IDC_PP_P_KBK, IDC_PP_P_KBK_NAME, IDC_PP_P_OKTMO, IDC_PP_P_PLACE, IDC_PP_P_BP,
                    IDC_PP_P_OKATO, IDC_PP_P_INN, IDC_PP_P_KPP, IDC_PP_P_NAME},
            "КБК", "ОКТМО", false);
  AddColumn(items, {286, IDC_PP_U_KBK, IDC_PP_U_KBK_NAME, IDC_PP_U_OKTMO, IDC_PP_U_PLACE, IDC_PP_U_BP,
                    IDC_PP_U_OKATO, IDC_PP_U_INN, IDC_PP_U_KPP, IDC_PP_U_NAME},
            "выбор ...", "выбор ...", true);
  // The personal account of the requested KBK sits between the code and its name.
  for (DialogItem& item : items)
    if (item.id == IDC_PP_U_KBK_NAME) item.y = 152, item.cy = 14;
  items.push_back({-1, "STATIC", "л/с:", SS_LEFT, 292, 140, 16, 8});
  items.push_back({IDC_PP_U_LS, "EDIT", "", kShown, 310, 138, 80, 12});
  const std::vector<DialogItem> below = {
      {IDC_PP_TO_REQUEST, "BUTTON", "> В запрос", kButton, 6, 288, 60, 14, 0, true},
      {IDC_PP_CONFIRM, "BUTTON", "> В уточнен", kButton, 70, 288, 60, 14, 0, true},
      {IDC_PP_REFUND, "BUTTON", "Возврат", kButton, 134, 288, 50, 14, 0, true},
      {IDC_PP_NOTICE_TO_REQUEST, "BUTTON", "> В запрос", kButton, 188, 288, 60, 14, 0, true},
      {IDC_PP_CHANGE_SUM, "BUTTON", "><", kButton, 252, 288, 26, 14, 0, true},
      {-1, "STATIC", "Запрос №", SS_LEFT, 6, 310, 36, 8},
      {IDC_PP_NZ, "EDIT", "", kShown, 56, 308, 60, 12},
      {IDC_PP_DZ, "SysDateTimePick32", "", kDate, 120, 308, 60, 12},
      {-1, "STATIC", "Уведомление №", SS_LEFT, 190, 310, 56, 8},
      {IDC_PP_NU, "EDIT", "", kShown, 248, 308, 60, 12},
      {IDC_PP_DU, "SysDateTimePick32", "", kDate, 312, 308, 60, 12},
      {-1, "STATIC", "Файл №", SS_LEFT, 6, 326, 30, 8},
      {IDC_PP_FN, "EDIT", "", kShown, 56, 324, 40, 12},
      {-1, "STATIC", "Подписано", SS_LEFT, 104, 326, 40, 8},
      {IDC_PP_PU, "SysDateTimePick32", "", kDate, 146, 324, 60, 12},
      {IDC_PP_MARK_LABEL, "STATIC", "Отметка ФК ", SS_LEFT, 216, 326, 66, 8},
      {IDC_PP_DO, "SysDateTimePick32", "", kDate, 284, 324, 60, 12},
      {-1, "STATIC", "Примечание к уведомлению (ВЫГРУЖАЕТСЯ В ФК):", SS_LEFT, 6, 342, 200, 8},
      {IDC_PP_NOTE_UF, "EDIT", "", kShown, 6, 352, 425, 12},
      {-1, "STATIC", "GUID_FK", SS_LEFT, 6, 370, 32, 8},
      {IDC_PP_GUID_FK, "EDIT", "", kShown, 40, 368, 170, 12},
      {-1, "STATIC", "GUID", SS_LEFT, 218, 370, 20, 8},
      {IDC_PP_GUID, "EDIT", "", kShown, 240, 368, 170, 12},
      {IDC_PP_MAKE_NOTICE, "BUTTON", "Сформировать уведомление", kButton, 6, 388, 110, 14, 0, true},
      {IDOK, "BUTTON", "ОК", kButton, 300, 388, 62, 16},
      {IDCANCEL, "BUTTON", "Отмена", kButton, 369, 388, 62, 16},
  };
  items.insert(items.end(), below.begin(), below.end());
  return items;
}

const bool registered = RegisterDialogTemplate(DialogTemplate{
    IDD_PAYMENT_PROPS, "Свойства платежа", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 437,
    409, "MS Sans Serif", 8, Items()});

}  // namespace payment_props_template
