/*
 * Runs the page that derives a source's waste from a generation norm. The source stores three norm
 * numbers; SourceNorm resolves them into m_norm, and Recalc combines the norm with the source's
 * quantities and writes volumes, densities and masses into the current row and the fields. Edits
 * are stored first, then recalculated, then reported to the window. Choosing a norm can also edit
 * the shared table oth_norm_v, so record pointers must not be kept across the chooser or a reload.
 */
#include "inventory/waste/windows/inv_oth_1_ist.h"

#include "common/number_format.h"
#include "inventory/typed_number.h"
#include "inventory/waste/waste_source_rules.h"
#include "inventory/waste/windows/oth_norm_dlg.h"
#include "model/waste_inventory.h"
#include "platform/ui_services.h"
#include "platform/win/dialog_template.h"
#include "refbooks/region_old_ref.h"
#include "refbooks/waste_facilities.h"

namespace inv_oth_1_ist {

const DWORD kShown = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER;

std::vector<DialogItem> Items() {
  std::vector<DialogItem> items = {
      {IDC_WN_DOC_NUMBER, "EDIT", "", kShown, 2, 1, 24, 12},
      {IDC_WN_DOC_NAME, "EDIT", "", kShown, 28, 1, 440, 12},
      {IDC_WN_TYPE_NUMBER, "EDIT", "", kShown, 2, 14, 24, 12},
      {IDC_WN_TYPE_NAME, "EDIT", "", kShown, 28, 14, 440, 12},
      {IDC_WN_REC_NUMBER, "EDIT", "", kShown, 2, 27, 24, 12},
      {IDC_WN_REC_NAME, "EDIT", "", kShown, 28, 27, 440, 12},
      {IDC_WN_SELECT, "BUTTON", "Выбрать ...", BS_PUSHBUTTON | WS_TABSTOP, 472, 0, 56, 14},
      {IDC_WS_WASTE_NAME, "EDIT", "", ES_MULTILINE | ES_READONLY | WS_BORDER, 2, 41, 440, 18},
      {-1, "STATIC", "Расч. ед.:", SS_LEFT, 446, 43, 34, 8},
      {IDC_WN_UNIT, "EDIT", "", kShown, 482, 41, 46, 12},
      {-1, "STATIC", "количество", SS_LEFT, 2, 74, 50, 8},
  };
  AddWasteQuarterItems(items, 54, 72, 62, 86);
  // Start 54 and step 72 repeat the values given to AddWasteQuarterItems, so each quantity stands
  // over its quarter's column. Change them together.
  for (int q = 0; q < 4; ++q)
    items.push_back({IDC_WN_QTY + q, "EDIT", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 54 + q * 72, 72, 68, 12});
  AddBurialItems(items, 352, 72);
  return items;
}

// Registered during static initialisation, like the template of the hand-entry page.
const bool templateRegistered = RegisterDialogTemplate(
    DialogTemplate{IDD_WASTE_NORM_PAGE, "", WS_CHILD | DS_SETFONT, 0, 0, 530, 140, "MS Sans Serif", 8, Items()});

// Returns a reference so that the same helper serves for showing and for storing. Values other
// than 1 to 3 mean the fourth quarter.
double& Quantity(WasteSourceRec& source, int q) {
  switch (q) {
    case 1: return source.N1;
    case 2: return source.N2;
    case 3: return source.N3;
    default: return source.N4;
  }
}

}  // namespace inv_oth_1_ist

BEGIN_MESSAGE_MAP(InvOth_1_ist, WasteModulePage)
  ON_BN_CLICKED(IDC_WN_SELECT, &InvOth_1_ist::OnBtnSelectNorm)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_WN_QTY, IDC_WN_QTY + 3, &InvOth_1_ist::OnChangeQty)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_WS_CALC, IDC_WS_CALC + 3, &InvOth_1_ist::OnCheckCalc)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_WS_DENSITY, IDC_WS_DENSITY + 3, &InvOth_1_ist::OnChangeDensity)
  ON_BN_CLICKED(IDC_WS_BURIAL, &InvOth_1_ist::OnCheckBurial)
  ON_BN_CLICKED(IDC_WS_LANDFILL, &InvOth_1_ist::OnBtnLandfill)
END_MESSAGE_MAP()

InvOth_1_ist::InvOth_1_ist() : WasteModulePage(IDD_WASTE_NORM_PAGE, 1) {
  m_params.name = "Нормативы образования";
  m_params.methodFile = "oth_1m.xml";
}

// The default burial site in the per-region landfill reference.
_WSO_REC InvOth_1_ist::FindDefaultSite() const {
  return FindPolyhonR(static_cast<uint16_t>(g_WasteBurialSite.region), g_WasteBurialSite.site);
}

