#pragma once
// CDlg_PaidOffset: "Зачет уплаченных сумм", where an offset of a payer's paid sums is
// prepared: the year, the payment kind and the municipality are chosen against the
// payer's payment summary. The offset itself is not made yet: nothing chosen is stored.

#include <array>
#include <cstddef>

#include "documents/settlement/enterprise_payment_data.h"
#include "platform/win/combo_box.h"
#include "platform/win/dialog.h"
#include "ui/list_window.h"

enum : UINT { IDD_PAID_OFFSET = 380 };
enum : int {
  IDC_PO_YEAR = 1031, IDC_PO_YEARS = 1630, IDC_PO_KIND = 1033, IDC_PO_KINDS = 1631, IDC_PO_OKTMO = 1466,
  IDC_PO_OKTMO_PICK = 1632, IDC_PO_OKTMO_BOOK = 1633, IDC_PO_PLACE = 1020,
};

class CDlg_PaidOffset : public CDialog {
 public:
  explicit CDlg_PaidOffset(CWnd* parent = nullptr);

  EnterprisePaymentData m_Data;  // the payer key is set by the caller
  bool m_bFillPayer = false;     // take the payer's names and the user into m_Data
  bool _changed = false;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

  int Kind() const { return m_nKind; }
  const ListWindow& OktmoList() const { return m_OktmoList; }
  // The number of OKTMO entries of each row of the summary for the chosen year.
  std::array<size_t, 8> SummaryEntries() const;

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  void ComputeSummary();
  void FillKinds();
  void OnYearChange();
  void OnKindChange();
  void OnBtnOktmoList();
  void OnBtnOktmoBook();
  void TakeMunicipality(const CString& oktmo, const CString& name);

  CComboBox m_Year, m_Kind;
  ListWindow m_OktmoList;
  int m_nKind = 0;
};
