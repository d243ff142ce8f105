/*
 * Shows and edits the stormwater discharge block of the current period: its permit, its grid of
 * substances and its sum line. LivnPage passes the workspace's calls to CLivnDlg, where Refresh
 * binds m_pPeriod. The grid stores no texts of its own: it asks OnGridGetText for them, and edits
 * go straight into the block's rows. Changes to amounts lead to Recalc, which recomputes the
 * block, redraws the page, updates the period totals and sets g_bDataChanged. Handlers that modify
 * data first check Editable.
 */
#include "inventory/stormwater/windows/livn_dlg.h"

#include "calc/discharge_calc.h"
#include "calc/permit_shares.h"
#include "common/global_state.h"
#include "common/period_dates.h"
#include "common/text_utils.h"
#include "inventory/stormwater/windows/dlg_livn_inventory.h"
#include "model/enterprise_file.h"
#include "platform/ui_services.h"
#include "platform/win/control_factory.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/menu.h"
#include "platform/win/resources.h"
#include "ui/walk_menu.h"
#include "workspace/grid_number.h"
#include "workspace/page_rules.h"
#include "workspace/period_cells.h"
#include "workspace/period_list_totals.h"
#include "workspace/sbros_rules.h"
#include "workspace/workspace_host.h"
#include "workspace/grid_rows.h"

namespace livn_dlg {

const DWORD kPicture = BS_PUSHBUTTON | WS_TABSTOP;
const DWORD kPicker = DTS_UPDOWN | DTS_SHORTDATEFORMAT | WS_TABSTOP;

// The comma expression registers the grid's window class and yields true. The class has to exist
// before a dialog is created from the template below, which names it.
const bool gridClassRegistered = (RegisterWindowClass("CVirtualGridCtrl"), true);
// The coordinates of the grid and the sum edit are provisional, since Layout moves both to fit the
// workspace area.
const bool pageRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_PAGE_STORM, "", WS_CHILD, 0, 0, 686, 259, "MS Sans Serif", 8,
    {
        {IDC_LV_PERMIT, "BUTTON", "Разрешение на сброс", BS_AUTOCHECKBOX | WS_TABSTOP, 27, 3, 90, 12},
        {IDC_LV_NUMBER_LABEL, "STATIC", "№", SS_LEFT, 120, 5, 10, 10},
        {IDC_LV_NUMBER, "EDIT", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 131, 3, 70, 12},
        {IDC_LV_FROM_LABEL, "STATIC", "от", SS_LEFT, 205, 5, 12, 10},
        {IDC_LV_FROM, "SysDateTimePick32", "", kPicker, 218, 3, 56, 12},
        {IDC_LV_TO_LABEL, "STATIC", "до", SS_LEFT, 278, 5, 12, 10},
        {IDC_LV_TO, "SysDateTimePick32", "", kPicker, 291, 3, 56, 12},
        {IDC_LV_GRID, "CVirtualGridCtrl", "", WS_TABSTOP, 27, 20, 659, 220},
        {IDC_LV_ADD, "BUTTON", "", kPicture, 0, 22, 24, 24},
        {IDC_LV_DELETE, "BUTTON", "", kPicture, 0, 56, 24, 24},
        {IDC_LV_OPERATIONS, "BUTTON", "", kPicture, 0, 96, 24, 24},
        {IDC_LV_INVENTORY, "BUTTON", "", kPicture, 0, 130, 24, 24},
        {IDC_LV_SAVE, "BUTTON", "", kPicture, 0, 214, 24, 24},
        {IDC_LV_SUM, "EDIT", "", ES_RIGHT | ES_READONLY | ES_AUTOHSCROLL | WS_BORDER, 586, 244, 100, 13},
    }});

