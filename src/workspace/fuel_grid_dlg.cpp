/*
 * Shows and edits the fuel rows of the current period in a virtual grid that stores no cell text
 * of its own. UpdatePage borrows a pointer to the period from the global enterprise data, and the
 * grid then asks for each cell through OnGetCellText. Edits change the rows in place and pass
 * through RefreshRows, which recalculates, repaints and sets g_bDataChanged. ForgetPeriod must run
 * before the borrowed period goes away. FuelGridPage adapts the dialog to the workspace's page
 * interface.
 */
#include "workspace/fuel_grid_dlg.h"

#include "calc/mobile_calc.h"
#include "common/global_state.h"
#include "common/number_format.h"
#include "platform/ui_services.h"
#include "platform/win/control_factory.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/menu.h"
#include "platform/win/resources.h"
#include "ui/walk_menu.h"
#include "workspace/fuel_grid_rules.h"
#include "workspace/grid_number.h"
#include "workspace/page_rules.h"
#include "workspace/period_cells.h"
#include "workspace/period_list_totals.h"
#include "workspace/sbros_rules.h"
#include "workspace/workspace_host.h"
#include "workspace/grid_rows.h"

namespace fuel_grid_dlg {

const DWORD kPicture = BS_PUSHBUTTON | WS_TABSTOP;  // the bitmap is the face: no caption

// The comma expression lets the call serve as an initialiser, so the window class is registered at
// static initialisation, like the template and the menu below.
const bool gridClassRegistered = (RegisterWindowClass("CVirtualGridCtrl"), true);
const bool pageRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_PAGE_MOBILE, "", WS_CHILD, 0, 0, 686, 259, "MS Sans Serif", 8,
    {
        {IDC_FG_GRID, "CVirtualGridCtrl", "", WS_TABSTOP, 27, 16, 659, 226},
        {IDC_FG_ADD, "BUTTON", "", kPicture, 0, 48, 24, 24},
        {IDC_FG_DELETE, "BUTTON", "", kPicture, 0, 87, 24, 24},
        {IDC_FG_OPERATIONS, "BUTTON", "", kPicture, 0, 132, 24, 24},
        {IDC_FG_SAVE, "BUTTON", "", kPicture, 0, 214, 24, 24},
        {IDC_FG_SUM, "EDIT", "", ES_RIGHT | ES_READONLY | ES_AUTOHSCROLL | WS_BORDER, 586, 245, 100, 13},
    }});

const bool menuRegistered = RegisterMenuResource(
    IDR_FUEL_MENU, {MenuResourceItem("Операции", {
                                                     MenuResourceItem("Удалить все", ID_FG_DELETE_ALL),
                                                     MenuResourceItem::Separator(),
                                                     MenuResourceItem("Очистить значения", ID_FG_CLEAR_VALUES),
                                                     MenuResourceItem::Separator(),
                                                     MenuResourceItem("Восстановить сохраненные", ID_FG_RESTORE_SAVED),
                                                 })});

// Owns the dialog by value, so the page window's object lives exactly as long as the page. Its
// methods only forward, translating the workspace's calls into those of CFuelGridDlg.
class FuelGridPage : public WorkspacePage {
 public:
  explicit FuelGridPage(CWnd* parent) : dialog_(parent) { dialog_.Create(IDD_PAGE_MOBILE, parent); }
  // Returns null when the window was not created or is already destroyed, so callers must test the
  // result.
  CWnd* PageWindow() override { return dialog_.GetSafeHwnd() ? &dialog_ : nullptr; }
  void RefreshPage() override { dialog_.UpdatePage(); }
  void LockPage(int lock) override { dialog_.SetPageLock(lock != 0); }
  void FitPage(const CRect& area) override {
    // An area 200 or less high is ignored and the page keeps its last layout; 201 is the smallest
    // height that is applied.
    if (area.Height() > 200) dialog_.LayoutControls(area.left, area.top, area.right, area.bottom);
  }
  void RecalcRows() override { dialog_.RefreshRows(-1); }
  void EndGridEditing() override { dialog_.m_Grid.SetEditMode(FALSE); }
  void ForgetPeriod() override { dialog_.ForgetPeriod(); }

