#pragma once
// CGroupWKdlg: "Групповые обработки" (dialog 220), the control panel of group
// processing. It holds the settings that the group jobs and the group reports read
// (period, INN list, user, subdivision, codes, hazard class, sums, dates, kind of
// impact), sends the report requests of its buttons to the main window and runs the
// maintenance commands of the base. Its jobs run through GroupJob and stop at their
// next poll when "Выход" is pressed.

#include <cstdint>
#include <functional>
#include <vector>

#include "model/rep_filter.h"
#include "model/user_spr.h"
#include "payments/c_org.h"
#include "payments/selection/payer_selection.h"
#include "platform/win/button.h"
#include "platform/win/combo_box.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "platform/win/static.h"
#include "reports/group_processing/group_reports.h"
#include "reports/group_processing/permit_counts.h"
#include "ui/label_ctrl.h"

enum : UINT { IDD_GROUP_WK = 220 };
enum : int {
  IDC_GW_INN_LIST = 1089, IDC_GW_INN_PATH = 1231, IDC_GW_INN_COUNT = 1232, IDC_GW_OKTMO_PICK = 1235,
  IDC_GW_OKTMO = 1028, IDC_GW_OKTMO_NAME = 1020, IDC_GW_SUBDIVISION = 1086, IDC_GW_USER = 1019,
  IDC_GW_YEAR_FROM = 1026, IDC_GW_KV_FROM = 1032, IDC_GW_YEAR_TO = 1027, IDC_GW_KV_TO = 1035,
  IDC_GW_NO_ERRORS = 1297, IDC_GW_SUBST_NAME = 1018, IDC_GW_SUBST = 1015, IDC_GW_SUBST_PICK = 1209,
  IDC_GW_HAZARD = 1016, IDC_GW_SUM_FROM = 1012, IDC_GW_SUM_TO = 1013, IDC_GW_IMPACT = 1036,
  IDC_GW_KPP_SPLIT = 1090, IDC_GW_DATE_FROM = 1077, IDC_GW_DATE_TO = 1076, IDC_GW_REPORTS_HEADING = 1180,
  IDC_GW_BASE_HEADING = 1182,
  // The district row, hidden in the template.
  IDC_GW_PLACED_IN_RAION = 1054, IDC_GW_RAION_PICK = 1207, IDC_GW_RAION = 1017, IDC_GW_OKATO_ACCRUALS = 1045,
  // Maintenance.
  IDC_GW_REINDEX_SITES = 1200, IDC_GW_REINDEX_CONTRACTS = 1206, IDC_GW_REMOVE_LIQUIDATED = 1211,
  IDC_GW_CONTRACT_TYPES = 1205, IDC_GW_TASK_TYPES = 1208, IDC_GW_REPORT_FOLDER = 1038,
  // Disabled in the template or answering "Отключено".
  IDC_GW_CHECK_INN = 1215, IDC_GW_BPK = 1218, IDC_GW_CHECK_OKTMO = 1057, IDC_GW_TEST = 1311,
  IDC_GW_LIMITS = 1217, IDC_GW_PDV_OFF = 1221, IDC_GW_CONTACTS = 1227, IDC_GW_LANDFILL_CODES = 1212,
  IDC_GW_IMPORT_GRORO = 1223, IDC_GW_REP_507 = 1053, IDC_GW_MIGRATION = 1055,
  // The summaries and counts over the base.
  IDC_GW_NACHISLENO = 1040, IDC_GW_OTHOD_POLYHON = 1041, IDC_GW_PO_RAZDELAM = 1042, IDC_GW_OTHOD_RAION = 1049,
  IDC_GW_PNOOLR = 1213, IDC_GW_PDV = 1216, IDC_GW_ORG_SBROS = 1219, IDC_GW_LIVNEVKA = 1220,
  // The form report and the maintenance walks.
  IDC_GW_REP_516 = 1067, IDC_GW_CHECK_FKKO = 1069, IDC_GW_TEST_TASK = 1312, IDC_GW_SET_CATEGORIES = 1228,
  // Commands without a control: the error list and the payer import of a job's results.
  IDC_GW_SHOW_ERRORS = 1063, IDC_GW_IMPORT_PAYERS = 1065,
};

// The windows of other parts that the group window opens, inert until installed: the
// contract types (dialog 254) and the task types (dialog 344).
struct GroupWindowHooks {
  std::function<void(CWnd* parent)> RunContractTypes;
  std::function<void(CWnd* parent)> RunTaskTypes;
};
GroupWindowHooks& GetGroupWindowHooks();

class CGroupWKdlg : public CDialog {
 public:
  explicit CGroupWKdlg(CWnd* parent = nullptr);
  ~CGroupWKdlg() override;

  // Shared with the jobs.
  _REP_FILTER req;
  std::vector<_USER_REC> users_v;
  std::vector<C_org> payers_v;
  std::vector<CString> errors_v;
  std::vector<CString> files_v;
  std::vector<CString> keys_v;
  std::vector<CString> inn_v;
  uint16_t sel_kv = 0;
  uint16_t sel_year = 0;
  GroupKeyLists key_lists;
  uint16_t region = 0;
  CString raion;
  uint8_t running = 0;

