#include "payments/windows/dlg_registry.h"

#include <cstdlib>
#include <cstring>

#include "common/codes.h"
#include "common/number_format.h"
#include "model/user_spr.h"
#include "payments/payment_record.h"
#include "payments/selection/payer_protocol.h"
#include "payments/stuff_reference.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "refbooks/oktmo_spr.h"
#include "ui/list_window.h"
#include "workspace/dlg_enterprise_info.h"
#include "workspace/workspace_host.h"

namespace dlg_registry {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kGrey = RGB(192, 192, 192);

// The buttons that F12 shows and hides.
const int kExtraButtons[] = {IDC_REG_WRITE_OFF, IDC_REG_RTN,        IDC_REG_REFUND,     IDC_REG_REP133,
                             IDC_REG_DELETE,    IDC_REG_SPLIT,      IDC_REG_REP135,     IDC_REG_ATTRIBUTES,
                             IDC_REG_REP142,    IDC_REG_FOO2,       IDC_REG_REP132_FROM, IDC_REG_REP132_TO,
                             IDC_REG_AUTO_ASSIGN};

void Theme(CThemeButton& button, UINT bitmap, COLORREF transparent) {
  button.SetStyle(CThemeButton::stylePush);
  if (bitmap) button.SetBitmap(bitmap, transparent);
}

void CopyCell(LVITEM& item, const CString& text) {
  if (!(item.mask & LVIF_TEXT) || !item.pszText || item.cchTextMax <= 0) return;
  std::strncpy(item.pszText, text.GetString(), static_cast<size_t>(item.cchTextMax - 1));
  item.pszText[item.cchTextMax - 1] = '\0';
}

// The name of the user who holds a payer: "" when free, "Не определен!" for no user.
CString HolderName(int32_t mark) {
  if (mark < 0) return "";
  if (mark >= static_cast<int32_t>(g_Users.users.size())) return "Не определен!";
  return g_Users.users[static_cast<size_t>(mark)].name;
}

}  // namespace dlg_registry

