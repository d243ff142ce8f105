#include "workspace/pnoolr_param_dlg.h"

#include <cstdlib>
#include <utility>

#include "common/codes.h"
#include "common/global_state.h"
#include "common/period_dates.h"
#include "common/shared_file.h"
#include "common/text_utils.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "ui/list_window.h"
#include "model/enterprise_file.h"
#include "ui/picked_day.h"
#include "workspace/page_rules.h"
#include "workspace/pnoolr_limit_dlg.h"

namespace pnoolr_param_dlg {

const DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
const DWORD kFixedEdit = WS_BORDER | WS_TABSTOP;
const DWORD kDate = DTS_SHORTDATEFORMAT | DTS_UPDOWN | WS_TABSTOP;
const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;

const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_PNOOLR_PARAM, "Лимит на размещение отходов (ПНООЛР)",
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 315, 245, "MS Sans Serif", 8,
    {
        {-1, "STATIC", "Разрешение №", SS_LEFT, 7, 9, 52, 8},
        {IDC_PRM_NUMBER, "EDIT", "", kEdit | ES_NUMBER, 62, 7, 48, 12},
        {IDC_PRM_SUFFIX, "EDIT", "", kFixedEdit, 112, 7, 40, 12},
        {-1, "STATIC", "с", SS_RIGHT, 156, 9, 10, 8},
        {IDC_PRM_START, "SysDateTimePick32", "", kDate, 168, 7, 60, 12},
        {-1, "STATIC", "по", SS_RIGHT, 230, 9, 14, 8},
        {IDC_PRM_END, "SysDateTimePick32", "", kDate, 246, 7, 62, 12},
        {-1, "STATIC", "Приказ   №", SS_LEFT, 7, 27, 52, 8},
        {IDC_PRM_ORDER, "EDIT", "", kFixedEdit, 62, 25, 90, 12},
        {-1, "STATIC", "от", SS_RIGHT, 156, 27, 10, 8},
        {IDC_PRM_ORDER_DATE, "SysDateTimePick32", "", kDate, 168, 25, 60, 12},
        {-1, "STATIC", "Объекты разрешения:", SS_LEFT, 7, 47, 80, 8},
        {IDC_PRM_ID, "EDIT", "", kEdit | ES_READONLY, 90, 45, 190, 12},
        {IDC_PRM_OBJECTS, "SysListView32", "",
         LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP, 7, 60, 273, 90},
        {IDC_PRM_ADD_OBJECT, "BUTTON", "", kButton, 285, 60, 23, 18},
        {IDC_PRM_LIMITS, "BUTTON", "", kButton, 285, 82, 23, 18},
        {-1, "STATIC", "Начальник отдела", SS_LEFT, 7, 159, 70, 8},
        {IDC_PRM_HEAD, "EDIT", "", kEdit, 80, 157, 228, 12},
        {-1, "STATIC", "Исполнитель", SS_LEFT, 7, 175, 70, 8},
        {IDC_PRM_EXECUTOR, "EDIT", "", kEdit, 80, 173, 228, 12},
        {IDC_PRM_NOTE, "EDIT", "", ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 7, 189, 301, 30},
        {IDOK, "BUTTON", "", kButton, 7, 224, 50, 16},
        {IDCANCEL, "BUTTON", "", kButton, 258, 224, 50, 16},
    }});

// The site's period of the latest year, of the widest quarter number in it; null
// without periods.
const PeriodData* LatestPeriod(const EnterpriseData* site) {
  const PeriodData* latest = nullptr;
  if (!site) return latest;
  for (const PeriodData& period : site->OTP_v)
    if (!latest || period.Y > latest->Y || (period.Y == latest->Y && period.K > latest->K)) latest = &period;
  return latest;
}

// The validity a permit without dates starts with: the first and last days of the open
// period, else of the site's latest period, else of the current year.
void DefaultValidity(const EnterpriseData* site, CTime& start, CTime& end) {
  const PeriodData* period = CurrentPeriod(g_CurEnterpriseFile.OBJ, g_CurPeriodIndex);
  if (!period) period = LatestPeriod(site);
  if (period) {
    PeriodBounds(period->Y, period->K, start, end);
    return;
  }
  PeriodBounds(CTime::GetCurrentTime().GetYear(), 5, start, end);
}

}  // namespace pnoolr_param_dlg

