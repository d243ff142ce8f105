/*
 * Shows one payer record in a modal window and lets the user edit it in place. OnInitDialog
 * prepares the controls, ShowRecord, FillActivities and FillTasks copy m_Org into them, and
 * ApplyRoleLimits then locks what the current role may not touch. From then on the handlers write
 * a change straight into m_Org and set m_bChanged, so OnOK gathers nothing: it checks, stamps the
 * time and closes. Handlers tell the user's input from the program's own filling by the focus, by
 * m_bFilling or by whether a control is enabled. Task, document, charge, contract and archive
 * windows are reached through the callbacks in g_PayerWindows.
 */
#include "workspace/dlg_enterprise_info.h"

#include <cstdlib>
#include <memory>

#include "common/codes.h"
#include "common/number_format.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "refbooks/classifiers.h"
#include "refbooks/coef_ref.h"
#include "refbooks/oktmo_spr.h"
#include "ui/picked_day.h"
#include "workspace/enterprise_info_rules.h"
#include "workspace/oktmo_pick.h"
#include "workspace/payer_windows.h"
#include "workspace/workspace_host.h"

// Nothing in this dialog fills the slots. Any of them may be empty, so the callers below test a
// slot first and skip the call, or the title column, without it.
PayerWindows g_PayerWindows;