 private:
  CFuelGridDlg dialog_;
};

}  // namespace fuel_grid_dlg

std::unique_ptr<WorkspacePage> MakeFuelGridPage(CWnd* parent) {
  return std::make_unique<fuel_grid_dlg::FuelGridPage>(parent);
}

BEGIN_MESSAGE_MAP(CFuelGridDlg, CChildPageDlg)
  ON_BN_CLICKED(IDC_FG_SAVE, &CFuelGridDlg::OnSave)
  ON_BN_CLICKED(IDC_FG_ADD, &CFuelGridDlg::OnAdd)
  ON_BN_CLICKED(IDC_FG_DELETE, &CFuelGridDlg::OnDelete)
  ON_BN_CLICKED(IDC_FG_OPERATIONS, &CFuelGridDlg::OnOperations)
  ON_COMMAND(ID_FG_CLEAR_VALUES, &CFuelGridDlg::OnClearValues)
  ON_COMMAND(ID_FG_DELETE_ALL, &CFuelGridDlg::OnDeleteAll)
  ON_COMMAND(ID_FG_RESTORE_SAVED, &CFuelGridDlg::OnRestoreSaved)
  ON_NOTIFY(GRID_GETCELLTEXT, IDC_FG_GRID, &CFuelGridDlg::OnGetCellText)
  ON_NOTIFY(GRID_SETEDITTEXT, IDC_FG_GRID, &CFuelGridDlg::OnSetEditText)
  ON_NOTIFY(GRID_EDITCLOSEUP, IDC_FG_GRID, &CFuelGridDlg::OnEditClosed)
  ON_NOTIFY(GRID_EDITBUTTONCLICK, IDC_FG_GRID, &CFuelGridDlg::OnCellButton)
  ON_NOTIFY(GRID_FOCUSCELLCHANGED, IDC_FG_GRID, &CFuelGridDlg::OnFocusCellChanged)
END_MESSAGE_MAP()

CFuelGridDlg::CFuelGridDlg(CWnd* parent) : CChildPageDlg(IDD_PAGE_MOBILE, parent), m_Fuels(this) {}

void CFuelGridDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_FG_GRID, m_Grid);
  DDX_Control(dx, IDC_FG_SUM, m_Sum);
  DDX_Control(dx, IDC_FG_SAVE, m_Save);
  DDX_Control(dx, IDC_FG_ADD, m_Add);
  DDX_Control(dx, IDC_FG_DELETE, m_Delete);
  DDX_Control(dx, IDC_FG_OPERATIONS, m_Operations);
}

BOOL CFuelGridDlg::OnInitDialog() {
  CChildPageDlg::OnInitDialog();
  m_pPeriod = nullptr;
  m_dPrevAmount = 0;
  const struct {
    CThemeButton& button;
    UINT bitmap;
    COLORREF transparent;
  } pictures[] = {{m_Delete, 193, RGB(255, 255, 255)},
                  {m_Add, 192, RGB(255, 255, 255)},
                  {m_Save, 191, RGB(255, 0, 255)},
                  {m_Operations, 196, RGB(255, 0, 0)}};
  for (const auto& p : pictures) {
    p.button.SetBitmap(p.bitmap, p.transparent);
    p.button.SetLook(CThemeButton::lookBitmap);
  }
  const struct {
    int width, alignment;
  } columns[kFgColumnCount] = {{26, 0}, {170, 0}, {90, 0}, {160, 0}, {50, 2}, {90, 0}};
  // Columns are added in the order of the kFgCol indexes, which the handlers compare with the
  // column of a notification.
  for (const auto& c : columns) m_Grid.AddColumn("", c.width, c.alignment);
  m_Grid.GetHeader()->SetSectionHeight(32);
  m_Grid.SetTitleTips(FALSE);
  m_Grid.GetColumn(kFgColIndex)->SetReadOnly(TRUE);
  // The fuel cell cannot be typed into, but its ellipsis button opens the reference book through
  // OnCellButton. The amount is the one column of the six left open to typing.
  m_Grid.GetColumn(kFgColFuel)->SetEditStyle(GRID_EDIT_ELLIPSIS);
  for (int c : {kFgColFuel, kFgColVehicle, kFgColCount, kFgColPay}) m_Grid.GetColumn(c)->SetReadOnly(TRUE);

  GridSectionList& top = m_Grid.GetHeader()->GetSections();
  const auto section = [](GridHeaderSection* s, const char* caption, bool wrap) {
    s->SetCaption(caption);
    s->SetAlignment(2);
    s->SetWordWrap(wrap);
    return s;
  };
  section(top.GetAt(0), "#", false);
  section(top.GetAt(1), "Вид топлива", false);
  section(top.GetAt(2), "Расход, т", true);
  // This section is split in two, so five top sections give six leaves, one for each column added
  // above. The tree has to be complete before SynchronizeSections.
  GridHeaderSection* calc = section(top.GetAt(3), "Расчет", false);
  section(calc->AddSection(), "Траспортное средство", false);
  section(calc->AddSection(), "Кол-во", false);
  section(top.GetAt(4), "Сумма платы всего:", true);
  m_Grid.GetHeader()->SynchronizeSections();
  m_Grid.SetAllowEdit(TRUE);
  m_Grid.SetFixedCount(1);
  return TRUE;
}

