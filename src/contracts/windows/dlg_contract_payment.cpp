/*
 * Edits one payment document of a contract in a modal window. Handlers write straight into the
 * record behind p_PLATA as the user works, and b_changed notes that something was altered. Two
 * layers decide what can be edited: frozen_, worked out once from the document and the user's
 * role, and the locks, which the administrator mode can lift. OnOK checks the record, locks
 * another client's file if a payment is being released, obtains a number and closes. Saving is
 * left to the opener, so the window object has to live until then, as it holds the locks.
 */
#include "contracts/windows/dlg_contract_payment.h"

#include <cstdlib>

#include "common/amount_words.h"
#include "common/number_format.h"
#include "contracts/client_payments.h"
#include "contracts/contract_rules.h"
#include "contracts/data/contract_types.h"
#include "contracts/windows/contract_window_kit.h"
#include "model/user_spr.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/edit.h"
#include "platform/win/dialog_template.h"

namespace dlg_contract_payment {

const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
const DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// ES_NUMBER keeps letters from being typed, but code can still set other text, such as the "-"
// shown for a missing number.
const DWORD kDigits = kEdit | ES_NUMBER;
const DWORD kShown = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER;
const DWORD kPicker = DTS_SHORTDATEFORMAT | WS_TABSTOP;
const DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
const char kNoData[] = "Данные отсутствуют.";

// The initializer registers the template during static initialization, before a window can be
// constructed with its id. The constants above must stay ahead of it in the file, as they are used
// here.
const bool registered = RegisterDialogTemplate(DialogTemplate{
    IDD_CONTRACT_PAYMENT, "Платеж", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 300, 206,
    "MS Sans Serif", 8,
    {
        {-1, "STATIC", "Исполнитель", SS_LEFT, 6, 8, 50, 8},
        {IDC_CP_OTV, "EDIT", "", kShown, 58, 6, 144, 12},
        {IDC_CP_PICK_OTV, "BUTTON", "...", kButton, 204, 6, 16, 12},
        {IDC_CP_KIND, "BUTTON", "безнал.", kCheck, 6, 22, 48, 12},
        {-1, "STATIC", "Сумма", SS_RIGHT, 56, 24, 26, 8},
        {IDC_CP_SUM, "EDIT", "", kEdit | ES_RIGHT, 84, 22, 70, 12},
        {IDC_CP_ADMIN, "STATIC", "Администратор", SS_CENTER, 180, 21, 114, 14},
        {IDC_CP_WORDS, "STATIC", "", SS_LEFT, 6, 38, 288, 16},
        {-1, "STATIC", "Платежный документ №", SS_LEFT, 6, 60, 86, 8},
        {IDC_CP_PREFIX, "EDIT", "", kShown | ES_RIGHT, 96, 58, 34, 12},
        {IDC_CP_NOM, "EDIT", "", kDigits, 132, 58, 38, 12},
        {IDC_CP_SUFFIX, "EDIT", "", kShown, 172, 58, 30, 12},
        {-1, "STATIC", "от", SS_RIGHT, 204, 60, 12, 8},
        {IDC_CP_DATE, "SysDateTimePick32", "", kPicker, 218, 58, 64, 12},
        {IDC_CP_PAID, "BUTTON", "Оплачено:", kCheck, 6, 76, 50, 12},
        {IDC_CP_PAID_SUM_LABEL, "STATIC", "сумма", SS_RIGHT, 58, 78, 24, 8},
        {IDC_CP_PAID_SUM, "EDIT", "", kShown | ES_RIGHT | WS_DISABLED, 84, 76, 64, 12},
        {IDC_CP_ORDER_LABEL, "STATIC", "№ ПП", SS_RIGHT, 150, 78, 22, 8},
        {IDC_CP_ORDER_NOM, "EDIT", "", kDigits, 174, 76, 42, 12},
        {IDC_CP_ORDER_DATE, "SysDateTimePick32", "", kPicker, 218, 76, 64, 12},
        {IDC_CP_PAYER_LABEL, "STATIC", "Оплатил:", SS_LEFT, 6, 94, 36, 8},
        {IDC_CP_PAYER, "EDIT", "", kShown | ES_NUMBER | WS_DISABLED, 44, 92, 104, 12},
        {IDC_CP_ACT, "BUTTON", "Акт:", kCheck, 6, 110, 36, 12},
        {IDC_CP_ACT_DATE, "SysDateTimePick32", "", kPicker, 44, 110, 64, 12},
        {-1, "STATIC", "Количество", SS_RIGHT, 150, 112, 44, 8},
        {IDC_CP_QUANTITY, "EDIT", "", kDigits, 196, 110, 30, 12},
        {-1, "STATIC", "шт", SS_LEFT, 228, 112, 12, 8},
        {IDC_CP_BASIS, "EDIT", "", ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP,
         6, 128, 270, 48},
        {IDC_CP_PICK_BASIS, "BUTTON", "<-", kButton, 278, 128, 16, 14},
        {IDOK, "BUTTON", "ОК", kButton, 170, 182, 60, 18},
        {IDCANCEL, "BUTTON", "Отмена", kButton, 234, 182, 60, 18},
    }});

// The controls of the lock rules, and the edits among them, which freeze as read-only.
const struct {
  // One bit may stand in several rows: kPdBasis covers both the text and its pick button, so code
  // has to walk the whole table and not stop at the first match.
  unsigned bit;
  int id;
  bool edit;
} kControls[] = {
    {kPdPaid, IDC_CP_PAID, false},          {kPdExecutor, IDC_CP_PICK_OTV, false},
    {kPdQuantity, IDC_CP_QUANTITY, true},   {kPdSum, IDC_CP_SUM, true},
    {kPdOrderNumber, IDC_CP_ORDER_NOM, true}, {kPdOrderDate, IDC_CP_ORDER_DATE, false},
    {kPdDocDate, IDC_CP_DATE, false},       {kPdAct, IDC_CP_ACT, false},
    {kPdActDate, IDC_CP_ACT_DATE, false},   {kPdKind, IDC_CP_KIND, false},
    {kPdNumber, IDC_CP_NOM, true},          {kPdBasis, IDC_CP_BASIS, true},
    {kPdBasis, IDC_CP_PICK_BASIS, false},   {kPdPaidSum, IDC_CP_PAID_SUM, true},
};
// What the administrator mode opens.
const unsigned kAdminOpens = kPdExecutor | kPdQuantity | kPdPaid | kPdOrderNumber | kPdOrderDate | kPdDocDate |
                             kPdAct | kPdActDate | kPdSum;

// Cuts the time of day, so dates can be compared and stored as whole days: 10 March 15:40 becomes
// 10 March 00:00.
CTime Day(CTime t) { return CTime(t.GetYear(), t.GetMonth(), t.GetDay(), 0, 0, 0); }

CString Integer(int32_t value) {
  CString text;
  text.Format("%ld", static_cast<long>(value));
  return text;
}

}  // namespace dlg_contract_payment

