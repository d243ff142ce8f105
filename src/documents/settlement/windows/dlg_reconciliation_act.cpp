/*
 * Edits one reconciliation act: the controls are filled from m_doc, and each change by the user is
 * written straight back to it and marked with MarkChanged. Recompute derives the settlement from
 * the payer key, the period guess flag and the three code filters, so whatever changes one of
 * these must call it and then _fillControls. The four lists form a chain from year to quarter to
 * municipality to KBK, in which selecting a row in one fills the next through the selection
 * notification. The position in the chain is kept in m_nYear, m_nQuarter and m_strOktmo. The
 * change handlers ask Acts first, because filling a control from code can raise the same
 * notification as typing.
 */
#include "documents/settlement/windows/dlg_reconciliation_act.h"

#include <cstdlib>

#include "common/number_format.h"
#include "common/text_utils.h"
#include "payments/c_org.h"
#include "platform/ui_services.h"
#include "platform/win/combo_box.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "ui/list_window.h"
#include "ui/number_fields.h"

namespace dlg_reconciliation_act {

const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
const DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
const DWORD kDigits = kEdit | ES_NUMBER;
const DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
const DWORD kDrop = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
const DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP;
const DWORD kListStyle = 0x961;  // grid lines, full-row select, one-click activate, flat bars, hot underline

// Registered while the program's static data is initialised, so the template is there before a
// window is constructed. The four lists for the start of accruals and payments are disabled: they
// show what the settlement found and have no handler.
const bool registered = RegisterDialogTemplate(DialogTemplate{
    IDD_RECONCILIATION_ACT, "Акт сверки", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 490,
    336, "MS Sans Serif", 8,
    {
        {-1, "STATIC", "Дата документа", SS_LEFT, 7, 9, 62, 8},
        {IDC_RA_DATE, "SysDateTimePick32", "", DTS_SHORTDATEFORMAT | WS_TABSTOP, 72, 7, 60, 12},
        {-1, "STATIC", "Исполнитель", SS_RIGHT, 135, 9, 46, 8},
        {IDC_RA_EXECUTOR, "EDIT", "", kEdit | ES_READONLY, 183, 7, 150, 12},
        {IDC_RA_PICK_EXECUTOR, "BUTTON", "...", kButton, 336, 7, 16, 12},
        {IDC_RA_ORG_BTN, "BUTTON", "Организация ->", kButton, 7, 23, 62, 12},
        {IDC_RA_ORG, "EDIT", "", kEdit, 72, 23, 280, 12},
        {IDC_RA_ADDR_BTN, "BUTTON", "Адрес ->", kButton, 7, 39, 62, 12},
        {IDC_RA_ADDR, "EDIT", "", kEdit, 72, 39, 280, 12},
        {IDOK, "BUTTON", "Сохранить", kButton | BS_DEFPUSHBUTTON, 416, 7, 67, 20},
        {IDCANCEL, "BUTTON", "Закрыть", kButton, 416, 31, 67, 20},
        {-1, "STATIC", "История начисления с: год", SS_LEFT, 7, 59, 100, 8},
        {IDC_RA_ACCR_YEAR, "COMBOBOX", "", kDrop | WS_DISABLED, 110, 57, 40, 120},
        {-1, "STATIC", "кв", SS_CENTER, 152, 59, 10, 8},
        {IDC_RA_ACCR_QUARTER, "COMBOBOX", "", kDrop | WS_DISABLED, 164, 57, 26, 60},
        {-1, "STATIC", "История исполнения с: год", SS_RIGHT, 196, 59, 104, 8},
        {IDC_RA_PAY_YEAR, "COMBOBOX", "", kDrop | WS_DISABLED, 303, 57, 40, 120},
        {-1, "STATIC", "кв", SS_CENTER, 345, 59, 10, 8},
        {IDC_RA_PAY_QUARTER, "COMBOBOX", "", kDrop | WS_DISABLED, 357, 57, 26, 60},
        {-1, "STATIC", "Акт сверки с: год", SS_LEFT, 7, 76, 100, 8},
        {IDC_RA_FROM_YEAR, "COMBOBOX", "", kDrop, 110, 74, 40, 120},
        {-1, "STATIC", "кв", SS_CENTER, 152, 76, 10, 8},
        {IDC_RA_FROM_QUARTER, "COMBOBOX", "", kDrop, 164, 74, 26, 60},
        {-1, "STATIC", "по:", SS_RIGHT, 196, 76, 104, 8},
        {IDC_RA_TO_YEAR, "COMBOBOX", "", kDrop, 303, 74, 40, 120},
        {-1, "STATIC", "кв", SS_CENTER, 345, 76, 10, 8},
        {IDC_RA_TO_QUARTER, "COMBOBOX", "", kDrop, 357, 74, 26, 60},
        {IDC_RA_GUESS, "BUTTON", "Предположение периода платежа", kCheck, 7, 93, 142, 10},
        {-1, "STATIC", "Уровень отчета", SS_RIGHT, 150, 94, 58, 8},
        {IDC_RA_LEVEL, "COMBOBOX", "", kDrop, 211, 92, 62, 60},
        {-1, "STATIC", "детально:", SS_RIGHT, 276, 94, 38, 8},
        {IDC_RA_DETAIL, "BUTTON", "Акт", kCheck, 317, 93, 30, 10},
        {IDC_RA_TURNOVER, "BUTTON", "Обороты", kCheck, 350, 93, 48, 10},
        {IDC_RA_OPENING, "BUTTON", "Сальдо на начало", kCheck, 7, 110, 76, 10},
        {IDC_RA_DEBIT_LABEL, "STATIC", "дебет", SS_RIGHT, 86, 111, 24, 8},
        {IDC_RA_DEBIT, "EDIT", "", kEdit | ES_RIGHT, 113, 109, 64, 12},
        {IDC_RA_CREDIT_LABEL, "STATIC", "кредит", SS_RIGHT, 182, 111, 28, 8},
        {IDC_RA_CREDIT, "EDIT", "", kEdit | ES_RIGHT, 213, 109, 64, 12},
        {IDC_RA_OKATO_ON, "BUTTON", "окато", kCheck, 7, 127, 34, 10},
        {IDC_RA_OKATO, "EDIT", "", kDigits, 43, 126, 72, 12},
        {IDC_RA_OKATO_PICK, "BUTTON", "...", kButton, 117, 126, 16, 12},
        {IDC_RA_KPP_ON, "BUTTON", "КПП", kCheck, 143, 127, 30, 10},
        {IDC_RA_KPP, "EDIT", "", kDigits, 175, 126, 60, 12},
        {IDC_RA_KPP_PICK, "BUTTON", "...", kButton, 237, 126, 16, 12},
        {IDC_RA_OKTMO_ON, "BUTTON", "ОКТМО", kCheck, 263, 127, 40, 10},
        {IDC_RA_OKTMO, "EDIT", "", kDigits, 305, 126, 72, 12},
        {IDC_RA_OKTMO_PICK, "BUTTON", "...", kButton, 379, 126, 16, 12},
        {IDC_RA_YEARS, "SysListView32", "", kList, 7, 144, 236, 80},
        {IDC_RA_QUARTERS, "SysListView32", "", kList, 247, 144, 236, 80},
        {IDC_RA_MUNICIPALITIES, "SysListView32", "", kList, 7, 228, 476, 48},
        {IDC_RA_KBKS, "SysListView32", "", kList, 7, 280, 476, 49},
    }});

// Adds the fixed columns, then three amount columns sharing equally what is left after amountsFrom
// pixels. The callers pass the sum of their fixed widths plus 18: 80 + 90 + 18 = 188 for the
// municipalities. With amountsFrom 78 and a client width of 378, each amount column gets (378 -
// 78) / 3 = 100. Change amountsFrom together with the fixed widths, or the columns no longer fit.
void Columns(CListCtrl& list, std::initializer_list<std::pair<const char*, int>> fixed, int amountsFrom) {
  CRect client;
  list.GetClientRect(&client);
  const int amount = (client.Width() - amountsFrom) / 3;
  int column = 0;
  for (const auto& [title, width] : fixed) list.InsertColumn(column++, title, LVCFMT_LEFT, width);
  for (const char* title : {"Начислено, руб", "Исполнено, руб", "Сальдо, руб"})
    list.InsertColumn(column++, title, LVCFMT_RIGHT, amount);
  list.SetExtendedStyle(kListStyle);
}

// Only for handlers of SLN_SELECT: the cast holds because that notification carries a
// SelListNotify.
int NotifiedRow(NMHDR* header) { return reinterpret_cast<const SelListNotify*>(header)->newRow; }

}  // namespace dlg_reconciliation_act

