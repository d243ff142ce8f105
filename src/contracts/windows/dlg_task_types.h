#pragma once
// CDlg_TaskTypes: "Список Типов задач". Lists the task types of the task folder; in
// maintenance mode makes new types (under the task folder's "lock_proc" lock) and opens
// their properties; in choosing mode returns the type the user picks.

#include <vector>

#include "contracts/tasks/task_type.h"
#include "platform/win/dialog.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"

enum : UINT { IDD_TASK_TYPES = 344 };
enum : int { IDC_TT_LIST = 1465, IDC_TT_NEW = 1037, IDC_TT_PROPS = 1038 };

class CDlg_TaskTypes : public CDialog {
 public:
  explicit CDlg_TaskTypes(CWnd* parent = nullptr);

  std::vector<TaskType> type_v;
  TaskType sel_type;  // the type chosen in choosing mode
  bool b_choose = false;
  bool b_readonly = false;  // "Новый" and "Свойства" disabled

  CSelListCtrl m_List;
  CThemeButton m_btnOK, m_btnNew, m_btnProps;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnOK() override;
  // Shows type_v and selects the row, the last one when row is negative.
  void FillList(int row);

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  LRESULT OnChoose(WPARAM, LPARAM);
  void OnBtnNew();
  void OnBtnProps();
  // The type index kept in the selected row, -1 when no row is selected.
  int SelectedType() const;
  // Runs the properties window over type_v; true when it ended with OK.
  bool RunProps(bool isNew, int index);
};

// The task types window in choosing mode over the parent: true when a type was chosen
// with OK, then held in chosen. readonly keeps "Новый" and "Свойства" disabled.
bool RunTaskTypes(CWnd* parent, bool readonly, TaskType& chosen);
