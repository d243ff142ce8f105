#pragma once
// CDlg_PaymentBasis: "Основание платежа". Edits a copy of one payment basis of a
// contract type: its number (unique in the type) and its text.

#include "common/id_name_item.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"

enum : UINT { IDD_PAYMENT_BASIS = 256 };
enum : int { IDC_PB_NAME = 1272, IDC_PB_NUMBER = 1217 };

class CDlg_PaymentBasis : public CDialog {
 public:
  explicit CDlg_PaymentBasis(CWnd* parent = nullptr);

  _ID_NAME_ITEM basis;
  int dog_type_index = -1;  // the owning type in dogovor_type_v
  int osn_index = -1;       // the basis in its type's bases; -1 for a new one
  bool _changed = false;

  CEdit m_Name, m_Number;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  void OnChangeName();
  void OnChangeNumber();
  // The first refusal of the input, nullptr when it may be stored.
  const char* Problem() const;
};
