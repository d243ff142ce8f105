#pragma once
// CDlg_CalcInfo: "Информация о расчете", what is known of one reporting period of an
// object: its identifiers, category and code, and the period's amounts by section.
// The caller fills the fields and its own copy of the period (recalculated), then runs it.

#include <cstdint>

#include "model/period_data.h"
#include "platform/win/dialog.h"

enum : UINT { IDD_CALC_INFO = 336 };
enum : int {
  IDC_CI_ID_EO = 1101, IDC_CI_ID_WO = 1102, IDC_CI_ID_WSO = 1103, IDC_CI_CATEGORY = 1104, IDC_CI_CODE = 1105,
  IDC_CI_PERIOD = 1106, IDC_CI_AIR = 1107, IDC_CI_MOBILE = 1108, IDC_CI_WATER = 1109, IDC_CI_WASTE = 1110,
  IDC_CI_TOTAL = 1111, IDC_CI_DECLARED = 1112,
};

class CDlg_CalcInfo : public CDialog {
 public:
  CDlg_CalcInfo();

  CString m_strIdEo, m_strIdWo, m_strIdWso;
  uint16_t m_nCategory = 0;  // 0: none given
  CString m_strObjectCode;
  PeriodData m_Period;

  BOOL OnInitDialog() override;
};
