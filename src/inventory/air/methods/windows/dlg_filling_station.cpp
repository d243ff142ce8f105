/*
 * Builds the page's dialog template, moves values between its controls and the process in
 * m_params.process, and passes that process to CalculateFillingStation. The fuel, zone and tank
 * lists are a cascade over the shared azs_topl_v: the process stores item numbers in I1, I2 and
 * I3, and ShowProcess turns them back into list rows. A handler writes its choice to the process
 * first, and then the page is redrawn and recalculated from there. The tables have to be loaded
 * through InitFuelList before a choice can resolve.
 */
#include "inventory/air/methods/windows/dlg_filling_station.h"

#include "common/number_format.h"
#include "inventory/air/dlg_inventory_stat.h"
#include "inventory/air/methods/azs_calc.h"
#include "inventory/air/methods/windows/method_page_rows.h"
#include "inventory/quarter_rows.h"
#include "model/air_inventory.h"
#include "platform/ui_services.h"
#include "platform/win/combo_box.h"
#include "platform/win/dialog_template.h"
#include "platform/win/screen_registry.h"

namespace dlg_filling_station {

const DWORD kNumber = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// Left edges of the five edits of a row: the year, then the quarters. The last four repeat the x
// of the quarter headings in Items, so both have to move together.
const int kColumnX[] = {76, 121, 162, 203, 244};

// A value row: the unit left of the first edit (its id just before the edit's), then the
// four quarters.
void AddRow(std::vector<DialogItem>& items, int firstEditId, const char* unit, int y, bool hidden = false) {
  // The volume row gets no unit id because the number before IDC_AZ_K, 1502, already belongs to
  // the tank list. The other rows keep a free id there: IDC_AZ_M is 1512, so its unit is 1511.
  const int unitId = firstEditId == IDC_AZ_K ? -1 : firstEditId - 1;
  items.push_back({unitId, "STATIC", unit, SS_LEFT, 1, y + 2, 70, 8, 0, hidden});
  // The five edits take consecutive ids, so a row starting at 1503 ends at 1507 and the next
  // control can start at 1508.
  for (int c = 0; c < 5; ++c) items.push_back({firstEditId + c, "EDIT", "", kNumber, kColumnX[c], y, 40, 12, 0, hidden});
}

std::vector<DialogItem> Items() {
  std::vector<DialogItem> items = {
      {-1, "STATIC", "Вид топлива", SS_LEFT, 1, 1, 97, 8},
      {-1, "STATIC", "Климатическая зона", SS_LEFT, 101, 1, 90, 8},
      {-1, "STATIC", "Тип резервуара", SS_LEFT, 194, 1, 90, 8},
      {IDC_AZ_FUEL, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 1, 13, 97, 90},
      {IDC_AZ_ZONE, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 101, 13, 90, 90},
      {IDC_AZ_TANK, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 194, 13, 90, 90},
      {-1, "STATIC", "Закачано нефтепродукта, м3", SS_LEFT, 1, 31, 118, 8},
      {-1, "STATIC", "I кв (оз)", SS_CENTER, 121, 31, 40, 8},
      {-1, "STATIC", "II кв (вл)", SS_CENTER, 162, 31, 40, 8},
      {-1, "STATIC", "III кв (вл)", SS_CENTER, 203, 31, 40, 8},
      {-1, "STATIC", "IV кв (оз)", SS_CENTER, 244, 31, 40, 8},
  };
  AddRow(items, IDC_AZ_K, "в год", 44);
  items.push_back({-1, "STATIC", "Рассчитывать выброс для:", SS_LEFT, 1, 64, 110, 8});
  items.push_back({IDC_AZ_RESERVOIR, "BUTTON", "резервуар", BS_AUTOCHECKBOX | WS_TABSTOP, 121, 63, 81, 10});
  items.push_back({IDC_AZ_DISPENSER, "BUTTON", "ТРК (ПАЗС)", BS_AUTOCHECKBOX | WS_TABSTOP, 203, 63, 81, 10});
  items.push_back({IDC_AZ_M_LABEL, "STATIC", "Максимальная скорость закачки из автоцистерны в резервуар, м3", SS_LEFT, 1,
                   80, 284, 8});
  AddRow(items, IDC_AZ_M, "в час", 93);
  items.push_back({IDC_AZ_D_LABEL, "STATIC", "Максимальный расход нефтепродукта через ТРК (ПАЗС), м3", SS_LEFT, 1, 111,
                   284, 8});
  AddRow(items, IDC_AZ_D, "в час", 124);
  // This row is created hidden, yet its edits exist, so ShowProcess can fill them like the others.
  items.push_back({IDC_AZ_T_LABEL, "STATIC", "Максимальное непрерывное время процесса - для учета периода осреднения",
                   SS_LEFT, 1, 142, 284, 8, 0, true});
  AddRow(items, IDC_AZ_T, "секунд", 155, true);
  items.push_back({IDC_AZ_CALC, "BUTTON", "Рассчитать", BS_PUSHBUTTON | WS_TABSTOP, 1, 176, 50, 14});
  items.push_back({IDC_AZ_SAVE_TABLES, "BUTTON", "SS", BS_PUSHBUTTON, 55, 176, 20, 14, 0, true});
  items.push_back({IDC_AZ_BOOKS, "BUTTON", "Справочники", BS_PUSHBUTTON, 80, 176, 50, 14, 0, true});
  items.push_back({IDC_AZ_WASTE, "BUTTON", "Учет отходов", BS_AUTOCHECKBOX | WS_TABSTOP, 200, 178, 84, 10, 0, true});
  return items;
}

// The initializer runs during static initialization; the page's constructor later refers to the
// template by its id alone.
const bool templateRegistered = RegisterDialogTemplate(
    DialogTemplate{IDD_FILLING_STATION, "", WS_CHILD | DS_SETFONT, 0, 0, 285, 191, "MS Sans Serif", 8, Items()});

// Quarterly volumes add up over a year while hourly rates do not, hence kSum here and kMaximum for
// the two rate rows below.
QuarterRowFields Volume(AirInvVid& p) {
  return QuarterRowFields(QuarterRow(QuarterRow::kSum, p.K1, p.K2, p.K3, p.K4), IDC_AZ_K, QuarterIds(IDC_AZ_K));
}
QuarterRowFields FillingRate(AirInvVid& p) {
  return QuarterRowFields(QuarterRow(QuarterRow::kMaximum, p.M1, p.M2, p.M3, p.M4), IDC_AZ_M, QuarterIds(IDC_AZ_M));
}
QuarterRowFields DispenserRate(AirInvVid& p) {
  return QuarterRowFields(QuarterRow(QuarterRow::kMaximum, p.D1, p.D2, p.D3, p.D4), IDC_AZ_D, QuarterIds(IDC_AZ_D));
}
// Holds the addresses of the process's own fields, so it must not outlive the process. The page
// builds the row objects anew for each use instead of keeping them.
IntQuarterRowFields Times(AirInvVid& p) { return IntQuarterRowFields({&p.T1, &p.T2, &p.T3, &p.T4}, IDC_AZ_T, QuarterIds(IDC_AZ_T)); }

}  // namespace dlg_filling_station

