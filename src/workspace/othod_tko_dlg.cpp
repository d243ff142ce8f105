/*
 * Runs a child page that shows one waste block of the current period in a virtual grid, with
 * permit controls above and command buttons at the left. TkoPage adapts the dialog to the
 * workspace's page protocol. A page refresh looks up the current period, keeps a raw pointer to
 * it, fills the permit panel and sets the grid's row count; the grid then asks for each cell's
 * text by notification. Changes go straight into the period and end in RefreshRows, which writes
 * the totals into the periods list and marks the data changed. ForgetPeriod must drop the pointer
 * before the period it points to goes away.
 */
#include "workspace/othod_tko_dlg.h"

#include "calc/period_amounts.h"
#include "calc/permit_shares.h"
#include "common/global_state.h"
#include "common/number_format.h"
#include "model/enterprise_file.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "ui/picked_day.h"
#include "workspace/dlg_report_periods.h"
#include "workspace/page_rules.h"
#include "workspace/period_cells.h"
#include "workspace/waste_page_rules.h"
#include "workspace/workspace_host.h"

namespace othod_tko_dlg {

const DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;

// Registration runs as a static initializer, so the template is known before a page is built. The
// grid is not in the template; OnInitDialog creates it.
const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_PAGE_TKO, "", WS_CHILD, 0, 0, 686, 259, "MS Sans Serif", 8,
    {
        {IDC_TKO_PERMIT, "BUTTON", "#1 Лимит №", BS_AUTOCHECKBOX | WS_TABSTOP, 27, 2, 59, 12},
        {IDC_TKO_RN, "EDIT", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 87, 2, 43, 12},
        {IDC_TKO_FROM, "STATIC", "от", SS_RIGHT | SS_CENTERIMAGE, 132, 2, 12, 12},
        {IDC_TKO_RD, "SysDateTimePick32", "", WS_TABSTOP, 145, 2, 56, 12},
        {IDC_TKO_VALID, "STATIC", "срок действия с", SS_RIGHT | SS_CENTERIMAGE, 203, 2, 65, 12},
        {IDC_TKO_RS, "SysDateTimePick32", "", WS_TABSTOP, 269, 2, 56, 12},
        {IDC_TKO_TO, "STATIC", "до", SS_RIGHT | SS_CENTERIMAGE, 327, 2, 12, 12},
        {IDC_TKO_RE, "SysDateTimePick32", "", WS_TABSTOP, 341, 2, 56, 12},
        {IDC_TKO_ADD, "BUTTON", "", kPush, 0, 48, 24, 24},
        {IDC_TKO_DELETE, "BUTTON", "", kPush, 0, 87, 24, 24},
        {IDC_TKO_SAVE, "BUTTON", "", kPush, 0, 214, 24, 24},
    }});

const int kTkoGridX = 27, kTkoGridY = 32, kTkoGridWidth = 321, kTkoGridHeight = 211;
// These are shown or hidden by the permit checkbox. The checkbox itself is left out, since it must
// stay visible to be ticked again.
const int kTkoPermitFields[] = {IDC_TKO_RN, IDC_TKO_RD, IDC_TKO_RS, IDC_TKO_RE, IDC_TKO_FROM, IDC_TKO_TO, IDC_TKO_VALID};
// These are enabled or disabled by the lock. The checkbox belongs here, because toggling it
// changes the period.
const int kTkoPanel[] = {IDC_TKO_PERMIT, IDC_TKO_RN, IDC_TKO_RD, IDC_TKO_RS, IDC_TKO_RE};
const int kTkoButtons[] = {IDC_TKO_ADD, IDC_TKO_DELETE, IDC_TKO_SAVE};

// Compares window handles rather than objects. The test for a null handle keeps two controls
// without windows from counting as equal.
bool FocusIsOn(const CWnd& control) {
  const CWnd* focus = CWnd::GetFocus();
  return focus && focus->GetSafeHwnd() && focus->GetSafeHwnd() == control.GetSafeHwnd();
}

// A zero time stands for no stored date; the picker then keeps the date it already shows.
void ShowPickerDate(CDateTimeCtrl& picker, const CTime& date) {
  if (date.GetTime() != 0) picker.SetTime(date);
}

