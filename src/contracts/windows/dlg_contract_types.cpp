/*
 * Shows the contract types and, below them, the payment bases of the selected type, and runs the
 * commands that change either list. Selection drives the window: a row notified by the type list
 * sets _type_idx and refills the bases, and one notified by the basis list sets _osn_idx. Commands
 * work on these two indexes into dogovor_type_v, turn them into keys for the storing functions,
 * then refill the lists and select a row again. Editing is done by child windows on copies, which
 * are stored only after OK with _changed set and the rights confirmed.
 */
#include "contracts/windows/dlg_contract_types.h"

#include <utility>

#include "contracts/data/contract_types.h"
#include "contracts/windows/dlg_contract_type.h"
#include "contracts/windows/dlg_payment_basis.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "workspace/workspace_host.h"

namespace dlg_contract_types {

const DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP;
const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;

// Registered during static initialisation, so the template is known before the constructor names
// its id.
const bool registered = RegisterDialogTemplate(DialogTemplate{
    IDD_CONTRACT_TYPES, "Типы договоров", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 360,
    262, "MS Sans Serif", 8,
    {
        {IDC_CTS_TYPES, "SysListView32", "", kList, 7, 7, 290, 130},
        {IDC_CTS_NEW, "BUTTON", "Новый", kButton, 303, 7, 50, 14},
        {IDC_CTS_PROPS, "BUTTON", "Свойства", kButton, 303, 25, 50, 14},
        {IDC_CTS_DELETE, "BUTTON", "Удалить", kButton, 303, 43, 50, 14},
        {IDC_CTS_UP, "BUTTON", "Выше", kButton, 303, 105, 50, 14},
        {IDC_CTS_DOWN, "BUTTON", "Ниже", kButton, 303, 123, 50, 14},
        {IDC_CTS_BASES, "SysListView32", "", kList, 7, 144, 290, 90},
        {IDC_CTS_NEW_BASIS, "BUTTON", "Новый", kButton, 303, 144, 50, 14},
        {IDC_CTS_BASIS_PROPS, "BUTTON", "Свойства", kButton, 303, 162, 50, 14},
        {IDC_CTS_DELETE_BASIS, "BUTTON", "Удалить", kButton, 303, 180, 50, 14},
        {IDOK, "BUTTON", "ОК", BS_DEFPUSHBUTTON | WS_TABSTOP, 291, 241, 62, 15},
    }});

const DWORD kExtended =
    LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_ONECLICKACTIVATE | LVS_EX_FLATSB | LVS_EX_UNDERLINEHOT;

CString Number(int32_t value) {
  CString text;
  text.Format("%d", value);
  return text;
}

int ClientWidth(CSelListCtrl& list) {
  CRect client;
  list.GetClientRect(&client);
  return client.Width();
}

// Valid only for SLN_SELECT headers: the cast relies on the header being the start of a
// SelListNotify.
int NotifiedRow(NMHDR* header) { return reinterpret_cast<const SelListNotify*>(header)->newRow; }

// Returns a reference into the global reference with no range check, so callers test TypeSelected
// or BasisSelected first. It must not be kept across a call that changes the types.
std::vector<_ID_NAME_ITEM>& Bases(int type) { return dogovor_type_v[static_cast<size_t>(type)].osn_v; }

}  // namespace dlg_contract_types

BEGIN_MESSAGE_MAP(CDlg_ContractTypes, CDialog)
  ON_NOTIFY(SLN_SELECT, IDC_CTS_TYPES, &CDlg_ContractTypes::OnTypeSelected)
  ON_NOTIFY(SLN_SELECT, IDC_CTS_BASES, &CDlg_ContractTypes::OnBasisSelected)
  ON_BN_CLICKED(IDC_CTS_NEW, &CDlg_ContractTypes::OnNewType)
  ON_BN_CLICKED(IDC_CTS_PROPS, &CDlg_ContractTypes::OnTypeProperties)
  ON_BN_CLICKED(IDC_CTS_DELETE, &CDlg_ContractTypes::OnDeleteType)
  ON_BN_CLICKED(IDC_CTS_UP, &CDlg_ContractTypes::OnTypeUp)
  ON_BN_CLICKED(IDC_CTS_DOWN, &CDlg_ContractTypes::OnTypeDown)
  ON_BN_CLICKED(IDC_CTS_NEW_BASIS, &CDlg_ContractTypes::OnNewBasis)
  ON_BN_CLICKED(IDC_CTS_BASIS_PROPS, &CDlg_ContractTypes::OnBasisProperties)
  ON_BN_CLICKED(IDC_CTS_DELETE_BASIS, &CDlg_ContractTypes::OnDeleteBasis)
END_MESSAGE_MAP()

CDlg_ContractTypes::CDlg_ContractTypes(CWnd* parent) : CDialog(IDD_CONTRACT_TYPES, parent) {}

void CDlg_ContractTypes::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_CTS_TYPES, m_Types);
  DDX_Control(dx, IDC_CTS_BASES, m_Bases);
}

