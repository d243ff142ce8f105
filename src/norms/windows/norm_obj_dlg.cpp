#include "norms/windows/norm_obj_dlg.h"

#include <cstdlib>

#include "common/codes.h"
#include "common/number_format.h"
#include "common/text_utils.h"
#include "model/user_spr.h"
#include "norms/norm_obj_rules.h"
#include "norms/windows/norm_window_support.h"
#include "norms/windows/pnoolr_to_dlg.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "refbooks/oktmo_spr.h"
#include "ui/list_window.h"
#include "ui/ref_book_host_dlg.h"
#include "workspace/oktmo_pick.h"
#include "workspace/pnoolr_limit_dlg.h"

namespace norm_obj_dlg {

const DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
const DWORD kCount = kEdit | ES_NUMBER | ES_RIGHT;
const DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP;
const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
const DWORD kExStyles =
    LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_ONECLICKACTIVATE | LVS_EX_FLATSB | LVS_EX_UNDERLINEHOT;

const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_NORM_OBJ, "Сведения о объекте негативного воздействия",
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 436, 370, "MS Sans Serif", 8,
    {
        {IDC_NOBJ_CAPTION_GENERAL, "STATIC", "Общие сведения о объекте негативного воздействия на окружающую среду",
         SS_LEFT, 7, 4, 422, 12},
        {IDC_NOBJ_OKTMO_BTN, "BUTTON", "ОКТМО ...", kButton, 7, 20, 50, 13},
        {IDC_NOBJ_OKTMO, "EDIT", "", kEdit | ES_READONLY, 60, 20, 62, 13},
        {IDC_NOBJ_MUNICIPALITY, "EDIT", "", kEdit | ES_READONLY, 125, 20, 230, 13},
        {-1, "STATIC", "КПП", SS_RIGHT, 358, 22, 18, 8},
        {IDC_NOBJ_KPP, "EDIT", "", kEdit | ES_NUMBER, 379, 20, 50, 13},
        {-1, "STATIC", "Название", SS_LEFT, 7, 39, 50, 8},
        {IDC_NOBJ_NAME, "EDIT", "", kEdit, 60, 37, 369, 13},
        {-1, "STATIC", "Адрес", SS_LEFT, 7, 55, 50, 8},
        {IDC_NOBJ_ADDRESS, "EDIT", "", kEdit, 60, 53, 369, 13},
        {-1, "STATIC", "Телефон", SS_LEFT, 7, 71, 50, 8},
        {IDC_NOBJ_PHONE, "EDIT", "", kEdit, 60, 69, 140, 13},
        {-1, "STATIC", "Конт. лицо", SS_RIGHT, 204, 71, 42, 8},
        {IDC_NOBJ_CONTACT, "EDIT", "", kEdit, 249, 69, 180, 13},
        {IDC_NOBJ_PERMITS, "SysListView32", "", kList, 7, 87, 300, 56},
        {IDC_NOBJ_ADD_SHARE, "BUTTON", "Добавить данные ПНООЛР", kButton, 311, 87, 118, 13},
        {IDC_NOBJ_LINK_SHARE, "BUTTON", "Отнесение к ПНООЛР", kButton, 311, 101, 118, 13},
        {IDC_NOBJ_DEL_SHARE, "BUTTON", "Удалить данные", kButton, 311, 115, 118, 13},
        {IDC_NOBJ_EDIT_SHARE, "BUTTON", "Изменить данные", kButton, 311, 129, 118, 13},
        {IDC_NOBJ_REPORTS, "SysListView32", "", kList, 7, 147, 300, 56},
        {IDC_NOBJ_ADD_PART, "BUTTON", "Добавить данные ТО", kButton, 311, 147, 118, 13},
        {IDC_NOBJ_LINK_PART, "BUTTON", "Отнесение к ТО", kButton, 311, 161, 118, 13},
        {IDC_NOBJ_DEL_PART, "BUTTON", "Удалить данные", kButton, 311, 175, 118, 13},
        {IDC_NOBJ_EDIT_PART, "BUTTON", "Изменить данные", kButton, 311, 189, 118, 13},
        {IDC_NOBJ_CAPTION_KINDS, "STATIC",
         "Характеристика объекта по видам негативного воздействия на окружающую среду", SS_LEFT, 7, 209, 422, 12},
        {-1, "STATIC", "Количество передвижных источников:", SS_LEFT, 7, 228, 140, 8},
        {IDC_NOBJ_MOBILE, "EDIT", "", kCount, 150, 226, 40, 13},
        {-1, "STATIC", "шт.", SS_LEFT, 193, 228, 14, 8},
        {-1, "STATIC", "Количество стационарных источников:", SS_LEFT, 216, 228, 145, 8},
        {IDC_NOBJ_STATIONARY, "EDIT", "", kCount, 366, 226, 40, 13},
        {-1, "STATIC", "шт.", SS_LEFT, 409, 228, 14, 8},
        {-1, "STATIC", "Количество мест размещения отходов:", SS_LEFT, 7, 244, 140, 8},
        {IDC_NOBJ_WASTE_SITES, "EDIT", "", kCount, 150, 242, 40, 13},
        {-1, "STATIC", "шт.", SS_LEFT, 193, 244, 14, 8},
        {-1, "STATIC", "Количество источников орг. сброса:", SS_LEFT, 216, 244, 145, 8},
        {IDC_NOBJ_OUTLETS, "EDIT", "", kCount, 366, 242, 40, 13},
        {-1, "STATIC", "шт.", SS_LEFT, 409, 244, 14, 8},
        {-1, "STATIC", "Водосборная площадь:", SS_LEFT, 7, 260, 140, 8},
        {IDC_NOBJ_CATCHMENT, "EDIT", "", kEdit | ES_RIGHT, 150, 258, 40, 13},
        {-1, "STATIC", "га.", SS_LEFT, 193, 260, 14, 8},
        {-1, "STATIC", "водонепроницаемая площадь:", SS_LEFT, 216, 260, 145, 8},
        {IDC_NOBJ_SEALED, "EDIT", "", kEdit | ES_RIGHT, 366, 258, 40, 13},
        {-1, "STATIC", "га.", SS_LEFT, 409, 260, 14, 8},
        {IDC_NOBJ_CAPTION_REG, "STATIC",
         "Сведения о регистрации объекта негативного воздействия на окружающую среду", SS_LEFT, 7, 279, 422, 12},
        {-1, "STATIC", "Рег. №", SS_LEFT, 7, 299, 28, 8},
        {IDC_NOBJ_INN, "EDIT", "", kEdit | ES_READONLY, 37, 297, 62, 13},
        {-1, "STATIC", "-", SS_CENTER, 100, 299, 6, 8},
        {IDC_NOBJ_REG_NUM, "EDIT", "", kEdit | ES_NUMBER, 107, 297, 40, 13},
        {IDC_NOBJ_INSPECTOR_BTN, "BUTTON", "Инспектор ...", kButton, 156, 297, 60, 13},
        {IDC_NOBJ_INSPECTOR, "EDIT", "", kEdit, 219, 297, 210, 13},
        {-1, "STATIC", "дата регистрации", SS_LEFT, 7, 317, 66, 8},
        {IDC_NOBJ_REG_DATE, "SysDateTimePick32", "", DTS_SHORTDATEFORMAT | DTS_UPDOWN | DTS_RIGHTALIGN | DTS_SHOWNONE | WS_TABSTOP,
         75, 315, 72, 13},
        {IDC_NOBJ_REGISTER, "BUTTON", "Зарегистрировать", kButton, 156, 314, 90, 14},
        {IDC_NOBJ_UNREGISTER, "BUTTON", "Снять с регистрации", kButton, 156, 314, 90, 14},
        {IDOK, "BUTTON", "", kButton, 7, 347, 50, 16},
        {IDCANCEL, "BUTTON", "", kButton, 379, 347, 50, 16},
    }});