BEGIN_MESSAGE_MAP(CDlg_ContractPayment, CDialog)
  ON_BN_CLICKED(IDC_CP_KIND, &CDlg_ContractPayment::OnChkKassa)
  ON_BN_CLICKED(IDC_CP_PAID, &CDlg_ContractPayment::OnChkPaid)
  ON_BN_CLICKED(IDC_CP_ACT, &CDlg_ContractPayment::OnChkAct)
  ON_BN_CLICKED(IDC_CP_PICK_BASIS, &CDlg_ContractPayment::OnBtnBasis)
  ON_BN_CLICKED(IDC_CP_PICK_OTV, &CDlg_ContractPayment::OnBtnExecutor)
  ON_EN_CHANGE(IDC_CP_NOM, &CDlg_ContractPayment::OnChangeNumber)
  ON_EN_CHANGE(IDC_CP_ORDER_NOM, &CDlg_ContractPayment::OnChangeOrderNumber)
  ON_EN_CHANGE(IDC_CP_QUANTITY, &CDlg_ContractPayment::OnChangeQuantity)
  ON_EN_CHANGE(IDC_CP_BASIS, &CDlg_ContractPayment::OnChangeBasis)
  ON_EN_CHANGE(IDC_CP_SUM, &CDlg_ContractPayment::OnChangeSum)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_CP_DATE, &CDlg_ContractPayment::OnDocDateChanged)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_CP_ORDER_DATE, &CDlg_ContractPayment::OnOrderDateChanged)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_CP_ACT_DATE, &CDlg_ContractPayment::OnActDateChanged)
