/*
 * Runs the metal machining page: it builds the template, shows the process from m_params.process
 * and writes each edit back to it before calling CalculateMetalMachining. The process keeps a
 * table path in PR, MT, I1 and I2, chosen in CDlg_MachiningProcessPick, while metal and coolant
 * are item numbers resolved against omt_v and sojtype_v. PR and the coolant flag I3 decide which
 * fields are visible. InitLists has to load the shared tables before names and choices can
 * resolve. The end of the file sets up example tables for three screenshots.
 */
#include "inventory/air/methods/windows/dlg_metal_machining.h"

#include <cmath>

#include "common/number_format.h"
#include "inventory/air/dlg_inventory_stat.h"
#include "inventory/air/methods/obrmet_calc.h"
#include "inventory/air/methods/welding_tables.h"
#include "inventory/air/methods/windows/dlg_machining_process_pick.h"
#include "inventory/air/methods/windows/dlg_obr_met_editor.h"
#include "inventory/air/methods/windows/method_page_rows.h"
#include "inventory/quarter_rows.h"
#include "inventory/typed_number.h"
#include "model/air_inventory.h"
#include "platform/ui_services.h"
#include "platform/win/combo_box.h"
#include "platform/win/screen_registry.h"

namespace dlg_metal_machining {

std::vector<DialogItem> Items() {
  std::vector<DialogItem> items = {{-1, "STATIC", "Процесс:", SS_LEFT, 1, 2, 40, 8}};
  // The four name fields have consecutive ids, so ShowNames can address them by level.
  for (int level = 0; level < 4; ++level)
    items.push_back({IDC_MM_NAMES + level, "STATIC", "", SS_LEFT | SS_SUNKEN, 44, level * 10, 218, 10});
  items.push_back({IDC_MM_PICK, "BUTTON", "...", BS_PUSHBUTTON | WS_TABSTOP, 266, 1, 19, 14});
  items.push_back({IDC_MM_METAL_LABEL, "STATIC", "Обрабатываемый металл", SS_LEFT, 1, 45, 90, 8});
  items.push_back({IDC_MM_METAL, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 94, 43, 190, 90});
  items.push_back({IDC_MM_COOLANT, "BUTTON", "Используется СОЖ", BS_AUTOCHECKBOX | WS_TABSTOP, 1, 59, 88, 10});
  items.push_back({IDC_MM_COOLANT_TYPE, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 94, 57, 190, 90});
  items.push_back({IDC_MM_VALUE_LABEL, "STATIC", "Мощность оборудования, кВт", SS_LEFT, 1, 73, 110, 8});
  items.push_back({IDC_MM_VALUE, "EDIT", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 114, 71, 44, 12});
  items.push_back({IDC_MM_TEA, "BUTTON", "Содержит триэтаноламин", BS_AUTOCHECKBOX | WS_TABSTOP, 166, 72, 118, 10});
  AddQuarterHeadings(items, 86);
  AddQuarterRowItems(items, IDC_MM_DT_LABEL, "Общее время процесса", "часов", 94);
  AddQuarterRowItems(items, IDC_MM_N_LABEL, "Максимальное количество одновременно работающих единиц оборудования", "штук",
                     119);
  AddQuarterRowItems(items, IDC_MM_T_LABEL, "Максимальное непрерывное время процесса - для учета периода осреднения",
                     "секунд", 144);
  items.push_back({IDC_MM_EDITOR, "BUTTON", "...", BS_PUSHBUTTON | WS_TABSTOP, 1, 176, 19, 14});
  items.push_back({IDC_MM_CALC, "BUTTON", "Рассчитать", BS_PUSHBUTTON | WS_TABSTOP, 204, 176, 80, 14});
  return items;
}

// Registered during static initialization, before a page can ask for the template by id.
const bool templateRegistered = RegisterDialogTemplate(
    DialogTemplate{IDD_METAL_MACHINING, "", WS_CHILD | DS_SETFONT, 0, 0, 286, 191, "MS Sans Serif", 8, Items()});

// Process hours add up to a yearly total, hence kSum.
QuarterRowFields Hours(AirInvVid& p) {
  return QuarterRowFields(QuarterRow(QuarterRow::kSum, p.DT1, p.DT2, p.DT3, p.DT4), IDC_MM_DT, QuarterIds(IDC_MM_DT));
}
// Counts of units and the times below are whole numbers and are passed as addresses of the
// process's fields, so these objects are built for one use and must not outlive the process.
IntQuarterRowFields Units(AirInvVid& p) { return IntQuarterRowFields({&p.N1, &p.N2, &p.N3, &p.N4}, IDC_MM_N, QuarterIds(IDC_MM_N)); }
IntQuarterRowFields Times(AirInvVid& p) { return IntQuarterRowFields({&p.T1, &p.T2, &p.T3, &p.T4}, IDC_MM_T, QuarterIds(IDC_MM_T)); }

}  // namespace dlg_metal_machining

