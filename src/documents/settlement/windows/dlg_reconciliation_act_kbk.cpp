/*
 * Shows a payer's settlement by КБК in a modal dialog, lets the user change its period and
 * filters, and prints the act, letter and demands from the result. The shared state is m_doc: a
 * handler writes one field, calls MarkChanged and, where the figures depend on that field,
 * _refresh. _refresh rebuilds the tables in m_doc.settlement.hist_tables and then refills the
 * controls from them, so the tables must be built before a list is filled. The lists form a chain
 * from kind to municipality to КПП to accruals and payments, each step driven by the selection
 * notice of the list above. OnInitDialog has to read the payment history before the first
 * _refresh.
 */
#include "documents/settlement/windows/dlg_reconciliation_act_kbk.h"

#include <cstdlib>

#include "common/global_state.h"
#include "common/number_format.h"
#include "common/period_dates.h"
#include "contracts/data/contract_types.h"
#include "documents/settlement/debt_letter.h"
#include "documents/settlement/demand_letters.h"
#include "documents/settlement/doc_types.h"
#include "documents/settlement/reconciliation_act.h"
#include "documents/settlement/template_edit.h"
#include "documents/settlement/windows/dlg_claim_letter.h"
#include "platform/ui_services.h"
#include "platform/win/combo_box.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "refbooks/oktmo_spr.h"
#include "ui/list_window.h"

