/*
 * Turns one button press in a modal window into one report request for the payers whose keys are
 * already in m_Request. A handler first passes Confirm, which asks the question and stores the
 * operation's number and title, then writes its control's value into the same m_Request, and
 * Submit hands that to the workspace host. The buttons share m_Request and nothing here clears it
 * between presses, so req_no is what tells the operations apart. The task buttons also need
 * m_Task, which OnTaskType fills.
 */
#include "payments/windows/dlg_selection_attributes.h"

#include "payments/registry/selection_operations.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "workspace/workspace_host.h"

namespace dlg_selection_attributes {

const DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
const DWORD kDate = DTS_SHORTDATEFORMAT | WS_TABSTOP;
// Column of the action buttons: 262 + 56 puts their right edge at 318, inside the group boxes,
// which end at 7 + 316 = 323.
constexpr int kSetX = 262, kSetW = 56;

// The bool exists so that the registration runs during static initialisation, before a window with
// this id is opened. The combo box height of 100 covers its dropped list, not the closed box.
// "Выход" carries IDOK and has no entry in the message map: it just ends the dialog, since changes
// were already sent by their own buttons.
const bool registered = RegisterDialogTemplate(DialogTemplate{
    IDD_SELECTION_ATTRIBUTES, "Установить атрибуты выборки",
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 330, 334, "MS Sans Serif", 8,
    {
        {-1, "STATIC", "Изменения будет применены к текущей выборке:", SS_LEFT, 7, 9, 176, 8},
        {IDC_SA_COUNT, "STATIC", "0", SS_CENTER, 184, 9, 34, 8},
        {-1, "STATIC", "предприятий", SS_LEFT, 220, 9, 50, 8},
        {-1, "BUTTON", "Изменение признака размера предприятия", BS_GROUPBOX, 7, 22, 316, 34},
        {-1, "STATIC", "Размер предприятия:", SS_LEFT, 14, 38, 76, 8},
        {IDC_SA_SIZE, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 92, 36, 150, 100},
        {IDC_SA_SET_SIZE, "BUTTON", "Установить!", kButton, kSetX, 35, kSetW, 14},
        {-1, "BUTTON", "Изменение признака подконтрольности", BS_GROUPBOX, 7, 60, 316, 48},
        {IDC_SA_FEDERAL, "BUTTON", "Федеральный контроль", kCheck, 14, 74, 110, 10},
        {IDC_SA_SET_FEDERAL, "BUTTON", "Установить!", kButton, kSetX, 72, kSetW, 14},
        {IDC_SA_REGIONAL, "BUTTON", "Региональный контроль", kCheck, 14, 90, 110, 10},
        {IDC_SA_SET_REGIONAL, "BUTTON", "Установить!", kButton, kSetX, 88, kSetW, 14},
        {-1, "BUTTON", "Изменение признака некоммерческой организации", BS_GROUPBOX, 7, 112, 316, 32},
        {IDC_SA_NONCOMMERC, "BUTTON", "Некоммерческое", kCheck, 14, 126, 90, 10},
        {IDC_SA_SET_NONCOMMERC, "BUTTON", "Установить!", kButton, kSetX, 124, kSetW, 14},
        {-1, "BUTTON", "Изменение признака Наличия объектов указанной категории", BS_GROUPBOX, 7, 148, 316, 80},
        {IDC_SA_KAT_1, "BUTTON", "I", kCheck, 14, 162, 40, 10},
        {IDC_SA_SET_KAT_1, "BUTTON", "Установить!", kButton, kSetX, 160, kSetW, 14},
        {IDC_SA_KAT_2, "BUTTON", "II", kCheck, 14, 178, 40, 10},
        {IDC_SA_SET_KAT_2, "BUTTON", "Установить!", kButton, kSetX, 176, kSetW, 14},
        {IDC_SA_KAT_3, "BUTTON", "III", kCheck, 14, 194, 40, 10},
        {IDC_SA_SET_KAT_3, "BUTTON", "Установить!", kButton, kSetX, 192, kSetW, 14},
        {IDC_SA_KAT_4, "BUTTON", "IV", kCheck, 14, 210, 40, 10},
        {IDC_SA_SET_KAT_4, "BUTTON", "Установить!", kButton, kSetX, 208, kSetW, 14},
        {-1, "BUTTON", "Постановка задачи", BS_GROUPBOX, 7, 232, 316, 76},
        {IDC_SA_TASK_PICK, "BUTTON", "Тип ...", kButton, 14, 244, 40, 14},
        {IDC_SA_TASK_TYPE, "EDIT", "", ES_AUTOHSCROLL | ES_READONLY | WS_BORDER, 58, 245, 260, 12},
        {IDC_SA_START_ON, "BUTTON", "Начало", kCheck, 14, 264, 52, 10},
        {IDC_SA_START, "SysDateTimePick32", "", kDate, 70, 262, 70, 12},
        {IDC_SA_DEADLINE_ON, "BUTTON", "срок", kCheck, 14, 278, 52, 10},
        {IDC_SA_DEADLINE, "SysDateTimePick32", "", kDate, 70, 276, 70, 12},
        {IDC_SA_DONE_ON, "BUTTON", "Завершена", kCheck, 14, 292, 52, 10},
        {IDC_SA_DONE, "SysDateTimePick32", "", kDate, 70, 290, 70, 12},
        {IDC_SA_SET_TASK, "BUTTON", "Установить!", kButton, kSetX, 262, kSetW, 14},
        {IDC_SA_DELETE_TASK, "BUTTON", "Удалить!", kButton, kSetX, 282, kSetW, 14},
        {IDOK, "BUTTON", "Выход", kButton, 7, 313, 60, 16},
        {IDC_SA_PERIODS, "BUTTON", "Определить платежные периоды", kButton, 185, 313, 138, 16},
    }});

}  // namespace dlg_selection_attributes