// One EN_CHANGE range covers the hours, units and times rows; OnRowChange finds out which row owns
// the id.
BEGIN_MESSAGE_MAP(CDlg_MetalMachining, CalcModulePage)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_MM_DT, IDC_MM_T + 4, &CDlg_MetalMachining::OnRowChange)
  ON_EN_CHANGE(IDC_MM_VALUE, &CDlg_MetalMachining::OnValueChange)
  ON_CBN_SELCHANGE(IDC_MM_METAL, &CDlg_MetalMachining::OnSelMetal)
  ON_CBN_SELCHANGE(IDC_MM_COOLANT_TYPE, &CDlg_MetalMachining::OnSelCoolantType)
  ON_BN_CLICKED(IDC_MM_COOLANT, &CDlg_MetalMachining::OnCoolant)
  ON_BN_CLICKED(IDC_MM_TEA, &CDlg_MetalMachining::OnTea)
  ON_BN_CLICKED(IDC_MM_PICK, &CDlg_MetalMachining::OnBtnPick)
  ON_BN_CLICKED(IDC_MM_EDITOR, &CDlg_MetalMachining::OnBtnEditor)
  ON_BN_CLICKED(IDC_MM_CALC, &CDlg_MetalMachining::OnBtnCalc)
END_MESSAGE_MAP()

CDlg_MetalMachining::CDlg_MetalMachining() : CalcModulePage(IDD_METAL_MACHINING, 5) {}

std::unique_ptr<CalcModulePage> MakeMetalMachiningPage() { return std::make_unique<CDlg_MetalMachining>(); }

// The leading :: is needed, since the member of the same name hides the free function.
bool CDlg_MetalMachining::LoadObrMetTables() { return ::LoadObrMetTables(m_params.methodFile); }
bool CDlg_MetalMachining::SaveObrMetTables() { return ::SaveObrMetTables(m_params.methodFile); }

// True only while the control exists and holds the focus, which is how the handlers ignore
// notifications caused by the page's own updates.
bool CDlg_MetalMachining::Focused(int id) {
  CWnd* control = GetDlgItem(id);
  return control && CWnd::GetFocus() == control;
}

// The control is used unchecked, so the id must be one that Items creates.
void CDlg_MetalMachining::Show(int id, bool shown) { GetDlgItem(id)->ShowWindow(shown ? SW_SHOW : SW_HIDE); }

// A failed load is reported, and the lists are then filled from whatever the tables hold.
void CDlg_MetalMachining::InitLists() {
  if (!LoadObrMetTables()) {
    CString text;
    text.Format("Ошибка загрузки справочника %s!", m_params.name.GetString());
    AfxMessageBox(text, MB_OK | MB_ICONERROR);
  }
  auto* metals = static_cast<CComboBox*>(GetDlgItem(IDC_MM_METAL));
  // The list has no sort style, so its rows keep the order of omt_v, and OnSelMetal can use the
  // row as an index. The coolant list depends on sojtype_v in the same way.
  for (const OmtMetal& metal : omt_v) metals->AddString(metal.N);
  auto* types = static_cast<CComboBox*>(GetDlgItem(IDC_MM_COOLANT_TYPE));
  for (const SojType& type : sojtype_v) types->AddString(type.N);
}

// Without a process the coolant fields are hidden, just as when I3 is 0.
void CDlg_MetalMachining::ShowCoolantFields() {
  const bool coolant = m_params.process && m_params.process->I3 != 0;
  for (int id : {IDC_MM_VALUE_LABEL, IDC_MM_VALUE, IDC_MM_COOLANT_TYPE, IDC_MM_TEA}) Show(id, coolant);
}