BEGIN_MESSAGE_MAP(CDlg_Registry, CDialog)
  ON_NOTIFY(SLN_SELECT, IDC_REG_PAYER_LIST, &CDlg_Registry::OnSelectPayer)
  ON_NOTIFY(SLN_SELECT, IDC_REG_PAYMENT_LIST, &CDlg_Registry::OnSelectPayment)
  ON_NOTIFY(SLN_CELLACTION, IDC_REG_PAYER_LIST, &CDlg_Registry::OnPayerCellAction)
  ON_NOTIFY(SLN_CELLACTION, IDC_REG_PAYMENT_LIST, &CDlg_Registry::OnPaymentCellAction)
  ON_NOTIFY(LVN_GETDISPINFO, IDC_REG_PAYER_LIST, &CDlg_Registry::OnPayerCell)
  ON_NOTIFY(LVN_GETDISPINFO, IDC_REG_PAYMENT_LIST, &CDlg_Registry::OnPaymentCell)
  ON_BN_CLICKED(IDC_REG_FIND, &CDlg_Registry::OnFind)
  ON_BN_CLICKED(IDC_REG_NP_KV_ON, &CDlg_Registry::OnNonPayerQuarter)
  ON_BN_CLICKED(IDC_REG_NONPAYERS, &CDlg_Registry::OnNonPayers)
  ON_BN_CLICKED(IDC_REG_NP_YEAR_ON, &CDlg_Registry::OnNonPayerYear)
  ON_BN_CLICKED(IDC_REG_GUESS, &CDlg_Registry::OnGuessPeriod)
  ON_BN_CLICKED(IDC_REG_INN_LIST, &CDlg_Registry::OnInnList)
  ON_BN_CLICKED(IDC_REG_OKVED_PICK, &CDlg_Registry::OnOkvedPick)
  ON_BN_CLICKED(IDC_REG_SUBJECT_ON, &CDlg_Registry::OnSubjectOn)
  ON_BN_CLICKED(IDC_REG_SUBJECT_PICK, &CDlg_Registry::OnSubjectPick)
  ON_BN_CLICKED(IDC_REG_DISTRICT_ON, &CDlg_Registry::OnDistrictOn)
  ON_BN_CLICKED(IDC_REG_DISTRICT_PICK, &CDlg_Registry::OnDistrictPick)
  ON_BN_CLICKED(IDC_REG_ASSIGN_OK, &CDlg_Registry::OnBtnAssignOk)
  ON_BN_CLICKED(IDC_REG_KBK_PICK, &CDlg_Registry::OnKbkPick)
  ON_BN_CLICKED(IDC_REG_KIND_RASCH, &CDlg_Registry::OnKindFilter)
  ON_BN_CLICKED(IDC_REG_KIND_ZAPROS, &CDlg_Registry::OnKindFilter)
  ON_BN_CLICKED(IDC_REG_KIND_UTOCH, &CDlg_Registry::OnKindFilter)
  ON_BN_CLICKED(IDC_REG_KIND_UVED, &CDlg_Registry::OnKindFilter)
  ON_BN_CLICKED(IDC_REG_DELETE, &CDlg_Registry::OnBtnDelete)
  ON_BN_CLICKED(IDC_REG_ONLY_SEL, &CDlg_Registry::OnOnlySelected)
  ON_BN_CLICKED(IDC_REG_EXCHANGE, &CDlg_Registry::OnBtnExchange)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_REG_PER_FROM, &CDlg_Registry::OnPeriodChange)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_REG_PER_TO, &CDlg_Registry::OnPeriodChange)
  ON_BN_CLICKED(IDC_REG_KIND_PERIOD, &CDlg_Registry::OnKindFilter)
  ON_BN_CLICKED(IDC_REG_FOO2, &CDlg_Registry::OnBtnFoo2)
  ON_BN_CLICKED(IDC_REG_ATTRIBUTES, &CDlg_Registry::OnBtnAttributes)
  ON_EN_CHANGE(IDC_REG_PAY_AMOUNT, &CDlg_Registry::OnAmountText)
  ON_BN_CLICKED(IDC_REG_ASSIGN, &CDlg_Registry::OnBtnAssign)
  ON_BN_CLICKED(IDC_REG_UNASSIGN, &CDlg_Registry::OnBtnUnassign)
  ON_BN_CLICKED(IDC_REG_REP131, &CDlg_Registry::OnBtnRep131)
  ON_BN_CLICKED(IDC_REG_ADD, &CDlg_Registry::OnBtnAdd)
  ON_BN_CLICKED(IDC_REG_REP132_FROM, &CDlg_Registry::OnBtnRep132From)
  ON_BN_CLICKED(IDC_REG_REP132_TO, &CDlg_Registry::OnBtnRep132To)
  ON_BN_CLICKED(IDC_REG_REP133, &CDlg_Registry::OnBtnRep133)
  ON_BN_CLICKED(IDC_REG_REP134, &CDlg_Registry::OnBtnRep134)
  ON_EN_CHANGE(IDC_REG_PAY_NUMBER, &CDlg_Registry::OnPaymentNumberText)
  ON_BN_CLICKED(IDC_REG_SPLIT, &CDlg_Registry::OnBtnSplit)
  ON_BN_CLICKED(IDC_REG_OKTMO_ON, &CDlg_Registry::OnChkOktmo)
  ON_BN_CLICKED(IDC_REG_OKTMO_PICK, &CDlg_Registry::OnBtnPickOktmo)
  ON_BN_CLICKED(IDC_REG_REP135, &CDlg_Registry::OnBtnRep135)
  ON_BN_CLICKED(IDC_REG_TASKS, &CDlg_Registry::OnChkTasks)
  ON_BN_CLICKED(IDC_REG_TASK_PICK, &CDlg_Registry::OnBtnPickTaskType)
  ON_BN_CLICKED(IDC_REG_REP220, &CDlg_Registry::OnBtnRep220)
  ON_BN_CLICKED(IDC_REG_REFUND, &CDlg_Registry::OnBtnRefund)
  ON_BN_CLICKED(IDC_REG_REP140, &CDlg_Registry::OnBtnRep140)
  ON_BN_CLICKED(IDC_REG_AUTO_ASSIGN, &CDlg_Registry::OnBtnAutoAssign)
  ON_BN_CLICKED(IDC_REG_REP136, &CDlg_Registry::OnBtnRep136)
  ON_BN_CLICKED(IDC_REG_RTN, &CDlg_Registry::OnBtnRtn)
  ON_BN_CLICKED(IDC_REG_REP142, &CDlg_Registry::OnBtnRep142)
  ON_BN_CLICKED(IDC_REG_PLAN, &CDlg_Registry::OnBtnPlan)
  ON_BN_CLICKED(IDC_REG_REP145, &CDlg_Registry::OnBtnRep145)
  ON_BN_CLICKED(IDC_REG_REP146, &CDlg_Registry::OnBtnRep146)
  ON_BN_CLICKED(IDC_REG_REP147, &CDlg_Registry::OnBtnRep147)
  ON_BN_CLICKED(IDC_REG_REP148, &CDlg_Registry::OnBtnRep148)
  ON_BN_CLICKED(IDC_REG_REP528, &CDlg_Registry::OnBtnRep528)
  ON_BN_CLICKED(IDC_REG_REGISTERED, &CDlg_Registry::OnChkRegistered)
  ON_BN_CLICKED(IDC_REG_DEREGISTERED, &CDlg_Registry::OnChkDeregistered)
  ON_BN_CLICKED(IDC_REG_WRITE_OFF, &CDlg_Registry::OnBtnWriteOff)
  ON_BN_CLICKED(IDC_REG_ADVANCE, &CDlg_Registry::OnBtnAdvance)
  ON_BN_CLICKED(IDC_REG_CONTRACTS_YES, &CDlg_Registry::OnChkContractsYes)
  ON_BN_CLICKED(IDC_REG_CONTRACTS_NO, &CDlg_Registry::OnChkContractsNo)
  ON_BN_CLICKED(IDC_REG_REP533, &CDlg_Registry::OnBtnRep533)
  ON_BN_CLICKED(IDC_REG_OFFSET, &CDlg_Registry::OnBtnOffset)
  ON_BN_CLICKED(IDC_REG_REP538, &CDlg_Registry::OnBtnRep538)
  ON_BN_CLICKED(IDC_REG_REP540, &CDlg_Registry::OnBtnRep540)
  ON_BN_CLICKED(IDC_REG_REP541, &CDlg_Registry::OnBtnRep541)
