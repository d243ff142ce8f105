#include "workspace/grid_number.h"
#include "workspace/stac_dlg.h"

#include <algorithm>
#include <iterator>

#include "calc/period_amounts.h"
#include "calc/period_coefficients.h"
#include "calc/permit_shares.h"
#include "calc/stationary_calc.h"
#include "common/global_state.h"
#include "common/number_format.h"
#include "common/period_dates.h"
#include "model/enterprise_file.h"
#include "model/orderings.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/file_dialog.h"
#include "platform/win/menu.h"
#include "platform/win/resources.h"
#include "refbooks/pages/sprav_vozduh_dlg.h"
#include "ui/grid_column.h"
#include "ui/grid_header.h"
#include "ui/walk_menu.h"
#include "workspace/dlg_report_periods.h"
#include "workspace/page_rules.h"
#include "workspace/calculation_object_pick.h"
#include "workspace/card_rules.h"
#include "workspace/stac_xls_import.h"
#include "workspace/period_cells.h"
#include "workspace/workspace_host.h"

namespace stac_dlg {

const DWORD kBox = BS_AUTOCHECKBOX | WS_TABSTOP;
const DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
const DWORD kShown = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER;
const DWORD kPicker = DTS_SHORTDATEFORMAT | DTS_UPDOWN | WS_TABSTOP;
const DWORD kIcon = BS_PUSHBUTTON | WS_TABSTOP;
const int kColumnWidth = 95;
const int kBandHeight = 50;

const bool pageRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_PAGE_STATIONARY, "", WS_CHILD, 0, 0, 686, 259, "MS Sans Serif", 8,
    {
        {IDC_STAC_PERMIT1, "BUTTON", "#1 разр. №", kBox, 27, 2, 56, 12},
        {IDC_STAC_NUMBER1, "EDIT", "", kEdit, 85, 2, 60, 12},
        {IDC_STAC_FROM1, "STATIC", "от", SS_RIGHT, 147, 4, 11, 8},
        {IDC_STAC_DATE1, "SysDateTimePick32", "", kPicker, 160, 2, 56, 12},
        {IDC_STAC_VALID1, "STATIC", "срок действия с", SS_RIGHT, 218, 4, 64, 8},
        {IDC_STAC_START1, "SysDateTimePick32", "", kPicker, 284, 2, 56, 12},
        {IDC_STAC_TO1, "STATIC", "до", SS_RIGHT, 342, 4, 12, 8},
        {IDC_STAC_END1, "SysDateTimePick32", "", kPicker, 356, 2, 56, 12},
        {IDC_STAC_UNEVEN, "BUTTON", "Не равномерно", kBox, 418, 2, 68, 12},
        {IDC_STAC_PEK, "BUTTON", "Отчет ПЭК", kBox, 490, 2, 56, 12},
        {IDC_STAC_ID1, "EDIT", "", kShown, 562, 2, 122, 12},
        {IDC_STAC_PERMIT2, "BUTTON", "#2 разр.  №", kBox, 27, 17, 56, 12},
        {IDC_STAC_NUMBER2, "EDIT", "", kEdit, 85, 17, 60, 12},
        {IDC_STAC_FROM2, "STATIC", "от", SS_RIGHT, 147, 19, 11, 8},
        {IDC_STAC_DATE2, "SysDateTimePick32", "", kPicker, 160, 17, 56, 12},
        {IDC_STAC_VALID2, "STATIC", "срок действия с", SS_RIGHT, 218, 19, 64, 8},
        {IDC_STAC_START2, "SysDateTimePick32", "", kPicker, 284, 17, 56, 12},
        {IDC_STAC_TO2, "STATIC", "до", SS_RIGHT, 342, 19, 12, 8},
        {IDC_STAC_END2, "SysDateTimePick32", "", kPicker, 356, 17, 56, 12},
        {IDC_STAC_MOVE, "BUTTON", "перенести #2 в #1", BS_PUSHBUTTON | BS_FLAT | WS_TABSTOP, 418, 17, 80, 12},
        {IDC_STAC_ID2, "EDIT", "", kShown, 562, 17, 122, 12},
        {IDC_STAC_ADD, "BUTTON", "", kIcon, 1, 36, 24, 24},
        {IDC_STAC_DELETE, "BUTTON", "", kIcon, 1, 64, 24, 24},
        {IDC_STAC_OPERATIONS, "BUTTON", "", kIcon, 1, 92, 24, 24},
        {static_cast<int>(ID_STAC_INVENTORY), "BUTTON", "", kIcon, 1, 120, 24, 24},
        {IDC_STAC_SAVE, "BUTTON", "", kIcon, 1, 220, 24, 24},
        {IDC_STAC_SUMS, "EDIT", "", kShown | ES_RIGHT, 319, 245, 367, 13},
    }});

const bool menuRegistered = RegisterMenuResource(
    IDR_STAC_OPERATIONS, {{"Операции",
                           {
                               {"Удалить все", ID_STAC_DELETE_ALL},
                               MenuResourceItem::Separator(),
                               {"Очистить значения", ID_STAC_CLEAR},
                               MenuResourceItem::Separator(),
                               {"Восстановить сохраненные", ID_STAC_RESTORE},
                               MenuResourceItem::Separator(),
                               {"Заполнить: из ПДВ -> Всего", ID_STAC_FILL},
                               MenuResourceItem::Separator(),
                               {"Данные инвентаризации", ID_STAC_INVENTORY},
                               MenuResourceItem::Separator(),
                               {"Объединить источники", ID_STAC_MERGE},
                               MenuResourceItem::Separator(),
                               {"Загрузить данные XLS", ID_STAC_LOAD_XLS},
                               {"Загрузить XLS КСВ", ID_STAC_LOAD_XLS_KSV},
                           }}});

