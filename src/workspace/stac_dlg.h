#pragma once
// CStacDlg: the page "1. Стационарные" of the main window. It shows and edits the
// stationary-sources section of the current reporting period: its two emission
// permits, the uneven split and the ПЭК report above the grid of pollutant rows, the
// commands at the left and the sums line below.

#include <memory>

#include "model/period_data.h"
#include "platform/win/button.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/edit.h"
#include "ui/child_page_dlg.h"
#include "ui/ref_book_host_dlg.h"
#include "ui/themed_button.h"
#include "ui/virtual_grid_ctrl.h"
#include "workspace/stationary_edits.h"
#include "workspace/workspace_page.h"

enum : int {
  IDC_STAC_PERMIT1 = 1069, IDC_STAC_NUMBER1 = 1045, IDC_STAC_FROM1 = 1071, IDC_STAC_DATE1 = 1054,
  IDC_STAC_VALID1 = 1077, IDC_STAC_START1 = 1044, IDC_STAC_TO1 = 1072, IDC_STAC_END1 = 1043,
  IDC_STAC_UNEVEN = 1076, IDC_STAC_PEK = 1627, IDC_STAC_ID1 = 1059, IDC_STAC_PERMIT2 = 1070,
  IDC_STAC_NUMBER2 = 1053, IDC_STAC_FROM2 = 1074, IDC_STAC_DATE2 = 1055, IDC_STAC_VALID2 = 1078,
  IDC_STAC_START2 = 1048, IDC_STAC_TO2 = 1075, IDC_STAC_END2 = 1046, IDC_STAC_MOVE = 1079, IDC_STAC_ID2 = 1060,
  IDC_STAC_ADD = 1050, IDC_STAC_DELETE = 1051, IDC_STAC_OPERATIONS = 1052, IDC_STAC_SAVE = 1049,
  IDC_STAC_GRID = 1047, IDC_STAC_SUMS = 1529,
};

// The commands of the "Операции" menu (resource 167); the inventory command is also the
// button "Инвентаризация".
enum : UINT {
  IDR_STAC_OPERATIONS = 167, ID_STAC_DELETE_ALL = 32772, ID_STAC_FILL = 32773, ID_STAC_RESTORE = 32774,
  ID_STAC_CLEAR = 32775, ID_STAC_INVENTORY = 32779, ID_STAC_LOAD_XLS = 32798, ID_STAC_LOAD_XLS_KSV = 32822,
  ID_STAC_MERGE = 32823,
};

// What the inventory window gives when the user asks for the payment ("Расчет платы").
const int kInventoryPaymentResult = 3000;

class CStacDlg : public CChildPageDlg {
 public:
  explicit CStacDlg(CWnd* parent);

  CVirtualGridCtrl m_Grid;
  CRefBookHostDlg m_RefBook;
  CButton m_Permit1, m_Permit2, m_Uneven, m_Pek, m_Move;
  CEdit m_Number1, m_Number2, m_Id1, m_Id2, m_Sums;
  CDateTimeCtrl m_Date1, m_Start1, m_End1, m_Date2, m_Start2, m_End2;
  CThemeButton m_Add, m_Delete, m_Operations, m_Inventory, m_Save;
  // The period shown, null while there is none; renewed by every refresh.
  PeriodData* period = nullptr;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

  void Refresh();
  void SetLock(bool locked);
  void Resize(int left, int top, int right, int bottom);
  // Recalculates the row of that index, or every row for -1, and shows the result.
  void Recalc(int row);
  void UpdateSumsLine();
  void SyncSourceName(int32_t source, const CString& name);
  void SetPekMode(bool on);

  void OnGridGetCellText(NMHDR* header, LRESULT* result);
  void OnGridSetEditText(NMHDR* header, LRESULT* result);
  void OnGridEditClosed(NMHDR* header, LRESULT* result);
  void OnGridFocusChanged(NMHDR* header, LRESULT* result);

  void OnBtnAdd();
  void OnBtnDelete();
  void OnChkPermit1();
  void OnChkPermit2();
  void OnChkUneven();
  void OnChkPek();
  void OnBtnMovePermit2To1();
  void OnPermit1NumberChange();
  void OnPermit2NumberChange();
  void OnPermit1DateChange(NMHDR* header, LRESULT* result);
  void OnPermit1StartChange(NMHDR* header, LRESULT* result);
  void OnPermit1EndChange(NMHDR* header, LRESULT* result);
  void OnPermit2DateChange(NMHDR* header, LRESULT* result);
  void OnPermit2StartChange(NMHDR* header, LRESULT* result);
  void OnPermit2EndChange(NMHDR* header, LRESULT* result);
  void OnBtnSave();

  void OnBtnOperations();
  void OnDeleteAll();
  void OnClearValues();
  void OnRestoreSaved();
  void OnFillTotalFromPdv();
  void OnInventoryData();
  void OnMergeSources();
  void OnLoadXls();
  void OnLoadXlsKsv();

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  void SetupGrid();
  void SetColumnWidths(int first, int last, int width);
  void ShowControls(const int* ids, int count, bool show);
  // The band above the grid, where the permits are, is painted again.
  void RepaintPermitBand();
  // Stores the picked day of the picker into the date while the user changes it.
  bool TakePickedDate(CDateTimeCtrl& picker, CTime& date);
  // A changed validity date: the shares and the payment follow, the picker keeps the focus.
  void PermitValidityChanged(CDateTimeCtrl& picker, CTime& date);
  // A permit's date that is empty takes the day its picker shows; then the picker shows it.
  static void FillDateFromPicker(CDateTimeCtrl& picker, CTime& date);
  // The stationary, total, correction and payable cells of the period's row in the list
  // of the periods page; false when that list shows no period.
  bool ShowInPeriodList();

  // The operations that change the data check the read-only state themselves, not only
  // through the hidden buttons and the grid's editing.
  bool Editable() const;

  double m_Saved[STAC_COLUMN_COUNT] = {};
  // The cell whose edited text was applied last, until its editor closes.
  GridCell m_EditedCell;
  bool m_bLocked = false;
};

// The page as the main window holds it.
std::unique_ptr<WorkspacePage> MakeStationaryPage(CWnd* parent);