namespace dlg_enterprise_info {

const DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
const DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;
const DWORD kBox = BS_AUTOCHECKBOX | WS_TABSTOP;
const DWORD kDate = DTS_SHORTDATEFORMAT | WS_TABSTOP;
// Single selection matches GetSelected, which the handlers read as one row. LVS_SHOWSELALWAYS
// keeps that row visible while the focus is on a button beside the list.
const DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP;
// Private message the dialog posts to itself from PreTranslateMessage; the message map routes it
// to OnTaskDoubleClick.
const UINT WM_TASK_PROPERTIES = WM_APP + 0x263;
const char kBadInn[] = "ИНН не корректный!";

// The initializer runs at program start, so the layout is known under IDD_ENTERPRISE_INFO before a
// dialog object asks for it by that id. Items carry id, class, text, style, position and size. The
// ids must match those used by DoDataExchange, kFields and kTicks, and labels that no code touches
// have -1.
const bool dialogRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_ENTERPRISE_INFO, "Сведения о предприятии", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 420,
    306, "MS Sans Serif", 8,
    {
        {-1, "STATIC", "Статус", SS_LEFT, 7, 9, 40, 8},
        {IDC_EI_ACTIVE, "BUTTON", "Действующее", kBox, 49, 8, 62, 10},
        {-1, "STATIC", "Контроль:", SS_RIGHT, 120, 9, 36, 8},
        {IDC_EI_FEDERAL, "BUTTON", "фед.", kBox, 160, 8, 30, 10},
        {IDC_EI_REGIONAL, "BUTTON", "рег.", kBox, 192, 8, 30, 10},
        {IDC_EI_NONPROFIT, "BUTTON", "Некоммерч.", kBox, 224, 8, 56, 10},
        {IDC_EI_REG_BUTTON, "BUTTON", "Регистр.", kPush, 7, 21, 40, 13},
        {IDC_EI_REG_DATE, "SysDateTimePick32", "", kDate, 49, 21, 62, 13},
        {IDC_EI_LIQ_BUTTON, "BUTTON", "Ликвид.", kPush, 117, 21, 40, 13},
        {IDC_EI_LIQ_DATE, "SysDateTimePick32", "", kDate, 159, 21, 62, 13},
        {-1, "STATIC", "Размер", SS_RIGHT, 226, 23, 30, 8},
        {IDC_EI_SIZE, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 260, 21, 151, 80},
        {-1, "STATIC", "ИНН / КПП", SS_LEFT, 7, 40, 40, 8},
        {IDC_EI_INN, "EDIT", "", kEdit, 49, 38, 62, 12},
        {-1, "STATIC", "/", SS_CENTER, 111, 40, 6, 8},
        {IDC_EI_KPP, "EDIT", "", kEdit, 117, 38, 50, 12},
        {-1, "STATIC", "ОГРН", SS_RIGHT, 169, 40, 22, 8},
        {IDC_EI_OGRN, "EDIT", "", kEdit, 193, 38, 68, 12},
        {-1, "STATIC", "ОКОПФ", SS_RIGHT, 263, 40, 26, 8},
        {IDC_EI_OKOPF, "EDIT", "", kEdit, 291, 38, 20, 12},
        {-1, "STATIC", "ОКПО", SS_RIGHT, 313, 40, 22, 8},
        {IDC_EI_OKPO, "EDIT", "", kEdit, 337, 38, 74, 12},
        {-1, "STATIC", "Категория", SS_LEFT, 7, 55, 40, 8},
        {IDC_EI_K1, "BUTTON", "I", kBox, 49, 54, 22, 10},
        {IDC_EI_K2, "BUTTON", "II", kBox, 73, 54, 24, 10},
        {IDC_EI_K3, "BUTTON", "III", kBox, 99, 54, 26, 10},
        {IDC_EI_K4, "BUTTON", "IV", kBox, 127, 54, 26, 10},
        {-1, "STATIC", "Долг РТН:", SS_RIGHT, 155, 55, 36, 8},
        {IDC_EI_DEBT, "EDIT", "", kEdit | ES_READONLY, 193, 53, 68, 12},
        {IDC_EI_OKTMO_BUTTON, "BUTTON", "ОКТМО", kPush, 291, 52, 44, 13},
        {IDC_EI_OKTMO, "EDIT", "", kEdit | ES_READONLY, 337, 53, 74, 12},
        {-1, "STATIC", "Название", SS_LEFT, 7, 70, 40, 8},
        {IDC_EI_NAME, "EDIT", "", kEdit, 49, 68, 362, 12},
        {-1, "STATIC", "Адрес", SS_LEFT, 7, 85, 40, 8},
        {IDC_EI_ADDRESS, "EDIT", "", kEdit, 49, 83, 362, 12},
        {-1, "STATIC", "Ф. Адрес", SS_LEFT, 7, 100, 40, 8},
        {IDC_EI_ACTUAL_ADDRESS, "EDIT", "", kEdit, 49, 98, 362, 12},
        {-1, "STATIC", "Телефон", SS_LEFT, 7, 115, 40, 8},
        {IDC_EI_PHONE, "EDIT", "", kEdit, 49, 113, 100, 12},
        {-1, "STATIC", "Тел.доп.", SS_RIGHT, 151, 115, 34, 8},
        {IDC_EI_PHONE2, "EDIT", "", kEdit, 187, 113, 90, 12},
        {-1, "STATIC", "E-Mail", SS_RIGHT, 279, 115, 26, 8},
        {IDC_EI_EMAIL, "EDIT", "", kEdit, 307, 113, 104, 12},
        {-1, "STATIC", "Прим.:", SS_LEFT, 7, 130, 40, 8},
        {IDC_EI_NOTE, "EDIT", "", ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP,
         49, 128, 362, 24},
        {-1, "STATIC", "Деятельность", SS_LEFT, 7, 157, 60, 8},
        {IDC_EI_ACTIVITIES, "SysListView32", "", kList, 7, 167, 350, 56},
        {IDC_EI_ACT_ADD, "BUTTON", "Добавить", kPush, 361, 167, 50, 14},
        {IDC_EI_ACT_UP, "BUTTON", "Выше", kPush, 361, 183, 50, 14},
        {IDC_EI_ACT_DELETE, "BUTTON", "Удалить", kPush, 361, 199, 50, 14},
        {-1, "STATIC", "Задачи", SS_LEFT, 7, 227, 60, 8},
        {IDC_EI_TASKS, "SysListView32", "", kList, 7, 237, 350, 42},
        {IDC_EI_TASK_ADD, "BUTTON", "Добавить", kPush, 361, 237, 50, 14},
        {IDC_EI_TASK_PROPERTIES, "BUTTON", "Свойства", kPush, 361, 253, 50, 14},
        {IDC_EI_TASK_DELETE, "BUTTON", "Удалить", kPush, 361, 269, 50, 14},
        {IDOK, "BUTTON", "ОК", BS_DEFPUSHBUTTON | WS_TABSTOP, 7, 286, 56, 14},
        {IDC_EI_DOCUMENTS, "BUTTON", "Документы", kPush, 86, 286, 56, 14},
        {IDC_EI_CHARGES, "BUTTON", "Начисления", kPush, 144, 286, 56, 14},
        {IDC_EI_CONTRACTS, "BUTTON", "Договоры", kPush, 202, 286, 56, 14},
        {IDC_EI_ARCHIVE, "BUTTON", "Архив", kPush, 260, 286, 56, 14},
        {IDCANCEL, "BUTTON", "Отмена", kPush, 355, 286, 56, 14},
    }});

// A typed box: the field, its text limit (0: none) and whether role 5 may not change it once filled.
struct TypedField {
  int id;
  CString C_org::* field;
  int limit;
  bool keptForControl;
};

