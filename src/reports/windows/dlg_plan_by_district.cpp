/*
 * Shows a district revenue plan in a virtual grid that keeps no cell text of its own: whenever the
 * grid asks for a cell, the answer is computed from m_Plan and m_nYear. Edits, added rows and
 * deletions go into m_Plan first, set its changed flag and then refresh the rows concerned; the
 * flag decides whether saving does anything and whether closing asks a question. Names and
 * calculated figures are renewed by RefreshRow, so a change of the year, the plan percent or the
 * report facts has to go through RefreshGrid. While the window is open, g_pDistrictPlanWnd points
 * to it.
 */
#include "reports/windows/dlg_plan_by_district.h"

#include <cstdlib>

#include "common/number_format.h"
#include "platform/sys/ctime.h"
#include "platform/ui_services.h"
#include "platform/win/control_factory.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "refbooks/coef_ref.h"
#include "refbooks/oktmo_spr.h"
#include "ui/dlg_number.h"
#include "ui/list_window.h"
#include "workspace/workspace_host.h"

namespace dlg_plan_by_district {

const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;

// The comma expression turns a registration call into an initialiser, so both registrations run
// during static initialisation, in this order, before a dialog can be built from the template that
// names the grid class.
const bool gridClassRegistered = (RegisterWindowClass("CVirtualGridCtrl"), true);
// Positions and sizes are in dialog units. The combo box height of 200 includes its dropped list.
// The percent field is read-only; its value is set through the button beside it.
const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_PLAN_BY_DISTRICT, "План исполнения по районам",
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 806, 300, "MS Sans Serif", 8,
    {
        {-1, "STATIC", "год", SS_LEFT, 4, 7, 14, 8},
        {IDC_PLAN_YEAR, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 20, 5, 40, 200},
        {IDC_PLAN_SET_PERCENT, "BUTTON", "План, % от факта", kButton, 70, 4, 72, 14},
        {IDC_PLAN_PERCENT, "EDIT", "", ES_RIGHT | ES_READONLY | ES_AUTOHSCROLL | WS_BORDER, 146, 5, 36, 12},
        {IDC_PLAN_REFRESH, "BUTTON", "Обновить", kButton, 192, 4, 56, 14},
        {IDC_PLAN_GRID, "CVirtualGridCtrl", "", WS_TABSTOP, 3, 22, 800, 254},
        {IDC_PLAN_ADD, "BUTTON", "Добавить", kButton, 3, 281, 64, 16},
        {IDC_PLAN_DELETE, "BUTTON", "Удалить", kButton, 71, 281, 64, 16},
        {IDC_PLAN_SAVE, "BUTTON", "Сохранить", kButton, 671, 281, 64, 16},
        {IDCANCEL, "BUTTON", "Выход", kButton, 739, 281, 64, 16},
    }});

// Indexed by period, so the order must match PeriodOf: 0 is the year, 1 to 4 the quarters.
const char* const kPeriods[] = {"Год", "I Кв", "II Кв", "III Кв", "IV Кв"};

// Returns the section it was given, so that a call can both find or add a section and keep it for
// further use.
GridHeaderSection* Caption(GridHeaderSection* section, const char* caption) {
  section->SetCaption(caption);
  section->SetAlignment(2);
  return section;
}

// The period (0 the year, 1 to 4 a quarter) of a column of a five-column group.
int PeriodOf(int column, int group) { return column - group; }
// The end is exclusive: the plan group starting at 7 takes columns 7 to 11. Column 9 is then
// period 9 - 7 = 2, the second quarter. PeriodOf gives a valid period only after this test has
// passed.
bool InGroup(int column, int group) { return column >= group && column < group + 5; }

}  // namespace dlg_plan_by_district