// Chooses the visible fields by process number. For any number outside 1 to 5, only the coolant
// fields are adjusted.
void CDlg_MetalMachining::LayoutByProcess() {
  AirInvVid* p = m_params.process;
  if (!p) return;
  // Must come before the branches: process 5 overrides its result, showing the value field even
  // when I3 is 0.
  ShowCoolantFields();
  if (p->PR >= 1 && p->PR <= 4) {
    for (int id : {IDC_MM_COOLANT, IDC_MM_METAL_LABEL, IDC_MM_METAL}) Show(id, true);
    SetDlgItemText(IDC_MM_VALUE_LABEL, "Мощность оборудования, кВт");
  } else if (p->PR == 5) {
    for (int id : {IDC_MM_COOLANT, IDC_MM_METAL_LABEL, IDC_MM_METAL, IDC_MM_COOLANT_TYPE, IDC_MM_TEA}) Show(id, false);
    Show(IDC_MM_VALUE, true);
    Show(IDC_MM_VALUE_LABEL, true);
    // The same edit and the same field D1 serve both cases: power in kW for processes 1 to 4, bath
    // area in m2 for process 5.
    SetDlgItemText(IDC_MM_VALUE_LABEL, "Площадь ванны, м2");
  }
  Invalidate();
}

// Shows the names along the process's path and returns false if a level is not found, after
// blanking that level and those below. The process must exist, as the pointer is not checked here.
bool CDlg_MetalMachining::ShowNames() {
  AirInvVid* p = m_params.process;
  const ObrMetPath path = FindObrMetPath(4, p->PR, p->MT, p->I1, p->I2);
  const _SPR_ITEM* levels[] = {path.process, path.operation, path.equipment, path.characteristic};
  for (int level = 0; level < 4; ++level)
    if (!levels[level]) {
      for (int below = level; below < 4; ++below) SetDlgItemText(IDC_MM_NAMES + below, "");
      AfxMessageBox("Ошибка позиционирования в векторе!", MB_OK | MB_ICONWARNING);
      return false;
    }
  for (int level = 0; level < 4; ++level) SetDlgItemText(IDC_MM_NAMES + level, levels[level]->N);
  return true;
}

// Redraws the page from the process. With justChosen it also writes defaults first and calculates
// with warnings at the end; OnBtnPick passes false and calculates itself.
void CDlg_MetalMachining::ShowProcess(bool justChosen) {
  AirInvVid* p = m_params.process;
  if (!p) return;
  // Without method tables the process keeps its saved choices.
  const bool tables = !obrmet_v.empty();
  if (justChosen && tables) WriteMachiningDefaults(*p);
  LayoutByProcess();
  auto* metals = static_cast<CComboBox*>(GetDlgItem(IDC_MM_METAL));
  int metal = FindOmtMetal(p->I4);
  if (metal < 0 && tables) {
    // An unknown metal is replaced in the process itself, not only on screen, and looked up again.
    // If the table lacks 123 too, the list shows no selection.
    p->I4 = 123;
    metal = FindOmtMetal(p->I4);
  }
  metals->SetCurSel(metal);
  CheckDlgButton(IDC_MM_COOLANT, p->I3 != 0 ? BST_CHECKED : BST_UNCHECKED);
  SetDlgItemText(IDC_MM_VALUE, FormatNumber(p->D1));
  CheckDlgButton(IDC_MM_TEA, p->I6 != 0 ? BST_CHECKED : BST_UNCHECKED);
  int type = FindSojType(p->I5);
  if (type < 0 && tables) {
    // Same fallback for the coolant type, here to number 2.
    p->I5 = 2;
    type = FindSojType(p->I5);
  }
  static_cast<CComboBox*>(GetDlgItem(IDC_MM_COOLANT_TYPE))->SetCurSel(type);
  // With an unresolved path the rows are not filled and no calculation is started from here.
  if (!ShowNames()) return;
  dlg_metal_machining::Hours(*p).Show(*this);
  dlg_metal_machining::Units(*p).Show(*this);
  dlg_metal_machining::Times(*p).Show(*this);
  if (justChosen) Calculate(true);
}

void CDlg_MetalMachining::Calculate(bool asked) {
  AirInvVid* p = m_params.process;
  // Other parts are notified only when the calculation returns true.
  if (p && CalculateMetalMachining(*p, asked)) NotifyProcessChanged(-1);
}

