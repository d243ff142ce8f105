#pragma once
// CDlg_EnterpriseInfo: the modal dialog "Сведения о предприятии" over one payer record
// (C_org). The opener copies the record in, and after OK takes it back and saves or
// imports it; the dialog itself reads and writes no file.

#include "payments/c_org.h"
#include "platform/win/button.h"
#include "platform/win/combo_box.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "ui/color_edit.h"
#include "ui/ref_book_host_dlg.h"
#include "ui/sel_list_ctrl.h"

enum : UINT { IDD_ENTERPRISE_INFO = 263 };
enum : int {
  // The tick boxes, in one run of ids.
  IDC_EI_ACTIVE = 1010, IDC_EI_FEDERAL = 1011, IDC_EI_REGIONAL = 1012, IDC_EI_NONPROFIT = 1013, IDC_EI_K1 = 1014,
  IDC_EI_K2 = 1015, IDC_EI_K3 = 1016, IDC_EI_K4 = 1017,
  IDC_EI_REG_BUTTON = 1020, IDC_EI_REG_DATE = 1021, IDC_EI_LIQ_BUTTON = 1022, IDC_EI_LIQ_DATE = 1023,
  IDC_EI_SIZE = 1024, IDC_EI_INN = 1030, IDC_EI_KPP = 1031, IDC_EI_OGRN = 1032, IDC_EI_OKOPF = 1033,
  IDC_EI_OKPO = 1034, IDC_EI_DEBT = 1035, IDC_EI_OKTMO_BUTTON = 1036, IDC_EI_OKTMO = 1037, IDC_EI_NAME = 1038,
  IDC_EI_ADDRESS = 1039, IDC_EI_ACTUAL_ADDRESS = 1040, IDC_EI_PHONE = 1041, IDC_EI_PHONE2 = 1042,
  IDC_EI_EMAIL = 1043, IDC_EI_NOTE = 1044, IDC_EI_ACTIVITIES = 1050, IDC_EI_ACT_ADD = 1051, IDC_EI_ACT_UP = 1052,
  IDC_EI_ACT_DELETE = 1053, IDC_EI_TASKS = 1060, IDC_EI_TASK_ADD = 1061, IDC_EI_TASK_PROPERTIES = 1062,
  IDC_EI_TASK_DELETE = 1063, IDC_EI_DOCUMENTS = 1070, IDC_EI_CHARGES = 1071, IDC_EI_CONTRACTS = 1072,
  IDC_EI_ARCHIVE = 1073,
};

class CDlg_EnterpriseInfo : public CDialog {
 public:
  explicit CDlg_EnterpriseInfo(CWnd* parent = nullptr);

  // The payer, edited in place; the opener reads it after OK.
  C_org m_Org;
  bool m_bChanged = false;
  // A payer that does not exist yet: the INN is editable and checked on OK.
  bool m_bNewPayer = false;

  CButton m_Active, m_Federal, m_Regional, m_NonProfit, m_K1, m_K2, m_K3, m_K4;
  CDateTimeCtrl m_RegDate, m_LiqDate;
  CComboBox m_Size;
  CColorEdit m_Note;
  CSelListCtrl m_Activities, m_Tasks;
  CRefBookHostDlg m_RefBook;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;
  void OnCancel() override;

  // The rows of the activities (the last selected) and of the tasks (row -1: the last).
  void FillActivities();
  void FillTasks(int select);

  void OnCheck(UINT id);
  void OnBtnRegDate();
  void OnBtnLiqDate();
  void OnRegDateChange(NMHDR* header, LRESULT* result);
  void OnLiqDateChange(NMHDR* header, LRESULT* result);
  void OnSizeChange();
  void OnBtnOktmo();
  void OnBtnAddActivity();
  void OnBtnActivityUp();
  void OnBtnDeleteActivity();
  void OnBtnAddTask();
  void OnBtnTaskProperties();
  void OnBtnDeleteTask();
  void OnBtnDocuments();
  void OnBtnCharges();
  void OnBtnContracts();
  void OnBtnArchive();

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  void OnEditChange(int id);
  void ShowRecord();
  void ApplyRoleLimits();
  int SelectedTask() const;
  LRESULT OnTaskDoubleClick(WPARAM, LPARAM);
  bool m_bFilling = false;
  // Set by the opener (a new payer counts as changed): OK saves it, but only the user's
  // own changes make "Отмена" ask.
  bool m_bChangedAtOpening = false;
};
