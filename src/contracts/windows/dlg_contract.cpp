/*
 * Edits one contract record with its parties, bank details, proxies, stage sums and deadline. The
 * handlers write straight into the caller's *p_DOG as the user types or picks, and b_changed
 * remembers that something was written. ShowContract fills the controls from the record, and the
 * Update methods then show or hide groups of controls by contract type and flags. Unreadable sums
 * wait in m_refused until OnOK, which also guards the year, asks for confirmation and gets a
 * number for a new contract. The window itself only ends with a result code; a sum left in pay_sum
 * asks for a payment document.
 */
#include "contracts/windows/dlg_contract.h"

#include <cstdlib>

#include "common/codes.h"
#include "common/legal_forms.h"
#include "common/number_format.h"
#include "contracts/client_payments.h"
#include "contracts/contract_rules.h"
#include "contracts/data/bank_directory.h"
#include "contracts/document_text.h"
#include "contracts/windows/contract_window_kit.h"
#include "model/user_spr.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/edit.h"
#include "platform/win/dialog_template.h"
#include "refbooks/classifiers.h"

namespace dlg_contract {

const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
const DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// ES_NUMBER stops other characters from being typed, but not from being pasted or set by the
// program, so the handlers that parse such an edit must still cope with text like "-".
const DWORD kNumber = kEdit | ES_NUMBER;
const DWORD kShown = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER;
const DWORD kSum = kEdit | ES_RIGHT;
const DWORD kPicker = DTS_SHORTDATEFORMAT | WS_TABSTOP;
const DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// There is no CBS_SORT, so rows stay in the order they are added. The handlers depend on it: a
// selected row is used directly as an index into dogovor_type_v or dog_etap_v.
const DWORD kCombo = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
const char kNoData[] = "Данные отсутствуют.";

// The initializer runs at program start and registers the template, so the constructor needs
// nothing but the dialog id.
const bool registered = RegisterDialogTemplate(DialogTemplate{
    IDD_CONTRACT, "Договор", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 420, 368,
    "MS Sans Serif", 8,
    {
        {-1, "STATIC", "Тип договора", SS_LEFT, 6, 8, 48, 8},
        {IDC_DC_TYPE, "COMBOBOX", "", kCombo, 56, 6, 170, 120},
        {-1, "STATIC", "№", SS_RIGHT, 228, 8, 12, 8},
        {IDC_DC_NOM, "EDIT", "", kNumber, 242, 6, 40, 12},
        {IDC_DC_SUFFIX, "EDIT", "", kShown, 284, 6, 24, 12},
        {-1, "STATIC", "от", SS_RIGHT, 310, 8, 12, 8},
        {IDC_DC_DATE, "SysDateTimePick32", "", kPicker, 324, 6, 64, 12},
        {-1, "STATIC", "Исполнитель", SS_LEFT, 6, 24, 48, 8},
        {IDC_DC_OTV, "EDIT", "", kShown, 56, 22, 150, 12},
        {IDC_DC_PICK_OTV, "BUTTON", "...", kButton, 208, 22, 16, 12},
        {-1, "STATIC", "Подр. №", SS_RIGHT, 228, 24, 32, 8},
        {IDC_DC_PC, "EDIT", "", kNumber | ES_READONLY, 262, 22, 26, 12},
        {IDC_DC_ADMIN, "STATIC", "Администратор", SS_CENTER, 294, 21, 120, 14},
        {IDC_DC_COPY_ORG, "BUTTON", "Организация ->", kButton, 6, 40, 62, 12},
        {IDC_DC_ORG, "EDIT", "", kEdit, 70, 40, 344, 12},
        {IDC_DC_COPY_HEAD, "BUTTON", "Подпись ->", kButton, 6, 56, 62, 12},
        {-1, "STATIC", "ип:", SS_RIGHT, 70, 58, 12, 8},
        {IDC_DC_NAME_IP, "EDIT", "", kEdit, 84, 56, 150, 12},
        {-1, "STATIC", "рп:", SS_RIGHT, 236, 58, 14, 8},
        {IDC_DC_NAME_RP, "EDIT", "", kEdit, 252, 56, 162, 12},
        {IDC_DC_PICK_POSITION, "BUTTON", "Должность ->", kButton, 6, 72, 62, 12},
        {IDC_DC_POSITION, "EDIT", "", kEdit, 70, 72, 344, 12},
        {IDC_DC_PICK_BASIS, "BUTTON", "Основание ->", kButton, 6, 88, 62, 12},
        {IDC_DC_BASIS, "EDIT", "", kEdit, 70, 88, 344, 12},
        {IDC_DC_COPY_PHONE, "BUTTON", "Телефон ->", kButton, 6, 104, 62, 12},
        {IDC_DC_PHONE, "EDIT", "", kEdit, 70, 104, 108, 12},
        {IDC_DC_COPY_KPP, "BUTTON", "КПП ->", kButton, 182, 104, 40, 12},
        {IDC_DC_KPP, "EDIT", "", kNumber, 224, 104, 62, 12},
        {-1, "STATIC", "ИНН", SS_RIGHT, 290, 106, 20, 8},
        {IDC_DC_INN, "EDIT", "", kShown | ES_NUMBER, 312, 104, 102, 12},
        {IDC_DC_COPY_UR, "BUTTON", "Юр. адр. ->", kButton, 6, 120, 62, 12},
        {IDC_DC_UR_ADR, "EDIT", "", kEdit, 70, 120, 344, 12},
        {IDC_DC_COPY_FACT, "BUTTON", "Факт. адр. ->", kButton, 6, 136, 62, 12},
        {IDC_DC_FACT_ADR, "EDIT", "", kEdit, 70, 136, 344, 12},
        {-1, "STATIC", "р/с", SS_RIGHT, 6, 154, 14, 8},
        {IDC_DC_RSH, "EDIT", "", kNumber, 22, 152, 100, 12},
        {-1, "STATIC", "БИК", SS_RIGHT, 124, 154, 18, 8},
        {IDC_DC_BIK, "EDIT", "", kNumber, 144, 152, 52, 12},
        {IDC_DC_FIND_BANK, "BUTTON", "поиск ->", kButton, 198, 152, 40, 12},
        {-1, "STATIC", "к/с", SS_RIGHT, 240, 154, 14, 8},
        {IDC_DC_KSH, "EDIT", "", kNumber, 256, 152, 100, 12},
        {-1, "STATIC", "Банк", SS_LEFT, 6, 170, 20, 8},
        {IDC_DC_BANK, "EDIT", "", kEdit, 28, 168, 386, 12},
        {IDC_DC_PROXY, "BUTTON", "Доверенность", kCheck, 6, 186, 64, 12},
        {IDC_DC_PROXY_DATE, "SysDateTimePick32", "", kPicker, 72, 186, 62, 12},
        {IDC_DC_PROXY_NO, "EDIT", "", kEdit, 136, 186, 94, 12},
        {IDC_DC_ECP, "BUTTON", "Дов. ЭЦП", kCheck, 6, 202, 64, 12},
        {IDC_DC_ECP_DATE, "SysDateTimePick32", "", kPicker, 72, 202, 62, 12},
        {IDC_DC_ECP_NO, "EDIT", "", kEdit, 136, 202, 94, 12},
        {IDC_DC_NO_CONTRACT, "BUTTON", "Договор отсутствует", kCheck, 240, 186, 174, 12},
        {IDC_DC_EDO, "BUTTON", "Электронный документооборот (ЭДО)", kCheck, 240, 202, 174, 12},
        {IDC_DC_BTN_S1, "BUTTON", "сумма", kButton, 6, 220, 50, 12},
        {IDC_DC_S1, "EDIT", "", kSum, 58, 220, 62, 12},
        {IDC_DC_BTN_S1A, "BUTTON", "ав.1 этап", kButton, 6, 234, 50, 12},
        {IDC_DC_S1A, "EDIT", "", kSum, 58, 234, 62, 12},
        {IDC_DC_BTN_S1R, "BUTTON", "расч.1 этап", kButton, 6, 248, 50, 12},
        {IDC_DC_S1R, "EDIT", "", kSum, 58, 248, 62, 12},
        {IDC_DC_BTN_S2A, "BUTTON", "ав.2 этап", kButton, 128, 234, 50, 12},
        {IDC_DC_S2A, "EDIT", "", kSum, 180, 234, 62, 12},
        {IDC_DC_BTN_S2R, "BUTTON", "расч.2 этап", kButton, 128, 248, 50, 12},
        {IDC_DC_S2R, "EDIT", "", kSum, 180, 248, 62, 12},
        {IDC_DC_BTN_S3A, "BUTTON", "ав.3 этап", kButton, 250, 234, 50, 12},
        {IDC_DC_S3A, "EDIT", "", kSum, 302, 234, 62, 12},
        {IDC_DC_BTN_S3R, "BUTTON", "расч.3 этап", kButton, 250, 248, 50, 12},
        {IDC_DC_S3R, "EDIT", "", kSum, 302, 248, 62, 12},
        {IDC_DC_BTN_TOTAL, "BUTTON", "всего", kButton, 250, 220, 50, 12},
        {IDC_DC_TOTAL, "EDIT", "", kShown | ES_RIGHT, 302, 220, 62, 12},
        {-1, "STATIC", "Этап работы по договору и установленный срок выполнения работы", SS_LEFT, 6, 266, 300, 8},
        {IDC_DC_STAGE, "COMBOBOX", "", kCombo, 6, 276, 250, 120},
        {IDC_DC_HAS_DEADLINE, "BUTTON", "Срок", kCheck, 262, 276, 32, 12},
        {IDC_DC_DEADLINE, "SysDateTimePick32", "", kPicker, 296, 276, 64, 12},
        {IDC_DC_NOTE, "EDIT", "", ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP,
         6, 294, 408, 44},
        {IDOK, "BUTTON", "ОК", kButton, 290, 344, 60, 18},
        {IDCANCEL, "BUTTON", "Отмена", kButton, 354, 344, 60, 18},
    }});

// The text edits and the fields they write; a limit above 0 is the longest text taken.
struct TextField {
  // The key of the table: the filling, the length limits and the storing of typed text all go
  // through it.
  int id;
  RecordTextMember<_DOG_REC> field;
  int limit;
};
// One row serves showing, limiting and storing a text, so a new text edit needs a row here. It
// also needs a change notification: either an id inside the EN_CHANGE range of the message map or
// an entry of its own, as the note has.
const TextField kTexts[] = {
    {IDC_DC_ORG, &_DOG_REC::org_name, 0},         {IDC_DC_NAME_IP, &_DOG_REC::org_ruk_name_ip, 0},
    {IDC_DC_NAME_RP, &_DOG_REC::org_ruk_name_rp, 0}, {IDC_DC_POSITION, &_DOG_REC::org_ruk_dol, 0},
    {IDC_DC_PHONE, &_DOG_REC::phone, 0},          {IDC_DC_KPP, &_DOG_REC::kpp, 9},
    {IDC_DC_BASIS, &_DOG_REC::org_ruk_osn, 0},    {IDC_DC_UR_ADR, &_DOG_REC::org_ur_adr, 0},
    {IDC_DC_FACT_ADR, &_DOG_REC::org_fact_adr, 0}, {IDC_DC_RSH, &_DOG_REC::org_rsh, 20},
    {IDC_DC_BIK, &_DOG_REC::org_bik, 9},          {IDC_DC_KSH, &_DOG_REC::org_ksh, 20},
    {IDC_DC_BANK, &_DOG_REC::org_bank, 0},        {IDC_DC_PROXY_NO, &_DOG_REC::dn, 0},
    {IDC_DC_ECP_NO, &_DOG_REC::edn, 0},           {IDC_DC_NOTE, &_DOG_REC::nt, 0},
};

// The sum edits and the stage-sum buttons in the order of the contract's sums.
const int kSumEdits[kContractSums] = {IDC_DC_S1,  IDC_DC_S1A, IDC_DC_S1R, IDC_DC_S2A,
                                      IDC_DC_S2R, IDC_DC_S3A, IDC_DC_S3R};
// Position i means the same sum here, in kSumEdits, in ContractSum and in the scheme's shown
// flags: 3 is IDC_DC_BTN_S2A here and IDC_DC_S2A there. Reordering one array alone would put sums
// into the wrong fields.
const int kSumButtons[kContractSums] = {IDC_DC_BTN_S1,  IDC_DC_BTN_S1A, IDC_DC_BTN_S1R, IDC_DC_BTN_S2A,
                                        IDC_DC_BTN_S2R, IDC_DC_BTN_S3A, IDC_DC_BTN_S3R};

// Gives the position of a control in one of the two sum arrays, or -1 for an id that is not in it.
// The button for the total is in neither, and OnStageSum uses that to recognise it.
int SumIndex(const int (&ids)[kContractSums], UINT id) {
  for (int i = 0; i < kContractSums; ++i)
    if (ids[i] == static_cast<int>(id)) return i;
  return -1;
}

// Midnight of the current day, the same form TakeDate gives to picked dates, so stored dates carry
// no time of day.
CTime Today() {
  const CTime now = CTime::GetCurrentTime();
  return CTime(now.GetYear(), now.GetMonth(), now.GetDay(), 0, 0, 0);
}

}  // namespace dlg_contract

