/*
 * Shows the fuels and the vehicle kinds in two lists and works out an amount of fuel, either typed
 * in tonnes or litres or computed as norm times number of vehicles. Selections, the count field
 * and the calculation box lead to Recalculate, which refreshes the dependent fields; typing in
 * tonnes or litres converts one into the other directly. With a caller's FuelChoice in `p_choice`,
 * edits go into that record as they are made, and confirming completes it. `p_choice` and
 * `_picker` have to be set before the window is created, because OnInitDialog reads them.
 * Confirmation is posted as WM_REF_CHOSEN and handled in OnRefChosen, which ends the parent
 * dialog.
 */
#include "refbooks/pages/sprav_topl_dlg.h"

#include <algorithm>
#include <cstdlib>

#include "common/number_format.h"
#include "platform/string_resources.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "refbooks/fuels.h"
#include "refbooks/pages/ref_page_support.h"
#include "refbooks/ref_lookups.h"
#include "ui/ref_book_host_dlg.h"

namespace sprav_topl_dlg {

const DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP;
// There is no ES_NUMBER here because tonnes and litres take decimals; the count field adds it for
// itself.
const DWORD kNumber = WS_BORDER | WS_TABSTOP | ES_CENTER | ES_AUTOHSCROLL;
const DWORD kShown = WS_BORDER | ES_CENTER | ES_NUMBER | ES_READONLY;

// Registration happens during static initialisation, before a page can be constructed with just
// the template's number.
const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_SPRAV_TOPL, "", WS_CHILD | DS_SETFONT, 0, 0, 493, 315, "MS Sans Serif", 8,
    {
        {IDC_TOPL_FUELS, "SysListView32", "", kList, 22, 2, 282, 67},
        {IDC_TOPL_UNIT, "STATIC", "т/кв", SS_CENTER, 318, 12, 70, 8},
        {IDC_TOPL_TONNES, "EDIT", "", kNumber, 318, 22, 70, 12},
        {IDC_TOPL_LITRES_UNIT, "STATIC", "литров/кв", SS_CENTER, 396, 12, 70, 8},
        {IDC_TOPL_LITRES, "EDIT", "", kNumber, 396, 22, 70, 12},
        {-1, "STATIC", "ЗАПОЛНЯЕТСЯ ТОЛЬКО ДЛЯ РАСЧЕТА РАСХОДА ТОПЛИВА (В СЛУЧАЕ ОТСУТСТВИЯ УЧЕТА):", SS_LEFT, 22, 74,
         400, 8},
        {IDC_TOPL_CALC, "BUTTON", "Расчет расхода топлива", BS_AUTOCHECKBOX | WS_TABSTOP, 22, 86, 102, 12},
        {-1, "STATIC", "Количество т/с выбранной категории:", SS_RIGHT, 126, 88, 152, 8},
        {IDC_TOPL_COUNT, "EDIT", "", kNumber | ES_NUMBER, 280, 86, 30, 12},
        {-1, "STATIC", "т/год:", SS_RIGHT, 312, 88, 24, 8},
        {IDC_TOPL_PER_YEAR, "EDIT", "", kShown, 338, 86, 50, 12},
        {-1, "STATIC", "т/кв.:", SS_RIGHT, 390, 88, 24, 8},
        {IDC_TOPL_PER_QUARTER, "EDIT", "", kShown, 416, 86, 50, 12},
        {IDC_TOPL_VEHICLES, "SysListView32", "", kList, 22, 102, 409, 200},
        {IDOK, "BUTTON", "", BS_PUSHBUTTON | WS_TABSTOP, 1, 298, 18, 16},
    }});

// Leaves the cell blank for a vehicle kind that has no norm for a fuel, instead of showing 0.
CString NumberOrEmpty(double value) { return value != 0.0 ? FormatNumber(value) : CString(); }

// Empty text gives 0, which the callers take as "no count entered".
int ReadCount(const CWnd& edit) {
  CString text;
  edit.GetWindowText(text);
  return std::atoi(text);
}

}  // namespace sprav_topl_dlg