// Each row ties a check box, its edit and its pick button to the document field they set, through
// a member pointer, with the message for an empty choice. The filter handlers work from this table
// alone, so the three filters behave alike.
const CDlg_ReconciliationAct::Filter CDlg_ReconciliationAct::kFilters[3] = {
    {IDC_RA_OKTMO_ON, IDC_RA_OKTMO, IDC_RA_OKTMO_PICK, &EnterprisePaymentData::M, "Данные ОКТМО отсутствуют!"},
    {IDC_RA_OKATO_ON, IDC_RA_OKATO, IDC_RA_OKATO_PICK, &EnterprisePaymentData::OKATO, "Данные ОКАТО отсутствуют!"},
    {IDC_RA_KPP_ON, IDC_RA_KPP, IDC_RA_KPP_PICK, &EnterprisePaymentData::KPP, "Данные КПП отсутствуют!"},
};

// The range entries depend on the numeric order of the control ids, so renumbering a control can
// detach it from its handler or send it to a wrong one. The KBK list needs no selection entry, as
// no list hangs below it.
BEGIN_MESSAGE_MAP(CDlg_ReconciliationAct, CSettlementDlg)
  ON_BN_CLICKED(IDC_RA_PICK_EXECUTOR, &CDlg_ReconciliationAct::OnBtnExecutor)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_RA_DATE, &CDlg_ReconciliationAct::OnDateChange)
  ON_EN_CHANGE(IDC_RA_ORG, &CDlg_ReconciliationAct::OnChangeOrg)
  ON_EN_CHANGE(IDC_RA_ADDR, &CDlg_ReconciliationAct::OnChangeAddr)
  ON_BN_CLICKED(IDC_RA_ORG_BTN, &CDlg_ReconciliationAct::OnBtnOrg)
  ON_BN_CLICKED(IDC_RA_ADDR_BTN, &CDlg_ReconciliationAct::OnBtnAddr)
  ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_RA_FROM_QUARTER, IDC_RA_TO_YEAR, &CDlg_ReconciliationAct::OnSelPeriod)
  ON_BN_CLICKED(IDC_RA_GUESS, &CDlg_ReconciliationAct::OnGuess)
  ON_CBN_SELCHANGE(IDC_RA_LEVEL, &CDlg_ReconciliationAct::OnSelLevel)
  ON_BN_CLICKED(IDC_RA_DETAIL, &CDlg_ReconciliationAct::OnDetail)
  ON_BN_CLICKED(IDC_RA_TURNOVER, &CDlg_ReconciliationAct::OnTurnover)
  ON_BN_CLICKED(IDC_RA_OPENING, &CDlg_ReconciliationAct::OnOpening)
  ON_EN_CHANGE(IDC_RA_DEBIT, &CDlg_ReconciliationAct::OnChangeDebit)
  ON_EN_CHANGE(IDC_RA_CREDIT, &CDlg_ReconciliationAct::OnChangeCredit)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_RA_OKATO_ON, IDC_RA_OKTMO_ON, &CDlg_ReconciliationAct::OnFilterBox)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_RA_OKATO, IDC_RA_OKTMO, &CDlg_ReconciliationAct::OnFilterEdit)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_RA_OKATO_PICK, IDC_RA_OKTMO_PICK, &CDlg_ReconciliationAct::OnFilterPick)
  ON_NOTIFY(SLN_SELECT, IDC_RA_YEARS, &CDlg_ReconciliationAct::OnSelectYear)
  ON_NOTIFY(SLN_SELECT, IDC_RA_QUARTERS, &CDlg_ReconciliationAct::OnSelectQuarter)
  ON_NOTIFY(SLN_SELECT, IDC_RA_MUNICIPALITIES, &CDlg_ReconciliationAct::OnSelectMunicipality)