BOOL CFuelGridDlg::PreTranslateMessage(MSG* msg) {
  // Escape skips the base class, because standard dialog handling turns it into IDCANCEL, which
  // does not suit a child page. FALSE lets the key be dispatched as usual.
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) return FALSE;
  return CChildPageDlg::PreTranslateMessage(msg);
}

// Guards every access to a row by index. It also covers the case of no block, so a true result
// means that Block() may be dereferenced.
bool CFuelGridDlg::ValidRow(int row) const {
  const MobileBlock* block = Block();
  return block && row >= 0 && row < static_cast<int>(block->rows.size());
}

// ---- the page protocol -------------------------------------------------------------

void CFuelGridDlg::UpdatePage() {
  // The grid is emptied before the pointer changes, so it does not show rows of the old period
  // against the new one. Without a current period it stays empty.
  m_Grid.SetRowCount(0);
  m_pPeriod = CurrentPeriod(g_CurEnterpriseFile.OBJ, g_CurPeriodIndex);
  if (!m_pPeriod) return;
  // A refresh is no change by the user: the mark of unsaved edits stays as it was.
  const KeepDataChangedFlag unchanged;
  // The row count is set before RefreshRows, because ShowRowSum reads it from the grid.
  m_Grid.SetRowCount(static_cast<int>(m_pPeriod->PRB.rows.size()));
  RefreshRows(-1);
  if (!m_pPeriod->PRB.rows.empty()) m_Grid.SetFocusCell(GridCell{kFgColFuel, 0});
}

// The pointer is dropped first, so anything the grid asks while it is being emptied no longer
// reaches the old period through it.
void CFuelGridDlg::ForgetPeriod() {
  m_pPeriod = nullptr;
  m_Grid.SetRowCount(0);
  ShowRowSum();
}

// Recalculates one row, or the whole section for -1, and then brings the display into line. With
// no rows in the period list only the recalculation happens. Otherwise it ends by setting
// g_bDataChanged, so a caller that is merely redisplaying needs KeepDataChangedFlag, as UpdatePage
// does.
void CFuelGridDlg::RefreshRows(int row) {
  if (!m_pPeriod) return;
  if (row != -1 && !ValidRow(row)) return;
  RecalcMobileSection(*m_pPeriod, row);
  if (!PeriodListHasRows()) return;
  ShowRowSum();
  m_Grid.SetEditMode(FALSE);
  m_Grid.InvalidateGrid();
  ShowPeriodTotals(kColMobile, FormatMoney(m_pPeriod->PRB.S), *m_pPeriod);
  g_bDataChanged = 1;
}

void CFuelGridDlg::ShowRowSum() {
  const MobileBlock* block = Block();
  m_Sum.SetWindowText(block ? MobileSumLine(*block, m_Grid.GetRowCount(), m_Grid.GetCurRow()) : CString());
}