// The lists are attached by the base call, so columns and styles come after it; the rows come
// last, once the reference is loaded.
BOOL CDlg_ContractTypes::OnInitDialog() {
  using namespace dlg_contract_types;
  CDialog::OnInitDialog();
  m_Types.InsertColumn(0, "Тип", LVCFMT_LEFT, 40);
  m_Types.InsertColumn(1, "Гр.", LVCFMT_LEFT, 40);
  m_Types.InsertColumn(2, "Н-ра", LVCFMT_LEFT, 40);
  // The name column takes what the three columns of 40 leave, less 18 more: a client width of 400
  // gives 262. The basis list does the same with its one column of 30.
  m_Types.InsertColumn(3, "Название", LVCFMT_LEFT, ClientWidth(m_Types) - 138);
  m_Bases.InsertColumn(0, "№", LVCFMT_LEFT, 30);
  m_Bases.InsertColumn(1, "Основание", LVCFMT_LEFT, ClientWidth(m_Bases) - 48);
  m_Types.SetExtendedStyle(kExtended);
  m_Bases.SetExtendedStyle(kExtended);
  // Other users see the reference; the changing commands are the administrator's.
  const _USER_REC* user = HostUser();
  // No user counts as no rights. The two "Свойства" buttons stay enabled so that others can look
  // at the details; those handlers test the rights before storing.
  if (!user || user->rol != 1)
    for (int id : {IDC_CTS_NEW, IDC_CTS_DELETE, IDC_CTS_UP, IDC_CTS_DOWN, IDC_CTS_NEW_BASIS, IDC_CTS_DELETE_BASIS})
      GetDlgItem(id)->EnableWindow(FALSE);
  // Loaded only when nothing is in memory; otherwise the window shows the reference already held
  // there.
  if (dogovor_type_v.empty()) LoadContractTypes();
  FillTypeList();
  return TRUE;
}

// Rebuilds the rows in the order of dogovor_type_v, so a list row is also an index into it. Every
// refill moves the selection to the first row, and callers that want another one select it
// afterwards.
void CDlg_ContractTypes::FillTypeList() {
  using namespace dlg_contract_types;
  m_Types.DeleteAllItems();
  for (size_t k = 0; k < dogovor_type_v.size(); ++k) {
    const ContractType& type = dogovor_type_v[k];
    const int row = static_cast<int>(k);
    m_Types.InsertItem(row, Number(type.i));
    m_Types.SetItemText(row, 1, Number(type.group));
    // A zero nra is shown as an empty cell.
    m_Types.SetItemText(row, 2, type.nra == 0 ? CString() : Number(type.nra));
    m_Types.SetItemText(row, 3, type.n);
  }
  if (m_Types.GetItemCount() > 0) {
    // _type_idx is not set here: it follows from the selection notice handled by OnTypeSelected.
    m_Types.SelectItem(0);
  } else {
    // An empty list has no row to select, so the index and the bases are cleared by hand.
    _type_idx = -1;
    FillBasisList();
  }
}

// The basis index is reset first, so an index from the previous type can't be applied to this one
// when the new list is empty.
void CDlg_ContractTypes::FillBasisList() {
  m_Bases.DeleteAllItems();
  _osn_idx = -1;
  if (!TypeSelected()) return;
  const std::vector<_ID_NAME_ITEM>& bases = dlg_contract_types::Bases(_type_idx);
  for (size_t k = 0; k < bases.size(); ++k) {
    m_Bases.InsertItem(static_cast<int>(k), dlg_contract_types::Number(bases[k].i));
    m_Bases.SetItemText(static_cast<int>(k), 1, bases[k].ni);
  }
  if (!bases.empty()) m_Bases.SelectItem(0);
}

void CDlg_ContractTypes::OnTypeSelected(NMHDR* header, LRESULT* result) {
  *result = 0;
  _type_idx = dlg_contract_types::NotifiedRow(header);
  FillBasisList();
}

void CDlg_ContractTypes::OnBasisSelected(NMHDR* header, LRESULT* result) {
  *result = 0;
  _osn_idx = dlg_contract_types::NotifiedRow(header);
}

// The upper bound matters as much as the -1: the reference may have become shorter since the row
// was notified.
bool CDlg_ContractTypes::TypeSelected() const {
  return _type_idx >= 0 && _type_idx < static_cast<int>(dogovor_type_v.size());
}

bool CDlg_ContractTypes::BasisSelected() const {
  return TypeSelected() && _osn_idx >= 0 &&
         _osn_idx < static_cast<int>(dlg_contract_types::Bases(_type_idx).size());
}

// A row that no longer exists is ignored and the selection made by FillTypeList stays. After
// deleting row 4 of five types, four remain and the first is selected; after deleting row 2, the
// type that followed it is.
void CDlg_ContractTypes::SelectType(int row) {
  if (row >= 0 && row < m_Types.GetItemCount()) m_Types.SelectItem(row);
}

// Each change is made by key to the reference as the file holds it then; the lists
// show the reference as it is afterwards, whatever came of the change.