// A range entry delivers every id between its two ends, wanted or not. The range handlers
// therefore check the id themselves, by table, array or switch, and ignore one they don't know. A
// control renumbered out of its range would silently stop being heard.
BEGIN_MESSAGE_MAP(CDlg_Contract, CDialog)
  ON_CBN_SELCHANGE(IDC_DC_TYPE, &CDlg_Contract::OnTypeChanged)
  ON_CBN_SELCHANGE(IDC_DC_STAGE, &CDlg_Contract::OnStageChanged)
  ON_EN_CHANGE(IDC_DC_NOM, &CDlg_Contract::OnNumberChanged)
  ON_EN_CHANGE(IDC_DC_PC, &CDlg_Contract::OnSubdivisionChanged)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_DC_DATE, &CDlg_Contract::OnDateChanged)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_DC_PROXY_DATE, &CDlg_Contract::OnProxyDateChanged)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_DC_ECP_DATE, &CDlg_Contract::OnEcpDateChanged)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_DC_DEADLINE, &CDlg_Contract::OnDeadlineChanged)
  ON_BN_CLICKED(IDC_DC_PROXY, &CDlg_Contract::OnChkProxy)
  ON_BN_CLICKED(IDC_DC_ECP, &CDlg_Contract::OnChkEcp)
  ON_BN_CLICKED(IDC_DC_HAS_DEADLINE, &CDlg_Contract::OnChkDeadline)
  ON_BN_CLICKED(IDC_DC_NO_CONTRACT, &CDlg_Contract::OnChkNoContract)
  ON_BN_CLICKED(IDC_DC_EDO, &CDlg_Contract::OnChkEdo)
  ON_BN_CLICKED(IDC_DC_FIND_BANK, &CDlg_Contract::OnBtnFindBank)
  ON_BN_CLICKED(IDC_DC_PICK_POSITION, &CDlg_Contract::OnBtnPickPosition)
  ON_BN_CLICKED(IDC_DC_PICK_BASIS, &CDlg_Contract::OnBtnPickBasis)
  ON_BN_CLICKED(IDC_DC_PICK_OTV, &CDlg_Contract::OnBtnPickExecutor)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_DC_COPY_ORG, IDC_DC_COPY_UR, &CDlg_Contract::OnCopyButton)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_DC_BTN_S1, IDC_DC_BTN_S3R, &CDlg_Contract::OnStageSum)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_DC_ORG, IDC_DC_ECP_NO, &CDlg_Contract::OnTextChanged)
  ON_EN_CHANGE(IDC_DC_NOTE, &CDlg_Contract::OnNoteChanged)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_DC_S1, IDC_DC_S3A, &CDlg_Contract::OnSumChanged)