// The EN_CHANGE range runs from 1503 to 1530 and also spans check boxes and labels, but only edits
// send that notification. The waste box uses a range of one id so that OnBox receives the id as it
// does for the other two boxes.
BEGIN_MESSAGE_MAP(CDlg_FillingStation, CalcModulePage)
  ON_CBN_SELCHANGE(IDC_AZ_FUEL, &CDlg_FillingStation::OnSelFuel)
  ON_CBN_SELCHANGE(IDC_AZ_ZONE, &CDlg_FillingStation::OnSelZone)
  ON_CBN_SELCHANGE(IDC_AZ_TANK, &CDlg_FillingStation::OnSelTank)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_AZ_K, IDC_AZ_T + 4, &CDlg_FillingStation::OnRowChange)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_AZ_RESERVOIR, IDC_AZ_DISPENSER, &CDlg_FillingStation::OnBox)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_AZ_WASTE, IDC_AZ_WASTE, &CDlg_FillingStation::OnBox)
  ON_BN_CLICKED(IDC_AZ_CALC, &CDlg_FillingStation::OnBtnCalc)
  ON_BN_CLICKED(IDC_AZ_SAVE_TABLES, &CDlg_FillingStation::OnBtnSaveTables)
END_MESSAGE_MAP()

CDlg_FillingStation::CDlg_FillingStation() : CalcModulePage(IDD_FILLING_STATION, 4) {}

