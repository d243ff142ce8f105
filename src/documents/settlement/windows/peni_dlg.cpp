#include "documents/settlement/windows/peni_dlg.h"

#include "common/global_state.h"
#include "common/number_format.h"
#include "common/period_dates.h"
#include "common/text_utils.h"
#include "contracts/data/contract_types.h"
#include "documents/settlement/penalty_lists.h"
#include "documents/settlement/template_edit.h"
#include "platform/ui_services.h"
#include "platform/win/combo_box.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "ui/number_fields.h"

namespace peni_dlg {

const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
const DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
const DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
const DWORD kPicker = DTS_SHORTDATEFORMAT | WS_TABSTOP;
const DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP;

const bool registered = RegisterDialogTemplate(DialogTemplate{
    IDD_PENALTIES, "Пени", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 720, 392,
    "MS Sans Serif", 8,
    {
        {-1, "STATIC", "Исполнитель", SS_LEFT, 7, 9, 48, 8},
        {IDC_PN_EXECUTOR, "EDIT", "", kEdit | ES_READONLY, 57, 7, 150, 12},
        {IDC_PN_PICK_EXECUTOR, "BUTTON", "...", kButton, 209, 7, 16, 12},
        {-1, "STATIC", "Документ №", SS_RIGHT, 231, 9, 46, 8},
        {IDC_PN_NUMBER, "EDIT", "", kEdit, 279, 7, 70, 12},
        {-1, "STATIC", "от", SS_CENTER, 351, 9, 12, 8},
        {IDC_PN_DATE, "SysDateTimePick32", "", kPicker, 365, 7, 60, 12},
        {-1, "STATIC", "Этап", SS_RIGHT, 431, 9, 22, 8},
        {IDC_PN_STAGE, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 455, 7, 258, 120},
        {IDC_PN_ORG_BTN, "BUTTON", "Организация ->", kButton, 7, 23, 62, 12},
        {IDC_PN_ORG, "EDIT", "", kEdit, 72, 23, 641, 12},
        {IDC_PN_ADDR_BTN, "BUTTON", "Адрес ->", kButton, 7, 38, 62, 12},
        {IDC_PN_ADDR, "EDIT", "", kEdit, 72, 38, 641, 12},
        {-1, "STATIC", "Период с: ", SS_LEFT, 7, 57, 38, 8},
        {IDC_PN_FROM, "SysDateTimePick32", "", kPicker, 47, 55, 60, 12},
        {-1, "STATIC", "по", SS_CENTER, 109, 57, 12, 8},
        {IDC_PN_TO, "SysDateTimePick32", "", kPicker, 123, 55, 60, 12},
        {IDC_PN_MSP, "BUTTON", "Субъект МСП", kCheck, 195, 56, 62, 10},
        {-1, "STATIC", "Ставка ЦБ:", SS_RIGHT, 263, 57, 42, 8},
        {IDC_PN_RATE, "EDIT", "", kEdit, 307, 55, 40, 12},
        {IDC_PN_BY_DECLARATION, "BUTTON", "С 2017 г. начисление аванса по декларации предыдущего года.", kCheck,
         359, 56, 260, 10},
        {IDC_PN_YEARS, "SysListView32", "", kList, 7, 72, 350, 64},
        {IDC_PN_QUARTERS, "SysListView32", "", kList, 363, 72, 350, 64},
        {IDC_PN_DEBIT, "SysListView32", "", kList, 7, 140, 350, 70},
        {IDC_PN_CREDIT, "SysListView32", "", kList, 363, 140, 350, 70},
        {IDC_PN_ROWS, "SysListView32", "", kList, 7, 214, 706, 56},
        {IDC_PN_DETAIL, "SysListView32", "", kList, 7, 274, 706, 90},
        {IDC_PN_MAKE, "BUTTON", "Сформировать документ", kButton, 7, 370, 100, 16},
        {IDC_PN_TITLE_TEMPLATE, "BUTTON", "Изменить Тит.Лист", kButton, 111, 370, 80, 16, 0, true},
        {IDC_PN_TABLE_TEMPLATE, "BUTTON", "Изменить Табл.Часть", kButton, 195, 370, 86, 16, 0, true},
        {IDOK, "BUTTON", "ОК", kButton | BS_DEFPUSHBUTTON, 583, 370, 62, 16},
        {IDCANCEL, "BUTTON", "Отмена", kButton, 651, 370, 62, 16},
    }});

int NotifiedRow(NMHDR* header) { return reinterpret_cast<const SelListNotify*>(header)->newRow; }

void SelectLast(CSelListCtrl& list) {
  if (list.GetItemCount() > 0) list.SelectItem(list.GetItemCount() - 1);
}

}  // namespace peni_dlg

