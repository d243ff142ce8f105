#pragma once
// CDlg_TaskProps: "Свойства задачи". Creates a new task type or shows a listed one and
// writes its task.xml on OK; its three buttons send the type's batch jobs (the list of
// enterprises, the entry of demand documents, their documents of a stage) to the main
// window's report request.

#include <vector>

#include "contracts/tasks/task_type.h"
#include "model/rep_filter.h"
#include "platform/win/combo_box.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "ui/themed_button.h"

enum : UINT { IDD_TASK_PROPS = 345 };
enum : int {
  IDC_TP_NUMBER = 1466, IDC_TP_CREATED = 1468, IDC_TP_NAME = 1467, IDC_TP_DEMAND_DATE = 1470,
  IDC_TP_FIRST_NO = 1469, IDC_TP_YEAR = 1027, IDC_TP_QUARTER = 1035, IDC_TP_STAGE = 1243,
  IDC_TP_ENTERPRISES = 1566, IDC_TP_ENTER_DOCS = 1567, IDC_TP_BUILD = 1568, IDC_TP_FOLDER = 1569,
  IDC_TP_CREATED_TEXT = 1471,  // in the picker's place: a stored date the picker cannot show
};

class CDlg_TaskProps : public CDialog {
 public:
  explicit CDlg_TaskProps(CWnd* parent = nullptr);

  TaskType type;
  std::vector<TaskType>* p_type_v = nullptr;  // the caller's list, not owned
  int cur_type = -1;
  bool b_new = false;
  bool b_changed = false;
  CTime demand_date;
  int32_t first_no = 0;

  CEdit m_Number, m_Name, m_FirstNo, m_CreatedText;
  CDateTimeCtrl m_Created, m_DemandDate;
  CComboBox m_Year, m_Quarter, m_Stage;
  CThemeButton m_btnOK, m_btnCancel;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  // The listed type to show, or a message and false.
  bool TakeListedType();
  void OnChangeNumber();
  void OnChangeName();
  void OnChangeCreated(NMHDR*, LRESULT* result);
  void OnBtnEnterprises();
  void OnBtnEnterDocs();
  void OnBtnBuild();
  void OnBtnFolder();
  // The request every batch button starts from; false (after the message) without rights.
  bool StartRequest(int16_t report, _REP_FILTER& request) const;
  void Send(_REP_FILTER request) const;
};