// One table drives five steps: ShowRecord fills the boxes, OnInitDialog sets the limits, OnCommand
// recognises the ids, OnEditChange stores the text and ApplyRoleLimits locks the boxes. A plain
// text box added to the template therefore needs just a row here. The debt and ОКТМО boxes are
// absent because they are not stored as typed text: one is parsed into a number, the other comes
// from a reference book.
const TypedField kFields[] = {
    {IDC_EI_INN, &C_org::INN, 0, true},         {IDC_EI_KPP, &C_org::KPP, 9, true},
    {IDC_EI_OGRN, &C_org::OGRN, 15, true},      {IDC_EI_OKOPF, &C_org::OKOPF, 2, true},
    {IDC_EI_OKPO, &C_org::OKPO, 10, true},      {IDC_EI_NAME, &C_org::N, 0, true},
    {IDC_EI_ADDRESS, &C_org::A, 0, true},       {IDC_EI_ACTUAL_ADDRESS, &C_org::_A, 0, true},
    {IDC_EI_PHONE, &C_org::T, 0, false},        {IDC_EI_PHONE2, &C_org::_T, 0, true},
    {IDC_EI_EMAIL, &C_org::EM, 0, true},        {IDC_EI_NOTE, &C_org::P, 0, true},
};

// A tick box and its field: ticked when above 0, stores `value` or 0.
struct TickField {
  int id;
  int16_t C_org::* field;
  int16_t value;
};

// The category boxes store their own number, not 1: ticking "III" puts 3 into K3 and clearing it
// puts 0. The boxes are independent, so ticking one category leaves the others as they were.
const TickField kTicks[] = {
    {IDC_EI_FEDERAL, &C_org::F, 1},  {IDC_EI_REGIONAL, &C_org::RK, 1}, {IDC_EI_NONPROFIT, &C_org::NC, 1},
    {IDC_EI_K1, &C_org::K1, 1},      {IDC_EI_K2, &C_org::K2, 2},       {IDC_EI_K3, &C_org::K3, 3},
    {IDC_EI_K4, &C_org::K4, 4},
};

// With no current user this is false, so the role limits do not apply. MayEditDebt is false as
// well in that case, which leaves the debt box read-only.
bool IsControlRole() {
  const _USER_REC* user = HostUser();
  return user && user->rol == ROLE_CONTROL;
}
// "Долг РТН:" is the administrator's, or user 1's.
bool MayEditDebt() {
  const _USER_REC* user = HostUser();
  return user && (user->rol == ROLE_ADMIN || user->id == 1);
}

// Holds a flag true for the length of a scope, so an early return cannot leave it set. It does not
// nest: the end of an inner guard clears the flag while the outer one is still in force.
class FillGuard {
 public:
  explicit FillGuard(bool& flag) : flag_(flag) { flag_ = true; }
  ~FillGuard() { flag_ = false; }

 private:
  // A reference, so the flag must outlive the guard; here it is a member of the dialog that
  // creates it.
  bool& flag_;
};

// A zero time means "no date". The picker has no empty state without DTS_SHOWNONE, so it is hidden
// instead of showing a day the record does not hold. It is left disabled in both cases, and the
// date handlers rely on that to ignore notifications until the button beside it is pressed.
void ShowDate(CDateTimeCtrl& picker, CTime date) {
  picker.ShowWindow(date.GetTime() == 0 ? SW_HIDE : SW_SHOW);
  picker.EnableWindow(FALSE);
  if (date.GetTime() != 0) picker.SetTime(date);
}

// A zero time gives an empty string, so an unset date leaves its cell blank and does not show as a
// day in 1970.
CString DateText(CTime date) { return date.GetTime() == 0 ? CString() : date.Format("%d.%m.%Y"); }

}  // namespace dlg_enterprise_info

// The tick boxes share one range handler, which works because ids 1010 to 1017 belong to them
// alone. The text boxes have no entry here: OnCommand takes their EN_CHANGE before the map is
// searched.
BEGIN_MESSAGE_MAP(CDlg_EnterpriseInfo, CDialog)
  ON_COMMAND_RANGE(IDC_EI_ACTIVE, IDC_EI_K4, &CDlg_EnterpriseInfo::OnCheck)
  ON_BN_CLICKED(IDC_EI_REG_BUTTON, &CDlg_EnterpriseInfo::OnBtnRegDate)
  ON_BN_CLICKED(IDC_EI_LIQ_BUTTON, &CDlg_EnterpriseInfo::OnBtnLiqDate)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_EI_REG_DATE, &CDlg_EnterpriseInfo::OnRegDateChange)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_EI_LIQ_DATE, &CDlg_EnterpriseInfo::OnLiqDateChange)
  ON_CBN_SELCHANGE(IDC_EI_SIZE, &CDlg_EnterpriseInfo::OnSizeChange)
  ON_BN_CLICKED(IDC_EI_OKTMO_BUTTON, &CDlg_EnterpriseInfo::OnBtnOktmo)
  ON_BN_CLICKED(IDC_EI_ACT_ADD, &CDlg_EnterpriseInfo::OnBtnAddActivity)
  ON_BN_CLICKED(IDC_EI_ACT_UP, &CDlg_EnterpriseInfo::OnBtnActivityUp)
  ON_BN_CLICKED(IDC_EI_ACT_DELETE, &CDlg_EnterpriseInfo::OnBtnDeleteActivity)
  ON_BN_CLICKED(IDC_EI_TASK_ADD, &CDlg_EnterpriseInfo::OnBtnAddTask)
  ON_BN_CLICKED(IDC_EI_TASK_PROPERTIES, &CDlg_EnterpriseInfo::OnBtnTaskProperties)
  ON_BN_CLICKED(IDC_EI_TASK_DELETE, &CDlg_EnterpriseInfo::OnBtnDeleteTask)
  ON_BN_CLICKED(IDC_EI_DOCUMENTS, &CDlg_EnterpriseInfo::OnBtnDocuments)
  ON_BN_CLICKED(IDC_EI_CHARGES, &CDlg_EnterpriseInfo::OnBtnCharges)
  ON_BN_CLICKED(IDC_EI_CONTRACTS, &CDlg_EnterpriseInfo::OnBtnContracts)
  ON_BN_CLICKED(IDC_EI_ARCHIVE, &CDlg_EnterpriseInfo::OnBtnArchive)
  ON_MESSAGE(dlg_enterprise_info::WM_TASK_PROPERTIES, &CDlg_EnterpriseInfo::OnTaskDoubleClick)
