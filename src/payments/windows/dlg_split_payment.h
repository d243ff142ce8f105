#pragma once
// CDlg_SplitPayment: "Выделение суммы платежа", a payment and the parts already
// separated off it; "Выделить сумму ..." separates one more through CDlg_SplitAmount
// ("Выделяемая сумма"). Both work on copies: the caller takes the payment list back
// after IDOK, so parts made in a cancelled run reach nobody.

#include <functional>
#include <vector>

#include "payments/payment_record.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/dialog.h"
#include "ui/sel_list_ctrl.h"

enum : UINT { IDD_SPLIT_PAYMENT = 334, IDD_SPLIT_AMOUNT = 349 };
enum : int {
  IDC_SP_INN = 1006, IDC_SP_KPP = 1011, IDC_SP_NUMBER = 1221, IDC_SP_DATE = 1237, IDC_SP_NAME = 1168,
  IDC_SP_PURPOSE = 1167, IDC_SP_SUM = 1223, IDC_SP_KBK = 1018, IDC_SP_KBK_NAME = 1015, IDC_SP_OKATO = 1013,
  IDC_SP_PLACE = 1014, IDC_SP_RCPT_INN = 1004, IDC_SP_RCPT_KPP = 1005, IDC_SP_RCPT_NAME = 1019,
  IDC_SP_P_SUM = 1224, IDC_SP_P_KBK = 1022, IDC_SP_P_KBK_NAME = 1037, IDC_SP_P_OKATO = 1023, IDC_SP_P_INN = 1007,
  IDC_SP_P_KPP = 1008, IDC_SP_P_NAME = 1025, IDC_SP_PART_SUM = 1225, IDC_SP_PARTS = 1443, IDC_SP_SEPARATE = 1478,
  IDC_SA_PARENT = 1223, IDC_SA_AMOUNT = 1225,
};

class CDlg_SplitPayment : public CDialog {
 public:
  explicit CDlg_SplitPayment(CWnd* parent = nullptr);

  std::vector<PaymentRecord> m_Payments;  // the payer's list; parts are appended
  int m_nPayment = -1;                    // the payment split
  // Stores the split list before the window closes, when the caller sets it; false (the
  // failure said by it) keeps the window open with its parts.
  std::function<bool()> m_store;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  void OnSeparate();
  void ShowCurrentRequisites();
  void FillParts();

  CSelListCtrl m_Parts;
  CDateTimeCtrl m_Date;
};

class CDlg_SplitAmount : public CDialog {
 public:
  explicit CDlg_SplitAmount(CWnd* parent = nullptr);

  PaymentRecord m_Parent;  // in: the payment split; out: with the part deducted
  PaymentRecord m_Part;    // out: the part separated off

  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  void OnAmountText();

  bool _changed = false;
};
