#pragma once
// CDlg_PaymentProps: "Свойства платежа", one payment document of a payer: its current
// requisites, the requisites as first received, the refinement asked of the treasury,
// the request and notice that concern it, its period and notes. It edits the caller's
// copy in place and ends with IDOK only for a changed record that passed its checks.
// F12 shows the service buttons that turn a document of one kind into another.

#include <functional>

#include "payments/stuff_reference.h"
#include "platform/win/combo_box.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/dialog.h"
#include "ui/color_edit.h"
#include "ui/themed_button.h"

struct PaymentRecord;
struct _OKTMO_REC;

enum : UINT { IDD_PAYMENT_PROPS = 261 };
enum : int {
  IDC_PP_INN = 1006, IDC_PP_KPP = 1011, IDC_PP_NUMBER = 1221, IDC_PP_DATE = 1237, IDC_PP_NAME = 1168,
  IDC_PP_PURPOSE = 1167, IDC_PP_DEBT = 1570, IDC_PP_NOTE = 1170, IDC_PP_PERIOD = 1254, IDC_PP_NLP = 1227,
  IDC_PP_FIXED = 1293, IDC_PP_YEAR_LABEL = 1295, IDC_PP_YEAR = 1026, IDC_PP_KV1 = 1027, IDC_PP_KV2 = 1028,
  IDC_PP_KV3 = 1029, IDC_PP_KV4 = 1030, IDC_PP_KV_LIST = 1038,
  IDC_PP_SUM = 1223, IDC_PP_SUM_WAS = 1226, IDC_PP_KBK_PICK = 1374, IDC_PP_KBK = 1018, IDC_PP_KBK_NAME = 1015,
  IDC_PP_OKTMO_PICK = 1093, IDC_PP_OKTMO = 1462, IDC_PP_PLACE = 1014, IDC_PP_BP = 1463, IDC_PP_OKATO = 1013,
  IDC_PP_RCPT_INN = 1004, IDC_PP_RCPT_KPP = 1005, IDC_PP_RCPT_NAME = 1019,
  IDC_PP_P_SUM = 1224, IDC_PP_P_KBK = 1022, IDC_PP_P_KBK_NAME = 1037, IDC_PP_P_OKTMO = 1466, IDC_PP_P_PLACE = 1017,
  IDC_PP_P_BP = 1467, IDC_PP_P_OKATO = 1023, IDC_PP_P_INN = 1007, IDC_PP_P_KPP = 1008, IDC_PP_P_NAME = 1025,
  IDC_PP_REFINE = 1384, IDC_PP_U_SUM = 1225, IDC_PP_U_KBK_PICK = 1372, IDC_PP_U_KBK = 1024, IDC_PP_U_LS = 1103,
  IDC_PP_U_KBK_NAME = 1034, IDC_PP_U_OKTMO_PICK = 1373, IDC_PP_U_OKTMO = 1464, IDC_PP_U_PLACE = 1035,
  IDC_PP_U_BP = 1465, IDC_PP_U_OKATO = 1031, IDC_PP_U_INN = 1009, IDC_PP_U_KPP = 1010, IDC_PP_U_NAME = 1032,
  IDC_PP_TO_REQUEST = 1378, IDC_PP_CONFIRM = 1377, IDC_PP_REFUND = 1376, IDC_PP_NOTICE_TO_REQUEST = 1375,
  IDC_PP_CHANGE_SUM = 1255,
  IDC_PP_NZ = 1020, IDC_PP_DZ = 1381, IDC_PP_NU = 1222, IDC_PP_DU = 1382, IDC_PP_FN = 1033, IDC_PP_PU = 1387,
  IDC_PP_MARK_LABEL = 1402, IDC_PP_DO = 1383, IDC_PP_NOTE_UF = 1036, IDC_PP_GUID_FK = 1021, IDC_PP_GUID = 1016,
  IDC_PP_MAKE_NOTICE = 1165,
};

class CDlg_PaymentProps : public CDialog {
 public:
  explicit CDlg_PaymentProps(CWnd* parent = nullptr);

  // The caller's copy of the record, edited in place.
  PaymentRecord* p_pl = nullptr;
  // Stores the confirmed record before the window closes, when the caller sets it; false
  // (the failure said by it) keeps the window open with what the user typed.
  std::function<bool()> m_store;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnOK() override;
  void OnCancel() override;

  // Each fills its part of the window from the record.
  void ShowCurrentRequisites();
  void ShowPrimaryImage();
  void ShowRefinement();
  void ShowDocumentDates();
  void ShowNoteAndFileNo();
  void ShowPeriodControls();
  void ApplyUserRole();

  bool Changed() const { return _changed; }

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  bool Acting(int id) const;
  CString ItemText(int id) const;
  bool Editable() const;
  void Edit(int id, bool editable);
  void ShowMunicipality(CString& oktmo, const CString& okato, int oktmoId, int nameId, int bpId, int okatoId);
  void ShowDate(CDateTimeCtrl& picker, int textId, const CTime& date);
  void SetAmountText(int id, double value);
  void SetService(bool shown);
  // Current requisites and period.
  void OnNumberText();
  void OnDateChange(NMHDR* header, LRESULT* result);
  void OnPurposeText();
  void OnSumText();
  void OnKppText();
  void OnDebtClick();
  void OnNoteText();
  void OnNoteUfText();
  void OnFixedClick();
  void OnYearChange();
  void OnQuarter(UINT id);
  void OnBtnPeriod();
  void OnBtnOktmo();
  void OnBtnKbk();
  // Refinement and conversions.
  void OnRefineClick();
  void StoreRefinement(int id, RecordText PaymentRecord::*field);
  void OnUKbkText();
  void OnULsText();
  void OnUInnText();
  void OnUKppText();
  void OnUNameText();
  void OnBtnRefineKbk();
  void OnBtnRefineOktmo();
  void OnBtnNoticeToRequest();
  void OnBtnRefund();
  void OnBtnConfirm();
  void OnBtnToRequest();
  void OnBtnChangeSum();
  void ShowAll();
  // The KBK list window from the entry first on: the chosen entry's position in the
  // installation's list, -1 when none.
  int ChooseKbk(size_t first);
  static CodeName KbkEntry(int position);

  CThemeButton m_btnOK, m_btnCancel;
  CColorEdit m_Note;
  CColorEdit m_Primary[7];
  CDateTimeCtrl m_Date, m_DZ, m_DU, m_DO, m_PU;
  CComboBox m_Year, m_KvList;

  bool _changed = false;
  int16_t _kv = -1;
  int16_t _yr = -1;
  bool _service = false;
};
