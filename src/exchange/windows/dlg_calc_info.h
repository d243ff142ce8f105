#pragma once
// CDlg_CalcInfo: "Информация о расчете", one reporting period of an object as it came
// with an imported calculation, recalculated by the system: for the category chosen with
// the five buttons the rows of the section with the computed and the stated sums, the
// permits, and the rate and coefficient of the selected row beside the report's. The
// caller fills the fields and its own copy of the period (recalculated), then runs it;
// nothing is written back.

#include <cstdint>

#include "model/period_data.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/dialog.h"
#include "platform/win/image_list.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"

enum : UINT { IDD_CALC_INFO = 336 };
enum : int {
  IDC_CI_LIST = 1055, IDC_CI_STATIONARY = 1453, IDC_CI_MOBILE = 1454, IDC_CI_DISCHARGE = 1455,
  IDC_CI_STORM = 1456, IDC_CI_WASTE = 1457, IDC_CI_TOTAL = 1471,
  IDC_CI_RATE = 1458, IDC_CI_REPORT_RATE = 1460, IDC_CI_KINF = 1459, IDC_CI_REPORT_KINF = 1461,
  IDC_CI_PERMIT1 = 1468, IDC_CI_PERMIT1_ID = 1529, IDC_CI_PERMIT1_START = 1469, IDC_CI_PERMIT1_END = 1470,
  IDC_CI_PERMIT2 = 1472, IDC_CI_PERMIT2_ID = 1530, IDC_CI_PERMIT2_START = 1473, IDC_CI_PERMIT2_END = 1474,
  IDC_CI_PERMIT3 = 1475, IDC_CI_PERMIT3_ID = 1531, IDC_CI_PERMIT3_START = 1476, IDC_CI_PERMIT3_END = 1477,
  IDC_CI_LAST_CHANGE = 1463, IDC_CI_ID_EO = 1462, IDC_CI_ID_WO = 1464, IDC_CI_ID_WSO = 1465,
  IDC_CI_OKTMO = 1466, IDC_CI_PLACE = 1467, IDC_CI_OLD_CODE = 1526, IDC_CI_ARROW = 1070, IDC_CI_NEW_CODE = 1527,
  IDC_CI_NEW_NAME = 1528, IDC_CI_CODE = 1478, IDC_CI_CATEGORY = 1479,
};

class CDlg_CalcInfo : public CDialog {
 public:
  explicit CDlg_CalcInfo(CWnd* parent = nullptr);

  PeriodData m_Period;  // recalculated by the opener; the window's own copy
  int32_t m_nSelected = -1;
  CString m_strIdEo, m_strIdWo, m_strIdWso;
  int16_t m_nCategory = 0;  // category of the object; 0 when none is given
  CString m_strObjectCode;

  CSelListCtrl m_List;
  CThemeButton m_Categories[5];
  CDateTimeCtrl m_PermitDates[6];
  CDateTimeCtrl m_LastChange;
  CImageList m_States;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // Builds the table, the permits and the total of a category 1 to 5.
  void FillTable(int category);
  void OnSelectRow(NMHDR* header, LRESULT* result);

 protected:
  void OnStationary() { FillTable(1); }
  void OnMobile() { FillTable(2); }
  void OnDischarge() { FillTable(3); }
  void OnStorm() { FillTable(4); }
  void OnWaste() { FillTable(5); }
  DECLARE_MESSAGE_MAP()

 private:
  int CheckedCategory() const;
  void ShowDetails(int category, size_t row);
  void RepaintDetails();
};
