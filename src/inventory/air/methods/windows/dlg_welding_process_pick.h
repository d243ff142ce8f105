#pragma once
// CDlg_WeldingProcessPick: "Тип сварочных работ", the choice of a welding process and
// material from the welding tables, by process or by a text filter.

#include "platform/win/dialog.h"
#include "ui/sel_list_ctrl.h"

enum : UINT { IDD_WELDING_PICK = 271 };
enum : int { IDC_WP_PROCESS = 1450, IDC_WP_FILTER = 1451, IDC_WP_LIST = 1452, IDC_WP_DESC = 1453 };

class CDlg_WeldingProcessPick : public CDialog {
 public:
  explicit CDlg_WeldingProcessPick(CWnd* parent = nullptr);

  int32_t m_nProcess = 0;
  int32_t m_nMaterial = 0;
  bool m_bChosen = false;  // the user's selection set the two numbers
  CSelListCtrl m_list;

  BOOL OnInitDialog() override;
  void FillList(int32_t process, int32_t material, const CString& filter, bool mark);
  void OnSelectRow(NMHDR* header, LRESULT* result);
  void OnSelProcess();
  void OnFilterChange();

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  DECLARE_MESSAGE_MAP()
};