class TkoPage : public WorkspacePage {
 public:
  explicit TkoPage(CWnd* parent) : dialog_(parent) { dialog_.Create(IDD_PAGE_TKO, parent); }
  CWnd* PageWindow() override { return dialog_.GetSafeHwnd() ? &dialog_ : nullptr; }
  void RefreshPage() override { dialog_.UpdatePage(); }
  void LockPage(int lock) override { dialog_.SetPageLock(lock != 0); }
  void FitPage(const CRect& area) override { dialog_.MovePage(area.left, area.top, area.right, area.bottom); }
  void ForgetPeriod() override { dialog_.ForgetPeriod(); }
  // Unlike RefreshPage, this path has no KeepDataChangedFlag around it, so a recalculation that
  // reaches the periods list marks the data changed.
  void RecalcRows() override { dialog_.RefreshRows(-1); }

 private:
  COthodTkoDlg dialog_;
};

}  // namespace othod_tko_dlg

using namespace othod_tko_dlg;

std::unique_ptr<WorkspacePage> MakeTkoPage(CWnd* parent) { return std::make_unique<TkoPage>(parent); }

// The control numbers are also used by the waste page. They don't clash, because notifications and
// GetDlgItem work within one parent window.
BEGIN_MESSAGE_MAP(COthodTkoDlg, CChildPageDlg)
  ON_NOTIFY(GRID_GETCELLTEXT, IDC_TKO_GRID, &COthodTkoDlg::OnGetCellText)
  ON_NOTIFY(GRID_SETEDITTEXT, IDC_TKO_GRID, &COthodTkoDlg::OnSetEditText)
  ON_NOTIFY(GRID_EDITBUTTONCLICK, IDC_TKO_GRID, &COthodTkoDlg::OnGridIgnored)
  ON_NOTIFY(GRID_EDITCLOSEUP, IDC_TKO_GRID, &COthodTkoDlg::OnGridIgnored)
  ON_NOTIFY(GRID_FOCUSCELLCHANGED, IDC_TKO_GRID, &COthodTkoDlg::OnGridIgnored)
  ON_BN_CLICKED(IDC_TKO_ADD, &COthodTkoDlg::OnAdd)
  ON_BN_CLICKED(IDC_TKO_DELETE, &COthodTkoDlg::OnDelete)
  ON_BN_CLICKED(IDC_TKO_SAVE, &COthodTkoDlg::OnSave)
  ON_BN_CLICKED(IDC_TKO_PERMIT, &COthodTkoDlg::UpdatePermitPanel)
END_MESSAGE_MAP()

COthodTkoDlg::COthodTkoDlg(CWnd* parent) : CChildPageDlg(IDD_PAGE_TKO, parent), m_RefBook(nullptr) {}

void COthodTkoDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_TKO_PERMIT, m_Permit);
  DDX_Control(dx, IDC_TKO_RN, m_RN);
  DDX_Control(dx, IDC_TKO_RD, m_RD);
  DDX_Control(dx, IDC_TKO_RS, m_RS);
  DDX_Control(dx, IDC_TKO_RE, m_RE);
  DDX_Control(dx, IDC_TKO_ADD, m_Add);
  DDX_Control(dx, IDC_TKO_DELETE, m_Delete);
  DDX_Control(dx, IDC_TKO_SAVE, m_Save);
}

BOOL COthodTkoDlg::OnInitDialog() {
  CChildPageDlg::OnInitDialog();
  m_pPeriod = nullptr;
  const struct {
    CThemeButton* button;
    UINT bitmap;
    COLORREF transparent;
  } buttons[] = {{&m_Delete, 193, 0xFFFFFF}, {&m_Add, 192, 0xFFFFFF}, {&m_Save, 191, 0xFF00FF}};
  for (const auto& b : buttons) {
    b.button->SetStyle(CThemeButton::stylePush);
    b.button->SetBitmap(b.bitmap, b.transparent);
    b.button->SetLook(CThemeButton::lookBitmap);
  }
  const CTime low(1990, 1, 1, 0, 0, 0), high(2038, 1, 1, 0, 0, 0);
  for (CDateTimeCtrl* picker : {&m_RD, &m_RS, &m_RE}) picker->SetRange(&low, &high);
  const DialogBaseUnits units = GetDialogBaseUnits("MS Sans Serif", 8);
  m_Grid.Create(DialogUnitsToPixels(units, kTkoGridX, kTkoGridY, kTkoGridWidth, kTkoGridHeight), this, IDC_TKO_GRID);
  const struct {
    const char* caption;
    int width;
  } columns[] = {{"#", 26}, {"Наименование отхода", 170}, {"Код ФККО", 100}, {"Кл", 26}};
  for (const auto& c : columns) m_Grid.AddColumn("", c.width, 0);
  m_Grid.GetHeader()->SetSectionHeight(32);
  // Read-only columns keep typing out even while the grid as a whole allows editing, which
  // SetPageLock switches on and off.
  for (int c = 0; c < 4; ++c) m_Grid.GetColumn(c)->SetReadOnly(TRUE);
  m_Grid.GetColumn(2)->SetEditStyle(GRID_EDIT_ELLIPSIS);
  m_Grid.GetHeader()->SynchronizeSections();
  GridSectionList& sections = m_Grid.GetHeader()->GetSections();
  for (int c = 0; c < 4 && c < sections.GetCount(); ++c) {
    sections.GetAt(c)->SetCaption(columns[c].caption);
    sections.GetAt(c)->SetAlignment(2);
  }
  m_Grid.SetAllowEdit(TRUE);
  return TRUE;
}

