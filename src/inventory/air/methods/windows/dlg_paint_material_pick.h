#pragma once
// CDlg_PaintMaterialPick: the choice of a paint material by a text filter on the names.

#include "platform/win/dialog.h"
#include "ui/sel_list_ctrl.h"

enum : UINT { IDD_PAINT_PICK = 272 };
enum : int { IDC_PP_FILTER = 1490, IDC_PP_LIST = 1491 };

class CDlg_PaintMaterialPick : public CDialog {
 public:
  explicit CDlg_PaintMaterialPick(CWnd* parent = nullptr);

  int32_t m_nMaterial = 0;
  bool m_bChosen = false;  // the user's selection set the number
  CSelListCtrl m_list;

  BOOL OnInitDialog() override;
  void OnSelectRow(NMHDR* header, LRESULT* result);
  void OnFilterChange();

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  DECLARE_MESSAGE_MAP()

 private:
  // Lists the materials of the filter; returns the row of the number, -1 when none.
  int Fill(const CString& filter, int32_t number);
};
