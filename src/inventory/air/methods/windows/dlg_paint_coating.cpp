/*
 * Edits one painting process directly in the record that m_params.process points to.
 * InitMethodList loads the tables behind lkm_v and lkmproc_v, and ShowProcess then uses them to
 * turn the numbers saved in the record into a list selection and a material name. A change in a
 * control runs its handler, which writes the record and calls Calculate; the owner is notified
 * when that calculation returns true. At the end are two screenshot scenes that put example
 * entries into the same global tables and empty them afterwards.
 */
#include "inventory/air/methods/windows/dlg_paint_coating.h"

#include "common/number_format.h"
#include "inventory/air/dlg_inventory_stat.h"
#include "inventory/air/methods/paint_calc.h"
#include "inventory/air/methods/windows/dlg_paint_material_pick.h"
#include "inventory/air/methods/windows/method_page_rows.h"
#include "inventory/quarter_rows.h"
#include "model/air_inventory.h"
#include "platform/ui_services.h"
#include "platform/win/combo_box.h"
#include "platform/win/screen_registry.h"

namespace dlg_paint_coating {

std::vector<DialogItem> Items() {
  std::vector<DialogItem> items = {
      {-1, "STATIC", "Материал", SS_LEFT, 1, 3, 40, 8},
      {IDC_PC_MATERIAL, "EDIT", "", ES_AUTOHSCROLL | ES_READONLY | WS_BORDER, 44, 1, 218, 12},
      {IDC_PC_PICK, "BUTTON", "...", BS_PUSHBUTTON | WS_TABSTOP, 266, 0, 19, 14},
      {-1, "STATIC", "Способ окраски", SS_LEFT, 1, 19, 60, 8},
      {IDC_PC_METHOD, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 64, 17, 221, 90},
      {-1, "STATIC", "Рассчитывать выброс при:", SS_LEFT, 1, 35, 100, 8},
      {IDC_PC_APPLY, "BUTTON", "нанесении", BS_AUTOCHECKBOX | WS_TABSTOP, 104, 34, 60, 10},
      {IDC_PC_DRY, "BUTTON", "сушке", BS_AUTOCHECKBOX | WS_TABSTOP, 168, 34, 50, 10},
      {IDC_PC_WASTE, "BUTTON", "Учет отходов", BS_AUTOCHECKBOX | WS_TABSTOP, 220, 34, 64, 10, 0, true},
  };
  // The three quarterly rows stand 25 units apart, at 58, 83 and 108, under headings at 50; a
  // further row would have to fit above the button at 176.
  AddQuarterHeadings(items, 50);
  AddQuarterRowItems(items, IDC_PC_K_LABEL, "Расход материала, кг", "в год", 58);
  AddQuarterRowItems(items, IDC_PC_M_LABEL, "Макс. расход материала, кг", "в час", 83);
  AddQuarterRowItems(items, IDC_PC_T_LABEL, "Максимальное непрерывное время процесса - для учета периода осреднения",
                     "секунд", 108);
  items.push_back({IDC_PC_CALC, "BUTTON", "Рассчитать", BS_PUSHBUTTON | WS_TABSTOP, 204, 176, 80, 14});
  return items;
}

// The initializer is run for its side effect: it registers the template under IDD_PAINT_COATING,
// the number that the page's constructor passes to its base.
const bool templateRegistered = RegisterDialogTemplate(
    DialogTemplate{IDD_PAINT_COATING, "", WS_CHILD | DS_SETFONT, 0, 0, 286, 191, "MS Sans Serif", 8, Items()});

// The row helpers are built anew from the current record at each use and not kept, so a change of
// m_params.process cannot leave one tied to the previous record.
QuarterRowFields Consumption(AirInvVid& p) {
  return QuarterRowFields(QuarterRow(QuarterRow::kSum, p.K1, p.K2, p.K3, p.K4), IDC_PC_K, QuarterIds(IDC_PC_K));
}
QuarterRowFields Maximum(AirInvVid& p) {
  return QuarterRowFields(QuarterRow(QuarterRow::kMaximum, p.M1, p.M2, p.M3, p.M4), IDC_PC_M, QuarterIds(IDC_PC_M));
}
IntQuarterRowFields Times(AirInvVid& p) { return IntQuarterRowFields({&p.T1, &p.T2, &p.T3, &p.T4}, IDC_PC_T, QuarterIds(IDC_PC_T)); }

}  // namespace dlg_paint_coating

