#pragma once
// CDlg_ContractList: "Перечень договоров с предприятием", the contracts of one client
// with the payment documents of the chosen one. It holds the lock of the client's
// contract file while it is open, works on its own copy of the file and writes the
// whole file after every change; the contract card and the payment document window
// edit copies that it stores. A file that is there but cannot be read is shown empty
// and never written.

#include <cstdint>
#include <functional>

#include "common/file_lock.h"
#include "contracts/data/dog_list.h"
#include "model/enterprise_data.h"
#include "payments/payment_record.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "ui/color_edit.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"

struct ContractType;
struct _USER_REC;

enum : UINT { IDD_CONTRACT_LIST = 243 };
// The result of the window when "ВЫБРАТЬ ПЛАТЕЖ" chose a payment document for sel_pay.
enum : int { kChosePayDoc = 3000 };
enum : int {
  IDC_CL_ORG = 1011,
  IDC_CL_NEW = 1037,
  IDC_CL_PROPS = 1038,
  IDC_CL_DELETE = 1039,
  IDC_CL_NEW_PAY = 1040,
  IDC_CL_PAY_PROPS = 1041,
  IDC_CL_PAY_DELETE = 1042,
  IDC_CL_DOC_CONTRACT = 1043,
  IDC_CL_DOC_INVOICE = 1044,
  IDC_CL_DOC_ACT = 1045,
  IDC_CL_DOC_ACT_PROT = 1046,
  IDC_CL_DOC_PROTOCOL = 1047,
  IDC_CL_SF = 1048,
  IDC_CL_SF_DELETE = 1049,
  IDC_CL_IMPORT = 1050,
  IDC_CL_DOC_PROXY = 1051,
  IDC_CL_PAID = 1052,
  IDC_CL_ADD_AGREEMENT = 1053,
  IDC_CL_CHOOSE_PAYMENT = 1054,
  IDC_CL_EXPORT = 1055,
  IDC_CL_DOC_PROXY_ECP = 1056,
  IDC_CL_INFO_BTN = 1057,
  IDC_CL_ARCHIVE = 1058,
  IDC_CL_INFO = 1167,
  IDC_CL_CONTRACTS = 1214,
  IDC_CL_PAYDOCS = 1215,
  IDC_CL_SF_NOM = 1263,
  IDC_CL_SF_DATE = 1264,
  IDC_CL_SF_FROM = 1265,
  IDC_CL_TERMS_TEXT = 1266,
  IDC_CL_SF_NO = 1267,
  IDC_CL_TERMS = 1268,
};

class CDlg_ContractList : public CDialog {
 public:
  CDlg_ContractList();
  // The lock file goes with the window.
  ~CDlg_ContractList() override;

  _USER_REC* p_USER = nullptr;  // the logged-in user, set by the opener
  PaymentRecord sel_pay;        // a client payment handed over by the client payments window
  CString m_strInn;             // the client's enterprise key, set by the opener
  _DOG_LIST dog_list;
  CString dog_file;
  FileLock lock_dog;
  // The current contract, looked up again by every command, and payment document.
  int32_t cur_nom = 0, cur_type = 0, cur_pc = 0;
  int16_t cur_year = 0;
  int32_t cur_plata = -1;
  // The clock of the own documents' backup names.
  std::function<CTime()> now = [] { return CTime::GetCurrentTime(); };

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

  // The first contract of that number, type, subdivision and year of its date, -1 when none.
  int FindContract(int32_t nom, int32_t type, int32_t pc, int16_t year) const;
  void FillContractList();
  void FillPayDocList();
  // A new payment document of the current contract, with the sum when above 0.
  void NewPayDoc(double sum);
  void UpdatePayDocControls();
  void UpdateInvoiceControls();
  // Shows the document buttons whose templates the contract type names; none for a type
  // not above 0 or not found.
  void UpdateDocButtons(int32_t typeId);
  // "Условия", the own file's name and "импорт.." of the current contract.
  void UpdateTermsControls();
  // The VAT-invoice number that the number service issued for the current document.
  void OnInvoiceNumber(int32_t number);

 protected:
  void OnContractChanged(NMHDR* header, LRESULT* result);
  void OnPayDocChanged(NMHDR* header, LRESULT* result);
  void OnBtnNewContract();
  void OnBtnContractProps();
  void OnBtnDeleteContract();
  void OnBtnNewPayDoc() { NewPayDoc(0.0); }
  void OnBtnPayDocProps();
  void OnChangeInvoiceNumber();
  void OnChangeInvoiceDate(NMHDR* header, LRESULT* result);
  void OnBtnInvoice();
  void OnBtnDeleteInvoice();
  // The documents of the current contract and of its current payment document.
  void OnBtnContract();
  void OnBtnPowerOfAttorney();
  void OnBtnPowerOfAttorneyEcp();
  void OnBtnAddAgreement();
  void OnBtnBill();
  void OnBtnAct();
  void OnBtnProtocol();
  void OnBtnActProtocol();
  void OnBtnDeletePayDoc();
  void OnBtnChoosePayDoc();
  void OnBtnPaid();
  void OnChkTerms();
  void OnBtnImportDoc();
  void OnBtnExport();
  void OnBtnInfo();
  void OnBtnArchive();
  DECLARE_MESSAGE_MAP()

 private:
  void LoadContractFile();
  // The current contract; null when there are none, or after the position error.
  _DOG_REC* CurrentContract();
  // The current payment document of the contract; null when it has none, or after the
  // position error.
  _PLATA_REC* CurrentPayDoc(_DOG_REC& contract);
  // Whether the contract is of this installation's subdivision, or the user goes on.
  bool ConfirmSubdivision(const _DOG_REC& contract) const;
  // False after the message when the file is not to be written.
  bool Writable() const;
  [[nodiscard]] bool SaveList();
  void ShowControl(int id, bool shown);
  // The current contract and its type for a contract document; null after the message.
  _DOG_REC* DocContract(const ContractType** type);
  // The current contract with its current payment document for a payment document's
  // print; null when there is none, or after the message.
  _DOG_REC* PayDocContract();
  void SelectPayDoc(int row);
  // Runs the card on the record; the result of the card. The number the card was given
  // stays locked until the caller has saved.
  int RunCard(_DOG_REC& dog, bool isNew, int32_t existingPos);

  CSelListCtrl m_Contracts, m_PayDocs;
  CColorEdit m_Org;
  CEdit m_SfNom;
  CDateTimeCtrl m_SfDate;
  CThemeButton m_btnNew, m_btnProps, m_btnDelete, m_btnNewPay, m_btnPayProps, m_btnPayDelete, m_btnSf,
      m_btnSfDelete;
  CThemeButton m_btnOK, m_btnCancel;
  bool m_bReadOnly = false;  // the file is there but unreadable
  EnterpriseData m_Site;     // the client's first site, for the card's copy buttons
  bool m_bSite = false;
};

// Opens the contract list of the client (an enterprise key) for the user, modally.
void RunContractList(CWnd* parent, const CString& inn, _USER_REC* user);
