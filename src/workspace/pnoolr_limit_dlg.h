#pragma once
// C_Pnoolr_Limit_dlg: "ПНООЛР", the wastes of one object under one waste-disposal limit
// permit with their norms, sites and yearly limits. It edits the share the caller put
// into m_PNOOLR_OBJ and ends with IDOK only when the share changed.

#include "norms/norm_store.h"
#include "platform/win/dialog.h"
#include "ui/themed_button.h"
#include "ui/virtual_grid_ctrl.h"

enum : UINT { IDD_PNOOLR_LIMIT = 297, IDR_PNOOLR_LIMIT_MENU = 299 };
enum : int {
  IDC_LIM_GRID = 1047, IDC_LIM_ADD = 1050, IDC_LIM_DELETE = 1051, IDC_LIM_OPERATIONS = 1052, IDC_LIM_ROW = 1053,
};
enum : UINT {
  ID_LIM_FILL_THIRD = 32799, ID_LIM_FILL_OWN = 32800, ID_LIM_CLEAR_THIRD = 32802, ID_LIM_CLEAR_OWN = 32803,
  ID_LIM_SORT_CLASS = 32804, ID_LIM_SORT_CODE = 32805,
};

class C_Pnoolr_Limit_dlg : public CDialog {
 public:
  explicit C_Pnoolr_Limit_dlg(CWnd* parent = nullptr);

  BYTE m_bModified = 0;
  // Set by the caller for a user who may only look: nothing can be changed and
  // "Закрыть" ends with IDCANCEL.
  BYTE m_bReadOnly = 0;
  _PNOOLR_OBJ m_PNOOLR_OBJ;
  CThemeButton m_btnClose, m_btnAdd, m_btnOperations, m_btnRow, m_btnDelete, m_btnCancel;
  CVirtualGridCtrl m_grid;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  // The row check of one row, or of every row with -1; either marks the share changed.
  void check_rows(int row);
  void check_row(int row);
  void fill_grid();
  void set_period_captions();

  void OnBtnAdd();
  void OnBtnDelete();
  void OnBtnOperations();
  void OnFillThird() { FillSide(false); }
  void OnFillOwn() { FillSide(true); }
  void OnClearThird() { ClearSide(false); }
  void OnClearOwn() { ClearSide(true); }
  void OnSortClass() { SortRows(true); }
  void OnSortCode() { SortRows(false); }

 protected:
  void OnGetCellText(NMHDR* header, LRESULT* result);
  void OnSetEditText(NMHDR* header, LRESULT* result);
  void OnEditClosed(NMHDR* header, LRESULT* result);
  void OnCellButton(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  void SetupGrid();
  int RowCount() const { return static_cast<int>(m_PNOOLR_OBJ.rows.size()); }
  void pick_waste(int row, LRESULT* result);
  void pick_site_third();
  void pick_site_own();
  void FillSide(bool own);
  void ClearSide(bool own);
  void SortRows(bool byClass);
  // The cell of the last applied edit and its value before it.
  GridCell m_EditCell;
  double m_dBefore = 0;
};
