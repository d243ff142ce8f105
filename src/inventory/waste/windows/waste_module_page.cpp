/*
 * Connects the quarterly fields and burial controls of a waste page to the selected row of the
 * window's source. Both button handlers look the row up afresh through CurrentRow, change it,
 * redraw the burial site from the check box and the row, and then send a message to the owner. A
 * landfill is picked on a copy, so a cancelled dialog leaves the row as it was. The two functions
 * at the end lay out the controls that DoDataExchange later binds by id, so both sides depend on
 * the same numbering of four consecutive ids per quantity.
 */
#include "inventory/waste/windows/waste_module_page.h"

#include "common/number_format.h"
#include "inventory/waste/waste_source_rules.h"
#include "model/waste_inventory.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "refbooks/coef_ref.h"
#include "refbooks/region_old_ref.h"
#include "refbooks/waste_catalog.h"
#include "refbooks/waste_facilities.h"
#include "ui/ref_book_host_dlg.h"
#include "workspace/waste_page_rules.h"

namespace waste_module_page {

const int kBurialControls[] = {IDC_WS_OKATO_LABEL, IDC_WS_OKATO, IDC_WS_LANDFILL, IDC_WS_LANDFILL_NAME};
const char* const kQuarters[] = {"I кв", "II кв", "III кв", "IV кв"};
// ES_NUMBER is absent because that style accepts digits only and would refuse a decimal separator.
const DWORD kNumber = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

}  // namespace waste_module_page

WasteModulePage::WasteModulePage(UINT templateId, int32_t module) : CalcModulePage(templateId, module) {}

void WasteModulePage::DoDataExchange(CDataExchange* dx) {
  // Quarter q has the first id of its group plus q: the density of quarter III is 1518 + 2 = 1520.
  for (int q = 0; q < 4; ++q) {
    DDX_Control(dx, IDC_WS_CALC + q, m_calc[q]);
    DDX_Control(dx, IDC_WS_VOLUME + q, m_volume[q]);
    DDX_Control(dx, IDC_WS_DENSITY + q, m_density[q]);
    DDX_Control(dx, IDC_WS_MASS + q, m_mass[q]);
  }
  DDX_Control(dx, IDC_WS_BURIAL, m_burial);
}

WasteSourceRec* WasteModulePage::Source() const { return static_cast<WasteSourceRec*>(m_params.source); }

// The pointer leads into the source's vector, so it is valid only until rows are added or removed.
WasteRow* WasteModulePage::CurrentRow() const {
  WasteSourceRec* source = Source();
  if (!source || m_nRow < 0 || m_nRow >= static_cast<int>(source->E_v.size())) return nullptr;
  return &source->E_v[static_cast<size_t>(m_nRow)];
}

bool WasteModulePage::Focused(int id) {
  CWnd* control = GetDlgItem(id);
  return control && CWnd::GetFocus() == control;
}

// SendMessage returns after the window has handled the message, so the source must hold its new
// values before this call.
void WasteModulePage::NotifySourceChanged() {
  if (m_params.owner)
    m_params.owner->SendMessage(WM_OTHINV_SOURCE_CHANGED, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(Source()));
}

void WasteModulePage::NotifyWastesChanged(int row) {
  if (m_params.owner)
    m_params.owner->SendMessage(WM_OTHINV_WASTES_CHANGED, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(Source()));
}

void WasteModulePage::ShowQuarterValues(const WasteRow& row) {
  const double mass[] = {row.M1, row.M2, row.M3, row.M4};
  const double density[] = {row.P1, row.P2, row.P3, row.P4};
  const double volume[] = {row.V1, row.V2, row.V3, row.V4};
  const int16_t calc[] = {row.C1, row.C2, row.C3, row.C4};
  for (int q = 0; q < 4; ++q) {
    m_calc[q].SetCheck(calc[q] ? BST_CHECKED : BST_UNCHECKED);
    m_mass[q].SetWindowText(FormatNumber(mass[q]));
    m_density[q].SetWindowText(FormatNumber(density[q]));
    m_volume[q].SetWindowText(FormatNumber(volume[q]));
  }
}

void WasteModulePage::ShowWasteName(WasteRow& row, bool currentOnly) {
  CString name = row.SN;
  if (name.IsEmpty()) {
    const _FKKO_REC entry = FindFkko(row.F4.IsEmpty() ? row.F : row.F4, 0);
    // Showing a name can therefore change the row. A code already in F4 is never replaced.
    if (row.F4.IsEmpty() && entry.find_ok == 1 && (!currentOnly || entry.of_L == 0)) row.F4 = entry.get_F4();
    name = entry.find_text;
  }
  SetDlgItemText(IDC_WS_WASTE_NAME, name);
}

