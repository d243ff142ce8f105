/*
 * Runs the boiler-house page, on which the controls edit the process in m_params.process directly.
 * InitLists loads the tables and fills the fixed lists, ShowProcess brings the controls in line
 * with the process, and most edit handlers store their value and then call Calculate, which
 * notifies the frame when the calculation succeeds. List texts begin with an item number, and that
 * number, not the row, is what the process stores. A second dialog edits the additional figures on
 * a copy. Handlers return early when there is no process.
 */
#include "inventory/air/methods/windows/dlg_boiler_house.h"

#include <cmath>

#include "common/number_format.h"
#include "inventory/air/dlg_inventory_stat.h"
#include "inventory/air/methods/boiler_calc.h"
#include "inventory/air/methods/windows/dlg_boiler_extra.h"
#include "inventory/quarter_rows.h"
#include "inventory/typed_number.h"
#include "model/air_inventory.h"
#include "platform/ui_services.h"
#include "platform/win/combo_box.h"
#include "platform/win/dialog_template.h"
#include "platform/win/screen_registry.h"

namespace dlg_boiler_house {

// For a drop-down list the heights of 60 and 90 units in the template include the opened part, so
// lowering them to the height of the closed box would leave no room for the items.
const DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
const DWORD kNumber = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// Left edges of the year column and the four quarter columns. They are 44 units apart and a field
// is 42 wide, which leaves a gap of 2.
const int kColumnX[] = {64, 108, 152, 196, 240};

DialogItem Label(int id, const char* text, int x, int y, int cx) { return {id, "STATIC", text, SS_LEFT, x, y + 2, cx, 8}; }
DialogItem Field(int id, int x, int y, int cx = 42) { return {id, "EDIT", "", kNumber, x, y, cx, 12}; }

const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_BOILER_HOUSE, "", WS_CHILD | DS_SETFONT, 0, 0, 286, 191, "MS Sans Serif", 8,
    {
        Label(-1, "Тип топлива", 1, 2, 60),
        {IDC_BH_FUEL_TYPE, "COMBOBOX", "", kList, 64, 2, 90, 60},
        {IDC_BH_WASTE, "BUTTON", "Учет отходов", BS_AUTOCHECKBOX | WS_TABSTOP, 200, 3, 84, 10},
        Label(IDC_BH_FUEL_LABEL, "Газопровод", 1, 17, 60),
        {IDC_BH_FUEL, "COMBOBOX", "", kList, 64, 17, 220, 90},
        Label(-1, "Топка", 1, 32, 60),
        {IDC_BH_FURNACE, "COMBOBOX", "", kList, 64, 32, 220, 90},
        Label(IDC_BH_BOILER_LABEL, "Тип котла", 1, 47, 60),
        {IDC_BH_BOILER_TYPE, "COMBOBOX", "", kList, 64, 47, 90, 60},
        Label(IDC_BH_BURNER_LABEL, "Тип горелки", 1, 62, 60),
        {IDC_BH_BURNER, "COMBOBOX", "", kList, 64, 62, 150, 60},
        Label(IDC_BH_LOAD_LABEL, "Тепловая нагрузка, МВт", 1, 77, 110),
        Label(IDC_BH_AVG_LABEL, "средняя", 112, 77, 32),
        Field(IDC_BH_AVG, 144, 77, 36),
        Label(IDC_BH_MAX_LABEL, "макс. (номинал.)", 184, 77, 62),
        Field(IDC_BH_MAX, 248, 77, 36),
        {IDC_BH_DESIGN_FUEL, "BUTTON", "Проектное топливо", BS_AUTOCHECKBOX | WS_TABSTOP, 1, 94, 84, 10},
        {IDC_BH_REGIME, "BUTTON", "Работа котла в соответствии с режимной картой", BS_AUTOCHECKBOX | WS_TABSTOP,
         88, 94, 196, 10},
        {-1, "STATIC", "в год", SS_CENTER, kColumnX[0], 107, 42, 8},
        {-1, "STATIC", "I кв", SS_CENTER, kColumnX[1], 107, 42, 8},
        {-1, "STATIC", "II кв", SS_CENTER, kColumnX[2], 107, 42, 8},
        {-1, "STATIC", "III кв", SS_CENTER, kColumnX[3], 107, 42, 8},
        {-1, "STATIC", "IV кв", SS_CENTER, kColumnX[4], 107, 42, 8},
        {-1, "STATIC", "Расход топлива, т (тыс.м3)", SS_LEFT, 1, 114, 62, 17},
        Field(IDC_BH_YEAR, kColumnX[0], 116),
        Field(IDC_BH_K1, kColumnX[1], 116),
        Field(IDC_BH_K1 + 1, kColumnX[2], 116),
        Field(IDC_BH_K1 + 2, kColumnX[3], 116),
        Field(IDC_BH_K1 + 3, kColumnX[4], 116),
        {-1, "STATIC", "в секунду", SS_CENTER, kColumnX[0], 131, 42, 8},
        {-1, "STATIC", "Макс. расход,\nкг/с (м3/с)", SS_LEFT, 1, 138, 62, 17},
        Field(IDC_BH_SECOND, kColumnX[0], 140),
        Field(IDC_BH_M1, kColumnX[1], 140),
        Field(IDC_BH_M1 + 1, kColumnX[2], 140),
        Field(IDC_BH_M1 + 2, kColumnX[3], 140),
        Field(IDC_BH_M1 + 3, kColumnX[4], 140),
        Label(-1, "Количество оборудования, шт", 1, 157, 130),
        Field(IDC_BH_COUNT, 134, 157, 30),
        {IDC_BH_SAVE_TABLES, "BUTTON", "SS", BS_PUSHBUTTON, 1, 174, 20, 14, 0, true},
        {IDC_BH_EXTRA, "BUTTON", "Дополнительно...", BS_PUSHBUTTON | WS_TABSTOP, 130, 174, 70, 14},
        {IDC_BH_CALC, "BUTTON", "Рассчитать", BS_PUSHBUTTON | WS_TABSTOP, 204, 174, 80, 14},
    }});