END_MESSAGE_MAP()

CDlg_EnterpriseInfo::CDlg_EnterpriseInfo(CWnd* parent) : CDialog(IDD_ENTERPRISE_INFO, parent) {}

// Only ties control objects to window ids; no values move here. CDialog::OnInitDialog calls it, so
// the members can be used only after that call. Text boxes without a member are reached by
// GetDlgItem.
void CDlg_EnterpriseInfo::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_EI_ACTIVE, m_Active);
  DDX_Control(dx, IDC_EI_FEDERAL, m_Federal);
  DDX_Control(dx, IDC_EI_REGIONAL, m_Regional);
  DDX_Control(dx, IDC_EI_NONPROFIT, m_NonProfit);
  DDX_Control(dx, IDC_EI_K1, m_K1);
  DDX_Control(dx, IDC_EI_K2, m_K2);
  DDX_Control(dx, IDC_EI_K3, m_K3);
  DDX_Control(dx, IDC_EI_K4, m_K4);
  DDX_Control(dx, IDC_EI_REG_DATE, m_RegDate);
  DDX_Control(dx, IDC_EI_LIQ_DATE, m_LiqDate);
  DDX_Control(dx, IDC_EI_SIZE, m_Size);
  DDX_Control(dx, IDC_EI_NOTE, m_Note);
  DDX_Control(dx, IDC_EI_ACTIVITIES, m_Activities);
  DDX_Control(dx, IDC_EI_TASKS, m_Tasks);
}

// Opens the selected task from the list itself. The message is posted, not handled on the spot, so
// the modal task window starts after the current input message has been dealt with.
BOOL CDlg_EnterpriseInfo::PreTranslateMessage(MSG* msg) {
  if (IsRowOpening(msg, m_Tasks) && m_Tasks.GetSelected() >= 0) {
    PostMessage(dlg_enterprise_info::WM_TASK_PROPERTIES, 0, 0);
    // A key is swallowed, otherwise the dialog's keyboard handling would act on it too, as it does
    // when Enter presses the default button. A mouse message goes on to the list.
    if (msg->message == WM_KEYDOWN) return TRUE;
  }
  return CDialog::PreTranslateMessage(msg);
}

