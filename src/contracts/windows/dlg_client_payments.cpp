/*
 * Shows one client's payments and lets the user split them, record a returned part, spread them
 * over invoices or assign one to another client's invoice. The handlers work on m_work, a copy of
 * *p_DOG_LIST made when the window opens, and cur_pay is the position of the selected payment in
 * it. Edits of a note or a returned part and a distribution wait until OK copies m_work back;
 * splitting, assigning and releasing save at once and take the waiting edits along. Typed sums
 * that were refused are kept in m_refused and reported when the selection moves or OK is pressed.
 */
#include "contracts/windows/dlg_client_payments.h"

#include <cstdlib>

#include "common/number_format.h"
#include "common/shared_change.h"
#include "contracts/client_payments.h"
#include "contracts/contract_rules.h"
#include "contracts/document_text.h"
#include "contracts/payment_distribution.h"
#include "contracts/windows/contract_window_kit.h"
#include "contracts/windows/dlg_contract_list.h"
#include "contracts/windows/dlg_client_split_payment.h"
#include "model/user_spr.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"

namespace dlg_client_payments {

const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
const DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
const DWORD kShown = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER;
const DWORD kText = ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | WS_BORDER | WS_VSCROLL;
const DWORD kPicker = DTS_SHORTDATEFORMAT | WS_TABSTOP;
const DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
const char kIncorrect[] = "Не корректное значение.";

// The constant exists for its initializer: the template is registered during static
// initialization, before a window can be opened by its id.
const bool registered = RegisterDialogTemplate(DialogTemplate{
    IDD_CLIENT_PAYMENTS, "Оплаты", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 480, 302,
    "MS Sans Serif", 8,
    {
        {IDC_CPM_LIST, "SysListView32", "",
         LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP, 6, 6, 468, 118},
        {IDC_CPM_SPLIT, "BUTTON", "Разделить", kButton, 6, 129, 62, 16},
        {IDC_CPM_RETURN, "BUTTON", "Возврат:", kCheck, 80, 132, 44, 10},
        {IDC_CPM_RETURN_SUM, "EDIT", "", kEdit | ES_RIGHT, 126, 131, 62, 12},
        {IDC_CPM_NET_LABEL, "STATIC", "остаток:", SS_RIGHT, 192, 133, 32, 8},
        {IDC_CPM_NET, "EDIT", "", kShown | ES_RIGHT, 226, 131, 62, 12},
        {-1, "STATIC", "Основание\nплатежа:", SS_LEFT, 6, 152, 40, 18},
        {IDC_CPM_BASIS_PAY, "EDIT", "", kText, 48, 150, 186, 30},
        {-1, "STATIC", "Основание\nсчета:", SS_LEFT, 242, 152, 40, 18},
        {IDC_CPM_BASIS_BILL, "EDIT", "", kText, 284, 150, 190, 30},
        {IDC_CPM_ASSIGNED, "BUTTON", "Отнесен к:", kCheck, 6, 188, 52, 10},
        {IDC_CPM_INN_LABEL, "STATIC", "ИНН", SS_RIGHT, 60, 189, 18, 8},
        {IDC_CPM_INN, "EDIT", "", kEdit | ES_NUMBER, 80, 187, 64, 12},
        {IDC_CPM_CHOOSE, "BUTTON", "выбрать", kButton, 148, 186, 50, 14},
        {IDC_CPM_CONTRACT_LABEL, "STATIC", "Договор", SS_RIGHT, 46, 206, 32, 8},
        {IDC_CPM_CONTRACT, "EDIT", "", kShown, 80, 204, 80, 12},
        {IDC_CPM_CONTRACT_FROM, "STATIC", "от", SS_RIGHT, 162, 206, 12, 8},
        {IDC_CPM_CONTRACT_DATE, "SysDateTimePick32", "", kPicker | WS_DISABLED, 176, 204, 60, 12},
        {IDC_CPM_BILL_LABEL, "STATIC", "Счет", SS_RIGHT, 242, 206, 20, 8},
        {IDC_CPM_BILL, "EDIT", "", kShown, 264, 204, 80, 12},
        {IDC_CPM_BILL_FROM, "STATIC", "от", SS_RIGHT, 346, 206, 12, 8},
        {IDC_CPM_BILL_DATE, "SysDateTimePick32", "", kPicker | WS_DISABLED, 360, 204, 60, 12},
        {-1, "STATIC", "Примечания:", SS_LEFT, 6, 222, 60, 8},
        {IDC_CPM_NOTE, "EDIT", "", ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_BORDER | WS_VSCROLL | WS_TABSTOP,
         6, 232, 468, 26},
        {-1, "STATIC", "Макс. промежуток оплаты, дней:", SS_LEFT, 6, 268, 150, 8},
        {IDC_CPM_DAYS, "EDIT", "", kEdit | ES_NUMBER, 158, 266, 30, 12},
        {-1, "STATIC", "Обрабатывать счета начиная с даты:", SS_LEFT, 6, 284, 150, 8},
        {IDC_CPM_FROM, "SysDateTimePick32", "", kPicker, 158, 282, 62, 12},
        {IDC_CPM_DISTRIBUTE, "BUTTON", "Разнести", kButton, 226, 281, 56, 14},
        {IDOK, "BUTTON", "", kButton, 404, 272, 34, 22},
        {IDCANCEL, "BUTTON", "", kButton, 440, 272, 34, 22},
    }});

// The controls of the assignment row, shown while "Отнесен к:" is ticked.
const int kAssignmentRow[] = {IDC_CPM_INN_LABEL,      IDC_CPM_INN,       IDC_CPM_CONTRACT_LABEL, IDC_CPM_CONTRACT,
                              IDC_CPM_CONTRACT_FROM,  IDC_CPM_CONTRACT_DATE, IDC_CPM_BILL_LABEL, IDC_CPM_BILL,
                              IDC_CPM_BILL_FROM,      IDC_CPM_BILL_DATE, IDC_CPM_CHOOSE};

// A d_nom of 0 means the payment is linked to no contract, and the field is left empty instead of
// showing a number built from zeros.
CString ContractText(const PaymentRecord& pay) {
  return pay.d_nom != 0 ? FormatDocNumber(pay.d_type, pay.d_nom, pay.d_ps) : CString();
}

// Contract number, slash, invoice number, then the suffix made from type and ps: d_nom 1245 with
// p_nom 12 starts "1245/12". Empty when there is no linked contract.
CString BillText(const PaymentRecord& pay) {
  CString text;
  if (pay.d_nom != 0)
    text.Format("%ld/%ld%s", static_cast<long>(pay.d_nom), static_cast<long>(pay.p_nom),
                FormatDocSuffix(pay.d_type, pay.d_ps).GetString());
  return text;
}

// Judged by the link text, not by d_nom, so the answer is only as fresh as the last filling of
// those texts.
bool Distributed(const PaymentRecord& pay) { return !pay.d_nom_str.IsEmpty(); }

}  // namespace dlg_client_payments