// The boiler page's defaults for a process that has just been given the method.
void WriteDefaults(AirInvVid& p) {
  // I1 to I5 hold item numbers, not rows: 22 and 34 are looked for in the furnace and fuel lists
  // by SelectById, and a table without them leaves those lists without a selection. K1 to K4 and
  // NO are not touched, so consumption and equipment count survive the choice of the method.
  p.I1 = 1;
  p.I2 = 2;
  p.I3 = 22;
  p.I4 = 34;
  p.I5 = 1;
  p.I6 = 1;
  p.I7 = 1;
  p.I8 = 0;
  p.I9 = 0;
  p.D1 = 3.0;
  p.D2 = 5.0;
  p.D3 = 1.2;
  p.D4 = 30.0;
  // D5 belongs to the box kept in I8, and D6 and D7 to the one kept in I9; both boxes start
  // switched off above.
  p.D5 = p.D6 = p.D7 = 0;
  p.D8 = 320.0;
  p.D9 = 7.0;
  p.M1 = p.M2 = p.M3 = p.M4 = 0.1;
}

// The row object is made anew for each display or change, so the page holds no second copy of the
// quarter values between calls. The quarter ids must be listed in the same order as K1 to K4.
QuarterRowFields Consumption(AirInvVid& p) {
  return QuarterRowFields(QuarterRow(QuarterRow::kSum, p.K1, p.K2, p.K3, p.K4), IDC_BH_YEAR,
                          {IDC_BH_K1, IDC_BH_K1 + 1, IDC_BH_K1 + 2, IDC_BH_K1 + 3});
}

QuarterRowFields Maximum(AirInvVid& p) {
  return QuarterRowFields(QuarterRow(QuarterRow::kMaximum, p.M1, p.M2, p.M3, p.M4), IDC_BH_SECOND,
                          {IDC_BH_M1, IDC_BH_M1 + 1, IDC_BH_M1 + 2, IDC_BH_M1 + 3});
}

// Clears the list first, so filling it a second time does not double the items.
void FillList(CComboBox* list, std::initializer_list<const char*> items) {
  list->ResetContent();
  for (const char* item : items) list->AddString(item);
}

}  // namespace dlg_boiler_house