BOOL CDlg_EnterpriseInfo::OnInitDialog() {
  CDialog::OnInitDialog();
  // The INN of an existing payer is fixed. OnEditChange refuses it a second time, so the rule does
  // not rest on the box style alone.
  if (!m_bNewPayer)
    static_cast<CEdit*>(GetDlgItem(IDC_EI_INN))->SetReadOnly(TRUE);
  // Must be read before m_bChanged is cleared on the next line. A new payer opened with its INN
  // already filled in counts as changed, so OK returns IDOK even if the user types nothing; one
  // opened with an empty INN does not.
  m_bChangedAtOpening = m_bChanged || (m_bNewPayer && !m_Org.INN.IsEmpty());
  m_bChanged = false;
  // Both ends fit a 32-bit time_t, which runs out on 19 January 2038.
  const CTime low(1990, 1, 1, 0, 0, 0), high(2038, 1, 1, 0, 0, 0);
  m_RegDate.SetRange(&low, &high);
  m_LiqDate.SetRange(&low, &high);
  m_RegDate.SetFormat("dd.MM.yyyy");
  m_LiqDate.SetFormat("dd.MM.yyyy");
  m_Note.SetBkColor(RGB(255, 255, 223));
  // The position in this list is the value kept in m_Org.PS: "МП (малое предприятие)" is item 2
  // and is stored as 2. Reordering the lines or inserting one in the middle would change the
  // meaning of saved records.
  for (const char* size : {"Все размеры", "МКП (микро предприятие)", "МП (малое предприятие)",
                           "СП (среднее предприятие)", "КП (крупное предприятие)"})
    m_Size.AddString(size);
  for (CSelListCtrl* list : {&m_Activities, &m_Tasks}) list->SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  CRect client;
  m_Activities.GetClientRect(&client);
  m_Activities.InsertColumn(0, "ОКВЭД", LVCFMT_LEFT, 60);
  // The first column takes 60, so subtracting 79 leaves 19 pixels of the list free.
  m_Activities.InsertColumn(1, "Описание вида деятельности", LVCFMT_LEFT, client.Width() - 79);
  m_Tasks.GetClientRect(&client);
  // Column "#" has zero width and holds the index of the task in m_Org.tasks, which SelectedTask
  // reads back. The fixed columns add up to 30 + 4 * 70 = 310, so subtracting 329 leaves 19 pixels
  // free here too.
  const struct {
    const char* title;
    int width;
  } columns[] = {{"#", 0},         {"№", 30},        {"Начало", 70},
                 {"Срок", 70},     {"Завершена", 70}, {"Отменена", 70},
                 {"Название", client.Width() - 329}};
  int column = 0;
  for (const auto& c : columns) m_Tasks.InsertColumn(column++, c.title, LVCFMT_LEFT, c.width);
  // A field with a limit takes no more as typed; a longer stored text shows whole.
  for (const auto& field : dlg_enterprise_info::kFields)
    if (field.limit > 0) static_cast<CEdit*>(GetDlgItem(field.id))->SetLimitText(static_cast<UINT>(field.limit));
  ShowRecord();
  FillActivities();
  FillTasks(-1);
  // Comes after the filling and runs once: whether a box is locked depends on what the record held
  // at opening, not on what is typed later.
  ApplyRoleLimits();
  if (dlg_enterprise_info::MayEditDebt()) static_cast<CEdit*>(GetDlgItem(IDC_EI_DEBT))->SetReadOnly(FALSE);
  return TRUE;
}

// Copies m_Org into the controls, apart from the two lists. The guard keeps OnEditChange, OnCheck
// and OnSizeChange from taking this for user input, which would mark an untouched record as
// changed.
void CDlg_EnterpriseInfo::ShowRecord() {
  const dlg_enterprise_info::FillGuard guard(m_bFilling);
  m_Active.SetCheck(IsOperatingStatus(m_Org.S) ? BST_CHECKED : BST_UNCHECKED);
  for (const auto& tick : dlg_enterprise_info::kTicks)
    static_cast<CButton*>(GetDlgItem(tick.id))->SetCheck(m_Org.*tick.field > 0 ? BST_CHECKED : BST_UNCHECKED);
  for (const auto& field : dlg_enterprise_info::kFields) SetDlgItemText(field.id, m_Org.*field.field);
  // The payer file holds the 12-character key; the card shows the INN it stands for.
  if (m_Org.INN.GetLength() == 12) SetDlgItemText(IDC_EI_INN, InnOfKey(m_Org.INN));
  // A size outside 0 to 4 is shown as item 0, "Все размеры". The record keeps its own value until
  // the user picks another size.
  m_Size.SetCurSel(m_Org.PS >= 0 && m_Org.PS <= 4 ? m_Org.PS : 0);
  SetDlgItemText(IDC_EI_DEBT, FormatMoney(m_Org.ZR));
  SetDlgItemText(IDC_EI_OKTMO, m_Org.M);
  dlg_enterprise_info::ShowDate(m_RegDate, m_Org.RD);
  dlg_enterprise_info::ShowDate(m_LiqDate, m_Org.LD);
}

// Locks the dialog for ROLE_CONTROL. Such a user may complete a record but not alter it: a filled
// box becomes read-only, an empty one stays open. The INN is locked even when empty, and the main
// phone stays open because its row has keptForControl false.
void CDlg_EnterpriseInfo::ApplyRoleLimits() {
  if (!dlg_enterprise_info::IsControlRole()) return;
  for (const auto& field : dlg_enterprise_info::kFields)
    if (field.keptForControl && (field.id == IDC_EI_INN || !(m_Org.*field.field).IsEmpty()))
      static_cast<CEdit*>(GetDlgItem(field.id))->SetReadOnly(TRUE);
  for (int id : {IDC_EI_TASK_ADD, IDC_EI_TASK_PROPERTIES, IDC_EI_TASK_DELETE, IDC_EI_NONPROFIT, IDC_EI_FEDERAL,
                 IDC_EI_REGIONAL, IDC_EI_K1, IDC_EI_K2, IDC_EI_K3, IDC_EI_K4, IDC_EI_ACTIVE, IDC_EI_SIZE,
                 IDC_EI_ACT_DELETE, IDC_EI_ACT_UP})
    GetDlgItem(id)->EnableWindow(FALSE);
  // Activities follow the same rule: they can be added only if the record came without any.
  if (!m_Org.OKVED2014.IsEmpty()) GetDlgItem(IDC_EI_ACT_ADD)->EnableWindow(FALSE);
}