std::unique_ptr<CalcModulePage> MakeFillingStationPage() { return std::make_unique<CDlg_FillingStation>(); }

// Lets a handler tell a user's action from a change made by code: a notification counts only while
// its control has the focus. A control that does not exist gives false.
bool CDlg_FillingStation::Focused(int id) {
  CWnd* control = GetDlgItem(id);
  return control && CWnd::GetFocus() == control;
}

// Expects an empty fuel list, since old items are not removed. After a failed load it reports the
// error and still lists whatever azs_topl_v holds.
void CDlg_FillingStation::InitFuelList() {
  if (!LoadAzsTables(m_params.methodFile)) {
    CString text;
    text.Format("Ошибка загрузки справочника %s!", m_params.name.GetString());
    AfxMessageBox(text, MB_OK | MB_ICONERROR);
  }
  auto* fuels = static_cast<CComboBox*>(GetDlgItem(IDC_AZ_FUEL));
  // Inserting at an explicit position keeps list row i equal to index i of azs_topl_v, which
  // OnSelFuel relies on.
  for (size_t i = 0; i < azs_topl_v.size(); ++i) fuels->InsertString(static_cast<int>(i), azs_topl_v[i].N);
}

// Shows either the dispenser rate row or the tank filling rate row, never both, as
// AzsDispensersOnly decides from the process.
void CDlg_FillingStation::LayoutRateFields() {
  AirInvVid* p = m_params.process;
  if (!p) return;
  // Takes the focus off the current control before rows are hidden. Afterwards Focused is false
  // for the list or box that led here, so a handler has to make that test first.
  GetDlgItem(IDC_AZ_WASTE)->SetFocus();
  const bool dispensers = AzsDispensersOnly(*p);
  // Each range covers a caption, a unit and five edits, for example 1517 to 1523. The pointers are
  // used unchecked, so the template must contain every id in between.
  for (int id = IDC_AZ_D_LABEL; id <= IDC_AZ_D + 4; ++id) GetDlgItem(id)->ShowWindow(dispensers ? SW_SHOW : SW_HIDE);
  for (int id = IDC_AZ_M_LABEL; id <= IDC_AZ_M + 4; ++id) GetDlgItem(id)->ShowWindow(dispensers ? SW_HIDE : SW_SHOW);
  Invalidate();
}

// Redraws the page from the process. With justChosen it first writes defaults and finally
// calculates with warnings; the selection handlers pass false and calculate themselves afterwards.
void CDlg_FillingStation::ShowProcess(bool justChosen) {
  AirInvVid* p = m_params.process;
  if (!p) return;
  // Without the method table no choice resolves: the process keeps its saved choices
  // rather than having them reset to -1.
  const bool tables = !azs_topl_v.empty();
  if (justChosen && tables) WriteAzsDefaults(*p);
  LayoutRateFields();
  auto* fuels = static_cast<CComboBox*>(GetDlgItem(IDC_AZ_FUEL));
  auto* zones = static_cast<CComboBox*>(GetDlgItem(IDC_AZ_ZONE));
  auto* tanks = static_cast<CComboBox*>(GetDlgItem(IDC_AZ_TANK));
  zones->ResetContent();
  tanks->ResetContent();
  // A lookup that fails gives a negative index, which SetCurSel takes as "no selection".
  const int fuel = FindAzsFuel(p->I1);
  fuels->SetCurSel(fuel);
  if (fuel < 0 && tables) p->I1 = -1;
  if (fuel >= 0) {
    CString text;
    for (const AzsClimateZone& zone : azs_topl_v[static_cast<size_t>(fuel)].zone_v) {
      text.Format("%ld - я зона", static_cast<long>(zone.I));
      zones->AddString(text);
    }
  }
  // Zones belong to a fuel, so I2 survives a change of fuel only if the new fuel also has a zone
  // with that number. The tank loop below indexes by fuel as well, so this lookup must fail
  // whenever the fuel is unknown.
  const int zone = FindAzsZone(p->I1, p->I2);
  zones->SetCurSel(zone);
  if (zone < 0) {
    // A tank number has no meaning without its zone, so both are dropped together.
    if (tables) p->I2 = p->I3 = -1;
  } else {
    for (const AzsTankType& tank : azs_topl_v[static_cast<size_t>(fuel)].zone_v[static_cast<size_t>(zone)].tank_v)
      tanks->AddString(tank.N);
  }
  tanks->SetCurSel(zone < 0 ? -1 : FindAzsTankType(p->I1, p->I2, p->I3));
  CheckDlgButton(IDC_AZ_RESERVOIR, p->I6 != 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_AZ_DISPENSER, p->I7 != 0 ? BST_CHECKED : BST_UNCHECKED);
  dlg_filling_station::Volume(*p).Show(*this);
  dlg_filling_station::FillingRate(*p).Show(*this);
  dlg_filling_station::DispenserRate(*p).Show(*this);
  dlg_filling_station::Times(*p).Show(*this);
  CheckDlgButton(IDC_AZ_WASTE, p->W != 0 ? BST_CHECKED : BST_UNCHECKED);
  if (justChosen) Calculate(true);
}