// The three date boxes share OnDateBox, which gets no id and finds the sender by focus. A new
// button that goes through Confirm needs a line here and an operation that FindSelectionOperation
// finds under the same id.
BEGIN_MESSAGE_MAP(CDlg_SelectionAttributes, CDialog)
  ON_BN_CLICKED(IDC_SA_START_ON, &CDlg_SelectionAttributes::OnDateBox)
  ON_BN_CLICKED(IDC_SA_DEADLINE_ON, &CDlg_SelectionAttributes::OnDateBox)
  ON_BN_CLICKED(IDC_SA_DONE_ON, &CDlg_SelectionAttributes::OnDateBox)
  ON_BN_CLICKED(IDC_SA_TASK_PICK, &CDlg_SelectionAttributes::OnTaskType)
  ON_BN_CLICKED(IDC_SA_SET_SIZE, &CDlg_SelectionAttributes::OnSetSize)
  ON_BN_CLICKED(IDC_SA_SET_FEDERAL, &CDlg_SelectionAttributes::OnSetFederal)
  ON_BN_CLICKED(IDC_SA_SET_NONCOMMERC, &CDlg_SelectionAttributes::OnSetNoncommerc)
  ON_BN_CLICKED(IDC_SA_SET_REGIONAL, &CDlg_SelectionAttributes::OnSetRegional)
  ON_BN_CLICKED(IDC_SA_SET_KAT_1, &CDlg_SelectionAttributes::OnSetKat1)
  ON_BN_CLICKED(IDC_SA_SET_KAT_2, &CDlg_SelectionAttributes::OnSetKat2)
  ON_BN_CLICKED(IDC_SA_SET_KAT_3, &CDlg_SelectionAttributes::OnSetKat3)
  ON_BN_CLICKED(IDC_SA_SET_KAT_4, &CDlg_SelectionAttributes::OnSetKat4)
  ON_BN_CLICKED(IDC_SA_SET_TASK, &CDlg_SelectionAttributes::OnSetTask)
  ON_BN_CLICKED(IDC_SA_DELETE_TASK, &CDlg_SelectionAttributes::OnDeleteTask)
  ON_BN_CLICKED(IDC_SA_PERIODS, &CDlg_SelectionAttributes::OnPeriods)
END_MESSAGE_MAP()

CDlg_SelectionAttributes::CDlg_SelectionAttributes(CWnd* parent) : CDialog(IDD_SELECTION_ATTRIBUTES, parent) {}

