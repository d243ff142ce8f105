#pragma once
// CDlg_ReconciliationActKbk: "Акт сверки. КБК" (358), the reconciliation act by KBK
// (type 21) and the demand "Требование 2" (type 4). Shows the payer's accruals and
// payments kind by kind for the incoming balance, the act period and the whole span,
// narrowed by municipality and KPP down to the single lines; writes the act, the claim
// letter and the two demands, and opens their templates for editing (F12).

#include "documents/settlement/kbk_act_lists.h"
#include "documents/settlement/windows/settlement_dlg.h"
#include "platform/win/date_time_ctrl.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"

enum : UINT { IDD_RECONCILIATION_ACT_KBK = 358 };
enum : int {
  IDC_RK_EXECUTOR = 1218, IDC_RK_PICK_EXECUTOR = 1260, IDC_RK_NUMBER = 1217, IDC_RK_DATE = 1344,
  IDC_RK_STAGE = 1243, IDC_RK_OWN_SUMS = 1554, IDC_RK_MERGE = 1553, IDC_RK_ORG_BTN = 1251, IDC_RK_ORG = 1220,
  IDC_RK_ADDR_BTN = 1257, IDC_RK_ADDR = 1229, IDC_RK_KPP_PICK = 1234, IDC_RK_KPP = 1023, IDC_RK_AGENT = 1230,
  IDC_RK_PHONE = 1231, IDC_RK_OKTMO_PICK = 1235, IDC_RK_OKTMO = 1026, IDC_RK_REGISTERED = 1219,
  IDC_RK_HISTORY_FROM = 1221, IDC_RK_HISTORY_TO = 1222, IDC_RK_WASTE = 1541, IDC_RK_WASTE_YEAR = 1543,
  IDC_RK_WASTE_QUARTER = 1542, IDC_RK_WASTE_LABEL = 1071, IDC_RK_RTN_DEBT = 1028, IDC_RK_RTN_PAID = 1030,
  IDC_RK_RTN_LEFT = 1031, IDC_RK_RTN_OKTMO = 1462, IDC_RK_INCOMING = 1082, IDC_RK_INCOMING_YEAR = 1539,
  IDC_RK_INCOMING_QUARTER = 1540, IDC_RK_INCOMING_LABEL = 1070, IDC_RK_INCOMING_TO = 1029, IDC_RK_GUESS = 1081,
  IDC_RK_INCOMING_DEBT = 1033, IDC_RK_BALANCES = 1413, IDC_RK_FROM_YEAR = 1544, IDC_RK_FROM_QUARTER = 1545,
  IDC_RK_TO_YEAR = 1546, IDC_RK_TO_QUARTER = 1547, IDC_RK_DETAIL = 1339, IDC_RK_PERIOD_DEBT = 1034,
  IDC_RK_KINDS = 1410, IDC_RK_MUNICIPALITIES = 1412, IDC_RK_KPPS = 1214, IDC_RK_ACCRUALS = 1411,
  IDC_RK_PAYMENTS = 1414, IDC_RK_ACT = 1548, IDC_RK_LETTER = 1549, IDC_RK_EDIT_LETTER = 1550,
  IDC_RK_DEMAND1 = 1551, IDC_RK_DEMAND2 = 1552, IDC_RK_ACT_TEMPLATE = 1263, IDC_RK_LETTER_TEMPLATE = 1264,
  IDC_RK_DEMAND1_TEMPLATE = 1265, IDC_RK_DEMAND2_TEMPLATE = 1262, IDC_RK_SPAN_DEBT = 1032,
  IDC_RK_WARNING_COUNT = 1223, IDC_RK_WARNINGS = 1261,
};

class CDlg_ReconciliationActKbk : public CSettlementDlg {
 public:
  explicit CDlg_ReconciliationActKbk(CWnd* parent = nullptr);

  CThemeButton m_Save, m_Close, m_Act, m_Letter, m_EditLetter, m_Demand1, m_Demand2;
  CDateTimeCtrl m_Date;
  CSelListCtrl m_Balances, m_Kinds, m_Municipalities, m_Kpps, m_Accruals, m_Payments;

  int m_nKind = -1, m_nOktmoRow = -1, m_nKppRow = -1;
  KbkActCodes m_codes;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  void _refresh();
  void _buildTables();
  void _fillBalanceList();
  void _fillKindList();
  void _fillOktmoList();
  void _fillKppList();
  void _fillDetailLists();
  void _showSpanDebt();
  void _collectCodes();

 protected:
  void OnF12() override;
  DECLARE_MESSAGE_MAP()

 private:
  void ShowIncomingControls();
  void ShowWasteControls();
  // A text field of the document from its edit; the figures again when asked.
  void OnTextChange(UINT id);
  // UPP, PTS or UZS from its box, the payment history checked again.
  void OnHistoryOption(UINT id);
  void OnSelPeriod(UINT id);
  void OnBtnExecutor();
  void OnDateChange(NMHDR* header, LRESULT* result);
  void OnSelStage();
  void OnBtnOrg();
  void OnBtnAddr();
  void OnDetail();
  void OnIncoming();
  void OnWaste();
  void OnBtnKpp();
  void OnBtnOktmo();
  void OnBtnWarnings();
  void OnBtnAct();
  void OnBtnLetter();
  void OnBtnEditLetter();
  void OnBtnDemand(UINT id);
  void OnBtnTemplate(UINT id);
  void OnSelectKind(NMHDR* header, LRESULT* result);
  void OnSelectMunicipality(NMHDR* header, LRESULT* result);
  void OnSelectKpp(NMHDR* header, LRESULT* result);
};
