#pragma once
// CWsoCardDlg: the card of one waste facility, a landfill or a waste-receiving
// organisation, edited on a copy. The caller takes rec back into the subject's list
// (and writes the file) only after OK with _changed set; the card itself reads and
// writes no file.

#include "platform/win/button.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "refbooks/waste_facilities.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"

enum : UINT { IDD_WSO_CARD = 225 };
enum : int {
  IDC_CARD_NAME = 1011, IDC_CARD_ADDRESS = 1004, IDC_CARD_OKTMO = 1462, IDC_CARD_OKATO = 1015,
  IDC_CARD_PLACE_NAME = 1016, IDC_CARD_PLACE = 1093, IDC_CARD_GRORO = 1014, IDC_CARD_GRORO_LABEL = 1435,
  IDC_CARD_ID_WSO = 1013, IDC_CARD_WSO_LABEL = 1433, IDC_CARD_ID_ORG = 1012, IDC_CARD_ORG_LABEL = 1434,
  IDC_CARD_INN = 1572, IDC_CARD_INN_LABEL = 1314, IDC_CARD_OGRN = 1018, IDC_CARD_OGRN_LABEL = 1315,
  IDC_CARD_PHONE = 1005, IDC_CARD_PHONE_LABEL = 1316, IDC_CARD_USE = 1079, IDC_CARD_SPEC = 1174,
  IDC_CARD_COEF = 1172, IDC_CARD_OPERATOR = 1081, IDC_CARD_OPERATOR_PICK = 1310, IDC_CARD_LICENCE = 1078,
  IDC_CARD_LN = 1175, IDC_CARD_LS = 1176, IDC_CARD_LS_LABEL = 1076, IDC_CARD_LE = 1177, IDC_CARD_LE_LABEL = 1077,
  IDC_CARD_LD = 1178, IDC_CARD_LD_LABEL = 1080, IDC_CARD_WASTES = 1103, IDC_CARD_WASTE_ADD = 1085,
  IDC_CARD_WASTE_EDIT = 1088, IDC_CARD_WASTE_DELETE = 1087, IDC_CARD_DOCS = 1104, IDC_CARD_DOC_ADD = 1086,
  IDC_CARD_DOC_EDIT = 1090, IDC_CARD_DOC_DELETE = 1089,
};

class CWsoCardDlg : public CDialog {
 public:
  explicit CWsoCardDlg(CWnd* parent = nullptr);

  bool _edit = false;
  bool _torg = false;
  int32_t _pos = -1;
  bool _view = false;
  bool _ids = false;
  bool _changed = false;
  _WSO_REC rec;

  CThemeButton m_Ok, m_Place;
  CThemeButton m_WasteAdd, m_WasteEdit, m_WasteDelete, m_DocAdd, m_DocEdit, m_DocDelete;
  CButton m_Operator, m_Licence;
  CDateTimeCtrl m_Ls, m_Le;
  CSelListCtrl m_Wastes, m_Docs;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnOK() override;
  void OnCancel() override;

 protected:
  void OnChangeName();
  void OnChangeAddress();
  void OnChangePhone();
  void OnChangeGroro();
  void OnChangeInn();
  void OnChangeOgrn();
  void OnChangeLn();
  void OnChangeLd();
  void OnChangeIdOrg();
  void OnChangeIdWso();
  void OnLsChange(NMHDR* header, LRESULT* result);
  void OnLeChange(NMHDR* header, LRESULT* result);
  void OnUse();
  void OnSpec();
  void OnCoef();
  void OnOperator();
  void OnOperatorPick();
  void OnLicence();
  void OnPlace();
  void OnWasteAdd();
  void OnWasteEdit();
  void OnWasteDelete();
  void OnDocAdd();
  void OnDocEdit();
  void OnDocDelete();
  DECLARE_MESSAGE_MAP()

 private:
  bool Focused(int id) const;
  void Show(int id, bool shown);
  void SetItemReadOnly(int id, bool readOnly);
  // The text of an edit the user changed into its field.
  bool TakeText(int id, CString& field);
  void TakeDate(const CDateTimeCtrl& picker, CTime& field);
  void SetDate(CDateTimeCtrl& picker, const CTime& date);
  void FillControls();
  void FillMunicipality();
  void ApplyMode();
  void FillReceiverPart();
  void FillLandfillPart();
  void ShowLicence(const _WSO_WASTES& licence, bool shown);
  void MakeReadOnly();
  void FillWastes(const std::vector<_FKKO_REC>& wastes, int select);
  void FillDocs(int select);
  // Position of the selected document ("#" column) inside goro_v, -1 when none.
  int SelectedDoc() const;
};