BEGIN_MESSAGE_MAP(CDlg_ClientPayments, CDialog)
  ON_NOTIFY(SLN_SELECT, IDC_CPM_LIST, &CDlg_ClientPayments::OnSelChange)
  ON_BN_CLICKED(IDC_CPM_RETURN, &CDlg_ClientPayments::OnChkVozvrat)
  ON_EN_CHANGE(IDC_CPM_RETURN_SUM, &CDlg_ClientPayments::OnChangeVozvrat)
  ON_EN_CHANGE(IDC_CPM_NOTE, &CDlg_ClientPayments::OnChangeNote)
  ON_BN_CLICKED(IDC_CPM_DISTRIBUTE, &CDlg_ClientPayments::OnBtnRaznesti)
  ON_BN_CLICKED(IDC_CPM_SPLIT, &CDlg_ClientPayments::OnBtnRazdelit)
  ON_BN_CLICKED(IDC_CPM_ASSIGNED, &CDlg_ClientPayments::OnChkOtnesen)
  ON_BN_CLICKED(IDC_CPM_CHOOSE, &CDlg_ClientPayments::OnBtnVybrat)
END_MESSAGE_MAP()

CDlg_ClientPayments::CDlg_ClientPayments() : CDialog(IDD_CLIENT_PAYMENTS, nullptr) {}