END_MESSAGE_MAP()

CDlg_ReconciliationAct::CDlg_ReconciliationAct(CWnd* parent) : CSettlementDlg(IDD_RECONCILIATION_ACT, parent) {}

// Only attaches the control objects. Field values do not pass through here: _fillControls writes
// them out and the change handlers read them back.
void CDlg_ReconciliationAct::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDOK, m_Save);
  DDX_Control(dx, IDCANCEL, m_Close);
  DDX_Control(dx, IDC_RA_DATE, m_Date);
  DDX_Control(dx, IDC_RA_YEARS, m_Years);
  DDX_Control(dx, IDC_RA_QUARTERS, m_Quarters);
  DDX_Control(dx, IDC_RA_MUNICIPALITIES, m_Municipalities);
  DDX_Control(dx, IDC_RA_KBKS, m_Kbks);
}

// The order matters: the number lists and columns must exist before _fillControls selects and
// fills them, and the settlement must be computed before its results are shown.
BOOL CDlg_ReconciliationAct::OnInitDialog() {
  using namespace dlg_reconciliation_act;
  CSettlementDlg::OnInitDialog();
  const CTime low(1990, 1, 1, 0, 0, 0), high(2038, 1, 1, 0, 0, 0);
  m_Date.SetRange(&low, &high);
  // A key that is not 12 characters long ends the window with IDCANCEL before anything is computed
  // or filled.
  if (m_doc.key.GetLength() != 12) {
    AfxMessageBox("Не верное значение ИНН!", MB_OK);
    EndDialog(IDCANCEL);
    return TRUE;
  }
  SetOkCancelBitmaps(m_Save, m_Close);
  // The first numbers given here, 2000 for years and 1 for quarters, are the ones _fillControls
  // passes to SelectNumber; keep the two in step.
  FillNumbers({IDC_RA_ACCR_YEAR, IDC_RA_PAY_YEAR, IDC_RA_FROM_YEAR, IDC_RA_TO_YEAR}, 2000, 2050);
  FillNumbers({IDC_RA_ACCR_QUARTER, IDC_RA_PAY_QUARTER, IDC_RA_FROM_QUARTER, IDC_RA_TO_QUARTER}, 1, 4);
  auto* level = static_cast<CComboBox*>(GetDlgItem(IDC_RA_LEVEL));
  // The order of the items is part of the stored value: LEV is the item's index plus one, so "3.
  // КБК" at index 2 is LEV 3.
  for (const char* item : {"1. Квартал", "2. ОКАТО", "3. КБК"}) level->AddString(item);
  Columns(m_Years, {{"#", 0}, {"Год", 60}}, 78);
  Columns(m_Quarters, {{"Квартал", 60}}, 78);
  Columns(m_Municipalities, {{"ОКТМО", 80}, {"Район", 90}}, 188);
  Columns(m_Kbks, {{"КБК", 140}, {"Назначение", 80}}, 238);
  Recompute(true);
  // A new act takes its defaults once: later changes of the filters keep what the user set.
  if (m_bNewDoc) {
    OnBtnOrg();
    OnBtnAddr();
    ApplyNewActPeriod(m_doc, now());
  }
  _fillControls();
  // _fillControls leaves the filter controls alone, so a stored code is put into them here. The
  // box is ticked before ShowFilter, which takes the visibility from the box and not from the
  // document.
  for (const Filter& f : kFilters) {
    if (!(m_doc.*f.code).IsEmpty()) {
      SetDlgItemText(f.edit, m_doc.*f.code);
      CheckDlgButton(f.box, BST_CHECKED);
    }
    ShowFilter(f);
  }
  return TRUE;
}