END_MESSAGE_MAP()

CDlg_Contract::CDlg_Contract() : CDialog(IDD_CONTRACT, nullptr) {}

// Ties the control members to their windows. The base OnInitDialog gets here, which is why
// OnInitDialog calls it before it touches m_Type, m_Stage or a picker.
void CDlg_Contract::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_DC_TYPE, m_Type);
  DDX_Control(dx, IDC_DC_STAGE, m_Stage);
  DDX_Control(dx, IDC_DC_DATE, m_Date);
  DDX_Control(dx, IDC_DC_PROXY_DATE, m_ProxyDate);
  DDX_Control(dx, IDC_DC_ECP_DATE, m_EcpDate);
  DDX_Control(dx, IDC_DC_DEADLINE, m_Deadline);
  DDX_Control(dx, IDC_DC_NOM, m_Nom);
  DDX_Control(dx, IDC_DC_PC, m_Pc);
  DDX_Control(dx, IDC_DC_ADMIN, m_Admin);
  DDX_Control(dx, IDOK, m_btnOK);
  DDX_Control(dx, IDCANCEL, m_btnCancel);
}

BOOL CDlg_Contract::OnInitDialog() {
  CDialog::OnInitDialog();
  // Both lists must be loaded and put into the combo boxes before ShowContract selects rows in
  // them. The stages are loaded only when dog_etap_v is still empty.
  LoadContractTypes();
  for (const ContractType& type : dogovor_type_v) m_Type.AddString(type.n);
  if (dog_etap_v.empty()) LoadDogEtap();
  CString text;
  for (const _SPR_ITEM& stage : dog_etap_v) {
    text.Format("%ld. %s", static_cast<long>(stage.I), stage.N.GetString());
    m_Stage.AddString(text);
  }
  PrepareDatePickers({&m_Date, &m_ProxyDate, &m_EcpDate, &m_Deadline});
  // The KPP, the BIK and the accounts take no more than their length as typed; longer
  // stored ones show whole.
  for (const dlg_contract::TextField& field : dlg_contract::kTexts)
    if (field.limit > 0) static_cast<CEdit*>(GetDlgItem(field.id))->SetLimitText(static_cast<UINT>(field.limit));
  // Without a contract this shows a message and returns with the fields unfilled, and the window
  // still opens; the handlers and OnOK then have to stand a null p_DOG.
  ShowContract();
  LookOkCancel(m_btnOK, m_btnCancel);
  LookAdminLabel(m_Admin);
  b_admin = 0;
  ApplyAdminMode();
  return TRUE;
}