// Ties the members to their controls; a member used before this has run has no window behind it.
void CDlg_SelectionAttributes::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_SA_KAT_4, m_Kat4);
  DDX_Control(dx, IDC_SA_KAT_3, m_Kat3);
  DDX_Control(dx, IDC_SA_KAT_2, m_Kat2);
  DDX_Control(dx, IDC_SA_KAT_1, m_Kat1);
  DDX_Control(dx, IDC_SA_REGIONAL, m_Regional);
  DDX_Control(dx, IDC_SA_DONE, m_Done);
  DDX_Control(dx, IDC_SA_DEADLINE, m_Deadline);
  DDX_Control(dx, IDC_SA_START, m_Start);
  DDX_Control(dx, IDC_SA_DONE_ON, m_DoneOn);
  DDX_Control(dx, IDC_SA_DEADLINE_ON, m_DeadlineOn);
  DDX_Control(dx, IDC_SA_START_ON, m_StartOn);
  DDX_Control(dx, IDC_SA_TASK_TYPE, m_TaskType);
  DDX_Control(dx, IDC_SA_NONCOMMERC, m_Noncommerc);
  DDX_Control(dx, IDC_SA_FEDERAL, m_Federal);
  DDX_Control(dx, IDC_SA_SIZE, m_Size);
  DDX_Control(dx, IDC_SA_COUNT, m_Count);
}

// The base call comes first because the rest works on controls that DoDataExchange attaches.
BOOL CDlg_SelectionAttributes::OnInitDialog() {
  CDialog::OnInitDialog();
  const CTime low(1990, 1, 1, 0, 0, 0), high(2038, 1, 1, 0, 0, 0), now = CTime::GetCurrentTime();
  for (CDateTimeCtrl* picker : {&m_Start, &m_Deadline, &m_Done}) {
    picker->SetRange(&low, &high);
    picker->SetTime(now);
  }
  // The count is taken once, so m_Request.list_v has to be filled before the window opens.
  CString count;
  count.Format("%d", static_cast<int>(m_Request.list_v.size()));
  m_Count.SetWindowText(count);
  // The position in this list is the value sent as size_set, so the order matters: "МП (малое
  // предприятие)" is third and goes out as 2. The combo box has no CBS_SORT style, which would
  // reorder the entries.
  for (const char* size : {"Все размеры", "МКП (микро предприятие)", "МП (малое предприятие)",
                           "СП (среднее предприятие)", "КП (крупное предприятие)"})
    m_Size.AddString(size);
  // Selecting an entry at the start means GetCurSel never reports "nothing selected" (-1), which
  // would turn into 65535 in the 16-bit field.
  m_Size.SetCurSel(0);
  UpdateDatePickers();
  return TRUE;
}

// Shows a picker just when its box is checked. Hiding keeps the picker's value, so checking the
// box again brings back the date chosen before.
void CDlg_SelectionAttributes::UpdateDatePickers() {
  const struct {
    CButton* box;
    CDateTimeCtrl* picker;
  } pairs[] = {{&m_StartOn, &m_Start}, {&m_DeadlineOn, &m_Deadline}, {&m_DoneOn, &m_Done}};
  for (const auto& pair : pairs) {
    pair.picker->ShowWindow(pair.box->GetCheck() == BST_CHECKED ? SW_SHOW : SW_HIDE);
    pair.picker->Invalidate(TRUE);
  }
}

// A click gives the box the focus, so a notification that arrives while the focus is elsewhere
// changes nothing.
void CDlg_SelectionAttributes::OnDateBox() {
  CWnd* focus = CWnd::GetFocus();
  if (focus == &m_StartOn || focus == &m_DeadlineOn || focus == &m_DoneOn) UpdateDatePickers();
}

// The picker is a callback that may be unset. If it is, or if it returns false, the type chosen
// earlier and its text both stay, because the result goes into a local first.
void CDlg_SelectionAttributes::OnTaskType() {
  TaskType chosen;
  const auto& pick = GetRegistryWindows().taskTypes;
  if (!pick || !pick(this, chosen)) return;
  m_Task = chosen;
  CString text;
  text.Format("%ld. %s", static_cast<long>(chosen.I), chosen.N.GetString());
  m_TaskType.SetWindowText(text);
}

// On No the request is left untouched. On Yes the previous operation's number and title are
// overwritten, so callers must fill in their value and submit after this call, not before. The
// button must have an operation, as the pointer is used directly.
bool CDlg_SelectionAttributes::Confirm(int button) {
  const SelectionOperation* operation = FindSelectionOperation(button);
  if (AfxMessageBox(operation->question, MB_YESNO) != IDYES) return false;
  m_Request.req_no = operation->number;
  m_Request.title = operation->title;
  return true;
}

// Without a workspace host the request is dropped silently.
void CDlg_SelectionAttributes::Submit() {
  if (g_WorkspaceHost) g_WorkspaceHost->_REP_req(m_Request);
}