namespace dlg_reconciliation_act_kbk {

// Styles shared by the template's rows. Fields with kShown are read-only and have no tab stop, so
// the Tab key visits just the controls that can be changed.
const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
const DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
const DWORD kShown = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER;
const DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
const DWORD kDrop = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// LVS_SHOWSELALWAYS keeps the chosen row visible after the focus moves to another list, which
// matters because the lower lists show the details of that row.
const DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP;

// The template is registered by the initialiser of a static, so it is known by its id before the
// constructor passes that id to the base class. Labels that are never addressed have the id -1; a
// label that is hidden together with its combos, such as IDC_RK_INCOMING_LABEL, needs an id of its
// own for GetDlgItem. The four buttons ending in true are the ones OnF12 toggles.
const bool registered = RegisterDialogTemplate(DialogTemplate{
    IDD_RECONCILIATION_ACT_KBK, "Акт сверки. КБК", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0,
    0, 520, 438, "MS Sans Serif", 8,
    {
        {-1, "STATIC", "Исполнитель", SS_LEFT, 7, 9, 46, 8},
        {IDC_RK_EXECUTOR, "EDIT", "", kShown, 55, 7, 118, 12},
        {IDC_RK_PICK_EXECUTOR, "BUTTON", "...", kButton, 175, 7, 16, 12},
        {-1, "STATIC", "Документ №", SS_RIGHT, 195, 9, 44, 8},
        {IDC_RK_NUMBER, "EDIT", "", kEdit, 241, 7, 50, 12},
        {-1, "STATIC", "от", SS_CENTER, 293, 9, 12, 8},
        {IDC_RK_DATE, "SysDateTimePick32", "", DTS_SHORTDATEFORMAT | WS_TABSTOP, 307, 7, 60, 12},
        {-1, "STATIC", "Этап", SS_RIGHT, 370, 9, 20, 8},
        {IDC_RK_STAGE, "COMBOBOX", "", kDrop, 393, 7, 120, 120},
        {IDC_RK_OWN_SUMS, "BUTTON", "Суммы предприятия", kCheck, 7, 24, 90, 10},
        {IDC_RK_MERGE, "BUTTON", "Объединение отсутств. КБК", kCheck, 101, 24, 120, 10},
        {IDC_RK_ORG_BTN, "BUTTON", "Организация ->", kButton, 7, 38, 62, 12},
        {IDC_RK_ORG, "EDIT", "", kEdit, 72, 38, 252, 12},
        {IDC_RK_KPP_PICK, "BUTTON", "КПП", kButton, 330, 38, 40, 12},
        {IDC_RK_KPP, "EDIT", "", kEdit | ES_NUMBER, 373, 38, 140, 12},
        {IDC_RK_ADDR_BTN, "BUTTON", "Адрес ->", kButton, 7, 53, 62, 12},
        {IDC_RK_ADDR, "EDIT", "", kEdit, 72, 53, 252, 12},
        {IDC_RK_OKTMO_PICK, "BUTTON", "ОКТМО ...", kButton, 330, 53, 40, 12},
        {IDC_RK_OKTMO, "EDIT", "", kEdit, 373, 53, 140, 12},
        {-1, "STATIC", "Представитель", SS_LEFT, 7, 70, 58, 8},
        {IDC_RK_AGENT, "EDIT", "", kEdit, 72, 68, 170, 12},
        {-1, "STATIC", "тел.:", SS_RIGHT, 245, 70, 20, 8},
        {IDC_RK_PHONE, "EDIT", "", kEdit, 268, 68, 80, 12},
        {-1, "STATIC", "Дата регистрации:", SS_LEFT, 7, 86, 68, 8},
        {IDC_RK_REGISTERED, "EDIT", "", kShown, 77, 84, 48, 12},
        {-1, "STATIC", "Платежи с:", SS_RIGHT, 128, 86, 42, 8},
        {IDC_RK_HISTORY_FROM, "EDIT", "", kShown, 172, 84, 34, 12},
        {-1, "STATIC", "по ", SS_RIGHT, 208, 86, 12, 8},
        {IDC_RK_HISTORY_TO, "EDIT", "", kShown, 222, 84, 34, 12},
        {IDC_RK_WASTE, "BUTTON", "ПНВОС в отходы по", kCheck, 270, 85, 82, 10},
        {IDC_RK_WASTE_YEAR, "COMBOBOX", "", kDrop, 354, 84, 40, 120},
        {IDC_RK_WASTE_LABEL, "STATIC", "кв", SS_CENTER, 396, 86, 10, 8},
        {IDC_RK_WASTE_QUARTER, "COMBOBOX", "", kDrop, 408, 84, 26, 60},
        {-1, "STATIC", "Долг РТН:", SS_LEFT, 7, 102, 40, 8},
        {IDC_RK_RTN_DEBT, "EDIT", "", kShown | ES_RIGHT, 49, 100, 60, 12},
        {-1, "STATIC", "введено ПП, руб.:", SS_RIGHT, 111, 102, 66, 8},
        {IDC_RK_RTN_PAID, "EDIT", "", kShown | ES_RIGHT, 179, 100, 60, 12},
        {-1, "STATIC", "остаток долга", SS_RIGHT, 241, 102, 54, 8},
        {IDC_RK_RTN_LEFT, "EDIT", "", kShown | ES_RIGHT, 297, 100, 60, 12},
        {-1, "STATIC", "рублей на ОКТМО", SS_RIGHT, 359, 102, 64, 8},
        {IDC_RK_RTN_OKTMO, "EDIT", "", kShown, 425, 100, 88, 12},
        {IDC_RK_INCOMING, "BUTTON", "Входящее сальдо с", kCheck, 7, 118, 84, 10},
        {IDC_RK_INCOMING_YEAR, "COMBOBOX", "", kDrop, 93, 117, 40, 120},
        {IDC_RK_INCOMING_LABEL, "STATIC", "кв", SS_CENTER, 135, 119, 10, 8},
        {IDC_RK_INCOMING_QUARTER, "COMBOBOX", "", kDrop, 147, 117, 26, 60},
        {IDC_RK_INCOMING_TO, "EDIT", "", kShown, 177, 117, 70, 12},
        {IDC_RK_GUESS, "BUTTON", "Предположение периода", kCheck, 254, 118, 108, 10},
        {-1, "STATIC", "Долг:", SS_RIGHT, 418, 119, 24, 8},
        {IDC_RK_INCOMING_DEBT, "EDIT", "", kShown | ES_RIGHT, 444, 117, 69, 12},
        {IDC_RK_BALANCES, "SysListView32", "", kList, 7, 133, 506, 40},
        {-1, "STATIC", "Акт сверки с: год", SS_LEFT, 7, 180, 66, 8},
        {IDC_RK_FROM_YEAR, "COMBOBOX", "", kDrop, 75, 178, 40, 120},
        {-1, "STATIC", "кв", SS_CENTER, 117, 180, 10, 8},
        {IDC_RK_FROM_QUARTER, "COMBOBOX", "", kDrop, 129, 178, 26, 60},
        {-1, "STATIC", "по:", SS_RIGHT, 158, 180, 14, 8},
        {IDC_RK_TO_YEAR, "COMBOBOX", "", kDrop, 174, 178, 40, 120},
        {-1, "STATIC", "кв", SS_CENTER, 216, 180, 10, 8},
        {IDC_RK_TO_QUARTER, "COMBOBOX", "", kDrop, 228, 178, 26, 60},
        {IDC_RK_DETAIL, "BUTTON", "Детально", kCheck, 265, 179, 50, 10},
        {-1, "STATIC", "Долг:", SS_RIGHT, 418, 180, 24, 8},
        {IDC_RK_PERIOD_DEBT, "EDIT", "", kShown | ES_RIGHT, 444, 178, 69, 12},
        {IDC_RK_KINDS, "SysListView32", "", kList, 7, 194, 506, 82},
        {IDC_RK_MUNICIPALITIES, "SysListView32", "", kList, 7, 280, 506, 36},
        {IDC_RK_KPPS, "SysListView32", "", kList, 7, 320, 506, 36},
        {IDC_RK_ACCRUALS, "SysListView32", "", kList, 7, 360, 251, 39},
        {IDC_RK_PAYMENTS, "SysListView32", "", kList, 262, 360, 251, 39},
        {IDC_RK_ACT, "BUTTON", "Акт сверки", kButton, 7, 403, 62, 16},
        {IDC_RK_LETTER, "BUTTON", "Письмо", kButton, 73, 403, 52, 16},
        {IDC_RK_EDIT_LETTER, "BUTTON", "Изменить", kButton, 129, 403, 50, 16},
        {IDC_RK_DEMAND1, "BUTTON", "Требование 1", kButton, 183, 403, 66, 16},
        {IDC_RK_DEMAND2, "BUTTON", "Требование 2", kButton, 253, 403, 66, 16},
        {IDC_RK_ACT_TEMPLATE, "BUTTON", "Изменить", kButton, 7, 421, 62, 12, 0, true},
        {IDC_RK_LETTER_TEMPLATE, "BUTTON", "Изменить", kButton, 73, 421, 52, 12, 0, true},
        {IDC_RK_DEMAND1_TEMPLATE, "BUTTON", "Изменить", kButton, 183, 421, 66, 12, 0, true},
        {IDC_RK_DEMAND2_TEMPLATE, "BUTTON", "Изменить", kButton, 253, 421, 66, 12, 0, true},
        {-1, "STATIC", "Долг:", SS_RIGHT, 322, 423, 24, 8},
        {IDC_RK_SPAN_DEBT, "EDIT", "", kShown | ES_RIGHT, 348, 421, 58, 12},
        {-1, "STATIC", "Предупреждений:", SS_RIGHT, 408, 423, 65, 8},
        {IDC_RK_WARNING_COUNT, "EDIT", "", kShown, 474, 421, 22, 12},
        {IDC_RK_WARNINGS, "BUTTON", "...", kButton, 498, 421, 15, 12},
        {IDOK, "BUTTON", "Сохранить", kButton | BS_DEFPUSHBUTTON, 385, 403, 62, 16},
        {IDCANCEL, "BUTTON", "Закрыть", kButton, 451, 403, 62, 16},
    }});

// The cast holds only for SLN_SELECT, whose header is the first part of a SelListNotify. Don't use
// it for other notifications.
int NotifiedRow(NMHDR* header) { return reinterpret_cast<const SelListNotify*>(header)->newRow; }

// The "#" cell of a row read as a number, -1 for no row.
int RowNumber(CListCtrl& list, int row) {
  // The number comes from the hidden zero-width first column, not from the row's position, so a
  // row at index 3 whose cell reads "7" gives 7. An index outside the list gives -1, the same
  // value the selection members use for nothing chosen.
  return row < 0 || row >= list.GetItemCount() ? -1 : std::atoi(list.GetItemText(row, 0).GetString());
}

// Sets the style, picture and look together. The transparent colour has to match the background of
// the given bitmap, which is why callers pass different ones.
void ThemeButton(CThemeButton& button, UINT bitmap, COLORREF transparent, UINT look) {
  button.SetStyle(CThemeButton::stylePush);
  button.SetBitmap(bitmap, transparent);
  button.SetLook(look);
}

}  // namespace dlg_reconciliation_act_kbk

