/*
 * Edits one welding process directly in the record that m_params.process points to, showing just
 * the fields its formula group uses. InitMetalList loads the tables svar_v and omt_v; ShowProcess
 * then arranges the fields through LayoutFields and fills them from the record. The handlers write
 * the typed or chosen values back, and those that affect the emissions call Calculate, which
 * notifies the owner when the calculation returns true. Two screenshot scenes at the end fill the
 * same global tables with examples and empty them afterwards.
 */
#include "inventory/air/methods/windows/dlg_welding.h"

#include <cmath>

#include "common/number_format.h"
#include "inventory/air/dlg_inventory_stat.h"
#include "inventory/air/methods/welding_calc.h"
#include "inventory/air/methods/windows/dlg_welding_process_pick.h"
#include "inventory/air/methods/windows/method_page_rows.h"
#include "inventory/quarter_rows.h"
#include "inventory/typed_number.h"
#include "model/air_inventory.h"
#include "platform/ui_services.h"
#include "platform/win/combo_box.h"
#include "platform/win/dialog_template.h"
#include "platform/win/screen_registry.h"

namespace dlg_welding {

const DWORD kNumber = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
std::vector<DialogItem> Items() {
  std::vector<DialogItem> items = {
      {IDC_WD_DESC, "EDIT", "", ES_MULTILINE | ES_READONLY | WS_BORDER, 1, 1, 262, 22},
      {IDC_WD_PICK, "BUTTON", "...", BS_PUSHBUTTON | WS_TABSTOP, 266, 1, 19, 14},
      {-1, "STATIC", "Количество оборудования, шт", SS_LEFT, 1, 28, 110, 8},
      {IDC_WD_COUNT, "EDIT", "", kNumber, 114, 26, 30, 12},
      {IDC_WD_WASTE, "BUTTON", "Учет отходов", BS_AUTOCHECKBOX | WS_TABSTOP, 200, 27, 84, 10},
  };
  AddQuarterHeadings(items, 42);
  AddQuarterRowItems(items, IDC_WD_K_LABEL, "Расход материала, кг", "в год", 50);
  AddQuarterRowItems(items, IDC_WD_M_LABEL, "Макс. расход материала", "в час", 75);
  AddQuarterRowItems(items, IDC_WD_T_LABEL, "Максимальное непрерывное время процесса - для учета периода осреднения", "секунд",
         100);
  AddQuarterRowItems(items, IDC_WD_DT_LABEL, "Общее время процесса", "часов", 125);
  AddQuarterRowItems(items, IDC_WD_N_LABEL, "Максимальное количество одновременно работающих единиц оборудования", "штук", 150);
  // The power edit stands in the maximum row, the metal box and the joint area in the hours row.
  items.push_back({IDC_WD_POWER, "EDIT", "", kNumber, 44, 84, 44, 12});
  // The area edit and the metal box share the place 44, 134. This works because no layout shows
  // both, and neither appears together with the hours edits of that row.
  items.push_back({IDC_WD_AREA, "EDIT", "", kNumber, 44, 134, 44, 12});
  items.push_back({IDC_WD_METAL, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 44, 134, 238, 90});
  items.push_back({IDC_WD_SAVE_TABLES, "BUTTON", "SS", BS_PUSHBUTTON, 1, 176, 20, 14, 0, true});
  items.push_back({IDC_WD_CALC, "BUTTON", "Рассчитать", BS_PUSHBUTTON | WS_TABSTOP, 204, 176, 80, 14});
  return items;
}

const bool templateRegistered =
    RegisterDialogTemplate(DialogTemplate{IDD_WELDING, "", WS_CHILD | DS_SETFONT, 0, 0, 286, 191, "MS Sans Serif", 8, Items()});

// These helpers build a row from the given record at each use, so none is left tied to an earlier
// process. Yearly consumption and hours use the sum mode, the hourly maximum uses the maximum
// mode, and the two whole-number rows take plain pointers without a mode.
QuarterRowFields Consumption(AirInvVid& p) {
  return QuarterRowFields(QuarterRow(QuarterRow::kSum, p.K1, p.K2, p.K3, p.K4), IDC_WD_K, QuarterIds(IDC_WD_K));
}
QuarterRowFields Maximum(AirInvVid& p) {
  return QuarterRowFields(QuarterRow(QuarterRow::kMaximum, p.M1, p.M2, p.M3, p.M4), IDC_WD_M, QuarterIds(IDC_WD_M));
}
QuarterRowFields Hours(AirInvVid& p) {
  return QuarterRowFields(QuarterRow(QuarterRow::kSum, p.DT1, p.DT2, p.DT3, p.DT4), IDC_WD_DT, QuarterIds(IDC_WD_DT));
}
IntQuarterRowFields Times(AirInvVid& p) { return IntQuarterRowFields({&p.T1, &p.T2, &p.T3, &p.T4}, IDC_WD_T, QuarterIds(IDC_WD_T)); }
IntQuarterRowFields Units(AirInvVid& p) { return IntQuarterRowFields({&p.N1, &p.N2, &p.N3, &p.N4}, IDC_WD_N, QuarterIds(IDC_WD_N)); }

// What each formula group shows: the rows' labels (null: hidden) and the single fields.
struct WeldingLayout {
  const char* consumption;
  const char* maximum;
  const char* hoursLabel;
  // The hours edits have a flag apart from hoursLabel because some groups borrow that label for
  // the metal box or the joint area while the edits stay hidden.
  bool hoursEdits, units, metal, power, area, times;
};

// The values are positional, so their order must follow the struct. For kPower the six flags true,
// false, false, true, false, true turn on the hours edits, the power edit and the times row. A
// group without a case falls through to the last return and shows no quarterly row or single
// field.
WeldingLayout LayoutOf(WeldingGroup group) {
  switch (group) {
    case WeldingGroup::kConsumption:
      return {"Расход материала, кг", "Макс. расход материала, кг", nullptr, false, false, false, false, false, true};
    case WeldingGroup::kCutting:
      return {"Общая длинна реза, м", "Макс. длина реза, м", nullptr, false, false, false, false, false, true};
    case WeldingGroup::kMetalCutting:
      return {"Расход материала, кг", "Макс. расход материала, кг", "Обрабатываемый металл", false, false, true, false,
              false, true};
    case WeldingGroup::kEquipmentTime:
      return {nullptr, nullptr, "Общее время процесса в год", true, true, false, false, false, true};
    case WeldingGroup::kJoints:
      return {"Количество стыков, шт", "Макс. количество стыков, шт", "Площадь стыка, кв.см", false, false, false,
              false, true, true};
    case WeldingGroup::kPower:
      return {nullptr, "Мощность оборудования, кВт:", "Общее время процесса в год", true, false, false, true, false,
              true};
    case WeldingGroup::kNone:
      break;
  }
  return {nullptr, nullptr, nullptr, false, false, false, false, false, false};
}

}  // namespace dlg_welding

