#pragma once
// CDlg_ContractType: "Тип договора". Edits a copy of one contract type: name, numbers,
// suffix, payment kind and the names of its document templates in the template folder,
// which it picks, opens in Word and (the contract template) creates from "dog_.dot";
// its hidden command gives the type a new number in every contract file.

#include "contracts/data/contract_types.h"
#include "platform/win/combo_box.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"

enum : UINT { IDD_CONTRACT_TYPE = 255 };
enum : int {
  IDC_CT_NAME = 1272, IDC_CT_NUMBER = 1217, IDC_CT_GROUP = 1218, IDC_CT_SUFFIX = 1219, IDC_CT_NRA = 1228,
  IDC_CT_PAYMENT = 1297, IDC_CT_RENUMBER = 1066, IDC_CT_NEW_NUMBER = 1229,
  IDC_CT_TMPL_DOG = 1220, IDC_CT_TMPL_CH = 1221, IDC_CT_TMPL_ACT = 1222, IDC_CT_TMPL_PROT = 1223,
  IDC_CT_TMPL_ACT_PROT = 1224, IDC_CT_TMPL_PKO = 1225, IDC_CT_TMPL_SF = 1226, IDC_CT_TMPL_DOV = 1227,
  IDC_CT_TMPL_DOV_ECP = 1230,
  IDC_CT_CHOOSE_DOG = 1050, IDC_CT_CHOOSE_DOV = 1057, IDC_CT_CHOOSE_DOV_ECP = 1067,
  IDC_CT_OPEN_DOG = 1058, IDC_CT_OPEN_CH = 1059, IDC_CT_OPEN_DOV = 1065, IDC_CT_OPEN_DOV_ECP = 1068,
};

class CDlg_ContractType : public CDialog {
 public:
  explicit CDlg_ContractType(CWnd* parent = nullptr);

  ContractType _rec;
  int dog_type_index = -1;  // the edited type in dogovor_type_v; -1 for a new one
  bool _changed = false;

  CComboBox m_Payment;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  // The hidden "Изменить № типа на": the type's new number in every contract file.
  void OnRenumberType();

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  void OnEditChange(UINT id);
  void OnPaymentChange();
  void OnChooseTemplate(UINT id);
  void OnOpenTemplate(UINT id);
  // The first refusal of OK's tests, nullptr when the type may be stored.
  const char* Problem() const;
  bool NumberTaken(int32_t number, int except) const;
};