// The edits the card stores on change, and those registration locks.
const int kLockedWhenRegistered[] = {IDC_NOBJ_REG_NUM,   IDC_NOBJ_KPP,        IDC_NOBJ_SEALED,  IDC_NOBJ_CATCHMENT,
                                     IDC_NOBJ_WASTE_SITES, IDC_NOBJ_OUTLETS, IDC_NOBJ_STATIONARY, IDC_NOBJ_MOBILE,
                                     IDC_NOBJ_INSPECTOR, IDC_NOBJ_NAME,       IDC_NOBJ_ADDRESS};
const int kLockedReadOnly[] = {IDC_NOBJ_CONTACT,   IDC_NOBJ_PHONE,       IDC_NOBJ_REG_NUM,   IDC_NOBJ_KPP,
                               IDC_NOBJ_SEALED,    IDC_NOBJ_CATCHMENT,   IDC_NOBJ_WASTE_SITES, IDC_NOBJ_OUTLETS,
                               IDC_NOBJ_STATIONARY, IDC_NOBJ_MOBILE,     IDC_NOBJ_INSPECTOR, IDC_NOBJ_INN,
                               IDC_NOBJ_NAME,      IDC_NOBJ_ADDRESS};

CString LongText(long value) {
  CString text;
  text.Format("%d", static_cast<int>(value));
  return text;
}