void CDlg_ClientPayments::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_CPM_LIST, m_List);
  DDX_Control(dx, IDC_CPM_INN, m_Inn);
  DDX_Control(dx, IDC_CPM_RETURN_SUM, m_ReturnSum);
  DDX_Control(dx, IDC_CPM_NOTE, m_Note);
  DDX_Control(dx, IDC_CPM_CONTRACT_DATE, m_ContractDate);
  DDX_Control(dx, IDC_CPM_BILL_DATE, m_BillDate);
  DDX_Control(dx, IDC_CPM_FROM, m_From);
  DDX_Control(dx, IDC_CPM_SPLIT, m_btnSplit);
  DDX_Control(dx, IDOK, m_btnOK);
  DDX_Control(dx, IDCANCEL, m_btnCancel);
}

BOOL CDlg_ClientPayments::OnInitDialog() {
  CDialog::OnInitDialog();
  b_changed = false;
  // Without a list there is nothing to copy, so the window closes as cancelled before any control
  // is filled.
  if (!p_DOG_LIST) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  // From here on edits go to the copy, which is what lets Cancel drop them: the caller's list
  // changes only where m_work is assigned back to it.
  m_work = *p_DOG_LIST;
  LookOkCancel(m_btnOK, m_btnCancel);
  m_btnSplit.SetStyle(CThemeButton::stylePush);
  m_btnSplit.SetLook(CThemeButton::lookLeft);
  m_btnSplit.SetBitmap(192, RGB(255, 255, 255));
  PrepareDatePickers({&m_ContractDate, &m_BillDate, &m_From});
  const CTime today = CTime::GetCurrentTime();
  m_ContractDate.SetTime(today);
  m_BillDate.SetTime(today);
  m_List.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  CRect client;
  m_List.GetClientRect(&client);
  // The six fixed columns take 540 pixels and "счет" gets the width less 558, so together they
  // stay 18 short of the client area. At a width of 800 that column is 242 wide.
  const struct {
    const char* title;
    int width;
  } columns[] = {{"Сумма", 150},  {"Дата ПП", 70}, {"№ ПП", 60}, {"К ИНН", 100},
                 {"договор", 80}, {"счет", client.Width() - 558}, {"от", 80}};
  int column = 0;
  for (const auto& c : columns) m_List.InsertColumn(column++, c.title, LVCFMT_LEFT, c.width);
  SetDlgItemText(IDC_CPM_DAYS, "10");
  // The rows come first because the assignment row depends on the current payment. With no
  // payments Current() gives null, and ShowAssignment hides the row.
  FillList();
  ShowAssignment();
  return TRUE;
}

// Null when nothing is selected or the position lies outside the list, so callers test it first.
// The pointer leads into m_work.fp_v and must not be used after that vector is replaced, as
// OnBtnRazdelit does.
PaymentRecord* CDlg_ClientPayments::Current() {
  if (cur_pay < 0 || cur_pay >= static_cast<int32_t>(m_work.fp_v.size())) return nullptr;
  return &m_work.fp_v[static_cast<size_t>(cur_pay)];
}

bool CDlg_ClientPayments::Checked(int id) const { return IsDlgButtonChecked(id) == BST_CHECKED; }

void CDlg_ClientPayments::ShowControl(int id, bool shown) {
  CWnd* control = GetDlgItem(id);
  control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
  control->Invalidate();
}