END_MESSAGE_MAP()

CDlg_Registry::CDlg_Registry(CWnd* parent) : CDialog(IDD_REGISTRY_WINDOW, parent) {}

// Only the window that registered itself gives its mode back, to the one it replaced.
CDlg_Registry::~CDlg_Registry() {
  if (m_bOpen && g_pRegistryWnd[m_nMode] == static_cast<PayerRegistryView*>(this))
    g_pRegistryWnd[m_nMode] = m_pReplaced;
  m_rows.clear();
  m_InnList.Clear();
  m_SecondList.clear();
}

void CDlg_Registry::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_REG_PAYER_LIST, m_Payers);
  DDX_Control(dx, IDC_REG_PAYMENT_LIST, m_Payments);
  DDX_Control(dx, IDC_REG_FIND, m_btnFind);
  DDX_Control(dx, IDC_REG_ASSIGN_OK, m_btnAssignOk);
  DDX_Control(dx, IDC_REG_ASSIGN, m_btnAssign);
  DDX_Control(dx, IDC_REG_UNASSIGN, m_btnUnassign);
  DDX_Control(dx, IDC_REG_ADD, m_btnAdd);
  DDX_Control(dx, IDC_REG_REFUND, m_btnRefund);
  DDX_Control(dx, IDC_REG_RTN, m_btnRtn);
  DDX_Control(dx, IDC_REG_WRITE_OFF, m_btnWriteOff);
  DDX_Control(dx, IDC_REG_ADVANCE, m_btnAdvance);
  DDX_Control(dx, IDC_REG_EXCHANGE, m_btnExchange);
  DDX_Control(dx, IDCANCEL, m_btnExit);
  DDX_Control(dx, IDC_REG_DELETE, m_btnDelete);
  DDX_Control(dx, IDC_REG_SPLIT, m_btnSplit);
  DDX_Control(dx, IDC_REG_POST_FROM, m_PostFrom);
  DDX_Control(dx, IDC_REG_POST_TO, m_PostTo);
  DDX_Control(dx, IDC_REG_REG_FROM, m_RegFrom);
  DDX_Control(dx, IDC_REG_REG_TO, m_RegTo);
  DDX_Control(dx, IDC_REG_DEREG_FROM, m_DeregFrom);
  DDX_Control(dx, IDC_REG_DEREG_TO, m_DeregTo);
  DDX_Control(dx, IDC_REG_PER_FROM, m_PerFrom);
  DDX_Control(dx, IDC_REG_PER_TO, m_PerTo);
  DDX_Control(dx, IDC_REG_YEAR, m_Year);
  DDX_Control(dx, IDC_REG_NP_YEAR, m_NpYear);
  DDX_Control(dx, IDC_REG_YEAR2, m_Year2);
  DDX_Control(dx, IDC_REG_NP_KV, m_NpQuarter);
  DDX_Control(dx, IDC_REG_QUARTER, m_Quarter);
  DDX_Control(dx, IDC_REG_QUARTER2, m_Quarter2);
  DDX_Control(dx, IDC_REG_INN, m_Inn);
}

