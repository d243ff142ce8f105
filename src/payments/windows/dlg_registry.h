#pragma once
// CDlg_Registry: "Реестр предприятий", the payer registry. In mode 0 the full registry,
// in mode 1 the picker of the recipient of a payment that registry 0 assigns (it ends
// with REGISTRY_ASSIGN). It finds payers of the payer list by its search panel, lists
// the chosen payer's payments and sends the report requests of its buttons; every
// operation on a payer goes through the main window's payer protocol.

#include <vector>

#include "model/rep_filter.h"
#include "payments/registry/inn_list.h"
#include "payments/registry/payment_rows.h"
#include "payments/selection/payer_selection.h"
#include "payments/selection/request_windows.h"
#include "payments/windows/registry_windows.h"
#include "platform/win/combo_box.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"

struct PaymentRecord;

enum : UINT { IDD_REGISTRY_WINDOW = 258 };
enum : int { REGISTRY_ASSIGN = 3000 };
enum : int {
  IDC_REG_INN = 1008, IDC_REG_NAME = 1004, IDC_REG_UL = 1093, IDC_REG_IP = 1094, IDC_REG_PAYERS = 1090,
  IDC_REG_NONPAYERS = 1086, IDC_REG_NP_YEAR_ON = 1087, IDC_REG_NP_YEAR = 1031, IDC_REG_NP_KV_ON = 1082,
  IDC_REG_NP_KV = 1034, IDC_REG_GUESS = 1081, IDC_REG_ACTIVE = 1092, IDC_REG_LIQUIDATED = 1115,
  IDC_REG_CONTRACTS_YES = 1121, IDC_REG_CONTRACTS_NO = 1122, IDC_REG_NONCOMMERC = 1106, IDC_REG_CTRL_FED = 1105,
  IDC_REG_CTRL_REG = 1107, IDC_REG_CTRL_NONE = 1128, IDC_REG_SIZE_NONE = 1110, IDC_REG_SIZE_MICRO = 1111,
  IDC_REG_SIZE_SMALL = 1112, IDC_REG_SIZE_MEDIUM = 1113, IDC_REG_SIZE_LARGE = 1114, IDC_REG_KAT_NONE = 1127,
  IDC_REG_KAT_1 = 1123, IDC_REG_KAT_2 = 1124, IDC_REG_KAT_3 = 1125, IDC_REG_KAT_4 = 1126, IDC_REG_OKVED_PICK = 1203,
  IDC_REG_OKVED = 1009, IDC_REG_OKVED_MAIN = 1102, IDC_REG_KBK_PICK = 1372, IDC_REG_KBK = 1018,
  IDC_REG_KBK_NAME = 1015, IDC_REG_REQUEST = 1019, IDC_REG_SUBJECT_ON = 1095, IDC_REG_SUBJECT = 1016,
  IDC_REG_SUBJECT_PICK = 1204, IDC_REG_DISTRICT_ON = 1096, IDC_REG_DISTRICT = 1017, IDC_REG_DISTRICT_PICK = 1205,
  IDC_REG_OKOPF = 1010, IDC_REG_IN_BASE = 1084, IDC_REG_NOT_IN_BASE = 1085, IDC_REG_YEAR = 1026,
  IDC_REG_QUARTER = 1032, IDC_REG_YEAR2 = 1027, IDC_REG_QUARTER2 = 1035, IDC_REG_PERCENT = 1024,
  IDC_REG_DETAIL = 1080, IDC_REG_POST_FROM = 1044, IDC_REG_POST_TO = 1043, IDC_REG_OKTMO_ON = 1100,
  IDC_REG_OKTMO = 1022, IDC_REG_OKTMO_PICK = 1233, IDC_REG_KIND_RASCH = 1099, IDC_REG_KIND_ZAPROS = 1098,
  IDC_REG_KIND_UVED = 1101, IDC_REG_KIND_UTOCH = 1088, IDC_REG_KIND_PERIOD = 1104, IDC_REG_PER_FROM = 1045,
  IDC_REG_PER_TO_LABEL = 1257, IDC_REG_PER_TO = 1055, IDC_REG_ONLY_SEL = 1103, IDC_REG_INN_LIST = 1089,
  IDC_REG_INN_PATH = 1231, IDC_REG_INN_COUNT = 1232, IDC_REG_TASKS = 1109, IDC_REG_TASK_DONE = 1472,
  IDC_REG_TASK_OPEN = 1473, IDC_REG_TASK_CANCEL = 1476, IDC_REG_TASK_TYPE = 1467, IDC_REG_TASK_PICK = 1469,
  IDC_REG_REP220 = 1258, IDC_REG_PNVOS = 1091, IDC_REG_AMOUNT = 1023, IDC_REG_PAY_FROM = 1025, IDC_REG_PAY_TO = 1028,
  IDC_REG_REGISTERED = 1116, IDC_REG_REG_FROM = 1073, IDC_REG_REG_TO_LABEL = 1079, IDC_REG_REG_TO = 1074,
  IDC_REG_DEREGISTERED = 1119, IDC_REG_DEREG_FROM = 1075, IDC_REG_DEREG_TO_LABEL = 1120, IDC_REG_DEREG_TO = 1076,
  IDC_REG_FIND = 1046, IDC_REG_FOUND = 1118, IDC_REG_TOTAL = 1117, IDC_REG_PAYER_LIST = 1214,
  IDC_REG_PAYMENT_LIST = 1215, IDC_REG_PAY_COUNT = 1005, IDC_REG_PAY_SUM = 1006, IDC_REG_PAY_NUMBER = 1021,
  IDC_REG_PAY_AMOUNT = 1020, IDC_REG_PAY_OKTMO = 1462, IDC_REG_PAY_PURPOSE = 1167, IDC_REG_PAY_OKATO = 1013,
  IDC_REG_PAY_PLACE = 1014, IDC_REG_ASSIGN_OK = 1207, IDC_REG_ASSIGN = 1211, IDC_REG_UNASSIGN = 1212,
  IDC_REG_DELETE = 1255, IDC_REG_EXCHANGE = 1208, IDC_REG_ATTRIBUTES = 1209, IDC_REG_FOO2 = 1213,
  IDC_REG_ADD = 1216, IDC_REG_REFUND = 1259, IDC_REG_RTN = 1260, IDC_REG_WRITE_OFF = 1261, IDC_REG_ADVANCE = 1262,
  IDC_REG_SPLIT = 1256, IDC_REG_OFFSET = 1264, IDC_REG_REP131 = 1054, IDC_REG_REP132_FROM = 1050,
  IDC_REG_REP132_TO = 1051, IDC_REG_REP133 = 1052, IDC_REG_REP134 = 1057, IDC_REG_REP135 = 1058,
  IDC_REG_REP136 = 1063, IDC_REG_REP140 = 1061, IDC_REG_AUTO_ASSIGN = 1062, IDC_REG_REP142 = 1217,
  IDC_REG_PLAN = 1218, IDC_REG_REP145 = 1067, IDC_REG_REP146 = 1068, IDC_REG_REP147 = 1069, IDC_REG_REP148 = 1070,
  IDC_REG_REP528 = 1071, IDC_REG_REP533 = 1077, IDC_REG_REP538 = 1078, IDC_REG_REP540 = 1083,
  IDC_REG_REP541 = 1097, IDC_REG_REP141 = 1064, IDC_REG_REP144 = 1066, IDC_REG_REP102 = 1072,
  IDC_REG_OKTMO_PICK2 = 1234, IDC_REG_MORE = 1263,
};

