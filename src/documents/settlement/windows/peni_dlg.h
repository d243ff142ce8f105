#pragma once
// CPeniDlg: "Пени" (368), the penalty calculation of a payer (type 50). Computes the
// payer's year settlements for the penalties, shows them by year and quarter, the
// accruals and payments due in the penalty period, the penalty per OKTMO and KBK and
// the day-by-day calculation of a row, and writes the penalty documents.

#include <functional>

#include "documents/settlement/windows/settlement_dlg.h"
#include "platform/win/date_time_ctrl.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"

enum : UINT { IDD_PENALTIES = 368 };
enum : int {
  IDC_PN_EXECUTOR = 1218, IDC_PN_PICK_EXECUTOR = 1260, IDC_PN_NUMBER = 1217, IDC_PN_DATE = 1344,
  IDC_PN_STAGE = 1243, IDC_PN_ORG_BTN = 1251, IDC_PN_ORG = 1220, IDC_PN_ADDR_BTN = 1257, IDC_PN_ADDR = 1229,
  IDC_PN_YEARS = 1427, IDC_PN_QUARTERS = 1428, IDC_PN_DEBIT = 1613, IDC_PN_CREDIT = 1614, IDC_PN_ROWS = 1616,
  IDC_PN_DETAIL = 1615, IDC_PN_FROM = 1077, IDC_PN_TO = 1076, IDC_PN_MSP = 1612, IDC_PN_RATE = 1230,
  IDC_PN_BY_DECLARATION = 1618, IDC_PN_MAKE = 1617, IDC_PN_TITLE_TEMPLATE = 1622, IDC_PN_TABLE_TEMPLATE = 1623,
};

class CPeniDlg : public CSettlementDlg {
 public:
  explicit CPeniDlg(CWnd* parent = nullptr);

  // The clock of the defaults; tests set their own.
  std::function<CTime()> now = [] { return CTime::GetCurrentTime(); };

  CThemeButton m_Ok, m_Cancel;
  CDateTimeCtrl m_Date, m_From, m_To;
  CSelListCtrl m_Years, m_Quarters, m_Debit, m_Credit, m_Rows, m_Detail;
  int m_nYear = -1;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  void RefreshAll();
  void FillYearList();
  void FillQuarterList();
  void FillDebitList();
  void FillCreditList();
  void FillPenaltyRowList();
  void FillPenaltyDetail(int row);

 protected:
  void OnF12() override;
  DECLARE_MESSAGE_MAP()

 private:
  // The year settlements again; the message when asked and payments have no period.
  void Recompute(bool tell);
  // A picked day of one of the three pickers at 00:00:00; false when the user did not pick it.
  bool PickedDay(int id, CDateTimeCtrl& picker, CTime& day);
  void OnBtnExecutor();
  void OnBtnOrganization();
  void OnBtnAddress();
  void OnStageChanged();
  void OnYearSelected(NMHDR* header, LRESULT* result);
  void OnPenaltyRowSelected(NMHDR* header, LRESULT* result);
  void OnChkMsp();
  void OnChkAdvance();
  void OnPeriodStartChanged(NMHDR* header, LRESULT* result);
  void OnPeriodEndChanged(NMHDR* header, LRESULT* result);
  void OnDocDateChanged(NMHDR* header, LRESULT* result);
  void OnRateChanged();
  void OnTextChanged(UINT id);
  void OnBtnMakeDocument();
  // The rate's text reads as a number; otherwise the refusal is shown.
  bool RateRead();
  void OnBtnEditTitleTemplate();
  void OnBtnEditTableTemplate();
};

// Shows the penalties window on a copy of the document, for a new document with its
// changed and new-document flags set. True when it closed with OK and a change: the
// document then holds the window's record, for the caller to store.
bool OpenPenaltyWindow(EnterprisePaymentData& doc, bool isNew, CWnd* parent = nullptr);