// The range entries depend on the numeric order of the ids: the first must not exceed the last,
// which is why IDC_RK_DEMAND2_TEMPLATE stands before IDC_RK_DEMAND1_TEMPLATE. A range also catches
// any other control whose id falls inside it, so the handlers compare the id themselves.
// IDC_RK_GUESS is a range of one because OnHistoryOption needs the id as its argument.
BEGIN_MESSAGE_MAP(CDlg_ReconciliationActKbk, CSettlementDlg)
  ON_BN_CLICKED(IDC_RK_PICK_EXECUTOR, &CDlg_ReconciliationActKbk::OnBtnExecutor)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_RK_DATE, &CDlg_ReconciliationActKbk::OnDateChange)
  ON_CBN_SELCHANGE(IDC_RK_STAGE, &CDlg_ReconciliationActKbk::OnSelStage)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_RK_NUMBER, IDC_RK_PHONE, &CDlg_ReconciliationActKbk::OnTextChange)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_RK_KPP, IDC_RK_OKTMO, &CDlg_ReconciliationActKbk::OnTextChange)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_RK_MERGE, IDC_RK_OWN_SUMS, &CDlg_ReconciliationActKbk::OnHistoryOption)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_RK_GUESS, IDC_RK_GUESS, &CDlg_ReconciliationActKbk::OnHistoryOption)
  ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_RK_INCOMING_YEAR, IDC_RK_TO_QUARTER, &CDlg_ReconciliationActKbk::OnSelPeriod)
  ON_BN_CLICKED(IDC_RK_ORG_BTN, &CDlg_ReconciliationActKbk::OnBtnOrg)
  ON_BN_CLICKED(IDC_RK_ADDR_BTN, &CDlg_ReconciliationActKbk::OnBtnAddr)
  ON_BN_CLICKED(IDC_RK_DETAIL, &CDlg_ReconciliationActKbk::OnDetail)
  ON_BN_CLICKED(IDC_RK_INCOMING, &CDlg_ReconciliationActKbk::OnIncoming)
  ON_BN_CLICKED(IDC_RK_WASTE, &CDlg_ReconciliationActKbk::OnWaste)
  ON_BN_CLICKED(IDC_RK_KPP_PICK, &CDlg_ReconciliationActKbk::OnBtnKpp)
  ON_BN_CLICKED(IDC_RK_OKTMO_PICK, &CDlg_ReconciliationActKbk::OnBtnOktmo)
  ON_BN_CLICKED(IDC_RK_WARNINGS, &CDlg_ReconciliationActKbk::OnBtnWarnings)
  ON_BN_CLICKED(IDC_RK_ACT, &CDlg_ReconciliationActKbk::OnBtnAct)
  ON_BN_CLICKED(IDC_RK_LETTER, &CDlg_ReconciliationActKbk::OnBtnLetter)
  ON_BN_CLICKED(IDC_RK_EDIT_LETTER, &CDlg_ReconciliationActKbk::OnBtnEditLetter)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_RK_DEMAND1, IDC_RK_DEMAND2, &CDlg_ReconciliationActKbk::OnBtnDemand)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_RK_DEMAND2_TEMPLATE, IDC_RK_DEMAND1_TEMPLATE,
                   &CDlg_ReconciliationActKbk::OnBtnTemplate)
  ON_NOTIFY(SLN_SELECT, IDC_RK_KINDS, &CDlg_ReconciliationActKbk::OnSelectKind)
  ON_NOTIFY(SLN_SELECT, IDC_RK_MUNICIPALITIES, &CDlg_ReconciliationActKbk::OnSelectMunicipality)
  ON_NOTIFY(SLN_SELECT, IDC_RK_KPPS, &CDlg_ReconciliationActKbk::OnSelectKpp)
END_MESSAGE_MAP()

CDlg_ReconciliationActKbk::CDlg_ReconciliationActKbk(CWnd* parent)
    : CSettlementDlg(IDD_RECONCILIATION_ACT_KBK, parent) {
  m_bKeepOnEscape = true;
}