BEGIN_MESSAGE_MAP(C_Pnoolr_Param_dlg, CDialog)
  ON_EN_CHANGE(IDC_PRM_NUMBER, &C_Pnoolr_Param_dlg::OnChangeNumber)
  ON_EN_CHANGE(IDC_PRM_SUFFIX, &C_Pnoolr_Param_dlg::OnChangeSuffix)
  ON_EN_CHANGE(IDC_PRM_ORDER, &C_Pnoolr_Param_dlg::OnChangeOrder)
  ON_EN_CHANGE(IDC_PRM_HEAD, &C_Pnoolr_Param_dlg::OnChangeHead)
  ON_EN_CHANGE(IDC_PRM_EXECUTOR, &C_Pnoolr_Param_dlg::OnChangeExecutor)
  ON_EN_CHANGE(IDC_PRM_NOTE, &C_Pnoolr_Param_dlg::OnChangeNote)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_PRM_START, &C_Pnoolr_Param_dlg::OnStartChange)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_PRM_END, &C_Pnoolr_Param_dlg::OnEndChange)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_PRM_ORDER_DATE, &C_Pnoolr_Param_dlg::OnOrderDateChange)
  ON_BN_CLICKED(IDC_PRM_LIMITS, &C_Pnoolr_Param_dlg::OnBtnLimits)
  ON_BN_CLICKED(IDC_PRM_ADD_OBJECT, &C_Pnoolr_Param_dlg::OnBtnAddObject)
END_MESSAGE_MAP()

C_Pnoolr_Param_dlg::C_Pnoolr_Param_dlg(CWnd* parent) : CDialog(IDD_PNOOLR_PARAM, parent) {}

void C_Pnoolr_Param_dlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_PRM_NUMBER, m_Number);
  DDX_Control(dx, IDC_PRM_SUFFIX, m_Suffix);
  DDX_Control(dx, IDC_PRM_ORDER, m_Order);
  DDX_Control(dx, IDC_PRM_HEAD, m_Head);
  DDX_Control(dx, IDC_PRM_EXECUTOR, m_Executor);
  DDX_Control(dx, IDC_PRM_NOTE, m_Note);
  DDX_Control(dx, IDC_PRM_ID, m_Id);
  DDX_Control(dx, IDC_PRM_START, m_Start);
  DDX_Control(dx, IDC_PRM_END, m_End);
  DDX_Control(dx, IDC_PRM_ORDER_DATE, m_OrderDate);
  DDX_Control(dx, IDC_PRM_OBJECTS, m_Objects);
  DDX_Control(dx, IDOK, m_btnOK);
  DDX_Control(dx, IDCANCEL, m_btnCancel);
  DDX_Control(dx, IDC_PRM_LIMITS, m_btnLimits);
  DDX_Control(dx, IDC_PRM_ADD_OBJECT, m_btnAddObject);
}

BOOL C_Pnoolr_Param_dlg::OnInitDialog() {
  CDialog::OnInitDialog();
  const char* missing = !p_GLOB_NORM   ? "!C_Pnoolr_Param_dlg::p_GLOB_NORM"
                        : !p_curPNOOLR ? "!C_Pnoolr_Param_dlg::p_curPNOOLR"
                        : !p_OBJ_v     ? "!C_Pnoolr_Param_dlg::p_OBJ_v"
                                       : nullptr;
  if (missing) {
    AfxMessageBox(missing, MB_OK);
    EndDialog(IDCANCEL);
    return TRUE;
  }
  const CTime low(1990, 1, 1, 0, 0, 0), high(2038, 1, 1, 0, 0, 0);
  for (CDateTimeCtrl* picker : {&m_Start, &m_End, &m_OrderDate}) picker->SetRange(&low, &high);
  for (CThemeButton* button : {&m_btnOK, &m_btnCancel}) {
    button->SetStyle(CThemeButton::stylePush);
    button->SetLook(CThemeButton::lookBitmap);
  }
  m_btnOK.SetBitmap(205, RGB(255, 255, 255));
  m_btnCancel.SetBitmap(279, RGB(255, 255, 255));
  m_btnAddObject.SetBitmap(192, RGB(255, 255, 255));
  m_btnLimits.SetBitmap(217, RGB(255, 255, 255));

  _PNOOLR_REC& permit = *p_curPNOOLR;
  if (!m_bReadOnly) {
    if (permit.ID.IsEmpty()) {
      permit.ID = _ret_GUID(false);
      permit._changed = 1;
    }
    CTime start, end;
    pnoolr_param_dlg::DefaultValidity(p_site, start, end);
    for (auto [date, fallback] : {std::pair{&permit.S, start}, std::pair{&permit.E, end}}) {
      if (date->GetTime() != 0) continue;
      *date = fallback;
      permit._changed = 1;
    }
  }
  m_Objects.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_ONECLICKACTIVATE | LVS_EX_FLATSB |
                             LVS_EX_UNDERLINEHOT);
  CRect client;
  m_Objects.GetClientRect(&client);
  m_Objects.InsertColumn(0, "Obj_pos", LVCFMT_LEFT, 0);
  m_Objects.InsertColumn(1, "R_pos", LVCFMT_LEFT, 0);
  m_Objects.InsertColumn(2, "№", LVCFMT_LEFT, 40);
  m_Objects.InsertColumn(3, "ОКТМО", LVCFMT_LEFT, 80);
  m_Objects.InsertColumn(4, "Название", LVCFMT_LEFT, client.Width() - 138);
  FillFields();
  FillObjects();
  if (m_bReadOnly) {
    for (CWnd* control : std::initializer_list<CWnd*>{&m_Number, &m_Suffix, &m_Order, &m_Head, &m_Executor, &m_Note,
                                                      &m_Start, &m_End, &m_OrderDate, &m_btnAddObject})
      control->EnableWindow(FALSE);
  }
  return TRUE;
}

