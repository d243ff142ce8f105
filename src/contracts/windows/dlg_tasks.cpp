#include "contracts/windows/dlg_tasks.h"

#include "contracts/tasks/task_type.h"
#include "contracts/windows/contract_window_kit.h"
#include "contracts/windows/dlg_task_types.h"
#include "model/user_spr.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "workspace/workspace_host.h"

namespace dlg_tasks {

const DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
const DWORD kDate = DTS_SHORTDATEFORMAT | WS_TABSTOP;
const DWORD kShown = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER;
const COLORREF kLightYellow = RGB(255, 255, 223);

const bool registered = RegisterDialogTemplate(DialogTemplate{
    IDD_TASKS, "Задачи", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 300, 196,
    "MS Sans Serif", 8,
    {
        {IDC_TK_TYPE_PICK, "BUTTON", "Тип задачи ...", BS_PUSHBUTTON | WS_TABSTOP, 7, 7, 70, 14},
        {IDC_TK_TYPE_NUMBER, "EDIT", "", kShown, 82, 8, 44, 12},
        {IDC_TK_TYPE_NAME, "EDIT", "", kShown, 130, 8, 163, 12},
        {IDC_TK_USER_PICK, "BUTTON", "Ответственный ...", BS_PUSHBUTTON | WS_TABSTOP, 7, 26, 70, 14},
        {IDC_TK_USER, "EDIT", "", kShown, 82, 27, 211, 12},
        {-1, "STATIC", "Дата постановки", SS_LEFT, 7, 50, 70, 8},
        {IDC_TK_SET, "SysDateTimePick32", "", kDate, 82, 48, 70, 12},
        {IDC_TK_DEADLINE_ON, "BUTTON", "срок", kCheck, 7, 66, 70, 10},
        {IDC_TK_DEADLINE, "SysDateTimePick32", "", kDate, 82, 65, 70, 12},
        {IDC_TK_DONE_ON, "BUTTON", "Завершена", kCheck, 7, 82, 70, 10},
        {IDC_TK_DONE, "SysDateTimePick32", "", kDate, 82, 81, 70, 12},
        {IDC_TK_DONE_TIME, "SysDateTimePick32", "", DTS_TIMEFORMAT | WS_TABSTOP, 156, 81, 56, 12},
        {IDC_TK_CANCELLED_ON, "BUTTON", "Отменена", kCheck, 7, 98, 70, 10},
        {IDC_TK_CANCELLED, "SysDateTimePick32", "", kDate, 82, 97, 70, 12},
        {-1, "STATIC", "Прим.:", SS_LEFT, 7, 116, 40, 8},
        {IDC_TK_NOTE, "EDIT", "", ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP,
         7, 126, 286, 42},
        {IDOK, "BUTTON", "ОК", BS_DEFPUSHBUTTON | WS_TABSTOP, 165, 174, 62, 16},
        {IDCANCEL, "BUTTON", "Отмена", BS_PUSHBUTTON | WS_TABSTOP, 231, 174, 62, 16},
    }});

CString TypeNumberText(int32_t number) {
  CString text;
  text.Format("%.7ld", static_cast<long>(number));
  return text;
}

}  // namespace dlg_tasks

BEGIN_MESSAGE_MAP(CDlg_Tasks, CDialog)
  ON_BN_CLICKED(IDC_TK_TYPE_PICK, &CDlg_Tasks::OnBtnType)
  ON_BN_CLICKED(IDC_TK_USER_PICK, &CDlg_Tasks::OnBtnResponsible)
  ON_BN_CLICKED(IDC_TK_DEADLINE_ON, &CDlg_Tasks::OnDeadlineBox)
  ON_BN_CLICKED(IDC_TK_DONE_ON, &CDlg_Tasks::OnDoneBox)
  ON_BN_CLICKED(IDC_TK_CANCELLED_ON, &CDlg_Tasks::OnCancelledBox)
  ON_NOTIFY_RANGE(DTN_DATETIMECHANGE, IDC_TK_DEADLINE, IDC_TK_CANCELLED, &CDlg_Tasks::OnPicker)
  ON_EN_CHANGE(IDC_TK_NOTE, &CDlg_Tasks::OnChangeNote)
END_MESSAGE_MAP()