int RowNumber(const CSelListCtrl& list, int row, int column) {
  if (row < 0 || row >= list.GetItemCount()) return -1;
  return std::atoi(list.GetItemText(row, column));
}

void SelectListRow(CSelListCtrl& list, int row) {
  const int count = list.GetItemCount();
  if (row < 0) {
    list.SelectItem(count - 1);
  } else if (row < count) {
    list.SelectItem(row);
  }
}

bool Ask(const char* question) { return AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES; }

}  // namespace norm_obj_dlg

using norm_obj_dlg::RowNumber;
using norm_obj_dlg::SelectListRow;

BEGIN_MESSAGE_MAP(CNorm_Obj_Dlg, CDialog)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_NOBJ_ADDRESS, IDC_NOBJ_CONTACT, &CNorm_Obj_Dlg::OnEditChanged)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_NOBJ_INSPECTOR, IDC_NOBJ_INSPECTOR, &CNorm_Obj_Dlg::OnEditChanged)
  ON_BN_CLICKED(IDC_NOBJ_OKTMO_BTN, &CNorm_Obj_Dlg::OnBtnChooseOktmo)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_NOBJ_REG_DATE, &CNorm_Obj_Dlg::OnChangeRegDate)
  ON_BN_CLICKED(IDC_NOBJ_REGISTER, &CNorm_Obj_Dlg::OnBtnRegister)
  ON_BN_CLICKED(IDC_NOBJ_INSPECTOR_BTN, &CNorm_Obj_Dlg::OnBtnInspector)
  ON_BN_CLICKED(IDC_NOBJ_UNREGISTER, &CNorm_Obj_Dlg::OnBtnUnregister)
  ON_BN_CLICKED(IDC_NOBJ_ADD_SHARE, &CNorm_Obj_Dlg::OnBtnAddPnoolrData)
  ON_BN_CLICKED(IDC_NOBJ_LINK_SHARE, &CNorm_Obj_Dlg::OnBtnLinkPnoolr)
  ON_BN_CLICKED(IDC_NOBJ_DEL_SHARE, &CNorm_Obj_Dlg::OnBtnDelPnoolrData)
  ON_BN_CLICKED(IDC_NOBJ_EDIT_SHARE, &CNorm_Obj_Dlg::OnBtnEditPnoolrData)
  ON_BN_CLICKED(IDC_NOBJ_ADD_PART, &CNorm_Obj_Dlg::OnBtnAddToData)
  ON_BN_CLICKED(IDC_NOBJ_LINK_PART, &CNorm_Obj_Dlg::OnBtnLinkTo)
  ON_BN_CLICKED(IDC_NOBJ_DEL_PART, &CNorm_Obj_Dlg::OnBtnDelToData)
  ON_BN_CLICKED(IDC_NOBJ_EDIT_PART, &CNorm_Obj_Dlg::OnBtnEditToData)
  ON_NOTIFY(SLN_SELECT, IDC_NOBJ_PERMITS, &CNorm_Obj_Dlg::OnSelPnoolr)
END_MESSAGE_MAP()

CNorm_Obj_Dlg::CNorm_Obj_Dlg(CWnd* parent) : CDialog(IDD_NORM_OBJ, parent) {}

void CNorm_Obj_Dlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_NOBJ_REPORTS, m_Reports);
  DDX_Control(dx, IDC_NOBJ_PERMITS, m_Permits);
  DDX_Control(dx, IDC_NOBJ_UNREGISTER, m_btnUnregister);
  DDX_Control(dx, IDC_NOBJ_INSPECTOR_BTN, m_btnInspector);
  DDX_Control(dx, IDC_NOBJ_OKTMO_BTN, m_btnOktmo);
  DDX_Control(dx, IDC_NOBJ_CAPTION_REG, m_CaptionReg);
  DDX_Control(dx, IDC_NOBJ_CAPTION_KINDS, m_CaptionKinds);
  DDX_Control(dx, IDC_NOBJ_CAPTION_GENERAL, m_CaptionGeneral);
  DDX_Control(dx, IDCANCEL, m_btnCancel);
  DDX_Control(dx, IDOK, m_btnOK);
  DDX_Control(dx, IDC_NOBJ_REGISTER, m_btnRegister);
  DDX_Control(dx, IDC_NOBJ_REG_DATE, m_RegDate);
}

BOOL CNorm_Obj_Dlg::OnInitDialog() {
  CDialog::OnInitDialog();
  const char* missing = !p_GLOB_NORM ? "!CNorm_Obj_Dlg::p_GLOB_NORM" : !p_curOBJ ? "!CNorm_Obj_Dlg::p_curOBJ" : nullptr;
  if (missing) {
    AfxMessageBox(missing, MB_OK);
    EndDialog(IDCANCEL);
    return TRUE;
  }
  SetupControls();
  FillFields();
  fill_ObjPnoolrList(-1);
  view_Reg();
  if (!CanEditNorms(NormUser())) m_bReadOnly = 1;
  if (m_bReadOnly) set_ReadOnly();
  return TRUE;
}