void CDlg_ClientPayments::FillList() {
  // Read before the rows are deleted, since deleting them loses the selection.
  const int selected = m_List.GetSelected();
  m_List.DeleteAllItems();
  int row = 0;
  CString text;
  for (const PaymentRecord& pay : m_work.fp_v) {
    m_List.InsertItem(row, PaymentSumText(pay, true));
    m_List.SetItemText(row, 1, pay.T.Format("%d.%m.%Y"));
    text.Format("%ld", static_cast<long>(pay.PN));
    m_List.SetItemText(row, 2, text);
    m_List.SetItemText(row, 3, pay.OD != 0 ? pay.OPI : CString());
    m_List.SetItemText(row, 4, pay.d_nom_str);
    m_List.SetItemText(row, 5, pay.p_nom_str);
    m_List.SetItemText(row, 6, pay.p_data_str);
    ++row;
  }
  if (row == 0) return;
  // Keeps the former row where it can: with row 5 selected and three rows left, row 2 is taken;
  // with no selection before, row 0.
  m_List.SelectItem(selected < 0 ? 0 : std::min(selected, row - 1));
}

// Rewrites the cells an edit can change and leaves date and number alone. It touches no selection,
// so it can run while the user is typing, where a full refill would reselect the row.
void CDlg_ClientPayments::RefreshRow(int row, const PaymentRecord& pay) {
  if (row < 0 || row >= m_List.GetItemCount()) return;
  m_List.SetItemText(row, 0, PaymentSumText(pay, false));
  m_List.SetItemText(row, 3, pay.OPI.GetString());
  m_List.SetItemText(row, 4, pay.d_nom_str);
  m_List.SetItemText(row, 5, pay.p_nom_str);
  m_List.SetItemText(row, 6, pay.p_data_str);
}

void CDlg_ClientPayments::OnSelChange(NMHDR* header, LRESULT*) {
  // A refused sum belongs to the payment being left, so it is reported before cur_pay moves on.
  m_refused.Say(*this);
  // Rows are added in the order of fp_v, so the row number serves as the index into it.
  cur_pay = reinterpret_cast<SelListNotify*>(header)->newRow;
  SetDlgItemText(IDC_CPM_BASIS_PAY, "");
  SetDlgItemText(IDC_CPM_BASIS_BILL, "");
  const PaymentRecord* pay = Current();
  if (!pay) return;
  SetDlgItemText(IDC_CPM_BASIS_PAY, pay->OS);
  SetDlgItemText(IDC_CPM_BASIS_BILL, pay->SS);
  if (pay->OD != 0) m_Inn.SetReadOnly(TRUE);
  // Both Show methods read the check boxes, not the record, so each box is set before the method
  // that depends on it. ShowReturn also looks at this one to decide whether the returned part may
  // be edited.
  CheckDlgButton(IDC_CPM_ASSIGNED, pay->OD != 0 ? BST_CHECKED : BST_UNCHECKED);
  ShowAssignment();
  CheckDlgButton(IDC_CPM_RETURN, pay->DS > 0.0 ? BST_CHECKED : BST_UNCHECKED);
  ShowReturn();
}

void CDlg_ClientPayments::ShowAssignment() {
  using namespace dlg_client_payments;
  const PaymentRecord* pay = Current();
  if (!pay) {
    for (int id : kAssignmentRow) ShowControl(id, false);
    return;
  }
  m_Note.SetWindowText(pay->EN.GetString());
  // Goes by the tick, not by OD: a box just ticked on a payment that is still unassigned has to
  // open the row so that an INN can be typed.
  const bool shown = Checked(IDC_CPM_ASSIGNED);
  for (int id : kAssignmentRow) ShowControl(id, shown);
  if (shown) {
    m_Inn.SetWindowText(pay->OPI.GetString());
    SetDlgItemText(IDC_CPM_CONTRACT, ContractText(*pay));
    m_ContractDate.SetTime(pay->d_data);
    SetDlgItemText(IDC_CPM_BILL, BillText(*pay));
    m_BillDate.SetTime(pay->p_data);
  }
  // A payment of one of this client's own invoices is no one else's.
  ShowControl(IDC_CPM_ASSIGNED, !(Distributed(*pay) && pay->OD == 0));
  // Once a payment is assigned, its INN and the choice are locked; the way to change them is to
  // untick the box, which releases the assignment first.
  GetDlgItem(IDC_CPM_CHOOSE)->EnableWindow(pay->OD == 0);
  m_Inn.SetReadOnly(pay->OD != 0);
}