// Ties the members to the windows of the template. Until this has run, m_Date, the lists and the
// themed buttons have no window to work on, so a new control member needs a line here before
// OnInitDialog may use it.
void CDlg_ReconciliationActKbk::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDOK, m_Save);
  DDX_Control(dx, IDCANCEL, m_Close);
  DDX_Control(dx, IDC_RK_ACT, m_Act);
  DDX_Control(dx, IDC_RK_LETTER, m_Letter);
  DDX_Control(dx, IDC_RK_EDIT_LETTER, m_EditLetter);
  DDX_Control(dx, IDC_RK_DEMAND1, m_Demand1);
  DDX_Control(dx, IDC_RK_DEMAND2, m_Demand2);
  DDX_Control(dx, IDC_RK_DATE, m_Date);
  DDX_Control(dx, IDC_RK_BALANCES, m_Balances);
  DDX_Control(dx, IDC_RK_KINDS, m_Kinds);
  DDX_Control(dx, IDC_RK_MUNICIPALITIES, m_Municipalities);
  DDX_Control(dx, IDC_RK_KPPS, m_Kpps);
  DDX_Control(dx, IDC_RK_ACCRUALS, m_Accruals);
  DDX_Control(dx, IDC_RK_PAYMENTS, m_Payments);
}

// Sets up the empty controls first, then the document's history and defaults, then the field
// texts, and last the figures through _refresh. The order matters: a new document gets its
// defaults before its fields are copied to the controls.
BOOL CDlg_ReconciliationActKbk::OnInitDialog() {
  using namespace dlg_reconciliation_act_kbk;
  // The base call goes first because the lines below already use the bound control members.
  CSettlementDlg::OnInitDialog();
  const CTime low(1990, 1, 1, 0, 0, 0), high(2038, 1, 1, 0, 0, 0);
  m_Date.SetRange(&low, &high);
  // The payer's key must be exactly 12 characters long. With another length the dialog ends here,
  // before a column is added or the history is read.
  if (m_doc.key.GetLength() != 12) {
    AfxMessageBox("Не верное значение ИНН!", MB_OK);
    EndDialog(IDCANCEL);
    return TRUE;
  }
  ThemeButton(m_Close, 279, RGB(255, 255, 255), CThemeButton::lookLeft);
  ThemeButton(m_Save, 191, RGB(255, 0, 255), CThemeButton::lookLeft);
  ThemeButton(m_EditLetter, 199, RGB(255, 255, 255), CThemeButton::lookBitmap);
  for (CThemeButton* b : {&m_Act, &m_Letter, &m_Demand1, &m_Demand2})
    ThemeButton(*b, 194, RGB(255, 0, 0), CThemeButton::lookLeft);

  // The fixed columns take 140 + 80 + 80 = 300 pixels and 19 more stay free; the rest is split
  // between the three sums. A client width of 919 gives w = (919 - 319) / 3 = 200. The next three
  // lists also have 300 pixels of fixed columns, so a changed width there must be matched in the
  // 319.
  const int w = (ClientWidth(m_Balances) - 319) / 3;
  AddColumns(m_Balances, {{"#", 0}, {"КБК", 140}, {"ОКТМО", 80}, {"Раздел", 80}, {"Начислено", w}, {"Исполнено", w},
                       {"Долг", w}});
  const int wk = (ClientWidth(m_Kinds) - 319) / 3;
  AddColumns(m_Kinds, {{"#", 0}, {"КБК", 140}, {"Раздел", 160}, {"Начислено", wk}, {"Исполнено", wk}, {"Долг", wk}});
  const int wm = (ClientWidth(m_Municipalities) - 319) / 3;
  AddColumns(m_Municipalities, {{"#", 0}, {"ОКТМО", 80}, {"Бюджетополучатель", 220}, {"Начислено", wm},
                             {"Исполнено", wm}, {"Долг", wm}});
  const int wp = (ClientWidth(m_Kpps) - 319) / 3;
  AddColumns(m_Kpps, {{"#", 0}, {"КПП", 100}, {"Начислений", 100}, {"Платежей", 100}, {"Начислено", wp},
                   {"Исполнено", wp}, {"Долг", wp}});
  // Here the fixed columns take 50 + 80 = 130 pixels, and with the same 19 left free the middle
  // column gets the width less 149.
  AddColumns(m_Accruals, {{"#", 0}, {"Период", 50}, {"Объект", ClientWidth(m_Accruals) - 149}, {"Начислено", 80}});
  AddColumns(m_Payments, {{"#", 0}, {"Период", 50}, {"П/П", ClientWidth(m_Payments) - 149}, {"Исполнено", 80}});

  FillStages(IDC_RK_STAGE);
  // The first value of each range, 2000 for years and 1 for quarters, is passed again to
  // SelectNumber when a combo is set. Change both together, or the combos will show the wrong
  // entry.
  FillNumbers({IDC_RK_INCOMING_YEAR, IDC_RK_WASTE_YEAR, IDC_RK_FROM_YEAR, IDC_RK_TO_YEAR}, 2000, 2050);
  FillNumbers({IDC_RK_INCOMING_QUARTER, IDC_RK_WASTE_QUARTER, IDC_RK_FROM_QUARTER, IDC_RK_TO_QUARTER}, 1, 4);

  KbkSummary& s = m_doc.settlement;
  // Comes before everything that reads s: the organisation's name and address for a new document,
  // the registration date, the РТН sums and the history span shown by _refresh.
  s.CheckPaymentHistory(m_doc.key, m_doc.UPP);
  // A new document takes its defaults once, so that later changes keep what the user set.
  if (m_bNewDoc) {
    OnBtnOrg();
    OnBtnAddr();
    ApplyNewKbkActDefaults(m_doc);
  }
  // Setting an edit's text sends EN_CHANGE just as typing does, so these lines can reach
  // OnTextChange. The Acts test there decides whether the handler goes on.
  SetDlgItemText(IDC_RK_KPP, m_doc.KPP);
  SetDlgItemText(IDC_RK_OKTMO, m_doc.M);
  m_Date.SetTime(m_doc.D);
  SetDlgItemText(IDC_RK_EXECUTOR, m_doc.O);
  SetDlgItemText(IDC_RK_ORG, m_doc.N);
  SetDlgItemText(IDC_RK_ADDR, m_doc.A);
  SetDlgItemText(IDC_RK_AGENT, m_doc.OFL);
  SetDlgItemText(IDC_RK_PHONE, m_doc.OFP);
  SetDlgItemText(IDC_RK_NUMBER, m_doc.EI);
  // A zero time stands for no registration date. Without the test the field would show a date in
  // 1970 instead of staying empty.
  if (s.reg_date.GetTime() != 0) SetDlgItemText(IDC_RK_REGISTERED, s.reg_date.Format("%d.%m.%Y"));
  SetDlgItemText(IDC_RK_RTN_DEBT, FormatMoney(s.rtn_debt));
  SetDlgItemText(IDC_RK_RTN_PAID, FormatMoney(s.rtn_paid));
  SetDlgItemText(IDC_RK_RTN_LEFT, FormatMoney(s.rtn_debt_left));
  SetDlgItemText(IDC_RK_RTN_OKTMO, s.org_oktmo);
  _refresh();
  // Runs after _refresh, so the tables for the defaults of the new document are already built at
  // this point.
  if (m_bNewDoc) ApplyClaimDefaults(m_doc);
  return TRUE;
}