// The exit button has no entry here: IDCANCEL reaches the virtual OnCancel through CDialog.
BEGIN_MESSAGE_MAP(CDlg_PlanByDistrict, CDialog)
  ON_BN_CLICKED(IDC_PLAN_SAVE, &CDlg_PlanByDistrict::OnBtnSave)
  ON_CBN_SELCHANGE(IDC_PLAN_YEAR, &CDlg_PlanByDistrict::OnSelchangeYear)
  ON_BN_CLICKED(IDC_PLAN_ADD, &CDlg_PlanByDistrict::OnBtnAdd)
  ON_BN_CLICKED(IDC_PLAN_DELETE, &CDlg_PlanByDistrict::OnBtnDelete)
  ON_BN_CLICKED(IDC_PLAN_REFRESH, &CDlg_PlanByDistrict::OnBtnRefresh)
  ON_EN_CHANGE(IDC_PLAN_PERCENT, &CDlg_PlanByDistrict::OnChangePercent)
  ON_BN_CLICKED(IDC_PLAN_SET_PERCENT, &CDlg_PlanByDistrict::OnBtnPlanPercent)
  ON_NOTIFY(GRID_GETCELLTEXT, IDC_PLAN_GRID, &CDlg_PlanByDistrict::OnGridGetCellText)
  ON_NOTIFY(GRID_SETEDITTEXT, IDC_PLAN_GRID, &CDlg_PlanByDistrict::OnGridSetEditText)
  ON_NOTIFY(GRID_EDITCLOSEUP, IDC_PLAN_GRID, &CDlg_PlanByDistrict::OnGridEditCloseUp)
  ON_NOTIFY(GRID_EDITBUTTONCLICK, IDC_PLAN_GRID, &CDlg_PlanByDistrict::OnGridEditButton)
END_MESSAGE_MAP()

CDlg_PlanByDistrict::CDlg_PlanByDistrict(CWnd* parent) : CDialog(IDD_PLAN_BY_DISTRICT, parent) {}

// The pointer is cleared only if it still names this window, so destroying one window does not
// unregister another that has taken its place.
CDlg_PlanByDistrict::~CDlg_PlanByDistrict() {
  if (g_pDistrictPlanWnd == this) g_pDistrictPlanWnd = nullptr;
}

void CDlg_PlanByDistrict::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_PLAN_PERCENT, m_Percent);
  DDX_Control(dx, IDC_PLAN_REFRESH, m_btnRefresh);
  DDX_Control(dx, IDC_PLAN_SAVE, m_btnSave);
  DDX_Control(dx, IDCANCEL, m_btnExit);
  DDX_Control(dx, IDC_PLAN_DELETE, m_btnDelete);
  DDX_Control(dx, IDC_PLAN_ADD, m_btnAdd);
  DDX_Control(dx, IDC_PLAN_YEAR, m_Year);
  DDX_Control(dx, IDC_PLAN_GRID, m_Grid);
}

// The base call comes first because it runs DoDataExchange, which binds the control members used
// below. The plan must be loaded before ShowPercent and RefreshGrid read it.
BOOL CDlg_PlanByDistrict::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Plan.Load();
  ShowPercent();
  const struct {
    CThemeButton& button;
    UINT bitmap;
    COLORREF transparent;
  } pictures[] = {{m_btnSave, 191, RGB(255, 0, 255)},
                  {m_btnExit, 279, RGB(255, 255, 255)},
                  {m_btnAdd, 192, RGB(255, 255, 255)},
                  {m_btnDelete, 193, RGB(255, 255, 255)}};
  for (const auto& p : pictures) {
    p.button.SetStyle(CThemeButton::stylePush);
    p.button.SetBitmap(p.bitmap, p.transparent);
  }
  SetupGrid();
  // A year set by the caller before the window opens wins over the clock.
  m_nYear = m_nCurrentYear != 0 ? m_nCurrentYear : CTime::GetCurrentTime().GetYear();
  for (int year = 2000; year <= 2050; ++year) {
    CString text;
    text.Format("%d", year);
    m_Year.AddString(text);
  }
  // The list is filled from 2000 upwards without sorting, so the index is the year minus 2000:
  // 2024 is item 24. A year outside the list leaves nothing selected, but the grid still shows
  // m_nYear.
  m_Year.SetCurSel(m_nYear >= 2000 && m_nYear <= 2050 ? m_nYear - 2000 : -1);
  g_pDistrictPlanWnd = this;
  RefreshGrid();
  return TRUE;
}