// The inventory command uses the id of the toolbar button. A button click has notification code 0,
// so a single ON_COMMAND entry serves both the menu and the button.
const bool menuRegistered = RegisterMenuResource(
    IDR_LIVN_MENU, {MenuResourceItem("Операции", {
                                                     MenuResourceItem("Удалить все", ID_LV_DELETE_ALL),
                                                     MenuResourceItem::Separator(),
                                                     MenuResourceItem("Очистить значения", ID_LV_CLEAR_VALUES),
                                                     MenuResourceItem::Separator(),
                                                     MenuResourceItem("Восстановить сохраненные", ID_LV_RESTORE_SAVED),
                                                     MenuResourceItem::Separator(),
                                                     MenuResourceItem("Заполнить: из ПДС -> Всего", ID_LV_FILL_FROM_PDS),
                                                     MenuResourceItem::Separator(),
                                                     MenuResourceItem("Данные инвентаризации", IDC_LV_INVENTORY),
                                                     MenuResourceItem::Separator(),
                                                     MenuResourceItem("Справка", ID_LV_HELP),
                                                 })});

const char kFillQuestion[] =
    "Копирование значений колонки \"ПДС\" в колонку \"Всего\".\n\nРазделить исходные значения на 4?\n\n\nДа - "
    "разделить\n\nНет - не делить\n\nОтмена - отменить опреацию\n\n\n* вещества с рассчитанными массами в операции "
    "не участвуют";
const char kPresent[] = "Вещество уже имеется в списке!";

// Adapts the dialog to the WorkspacePage interface and owns it, so the window lives as long as the
// page object.
class LivnPage : public WorkspacePage {
 public:
  explicit LivnPage(CWnd* parent) : dialog_(parent) { dialog_.Create(IDD_PAGE_STORM, parent); }
  // Gives null when the window could not be created, so the caller has to test the result.
  CWnd* PageWindow() override { return dialog_.GetSafeHwnd() ? &dialog_ : nullptr; }
  void RefreshPage() override { dialog_.Refresh(); }
  void LockPage(int lock) override { dialog_.SetLock(lock != 0); }
  void FitPage(const CRect& area) override { dialog_.Layout(area.left, area.top, area.Width(), area.Height()); }
  void RecalcRows() override { dialog_.Recalc(-1); }
  void EndGridEditing() override { dialog_.m_Grid.SetEditMode(FALSE); }
  void ForgetPeriod() override { dialog_.ForgetPeriod(); }
  // Refresh must come first: it binds the new period, and SetPermitWholePeriod does nothing
  // without a block.
  void PeriodCreated() override {
    dialog_.Refresh();
    dialog_.SetPermitWholePeriod();
  }

 private:
  CLivnDlg dialog_;
};

}  // namespace livn_dlg

std::unique_ptr<WorkspacePage> MakeLivnPage(CWnd* parent) { return std::make_unique<livn_dlg::LivnPage>(parent); }

BEGIN_MESSAGE_MAP(CLivnDlg, CChildPageDlg)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_LV_TO, &CLivnDlg::OnEndDateChange)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_LV_FROM, &CLivnDlg::OnStartDateChange)
  ON_EN_CHANGE(IDC_LV_NUMBER, &CLivnDlg::OnPermitNumberChange)
  ON_BN_CLICKED(IDC_LV_PERMIT, &CLivnDlg::OnPermitCheck)
  ON_BN_CLICKED(IDC_LV_SAVE, &CLivnDlg::OnSave)
  ON_BN_CLICKED(IDC_LV_ADD, &CLivnDlg::OnAdd)
  ON_BN_CLICKED(IDC_LV_DELETE, &CLivnDlg::OnDelete)
  ON_BN_CLICKED(IDC_LV_OPERATIONS, &CLivnDlg::OnOperations)
  ON_COMMAND(IDC_LV_INVENTORY, &CLivnDlg::OnInventory)
  ON_COMMAND(ID_LV_DELETE_ALL, &CLivnDlg::OnDeleteAll)
  ON_COMMAND(ID_LV_CLEAR_VALUES, &CLivnDlg::OnClearValues)
  ON_COMMAND(ID_LV_RESTORE_SAVED, &CLivnDlg::OnRestoreSaved)
  ON_COMMAND(ID_LV_FILL_FROM_PDS, &CLivnDlg::OnCopyPdsToTotal)
  ON_NOTIFY(GRID_GETCELLTEXT, IDC_LV_GRID, &CLivnDlg::OnGridGetText)
  ON_NOTIFY(GRID_SETEDITTEXT, IDC_LV_GRID, &CLivnDlg::OnGridSetText)
  ON_NOTIFY(GRID_EDITCLOSEUP, IDC_LV_GRID, &CLivnDlg::OnGridEditEnd)
  ON_NOTIFY(GRID_EDITBUTTONCLICK, IDC_LV_GRID, &CLivnDlg::OnGridButton)
  ON_NOTIFY(GRID_FOCUSCELLCHANGED, IDC_LV_GRID, &CLivnDlg::OnGridFocusChange)