// Locking hides the buttons and stops cell editing. The handlers that change rows test Editable()
// as well, since menu commands and grid notifications do not depend on visible buttons.
void CFuelGridDlg::SetPageLock(bool locked) {
  m_bLocked = locked;
  for (CThemeButton* button : {&m_Save, &m_Add, &m_Delete, &m_Operations})
    button->ShowWindow(locked ? SW_HIDE : SW_SHOW);
  m_Grid.SetAllowEdit(!locked);
}

void CFuelGridDlg::LayoutControls(int left, int top, int right, int bottom) {
  if (!GetSafeHwnd()) return;
  MoveWindow(left, top, right - left, bottom - top);
  CRect client;
  GetClientRect(&client);
  const int w = client.Width(), h = client.Height();
  // The left 40 pixels stay free for the buttons. In a client area of 700 by 400 the grid takes
  // 660 by 350 and ends at y = 375; the sum box starts at (550, 378) and fills the bottom right
  // corner.
  m_Grid.MoveWindow(40, 25, w - 40, h - 50);
  m_Grid.UpdateScrollRange();
  m_Grid.UpdateVisibleArea();
  m_Sum.MoveWindow(w - 150, h - 22, 150, 22);
}

// ---- the grid ------------------------------------------------------------------------

void CFuelGridDlg::OnGetCellText(NMHDR* header, LRESULT* result) {
  *result = 0;
  auto* record = reinterpret_cast<GridNotifyRecord*>(header);
  // The grid's row count can briefly exceed the data: OnDeleteAll, for example, clears the rows
  // before it resets the grid. Such requests are left unanswered.
  if (!ValidRow(record->row)) return;
  const MobileSourceRow& row = Block()->rows[static_cast<size_t>(record->row)];
  if (record->mask & GRID_MASK_TEXT) record->text = MobileCellText(row, record->row, record->column);
  COLORREF color = 0;
  if ((record->mask & GRID_MASK_COLORS) && record->dc && MobileCellColor(row, record->column, &color))
    record->dc->SetBkColor(color);
}

void CFuelGridDlg::OnSetEditText(NMHDR* header, LRESULT* result) {
  *result = 0;
  auto* record = reinterpret_cast<GridNotifyRecord*>(header);
  // Cleared before any test, so a rejected text leaves no cell behind for OnEditClosed to act on.
  m_Applied = GridCell{};
  if (record->column != kFgColAmount || !Editable() || !ValidRow(record->row)) return;
  MobileSourceRow& row = Block()->rows[static_cast<size_t>(record->row)];
  double typed = 0;
  if (!ReadGridAmount(record->text, typed)) return;
  // First half of an edit: with M at 2.5 and 3 typed, 2.5 is kept here and M becomes 3.
  // Recalculation waits for OnEditClosed, which compares the two.
  m_dPrevAmount = row.M;
  row.M = typed;
  m_Applied = GridCell{record->column, record->row};
}

void CFuelGridDlg::OnEditClosed(NMHDR* header, LRESULT* result) {
  *result = 0;
  auto* record = reinterpret_cast<GridNotifyRecord*>(header);
  const GridCell cell{record->column, record->row};
  // Only the cell whose text was just applied; an editor closed otherwise stores nothing.
  if (!(cell == m_Applied)) return;
  // Reset before RefreshRows, which itself ends editing; a further close notification for the same
  // cell then finds no match and cannot start a second recalculation.
  m_Applied = GridCell{};
  if (!Editable() || !ValidRow(cell.row)) return;
  MobileSourceRow& row = Block()->rows[static_cast<size_t>(cell.row)];
  // Retyping the same amount changes nothing: UC keeps its value, and neither a recalculation nor
  // the mark of unsaved edits follows.
  if (row.M == m_dPrevAmount) return;
  row.UC = 0;
  RefreshRows(cell.row);
}

