#pragma once
// CDlg_Tasks: "Задачи". Edits a copy of one task of an enterprise (its type, the
// responsible user, the dates set, due, completed and cancelled, a note) over the
// enterprise's task list; it writes no file: the caller adds or replaces the task.

#include <vector>

#include "payments/task_record.h"
#include "platform/win/button.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "ui/color_edit.h"

enum : UINT { IDD_TASKS = 346 };
enum : int {
  IDC_TK_TYPE_PICK = 1469, IDC_TK_TYPE_NUMBER = 1466, IDC_TK_TYPE_NAME = 1467, IDC_TK_USER_PICK = 1260,
  IDC_TK_USER = 1218, IDC_TK_CANCELLED_ON = 1476, IDC_TK_CANCELLED = 1477, IDC_TK_SET = 1474,
  IDC_TK_DEADLINE_ON = 1471, IDC_TK_DEADLINE = 1470, IDC_TK_DONE_ON = 1472, IDC_TK_DONE = 1473,
  IDC_TK_DONE_TIME = 1475, IDC_TK_NOTE = 1167,
};

class CDlg_Tasks : public CDialog {
 public:
  explicit CDlg_Tasks(CWnd* parent = nullptr);

  TaskRecord task;
  const std::vector<TaskRecord>* p_task_v = nullptr;  // the enterprise's tasks, not owned
  int cur_task = -1;
  bool b_new = false;
  bool b_changed = false;

  CEdit m_TypeNumber, m_TypeName, m_User;
  CButton m_CancelledOn, m_DeadlineOn, m_DoneOn;
  CDateTimeCtrl m_Cancelled, m_Set, m_Deadline, m_Done, m_DoneTime;
  CColorEdit m_Note;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  // Shows each date picker only while its date is set.
  void UpdateDateControls();

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  bool TakeListedTask();
  void ShowTaskType();
  void OnBtnType();
  void OnBtnResponsible();
  void OnDeadlineBox();
  void OnDoneBox();
  void OnCancelledBox();
  void OnPicker(UINT id, NMHDR*, LRESULT* result);
  void OnChangeNote();
  // The user's change of a control that has the focus: marks the task changed.
  bool Acts(const CWnd& control);
};

// The task window on a copy of one task; index is the task's place in tasks, -1 for a
// new task. True when it ended with OK and changed the task.
bool RunTaskWindow(CWnd* parent, TaskRecord& task, const std::vector<TaskRecord>& tasks, int index);
// "%ld. %s" of the number and name of the task type of the year; empty when unreadable.
CString TaskTypeTitle(int32_t type, int16_t year);