// Recalculates the settlement in m_doc under the current filters and guess flag. The warning about
// payments without a period is asked for on opening and when the guess flag changes; the filter
// handlers pass false, so it does not pop up at each typed character.
void CDlg_ReconciliationAct::Recompute(bool tell) {
  const int undetermined =
      m_doc.settlement.ComputeSettlement(m_doc.key, m_doc.UPP, m_doc.M, m_doc.OKATO, m_doc.KPP, 0, false);
  if (tell && undetermined != 0) AfxMessageBox("Имеются платежи с неопределенным периодом!", MB_OK);
}

// Brings the controls in line with m_doc after a recalculation. It does not touch the filter
// edits, so OnFilterEdit can call it while the user is typing in one of them.
void CDlg_ReconciliationAct::_fillControls() {
  const KbkSummary& s = m_doc.settlement;
  m_Date.SetTime(m_doc.D);
  SetDlgItemText(IDC_RA_EXECUTOR, m_doc.O);
  // A first year of 3000 or more, or a first quarter of 100 or more, counts as no period and is
  // passed on as 0, which is outside the numbers in the lists.
  SelectNumber(IDC_RA_ACCR_YEAR, s.rep_first_year < 3000 ? s.rep_first_year : 0, 2000);
  SelectNumber(IDC_RA_ACCR_QUARTER, s.rep_first_quarter < 100 ? s.rep_first_quarter : 0, 1);
  SelectNumber(IDC_RA_PAY_YEAR, s.pay_first_year < 3000 ? s.pay_first_year : 0, 2000);
  SelectNumber(IDC_RA_PAY_QUARTER, s.pay_first_quarter < 100 ? s.pay_first_quarter : 0, 1);
  // LEV 0 has no item, as its index would be -1. It becomes 2, shown as "2. ОКАТО" at index 1, and
  // this default alone does not mark the document as changed.
  if (m_doc.LEV == 0) m_doc.LEV = 2;
  static_cast<CComboBox*>(GetDlgItem(IDC_RA_LEVEL))->SetCurSel(m_doc.LEV - 1);
  CheckDlgButton(IDC_RA_GUESS, m_doc.UPP != 0 ? BST_CHECKED : BST_UNCHECKED);
  // SOKR is stored the other way round from the box: 0 means ticked, 1 means cleared. OnDetail
  // inverts it in the same way.
  CheckDlgButton(IDC_RA_DETAIL, m_doc.SOKR == 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_RA_TURNOVER, m_doc.DET_OB != 0 ? BST_CHECKED : BST_UNCHECKED);
  SetDlgItemText(IDC_RA_ORG, m_doc.N);
  SetDlgItemText(IDC_RA_ADDR, m_doc.A);
  SelectNumber(IDC_RA_FROM_YEAR, m_doc.S_AY, 2000);
  SelectNumber(IDC_RA_TO_YEAR, m_doc.E_AY, 2000);
  SelectNumber(IDC_RA_FROM_QUARTER, m_doc.S_AK, 1);
  SelectNumber(IDC_RA_TO_QUARTER, m_doc.E_AK, 1);
  // Starts the list chain afresh, so a year or quarter the user had selected is not kept across a
  // recalculation.
  _fillYearList();
  CheckDlgButton(IDC_RA_OPENING, m_doc.HS != 0 ? BST_CHECKED : BST_UNCHECKED);
  ShowOpeningBalance();
}