END_MESSAGE_MAP()

CLivnDlg::CLivnDlg(CWnd* parent) : CChildPageDlg(IDD_PAGE_STORM, parent), m_Picker(this) {}

void CLivnDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_LV_GRID, m_Grid);
  DDX_Control(dx, IDC_LV_SUM, m_Sum);
  DDX_Control(dx, IDC_LV_ADD, m_Add);
  DDX_Control(dx, IDC_LV_DELETE, m_Delete);
  DDX_Control(dx, IDC_LV_OPERATIONS, m_Operations);
  DDX_Control(dx, IDC_LV_INVENTORY, m_Inventory);
  DDX_Control(dx, IDC_LV_SAVE, m_Save);
  DDX_Control(dx, IDC_LV_FROM, m_From);
  DDX_Control(dx, IDC_LV_TO, m_To);
}

// Dresses the controls and builds the grid. No period is bound yet; the page stays without data
// until Refresh.
BOOL CLivnDlg::OnInitDialog() {
  CChildPageDlg::OnInitDialog();
  m_pPeriod = nullptr;
  const COLORREF white = RGB(255, 255, 255);
  // The transparent colour is set per bitmap, so a replaced picture must keep its background
  // colour or have its entry changed.
  const struct {
    CThemeButton& button;
    UINT bitmap;
    COLORREF transparent;
  } pictures[] = {{m_Add, 192, white},
                  {m_Delete, 193, white},
                  {m_Operations, 196, RGB(255, 0, 0)},
                  {m_Inventory, 216, white},
                  {m_Save, 191, RGB(255, 0, 255)}};
  for (const auto& p : pictures) {
    p.button.SetBitmap(p.bitmap, p.transparent);
    p.button.SetLook(CThemeButton::lookBitmap);
  }
  const CTime low(1990, 1, 1, 0, 0, 0), high(2038, 1, 1, 0, 0, 0);
  m_From.SetRange(&low, &high);
  m_To.SetRange(&low, &high);
  BuildGrid();
  return TRUE;
}

// Creates the columns first and then shapes the two-level header over them. The widths follow the
// column order of the kLvCol constants.
void CLivnDlg::BuildGrid() {
  const int widths[kLvColumnCount] = {26, 170, 90, 90, 70, 70, 70, 70, 90, 90};
  for (int w : widths) m_Grid.AddColumn("", w, 0);
  m_Grid.GetHeader()->SetSectionHeight(32);
  // The name column is read-only for typing but has an ellipsis button, which leads to
  // OnGridButton and the substance picker.
  m_Grid.GetColumn(kLvColName)->SetEditStyle(GRID_EDIT_ELLIPSIS);
  for (int c : {kLvColIndex, kLvColName, kLvColVolume, kLvColConc, kLvColBackground, kLvColPurification, kLvColPay})
    m_Grid.GetColumn(c)->SetReadOnly(TRUE);
  GridSectionList& top = m_Grid.GetHeader()->GetSections();
  const auto section = [](GridHeaderSection* s, const char* caption, bool wrap) {
    s->SetCaption(caption);
    s->SetAlignment(2);
    s->SetWordWrap(wrap);
    return s;
  };
  // Turns a top-level section into a parent and adds one child section for each further caption in
  // the list.
  const auto group = [&](int index, const char* caption, std::initializer_list<std::pair<const char*, bool>> children) {
    GridHeaderSection* parent = section(top.GetAt(index), caption, true);
    for (const auto& [child, wrap] : children) section(parent->AddSection(), child, wrap);
  };
  // The header starts with one section per column; a group takes its first column's
  // section and the sections of its further columns go.
  section(top.GetAt(0), "#", false);
  section(top.GetAt(1), "Наименование вещества", true);
  // The indexes count the sections still at the top level, so the order of these calls matters.
  // The first group takes columns 2 and 3, after which index 3 is column 4; the next takes columns
  // 4 to 7, so index 4 is column 8 and index 5 is column 9.
  group(2, "Установлены", {{"ПДС", false}, {"ВСС", false}});
  group(3, "Расчет массы сбрасываемого вещества, т",
        {{"Сброс, м3/кв", true}, {"Конц., мг/дм3", true}, {"Фон, мг/дм3", true}, {"Очистка, %", true}});
  group(4, "Сброс, т/кв", {{"Всего:", false}});
  section(top.GetAt(5), "Сумма платы всего:", true);
  m_Grid.GetHeader()->SynchronizeSections();
  m_Grid.SetAllowEdit(TRUE);
  m_Grid.SetFixedCount(1);
}

