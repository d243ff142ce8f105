#pragma once
// CDlg_SelectionAttributes: "Установить атрибуты выборки". Changes one attribute of
// every payer of the registry's selection at a time (size, control, non-commercial
// flag, categories, a task) or guesses their payment periods: each button asks, fills
// its operation into the request and hands a copy to the main window's report request.

#include "model/rep_filter.h"
#include "payments/windows/registry_windows.h"
#include "platform/win/button.h"
#include "platform/win/combo_box.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "platform/win/static.h"

enum : UINT { IDD_SELECTION_ATTRIBUTES = 327 };
enum : int {
  IDC_SA_COUNT = 1118, IDC_SA_SIZE = 1033, IDC_SA_SET_SIZE = 1428, IDC_SA_FEDERAL = 1105, IDC_SA_SET_FEDERAL = 1429,
  IDC_SA_REGIONAL = 1107, IDC_SA_SET_REGIONAL = 1432, IDC_SA_NONCOMMERC = 1094, IDC_SA_SET_NONCOMMERC = 1430,
  IDC_SA_KAT_1 = 1097, IDC_SA_KAT_2 = 1098, IDC_SA_KAT_3 = 1099, IDC_SA_KAT_4 = 1100, IDC_SA_SET_KAT_1 = 1433,
  IDC_SA_SET_KAT_2 = 1434, IDC_SA_SET_KAT_3 = 1435, IDC_SA_SET_KAT_4 = 1436, IDC_SA_TASK_PICK = 1469,
  IDC_SA_TASK_TYPE = 1467, IDC_SA_START_ON = 1475, IDC_SA_START = 1474, IDC_SA_DEADLINE_ON = 1471,
  IDC_SA_DEADLINE = 1470, IDC_SA_DONE_ON = 1472, IDC_SA_DONE = 1473, IDC_SA_SET_TASK = 1210,
  IDC_SA_DELETE_TASK = 1053, IDC_SA_PERIODS = 1431,
};

class CDlg_SelectionAttributes : public CDialog {
 public:
  explicit CDlg_SelectionAttributes(CWnd* parent = nullptr);

  // The keys of the payers of the selection go into its key list before the window opens.
  _REP_FILTER m_Request;
  TaskType m_Task;

  CButton m_Kat4, m_Kat3, m_Kat2, m_Kat1, m_Regional, m_DoneOn, m_DeadlineOn, m_StartOn, m_Noncommerc, m_Federal;
  CDateTimeCtrl m_Done, m_Deadline, m_Start;
  CEdit m_TaskType;
  CComboBox m_Size;
  CStatic m_Count;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void UpdateDatePickers();

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  void OnDateBox();
  void OnTaskType();
  void OnSetSize();
  void OnSetFederal();
  void OnSetNoncommerc();
  void OnSetRegional();
  void OnSetKat1() { SetCategory(IDC_SA_SET_KAT_1, m_Kat1); }
  void OnSetKat2() { SetCategory(IDC_SA_SET_KAT_2, m_Kat2); }
  void OnSetKat3() { SetCategory(IDC_SA_SET_KAT_3, m_Kat3); }
  void OnSetKat4() { SetCategory(IDC_SA_SET_KAT_4, m_Kat4); }
  void OnSetTask();
  void OnDeleteTask();
  void OnPeriods();
  void SetCategory(int button, const CButton& box);
  // Asks the button's question; on Yes stores its number and title.
  bool Confirm(int button);
  void Submit();
  CTime Picked(const CButton& box, const CDateTimeCtrl& picker) const;
};