class CDlg_Registry : public CDialog, public PayerRegistryView {
 public:
  explicit CDlg_Registry(CWnd* parent = nullptr);
  ~CDlg_Registry() override;

  // Set by the opener before the modal run: 0 or 1; 0xFFFF refuses to open.
  uint16_t m_nMode = 0xFFFF;
  // Registry 0: an INN that the window searches at once and serves alone.
  CString m_strPresetInn;
  // Registry 1: the payment that registry 0 assigns.
  PaymentRecord* m_pPayment = nullptr;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  // Enter never closes the window.
  void OnOK() override {}

  // The request as last collected; false after the message of a failed check.
  bool CollectRegistryFilter(int16_t key1, int16_t key2);

  // What the main window's payer protocol calls back.
  void ShowPayerTotal(const CString& total) override;
  void RebuildList() override;
  void ShowPayment(int32_t payment) override;
  void OpenPaymentProperties() override;
  void OpenPayerCard() override;
  void SplitPayment() override;
  void AddPayment(int kind) override { _plAddDlg(static_cast<uint16_t>(kind)); }

  // A new payment document of the kind for the payer taken into registry 0, stored in
  // its file when the properties window ends with OK.
  bool _plAddDlg(uint16_t kind);

  const _REP_FILTER& Request() const { return m_Request; }
  const InnList& ListedInns() const { return m_InnList; }
  uint16_t SubjectCode() const { return m_nSubject; }
  const CString& District() const { return m_strDistrict; }

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  // Opening.
  void SetUpButtons();
  void SetUpDates();
  void SetUpCombos();
  void SetUpLists();
  void ShowExtraButtons();
  // Payers and payments.
  void OnFind();
  void OnSelectPayer(NMHDR* header, LRESULT* result);
  void OnSelectPayment(NMHDR* header, LRESULT* result);
  void OnPayerCellAction(NMHDR* header, LRESULT* result);
  void OnPayerCell(NMHDR* header, LRESULT* result);
  void OnPaymentCell(NMHDR* header, LRESULT* result);
  void RefillPayments(int32_t payment);
  void RefreshPaymentControls();
  const std::vector<SelectionEntry>& Found() const;
  bool ChosenRowValid() const;
  // Search panel.
  void CollectControls();
  bool CollectNonPayers();
  uint16_t ComboValue(int id) const;
  CString EditText(int id) const;
  bool Ticked(int id) const { return IsDlgButtonChecked(id) == BST_CHECKED; }
  bool Acting(int id) const;
  void ShowControls(std::initializer_list<int> ids, bool show);
  void OnNonPayers();
  void OnNonPayerYear();
  void OnNonPayerQuarter();
  void SetNonPayerLevel(int level);
  void OnKindFilter();
  void OnOnlySelected();
  void OnPeriodChange(NMHDR* header, LRESULT* result);
  void OnGuessPeriod();
  void OnAmountText();
  void OnPaymentNumberText();
  void OnOkvedPick();
  void OnKbkPick();
  void SetKindPeriodLabel();
  // INN list, subject and district.
  void OnInnList();
  void ClearInnLists();
  void OnSubjectOn();
  void OnSubjectPick();
  void OnDistrictOn();
  void OnDistrictPick();
  bool ChooseDistrict();
  void RefreshSubjectControls();
  // Criteria controls.
  void OnChkOktmo();
  void OnBtnPickOktmo();
  void ShowOktmoControls();
  void OnChkTasks();
  void OnBtnPickTaskType();
  void ShowTaskControls();
  void OnChkRegistered();
  void ShowRegisteredDates();
  void OnChkDeregistered();
  void ShowDeregisteredDates();
  void OnChkContractsYes();
  void OnChkContractsNo();
  // Operations.
  bool HasRole(std::initializer_list<int16_t> roles) const;
  void OnBtnDelete();
  void OnBtnExchange();
  void OnBtnAttributes();
  void OnBtnFoo2();
  void OnBtnAssignOk();
  void OnPaymentCellAction(NMHDR* header, LRESULT* result);
  void OnBtnAssign();
  void OnBtnUnassign();
  void OnBtnAdd();
  void AddDocument(int32_t operation, uint16_t kind);
  void OnBtnRefund() { AddDocument(5, 4); }
  void OnBtnRtn() { AddDocument(6, 6); }
  void OnBtnWriteOff() { AddDocument(101, 101); }
  void OnBtnAdvance() { AddDocument(102, 102); }
  bool ChosenPaymentValid() const;
  // Split and offset: the rights, the chosen payment and registry 0.
  bool MayWorkOnChosenPayment();
  void OnBtnSplit();
  void OnBtnOffset();
  void ReleaseChosenPayer(bool save);
  // The edit made to the chosen payer's working copy and saved at once, the payer still
  // taken; a failed save (said) puts the working copy back and gives false.
  bool StoreInWorkingCopy(const std::function<void(C_org&)>& edit);
  // Reports.
  void RunReport(int16_t number, int direction = 0);
  void OnBtnRep131() { RunReport(131); }
  void OnBtnRep132From() { RunReport(132, 1); }
  void OnBtnRep132To() { RunReport(132, 2); }
  void OnBtnRep133();
  void OnBtnRep134();
  void OnBtnRep135() { RunReport(135); }
  void OnBtnRep136() { RunReport(136); }
  void OnBtnRep140() { RunReport(140); }
  void OnBtnRep142() { RunReport(142); }
  void OnBtnRep145() { RunReport(145); }
  void OnBtnRep146() { RunReport(146); }
  void OnBtnRep147() { RunReport(147); }
  void OnBtnRep148() { RunReport(148); }
  void OnBtnRep528() { RunReport(528); }
  void OnBtnRep533() { RunReport(533); }
  void OnBtnRep538() { RunReport(538); }
  void OnBtnRep540() { RunReport(540); }
  void OnBtnRep541() { RunReport(541); }
  void OnBtnRep220() { RunReport(220); }
  void OnBtnPlan();
  void OnBtnAutoAssign();

