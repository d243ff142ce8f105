#pragma once
// CDlg_ContractPayment: "Платеж", one payment document of a contract on a copy that its
// opener stores after OK: a document to be paid by bank transfer, numbered within its
// contract, or a cash receipt, numbered by the number service (the number kept locked
// until the opener has saved it). A payment of another client that paid the document
// is released in that client's file with the opener's save of the document, as one
// change: the window takes that file's lock at OK, once the user has confirmed the save,
// and keeps it until it is destroyed.

#include <cstdint>

#include "common/file_lock.h"
#include "contracts/data/dog_index.h"
#include "contracts/data/dog_list.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "ui/label_ctrl.h"
#include "ui/number_fields.h"
#include "ui/themed_button.h"

struct _USER_REC;

enum : UINT { IDD_CONTRACT_PAYMENT = 251 };
enum : int {
  IDC_CP_BASIS = 1167,
  IDC_CP_NOM = 1217,
  IDC_CP_OTV = 1218,
  IDC_CP_SUFFIX = 1219,
  IDC_CP_PREFIX = 1220,
  IDC_CP_ORDER_NOM = 1221,
  IDC_CP_SUM = 1222,
  IDC_CP_PAID_SUM = 1223,
  IDC_CP_QUANTITY = 1224,
  IDC_CP_ORDER_DATE = 1237,
  IDC_CP_ACT_DATE = 1238,
  IDC_CP_KIND = 1239,
  IDC_CP_PAID = 1240,
  IDC_CP_ACT = 1241,
  IDC_CP_PICK_BASIS = 1242,
  IDC_CP_ORDER_LABEL = 1250,
  IDC_CP_PAID_SUM_LABEL = 1251,
  IDC_CP_WORDS = 1253,
  IDC_CP_PICK_OTV = 1260,
  IDC_CP_DATE = 1344,
  IDC_CP_PAYER_LABEL = 1370,
  IDC_CP_ADMIN = 1475,
  IDC_CP_PAYER = 1572,
};

class CDlg_ContractPayment : public CDialog {
 public:
  CDlg_ContractPayment();
  ~CDlg_ContractPayment() override;

  _USER_REC* p_USER = nullptr;      // the logged-in user
  _PLATA_REC* p_PLATA = nullptr;    // the document edited, a copy owned by the opener
  _DOG_REC dog;                     // a copy of the document's contract
  bool b_new = false;
  bool b_changed = false;
  bool b_admin = false;
  CTime date_min, date_max;  // the dates the pickers take outside the administrator mode

  // A cash receipt whose number was issued and then not written: the number is free again.
  void WithdrawNumber();
  // After OK: the document as another client's payment paid it, when that payment is to
  // be released with the save (SaveReleasingPayment), and that client's file, whose lock
  // the window holds (empty for a key that names none); null when none is.
  const _PLATA_REC* Released() const { return release_locked_ ? &released_ : nullptr; }
  const CString& ReleasedFile() const { return released_file_; }

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnOK() override;

 protected:
  void OnChkKassa();
  void OnChkPaid();
  void OnChkAct();
  void OnBtnBasis();
  void OnBtnExecutor();
  void OnChangeNumber();
  void OnChangeOrderNumber();
  void OnChangeQuantity();
  void OnChangeBasis();
  void OnChangeSum();
  void OnDocDateChanged(NMHDR* header, LRESULT* result);
  void OnOrderDateChanged(NMHDR* header, LRESULT* result);
  void OnActDateChanged(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  void ShowPayment();
  void ShowPrefix();
  void ApplyLocks();
  void ToggleAdminMode();
  void UpdateKindControls();
  void ShowItem(int id, bool shown);
  void EnableItems(unsigned controls, bool enabled);
  // The document is there and the control has the focus.
  bool Acting(int id) const;
  bool Acting(const CWnd& control) const;
  // The picked day when the mode takes it; otherwise the picker shows the field again.
  void TakeDate(CDateTimeCtrl& picker, CTime& field);
  // The code after the number: the document takes it and the window ends with OK.
  void OnNumberAssigned(int32_t number);

  CDateTimeCtrl m_Date, m_OrderDate, m_ActDate;
  CEdit m_Nom, m_Sum, m_OrderNom, m_Quantity, m_Basis, m_PaidSum;
  RefusedTexts m_refused;
  LinkLabel m_Admin;
  CThemeButton m_btnOK, m_btnCancel;
  unsigned frozen_ = 0;      // the controls frozen whatever the mode
  _PLATA_REC released_;      // the document as another client's payment paid it
  bool release_ = false;     // that payment is to be released at OK
  bool release_locked_ = false;  // its file's lock is had (or its key names none)
  CString released_file_;
  FileLock release_lock_;
  ContractNumberLock m_Numbers;
  NumberKey issued_;
  bool has_issued_ = false;
};