BEGIN_MESSAGE_MAP(CDlg_BoilerHouse, CalcModulePage)
  ON_CBN_SELCHANGE(IDC_BH_FUEL_TYPE, &CDlg_BoilerHouse::OnSelFuelType)
  ON_CBN_SELCHANGE(IDC_BH_BOILER_TYPE, &CDlg_BoilerHouse::OnSelBoilerType)
  ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_BH_FURNACE, IDC_BH_BURNER, &CDlg_BoilerHouse::OnSelList)
  ON_BN_CLICKED(IDC_BH_DESIGN_FUEL, &CDlg_BoilerHouse::OnDesignFuel)
  ON_BN_CLICKED(IDC_BH_REGIME, &CDlg_BoilerHouse::OnRegime)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_BH_AVG, IDC_BH_MAX, &CDlg_BoilerHouse::OnLoadChange)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_BH_YEAR, IDC_BH_K1 + 3, &CDlg_BoilerHouse::OnConsumptionChange)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_BH_SECOND, IDC_BH_M1 + 3, &CDlg_BoilerHouse::OnMaximumChange)
  ON_EN_CHANGE(IDC_BH_COUNT, &CDlg_BoilerHouse::OnCountChange)
  ON_BN_CLICKED(IDC_BH_EXTRA, &CDlg_BoilerHouse::OnBtnExtra)
  ON_BN_CLICKED(IDC_BH_CALC, &CDlg_BoilerHouse::OnBtnCalc)
  ON_BN_CLICKED(IDC_BH_SAVE_TABLES, &CDlg_BoilerHouse::OnBtnSaveTables)
END_MESSAGE_MAP()

CDlg_BoilerHouse::CDlg_BoilerHouse() : CalcModulePage(IDD_BOILER_HOUSE, 1) {}

// Serves as the maker registered for module 1, the same number the constructor passes to its base.
std::unique_ptr<CalcModulePage> MakeBoilerHousePage() { return std::make_unique<CDlg_BoilerHouse>(); }

CComboBox* CDlg_BoilerHouse::Combo(int id) { return static_cast<CComboBox*>(GetDlgItem(id)); }

// Tells an edit by the user from a write by the page: setting a field's text from code sends
// EN_CHANGE just as typing does. Handlers that skipped this test would store values and
// recalculate while ShowProcess is still filling the controls.
bool CDlg_BoilerHouse::HasFocus(int id) {
  CWnd* control = GetDlgItem(id);
  return control && CWnd::GetFocus() == control;
}

// A failed load is reported, but the fixed lists are filled all the same. Their texts must begin
// with the number, as "2. Жидкое" does, because SelectById and SelectedNumber read it from there.
void CDlg_BoilerHouse::InitLists() {
  if (!LoadBoilerTables()) {
    CString text;
    text.Format("Ошибка загрузки справочника %s!", m_params.name.GetString());
    AfxMessageBox(text, MB_OK | MB_ICONERROR);
  }
  dlg_boiler_house::FillList(Combo(IDC_BH_FUEL_TYPE), {"1. Газ", "2. Жидкое", "3. Твердое"});
  dlg_boiler_house::FillList(Combo(IDC_BH_BOILER_TYPE), {"1. Паровой", "2. Водогрейный"});
  dlg_boiler_house::FillList(Combo(IDC_BH_BURNER), {"1. Дутевая, напорного типа", "2. Инжекционного типа",
                                                    "3. Двухступенчатого сжигания"});
}

// Goes by the number at the start of the text, since the row depends on table order: number 34
// selects "34. ..." even in row 0. Without a match the list stays unselected, and with duplicates
// the first wins. SetCurSel sends no CBN_SELCHANGE, so no handler runs.
void CDlg_BoilerHouse::SelectById(CComboBox* list, int32_t number) {
  list->SetCurSel(-1);
  for (int i = 0; i < list->GetCount(); ++i) {
    CString text;
    list->GetLBText(i, text);
    if (ReadTypedInteger(text) == number) {
      list->SetCurSel(i);
      return;
    }
  }
}

// Without a selection it returns false and leaves number alone, which is why callers can pass a
// field of the process directly.
bool CDlg_BoilerHouse::SelectedNumber(int id, int32_t& number) {
  CComboBox* list = Combo(id);
  const int row = list->GetCurSel();
  if (row < 0) return false;
  CString text;
  list->GetLBText(row, text);
  number = ReadTypedInteger(text);
  return true;
}