// Null when there is no contract or its type is not in the list, so callers test the result. The
// pointer leads into dogovor_type_v and holds only while that vector stays unchanged.
const ContractType* CDlg_Contract::Type() const {
  const int k = p_DOG ? FindContractType(p_DOG->type) : -1;
  return k < 0 ? nullptr : &dogovor_type_v[static_cast<size_t>(k)];
}

void CDlg_Contract::ShowItem(int id, bool shown) {
  CWnd* control = GetDlgItem(id);
  control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
  control->Invalidate();
}

// Tells a user's change from the program's own: SetDlgItemText raises EN_CHANGE too, and without
// this test filling the window would mark the contract as changed. It is also false without a
// contract, so a handler that has passed it may use p_DOG freely.
bool CDlg_Contract::Focused(int id) const { return p_DOG && CWnd::GetFocus() == GetDlgItem(id); }

void CDlg_Contract::ShowContract() {
  using namespace dlg_contract;
  if (!p_DOG) {
    AfxMessageBox(kNoData);
    return;
  }
  _DOG_REC& dog = *p_DOG;
  SetDlgItemText(IDC_DC_OTV, dog.otv);
  const ContractType* type = Type();
  SetDlgItemText(IDC_DC_SUFFIX, type ? type->s : CString("--"));
  m_Date.SetTime(dog.data);
  // An unknown type gives a negative index. The user is told, and the combo box is left with no
  // row selected.
  const int k = FindContractType(dog.type);
  if (k < 0) AfxMessageBox("Не определен тип договора!");
  m_Type.SetCurSel(k);
  SetDlgItemText(IDC_DC_INN, ShownInn(m_strInn));
  CheckDlgButton(IDC_DC_PROXY, dog.d ? BST_CHECKED : BST_UNCHECKED);
  // The date is shown only when its flag is set; otherwise the picker keeps its own value and the
  // record's date is not read. The same goes for the other proxy and for the deadline.
  if (dog.d) m_ProxyDate.SetTime(dog.dd);
  CheckDlgButton(IDC_DC_ECP, dog.ed ? BST_CHECKED : BST_UNCHECKED);
  if (dog.ed) m_EcpDate.SetTime(dog.edd);
  CheckDlgButton(IDC_DC_HAS_DEADLINE, dog.s ? BST_CHECKED : BST_UNCHECKED);
  if (dog.s) m_Deadline.SetTime(dog.ds);
  SetDlgItemText(IDC_DC_NOM, dog.nom <= 0 ? CString("-") : FormatNumber(dog.nom));
  if (b_new) {
    // A new contract takes the client's details where it has none.
    for (UINT id : {IDC_DC_COPY_ORG, IDC_DC_COPY_HEAD, IDC_DC_COPY_PHONE, IDC_DC_COPY_KPP, IDC_DC_COPY_FACT,
                    IDC_DC_COPY_UR}) {
      const bool empty = (id == IDC_DC_COPY_ORG && dog.org_name.IsEmpty()) ||
                         (id == IDC_DC_COPY_HEAD && dog.org_ruk_name_ip.IsEmpty()) ||
                         (id == IDC_DC_COPY_PHONE && dog.phone.IsEmpty()) ||
                         (id == IDC_DC_COPY_KPP && dog.kpp.IsEmpty()) ||
                         (id == IDC_DC_COPY_FACT && dog.org_fact_adr.IsEmpty()) ||
                         (id == IDC_DC_COPY_UR && dog.org_ur_adr.IsEmpty());
      // The button's handler does the copying, so a filled field and a pressed button give the
      // same value. p_SITE is tested first because the handler would otherwise show its no-data
      // message for each empty field.
      if (empty && p_SITE) OnCopyButton(id);
    }
    // The defaults for basis and position are the entries found for 1 in their lists. They fill
    // only an empty field, and when the entry is missing the field stays empty.
    const int basis = FindIdNameItem(1, deistv_v);
    if (dog.org_ruk_osn.IsEmpty() && basis >= 0) dog.org_ruk_osn = deistv_v[static_cast<size_t>(basis)].nr;
    const int position = FindIdNameItem(1, dolgn_v);
    if (dog.org_ruk_dol.IsEmpty() && position >= 0) dog.org_ruk_dol = dolgn_v[static_cast<size_t>(position)].nr;
    // A new contract counts as changed from the start: OK goes on to save it even if nothing was
    // typed, and Cancel asks before dropping it.
    b_changed = 1;
  } else {
    // The date as stored, kept for the year check in OnOK. Type and number are locked just below
    // for a contract that already exists.
    orig_data = dog.data;
    m_Type.EnableWindow(FALSE);
    m_Nom.SetReadOnly(TRUE);
  }
  m_Stage.SetCurSel(dog.cpl);
  // This comes after the defaults for a new contract, because the basis and position defaults were
  // put into the record only and reach their edits here.
  for (const TextField& text : kTexts) SetDlgItemText(text.id, text.field.Of(dog));
  CString pc;
  pc.Format("%ld", static_cast<long>(dog.pc));
  SetDlgItemText(IDC_DC_PC, pc);
  UpdateStageLayout();
  UpdateDeadlineControls();
  UpdateProxyControls();
  UpdateEcpProxyControls();
}

