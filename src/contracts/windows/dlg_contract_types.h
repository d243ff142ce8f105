#pragma once
// CDlg_ContractTypes: "Типы договоров". Edits the contract types reference: the types
// (new, properties, delete, move up and down) and the payment bases of the selected
// type; every change is written to dogtype.xml at once. Changes need the administrator's
// role; other users see the reference only.

#include "platform/win/dialog.h"
#include "ui/sel_list_ctrl.h"

enum : UINT { IDD_CONTRACT_TYPES = 254 };
enum : int {
  IDC_CTS_TYPES = 1214, IDC_CTS_NEW = 1037, IDC_CTS_PROPS = 1038, IDC_CTS_DELETE = 1039, IDC_CTS_UP = 1043,
  IDC_CTS_DOWN = 1044, IDC_CTS_BASES = 1273, IDC_CTS_NEW_BASIS = 1040, IDC_CTS_BASIS_PROPS = 1041,
  IDC_CTS_DELETE_BASIS = 1042,
};

class CDlg_ContractTypes : public CDialog {
 public:
  explicit CDlg_ContractTypes(CWnd* parent = nullptr);

  int _type_idx = -1;
  int _osn_idx = -1;

  CSelListCtrl m_Types, m_Bases;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void FillTypeList();
  void FillBasisList();

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  void OnTypeSelected(NMHDR* header, LRESULT* result);
  void OnBasisSelected(NMHDR* header, LRESULT* result);
  void OnNewType();
  void OnTypeProperties();
  void OnDeleteType();
  void OnTypeUp();
  void OnTypeDown();
  void OnNewBasis();
  void OnBasisProperties();
  void OnDeleteBasis();
  bool TypeSelected() const;
  bool BasisSelected() const;
  // Moves the selected type by one row (-1 up, +1 down) when it can move.
  void MoveType(int step);
  // The selected type's row again after a refill.
  void SelectType(int row);
  // The lists refilled with the type's row selected and its basis row (-1: the first).
  void ShowType(int row, int basisRow);
};

// The contract types window over the parent (the group-processing window's button).
void RunContractTypes(CWnd* parent);
// The logged-in user may change the contract types reference; otherwise told so.
bool MayChangeContractTypes();