void COthodTkoDlg::UpdatePage() {
  const KeepDataChangedFlag unchanged;  // a refresh is no change by the user
  UpdatePageContents();
}

void COthodTkoDlg::UpdatePageContents() {
  // Emptied first, so the grid has no rows to ask for while the period pointer changes, and stays
  // empty when there is no current period.
  m_Grid.SetRowCount(0);
  m_pPeriod = CurrentPeriod(g_CurEnterpriseFile.OBJ, g_CurPeriodIndex);
  if (!m_pPeriod) return;
  const WasteBlock& block = m_pPeriod->TKO;
  ShowPickerDate(m_RD, block.RD);
  ShowPickerDate(m_RS, block.RS);
  ShowPickerDate(m_RE, block.RE);
  m_RN.SetWindowText(block.RN);
  // Must come before UpdatePermitPanel, which reads the checkbox back and writes its state into
  // the block; a stale check mark would overwrite the new period's flag.
  m_Permit.SetCheck(block.R ? 1 : 0);
  UpdatePermitPanel();
  m_Grid.SetRowCount(static_cast<int>(block.rows.size()));
  RefreshRows(-1);
  if (!block.rows.empty()) m_Grid.SetFocusCell(GridCell{1, 0});
}

// Serves both as the checkbox's click handler and as a step of the page refresh. Enabling comes
// before the period test, so the lock also holds on a page with no period.
void COthodTkoDlg::UpdatePermitPanel() {
  for (int id : kTkoPanel)
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(!m_bLocked);
  if (!m_pPeriod) return;
  WasteBlock& block = m_pPeriod->TKO;
  const bool on = m_Permit.GetCheck() == BST_CHECKED;
  for (int id : kTkoPermitFields)
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(on ? SW_SHOW : SW_HIDE);
  if (on) {
    block.R = 1;
    TakePickedDayIfEmpty(m_RD, block.RD);
    TakePickedDayIfEmpty(m_RS, block.RS);
    TakePickedDayIfEmpty(m_RE, block.RE);
    ShowPickerDate(m_RD, block.RD);
    ShowPickerDate(m_RS, block.RS);
    ShowPickerDate(m_RE, block.RE);
    m_RN.SetWindowText(block.RN);
  } else {
    block.R = 0;
  }
  CRect band;
  GetClientRect(&band);
  // The strip holding the permit controls is 50 pixels high, ending where MovePage puts the top of
  // the grid.
  band.bottom = band.top + 50;
  InvalidateRect(&band);
  // Focus tells a click from a refresh: clicking the checkbox gives it the focus, so only then are
  // the permit shares recalculated here. A refresh made while the checkbox has the focus
  // recalculates them too.
  if (!FocusIsOn(m_Permit)) return;
  PermitPeriodShares(*m_pPeriod);
  RefreshRows(-1);
}

