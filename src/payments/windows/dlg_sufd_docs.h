#pragma once
// CDlg_SufdDocs: "Документы СУФД", the payments administrator's treasury exchange. A
// folder of one kind of treasury file is chosen and loaded into the payer files
// ("Импорт"); the request and notice buttons hand their report requests to the main
// window; "Статистика по запросам" opens the payment documents information window;
// treasury files dropped on the window go into the archive of the own institution.

#include "model/rep_filter.h"
#include "payments/treasury/treasury_sync.h"
#include "platform/win/button.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "platform/win/shell.h"
#include "ui/label_ctrl.h"
#include "ui/themed_button.h"

class CReportBuilder;

enum : UINT { IDD_SUFD_DOCS = 296 };
enum : int {
  IDC_SUFD_SUBFOLDERS = 1386, IDC_SUFD_DELETE_IMPORTED = 1389, IDC_SUFD_DROP_HINT = 1582, IDC_SUFD_UBP_DOCS = 1044,
  IDC_SUFD_BD_FOLDER = 1204, IDC_SUFD_BD_PATH = 1309, IDC_SUFD_ZF_FOLDER = 1202, IDC_SUFD_ZF_PATH = 1307,
  IDC_SUFD_UF_FOLDER = 1205, IDC_SUFD_UF_PATH = 1310, IDC_SUFD_ZV_FOLDER = 1207, IDC_SUFD_ZV_PATH = 1313,
  IDC_SUFD_XML_FOLDER = 1206, IDC_SUFD_XML_PATH = 1312, IDC_SUFD_IMPORT = 1306, IDC_SUFD_INN = 1008,
  IDC_SUFD_PN = 1021, IDC_SUFD_DATE_ON = 1210, IDC_SUFD_DATE = 1407, IDC_SUFD_FILES = 1308,
  IDC_SUFD_ADD_ONLY = 1378, IDC_SUFD_VT_FOLDER = 1208, IDC_SUFD_VT_PATH = 1314, IDC_SUFD_VT_RESULT = 1311,
  IDC_SUFD_VT_CHECK = 1209, IDC_SUFD_VT_APPLY = 1379, IDC_SUFD_TITLE_IMPORT = 1070, IDC_SUFD_TITLE_REQUESTS = 1071,
  IDC_SUFD_TITLE_NOTICES = 1072, IDC_SUFD_AUTOCORRECT = 1166, IDC_SUFD_RANGE_FROM = 1402, IDC_SUFD_RANGE_TO = 1403,
  IDC_SUFD_STATS = 1169, IDC_SUFD_DETAIL = 1377, IDC_SUFD_NOTICE_DATE = 1404, IDC_SUFD_PREPARE = 1167,
  IDC_SUFD_NUMBERING = 1406, IDC_SUFD_EXPORT_NEW = 1165, IDC_SUFD_SIGN_DATE = 1387, IDC_SUFD_FILE_DATE = 1388,
  IDC_SUFD_BLOCKS = 1405, IDC_SUFD_EXPORT_UNCONFIRMED = 1170, IDC_SUFD_SET_SIGN_DATE = 1376,
  IDC_SUFD_EXPORT_FOLDER = 1038,
};

class CDlg_SufdDocs : public CDialog {
 public:
  explicit CDlg_SufdDocs(CWnd* parent = nullptr);

  // The chosen folders, without a closing backslash; at most one is set.
  CString _ZV_FOLDER, _ZF_FOLDER, _UF_FOLDER, _BD_FOLDER, _XML_FOLDER;
  // The request that the request and notice buttons fill.
  _REP_FILTER _NOTICE_REQ;
  bool _ADD_ONLY_SHOWN = false;
  bool _DATE_FILTER_ON = false;

  CButton m_Subfolders, m_DeleteImported, m_AddOnly, m_Detail, m_SetSignDate;
  CEdit m_Inn, m_Pn, m_Files, m_Numbering, m_Blocks;
  CEdit m_ZfPath, m_BdPath, m_UfPath, m_ZvPath, m_XmlPath;
  CDateTimeCtrl m_Date, m_RangeFrom, m_RangeTo, m_NoticeDate, m_SignDate, m_FileDate;
  CThemeButton m_btnImport, m_btnExportNew, m_btnPrepare, m_btnAutoCorrect, m_btnExportFolder, m_btnExit;
  LinkLabel m_TitleImport, m_TitleRequests, m_TitleNotices, m_DropHint;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnCancel() override;

  // The flows of "Импорт", one per kind (the folder of the kind is the one chosen).
  void SyncZf(CReportBuilder* rep);
  void SyncBd(CReportBuilder* rep, bool addOnly, const CString& inn, int32_t number, CTime date);
  void SyncUf(CReportBuilder* rep, const CString& inn, int32_t number, CTime date);
  void SyncUxml(CReportBuilder* rep, const CString& inn, int32_t number, CTime date);
  void SyncZv(CReportBuilder* rep);
  // Fills _NOTICE_REQ for the report number from the controls; false (said) when the
  // range or the block count is wrong.
  bool FillNoticeRequest(uint16_t number);
  void ToggleAddOnlyCheck();

 protected:
  DECLARE_MESSAGE_MAP()
  // Nothing is done while a drop is being archived: the drop pumps messages.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void OnBtnZfFolder();
  void OnBtnBdFolder();
  void OnBtnUfFolder();
  void OnBtnXmlFolder();
  void OnBtnZvFolder();
  void OnBtnImport();
  void OnBtnDateFilter();
  void OnBtnExportFolder();
  void OnBtnUbpDocs();
  void OnBtnAutoCorrect() { RunNoticeReport(10); }
  void OnBtnPrepareNotices() { RunNoticeReport(11); }
  void OnBtnExportNew() { RunNoticeReport(12); }
  void OnBtnExportUnconfirmed() { RunNoticeReport(13); }
  void OnBtnRequestStats();
  void OnDropFiles(HDROP drop);

  void PickFolder(TreasuryKind kind);
  CString& FolderOf(TreasuryKind kind);
  void Sync(TreasuryKind kind, CReportBuilder* rep, const TreasuryFilters& filters);
  void RunNoticeReport(uint16_t number);
  void Log(const char* text) const;

  bool m_bDropping = false;
};