// Adds up the record's sums, not the edits' texts, so a sum refused while typing leaves the total
// at the last accepted values. The caller must make sure that p_DOG is set.
void CDlg_Contract::ShowTotal() { SetDlgItemText(IDC_DC_TOTAL, FormatMoney(ContractSumTotal(*p_DOG))); }

void CDlg_Contract::UpdateStageLayout() {
  using namespace dlg_contract;
  // Everything is hidden first, then only what the scheme asks for is shown. After a change from a
  // type with seven sums to one with three, none of the other four stays visible.
  for (int i = 0; i < kContractSums; ++i) {
    ShowItem(kSumEdits[i], false);
    ShowItem(kSumButtons[i], false);
  }
  ShowItem(IDC_DC_TOTAL, false);
  ShowItem(IDC_DC_BTN_TOTAL, false);
  CheckDlgButton(IDC_DC_NO_CONTRACT, p_DOG->nhd != 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_DC_EDO, p_DOG->EDO != 0 ? BST_CHECKED : BST_UNCHECKED);
  // With an unknown type, or one whose oe is 0, the sums, their buttons and the total all stay
  // hidden.
  if (!Type() || Type()->oe == 0) return;
  const StageScheme scheme = ApplyStageScheme(*p_DOG);
  for (int i = 0; i < kContractSums; ++i) {
    if (!scheme.shown[i]) continue;
    ShowItem(kSumEdits[i], true);
    ShowItem(kSumButtons[i], true);
    SetDlgItemText(kSumEdits[i], FormatMoney(ContractSum(*p_DOG, i)));
  }
  ShowItem(IDC_DC_TOTAL, scheme.total);
  ShowItem(IDC_DC_BTN_TOTAL, scheme.total);
  ShowTotal();
}

// The box is offered only when the type has text in tmpl_dov; the date and number also need d to
// be set. Hiding changes nothing in the record: d, dd and dn keep their values when the type
// changes.
void CDlg_Contract::UpdateProxyControls() {
  const ContractType* type = Type();
  const bool offered = type && !type->tmpl_dov.IsEmpty();
  ShowItem(IDC_DC_PROXY, offered);
  ShowItem(IDC_DC_PROXY_DATE, offered && p_DOG->d);
  ShowItem(IDC_DC_PROXY_NO, offered && p_DOG->d);
}

// The same rule for the other proxy, with tmpl_dov_ecp and ed; the two are independent, so a type
// may offer both, one or neither.
void CDlg_Contract::UpdateEcpProxyControls() {
  const ContractType* type = Type();
  const bool offered = type && !type->tmpl_dov_ecp.IsEmpty();
  ShowItem(IDC_DC_ECP, offered);
  ShowItem(IDC_DC_ECP_DATE, offered && p_DOG->ed);
  ShowItem(IDC_DC_ECP_NO, offered && p_DOG->ed);
}

void CDlg_Contract::UpdateDeadlineControls() { ShowItem(IDC_DC_DEADLINE, p_DOG->s != 0); }

void CDlg_Contract::OnTypeChanged() {
  if (!p_DOG) return;
  if (Focused(IDC_DC_TYPE)) {
    const int index = m_Type.GetCurSel();
    if (index < 0 || index >= static_cast<int>(dogovor_type_v.size())) {
      AfxMessageBox("Не определен тип договора!");
      return;
    }
    const ContractType& type = dogovor_type_v[static_cast<size_t>(index)];
    p_DOG->type = type.i;
    // The group has to be set from the new type before it is read two lines down. There a new
    // contract of group 10 gets nhd 2 and any other group 0, while an existing contract keeps its
    // nhd. UpdateStageLayout then brings the check box in line.
    p_DOG->SetGroupFromType();
    SetDlgItemText(IDC_DC_SUFFIX, type.s);
    if (b_new) p_DOG->nhd = p_DOG->group == 10 ? 2 : 0;
    b_changed = 1;
  }
  UpdateStageLayout();
  UpdateProxyControls();
  UpdateEcpProxyControls();
}

