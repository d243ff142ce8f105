#pragma once
// CDlg_ObjProp: "Свойства объекта", an imported object's names, address and municipality
// beside those of the base object it was matched to, with buttons that copy the base
// values over the imported ones. It edits its own copies; the caller takes OBJ_imp back
// only when b_changed is set (OK after a change).

#include <cstdint>

#include "model/enterprise_data.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"

enum : UINT { IDD_OBJ_PROP = 350 };
enum : int {
  IDC_PROP_ORG_COPY = 1237, IDC_PROP_ORG = 1480, IDC_PROP_BASE_ORG = 1484, IDC_PROP_NAME_COPY = 1236,
  IDC_PROP_NAME = 1479, IDC_PROP_BASE_NAME = 1483, IDC_PROP_ADDR_COPY = 1235, IDC_PROP_ADDR = 1481,
  IDC_PROP_BASE_ADDR = 1482, IDC_PROP_OKTMO_COPY = 1234, IDC_PROP_OKTMO_SEL = 1233, IDC_PROP_OKTMO = 1026,
  IDC_PROP_PLACE = 1023, IDC_PROP_OKATO = 1022, IDC_PROP_BASE_OKTMO = 1027, IDC_PROP_BASE_PLACE = 1025,
  IDC_PROP_BASE_OKATO = 1024, IDC_PROP_ID_EO = 1028, IDC_PROP_ID_WO = 1029, IDC_PROP_ID_WSO = 1030,
};

class CDlg_ObjProp : public CDialog {
 public:
  explicit CDlg_ObjProp(CWnd* parent = nullptr);

  EnterpriseData OBJ_imp;
  EnterpriseData OBJ_base;
  uint8_t b_changed = 0;

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  void OnChangeOrg();
  void OnChangeName();
  void OnChangeAddr();
  void OnBtnOktmoSel();
  void OnBtnOktmo();
  void OnBtnAddr();
  void OnBtnName();
  void OnBtnOrg();

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  bool HasBase() const { return OBJ_base.INN.GetLength() == 12; }
  // Fills an empty M from O, looks the municipality up and shows it in the three edits.
  void ShowMunicipality(EnterpriseData& object, int oktmoId, int placeId, int okatoId);
  // A typed edit's text into the field, when the edit has the focus.
  void TakeTyped(int id, CString& field);
  // One copy button: refused without a base object or with equal texts.
  void CopyText(CString& field, const CString& base, int id, const char* equalMessage);
};