void CNorm_Obj_Dlg::SetupControls() {
  const CTime low(1990, 1, 1, 0, 0, 0), high(2038, 1, 1, 0, 0, 0);
  m_RegDate.SetRange(&low, &high);
  for (CThemeButton* button : {&m_btnOK, &m_btnCancel}) {
    button->SetStyle(CThemeButton::stylePush);
    button->SetLook(CThemeButton::lookBitmap);
  }
  m_btnOK.SetBitmap(205, RGB(255, 255, 255));
  m_btnCancel.SetBitmap(279, RGB(255, 255, 255));
  // An object not registered shows no date rather than a today that it does not hold.
  m_RegDate.SetTime(p_curOBJ->RD.GetTime() ? &p_curOBJ->RD : nullptr);
  for (LinkLabel* caption : {&m_CaptionGeneral, &m_CaptionKinds, &m_CaptionReg}) {
    caption->SetEmbossed(1, 1);
    caption->SetBackground(RGB(100, 150, 240), RGB(0, 60, 150), 1);
    caption->SetFaceName("System", 204);
    // 11 points: at 12 the two longer captions do not fit the card's width.
    caption->SetPointSize(11);
  }
  CRect client;
  m_Permits.GetClientRect(&client);
  const int shareWidth = (client.Width() - 18) / 3;
  m_Permits.InsertColumn(0, "#", LVCFMT_LEFT, 0);
  m_Permits.InsertColumn(1, "ПНООЛР №", LVCFMT_LEFT, shareWidth);
  m_Permits.InsertColumn(2, "С", LVCFMT_LEFT, shareWidth);
  m_Permits.InsertColumn(3, "По", LVCFMT_LEFT, shareWidth);
  m_Reports.GetClientRect(&client);
  const int partWidth = (client.Width() - 19) / 3;
  m_Reports.InsertColumn(0, "T_POS", LVCFMT_LEFT, 0);
  m_Reports.InsertColumn(1, "P_POS", LVCFMT_LEFT, 0);
  m_Reports.InsertColumn(2, "Регистрация", LVCFMT_LEFT, partWidth);
  m_Reports.InsertColumn(3, "С", LVCFMT_LEFT, partWidth);
  m_Reports.InsertColumn(4, "По", LVCFMT_LEFT, partWidth);
  for (CSelListCtrl* list : {&m_Permits, &m_Reports}) list->SetExtendedStyle(norm_obj_dlg::kExStyles);
}

void CNorm_Obj_Dlg::FillFields() {
  const _NORM_OBJ& obj = *p_curOBJ;
  SetDlgItemText(IDC_NOBJ_INSPECTOR, obj.RI);
  SetDlgItemText(IDC_NOBJ_PHONE, obj.T);
  SetDlgItemText(IDC_NOBJ_NAME, obj.N);
  SetDlgItemText(IDC_NOBJ_ADDRESS, obj.A);
  SetDlgItemText(IDC_NOBJ_OKTMO, obj.M);
  SetDlgItemText(IDC_NOBJ_MUNICIPALITY, OKTMO_SPR.FindMunicipality(obj.M, false).N);
  SetDlgItemText(IDC_NOBJ_KPP, obj.K);
  SetDlgItemText(IDC_NOBJ_CONTACT, obj.L);
  SetDlgItemText(IDC_NOBJ_INN, ShownInn(p_GLOB_NORM->INN));  // the enterprise's key, shown as its INN
  SetDlgItemText(IDC_NOBJ_REG_NUM, RegNumberText(obj.R));
  SetDlgItemText(IDC_NOBJ_MOBILE, norm_obj_dlg::LongText(obj.NP));
  SetDlgItemText(IDC_NOBJ_STATIONARY, norm_obj_dlg::LongText(obj.NS));
  SetDlgItemText(IDC_NOBJ_OUTLETS, norm_obj_dlg::LongText(obj.NV));
  SetDlgItemText(IDC_NOBJ_CATCHMENT, FormatNumber(obj.SO));
  SetDlgItemText(IDC_NOBJ_SEALED, FormatNumber(obj.SV));
  SetDlgItemText(IDC_NOBJ_WASTE_SITES, norm_obj_dlg::LongText(obj.NO));
}

// ---- Registration state and rights ----