void CDlg_ReconciliationAct::ShowOpeningBalance() {
  const int show = m_doc.HS != 0 ? SW_SHOW : SW_HIDE;
  for (int id : {IDC_RA_DEBIT_LABEL, IDC_RA_DEBIT, IDC_RA_CREDIT_LABEL, IDC_RA_CREDIT}) {
    GetDlgItem(id)->ShowWindow(show);
    GetDlgItem(id)->Invalidate();
  }
  // With the opening balance off, the sums stay in m_doc and are only hidden; ticking the box
  // again shows them as they were.
  if (m_doc.HS == 0) return;
  SetDlgItemText(IDC_RA_DEBIT, FormatMoney(m_doc.SSD));
  SetDlgItemText(IDC_RA_CREDIT, FormatMoney(m_doc.SSK));
}

void CDlg_ReconciliationAct::ShowFilter(const Filter& f) {
  const int show = IsDlgButtonChecked(f.box) == BST_CHECKED ? SW_SHOW : SW_HIDE;
  GetDlgItem(f.edit)->ShowWindow(show);
  GetDlgItem(f.pick)->ShowWindow(show);
}

// ---- The lists ----

void CDlg_ReconciliationAct::_fillYearList() {
  // All four lists are cleared first: without years there is no selection, and the lower lists
  // would go on showing rows of the previous settlement.
  for (CSelListCtrl* list : {&m_Years, &m_Quarters, &m_Municipalities, &m_Kbks}) list->DeleteAllItems();
  FillList(m_Years, ActYearRows(m_doc.settlement));
  // Selecting the last year is what fills the other lists, by way of OnSelectYear.
  if (m_Years.GetItemCount() > 0) m_Years.SelectItem(m_Years.GetItemCount() - 1);
}

