#pragma once
// CDlg_ClientSplitPayment: "Разделение суммы платежа", separating part of a client payment as
// a payment of its own. It works on a copy of the whole payment list; after OK the
// opener takes the copy and saves.

#include <cstdint>
#include <vector>

#include "payments/payment_record.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/dialog.h"
#include "ui/number_fields.h"
#include "ui/themed_button.h"

enum : UINT { IDD_CLIENT_SPLIT_PAYMENT = 320 };
enum : int {
  IDC_CSP_BASIS_PAY = 1167,
  IDC_CSP_BASIS_BILL = 1169,
  IDC_CSP_NUMBER = 1221,
  IDC_CSP_PRIMARY = 1223,
  IDC_CSP_NET = 1224,
  IDC_CSP_AMOUNT = 1225,
  IDC_CSP_DATE = 1237,
};

class CDlg_ClientSplitPayment : public CDialog {
 public:
  CDlg_ClientSplitPayment();

  std::vector<PaymentRecord> pay_v;
  int32_t cur_pay = -1;  // the payment to split
  double sum_sel = 0.0;
  bool b_sum_typed = false;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  void OnChangeAmount();
  DECLARE_MESSAGE_MAP()

 private:
  RefusedTexts m_refused;

 private:
  CDateTimeCtrl m_Date;
  CThemeButton m_btnOK, m_btnCancel;
};