// The first edit range runs from 1406 to 1438 and covers five rows of five edits; the static
// labels and units between them send no EN_CHANGE. Power and area are neighbours, 1439 and 1440,
// and share one handler that tells them apart by id.
BEGIN_MESSAGE_MAP(CDlg_Welding, CalcModulePage)
  ON_BN_CLICKED(IDC_WD_CALC, &CDlg_Welding::OnBtnCalc)
  ON_BN_CLICKED(IDC_WD_PICK, &CDlg_Welding::OnBtnPick)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_WD_K, IDC_WD_N + 4, &CDlg_Welding::OnRowChange)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_WD_POWER, IDC_WD_AREA, &CDlg_Welding::OnNumberChange)
  ON_EN_CHANGE(IDC_WD_COUNT, &CDlg_Welding::OnCountChange)
  ON_CBN_SELCHANGE(IDC_WD_METAL, &CDlg_Welding::OnSelMetal)
  ON_BN_CLICKED(IDC_WD_WASTE, &CDlg_Welding::OnWaste)
END_MESSAGE_MAP()

CDlg_Welding::CDlg_Welding() : CalcModulePage(IDD_WELDING, 2) {}

std::unique_ptr<CalcModulePage> MakeWeldingPage() { return std::make_unique<CDlg_Welding>(); }

void CDlg_Welding::InitMetalList() {
  if (!LoadSvarTables(m_params.methodFile)) {
    CString text;
    text.Format("Ошибка загрузки справочника %s!", m_params.name.GetString());
    AfxMessageBox(text, MB_OK | MB_ICONERROR);
  }
  auto* metals = static_cast<CComboBox*>(GetDlgItem(IDC_WD_METAL));
  metals->ResetContent();
  // The box has no sorting style, so a list index is also an index in omt_v; the selection code
  // and OnSelMetal depend on this.
  for (const OmtMetal& metal : omt_v) metals->AddString(metal.N);
}