void CDlg_ReconciliationAct::_fillQuarterList() {
  for (CSelListCtrl* list : {&m_Quarters, &m_Municipalities, &m_Kbks}) list->DeleteAllItems();
  // m_nYear is the row number in the year list, so that list must keep the order in which
  // ActQuarterRows counts the years.
  const std::vector<ListRow> rows = ActQuarterRows(m_doc.settlement, m_nYear);
  if (rows.empty()) return;
  FillList(m_Quarters, rows);
  m_Quarters.SelectItem(0);
}

void CDlg_ReconciliationAct::_fillOktmoList() {
  FillList(m_Municipalities, ActOktmoRows(m_doc.settlement, m_nYear, m_nQuarter));
  // Cleared here because the KBK rows belong to a municipality, and with no municipality to select
  // nothing else would remove the old ones.
  m_Kbks.DeleteAllItems();
  if (m_Municipalities.GetItemCount() > 0) m_Municipalities.SelectItem(m_Municipalities.GetItemCount() - 1);
}

void CDlg_ReconciliationAct::_fillKbkList() {
  FillList(m_Kbks, ActKbkRows(m_doc.settlement, m_nYear, m_nQuarter, m_strOktmo));
  if (m_Kbks.GetItemCount() > 0) m_Kbks.SelectItem(0);
}

// Called at each pick, so the codes offered come from the latest settlement and not from one
// computed under earlier filters.
void CDlg_ReconciliationAct::_collectCodes() { m_codes = CollectActCodes(m_doc.settlement); }

void CDlg_ReconciliationAct::OnSelectYear(NMHDR* header, LRESULT* result) {
  *result = 0;
  m_nYear = dlg_reconciliation_act::NotifiedRow(header);
  // The quarter and municipality of the previous year are dropped before the refill, so that no
  // lower list is filled from a mixed selection.
  m_nQuarter = -1;
  m_strOktmo.Empty();
  _fillQuarterList();
}

void CDlg_ReconciliationAct::OnSelectQuarter(NMHDR* header, LRESULT* result) {
  *result = 0;
  m_nQuarter = dlg_reconciliation_act::NotifiedRow(header);
  m_strOktmo.Empty();
  _fillOktmoList();
}

void CDlg_ReconciliationAct::OnSelectMunicipality(NMHDR* header, LRESULT* result) {
  *result = 0;
  // The code is read back from the text of column 0, so the ОКТМО column has to stay first.
  m_strOktmo = m_Municipalities.GetItemText(dlg_reconciliation_act::NotifiedRow(header), 0);
  _fillKbkList();
}

// ---- The fields ----