BEGIN_MESSAGE_MAP(CPeniDlg, CSettlementDlg)
  ON_BN_CLICKED(IDC_PN_PICK_EXECUTOR, &CPeniDlg::OnBtnExecutor)
  ON_BN_CLICKED(IDC_PN_ORG_BTN, &CPeniDlg::OnBtnOrganization)
  ON_BN_CLICKED(IDC_PN_ADDR_BTN, &CPeniDlg::OnBtnAddress)
  ON_CBN_SELCHANGE(IDC_PN_STAGE, &CPeniDlg::OnStageChanged)
  ON_NOTIFY(SLN_SELECT, IDC_PN_YEARS, &CPeniDlg::OnYearSelected)
  ON_NOTIFY(SLN_SELECT, IDC_PN_ROWS, &CPeniDlg::OnPenaltyRowSelected)
  ON_BN_CLICKED(IDC_PN_MSP, &CPeniDlg::OnChkMsp)
  ON_BN_CLICKED(IDC_PN_BY_DECLARATION, &CPeniDlg::OnChkAdvance)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_PN_FROM, &CPeniDlg::OnPeriodStartChanged)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_PN_TO, &CPeniDlg::OnPeriodEndChanged)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_PN_DATE, &CPeniDlg::OnDocDateChanged)
  ON_EN_CHANGE(IDC_PN_RATE, &CPeniDlg::OnRateChanged)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_PN_NUMBER, IDC_PN_NUMBER, &CPeniDlg::OnTextChanged)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_PN_ORG, IDC_PN_ORG, &CPeniDlg::OnTextChanged)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_PN_ADDR, IDC_PN_ADDR, &CPeniDlg::OnTextChanged)
  ON_BN_CLICKED(IDC_PN_MAKE, &CPeniDlg::OnBtnMakeDocument)
  ON_BN_CLICKED(IDC_PN_TITLE_TEMPLATE, &CPeniDlg::OnBtnEditTitleTemplate)
  ON_BN_CLICKED(IDC_PN_TABLE_TEMPLATE, &CPeniDlg::OnBtnEditTableTemplate)
END_MESSAGE_MAP()

CPeniDlg::CPeniDlg(CWnd* parent) : CSettlementDlg(IDD_PENALTIES, parent) { m_bKeepOnEscape = true; }

void CPeniDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDOK, m_Ok);
  DDX_Control(dx, IDCANCEL, m_Cancel);
  DDX_Control(dx, IDC_PN_DATE, m_Date);
  DDX_Control(dx, IDC_PN_FROM, m_From);
  DDX_Control(dx, IDC_PN_TO, m_To);
  DDX_Control(dx, IDC_PN_YEARS, m_Years);
  DDX_Control(dx, IDC_PN_QUARTERS, m_Quarters);
  DDX_Control(dx, IDC_PN_DEBIT, m_Debit);
  DDX_Control(dx, IDC_PN_CREDIT, m_Credit);
  DDX_Control(dx, IDC_PN_ROWS, m_Rows);
  DDX_Control(dx, IDC_PN_DETAIL, m_Detail);
}

