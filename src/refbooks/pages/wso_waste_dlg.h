#pragma once
// CWsoWasteDlg: one waste of a receiving organisation's licence, with its catalogue data
// and the places where the licensed activity is carried on. Works on a copy; the
// facility card's list of wastes serves only the check for a waste listed twice.

#include <vector>

#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "platform/win/static.h"
#include "refbooks/waste_catalog.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"

enum : UINT { IDD_WSO_WASTE = 280 };
enum : int {
  IDC_WASTE_CODE = 1116, IDC_WASTE_NAME = 1115, IDC_WASTE_CLASS = 1117, IDC_WASTE_OZ = 1118, IDC_WASTE_SN = 1179,
  IDC_WASTE_SN_LABEL = 1070, IDC_WASTE_CHOOSE = 1310, IDC_WASTE_PLACES = 1275, IDC_PLACE_ADD = 1490,
  IDC_PLACE_EDIT = 1491, IDC_PLACE_DELETE = 1492,
};

class CWsoWasteDlg : public CDialog {
 public:
  explicit CWsoWasteDlg(CWnd* parent = nullptr);

  _FKKO_REC waste;
  int32_t _pos = -1;
  const std::vector<_FKKO_REC>* _list = nullptr;
  bool _changed = false;

  CThemeButton m_Ok, m_Cancel, m_Choose, m_Add, m_Edit, m_Delete;
  CEdit m_Code, m_Name, m_Class, m_Oz, m_Sn;
  CStatic m_SnLabel;
  CSelListCtrl m_Places;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 protected:
  void OnChoose();
  void OnChangeOz();
  void OnAddPlace();
  void OnEditPlace();
  void OnDeletePlace();
  DECLARE_MESSAGE_MAP()

 private:
  void ShowWaste();
  // Rows of the places, then the row to select (-1: none).
  void FillPlaces(int select);
  // Position in ai_v of the selected row ("#" column), -1 when none.
  int SelectedPlace() const;
};