// SetWindowText on these single-line edits raises EN_CHANGE as well. The tonnes and litres
// handlers therefore act only while their own field has the focus; otherwise the two fields would
// keep rewriting each other.
BEGIN_MESSAGE_MAP(CSpravToplDlg, CChildPageDlg)
  ON_EN_CHANGE(IDC_TOPL_COUNT, &CSpravToplDlg::Recalculate)
  ON_BN_CLICKED(IDC_TOPL_CALC, &CSpravToplDlg::OnCalcCheck)
  ON_EN_CHANGE(IDC_TOPL_LITRES, &CSpravToplDlg::OnLitresChange)
  ON_EN_CHANGE(IDC_TOPL_TONNES, &CSpravToplDlg::OnTonnesChange)
  ON_NOTIFY(SLN_SELECT, IDC_TOPL_FUELS, &CSpravToplDlg::OnSelectFuel)
  ON_NOTIFY(SLN_SELECT, IDC_TOPL_VEHICLES, &CSpravToplDlg::OnSelectVehicle)
  ON_MESSAGE(WM_REF_CHOSEN, &CSpravToplDlg::OnRefChosen)
END_MESSAGE_MAP()

CSpravToplDlg::CSpravToplDlg() : CChildPageDlg(IDD_SPRAV_TOPL, nullptr) {}

void CSpravToplDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_TOPL_TONNES, m_tonnes);
  DDX_Control(dx, IDC_TOPL_LITRES, m_litres);
  DDX_Control(dx, IDC_TOPL_COUNT, m_count);
  DDX_Control(dx, IDC_TOPL_CALC, m_calcBox);
  DDX_Control(dx, IDOK, m_ok);
  DDX_Control(dx, IDC_TOPL_FUELS, m_fuels);
  DDX_Control(dx, IDC_TOPL_VEHICLES, m_vehicles);
}

BOOL CSpravToplDlg::OnInitDialog() {
  CChildPageDlg::OnInitDialog();
  CreateStateImages(m_images);
  for (CSelListCtrl* list : {&m_fuels, &m_vehicles}) SetUpStateList(*list, m_images);
  CRect client;
  m_fuels.GetClientRect(&client);
  m_fuels.InsertColumn(0, "#", LVCFMT_LEFT, 30);
  // The other columns take 30 + 70 + 55 + 48 + 48 = 251, so 18 pixels of the width stay free.
  // Below, 40 + 5 * 55 = 315 leaves 19. Changing a column width means changing these constants
  // too.
  m_fuels.InsertColumn(1, "Вид топлива", LVCFMT_LEFT, client.Width() - 269);
  m_fuels.InsertColumn(2, "Ед. изм.", LVCFMT_LEFT, 70);
  m_fuels.InsertColumn(3, "т/м3", LVCFMT_LEFT, 55);
  m_fuels.InsertColumn(4, "Плата", LVCFMT_LEFT, 48);
  m_fuels.InsertColumn(5, "Год", LVCFMT_LEFT, 48);
  m_vehicles.GetClientRect(&client);
  m_vehicles.InsertColumn(0, "#", LVCFMT_LEFT, 40);
  m_vehicles.InsertColumn(1, "Транспортное средство", LVCFMT_LEFT, client.Width() - 334);
  // The order has to match `norms` in FillLists, which puts n_1 to n_5 into columns 2 to 6.
  const char* fuels[] = {"Бензин", "Диз.т.", "Керосин", "СПГ", "СНГ"};
  for (int i = 0; i < 5; ++i) m_vehicles.InsertColumn(2 + i, fuels[i], LVCFMT_LEFT, 55);
  SetUpConfirmButton(m_ok, _picker);
  FillLists();
  Recalculate();
  return TRUE;
}