END_MESSAGE_MAP()

CDlg_ContractPayment::CDlg_ContractPayment() : CDialog(IDD_CONTRACT_PAYMENT, nullptr) {}

// Lets go of the other client's file, which stays locked from OnOK until this object is destroyed.
CDlg_ContractPayment::~CDlg_ContractPayment() { release_lock_.Unlock(); }

void CDlg_ContractPayment::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_CP_DATE, m_Date);
  DDX_Control(dx, IDC_CP_ORDER_DATE, m_OrderDate);
  DDX_Control(dx, IDC_CP_ACT_DATE, m_ActDate);
  DDX_Control(dx, IDC_CP_NOM, m_Nom);
  DDX_Control(dx, IDC_CP_SUM, m_Sum);
  DDX_Control(dx, IDC_CP_ORDER_NOM, m_OrderNom);
  DDX_Control(dx, IDC_CP_QUANTITY, m_Quantity);
  DDX_Control(dx, IDC_CP_BASIS, m_Basis);
  DDX_Control(dx, IDC_CP_PAID_SUM, m_PaidSum);
  DDX_Control(dx, IDC_CP_ADMIN, m_Admin);
  DDX_Control(dx, IDOK, m_btnOK);
  DDX_Control(dx, IDCANCEL, m_btnCancel);
}

BOOL CDlg_ContractPayment::OnInitDialog() {
  // Comes first because it binds the control members that the calls below work on.
  CDialog::OnInitDialog();
  const CTime now = CTime::GetCurrentTime();
  // The allowed dates run from 604800 seconds back, which is 7 days, to 864000 seconds ahead,
  // which is 10 days. TakeDate enforces them outside the administrator mode.
  date_min = CTime(now.GetTime() - 604800);
  date_max = CTime(now.GetTime() + 864000);
  PrepareDatePickers({&m_Date, &m_OrderDate, &m_ActDate});
  LookOkCancel(m_btnOK, m_btnCancel);
  LookAdminLabel(m_Admin);
  // ShowPayment and ApplyLocks use p_PLATA without testing it, so a window without a record must
  // end here.
  if (!p_PLATA) {
    AfxMessageBox("Нет данных!");
    EndDialog(IDCANCEL);
    return TRUE;
  }
  // Must run before ApplyLocks, which needs the frozen_ mask worked out here.
  ShowPayment();
  b_admin = false;
  ApplyLocks();
  return TRUE;
}

void CDlg_ContractPayment::ShowItem(int id, bool shown) { GetDlgItem(id)->ShowWindow(shown ? SW_SHOW : SW_HIDE); }

// Takes a mask of kPd bits and switches each control whose bit is in it. Read-only state is
// separate and is not touched.
void CDlg_ContractPayment::EnableItems(unsigned controls, bool enabled) {
  for (const auto& control : dlg_contract_payment::kControls)
    if (controls & control.bit) GetDlgItem(control.id)->EnableWindow(enabled ? TRUE : FALSE);
}

// True when there is a record and the control has the focus. Filling a field from code also raises
// change notices, and without this test they would be taken for the user's input and set
// b_changed.
bool CDlg_ContractPayment::Acting(int id) const { return p_PLATA && CWnd::GetFocus() == GetDlgItem(id); }
bool CDlg_ContractPayment::Acting(const CWnd& control) const { return p_PLATA && CWnd::GetFocus() == &control; }

// Puts the contract's number before the document's and the type's mark after it. Contract 125 with
// a type whose s is "A" shows "125 / " and "-A"; an empty s gives no suffix, an unknown type "--".
void CDlg_ContractPayment::ShowPrefix() {
  SetDlgItemText(IDC_CP_PREFIX, dlg_contract_payment::Integer(dog.nom) + " / ");
  const int k = FindContractType(dog.type);
  CString suffix;
  if (k < 0) suffix = "--";
  else if (!dogovor_type_v[static_cast<size_t>(k)].s.IsEmpty()) suffix = "-" + dogovor_type_v[static_cast<size_t>(k)].s;
  SetDlgItemText(IDC_CP_SUFFIX, suffix);
}