BOOL CPeniDlg::OnInitDialog() {
  using namespace peni_dlg;
  CSettlementDlg::OnInitDialog();
  const CTime low(1990, 1, 1, 0, 0, 0), high(2038, 1, 1, 0, 0, 0);
  for (CDateTimeCtrl* picker : {&m_Date, &m_From, &m_To}) picker->SetRange(&low, &high);
  if (m_doc.key.GetLength() != 12) {
    AfxMessageBox("Не верное значение ИНН!", MB_OK);
    EndDialog(IDCANCEL);
    return TRUE;
  }
  SetOkCancelBitmaps(m_Ok, m_Cancel);

  const CTime today = DayOf(now());
  if (m_doc.D.GetTime() == 0) m_doc.D = today;
  if (m_doc.DPS.GetTime() == 0) m_doc.DPS = CTime(today.GetYear() - 1, 1, 1, 0, 0, 0);
  if (m_doc.DPE.GetTime() == 0) m_doc.DPE = today;
  m_Date.SetTime(m_doc.D);
  SetDlgItemText(IDC_PN_NUMBER, m_doc.EI);
  m_From.SetTime(m_doc.DPS);
  m_To.SetTime(m_doc.DPE);
  SetDlgItemText(IDC_PN_EXECUTOR, m_doc.O);
  SetDlgItemText(IDC_PN_ORG, m_doc.N);
  SetDlgItemText(IDC_PN_ADDR, m_doc.A);
  if (m_doc.ST_REF == 0.0) m_doc.ST_REF = 8.25;
  SetDlgItemText(IDC_PN_RATE, FormatNumber(m_doc.ST_REF));

  FillStages(IDC_PN_STAGE);

  const int w = (ClientWidth(m_Years) - 78) / 4;
  AddColumns(m_Years, {{"#", 0}, {"Год", 60}, {"Начислено, руб", w}, {"Исполнено, руб", w}, {"Сальдо, руб", w},
                    {"ППБ", w}});
  const int wq = (ClientWidth(m_Quarters) - 78) / 4;
  AddColumns(m_Quarters,
          {{"Квартал", 60}, {"Начислено, руб", wq}, {"Исполнено, руб", wq}, {"Сальдо, руб", 0}, {"Аванс, дебет", wq}});
  AddColumns(m_Debit, {{"ОКТМО", 80}, {"КБК", 140}, {"Дата", 90}, {"ДЕБЕТ, руб", 100},
                    {"Основание", ClientWidth(m_Debit) - 428}});
  AddColumns(m_Credit, {{"ОКТМО", 80}, {"КБК", 140}, {"Дата", 90}, {"КРЕДИТ, руб", 100},
                     {"Основание", ClientWidth(m_Credit) - 428}});
  const int w2 = (ClientWidth(m_Rows) - 438) / 2;
  AddColumns(m_Rows, {{"#", 0}, {"ОКТМО", 80}, {"Бюджетополучатель", w2}, {"КБК", 140}, {"Наименование", w2},
                   {"Сумма Пени", 100}, {"Недоимка", 100}});
  const int w3 = (ClientWidth(m_Detail) - 808) / 2;
  AddColumns(m_Detail, {{"ОКТМО", 80}, {"КБК", 140}, {"ДЕБЕТ", 60}, {"Рублей", 80}, {"Основание", w3}, {"КРЕДИТ", 60},
                     {"Рублей", 80}, {"Основание", w3}, {"САЛЬДО", 80}, {"Пр.дн.", 50}, {"Пр.сумма", 80},
                     {"ПЕНЯ", 80}});

  if (m_bNewDoc) m_doc.AFD = 1;
  Recompute(true);
  // A new document takes its organisation, address and period once, so that a later
  // refresh keeps what the user has set since.
  if (m_bNewDoc) {
    OnBtnOrganization();
    OnBtnAddress();
    ApplyNewPenaltyPeriod(m_doc, now());
  }
  RefreshAll();
  return TRUE;
}