// ---- the page protocol -----------------------------------------------------------------

void CLivnDlg::Refresh() {
  // The rows go before the period is replaced, so an old row count is not left standing over a new
  // block or over none.
  m_Grid.SetRowCount(0);
  m_pPeriod = CurrentPeriod(g_CurEnterpriseFile.OBJ, g_CurPeriodIndex);
  if (!m_pPeriod) {
    ShowSumLine();
    return;
  }
  // Showing the period is no change: the mark of unsaved edits stays as it was.
  const KeepDataChangedFlag unchanged;
  const DischargeBlock& block = *Block();
  // The box must be set before ShowPermit, which reads it and writes its state into block.R. In
  // the other order the previous period's tick would overwrite this period's value.
  CheckDlgButton(IDC_LV_PERMIT, block.R != 0 ? BST_CHECKED : BST_UNCHECKED);
  // A zero time means no date is stored. The picker then keeps its own date, which ShowPermit
  // takes over if the permit is on.
  if (block.RS.GetTime() != 0) m_From.SetTime(block.RS);
  if (block.RE.GetTime() != 0) m_To.SetTime(block.RE);
  SetDlgItemText(IDC_LV_NUMBER, block.RN);
  ShowPermit();
  // Set before Recalc, whose sum line is built from the grid's row count and current row.
  m_Grid.SetRowCount(static_cast<int>(block.rows.size()));
  // Recalc sets g_bDataChanged, so the guard object above must still be in scope here.
  Recalc(-1);
  if (!block.rows.empty()) m_Grid.SetFocusCell(GridCell{kLvColName, 0});
}

// Drops the pointer into the enterprise data without looking anything up. To be used when the
// period goes away, since later handlers would otherwise work on it.
void CLivnDlg::ForgetPeriod() {
  m_pPeriod = nullptr;
  m_Grid.SetRowCount(0);
  ShowSumLine();
}

// Recomputes the block and refreshes what depends on it. Callers pass a row index after changing
// one row and -1 after a change to the block as a whole.
void CLivnDlg::Recalc(int row) {
  DischargeBlock* block = Block();
  if (!block) return;
  RecalcDischargeBlock(*m_pPeriod, *block, 1, row);
  // With no rows in the period list, the amounts are recomputed but the display and the change
  // mark are left alone.
  if (!PeriodListHasRows()) return;
  ShowSumLine();
  // An open cell editor is closed and the focus moves to the grid. A handler that wants the user
  // to go on typing elsewhere has to put the focus back, as OnDateChange does.
  m_Grid.SetEditMode(FALSE);
  m_Grid.SetFocus();
  m_Grid.InvalidateGrid();
  ShowPeriodTotals(kColStorm, FormatMoney(block->amount(1)), *m_pPeriod);
  g_bDataChanged = 1;
}

// The line depends on the current row as well as on the block, so it is also rebuilt when the
// grid's focus moves. Without a block it is empty.
void CLivnDlg::ShowSumLine() {
  const DischargeBlock* block = Block();
  m_Sum.SetWindowText(block ? LivnSumLine(*block, m_Grid.GetRowCount(), m_Grid.GetCurRow()) : CString());
}

