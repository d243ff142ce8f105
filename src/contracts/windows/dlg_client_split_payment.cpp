/*
 * Shows one payment of pay_v, takes the sum to separate from it and divides the payment inside
 * that list. The opener fills pay_v and cur_pay before the window runs. Each accepted edit goes to
 * sum_sel and b_sum_typed, and OnOK reads those two, not the edit itself. The list changes only
 * after the split rules raise no objection and the user answers yes.
 */
#include "contracts/windows/dlg_client_split_payment.h"

#include "common/number_format.h"
#include "contracts/client_payments.h"
#include "contracts/windows/contract_window_kit.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"

namespace dlg_client_split_payment {

const DWORD kShown = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER;
const DWORD kText = ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | WS_BORDER | WS_VSCROLL;

const bool registered = RegisterDialogTemplate(DialogTemplate{
    IDD_CLIENT_SPLIT_PAYMENT, "Разделение суммы платежа", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0,
    0, 300, 170, "MS Sans Serif", 8,
    {
        {-1, "STATIC", "ПП №", SS_LEFT, 6, 8, 24, 8},
        {IDC_CSP_NUMBER, "EDIT", "", kShown | ES_NUMBER, 32, 6, 56, 12},
        {-1, "STATIC", "от", SS_RIGHT, 90, 8, 12, 8},
        {IDC_CSP_DATE, "SysDateTimePick32", "", DTS_SHORTDATEFORMAT | WS_DISABLED, 104, 6, 60, 12},
        {-1, "STATIC", "cумма первичного образа", SS_LEFT, 6, 26, 100, 8},
        {IDC_CSP_PRIMARY, "EDIT", "", kShown | ES_RIGHT, 108, 24, 72, 12},
        {-1, "STATIC", "cумма документа", SS_LEFT, 6, 42, 100, 8},
        {IDC_CSP_NET, "EDIT", "", kShown | ES_RIGHT, 108, 40, 72, 12},
        {-1, "STATIC", "выделить сумму:", SS_LEFT, 6, 58, 100, 8},
        {IDC_CSP_AMOUNT, "EDIT", "", ES_AUTOHSCROLL | ES_RIGHT | WS_BORDER | WS_TABSTOP, 108, 56, 72, 12},
        {-1, "STATIC", "Основание\nплатежа:", SS_LEFT, 6, 76, 40, 18},
        {IDC_CSP_BASIS_PAY, "EDIT", "", kText, 48, 74, 246, 30},
        {-1, "STATIC", "Основание\nсчета:", SS_LEFT, 6, 110, 40, 18},
        {IDC_CSP_BASIS_BILL, "EDIT", "", kText, 48, 108, 246, 30},
        {IDOK, "BUTTON", "", BS_PUSHBUTTON | WS_TABSTOP, 222, 144, 34, 22},
        {IDCANCEL, "BUTTON", "", BS_PUSHBUTTON | WS_TABSTOP, 260, 144, 34, 22},
    }});

}  // namespace dlg_client_split_payment

BEGIN_MESSAGE_MAP(CDlg_ClientSplitPayment, CDialog)
  ON_EN_CHANGE(IDC_CSP_AMOUNT, &CDlg_ClientSplitPayment::OnChangeAmount)
END_MESSAGE_MAP()

CDlg_ClientSplitPayment::CDlg_ClientSplitPayment() : CDialog(IDD_CLIENT_SPLIT_PAYMENT, nullptr) {}

void CDlg_ClientSplitPayment::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_CSP_DATE, m_Date);
  DDX_Control(dx, IDOK, m_btnOK);
  DDX_Control(dx, IDCANCEL, m_btnCancel);
}

BOOL CDlg_ClientSplitPayment::OnInitDialog() {
  CDialog::OnInitDialog();
  // An index outside the list, such as the initial -1, closes the window as cancelled before a
  // payment is read. OnOK indexes pay_v without a test of its own and relies on this one.
  if (cur_pay < 0 || cur_pay >= static_cast<int32_t>(pay_v.size())) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  LookOkCancel(m_btnOK, m_btnCancel);
  PrepareDatePickers({&m_Date});
  const PaymentRecord& pay = pay_v[static_cast<size_t>(cur_pay)];
  m_Date.SetTime(pay.T);
  CString text;
  text.Format("%ld", static_cast<long>(pay.PN));
  SetDlgItemText(IDC_CSP_NUMBER, text);
  SetDlgItemText(IDC_CSP_BASIS_PAY, pay.OS);
  SetDlgItemText(IDC_CSP_BASIS_BILL, pay.SS);
  // DPO wins when it is above zero, otherwise DP stands in: DP 600 with DPO 1000 shows 1000, with
  // DPO 0 it shows 600. The net below is DP less DS, so 600 with DS 100 shows 500.
  SetDlgItemText(IDC_CSP_PRIMARY, FormatMoney(pay.DPO > 0.0 ? pay.DPO : pay.DP));
  SetDlgItemText(IDC_CSP_NET, FormatMoney(pay.DP - pay.DS));
  return TRUE;
}

void CDlg_ClientSplitPayment::OnChangeAmount() {
  // Text set by the program raises the same notification; only a change made while the edit has
  // the focus counts as typed.
  if (CWnd::GetFocus() != GetDlgItem(IDC_CSP_AMOUNT)) return;
  CString text;
  GetDlgItemText(IDC_CSP_AMOUNT, text);
  double typed = 0.0;
  if (!ReadTypedSum(text, typed)) {
    // sum_sel keeps the last accepted sum. The refusal is stored with that sum, or with an empty
    // text when none was accepted yet, and OnOK says it.
    m_refused.Refuse(IDC_CSP_AMOUNT, kRefusedAmount, b_sum_typed ? FormatMoney(sum_sel) : CString());
    return;
  }
  m_refused.Accept(IDC_CSP_AMOUNT);
  sum_sel = typed;
  b_sum_typed = true;
}

void CDlg_ClientSplitPayment::OnOK() {
  if (!m_refused.Say(*this)) return;
  const size_t index = static_cast<size_t>(cur_pay);
  // A sum never typed is tested as 0.0. The kSplitNothing answer closes the window as cancelled,
  // so the opener sees no split; another refusal is shown and the window stays open for a
  // correction.
  const CString refusal = SplitRefusal(pay_v[index], b_sum_typed ? sum_sel : 0.0);
  if (refusal == kSplitNothing) {
    EndDialog(IDCANCEL);
    return;
  }
  if (!refusal.IsEmpty()) {
    AfxMessageBox(refusal);
    return;
  }
  CString question;
  question.Format("Выполнить выделение суммы: %s\n\nкак отдельный платеж?", FormatMoney(sum_sel).GetString());
  if (AfxMessageBox(question, MB_YESNO) != IDYES) return;
  // The list must be divided before the window ends with OK, because the opener takes pay_v
  // afterwards.
  SplitClientPayment(pay_v, index, sum_sel);
  CDialog::OnOK();
}
