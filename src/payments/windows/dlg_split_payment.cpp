/*
 * Shows one payment with the parts split off it and lets the user split off more, working on the
 * list in m_Payments and the index m_nPayment. OnSeparate gives a copy of the payment to
 * CDlg_SplitAmount, which checks the typed amount and calls SplitOffPart. On OK the reduced
 * payment returns to its old index, the new part is appended, and both the requisites and the
 * parts list are redrawn. OnOK offers the result to m_store before the window may close.
 */
#include "payments/windows/dlg_split_payment.h"

#include <cstdlib>

#include "common/codes.h"
#include "common/number_format.h"
#include "payments/registry/payment_edit.h"
#include "payments/stuff_reference.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "refbooks/region_old_ref.h"
#include "ui/number_fields.h"

namespace dlg_split_payment {

// Read-only boxes have no WS_TABSTOP, so Tab moves between the controls that can be operated.
const DWORD kShown = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER;
const DWORD kMulti = ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | WS_BORDER | WS_VSCROLL;
const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
const DWORD kPopup = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;

// One block of requisites at x: the amount, the KBK, the OKATO and the recipient.
void AddBlock(std::vector<DialogItem>& items, int x, const char* title, const int ids[9]) {
  // The ids are read by position: sum, KBK, KBK name, OKATO, place, recipient INN, KPP and name.
  // The array size in the signature isn't enforced by the language, so a shorter array would be
  // read past its end.
  items.push_back({-1, "BUTTON", title, BS_GROUPBOX, x, 68, 142, 142});
  const int in = x + 6;
  items.push_back({-1, "STATIC", "Cумма", SS_LEFT, in, 82, 28, 8});
  items.push_back({ids[0], "EDIT", "", kShown, in + 30, 80, 60, 12});
  items.push_back({-1, "STATIC", "КБК", SS_LEFT, in, 98, 28, 8});
  items.push_back({ids[1], "EDIT", "", kShown, in + 30, 96, 100, 12});
  items.push_back({ids[2], "EDIT", "", kMulti, in, 110, 130, 20});
  items.push_back({-1, "STATIC", "ОКАТО", SS_LEFT, in, 136, 28, 8});
  items.push_back({ids[3], "EDIT", "", kShown, in + 30, 134, 60, 12});
  // An id of 0 leaves the place box out; the other boxes keep their positions.
  if (ids[4]) items.push_back({ids[4], "EDIT", "", kShown, in, 148, 130, 12});
  items.push_back({-1, "STATIC", "Получатель, ИНН/КПП", SS_LEFT, in, 164, 100, 8});
  items.push_back({ids[5], "EDIT", "", kShown, in, 174, 62, 12});
  items.push_back({ids[6], "EDIT", "", kShown, in + 68, 174, 62, 12});
  items.push_back({ids[7], "EDIT", "", kMulti, in, 188, 130, 20});
}

// Built by a function because the two blocks come from AddBlock and can't be written in one braced
// list. The order of the items is also the Tab order.
std::vector<DialogItem> SplitItems() {
  std::vector<DialogItem> items = {
      {-1, "STATIC", "Плательщик, ИНН/КПП", SS_LEFT, 6, 8, 84, 8},
      {IDC_SP_INN, "EDIT", "", kShown, 92, 6, 62, 12},
      {-1, "STATIC", "/", SS_LEFT, 156, 8, 4, 8},
      {IDC_SP_KPP, "EDIT", "", kShown, 162, 6, 54, 12},
      {-1, "STATIC", "ПП №", SS_LEFT, 6, 24, 20, 8},
      {IDC_SP_NUMBER, "EDIT", "", kShown, 28, 22, 50, 12},
      {IDC_SP_DATE, "SysDateTimePick32", "", DTS_SHORTDATEFORMAT | WS_DISABLED, 82, 22, 64, 12},
      {IDC_SP_NAME, "EDIT", "", kMulti, 6, 38, 142, 26},
      {IDC_SP_PURPOSE, "EDIT", "", kMulti, 152, 22, 142, 42},
  };
  const int current[] = {IDC_SP_SUM, IDC_SP_KBK, IDC_SP_KBK_NAME, IDC_SP_OKATO, IDC_SP_PLACE,
                         IDC_SP_RCPT_INN, IDC_SP_RCPT_KPP, IDC_SP_RCPT_NAME, 0};
  const int primary[] = {IDC_SP_P_SUM, IDC_SP_P_KBK, IDC_SP_P_KBK_NAME, IDC_SP_P_OKATO, 0,
                         IDC_SP_P_INN, IDC_SP_P_KPP, IDC_SP_P_NAME, 0};
  // Blocks are 142 wide: the first spans 6 to 148, the second 152 to 294, within a dialog 300
  // wide.
  AddBlock(items, 6, "Действующие реквизиты", current);
  AddBlock(items, 152, "Первичный образ", primary);
  const std::vector<DialogItem> below = {
      {-1, "STATIC", "Cумма", SS_LEFT, 6, 218, 28, 8},
      {IDC_SP_PART_SUM, "EDIT", "", kShown, 36, 216, 60, 12},
      {IDC_SP_SEPARATE, "BUTTON", "Выделить сумму ...", kButton, 200, 214, 94, 14},
      {IDC_SP_PARTS, "SysListView32", "",
       LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP, 6, 232, 288, 70},
      {IDOK, "BUTTON", "ОК", kButton, 170, 308, 60, 16},
      {IDCANCEL, "BUTTON", "Отмена", kButton, 234, 308, 60, 16},
  };
  items.insert(items.end(), below.begin(), below.end());
  return items;
}

// Runs during static initialisation. The && means the amount window is registered just when the
// first registration returned true.
const bool registered =
    RegisterDialogTemplate(DialogTemplate{IDD_SPLIT_PAYMENT, "Выделение суммы платежа", kPopup, 0, 0, 300, 330,
                                          "MS Sans Serif", 8, SplitItems()}) &&
    RegisterDialogTemplate(DialogTemplate{IDD_SPLIT_AMOUNT, "Выделяемая сумма", kPopup, 0, 0, 176, 66, "MS Sans Serif",
                                          8,
                                          {
                                              {-1, "STATIC", "Выделить из суммы:", SS_LEFT, 8, 10, 72, 8},
                                              {IDC_SA_PARENT, "EDIT", "", kShown, 84, 8, 84, 12},
                                              {-1, "STATIC", "Выделяемая сумма:", SS_LEFT, 8, 26, 72, 8},
                                              {IDC_SA_AMOUNT, "EDIT", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
                                               84, 24, 84, 12},
                                              {IDOK, "BUTTON", "ОК", kButton, 44, 44, 60, 16},
                                              {IDCANCEL, "BUTTON", "Отмена", kButton, 108, 44, 60, 16},
                                          }});

}  // namespace dlg_split_payment

