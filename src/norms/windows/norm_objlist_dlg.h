#pragma once
// CNorm_ObjList_Dlg: "Объекты негативного воздействия на окружающую среду", the norms
// store of one enterprise: its name and legal address, its objects of negative impact,
// its waste-disposal limit permits and their technical reports. Cards opened on a record
// save the whole store when they end with a change; deletions and the name and address
// are written at OK. In registration mode the window hands back a chosen object's
// number (result 3000) or asks to remove the site's number (2000).

#include <cstdint>

#include "model/enterprise_data.h"
#include "norms/norm_store.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"

enum : UINT { IDD_NORM_OBJLIST = 305 };
enum : int {
  IDC_NOL_NAME = 1011, IDC_NOL_ADDRESS = 1004, IDC_NOL_OBJECTS = 1036, IDC_NOL_ADD_OBJ = 1387,
  IDC_NOL_EDIT_OBJ = 1388, IDC_NOL_DEL_OBJ = 1389, IDC_NOL_OBJ_ADDRESS = 1005, IDC_NOL_DISTRICT = 1006,
  IDC_NOL_SETTLEMENT = 1007, IDC_NOL_ADD_PNOOLR = 1481, IDC_NOL_EDIT_PNOOLR = 1483, IDC_NOL_DEL_PNOOLR = 1482,
  IDC_NOL_PNOOLR = 1480, IDC_NOL_REPORTS = 1484, IDC_NOL_ADD_TO = 1485, IDC_NOL_EDIT_TO = 1486,
  IDC_NOL_DEL_TO = 1487, IDC_NOL_SET_REG = 1091, IDC_NOL_DEL_REG = 1092,
};
// The results of registration mode.
enum : int { NOL_RESULT_DEL_REG = 2000, NOL_RESULT_SET_REG = 3000 };

class CNorm_ObjList_Dlg : public CDialog {
 public:
  explicit CNorm_ObjList_Dlg(CWnd* parent = nullptr);

  CString _INN;
  EnterpriseData _siteOBJ;
  _NORM_STORE _GLOB_NORM;
  BYTE _bRegMode = 0;
  int32_t _RegNum = -1;
  int32_t _sel_Obj_vPos = -1;
  int32_t _sel_Pnoolr_vPos = -1;
  // Set when the user may only look (role, or a norm file that could not be read):
  // nothing is changed or written and OK ends with IDCANCEL.
  BYTE m_bReadOnly = 0;

  CEdit m_Name, m_Address, m_ObjAddress, m_District, m_Settlement;
  CSelListCtrl m_Objects, m_Permits, m_Reports;
  CThemeButton m_btnAddObj, m_btnEditObj, m_btnDelObj, m_btnAddPnoolr, m_btnEditPnoolr, m_btnDelPnoolr,
      m_btnAddTO, m_btnEditTO, m_btnDelTO, m_btnSetReg, m_btnDelReg, m_btnOK, m_btnCancel;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  void fill_ObjList(int32_t regNum);
  void view_OBJ();
  void fill_PnoolrList(int row);
  void fill_ToList(int permit, int row);
  void set_ReadOnly();

  void OnBtnAddObj();
  void OnBtnEditObj();
  void OnBtnDelObj();
  void OnBtnAddPnoolr();
  void OnBtnEditPnoolr();
  void OnBtnDelPnoolr();
  void OnBtnAddTO();
  void OnBtnEditTO();
  void OnBtnDelTO();
  void OnBtnSetRegNum();
  void OnBtnDelRegNum();

 protected:
  void OnSelObj(NMHDR* header, LRESULT* result);
  void OnSelPnoolr(NMHDR* header, LRESULT* result);
  void OnChangeName();
  void OnChangeAddress();
  DECLARE_MESSAGE_MAP()

 private:
  void SetupLists();
  void SetupButtons();
  void write_ObjRow(int row, int index);
  // Writes a change made through a button or a card at once (SaveNormChange); nothing in
  // read-only mode.
  void SaveChange();
  // Refuses a change in read-only mode.
  bool MayChange();
  // The store as kept before a cancelled card, but of the file as last read or written.
  void PutBack(const _NORM_STORE& kept);
  bool Editing(int id) const;
  // The permit of the selected permits row, -1 when none (with the messages of the
  // technical-report commands when asked).
  int SelectedPermit(bool forReports);
  int SelectedReport(int permit);
};

// Runs the window for the enterprise; the result of the window.
int RunNormObjectList(const CString& inn, const EnterpriseData& site, bool regMode, int32_t& regNum, CWnd* parent);