  CButton m_KppSplit, m_NoErrors, m_InnList;
  CEdit m_OktmoName, m_Oktmo, m_Subdivision, m_SubstName, m_Subst, m_Hazard, m_SumFrom, m_SumTo, m_Raion;
  CComboBox m_User, m_Impact, m_KvTo, m_YearTo, m_KvFrom, m_YearFrom;
  CDateTimeCtrl m_DateTo, m_DateFrom;
  CStatic m_InnCount, m_InnPath;
  LinkLabel m_BaseHeading, m_ReportsHeading;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // Enter never closes the window.
  void OnOK() override {}
  // "Выход", Esc and the close box; a running job stops at its next poll.
  void OnCancel() override;

  // The year and quarter of the period (from) into sel_year and sel_kv; false, having
  // said so, when no quarter is chosen.
  bool CheckQuarter();
  // files_v and keys_v of the INN list (all enterprises when it is empty).
  bool CollectEnterpriseFiles();
  // Resets req and fills it from the window's settings for the report.
  bool RunGroupReport(int16_t sel, int16_t number);
  // The window's settings as its controls hold them now.
  GroupSettings ReadSettings() const;
  // The district text of raion in edit 1017.
  void ShowRaionText();

 protected:
  void OnChkInnList();
  void OnBtnReindexSites();
  void OnBtnReindexContracts();
  void OnBtnContractTypes();
  void OnBtnTaskTypes();
  void OnBtnReportFolder();
  void OnBtnDisabled();
  void OnBtnImportGroro();
  void OnBtnNothing() {}
  void OnBtnGetRaion2();
  void OnBtnSubstance();
  void OnChangeSubstanceCode();
  void OnBtnOktmo();
  void OnShowErrors();
  void OnImportPayers();
  // "Нулевые расчеты": the payers of the year with a quarter that accrued nothing.
  void OnBtnNulRaschet();
  // The form report and the maintenance walks over the base.
  void OnBtnRep516();
  void OnBtnCheckFkko();
  void OnBtnLandfillCodes();
  void OnBtnTestTask();
  void OnBtnSetCategories();
  // The report buttons, one handler each, all through RunReportCommand.
  void OnBtnRep500() { RunReportCommand(1043); }
  void OnBtnRep501() { RunReportCommand(1044); }
  void OnBtnRep502() { RunReportCommand(1046); }
  void OnBtnRep503() { RunReportCommand(1047); }
  void OnBtnRep504() { RunReportCommand(1050); }
  void OnBtnRep508() { RunReportCommand(1054); }
  void OnBtnRep509() { RunReportCommand(1045); }
  void OnBtnRep510() { RunReportCommand(1056); }
  void OnBtnRep511() { RunReportCommand(1058); }
  void OnBtnRep512() { RunReportCommand(1059); }
  void OnBtnRep513() { RunReportCommand(1060); }
  void OnBtnRep514() { RunReportCommand(1061); }
  void OnBtnRep515() { RunReportCommand(1066); }
  void OnBtnRep517() { RunReportCommand(1068); }
  void OnBtnRep519() { RunReportCommand(1070); }
  void OnBtnRep520() { RunReportCommand(1071); }
  void OnBtnRep521() { RunReportCommand(1214); }
  void OnBtnRep522() { RunReportCommand(1222); }
  void OnBtnRep523() { RunReportCommand(1072); }
  void OnBtnRep524() { RunReportCommand(1073); }
  void OnBtnRep525() { RunReportCommand(1074); }
  void OnBtnRep526() { RunReportCommand(1075); }
  void OnBtnRep527() { RunReportCommand(1078); }
  void OnBtnRep529() { RunReportCommand(1224); }
  void OnBtnRep530() { RunReportCommand(1225); }
  void OnBtnRep531() { RunReportCommand(1226); }
  void OnBtnRep532() { RunReportCommand(1227); }
  void OnBtnRep535() { RunReportCommand(1229); }
  void OnBtnRep536() { RunReportCommand(1062); }
  void OnBtnRep537() { RunReportCommand(1634); }
  void OnBtnRep539() { RunReportCommand(1211); }
  // The summaries and counts over the base.
  void OnBtnNachisleno();
  void OnBtnPoRazdelam();
  void OnBtnMigracia();
  void OnBtnOthodPolyhon();
  void OnBtnOthodRaion();
  void OnBtnPnoolr();
  void OnBtnPdv() { RunSectionPermits(kPdvVariant); }
  void OnBtnOrgSbros() { RunSectionPermits(kOrgSbrosVariant); }
  void OnBtnLivnevka() { RunSectionPermits(kLivnevkaVariant); }
  DECLARE_MESSAGE_MAP()

 private:
  void RunReportCommand(int button);
  // Report 509's district of the OKTMO reference into req; false when the region has none.
  bool ChooseOkatoDistrict();
  void ReadInnList();
  void RunSectionPermits(const SectionPermitVariant& variant);
  // Role 1 for the commands that rewrite files; false, having said so, for anybody else.
  bool CheckAdministrator();
};

// The window, modally, for the main window's group-processing command.
void RunGroupProcessing(CWnd* parent);
