/*
 * Edits the header of one technical report and opens the parts that objects hold in it.
 * OnInitDialog checks the pointers the caller set, completes a new report and fills the controls;
 * from then on each handler writes straight into *p_curTEHO and raises its _changed, which decides
 * how the dialog closes. The list shows the objects linked to the permit, with their vector
 * positions in hidden columns, and OnBtnObjTO uses these to find the part to edit. Changes to
 * parts are handed to SaveNormChange at once, independently of how this dialog ends.
 */
#include "norms/windows/dlg_teh_oth_param.h"

#include <cstdlib>

#include "common/codes.h"
#include "common/period_dates.h"
#include "norms/norm_obj_rules.h"
#include "norms/windows/norm_window_support.h"
#include "norms/windows/pnoolr_to_dlg.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "ui/picked_day.h"

namespace dlg_teh_oth_param {

const DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
const DWORD kDate = DTS_SHORTDATEFORMAT | DTS_UPDOWN | WS_TABSTOP;
const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;

// Initialising this constant is what registers the template, so it happens during static
// initialisation. The permit's number and dates are read-only or disabled, as they are only shown
// here.
const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_TEH_OTH_PARAM, "Технический отчет", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0,
    317, 197, "MS Sans Serif", 8,
    {
        {-1, "STATIC", "К ПНООЛР №", SS_LEFT, 7, 9, 50, 8},
        {IDC_TOP_PERMIT_NUMBER, "EDIT", "", kEdit | ES_READONLY, 60, 7, 50, 12},
        {IDC_TOP_PERMIT_SUFFIX, "EDIT", "", kEdit | ES_READONLY, 113, 7, 40, 12},
        {-1, "STATIC", "с", SS_RIGHT, 157, 9, 10, 8},
        {IDC_TOP_PERMIT_START, "SysDateTimePick32", "", kDate | WS_DISABLED, 170, 7, 62, 12},
        {-1, "STATIC", "по", SS_RIGHT, 234, 9, 12, 8},
        {IDC_TOP_PERMIT_END, "SysDateTimePick32", "", kDate | WS_DISABLED, 248, 7, 62, 12},
        {-1, "STATIC", "Технический отчет за период:", SS_LEFT, 7, 27, 110, 8},
        {-1, "STATIC", "с", SS_RIGHT, 157, 27, 10, 8},
        {IDC_TOP_START, "SysDateTimePick32", "", kDate, 170, 25, 62, 12},
        {-1, "STATIC", "по", SS_RIGHT, 234, 27, 12, 8},
        {IDC_TOP_END, "SysDateTimePick32", "", kDate, 248, 25, 62, 12},
        {-1, "STATIC", "Объекты отчета:", SS_LEFT, 7, 45, 60, 8},
        {IDC_TOP_ID, "EDIT", "", kEdit | ES_READONLY, 70, 43, 215, 12},
        {IDC_TOP_OBJECTS, "SysListView32", "",
         LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP,
         7, 58, 278, 90},
        {IDC_TOP_OPEN, "BUTTON", "!", kButton, 289, 58, 21, 18},
        {IDC_TOP_REGISTERED, "BUTTON", "Регистрация", BS_AUTOCHECKBOX | WS_TABSTOP, 7, 156, 60, 10},
        {IDC_TOP_REG_DATE, "SysDateTimePick32", "", kDate, 70, 155, 62, 12},
        {-1, "STATIC", "инспектор:", SS_LEFT, 138, 157, 45, 8},
        {IDOK, "BUTTON", "ОК", kButton, 7, 176, 50, 16},
        {IDCANCEL, "BUTTON", "Отмена", kButton, 260, 176, 50, 16},
    }});

CTime Today() { return DayOf(CTime::GetCurrentTime()); }

// Reads back a position that fill_list wrote as text; "-1" comes back as -1, but an empty cell
// would read as 0, a valid position.
int Column(const CSelListCtrl& list, int row, int column) { return std::atoi(list.GetItemText(row, column)); }

}  // namespace dlg_teh_oth_param

BEGIN_MESSAGE_MAP(CDlgTehOthParam, CDialog)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_TOP_START, &CDlgTehOthParam::OnDateBegin)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_TOP_END, &CDlgTehOthParam::OnDateEnd)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_TOP_REG_DATE, &CDlgTehOthParam::OnDateRegistr)
  ON_BN_CLICKED(IDC_TOP_REGISTERED, &CDlgTehOthParam::OnChkRegistr)
  ON_BN_CLICKED(IDC_TOP_OPEN, &CDlgTehOthParam::OnBtnObjTO)