void C_Pnoolr_Param_dlg::FillFields() {
  const _PNOOLR_REC& permit = *p_curPNOOLR;
  m_Head.SetWindowText(permit.NO);
  m_Executor.SetWindowText(permit.IS);
  m_Note.SetWindowText(permit.NT);
  CString number;
  number.Format("%ld", static_cast<long>(permit.N));
  m_Number.SetWindowText(number);
  m_Suffix.SetWindowText(permit.N_SUF);
  m_Order.SetWindowText(permit.PN);
  m_OrderDate.SetTime(permit.PD.GetTime() ? &permit.PD : nullptr);
  m_Start.SetTime(permit.S.GetTime() ? &permit.S : nullptr);
  m_End.SetTime(permit.E.GetTime() ? &permit.E : nullptr);
}

void C_Pnoolr_Param_dlg::FillObjects() {
  m_Objects.DeleteAllItems();
  const std::vector<_NORM_OBJ>& objects = *p_OBJ_v;
  CString text, names;
  for (size_t i = 0; i < objects.size(); ++i) {
    const _NORM_OBJ& obj = objects[i];
    const int link = obj._findPnoolrPos(p_curPNOOLR->ID);
    if (link < 0) continue;
    if (!names.IsEmpty()) names += "; ";
    names += obj.N;
    const int row = m_Objects.GetItemCount();
    text.Format("%d", static_cast<int>(i));
    m_Objects.InsertItem(row, text);
    text.Format("%d", link);
    m_Objects.SetItemText(row, 1, text);
    text.Format("%.4ld", static_cast<long>(obj.R));
    m_Objects.SetItemText(row, 2, text);
    m_Objects.SetItemText(row, 3, obj.M);
    m_Objects.SetItemText(row, 4, obj.N);
  }
  // The permit's objects by name; its identifier is no text for the user.
  m_Id.SetWindowText(names);
  if (m_Objects.GetItemCount() > 0) m_Objects.SelectItem(m_Objects.GetItemCount() - 1);
}

// ---- Edits ----

bool C_Pnoolr_Param_dlg::Editing(int id) const {
  CWnd* focus = CWnd::GetFocus();
  return !m_bReadOnly && p_curPNOOLR && focus && focus == GetDlgItem(id);
}

void C_Pnoolr_Param_dlg::TakeText(int id, CString& field) {
  if (!Editing(id)) return;
  GetDlgItemText(id, field);
  p_curPNOOLR->_changed = 1;
}

void C_Pnoolr_Param_dlg::OnChangeNumber() {
  if (!Editing(IDC_PRM_NUMBER)) return;
  CString text;
  m_Number.GetWindowText(text);
  p_curPNOOLR->N = static_cast<int32_t>(std::atol(text));
  p_curPNOOLR->_changed = 1;
}

void C_Pnoolr_Param_dlg::OnChangeSuffix() {
  if (!Editing(IDC_PRM_SUFFIX)) return;
  CString text;
  m_Suffix.GetWindowText(text);
  p_curPNOOLR->N_SUF = TrimSpaces(text);
  p_curPNOOLR->_changed = 1;
}

void C_Pnoolr_Param_dlg::OnChangeOrder() { TakeText(IDC_PRM_ORDER, p_curPNOOLR->PN); }
void C_Pnoolr_Param_dlg::OnChangeHead() { TakeText(IDC_PRM_HEAD, p_curPNOOLR->NO); }
void C_Pnoolr_Param_dlg::OnChangeExecutor() { TakeText(IDC_PRM_EXECUTOR, p_curPNOOLR->IS); }
void C_Pnoolr_Param_dlg::OnChangeNote() { TakeText(IDC_PRM_NOTE, p_curPNOOLR->NT); }

void C_Pnoolr_Param_dlg::TakeDate(int id, CTime& field) {
  if (!Editing(id)) return;
  field = PickedDay(*static_cast<CDateTimeCtrl*>(GetDlgItem(id)));
  p_curPNOOLR->_changed = 1;
}

