#pragma once
// CDlg_ExchangeXml: "Обмен данными XML", the bulk exchange of the base. Its upper half
// gathers the export options and starts the bulk export in the own exchange XML, the
// separate export, the declaration-packet export and the bulk lock; its lower half loads
// one file or a folder of exchange files into the window's set and merges the loaded
// contracts, norm stores and payer files into the base. The caller fills `_inn` (one
// enterprise) or `_innReg_v` (the registry's payers) before the modal run; without
// either every operation covers the whole base. Each handler checks the rights of the
// user logged in when it runs: a logged-in user for exports, role 1 or 3 for changes.

#include <memory>
#include <vector>

#include "exchange/bulk/bulk_export.h"
#include "exchange/engine/vorun_xml_export.h"
#include "platform/win/button.h"
#include "platform/win/combo_box.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "platform/win/static.h"
#include "ui/label_ctrl.h"
#include "ui/themed_button.h"

class CWaitDlg;

enum : UINT { IDD_EXCHANGE_XML = 283 };
enum : int {
  IDC_EX_EXPORT_CAPTION = 1463, IDC_EX_INN_LIST = 1089, IDC_EX_INN_PATH = 1231, IDC_EX_INN_COUNT = 1232,
  IDC_EX_PTK = 1432, IDC_EX_RASCH = 1311, IDC_EX_YEAR_FROM = 1026, IDC_EX_KV_FROM = 1036, IDC_EX_YEAR_TO = 1340,
  IDC_EX_KV_TO = 1037, IDC_EX_LOCK = 1433, IDC_EX_ALL = 1316, IDC_EX_CHANGED = 1314, IDC_EX_DATE = 1464,
  IDC_EX_HAS_RASCH = 1308, IDC_EX_SEPARATE = 1434, IDC_EX_DOG = 1313, IDC_EX_PODR = 1086, IDC_EX_NORM = 1321,
  IDC_EX_REESTR = 1312, IDC_EX_REG_COUNT = 1087, IDC_EX_PLAT = 1324, IDC_EX_EXPORT = 1051,
  IDC_EX_REPORT_FOLDER = 1038, IDC_EX_IMPORT_CAPTION = 1462, IDC_EX_IMP_FOLDER = 1202, IDC_EX_SUBFOLDERS = 1386,
  IDC_EX_FOLDER = 1307, IDC_EX_IMP_FILE = 1209, IDC_EX_FILE = 1309, IDC_EX_DOG_COUNT = 1310,
  IDC_EX_DOG_SYNC = 1315, IDC_EX_IMP_DOG = 1317, IDC_EX_OBJ_COUNT = 1320, IDC_EX_PERMITS = 1322,
  IDC_EX_IMP_OBJ = 1323, IDC_EX_FPL_COUNT = 1326, IDC_EX_FPL_SYNC = 1329, IDC_EX_REESTR_XLS = 1210,
  IDC_EX_IMP_REESTR = 1318, IDC_EX_PAY_COUNT = 1328,
};

class CDlg_ExchangeXml : public CDialog {
 public:
  explicit CDlg_ExchangeXml(CWnd* parent = nullptr);
  ~CDlg_ExchangeXml() override;

  _VORUN_XML_EXPORT _expCl;
  CString _inn;
  std::vector<CString> _innReg_v;
  std::vector<CString> _innXls_v;
  bool _bInnList = false;
  CString _pathFolder;
  CString _pathFile;
  // The options the check boxes set; the exports read the rest of the window when they run.
  ExchangeExportOptions _options;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

  void OnBtnExportXml();
  void OnBtnExportSeparate();
  void OnBtnExportPtk();
  void OnBtnImpFile();
  void OnBtnImpFolder();
  void OnBtnImpDogovor();
  void OnBtnImpObj();
  void OnBtnImpReestr();
  void OnBtnReestrXls();
  void OnChkInnList();
  void OnBtnLockPeriods();
  void OnChkAll();
  void OnChkChanged();
  void OnChkHasRasch();
  void OnChkRasch();
  void OnChkDog();
  void OnChkNorm();
  void OnChkPlat();
  void OnChkReestr();
  void OnBtnReportFolder();

  void ReadOptionChecks();
  void UpdateInnListState();
  void LoadInnListXls();

 private:
  CComboBox m_YearFrom, m_KvFrom, m_YearTo, m_KvTo;
  CDateTimeCtrl m_Date;
  CButton m_InnList, m_Rasch, m_All, m_Changed, m_HasRasch, m_Dog, m_Norm, m_Reestr, m_Plat, m_Subfolders;
  CButton m_DogSync, m_Permits, m_FplSync;
  CEdit m_Podr, m_RegCount, m_Folder, m_File, m_DogCount, m_ObjCount, m_FplCount, m_PayCount;
  CStatic m_InnPath, m_InnCount;
  LinkLabel m_ExportCaption, m_ImportCaption;
  CThemeButton m_Export, m_ReportFolder, m_ImpFolder, m_ImpFile, m_ImpDog, m_ImpObj, m_ImpReestr, m_Exit;
  std::unique_ptr<CWaitDlg> m_pWait;

  // The rights of the user logged in now; each refusal has been shown.
  bool MayExport();
  bool MayChangeBase();
  int ComboNumber(CComboBox& combo) const;
  // The period and filter fields of the options, from the combos, the date and box 1086.
  void ReadPeriodOptions();
  void ShowLoadedCounts();
  CWaitDlg& ShowWait(const char* title);
  void CloseWait();
  void SetLooks();

  DECLARE_MESSAGE_MAP()
};