END_MESSAGE_MAP()

CDlgTehOthParam::CDlgTehOthParam(CWnd* parent) : CDialog(IDD_TEH_OTH_PARAM, parent) {}

void CDlgTehOthParam::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_TOP_PERMIT_NUMBER, m_PermitNumber);
  DDX_Control(dx, IDC_TOP_PERMIT_SUFFIX, m_PermitSuffix);
  DDX_Control(dx, IDC_TOP_ID, m_Id);
  DDX_Control(dx, IDC_TOP_PERMIT_START, m_PermitStart);
  DDX_Control(dx, IDC_TOP_PERMIT_END, m_PermitEnd);
  DDX_Control(dx, IDC_TOP_START, m_Start);
  DDX_Control(dx, IDC_TOP_END, m_End);
  DDX_Control(dx, IDC_TOP_REG_DATE, m_RegDate);
  DDX_Control(dx, IDC_TOP_OBJECTS, m_Objects);
  DDX_Control(dx, IDC_TOP_REGISTERED, m_chkRegistered);
  DDX_Control(dx, IDC_TOP_OPEN, m_btnOpen);
  DDX_Control(dx, IDOK, m_btnOK);
  DDX_Control(dx, IDCANCEL, m_btnCancel);
}

BOOL CDlgTehOthParam::OnInitDialog() {
  // Has to come first: it runs DoDataExchange, which binds the control members used below.
  CDialog::OnInitDialog();
  // Names the first pointer that is missing. p_OBJ_v is not among them; without it the dialog
  // opens with an empty list.
  const char* missing = !p_GLOB_NORM || !p_curTEHO ? "!CDlgTehOthParam::p_GLOB_NORM" : !p_PNOOLR ? "!p_PNOOLR" : nullptr;
  if (missing) {
    AfxMessageBox(missing, MB_OK);
    EndDialog(IDCANCEL);
    return TRUE;
  }
  _TEHO_REC& report = *p_curTEHO;
  if (!m_bReadOnly) {
    // The ID is needed before the list is filled, since fill_list matches parts by it and a new
    // part copies it.
    if (report.ID.IsEmpty()) {
      report.ID = _ret_GUID(false);
      report._changed = 1;
    }
    for (CTime* day : {&report.S, &report.E}) {
      // A time of 0 means no date. A new report thus starts with a period of today to today and is
      // already marked as changed, so cancelling it asks whether to save.
      if (day->GetTime()) continue;
      *day = dlg_teh_oth_param::Today();
      report._changed = 1;
    }
  }
  CRect client;
  m_Objects.GetClientRect(&client);
  // Columns 0 to 2 have no width and carry the positions of the object, its permit link and its
  // part. Their order must match the column numbers in fill_list and OnBtnObjTO.
  m_Objects.InsertColumn(0, "Obj_pos", LVCFMT_LEFT, 0);
  m_Objects.InsertColumn(1, "R_pos", LVCFMT_LEFT, 0);
  m_Objects.InsertColumn(2, "T_pos", LVCFMT_LEFT, 0);
  m_Objects.InsertColumn(3, "№", LVCFMT_LEFT, 40);
  m_Objects.InsertColumn(4, "ОКАТО", LVCFMT_LEFT, 80);
  // The name takes what the fixed columns leave: 40, 80 and 30 make 150, and 18 more stay free. A
  // client width of 400 gives 232.
  m_Objects.InsertColumn(5, "Название", LVCFMT_LEFT, client.Width() - 168);
  m_Objects.InsertColumn(6, "O", LVCFMT_LEFT, 30);
  m_Objects.SetExtendedStyle(0x961);
  for (CThemeButton* button : {&m_btnOK, &m_btnCancel}) button->SetStyle(CThemeButton::stylePush);
  for (CThemeButton* button : {&m_btnOK, &m_btnCancel, &m_btnOpen}) button->SetLook(CThemeButton::lookBitmap);
  m_btnOK.SetBitmap(205, RGB(255, 255, 255));
  m_btnCancel.SetBitmap(279, RGB(255, 255, 255));
  m_btnOpen.SetBitmap(199, RGB(255, 255, 255));
  fill_fields();
  fill_list(-1);
  // The open button is left enabled, so parts can still be looked at; EditPart passes the
  // read-only flag on.
  if (m_bReadOnly)
    for (CWnd* control : std::initializer_list<CWnd*>{&m_Start, &m_End, &m_RegDate, &m_chkRegistered})
      control->EnableWindow(FALSE);
  return TRUE;
}