BEGIN_MESSAGE_MAP(CDlg_SplitPayment, CDialog)
  ON_BN_CLICKED(IDC_SP_SEPARATE, &CDlg_SplitPayment::OnSeparate)
END_MESSAGE_MAP()

CDlg_SplitPayment::CDlg_SplitPayment(CWnd* parent) : CDialog(IDD_SPLIT_PAYMENT, parent) {}

// The two controls used through members are attached here; the text boxes are reached by id with
// SetDlgItemText.
void CDlg_SplitPayment::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_SP_PARTS, m_Parts);
  DDX_Control(dx, IDC_SP_DATE, m_Date);
}

BOOL CDlg_SplitPayment::OnInitDialog() {
  CDialog::OnInitDialog();
  // m_nPayment starts at -1, so a caller that forgets to set it gets a cancelled dialog. The other
  // methods index m_Payments without a check and rely on this one.
  if (m_nPayment < 0 || m_nPayment >= static_cast<int>(m_Payments.size())) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  const PaymentRecord& p = m_Payments[static_cast<size_t>(m_nPayment)];
  SetDlgItemText(IDC_SP_PURPOSE, p.OS);
  SetDlgItemText(IDC_SP_NAME, p.N);
  SetDlgItemText(IDC_SP_INN, ShownInn(p.plat_inn));  // the payer's key, shown as its INN
  SetDlgItemText(IDC_SP_KPP, p.K);
  const CTime low(1990, 1, 1, 0, 0, 0), high(2038, 1, 1, 0, 0, 0);
  m_Date.SetRange(&low, &high);
  m_Date.SetFormat("dd.MM.yyyy");
  // A zero T is not put into the picker: it would mean 1970, below the 1990 limit set above.
  if (p.T.GetTime() != 0) m_Date.SetTime(p.T);
  CString text;
  text.Format("%ld", static_cast<long>(p.PN));
  SetDlgItemText(IDC_SP_NUMBER, text);
  CRect client;
  m_Parts.GetClientRect(&client);
  m_Parts.InsertColumn(0, "#", LVCFMT_LEFT, 30);
  m_Parts.InsertColumn(1, "Сумма", LVCFMT_LEFT, 60);
  m_Parts.InsertColumn(2, "Окато", LVCFMT_LEFT, 80);
  // The first three columns take 30 + 60 + 80 = 170, so the last one ends 18 pixels short of the
  // client width: 400 gives a column of 212 and a total of 382.
  m_Parts.InsertColumn(3, "КБК", LVCFMT_LEFT, client.Width() - 188);
  m_Parts.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_ONECLICKACTIVATE | LVS_EX_FLATSB |
                           LVS_EX_UNDERLINEHOT);
  ShowCurrentRequisites();
  FillParts();
  return TRUE;
}

// An empty m_store skips the storing step. Cancelling doesn't come through here, so it never
// stores anything.
void CDlg_SplitPayment::OnOK() {
  if (m_store && !m_store()) return;
  CDialog::OnOK();
}