// The controls of each permit's row that only a permit in use shows.
const int kPermit1Fields[] = {IDC_STAC_NUMBER1, IDC_STAC_FROM1, IDC_STAC_DATE1, IDC_STAC_VALID1,
                              IDC_STAC_START1,  IDC_STAC_TO1,   IDC_STAC_END1};
const int kPermit2Fields[] = {IDC_STAC_NUMBER2, IDC_STAC_FROM2, IDC_STAC_DATE2, IDC_STAC_VALID2,
                              IDC_STAC_START2,  IDC_STAC_TO2,   IDC_STAC_END2, IDC_STAC_MOVE};

void ShowDate(CDateTimeCtrl& picker, const CTime& date) {
  if (date.GetTime() != 0) picker.SetTime(date);
}

// The periods page among the windows below the host window, null when there is none.
CDlg_ReportPeriods* FindPeriodsPage(CWnd* window) {
  if (!window) return nullptr;
  if (auto* page = dynamic_cast<CDlg_ReportPeriods*>(window)) return page;
  for (CWnd* child : window->Children())
    if (CDlg_ReportPeriods* page = FindPeriodsPage(child)) return page;
  return nullptr;
}

class StationaryPage : public WorkspacePage {
 public:
  explicit StationaryPage(CWnd* parent) : dialog_(parent) { dialog_.Create(IDD_PAGE_STATIONARY, parent); }
  CWnd* PageWindow() override { return dialog_.GetSafeHwnd() ? &dialog_ : nullptr; }
  void RefreshPage() override { dialog_.Refresh(); }
  void LockPage(int lock) override { dialog_.SetLock(lock != 0); }
  void FitPage(const CRect& area) override { dialog_.Resize(area.left, area.top, area.right, area.bottom); }
  void EndGridEditing() override { dialog_.m_Grid.SetEditMode(FALSE); }
  void RecalcRows() override { dialog_.Recalc(-1); }
  void ForgetPeriod() override { dialog_.period = nullptr; }

 private:
  CStacDlg dialog_;
};

}  // namespace stac_dlg

std::unique_ptr<WorkspacePage> MakeStationaryPage(CWnd* parent) {
  return std::make_unique<stac_dlg::StationaryPage>(parent);
}

BEGIN_MESSAGE_MAP(CStacDlg, CChildPageDlg)
  ON_NOTIFY(GRID_GETCELLTEXT, IDC_STAC_GRID, &CStacDlg::OnGridGetCellText)
  ON_NOTIFY(GRID_SETEDITTEXT, IDC_STAC_GRID, &CStacDlg::OnGridSetEditText)
  ON_NOTIFY(GRID_EDITCLOSEUP, IDC_STAC_GRID, &CStacDlg::OnGridEditClosed)
  ON_NOTIFY(GRID_FOCUSCELLCHANGED, IDC_STAC_GRID, &CStacDlg::OnGridFocusChanged)
  ON_BN_CLICKED(IDC_STAC_ADD, &CStacDlg::OnBtnAdd)
  ON_BN_CLICKED(IDC_STAC_DELETE, &CStacDlg::OnBtnDelete)
  ON_BN_CLICKED(IDC_STAC_PERMIT1, &CStacDlg::OnChkPermit1)
  ON_BN_CLICKED(IDC_STAC_PERMIT2, &CStacDlg::OnChkPermit2)
  ON_BN_CLICKED(IDC_STAC_UNEVEN, &CStacDlg::OnChkUneven)
  ON_BN_CLICKED(IDC_STAC_PEK, &CStacDlg::OnChkPek)
  ON_BN_CLICKED(IDC_STAC_MOVE, &CStacDlg::OnBtnMovePermit2To1)
  ON_EN_CHANGE(IDC_STAC_NUMBER1, &CStacDlg::OnPermit1NumberChange)
  ON_EN_CHANGE(IDC_STAC_NUMBER2, &CStacDlg::OnPermit2NumberChange)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_STAC_DATE1, &CStacDlg::OnPermit1DateChange)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_STAC_START1, &CStacDlg::OnPermit1StartChange)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_STAC_END1, &CStacDlg::OnPermit1EndChange)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_STAC_DATE2, &CStacDlg::OnPermit2DateChange)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_STAC_START2, &CStacDlg::OnPermit2StartChange)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_STAC_END2, &CStacDlg::OnPermit2EndChange)
  ON_BN_CLICKED(IDC_STAC_SAVE, &CStacDlg::OnBtnSave)
  ON_BN_CLICKED(IDC_STAC_OPERATIONS, &CStacDlg::OnBtnOperations)
  ON_COMMAND(ID_STAC_DELETE_ALL, &CStacDlg::OnDeleteAll)
  ON_COMMAND(ID_STAC_CLEAR, &CStacDlg::OnClearValues)
  ON_COMMAND(ID_STAC_RESTORE, &CStacDlg::OnRestoreSaved)
  ON_COMMAND(ID_STAC_FILL, &CStacDlg::OnFillTotalFromPdv)
  ON_COMMAND(ID_STAC_INVENTORY, &CStacDlg::OnInventoryData)
  ON_COMMAND(ID_STAC_MERGE, &CStacDlg::OnMergeSources)
  ON_COMMAND(ID_STAC_LOAD_XLS, &CStacDlg::OnLoadXls)
  ON_COMMAND(ID_STAC_LOAD_XLS_KSV, &CStacDlg::OnLoadXlsKsv)