void CDlg_SelectionAttributes::OnSetSize() {
  if (!Confirm(IDC_SA_SET_SIZE)) return;
  m_Request.size_set = static_cast<uint16_t>(m_Size.GetCurSel());
  Submit();
}

void CDlg_SelectionAttributes::OnSetFederal() {
  if (!Confirm(IDC_SA_SET_FEDERAL)) return;
  // The box supplies the new value, 1 or 0; an unchecked box therefore still sends a change.
  m_Request.ctrl_fed = static_cast<uint16_t>(m_Federal.GetCheck());
  Submit();
}

void CDlg_SelectionAttributes::OnSetNoncommerc() {
  if (!Confirm(IDC_SA_SET_NONCOMMERC)) return;
  m_Request.noncommerc = static_cast<uint16_t>(m_Noncommerc.GetCheck());
  Submit();
}

void CDlg_SelectionAttributes::OnSetRegional() {
  if (!Confirm(IDC_SA_SET_REGIONAL)) return;
  m_Request.ctrl_reg = static_cast<uint16_t>(m_Regional.GetCheck());
  Submit();
}

// Common path of the four category buttons: the operation found by the button id gives the
// category bit, the box next to it gives the state.
void CDlg_SelectionAttributes::SetCategory(int button, const CButton& box) {
  if (!Confirm(button)) return;
  m_Request.kat_set = FindSelectionOperation(button)->categoryBit;
  // For these operations no_errors carries the box state, 1 for checked and 0 for unchecked, while
  // kat_set says which category it applies to.
  m_Request.no_errors = box.GetCheck() == BST_CHECKED ? 1 : 0;
  Submit();
}

// This operation has no value of its own; number, title and the key list are all it sets or needs
// here.
void CDlg_SelectionAttributes::OnPeriods() {
  if (Confirm(IDC_SA_PERIODS)) Submit();
}

// An unchecked box gives a default CTime, whose value is 0, whatever date the hidden picker still
// holds. Zero is how "no date" travels on to TaskDates.
CTime CDlg_SelectionAttributes::Picked(const CButton& box, const CDateTimeCtrl& picker) const {
  CTime time;
  if (box.GetCheck() == BST_CHECKED) picker.GetTime(time);
  return time;
}

// The type is checked before the question, so nobody confirms an operation that can't be formed.
// At least one date box must be checked as well.
void CDlg_SelectionAttributes::OnSetTask() {
  if (m_Task.I == 0) {
    AfxMessageBox("Не выбран тип задачи!");
    return;
  }
  if (!Confirm(IDC_SA_SET_TASK)) return;
  // The times go out as the pickers give them, while OnDeleteTask cuts them to the start of the
  // day.
  const TaskDates dates{Picked(m_StartOn, m_Start), Picked(m_DeadlineOn, m_Deadline), Picked(m_DoneOn, m_Done)};
  SetTaskFields(m_Request, m_Task.I, m_Task.Year(), dates);
  // The request already holds the number and the task fields here; returning without Submit is
  // what keeps it from being sent.
  if (!dates.Any()) {
    AfxMessageBox("Даты задачи не установлены!");
    return;
  }
  Submit();
}

// Asks twice. Both outcomes use the same operation number, so the dates in the request are what
// distinguishes removing a completion mark from removing the task.
void CDlg_SelectionAttributes::OnDeleteTask() {
  if (m_Task.I == 0) {
    AfxMessageBox("Не выбран тип задачи!");
    return;
  }
  if (!Confirm(IDC_SA_DELETE_TASK)) return;
  const TaskDates dates{DayStart(Picked(m_StartOn, m_Start)), DayStart(Picked(m_DeadlineOn, m_Deadline)),
                        DayStart(Picked(m_DoneOn, m_Done))};
  SetTaskFields(m_Request, m_Task.I, m_Task.Year(), dates);
  if (!dates.Any()) {
    AfxMessageBox("Даты задачи не установлены!");
    return;
  }
  // A completion date selects the milder wording about the completion mark; with just a start or a
  // deadline the text warns that the task itself goes.
  const char* second = dates.done.GetTime() != 0 ? "Удаление признака завершения задачи!\n\nПродолжить?"
                                                 : "ВНИМАНИЕ!\n Удаление постановки задачи!\n\nПродолжить?";
  if (AfxMessageBox(second, MB_YESNO) == IDYES) Submit();
}
