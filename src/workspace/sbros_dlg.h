#pragma once
// CSbrosDlg: the page "2. Сбросы" of the main window. It shows and edits the water
// discharges of the current period: up to three permits, the rows of pollutants by
// outlet, and the commands over them. Every change recalculates the block and writes
// the period's totals into the periods list; saving is the main window's.

#include <memory>

#include "model/period_data.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/edit.h"
#include "ui/child_page_dlg.h"
#include "ui/ref_book_host_dlg.h"
#include "ui/themed_button.h"
#include "ui/virtual_grid_ctrl.h"
#include "workspace/sbros_rules.h"
#include "workspace/workspace_page.h"

enum : int {
  IDC_SB_GRID = 1047, IDC_SB_ADD = 1050, IDC_SB_DELETE = 1051, IDC_SB_OPERATIONS = 1052, IDC_SB_SAVE = 1049,
  IDC_SB_WRITE = 1073, IDC_SB_STATUS = 1529, IDC_SB_PEK = 1627, IDC_SB_UNEVEN = 1076,
  IDC_SB_PERMIT1 = 1069, IDC_SB_PERMIT2 = 1070, IDC_SB_PERMIT3 = 1077,
  IDC_SB_NUMBER1 = 1045, IDC_SB_NUMBER2 = 1053, IDC_SB_NUMBER3 = 1611,
  IDC_SB_DATE1 = 1056, IDC_SB_DATE2 = 1057, IDC_SB_DATE3 = 1058,
  IDC_SB_FROM1 = 1044, IDC_SB_FROM2 = 1048, IDC_SB_FROM3 = 1055,
  IDC_SB_TO1 = 1043, IDC_SB_TO2 = 1046, IDC_SB_TO3 = 1054,
  IDC_SB_ID1 = 1059, IDC_SB_ID2 = 1060, IDC_SB_ID3 = 1061,
};
// Menu 248, "Операции".
enum : UINT {
  IDR_SBROS_MENU = 248, ID_SB_DELETE_ALL = 32772, ID_SB_CLEAR_VALUES = 32775, ID_SB_RESTORE_SAVED = 32774,
  ID_SB_FILL_FROM_PDS = 32773, ID_SB_LOAD_XLS = 32798,
};

class CSbrosDlg : public CChildPageDlg {
 public:
  explicit CSbrosDlg(CWnd* parent);

  CVirtualGridCtrl m_Grid;
  CEdit m_Status;
  CThemeButton m_Add, m_Delete, m_Operations, m_Save;
  CDateTimeCtrl m_Dates[9];
  CRefBookHostDlg m_Card;
  PeriodData* m_pPeriod = nullptr;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

  // The page protocol.
  void UpdatePage();
  void SetPageLock(bool locked);
  void ResizePage(int left, int top, int right, int bottom);
  void RecalcRows(int row);
  void ShowSumLine();
  void ForgetPeriod();

  // The permits panel.
  void OnPermit1();
  void OnPermit2();
  void OnPermit3();
  void OnUneven();
  void OnPekReport();
  void set_Pek(bool on);

  // The commands.
  void OnAdd();
  void OnDelete();
  void OnOperations();
  void OnSave();
  void OnDeleteAll();
  void OnClearValues();
  void OnRestoreSaved();
  void OnFillFromPds();
  void OnLoadXlsKsv();

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  DischargeBlock* Block() const { return m_pPeriod ? &m_pPeriod->VD : nullptr; }
  // A period is bound and the page is not read-only.
  bool Editable() const { return m_pPeriod && !m_bLocked; }
  bool Focused(int id) const;
  bool Checked(int id) const { return IsDlgButtonChecked(id) == BST_CHECKED; }
  void Check(int id, bool on) { CheckDlgButton(id, on ? BST_CHECKED : BST_UNCHECKED); }
  void Show(int id, bool show);
  void ShowPermitRow(int permit, bool show);
  void SetPermitColumns(int permit, int width);
  void FillPermits();
  // The zero dates of a permit take what its pickers show; the pickers show the dates.
  void TakePickerDates(int permit);
  void RepaintBand();
  void RecalcShares();
  void BuildGrid();
  // The substance card on the row: the chosen pollutant's code, -1 when closed without one.
  INT_PTR ShowCard(DischargeRow& row);
  void OnClickPermit(UINT id);
  void OnClickPek() { OnClickPermit(IDC_SB_PEK); }
  void OnPermitNumber(int permit);
  void OnNumber1() { OnPermitNumber(0); }
  void OnNumber2() { OnPermitNumber(1); }
  void OnNumber3() { OnPermitNumber(2); }
  void OnPermitDate(UINT id, NMHDR* header, LRESULT* result);
  void OnGridGetCellText(NMHDR* header, LRESULT* result);
  void OnGridSetEditText(NMHDR* header, LRESULT* result);
  void OnGridEditClosed(NMHDR* header, LRESULT* result);
  void OnGridCellButton(NMHDR* header, LRESULT* result);
  void OnGridFocusChanged(NMHDR* header, LRESULT* result);

  bool m_bLocked = false;
  double m_dBefore[kSbColumnCount] = {};  // a cell's value from before its edit
  GridCell m_Applied;                      // the cell whose edit was just applied
  double m_dApplied = 0;
};

// The page as the main window holds it.
std::unique_ptr<WorkspacePage> MakeSbrosPage(CWnd* parent);
