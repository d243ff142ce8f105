#pragma once
// CDlg_ImpWizard: "Импорт расчетов", the import of calculation reports of many
// enterprises. It loads source files, shows each imported object beside the base's
// objects of its INN, links objects and periods, imports the marked ones into the data
// files and shows details, errors and reports. Run as it is from the main window, or in
// the single-object mode over objects its caller read (then `_wasImported` tells the
// caller whether a report was written). Every command needs a user of role 1 or 3 at
// the moment it runs.

#include <cstdint>
#include <vector>

#include "exchange/engine/vorun_xml_export.h"
#include "platform/win/dialog.h"
#include "platform/win/image_list.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"

enum : UINT { IDD_IMP_WIZARD = 329 };
enum : int {
  IDC_IW_FILE = 1203, IDC_IW_FOLDER = 1460, IDC_IW_NESTED = 1386, IDC_IW_XLS = 1387, IDC_IW_OWN_XML = 1388,
  IDC_IW_ZR_XML = 1389, IDC_IW_MODUL_XML = 1390, IDC_IW_PATH = 1309, IDC_IW_RELOAD = 1461, IDC_IW_SINHR = 1462,
  IDC_IW_CLEAR_ALL = 1463, IDC_IW_GENERAL = 1466, IDC_IW_ONLY_NEW = 1446, IDC_IW_BY_ID = 1469,
  IDC_IW_OBJECTS = 1035, IDC_IW_NOT_SINHR = 1436, IDC_IW_TO_IMPORT = 1439, IDC_IW_WITH_ERRORS = 1458,
  IDC_IW_NO_ERRORS = 1464, IDC_IW_INN_FILTER = 1445, IDC_IW_NAME_FILTER = 1452, IDC_IW_FILTER = 1061,
  IDC_IW_OBJ_LIST = 1065, IDC_IW_REPORT = 1063, IDC_IW_BASE = 1036, IDC_IW_LINK = 1447, IDC_IW_NEW = 1448,
  IDC_IW_UNLINK = 1449, IDC_IW_PROPS = 1468, IDC_IW_IMP_OBJ = 1467, IDC_IW_ORG = 1442, IDC_IW_NAME = 1443,
  IDC_IW_ADDR = 1444, IDC_IW_OKTMO = 1470, IDC_IW_PLACE = 1536, IDC_IW_DISTRICT = 1538, IDC_IW_BASE_ORG = 1453,
  IDC_IW_BASE_NAME = 1454, IDC_IW_BASE_ADDR = 1455, IDC_IW_BASE_OKTMO = 1471, IDC_IW_BASE_PLACE = 1537,
  IDC_IW_BASE_DISTRICT = 1539, IDC_IW_PERIODS = 1437, IDC_IW_BASE_PERIODS = 1438, IDC_IW_MARK = 1451,
  IDC_IW_UNMARK = 1450, IDC_IW_ERRORS = 1060, IDC_IW_DETAILS = 1062, IDC_IW_BASE_DETAILS = 1064, IDC_IW_OPEN = 1459,
  IDC_IW_RELOAD_OBJ = 1465, IDC_IW_SOURCE = 1571, IDC_IW_MARKED_OBJ = 1441, IDC_IW_ALL_OBJ = 1440,
  IDC_IW_MARKED_OTP = 1457, IDC_IW_ALL_OTP = 1456, IDC_IW_IMPORT = 1306, IDC_IW_RPN = 1319, IDC_IW_COPY = 1379,
  IDC_IW_DELETE = 1378, IDC_IW_REFRESH = 1307, IDC_IW_DEBUG = 1472,
};

class CDlg_ImpWizard : public CDialog {
 public:
  explicit CDlg_ImpWizard(CWnd* parent = nullptr);

  int32_t _selObj = -1;   // row last selected in the imported objects
  int32_t _selBase = -1;  // row last selected in the base objects
  int32_t _selOtp = -1;   // row last selected in the imported reports
  uint8_t _wasImported = 0;
  _VORUN_XML_EXPORT _expCl;
  CString _pathFile;
  CString _pathFolder;  // with a closing backslash
  std::vector<CString> _loadedFiles;
  uint8_t _single = 0;