// The row argument is ignored, and the whole grid is repainted. With no period, or with the
// periods list absent or empty, it returns before repainting or setting the change flag.
void COthodTkoDlg::RefreshRows(int) {
  CDlg_ReportPeriods* periods = OpenReportPeriodsPage();
  if (!m_pPeriod || !periods || !periods->m_List.GetSafeHwnd() || periods->m_List.GetItemCount() == 0) return;
  m_Grid.InvalidateGrid();
  CListCtrl& list = periods->m_List;
  // A line outside the list is not there to be written.
  if (g_CurPeriodIndex >= 0 && g_CurPeriodIndex < list.GetItemCount()) {
    const PeriodData& period = *m_pPeriod;
    list.SetItemText(g_CurPeriodIndex, kColTko, FormatMoney(period.TKO.line_sum(0, 0)));
    list.SetItemText(g_CurPeriodIndex, kColTotal, FormatMoney(PeriodLineAmount(period, false, 0, 0)));
    list.SetItemText(g_CurPeriodIndex, kColCorrection, FormatMoney(PeriodLineAmount(period, false, 0, 2)));
    list.SetItemText(g_CurPeriodIndex, kColPayable, FormatMoney(PeriodLineAmount(period, false, 0, 1)));
  }
  g_bDataChanged = 1;
  m_Grid.Invalidate();
}

void COthodTkoDlg::MovePage(int left, int top, int right, int bottom) {
  if (!GetSafeHwnd()) return;
  MoveWindow(left, top, right - left, bottom - top);
  CRect client;
  GetClientRect(&client);
  // Leaves 40 pixels at the left for the buttons, 50 above for the permit and 25 below. A 700 by
  // 400 client area gives a grid of 660 by 325, ending at x 700 and y 375.
  m_Grid.MoveWindow(40, 50, client.Width() - 40, client.Height() - 75);
  m_Grid.UpdateScrollRange();
  m_Grid.UpdateVisibleArea();
}

void COthodTkoDlg::SetPageLock(bool locked) {
  // Remembered because UpdatePermitPanel enables the panel anew on each call, and OnAdd tests it
  // as well.
  m_bLocked = locked;
  for (int id : kTkoButtons)
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(locked ? SW_HIDE : SW_SHOW);
  m_Grid.SetAllowEdit(!locked);
  for (int id : kTkoPanel)
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(!locked);
}

void COthodTkoDlg::ForgetPeriod() {
  m_pPeriod = nullptr;
  m_Grid.SetRowCount(0);
}

void COthodTkoDlg::OnGetCellText(NMHDR* header, LRESULT* result) {
  *result = 0;
  // The cast relies on the grid's record starting with the NMHDR that the notification passes.
  auto* record = reinterpret_cast<GridNotifyRecord*>(header);
  if (!m_pPeriod || !(record->mask & GRID_MASK_TEXT)) return;
  record->text = TkoCellText(m_pPeriod->TKO, record->row, record->column);
}

void COthodTkoDlg::OnSetEditText(NMHDR*, LRESULT* result) { *result = 0; }

void COthodTkoDlg::OnGridIgnored(NMHDR*, LRESULT* result) { *result = 0; }

void COthodTkoDlg::OnAdd() {
  // The lock is checked here too: a locked period takes no rows whatever the buttons show.
  if (m_bLocked) {
    AfxMessageBox("Период заблокирован.\nИзменение запрещено!");
    return;
  }
  WasteRow row;
  row.clear();
  m_RefBook.m_nMode = REFBOOK_WASTE;
  // The catalogue gets the address of this local row, which stays valid because DoModal returns
  // before the function ends.
  m_RefBook.transferStruct = reinterpret_cast<DWORD_PTR>(&row);
  // The period is tested after the dialog, since messages handled while it is open may have led to
  // ForgetPeriod.
  if (m_RefBook.DoModal() != 1 || !m_pPeriod) return;
  std::vector<WasteRow>& rows = m_pPeriod->TKO.rows;
  const int same = FindWasteCode(rows, row.F4);
  if (same >= 0) {
    // A repeated code is allowed once confirmed. The found index counts from 0 and the message
    // from 1, so index 2 is shown as position 3.
    CString question;
    question.Format("Такой отход уже имеется в списке!\n- позиция %d\n\nДобавить новую строку?", same + 1);
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  }
  rows.push_back(row);
  const int n = static_cast<int>(rows.size());
  // The row count grows before the focus moves, as the new last row, n - 1, doesn't exist in the
  // grid until then.
  m_Grid.SetRowCount(n);
  m_Grid.SetFocusCell(GridCell{1, n - 1});
  RefreshRows(-1);
}

void COthodTkoDlg::OnDelete() { m_Grid.GetCurRow(); }

void COthodTkoDlg::OnSave() {
  // A failed save has said so and leaves the page marked changed.
  if (g_WorkspaceHost) (void)g_WorkspaceHost->SaveData();
}
