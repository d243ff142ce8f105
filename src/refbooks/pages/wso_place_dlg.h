#pragma once
// CWsoPlaceDlg: one place where a receiving organisation carries on the licensed activity
// for a waste: its location, address and the six kinds of activity. Works on a copy.

#include "platform/win/button.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "refbooks/waste_catalog.h"
#include "ui/themed_button.h"

enum : UINT { IDD_WSO_PLACE = 352 };
enum : int {
  IDC_PLACE_CODE = 1390, IDC_PLACE_NAME = 1015, IDC_PLACE_PICK = 1093, IDC_PLACE_ADDRESS = 1004,
  IDC_PLACE_L1 = 1317, IDC_PLACE_L6 = 1322,
};

class CWsoPlaceDlg : public CDialog {
 public:
  explicit CWsoPlaceDlg(CWnd* parent = nullptr);

  _FKKO_SUB place;
  bool _changed = false;
  CThemeButton m_Ok, m_Cancel;
  CEdit m_Code, m_Name, m_Address;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 protected:
  void OnPick();
  void OnChangeAddress();
  void OnActivity(UINT id);
  DECLARE_MESSAGE_MAP()
};
