#pragma once
// CDlgPayDocInfo: "Сведения о платежных документах". Counts the payment-clarification
// requests of all payers in a date range by the state of their notice (report 14,
// whose counts come back through g_pPayDocsWnd while the window is open) and asks for
// the list of the requests of one state (report 15).

#include "model/rep_filter.h"
#include "payments/report_builder.h"
#include "platform/win/button.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "ui/themed_button.h"

enum : UINT { IDD_PAY_DOC_INFO = 321 };
enum : int {
  IDC_PDI_FIRST_DAY = 1402, IDC_PDI_LAST_DAY = 1403, IDC_PDI_BY_SUBJECT = 1095, IDC_PDI_SUBJECT = 1016,
  IDC_PDI_SUBJECT_PICK = 1204, IDC_PDI_BY_DISTRICT = 1096, IDC_PDI_DISTRICT = 1017, IDC_PDI_DISTRICT_PICK = 1205,
  IDC_PDI_REQUEST = 1172, IDC_PDI_TOTAL = 1417, IDC_PDI_OPEN_PLAIN = 1312, IDC_PDI_LIST_OPEN_PLAIN = 1169,
  IDC_PDI_OPEN_REFINED = 1313, IDC_PDI_LIST_OPEN_REFINED = 1168, IDC_PDI_UNCONFIRMED = 1311,
  IDC_PDI_LIST_UNCONFIRMED = 1170, IDC_PDI_CONFIRMED = 1310, IDC_PDI_LIST_CONFIRMED = 1171,
  IDC_PDI_PREV_YEAR = 1173,
};

class CDlgPayDocInfo : public CDialog, public ReportReceiver {
 public:
  explicit CDlgPayDocInfo(CWnd* parent = nullptr);
  ~CDlgPayDocInfo() override;

  // The range, set by the caller before the window opens.
  CTime m_FirstDay, m_LastDay;

  CDateTimeCtrl m_First, m_Last;
  CThemeButton m_btnOpenPlain, m_btnOpenRefined, m_btnUnconfirmed, m_btnConfirmed;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // Report 14's counts: the four states and their total.
  void ReceiveReport(CReportBuilder builder) override;
  // Resets the request for the report number with the window's range; false (said)
  // when the first day is after the last.
  bool PrepareRequest(int16_t number);
  void UpdateSubjectArea();

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  void OnBtnRequestData();
  void OnBtnListOpenPlain() { ListState(1, "без уведомления, без уточнения"); }
  void OnBtnListOpenRefined() { ListState(11, "без уведомления, с уточнением"); }
  void OnBtnListUnconfirmed() { ListState(2, "уведомление не подтверждено"); }
  void OnBtnListConfirmed() { ListState(3, "уведомление подтверждено"); }
  void OnBtnPrevYearClarifications();
  void ListState(uint16_t state, const char* label);
  void Submit() const;

  _REP_FILTER m_Request;
  uint16_t m_nSubject = 0;
  CString m_strDistrict;
};