void CPeniDlg::Recompute(bool tell) {
  const int undetermined =
      m_doc.settlement.BuildYearSettlements(m_doc.key, m_doc.UPP, m_doc.M, m_doc.OKATO, m_doc.KPP, m_doc.AFD);
  if (tell && undetermined != 0) AfxMessageBox("Имеются платежи с неопределенным периодом!", MB_OK);
}

// ---- Refreshing ----

void CPeniDlg::RefreshAll() {
  static_cast<CComboBox*>(GetDlgItem(IDC_PN_STAGE))->SetCurSel(FindDocStage(m_doc.ET));
  CheckDlgButton(IDC_PN_MSP, m_doc.MSP != 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_PN_BY_DECLARATION, m_doc.AFD != 0 ? BST_CHECKED : BST_UNCHECKED);
  FillYearList();
  FillDebitList();
}

void CPeniDlg::FillYearList() {
  m_nYear = -1;
  m_Quarters.DeleteAllItems();
  FillList(m_Years, PenaltyYearRows(m_doc.settlement, m_doc.AFD));
  peni_dlg::SelectLast(m_Years);
}

void CPeniDlg::FillQuarterList() {
  FillList(m_Quarters, PenaltyQuarterRows(m_doc.settlement, m_nYear));
  if (m_Quarters.GetItemCount() > 0) m_Quarters.SelectItem(0);
}

void CPeniDlg::FillDebitList() {
  m_Debit.DeleteAllItems();
  m_doc.BuildPenaltyTimeline();
  FillList(m_Debit, PenaltyLineRows(m_doc.debit_lines, m_doc.MSP != 0));
  peni_dlg::SelectLast(m_Debit);
  FillCreditList();
  FillPenaltyRowList();
}

void CPeniDlg::FillCreditList() {
  FillList(m_Credit, PenaltyLineRows(m_doc.credit_lines, false));
  peni_dlg::SelectLast(m_Credit);
}

void CPeniDlg::FillPenaltyRowList() {
  m_Detail.DeleteAllItems();
  FillList(m_Rows, PenaltyRowRows(m_doc.penalty_rows));
  peni_dlg::SelectLast(m_Rows);
}

void CPeniDlg::FillPenaltyDetail(int row) {
  FillList(m_Detail, PenaltyDetailRows(m_doc.penalty_rows, row));
  peni_dlg::SelectLast(m_Detail);
}

void CPeniDlg::OnYearSelected(NMHDR* header, LRESULT* result) {
  *result = 0;
  m_nYear = peni_dlg::NotifiedRow(header);
  FillQuarterList();
}

void CPeniDlg::OnPenaltyRowSelected(NMHDR* header, LRESULT* result) {
  *result = 0;
  FillPenaltyDetail(peni_dlg::NotifiedRow(header));
}

// ---- The fields ----

void CPeniDlg::OnBtnExecutor() { PickExecutor(IDC_PN_EXECUTOR); }

void CPeniDlg::OnBtnOrganization() { TakeOrganisation(m_doc.settlement.org.N, IDC_PN_ORG); }

void CPeniDlg::OnBtnAddress() {
  const C_org& payer = m_doc.settlement.org;
  TakeAddress(TrimSpaces(payer._A).IsEmpty() ? payer.A : payer._A, IDC_PN_ADDR);
}

void CPeniDlg::OnStageChanged() { TakeStage(IDC_PN_STAGE); }

void CPeniDlg::OnChkMsp() {
  if (!Acts(IDC_PN_MSP)) return;
  m_doc.MSP = IsDlgButtonChecked(IDC_PN_MSP) == BST_CHECKED ? 1 : 0;
  Recompute(true);
  RefreshAll();
  MarkChanged();
}

