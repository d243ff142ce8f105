#pragma once
// CDlg_Reports: "Отчеты" (dialog 302), the inspector's two summaries over the base: the
// count of the reports entered in a range of days, into a workbook with their balances
// and errors, and the list of the settlement documents made in it. The imports use it
// unshown to write the workbook of their periods with errors.

#include <cstdint>
#include <memory>
#include <vector>

#include "documents/settlement/document_list.h"
#include "model/report_period_entry.h"
#include "model/user_spr.h"
#include "office/calc_session.h"
#include "platform/sys/ctime.h"
#include "platform/win/button.h"
#include "platform/win/combo_box.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/dialog.h"
#include "reports/group_processing/entered_reports.h"
#include "reports/group_processing/windows/report_documents.h"

enum : UINT { IDD_REPORTS = 302 };
enum : int {
  IDC_REP_DATE_FROM = 1044,
  IDC_REP_DATE_TO = 1043,
  IDC_REP_INSPECTOR = 1012,
  IDC_REP_COUNT = 1379,
  IDC_REP_ERR_LIST = 1380,
  IDC_REP_ACCRUAL_ONLY = 1382,
  IDC_REP_DOC_TYPE = 1234,
  IDC_REP_DOCUMENTS = 1381,
};

// The id the "Все пользователи" entry carries in users_v.
constexpr int32_t kAllUsersId = 3000;

class CDlg_Reports : public CDialog {
 public:
  explicit CDlg_Reports(CWnd* parent = nullptr);
  ~CDlg_Reports() override;

  bool err_list = false;
  bool accrual_only = false;
  // The program's users and, last, "Все пользователи".
  std::vector<_USER_REC> users_v;
  CTime date_from, date_to;
  int32_t inspector = -1;
  // "Все пользователи" is chosen: kept apart from the ids, so that a user numbered 3000
  // can be chosen alone.
  bool all_users = false;
  int32_t doc_type = -1;
  std::vector<ReportPeriodEntry> entries_v;
  std::unique_ptr<CalcSession> calc;
  std::vector<DocumentList> doclists_v;

  CButton m_AccrualOnly;
  CComboBox m_DocType;
  CButton m_ErrList;
  CDateTimeCtrl m_DateFrom, m_DateTo;
  CComboBox m_Inspector;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // The controls into the settings.
  void ReadSettings();
  // The document lists, once per window.
  void LoadDocLists();

  // The workbook of the entries, or its office-suite twin when the spreadsheet does not
  // start; shows its own messages and empties the list.
  void WriteCountWorkbook(std::vector<ReportPeriodEntry>& entries);
  void WriteCountCalc(const std::vector<ReportPeriodEntry>& entries);
  // The documents' workbook, in the office suite when open_office is set.
  void WriteDocWorkbook(const std::vector<ListedDocument>& docs, int32_t type);
  void WriteDocCalc(const std::vector<ListedDocument>& docs, int32_t type);

 protected:
  void OnBtnCountReports();
  void OnBtnDocuments();
  DECLARE_MESSAGE_MAP()

 private:
  // The count workbook's header: empty until the settings were read.
  CountSheetHeader CountHeader() const;
  // "с %s по %s" of the days, and the text of the chosen type.
  CString DocPeriod() const;
  CString CountBookName() const;
  CString DocTypeText() const;

  bool settings_read_ = false;
  bool doclists_read_ = false;
  CString executor_;  // the name of the chosen inspector
};

// The window, modally, for the main window's reports command.
void RunReportsWindow(CWnd* parent);
