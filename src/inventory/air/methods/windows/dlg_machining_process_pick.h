/*
 * Declares the modal picker and the ids of its controls.
 */
#pragma once
// CDlg_MachiningProcessPick: "Механическая обработка металлов", the choice of a path
// process > operation > equipment > characteristic of the machining tables.

#include "platform/win/dialog.h"
#include "ui/sel_list_ctrl.h"

enum : UINT { IDD_MACHINING_PICK = 275 };
// IDC_MP_NAMES starts a block of four ids, 1623 to 1626, one per level of the path.
enum : int { IDC_MP_FILTER = 1620, IDC_MP_PROCESS = 1621, IDC_MP_LIST = 1622, IDC_MP_NAMES = 1623 };

class CDlg_MachiningProcessPick : public CDialog {
 public:
  explicit CDlg_MachiningProcessPick(CWnd* parent = nullptr);

  // Both input and output: the path to preselect, then the path of the last selected row.
  int32_t m_nProcess = 0, m_nOperation = 0, m_nEquipment = 0, m_nCharacteristic = 0;
  // Tells the caller whether the numbers come from a selection made after opening.
  bool m_bPicked = false;
  CSelListCtrl m_list;

  BOOL OnInitDialog() override;
  void Fill(int32_t process, int32_t operation, int32_t equipment, int32_t characteristic, const CString& filter,
            bool select);
  void ShowPicked();
  void OnSelectRow(NMHDR* header, LRESULT* result);
  void OnSelProcess();
  void OnFilterChange();

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  DECLARE_MESSAGE_MAP()
};