void CDlg_Contract::OnStageChanged() {
  if (!Focused(IDC_DC_STAGE)) return;
  const int index = m_Stage.GetCurSel();
  // GetCurSel gives -1 when no row is selected, so the index is tested before it is stored as cpl.
  if (index < 0 || index >= static_cast<int>(dog_etap_v.size())) {
    AfxMessageBox("Ошибка позиционирования в векторе!");
    return;
  }
  p_DOG->cpl = index;
  b_changed = 1;
}

void CDlg_Contract::OnNumberChanged() {
  if (!Focused(IDC_DC_NOM)) return;
  CString text;
  m_Nom.GetWindowText(text);
  // The text "125" gives 125; an empty text gives 0, which ShowContract would show as "-".
  p_DOG->nom = static_cast<int32_t>(std::strtol(text, nullptr, 10));
  b_changed = 1;
}

void CDlg_Contract::OnSubdivisionChanged() {
  // The field is read-only outside the administrator mode, and the mode is tested here as well, so
  // pc changes only while b_admin is on.
  if (!Focused(IDC_DC_PC) || !b_admin) return;
  CString text;
  m_Pc.GetWindowText(text);
  p_DOG->pc = static_cast<int32_t>(std::strtol(text, nullptr, 10));
  b_changed = 1;
}

// Stores a picked day at midnight: 5 March 14:30 becomes 5 March 00:00. Without the focus on the
// picker the field and b_changed stay as they were and the result is false.
bool CDlg_Contract::TakeDate(CDateTimeCtrl& picker, int id, CTime& field) {
  if (!Focused(id)) return false;
  CTime day;
  picker.GetTime(day);
  field = CTime(day.GetYear(), day.GetMonth(), day.GetDay(), 0, 0, 0);
  b_changed = 1;
  return true;
}

void CDlg_Contract::OnDateChanged(NMHDR*, LRESULT*) { TakeDate(m_Date, IDC_DC_DATE, p_DOG->data); }
void CDlg_Contract::OnProxyDateChanged(NMHDR*, LRESULT*) { TakeDate(m_ProxyDate, IDC_DC_PROXY_DATE, p_DOG->dd); }
void CDlg_Contract::OnEcpDateChanged(NMHDR*, LRESULT*) { TakeDate(m_EcpDate, IDC_DC_ECP_DATE, p_DOG->edd); }
void CDlg_Contract::OnDeadlineChanged(NMHDR*, LRESULT*) { TakeDate(m_Deadline, IDC_DC_DEADLINE, p_DOG->ds); }

void CDlg_Contract::OnTextChanged(UINT id) {
  if (!Focused(static_cast<int>(id))) return;
  for (const dlg_contract::TextField& text : dlg_contract::kTexts) {
    // Ids inside the range that have no row in the table match nothing and change nothing.
    if (text.id != static_cast<int>(id)) continue;
    CString typed;
    GetDlgItemText(text.id, typed);
    text.field.Set(*p_DOG, typed);
    b_changed = 1;
  }
}

// The note has its own entry in the message map, and passing its id on lets it share the table.
void CDlg_Contract::OnNoteChanged() { OnTextChanged(IDC_DC_NOTE); }

void CDlg_Contract::OnSumChanged(UINT id) {
  const int index = dlg_contract::SumIndex(dlg_contract::kSumEdits, id);
  if (index < 0 || !Focused(static_cast<int>(id))) return;
  CString text;
  GetDlgItemText(static_cast<int>(id), text);
  double typed = 0.0;
  // ReadContractSum returns null for a readable sum and the words of refusal otherwise. A refused
  // text leaves the record alone; it is remembered along with the last accepted sum, and OnOK
  // speaks of it. The next readable text withdraws the refusal.
  if (const char* refusal = ReadContractSum(text, typed)) {
    m_refused.Refuse(static_cast<int>(id), refusal, FormatMoney(ContractSum(*p_DOG, index)));
    return;
  }
  m_refused.Accept(static_cast<int>(id));
  // ContractSum gives a reference into the record, so this assignment changes the contract itself.
  // The total must be shown after it.
  ContractSum(*p_DOG, index) = typed;
  b_changed = 1;
  ShowTotal();
}

void CDlg_Contract::OnStageSum(UINT id) {
  if (!p_DOG) return;
  const int index = dlg_contract::SumIndex(dlg_contract::kSumButtons, id);
  // An index of -1 is right for the total's button alone; any other unknown id is dropped before
  // the question is asked.
  if (index < 0 && id != IDC_DC_BTN_TOTAL) return;
  if (AfxMessageBox("Ввести платежный документ?", MB_YESNO) != IDYES) return;
  // The sum is set before OnOK because OnOK may close the window at once. If nothing was changed
  // the result is IDCANCEL, yet pay_sum stays in the record; only OnCancel sets it back to zero.
  p_DOG->pay_sum = index < 0 ? ContractSumTotal(*p_DOG) : ContractSum(*p_DOG, index);
  OnOK();
}

void CDlg_Contract::OnChkProxy() {
  if (!Focused(IDC_DC_PROXY)) return;
  p_DOG->d = IsDlgButtonChecked(IDC_DC_PROXY) ? 1 : 0;
  if (p_DOG->d) {
    // Ticking the box starts from today's date, even if dd held an earlier one. Unticking clears
    // only the flag and leaves dd and dn.
    p_DOG->dd = dlg_contract::Today();
    m_ProxyDate.SetTime(p_DOG->dd);
  }
  b_changed = 1;
  UpdateProxyControls();
}