void CDlg_BoilerHouse::FillFuelLists() {
  // Takes the focus off the edited control before anything is refilled. The texts ShowProcess sets
  // afterwards then reach OnLoadChange and OnCountChange with the focus elsewhere, and those
  // handlers ignore them.
  GetDlgItem(IDC_BH_WASTE)->SetFocus();
  AirInvVid* p = m_params.process;
  if (!p) return;
  CComboBox* furnaces = Combo(IDC_BH_FURNACE);
  furnaces->ResetContent();
  CString item;
  // Only furnaces made for the current fuel type are offered, so this list has to be rebuilt
  // whenever I1 changes.
  for (const BoilerFurnace& furnace : topka_v)
    if (furnace.IT == p->I1) {
      item.Format("%ld. %s", static_cast<long>(furnace.I), furnace.N.GetString());
      furnaces->AddString(item);
    }
  CComboBox* fuels = Combo(IDC_BH_FUEL);
  fuels->ResetContent();
  if (p->I1 < 1 || p->I1 > 3) {
    AfxMessageBox("Не верно указан тип топлива!", MB_OK | MB_ICONWARNING);
    AfxMessageBox("Не верно указан тип топлива!", MB_OK | MB_ICONWARNING);
    return;
  }
  // Liquid fuel, type 2, has no fuel table here. The list stays empty, SelectedNumber finds no row
  // in it, and I4 keeps its number.
  if (p->I1 != 2)
    for (const BoilerFuel& fuel : p->I1 == 1 ? tgas_v : ttv_v) {
      item.Format("%ld. %s", static_cast<long>(fuel.I), fuel.N.GetString());
      fuels->AddString(item);
    }
  const bool boiler = p->I1 != 3;
  for (int id : {IDC_BH_LOAD_LABEL, IDC_BH_AVG_LABEL, IDC_BH_AVG, IDC_BH_MAX_LABEL, IDC_BH_MAX, IDC_BH_BOILER_LABEL,
                 IDC_BH_BOILER_TYPE, IDC_BH_BURNER_LABEL, IDC_BH_BURNER})
    GetDlgItem(id)->ShowWindow(boiler ? SW_SHOW : SW_HIDE);
  // Only the wording and its unit follow I2. D1 and D2 are not converted when the boiler type
  // changes.
  SetDlgItemText(IDC_BH_LOAD_LABEL, p->I2 == 1 ? "Паропроизводительность, т/ч" : "Тепловая нагрузка, МВт");
  const char* fuelLabel[] = {"Газопровод", "Изкотовитель", "Месторождение"};
  // The index is within the array because types outside 1 to 3 have returned above.
  SetDlgItemText(IDC_BH_FUEL_LABEL, fuelLabel[p->I1 - 1]);
  Invalidate();
}

// With justChosen the process receives the defaults and is calculated at the end; otherwise the
// call only refreshes the controls, and a handler that changed a value calls Calculate itself.
void CDlg_BoilerHouse::ShowProcess(bool justChosen) {
  AirInvVid* p = m_params.process;
  if (!p) return;
  // Without method tables the process keeps what it has: defaults and a calculation
  // would replace its saved choices and substances.
  const bool tables = BoilerTablesLoaded();
  if (justChosen && tables) dlg_boiler_house::WriteDefaults(*p);
  // Has to come before the selections below: it empties the furnace and fuel lists, and with them
  // any row selected earlier.
  FillFuelLists();
  SelectById(Combo(IDC_BH_FUEL_TYPE), p->I1);
  SelectById(Combo(IDC_BH_BOILER_TYPE), p->I2);
  SelectById(Combo(IDC_BH_FURNACE), p->I3);
  SelectById(Combo(IDC_BH_FUEL), p->I4);
  SelectById(Combo(IDC_BH_BURNER), p->I5);
  CheckDlgButton(IDC_BH_DESIGN_FUEL, p->I6 > 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_BH_REGIME, p->I7 > 0 ? BST_CHECKED : BST_UNCHECKED);
  SetDlgItemText(IDC_BH_AVG, FormatNumber(p->D1));
  SetDlgItemText(IDC_BH_MAX, FormatNumber(p->D2));
  dlg_boiler_house::Consumption(*p).Show(*this);
  dlg_boiler_house::Maximum(*p).Show(*this);
  CheckDlgButton(IDC_BH_WASTE, p->W != 0 ? BST_CHECKED : BST_UNCHECKED);
  CString count;
  count.Format("%ld", static_cast<long>(p->NO));
  SetDlgItemText(IDC_BH_COUNT, count);
  if (justChosen) Calculate(true);
}