void CNorm_Obj_Dlg::view_Reg() {
  const bool registered = p_curOBJ->registered();
  m_btnUnregister.ShowWindow(registered ? SW_SHOW : SW_HIDE);
  m_btnRegister.ShowWindow(registered ? SW_HIDE : SW_SHOW);
  m_RegDate.EnableWindow(!registered && !m_bReadOnly);
  m_btnOktmo.EnableWindow(!registered && !m_bReadOnly);
  m_btnInspector.EnableWindow(!registered);
  for (int id : norm_obj_dlg::kLockedWhenRegistered) Edit(id)->SetReadOnly(registered || m_bReadOnly);
  Invalidate();
}

void CNorm_Obj_Dlg::set_ReadOnly() {
  for (int id : norm_obj_dlg::kLockedReadOnly) Edit(id)->SetReadOnly(TRUE);
  m_btnOktmo.EnableWindow(FALSE);
  m_RegDate.EnableWindow(FALSE);
}

bool CNorm_Obj_Dlg::MayChange() {
  if (!m_bReadOnly) return true;
  AfxMessageBox(kNormNoRights, MB_OK | MB_ICONEXCLAMATION);
  return false;
}

// ---- Edits ----

void CNorm_Obj_Dlg::OnEditChanged(UINT id) {
  CWnd* focus = CWnd::GetFocus();
  if (m_bReadOnly || !focus || focus != GetDlgItem(static_cast<int>(id))) return;
  CString text;
  GetDlgItemText(static_cast<int>(id), text);
  _NORM_OBJ& obj = *p_curOBJ;
  const int32_t number = static_cast<int32_t>(std::atol(text));
  switch (id) {
    case IDC_NOBJ_NAME: obj.N = text; break;
    case IDC_NOBJ_ADDRESS: obj.A = text; break;
    case IDC_NOBJ_PHONE: obj.T = text; break;
    case IDC_NOBJ_CONTACT: obj.L = text; break;
    case IDC_NOBJ_KPP: obj.K = text; break;
    case IDC_NOBJ_INSPECTOR: obj.RI = TrimSpaces(text); break;
    case IDC_NOBJ_REG_NUM: obj.R = number; break;
    case IDC_NOBJ_MOBILE: obj.NP = number; break;
    case IDC_NOBJ_STATIONARY: obj.NS = number; break;
    case IDC_NOBJ_OUTLETS: obj.NV = number; break;
    case IDC_NOBJ_WASTE_SITES: obj.NO = number; break;
    case IDC_NOBJ_CATCHMENT: obj.SO = ReadNormNumber(text); break;
    case IDC_NOBJ_SEALED: obj.SV = ReadNormNumber(text); break;
    default: return;
  }
  MarkChanged();
}

void CNorm_Obj_Dlg::OnChangeRegDate(NMHDR*, LRESULT* result) {
  *result = 0;
  CWnd* focus = CWnd::GetFocus();
  if (!focus || focus != &m_RegDate || !MayChange()) return;
  CTime picked;
  p_curOBJ->RD = m_RegDate.GetTime(picked) == GDT_VALID ? picked : CTime();
  MarkChanged();
}

// The municipality the picker hands back, a record of its own, is the one chosen.
void CNorm_Obj_Dlg::OnBtnChooseOktmo() {
  if (!MayChange()) return;
  _OKTMO_REC preset;
  preset.M = p_curOBJ->M;
  preset.subj = static_cast<uint16_t>(p_curOBJ->S);
  CRefBookHostDlg books(this);
  std::optional<_OKTMO_REC> chosen;
  if (!PickOktmo(books, preset, chosen) || !chosen) return;
  p_curOBJ->M = chosen->M;
  p_curOBJ->S = static_cast<int16_t>(chosen->subj);
  SetDlgItemText(IDC_NOBJ_OKTMO, chosen->M);
  SetDlgItemText(IDC_NOBJ_MUNICIPALITY, chosen->N);
  MarkChanged();
}

void CNorm_Obj_Dlg::OnBtnInspector() {
  if (!MayChange()) return;
  ListWindow list(this);
  for (const _USER_REC& user : g_Users.users) {
    _ID_NAME_ITEM item;
    item.i = user.id;
    item.nr = user.name;
    list.m_vItems.push_back(item);
  }
  if (list.DoModal() != IDOK || list.m_nChosen < 0 || list.m_nChosen >= static_cast<int>(g_Users.users.size()))
    return;
  p_curOBJ->RI = g_Users.users[list.m_nChosen].name;
  SetDlgItemText(IDC_NOBJ_INSPECTOR, p_curOBJ->RI);
  MarkChanged();
}

bool CNorm_Obj_Dlg::RegNumberTaken() const { return ::RegNumberTaken(*p_GLOB_NORM, p_curOBJ->R, _Obj_vPos); }