// Builds 2 + 10 + 5 = 17 columns, which must agree with the kPlanCol constants. The header mirrors
// them: two plain sections, then three groups of five periods.
void CDlg_PlanByDistrict::SetupGrid() {
  using namespace dlg_plan_by_district;
  m_Grid.AddColumn("", 170, 0);
  m_Grid.AddColumn("", 90, 0);
  for (int k = 0; k < 10; ++k) m_Grid.AddColumn("", 70, 1);
  for (int k = 0; k < 5; ++k) m_Grid.AddColumn("", 45, 1);
  m_Grid.GetHeader()->SetSectionHeight(32);
  m_Grid.GetColumn(kPlanColCode)->SetEditStyle(GRID_EDIT_ELLIPSIS);
  // Facts (columns 2 to 6) and percentages (12 to 16) are closed to editing, which leaves the code
  // and the plan columns 7 to 11 for OnGridEditCloseUp to store.
  for (int k = 0; k < 5; ++k) {
    m_Grid.GetColumn(kPlanColFact + k)->SetReadOnly(TRUE);
    m_Grid.GetColumn(kPlanColPercent + k)->SetReadOnly(TRUE);
  }
  GridSectionList& top = m_Grid.GetHeader()->GetSections();
  Caption(top.GetAt(0), "Бюджетополучатель");
  Caption(top.GetAt(1), "ОКТМО");
  // These captions stand until UpdateCaptions replaces them with ones that name the year.
  const char* groups[] = {"Фактическое поступление", "План поступления", "Процент исполнения"};
  for (int g = 0; g < 3; ++g) {
    GridHeaderSection* group = Caption(top.GetAt(2 + g), groups[g]);
    for (const char* period : kPeriods) Caption(group->AddSection(), period);
  }
  m_Grid.GetHeader()->SynchronizeSections();
  m_Grid.SetAllowEdit(TRUE);
  m_Grid.SetFixedCount(1);
}

// Setting the text can itself raise EN_CHANGE; OnChangePercent ignores it unless the field has the
// focus.
void CDlg_PlanByDistrict::ShowPercent() { m_Percent.SetWindowText(FormatNumber(m_Plan.PR_PLAN)); }

// Needed whenever the number of rows, the year or the plan percent changes. The focus goes to the
// code cell of the first row, so the user's place in the grid is not kept; an empty plan gets no
// focus cell.
void CDlg_PlanByDistrict::RefreshGrid() {
  m_Grid.SetRowCount(0);
  m_Grid.SetRowCount(static_cast<int>(m_Plan.districts.size()));
  RefreshRows(-1);
  if (!m_Plan.districts.empty()) m_Grid.SetFocusCell(GridCell{kPlanColCode, 0});
  UpdateCaptions();
}

// -1 stands for all rows; another value is a single row, which RefreshRow skips if it is out of
// range.
void CDlg_PlanByDistrict::RefreshRows(int row) {
  if (row != -1) {
    RefreshRow(row);
    return;
  }
  for (int r = 0; r < static_cast<int>(m_Plan.districts.size()); ++r) RefreshRow(r);
}

// Renews what is derived from the code, the year and the plan percent. It also closes the cell
// editor and moves the focus to the grid, so it must not be called where typing should go on.
void CDlg_PlanByDistrict::RefreshRow(int row) {
  if (!IsPlanRow(row)) return;
  PlanDistrict& district = m_Plan.districts[static_cast<size_t>(row)];
  // A code that is not found keeps its row and its figures; only the displayed name becomes the
  // "не определено" text.
  const _OKTMO_REC found = OKTMO_SPR.FindMunicipality(district.M, false);
  district.name = found._stat != 0 ? PlanDisplayName(found.N) : CString("-- не определено");
  district.Recalc(m_nYear, m_Plan.PR_PLAN);
  m_Grid.SetEditMode(FALSE);
  m_Grid.TakeFocus();
  m_Grid.InvalidateGrid();
}