// ---- Refreshing ----

void CDlg_ReconciliationActKbk::_refresh() {
  // Brings the whole dialog in line with m_doc. It writes no user choice back, so a handler must
  // store its value in m_doc first, or the old value will reappear in the control.
  const KbkSummary& s = m_doc.settlement;
  // The chosen rows belong to the tables about to be replaced, so they are dropped before the
  // rebuild.
  m_nKind = m_nOktmoRow = m_nKppRow = -1;
  ShowStage(IDC_RK_STAGE);
  // Must stay ahead of the list fills and the debt total below, which read hist_tables.
  _buildTables();
  CString text;
  text.Format("%d/%d", s.hist_first_year, s.hist_first_quarter);
  SetDlgItemText(IDC_RK_HISTORY_FROM, text);
  text.Format("%d/%d", s.hist_last_year, s.hist_last_quarter);
  SetDlgItemText(IDC_RK_HISTORY_TO, text);
  // Warnings and notes share one counter: 3 warnings and 2 notes show 5, the number of lines
  // OnBtnWarnings lists.
  text.Format("%d", static_cast<int>(s.warnings.size() + s.notes.size()));
  SetDlgItemText(IDC_RK_WARNING_COUNT, text);
  CheckDlgButton(IDC_RK_GUESS, m_doc.UPP != 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_RK_MERGE, m_doc.PTS != 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_RK_OWN_SUMS, m_doc.UZS != 0 ? BST_CHECKED : BST_UNCHECKED);
  // SOKR has the opposite sense to the box: 0 means detailed and ticks it. OnDetail stores it the
  // same way round.
  CheckDlgButton(IDC_RK_DETAIL, m_doc.SOKR == 0 ? BST_CHECKED : BST_UNCHECKED);
  SelectNumber(IDC_RK_FROM_YEAR, m_doc.S_AY, 2000);
  SelectNumber(IDC_RK_FROM_QUARTER, m_doc.S_AK, 1);
  SelectNumber(IDC_RK_TO_YEAR, m_doc.E_AY, 2000);
  SelectNumber(IDC_RK_TO_QUARTER, m_doc.E_AK, 1);
  ShowIncomingControls();
  ShowWasteControls();
  _fillBalanceList();
  _fillKindList();
  _showSpanDebt();
}

void CDlg_ReconciliationActKbk::_buildTables() { BuildDocumentTables(m_doc, nullptr, true); }

// YSS is both the start year and the switch: 0 means no incoming balance. The combos, the label
// and the end text are then hidden, and the early return leaves their old contents alone.
void CDlg_ReconciliationActKbk::ShowIncomingControls() {
  const bool on = m_doc.YSS != 0;
  for (int id : {IDC_RK_INCOMING_YEAR, IDC_RK_INCOMING_QUARTER, IDC_RK_INCOMING_LABEL, IDC_RK_INCOMING_TO}) {
    GetDlgItem(id)->ShowWindow(on ? SW_SHOW : SW_HIDE);
    GetDlgItem(id)->Invalidate();
  }
  CheckDlgButton(IDC_RK_INCOMING, on ? BST_CHECKED : BST_UNCHECKED);
  if (!on) return;
  SelectNumber(IDC_RK_INCOMING_YEAR, m_doc.YSS, 2000);
  SelectNumber(IDC_RK_INCOMING_QUARTER, m_doc.KSS, 1);
  CString text;
  // The end of the incoming span is read from the document and cannot be picked here. With
  // prev_year 2015 and prev_quarter 4 the text reads "по 2015/4 кв.".
  text.Format("по %d/%d кв.", m_doc.prev_year, m_doc.prev_quarter);
  SetDlgItemText(IDC_RK_INCOMING_TO, text);
}

// Works like ShowIncomingControls, with YBP as year and switch in one: 0 hides the controls and
// clears the tick.
void CDlg_ReconciliationActKbk::ShowWasteControls() {
  const bool on = m_doc.YBP != 0;
  for (int id : {IDC_RK_WASTE_YEAR, IDC_RK_WASTE_QUARTER, IDC_RK_WASTE_LABEL}) {
    GetDlgItem(id)->ShowWindow(on ? SW_SHOW : SW_HIDE);
    GetDlgItem(id)->Invalidate();
  }
  CheckDlgButton(IDC_RK_WASTE, on ? BST_CHECKED : BST_UNCHECKED);
  if (!on) return;
  SelectNumber(IDC_RK_WASTE_YEAR, m_doc.YBP, 2000);
  SelectNumber(IDC_RK_WASTE_QUARTER, m_doc.KBP, 1);
}