void WasteModulePage::ShowBurialControls(bool shown) {
  for (int id : waste_module_page::kBurialControls) GetDlgItem(id)->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

// The check box decides whether the controls show; the row only supplies the site.
void WasteModulePage::ShowDisposalSite() {
  if (m_burial.GetCheck() != BST_CHECKED) {
    ShowBurialControls(false);
    return;
  }
  WasteRow* row = CurrentRow();
  if (!row) return;
  ShowBurialControls(true);
  if (row->PI < 1) return;
  // The default is stored in the row, not just used for this lookup.
  if (row->PS < 1) row->PS = _KOEF_DEFAULT.d_okato_reg;
  const _WSO_REC site = FindPolyhonR(static_cast<uint16_t>(row->PS), row->PI);
  if (site.found != 2) return;
  SetDlgItemText(IDC_WS_OKATO, site.o);
  SetDlgItemText(IDC_WS_LANDFILL_NAME, site.n);
}

// The dialog receives the address of the copy, which must live until DoModal returns. OK gives
// true even when the placement is unchanged; the row is overwritten only on a change.
bool WasteModulePage::PickLandfill(WasteRow& row, WasteRow& copy) {
  CRefBookHostDlg host(this);
  host.m_nMode = REFBOOK_LANDFILLS;
  host.transferStruct = reinterpret_cast<DWORD_PTR>(&copy);
  if (host.DoModal() != 1) return false;
  if (WastePlacementChanged(row, copy)) row = copy;
  return true;
}

void WasteModulePage::OnCheckBurial() {
  WasteRow* row = CurrentRow();
  if (!row || !Focused(IDC_WS_BURIAL)) return;
  if (m_burial.GetCheck() != BST_CHECKED) {
    ClearWasteBurial(*row);
  } else {
    const _WSO_REC site = FindDefaultSite();
    if (site.found != 2) {
      AfxMessageBox("Полигон не определен!");
      return;
    }
    WasteRow copy = *row;
    // A positive subj of the site wins; with subj 0 the region of g_WasteBurialSite is used.
    OfferBurialSite(copy, site, site.subj > 0 ? site.subj : g_WasteBurialSite.region);
    if (!PickLandfill(*row, copy)) m_burial.SetCheck(BST_UNCHECKED);
  }
  // This must follow the pick, since it reads the box: a cancelled pick has just cleared it, and
  // the controls are hidden.
  ShowDisposalSite();
  NotifyWastesChanged(-1);
}

void WasteModulePage::OnBtnLandfill() {
  WasteRow* row = CurrentRow();
  if (!row) return;
  WasteRow copy = *row;
  // PickLandfill may overwrite the row with the copy, after which the two no longer differ. Only
  // this earlier state shows whether the placement changed.
  const WasteRow before = *row;
  if (!PickLandfill(*row, copy) || !WastePlacementChanged(before, copy)) return;
  ShowDisposalSite();
  NotifyWastesChanged(-1);
}

void AddWasteQuarterItems(std::vector<DialogItem>& items, int x, int step, int y, int calcY) {
  using namespace waste_module_page;
  const char* labels[] = {"объем, м3", "пл., т/м3", "масса, т"};
  const int rowIds[] = {IDC_WS_VOLUME, IDC_WS_DENSITY, IDC_WS_MASS};
  const int rowY = calcY + 12;
  for (int q = 0; q < 4; ++q) {
    // With x = 40 and step = 50, quarter III starts at 40 + 2 * 50 = 140 and is 46 wide, which
    // leaves a gap of 4 before quarter IV.
    const int left = x + q * step;
    items.push_back({-1, "STATIC", kQuarters[q], SS_CENTER, left, y, step - 4, 8});
    items.push_back({IDC_WS_CALC + q, "BUTTON", "расчет", BS_AUTOCHECKBOX | WS_TABSTOP, left + 4, calcY, step - 8, 10});
    for (int r = 0; r < 3; ++r)
      items.push_back({rowIds[r] + q, "EDIT", "", kNumber, left, rowY + r * 14, step - 4, 12});
  }
  // The labels end 2 units before the first column (2 + x - 4) and sit 2 units lower than the
  // edits to line up with their text.
  for (int r = 0; r < 3; ++r) items.push_back({-1, "STATIC", labels[r], SS_LEFT, 2, rowY + 2 + r * 14, x - 4, 8});
}

void AddBurialItems(std::vector<DialogItem>& items, int x, int y) {
  items.push_back({IDC_WS_BURIAL, "BUTTON", "Захоронение", BS_AUTOCHECKBOX | WS_TABSTOP, x, y, 70, 10});
  items.push_back({IDC_WS_OKATO_LABEL, "STATIC", "ОКАТО", SS_LEFT, x, y + 16, 26, 8});
  items.push_back({IDC_WS_OKATO, "EDIT", "", ES_AUTOHSCROLL | ES_READONLY | WS_BORDER, x + 28, y + 14, 70, 12});
  items.push_back({IDC_WS_LANDFILL, "BUTTON", "полигон ...", BS_PUSHBUTTON | WS_TABSTOP, x + 102, y + 13, 54, 14});
  items.push_back({IDC_WS_LANDFILL_NAME, "EDIT", "", ES_MULTILINE | ES_READONLY | WS_BORDER, x, y + 30, 176, 24});
}