void CDlg_MetalMachining::OnRowChange(UINT id) {
  AirInvVid* p = m_params.process;
  if (!p) return;
  const int field = static_cast<int>(id);
  // The rows are asked in turn and the first to accept the id stops the search; an id that none
  // accepts causes no calculation.
  if (dlg_metal_machining::Hours(*p).OnChange(*this, field) || dlg_metal_machining::Units(*p).OnChange(*this, field) ||
      dlg_metal_machining::Times(*p).OnChange(*this, field))
    Calculate();
}

// Stores the typed power or area as a non-negative number.
void CDlg_MetalMachining::OnValueChange() {
  AirInvVid* p = m_params.process;
  if (!p || !Focused(IDC_MM_VALUE)) return;
  CString text;
  GetDlgItemText(IDC_MM_VALUE, text);
  const double typed = ReadTypedNumber(text);
  p->D1 = std::fabs(typed);
  // The text is rewritten only for a negative entry, so ordinary typing is left undisturbed.
  // Typing -2.2 stores 2.2 and replaces the text; this raises EN_CHANGE again, and the nested call
  // reads 2.2 and rewrites nothing.
  if (typed < 0) SetDlgItemText(IDC_MM_VALUE, FormatNumber(p->D1));
  Calculate();
}

void CDlg_MetalMachining::OnSelMetal() {
  AirInvVid* p = m_params.process;
  if (!p || !Focused(IDC_MM_METAL)) return;
  const int index = static_cast<CComboBox*>(GetDlgItem(IDC_MM_METAL))->GetCurSel();
  // GetCurSel gives -1 without a selection. The process then gets 0 as its metal and is not
  // recalculated.
  if (index < 0 || index >= static_cast<int>(omt_v.size())) {
    AfxMessageBox("Ошибка позиционирования в векторе!", MB_OK | MB_ICONWARNING);
    p->I4 = 0;
    return;
  }
  // The table's own number is stored, not the row, because FindOmtMetal later searches by number.
  p->I4 = omt_v[static_cast<size_t>(index)].I;
  Calculate();
}

void CDlg_MetalMachining::OnSelCoolantType() {
  AirInvVid* p = m_params.process;
  if (!p || !Focused(IDC_MM_COOLANT_TYPE)) return;
  const int index = static_cast<CComboBox*>(GetDlgItem(IDC_MM_COOLANT_TYPE))->GetCurSel();
  if (index < 0 || index >= static_cast<int>(sojtype_v.size())) {
    AfxMessageBox("Ошибка позиционирования в векторе!", MB_OK | MB_ICONWARNING);
    // Unlike the metal, a failed choice here falls back to type 1.
    p->I5 = 1;
    return;
  }
  p->I5 = sojtype_v[static_cast<size_t>(index)].I;
  Calculate();
}

// The flag is stored before ShowCoolantFields, which reads it from the process.
void CDlg_MetalMachining::OnCoolant() {
  AirInvVid* p = m_params.process;
  if (!p || !Focused(IDC_MM_COOLANT)) return;
  p->I3 = IsDlgButtonChecked(IDC_MM_COOLANT) ? 1 : 0;
  ShowCoolantFields();
  Calculate();
}

void CDlg_MetalMachining::OnTea() {
  AirInvVid* p = m_params.process;
  if (!p || !Focused(IDC_MM_TEA)) return;
  p->I6 = IsDlgButtonChecked(IDC_MM_TEA) ? 1 : 0;
  Calculate();
}

// Hands the current path to the picker so that it can preselect the matching row, then takes over
// the new one.
void CDlg_MetalMachining::OnBtnPick() {
  AirInvVid* p = m_params.process;
  if (!p) return;
  CDlg_MachiningProcessPick pick(this);
  pick.m_nProcess = p->PR;
  pick.m_nOperation = p->MT;
  pick.m_nEquipment = p->I1;
  pick.m_nCharacteristic = p->I2;
  // OK without a selection made in the dialog counts as no change, just like cancelling.
  if (pick.DoModal() != IDOK || !pick.m_bPicked) return;
  p->PR = pick.m_nProcess;
  p->MT = pick.m_nOperation;
  p->I1 = pick.m_nEquipment;
  p->I2 = pick.m_nCharacteristic;
  LayoutByProcess();
  ShowProcess(false);
  // A new path is a new choice, so the calculation says its warnings.
  Calculate(true);
}