void CDlg_ContractTypes::OnNewType() {
  // dog_type_index keeps its default of -1, so the new number is compared with every existing
  // type.
  CDlg_ContractType dialog(this);
  if (dialog.DoModal() != IDOK || !dialog._changed || !MayChangeContractTypes()) return;
  PutContractType(std::nullopt, dialog._rec);
  FillTypeList();
}

void CDlg_ContractTypes::OnTypeProperties() {
  if (!TypeSelected()) return;
  // Kept in a local because refilling the list moves _type_idx to the first row.
  const int row = _type_idx;
  CDlg_ContractType dialog(this);
  dialog._rec = dogovor_type_v[static_cast<size_t>(row)];
  dialog.dog_type_index = row;
  // The rights are asked for last, so a user without them can open and close the window and sees
  // the refusal only when there is something to store.
  if (dialog.DoModal() != IDOK || !dialog._changed || !MayChangeContractTypes()) return;
  PutContractType(ContractTypeKeyAt(static_cast<size_t>(row)), dialog._rec);
  FillTypeList();
  SelectType(row);
}

void CDlg_ContractTypes::OnDeleteType() {
  if (!TypeSelected() || !MayChangeContractTypes()) return;
  if (AfxMessageBox("Удалить тип?", MB_YESNO) != IDYES) return;
  const int row = _type_idx;
  DeleteContractType(ContractTypeKeyAt(static_cast<size_t>(row)));
  FillTypeList();
  SelectType(row);
}

// Swaps the selected type with its neighbour, step being -1 or 1. At either end nothing happens:
// row 0 with step -1 gives -1 and returns. The selection follows the type only if the swap was
// made, otherwise it stays on the row.
void CDlg_ContractTypes::MoveType(int step) {
  if (!TypeSelected() || !MayChangeContractTypes()) return;
  const int row = _type_idx, to = row + step;
  if (to < 0 || to >= static_cast<int>(dogovor_type_v.size())) return;
  const bool moved =
      SwapContractTypes(ContractTypeKeyAt(static_cast<size_t>(row)), ContractTypeKeyAt(static_cast<size_t>(to)));
  FillTypeList();
  SelectType(moved ? to : row);
}

void CDlg_ContractTypes::OnTypeUp() { MoveType(-1); }
void CDlg_ContractTypes::OnTypeDown() { MoveType(1); }

void CDlg_ContractTypes::OnNewBasis() {
  if (!TypeSelected()) return;
  const int row = _type_idx;
  CDlg_PaymentBasis dialog(this);
  dialog.dog_type_index = row;
  if (dialog.DoModal() != IDOK || !dialog._changed || !MayChangeContractTypes()) return;
  // std::nullopt in place of an id means there is no old basis to replace.
  PutPaymentBasis(ContractTypeKeyAt(static_cast<size_t>(row)), std::nullopt, dialog.basis);
  ShowType(row, -1);
}

void CDlg_ContractTypes::OnBasisProperties() {
  if (!BasisSelected()) return;
  const int row = _type_idx, basisRow = _osn_idx;
  // A copy, not a reference into the type's vector: its id is needed after the window closes to
  // name the basis being replaced, whatever the window has done to dialog.basis.
  const _ID_NAME_ITEM basis = dlg_contract_types::Bases(row)[static_cast<size_t>(basisRow)];
  CDlg_PaymentBasis dialog(this);
  dialog.basis = basis;
  dialog.dog_type_index = row;
  dialog.osn_index = basisRow;
  if (dialog.DoModal() != IDOK || !dialog._changed || !MayChangeContractTypes()) return;
  PutPaymentBasis(ContractTypeKeyAt(static_cast<size_t>(row)), basis.i, dialog.basis);
  ShowType(row, basisRow);
}

void CDlg_ContractTypes::OnDeleteBasis() {
  if (!BasisSelected() || !MayChangeContractTypes()) return;
  if (AfxMessageBox("Удалить основание?", MB_YESNO) != IDYES) return;
  const int row = _type_idx;
  // The id is read before the deletion, while _osn_idx still points at the chosen basis.
  const int32_t id = dlg_contract_types::Bases(row)[static_cast<size_t>(_osn_idx)].i;
  DeletePaymentBasis(ContractTypeKeyAt(static_cast<size_t>(row)), id);
  ShowType(row, -1);
}

// The order matters: selecting the type refills the bases, which puts the selection on the first
// one, so the basis row has to be selected last. A basisRow of -1 leaves it on the first.
void CDlg_ContractTypes::ShowType(int row, int basisRow) {
  FillTypeList();
  SelectType(row);
  if (basisRow >= 0 && basisRow < m_Bases.GetItemCount()) m_Bases.SelectItem(basisRow);
}

void RunContractTypes(CWnd* parent) {
  CDlg_ContractTypes window(parent);
  window.DoModal();
}

// Role 1 passes. A refusal shows its own message, so callers just return; they call it only when a
// change is about to be made, not to decide what to display.
bool MayChangeContractTypes() {
  const _USER_REC* user = HostUser();
  if (user && user->rol == 1) return true;
  AfxMessageBox("Отсутствуют необходимые права.");
  return false;
}