void CNorm_Obj_Dlg::OnBtnRegister() {
  if (!MayChange()) return;
  _NORM_OBJ& obj = *p_curOBJ;
  if (TrimSpaces(obj.RI).IsEmpty()) {
    AfxMessageBox("Не указан инспектор!", MB_OK);
    return;
  }
  if (obj.RD.GetTime() == 0) obj.RD = CTime::GetCurrentTime();
  if (RegNumberTaken()) {
    AfxMessageBox("Такой Регистрационный номер уже существует!", MB_OK);
    return;
  }
  CString question;
  question.Format("Зарегистрировать объект?\n\nНазвание: %s\nРег. №: %s-%.4ld\n\nДата регистрации: %s",
                  obj.N.GetString(), p_GLOB_NORM->INN.GetString(), static_cast<long>(obj.R),
                  NormDayText(obj.RD, true).GetString());
  if (!norm_obj_dlg::Ask(question)) return;
  CTime picked;
  if (m_RegDate.GetTime(picked) == GDT_VALID) obj.RD = picked;
  m_RegDate.SetTime(&obj.RD);
  CString number;
  GetDlgItemText(IDC_NOBJ_REG_NUM, number);
  obj.R = static_cast<int32_t>(std::atol(number));
  obj.RC = obj._makeRegCode(p_GLOB_NORM->INN);
  MarkChanged();
  view_Reg();
}

void CNorm_Obj_Dlg::OnBtnUnregister() {
  if (!MayChange()) return;
  if (!norm_obj_dlg::Ask("Снять регистрацию объекта?")) return;
  p_curOBJ->RC.Empty();
  MarkChanged();
  view_Reg();
}

// ---- Closing ----

void CNorm_Obj_Dlg::check_OBJ() {
  if (m_bReadOnly) {
    EndDialog(IDCANCEL);
    return;
  }
  if (!p_curOBJ->_changed) {
    EndDialog(IDOK);
    return;
  }
  if (p_curOBJ->R > 9999 && !norm_obj_dlg::Ask("Регистрационный номер превышает 9999\n\nПродолжить?")) return;
  if (RegNumberTaken()) {
    AfxMessageBox("Такой Регистрационный номер уже существует!", MB_OK);
    return;
  }
  EndDialog(IDOK);
}

void CNorm_Obj_Dlg::OnCancel() {
  if (!m_bReadOnly && p_curOBJ && p_curOBJ->_changed) {
    const int answer = AfxMessageBox("Данные изменены, сохранить?", MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDCANCEL) return;
    if (answer == IDYES) {
      check_OBJ();
      return;
    }
  }
  EndDialog(IDCANCEL);
}

// ---- Shares of permits and report parts ----

void CNorm_Obj_Dlg::fill_ObjPnoolrList(int row) {
  m_Permits.DeleteAllItems();
  const std::vector<_PNOOLR_OBJ>& shares = p_curOBJ->PNOOLR_OBJ_v;
  if (shares.empty()) return;
  CString text;
  for (size_t i = 0; i < shares.size(); ++i) {
    const int r = static_cast<int>(i);
    text.Format("%d", r);
    m_Permits.InsertItem(r, text);
    const ShareRowTexts texts = ShareRow(*p_GLOB_NORM, shares[i]);
    m_Permits.SetItemText(r, 1, texts.number);
    m_Permits.SetItemText(r, 2, texts.start);
    m_Permits.SetItemText(r, 3, texts.end);
  }
  SelectListRow(m_Permits, row);
}

void CNorm_Obj_Dlg::OnSelPnoolr(NMHDR* header, LRESULT* result) {
  *result = 0;
  _sel_Pnoolr_vPos = RowNumber(m_Permits, reinterpret_cast<SelListNotify*>(header)->newRow, 0);
  if (_sel_Pnoolr_vPos < 0) {
    AfxMessageBox("_sel_Pnoolr_vPos < 0", MB_OK);
    return;
  }
  if (_sel_Pnoolr_vPos >= static_cast<int>(p_curOBJ->PNOOLR_OBJ_v.size())) {
    AfxMessageBox("_sel_Pnoolr_vPos > PNOOLR_v", MB_OK);
    return;
  }
  fill_ObjToList(_sel_Pnoolr_vPos, -1);
}

