#pragma once
// CDlg_ContractReports: dialog 253 "Отчеты. Договоры", the office's desk for the work
// over every client's contract file at once. It reads the contract base when it opens
// and fills the report filter (period, responsible person, contract type, subdivision)
// from it; its upper part holds the report buttons, its lower part, shown with F12, the
// bank statement: loading it, writing its payments into the contract files and
// distributing them over the invoices, and the statement reports.

#include <vector>

#include "contract_reports/contract_report_filter.h"
#include "contract_reports/statement_reports.h"
#include "contracts/data/contract_types.h"
#include "contracts/data/contract_report_base.h"
#include "model/user_spr.h"
#include "payments/payment_record.h"
#include "platform/win/button.h"
#include "platform/win/combo_box.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "platform/win/static.h"
#include "ui/themed_button.h"

enum : UINT { IDD_CONTRACT_REPORTS = 253 };
enum : int {
  IDC_CR_DATE_TO = 1043,
  IDC_CR_DATE_FROM = 1044,
  IDC_CR_STMT_DAY = 1045,
  IDC_CR_STMT_LAST_DAY = 1046,
  IDC_CR_SUBDIVISION = 1086,
  IDC_CR_MAX_DAYS = 1087,
  IDC_CR_UNUSED = 1088,
  IDC_CR_PERSON = 1012,
  IDC_CR_TYPE = 1234,
  IDC_CR_YEAR = 1026,
  IDC_CR_CLOSED = 1267,
  IDC_CR_NO_CONTRACT = 1262,
  IDC_CR_NO_ACTS = 1264,
  IDC_CR_PAYMENTS = 1269,
  IDC_CR_UNPAID = 1263,
  IDC_CR_ANNUAL = 1265,
  IDC_CR_CONTRACTS = 1259,
  IDC_CR_STMT_OLD = 1203,
  IDC_CR_STMT_XLS = 1202,
  IDC_CR_CASH = 1308,
  IDC_CR_CASHLESS = 1309,
  IDC_CR_EXPORT_1C = 1266,
  IDC_CR_STMT_TXT = 1214,
  IDC_CR_STMT_PATH = 1233,
  IDC_CR_STMT_COUNT = 1235,
  IDC_CR_TO_CONTRACTS = 1212,
  IDC_CR_DISTRIBUTE = 1205,
  IDC_CR_DAY_TOTAL = 1210,
  IDC_CR_BY_DATE = 1211,
  IDC_CR_NOT_DISTRIBUTED = 1204,
  IDC_CR_DELETE_STMT = 1209,
  IDC_CR_BY_CONTRACTS = 1213,
  IDC_CR_DISTRIBUTED = 1206,
  IDC_CR_FIND_TYPE = 1270,
  IDC_CR_STATEMENT = 1207,
  IDC_CR_DELETE = 1208,
};

// The window's height in pixels with the statement part in view; without it the window
// ends below the report part's last row, "Выгрузка в Excel".
inline constexpr int kContractReportsStatementHeight = 530;

class CDlg_ContractReports : public CDialog {
 public:
  explicit CDlg_ContractReports(CWnd* parent = nullptr, const _USER_REC* user = nullptr);

  void DoDataExchange(CDataExchange* dx) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;

  // The filter controls into the five report values.
  void ReadReportFilter();
  // Those values as the reports take them.
  ContractReportFilter ReportFilter() const;
  // F12: "По дату" and the last-day picker shown or hidden, the statement part in view.
  void ToggleStatementPart();
  // Reads every contract file into the base again, as the lists show it; false when the
  // user stopped the reading, which leaves the base empty.
  bool ReadBase();

  ContractReportBase _dog_base_v;
  std::vector<_USER_REC> _isp_v;
  std::vector<ContractType> _dtype_v;
  CString m_statementFile;
  std::vector<PaymentRecord> _vip_v;
  // The titles of the enterprise data files and their keys, as "ИНН без договора" last
  // listed them.
  std::vector<CString> _ent_files_v, _ent_keys_v;
  CString m_formatVersion = "0000";
  CTime _date_from, _date_to;
  int16_t _isp_id = -1;
  int32_t _type_id = -1;
  int32_t _podr_id = 0;
  bool _stmt_shown = false;

  CComboBox m_Person, m_Type, m_Year;
  CDateTimeCtrl m_DateFrom, m_DateTo, m_StatementDay, m_StatementLastDay;
  CEdit m_Subdivision, m_MaxDays, m_Unused;
  CThemeButton m_btnContracts, m_btnClosed, m_btnNoActs, m_btnUnpaid, m_btnNoContract, m_btnAnnual, m_btnPayments;
  CButton m_Cash, m_Cashless, m_btnByDate, m_btnNotDistributed, m_btnDistributed, m_btnStatement, m_btnDayTotal;
  CStatic m_StatementPath, m_StatementCount;

 protected:
  void OnBtnContracts();
  void OnBtnNoContract();
  void OnBtnUnpaid();
  void OnBtnNoActs();
  void OnBtnAnnual();
  void OnBtnExport1C();
  void OnBtnClosed();
  void OnBtnPayments();
  void OnBtnStatementTxt();
  void OnBtnStatementOld();
  void OnBtnStatementXls();
  void OnBtnLoadStatementToContracts();
  void OnBtnDistribute();
  void OnBtnNotDistributed();
  void OnBtnDistributed();
  void OnBtnStatement();
  void OnBtnByContracts();
  void OnBtnDayTotal();
  void OnBtnByDate();
  void OnBtnSwitchedOff();
  DECLARE_MESSAGE_MAP()

 private:
  // The button's action-log line; false, after its message, without a logged-in user.
  bool LogButton(const char* name);
  // The same for the buttons that write contract files, which need the administrator or
  // the accountant.
  bool LogWritingButton(const char* name);
  // A statement payment list over the days of the statement pickers.
  void StatementReport(const char* name, StatementList list);
  // Asks for the statement file and reads it; the reader gets the path.
  template <class Reader>
  void LoadStatement(const char* logText, const char* extension, const char* filter, Reader read);
  void SetHeight(int height);
  // The height that shows the report part down to "Выгрузка в Excel".
  int ReportPartHeight() const;

  const _USER_REC* m_user;
};

// "Отчеты: Договоры" of the main window: the window, modal.
void RunContractReports(CWnd* parent, const _USER_REC* user);
