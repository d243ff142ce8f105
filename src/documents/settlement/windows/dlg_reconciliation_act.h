#pragma once
// CDlg_ReconciliationAct: "Акт сверки" (324), the older-form reconciliation act of a
// payer (type 20). Sets the act's period, filters by OKTMO, OKATO and KPP, report
// level, detail and opening balance, computes the payer's settlement with the filters
// and shows it in four linked lists: years, quarters, municipalities, payment kinds.

#include <functional>

#include "documents/settlement/act_lists.h"
#include "documents/settlement/windows/settlement_dlg.h"
#include "platform/win/date_time_ctrl.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"

enum : UINT { IDD_RECONCILIATION_ACT = 324 };
enum : int {
  IDC_RA_DATE = 1344, IDC_RA_EXECUTOR = 1218, IDC_RA_PICK_EXECUTOR = 1260, IDC_RA_ORG_BTN = 1251,
  IDC_RA_ORG = 1220, IDC_RA_ADDR_BTN = 1257, IDC_RA_ADDR = 1229, IDC_RA_ACCR_YEAR = 1419,
  IDC_RA_ACCR_QUARTER = 1420, IDC_RA_PAY_YEAR = 1422, IDC_RA_PAY_QUARTER = 1421, IDC_RA_FROM_YEAR = 1424,
  IDC_RA_FROM_QUARTER = 1423, IDC_RA_TO_YEAR = 1426, IDC_RA_TO_QUARTER = 1425, IDC_RA_GUESS = 1081,
  IDC_RA_LEVEL = 1435, IDC_RA_DETAIL = 1339, IDC_RA_TURNOVER = 1340, IDC_RA_OPENING = 1082,
  IDC_RA_DEBIT_LABEL = 1070, IDC_RA_DEBIT = 1430, IDC_RA_CREDIT_LABEL = 1071, IDC_RA_CREDIT = 1223,
  IDC_RA_OKATO_ON = 1100, IDC_RA_OKATO = 1022, IDC_RA_OKATO_PICK = 1233, IDC_RA_KPP_ON = 1101,
  IDC_RA_KPP = 1023, IDC_RA_KPP_PICK = 1234, IDC_RA_OKTMO_ON = 1102, IDC_RA_OKTMO = 1026,
  IDC_RA_OKTMO_PICK = 1235, IDC_RA_YEARS = 1427, IDC_RA_QUARTERS = 1428, IDC_RA_MUNICIPALITIES = 1409,
  IDC_RA_KBKS = 1410,
};

class CDlg_ReconciliationAct : public CSettlementDlg {
 public:
  explicit CDlg_ReconciliationAct(CWnd* parent = nullptr);

  // The clock of the act's end; tests set their own.
  std::function<CTime()> now = [] { return CTime::GetCurrentTime(); };

  CThemeButton m_Save, m_Close;
  CDateTimeCtrl m_Date;
  CSelListCtrl m_Years, m_Quarters, m_Municipalities, m_Kbks;

  int m_nYear = -1, m_nQuarter = -1;
  CString m_strOktmo;
  ActCodes m_codes;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  void _fillControls();
  void _fillYearList();
  void _fillQuarterList();
  void _fillOktmoList();
  void _fillKbkList();
  void _collectCodes();

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  // The filter of one of the three code boxes.
  struct Filter {
    int box, edit, pick;
    CString EnterprisePaymentData::*code;
    const char* none;
  };
  static const Filter kFilters[3];
  static const Filter* FilterOf(int id);

  // ComputeSettlement with the act's filters; the message when asked and payments have no period.
  void Recompute(bool tell);
  void ShowOpeningBalance();
  void ShowFilter(const Filter& f);
  // The pick list of the filter's codes; true when a code was chosen.
  bool PickCode(const Filter& f);

  void OnBtnExecutor();
  void OnDateChange(NMHDR* header, LRESULT* result);
  void OnChangeOrg();
  void OnChangeAddr();
  void OnBtnOrg();
  void OnBtnAddr();
  void OnSelPeriod(UINT id);
  void OnGuess();
  void OnSelLevel();
  void OnDetail();
  void OnTurnover();
  void OnOpening();
  void OnChangeDebit();
  void OnChangeCredit();
  void OnFilterBox(UINT id);
  void OnFilterEdit(UINT id);
  void OnFilterPick(UINT id);
  void OnSelectYear(NMHDR* header, LRESULT* result);
  void OnSelectQuarter(NMHDR* header, LRESULT* result);
  void OnSelectMunicipality(NMHDR* header, LRESULT* result);
};
