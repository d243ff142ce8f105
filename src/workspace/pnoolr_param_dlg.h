#pragma once
// C_Pnoolr_Param_dlg: "Лимит на размещение отходов (ПНООЛР)", one waste-disposal limit
// permit of the norms store: its number, validity, order, signatories, note and the
// objects it covers. Edits go straight into the permit and the objects' shares; the
// caller saves or restores them by the permit's changed mark.

#include <vector>

#include "model/enterprise_data.h"
#include "norms/norm_store.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"

enum : UINT { IDD_PNOOLR_PARAM = 298 };
enum : int {
  IDC_PRM_END = 1043, IDC_PRM_START = 1044, IDC_PRM_NUMBER = 1045, IDC_PRM_ORDER_DATE = 1046,
  IDC_PRM_ORDER = 1047, IDC_PRM_HEAD = 1048, IDC_PRM_EXECUTOR = 1049, IDC_PRM_SUFFIX = 1051, IDC_PRM_ID = 1016,
  IDC_PRM_NOTE = 1167, IDC_PRM_OBJECTS = 1485, IDC_PRM_LIMITS = 1488, IDC_PRM_ADD_OBJECT = 1489,
};

class C_Pnoolr_Param_dlg : public CDialog {
 public:
  explicit C_Pnoolr_Param_dlg(CWnd* parent = nullptr);

  _NORM_STORE* p_GLOB_NORM = nullptr;
  _PNOOLR_REC* p_curPNOOLR = nullptr;
  std::vector<_NORM_OBJ>* p_OBJ_v = nullptr;
  // The site the norms were opened for; without an open period its latest period gives
  // a new permit its dates.
  const EnterpriseData* p_site = nullptr;
  // Set by the caller for a user who may only look: nothing is changed or written and
  // OK ends with IDCANCEL.
  BYTE m_bReadOnly = 0;
  // Set when the dialog closed through OK or Yes to its question, whatever its result:
  // a permit written to the file on the way is then kept by the caller.
  bool m_bConfirmed = false;

  CEdit m_Number, m_Suffix, m_Order, m_Head, m_Executor, m_Note, m_Id;
  CDateTimeCtrl m_Start, m_End, m_OrderDate;
  CSelListCtrl m_Objects;
  CThemeButton m_btnOK, m_btnCancel, m_btnLimits, m_btnAddObject;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override { CheckAndClose(); }
  void OnCancel() override;

  void FillFields();
  void FillObjects();
  void CheckAndClose();
  void OnBtnLimits();
  void OnBtnAddObject();

 protected:
  void OnChangeNumber();
  void OnChangeSuffix();
  void OnChangeOrder();
  void OnChangeHead();
  void OnChangeExecutor();
  void OnChangeNote();
  void OnStartChange(NMHDR* header, LRESULT* result);
  void OnEndChange(NMHDR* header, LRESULT* result);
  void OnOrderDateChange(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  bool Editing(int id) const;
  void TakeText(int id, CString& field);
  void TakeDate(int id, CTime& field);
  // Start, end and order date as the pickers hold them; true when the end is later.
  bool ReadPeriod();
};