// The change is announced only when the calculation returns true; without a process nothing
// happens.
void CDlg_FillingStation::Calculate(bool asked) {
  AirInvVid* p = m_params.process;
  if (p && CalculateFillingStation(*p, asked)) NotifyProcessChanged(m_nTag);
}

// Without a process only the module heading is written.
void CDlg_FillingStation::WriteFormulaLog(WordDriver& range) {
  if (m_params.process)
    WriteAzsFormulaLog(range, m_params.name, *m_params.process);
  else
    WriteModuleHeading(range, m_params.name);
}

void CDlg_FillingStation::OnRowChange(UINT id) {
  AirInvVid* p = m_params.process;
  if (!p) return;
  const int field = static_cast<int>(id);
  // Each row is offered the changed id in turn, and the first one that accepts it ends the search.
  // If none does, nothing is recalculated.
  if (dlg_filling_station::Volume(*p).OnChange(*this, field) ||
      dlg_filling_station::FillingRate(*p).OnChange(*this, field) ||
      dlg_filling_station::DispenserRate(*p).OnChange(*this, field) ||
      dlg_filling_station::Times(*p).OnChange(*this, field))
    Calculate();
}

// Only the reservoir and dispenser boxes lead to a new layout; the waste box just sets W. The
// state is read before LayoutRateFields moves the focus.
void CDlg_FillingStation::OnBox(UINT id) {
  AirInvVid* p = m_params.process;
  const int box = static_cast<int>(id);
  if (!p || !Focused(box)) return;
  const int32_t ticked = IsDlgButtonChecked(box) ? 1 : 0;
  if (box == IDC_AZ_WASTE) {
    p->W = static_cast<int16_t>(ticked);
  } else {
    (box == IDC_AZ_RESERVOIR ? p->I6 : p->I7) = ticked;
    LayoutRateFields();
  }
  Calculate();
}

// Reports a choice that cannot be resolved and marks the field with -1, the same "not chosen"
// value that ShowProcess writes. Callers return at once, so no calculation follows.
void CDlg_FillingStation::Refused(int32_t& field) {
  AfxMessageBox("Ошибка позиционирования в векторе!", MB_OK | MB_ICONWARNING);
  field = -1;
}

void CDlg_FillingStation::OnSelFuel() {
  AirInvVid* p = m_params.process;
  if (!p || !Focused(IDC_AZ_FUEL)) return;
  const int row = static_cast<CComboBox*>(GetDlgItem(IDC_AZ_FUEL))->GetCurSel();
  // GetCurSel gives -1 when nothing is selected, so both ends are checked before indexing.
  if (row < 0 || row >= static_cast<int>(azs_topl_v.size())) return Refused(p->I1);
  // Stores the item's own number rather than its row, so the saved choice does not depend on the
  // table's order.
  p->I1 = azs_topl_v[static_cast<size_t>(row)].I;
  // Comes before Calculate because it refills the dependent lists and resets zone and tank numbers
  // that the new fuel lacks.
  ShowProcess(false);
  Calculate();
}