void CDlg_ReconciliationAct::OnBtnExecutor() { PickExecutor(IDC_RA_EXECUTOR); }

void CDlg_ReconciliationAct::OnDateChange(NMHDR*, LRESULT* result) {
  *result = 0;
  if (!Acts(IDC_RA_DATE)) return;
  m_Date.GetTime(m_doc.D);
  MarkChanged();
}

void CDlg_ReconciliationAct::OnChangeOrg() {
  if (!Acts(IDC_RA_ORG)) return;
  m_doc.N = TrimmedText(IDC_RA_ORG);
  MarkChanged();
}

void CDlg_ReconciliationAct::OnChangeAddr() {
  if (!Acts(IDC_RA_ADDR)) return;
  m_doc.A = TrimmedText(IDC_RA_ADDR);
  MarkChanged();
}

void CDlg_ReconciliationAct::OnBtnOrg() { TakePayerOrganisation(IDC_RA_ORG); }

void CDlg_ReconciliationAct::OnBtnAddr() { TakePayerAddress(IDC_RA_ADDR); }

void CDlg_ReconciliationAct::OnSelPeriod(UINT id) {
  if (!Acts(static_cast<int>(id))) return;
  // The order follows the control ids, quarter before year. Id 1425 gives 1425 - 1423 = 2, the
  // closing quarter E_AK. The message map lets only these four ids in, which keeps the index
  // within 0 to 3.
  int16_t* fields[] = {&m_doc.S_AK, &m_doc.S_AY, &m_doc.E_AK, &m_doc.E_AY};  // 1423 to 1426
  *fields[id - IDC_RA_FROM_QUARTER] = ChosenNumber(static_cast<int>(id));
  MarkChanged();
}

void CDlg_ReconciliationAct::OnGuess() {
  if (!Acts(IDC_RA_GUESS)) return;
  // Set before Recompute, which passes the flag to the calculation; the whole card is then
  // refilled, as any computed figure may differ.
  m_doc.UPP = IsDlgButtonChecked(IDC_RA_GUESS) == BST_CHECKED ? 1 : 0;
  Recompute(true);
  _fillControls();
  MarkChanged();
}

void CDlg_ReconciliationAct::OnSelLevel() {
  if (!Acts(IDC_RA_LEVEL)) return;
  m_doc.LEV = static_cast<int16_t>(static_cast<CComboBox*>(GetDlgItem(IDC_RA_LEVEL))->GetCurSel() + 1);
  MarkChanged();
}

void CDlg_ReconciliationAct::OnDetail() {
  if (!Acts(IDC_RA_DETAIL)) return;
  m_doc.SOKR = IsDlgButtonChecked(IDC_RA_DETAIL) == BST_CHECKED ? 0 : 1;
  MarkChanged();
}

void CDlg_ReconciliationAct::OnTurnover() {
  if (!Acts(IDC_RA_TURNOVER)) return;
  m_doc.DET_OB = IsDlgButtonChecked(IDC_RA_TURNOVER) == BST_CHECKED ? 1 : 0;
  MarkChanged();
}

void CDlg_ReconciliationAct::OnOpening() {
  if (!Acts(IDC_RA_OPENING)) return;
  m_doc.HS = IsDlgButtonChecked(IDC_RA_OPENING) == BST_CHECKED ? 1 : 0;
  MarkChanged();
  ShowOpeningBalance();
}

// A text that is no number leaves the balance as it was; OK then refuses it.
void CDlg_ReconciliationAct::OnChangeDebit() {
  if (!Acts(IDC_RA_DEBIT)) return;
  CString text;
  GetDlgItemText(IDC_RA_DEBIT, text);
  // The document counts as changed even when the text was not read as a sum, so closing without
  // saving still goes through the question.
  ReadMoneyText(text, m_doc.SSD, true);
  MarkChanged();
}

void CDlg_ReconciliationAct::OnChangeCredit() {
  if (!Acts(IDC_RA_CREDIT)) return;
  CString text;
  GetDlgItemText(IDC_RA_CREDIT, text);
  ReadMoneyText(text, m_doc.SSK, true);
  MarkChanged();
}