void CDlg_ReconciliationActKbk::_fillBalanceList() {
  double total = 0;
  // Table 0 holds the incoming balance, table 1 the period shown in the linked lists, and table 2
  // feeds the span debt and the code pick lists. The row builder also returns the sum through
  // total, so the debt field has to be set after this call.
  FillList(m_Balances, IncomingBalanceRows(m_doc.settlement.hist_tables[0], total));
  SetDlgItemText(IDC_RK_INCOMING_DEBT, FormatMoney(total));
}

void CDlg_ReconciliationActKbk::_fillKindList() {
  // The lower lists are emptied first. If the new table has no kinds, rows of the previous one
  // would otherwise remain under an empty list.
  for (CSelListCtrl* list : {&m_Municipalities, &m_Kpps, &m_Accruals, &m_Payments}) list->DeleteAllItems();
  double total = 0;
  FillList(m_Kinds, KindRows(m_doc.settlement.hist_tables[1], total));
  // The kind list starts at its first row, while the lists below it start at their last.
  m_Kinds.SelectItem(0);
  SetDlgItemText(IDC_RK_PERIOD_DEBT, FormatMoney(total));
}

void CDlg_ReconciliationActKbk::_fillOktmoList() {
  for (CSelListCtrl* list : {&m_Kpps, &m_Accruals, &m_Payments}) list->DeleteAllItems();
  // Takes the municipalities of the kind in m_nKind, so OnSelectKind sets that member before
  // calling this method.
  FillList(m_Municipalities, KindOktmoRows(m_doc.settlement.hist_tables[1], m_nKind));
  // Selects the last row. For an empty list the index is -1, which names no row.
  m_Municipalities.SelectItem(m_Municipalities.GetItemCount() - 1);
}

void CDlg_ReconciliationActKbk::_fillKppList() {
  m_Accruals.DeleteAllItems();
  // Narrowed by both the kind and the municipality row, so both members must be current here.
  FillList(m_Kpps, KindKppRows(m_doc.settlement.hist_tables[1], m_nKind, m_nOktmoRow));
  m_Kpps.SelectItem(m_Kpps.GetItemCount() - 1);
}

void CDlg_ReconciliationActKbk::_fillDetailLists() {
  std::vector<ListRow> accruals, payments;
  // One call splits the lines chosen by kind, municipality and КПП into two vectors, accruals and
  // payments. Both lists are filled from the same three row numbers and so cannot show different
  // selections.
  KindLineRows(m_doc.settlement.hist_tables[1], m_nKind, m_nOktmoRow, m_nKppRow, accruals, payments);
  FillList(m_Accruals, accruals);
  FillList(m_Payments, payments);
  m_Accruals.SelectItem(m_Accruals.GetItemCount() - 1);
  m_Payments.SelectItem(m_Payments.GetItemCount() - 1);
}

void CDlg_ReconciliationActKbk::_showSpanDebt() {
  SetDlgItemText(IDC_RK_SPAN_DEBT, FormatMoney(SpanDebt(m_doc.settlement.hist_tables[2])));
}

// Called each time a pick button is pressed, so the codes come from the tables of the last rebuild
// and not from an earlier state of the dialog.
void CDlg_ReconciliationActKbk::_collectCodes() { m_codes = CollectKbkActCodes(m_doc.settlement.hist_tables[2]); }

void CDlg_ReconciliationActKbk::OnSelectKind(NMHDR* header, LRESULT* result) {
  *result = 0;
  // Stores the row's own number, which the row builders take, rather than its position in the
  // list.
  m_nKind = dlg_reconciliation_act_kbk::RowNumber(m_Kinds, dlg_reconciliation_act_kbk::NotifiedRow(header));
  // Municipality and КПП numbers count within one kind, so the old ones mean nothing under the new
  // kind and are cleared before the next list is filled.
  m_nOktmoRow = m_nKppRow = -1;
  _fillOktmoList();
}

void CDlg_ReconciliationActKbk::OnSelectMunicipality(NMHDR* header, LRESULT* result) {
  *result = 0;
  m_nOktmoRow =
      dlg_reconciliation_act_kbk::RowNumber(m_Municipalities, dlg_reconciliation_act_kbk::NotifiedRow(header));
  // Only the КПП choice is cleared, since the kind above stays as it was.
  m_nKppRow = -1;
  _fillKppList();
}

void CDlg_ReconciliationActKbk::OnSelectKpp(NMHDR* header, LRESULT* result) {
  *result = 0;
  m_nKppRow = dlg_reconciliation_act_kbk::RowNumber(m_Kpps, dlg_reconciliation_act_kbk::NotifiedRow(header));
  _fillDetailLists();
}

// ---- The fields ----

void CDlg_ReconciliationActKbk::OnBtnExecutor() { PickExecutor(IDC_RK_EXECUTOR); }

void CDlg_ReconciliationActKbk::OnDateChange(NMHDR*, LRESULT* result) {
  *result = 0;
  // Acts is asked before the document is touched, here and in the other field handlers, so that a
  // notice it turns down neither alters m_doc nor marks it changed.
  if (!Acts(IDC_RK_DATE)) return;
  m_Date.GetTime(m_doc.D);
  MarkChanged();
}

void CDlg_ReconciliationActKbk::OnSelStage() { TakeStage(IDC_RK_STAGE); }