void CSpravToplDlg::FillLists() {
  using namespace sprav_topl_dlg;
  // The number column is hidden by zero width, not removed, since SelectedInd reads the number
  // from its text. A second fill adds a width of 0 and so changes nothing.
  if (_picker) {
    for (CSelListCtrl* list : {&m_fuels, &m_vehicles}) {
      list->SetColumnWidth(1, list->GetColumnWidth(1) + list->GetColumnWidth(0));
      list->SetColumnWidth(0, 0);
    }
  }
  m_fuels.DeleteAllItems();
  // Rows are appended in table order, so an index from IndexOfFuel can be used directly as a row
  // number further down.
  for (const FuelRef& fuel : topl_v) {
    InsertStateRow(m_fuels, IntText(fuel.ind), 1);
    const int row = m_fuels.GetItemCount() - 1;
    m_fuels.SetItemText(row, 1, fuel.name);
    m_fuels.SetItemText(row, 2, fuel.ed_izm);
    m_fuels.SetItemText(row, 3, FormatNumber(fuel.p));
    m_fuels.SetItemText(row, 4, FormatNumber(fuel.norm_pl));
    m_fuels.SetItemText(row, 5, IntText(fuel.year));
  }
  if (!topl_v.empty()) m_fuels.SelectItem(0);
  m_vehicles.DeleteAllItems();
  for (const VehicleKindRef& kind : topl_ts_v) {
    InsertStateRow(m_vehicles, IntText(kind.ind), 1);
    const int row = m_vehicles.GetItemCount() - 1;
    m_vehicles.SetItemText(row, 1, kind.name);
    const double norms[] = {kind.n_1, kind.n_2, kind.n_3, kind.n_4, kind.n_5};
    for (int i = 0; i < 5; ++i) m_vehicles.SetItemText(row, 2 + i, NumberOrEmpty(norms[i]));
  }
  if (!topl_ts_v.empty()) m_vehicles.SelectItem(0);
  if (!p_choice) {
    m_count.SetWindowText("1");
  } else {
    // A number not found in the book gives a negative index, and the first row stays selected.
    const int fuel = IndexOfFuel(p_choice->fuel);
    if (fuel >= 0) m_fuels.SelectItem(fuel);
    const int vehicle = IndexOfVehicleType(p_choice->vehicle);
    if (vehicle >= 0) m_vehicles.SelectItem(vehicle);
    if (p_choice->calculated != 0) m_calcBox.SetCheck(BST_CHECKED);
    m_count.SetWindowText(IntText(p_choice->count));
    m_tonnes.SetWindowText(FormatNumber(p_choice->amount));
  }
  // SetCheck sends no click notification, so the mode has to be applied by hand here.
  OnCalcCheck();
}

// Switches between computed and typed amounts. Leaving the computed mode clears the two totals but
// keeps the tonnes text, which becomes editable.
void CSpravToplDlg::OnCalcCheck() {
  if (m_calcBox.GetCheck() == BST_CHECKED) {
    _calc = true;
    // The focus has to be on the count before Recalculate runs, because only then does it store
    // the count in the record.
    m_count.SetFocus();
    if (sprav_topl_dlg::ReadCount(m_count) == 0) {
      int count = 1;
      if (p_choice) {
        // The record's count is raised to at least 1: a stored 0 becomes 1, a stored 5 stays 5.
        p_choice->count = std::max<int16_t>(p_choice->count, 1);
        count = p_choice->count;
      }
      m_count.SetWindowText(IntText(count));
    }
    Recalculate();
    m_litres.SetReadOnly(TRUE);
    m_tonnes.SetReadOnly(TRUE);
    return;
  }
  SetDlgItemText(IDC_TOPL_PER_QUARTER, "");
  SetDlgItemText(IDC_TOPL_PER_YEAR, "");
  m_calcBox.SetFocus();
  _calc = false;
  m_litres.SetReadOnly(FALSE);
  m_tonnes.SetReadOnly(FALSE);
}

// State image 1 is the unmarked row and 2 the marked one. The old mark is cleared first, so
// choosing the same row again still leaves it marked; a negative `marked` means there is none yet.
void CSpravToplDlg::MoveMark(CSelListCtrl& list, int& marked, int newRow) {
  if (newRow == -1) return;
  if (marked >= 0) list.SetItemState(marked, INDEXTOSTATEIMAGEMASK(1), LVIS_STATEIMAGEMASK);
  list.SetItemState(newRow, INDEXTOSTATEIMAGEMASK(2), LVIS_STATEIMAGEMASK);
  marked = newRow;
}

