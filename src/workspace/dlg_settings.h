#pragma once
// CSettingsDlg: the page "Параметры" of the reference-book window. It edits the region
// defaults of coef.xml and the subdivision and treasury block of podr_info.xml in
// memory, saves each with its own "Сохранить", imports the treasury requisites from a
// notice file and runs the batch jobs over the contract and facility files. Unsaved
// changes are read back from the files when the window closes.

#include <memory>

#include "platform/win/button.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/edit.h"
#include "ui/child_page_dlg.h"
#include "ui/ref_book_host_dlg.h"

enum : UINT { IDD_SETTINGS = 148 };
enum : int {
  IDC_ST_RPN = 1001, IDC_ST_SUBJECT_PICK = 1002, IDC_ST_SUBJECT = 1003, IDC_ST_OKTMO = 1004,
  IDC_ST_MUNICIPALITY = 1005, IDC_ST_TOWN = 1006, IDC_ST_TOWN_COEF = 1007, IDC_ST_COEF_PICK = 1008,
  IDC_ST_BASIN = 1009, IDC_ST_ECO_REGION = 1010, IDC_ST_PROTECTED = 1011, IDC_ST_PROTECTED_COEF = 1012,
  IDC_ST_SAVE_REGION = 1013, IDC_ST_IMPORT = 1015, IDC_ST_ORFK_NAME = 1016, IDC_ST_ORFK_KOD = 1017,
  IDC_ST_GADB_NAME = 1018, IDC_ST_GADB_KOD = 1019, IDC_ST_UBP_NAME = 1020, IDC_ST_UBP_KOD = 1021,
  IDC_ST_INN = 1022, IDC_ST_KPP = 1023, IDC_ST_BIK = 1024, IDC_ST_ACCOUNT = 1025, IDC_ST_LS = 1026,
  IDC_ST_OKPO = 1027, IDC_ST_HEAD = 1028, IDC_ST_HEAD_POST = 1029, IDC_ST_MVD = 1030, IDC_ST_EXECUTOR = 1031,
  IDC_ST_EXECUTOR_POST = 1032, IDC_ST_EXECUTOR_PHONE = 1033, IDC_ST_COD = 1035, IDC_ST_SUF = 1036,
  IDC_ST_SUF_PKO = 1037, IDC_ST_APPLY_SUBDIVISION = 1038, IDC_ST_SUBDIVISION_SELECTOR = 1039,
  IDC_ST_NAME = 1041, IDC_ST_BEFORE_DATE = 1042, IDC_ST_LIMIT_DATE = 1043, IDC_ST_ADDRESS = 1044,
  IDC_ST_FROM_DATE = 1045, IDC_ST_USER = 1046, IDC_ST_USER_ID = 1047, IDC_ST_APPLY_USER = 1048,
  IDC_ST_USER_SELECTOR = 1049, IDC_ST_PATHS = 1050, IDC_ST_PHONE = 1051, IDC_ST_MAIL = 1052, IDC_ST_IG = 1053,
  IDC_ST_FACILITY_IDS = 1054, IDC_ST_SAVE_SUBDIVISION = 1055, IDC_ST_CORR_ACCOUNT = 1056,
};

class CSettingsDlg : public CChildPageDlg {
 public:
  explicit CSettingsDlg(CWnd* parent = nullptr);
  ~CSettingsDlg() override;

  CButton m_SaveRegion, m_SaveSubdivision, m_Town, m_Protected, m_Mvd, m_BeforeDate, m_FromDate;
  CDateTimeCtrl m_LimitDate;
  CRefBookHostDlg m_RefBook;
  bool m_bInitialised = false;
  // 0 no limit, 1 contracts concluded before the date, 2 from the date on.
  int32_t m_nLimitMode = 0;
  CTime m_LimitDay;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  void OnBtnSubject();
  void OnBtnCoefficients();
  void OnChkTown();
  void OnChkProtected();
  void OnChkMvd();
  void OnChkBeforeDate();
  void OnChkFromDate();
  void OnBtnSaveRegion();
  void OnBtnSaveSubdivision();
  void OnBtnPaths();
  void OnBtnIg();
  void OnBtnImport();
  void OnBtnApplySubdivision();
  void OnBtnApplyUser();
  void OnBtnFacilityIds();

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  void OnEditChange(int id);
  void ShowMunicipality();
  void ShowCoefficients();
  void ShowSubdivision();
  void ApplyRights();
  bool IsAdministrator() const;
  // The administrator's operations refuse everybody else.
  bool AdministratorOnly() const;
  bool m_bFilling = false;
};

// The page for the reference-book window's first tab.
std::unique_ptr<CChildPageDlg> MakeSettingsPage(const CRefBookHostDlg* host);