// More than display: with the box unticked it also sets the record's DS to 0. The box therefore
// has to match the record before this is called, or a returned part is lost.
void CDlg_ClientPayments::ShowReturn() {
  PaymentRecord* pay = Current();
  if (!pay) return;
  const bool shown = Checked(IDC_CPM_RETURN);
  for (int id : {IDC_CPM_NET_LABEL, IDC_CPM_NET, IDC_CPM_RETURN_SUM}) ShowControl(id, shown);
  if (shown) {
    m_ReturnSum.SetWindowText(FormatMoney(pay->DS));
    // For a payment of 125400.5 with 25400.5 returned the remainder shown is 100000.
    SetDlgItemText(IDC_CPM_NET, FormatMoney(pay->DP - pay->DS));
  } else {
    pay->DS = 0.0;
    m_ReturnSum.SetWindowText("");
    SetDlgItemText(IDC_CPM_NET, "");
  }
  // The returned part can be edited only while the payment is neither distributed nor ticked as
  // assigned, because the sum offered to another client's invoice is already net of it.
  const bool open = !dlg_client_payments::Distributed(*pay) && !Checked(IDC_CPM_ASSIGNED);
  GetDlgItem(IDC_CPM_RETURN)->EnableWindow(open);
  m_ReturnSum.SetReadOnly(!open);
}

void CDlg_ClientPayments::OnChkVozvrat() {
  PaymentRecord* pay = Current();
  // Goes on only when the box itself has the focus, as it has after the user's click.
  if (!pay || CWnd::GetFocus() != GetDlgItem(IDC_CPM_RETURN)) return;
  if (!Checked(IDC_CPM_RETURN)) pay->DS = 0.0;
  b_changed = true;
  ShowReturn();
  RefreshRow(m_List.GetSelected(), *pay);
}

void CDlg_ClientPayments::OnChangeVozvrat() {
  PaymentRecord* pay = Current();
  // An edit control reports a change also when the program sets its text, as ShowReturn does. The
  // focus test lets only typing through; without it, merely selecting a payment would mark the
  // data as changed.
  if (!pay || CWnd::GetFocus() != &m_ReturnSum) return;
  CString text;
  m_ReturnSum.GetWindowText(text);
  double typed = 0.0;
  // Text that cannot be read as a sum leaves DS at its last accepted value and does not mark the
  // data as changed; the refusal is only noted, so typing is not interrupted by a message.
  if (!ReadTypedSum(text, typed)) {
    m_refused.Refuse(IDC_CPM_RETURN_SUM, kRefusedAmount, FormatMoney(pay->DS));
    return;
  }
  // The part is kept within the payment at once; the correction is said later.
  if (SetReturnedPart(*pay, typed) > 0)
    m_refused.Refuse(IDC_CPM_RETURN_SUM, dlg_client_payments::kIncorrect, FormatMoney(pay->DS));
  else
    m_refused.Accept(IDC_CPM_RETURN_SUM);
  SetDlgItemText(IDC_CPM_NET, FormatMoney(pay->DP - pay->DS));
  RefreshRow(m_List.GetSelected(), *pay);
  b_changed = true;
}

void CDlg_ClientPayments::OnChangeNote() {
  PaymentRecord* pay = Current();
  // ShowAssignment puts the note into this field on each selection, which also raises the change
  // event; without the focus test that would count as an edit.
  if (!pay || CWnd::GetFocus() != &m_Note) return;
  CString note;
  m_Note.GetWindowText(note);
  pay->EN = std::move(note);
  b_changed = true;
}