void CDlg_PlanByDistrict::UpdateCaptions() {
  GridSectionList& top = m_Grid.GetHeader()->GetSections();
  const char* formats[] = {"Фактическое поступление за %d год", "План поступления на %d год",
                           "Процент исполнения за %d год"};
  // The groups follow the two plain sections, hence the offset of 2. For 2024 the second one reads
  // "План поступления на 2024 год".
  for (int g = 0; g < 3 && 2 + g < top.GetCount(); ++g) {
    CString caption;
    caption.Format(formats[g], m_nYear);
    top.GetAt(2 + g)->SetCaption(caption);
  }
  m_Grid.InvalidateHeader();
}

void CDlg_PlanByDistrict::OnGridGetCellText(NMHDR* header, LRESULT* result) {
  using namespace dlg_plan_by_district;
  *result = 0;
  auto* record = reinterpret_cast<GridNotifyRecord*>(header);
  if (!IsPlanRow(record->row)) return;
  const PlanDistrict& district = m_Plan.districts[static_cast<size_t>(record->row)];
  const int column = record->column;
  // Text and colours are requested by separate mask bits, and one notification may carry both, so
  // the colour part below is tested independently.
  if (record->mask & GRID_MASK_TEXT) {
    if (column == kPlanColName)
      record->text = district.name;
    else if (column == kPlanColCode)
      record->text = district.M;
    else if (InGroup(column, kPlanColFact))
      record->text = FormatNumber(district.FactOf(m_nYear, PeriodOf(column, kPlanColFact)));
    else if (InGroup(column, kPlanColPlan))
      record->text = FormatNumber(district.PlanOf(m_nYear, PeriodOf(column, kPlanColPlan)));
    else if (InGroup(column, kPlanColPercent))
      record->text = FormatNumber(district.PercentOf(m_nYear, PeriodOf(column, kPlanColPercent)));
  }
  // Only the fact and percentage groups are coloured, both by the same period's ColourOf, so a
  // quarter's fact and percentage match. Other columns keep the background the grid has set.
  if (!(record->mask & GRID_MASK_COLORS) || !record->dc) return;
  if (InGroup(column, kPlanColFact))
    record->dc->SetBkColor(district.ColourOf(m_nYear, PeriodOf(column, kPlanColFact)));
  else if (InGroup(column, kPlanColPercent))
    record->dc->SetBkColor(district.ColourOf(m_nYear, PeriodOf(column, kPlanColPercent)));
}

// Only remembers the cell and its text. The plan is altered in OnGridEditCloseUp, once the editor
// closes on that same cell.
void CDlg_PlanByDistrict::OnGridSetEditText(NMHDR* header, LRESULT* result) {
  *result = 0;
  auto* record = reinterpret_cast<GridNotifyRecord*>(header);
  m_Applied = GridCell{record->column, record->row};
  m_AppliedText = record->text;
}

void CDlg_PlanByDistrict::OnGridEditCloseUp(NMHDR* header, LRESULT* result) {
  *result = 0;
  auto* record = reinterpret_cast<GridNotifyRecord*>(header);
  const GridCell cell{record->column, record->row};
  // Only the cell whose text was just applied; an editor closed otherwise stores nothing.
  if (!(cell == m_Applied)) return;
  // Forgotten before the row is refreshed, because RefreshRow ends edit mode again and the same
  // text must not be taken twice.
  m_Applied = GridCell{};
  if (!IsPlanRow(cell.row)) return;
  PlanDistrict& district = m_Plan.districts[static_cast<size_t>(cell.row)];
  bool changed = false;
  if (cell.column == kPlanColCode) {
    // Spaces are trimmed and short codes padded with leading zeros to five characters, so "701"
    // becomes "00701". The comparison comes after that, so retyping a code without its zeros does
    // not count as a change.
    CString code = m_AppliedText;
    code.Trim(' ');
    while (code.GetLength() < 5) code.Insert(0, '0');
    changed = code != district.M;
    if (changed) district.M = code;
  } else if (cell.column == kPlanColPlan) {
    changed = district.SetYearPlan(m_nYear, ParseMoney(m_AppliedText));
  } else if (cell.column > kPlanColPlan && cell.column < kPlanColPercent) {
    // The column offset is the quarter: column 10 gives 10 - 7 = 3. As with the year's plan, the
    // setter's result decides whether the plan is marked changed.
    changed = district.SetQuarterPlan(m_nYear, cell.column - kPlanColPlan, ParseMoney(m_AppliedText));
  }
  if (!changed) return;
  m_Plan.changed = true;
  RefreshRow(cell.row);
}