// Fills the controls from the record and works out what is frozen for this user.
// UpdateKindControls comes last because it reads frozen_.
void CDlg_ContractPayment::ShowPayment() {
  using dlg_contract_payment::Integer;
  _PLATA_REC& doc = *p_PLATA;
  SetDlgItemText(IDC_CP_OTV, doc.otv);
  SetDlgItemText(IDC_CP_QUANTITY, Integer(doc.sht));
  ShowPrefix();
  SetDlgItemText(IDC_CP_NOM, doc.nom <= 0 ? CString("-") : FormatNumber(doc.nom));
  m_Date.SetTime(doc.data);
  // A new document starts with the type's basis entry whose id is 1, its text made up for this
  // contract. If the type or the entry is missing, osn stays as the opener gave it.
  if (b_new) {
    const int k = FindContractType(dog.type);
    if (k >= 0) {
      const std::vector<_ID_NAME_ITEM>& bases = dogovor_type_v[static_cast<size_t>(k)].osn_v;
      const int first = FindIdNameItem(1, bases);
      if (first >= 0) doc.osn = PayDocBasisText(bases[static_cast<size_t>(first)].ni, dog);
    }
  }
  SetDlgItemText(IDC_CP_BASIS, doc.osn);
  SetDlgItemText(IDC_CP_PAID_SUM, FormatMoney(doc.sum_bn));
  SetDlgItemText(IDC_CP_ORDER_NOM, Integer(doc.nom_pp));
  m_OrderDate.SetTime(doc.data_pp);
  m_ActDate.SetTime(doc.act_data);
  SetDlgItemText(IDC_CP_SUM, FormatMoney(doc.sum));
  SetDlgItemText(IDC_CP_WORDS, SumToWords(doc.sum, true));
  // With no user the role passed is 0.
  frozen_ = PayDocFrozen(doc, b_new, p_USER ? p_USER->rol : 0);
  for (const auto& control : dlg_contract_payment::kControls) {
    if (!(frozen_ & control.bit)) continue;
    // A read-only edit still lets its text be selected and copied; the other controls have no such
    // state and are disabled.
    if (control.edit) static_cast<CEdit*>(GetDlgItem(control.id))->SetReadOnly(TRUE);
    else GetDlgItem(control.id)->EnableWindow(FALSE);
  }
  UpdateKindControls();
}

// Opens everything the administrator mode can open and then closes what the rules lock. Starting
// from the open state lets the method undo that mode and keeps old locks from piling up.
void CDlg_ContractPayment::ApplyLocks() {
  using namespace dlg_contract_payment;
  EnableItems(kAdminOpens, true);
  unsigned disabled = PayDocLocks(*p_PLATA, b_new, date_min);
  for (const auto& control : kControls)
    if (!control.edit) disabled |= frozen_ & control.bit;
  EnableItems(disabled, false);
  Invalidate();
}

// Entering the mode enables the controls in kAdminOpens and lifts the date range in TakeDate;
// leaving it applies the locks afresh. Frozen edits stay read-only in both states.
void CDlg_ContractPayment::ToggleAdminMode() {
  if (!p_PLATA) return;
  m_Admin.ShowWindow(SW_HIDE);
  b_admin = !b_admin;
  if (b_admin) {
    m_Admin.ShowWindow(SW_SHOW);
    EnableItems(dlg_contract_payment::kAdminOpens, true);
    Invalidate();
  } else {
    ApplyLocks();
  }
}