void CPeniDlg::OnChkAdvance() {
  if (!Acts(IDC_PN_BY_DECLARATION)) return;
  m_doc.AFD = IsDlgButtonChecked(IDC_PN_BY_DECLARATION) == BST_CHECKED ? 1 : 0;
  Recompute(false);
  RefreshAll();
  MarkChanged();
}

bool CPeniDlg::PickedDay(int id, CDateTimeCtrl& picker, CTime& day) {
  if (!Acts(id)) return false;
  CTime picked;
  if (picker.GetTime(picked) == GDT_NONE) return false;
  day = DayOf(picked);
  MarkChanged();
  return true;
}

void CPeniDlg::OnPeriodStartChanged(NMHDR*, LRESULT* result) {
  *result = 0;
  if (PickedDay(IDC_PN_FROM, m_From, m_doc.DPS)) FillDebitList();
}

void CPeniDlg::OnPeriodEndChanged(NMHDR*, LRESULT* result) {
  *result = 0;
  if (PickedDay(IDC_PN_TO, m_To, m_doc.DPE)) FillDebitList();
}

void CPeniDlg::OnDocDateChanged(NMHDR*, LRESULT* result) {
  *result = 0;
  PickedDay(IDC_PN_DATE, m_Date, m_doc.D);
}

void CPeniDlg::OnRateChanged() {
  if (!Acts(IDC_PN_RATE)) return;
  CString text;
  GetDlgItemText(IDC_PN_RATE, text);
  MarkChanged();
  if (!ReadPenaltyRate(text, m_doc.ST_REF)) return;
  FillDebitList();
}

void CPeniDlg::OnTextChanged(UINT id) {
  const struct {
    int id;
    CString EnterprisePaymentData::*field;
  } texts[] = {{IDC_PN_NUMBER, &EnterprisePaymentData::EI},
               {IDC_PN_ORG, &EnterprisePaymentData::N},
               {IDC_PN_ADDR, &EnterprisePaymentData::A}};
  for (const auto& t : texts) {
    if (t.id != static_cast<int>(id) || !Acts(t.id)) continue;
    m_doc.*t.field = TrimmedText(t.id);
    MarkChanged();
  }
}

// ---- Word ----

namespace peni_dlg {

bool RateReads(const CString& text) {
  double rate = 0;
  return ReadPenaltyRate(text, rate);
}

}  // namespace peni_dlg

bool CPeniDlg::RateRead() { return CheckNumberFields(*this, {{IDC_PN_RATE, "Ставка ЦБ", &peni_dlg::RateReads}}); }

void CPeniDlg::OnOK() {
  if (RateRead()) CloseStored();
}

void CPeniDlg::OnBtnMakeDocument() {
  if (RateRead() && TypeHasTemplate()) m_doc.PrintPenaltyDocuments(_template_patch + "rpn_t50.dot", "", false);
}

void CPeniDlg::OnBtnEditTitleTemplate() { EditSettlementTemplate("rpn_t50.dot"); }

void CPeniDlg::OnBtnEditTableTemplate() { EditSettlementTemplate("rpn_t501.dot"); }

void CPeniDlg::OnF12() { ToggleTemplateButtons({IDC_PN_TITLE_TEMPLATE, IDC_PN_TABLE_TEMPLATE}); }

// ---- Closing ----

void CPeniDlg::OnCancel() {
  if (MayClose("Данные изменены!\n\nВыйти без сохранения изменений?")) EndDialog(IDCANCEL);
}

bool OpenPenaltyWindow(EnterprisePaymentData& doc, bool isNew, CWnd* parent) {
  CPeniDlg dialog(parent);
  dialog.m_doc = doc;
  dialog.m_bNewDoc = dialog.m_bChanged = isNew;
  if (dialog.DoModal() != IDOK || !dialog.m_bChanged) return false;
  doc = dialog.m_doc;
  return true;
}