void CDlgTehOthParam::fill_fields() {
  if (!p_PNOOLR) {
    AfxMessageBox("!p_PNOOLR", MB_OK);
    EndDialog(IDCANCEL);
    return;
  }
  const _TEHO_REC& report = *p_curTEHO;
  const _PNOOLR_REC& permit = *p_PNOOLR;
  m_Start.SetTime(&report.S);
  m_End.SetTime(&report.E);
  CString number;
  number.Format("%ld", static_cast<long>(permit.N));
  m_PermitNumber.SetWindowText(number);
  m_PermitSuffix.SetWindowText(permit.N_SUF);
  // A permit date that is not set goes in as null, so that time 0 is not shown as a real day.
  m_PermitStart.SetTime(permit.S.GetTime() ? &permit.S : nullptr);
  m_PermitEnd.SetTime(permit.E.GetTime() ? &permit.E : nullptr);
  // The registration date doubles as the flag: there is no separate field, and time 0 means not
  // registered.
  if (report.DR.GetTime()) {
    m_chkRegistered.SetCheck(BST_CHECKED);
    m_RegDate.SetTime(&report.DR);
  }
  m_Id.SetWindowText(report.ID);
}

void CDlgTehOthParam::fill_list(int selection) {
  m_Objects.DeleteAllItems();
  if (!p_PNOOLR || !p_OBJ_v) return;
  const std::vector<_NORM_OBJ>& objects = *p_OBJ_v;
  CString text;
  for (size_t i = 0; i < objects.size(); ++i) {
    const _NORM_OBJ& obj = objects[i];
    // Objects without a link to this permit get no row. Row numbers therefore differ from
    // positions in the vector, which is why each row stores its own.
    const int link = obj._findPnoolrPos(p_PNOOLR->ID);
    if (link < 0) continue;
    const std::vector<_TO_OBJ>& parts = obj.PNOOLR_OBJ_v[link].TO_OBJ_v;
    // Stays -1 when the object has no part in this report; the first part with a matching ID ends
    // the search. For the object at position 3 with link 0 and no part, the hidden cells hold 3, 0
    // and -1, and the last column shows "-".
    int part = -1;
    for (size_t t = 0; t < parts.size() && part < 0; ++t)
      if (SameNormId(parts[t].ID, p_curTEHO->ID)) part = static_cast<int>(t);
    const int row = m_Objects.GetItemCount();
    text.Format("%d", static_cast<int>(i));
    m_Objects.InsertItem(row, text);
    text.Format("%d", link);
    m_Objects.SetItemText(row, 1, text);
    text.Format("%d", part);
    m_Objects.SetItemText(row, 2, text);
    m_Objects.SetItemText(row, 3, RegNumberText(obj.R));
    m_Objects.SetItemText(row, 4, obj.M);
    m_Objects.SetItemText(row, 5, obj.N);
    CString wastes("-");
    if (part >= 0) wastes.Format("%d", static_cast<int>(parts[part].OOT_v.size()));
    m_Objects.SetItemText(row, 6, wastes);
  }
  const int count = m_Objects.GetItemCount();
  // A negative selection stands for the last row; one past the end selects nothing.
  if (selection < 0) {
    m_Objects.SelectItem(count - 1);
  } else if (selection < count) {
    m_Objects.SelectItem(selection);
  }
}

// ---- Dates ----

bool CDlgTehOthParam::Editing(int id) const {
  // True only when the user can edit and the control has the focus. The handlers drop any
  // notification that arrives while the focus is elsewhere, so it cannot mark the report as
  // changed.
  CWnd* focus = CWnd::GetFocus();
  return !m_bReadOnly && focus && focus == GetDlgItem(id);
}

void CDlgTehOthParam::OnDateBegin(NMHDR*, LRESULT* result) {
  *result = 0;
  if (!Editing(IDC_TOP_START)) return;
  p_curTEHO->S = PickedDay(m_Start);
  p_curTEHO->_changed = 1;
}

void CDlgTehOthParam::OnDateEnd(NMHDR*, LRESULT* result) {
  *result = 0;
  if (!Editing(IDC_TOP_END)) return;
  p_curTEHO->E = PickedDay(m_End);
  p_curTEHO->_changed = 1;
}