void CDlg_Contract::OnChkEcp() {
  if (!p_DOG) return;
  // The proxy's number is built from the contract's number, so a contract with number 0 can't have
  // one yet. The box has already ticked itself by the time of the click and has to be unticked by
  // hand.
  if (p_DOG->nom == 0) {
    AfxMessageBox("Сохраните договор, а затем вводите доверенность.");
    CheckDlgButton(IDC_DC_ECP, BST_UNCHECKED);
    return;
  }
  if (!Focused(IDC_DC_ECP)) return;
  p_DOG->ed = IsDlgButtonChecked(IDC_DC_ECP) ? 1 : 0;
  if (p_DOG->ed) {
    p_DOG->edd = dlg_contract::Today();
    m_EcpDate.SetTime(p_DOG->edd);
    // The number is made anew at each ticking, replacing what was typed before: if FormatDocNumber
    // gives 12, edn becomes "12-ЭЦП". It remains editable afterwards through the text table.
    p_DOG->edn = FormatDocNumber(p_DOG->type, p_DOG->nom, p_DOG->ps) + "-ЭЦП";
    SetDlgItemText(IDC_DC_ECP_NO, p_DOG->edn.GetString());
  }
  b_changed = 1;
  UpdateEcpProxyControls();
}

void CDlg_Contract::OnChkDeadline() {
  if (!Focused(IDC_DC_HAS_DEADLINE)) return;
  p_DOG->s = IsDlgButtonChecked(IDC_DC_HAS_DEADLINE) ? 1 : 0;
  if (p_DOG->s) {
    // As with the proxies, ticking puts today into the record and the picker together, so the two
    // agree even if the user never touches the picker.
    p_DOG->ds = dlg_contract::Today();
    m_Deadline.SetTime(p_DOG->ds);
  }
  b_changed = 1;
  UpdateDeadlineControls();
}

void CDlg_Contract::OnChkNoContract() {
  if (!Focused(IDC_DC_NO_CONTRACT)) return;
  // The box stores only 2 or 0, but UpdateStageLayout ticks it for any value other than 0. A
  // stored 1 shows as ticked, and after unticking and ticking again it is 2.
  p_DOG->nhd = IsDlgButtonChecked(IDC_DC_NO_CONTRACT) ? 2 : 0;
  b_changed = 1;
}

void CDlg_Contract::OnChkEdo() {
  if (!Focused(IDC_DC_EDO)) return;
  p_DOG->EDO = IsDlgButtonChecked(IDC_DC_EDO) ? 1 : 0;
  b_changed = 1;
}

void CDlg_Contract::OnBtnFindBank() {
  if (!p_DOG) {
    AfxMessageBox(dlg_contract::kNoData);
    return;
  }
  // When this fails the window keeps its bank name and correspondent account, and the contract is
  // not marked as changed.
  if (!FillBankFromDirectory(*p_DOG)) return;
  SetDlgItemText(IDC_DC_BANK, p_DOG->org_bank.GetString());
  SetDlgItemText(IDC_DC_KSH, p_DOG->org_ksh.GetString());
  b_changed = 1;
}

// Serves both the copy buttons and the filling of a new contract. The record is written directly
// here, because the change notification of the edit is ignored while the focus is elsewhere.
void CDlg_Contract::OnCopyButton(UINT id) {
  if (!p_DOG || !p_SITE) {
    AfxMessageBox(dlg_contract::kNoData);
    return;
  }
  _DOG_REC& dog = *p_DOG;
  switch (id) {
    case IDC_DC_COPY_ORG:
      dog.org_name = FormSob_ToShort(p_SITE->YN);
      SetDlgItemText(IDC_DC_ORG, dog.org_name);
      break;
    case IDC_DC_COPY_HEAD:
      // One formatted name goes into both the ip and the rp field; the user can then alter either
      // edit on its own.
      dog.org_ruk_name_ip = dog.org_ruk_name_rp = FormatInitials(p_SITE->YR, 0);
      SetDlgItemText(IDC_DC_NAME_IP, dog.org_ruk_name_ip.GetString());
      SetDlgItemText(IDC_DC_NAME_RP, dog.org_ruk_name_rp.GetString());
      break;
    case IDC_DC_COPY_PHONE:
      dog.phone = p_SITE->T;
      SetDlgItemText(IDC_DC_PHONE, dog.phone.GetString());
      break;
    case IDC_DC_COPY_KPP:
      dog.kpp = p_SITE->K;
      SetDlgItemText(IDC_DC_KPP, dog.kpp.GetString());
      break;
    case IDC_DC_COPY_FACT:
      dog.org_fact_adr = p_SITE->A;
      SetDlgItemText(IDC_DC_FACT_ADR, dog.org_fact_adr.GetString());
      break;
    case IDC_DC_COPY_UR:
      dog.org_ur_adr = p_SITE->YA;
      SetDlgItemText(IDC_DC_UR_ADR, dog.org_ur_adr.GetString());
      break;
    default:
      // Returning here skips the line that marks the contract as changed, since nothing was
      // copied.
      return;
  }
  b_changed = 1;
}

void CDlg_Contract::OnBtnPickPosition() {
  if (!p_DOG) return;
  const int chosen = ChooseFromList(this, dolgn_v);
  // A negative result means no choice was made, and the old text stays. The basis and executor
  // buttons follow the same rule.
  if (chosen < 0) return;
  p_DOG->org_ruk_dol = dolgn_v[static_cast<size_t>(chosen)].nr;
  SetDlgItemText(IDC_DC_POSITION, p_DOG->org_ruk_dol.GetString());
  b_changed = 1;
}