// The ranges rest on the numbering of the controls. The edit range runs from 1468 to 1486 and
// takes in all three rows of five edits; the labels and units numbered between them are static
// controls and send no EN_CHANGE. The two stage boxes are neighbours, 1464 and 1465, while the
// waste box is 1487 and so gets a range of its own to reach the same handler.
BEGIN_MESSAGE_MAP(CDlg_PaintCoating, CalcModulePage)
  ON_BN_CLICKED(IDC_PC_CALC, &CDlg_PaintCoating::OnBtnCalc)
  ON_BN_CLICKED(IDC_PC_PICK, &CDlg_PaintCoating::OnBtnPick)
  ON_CBN_SELCHANGE(IDC_PC_METHOD, &CDlg_PaintCoating::OnSelMethod)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_PC_APPLY, IDC_PC_DRY, &CDlg_PaintCoating::OnBox)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_PC_WASTE, IDC_PC_WASTE, &CDlg_PaintCoating::OnBox)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_PC_K, IDC_PC_T + 4, &CDlg_PaintCoating::OnRowChange)
END_MESSAGE_MAP()

CDlg_PaintCoating::CDlg_PaintCoating() : CalcModulePage(IDD_PAINT_COATING, 3) {}

std::unique_ptr<CalcModulePage> MakePaintCoatingPage() { return std::make_unique<CDlg_PaintCoating>(); }

int CDlg_PaintCoating::FindMethod(int32_t method) { return FindLkmMethod(method); }
int CDlg_PaintCoating::FindMaterial(int32_t material) { return FindLkmMaterial(material); }

// When the tables fail to load the box stays empty, and the count check in ShowProcess then leaves
// it without a selection.
void CDlg_PaintCoating::InitMethodList() {
  auto* methods = static_cast<CComboBox*>(GetDlgItem(IDC_PC_METHOD));
  methods->ResetContent();
  if (!LoadLkmTables(m_params.methodFile)) {
    CString text;
    text.Format("Ошибка загрузки справочника %s!", m_params.name.GetString());
    AfxMessageBox(text, MB_OK | MB_ICONERROR);
    return;
  }
  // The names go in by table order and the box has no sorting style, so an index in the list is
  // also an index in lkmproc_v. ShowProcess and OnSelMethod both depend on that.
  for (const LkmMethod& method : lkmproc_v) methods->AddString(method.N);
}

// Defaults have to be written before anything is shown, because the fields below are filled from
// the record. With justChosen false the record is displayed as it stands, without defaults or a
// calculation.
void CDlg_PaintCoating::ShowProcess(bool justChosen) {
  AirInvVid* p = m_params.process;
  if (!p) return;
  // Without method tables the process keeps its saved choices.
  if (justChosen && LkmTablesLoaded()) WritePaintDefaults(*p);
  // Setting the text of a single-line edit sends EN_CHANGE just as typing does. Moving the focus
  // to the checkbox first means that no edit has it while the rows are filled.
  GetDlgItem(IDC_PC_WASTE)->SetFocus();
  auto* methods = static_cast<CComboBox*>(GetDlgItem(IDC_PC_METHOD));
  const int method = FindMethod(p->PR);
  if (method >= 0 && method < methods->GetCount()) methods->SetCurSel(method);
  const int material = FindMaterial(p->MT);
  if (material >= 0) SetDlgItemText(IDC_PC_MATERIAL, lkm_v[static_cast<size_t>(material)].N);
  dlg_paint_coating::Consumption(*p).Show(*this);
  dlg_paint_coating::Maximum(*p).Show(*this);
  dlg_paint_coating::Times(*p).Show(*this);
  CheckDlgButton(IDC_PC_WASTE, p->W != 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_PC_APPLY, p->I3 != 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_PC_DRY, p->I4 != 0 ? BST_CHECKED : BST_UNCHECKED);
  if (justChosen) Calculate(true);
}

// A calculation that returns false sends no notification. m_nTag goes along as the parameter of
// the notification.
void CDlg_PaintCoating::Calculate(bool asked) {
  AirInvVid* p = m_params.process;
  if (p && CalculatePaintCoating(*p, asked)) NotifyProcessChanged(m_nTag);
}

void CDlg_PaintCoating::OnRowChange(UINT id) {
  AirInvVid* p = m_params.process;
  if (!p) return;
  const int field = static_cast<int>(id);
  // The chain stops at the first row that returns true. An id of 1476 belongs to the maximum row
  // (1475 to 1479), so the consumption row is tried first and the times row is not asked once the
  // maximum row has accepted it.
  if (dlg_paint_coating::Consumption(*p).OnChange(*this, field) || dlg_paint_coating::Maximum(*p).OnChange(*this, field) ||
      dlg_paint_coating::Times(*p).OnChange(*this, field))
    Calculate();
}