// Offers the municipalities of the default region. On false, code is left untouched, so callers
// can simply return.
bool CDlg_PlanByDistrict::PickMunicipality(CString& code) {
  const int16_t region = _KOEF_DEFAULT.d_okato_reg;
  if (OKTMO_SPR.FindSubjectIndex(region) < 0) return false;
  OKTMO_SPR._loadOktmoSpr(region);
  // The index is looked up again because loading the region may alter the list the first search
  // ran on.
  const int index = OKTMO_SPR.FindSubjectIndex(region);
  if (index < 0) return false;
  ListWindow list(this);
  for (const _RAION& raion : OKTMO_SPR[static_cast<size_t>(index)].raion_v)
    for (const _OKTMO_REC& municipality : raion.oktmo_v) {
      if (municipality.B == 0) continue;
      _ID_NAME_ITEM item;
      item.i = atoi(raion.M);
      item.ni = PlanDisplayName(municipality.N);
      // Codes are cut to eight characters, and this shortened form is what the caller receives and
      // stores.
      item.nr = municipality.M.Left(8);
      list.m_vItems.push_back(item);
    }
  if (list.DoModal() != IDOK || list.m_nChosen < 0 || list.m_nChosen >= static_cast<int>(list.m_vItems.size()))
    return false;
  code = list.m_vItems[static_cast<size_t>(list.m_nChosen)].nr;
  return true;
}

void CDlg_PlanByDistrict::OnGridEditButton(NMHDR* header, LRESULT* result) {
  *result = 0;
  auto* record = reinterpret_cast<GridNotifyRecord*>(header);
  const int row = record->row;
  if (record->column != kPlanColCode || !IsPlanRow(row)) return;
  // What was typed goes first, so that the editor does not bring it back over the choice.
  m_Grid.SetEditMode(FALSE);
  CString code;
  // The comparison is with the code as it stands after the editor closed, which may already be the
  // one just typed. Choosing the same code leaves the plan as it was.
  if (!PickMunicipality(code) || code == m_Plan.districts[static_cast<size_t>(row)].M) return;
  m_Plan.districts[static_cast<size_t>(row)].M = code;
  m_Plan.changed = true;
  RefreshRow(row);
}

void CDlg_PlanByDistrict::OnBtnAdd() {
  CString code;
  if (!PickMunicipality(code)) return;
  PlanDistrict district;
  district.M = code;
  m_Plan.districts.push_back(district);
  m_Plan.changed = true;
  const int last = static_cast<int>(m_Plan.districts.size()) - 1;
  // The grid must have the new row before the focus can go to it; RefreshRow then fills in the
  // name.
  m_Grid.SetRowCount(last + 1);
  m_Grid.SetFocusCell(GridCell{kPlanColCode, last});
  RefreshRow(last);
}