void CDlg_MetalMachining::OnBtnEditor() {
  CDlg_ObrMetEditor editor(this);
  editor.DoModal();
}

namespace dlg_metal_machining_screen {

// Example machining tables: one path of process 1, two coolant types, one metal.
void ExampleTables() {
  // The tables are built from the innermost level outwards, because each level copies its children
  // when they are assigned. The finished path is process 1, operation 1, equipment 9,
  // characteristic 5.
  ObrMetSubstance dust;
  dust.I = 10000;
  dust.C = 0.0056;
  ObrMetSubstance abrasive;
  abrasive.I = 2930;
  abrasive.C = 0.0036;
  ObrMetCharacteristic wheel;
  wheel.I = 5;
  wheel.N = "Диаметр круга 250 мм (пример)";
  wheel.substances = {dust, abrasive};
  ObrMetEquipment grinder;
  grinder.I = 9;
  grinder.N = "Заточной станок (пример)";
  grinder.S = 1;
  grinder.characteristics = {wheel};
  ObrMetOperation grinding;
  grinding.I = 1;
  grinding.N = "Шлифование (пример)";
  grinding.equipment = {grinder};
  ObrMetProcess machining;
  machining.I = 1;
  machining.N = "Абразивная обработка (пример)";
  machining.operations = {grinding};
  obrmet_v = {machining};
  SojType emulsion;
  emulsion.I = 2;
  emulsion.N = "Эмульсол (пример)";
  emulsion.V = 2868;
  emulsion.T = 0.63;
  emulsion.S = 1.95;
  sojtype_v = {emulsion};
  OmtMetal steel;
  // 123 and the coolant number 2 above are the fallback values of ShowProcess, so both lists
  // resolve with these tables.
  steel.I = 123;
  steel.N = "Сталь (пример)";
  omt_v = {steel};
  SvarProcess weld;
  weld.I = 1;
  svar_v = {weld};
}

// The tables are global; each screenshot empties them so that the example data does not stay
// behind.
void ClearTables() {
  obrmet_v.clear();
  sojtype_v.clear();
  omt_v.clear();
  svar_v.clear();
}

// Shows the page inside the inventory window, with one process selected in the tree.
void Take(ScreenShot& shot) {
  ExampleTables();
  CDlg_InventoryStat window;
  AirInventoryYear year = NewInventoryYear(2024);
  year.CEH_v[0].N = "Механический цех";
  AirInvVid& vid = year.CEH_v[0].UCH_v[0].VBR_v[0].VID_v[0];
  vid.N = "Заточной станок";
  // Matches the method number given in the page's constructor.
  vid.IM = 5;
  // Defaults go first, so the values set below are kept. I3 = 1 is what makes the coolant fields
  // visible.
  WriteMachiningDefaults(vid);
  vid.I3 = 1;
  vid.D1 = 2.2;
  vid.DT1 = vid.DT2 = vid.DT3 = vid.DT4 = 250;
  CalculateMetalMachining(vid);
  window.m_inventory = {year};
  shot.TakeModal(window, [](CDialog& dialog) {
    CDlg_InvTree& tree = static_cast<CDlg_InventoryStat&>(dialog).m_tree;
    tree.m_tree.SelectItem(tree.ItemOfHandle(tree.m_pYear->handle_VID(1, 1)));
  });
  ClearTables();
}

// Asks for exactly the path that ExampleTables creates, so Fill finds it and selects its row.
void TakePick(ScreenShot& shot) {
  ExampleTables();
  CDlg_MachiningProcessPick pick;
  pick.m_nProcess = 1;
  pick.m_nOperation = 1;
  pick.m_nEquipment = 9;
  pick.m_nCharacteristic = 5;
  shot.TakeModal(pick);
  ClearTables();
}

// The editor is opened without a process, on the example tables alone.
void TakeEditor(ScreenShot& shot) {
  ExampleTables();
  CDlg_ObrMetEditor editor;
  shot.TakeModal(editor);
  ClearTables();
}

}  // namespace dlg_metal_machining_screen

REGISTER_SCREEN("metal_machining", dlg_metal_machining_screen::Take);
REGISTER_SCREEN("machining_pick", dlg_metal_machining_screen::TakePick);
REGISTER_SCREEN("obrmet_editor", dlg_metal_machining_screen::TakeEditor);