void CDlg_BoilerHouse::Calculate(bool asked) {
  AirInvVid* p = m_params.process;
  if (!p) return;
  // The frame is notified only if the calculation returns true.
  if (BoilerHouseCalc(*p, asked).Calculate()) NotifyProcessChanged(-1);
}

void CDlg_BoilerHouse::OnSelFuelType() {
  AirInvVid* p = m_params.process;
  // SelectedNumber writes into I1, so it stands last in the condition and runs only after the
  // process and focus tests have passed.
  if (!p || !HasFocus(IDC_BH_FUEL_TYPE) || !SelectedNumber(IDC_BH_FUEL_TYPE, p->I1)) return;
  // The furnace and fuel lists depend on I1 and are rebuilt here. I3 and I4 keep their numbers,
  // and one that the new list does not hold shows as no selection.
  ShowProcess(false);
  Calculate();
}

void CDlg_BoilerHouse::OnSelBoilerType() {
  AirInvVid* p = m_params.process;
  if (!p || !HasFocus(IDC_BH_BOILER_TYPE) || !SelectedNumber(IDC_BH_BOILER_TYPE, p->I2)) return;
  // The label of the load fields depends on I2, so a full refresh is needed, unlike in OnSelList.
  ShowProcess(false);
  Calculate();
}

void CDlg_BoilerHouse::OnSelList(UINT id) {
  AirInvVid* p = m_params.process;
  const int list = static_cast<int>(id);
  if (!p || !HasFocus(list)) return;
  // Maps each of the three lists to its field. Any other id in the message range gives nullptr and
  // is ignored.
  int32_t* field = list == IDC_BH_FURNACE ? &p->I3 : list == IDC_BH_FUEL ? &p->I4 : list == IDC_BH_BURNER ? &p->I5 : nullptr;
  if (!field || !SelectedNumber(list, *field)) return;
  Calculate();
}

void CDlg_BoilerHouse::OnDesignFuel() {
  AirInvVid* p = m_params.process;
  if (!p || !HasFocus(IDC_BH_DESIGN_FUEL)) return;
  // I6 also decides whether the additional dialog asks for D8 or D9.
  p->I6 = IsDlgButtonChecked(IDC_BH_DESIGN_FUEL) ? 1 : 0;
  Calculate();
}

void CDlg_BoilerHouse::OnRegime() {
  AirInvVid* p = m_params.process;
  if (!p || !HasFocus(IDC_BH_REGIME)) return;
  // I7 also decides whether the additional dialog offers the oxygen or draught box, which it does
  // only at 0.
  p->I7 = IsDlgButtonChecked(IDC_BH_REGIME) ? 1 : 0;
  Calculate();
}

void CDlg_BoilerHouse::OnLoadChange(UINT id) {
  AirInvVid* p = m_params.process;
  const int field = static_cast<int>(id);
  // The test of the two ids matters because the choice below takes everything that is not
  // IDC_BH_AVG for the maximum.
  if (!p || !HasFocus(field) || (field != IDC_BH_AVG && field != IDC_BH_MAX)) return;
  CString text;
  GetDlgItemText(field, text);
  const double typed = ReadTypedNumber(text);
  (field == IDC_BH_AVG ? p->D1 : p->D2) = std::fabs(typed);
  // A typed -4 is stored as 4 and the text replaced. That sends EN_CHANGE with the focus still
  // here, so the handler runs once more inside this call, finds no minus sign and calculates; the
  // outer call then calculates again.
  if (typed < 0) SetDlgItemText(field, FormatNumber(std::fabs(typed)));
  Calculate();
}

void CDlg_BoilerHouse::OnConsumptionChange(UINT id) {
  AirInvVid* p = m_params.process;
  // OnChange decides whether the message was an edit of this row, and only then is the process
  // recalculated.
  if (p && dlg_boiler_house::Consumption(*p).OnChange(*this, static_cast<int>(id))) Calculate();
}

void CDlg_BoilerHouse::OnMaximumChange(UINT id) {
  AirInvVid* p = m_params.process;
  if (p && dlg_boiler_house::Maximum(*p).OnChange(*this, static_cast<int>(id))) Calculate();
}

void CDlg_BoilerHouse::OnCountChange() {
  AirInvVid* p = m_params.process;
  if (!p || !HasFocus(IDC_BH_COUNT)) return;
  CString text;
  GetDlgItemText(IDC_BH_COUNT, text);
  // The count is only stored; unlike the other edits it starts no calculation and sends no
  // notification.
  p->NO = ReadTypedInteger(text);
}

