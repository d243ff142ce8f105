#pragma once
// CDlg_Sites: "Промплощадки", the sites of the enterprise typed in the main window. The
// user opens one (3000, or 5000 for a number not in the list), asks for a new one (its
// number), or cancels (-1); ticks the sites for the reports, filters the list, chooses
// the report period and runs the commands over the enterprise and the selected site.

#include <cstdint>
#include <memory>

#include "calc/declaration/decl_calc.h"
#include "model/enterprise_data.h"
#include "platform/win/button.h"
#include "platform/win/combo_box.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "platform/win/image_list.h"
#include "ui/label_ctrl.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"
#include "ui/wait_dlg.h"

class CReportBuilder;
struct SiteCollectRequest;
struct SiteCollectResult;
class SitePeriodPage;

enum : UINT { IDD_SITES = 140 };
enum : int {
  IDC_SITES_LIST = 1039, IDC_SITES_OPEN = 1036, IDC_SITES_NEW = 1037, IDC_SITES_FILTER = 1004,
  IDC_SITES_TITLE = 1173, IDC_SITES_CAPTION = 1179, IDC_SITES_PAYMENTS = 1180, IDC_SITES_EXTRA = 1181,
  IDC_SITES_YEAR = 1026, IDC_SITES_Q1 = 1027, IDC_SITES_Q4 = 1030, IDC_SITES_QUARTER = 1077,
  IDC_SITES_DATE = 1156, IDC_SITES_USE_DATE = 1079, IDC_SITES_BY_SOURCES = 1083, IDC_SITES_BY_KBK = 1416,
  IDC_SITES_BY_OKTMO = 1086, IDC_SITES_BY_QUARTER = 1088, IDC_SITES_DETAILED = 1092, IDC_SITES_SUBJECT = 1023,
  IDC_SITES_REP_FOLDER = 1038, IDC_SITES_CHANGE = 194, IDC_SITES_CHARGES = 1064, IDC_SITES_EXEC = 1046,
  IDC_SITES_INFO = 1047, IDC_SITES_INVERT = 1044, IDC_SITES_KPP = 1307, IDC_SITES_WORD = 1076,
  IDC_SITES_WASTE_SHARP = 1537, IDC_SITES_WASTE_ALL = 1042, IDC_SITES_WASTE_SITE = 1043, IDC_SITES_LK = 1089,
  IDC_SITES_XML = 1090, IDC_SITES_XML_GROUP = 1087, IDC_SITES_DOCS = 1041, IDC_SITES_ARCHIVE = 1045,
  IDC_SITES_NORM = 1040, IDC_SITES_EXCEL_RPN = 1078, IDC_SITES_XML_ZAR = 1084, IDC_SITES_CHECK_ID = 1091,
  IDC_SITES_NOTES = 1082, IDC_SITES_PAGE_COUNT = 1085,
};
// The ends of the window besides -1 and a new site's number.
enum : int { SITES_OPENED = 3000, SITES_NOT_FOUND = 5000 };

// The sites list: a click on the number column reports the row to the window (112).
class CSitesListCtrl : public CSelListCtrl {
 protected:
  void OnSiteClick(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  SelListNotify m_tick;
};

class CDlg_Sites : public CDialog {
 public:
  explicit CDlg_Sites(CWnd* parent = nullptr);
  ~CDlg_Sites() override;

  CSitesListCtrl m_List;
  CEdit m_Filter, m_Subject;
  CComboBox m_Year;
  CDateTimeCtrl m_Date;
  CButton m_UseDate, m_BySources, m_ByKbk;
  LinkLabel m_Title, m_Caption, m_Payments, m_Extra;
  CThemeButton m_Open, m_New, m_Cancel, m_RepFolder, m_XmlGroup, m_Word, m_Lk, m_Xml, m_ExcelRpn, m_XmlZar;
  CThemeButton m_Info, m_Charges, m_Exec, m_Change, m_Norm, m_Docs, m_Archive, m_WasteSharp;

  uint16_t _year = 0;
  uint16_t _kv = 0;
  CString _dateText;
  uint8_t _bNotes = 0;
  uint8_t _bBySources = 0;
  uint8_t _bPageCount = 0;
  uint8_t _bJobRunning = 0;
  int32_t _maxSiteNum = 0;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  // Refills the list from g_SiteList: the rows that the filter lets through, all ticked.
  void _fillList(const CString& filter);
  // Year, quarter and date for the reports.
  void _getPeriod();

  void OnBtnOpen();
  void OnBtnNew();
  void OnBtnChange();
  void OnBtnCharges();
  void OnBtnInfo();
  void OnBtnExec();
  void OnBtnInvert();
  void OnBtnKpp();
  void OnBtnCheckId();
  void OnBtnNorm();
  void OnBtnArchive();
  void OnBtnDocs();
  void OnBtnRepFolder();
  void OnBtnXmlGroup();

  // The reports and exports over the ticked sites.
  void OnBtnWord();
  void OnBtnExcelRpn();
  void OnBtnXmlRegion();
  void OnBtnXml();
  void OnBtnXmlLk();
  void OnBtnWasteOrg();
  void OnBtnWasteSite();
  void OnBtnList();

  // The wait window of the reports, open while they gather and print.
  std::unique_ptr<CWaitDlg> m_pWait;

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  void SetButtonLooks();
  void SetCaptions();
  void SetColumns();
  void FillYears();
  void DisableLaterCommands();
  void OnTick(NMHDR* header, LRESULT* result);
  void OnFilterChange();
  void OnYearChange();
  void OnUseDate();
  void OnBySources();
  void OnByKbk();
  // The record of the selected row, null when its number is not listed.
  EnterpriseData* SelectedSite();
  // The site of the row, by the number in its first column; null when not listed.
  EnterpriseData* RowSite(int row);
  void SetRowTick(int row, EnterpriseData& site, bool ticked);
  // An empty box gets ticked, a ticked one emptied; rows of unknown numbers stay.
  void ToggleRowTick(int row);
  void ShowQuarterControls(bool show);
  // Empties the list of sites and ends with -1.
  void CloseEmptied();

  // The reports' wait window: shown with the title and, for count 0 or more, the
  // count and a progress range of 0..count.
  void ShowWait(const char* title, int count);
  void CloseWait();
  // The collection pass over the ticked sites through the periods page in use.
  SiteCollectResult Collect(const SiteCollectRequest& request, _DECL_CALC& decl);
  // The payment report's printing of what was collected.
  void PrintCollected(_DECL_CALC& decl);
  // The hidden exports: the collection with the history kind, then the declaration file
  // (writeXml) or nothing; the completion message after a lock or a file.
  void RunExportCollection(int32_t historyKind, bool writeXml);
  // The waste workbook of the builder's rows under the title.
  void WriteWasteWorkbook(const CString& title, bool detailed, CReportBuilder& builder);

  CImageList m_States;
};

// What the payment report prints with: the print job of the base template over the
// whole calculation, where the report asks that a section which printed nothing get no
// break after it. Tests put their own in place; returns the previous one.
using SitesPrintJob = bool (*)(_DECL_CALC& decl, bool separatorAfterPrintedOnly);
SitesPrintJob SetSitesPrintJob(SitesPrintJob job);
// The periods page that the collections select and lock through; null puts back the
// main window's periods page. Returns the previous one (null for the main window's).
SitePeriodPage* SetSitePeriodPage(SitePeriodPage* page);