bool CFuelGridDlg::ChooseFuel(FuelChoice& choice) {
  m_Fuels.m_nMode = REFBOOK_FUEL;
  // The reference book receives the address of the caller's choice, which is a local variable
  // there. The member is zeroed after the modal loop so that no pointer to it outlives the call.
  m_Fuels.transferStruct = reinterpret_cast<DWORD_PTR>(&choice);
  const INT_PTR result = m_Fuels.DoModal();
  m_Fuels.transferStruct = 0;
  // The fuel page ends with 0 on a choice; closed otherwise, the choice is not taken.
  return result == 0;
}

void CFuelGridDlg::OnCellButton(NMHDR* header, LRESULT* result) {
  *result = 0;
  auto* record = reinterpret_cast<GridNotifyRecord*>(header);
  // Column and row are copied out before SetEditMode, which may raise further grid notifications.
  const int column = record->column, index = record->row;
  m_Grid.SetEditMode(FALSE);
  if (column != kFgColFuel || !Editable() || !ValidRow(index)) return;
  MobileSourceRow& row = Block()->rows[static_cast<size_t>(index)];
  FuelChoice choice = FuelChoiceOf(row, m_pPeriod->K);
  // The choice starts from the row's present fuel. The row is recalculated only if the window
  // ended with a choice and TakeFuelChoice returned true.
  if (ChooseFuel(choice) && TakeFuelChoice(row, choice)) RefreshRows(index);
}

void CFuelGridDlg::OnFocusCellChanged(NMHDR*, LRESULT* result) {
  *result = 0;
  ShowRowSum();
}

// ---- the commands --------------------------------------------------------------------

void CFuelGridDlg::OnAdd() {
  if (!Editable()) return;
  // The row is built outside the block, so closing the reference book without a choice leaves the
  // section as it was.
  MobileSourceRow row;
  row.clear();
  row.UN = 1;
  FuelChoice choice = FuelChoiceOf(row, m_pPeriod->K);
  if (!ChooseFuel(choice)) return;
  TakeFuelChoice(row, choice);
  MobileBlock& block = *Block();
  // The data grows before the grid, so the new row can be answered for as soon as the grid asks.
  // With three rows present, last is 3 and the grid gets 4.
  block.rows.push_back(row);
  const int last = static_cast<int>(block.rows.size()) - 1;
  m_Grid.SetRowCount(last + 1);
  m_Grid.SetFocusCell(GridCell{kFgColFuel, last});
  RefreshRows(last);
}

void CFuelGridDlg::OnDelete() {
  if (!Editable()) return;
  // Erasing moves the later rows to lower indexes, so the whole section is recalculated rather
  // than a single row.
  if (EraseCurrentGridRow(m_Grid, Block()->rows, MobileDeleteQuestion)) RefreshRows(-1);
}

void CFuelGridDlg::OnOperations() {
  if (!Editable()) return;
  TrackMenuAtButton(this, IDR_FUEL_MENU, IDC_FG_OPERATIONS);
}

void CFuelGridDlg::OnSave() {
  // Saving belongs to the workspace host; without one the button does nothing.
  if (g_WorkspaceHost) g_WorkspaceHost->SaveData();
}

void CFuelGridDlg::OnDeleteAll() {
  if (!Editable()) return;
  if (AfxMessageBox("Удалить все данные?", MB_YESNO) != IDYES) return;
  Block()->rows.clear();
  m_Grid.SetRowCount(0);
  // Runs for the empty section too, so that the sum box and the period totals stop showing the
  // deleted rows.
  RefreshRows(-1);
}

void CFuelGridDlg::OnClearValues() {
  if (!Editable()) return;
  if (AfxMessageBox("Удалить введенные значения?", MB_YESNO) != IDYES) return;
  // The grid's row count is left alone, unlike in OnDeleteAll: values are cleared while the rows
  // remain.
  ClearMobileValues(*Block());
  RefreshRows(-1);
}

void CFuelGridDlg::OnRestoreSaved() {
  if (!Editable()) return;
  // UpdatePage is passed as the callback because restored data calls for a fresh period pointer
  // and row count, not just a repaint.
  RestoreSavedSection(*m_pPeriod, 2, [this] { UpdatePage(); });
}