BOOL CDlg_Registry::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_nMode > 1) {
    AfxMessageBox("Не определен источник данных!");
    EndDialog(IDCANCEL);
    return TRUE;
  }
  // Registry №1 is the recipient picker of "Отнести платеж": its caption says so.
  if (m_nMode == 1) SetWindowText("Реестр предприятий №1 - выбор получателя платежа");
  SetUpButtons();
  g_StuffReference.LoadStuffReference();
  m_bExtra = false;
  m_nSubject = 0;
  m_strDistrict.Empty();
  m_strAmountText.Empty();
  for (int id : {IDC_REG_UL, IDC_REG_IP, IDC_REG_ACTIVE, IDC_REG_LIQUIDATED, IDC_REG_GUESS, IDC_REG_CTRL_FED,
                 IDC_REG_CTRL_REG, IDC_REG_CTRL_NONE, IDC_REG_KIND_RASCH, IDC_REG_KIND_ZAPROS, IDC_REG_KIND_UVED,
                 IDC_REG_KIND_UTOCH, IDC_REG_SIZE_NONE, IDC_REG_SIZE_MICRO, IDC_REG_SIZE_SMALL, IDC_REG_SIZE_MEDIUM,
                 IDC_REG_SIZE_LARGE, IDC_REG_KAT_NONE, IDC_REG_KAT_1, IDC_REG_KAT_2, IDC_REG_KAT_3, IDC_REG_KAT_4})
    CheckDlgButton(id, BST_CHECKED);
  SetUpDates();
  SetUpCombos();
  SetDlgItemText(IDC_REG_KBK_NAME, "Все КБК");
  SetUpLists();
  SetNonPayerLevel(0);
  ClearInnLists();
  RefreshSubjectControls();
  SetKindPeriodLabel();
  m_pReplaced = g_pRegistryWnd[m_nMode];
  g_pRegistryWnd[m_nMode] = this;
  m_bOpen = true;
  ShowExtraButtons();
  RefreshPaymentControls();
  if (!m_strPresetInn.IsEmpty()) {
    m_Inn.SetWindowText(InnOfKey(m_strPresetInn));
    OnFind();
    m_Inn.SetReadOnly(TRUE);
    m_btnFind.EnableWindow(FALSE);
  }
  ShowOktmoControls();
  ShowTaskControls();
  ShowRegisteredDates();
  ShowDeregisteredDates();
  return TRUE;
}

void CDlg_Registry::SetUpButtons() {
  using namespace dlg_registry;
  for (CThemeButton* button : {&m_btnFind, &m_btnAssignOk, &m_btnAssign}) Theme(*button, 205, kWhite);
  Theme(m_btnUnassign, 193, kWhite);
  for (CThemeButton* button : {&m_btnAdd, &m_btnRefund, &m_btnRtn, &m_btnWriteOff, &m_btnAdvance})
    Theme(*button, 192, kWhite);
  Theme(m_btnExchange, 318, kWhite);
  Theme(m_btnExit, 279, kWhite);
  Theme(m_btnDelete, 169, kGrey);
  Theme(m_btnSplit, 0, kWhite);
}

void CDlg_Registry::SetUpDates() {
  const CTime now = CTime::GetCurrentTime();
  const CTime from1990(1990, 1, 1, 0, 0, 0), from1971(1971, 1, 1, 0, 0, 0), to2038(2038, 1, 1, 0, 0, 0);
  for (CDateTimeCtrl* picker : {&m_PostFrom, &m_PostTo, &m_RegTo, &m_DeregTo, &m_PerFrom, &m_PerTo}) {
    picker->SetRange(&from1990, &to2038);
    picker->SetTime(now);
  }
  for (CDateTimeCtrl* picker : {&m_RegFrom, &m_DeregFrom}) {
    picker->SetRange(&from1971, &to2038);
    picker->SetTime(from1971);
  }
}