void CDlg_Contract::OnBtnPickBasis() {
  if (!p_DOG) return;
  const int chosen = ChooseFromList(this, deistv_v);
  if (chosen < 0) return;
  p_DOG->org_ruk_osn = deistv_v[static_cast<size_t>(chosen)].nr;
  SetDlgItemText(IDC_DC_BASIS, p_DOG->org_ruk_osn.GetString());
  b_changed = 1;
}

void CDlg_Contract::OnBtnPickExecutor() {
  if (!p_DOG) return;
  // The list is kept in a local variable because the chosen index is valid for exactly this list,
  // which is read twice below.
  const std::vector<_ID_NAME_ITEM> users = UserItems();
  const int chosen = ChooseFromList(this, users);
  if (chosen < 0) return;
  p_DOG->otv = users[static_cast<size_t>(chosen)].nr;
  // otv and iotv come from the same entry and must be set together, or the shown name and the
  // stored id would point to different users.
  p_DOG->iotv = users[static_cast<size_t>(chosen)].i;
  SetDlgItemText(IDC_DC_OTV, p_DOG->otv);
  b_changed = 1;
}

BOOL CDlg_Contract::PreTranslateMessage(MSG* msg) {
  // Enter is the focused control's, but in an edit it presses the default button.
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN && !IsEnterInEdit(msg)) return FALSE;
  // The key is not swallowed: after the switch the message still goes on to the base class.
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_F12) ToggleAdminMode();
  return CDialog::PreTranslateMessage(msg);
}

void CDlg_Contract::ToggleAdminMode() {
  // Open to the administrator only, whatever the keys.
  if (!p_USER || p_USER->rol != ROLE_ADMIN) return;
  b_admin = b_admin ? 0 : 1;
  // Leaving the mode restores the ordinary state in one place. Entering it unlocks the executor,
  // the date and the subdivision number; the type and number of an existing contract stay locked.
  if (!b_admin) {
    ApplyAdminMode();
    return;
  }
  m_Admin.ShowWindow(SW_SHOW);
  GetDlgItem(IDC_DC_PICK_OTV)->EnableWindow(TRUE);
  m_Date.EnableWindow(TRUE);
  m_Pc.SetReadOnly(FALSE);
}

// The ordinary state: the date and the executor can be changed only in a new contract, the
// subdivision number not at all. It depends on b_new, so that has to be set before the window
// opens.
void CDlg_Contract::ApplyAdminMode() {
  m_Admin.ShowWindow(SW_HIDE);
  GetDlgItem(IDC_DC_PICK_OTV)->EnableWindow(b_new ? TRUE : FALSE);
  m_Date.EnableWindow(b_new ? TRUE : FALSE);
  m_Pc.SetReadOnly(TRUE);
}

void CDlg_Contract::OnOK() {
  if (!p_DOG) {
    AfxMessageBox(dlg_contract::kNoData);
    return;
  }
  // Refused sums come first, since such an edit shows a text that the record doesn't hold.
  if (!m_refused.Say(*this)) return;
  // An unchanged contract closes with IDCANCEL, so the opener sees nothing to save. A new contract
  // doesn't end here, as ShowContract has marked it changed.
  if (!b_changed) {
    EndDialog(IDCANCEL);
    return;
  }
  // Moving an existing contract from 28 December 2023 to 10 January 2024 is refused and the old
  // date comes back; moving it to 1 November 2023 passes. The window stays open so that the user
  // sees the restored date.
  if (!b_new && p_DOG->data.GetYear() != orig_data.GetYear()) {
    AfxMessageBox("Год договора можно изменять только при вводе нового договора!\n\nВозвращяется прежнее значение "
                  "даты заключения договора!");
    p_DOG->data = orig_data;
    m_Date.SetTime(orig_data);
    return;
  }
  if (AfxMessageBox("Записать сведения о договоре?", MB_YESNO) != IDYES) return;
  dog_nom_req = {p_DOG->nom, p_DOG->type, p_DOG->group, p_DOG->pc, static_cast<uint16_t>(p_DOG->data.GetYear()),
                 p_DOG->inn};
  // An existing contract keeps its number and no new one is requested.
  if (!b_new) {
    OnNumberAssigned(p_DOG->nom);
    return;
  }
  const int32_t number = RequestContractNumber(dog_nom_req, m_Numbers, p_USER ? p_USER->name.GetString() : "");
  // A result of 0 or less means no number was obtained: the window stays open with the user's
  // entries, and OK can be pressed again.
  if (number > 0) OnNumberAssigned(number);
}

// Both ways to a successful OK end here, so the record holds its final number before the opener
// sees IDOK.
void CDlg_Contract::OnNumberAssigned(int32_t number) {
  p_DOG->nom = number;
  EndDialog(IDOK);
}

void CDlg_Contract::OnCancel() {
  // Answering no keeps the window open. Answering yes doesn't bring the old values back: the
  // handlers have already written into *p_DOG, and IDCANCEL is what tells the opener not to save.
  if (b_changed && AfxMessageBox("Данные изменены!\n\nВыйти без сохранения?", MB_YESNO) != IDYES) return;
  // Clears a sum that a stage button may have left, so a cancelled window asks for no payment
  // document.
  if (p_DOG) p_DOG->pay_sum = 0.0;
  EndDialog(IDCANCEL);
}
