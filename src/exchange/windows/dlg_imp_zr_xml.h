#pragma once
// CDlg_ImpZrXML: "XML. Импорт данных.", payment-calculation files (root RASCH) of one
// file or a folder shown as organisations, their objects and the objects' reports with
// the findings of the checks; the reports of the ticked organisations are transferred
// into the base through the site merge. The window is modeless, made once and kept:
// "Выход" only hides it, and the loaded data stay until the next load.

#include <vector>

#include "exchange/engine/vorun_xml_export.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "platform/win/image_list.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"

enum : UINT { IDD_IMP_ZR_XML = 303 };
enum : int {
  IDC_IZX_FILE = 1376, IDC_IZX_CAPTION = 1167, IDC_IZX_FOLDER = 1377, IDC_IZX_FOLDER_PATH = 1307,
  IDC_IZX_FILE_PATH = 1309, IDC_IZX_RELOAD = 1061, IDC_IZX_OPEN_FOLDER = 1062, IDC_IZX_ORGS = 1035,
  IDC_IZX_OBJECTS = 1036, IDC_IZX_REPORTS = 1037, IDC_IZX_IMPORT = 1306, IDC_IZX_REMOVE = 1378,
  IDC_IZX_SEARCH = 1004, IDC_IZX_SUBFOLDERS = 1386, IDC_IZX_REPORT = 1049, IDC_IZX_KBK = 1387,
  IDC_IZX_BODY = 1388, IDC_IZX_EGRUL = 1389, IDC_IZX_CRITICAL = 1390, IDC_IZX_PAYMENTS = 1064,
  IDC_IZX_OPEN = 1059, IDC_IZX_ERRORS = 1060, IDC_IZX_RELOAD_FILE = 1063,
};

class CDlg_ImpZrXML : public CDialog {
 public:
  explicit CDlg_ImpZrXML(CWnd* parent = nullptr);

  std::vector<_VORUN_XML_EXPORT> _org_v;
  int _sel_Org_row = -1;
  int _sel_Obj_row = -1;
  int _sel_Otp_row = -1;

  CThemeButton m_btnImport, m_btnExit, m_btnPayments;
  CButton m_chkRemove, m_chkSubfolders, m_chkKbk, m_chkBody, m_chkEgrul, m_chkCritical;
  CEdit m_FolderPath, m_FilePath, m_Caption, m_Search;
  CSelListCtrl m_Orgs, m_Objects, m_Reports;
  CImageList m_Marks;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // "Выход" and the close box hide the window; its data stay.
  void OnOK() override;
  void OnCancel() override;

  void FillOrgList(const CString& filter);
  void FillObjectList();
  void FillReportList();
  static int MarkCellKind(int column);

  void LoadFile(const CString& path);
  void LoadFolder(const CString& folder, bool subfolders);
  void OnBtnFile();
  void OnBtnFolder();
  void OnBtnReload();
  void OnBtnReloadFile();
  void OnBtnErrors();
  void OnBtnImport();
  void OnBtnPayments();
  void OnBtnReport();
  void OnBtnOpen();
  void OnBtnOpenFolder();
  // "ИМПОРТ" is enabled while the program has a site merge installed.
  void ShowMergeState();

 protected:
  void OnChangeSearch();
  void OnDestroy();
  void OnSelOrg(NMHDR* header, LRESULT* result);
  void OnSelObject(NMHDR* header, LRESULT* result);
  void OnSelReport(NMHDR* header, LRESULT* result);
  void OnToggleOrg(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  void SetupLists();
  // The record position in column 0 of the row, -1 when the row or position is not valid.
  static int RowIndex(CSelListCtrl& list, int row, size_t size);
  _VORUN_XML_EXPORT* SelectedOrg();
  _ZERA_ITEM* SelectedObject();
  PeriodData* SelectedReport();
  // The user logged in now may load and transfer; otherwise says so.
  bool Allowed();
  // The sites of an enterprise are open; says so.
  bool SitesOpen();
  void RunPostImport(bool remove);
};

// Shows the window, made on first use and kept to the end of the program.
void ShowImpZrXmlWindow();
// The kept window, null before its first use and after its window was destroyed.
CDlg_ImpZrXML* ImpZrXmlWindow();