  CSelListCtrl m_ImpObj, m_BaseObj, m_ImpOtp, m_BaseOtp;
  CThemeButton m_File, m_Folder, m_Reload, m_Filter, m_Report, m_Link, m_New, m_Unlink, m_Props, m_ImpObjBtn;
  CThemeButton m_Mark, m_Unmark, m_Errors, m_Details, m_BaseDetails, m_Open, m_ReloadObj, m_Import, m_Exit;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // A double click on the imported objects opens their properties.
  BOOL PreTranslateMessage(MSG* msg) override;

  // The lists. With an index of 0 or more only the selected row is shown again from
  // that object.
  void FillImpObjList(int index, const CString& innFilter, const CString& nameFilter);
  void FillBaseObjList();
  void FillImpOtpList(EnterpriseData& object);
  void FillBaseOtpList(const EnterpriseData& object);
  void UpdateCounters();

  // Loading.
  void OnBtnFile();
  void OnBtnFolder();
  void OnBtnReloadData();
  void LoadFolder(const CString& folder, bool nested, bool workbooks, bool ownXml, bool calcXml, bool packets);
  void OnBtnReloadObj();
  void OnBtnOpenSource();
  void OnBtnRefresh();
  // Links.
  void SinhrAll();
  void OnBtnSinhr();
  void OnBtnSinhrObj();
  void OnBtnNewObj();
  void OnBtnClearSinhrObj();
  void OnBtnClearSinhrAll();
  void OnBtnSinhrOtp();
  void OnBtnClearSinhrOtp();
  // Import.
  void OnBtnImpData();
  void OnBtnImpObj();
  int ImportObjects(int index);
  // Details, errors, report, lists, properties.
  void OnBtnErrors();
  void OnBtnImpOtpInfo();
  void OnBtnBaseOtpInfo();
  void OnBtnReport();
  void OnBtnObjList();
  void OnBtnObjProps();
  void OnBtnDebug();

 protected:
  void OnSelImpObj(NMHDR* header, LRESULT* result);
  void OnSelBaseObj(NMHDR* header, LRESULT* result);
  void OnSelImpOtp(NMHDR* header, LRESULT* result);
  void OnBtnFilter();
  void OnSetFocusInnFilter();
  void OnSetFocusNameFilter();
  void OnChkToImport();
  void OnChkNotSinhr();
  void OnChkErrors();
  void OnChkNoErrors();
  DECLARE_MESSAGE_MAP()

 private:
  void SetupLists();
  void SetupButtons();
  // The user's right to act, shown when refused.
  bool MayAct() const;
  bool Checked(int id) const { return IsDlgButtonChecked(id) == BST_CHECKED; }
  // The object (or period) the row's "#" names, -1 when it names none.
  int RowObject(int row) const;
  int RowPeriod(const EnterpriseData& object, int row) const;
  int RowBase(int row) const;
  // The selected imported object, the selected period of it; null when none.
  EnterpriseData* SelectedObject();
  PeriodData* SelectedPeriod();
  // The listed rows' objects, in list order.
  std::vector<int> ListedRows() const;
  void ShowObjectRow(int row, const EnterpriseData& object);
  void ShowMunicipality(const CString& oktmo, int nameId, int districtId);
  // Whether a source was read by this window's own load, and the folder it was read from.
  bool LoadedHere(const CString& path, CString& folder) const;

  CImageList m_States;
};

// Runs the window in the single-object mode over the objects: their base records are
// loaded beside them and synchronised at once. True when a report was imported; the
// base files (with those the import wrote) are then in `base`.
bool RunImpWizardSingle(std::vector<EnterpriseData>& objects, std::vector<EnterpriseFile>& base);
// Runs the window as the main window's "I" opens it.
void RunImpWizard();