// ---- The filters ----

const CDlg_ReconciliationAct::Filter* CDlg_ReconciliationAct::FilterOf(int id) {
  // Accepts the id of any of a filter's three controls. An id that lies in a message range but
  // belongs to no filter gives null, and the callers then do nothing.
  for (const Filter& f : kFilters)
    if (f.box == id || f.edit == id || f.pick == id) return &f;
  return nullptr;
}

void CDlg_ReconciliationAct::OnFilterBox(UINT id) {
  const Filter* f = FilterOf(static_cast<int>(id));
  if (f == nullptr || !Acts(f->box)) return;
  if (IsDlgButtonChecked(f->box) == BST_CHECKED) {
    // The result is not needed: after a cancelled pick or an empty choice the code is taken from
    // the edit. Clearing the box empties the document field but not the edit, so ticking it again
    // and cancelling the pick brings the former code back.
    PickCode(*f);
    m_doc.*f->code = TrimmedText(f->edit);
  } else {
    (m_doc.*f->code).Empty();
  }
  ShowFilter(*f);
  Recompute(false);
  _fillControls();
  MarkChanged();
}

void CDlg_ReconciliationAct::OnFilterEdit(UINT id) {
  const Filter* f = FilterOf(static_cast<int>(id));
  if (f == nullptr || !Acts(f->edit)) return;
  // Runs at each change of the text, so an unfinished code is already used as the filter until the
  // rest is typed.
  m_doc.*f->code = TrimmedText(f->edit);
  Recompute(false);
  _fillControls();
  MarkChanged();
}

void CDlg_ReconciliationAct::OnFilterPick(UINT id) {
  const Filter* f = FilterOf(static_cast<int>(id));
  // A pick that was cancelled or had nothing to offer leaves the document as it was, so there is
  // nothing to recalculate or mark.
  if (f == nullptr || !PickCode(*f)) return;
  Recompute(false);
  _fillControls();
  MarkChanged();
}

// Lets the user choose among the codes found in the settlement and writes the choice to both the
// document and the edit. Returns false, with both unchanged, when there are no codes or none is
// chosen. Recalculating is left to the caller.
bool CDlg_ReconciliationAct::PickCode(const Filter& f) {
  _collectCodes();
  const std::vector<CString>& codes =
      f.code == &EnterprisePaymentData::M ? m_codes.oktmo
                                          : (f.code == &EnterprisePaymentData::OKATO ? m_codes.okato : m_codes.kpp);
  if (codes.empty()) {
    AfxMessageBox(f.none, MB_OK);
    return false;
  }
  ListWindow list(this);
  for (size_t i = 0; i < codes.size(); ++i) {
    _ID_NAME_ITEM item;
    item.i = static_cast<int32_t>(i);
    item.ni = codes[i];
    list.m_vItems.push_back(item);
  }
  // The chosen number is used as an index into codes, so the items must be added in the order of
  // codes; it is checked against both bounds first.
  if (list.DoModal() != IDOK || list.m_nChosen < 0 || list.m_nChosen >= static_cast<int>(codes.size())) return false;
  m_doc.*f.code = codes[static_cast<size_t>(list.m_nChosen)];
  SetDlgItemText(f.edit, m_doc.*f.code);
  return true;
}

// ---- Closing ----

void CDlg_ReconciliationAct::OnOK() {
  // An unreadable sum leaves the previous one in m_doc, so saving without this check would store a
  // figure other than the one on the screen.
  if (CheckNumberFields(*this, {{IDC_RA_DEBIT, "дебет", IsAmountText}, {IDC_RA_CREDIT, "кредит", IsAmountText}}))
    SaveAndClose();
}

void CDlg_ReconciliationAct::OnCancel() {
  // The edits live in this window's own m_doc, so leaving here drops them without having to undo
  // anything.
  if (MayClose("Данные изменены!\n\nВыйти без сохранения изменений?")) EndDialog(IDCANCEL);
}
