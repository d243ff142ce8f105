#pragma once
// COthodDlg: the page "3. Отходы" of the main window: the wastes section (OT) of the
// current period, one grid row per waste, with the block's two permits, "Не равномерно",
// "МСП/ПЭК" and "Плата за накопление" above the grid, the row commands at the left and
// the focused row's details below. Every change ends in the row refresh, which
// recalculates the section and writes its totals into the periods list.

#include <memory>
#include <vector>

#include "model/period_data.h"
#include "model/waste_inventory.h"
#include "platform/win/button.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/edit.h"
#include "ui/child_page_dlg.h"
#include "ui/ref_book_host_dlg.h"
#include "ui/themed_button.h"
#include "ui/virtual_grid_ctrl.h"
#include "workspace/workspace_page.h"

enum : int {
  IDC_OT_GRID = 1047, IDC_OT_MOVE_PERMIT = 1079, IDC_OT_R2D = 1055, IDC_OT_RD = 1054, IDC_OT_R2N = 1611,
  IDC_OT_R2S = 1048, IDC_OT_R2E = 1046, IDC_OT_PERMIT2 = 1070, IDC_OT_UNEVEN = 1076, IDC_OT_SUMMARY = 1529,
  IDC_OT_OLD_NAME = 1528, IDC_OT_OLD_CODE = 1526, IDC_OT_MSP = 1549, IDC_OT_INVENTORY = 32779,
  IDC_OT_ACCUMULATION = 1097, IDC_OT_ROW_MENU = 1053, IDC_OT_OPERATIONS = 1052, IDC_OT_RS = 1044, IDC_OT_RE = 1043,
  IDC_OT_RN = 1045, IDC_OT_PERMIT1 = 1069, IDC_OT_DELETE = 1051, IDC_OT_ADD = 1050, IDC_OT_SAVE = 1049,
  IDC_OT_FROM1 = 1071, IDC_OT_TO1 = 1072, IDC_OT_VALID1 = 1077, IDC_OT_FROM2 = 1074, IDC_OT_TO2 = 1075,
  IDC_OT_VALID2 = 1078,
};
// The menus of "Операции" and "Строка" (229, and 249 with the regional landfills).
enum : UINT { IDR_OT_OPERATIONS = 219, IDR_OT_ROW = 229, IDR_OT_ROW_52 = 249 };
enum : UINT {
  ID_OT_DELETE_ALL = 32772, ID_OT_CLEAR_VALUES = 32775, ID_OT_RESTORE_SAVED = 32774, ID_OT_CARRY_OVER = 32780,
  ID_OT_IMPORT_XLS = 32824, ID_OT_CLEAR_ROW = 32782, ID_OT_CLEAR_PLACE = 32781, ID_OT_CHOOSE_PLACE = 32790,
  ID_OT_CONTRACT = 32791, ID_OT_CLEAR_CONTRACT = 32792, ID_OT_SITE_A = 32787, ID_OT_SITE_B = 32788,
  ID_OT_SITE_C = 32797,
};

// The waste inventory window as the page calls it: a working copy of the site's
// inventory years, the call from the waste page and the year to show; afterwards whether
// the copy changed, the chosen year and "не суммировать массы отходов". The result is
// 1 (OK), 3000 ("Расчет платы") or anything else for cancel.
struct WasteInventoryCall {
  std::vector<WasteInventoryYear> years;
  bool fromWastePage = true;
  int16_t year = 0;
  bool changed = false;
  int selected = -1;
  bool noSum = false;
};
using WasteInventoryWindow = int (*)(WasteInventoryCall& call);
// The inventory window's issue installs its window; without one the command does nothing.
void SetWasteInventoryWindow(WasteInventoryWindow window);

class COthodDlg : public CChildPageDlg {
 public:
  explicit COthodDlg(CWnd* parent);

  CVirtualGridCtrl m_Grid;
  CButton m_MovePermit;
  CDateTimeCtrl m_R2D, m_RD;
  CEdit m_R2N;
  CDateTimeCtrl m_R2S, m_R2E;
  CButton m_Permit2, m_Uneven;
  CEdit m_Summary, m_OldName, m_OldCode;
  CButton m_Msp;
  CThemeButton m_Inventory;
  CButton m_Accumulation;
  CThemeButton m_RowMenu, m_Operations;
  CDateTimeCtrl m_RS, m_RE;
  CEdit m_RN;
  CButton m_Permit1;
  CThemeButton m_Delete, m_Add, m_Save;
  CRefBookHostDlg m_RefBook;
  PeriodData* m_pPeriod = nullptr;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

  // The page protocol.
  void UpdatePage();
  void SetPageLock(bool locked);
  void RefreshRows(int row = -1);
  void MovePage(int left, int top, int right, int bottom);
  // Ends an open cell editor, keeping what was typed.
  void EndGridEditing();
  void ForgetPeriod();

  // The grid.
  void OnGetCellText(NMHDR* header, LRESULT* result);
  void OnSetEditText(NMHDR* header, LRESULT* result);
  void OnEditClosed(NMHDR* header, LRESULT* result);
  void OnCellButton(NMHDR* header, LRESULT* result);
  void OnFocusCellChanged(NMHDR* header, LRESULT* result);
  void OnEditKst();

  // The row commands and the operations menu.
  void OnSave();
  void OnAdd();
  void OnDelete();
  void OnOperations();
  void OnRowMenu();
  void OnDeleteAll();
  void OnClearValues();
  void OnClearRow();
  void OnRestoreSaved();
  void OnCarryOver();
  void CarryOverRemainders();
  void OnInventoryData();
  void OnLoadXlsKsv();

  // Placement.
  void OnChoosePlacement();
  void OnClearPlacement();
  void OnRegionalSiteA();
  void OnRegionalSiteB();
  void OnRegionalSiteC();

  // The permit panel.
  void OnPermit1();
  void OnPermit2();
  void OnUneven();
  void OnMspPek();
  void set_Msp(bool on);
  void OnAccumulationFee();
  void OnMovePermit2To1();
  void OnChangeRn();
  void OnChangeR2n();
  void OnChangeRd(NMHDR* header, LRESULT* result);
  void OnChangeRs(NMHDR* header, LRESULT* result);
  void OnChangeRe(NMHDR* header, LRESULT* result);
  void OnChangeR2d(NMHDR* header, LRESULT* result);
  void OnChangeR2s(NMHDR* header, LRESULT* result);
  void OnChangeR2e(NMHDR* header, LRESULT* result);
  void ShowRowSummary();

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  // The focused row when it lies in the table, else -1.
  int FocusedRow() const;
  bool CanChange() const;
  void SetUpGrid();
  void UpdatePageContents();
  void ShowPermitCaptions(int16_t year);
  void ShowControls(const int* ids, int count, bool show);
  void EnableControls(const int* ids, int count, bool enable);
  void SetColumnWidths(int first, int width);
  void RepaintPanel();
  // A picker's date stored at midnight when the user changed it; false when the change
  // was not the user's.
  bool TakePickerDate(CDateTimeCtrl& picker, CTime& field);
  void OnValidityChanged(CDateTimeCtrl& picker, CTime& field);
  void PlaceAtRegionalSite(uint16_t number, const char* question);
  void WritePeriodTotals();

  // The edit memory: the cell of the last typed edit and its field's value before it.
  bool m_bEdited = false;
  GridCell m_EditCell;
  double m_EditOldValue = 0.0;
  bool m_bLocked = false;
};

std::unique_ptr<WorkspacePage> MakeWastePage(CWnd* parent);
