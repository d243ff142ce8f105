#pragma once
// CLivnDlg: the page "2.1 Ливневка" of the main window, the storm-water section of the
// current period: its permit, the rows of pollutants, the commands over them and the
// import of the catchment inventory's result as quarter values. Every change
// recalculates the section and writes the period's totals into the periods list.

#include <memory>

#include "model/period_data.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/edit.h"
#include "ui/child_page_dlg.h"
#include "ui/ref_book_host_dlg.h"
#include "ui/themed_button.h"
#include "ui/virtual_grid_ctrl.h"
#include "inventory/stormwater/livn_section_rules.h"
#include "workspace/workspace_page.h"

enum : int {
  IDC_LV_GRID = 1047, IDC_LV_ADD = 1050, IDC_LV_DELETE = 1051, IDC_LV_OPERATIONS = 1052, IDC_LV_SAVE = 1049,
  IDC_LV_INVENTORY = 32779, IDC_LV_SUM = 1529, IDC_LV_PERMIT = 1069, IDC_LV_NUMBER_LABEL = 1070,
  IDC_LV_NUMBER = 1045, IDC_LV_FROM_LABEL = 1071, IDC_LV_FROM = 1044, IDC_LV_TO_LABEL = 1072, IDC_LV_TO = 1043,
};
// Menu 215, "Операции".
enum : UINT {
  IDR_LIVN_MENU = 215, ID_LV_DELETE_ALL = 32772, ID_LV_CLEAR_VALUES = 32775, ID_LV_RESTORE_SAVED = 32774,
  ID_LV_FILL_FROM_PDS = 32773, ID_LV_HELP = 32771,
};

class CLivnDlg : public CChildPageDlg {
 public:
  explicit CLivnDlg(CWnd* parent = nullptr);

  CVirtualGridCtrl m_Grid;
  CEdit m_Sum;
  CThemeButton m_Add, m_Delete, m_Operations, m_Inventory, m_Save;
  CDateTimeCtrl m_From, m_To;
  CRefBookHostDlg m_Picker;
  PeriodData* m_pPeriod = nullptr;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

  void Refresh();
  void SetLock(bool locked);
  void Recalc(int row);
  void SetPermitWholePeriod();
  void Layout(int x, int y, int width, int height);
  void ShowSumLine();
  void ForgetPeriod();

  void OnPermitCheck();
  void OnAdd();
  void OnDelete();
  void OnOperations();
  void OnInventory();
  void OnSave();
  void OnDeleteAll();
  void OnClearValues();
  void OnRestoreSaved();
  void OnCopyPdsToTotal();

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  DischargeBlock* Block() const { return m_pPeriod ? &m_pPeriod->LV : nullptr; }
  bool Editable() const { return m_pPeriod && !m_bLocked; }
  bool Focused(int id) const;
  void Show(int id, bool show);
  // Shows or hides the permit's controls by the check box; the zero dates take the pickers'.
  void ShowPermit();
  void BuildGrid();
  INT_PTR ShowPicker(DischargeRow& row);
  void OnPermitNumberChange();
  void OnStartDateChange(NMHDR* header, LRESULT* result);
  void OnEndDateChange(NMHDR* header, LRESULT* result);
  void OnDateChange(CDateTimeCtrl& picker, CTime& date);
  void OnGridGetText(NMHDR* header, LRESULT* result);
  void OnGridSetText(NMHDR* header, LRESULT* result);
  void OnGridEditEnd(NMHDR* header, LRESULT* result);
  void OnGridButton(NMHDR* header, LRESULT* result);
  void OnGridFocusChange(NMHDR* header, LRESULT* result);

  bool m_bLocked = false;
  double m_dBeforeP = 0, m_dBeforeV = 0, m_dBeforeM = 0;  // the row's values from before its edit
  GridCell m_Applied;                                     // the cell whose edit was just applied
};

// The page as the main window holds it: built only while the storm-water switch is on.
std::unique_ptr<WorkspacePage> MakeLivnPage(CWnd* parent);