void CNorm_Obj_Dlg::fill_ObjToList(int sharePos, int row) {
  m_Reports.DeleteAllItems();
  if (sharePos < 0) {
    AfxMessageBox("_PNOOLR_vPos < 0", MB_OK);
    return;
  }
  if (sharePos >= static_cast<int>(p_curOBJ->PNOOLR_OBJ_v.size())) {
    AfxMessageBox("_PNOOLR_vPos > PNOOLR_v", MB_OK);
    return;
  }
  const std::vector<_TO_OBJ>& parts = p_curOBJ->PNOOLR_OBJ_v[sharePos].TO_OBJ_v;
  CString text;
  for (size_t i = 0; i < parts.size(); ++i) {
    const int r = static_cast<int>(i);
    text.Format("%d", r);
    m_Reports.InsertItem(r, text);
    text.Format("%d", sharePos);
    m_Reports.SetItemText(r, 1, text);
    const PartRowTexts texts = PartRow(*p_GLOB_NORM, parts[i]);
    m_Reports.SetItemText(r, 2, texts.registered);
    m_Reports.SetItemText(r, 3, texts.start);
    m_Reports.SetItemText(r, 4, texts.end);
  }
  SelectListRow(m_Reports, row);
}

int CNorm_Obj_Dlg::SelectedShare() const {
  const int pos = RowNumber(m_Permits, m_Permits.GetSelected(), 0);
  return pos < static_cast<int>(p_curOBJ->PNOOLR_OBJ_v.size()) ? pos : -1;
}

bool CNorm_Obj_Dlg::SelectedPart(int& sharePos, int& partPos) const {
  const int row = m_Reports.GetSelected();
  partPos = RowNumber(m_Reports, row, 0);
  sharePos = RowNumber(m_Reports, row, 1);
  const std::vector<_PNOOLR_OBJ>& shares = p_curOBJ->PNOOLR_OBJ_v;
  if (sharePos < 0 || sharePos >= static_cast<int>(shares.size())) return false;
  return partPos >= 0 && partPos < static_cast<int>(shares[sharePos].TO_OBJ_v.size());
}

bool CNorm_Obj_Dlg::Choose(const std::vector<_ID_NAME_ITEM>& items, int32_t& number) {
  ListWindow list(this);
  list.m_vItems = items;
  if (list.DoModal() != IDOK || list.m_nChosen < 0 || list.m_nChosen >= static_cast<int>(items.size())) return false;
  number = items[list.m_nChosen].i;
  return true;
}

void CNorm_Obj_Dlg::OnBtnAddPnoolrData() {
  if (!MayChange()) return;
  int32_t number = -1;
  if (!Choose(PermitChoices(*p_GLOB_NORM, *p_curOBJ), number)) return;
  _PNOOLR_OBJ share;
  if (number >= 0) share.ID = p_GLOB_NORM->PNOOLR_v[number].ID;
  p_curOBJ->PNOOLR_OBJ_v.push_back(share);
  MarkChanged();
  fill_ObjPnoolrList(-1);
}

void CNorm_Obj_Dlg::OnBtnLinkPnoolr() {
  if (!MayChange()) return;
  if (p_curOBJ->PNOOLR_OBJ_v.empty() || m_Permits.GetItemCount() == 0) return;
  const int row = m_Permits.GetSelected();
  const int pos = SelectedShare();
  if (pos < 0) return;
  int32_t number = -1;
  if (!Choose(PermitChoices(*p_GLOB_NORM, *p_curOBJ), number)) return;
  _PNOOLR_OBJ& share = p_curOBJ->PNOOLR_OBJ_v[pos];
  if (number >= 0) {
    const CString& id = p_GLOB_NORM->PNOOLR_v[number].ID;
    if (SameNormId(share.ID, id)) {
      AfxMessageBox("Данные не изменены!", MB_OK);
      return;
    }
    if (!norm_obj_dlg::Ask("Включить объект в выбранное разрешение?")) return;
    share.ID = id;
  } else {
    if (share.ID.IsEmpty()) {
      AfxMessageBox("Данные не изменены!", MB_OK);
      return;
    }
    if (!norm_obj_dlg::Ask("Удалить объект из разрешения?")) return;
    share.ID.Empty();
  }
  MarkChanged();
  fill_ObjPnoolrList(row);
}

void CNorm_Obj_Dlg::OnBtnDelPnoolrData() {
  if (!MayChange()) return;
  if (p_curOBJ->PNOOLR_OBJ_v.empty() || m_Permits.GetItemCount() == 0) return;
  const int pos = SelectedShare();
  if (pos < 0) return;
  if (!norm_obj_dlg::Ask("Удалить данные отходов объекта?")) return;
  p_curOBJ->PNOOLR_OBJ_v.erase(p_curOBJ->PNOOLR_OBJ_v.begin() + pos);
  MarkChanged();
  fill_ObjPnoolrList(-1);
}