  CSelListCtrl m_Payers, m_Payments;
  CThemeButton m_btnFind, m_btnAssignOk, m_btnAssign, m_btnUnassign, m_btnAdd, m_btnRefund, m_btnRtn,
      m_btnWriteOff, m_btnAdvance, m_btnExchange, m_btnExit, m_btnDelete, m_btnSplit;
  CDateTimeCtrl m_PostFrom, m_PostTo, m_RegFrom, m_RegTo, m_DeregFrom, m_DeregTo, m_PerFrom, m_PerTo;
  CComboBox m_Year, m_NpYear, m_Year2, m_NpQuarter, m_Quarter, m_Quarter2;
  CEdit m_Inn;

  PayerRegistryView* m_pReplaced = nullptr;
  bool m_bOpen = false;
  bool m_bExtra = false;
  int32_t m_nPayer = -1;     // in the payer list
  int32_t m_nPayerRow = -1;  // in the result list
  int32_t m_nPayment = -1;   // in the chosen payer's payments
  CString m_strAmountText;
  uint16_t m_nSubject = 0;
  CString m_strDistrict;
  TaskType m_Task;
  InnList m_InnList;
  std::vector<CString> m_SecondList;
  _REP_FILTER m_Request;
  std::vector<RegistryPaymentRow> m_rows;
};

// Registry 0 run modally over the parent; a non-empty INN is searched at once and the
// window serves that payer alone.
void RunPaymentRegistry(CWnd* parent, const CString& inn);