// Brings the controls in line with bn, bn_pp and act, and is called after each change of those
// flags from the check boxes.
void CDlg_ContractPayment::UpdateKindControls() {
  const _PLATA_REC& doc = *p_PLATA;
  const bool cashless = doc.bn != 0;
  // The paid mark counts just together with bn, so a cash document shows no payment order even if
  // bn_pp is set.
  const bool paid = cashless && doc.bn_pp != 0;
  ShowItem(IDC_CP_PAYER_LABEL, cashless && !doc.ei.IsEmpty());
  ShowItem(IDC_CP_PAYER, cashless && !doc.ei.IsEmpty());
  SetDlgItemText(IDC_CP_PAYER, doc.ei);
  CheckDlgButton(IDC_CP_KIND, cashless ? BST_CHECKED : BST_UNCHECKED);
  SetDlgItemText(IDC_CP_KIND, cashless ? "безнал." : "касса");
  for (int id : {IDC_CP_PREFIX, IDC_CP_SUFFIX, IDC_CP_PAID}) ShowItem(id, cashless);
  if (cashless) ShowPrefix();
  CheckDlgButton(IDC_CP_PAID, paid ? BST_CHECKED : BST_UNCHECKED);
  for (int id : {IDC_CP_ORDER_NOM, IDC_CP_ORDER_DATE, IDC_CP_ORDER_LABEL, IDC_CP_PAID_SUM_LABEL, IDC_CP_PAID_SUM})
    ShowItem(id, paid);
  // The amount of a paid document is closed, and opens again when the mark is removed. The test of
  // frozen_ keeps this line from opening a sum that the role rules closed.
  if (cashless && !(frozen_ & kPdSum)) m_Sum.SetReadOnly(paid ? TRUE : FALSE);
  CheckDlgButton(IDC_CP_ACT, doc.act != 0 ? BST_CHECKED : BST_UNCHECKED);
  ShowItem(IDC_CP_ACT_DATE, doc.act != 0);
  // An act without a date gets the current time, so that the picker does not show the zero time.
  if (doc.act != 0 && doc.act_data.GetTime() == 0) {
    p_PLATA->act_data = CTime::GetCurrentTime();
    m_ActDate.SetTime(p_PLATA->act_data);
  }
  Invalidate();
}

// Changes bn and leaves bn_pp and the payment order as they are: they are hidden for cash and come
// back when the box is ticked again.
void CDlg_ContractPayment::OnChkKassa() {
  if (!Acting(IDC_CP_KIND)) return;
  p_PLATA->bn = IsDlgButtonChecked(IDC_CP_KIND) ? 1 : 0;
  // UpdateKindControls sets the sum's read-only state just for documents with bn set, so the
  // switch to cash has to open the field here.
  if (p_PLATA->bn == 0) m_Sum.SetReadOnly(FALSE);
  b_changed = true;
  UpdateKindControls();
}

void CDlg_ContractPayment::OnChkAct() {
  if (!Acting(IDC_CP_ACT)) return;
  _PLATA_REC& doc = *p_PLATA;
  doc.act = IsDlgButtonChecked(IDC_CP_ACT) ? 1 : 0;
  if (doc.act) {
    // Each new tick takes the current time, replacing an earlier act date.
    doc.act_data = CTime::GetCurrentTime();
    m_ActDate.SetTime(doc.act_data);
  }
  b_changed = true;
  UpdateKindControls();
}

// A tick records payment in full, dated now: a sum of 1500.00 gives a paid sum of 1500.00.
// Removing the tick clears the whole payment, including the link to the other client.
void CDlg_ContractPayment::OnChkPaid() {
  if (!Acting(IDC_CP_PAID)) return;
  _PLATA_REC& doc = *p_PLATA;
  if (IsDlgButtonChecked(IDC_CP_PAID)) {
    doc.bn_pp = 1;
    doc.data_pp = CTime::GetCurrentTime();
    m_OrderDate.SetTime(doc.data_pp);
    doc.sum_bn = doc.sum;
    SetDlgItemText(IDC_CP_PAID_SUM, FormatMoney(doc.sum_bn));
  } else {
    // The other client's payment is released only when the document is saved so.
    if (!doc.ei.IsEmpty() && !release_) {
      // The copy has to be taken before the fields below are cleared, because LockReleasedPayment
      // later works from it in OnOK.
      released_ = doc;
      release_ = true;
    }
    doc.bn_pp = 0;
    doc.sum_bn = 0.0;
    doc.nom_pp = 0;
    doc.data_pp = CTime();
    doc.ei.Empty();
  }
  b_changed = true;
  UpdateKindControls();
}

void CDlg_ContractPayment::OnBtnBasis() {
  if (!p_PLATA) {
    AfxMessageBox(dlg_contract_payment::kNoData);
    return;
  }
  // Works on a copy of the type's list, so the texts made up for this contract do not get into the
  // shared dogovor_type_v. An unknown type offers an empty list.
  std::vector<_ID_NAME_ITEM> bases;
  const int k = FindContractType(dog.type);
  if (k >= 0) bases = dogovor_type_v[static_cast<size_t>(k)].osn_v;
  for (_ID_NAME_ITEM& item : bases) {
    item.ni = PayDocBasisText(item.ni, dog);
    item.nr = item.ni;
  }
  const int chosen = ChooseFromList(this, bases);
  // A negative index means nothing was chosen; the record and b_changed stay as they were.
  if (chosen < 0) return;
  p_PLATA->osn = bases[static_cast<size_t>(chosen)].ni;
  SetDlgItemText(IDC_CP_BASIS, p_PLATA->osn);
  b_changed = true;
}