// Catches EN_CHANGE for the boxes in kFields and for the debt, and hands it to OnEditChange. TRUE
// ends the handling, so a message map entry for one of these boxes would not be reached. The ОКТМО
// box is not in the table, so its notifications go to the base class.
BOOL CDlg_EnterpriseInfo::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == EN_CHANGE) {
    const int id = LOWORD(wParam);
    bool typed = id == IDC_EI_DEBT;
    for (const auto& field : dlg_enterprise_info::kFields) typed = typed || field.id == id;
    if (typed) {
      OnEditChange(id);
      return TRUE;
    }
  }
  return CDialog::OnCommand(wParam, lParam);
}

void CDlg_EnterpriseInfo::OnEditChange(int id) {
  CWnd* box = GetDlgItem(id);
  // Text set by the program also raises EN_CHANGE. Only a change in the box that has the focus is
  // taken as typed.
  if (m_bFilling || CWnd::GetFocus() != box) return;
  CString text;
  box->GetWindowText(text);
  // The debt is a number, so it is parsed and not stored as text. The right is checked again here,
  // apart from the read-only style set at opening.
  if (id == IDC_EI_DEBT) {
    if (!dlg_enterprise_info::MayEditDebt()) return;
    m_Org.ZR = ParseDebt(text);
    m_bChanged = true;
    return;
  }
  for (const auto& field : dlg_enterprise_info::kFields) {
    if (field.id != id) continue;
    // The INN of a known payer stays; role 5 fills empty fields only (the filled ones
    // were made read-only at opening).
    if (id == IDC_EI_INN && !m_bNewPayer) return;
    // The test looks at the box style, not at whether the field is empty. After the first typed
    // character the field is no longer empty, so an emptiness test would accept "7" and refuse the
    // "77" that follows.
    if (dlg_enterprise_info::IsControlRole() && field.keptForControl && (box->GetStyle() & ES_READONLY)) return;
    m_Org.*field.field = text;
    m_bChanged = true;
  }
}

// Stores a tick made by the user. The status box goes through StatusOfBox because m_Org.S is a
// status code and not a plain flag; ShowRecord reads it back with IsOperatingStatus. The other
// boxes are looked up in kTicks.
void CDlg_EnterpriseInfo::OnCheck(UINT id) {
  auto* box = static_cast<CButton*>(GetDlgItem(static_cast<int>(id)));
  if (m_bFilling || CWnd::GetFocus() != box || dlg_enterprise_info::IsControlRole()) return;
  const bool ticked = box->GetCheck() == BST_CHECKED;
  m_bChanged = true;
  if (static_cast<int>(id) == IDC_EI_ACTIVE) {
    m_Org.S = StatusOfBox(ticked);
    return;
  }
  for (const auto& tick : dlg_enterprise_info::kTicks)
    if (tick.id == static_cast<int>(id)) m_Org.*tick.field = ticked ? tick.value : 0;
}

// Unlocks the picker and stores nothing. m_Org.RD keeps its value until the picker reports a
// change to OnRegDateChange.
void CDlg_EnterpriseInfo::OnBtnRegDate() {
  m_RegDate.ShowWindow(SW_SHOW);
  m_RegDate.EnableWindow(TRUE);
}

void CDlg_EnterpriseInfo::OnBtnLiqDate() {
  m_LiqDate.ShowWindow(SW_SHOW);
  m_LiqDate.EnableWindow(TRUE);
}

void CDlg_EnterpriseInfo::OnRegDateChange(NMHDR*, LRESULT* result) {
  *result = 0;
  // A disabled picker has not been opened by its button, so a notification from it comes from
  // filling and must not reach the record.
  if (!m_RegDate.IsWindowEnabled()) return;
  m_Org.RD = PickedDay(m_RegDate);
  m_bChanged = true;
}

void CDlg_EnterpriseInfo::OnLiqDateChange(NMHDR*, LRESULT* result) {
  *result = 0;
  if (!m_LiqDate.IsWindowEnabled()) return;
  m_Org.LD = PickedDay(m_LiqDate);
  m_bChanged = true;
}