void CDlg_ClientPayments::OnBtnRaznesti() {
  CTime from;
  m_From.GetTime(from);
  // Cuts the time of day from the picker's value, so the chosen day counts from its midnight.
  from = CTime(from.GetYear(), from.GetMonth(), from.GetDay(), 0, 0, 0);
  CString text;
  GetDlgItemText(IDC_CPM_DAYS, text);
  // strtod gives 0 for empty text or text without a number, so both end in the message below
  // together with a real 0; "10" gives 10 and passes.
  const double days = std::strtod(text.GetString(), nullptr);
  if (days < 1.0) {
    AfxMessageBox("Не корректно указан промежутток между выставлением и оплатой счета!");
    return;
  }
  const PaymentDistribution distribution = DistributePayments(m_work, from, days);
  // When nothing was paid the rows and the changed mark stay as they are. The result is not saved
  // here; it waits for OK or for the next action that saves.
  if (distribution.paid > 0) {
    b_changed = true;
    FillList();
  }
  text.Format("Разнесено %d платежей.", distribution.paid);
  const CString left = UndistributedText(distribution.left);
  if (!left.IsEmpty()) text += "\n\n" + left;
  AfxMessageBox(text);
}

// Writes the whole working list, waiting edits included, not just the payment at hand. The
// caller's list is replaced before the save and keeps the new data when the save fails; callers
// then leave b_changed set so that Cancel still asks.
bool CDlg_ClientPayments::SavePayer() {
  *p_DOG_LIST = m_work;
  if (p_DOG_LIST->SaveContracts()) return true;
  ShowUnsavedContractFile(p_DOG_LIST->file);
  return false;
}

void CDlg_ClientPayments::OnBtnRazdelit() {
  const int row = m_List.GetSelected();
  const PaymentRecord* pay = Current();
  if (m_work.fp_v.empty() || !pay) return;
  // A distributed payment is tied to invoices by its sum, so splitting is refused before the split
  // window opens.
  if (dlg_client_payments::Distributed(*pay)) {
    AfxMessageBox("Платеж разнесен! Изменения запрещены!");
    return;
  }
  CDlg_ClientSplitPayment window;
  // The split window gets its own copy of the payments, so cancelling it leaves m_work untouched.
  window.pay_v = m_work.fp_v;
  window.cur_pay = cur_pay;
  if (window.DoModal() != IDOK) return;
  // Replaces the vector that pay points into; pay must not be used past this line.
  m_work.fp_v = window.pay_v;
  FillList();
  if (row >= 0 && row < m_List.GetItemCount()) m_List.SelectItem(row);
  if (!SavePayer()) b_changed = true;
}

// Takes an assignment back in the working copy and on screen. The record is cleared and the box
// unticked before ShowAssignment, which reads both. Nothing is saved here.
void CDlg_ClientPayments::DropAssignment(PaymentRecord& pay) {
  m_Inn.SetWindowText("");
  ClearPaymentAssignment(pay);
  CheckDlgButton(IDC_CPM_ASSIGNED, BST_UNCHECKED);
  ShowAssignment();
}

// Handles three cases: ticking opens the row for an INN, unticking an unassigned payment only
// restores the view, and unticking an assigned one releases it, which involves the other client's
// file as well.
void CDlg_ClientPayments::OnChkOtnesen() {
  PaymentRecord* pay = Current();
  if (!pay || CWnd::GetFocus() != GetDlgItem(IDC_CPM_ASSIGNED)) return;
  if (Checked(IDC_CPM_ASSIGNED)) {
    m_Inn.SetReadOnly(FALSE);
  } else if (pay->OD == 0) {
    // OD is 0, so no other client is involved and there is nothing to save; the calls hide the row
    // and reopen the returned part.
    ShowReturn();
    ShowAssignment();
    return;
  } else {
    ReleaseAssignment(*pay);
    return;
  }
  ShowAssignment();
  ShowReturn();
  RefreshRow(m_List.GetSelected(), *pay);
  // Saving here also writes the edits that were waiting, so the changed mark is cleared on success
  // and set on failure.
  b_changed = !SavePayer();
}

void CDlg_ClientPayments::ReleaseAssignment(PaymentRecord& pay) {
  // Both clients' files are written in one change, the payer's with every change before.
  if (!::ReleaseAssignment(pay, m_work, p_USER ? p_USER->name.GetString() : "")) {
    // The click has already unticked the box, so on failure it is ticked again to match the
    // payment, which is still assigned.
    CheckDlgButton(IDC_CPM_ASSIGNED, BST_CHECKED);
    return;
  }
  *p_DOG_LIST = m_work;
  // The payer's file now holds the waiting edits too, so leaving the window needs no question
  // about them.
  b_changed = false;
  ShowAssignment();
  ShowReturn();
  RefreshRow(m_List.GetSelected(), pay);
}

