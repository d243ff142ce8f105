#pragma once
// CFuelGridDlg: the optional page "1.1 Передвижные" of the main window: the fuels burnt
// by the mobile sources of the current period, with the consumption entered or
// calculated from a vehicle kind and the number of vehicles, and each row's payment.

#include <memory>

#include "model/period_data.h"
#include "platform/win/edit.h"
#include "ui/child_page_dlg.h"
#include "ui/ref_book_host_dlg.h"
#include "ui/themed_button.h"
#include "ui/virtual_grid_ctrl.h"
#include "workspace/fuel_grid_rules.h"
#include "workspace/workspace_page.h"

enum : int {
  IDC_FG_GRID = 1047, IDC_FG_SUM = 1529, IDC_FG_SAVE = 1049, IDC_FG_ADD = 1050, IDC_FG_DELETE = 1051,
  IDC_FG_OPERATIONS = 1052,
};
// Menu 247, "Операции".
enum : UINT {
  IDR_FUEL_MENU = 247, ID_FG_DELETE_ALL = 32772, ID_FG_CLEAR_VALUES = 32775, ID_FG_RESTORE_SAVED = 32774,
};

class CFuelGridDlg : public CChildPageDlg {
 public:
  explicit CFuelGridDlg(CWnd* parent);

  CVirtualGridCtrl m_Grid;
  CEdit m_Sum;
  CThemeButton m_Save, m_Add, m_Delete, m_Operations;
  CRefBookHostDlg m_Fuels;
  PeriodData* m_pPeriod = nullptr;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // Escape goes on without the dialog keys, so it never closes the page.
  BOOL PreTranslateMessage(MSG* msg) override;

  void UpdatePage();
  void SetPageLock(bool locked);
  void LayoutControls(int left, int top, int right, int bottom);
  void RefreshRows(int row);
  void ShowRowSum();
  void ForgetPeriod();

  void OnAdd();
  void OnDelete();
  void OnOperations();
  void OnSave();
  void OnDeleteAll();
  void OnClearValues();
  void OnRestoreSaved();

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  MobileBlock* Block() const { return m_pPeriod ? &m_pPeriod->PRB : nullptr; }
  bool Editable() const { return m_pPeriod && !m_bLocked; }
  bool ValidRow(int row) const;
  // Shows the fuel reference on the choice; true when it ended with a choice.
  bool ChooseFuel(FuelChoice& choice);
  void OnGetCellText(NMHDR* header, LRESULT* result);
  void OnSetEditText(NMHDR* header, LRESULT* result);
  void OnEditClosed(NMHDR* header, LRESULT* result);
  void OnCellButton(NMHDR* header, LRESULT* result);
  void OnFocusCellChanged(NMHDR* header, LRESULT* result);

  bool m_bLocked = false;
  double m_dPrevAmount = 0;  // the consumption from before the edit
  GridCell m_Applied;        // the cell whose edit was just applied
};

std::unique_ptr<WorkspacePage> MakeFuelGridPage(CWnd* parent);
