#pragma once
// CDlg_Contract: "Договор", the contract card. It edits the record its caller hands in:
// type, number and date, the client's requisites and bank, the powers of attorney, the
// stage with its deadline and the sums of the type's stage scheme. OK on a new contract
// asks the number service for its number (kept locked until the caller has saved the
// file); a refused number keeps the card open. OK without changes ends as Cancel.

#include <cstdint>

#include "contracts/data/contract_types.h"
#include "contracts/data/dog_index.h"
#include "contracts/data/dog_list.h"
#include "model/enterprise_data.h"
#include "platform/win/combo_box.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "ui/label_ctrl.h"
#include "ui/number_fields.h"
#include "ui/themed_button.h"

struct _USER_REC;

enum : UINT { IDD_CONTRACT = 244 };
enum : int {
  IDC_DC_PC = 1086,
  IDC_DC_NOTE = 1167,
  IDC_DC_NOM = 1217,
  IDC_DC_OTV = 1218,
  IDC_DC_SUFFIX = 1219,
  IDC_DC_ORG = 1220,
  IDC_DC_NAME_IP = 1221,
  IDC_DC_NAME_RP = 1222,
  IDC_DC_POSITION = 1223,
  IDC_DC_PHONE = 1224,
  IDC_DC_KPP = 1225,
  IDC_DC_INN = 1226,
  IDC_DC_BASIS = 1227,
  IDC_DC_UR_ADR = 1228,
  IDC_DC_FACT_ADR = 1229,
  IDC_DC_RSH = 1230,
  IDC_DC_BIK = 1231,
  IDC_DC_KSH = 1232,
  IDC_DC_BANK = 1233,
  IDC_DC_TYPE = 1234,
  IDC_DC_PROXY_NO = 1235,
  IDC_DC_ECP_NO = 1236,
  IDC_DC_S1 = 1237,
  IDC_DC_S1A = 1238,
  IDC_DC_S1R = 1239,
  IDC_DC_S2R = 1240,
  IDC_DC_TOTAL = 1241,
  IDC_DC_S2A = 1242,
  IDC_DC_STAGE = 1243,
  IDC_DC_DEADLINE = 1244,
  IDC_DC_S3R = 1245,
  IDC_DC_S3A = 1246,
  IDC_DC_COPY_ORG = 1251,
  IDC_DC_COPY_HEAD = 1252,
  IDC_DC_PICK_POSITION = 1253,
  IDC_DC_COPY_PHONE = 1254,
  IDC_DC_COPY_KPP = 1255,
  IDC_DC_PICK_BASIS = 1256,
  IDC_DC_COPY_FACT = 1257,
  IDC_DC_COPY_UR = 1258,
  IDC_DC_FIND_BANK = 1259,
  IDC_DC_PICK_OTV = 1260,
  IDC_DC_BTN_S1 = 1261,
  IDC_DC_BTN_S1A = 1262,
  IDC_DC_BTN_S1R = 1263,
  IDC_DC_BTN_S2A = 1264,
  IDC_DC_BTN_S2R = 1265,
  IDC_DC_BTN_TOTAL = 1266,
  IDC_DC_BTN_S3A = 1267,
  IDC_DC_BTN_S3R = 1268,
  IDC_DC_PROXY = 1270,
  IDC_DC_PROXY_DATE = 1271,
  IDC_DC_HAS_DEADLINE = 1272,
  IDC_DC_NO_CONTRACT = 1273,
  IDC_DC_ECP = 1274,
  IDC_DC_ECP_DATE = 1275,
  IDC_DC_EDO = 1276,
  IDC_DC_DATE = 1344,
  IDC_DC_ADMIN = 1475,
};

class CDlg_Contract : public CDialog {
 public:
  CDlg_Contract();

  _USER_REC* p_USER = nullptr;
  _DOG_REC* p_DOG = nullptr;  // the record edited, owned by the caller
  const EnterpriseData* p_SITE = nullptr;  // the client's first site, for the copy buttons
  CString m_strInn;  // the client's enterprise key, shown
  uint8_t b_changed = 0;
  uint8_t b_new = 0;
  CTime orig_data;
  uint8_t b_admin = 0;
  // Held from the issue of a new contract's number until the caller has saved it.
  ContractNumberLock m_Numbers;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnOK() override;
  void OnCancel() override;

 protected:
  void OnTypeChanged();
  void OnStageChanged();
  void OnNumberChanged();
  void OnSubdivisionChanged();
  void OnDateChanged(NMHDR* header, LRESULT* result);
  void OnProxyDateChanged(NMHDR* header, LRESULT* result);
  void OnEcpDateChanged(NMHDR* header, LRESULT* result);
  void OnDeadlineChanged(NMHDR* header, LRESULT* result);
  void OnChkProxy();
  void OnChkEcp();
  void OnChkDeadline();
  void OnChkNoContract();
  void OnChkEdo();
  void OnBtnFindBank();
  void OnBtnPickPosition();
  void OnBtnPickBasis();
  void OnBtnPickExecutor();
  void OnCopyButton(UINT id);
  void OnTextChanged(UINT id);
  void OnNoteChanged();
  void OnSumChanged(UINT id);
  void OnStageSum(UINT id);
  DECLARE_MESSAGE_MAP()

 private:
  void ShowContract();
  void UpdateStageLayout();
  void UpdateProxyControls();
  void UpdateEcpProxyControls();
  void UpdateDeadlineControls();
  void ApplyAdminMode();
  void ToggleAdminMode();
  void ShowTotal();
  // The code after the number service: the record takes the number, the card ends.
  void OnNumberAssigned(int32_t number);
  bool Focused(int id) const;
  // Whether the picker has the focus and its day is taken: the field := the day.
  bool TakeDate(CDateTimeCtrl& picker, int id, CTime& field);
  const ContractType* Type() const;
  void ShowItem(int id, bool shown);

  CComboBox m_Type, m_Stage;
  CDateTimeCtrl m_Date, m_ProxyDate, m_EcpDate, m_Deadline;
  CEdit m_Nom, m_Pc;
  RefusedTexts m_refused;
  LinkLabel m_Admin;
  CThemeButton m_btnOK, m_btnCancel;
};