END_MESSAGE_MAP()

CStacDlg::CStacDlg(CWnd* parent) : CChildPageDlg(IDD_PAGE_STATIONARY, parent) {}

void CStacDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_STAC_PERMIT1, m_Permit1);
  DDX_Control(dx, IDC_STAC_PERMIT2, m_Permit2);
  DDX_Control(dx, IDC_STAC_UNEVEN, m_Uneven);
  DDX_Control(dx, IDC_STAC_PEK, m_Pek);
  DDX_Control(dx, IDC_STAC_MOVE, m_Move);
  DDX_Control(dx, IDC_STAC_NUMBER1, m_Number1);
  DDX_Control(dx, IDC_STAC_NUMBER2, m_Number2);
  DDX_Control(dx, IDC_STAC_ID1, m_Id1);
  DDX_Control(dx, IDC_STAC_ID2, m_Id2);
  DDX_Control(dx, IDC_STAC_SUMS, m_Sums);
  DDX_Control(dx, IDC_STAC_DATE1, m_Date1);
  DDX_Control(dx, IDC_STAC_START1, m_Start1);
  DDX_Control(dx, IDC_STAC_END1, m_End1);
  DDX_Control(dx, IDC_STAC_DATE2, m_Date2);
  DDX_Control(dx, IDC_STAC_START2, m_Start2);
  DDX_Control(dx, IDC_STAC_END2, m_End2);
  DDX_Control(dx, IDC_STAC_ADD, m_Add);
  DDX_Control(dx, IDC_STAC_DELETE, m_Delete);
  DDX_Control(dx, IDC_STAC_OPERATIONS, m_Operations);
  DDX_Control(dx, ID_STAC_INVENTORY, m_Inventory);
  DDX_Control(dx, IDC_STAC_SAVE, m_Save);
}

BOOL CStacDlg::OnInitDialog() {
  CChildPageDlg::OnInitDialog();
  const struct {
    CThemeButton& button;
    UINT bitmap;
    COLORREF transparent;
  } buttons[] = {{m_Save, 191, RGB(255, 0, 255)},
                 {m_Add, 192, RGB(255, 255, 255)},
                 {m_Delete, 193, RGB(255, 255, 255)},
                 {m_Operations, 196, RGB(255, 0, 0)},
                 {m_Inventory, 216, RGB(255, 255, 255)}};
  for (const auto& b : buttons) {
    b.button.SetBitmap(b.bitmap, b.transparent);
    b.button.SetLook(0);
  }
  const CTime low(1990, 1, 1, 0, 0, 0), high(2038, 1, 1, 0, 0, 0);
  for (CDateTimeCtrl* picker : {&m_Date1, &m_Start1, &m_End1, &m_Date2, &m_Start2, &m_End2})
    picker->SetRange(&low, &high);
  SetupGrid();
  CRect client;
  GetClientRect(&client);
  Resize(0, 0, client.Width(), client.Height());
  return TRUE;
}

void CStacDlg::SetupGrid() {
  m_Grid.Create(CRect(40, 50, 400, 300), this, IDC_STAC_GRID);
  const int widths[] = {35, 40, 170, 26, 45, 90, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95};
  for (int w : widths) m_Grid.AddColumn("", w, 0);
  // Two lines to a level, so that the captions of two and three lines fit.
  m_Grid.GetHeader()->SetSectionHeight(28);
  m_Grid.SetFixedCount(1);
  for (int c : {STAC_COL_CODE, STAC_COL_NAME, STAC_COL_CLASS, STAC_COL_SOURCE, STAC_COL_SOURCE_NAME,
                STAC_COL_OUTSIDE, STAC_COL_M1, STAC_COL_M2, STAC_COL_PAY, STAC_COL_STATED})
    m_Grid.GetColumn(c)->SetReadOnly(TRUE);
  m_Grid.SetAllowEdit(TRUE);

  // The top sections, each over its columns; the sections beyond the last column go.
  const struct {
    const char* caption;
    std::vector<const char*> below;
  } groups[] = {{"#", {}},
                {"Загрязняющее вещество", {"код", "наименование", "Кл"}},
                {"Источник выброса", {"№", "наименование"}},
                {"Фактический\nвыброс, т", {}},
                {"Выброс\nвне действия\nразрешения", {}},
                {"По разрешению #1", {"установлен\nПДВ", "установлен\nВСВ", "выброс, т"}},
                {"По разрешению #2", {"установлен\nПДВ", "установлен\nВСВ", "выброс, т"}},
                {"Сумма платы", {"всего", "ЗАЯВЛЕНО"}}};
  GridSectionList& top = m_Grid.GetHeader()->GetSections();
  int index = 0;
  for (const auto& g : groups) {
    GridHeaderSection* section = top.GetAt(index++);
    section->SetCaption(g.caption);
    section->SetAlignment(2);
    section->SetWordWrap(CString(g.caption).Find('\n') >= 0 || index == 8);
    for (const char* caption : g.below) {
      GridHeaderSection* leaf = section->AddSection();
      leaf->SetCaption(caption);
      leaf->SetAlignment(2);
      leaf->SetWordWrap(CString(caption).Find('\n') >= 0 || index == 8);
    }
  }
  m_Grid.GetHeader()->SynchronizeSections();
}