void CDlg_PaintCoating::OnSelMethod() {
  AirInvVid* p = m_params.process;
  auto* methods = static_cast<CComboBox*>(GetDlgItem(IDC_PC_METHOD));
  if (!p || CWnd::GetFocus() != methods) return;
  const int index = methods->GetCurSel();
  // GetCurSel gives -1 when nothing is selected; the upper check covers a list longer than the
  // table. In both cases the record keeps its method.
  if (index < 0 || index >= static_cast<int>(lkmproc_v.size())) {
    AfxMessageBox("Ошибка позиционирования в векторе!", MB_OK | MB_ICONWARNING);
    return;
  }
  // The record gets the entry's own number, not the list index, so a saved process does not depend
  // on the order of the table.
  p->PR = lkmproc_v[static_cast<size_t>(index)].I;
  Calculate();
}

void CDlg_PaintCoating::OnBox(UINT id) {
  AirInvVid* p = m_params.process;
  const int box = static_cast<int>(id);
  if (!p || CWnd::GetFocus() != GetDlgItem(box)) return;
  const int32_t ticked = IsDlgButtonChecked(box) ? 1 : 0;
  // The message map sends just three boxes here, so the last branch can only be the waste box. A
  // new box in the map needs a branch of its own.
  if (box == IDC_PC_APPLY)
    p->I3 = ticked;
  else if (box == IDC_PC_DRY)
    p->I4 = ticked;
  else
    p->W = static_cast<int16_t>(ticked);
  Calculate();
}

void CDlg_PaintCoating::OnBtnPick() {
  AirInvVid* p = m_params.process;
  if (!p) return;
  CDlg_PaintMaterialPick pick(this);
  pick.m_nMaterial = p->MT;
  // Leaving with Cancel, or with OK but no selection made, keeps the record unchanged.
  if (pick.DoModal() != IDOK || !pick.m_bChosen) return;
  p->MT = pick.m_nMaterial;
  // The argument is false because true would write the defaults over the record that has just
  // received the material. It also skips the calculation, hence the separate call after it.
  ShowProcess(false);
  Calculate(true);
}

namespace dlg_paint_coating_screen {

// Assigns the global tables outright, so whatever they held is lost; both scenes clear them at the
// end.
void ExampleTables() {
  LkmSubstance xylene;
  xylene.I = 616;
  xylene.N = "Ксилол";
  xylene.C = 50;
  LkmSubstance solvent;
  solvent.I = 2752;
  solvent.N = "Уайт-спирит";
  solvent.C = 50;
  LkmMaterial enamel;
  enamel.I = 62;
  enamel.N = "Эмаль ПФ-115 (пример)";
  enamel.L = 45;
  enamel.subst_v = {xylene, solvent};
  LkmMaterial primer;
  primer.I = 1;
  primer.N = "Грунтовка ГФ-021 (пример)";
  primer.L = 45;
  primer.subst_v = {xylene};
  lkm_v = {primer, enamel};
  LkmMethod spray;
  spray.I = 1;
  spray.N = "Пневматическое распыление (пример)";
  spray.A = 30;
  spray.O = 25;
  spray.S = 75;
  lkmproc_v = {spray};
}

void Take(ScreenShot& shot) {
  ExampleTables();
  CDlg_InventoryStat window;
  AirInventoryYear year = NewInventoryYear(2024);
  year.CEH_v[0].N = "Окрасочный участок";
  AirInvVid& vid = year.CEH_v[0].UCH_v[0].VBR_v[0].VID_v[0];
  vid.N = "Окрасочная камера";
  WritePaintDefaults(vid);
  vid.K1 = vid.K2 = vid.K3 = vid.K4 = 40;
  CalculatePaintCoating(vid);
  // vid refers into the local year, so the defaults, consumption and calculation must all be in
  // place before the year is handed to the window.
  window.m_inventory = {year};
  // TakeModal runs the window modally, so the tree node is selected from the callback, which
  // receives the dialog.
  shot.TakeModal(window, [](CDialog& dialog) {
    CDlg_InvTree& tree = static_cast<CDlg_InventoryStat&>(dialog).m_tree;
    tree.m_tree.SelectItem(tree.ItemOfHandle(tree.m_pYear->handle_VID(1, 1)));
  });
  lkm_v.clear();
  lkmproc_v.clear();
}

void TakePick(ScreenShot& shot) {
  ExampleTables();
  CDlg_PaintMaterialPick pick;
  // 62 is the enamel, the second entry of the example table, so the picture shows a marked row
  // other than the first.
  pick.m_nMaterial = 62;
  shot.TakeModal(pick);
  lkm_v.clear();
  lkmproc_v.clear();
}

}  // namespace dlg_paint_coating_screen

REGISTER_SCREEN("paint_coating", dlg_paint_coating_screen::Take);
REGISTER_SCREEN("paint_pick", dlg_paint_coating_screen::TakePick);