void CNorm_Obj_Dlg::OnBtnEditPnoolrData() {
  if (p_curOBJ->PNOOLR_OBJ_v.empty() || m_Permits.GetItemCount() == 0) return;
  const int row = m_Permits.GetSelected();
  const int pos = SelectedShare();
  if (pos < 0) return;
  C_Pnoolr_Limit_dlg limits(this);
  limits.m_PNOOLR_OBJ = p_curOBJ->PNOOLR_OBJ_v[pos];
  const _PNOOLR_REC permit = p_GLOB_NORM->_findPnoolr(limits.m_PNOOLR_OBJ.ID);
  FillShareYears(limits.m_PNOOLR_OBJ, permit.ID.IsEmpty() ? nullptr : &permit);
  limits.m_bReadOnly = m_bReadOnly;
  if (limits.DoModal() != IDOK || m_bReadOnly) return;
  p_curOBJ->PNOOLR_OBJ_v[pos] = limits.m_PNOOLR_OBJ;
  MarkChanged();
  fill_ObjPnoolrList(row);
}

void CNorm_Obj_Dlg::OnBtnAddToData() {
  if (!MayChange()) return;
  if (p_curOBJ->PNOOLR_OBJ_v.empty() || m_Permits.GetItemCount() == 0) return;
  const int pos = SelectedShare();
  if (pos < 0) return;
  _PNOOLR_OBJ& share = p_curOBJ->PNOOLR_OBJ_v[pos];
  int32_t number = -1;
  if (!Choose(ReportChoices(*p_GLOB_NORM, *p_curOBJ, share), number)) return;
  _TO_OBJ part;
  if (number >= 0) part.ID = p_GLOB_NORM->_findPnoolr(share.ID).TEHO_v[number].ID;
  share.TO_OBJ_v.push_back(part);
  MarkChanged();
  fill_ObjToList(pos, -1);
}

void CNorm_Obj_Dlg::OnBtnLinkTo() {
  if (!MayChange()) return;
  if (m_Permits.GetItemCount() == 0 || m_Reports.GetItemCount() == 0) return;
  const int row = m_Reports.GetSelected();
  int sharePos = -1, partPos = -1;
  if (!SelectedPart(sharePos, partPos)) return;
  _PNOOLR_OBJ& share = p_curOBJ->PNOOLR_OBJ_v[sharePos];
  int32_t number = -1;
  if (!Choose(ReportChoices(*p_GLOB_NORM, *p_curOBJ, share), number)) return;
  _TO_OBJ& part = share.TO_OBJ_v[partPos];
  if (number >= 0) {
    const CString id = p_GLOB_NORM->_findPnoolr(share.ID).TEHO_v[number].ID;
    if (SameNormId(part.ID, id)) {
      AfxMessageBox("Данные не изменены!", MB_OK);
      return;
    }
    if (!norm_obj_dlg::Ask("Включить объект в выбранный Технический отчет?")) return;
    part.ID = id;
  } else {
    if (part.ID.IsEmpty()) {
      AfxMessageBox("Данные не изменены!", MB_OK);
      return;
    }
    if (!norm_obj_dlg::Ask("Удалить объект из разрешения?")) return;
    part.ID.Empty();
  }
  MarkChanged();
  fill_ObjToList(sharePos, row);
}

void CNorm_Obj_Dlg::OnBtnDelToData() {
  if (!MayChange()) return;
  if (m_Permits.GetItemCount() == 0 || m_Reports.GetItemCount() == 0) return;
  int sharePos = -1, partPos = -1;
  if (!SelectedPart(sharePos, partPos)) return;
  if (!norm_obj_dlg::Ask("Удалить данные отходов ТО?")) return;
  std::vector<_TO_OBJ>& parts = p_curOBJ->PNOOLR_OBJ_v[sharePos].TO_OBJ_v;
  parts.erase(parts.begin() + partPos);
  MarkChanged();
  fill_ObjToList(sharePos, -1);
}

void CNorm_Obj_Dlg::OnBtnEditToData() {
  if (m_Permits.GetItemCount() == 0 || m_Reports.GetItemCount() == 0) return;
  int sharePos = -1, partPos = -1;
  if (!SelectedPart(sharePos, partPos)) return;
  _TO_OBJ& part = p_curOBJ->PNOOLR_OBJ_v[sharePos].TO_OBJ_v[partPos];
  const _TO_OBJ kept = part;
  CPnoolrToDlg window(this);
  window.p_GLOB_NORM = p_GLOB_NORM;
  window.p_CUR_TO = &part;
  window.m_bReadOnly = m_bReadOnly;
  const bool ok = window.DoModal() == IDOK;
  if (!part._changed) return;
  if (ok && !m_bReadOnly) {
    SaveNormChange(*p_GLOB_NORM);
  } else {
    part = kept;
  }
}