// The notification comes before the list selects the row: it is marked and taken now.
void CSpravToplDlg::OnSelectFuel(NMHDR* header, LRESULT* result) {
  *result = 0;
  const int row = reinterpret_cast<SelListNotify*>(header)->newRow;
  if (row == -1) return;
  MoveMark(m_fuels, m_fuelRow, row);
  // Recalculate finds the fuel through GetSelected, so without this it would compute with the row
  // being left.
  m_fuels.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  Recalculate();
}

void CSpravToplDlg::OnSelectVehicle(NMHDR* header, LRESULT* result) {
  *result = 0;
  const int row = reinterpret_cast<SelListNotify*>(header)->newRow;
  if (row == -1) return;
  MoveMark(m_vehicles, m_vehicleRow, row);
  m_vehicles.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  Recalculate();
}

// Returns the book's own number, not the row: with fuels numbered 1, 2, 4 the third row gives 4.
// Without a selection it returns 0.
int CSpravToplDlg::SelectedInd(const CSelListCtrl& list) const {
  const int row = list.GetSelected();
  return row < 0 ? 0 : std::atoi(list.GetItemText(row, 0));
}

// On false `density` is left untouched. True can still come with a density of 0, which ShowLitres
// handles by emptying the field.
bool CSpravToplDlg::SelectedDensity(double& density) const {
  const int fuel = IndexOfFuel(SelectedInd(m_fuels));
  if (fuel < 0) return false;
  density = topl_v[static_cast<size_t>(fuel)].p;
  return true;
}

// Density is in t/m3, which equals kg per litre: 1.5 t at 0.75 gives 1.5 * 1000 / 0.75 = 2000
// litres.
void CSpravToplDlg::ShowLitres(double tonnes, double density) {
  // Litres to three decimals: the whole number fits the field.
  m_litres.SetWindowText(density != 0.0 ? FormatNumber(RoundDecimals(tonnes * 1000.0 / density, 3)) : CString());
}

void CSpravToplDlg::Recalculate() {
  int count = sprav_topl_dlg::ReadCount(m_count);
  // The focus tells typing by the user from text set by the program; only typing may change the
  // record or the refusal. When a kept count of 3 is erased, the sums go on with 3 while the
  // refusal stands.
  if (GetFocus() == &m_count) {
    if (count == 0) {
      // The count kept computes meanwhile.
      count = p_choice ? p_choice->count : 1;
      m_refused.Refuse(IDC_TOPL_COUNT, kRefBadValue, IntText(count));
    } else {
      m_refused.Accept(IDC_TOPL_COUNT);
    }
    if (p_choice) p_choice->count = static_cast<int16_t>(count);
  }
  const int fuel = SelectedInd(m_fuels), vehicle = SelectedInd(m_vehicles);
  if (_calc) {
    // The norm is per vehicle and year: 1.2 for 3 vehicles gives 3.6 a year and 0.9 a quarter. The
    // tonnes field takes whichever fits the period.
    const double perYear = VehicleTypeNorm(fuel, vehicle) * count;
    SetDlgItemText(IDC_TOPL_PER_YEAR, FormatNumber(perYear));
    SetDlgItemText(IDC_TOPL_PER_QUARTER, FormatNumber(perYear * 0.25));
    m_tonnes.SetWindowText(FormatNumber(YearPeriod() ? perYear : perYear * 0.25));
  }
  const int index = IndexOfFuel(fuel);
  if (index < 0) return;
  const FuelRef& ref = topl_v[static_cast<size_t>(index)];
  CString unit;
  unit.Format(YearPeriod() ? "%s/год" : "%s/кв", ref.ed_izm.GetString());
  SetDlgItemText(IDC_TOPL_UNIT, unit);
  SetDlgItemText(IDC_TOPL_LITRES_UNIT, YearPeriod() ? "литров/год" : "литров/кв");
  // A fuel without density cannot be converted, so its litres field is hidden while amounts are
  // typed.
  if (m_calcBox.GetCheck() != BST_CHECKED) {
    m_litres.ShowWindow(ref.p != 0.0 ? SW_SHOW : SW_HIDE);
    m_litres.Invalidate();
  }
  // Litres being typed must not be replaced by a value derived back from the tonnes.
  if (GetFocus() == &m_litres) return;
  CString tonnes;
  m_tonnes.GetWindowText(tonnes);
  ShowLitres(ReadDecimal(tonnes), ref.p);
}