// A row is seven controls with consecutive numbers: label, unit and five edits. For the maximum
// row these are 1411 to 1417, and 1418 is already the label of the next row, so the numbering in
// the header must keep this step.
void CDlg_Welding::ShowRow(int labelId, bool shown) {
  for (int id = labelId; id < labelId + 7; ++id) GetDlgItem(id)->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

// Sets visibility in two passes: whole rows first, then single labels that must show although
// their row is hidden. Swapping the passes would hide those labels again. It changes nothing in
// the record, so it can be repeated freely.
void CDlg_Welding::LayoutFields() {
  // The focus moves before anything is hidden, because Windows leaves the focus on a control that
  // gets hidden. The waste box is a good place for it, as no layout hides it.
  GetDlgItem(IDC_WD_WASTE)->SetFocus();
  AirInvVid* p = m_params.process;
  if (!p) return;
  const dlg_welding::WeldingLayout layout = dlg_welding::LayoutOf(WeldingGroupOf(p->PR));
  ShowRow(IDC_WD_K_LABEL, layout.consumption);
  if (layout.consumption) SetDlgItemText(IDC_WD_K_LABEL, layout.consumption);
  // For the power group this hides all of 1411 to 1417, and the next block brings back the label
  // alone, now reading "Мощность оборудования, кВт:" beside the power edit.
  ShowRow(IDC_WD_M_LABEL, layout.maximum && !layout.power);
  if (layout.maximum) {
    GetDlgItem(IDC_WD_M_LABEL)->ShowWindow(SW_SHOW);
    SetDlgItemText(IDC_WD_M_LABEL, layout.maximum);
  }
  ShowRow(IDC_WD_DT_LABEL, layout.hoursEdits);
  // Overrides what ShowRow did to the label. For the joints group the row is hidden as a whole,
  // then its label returns as the caption of the area edit.
  GetDlgItem(IDC_WD_DT_LABEL)->ShowWindow(layout.hoursLabel ? SW_SHOW : SW_HIDE);
  if (layout.hoursLabel) SetDlgItemText(IDC_WD_DT_LABEL, layout.hoursLabel);
  ShowRow(IDC_WD_N_LABEL, layout.units);
  ShowRow(IDC_WD_T_LABEL, layout.times);
  GetDlgItem(IDC_WD_METAL)->ShowWindow(layout.metal ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDC_WD_POWER)->ShowWindow(layout.power ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDC_WD_AREA)->ShowWindow(layout.area ? SW_SHOW : SW_HIDE);
  if (layout.metal) {
    auto* metals = static_cast<CComboBox*>(GetDlgItem(IDC_WD_METAL));
    // The count check matters when the list holds fewer entries than the table, for instance when
    // it has not been filled.
    const int metal = FindOmtMetal(p->I1);
    if (metal >= 0 && metal < metals->GetCount()) metals->SetCurSel(metal);
  }
  Invalidate();
}

// Clears the display and leaves the record alone. ShowProcess calls it after LayoutFields has
// moved the focus away, so OnNumberChange and OnCountChange ignore the EN_CHANGE that the blank
// texts cause.
void CDlg_Welding::EmptyValues() {
  for (int id : {IDC_WD_DESC, IDC_WD_COUNT, IDC_WD_POWER, IDC_WD_AREA}) SetDlgItemText(id, "");
  for (int first : {IDC_WD_T, IDC_WD_M, IDC_WD_K})
    for (int id = first; id < first + 5; ++id) SetDlgItemText(id, "");
}

// Defaults come first because the layout depends on the process number they may set; the layout
// comes before the values, as it also takes the focus off the edits that are about to be filled.
void CDlg_Welding::ShowProcess(bool justChosen) {
  AirInvVid* p = m_params.process;
  if (!p) return;
  // Without method tables the process keeps its saved choices.
  if (justChosen && SvarTablesLoaded()) WriteWeldingDefaults(*p);
  LayoutFields();
  const SvarProcess* process = FindSvarProcessWithMaterial(p->PR, p->MT);
  // The saved pair of process and material is not in the tables, so there is no description to
  // build; the function ends before the values are shown or calculated.
  if (!process) {
    EmptyValues();
    AfxMessageBox("Ошибка позиционирования в векторе!", MB_OK | MB_ICONWARNING);
    return;
  }
  auto* metals = static_cast<CComboBox*>(GetDlgItem(IDC_WD_METAL));
  const int metal = FindOmtMetal(p->I1);
  if (metal >= 0 && metal < metals->GetCount()) metals->SetCurSel(metal);
  // A holder of the pair was found above, so the index should be in range; if it were not, at()
  // would throw instead of reading outside the vector.
  const SvarMaterial& material = process->material_v.at(static_cast<size_t>(FindSvarMaterial(p->PR, p->MT)));
  CString text;
  // With the example tables, process 1 and material 84 give "Ручная дуговая сварка (пример).
  // Материал: Электроды МР-3 (пример)".
  text.Format("%s. Материал: %s", process->N.GetString(), material.N.GetString());
  SetDlgItemText(IDC_WD_DESC, text);
  SetDlgItemText(IDC_WD_COUNT, FormatNumber(p->NO));
  SetDlgItemText(IDC_WD_POWER, FormatNumber(p->D1));
  SetDlgItemText(IDC_WD_AREA, FormatNumber(p->D2));
  // Rows that the layout hides are filled as well, so visibility stays the business of
  // LayoutFields alone.
  dlg_welding::Consumption(*p).Show(*this);
  dlg_welding::Maximum(*p).Show(*this);
  dlg_welding::Hours(*p).Show(*this);
  dlg_welding::Units(*p).Show(*this);
  dlg_welding::Times(*p).Show(*this);
  CheckDlgButton(IDC_WD_WASTE, p->W != 0 ? BST_CHECKED : BST_UNCHECKED);
  // A newly chosen process is calculated with its warnings; one that is merely displayed keeps its
  // saved results.
  if (justChosen) Calculate(true);
}

void CDlg_Welding::Calculate(bool asked) {
  AirInvVid* p = m_params.process;
  if (p && CalculateWelding(*p, asked)) NotifyProcessChanged(-1);
}

void CDlg_Welding::OnRowChange(UINT id) {
  AirInvVid* p = m_params.process;
  if (!p) return;
  const int field = static_cast<int>(id);
  // The chain stops at the first row that returns true. An id of 1421 lies in the times row (1420
  // to 1424), so consumption, maximum and hours are tried before it, and units is skipped once
  // times has accepted it.
  const bool changed = dlg_welding::Consumption(*p).OnChange(*this, field) ||
                       dlg_welding::Maximum(*p).OnChange(*this, field) || dlg_welding::Hours(*p).OnChange(*this, field) ||
                       dlg_welding::Times(*p).OnChange(*this, field) || dlg_welding::Units(*p).OnChange(*this, field);
  if (changed) Calculate();
}

void CDlg_Welding::OnNumberChange(UINT id) {
  AirInvVid* p = m_params.process;
  CWnd* field = GetDlgItem(static_cast<int>(id));
  // The focus check separates typing from the texts that ShowProcess and EmptyValues write.
  if (!p || !field || CWnd::GetFocus() != field) return;
  CString text;
  field->GetWindowText(text);
  const double typed = ReadTypedNumber(text);
  (id == IDC_WD_POWER ? p->D1 : p->D2) = std::fabs(typed);
  // A minus sign is dropped: typing -5 stores 5 and rewrites the edit. Rewriting sends EN_CHANGE
  // again while the edit still has the focus, so this handler runs once more inside itself; it
  // then reads a positive number and the nesting ends there.
  if (typed < 0) field->SetWindowText(FormatNumber(std::fabs(typed)));
  Calculate();
}

void CDlg_Welding::OnCountChange() {
  AirInvVid* p = m_params.process;
  CWnd* field = GetDlgItem(IDC_WD_COUNT);
  if (!p || CWnd::GetFocus() != field) return;
  CString text;
  field->GetWindowText(text);
  p->NO = ReadTypedInteger(text);
}

void CDlg_Welding::OnSelMetal() {
  AirInvVid* p = m_params.process;
  auto* metals = static_cast<CComboBox*>(GetDlgItem(IDC_WD_METAL));
  if (!p || CWnd::GetFocus() != metals) return;
  const int index = metals->GetCurSel();
  // GetCurSel gives -1 when nothing is selected, and the upper check covers a list longer than
  // omt_v.
  if (index < 0 || index >= static_cast<int>(omt_v.size())) {
    AfxMessageBox("Ошибка позиционирования в векторе!", MB_OK | MB_ICONWARNING);
    p->I1 = 0;
    return;
  }
  p->I1 = omt_v[static_cast<size_t>(index)].I;
  Calculate();
}

void CDlg_Welding::OnWaste() {
  AirInvVid* p = m_params.process;
  if (!p || CWnd::GetFocus() != GetDlgItem(IDC_WD_WASTE)) return;
  p->W = IsDlgButtonChecked(IDC_WD_WASTE) ? 1 : 0;
  Calculate();
}

// Process and material are taken together, since the material is looked up within its process.
// Without IDOK, or without a selection made in the list, the record stays as it was.
void CDlg_Welding::OnBtnPick() {
  AirInvVid* p = m_params.process;
  if (!p) return;
  CDlg_WeldingProcessPick pick(this);
  pick.m_nProcess = p->PR;
  pick.m_nMaterial = p->MT;
  if (pick.DoModal() != IDOK || !pick.m_bChosen) return;
  p->MT = pick.m_nMaterial;
  p->PR = pick.m_nProcess;
  LayoutFields();
  // False keeps the pair just picked: true would write the defaults over it. As false also skips
  // the calculation, it is called separately, with warnings.
  ShowProcess(false);
  Calculate(true);
}

namespace dlg_welding_screen {

// Example welding tables: one process with one material and one metal.
void ExampleTables() {
  SvarSubstance iron;
  iron.I = 123;
  iron.C = 10.69;
  SvarSubstance manganese;
  manganese.I = 143;
  manganese.C = 0.92;
  SvarMaterial electrode;
  electrode.I = 84;
  electrode.N = "Электроды МР-3 (пример)";
  electrode.subst_v = {iron, manganese};
  SvarMaterial wire;
  wire.I = 85;
  wire.N = "Проволока Св-08Г2С (пример)";
  wire.subst_v = {iron};
  SvarProcess arc;
  arc.I = 1;
  arc.N = "Ручная дуговая сварка (пример)";
  arc.material_v = {electrode, wire};
  SvarProcess cutting;
  cutting.I = 14;
  cutting.N = "Газовая резка (пример)";
  // The wire stands under both processes, 1 and 14, so in these tables a material number alone
  // does not tell which process is meant; the pair does.
  cutting.material_v = {wire};
  svar_v = {arc, cutting};
  OmtMetal steel;
  steel.I = 123;
  steel.N = "Сталь углеродистая (пример)";
  omt_v = {steel};
}

void Take(ScreenShot& shot) {
  ExampleTables();
  CDlg_InventoryStat window;
  AirInventoryYear year = NewInventoryYear(2024);
  year.CEH_v[0].N = "Сварочный участок";
  AirInvVid& vid = year.CEH_v[0].UCH_v[0].VBR_v[0].VID_v[0];
  vid.N = "Сварочный пост";
  // The same 2 that the constructor of CDlg_Welding gives to CalcModulePage.
  vid.IM = 2;
  WriteWeldingDefaults(vid);
  vid.K1 = vid.K2 = vid.K3 = vid.K4 = 50;
  vid.T1 = vid.T2 = vid.T3 = vid.T4 = 900;
  CalculateWelding(vid);
  // vid refers into the local year, so everything written through it must be done before the year
  // is handed over.
  window.m_inventory = {year};
  shot.TakeModal(window, [](CDialog& dialog) {
    CDlg_InvTree& tree = static_cast<CDlg_InventoryStat&>(dialog).m_tree;
    tree.m_tree.SelectItem(tree.ItemOfHandle(tree.m_pYear->handle_VID(1, 1)));
  });
  // The tables are global; without this the example entries would remain for whatever uses them
  // next.
  svar_v.clear();
  omt_v.clear();
}

void TakePick(ScreenShot& shot) {
  ExampleTables();
  CDlg_WeldingProcessPick pick;
  // Process 1 with material 84 is the first pair of the example tables.
  pick.m_nProcess = 1;
  pick.m_nMaterial = 84;
  shot.TakeModal(pick);
  svar_v.clear();
  omt_v.clear();
}

}  // namespace dlg_welding_screen

REGISTER_SCREEN("welding", dlg_welding_screen::Take);
REGISTER_SCREEN("welding_pick", dlg_welding_screen::TakePick);
