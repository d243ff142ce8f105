#include "refbooks/pages/dlg_reg_docs.h"

#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/screen_registry.h"

namespace dlg_reg_docs {

const DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
const DWORD kDate = DTS_SHOWNONE | WS_TABSTOP;

const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_REG_DOCS, "Регламинтирующие документы", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0,
    250, 90, "MS Sans Serif", 8,
    {
        {-1, "STATIC", "№ ГРОРО", SS_LEFT, 7, 9, 82, 8},
        {IDC_REGDOC_GN, "EDIT", "", kEdit, 92, 7, 151, 12},
        {-1, "STATIC", "Приказ №", SS_LEFT, 7, 27, 82, 8},
        {IDC_REGDOC_NUMBER, "EDIT", "", kEdit, 92, 25, 78, 12},
        {IDC_REGDOC_DATE, "SysDateTimePick32", "", kDate, 176, 25, 67, 12},
        {-1, "STATIC", "Приказ исключения №", SS_LEFT, 7, 45, 82, 8},
        {IDC_REGDOC_EXCL_NUMBER, "EDIT", "", kEdit, 92, 43, 78, 12},
        {IDC_REGDOC_EXCL_DATE, "SysDateTimePick32", "", kDate, 176, 43, 67, 12},
        {IDOK, "BUTTON", "", BS_PUSHBUTTON | WS_TABSTOP, 149, 66, 44, 18},
        {IDCANCEL, "BUTTON", "", BS_PUSHBUTTON | WS_TABSTOP, 199, 66, 44, 18},
    }});

}  // namespace dlg_reg_docs

BEGIN_MESSAGE_MAP(CDlg_RegDocs, CDialog)
  ON_EN_CHANGE(IDC_REGDOC_GN, &CDlg_RegDocs::OnChangeGn)
  ON_EN_CHANGE(IDC_REGDOC_NUMBER, &CDlg_RegDocs::OnChangeNumber)
  ON_EN_CHANGE(IDC_REGDOC_EXCL_NUMBER, &CDlg_RegDocs::OnChangeExclNumber)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_REGDOC_DATE, &CDlg_RegDocs::OnDateChange)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_REGDOC_EXCL_DATE, &CDlg_RegDocs::OnExclDateChange)
END_MESSAGE_MAP()

CDlg_RegDocs::CDlg_RegDocs(CWnd* parent) : CDialog(IDD_REG_DOCS, parent) {}

void CDlg_RegDocs::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDOK, m_Ok);
  DDX_Control(dx, IDCANCEL, m_Cancel);
  DDX_Control(dx, IDC_REGDOC_EXCL_NUMBER, m_ExclNumber);
  DDX_Control(dx, IDC_REGDOC_EXCL_DATE, m_ExclDate);
  DDX_Control(dx, IDC_REGDOC_DATE, m_Date);
  DDX_Control(dx, IDC_REGDOC_NUMBER, m_Number);
  DDX_Control(dx, IDC_REGDOC_GN, m_Gn);
}

BOOL CDlg_RegDocs::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Ok.SetBitmap(205, RGB(255, 255, 255));
  m_Ok.SetLook(CThemeButton::lookBitmap);
  m_Cancel.SetBitmap(279, RGB(255, 255, 255));
  m_Cancel.SetLook(CThemeButton::lookBitmap);
  const CTime low(1990, 1, 1, 0, 0, 0), high(2038, 1, 1, 0, 0, 0);
  for (CDateTimeCtrl* picker : {&m_Date, &m_ExclDate}) {
    picker->SetRange(&low, &high);
    picker->SetFormat("dd.MM.yyyy");
  }
  m_Gn.SetWindowText(doc.GN);
  m_Number.SetWindowText(doc.PN);
  m_Date.SetTime(doc.PT.GetTime() > 0 ? &doc.PT : nullptr);
  m_ExclNumber.SetWindowText(doc.PNE);
  m_ExclDate.SetTime(doc.PTE.GetTime() > 0 ? &doc.PTE : nullptr);
  m_ExclDate.ShowWindow(doc.PNE.IsEmpty() ? SW_HIDE : SW_SHOW);
  return TRUE;
}

bool CDlg_RegDocs::Focused(int id) const {
  CWnd* focus = CWnd::GetFocus();
  return focus && focus == GetDlgItem(id);
}

void CDlg_RegDocs::TakeDate(const CDateTimeCtrl& picker, CTime& field) {
  CTime date;
  field = picker.GetTime(date) == GDT_VALID ? date : CTime(0);
}

void CDlg_RegDocs::OnChangeGn() {
  if (!Focused(IDC_REGDOC_GN)) return;
  m_Gn.GetWindowText(doc.GN);
  _changed = true;
}

void CDlg_RegDocs::OnChangeNumber() {
  if (!Focused(IDC_REGDOC_NUMBER)) return;
  m_Number.GetWindowText(doc.PN);
  _changed = true;
}

void CDlg_RegDocs::OnChangeExclNumber() {
  if (!Focused(IDC_REGDOC_EXCL_NUMBER)) return;
  m_ExclNumber.GetWindowText(doc.PNE);
  _changed = true;
  m_ExclDate.ShowWindow(doc.PNE.IsEmpty() ? SW_HIDE : SW_SHOW);
}

void CDlg_RegDocs::OnDateChange(NMHDR*, LRESULT* result) {
  *result = 0;
  if (!Focused(IDC_REGDOC_DATE)) return;
  TakeDate(m_Date, doc.PT);
  _changed = true;
}

void CDlg_RegDocs::OnExclDateChange(NMHDR*, LRESULT* result) {
  *result = 0;
  if (!Focused(IDC_REGDOC_EXCL_DATE)) return;
  TakeDate(m_ExclDate, doc.PTE);
  _changed = true;
}

void CDlg_RegDocs::OnOK() {
  if (!_changed) {
    CDialog::OnCancel();
    return;
  }
  const char* refusal = nullptr;
  if (doc.GN.IsEmpty()) refusal = "Не указан номер ГРОРО!";
  else if (doc.PN.IsEmpty()) refusal = "Не указан номер приказа!";
  else if (doc.PT.GetTime() == 0) refusal = "Не указана дата приказа!";
  else if (!doc.PNE.IsEmpty() && doc.PTE.GetTime() == 0) refusal = "Не указана дата приказа Исключения!";
  if (refusal) {
    AfxMessageBox(refusal, MB_OK);
    return;
  }
  CDialog::OnOK();
}

void CDlg_RegDocs::OnCancel() {
  if (_changed) {
    if (AfxMessageBox("Данные изменены!\n\nВыйти без сохранения изменений?", MB_YESNO) != IDYES) return;
    _changed = false;
  }
  CDialog::OnCancel();
}

namespace dlg_reg_docs {

void TakeRegDocs(ScreenShot& shot) {
  CDlg_RegDocs dialog;
  dialog.doc.GN = "52-00001-З-00479-010814";
  dialog.doc.PN = "479";
  dialog.doc.PT = CTime(2014, 8, 1, 0, 0, 0);
  dialog.doc.PNE = "12";
  dialog.doc.PTE = CTime(2037, 12, 31, 0, 0, 0);
  shot.TakeModal(dialog);
}

}  // namespace dlg_reg_docs

REGISTER_SCREEN("reg_docs", dlg_reg_docs::TakeRegDocs);