CDlg_Tasks::CDlg_Tasks(CWnd* parent) : CDialog(IDD_TASKS, parent) {}

void CDlg_Tasks::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_TK_TYPE_NUMBER, m_TypeNumber);
  DDX_Control(dx, IDC_TK_TYPE_NAME, m_TypeName);
  DDX_Control(dx, IDC_TK_USER, m_User);
  DDX_Control(dx, IDC_TK_CANCELLED_ON, m_CancelledOn);
  DDX_Control(dx, IDC_TK_DEADLINE_ON, m_DeadlineOn);
  DDX_Control(dx, IDC_TK_DONE_ON, m_DoneOn);
  DDX_Control(dx, IDC_TK_CANCELLED, m_Cancelled);
  DDX_Control(dx, IDC_TK_SET, m_Set);
  DDX_Control(dx, IDC_TK_DEADLINE, m_Deadline);
  DDX_Control(dx, IDC_TK_DONE, m_Done);
  DDX_Control(dx, IDC_TK_DONE_TIME, m_DoneTime);
  DDX_Control(dx, IDC_TK_NOTE, m_Note);
}

BOOL CDlg_Tasks::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Note.SetBkColor(dlg_tasks::kLightYellow);
  PrepareDatePickers({&m_Set, &m_Deadline, &m_Done, &m_Cancelled});
  if (!p_task_v) {
    AfxMessageBox("Не передан список задач!");
    EndDialog(IDCANCEL);
    return TRUE;
  }
  if (b_new) {
    task.II = HostUserId();
    task.DS = CTime::GetCurrentTime();
    m_Set.SetTime(task.DS);
  } else if (!TakeListedTask()) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  const int user = g_Users.FindUserById(task.II);
  m_User.SetWindowText(user < 0 ? CString() : g_Users.users[static_cast<size_t>(user)].name);
  UpdateDateControls();
  return TRUE;
}

bool CDlg_Tasks::TakeListedTask() {
  const char* problem = nullptr;
  if (p_task_v->empty()) problem = "Список задач пуст!";
  else if (cur_task < 0) problem = "Позиция задачи не определена";
  else if (cur_task >= static_cast<int>(p_task_v->size())) problem = "Ошибки позиции задачи!";
  if (problem) {
    AfxMessageBox(problem);
    return false;
  }
  task = (*p_task_v)[static_cast<size_t>(cur_task)];
  ShowTaskType();
  if (task.DS.GetTime() != 0) m_Set.SetTime(task.DS);
  if (task.DE.GetTime() != 0) {
    m_Deadline.SetTime(task.DE);
    m_DeadlineOn.SetCheck(BST_CHECKED);
  }
  if (task.DI.GetTime() != 0) {
    m_DoneTime.SetTime(task.TI);
    m_Done.SetTime(task.DI);
    m_DoneOn.SetCheck(BST_CHECKED);
  }
  if (task.DA.GetTime() != 0) {
    m_Cancelled.SetTime(task.DA);
    m_CancelledOn.SetCheck(BST_CHECKED);
  }
  m_Note.SetWindowText(task.N);
  return true;
}

// The listed task's type from its task.xml; "0000000" and no name when it is gone.
void CDlg_Tasks::ShowTaskType() {
  TaskType type;
  const bool read = ReadTaskFile(type, task.IT, task.YT);
  m_TypeNumber.SetWindowText(dlg_tasks::TypeNumberText(read ? type.I : 0));
  m_TypeName.SetWindowText(read ? type.N : CString());
}

void CDlg_Tasks::UpdateDateControls() {
  const struct {
    CDateTimeCtrl* picker;
    bool shown;
  } pickers[] = {{&m_Deadline, task.DE.GetTime() != 0},
                 {&m_Done, task.DI.GetTime() != 0},
                 {&m_DoneTime, task.DI.GetTime() != 0},
                 {&m_Cancelled, task.DA.GetTime() != 0}};
  for (const auto& p : pickers) {
    p.picker->ShowWindow(p.shown ? SW_SHOW : SW_HIDE);
    p.picker->Invalidate(TRUE);
  }
}

bool CDlg_Tasks::Acts(const CWnd& control) {
  if (CWnd::GetFocus() != &control) return false;
  b_changed = true;
  return true;
}