bool CStacDlg::Editable() const { return period != nullptr && !m_bLocked; }

void CStacDlg::SetColumnWidths(int first, int last, int width) {
  for (int c = first; c <= last; ++c) m_Grid.GetColumn(c)->SetWidth(width);
}

void CStacDlg::ShowControls(const int* ids, int count, bool show) {
  for (int i = 0; i < count; ++i)
    if (CWnd* item = GetDlgItem(ids[i])) item->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CStacDlg::RepaintPermitBand() {
  CRect client;
  GetClientRect(&client);
  const CRect band(0, 0, client.Width(), stac_dlg::kBandHeight);
  InvalidateRect(&band);
}

void CStacDlg::Resize(int left, int top, int right, int bottom) {
  if (!GetSafeHwnd()) return;
  MoveWindow(left, top, right - left, bottom - top);
  const int width = right - left, height = bottom - top;
  m_Grid.MoveWindow(40, 50, std::max(width - 40, 0), std::max(height - 75, 0));
  m_Grid.UpdateScrollRange();
  m_Sums.MoveWindow(width - 550, height - 22, 550, 22);
  for (int id : {IDC_STAC_ID1, IDC_STAC_ID2}) StretchToRightEdge(id);
}

// ---- showing the period ----------------------------------------------------------

void CStacDlg::Refresh() {
  m_Grid.SetRowCount(0);
  period = CurrentPeriod(g_CurEnterpriseFile.OBJ, g_CurPeriodIndex);
  if (!period) return;
  const StationaryBlock& st = period->ST;
  m_Permit1.SetCheck(st.R != 0 ? BST_CHECKED : BST_UNCHECKED);
  stac_dlg::ShowDate(m_Date1, st.RD);
  stac_dlg::ShowDate(m_Start1, st.RS);
  stac_dlg::ShowDate(m_End1, st.RE);
  m_Number1.SetWindowText(st.RN);
  m_Id1.SetWindowText(st.ID);
  m_Permit2.SetCheck(st.R2 != 0 ? BST_CHECKED : BST_UNCHECKED);
  stac_dlg::ShowDate(m_Date2, st.R2D);
  stac_dlg::ShowDate(m_Start2, st.R2S);
  stac_dlg::ShowDate(m_End2, st.R2E);
  m_Number2.SetWindowText(st.R2N);
  m_Id2.SetWindowText(st.ID2);
  m_Pek.SetCheck(st.PEK != 0 ? BST_CHECKED : BST_UNCHECKED);
  OnChkPermit1();
  // The shares are not stored: a section read back from the file needs them again.
  PermitPeriodShares(*period);
  // Showing a period changes nothing: the flag stays as it was, also for other pages.
  const KeepDataChangedFlag unchanged;
  m_Grid.SetRowCount(static_cast<int>(period->ST.rows.size()));
  Recalc(-1);
  if (!period->ST.rows.empty()) m_Grid.SetFocusCell(GridCell{1, 0});
}

void CStacDlg::SetLock(bool locked) {
  m_bLocked = locked;
  for (CWnd* button : {static_cast<CWnd*>(&m_Save), static_cast<CWnd*>(&m_Add), static_cast<CWnd*>(&m_Delete),
                       static_cast<CWnd*>(&m_Operations), static_cast<CWnd*>(&m_Inventory)})
    button->ShowWindow(locked ? SW_HIDE : SW_SHOW);
  m_Grid.SetAllowEdit(locked ? FALSE : TRUE);
  for (int id : {IDC_STAC_NUMBER1, IDC_STAC_NUMBER2, IDC_STAC_PERMIT1, IDC_STAC_PERMIT2, IDC_STAC_UNEVEN, IDC_STAC_PEK,
                 IDC_STAC_DATE1, IDC_STAC_START1, IDC_STAC_END1, IDC_STAC_DATE2, IDC_STAC_START2, IDC_STAC_END2,
                 IDC_STAC_MOVE})
    GetDlgItem(id)->EnableWindow(locked ? FALSE : TRUE);
  // The ПЭК permit stays closed to edits on an editable page too.
  if (!locked && period && period->ST.PEK != 0) {
    for (int id : {IDC_STAC_PERMIT1, IDC_STAC_NUMBER1, IDC_STAC_DATE1, IDC_STAC_START1, IDC_STAC_END1,
                   IDC_STAC_UNEVEN, IDC_STAC_PERMIT2})
      GetDlgItem(id)->EnableWindow(FALSE);
  }
  if (!period) {
    ShowControls(stac_dlg::kPermit1Fields, static_cast<int>(std::size(stac_dlg::kPermit1Fields)), false);
    ShowControls(stac_dlg::kPermit2Fields, static_cast<int>(std::size(stac_dlg::kPermit2Fields)), false);
  }
}

void CStacDlg::Recalc(int row) {
  if (!period) return;
  StationaryBlock& st = period->ST;
  const bool one = row >= 0 && row < static_cast<int>(st.rows.size());
  const int32_t code = one ? st.rows[static_cast<size_t>(row)].C : 0;
  const int32_t source = one ? st.rows[static_cast<size_t>(row)].NI : 0;
  RecalcStationarySection(*period, row);
  if (!ShowInPeriodList()) return;
  g_bDataChanged = 1;
  SortStationaryRows(st.rows);
  m_Grid.SetEditMode(FALSE);
  m_Grid.TakeFocus();
  m_Grid.InvalidateGrid();
  if (one) {
    const int found = st.find_row(code, source);
    if (found >= 0) m_Grid.SetCurRowValue(found);
  }
}

bool CStacDlg::ShowInPeriodList() {
  CDlg_ReportPeriods* periods = stac_dlg::FindPeriodsPage(g_WorkspaceHost ? g_WorkspaceHost->HostWindow() : nullptr);
  if (!periods || periods->m_List.GetItemCount() < 1) return false;
  UpdateSumsLine();
  const StationaryBlock& st = period->ST;
  CSelListCtrl& list = periods->m_List;
  list.SetItemText(g_CurPeriodIndex, kColStationary, FormatMoney(st.SL + st.SV + st.SS));
  list.SetItemText(g_CurPeriodIndex, kColTotal, FormatMoney(PeriodLineAmount(*period, false, 0, 0)));
  list.SetItemText(g_CurPeriodIndex, kColCorrection, FormatMoney(PeriodLineAmount(*period, false, 0, 2)));
  list.SetItemText(g_CurPeriodIndex, kColPayable, FormatMoney(PeriodLineAmount(*period, false, 0, 1)));
  return true;
}

void CStacDlg::UpdateSumsLine() {
  m_Sums.SetWindowText("");
  if (!period) return;
  const int rows = static_cast<int>(period->ST.rows.size());
  if (m_Grid.GetRowCount() != rows || rows == 0) return;
  m_Sums.SetWindowText(StationarySumsLine(period->ST, m_Grid.GetCurRow()));
}

// ---- the grid --------------------------------------------------------------------

void CStacDlg::OnGridGetCellText(NMHDR* header, LRESULT* result) {
  *result = 0;
  auto* record = reinterpret_cast<GridNotifyRecord*>(header);
  if (!period || record->row < 0 || record->row >= static_cast<int>(period->ST.rows.size())) return;
  if (record->mask & GRID_MASK_TEXT) record->text = StationaryCellText(period->ST, record->row, record->column);
  COLORREF color = 0;
  if ((record->mask & GRID_MASK_COLORS) && record->dc &&
      StationaryCellColor(period->ST, record->row, record->column, &color))
    record->dc->SetBkColor(color);
}

void CStacDlg::OnGridSetEditText(NMHDR* header, LRESULT* result) {
  *result = 0;
  auto* record = reinterpret_cast<GridNotifyRecord*>(header);
  if (!Editable() || record->row < 0 || record->row >= static_cast<int>(period->ST.rows.size())) return;
  double* field = StationaryEditField(period->ST.rows[static_cast<size_t>(record->row)], record->column);
  double typed = 0;
  if (!field || !ReadGridAmount(record->text, typed)) return;
  m_Saved[record->column] = *field;
  *field = typed;
  m_EditedCell = GridCell{record->column, record->row};
}

void CStacDlg::OnGridEditClosed(NMHDR* header, LRESULT* result) {
  *result = 0;
  auto* record = reinterpret_cast<GridNotifyRecord*>(header);
  // Only an editor whose text was applied carries that text; any other closing keeps the value.
  const bool applied = m_EditedCell == GridCell{record->column, record->row};
  m_EditedCell = GridCell{};
  if (!applied || !Editable() || record->row < 0 || record->row >= static_cast<int>(period->ST.rows.size())) return;
  double* field = StationaryEditField(period->ST.rows[static_cast<size_t>(record->row)], record->column);
  if (!field) return;
  ReadTypedAmount(record->text, *field);
  if (*field != m_Saved[record->column]) Recalc(record->row);
}

void CStacDlg::OnGridFocusChanged(NMHDR*, LRESULT* result) {
  *result = 0;
  UpdateSumsLine();
}

// ---- rows ------------------------------------------------------------------------

void CStacDlg::OnBtnAdd() {
  if (!Editable()) return;
  StationaryBlock& st = period->ST;
  StationaryEmissionRow row;
  PollutantChoice choice;
  m_RefBook.m_nMode = REFBOOK_AIR;
  m_RefBook.transferStruct = reinterpret_cast<DWORD_PTR>(&choice);
  if (m_RefBook.DoModal() == -1) return;
  row.C = choice.cod;
  row.NI = choice.number;
  row.NAMEI = choice.name;
  row.NAMEI.Trim();
  const int found = st.find_row(row.C, row.NI);
  if (found >= 0) {
    AfxMessageBox("Вещество уже имеется в перечне!", MB_OK);
    m_Grid.SetFocusCell(GridCell{STAC_COL_NAME, found});
    m_Grid.TakeFocus();
    return;
  }
  st.rows.push_back(row);
  SyncSourceName(row.NI, row.NAMEI);
  const int last = static_cast<int>(st.rows.size()) - 1;
  m_Grid.SetRowCount(last + 1);
  m_Grid.SetFocusCell(GridCell{STAC_COL_CODE, last});
  Recalc(last);
}

void CStacDlg::SyncSourceName(int32_t source, const CString& name) {
  if (period) SyncStationarySourceName(period->ST, source, name);
}

void CStacDlg::OnBtnDelete() {
  if (!Editable()) return;
  std::vector<StationaryEmissionRow>& rows = period->ST.rows;
  const int current = m_Grid.GetCurRow();
  if (current < 0 || current >= static_cast<int>(rows.size())) return;
  const StationaryEmissionRow& row = rows[static_cast<size_t>(current)];
  CString question;
  question.Format("Удалить вещество:\n\n Код: %ld\n %s", static_cast<long>(row.C),
                  static_cast<const char*>(row.ref_name));
  if (AfxMessageBox(question, MB_YESNO) != IDYES) return;
  rows.erase(rows.begin() + current);
  m_Grid.SetRowCount(static_cast<int>(rows.size()));
  if (!rows.empty()) m_Grid.SetFocusCell(GridCell{m_Grid.GetFocusCell().column, std::max(current - 1, 0)});
  Recalc(-1);
}

// ---- permits ---------------------------------------------------------------------

void CStacDlg::FillDateFromPicker(CDateTimeCtrl& picker, CTime& date) {
  if (date.GetTime() == 0) {
    CTime shown;
    picker.GetTime(shown);
    date = DayOf(shown);
  }
  picker.SetTime(date);
}

void CStacDlg::OnChkPermit1() {
  if (!period) return;
  StationaryBlock& st = period->ST;
  const BOOL editable = st.PEK == 0;
  for (int id : {IDC_STAC_PERMIT1, IDC_STAC_NUMBER1, IDC_STAC_DATE1, IDC_STAC_START1, IDC_STAC_END1, IDC_STAC_UNEVEN})
    GetDlgItem(id)->EnableWindow(editable);
  const bool on = m_Permit1.GetCheck() == BST_CHECKED;
  ShowControls(stac_dlg::kPermit1Fields, static_cast<int>(std::size(stac_dlg::kPermit1Fields)), on);
  m_Permit2.ShowWindow(on ? SW_SHOW : SW_HIDE);
  m_Uneven.ShowWindow(on ? SW_SHOW : SW_HIDE);
  if (on) {
    m_Uneven.SetCheck(st.NER != 0 ? BST_CHECKED : BST_UNCHECKED);
    st.R = 1;
    FillDateFromPicker(m_Date1, st.RD);
    FillDateFromPicker(m_Start1, st.RS);
    FillDateFromPicker(m_End1, st.RE);
    m_Number1.SetWindowText(st.RN);
    SetColumnWidths(STAC_COL_P, STAC_COL_M1, stac_dlg::kColumnWidth);
  } else {
    m_Uneven.SetCheck(BST_UNCHECKED);
    st.R = st.R2 = st.NER = 0;
    m_Permit2.SetCheck(BST_UNCHECKED);
    SetColumnWidths(STAC_COL_P, STAC_COL_M2, 0);
  }
  RepaintPermitBand();
  OnChkUneven();
  OnChkPermit2();
  if (GetFocus() == &m_Permit1) {
    PermitPeriodShares(*period);
    Recalc(-1);
  }
}

void CStacDlg::OnChkPermit2() {
  if (!period) return;
  StationaryBlock& st = period->ST;
  m_Permit2.EnableWindow(st.PEK == 0);
  const bool on = m_Permit2.GetCheck() == BST_CHECKED;
  ShowControls(stac_dlg::kPermit2Fields, static_cast<int>(std::size(stac_dlg::kPermit2Fields)), on);
  if (on) {
    st.R2 = 1;
    SetColumnWidths(STAC_COL_P2, STAC_COL_M2, stac_dlg::kColumnWidth);
    FillDateFromPicker(m_Date2, st.R2D);
    FillDateFromPicker(m_Start2, st.R2S);
    FillDateFromPicker(m_End2, st.R2E);
    m_Number2.SetWindowText(st.R2N);
  } else {
    SetColumnWidths(STAC_COL_P2, STAC_COL_M2, 0);
    st.R2 = 0;
  }
  RepaintPermitBand();
  if (GetFocus() == &m_Permit2) {
    PermitPeriodShares(*period);
    Recalc(-1);
  }
}

void CStacDlg::OnChkUneven() {
  if (!period) return;
  StationaryBlock& st = period->ST;
  if (GetFocus() == &m_Uneven) {
    st.NER = m_Uneven.GetCheck() == BST_CHECKED ? 1 : 0;
    PermitPeriodShares(*period);
    Recalc(-1);
  }
  for (int c : {STAC_COL_M1, STAC_COL_M2}) m_Grid.GetColumn(c)->SetReadOnly(st.NER == 0);
  m_Grid.InvalidateGrid();
}

void CStacDlg::OnChkPek() {
  if (!period) return;
  if (GetFocus() != &m_Pek) {
    OnChkPermit1();
    return;
  }
  SetPekMode(m_Pek.GetCheck() == BST_CHECKED);
}

void CStacDlg::SetPekMode(bool on) {
  if (!period) return;
  SetPekPermit(period->ST, period->Y, on);
  m_Pek.SetCheck(on ? BST_CHECKED : BST_UNCHECKED);
  m_Permit1.SetCheck(on ? BST_CHECKED : BST_UNCHECKED);
  m_Permit2.SetCheck(BST_UNCHECKED);
  OnChkPermit1();
  PermitPeriodShares(*period);
  Recalc(-1);
}

void CStacDlg::OnBtnMovePermit2To1() {
  if (!Editable()) return;
  if (AfxMessageBox("Перенести данные ПДВ #2 в #1?", MB_YESNO) != IDYES) return;
  MovePermit2To1(period->ST);
  m_Permit2.SetCheck(BST_UNCHECKED);
  OnChkPermit1();
  PermitPeriodShares(*period);
  Recalc(-1);
}

void CStacDlg::OnPermit1NumberChange() {
  if (!Editable() || GetFocus() != &m_Number1) return;
  m_Number1.GetWindowText(period->ST.RN);
  period->ST.RN.Trim();
  g_bDataChanged = 1;
}

void CStacDlg::OnPermit2NumberChange() {
  if (!Editable() || GetFocus() != &m_Number2) return;
  m_Number2.GetWindowText(period->ST.R2N);
  period->ST.R2N.Trim();
  g_bDataChanged = 1;
}

bool CStacDlg::TakePickedDate(CDateTimeCtrl& picker, CTime& date) {
  if (!Editable() || GetFocus() != &picker) return false;
  CTime picked;
  picker.GetTime(picked);
  date = DayOf(picked);
  g_bDataChanged = 1;
  return true;
}

void CStacDlg::PermitValidityChanged(CDateTimeCtrl& picker, CTime& date) {
  if (!TakePickedDate(picker, date)) return;
  PermitPeriodShares(*period);
  Recalc(-1);
  picker.SetFocus();
}

void CStacDlg::OnPermit1DateChange(NMHDR*, LRESULT* result) {
  *result = 0;
  if (period) TakePickedDate(m_Date1, period->ST.RD);
}

void CStacDlg::OnPermit2DateChange(NMHDR*, LRESULT* result) {
  *result = 0;
  if (period) TakePickedDate(m_Date2, period->ST.R2D);
}

void CStacDlg::OnPermit1StartChange(NMHDR*, LRESULT* result) {
  *result = 0;
  if (period) PermitValidityChanged(m_Start1, period->ST.RS);
}

void CStacDlg::OnPermit1EndChange(NMHDR*, LRESULT* result) {
  *result = 0;
  if (period) PermitValidityChanged(m_End1, period->ST.RE);
}

void CStacDlg::OnPermit2StartChange(NMHDR*, LRESULT* result) {
  *result = 0;
  if (period) PermitValidityChanged(m_Start2, period->ST.R2S);
}

void CStacDlg::OnPermit2EndChange(NMHDR*, LRESULT* result) {
  *result = 0;
  if (period) PermitValidityChanged(m_End2, period->ST.R2E);
}

void CStacDlg::OnBtnSave() {
  if (g_WorkspaceHost) g_WorkspaceHost->SaveData();
}

// ---- the operations menu ---------------------------------------------------------

void CStacDlg::OnBtnOperations() {
  TrackMenuAtButton(this, IDR_STAC_OPERATIONS, IDC_STAC_OPERATIONS);
}

void CStacDlg::OnDeleteAll() {
  if (!Editable() || AfxMessageBox("Удалить все данные?", MB_YESNO) != IDYES) return;
  period->ST.rows.clear();
  m_Grid.SetRowCount(0);
  Recalc(-1);
}

void CStacDlg::OnClearValues() {
  if (!Editable() || AfxMessageBox("Удалить введенные значения?", MB_YESNO) != IDYES) return;
  ClearStationaryValues(period->ST);
  Recalc(-1);
}

void CStacDlg::OnFillTotalFromPdv() {
  if (!Editable()) return;
  if (period->ST.rows.empty()) {
    AfxMessageBox("Данные отсутствуют.", MB_OK);
    return;
  }
  const int answer = AfxMessageBox(
      "Копирование значений колонки \"ПДВ\" в колонку \"Всего\".\n\nРазделить исходные значения на 4?\n\n\n"
      "Да - разделить\n\nНет - не делить\n\nОтмена - отменить опреацию",
      MB_YESNOCANCEL);
  if (answer == IDCANCEL) return;
  FillTotalFromPdv(period->ST, answer == IDYES);
  Recalc(-1);
}

void CStacDlg::OnRestoreSaved() {
  if (!Editable()) return;
  RestoreSavedSection(*period, 1, [this] { Refresh(); });
}

void CStacDlg::OnInventoryData() {
  if (m_bLocked) return;
  EnterpriseData& site = g_CurEnterpriseFile.OBJ;
  // The window works on a copy and brings back only kept changes.
  const int result = g_WorkspaceHost ? g_WorkspaceHost->OpenAirInventory(site, false, InventoryOpenYear(period)) : 0;
  if (result != kInventoryPaymentResult || !period) return;
  const int shown = g_WorkspaceHost->ShownAirInventoryYear();
  if (shown < 0 || shown >= static_cast<int>(site.INV.size())) return;
  bool add = false;
  if (!period->ST.rows.empty()) {
    const int answer = AfxMessageBox(
        "В разделе имеются данные.\nЗаменить их данными инвентаризации?\n\n\"ДА\" - заменить\n\n\"НЕТ\" - прибавить",
        MB_YESNOCANCEL);
    if (answer == IDCANCEL) return;
    if (answer == IDYES) m_Grid.SetRowCount(0);
    add = answer == IDNO;
  }
  TakeInventoryYear(*period, site.INV[static_cast<size_t>(shown)], add);
  m_Grid.SetRowCount(static_cast<int>(period->ST.rows.size()));
  if (!period->ST.rows.empty()) m_Grid.SetFocusCell(GridCell{STAC_COL_CODE, 0});
  Recalc(-1);
}

void CStacDlg::OnMergeSources() {
  if (!Editable()) return;
  StationaryBlock& st = period->ST;
  if (!st.rows.empty() &&
      AfxMessageBox("Объединить вещества из разных источников выброса? \n\n- Будет выполнено суммирование масс \n"
                    "одноименных веществ из различных источников!\n\nПродолжить?",
                    MB_YESNO) != IDYES)
    return;
  st.merge_by_substance();
  m_Grid.SetRowCount(static_cast<int>(st.rows.size()));
  OnChkPermit1();
  CheckPeriodCoefficients(*period);
  PermitPeriodShares(*period);
  Recalc(-1);
  if (!st.rows.empty()) m_Grid.SetFocusCell(GridCell{STAC_COL_CODE, 0});
}

// The plain list replaces the section's rows; a file that fails before its rows are read
// leaves them as they were.
void CStacDlg::OnLoadXls() {
  if (!Editable()) return;
  CFileDialog dialog(TRUE, "*.xls", "*.xls", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, "Перечень (*.xls)|*.xls||", this);
  if (dialog.DoModal() != IDOK) return;
  StationaryBlock& st = period->ST;
  if (!st.rows.empty() &&
      AfxMessageBox("Существующие данные раздела будут удалены!\n\nПродолжить?", MB_YESNO) != IDYES)
    return;
  SheetTable table;
  const SheetReadResult read = ReadFirstSheet(dialog.GetPathName(), table, kStationaryWorkbookLimits);
  if (read == SheetReadResult::kNoOffice) {
    AfxMessageBox("Ошибка запуска: Excel.");
    return;
  }
  std::vector<StationaryEmissionRow> rows;
  if (read != SheetReadResult::kRead || !ReadStationaryPlainList(table, rows)) {
    AfxMessageBox("НЕВЕРНЫЙ ФОРМАТ ФАЙЛА!\n\nФайл должен содержать первую строку с колонками Код, Выброс, ПДВ, ВСВ");
    return;
  }
  SayIfClipped(table, kStationaryWorkbookLimits);
  st.rows = std::move(rows);
  m_Grid.SetRowCount(static_cast<int>(st.rows.size()));
  Recalc(-1);
  if (CDlg_ReportPeriods* periods = OpenReportPeriodsPage()) periods->RefreshAfterImport();
  if (!st.rows.empty()) m_Grid.SetFocusCell(GridCell{1, 0});
}

// The calculation workbook: one object's rows, category, protected-territory flag, name
// and permit #1. Everything is read and asked first; the site changes in one step.
void CStacDlg::OnLoadXlsKsv() {
  if (!Editable()) return;
  CFileDialog dialog(TRUE, "*.xls", "*.xls", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, "Перечень (*.xls)|*.xls||", this);
  if (dialog.DoModal() != IDOK) return;
  SheetTable table;
  const SheetReadResult read = ReadFirstSheet(dialog.GetPathName(), table, kStationaryWorkbookLimits);
  if (read == SheetReadResult::kNoOffice) {
    AfxMessageBox("Ошибка запуска: Excel.");
    return;
  }
  if (read != SheetReadResult::kRead || !IsStationaryCalculationWorkbook(table)) {
    AfxMessageBox("НЕВЕРНЫЙ ФОРМАТ ФАЙЛА!\n\nНеобходим файл\n\nФайл должен содержать Ячейку S3: Установленные "
                  "выбросы(тонн) ВРВ");
    return;
  }
  SayIfClipped(table, kStationaryWorkbookLimits);
  const std::optional<PickedObject> picked = PickCalculationObject(this, table, "отличается от импортируемых!");
  if (!picked) return;
  StationaryCalculationImport imported = ReadCalculationObject(table, picked->code);
  TakePickedObject(*picked, imported.name);
  StationaryBlock& st = period->ST;
  st.R = imported.permit ? 1 : 0;
  st.R2 = 0;
  st.PEK = 0;
  st.NER = 1;
  if (!imported.RN.IsEmpty()) st.RN = imported.RN;
  st.RD = imported.RD;
  st.RS = imported.RS;
  st.RE = imported.RE;
  st.rows = std::move(imported.rows);
  period->UO = imported.UO;
  period->KT = imported.KT;
  if (imported.permit) m_Permit1.SetCheck(BST_CHECKED);
  m_Grid.SetRowCount(static_cast<int>(st.rows.size()));
  OnChkPermit1();
  CheckPeriodCoefficients(*period);
  Refresh();
  if (CDlg_ReportPeriods* periods = OpenReportPeriodsPage()) {
    periods->m_Category.SetCurSel(period->KT - 1);
    periods->RefreshAfterImport();
  }
  Recalc(-1);
  g_bDataChanged = 1;
  if (g_WorkspaceHost) g_WorkspaceHost->FormatPeriodText();
  if (!st.rows.empty()) m_Grid.SetFocusCell(GridCell{1, 0});
  RepaintPermitBand();
  ShowImportErrors(this, imported.errors);
}
