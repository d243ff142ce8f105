#pragma once
// CNorm_Obj_Dlg: "Сведения о объекте негативного воздействия", the card of one object of
// negative impact: its general data, its characteristics, its registration, and its
// shares of permits with their technical report parts. It edits the object in place and
// marks it changed; the caller saves the store or puts its copy back. Only the editing
// of a report part saves the store at once.

#include <cstdint>
#include <vector>

#include "common/id_name_item.h"

#include "norms/norm_store.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "ui/label_ctrl.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"

enum : UINT { IDD_NORM_OBJ = 306 };
enum : int {
  IDC_NOBJ_OKTMO_BTN = 1093, IDC_NOBJ_OKTMO = 1390, IDC_NOBJ_MUNICIPALITY = 1015, IDC_NOBJ_KPP = 1014,
  IDC_NOBJ_NAME = 1011, IDC_NOBJ_ADDRESS = 1004, IDC_NOBJ_PHONE = 1005, IDC_NOBJ_CONTACT = 1016,
  IDC_NOBJ_MOBILE = 1006, IDC_NOBJ_STATIONARY = 1007, IDC_NOBJ_WASTE_SITES = 1013, IDC_NOBJ_OUTLETS = 1008,
  IDC_NOBJ_CATCHMENT = 1009, IDC_NOBJ_SEALED = 1012, IDC_NOBJ_INN = 1572, IDC_NOBJ_REG_NUM = 1010,
  IDC_NOBJ_INSPECTOR_BTN = 1260, IDC_NOBJ_INSPECTOR = 1218, IDC_NOBJ_REG_DATE = 1415, IDC_NOBJ_REGISTER = 1094,
  IDC_NOBJ_UNREGISTER = 1095, IDC_NOBJ_CAPTION_GENERAL = 1070, IDC_NOBJ_CAPTION_KINDS = 1071,
  IDC_NOBJ_CAPTION_REG = 1072, IDC_NOBJ_PERMITS = 1480, IDC_NOBJ_REPORTS = 1481,
  IDC_NOBJ_ADD_SHARE = 1486, IDC_NOBJ_LINK_SHARE = 1483, IDC_NOBJ_DEL_SHARE = 1484, IDC_NOBJ_EDIT_SHARE = 1487,
  IDC_NOBJ_ADD_PART = 1488, IDC_NOBJ_LINK_PART = 1485, IDC_NOBJ_DEL_PART = 1489, IDC_NOBJ_EDIT_PART = 1490,
};

class CNorm_Obj_Dlg : public CDialog {
 public:
  explicit CNorm_Obj_Dlg(CWnd* parent = nullptr);

  _NORM_STORE* p_GLOB_NORM = nullptr;
  _NORM_OBJ* p_curOBJ = nullptr;
  int32_t _Obj_vPos = -1;
  int32_t _sel_Pnoolr_vPos = -1;
  // Set by the caller, or by the card for a user who may not edit: nothing is changed or
  // written, the windows behind it open read-only and OK ends with IDCANCEL.
  BYTE m_bReadOnly = 0;

  CSelListCtrl m_Reports, m_Permits;
  CButton m_btnUnregister, m_btnInspector, m_btnOktmo;
  LinkLabel m_CaptionReg, m_CaptionKinds, m_CaptionGeneral;
  CThemeButton m_btnCancel, m_btnOK;
  CButton m_btnRegister;
  CDateTimeCtrl m_RegDate;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override { check_OBJ(); }
  void OnCancel() override;

  void view_Reg();
  void set_ReadOnly();
  void check_OBJ();

  // The shares and report parts of the object.
  void fill_ObjPnoolrList(int row);
  void fill_ObjToList(int sharePos, int row);

  void OnBtnChooseOktmo();
  void OnBtnInspector();
  void OnBtnRegister();
  void OnBtnUnregister();
  void OnBtnAddPnoolrData();
  void OnBtnLinkPnoolr();
  void OnBtnDelPnoolrData();
  void OnBtnEditPnoolrData();
  void OnBtnAddToData();
  void OnBtnLinkTo();
  void OnBtnDelToData();
  void OnBtnEditToData();

 protected:
  void OnEditChanged(UINT id);
  void OnChangeRegDate(NMHDR* header, LRESULT* result);
  void OnSelPnoolr(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  void SetupControls();
  void FillFields();
  CEdit* Edit(int id) { return static_cast<CEdit*>(GetDlgItem(id)); }
  bool MayChange();
  bool RegNumberTaken() const;
  // The share of the selected permits row and the part of the selected reports row; -1
  // when there is none.
  int SelectedShare() const;
  bool SelectedPart(int& sharePos, int& partPos) const;
  // The list window over the choices; the chosen entry's number, or false when none.
  bool Choose(const std::vector<_ID_NAME_ITEM>& items, int32_t& number);
  void MarkChanged() { p_curOBJ->_changed = 1; }
};