void CDlg_ReconciliationActKbk::OnTextChange(UINT id) {
  // Maps each edit to its document field. The figures flag marks КПП and ОКТМО, whose text is a
  // filter: a change there rebuilds the tables, while the other texts are just stored. To add a
  // text field, add a row here and make sure a message map range covers its id.
  const struct {
    int id;
    CString EnterprisePaymentData::*field;
    bool figures;
  } texts[] = {{IDC_RK_NUMBER, &EnterprisePaymentData::EI, false}, {IDC_RK_ORG, &EnterprisePaymentData::N, false},
               {IDC_RK_ADDR, &EnterprisePaymentData::A, false},    {IDC_RK_AGENT, &EnterprisePaymentData::OFL, false},
               {IDC_RK_PHONE, &EnterprisePaymentData::OFP, false}, {IDC_RK_KPP, &EnterprisePaymentData::KPP, true},
               {IDC_RK_OKTMO, &EnterprisePaymentData::M, true}};
  for (const auto& t : texts) {
    if (t.id != static_cast<int>(id)) continue;
    if (!Acts(t.id)) return;
    // The document gets the trimmed text while the edit keeps what was typed, so a space at the
    // end doesn't become part of a code.
    m_doc.*t.field = TrimmedText(t.id);
    MarkChanged();
    // EN_CHANGE comes with each typed character, so typing a nine-digit КПП runs up to nine
    // rebuilds, the first ones with an incomplete code.
    if (t.figures) _refresh();
    return;
  }
}

void CDlg_ReconciliationActKbk::OnHistoryOption(UINT id) {
  if (!Acts(static_cast<int>(id))) return;
  // The button has already switched its state when the click arrives, so this reads the new state.
  const int16_t on = IsDlgButtonChecked(static_cast<int>(id)) == BST_CHECKED ? 1 : 0;
  if (id == IDC_RK_GUESS) m_doc.UPP = on;
  if (id == IDC_RK_MERGE) m_doc.PTS = on;
  if (id == IDC_RK_OWN_SUMS) m_doc.UZS = on;
  MarkChanged();
  // The history is checked again before _refresh, in the same order as at opening, because
  // _refresh shows its span and builds on it.
  m_doc.settlement.CheckPaymentHistory(m_doc.key, m_doc.UPP);
  _refresh();
}

void CDlg_ReconciliationActKbk::OnSelPeriod(UINT id) {
  // Eight combos share one handler through this table of members. Every period change rebuilds the
  // tables, as each bound can move sums from one table to another.
  const struct {
    int id;
    int16_t EnterprisePaymentData::*field;
  } periods[] = {{IDC_RK_INCOMING_YEAR, &EnterprisePaymentData::YSS}, {IDC_RK_INCOMING_QUARTER, &EnterprisePaymentData::KSS},
                 {IDC_RK_WASTE_YEAR, &EnterprisePaymentData::YBP},    {IDC_RK_WASTE_QUARTER, &EnterprisePaymentData::KBP},
                 {IDC_RK_FROM_YEAR, &EnterprisePaymentData::S_AY},    {IDC_RK_FROM_QUARTER, &EnterprisePaymentData::S_AK},
                 {IDC_RK_TO_YEAR, &EnterprisePaymentData::E_AY},      {IDC_RK_TO_QUARTER, &EnterprisePaymentData::E_AK}};
  for (const auto& p : periods) {
    if (p.id != static_cast<int>(id)) continue;
    if (!Acts(p.id)) return;
    m_doc.*p.field = ChosenNumber(p.id);
    MarkChanged();
    _refresh();
    return;
  }
}

void CDlg_ReconciliationActKbk::OnBtnOrg() { TakeOrganisation(m_doc.settlement.org_name, IDC_RK_ORG); }

void CDlg_ReconciliationActKbk::OnBtnAddr() { TakeAddress(m_doc.settlement.org_address, IDC_RK_ADDR); }

// Stores the inverse of the box and doesn't call _refresh, so the lists on screen stay as they
// are.
void CDlg_ReconciliationActKbk::OnDetail() {
  if (!Acts(IDC_RK_DETAIL)) return;
  m_doc.SOKR = IsDlgButtonChecked(IDC_RK_DETAIL) == BST_CHECKED ? 0 : 1;
  MarkChanged();
}

void CDlg_ReconciliationActKbk::OnIncoming() {
  if (!Acts(IDC_RK_INCOMING)) return;
  if (IsDlgButtonChecked(IDC_RK_INCOMING) == BST_CHECKED) {
    // Fills in the start year and quarter for the ticked box. If the year is still 0 afterwards,
    // ShowIncomingControls takes the tick off again during _refresh.
    IncomingBalanceStart(m_doc.settlement, false, m_doc.YSS, m_doc.KSS);
  } else {
    m_doc.YSS = m_doc.KSS = 0;
  }
  MarkChanged();
  _refresh();
}

void CDlg_ReconciliationActKbk::OnWaste() {
  if (!Acts(IDC_RK_WASTE)) return;
  const bool on = IsDlgButtonChecked(IDC_RK_WASTE) == BST_CHECKED;
  // Ticking the box starts at the fourth quarter of 2011, which the combos can then change.
  // Clearing it zeroes both fields, and the zero year is what hides the combos.
  m_doc.YBP = on ? 2011 : 0;
  m_doc.KBP = on ? 4 : 0;
  MarkChanged();
  _refresh();
}