// The item index goes into PS unchanged, which ties it to the order of the strings added in
// OnInitDialog. A negative index means no selection and is ignored.
void CDlg_EnterpriseInfo::OnSizeChange() {
  if (m_bFilling || dlg_enterprise_info::IsControlRole()) return;
  const int selected = m_Size.GetCurSel();
  if (selected < 0) return;
  m_Org.PS = static_cast<int16_t>(selected);
  m_bChanged = true;
}

// Offers the current code and the default region as the starting point. If PickOktmo returns
// false, nothing changes; if it returns true without a record, the preset code is kept, and the
// card still counts as changed.
void CDlg_EnterpriseInfo::OnBtnOktmo() {
  _OKTMO_REC preset;
  preset.M = m_Org.M;
  preset.subj = static_cast<uint16_t>(_KOEF_DEFAULT.d_okato_reg);
  std::optional<_OKTMO_REC> picked;
  if (!PickOktmo(m_RefBook, preset, picked)) return;
  m_Org.M = picked ? picked->M : preset.M;
  SetDlgItemText(IDC_EI_OKTMO, m_Org.M);
  m_bChanged = true;
}

// Rebuilds the rows from the text in m_Org.OKVED2014, one row per item in the same order, so a row
// number is also a position in that text. The last row ends up selected; callers that want another
// one select it afterwards.
void CDlg_EnterpriseInfo::FillActivities() {
  std::vector<OkvedItem> list;
  TextToList(m_Org.OKVED2014, list);
  m_Activities.DeleteAllItems();
  for (size_t i = 0; i < list.size(); ++i) {
    const int row = m_Activities.InsertItem(static_cast<int>(i), list[i].i);
    m_Activities.SetItemText(row, 1, list[i].n);
  }
  if (!list.empty()) m_Activities.SelectItem(static_cast<int>(list.size()) - 1);
}

void CDlg_EnterpriseInfo::OnBtnAddActivity() {
  CString code;
  m_RefBook.m_nMode = REFBOOK_OKVED;
  // The book returns its choice through this address of a local variable. It is reset right after
  // DoModal, since the pointer would be stale once this function returns. A book closed without a
  // choice leaves the code empty, and nothing is added.
  m_RefBook.transferStruct = reinterpret_cast<DWORD_PTR>(&code);
  m_RefBook.DoModal();
  m_RefBook.transferStruct = 0;
  code.Trim();
  if (code.IsEmpty()) return;
  if (!AddActivity(m_Org.OKVED2014, code)) {
    AfxMessageBox("Дублирование значения!");
    return;
  }
  m_bChanged = true;
  FillActivities();
}

void CDlg_EnterpriseInfo::OnBtnDeleteActivity() {
  const int row = m_Activities.GetSelected();
  if (row < 0 || row >= m_Activities.GetItemCount()) return;
  // The activity is found by the code in column 0, so that cell must hold the code exactly as the
  // list text has it.
  if (!RemoveActivity(m_Org.OKVED2014, m_Activities.GetItemText(row, 0))) return;
  m_bChanged = true;
  FillActivities();
}

void CDlg_EnterpriseInfo::OnBtnActivityUp() {
  const int row = m_Activities.GetSelected();
  if (!MoveActivityUp(m_Org.OKVED2014, row)) return;
  m_bChanged = true;
  FillActivities();
  // FillActivities has just selected the last row, so the moved one is selected again. With four
  // rows, moving row 2 puts it at 1, the refill selects 3 and this line returns to 1, so repeated
  // presses carry the same activity upwards.
  m_Activities.SelectItem(row - 1);
}

// A negative argument selects the last row: with three tasks -1 becomes 2. With no tasks it stays
// -1 and nothing is selected.
void CDlg_EnterpriseInfo::FillTasks(int select) {
  m_Tasks.DeleteAllItems();
  CString text;
  for (size_t i = 0; i < m_Org.tasks.size(); ++i) {
    const TaskRecord& task = m_Org.tasks[i];
    text.Format("%d", static_cast<int>(i));
    const int row = m_Tasks.InsertItem(static_cast<int>(i), text);
    text.Format("%ld", static_cast<long>(task.I));
    m_Tasks.SetItemText(row, 1, text);
    m_Tasks.SetItemText(row, 2, task.DS.Format("%d.%m.%Y"));
    m_Tasks.SetItemText(row, 3, dlg_enterprise_info::DateText(task.DE));
    m_Tasks.SetItemText(row, 4, dlg_enterprise_info::DateText(task.DI));
    m_Tasks.SetItemText(row, 5, dlg_enterprise_info::DateText(task.DA));
    if (g_PayerWindows.taskTypeTitle) m_Tasks.SetItemText(row, 6, g_PayerWindows.taskTypeTitle(task.IT, task.YT));
  }
  const int count = m_Tasks.GetItemCount();
  if (select < 0) select = count - 1;
  if (select >= 0 && select < count) m_Tasks.SelectItem(select);
}