void CDlg_ContractPayment::OnBtnExecutor() {
  if (!p_PLATA) {
    AfxMessageBox(dlg_contract_payment::kNoData);
    return;
  }
  const std::vector<_ID_NAME_ITEM> users = UserItems();
  const int chosen = ChooseFromList(this, users);
  if (chosen < 0) return;
  // The name and the id come from the same item and have to be set together.
  p_PLATA->otv = users[static_cast<size_t>(chosen)].nr;
  p_PLATA->iotv = users[static_cast<size_t>(chosen)].i;
  SetDlgItemText(IDC_CP_OTV, p_PLATA->otv);
  b_changed = true;
}

void CDlg_ContractPayment::OnChangeNumber() {
  if (!Acting(m_Nom)) return;
  CString text;
  m_Nom.GetWindowText(text);
  // Empty or non-numeric text gives 0; ShowPayment displays 0 and below as "-".
  p_PLATA->nom = static_cast<int32_t>(std::strtol(text, nullptr, 10));
  b_changed = true;
}

void CDlg_ContractPayment::OnChangeOrderNumber() {
  if (!Acting(m_OrderNom)) return;
  // The payment order of a document on record is the administrator's and the accountant's.
  if (!MayChangePaymentOrder(b_new, p_USER ? p_USER->rol : 0)) {
    // Shows the recorded number again and leaves the record and b_changed alone.
    SetDlgItemText(IDC_CP_ORDER_NOM, dlg_contract_payment::Integer(p_PLATA->nom_pp));
    return;
  }
  CString text;
  m_OrderNom.GetWindowText(text);
  p_PLATA->nom_pp = static_cast<int32_t>(std::strtol(text, nullptr, 10));
  b_changed = true;
}

void CDlg_ContractPayment::OnChangeQuantity() {
  if (!Acting(m_Quantity)) return;
  CString text;
  m_Quantity.GetWindowText(text);
  p_PLATA->sht = static_cast<int32_t>(std::strtol(text, nullptr, 10));
  b_changed = true;
}

void CDlg_ContractPayment::OnChangeBasis() {
  if (!Acting(m_Basis)) return;
  m_Basis.GetWindowText(p_PLATA->osn);
  b_changed = true;
}

// Parses the amount at each keystroke. Refused text does not interrupt the typing: p_PLATA keeps
// the last good sum, and the refusal is held in m_refused until OnOK reports it.
void CDlg_ContractPayment::OnChangeSum() {
  if (!Acting(m_Sum)) return;
  CString text;
  m_Sum.GetWindowText(text);
  double typed = 0.0;
  if (const char* refusal = ReadContractSum(text, typed)) {
    m_refused.Refuse(IDC_CP_SUM, refusal, FormatMoney(p_PLATA->sum));
    return;
  }
  // Drops an earlier refusal, since half-typed text may have been refused a keystroke before.
  m_refused.Accept(IDC_CP_SUM);
  p_PLATA->sum = typed;
  SetDlgItemText(IDC_CP_WORDS, SumToWords(p_PLATA->sum, true));
  b_changed = true;
}

// Stores the picked day at midnight, or puts the field's old value back into the picker when the
// day is out of range.
void CDlg_ContractPayment::TakeDate(CDateTimeCtrl& picker, CTime& field) {
  CTime picked;
  picker.GetTime(picked);
  const CTime day = dlg_contract_payment::Day(picked);
  // The lower limit is cut to its day so that the first day counts whole. In a window opened on 10
  // March at 15:00, 3 March and 20 March pass, while 2 March and 21 March are refused.
  if (!b_admin && (day < dlg_contract_payment::Day(date_min) || day > date_max)) {
    picker.SetTime(field);
    return;
  }
  field = day;
  b_changed = true;
}

