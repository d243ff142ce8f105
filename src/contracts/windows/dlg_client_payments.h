#pragma once
// CDlg_ClientPayments: "Оплаты", the bank payments of one client in its contract file:
// the invoice each pays, returned parts, notes, the distribution over the client's
// invoices, the split of a payment and its assignment to another client's invoice. It
// works on a copy of the caller's contract file object: OK hands the copy back, Cancel
// leaves the caller's object as the window's last save (a split or an assignment, which
// write the file at once; an assignment and its release write both clients' files in one
// change) left it.

#include <cstdint>

#include "contracts/data/dog_list.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "ui/number_fields.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"

struct _USER_REC;

enum : UINT { IDD_CLIENT_PAYMENTS = 289 };
enum : int {
  IDC_CPM_DAYS = 1087,
  IDC_CPM_FROM = 1045,
  IDC_CPM_NET = 1005,
  IDC_CPM_RETURN_SUM = 1006,
  IDC_CPM_BASIS_PAY = 1167,
  IDC_CPM_NOTE = 1168,
  IDC_CPM_BASIS_BILL = 1169,
  IDC_CPM_DISTRIBUTE = 1205,
  IDC_CPM_CHOOSE = 1206,
  IDC_CPM_SPLIT = 1207,
  IDC_CPM_LIST = 1215,
  IDC_CPM_CONTRACT = 1217,
  IDC_CPM_BILL = 1218,
  IDC_CPM_INN_LABEL = 1314,
  IDC_CPM_CONTRACT_LABEL = 1315,
  IDC_CPM_BILL_LABEL = 1316,
  IDC_CPM_BILL_FROM = 1317,
  IDC_CPM_CONTRACT_FROM = 1318,
  IDC_CPM_NET_LABEL = 1319,
  IDC_CPM_ASSIGNED = 1345,
  IDC_CPM_BILL_DATE = 1346,
  IDC_CPM_CONTRACT_DATE = 1347,
  IDC_CPM_RETURN = 1348,
  IDC_CPM_INN = 1572,
};

class CDlg_ClientPayments : public CDialog {
 public:
  CDlg_ClientPayments();

  _DOG_LIST* p_DOG_LIST = nullptr;  // the caller's contract file object, not owned
  _USER_REC* p_USER = nullptr;      // the logged-in user: the holder of the locks taken
  int32_t cur_pay = -1;
  bool b_changed = false;  // payments changed and not yet saved

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  void FillList();
  void RefreshRow(int row, const PaymentRecord& pay);
  void ShowAssignment();
  void ShowReturn();
  // The payments as the window holds them.
  const _DOG_LIST& Payments() const { return m_work; }

 protected:
  void OnSelChange(NMHDR* header, LRESULT* result);
  void OnChkVozvrat();
  void OnChangeVozvrat();
  void OnChangeNote();
  void OnBtnRaznesti();
  void OnBtnRazdelit();
  void OnChkOtnesen();
  void OnBtnVybrat();
  DECLARE_MESSAGE_MAP()

 private:
  PaymentRecord* Current();
  bool Checked(int id) const;
  void ShowControl(int id, bool shown);
  // The copy goes to the caller's object, which is written; false (said) when it was not.
  bool SavePayer();
  // The closing checks; false when the window stays open.
  bool PassesCloseChecks(bool onOk);
  // Runs the other client's contract list for the key and records the invoice chosen there.
  void AssignChosen(PaymentRecord& pay, const CString& key);
  void ReleaseAssignment(PaymentRecord& pay);
  // The assignment controls of the payment back to the unassigned state.
  void DropAssignment(PaymentRecord& pay);

  _DOG_LIST m_work;
  CSelListCtrl m_List;
  CEdit m_Inn, m_ReturnSum, m_Note;
  RefusedTexts m_refused;  // the returned part, said when the payment is left or at OK
  CDateTimeCtrl m_ContractDate, m_BillDate, m_From;
  CThemeButton m_btnSplit, m_btnOK, m_btnCancel;
};