// Returns an index into m_Org.tasks, or -1 with no selection or a number out of range. Callers
// test for -1 before they index the vector.
int CDlg_EnterpriseInfo::SelectedTask() const {
  const int row = m_Tasks.GetSelected();
  if (row < 0) return -1;
  const int index = std::atoi(m_Tasks.GetItemText(row, 0));
  return index >= 0 && index < static_cast<int>(m_Org.tasks.size()) ? index : -1;
}

// The window gets -1 in place of an index, as the task is not in the list yet. If it returns
// false, the new record is dropped.
void CDlg_EnterpriseInfo::OnBtnAddTask() {
  if (dlg_enterprise_info::IsControlRole() || !g_PayerWindows.task) return;
  TaskRecord task;
  if (!g_PayerWindows.task(this, task, m_Org.tasks, -1)) return;
  // The payer file holds one task of a type: a second one confirmed in the window is
  // refused here, and said so.
  if (!m_Org.AddTask(task)) {
    AfxMessageBox("Задача выбранного типа уже имеется.");
    return;
  }
  m_bChanged = true;
  FillTasks(-1);
}

void CDlg_EnterpriseInfo::OnBtnTaskProperties() {
  const int index = SelectedTask();
  if (dlg_enterprise_info::IsControlRole() || index < 0 || !g_PayerWindows.task) return;
  // The window edits a copy, so closing it without acceptance leaves the stored task as it was.
  TaskRecord copy = m_Org.tasks[static_cast<size_t>(index)];
  if (!g_PayerWindows.task(this, copy, m_Org.tasks, index)) return;
  m_Org.tasks[static_cast<size_t>(index)] = copy;
  m_bChanged = true;
  // The selected row is read before FillTasks empties the list, so the same task stays selected.
  FillTasks(m_Tasks.GetSelected());
}

// Goes through the button's handler, because a disabled button does not stop this route: the role
// check in OnBtnTaskProperties does.
LRESULT CDlg_EnterpriseInfo::OnTaskDoubleClick(WPARAM, LPARAM) {
  OnBtnTaskProperties();
  return 0;
}

void CDlg_EnterpriseInfo::OnBtnDeleteTask() {
  const int index = SelectedTask();
  if (dlg_enterprise_info::IsControlRole() || index < 0) return;
  if (AfxMessageBox("Удалить задачу?", MB_YESNO) != IDYES) return;
  m_Org.tasks.erase(m_Org.tasks.begin() + index);
  m_bChanged = true;
  FillTasks(-1);
}

void CDlg_EnterpriseInfo::OnBtnDocuments() {
  if (g_PayerWindows.documents) g_PayerWindows.documents(this, m_Org.INN);
}

void CDlg_EnterpriseInfo::OnBtnCharges() {
  if (g_PayerWindows.charges) g_PayerWindows.charges(this, m_Org.INN);
}

// Unlike the documents and charges windows, this one and the archive need an INN that passes
// CheckInn. They also receive the current user.
void CDlg_EnterpriseInfo::OnBtnContracts() {
  if (!CheckInn(m_Org.INN)) {
    AfxMessageBox(dlg_enterprise_info::kBadInn);
    return;
  }
  if (g_PayerWindows.contracts) g_PayerWindows.contracts(this, m_Org.INN, HostUser());
}

void CDlg_EnterpriseInfo::OnBtnArchive() {
  if (!CheckInn(m_Org.INN)) {
    AfxMessageBox(dlg_enterprise_info::kBadInn);
    return;
  }
  if (g_PayerWindows.archive) g_PayerWindows.archive(this, m_Org.INN, HostUser());
}

// A record without changes closes with IDCANCEL even on OK, so the opener does not save it. The
// KPP is checked only on the way to saving, and DS is stamped last, so a refused OK leaves the old
// time in place.
void CDlg_EnterpriseInfo::OnOK() {
  if (m_bNewPayer && !AcceptNewPayerInn(m_Org.INN)) {
    AfxMessageBox("Введенный ИНН не КОРРЕКТЕН!");
    return;
  }
  if (!m_bChanged && !m_bChangedAtOpening) {
    EndDialog(IDCANCEL);
    return;
  }
  m_bChanged = true;
  if (!IsKppAcceptable(m_Org.KPP)) {
    AfxMessageBox("КПП не корректен!");
    return;
  }
  m_Org.DS = CTime::GetCurrentTime();
  EndDialog(IDOK);
}

// Any answer but "yes" keeps the window open. EndDialog is called directly, and the edits made in
// m_Org are not undone: the opener must ignore the record after IDCANCEL.
void CDlg_EnterpriseInfo::OnCancel() {
  if (m_bChanged && AfxMessageBox("Данные изменены!\n\nВыйти без сохранения?", MB_YESNO) != IDYES) return;
  EndDialog(IDCANCEL);
}