void CDlgTehOthParam::OnDateRegistr(NMHDR*, LRESULT* result) {
  *result = 0;
  if (!Editing(IDC_TOP_REG_DATE)) return;
  p_curTEHO->DR = PickedDay(m_RegDate);
  p_curTEHO->_changed = 1;
}

void CDlgTehOthParam::OnChkRegistr() {
  if (!Editing(IDC_TOP_REGISTERED)) return;
  // Ticking the box takes the day the picker shows; clearing it stores the empty time that
  // fill_fields treats as not registered.
  p_curTEHO->DR = m_chkRegistered.GetCheck() == BST_CHECKED ? PickedDay(m_RegDate) : CTime();
  p_curTEHO->_changed = 1;
}

// ---- Objects' parts ----

bool CDlgTehOthParam::EditPart(_TO_OBJ& part) {
  // The window works on the caller's part directly. False therefore does not mean that the part is
  // untouched: it also covers a cancelled edit, and the caller has to undo that.
  CPnoolrToDlg window(this);
  window.p_GLOB_NORM = p_GLOB_NORM;
  window.p_CUR_TO = &part;
  window.m_bReadOnly = m_bReadOnly;
  return window.DoModal() == IDOK && part._changed && !m_bReadOnly;
}

void CDlgTehOthParam::OnBtnObjTO() {
  if (m_Objects.GetItemCount() == 0 || !p_PNOOLR || !p_OBJ_v) return;
  const int row = m_Objects.GetSelected();
  if (row < 0 || row >= m_Objects.GetItemCount()) return;
  const int objPos = dlg_teh_oth_param::Column(m_Objects, row, 0);
  const int sharePos = dlg_teh_oth_param::Column(m_Objects, row, 1);
  const int partPos = dlg_teh_oth_param::Column(m_Objects, row, 2);
  std::vector<_NORM_OBJ>& objects = *p_OBJ_v;
  // The positions came from cell text, so each is checked against its vector before use, from
  // object to link to part.
  if (objPos < 0 || objPos >= static_cast<int>(objects.size())) return;
  std::vector<_PNOOLR_OBJ>& shares = objects[objPos].PNOOLR_OBJ_v;
  if (sharePos < 0 || sharePos >= static_cast<int>(shares.size())) return;
  std::vector<_TO_OBJ>& parts = shares[sharePos].TO_OBJ_v;
  if (partPos == -1) {
    // A new part is edited as a local and joins the vector only once accepted; cancelling simply
    // drops it. It carries the report's ID so that fill_list finds it afterwards.
    _TO_OBJ part;
    part.ID = p_curTEHO->ID;
    if (!EditPart(part)) return;
    parts.push_back(part);
    SaveNormChange(*p_GLOB_NORM);
    // The list is rebuilt because the row still holds -1 as its part position; opening it again
    // would add a second part.
    fill_list(-1);
    return;
  }
  if (partPos < 0 || partPos >= static_cast<int>(parts.size())) return;
  // Copied before the edit, as the window changes the stored part in place and this is the only
  // way back.
  const _TO_OBJ kept = parts[partPos];
  if (EditPart(parts[partPos])) {
    SaveNormChange(*p_GLOB_NORM);
    fill_list(-1);
  } else if (parts[partPos]._changed) {
    parts[partPos] = kept;
  }
}

// ---- Closing ----

void CDlgTehOthParam::check_period() {
  // With nothing to save the result is IDCANCEL, so IDOK tells the caller that the report was
  // changed and its period passed the check.
  if (m_bReadOnly || !p_curTEHO || !p_curTEHO->_changed) {
    EndDialog(IDCANCEL);
    return;
  }
  if (!ReportPeriodValid(p_curTEHO->S, p_curTEHO->E)) {
    AfxMessageBox("Не корректный период отчета!", MB_OK);
    // The dialog stays open so that the dates can be corrected.
    return;
  }
  EndDialog(IDOK);
}

void CDlgTehOthParam::OnCancel() {
  if (!m_bReadOnly && p_curTEHO && p_curTEHO->_changed) {
    const int answer = AfxMessageBox("Данные изменены, сохранить?", MB_YESNOCANCEL | MB_ICONQUESTION);
    // Cancel returns to the dialog. Yes goes through the same period check as a normal save, so a
    // wrong period keeps the dialog open here too. No falls through and closes with IDCANCEL.
    if (answer == IDCANCEL) return;
    if (answer == IDYES) {
      check_period();
      return;
    }
  }
  EndDialog(IDCANCEL);
}