// Hides the command buttons and disables input while locked. The permit check box is disabled too,
// and OnPermitCheck guards against a change on its own account.
void CLivnDlg::SetLock(bool locked) {
  m_bLocked = locked;
  for (CThemeButton* button : {&m_Save, &m_Add, &m_Delete, &m_Operations, &m_Inventory})
    button->ShowWindow(locked ? SW_HIDE : SW_SHOW);
  m_Grid.SetAllowEdit(!locked);
  for (int id : {IDC_LV_NUMBER, IDC_LV_PERMIT, IDC_LV_FROM, IDC_LV_TO}) GetDlgItem(id)->EnableWindow(!locked);
  // With a period bound, ShowPermit decides whether the permit fields are visible. Without one
  // they are hidden here, together with the inventory button.
  if (m_pPeriod) return;
  for (int id : {IDC_LV_FROM, IDC_LV_TO, IDC_LV_NUMBER, IDC_LV_NUMBER_LABEL, IDC_LV_FROM_LABEL, IDC_LV_TO_LABEL,
                 IDC_LV_INVENTORY})
    Show(id, false);
}

void CLivnDlg::Layout(int x, int y, int width, int height) {
  if (!GetSafeHwnd()) return;
  MoveWindow(x, y, width, height);
  CRect client;
  GetClientRect(&client);
  const int w = client.Width(), h = client.Height();
  // In a client area of 700 by 300 the grid gets 660 by 250 at (40, 25) and ends at 275. The sum
  // edit then sits at (550, 278) and ends at the lower right corner.
  m_Grid.MoveWindow(40, 25, w - 40, h - 50);
  m_Grid.UpdateScrollRange();
  m_Grid.UpdateVisibleArea();
  m_Sum.MoveWindow(w - 150, h - 22, 150, 22);
}

// ---- the permit ----------------------------------------------------------------------

bool CLivnDlg::Focused(int id) const {
  // Tells the user's own action from a text or state set by the page, which can raise the same
  // notifications.
  CWnd* control = GetDlgItem(id);
  return control && CWnd::GetFocus() == control;
}