void CDlg_FillingStation::OnSelZone() {
  AirInvVid* p = m_params.process;
  if (!p || !Focused(IDC_AZ_ZONE)) return;
  const int fuel = FindAzsFuel(p->I1);
  // The level that fails to resolve is the one refused: here the fuel, further down the zone
  // itself.
  if (fuel < 0) return Refused(p->I1);
  const std::vector<AzsClimateZone>& zones = azs_topl_v[static_cast<size_t>(fuel)].zone_v;
  const int row = static_cast<CComboBox*>(GetDlgItem(IDC_AZ_ZONE))->GetCurSel();
  if (row < 0 || row >= static_cast<int>(zones.size())) return Refused(p->I2);
  p->I2 = zones[static_cast<size_t>(row)].I;
  ShowProcess(false);
  Calculate();
}

// Resolves fuel and zone again from the process before using the row, because the row counts only
// within that zone's tanks. With the example tables below, row 0 stores I3 = 2.
void CDlg_FillingStation::OnSelTank() {
  AirInvVid* p = m_params.process;
  if (!p || !Focused(IDC_AZ_TANK)) return;
  const int fuel = FindAzsFuel(p->I1);
  if (fuel < 0) return Refused(p->I1);
  const int zone = FindAzsZone(p->I1, p->I2);
  if (zone < 0) return Refused(p->I2);
  const std::vector<AzsTankType>& tanks = azs_topl_v[static_cast<size_t>(fuel)].zone_v[static_cast<size_t>(zone)].tank_v;
  const int row = static_cast<CComboBox*>(GetDlgItem(IDC_AZ_TANK))->GetCurSel();
  if (row < 0 || row >= static_cast<int>(tanks.size())) return Refused(p->I3);
  p->I3 = tanks[static_cast<size_t>(row)].I;
  ShowProcess(false);
  Calculate();
}

void CDlg_FillingStation::OnBtnSaveTables() {
  (void)SaveAzsTables(m_params.methodFile);  // a failure is said by the save
}

namespace dlg_filling_station_screen {

// Fills the shared table with one example fuel, shows the inventory window with one calculated
// process, and empties the table again.
void Take(ScreenShot& shot) {
  AzsTankType tank;
  tank.I = 2;
  tank.N = "Наземный (пример)";
  tank.M = 3.92;
  tank.Z = 1.6;
  tank.L = 2.2;
  AzsClimateZone zone;
  zone.I = 2;
  zone.M = 3.92;
  zone.Z = 1.98;
  zone.L = 2.66;
  zone.tank_v = {tank};
  // Copied after the tank was attached, so zones 1 and 2 offer the same tank and differ only in
  // number.
  AzsClimateZone first = zone;
  first.I = 1;
  AzsConc hydrocarbons;
  hydrocarbons.I = 415;
  hydrocarbons.C = 100;
  AzsFuel petrol;
  petrol.I = 1;
  petrol.N = "Бензин (пример)";
  petrol.J = 125;
  petrol.conc_v = {hydrocarbons};
  petrol.zone_v = {first, zone};
  azs_topl_v = {petrol};
  CDlg_InventoryStat window;
  AirInventoryYear year = NewInventoryYear(2024);
  year.CEH_v[0].N = "АЗС";
  AirInvVid& vid = year.CEH_v[0].UCH_v[0].VBR_v[0].VID_v[0];
  vid.N = "Резервуар бензина";
  // The same method number that the page's constructor passes to its base.
  vid.IM = 4;
  // Runs once the example table is in place and before the volumes are set, so the 250 per quarter
  // is not overwritten by defaults.
  WriteAzsDefaults(vid);
  vid.K1 = vid.K2 = vid.K3 = vid.K4 = 250;
  CalculateFillingStation(vid);
  window.m_inventory = {year};
  shot.TakeModal(window, [](CDialog& dialog) {
    CDlg_InvTree& tree = static_cast<CDlg_InventoryStat&>(dialog).m_tree;
    tree.m_tree.SelectItem(tree.ItemOfHandle(tree.m_pYear->handle_VID(1, 1)));
  });
  // The table is global, so the example data would otherwise remain for whatever runs next.
  azs_topl_v.clear();
}

}  // namespace dlg_filling_station_screen

REGISTER_SCREEN("filling_station", dlg_filling_station_screen::Take);