void InvOth_1_ist::InitNorms() {
  // Returns at once when the table is already loaded, so repeated calls do not read the file
  // again.
  if (LoadOthNorms(m_params.methodFile)) return;
  CString text;
  text.Format("Ошибка загрузки справочника %s!", m_params.name.GetString());
  AfxMessageBox(text, MB_OK | MB_ICONWARNING);
}

// Besides returning the record it refreshes m_norm, and FillSource calls it for that alone. With a
// source present m_norm is updated even when the result is null, and then shows how deep the
// numbers could be resolved.
OthNormRec* InvOth_1_ist::SourceNorm() {
  WasteSourceRec* source = Source();
  if (!source) return nullptr;
  m_norm = LocateOthNorm(source->IT, source->IY, source->IE);
  return OthNormAt(m_norm);
}

// Shows document, type and record in turn and stops at the first level not found. With reset set,
// the source first loses its wastes and takes the default norm.
void InvOth_1_ist::FillSource(bool reset) {
  WasteSourceRec* source = Source();
  if (!source) return;
  bool changed = false;
  if (reset) {
    ResetSourceNorm(*source);
    changed = true;
  }
  SourceNorm();
  if (m_norm.doc < 0) return;
  const OthNormDoc& doc = oth_norm_v[static_cast<size_t>(m_norm.doc)];
  SetDlgItemText(IDC_WN_DOC_NAME, doc.N);
  SetDlgItemText(IDC_WN_DOC_NUMBER, FormatNumber(doc.I));
  if (m_norm.type < 0) return;
  const OthNormType& type = doc.TYPE_v[static_cast<size_t>(m_norm.type)];
  SetDlgItemText(IDC_WN_TYPE_NAME, type.N);
  SetDlgItemText(IDC_WN_TYPE_NUMBER, FormatNumber(type.I));
  if (m_norm.rec < 0) return;
  const OthNormRec& norm = type.E_v[static_cast<size_t>(m_norm.rec)];
  SetDlgItemText(IDC_WN_REC_NAME, norm.N);
  SetDlgItemText(IDC_WN_REC_NUMBER, FormatNumber(norm.I));
  SetDlgItemText(IDC_WN_UNIT, norm.R);
  // This page has no handler for adding wastes, so a source without rows gets its waste here,
  // giving Recalc a row to work on.
  if (source->E_v.empty()) {
    AddNormWaste(*source, norm);
    changed = true;
  }
  for (int q = 1; q <= 4; ++q)
    SetDlgItemText(IDC_WN_QTY + q - 1, FormatNumber(inv_oth_1_ist::Quantity(*source, q)));
  // The window is notified only when the source was reset or a row was added, not on a plain
  // redisplay.
  if (changed) {
    NotifySourceChanged();
    NotifyWastesChanged(static_cast<int>(source->E_v.size()) - 1);
  }
  ShowDisposalSite();
}

void InvOth_1_ist::ClearVvInfo() { AfxMessageBox("InvOth_1_ist::_clear_vv_info()"); }

void InvOth_1_ist::ShowRow() {
  WasteRow* row = CurrentRow();
  if (!row) {
    ClearVvInfo();
    return;
  }
  ShowWasteName(*row, false);
  // Recalculates before the values are shown, so the fields reflect the present norm, quantities
  // and year and not the figures last stored in the row.
  Recalc();
  ShowQuarterValues(*row);
  m_burial.SetCheck(row->PI != 0 ? BST_CHECKED : BST_UNCHECKED);
  ShowDisposalSite();
  UpdateDensityEdits();
}

// Does nothing without a current row or when the source's norm numbers do not lead to a record;
// the row then keeps its old figures.
void InvOth_1_ist::Recalc() {
  WasteRow* row = CurrentRow();
  const OthNormRec* norm = row ? SourceNorm() : nullptr;
  if (!norm) return;
  // A non-zero override is copied into m_params.year and stays there for later calculations.
  if (m_nYearOverride != 0) m_params.year = m_nYearOverride;
  RecalcNormRow(*row, *Source(), *norm, static_cast<int16_t>(m_params.year));
  for (int q = 1; q <= 4; ++q) {
    WasteQuarter quarter = QuarterOf(*row, q);
    m_volume[q - 1].SetWindowText(FormatNumber(quarter.V));
    // A typed density is not written back, because OnChangeDensity calls this on each keystroke
    // and rewriting the field would replace half-typed text such as "1,".
    if (quarter.C == 0) m_density[q - 1].SetWindowText(FormatNumber(quarter.P));
    m_mass[q - 1].SetWindowText(FormatNumber(quarter.M));
  }
}

void InvOth_1_ist::UpdateDensityEdits() {
  if (!CurrentRow()) {
    ClearVvInfo();
    return;
  }
  for (int q = 0; q < 4; ++q) {
    // The tick box means "density typed by hand" on this page, so it unlocks that field. Volume
    // and mass stay locked because Recalc overwrites them.
    m_density[q].SetReadOnly(m_calc[q].GetCheck() == BST_CHECKED ? FALSE : TRUE);
    m_volume[q].SetReadOnly(TRUE);
    m_mass[q].SetReadOnly(TRUE);
  }
}