void CLivnDlg::Show(int id, bool show) {
  if (CWnd* control = GetDlgItem(id)) control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// Carries the state of the check box into the block and shows or hides the permit fields to match.
// The box is the source and block.R the target, so callers set the box first.
void CLivnDlg::ShowPermit() {
  DischargeBlock* block = Block();
  if (!block) return;
  const bool on = IsDlgButtonChecked(IDC_LV_PERMIT) == BST_CHECKED;
  for (int id : {IDC_LV_FROM, IDC_LV_TO, IDC_LV_NUMBER, IDC_LV_NUMBER_LABEL, IDC_LV_FROM_LABEL, IDC_LV_TO_LABEL})
    Show(id, on);
  if (on) {
    block->R = 1;
    CTime shown = CTime::GetCurrentTime();
    // A missing start date is taken from the picker, while a stored one is kept. The end date
    // below is treated the same way, and both are then shown from the block.
    if (block->RS.GetTime() == 0 && m_From.GetTime(shown) == GDT_VALID) block->RS = DayOf(shown);
    shown = CTime::GetCurrentTime();
    if (block->RE.GetTime() == 0 && m_To.GetTime(shown) == GDT_VALID) block->RE = DayOf(shown);
    m_From.SetTime(block->RS);
    m_To.SetTime(block->RE);
    SetDlgItemText(IDC_LV_NUMBER, block->RN);
  } else {
    // The dates and the number stay in the block, so ticking the box again brings them back.
    block->R = 0;
  }
  CRect strip(0, 0, 750, 30);
  InvalidateRect(&strip);
}

void CLivnDlg::OnPermitCheck() {
  if (!Block()) return;
  if (m_bLocked) {
    // A click on the locked page is undone by restoring the box from the stored value.
    CheckDlgButton(IDC_LV_PERMIT, Block()->R != 0 ? BST_CHECKED : BST_UNCHECKED);
    return;
  }
  ShowPermit();
  if (!Focused(IDC_LV_PERMIT)) return;
  // The shares of the permit period are brought up to date before the amounts are recomputed.
  PermitPeriodShares(*m_pPeriod);
  Recalc(-1);
}

// Switches the permit on for the whole period, overwriting its dates. It does not call Recalc;
// OnInventory does that after filling the rows.
void CLivnDlg::SetPermitWholePeriod() {
  DischargeBlock* block = Block();
  if (!block) return;
  block->R = 1;
  // ShowPermit reads this box, so without the tick it would set R back to 0.
  CheckDlgButton(IDC_LV_PERMIT, BST_CHECKED);
  WholePeriodDates(m_pPeriod->Y, m_pPeriod->K, block->RS, block->RE);
  ShowPermit();
  PermitPeriodShares(*m_pPeriod);
}

// Shared by both pickers; date refers to the block's own field, so the assignment stores it
// directly. A change is taken while the picker has the focus and holds a valid date.
void CLivnDlg::OnDateChange(CDateTimeCtrl& picker, CTime& date) {
  if (!Editable() || CWnd::GetFocus() != &picker) return;
  CTime picked;
  if (picker.GetTime(picked) != GDT_VALID) return;
  date = DayOf(picked);
  PermitPeriodShares(*m_pPeriod);
  Recalc(-1);
  // Recalc has moved the focus to the grid; it is returned so that the next key still reaches the
  // picker.
  picker.SetFocus();
}

void CLivnDlg::OnStartDateChange(NMHDR*, LRESULT* result) {
  *result = 0;
  if (DischargeBlock* block = Block()) OnDateChange(m_From, block->RS);
}

void CLivnDlg::OnEndDateChange(NMHDR*, LRESULT* result) {
  *result = 0;
  if (DischargeBlock* block = Block()) OnDateChange(m_To, block->RE);
}

// Stores the trimmed number and sets the change mark directly. Calling Recalc instead would move
// the focus to the grid after the first typed character.
void CLivnDlg::OnPermitNumberChange() {
  if (!Editable() || !Focused(IDC_LV_NUMBER)) return;
  CString text;
  GetDlgItemText(IDC_LV_NUMBER, text);
  Block()->RN = TrimSpaces(text);
  g_bDataChanged = 1;
}

// ---- the grid ------------------------------------------------------------------------

void CLivnDlg::OnGridGetText(NMHDR* header, LRESULT* result) {
  *result = 0;
  // The notification header is the start of the grid's larger record, which carries the cell and
  // receives its text.
  auto* record = reinterpret_cast<GridNotifyRecord*>(header);
  const DischargeBlock* block = Block();
  // The grid's row count is set separately from the block's rows, so the index is checked against
  // the rows themselves.
  if (!block || record->row < 0 || record->row >= static_cast<int>(block->rows.size())) return;
  const DischargeRow& row = block->rows[static_cast<size_t>(record->row)];
  if (record->mask & GRID_MASK_TEXT) record->text = LivnCellText(row, record->row, record->column);
  COLORREF color = 0;
  if ((record->mask & GRID_MASK_COLORS) && record->dc && LivnCellColor(row, record->column, &color))
    record->dc->SetBkColor(color);
}

// First half of a cell edit: writes the typed number into the row and remembers the cell and the
// earlier values. OnGridEditEnd then decides whether to recalculate or to take the number back.
void CLivnDlg::OnGridSetText(NMHDR* header, LRESULT* result) {
  *result = 0;
  auto* record = reinterpret_cast<GridNotifyRecord*>(header);
  DischargeBlock* block = Block();
  // Cleared before the checks, so a rejected text does not leave an earlier cell marked as
  // applied.
  m_Applied = GridCell{};
  if (!Editable() || record->row < 0 || record->row >= static_cast<int>(block->rows.size())) return;
  DischargeRow& row = block->rows[static_cast<size_t>(record->row)];
  double* field = LivnEditField(row, record->column);
  double typed = 0;
  if (!field || !ReadGridAmount(record->text, typed)) return;
  // The old values must be saved before the assignment below, because field points into this same
  // row.
  m_dBeforeP = row.P;
  m_dBeforeV = row.V;
  m_dBeforeM = row.M;
  *field = typed;
  m_Applied = GridCell{record->column, record->row};
}

// Second half of a cell edit: compares the stored number with the one saved by OnGridSetText and
// recalculates when they differ. The mass column also asks before it replaces a calculated value.
void CLivnDlg::OnGridEditEnd(NMHDR* header, LRESULT* result) {
  *result = 0;
  auto* record = reinterpret_cast<GridNotifyRecord*>(header);
  const GridCell cell{record->column, record->row};
  // Only the cell whose text was just applied; an editor closed otherwise stores nothing.
  if (!(cell == m_Applied)) return;
  // The mark is used up here, so a second close-up notice for the same cell has no effect.
  m_Applied = GridCell{};
  DischargeBlock* block = Block();
  if (!Editable() || cell.row >= static_cast<int>(block->rows.size())) return;
  DischargeRow& row = block->rows[static_cast<size_t>(cell.row)];
  if (cell.column == kLvColPds) {
    if (row.P != m_dBeforeP) Recalc(cell.row);
    return;
  }
  if (cell.column == kLvColVss) {
    if (row.V != m_dBeforeV) Recalc(cell.row);
    return;
  }
  const double typed = row.M;
  // UC other than 0 means the mass is a calculated one. If 2.5 was calculated and 3 is typed, No
  // puts 2.5 back and leaves UC as it was, while Yes keeps 3 and sets UC to 0.
  if (row.UC != 0) {
    if (AfxMessageBox("Используются расчетные значения.\nПерейти в режим ручного ввода данных?", MB_YESNO) !=
        IDYES) {
      row.M = m_dBeforeM;
      m_Grid.InvalidateGrid();
      return;
    }
  }
  row.UC = 0;
  row.M = typed;
  if (row.M != m_dBeforeM) Recalc(cell.row);
}

// Lets the user change the substance of an existing row. The picker writes directly into the row,
// so a copy is taken beforehand, both to detect a change and to undo it.
void CLivnDlg::OnGridButton(NMHDR* header, LRESULT* result) {
  *result = 0;
  auto* record = reinterpret_cast<GridNotifyRecord*>(header);
  const int index = record->row;
  DischargeBlock* block = Block();
  if (record->column != kLvColName || !Editable() || index < 0 || index >= static_cast<int>(block->rows.size()))
    return;
  // The cell editor is closed before the modal picker opens over the grid.
  m_Grid.SetEditMode(FALSE);
  DischargeRow& row = block->rows[static_cast<size_t>(index)];
  const DischargeRow before = row;
  ShowPicker(row);
  if (!LivnPickerChanged(before, row)) return;
  for (size_t i = 0; i < block->rows.size(); ++i) {
    // The edited row is skipped, as it would match itself. Another row with the same code means a
    // duplicate, and the focus goes to that row.
    if (static_cast<int>(i) == index || block->rows[i].C != row.C) continue;
    // The row stays as it was, with everything the picker wrote into it.
    row = before;
    AfxMessageBox(livn_dlg::kPresent);
    m_Grid.SetFocusCell(GridCell{kLvColName, static_cast<int>(i)});
    return;
  }
  Recalc(index);
}

void CLivnDlg::OnGridFocusChange(NMHDR*, LRESULT* result) {
  *result = 0;
  ShowSumLine();
}

// Opens the picker in water mode on the given row and returns the dialog's result. The row must
// stay alive and in place until DoModal returns.
INT_PTR CLivnDlg::ShowPicker(DischargeRow& row) {
  m_Picker.m_nMode = REFBOOK_WATER;
  m_Picker.transferStruct = reinterpret_cast<DWORD_PTR>(&row);
  const INT_PTR result = m_Picker.DoModal();
  // The address is cleared because the row may be a local variable, as in OnAdd, and would be left
  // dangling.
  m_Picker.transferStruct = 0;
  return result;
}

// ---- the commands --------------------------------------------------------------------

void CLivnDlg::OnAdd() {
  DischargeBlock* block = Block();
  if (!Editable()) return;
  // The new row stays local until it is known to be wanted and unique, so a cancelled choice
  // leaves the block untouched.
  DischargeRow row;
  row.clear();
  row.C = -1;
  row.period_k = m_pPeriod->K;
  const INT_PTR chosen = ShowPicker(row);
  // DoModal gives -1 when the dialog could not be opened; a code still at -1 means that no
  // substance was picked.
  if (chosen == -1 || row.C == -1) return;
  for (size_t i = 0; i < block->rows.size(); ++i) {
    if (block->rows[i].C != row.C) continue;
    AfxMessageBox(livn_dlg::kPresent);
    m_Grid.SetFocusCell(GridCell{kLvColName, static_cast<int>(i)});
    m_Grid.SetFocus();
    return;
  }
  block->rows.push_back(row);
  const int last = static_cast<int>(block->rows.size()) - 1;
  // The grid must know the new row before the focus can be put on it, and Recalc then gets its
  // index.
  m_Grid.SetRowCount(last + 1);
  m_Grid.SetFocusCell(GridCell{kLvColName, last});
  Recalc(last);
}

void CLivnDlg::OnDelete() {
  if (!Editable()) return;
  // Recalculation depends on the helper's answer, so a deletion that did not take place changes
  // nothing here.
  if (EraseCurrentGridRow(m_Grid, Block()->rows, LivnDeleteQuestion)) Recalc(-1);
}

void CLivnDlg::OnOperations() {
  if (!Editable()) return;
  TrackMenuAtButton(this, IDR_LIVN_MENU, IDC_LV_OPERATIONS);
}

// Saving belongs to the workspace host; without a host the button does nothing.
void CLivnDlg::OnSave() {
  if (g_WorkspaceHost) g_WorkspaceHost->SaveData();
}

void CLivnDlg::OnDeleteAll() {
  DischargeBlock* block = Block();
  if (!Editable() || block->rows.empty()) return;
  if (AfxMessageBox("Удалить все данные?", MB_YESNO) != IDYES) return;
  block->rows.clear();
  m_Grid.SetRowCount(0);
  Recalc(-1);
}

void CLivnDlg::OnClearValues() {
  if (!Editable()) return;
  if (AfxMessageBox("Удалить введенные значения?", MB_YESNO) != IDYES) return;
  ClearDischargeValues(*Block());
  Recalc(-1);
}

void CLivnDlg::OnRestoreSaved() {
  if (!Editable()) return;
  // Refresh is passed as a callback and looks the period up again, so the page then shows the
  // block as it stands after the restoring.
  RestoreSavedSection(*m_pPeriod, 4, [this] { Refresh(); });
}

void CLivnDlg::OnCopyPdsToTotal() {
  DischargeBlock* block = Block();
  if (!Editable()) return;
  if (block->rows.empty()) {
    AfxMessageBox("Данные отсутствуют.", MB_OK);
    return;
  }
  const int answer = AfxMessageBox(livn_dlg::kFillQuestion, MB_YESNOCANCEL);
  // Yes and No both go on and differ in the division alone: by the question's wording, a value of
  // 8 becomes 2 with Yes and stays 8 with No. Cancel leaves the block as it is.
  if (answer != IDYES && answer != IDNO) return;
  FillMassFromPds(*block, answer == IDYES);
  Recalc(-1);
}

// Opens the inventory window on a copy of the site's catchments and stores the copy when the
// result calls for it. After the payment result, the computed rows can also replace the rows of
// the current block.
void CLivnDlg::OnInventory() {
  if (!Editable()) return;
  EnterpriseData& site = g_CurEnterpriseFile.OBJ;
  std::vector<StormCatchment> copy = site.LIVN;
  uint8_t changed = 0;
  std::vector<DischargeRow> rows;
  const int result = RunLivnInventory(this, copy, true, &changed, &rows);
  if (result == kLivnPaymentResult) {
    // The catchments are stored before the question below, so answering No keeps the edited
    // inventory and gives up just the replacement of the rows.
    site.LIVN = copy;
    g_bDataChanged = 1;
    DischargeBlock& block = *Block();
    if (!block.rows.empty()) {
      if (AfxMessageBox("В разделе имеются данные.\nЗаменить их данными инвентаризации?", MB_YESNO) != IDYES) return;
      block.rows.clear();
      m_Grid.SetRowCount(0);
    }
    // The permit dates and shares are settled before the rows come in, and Recalc runs once the
    // grid has its new row count.
    SetPermitWholePeriod();
    TakeInventoryRows(block, rows);
    m_Grid.SetRowCount(static_cast<int>(block.rows.size()));
    Recalc(-1);
    // With no rows taken over, -1 leaves the grid without a current row.
    m_Grid.SetCurRowValue(block.rows.empty() ? -1 : 0);
    return;
  }
  // Closing with OK but without a change stores nothing and does not mark the data as edited. With
  // other results the copy is dropped.
  if (result == IDOK && changed) {
    site.LIVN = copy;
    g_bDataChanged = 1;
  }
}