void CDlg_Registry::SetUpCombos() {
  const int year = CTime::GetCurrentTime().GetYear();
  CString text;
  for (CComboBox* combo : {&m_Year, &m_NpYear, &m_Year2}) {
    for (int y = 2000; y <= 2050; ++y) {
      text.Format("%d", y);
      combo->AddString(text);
    }
    combo->SetCurSel(year - 2000);
  }
  m_Request.year = static_cast<uint16_t>(year);
  for (CComboBox* combo : {&m_NpQuarter, &m_Quarter, &m_Quarter2})
    for (const char* quarter : {"1", "2", "3", "4"}) combo->AddString(quarter);
  m_Quarter.AddString("5 (год)");
  m_NpQuarter.SetCurSel(0);
  m_Quarter2.SetCurSel(0);
  m_Quarter.SetCurSel(year >= 2016 ? 4 : 0);
}

void CDlg_Registry::SetUpLists() {
  CRect client;
  m_Payers.GetClientRect(&client);
  m_Payers.InsertColumn(0, "#", LVCFMT_LEFT, 0);
  m_Payers.InsertColumn(1, "ИНН", LVCFMT_LEFT, 90);
  m_Payers.InsertColumn(2, "Плательщик", LVCFMT_LEFT, client.Width() - 199);
  m_Payers.InsertColumn(3, "Статус", LVCFMT_LEFT, 90);
  m_Payments.GetClientRect(&client);
  // "Приход" holds an eight-digit amount with its kopecks whole; "КБК" gives it the room.
  const struct {
    const char* title;
    int width;
  } columns[] = {{"#", 0},   {"Дата ФК", 70}, {"Дата ПП", 70}, {"№", 50}, {"Приход", 75}, {"Год", 40},
                 {"Кв", 30}, {"!", 30},       {"T", 40},       {"КБК", client.Width() - 544}, {"Отнесение", 120}};
  int column = 0;
  for (const auto& c : columns) m_Payments.InsertColumn(column++, c.title, LVCFMT_LEFT, c.width);
  for (CSelListCtrl* list : {&m_Payers, &m_Payments})
    list->SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_ONECLICKACTIVATE | LVS_EX_FLATSB |
                           LVS_EX_UNDERLINEHOT);
  // A double click on a payer opens its card, on a payment its properties.
  for (CSelListCtrl* list : {&m_Payers, &m_Payments}) {
    list->m_bCellActions = 1;
    list->m_pfnColumnAction = [](int) { return 1; };
  }
}

BOOL CDlg_Registry::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_F12) {
    m_bExtra = !m_bExtra;
    ShowExtraButtons();
    RefreshPaymentControls();
    return TRUE;
  }
  // Enter in the search's INN or name field searches, as "Найти!" does.
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN &&
      (GetFocus() == &m_Inn || GetFocus() == GetDlgItem(IDC_REG_NAME))) {
    if (m_btnFind.IsWindowEnabled()) OnFind();
    return TRUE;
  }
  return CDialog::PreTranslateMessage(msg);
}

void CDlg_Registry::ShowExtraButtons() {
  for (int id : dlg_registry::kExtraButtons) {
    GetDlgItem(id)->ShowWindow(m_bExtra ? SW_SHOW : SW_HIDE);
    GetDlgItem(id)->Invalidate();
  }
}

const std::vector<SelectionEntry>& CDlg_Registry::Found() const { return g_FpSelection[m_nMode]; }

bool CDlg_Registry::ChosenRowValid() const {
  return m_nPayerRow >= 0 && m_nPayerRow < static_cast<int32_t>(Found().size());
}

void CDlg_Registry::OnFind() {
  if (CollectRegistryFilter(static_cast<int16_t>(m_nMode), 0) && g_WorkspaceHost)
    g_WorkspaceHost->_findFP_ByINN(m_Request);
}

void CDlg_Registry::ShowPayerTotal(const CString& total) { SetDlgItemText(IDC_REG_TOTAL, total); }