void CDlg_Tasks::OnBtnType() {
  TaskType chosen;
  if (!RunTaskTypes(this, true, chosen)) return;
  m_TypeName.SetWindowText(chosen.N);
  m_TypeNumber.SetWindowText(dlg_tasks::TypeNumberText(chosen.I));
  task.IT = chosen.I;
  task.YT = static_cast<int16_t>(chosen.Year());
  b_changed = true;
}

void CDlg_Tasks::OnBtnResponsible() {
  const std::vector<_ID_NAME_ITEM> users = UserItems();
  const int chosen = ChooseFromList(this, users);
  if (chosen < 0) return;
  task.II = users[static_cast<size_t>(chosen)].i;
  m_User.SetWindowText(users[static_cast<size_t>(chosen)].ni);
  b_changed = true;
}

void CDlg_Tasks::OnDeadlineBox() {
  if (!Acts(m_DeadlineOn)) return;
  task.DE = m_DeadlineOn.GetCheck() == BST_CHECKED ? CTime::GetCurrentTime() : CTime();
  if (task.DE.GetTime() != 0) m_Deadline.SetTime(task.DE);
  UpdateDateControls();
}

void CDlg_Tasks::OnDoneBox() {
  if (!Acts(m_DoneOn)) return;
  const bool done = m_DoneOn.GetCheck() == BST_CHECKED;
  task.DI = task.TI = done ? CTime::GetCurrentTime() : CTime();
  if (done) {
    m_Done.SetTime(task.DI);
    m_DoneTime.SetTime(task.TI);
  }
  UpdateDateControls();
}

void CDlg_Tasks::OnCancelledBox() {
  if (!Acts(m_CancelledOn)) return;
  task.DA = m_CancelledOn.GetCheck() == BST_CHECKED ? CTime::GetCurrentTime() : CTime();
  if (task.DA.GetTime() != 0) m_Cancelled.SetTime(task.DA);
  UpdateDateControls();
}

void CDlg_Tasks::OnPicker(UINT id, NMHDR*, LRESULT* result) {
  *result = 0;
  const struct {
    UINT id;
    CDateTimeCtrl* picker;
    CTime TaskRecord::*field;
  } pickers[] = {{IDC_TK_SET, &m_Set, &TaskRecord::DS},
                 {IDC_TK_DEADLINE, &m_Deadline, &TaskRecord::DE},
                 {IDC_TK_DONE, &m_Done, &TaskRecord::DI},
                 {IDC_TK_DONE_TIME, &m_DoneTime, &TaskRecord::TI},
                 {IDC_TK_CANCELLED, &m_Cancelled, &TaskRecord::DA}};
  for (const auto& p : pickers)
    if (p.id == id && Acts(*p.picker)) p.picker->GetTime(task.*p.field);
}

void CDlg_Tasks::OnChangeNote() {
  if (Acts(m_Note)) m_Note.GetWindowText(task.N);
}

void CDlg_Tasks::OnOK() {
  if (task.IT == 0) {
    AfxMessageBox("Тип задачи не установлен!");
    return;
  }
  if (task.DE.GetTime() != 0 && task.DS > task.DE) {
    AfxMessageBox("Не верно указан срок исполнения задачи");
    return;
  }
  if (b_new)
    for (const TaskRecord& held : *p_task_v)
      if (held.IT == task.IT && held.YT == task.YT &&
          AfxMessageBox("Задача выбранного типа уже имеется.\n\nДобавить новую задачу?", MB_YESNO) != IDYES)
        return;
  EndDialog(IDOK);
}

bool RunTaskWindow(CWnd* parent, TaskRecord& task, const std::vector<TaskRecord>& tasks, int index) {
  CDlg_Tasks window(parent);
  window.p_task_v = &tasks;
  window.b_new = index < 0;
  window.cur_task = index;
  if (window.DoModal() != IDOK || (!window.b_new && !window.b_changed)) return false;
  task = window.task;
  return true;
}

CString TaskTypeTitle(int32_t type, int16_t year) {
  TaskType read;
  if (!ReadTaskFile(read, type, year)) return CString();
  CString title;
  title.Format("%ld. %s", static_cast<long>(read.I), read.N.GetString());
  return title;
}