void CDlg_ClientPayments::OnBtnVybrat() {
  PaymentRecord* pay = Current();
  if (!pay) return;
  CString key;
  m_Inn.GetWindowText(key);
  const CString refusal = AssignmentKeyRefusal(key, m_work.INN);
  if (!refusal.IsEmpty()) {
    AfxMessageBox(refusal);
    // Only the client's own INN drops the assignment. After any other refusal the row stays open
    // with the typed key, so that it can be corrected.
    if (refusal == kAssignToSelf) DropAssignment(*pay);
    return;
  }
  AssignChosen(*pay, key);
}

void CDlg_ClientPayments::AssignChosen(PaymentRecord& pay, const CString& key) {
  // The other client's list, locked while it is open and until its file is saved.
  CDlg_ContractList other;
  other.p_USER = p_USER;
  other.sel_pay.T = pay.T;
  // The other list is given what is left after the returned part: 100000 for a payment of 125400.5
  // with 25400.5 returned.
  other.sel_pay.DP = pay.DP - pay.DS;
  other.sel_pay.OPI = key;
  // Leaving the list without choosing a payment document, or a list without contracts, undoes the
  // started assignment.
  if (other.DoModal() != kChosePayDoc || other.dog_list.dog_v.empty()) {
    DropAssignment(pay);
    return;
  }
  // The chosen contract comes back as number, type, pc and year, and is looked up again to get its
  // position in the list.
  const int contract = other.FindContract(other.cur_nom, other.cur_type, other.cur_pc, other.cur_year);
  if (!AssignToInvoice(pay, key, other.sel_pay, other.dog_list, contract, other.cur_plata)) {
    // Not found again: nothing stays assigned, so that no later save writes one side alone.
    AfxMessageBox("Ошибка позиционирования в векторе!");
    DropAssignment(pay);
    return;
  }
  // Both sides are written in one change, under the locks the two lists hold, or neither.
  SharedChange change;
  change.Holding(other.dog_list.file);
  change.Holding(m_work.file);
  if (!SaveContractsTogether(change, {&other.dog_list, &m_work})) {
    // Reached before m_work is copied back, so after a failed save the caller's list does not
    // carry the assignment.
    DropAssignment(pay);
    return;
  }
  *p_DOG_LIST = m_work;
  b_changed = false;
  // The link texts are made from the new links before FillList shows them; in the other order the
  // row would keep its former texts.
  FillPaymentLinkTexts(m_work);
  FillList();
}

// Shows the text of each finding, but lets only the last one decide whether the window stays open;
// no findings means it may close.
bool CDlg_ClientPayments::PassesCloseChecks(bool onOk) {
  const std::vector<CloseCheck> checks = CheckAssignedPayments(m_work.fp_v, onOk);
  for (const CloseCheck& check : checks) AfxMessageBox(check.text);
  return checks.empty() || !checks.back().keepsOpen;
}

void CDlg_ClientPayments::OnOK() {
  // A refused sum comes first, then the payment checks, and only then the copy back, so an OK that
  // is stopped leaves the caller's list as it was.
  if (!m_refused.Say(*this)) return;
  if (!PassesCloseChecks(true)) return;
  *p_DOG_LIST = m_work;
  CDialog::OnOK();
}

// Cancel and Escape always leave: the checks only warn, and changes not yet saved are
// dropped on the user's word.
void CDlg_ClientPayments::OnCancel() {
  PassesCloseChecks(false);
  // Asks only when something is unsaved. A yes drops the edits in m_work alone; splits and
  // assignments saved earlier stay in the file.
  if (b_changed && AfxMessageBox("Данные изменены!\n\nВыйти без сохранения изменений?", MB_YESNO) != IDYES) return;
  b_changed = false;
  CDialog::OnCancel();
}