void InvOth_1_ist::OnChangeQty(UINT id) {
  WasteSourceRec* source = Source();
  if (!source || !Focused(static_cast<int>(id))) return;
  CString text;
  GetDlgItemText(static_cast<int>(id), text);
  // With a yearly norm V of 0.5 and a year after 2011, typing 8 gives the quarter a volume of 0.5
  // x 0.25 x 8 = 1.
  inv_oth_1_ist::Quantity(*source, static_cast<int>(id) - IDC_WN_QTY + 1) = ReadTypedNumber(text);
  Recalc();
  NotifyWastesChanged(-1);
}

void InvOth_1_ist::OnCheckCalc(UINT id) {
  WasteRow* row = CurrentRow();
  if (!row || !Focused(static_cast<int>(id))) return;
  const int q = static_cast<int>(id) - IDC_WS_CALC;
  // C has to be stored before Recalc, which chooses the density by it: clearing the box puts the
  // norm's density back in place of the typed one.
  QuarterOf(*row, q + 1).C = m_calc[q].GetCheck() == BST_CHECKED ? 1 : 0;
  UpdateDensityEdits();
  Recalc();
  NotifyWastesChanged(-1);
}

void InvOth_1_ist::OnChangeDensity(UINT id) {
  WasteRow* row = CurrentRow();
  if (!row || !Focused(static_cast<int>(id))) return;
  CString text;
  GetDlgItemText(static_cast<int>(id), text);
  // The value survives Recalc only while the quarter's C is set; UpdateDensityEdits keeps the
  // field read-only otherwise.
  QuarterOf(*row, static_cast<int>(id) - IDC_WS_DENSITY + 1).P = ReadTypedNumber(text);
  Recalc();
  NotifyWastesChanged(-1);
}

void InvOth_1_ist::OnBtnSelectNorm() {
  // The chooser opens only for a source with a current row and a norm that can be found.
  const OthNormRec* current = CurrentRow() ? SourceNorm() : nullptr;
  if (!current) return;
  // Kept as copies because the chooser may edit the record, and reloading the table destroys what
  // current points to.
  const CString oldF = current->F, oldF4 = current->F4;
  const int16_t oldO = current->O;
  WasteSourceRec& source = *Source();
  COthNormDlg chooser(this);
  chooser._doc = source.IT;
  chooser._type = source.IY;
  chooser._source = source.IE;
  const INT_PTR result = chooser.DoModal();
  // Values typed into a cancelled chooser are dropped, so that no later save writes them.
  if (result != IDOK && chooser._edited) {
    // Clearing is needed to make LoadOthNorms read the file, since it returns at once for a table
    // that is not empty.
    oth_norm_v.clear();
    LoadOthNorms(m_params.methodFile);
  }
  // The table is settled first, by saving or reloading, so the comparison that follows sees the
  // values that will remain.
  if (result == IDOK) {
    // Edits not kept, or not written, go back to the file's values.
    if (chooser._edited && (AfxMessageBox("Сохранить изменения?", MB_YESNO | MB_ICONQUESTION) != IDYES ||
                            !SaveOthNorms(m_params.methodFile))) {
      oth_norm_v.clear();
      LoadOthNorms(m_params.methodFile);
    }
    // A record gone with the reloaded table counts as a change.
    const OthNormRec* before = OthNormAt(m_norm);
    // m_norm still holds the positions found before the chooser opened. Choosing the same norm
    // counts as a change if its codes or hazard class were edited, because the row carries its own
    // copies of them.
    const bool changed = chooser._doc != source.IT || chooser._type != source.IY || chooser._source != source.IE ||
                         !before || before->F != oldF || before->F4 != oldF4 || before->O != oldO;
    if (changed) {
      source.IT = chooser._doc;
      source.IY = chooser._type;
      source.IE = chooser._source;
      // Must follow the three assignments, since it resolves the source's new numbers and moves
      // m_norm to the new record.
      const OthNormRec* norm = SourceNorm();
      WasteRow* row = CurrentRow();
      if (!norm || !row) return;
      // Only the current row takes the new waste's class and codes. Its quarter marks and typed
      // densities stay, and Recalc then applies the new norm to them.
      row->O = norm->O;
      row->F = norm->F;
      row->F4 = norm->F4;
      source.N = norm->N;
      // Runs before the notifications so that the window reads the new masses.
      Recalc();
      NotifySourceChanged();
      NotifyWastesChanged(static_cast<int>(source.E_v.size()) - 1);
    }
  }
  // Also needed after a cancel: a reload may have replaced the table, and this locates the norm
  // again and refreshes its names and unit.
  FillSource(false);
}