void CSpravToplDlg::OnLitresChange() {
  double density = 0.0;
  if (GetFocus() != &m_litres || !SelectedDensity(density)) return;
  CString text;
  m_litres.GetWindowText(text);
  // The reverse of ShowLitres: 2000 litres * 0.75 * 0.001 = 1.5 t. The record gets this value
  // itself, not the formatted text.
  const double tonnes = ReadDecimal(text) * density * 0.001;
  m_tonnes.SetWindowText(FormatNumber(tonnes));
  if (p_choice) p_choice->amount = tonnes;
}

void CSpravToplDlg::OnTonnesChange() {
  double density = 0.0;
  if (GetFocus() != &m_tonnes || !SelectedDensity(density)) return;
  CString text;
  m_tonnes.GetWindowText(text);
  const double tonnes = ReadDecimal(text);
  ShowLitres(tonnes, density);
  if (p_choice) p_choice->amount = tonnes;
}

// The base handler is not called; the page closes only through OnRefChosen, which can still
// refuse.
void CSpravToplDlg::OnOK() { PostMessage(WM_REF_CHOSEN, 0, 0); }

BOOL CSpravToplDlg::PreTranslateMessage(MSG* msg) {
  // Escape is left unhandled and does not reach the base class from here.
  if (IsKey(msg, VK_ESCAPE)) return FALSE;
  // The vehicle list confirms only in the computed mode, as the vehicle has no part in a typed
  // amount.
  bool confirm = IsDoubleClickOn(msg, m_fuels) || (_calc && IsDoubleClickOn(msg, m_vehicles));
  if (IsKey(msg, VK_RETURN)) {
    CWnd* focus = GetFocus();
    confirm = focus == &m_count || focus == &m_tonnes || focus == &m_litres || focus == &m_fuels ||
              focus == &m_calcBox || (_calc && focus == &m_vehicles);
    // Enter confirms once: by the page here, or by the dialog's OK elsewhere.
    if (confirm) {
      PostMessage(WM_REF_CHOSEN, 0, 0);
      return TRUE;
    }
  }
  // Only a double click gets this far with `confirm` set. The message is posted, so the list
  // handles the click before the choice is read.
  if (confirm) PostMessage(WM_REF_CHOSEN, 0, 0);
  return CChildPageDlg::PreTranslateMessage(msg);
}

LRESULT CSpravToplDlg::OnRefChosen(WPARAM wParam, LPARAM) {
  // While a refused count stands, the page stays open and the final values are not written.
  if (!m_refused.Say(*this)) return 0;
  if (p_choice) {
    p_choice->fuel = static_cast<int16_t>(SelectedInd(m_fuels));
    p_choice->calculated = _calc ? 1 : 0;
    p_choice->count = static_cast<int16_t>(sprav_topl_dlg::ReadCount(m_count));
    // A typed amount is already in the record from the edit handlers, and the vehicle is left as
    // it was. A computed one is worked out again from the record's own fields and quarter, not
    // read from the rounded text.
    if (_calc) {
      p_choice->vehicle = static_cast<int16_t>(SelectedInd(m_vehicles));
      p_choice->amount = VehicleFuelForPeriod(p_choice->fuel, p_choice->vehicle, p_choice->count, p_choice->quarter);
    }
  }
  EndParentDialog(*this, static_cast<int>(wParam));
  return 0;
}

// Without a host the page has no record and is no picker. With one, `transferStruct` must point to
// a FuelChoice that outlives the page, since the page writes through that pointer.
std::unique_ptr<CChildPageDlg> MakeSpravToplPage(const CRefBookHostDlg* host) {
  auto page = std::make_unique<CSpravToplDlg>();
  if (host) {
    page->p_choice = reinterpret_cast<FuelChoice*>(host->transferStruct);
    page->_picker = true;
  }
  return page;
}