void C_Pnoolr_Param_dlg::OnStartChange(NMHDR*, LRESULT* result) {
  *result = 0;
  TakeDate(IDC_PRM_START, p_curPNOOLR->S);
}

void C_Pnoolr_Param_dlg::OnEndChange(NMHDR*, LRESULT* result) {
  *result = 0;
  TakeDate(IDC_PRM_END, p_curPNOOLR->E);
}

void C_Pnoolr_Param_dlg::OnOrderDateChange(NMHDR*, LRESULT* result) {
  *result = 0;
  TakeDate(IDC_PRM_ORDER_DATE, p_curPNOOLR->PD);
}

// ---- Closing ----

bool C_Pnoolr_Param_dlg::ReadPeriod() {
  _PNOOLR_REC& permit = *p_curPNOOLR;
  permit.S = PickedDay(m_Start);
  permit.E = PickedDay(m_End);
  permit.PD = PickedDay(m_OrderDate);
  return permit.E.GetTime() > permit.S.GetTime();
}

void C_Pnoolr_Param_dlg::CheckAndClose() {
  if (m_bReadOnly || !p_curPNOOLR || !p_curPNOOLR->_changed) {
    m_bConfirmed = !m_bReadOnly;
    EndDialog(IDCANCEL);
    return;
  }
  if (!ReadPeriod()) {
    AfxMessageBox("Не верный период!", MB_OK);
    return;
  }
  m_bConfirmed = true;
  EndDialog(IDOK);
}

void C_Pnoolr_Param_dlg::OnCancel() {
  if (!m_bReadOnly && p_curPNOOLR && p_curPNOOLR->_changed) {
    const int answer = AfxMessageBox("Данные изменены, сохранить?", MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDCANCEL) return;
    if (answer == IDYES) {
      CheckAndClose();
      return;
    }
  }
  EndDialog(IDCANCEL);
}

// ---- Objects ----

void C_Pnoolr_Param_dlg::OnBtnLimits() {
  const int row = m_Objects.GetSelected();
  if (m_Objects.GetItemCount() == 0 || row < 0 || row >= m_Objects.GetItemCount()) return;
  const int index = std::atoi(m_Objects.GetItemText(row, 0));
  const int link = std::atoi(m_Objects.GetItemText(row, 1));
  std::vector<_NORM_OBJ>& objects = *p_OBJ_v;
  if (index < 0 || index >= static_cast<int>(objects.size())) return;
  std::vector<_PNOOLR_OBJ>& shares = objects[index].PNOOLR_OBJ_v;
  if (link < 0 || link >= static_cast<int>(shares.size())) return;
  C_Pnoolr_Limit_dlg limits(this);
  limits.m_PNOOLR_OBJ = shares[link];
  limits.m_bReadOnly = m_bReadOnly;
  if (limits.DoModal() != IDOK || m_bReadOnly) return;
  shares[link] = limits.m_PNOOLR_OBJ;
  p_curPNOOLR->_changed = 1;
}

void C_Pnoolr_Param_dlg::OnBtnAddObject() {
  if (m_bReadOnly) return;
  if (!ReadPeriod()) {
    AfxMessageBox("Не верный период!", MB_OK);
    return;
  }
  _PNOOLR_REC& permit = *p_curPNOOLR;
  if (permit._new && !p_GLOB_NORM->SaveNorms()) {
    AfxMessageBox(p_GLOB_NORM->SaveFailureText(
                      NamedFailureText("Ошибка записи файла нормативов!", p_GLOB_NORM->_getFileName())),
                  MB_OK | MB_ICONERROR);
    return;
  }
  std::vector<_NORM_OBJ>& objects = *p_OBJ_v;
  if (objects.empty()) {
    AfxMessageBox("Объекты отсутствуют!", MB_OK);
    return;
  }
  ListWindow list(this);
  for (size_t i = 0; i < objects.size(); ++i) {
    if (objects[i]._findPnoolrPos(permit.ID) >= 0) continue;
    _ID_NAME_ITEM item;
    item.i = static_cast<int32_t>(i);
    item.ni.Format("%.4ld: %s", static_cast<long>(objects[i].R), objects[i].N.GetString());
    list.m_vItems.push_back(item);
  }
  if (list.m_vItems.empty()) {
    AfxMessageBox("Не включенные в разрешение объекты отсутствуют!", MB_OK);
    return;
  }
  if (list.DoModal() != IDOK || list.m_nChosen < 0 || list.m_nChosen >= static_cast<int>(list.m_vItems.size()))
    return;
  const int index = list.m_vItems[list.m_nChosen].i;
  if (index < 0 || index >= static_cast<int>(objects.size())) return;
  _PNOOLR_OBJ share;
  share.ID = permit.ID;
  objects[index].PNOOLR_OBJ_v.push_back(share);
  permit._changed = 1;
  FillObjects();
}