// The sum shown is SplitLimit, the same figure CDlg_SplitAmount shows and quotes as its upper
// bound. It is read from the list again, so a call after a split shows the reduced payment.
void CDlg_SplitPayment::ShowCurrentRequisites() {
  const PaymentRecord& p = m_Payments[static_cast<size_t>(m_nPayment)];
  SetDlgItemText(IDC_SP_SUM, FormatMoney(SplitLimit(p)));
  SetDlgItemText(IDC_SP_RCPT_NAME, p.NP);
  SetDlgItemText(IDC_SP_RCPT_KPP, p.KP);
  SetDlgItemText(IDC_SP_RCPT_INN, p.IP);
  SetDlgItemText(IDC_SP_KBK_NAME, g_StuffReference.FindStuffKbk(p.KB).n);
  SetDlgItemText(IDC_SP_KBK, p.KB);
  SetDlgItemText(IDC_SP_OKATO, p.O);
  SetDlgItemText(IDC_SP_PLACE, GetRegionRecord(static_cast<uint16_t>(p.S), p.O).DisplayName());
}

// Rebuilds the list from scratch. The "#" column is the part's index in m_Payments, not a running
// number: a part appended to a list of 12 payments shows 12.
void CDlg_SplitPayment::FillParts() {
  m_Parts.DeleteAllItems();
  int row = 0;
  for (size_t part : PartsOf(m_Payments, static_cast<size_t>(m_nPayment))) {
    const PaymentRecord& p = m_Payments[part];
    CString text;
    text.Format("%d", static_cast<int>(part));
    m_Parts.InsertItem(row, text);
    m_Parts.SetItemText(row, 1, FormatMoney(p.DP));
    m_Parts.SetItemText(row, 2, p.O);
    m_Parts.SetItemText(row, 3, p.KB);
    ++row;
  }
  if (m_Parts.GetItemCount() > 0) m_Parts.SelectItem(0);
}

// Until the amount window returns IDOK the list isn't touched, because that window gets a copy.
void CDlg_SplitPayment::OnSeparate() {
  CDlg_SplitAmount amount(this);
  amount.m_Parent = m_Payments[static_cast<size_t>(m_nPayment)];
  if (amount.DoModal() != IDOK) return;
  // Replacing in place and appending at the end keeps the existing indices valid, m_nPayment among
  // them. Both records must be stored together, or the amount split off would be lost or counted
  // twice.
  m_Payments[static_cast<size_t>(m_nPayment)] = amount.m_Parent;
  m_Payments.push_back(amount.m_Part);
  FillParts();
  ShowCurrentRequisites();
}

BEGIN_MESSAGE_MAP(CDlg_SplitAmount, CDialog)
  ON_EN_CHANGE(IDC_SA_AMOUNT, &CDlg_SplitAmount::OnAmountText)
END_MESSAGE_MAP()

CDlg_SplitAmount::CDlg_SplitAmount(CWnd* parent) : CDialog(IDD_SPLIT_AMOUNT, parent) {}

// The part starts as a copy of the parent, so it is a filled record before any amount is typed.
BOOL CDlg_SplitAmount::OnInitDialog() {
  CDialog::OnInitDialog();
  SetDlgItemText(IDC_SA_PARENT, FormatMoney(SplitLimit(m_Parent)));
  m_Part = m_Parent;
  m_Part.DS = 0;
  return TRUE;
}

// EN_CHANGE also comes when code sets the text; the focus test lets through just what the user
// types.
void CDlg_SplitAmount::OnAmountText() {
  if (CWnd::GetFocus() != GetDlgItem(IDC_SA_AMOUNT)) return;
  CString text;
  GetDlgItemText(IDC_SA_AMOUNT, text);
  // The text may be half typed, so no error is raised here; OnOK checks it before the amount is
  // used.
  ReadAmountText(text, m_Part.DP);
  _changed = true;
}

// The part may not take more than the parent counts for, nor leave it counting less
// than nothing.
void CDlg_SplitAmount::OnOK() {
  // With nothing typed, m_Part still holds the parent's own amount, so the window closes as
  // cancelled and the caller adds no part.
  if (!_changed) {
    AfxMessageBox("Изменения не внесены");
    EndDialog(IDCANCEL);
    return;
  }
  if (!CheckNumberFields(*this, {{IDC_SA_AMOUNT, "Сумма", IsAmountText}})) return;
  PaymentRecord part;
  // On success this fills part and deducts it from m_Parent. On refusal the window stays open for
  // another amount, and m_Parent is read again for the limit in the message.
  if (!SplitOffPart(m_Parent, m_Part.DP, part)) {
    CString message;
    message.Format("Сумма должна быть больше 0 и не больше %s", FormatMoney(SplitLimit(m_Parent)).GetString());
    AfxMessageBox(message);
    return;
  }
  // Replaces the draft that OnAmountText was writing to with the finished record.
  m_Part = part;
  EndDialog(IDOK);
}
