#include "payments/windows/dlg_change_sum.h"

#include "common/number_format.h"
#include "payments/registry/payment_edit.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "ui/number_fields.h"

namespace dlg_change_sum {

const DWORD kShown = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER;

const bool registered = RegisterDialogTemplate(DialogTemplate{
    IDD_CHANGE_SUM, "Изменить сумму", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 180, 84,
    "MS Sans Serif", 8,
    {
        {-1, "STATIC", "Действующая cумма", SS_LEFT, 8, 10, 76, 8},
        {IDC_CS_CURRENT, "EDIT", "", kShown, 90, 8, 82, 12},
        {-1, "STATIC", "Первичная cумма", SS_LEFT, 8, 26, 76, 8},
        {IDC_CS_PREVIOUS, "EDIT", "", kShown, 90, 24, 82, 12},
        {-1, "STATIC", "Новая сумма", SS_LEFT, 8, 42, 76, 8},
        {IDC_CS_NEW, "EDIT", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 90, 40, 82, 12},
        {IDOK, "BUTTON", "ОК", BS_PUSHBUTTON | WS_TABSTOP, 48, 62, 60, 16},
        {IDCANCEL, "BUTTON", "Выход", BS_PUSHBUTTON | WS_TABSTOP, 112, 62, 60, 16},
    }});

}  // namespace dlg_change_sum

BEGIN_MESSAGE_MAP(CDlg_ChangeSum, CDialog)
  ON_EN_CHANGE(IDC_CS_NEW, &CDlg_ChangeSum::OnNewText)
END_MESSAGE_MAP()

CDlg_ChangeSum::CDlg_ChangeSum(CWnd* parent) : CDialog(IDD_CHANGE_SUM, parent) {}

void CDlg_ChangeSum::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDOK, m_btnOK);
  DDX_Control(dx, IDCANCEL, m_btnExit);
}

BOOL CDlg_ChangeSum::OnInitDialog() {
  CDialog::OnInitDialog();
  m_btnOK.SetStyle(CThemeButton::stylePush);
  m_btnOK.SetBitmap(205, RGB(255, 255, 255));
  m_btnExit.SetStyle(CThemeButton::stylePush);
  m_btnExit.SetBitmap(279, RGB(255, 255, 255));
  SetDlgItemText(IDC_CS_CURRENT, FormatMoney(m_dCurrent));
  GetDlgItem(IDC_CS_PREVIOUS)->ShowWindow(m_dPrevious > 0 ? SW_SHOW : SW_HIDE);
  if (m_dPrevious > 0) SetDlgItemText(IDC_CS_PREVIOUS, FormatMoney(m_dPrevious));
  return TRUE;
}

void CDlg_ChangeSum::OnNewText() {
  if (CWnd::GetFocus() != GetDlgItem(IDC_CS_NEW)) return;
  CString text;
  GetDlgItemText(IDC_CS_NEW, text);
  ReadAmountText(text, m_dNew);
  _changed = true;
}

void CDlg_ChangeSum::OnOK() {
  if (!_changed) {
    EndDialog(IDCANCEL);
    return;
  }
  if (!CheckNumberFields(*this, {{IDC_CS_NEW, "Новая сумма", IsAmountText}})) return;
  ChangeAmount(m_dCurrent, m_dPrevious, m_dNew);
  EndDialog(IDOK);
}
