#pragma once
// CDlgTehOthParam: "Технический отчет", one technical report of a waste-disposal limit
// permit: its period, its registration date and the objects the permit covers, each
// opened with "!" on its part of the report. It edits the report in place and marks it
// changed; the caller saves the store or puts its copy back. An object's part is saved
// with the whole store as soon as its window ends with a change.

#include <vector>

#include "norms/norm_store.h"
#include "platform/win/button.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"

enum : UINT { IDD_TEH_OTH_PARAM = 351 };
enum : int {
  IDC_TOP_PERMIT_NUMBER = 1045, IDC_TOP_PERMIT_SUFFIX = 1051, IDC_TOP_PERMIT_START = 1044,
  IDC_TOP_PERMIT_END = 1043, IDC_TOP_START = 1488, IDC_TOP_END = 1489, IDC_TOP_ID = 1016, IDC_TOP_OBJECTS = 1485,
  IDC_TOP_OPEN = 1491, IDC_TOP_REGISTERED = 1493, IDC_TOP_REG_DATE = 1490,
};

class CDlgTehOthParam : public CDialog {
 public:
  explicit CDlgTehOthParam(CWnd* parent = nullptr);

  _NORM_STORE* p_GLOB_NORM = nullptr;
  _TEHO_REC* p_curTEHO = nullptr;
  _PNOOLR_REC* p_PNOOLR = nullptr;
  std::vector<_NORM_OBJ>* p_OBJ_v = nullptr;
  // Set by the caller for a user who may only look: nothing is changed or written, the
  // object windows open read-only and OK ends with IDCANCEL.
  BYTE m_bReadOnly = 0;

  CEdit m_PermitNumber, m_PermitSuffix, m_Id;
  CDateTimeCtrl m_PermitStart, m_PermitEnd, m_Start, m_End, m_RegDate;
  CSelListCtrl m_Objects;
  CButton m_chkRegistered;
  CThemeButton m_btnOpen, m_btnOK, m_btnCancel;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override { check_period(); }
  void OnCancel() override;

  void fill_fields();
  void fill_list(int selection);
  void check_period();
  void OnBtnObjTO();

 protected:
  void OnDateBegin(NMHDR* header, LRESULT* result);
  void OnDateEnd(NMHDR* header, LRESULT* result);
  void OnDateRegistr(NMHDR* header, LRESULT* result);
  void OnChkRegistr();
  DECLARE_MESSAGE_MAP()

 private:
  bool Editing(int id) const;
  // The day a picker shows, at local midnight.
  // The object's part in the window of dialog 353; true when it ended with a change.
  bool EditPart(_TO_OBJ& part);
};