void CDlg_Registry::RebuildList() {
  m_rows.clear();
  m_Payments.SetItemCount(0);
  m_nPayment = -1;
  RefreshPaymentControls();
  m_nPayer = -1;
  m_nPayerRow = -1;
  const int count = static_cast<int>(Found().size());
  m_Payers.SetItemCount(count);
  CString text;
  text.Format("%d", count);
  SetDlgItemText(IDC_REG_FOUND, text);
  if (count == 0) return;
  m_Payers.SelectItem(0);
  ListWindow missing(this);
  for (size_t i = 0; i < m_InnList.inns.size(); ++i) {
    const CString& inn = m_InnList.inns[i];
    bool found = false;
    for (const SelectionEntry& entry : Found()) found = found || entry.key == inn;
    if (found) continue;
    _ID_NAME_ITEM item;
    item.i = static_cast<int32_t>(i + 1);
    item.ni = inn;
    item.nr = CheckInn(inn) ? "Отсутствует в выборке" : "Отсутствует в выборке. ИНН не корректен!";
    missing.m_vItems.push_back(item);
  }
  if (!missing.m_vItems.empty()) missing.DoModal();
}

void CDlg_Registry::OnSelectPayer(NMHDR* header, LRESULT* result) {
  *result = 0;
  const int row = reinterpret_cast<SelListNotify*>(header)->newRow;
  m_nPayerRow = row;
  m_nPayer = ChosenRowValid() ? Found()[static_cast<size_t>(row)].index : -1;
  if (m_nPayer < 0) {
    m_rows.clear();
    m_Payments.SetItemCount(0);
    RefreshPaymentControls();
    return;
  }
  m_rows.clear();
  if (g_WorkspaceHost) g_WorkspaceHost->_getFP_plVector(static_cast<int16_t>(m_nMode), m_nPayer, -1, 0);
}

void CDlg_Registry::OnSelectPayment(NMHDR* header, LRESULT* result) {
  *result = 0;
  const int row = reinterpret_cast<SelListNotify*>(header)->newRow;
  if (row >= 0 && row < static_cast<int>(m_rows.size())) m_nPayment = static_cast<int32_t>(m_rows[row].index);
  RefreshPaymentControls();
}

void CDlg_Registry::OnPayerCellAction(NMHDR*, LRESULT* result) {
  *result = 0;
  if (m_Payers.GetItemCount() > 0 && g_WorkspaceHost)
    g_WorkspaceHost->_getFP_plVector(static_cast<int16_t>(m_nMode), m_nPayer, -1, 2);
}

void CDlg_Registry::OnPayerCell(NMHDR* header, LRESULT* result) {
  *result = 0;
  LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(header)->item;
  if (item.iItem < 0 || item.iItem >= static_cast<int>(Found().size())) return;
  const SelectionEntry& entry = Found()[static_cast<size_t>(item.iItem)];
  CString text;
  switch (item.iSubItem) {
    case 0: text.Format("%u", static_cast<unsigned>(entry.index)); break;
    case 1: text = ShownInn(entry.key); break;
    case 2: text = entry.name; break;
    case 3: text = dlg_registry::HolderName(entry.extra); break;
    default: break;
  }
  dlg_registry::CopyCell(item, text);
}

void CDlg_Registry::OnPaymentCell(NMHDR* header, LRESULT* result) {
  *result = 0;
  LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(header)->item;
  if (item.iItem < 0 || item.iItem >= static_cast<int>(m_rows.size())) return;
  dlg_registry::CopyCell(item, PaymentCellText(m_rows[static_cast<size_t>(item.iItem)], item.iSubItem));
}

void CDlg_Registry::ShowPayment(int32_t payment) {
  RefillPayments(payment);
  m_Payers.Invalidate();
}