void CDlg_BoilerHouse::OnBtnExtra() {
  AirInvVid* p = m_params.process;
  if (!p) return;
  // The dialog works on its own m_vid, so cancelling leaves the process untouched. I1, I5, I6 and
  // I7 are passed in only to steer what it shows and are not copied back.
  CDlg_BoilerExtra dialog(this);
  dialog.m_vid.I1 = p->I1;
  dialog.m_vid.I5 = p->I5;
  dialog.m_vid.I6 = p->I6;
  dialog.m_vid.I7 = p->I7;
  dialog.m_vid.I8 = p->I8;
  dialog.m_vid.I9 = p->I9;
  // Both arrays must list the fields in the same order, as the loops pair them by index. Here from
  // points into the dialog and to into the process, so the first loop fills the dialog and the
  // second, after OK, writes back to the process.
  double* from[] = {&dialog.m_vid.D3, &dialog.m_vid.D4, &dialog.m_vid.D5, &dialog.m_vid.D6,
                    &dialog.m_vid.D7, &dialog.m_vid.D8, &dialog.m_vid.D9};
  double* to[] = {&p->D3, &p->D4, &p->D5, &p->D6, &p->D7, &p->D8, &p->D9};
  for (int i = 0; i < 7; ++i) *from[i] = *to[i];
  // OK without an edit counts as no change, so the process is neither rewritten nor recalculated.
  if (dialog.DoModal() != IDOK || !dialog.m_bChanged) return;
  for (int i = 0; i < 7; ++i) *to[i] = *from[i];
  p->I8 = dialog.m_vid.I8;
  p->I9 = dialog.m_vid.I9;
  Calculate();
}

void CDlg_BoilerHouse::OnBtnSaveTables() {
  (void)SaveBoilerTables();  // a failure is said by the save
}

namespace dlg_boiler_house_screen {

// Example method tables and a boiler-house process shown in the inventory window.
void Take(ScreenShot& shot) {
  // The gas number 34 and the furnace number 22, with IT = 1, match the I4, I3 and I1 that
  // WriteDefaults sets, so both lists find their item. Changing the defaults means changing these
  // too.
  BoilerFuel gas;
  gas.I = 34;
  gas.N = "Газопровод (пример)";
  gas.QR = 33.5;
  gas.VG = 10.6;
  gas.VO = 9.5;
  gas.VH = 2.1;
  tgas_v = {gas};
  BoilerFuel coal;
  coal.I = 1;
  coal.N = "Месторождение (пример)";
  ttv_v = {coal};
  BoilerFurnace furnace;
  furnace.I = 22;
  furnace.N = "Камерная топка (пример)";
  furnace.Q3 = 0.5;
  furnace.IT = 1;
  topka_v = {furnace};
  CDlg_InventoryStat window;
  AirInventoryYear year = NewInventoryYear(2024);
  year.CEH_v[0].N = "Котельная";
  AirInvVid& vid = year.CEH_v[0].UCH_v[0].VBR_v[0].VID_v[0];
  vid.N = "Котел КВ-ГМ-4";
  vid.IM = 1;
  // Runs before the quarter amounts are set, although the order is free for them: the defaults
  // write M1 to M4 but not K1 to K4.
  dlg_boiler_house::WriteDefaults(vid);
  vid.K1 = vid.K4 = 300;
  vid.K2 = vid.K3 = 150;
  vid.NO = 2;
  BoilerHouseCalc(vid).Calculate();
  window.m_inventory = {year};
  // SelectItem needs the tree's window, which exists only once the dialog is open, so the
  // selection is made in the callback.
  shot.TakeModal(window, [](CDialog& dialog) {
    CDlg_InvTree& tree = static_cast<CDlg_InventoryStat&>(dialog).m_tree;
    tree.m_tree.SelectItem(tree.ItemOfHandle(tree.m_pYear->handle_VID(1, 1)));
  });
  // The tables are global, so the example rows are removed again and do not stay behind for later
  // users of the tables.
  tgas_v.clear();
  ttv_v.clear();
  topka_v.clear();
}

}  // namespace dlg_boiler_house_screen

// Registers the screen under its name, so that Take can be run by that name.
REGISTER_SCREEN("boiler_house", dlg_boiler_house_screen::Take);