void CDlg_PlanByDistrict::OnBtnDelete() {
  const int row = m_Grid.GetCurRow();
  if (!IsPlanRow(row)) return;
  if (AfxMessageBox("Удалить бюджетополучателя?", MB_YESNO) != IDYES) return;
  m_Plan.districts.erase(m_Plan.districts.begin() + row);
  m_Grid.SetRowCount(static_cast<int>(m_Plan.districts.size()));
  // The selection moves to the row above: deleting row 3 selects row 2, and deleting row 0 stays
  // at 0. The remaining rows keep their calculated values, so a repaint is enough.
  m_Grid.SetCurRowValue(row > 0 ? row - 1 : 0);
  m_Grid.InvalidateGrid();
  m_Plan.changed = true;
}

// A failed save has said so and leaves the plan marked changed; a save shows the plan
// as the file then holds it, with what other workstations saved.
void CDlg_PlanByDistrict::OnBtnSave() {
  if (!m_Plan.changed || !m_Plan.Save()) return;
  ShowPercent();
  RefreshGrid();
}

// "Cancel" returns to the window, "No" drops the changed flag and closes, and "Yes" closes only
// after a successful save.
void CDlg_PlanByDistrict::OnCancel() {
  if (m_Plan.changed) {
    const int answer = AfxMessageBox("Данные изменены, сохранить?", MB_YESNOCANCEL);
    if (answer == IDCANCEL) return;
    if (answer == IDYES) {
      // A failed save has said so; the window stays so that the edits are not lost.
      if (!m_Plan.Save()) return;
    } else {
      m_Plan.changed = false;
    }
  }
  EndDialog(IDCANCEL);
}

// Changes the view only, so the plan is not marked changed. The year is read from the item's text,
// not from its index.
void CDlg_PlanByDistrict::OnSelchangeYear() {
  const int selected = m_Year.GetCurSel();
  if (selected < 0 || m_Year.GetCount() <= 1) return;
  CString text;
  m_Year.GetLBText(selected, text);
  m_nYear = atoi(text);
  RefreshGrid();
}

// Sends the selected year and the codes of all rows, then returns without a result; the facts
// arrive later through ReceiveReport. Without a workspace host nothing is sent.
void CDlg_PlanByDistrict::OnBtnRefresh() {
  _REP_FILTER request;
  request.req_no = 17;
  request.year = static_cast<uint16_t>(m_nYear);
  for (const PlanDistrict& district : m_Plan.districts) request.list_v.push_back(district.M);
  if (g_WorkspaceHost) g_WorkspaceHost->_REP_req(request);
}

void CDlg_PlanByDistrict::ApplyReportFacts(CReportBuilder builder) {
  m_Plan.ApplyReportFacts(builder);
  RefreshGrid();
}

void CDlg_PlanByDistrict::OnBtnPlanPercent() {
  CDlg_Number ask(this);
  ask.SetPrompt("Установка значения % планируемого поступления от факта.\n", 0, 1000);
  ask.SetInitialValue(static_cast<int>(m_Plan.PR_PLAN));
  // The dialog's result is the number itself: a negative one leaves the plan alone, while 0 is a
  // valid percent. The initial value loses its fraction, so with 12.5 stored the dialog starts at
  // 12, and accepting that stores 12.
  const int answer = static_cast<int>(ask.DoModal());
  if (answer < 0 || answer == m_Plan.PR_PLAN) return;
  m_Plan.PR_PLAN = answer;
  ShowPercent();
  RefreshGrid();
  m_Plan.changed = true;
}

void CDlg_PlanByDistrict::OnChangePercent() {
  // Without this test, text written by ShowPercent would be parsed back into the plan and mark it
  // changed.
  if (GetFocus() != &m_Percent) return;
  CString text;
  m_Percent.GetWindowText(text);
  text.Trim(' ');
  // atof expects a point, so "12,5" is read as 12.5; an empty field gives 0.
  text.Replace(',', '.');
  m_Plan.PR_PLAN = atof(text);
  RefreshGrid();
  m_Plan.changed = true;
}

// Returns when the window closes. The dialog lives on the stack, so its destructor has cleared
// g_pDistrictPlanWnd by then.
void RunPlanByDistrict(CWnd* parent) {
  CDlg_PlanByDistrict window(parent);
  window.DoModal();
}