// Offers the КПП codes found in the tables and takes the chosen one as the filter. With no codes
// the user gets a message, and the current filter stays.
void CDlg_ReconciliationActKbk::OnBtnKpp() {
  _collectCodes();
  if (m_codes.kpp.empty()) {
    AfxMessageBox("Данные КПП отсутствуют!", MB_OK);
    return;
  }
  ListWindow list(this);
  for (size_t i = 0; i < m_codes.kpp.size(); ++i) {
    _ID_NAME_ITEM item;
    item.i = static_cast<int32_t>(i);
    item.ni = m_codes.kpp[i];
    list.m_vItems.push_back(item);
  }
  // The choice is used as an index into m_codes.kpp, so it is checked against both ends, and
  // m_codes must not be collected again between filling the list and reading the answer.
  if (list.DoModal() != IDOK || list.m_nChosen < 0 || list.m_nChosen >= static_cast<int>(m_codes.kpp.size())) return;
  m_doc.KPP = m_codes.kpp[static_cast<size_t>(list.m_nChosen)];
  SetDlgItemText(IDC_RK_KPP, m_doc.KPP);
  MarkChanged();
  _refresh();
}

// Same course as OnBtnKpp, but each code also carries the name of its district, so the user
// needn't know the codes by heart.
void CDlg_ReconciliationActKbk::OnBtnOktmo() {
  _collectCodes();
  if (m_codes.oktmo.empty()) {
    AfxMessageBox("Данные ОКТМО отсутствуют!", MB_OK);
    return;
  }
  ListWindow list(this);
  for (size_t i = 0; i < m_codes.oktmo.size(); ++i) {
    _ID_NAME_ITEM item;
    item.i = static_cast<int32_t>(i);
    item.ni = m_codes.oktmo[i];
    // A five-character prefix names a district, not a settlement: the district's own record.
    item.nr = OKTMO_SPR.FindRaionRec(m_codes.oktmo[i]).raion_N;
    list.m_vItems.push_back(item);
  }
  if (list.DoModal() != IDOK || list.m_nChosen < 0 || list.m_nChosen >= static_cast<int>(m_codes.oktmo.size()))
    return;
  m_doc.M = m_codes.oktmo[static_cast<size_t>(list.m_nChosen)];
  SetDlgItemText(IDC_RK_OKTMO, m_doc.M);
  MarkChanged();
  _refresh();
}

void CDlg_ReconciliationActKbk::OnBtnWarnings() {
  // Works on a copy, because appending the notes to the settlement's own warnings would make them
  // count twice at the next _refresh.
  std::vector<CString> texts = m_doc.settlement.warnings;
  texts.insert(texts.end(), m_doc.settlement.notes.begin(), m_doc.settlement.notes.end());
  ShowTextList(this, texts);
}

// ---- Word ----

void CDlg_ReconciliationActKbk::OnBtnAct() {
  // Nothing is printed when the document's type has no template.
  if (!TypeHasTemplate()) return;
  MakeReconciliationAct(m_doc, _template_patch + "rpn_t21.dot", "", false);
}

void CDlg_ReconciliationActKbk::OnBtnLetter() { PrintDebtLetter(m_doc); }

// The letter dialog works directly on this document through p_doc, which must be set before
// DoModal. Its result code is ignored; m_bChanged alone tells whether this dialog has something to
// save.
void CDlg_ReconciliationActKbk::OnBtnEditLetter() {
  CDlg_ClaimLetter letter;
  letter.p_doc = &m_doc;
  letter.DoModal();
  if (letter.m_bChanged) MarkChanged();
}

void CDlg_ReconciliationActKbk::OnBtnDemand(UINT id) {
  // A type that isn't in the list of document types gives a negative index, and the demand is
  // refused before Word is involved.
  if (FindDocType(m_doc.T) < 0) {
    AfxMessageBox("Ошибка позиционирования в векторе!", MB_OK);
    return;
  }
  // One handler serves both buttons: the first prints rpn_t4.dot as demand 1, the second
  // rpn_t41.dot as demand 2. OnBtnTemplate opens the same two files for editing, so a renamed
  // template has to be changed in both places.
  const bool first = id == IDC_RK_DEMAND1;
  PrintDemand(m_doc, _template_patch + (first ? "rpn_t4.dot" : "rpn_t41.dot"), "", first ? 1 : 2, false);
}

void CDlg_ReconciliationActKbk::OnBtnTemplate(UINT id) {
  // An id inside the message map range but without a case here does nothing.
  switch (id) {
    case IDC_RK_ACT_TEMPLATE: return EditSettlementTemplate("rpn_t211.dot");
    case IDC_RK_LETTER_TEMPLATE: return EditSettlementTemplate("rpn_t2111.dot");
    case IDC_RK_DEMAND1_TEMPLATE: return EditSettlementTemplate("rpn_t4.dot");
    case IDC_RK_DEMAND2_TEMPLATE: return EditSettlementTemplate("rpn_t41.dot");
  }
}

// The ids must be the same four buttons that OnBtnTemplate handles; a new template button has to
// be added in both.
void CDlg_ReconciliationActKbk::OnF12() {
  ToggleTemplateButtons({IDC_RK_ACT_TEMPLATE, IDC_RK_LETTER_TEMPLATE, IDC_RK_DEMAND1_TEMPLATE, IDC_RK_DEMAND2_TEMPLATE});
}

// ---- Closing ----

void CDlg_ReconciliationActKbk::OnOK() { SaveAndClose(); }

// Handles Закрыть. Clearing m_bChanged has to come before MayClose, which is asked in either case,
// and the dialog stays open when it returns false.
void CDlg_ReconciliationActKbk::OnCancel() {
  // A new document that is not saved is dropped without a question.
  if (m_bNewDoc) m_bChanged = false;
  if (MayClose("Данные изменены!\n\nВыйти без сохранения изменений?")) EndDialog(IDCANCEL);
}