void CDlg_Registry::RefillPayments(int32_t payment) {
  m_rows.clear();
  m_Payments.SetItemCount(0);
  const C_org& payer = g_FpWork[m_nMode];  // the rows are built of copies of its payments
  SetDlgItemText(IDC_REG_PAY_SUM, "");
  SetDlgItemText(IDC_REG_PAY_COUNT, "");
  if (!ChosenRowValid()) return;
  SelectionEntry& row = g_FpSelection[m_nMode][static_cast<size_t>(m_nPayerRow)];
  row.name = payer.GetName();
  row.extra = payer.holder;
  PaymentFilter filter;
  filter.number = EditText(IDC_REG_PAY_NUMBER);
  filter.request = EditText(IDC_REG_REQUEST);
  filter.amountFrom = EditText(IDC_REG_PAY_FROM);
  filter.amountTo = EditText(IDC_REG_PAY_TO);
  filter.amountStart = m_strAmountText;
  filter.guessPeriod = Ticked(IDC_REG_GUESS);
  double sum = 0;
  m_rows = BuildPaymentRows(payer, filter, m_Request, sum);
  m_Payments.SetItemCount(static_cast<int>(m_rows.size()));
  m_nPayment = -1;
  // Choosing the row refreshes the payment controls through its notification.
  const int selected = RowToSelect(m_rows, payment);
  if (selected >= 0) m_Payments.SelectItem(selected);
  else RefreshPaymentControls();
  SetDlgItemText(IDC_REG_PAY_SUM, FormatMoneyDot(sum));
  CString text;
  text.Format("%d", static_cast<int>(m_rows.size()));
  SetDlgItemText(IDC_REG_PAY_COUNT, text);
}

void CDlg_Registry::RefreshPaymentControls() {
  // Each button is shown or hidden once, as the choice leaves it, and each text set once.
  bool assignOk = false, assign = false, unassign = false;
  if (m_nMode == 1 && m_pPayment && ChosenRowValid()) {
    const SelectionEntry& row = Found()[static_cast<size_t>(m_nPayerRow)];
    assignOk = m_pPayment->plat_inn != row.key && row.extra < 0;
  }
  const std::vector<PaymentRecord>& payments = g_FpWork[m_nMode].payments;
  const bool chosen = !m_rows.empty() && m_nPayment >= 0 && m_nPayment < static_cast<int32_t>(payments.size());
  const PaymentRecord* payment = chosen ? &payments[static_cast<size_t>(m_nPayment)] : nullptr;
  if (m_nMode == 0 && payment) {
    assign = (payment->U == 0 || payment->U == 3) && payment->OD == 0;
    unassign = payment->OD != 0;
    GetDlgItem(IDC_REG_DELETE)->ShowWindow(payment->UR != 0 || m_bExtra ? SW_SHOW : SW_HIDE);
  }
  GetDlgItem(IDC_REG_ASSIGN_OK)->ShowWindow(assignOk ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDC_REG_ASSIGN)->ShowWindow(assign ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDC_REG_UNASSIGN)->ShowWindow(unassign ? SW_SHOW : SW_HIDE);
  const bool shown = payment && m_Payments.GetItemCount() > 0;
  SetDlgItemText(IDC_REG_PAY_OKTMO, shown ? payment->M : CString());
  SetDlgItemText(IDC_REG_PAY_PURPOSE, shown ? payment->OS : CString());
  SetDlgItemText(IDC_REG_PAY_OKATO, shown ? payment->O : CString());
  SetDlgItemText(IDC_REG_PAY_PLACE, shown ? OKTMO_SPR.FindMunicipality(payment->M, false).N : CString());
  for (int id : {IDC_REG_ASSIGN_OK, IDC_REG_ASSIGN, IDC_REG_UNASSIGN, IDC_REG_DELETE}) GetDlgItem(id)->Invalidate();
}

// The card edits a copy; only the roles that keep payers (1 to 3) save what it changed.
void CDlg_Registry::OpenPayerCard() {
  CDlg_EnterpriseInfo card(this);
  card.m_Org = g_FpWork[m_nMode];
  const bool confirmed = card.DoModal() == IDOK;
  const bool allowed = HasRole({1, 2, 3});
  if (confirmed && !allowed) AfxMessageBox("Отсутствуют необходимые права.");
  const bool save = confirmed && allowed;
  if (save) g_FpWork[m_nMode] = card.m_Org;
  if (g_WorkspaceHost) g_WorkspaceHost->_UnLockFP_pl(static_cast<int16_t>(m_nMode), m_nPayer, save ? 1 : 0);
  if (ChosenRowValid()) {
    SelectionEntry& row = g_FpSelection[m_nMode][static_cast<size_t>(m_nPayerRow)];
    if (save) row.name = g_FpWork[m_nMode].GetName();
    row.extra = -1;
  }
  m_Payers.Invalidate();
}

bool CDlg_Registry::HasRole(std::initializer_list<int16_t> roles) const {
  const _USER_REC* user = HostUser();
  if (!user) return false;
  for (int16_t role : roles)
    if (user->rol == role) return true;
  return false;
}
