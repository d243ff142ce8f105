#pragma once
// CDlg_WasteSupplier: "Поставщик отхода" (or, in consumer mode, "Потребитель отхода"),
// one party to a transfer of waste: its INN, name, address, contract and the masses
// transferred for use, neutralisation, storage and burial. The counterparty on the other
// side is shown read-only above it. The caller takes m_Party back after IDOK.

#include "norms/teho_records.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/dialog.h"
#include "platform/win/static.h"
#include "ui/color_edit.h"
#include "ui/themed_button.h"

enum : UINT { IDD_WASTE_SUPPLIER = 355 };
enum : int {
  IDC_WSUP_OTHER_INN = 1004, IDC_WSUP_OTHER_NAME = 1170, IDC_WSUP_CONTRACT = 1217, IDC_WSUP_DATE = 1344,
  IDC_WSUP_INN = 1572, IDC_WSUP_INFO = 1047, IDC_WSUP_FROM_PAYER = 1048, IDC_WSUP_NAME = 1168,
  IDC_WSUP_ADDRESS = 1169, IDC_WSUP_USE = 1497, IDC_WSUP_NEUTRAL = 1498, IDC_WSUP_STORE = 1499,
  IDC_WSUP_BURY = 1500, IDC_WSUP_USE_CAPTION = 1070,
};

class CDlg_WasteSupplier : public CDialog {
 public:
  explicit CDlg_WasteSupplier(CWnd* parent = nullptr);

  _KONTR_REC m_Party;         // the party edited
  _KONTR_REC m_Counterparty;  // only its INN and name are shown
  BYTE m_bConsumer = 0;       // 1: a consumer or intermediary of the consumer tree
  BYTE m_bChanged = 0;
  // Set by the caller for a user who may only look: nothing can be changed and OK ends
  // with IDCANCEL.
  BYTE m_bReadOnly = 0;

  CColorEdit m_OtherInn, m_OtherName, m_Contract, m_Inn, m_Name, m_Address;
  CColorEdit m_Masses[4];
  CDateTimeCtrl m_Date;
  CThemeButton m_btnOK, m_btnCancel;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override { CheckAndClose(); }
  void OnCancel() override;

  void FillFields();
  void CheckAndClose();
  void OnBtnInfo();
  void OnBtnFromPayer();
  void OnMassChange(UINT id);

 protected:
  void OnChangeInn();
  void OnChangeName();
  void OnChangeAddress();
  void OnChangeContract();
  void OnDateChange(NMHDR* header, LRESULT* result);
  void OnUseChange() { OnMassChange(IDC_WSUP_USE); }
  void OnNeutralChange() { OnMassChange(IDC_WSUP_NEUTRAL); }
  void OnStoreChange() { OnMassChange(IDC_WSUP_STORE); }
  void OnBuryChange() { OnMassChange(IDC_WSUP_BURY); }
  DECLARE_MESSAGE_MAP()

 private:
  bool Editing(int id) const;
  // The own INN passes the check; otherwise "Не корректный ИНН!".
  bool InnChecked() const;
};
