#pragma once
// CDlg_Document: "Документ" (309), the card of a claim document (type 2): its stage,
// number, date, executor, addressee, reporting period and deadline, the claim texts and
// the sums by OKTMO, with the imports of both lists from the enterprise's own data.

#include "documents/settlement/windows/settlement_dlg.h"
#include "platform/win/date_time_ctrl.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"

enum : UINT { IDD_DOCUMENT = 309 };
enum : int {
  IDC_DC_TYPE = 1234, IDC_DC_STAGE = 1243, IDC_DC_NUMBER = 1217, IDC_DC_DATE = 1344, IDC_DC_EXECUTOR = 1218,
  IDC_DC_PICK_EXECUTOR = 1260, IDC_DC_ORG_BTN = 1251, IDC_DC_ORG = 1220, IDC_DC_ADDR_BTN = 1257, IDC_DC_ADDR = 1229,
  IDC_DC_YEAR = 1026, IDC_DC_QUARTER = 1032, IDC_DC_DEADLINE = 1345, IDC_DC_CLAIMS = 1214, IDC_DC_ADD = 1043,
  IDC_DC_CHANGE = 1045, IDC_DC_IMPORT_ALL = 1046, IDC_DC_ADD_UNUSED = 1047, IDC_DC_IMPORT_SUMS = 1048,
  IDC_DC_IMPORT_ONE = 1049, IDC_DC_DELETE = 1050, IDC_DC_DELETE_ALL = 1051, IDC_DC_OKTMO = 1409,
};

class CDlg_Document : public CSettlementDlg {
 public:
  explicit CDlg_Document(CWnd* parent = nullptr);

  CThemeButton m_Save, m_Close, m_ImportSums;
  CDateTimeCtrl m_Date, m_Deadline;
  CSelListCtrl m_Claims, m_Oktmo;
  int m_nClaim = 0;  // the claim of the selected row

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  void _showDocument();
  // Refills the list and selects the row, the last one when there is no such row.
  void _fillClaimList(int selection);
  void _fillOktmoList(int selection);

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  // The year and quarter chosen in the card, 0 for a list without a choice.
  int16_t ImportYear() const;
  int16_t ImportQuarter() const;
  void AddClaims(const std::vector<CString>& texts);

  void OnBtnExecutor();
  void OnSelStage();
  void OnTextChange(UINT id);
  void OnDateChange(NMHDR* header, LRESULT* result);
  void OnDeadlineChange(NMHDR* header, LRESULT* result);
  void OnSelYear();
  void OnSelQuarter();
  void OnBtnOrg();
  void OnBtnAddr();
  void OnSelectClaim(NMHDR* header, LRESULT* result);
  void OnBtnAdd();
  void OnBtnChange();
  void OnBtnDelete();
  void OnBtnDeleteAll();
  void OnBtnImportAll();
  void OnBtnImportOne();
  void OnBtnImportSums();
};