void CDlg_ContractPayment::OnDocDateChanged(NMHDR*, LRESULT*) {
  if (Acting(m_Date)) TakeDate(m_Date, p_PLATA->data);
}

void CDlg_ContractPayment::OnOrderDateChanged(NMHDR*, LRESULT*) {
  if (!Acting(m_OrderDate)) return;
  // Tested before the range, so the administrator mode's wider dates do not replace the right to
  // change the payment order.
  if (!MayChangePaymentOrder(b_new, p_USER ? p_USER->rol : 0)) {
    m_OrderDate.SetTime(p_PLATA->data_pp);
    return;
  }
  TakeDate(m_OrderDate, p_PLATA->data_pp);
}

void CDlg_ContractPayment::OnActDateChanged(NMHDR*, LRESULT*) {
  if (Acting(m_ActDate)) TakeDate(m_ActDate, p_PLATA->act_data);
}

BOOL CDlg_ContractPayment::PreTranslateMessage(MSG* msg) {
  // Enter is the focused control's, but in an edit it presses the default button.
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN && !IsEnterInEdit(msg)) return FALSE;
  // The key works for the administrator's role alone and is then passed on to the base class as
  // usual.
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_F12 && p_USER && p_USER->rol == ROLE_ADMIN) ToggleAdminMode();
  return CDialog::PreTranslateMessage(msg);
}

// Steps that can refuse without side effects come first, then the lock on the other client's file,
// and the cash receipt number last, so a failed lock uses up no number. Apart from the unchanged
// case, each early return leaves the window open for correction.
void CDlg_ContractPayment::OnOK() {
  if (!p_PLATA) {
    AfxMessageBox(dlg_contract_payment::kNoData);
    return;
  }
  if (!m_refused.Say(*this)) return;
  // Nothing was altered, so the window closes as if cancelled and the opener has nothing to save.
  if (!b_changed) {
    EndDialog(IDCANCEL);
    return;
  }
  if (AfxMessageBox("Записать сведения о платеже?", MB_YESNO) != IDYES) return;
  _PLATA_REC& doc = *p_PLATA;
  if (doc.bn != 0 && doc.bn_pp != 0 && doc.nom_pp == 0) {
    AfxMessageBox("Не указан номер платежного поручения!");
    return;
  }
  num_key = {doc.nom, static_cast<uint16_t>(doc.data.GetYear()), dog.nom, dog.type, dog.pc,
             static_cast<uint16_t>(dog.data.GetYear())};
  int32_t number = doc.nom;
  // A new document with bn set is numbered through NextPayDocNumber, where a negative answer means
  // the typed number is taken. A document already on record keeps its number.
  if (b_new && doc.bn != 0) {
    number = NextPayDocNumber(dog, doc.nom);
    if (number < 0) {
      AfxMessageBox("Такой номер уже существует! (ПлПор)");
      return;
    }
  }
  // The other client's file stays locked until the opener's save releases the payment there.
  if (release_ && doc.ei.IsEmpty() && !release_locked_) {
    if (!LockReleasedPayment(released_, release_lock_, p_USER ? p_USER->name.GetString() : "", released_file_)) return;
    release_locked_ = true;
  }
  if (b_new && doc.bn == 0) {
    // The lock is a member, not a local, so it outlasts this method and still covers the opener's
    // save.
    number = RequestCashReceiptNumber(num_key, m_Numbers, p_USER ? p_USER->name.GetString() : "");
    if (number <= 0) return;
    issued_ = num_key;
    has_issued_ = true;
  }
  OnNumberAssigned(number);
}

// The one place where the assigned number enters the record; until here a refusal leaves the
// number as typed.
void CDlg_ContractPayment::OnNumberAssigned(int32_t number) {
  p_PLATA->nom = number;
  EndDialog(IDOK);
}

// Takes back a cash receipt number obtained in OnOK, for a document that was not saved after all.
// The entry is removed while the number lock is still held, and clearing has_issued_ makes a
// second call harmless.
void CDlg_ContractPayment::WithdrawNumber() {
  if (!has_issued_) return;
  dog_index.RemoveCashReceiptNumber(issued_.number, issued_.year, issued_.d_nom, issued_.d_type, issued_.d_pc,
                                    issued_.d_year);
  has_issued_ = false;
  m_Numbers.Unlock();
}
