/*
 * Runs the hand-entry page of the waste inventory, where edits go straight from the controls into
 * the current source and row. SetSource fills the page for a source and ShowRow for the selected
 * waste. Each edit handler stores the typed value, recomputes the mass where volume or density
 * changed, and then notifies the window. Setting a control's text from code also raises change
 * messages, so these handlers act only while their own control has the focus. The base class
 * supplies the source, the current row and the quarter and burial controls.
 */
#include "inventory/waste/windows/dlg_waste_source_page.h"

#include "common/number_format.h"
#include "inventory/typed_number.h"
#include "inventory/waste/waste_source_rules.h"
#include "model/waste_inventory.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/waste_facilities.h"
#include "ui/ref_book_host_dlg.h"

namespace dlg_waste_source_page {

std::vector<DialogItem> Items() {
  std::vector<DialogItem> items = {
      {-1, "STATIC", "Ист.:", SS_LEFT, 2, 3, 18, 8},
      {IDC_WS_SOURCE_NAME, "EDIT", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 22, 1, 300, 12},
      {IDC_WS_ADD, "BUTTON", "Добавить", BS_PUSHBUTTON | WS_TABSTOP, 334, 0, 62, 14},
      {IDC_WS_CHANGE, "BUTTON", "Изменить", BS_PUSHBUTTON | WS_TABSTOP, 400, 0, 62, 14},
      {IDC_WS_DELETE, "BUTTON", "Удалить", BS_PUSHBUTTON | WS_TABSTOP, 466, 0, 62, 14},
      {IDC_WS_WASTE_NAME, "EDIT", "", ES_MULTILINE | ES_READONLY | WS_BORDER, 2, 17, 526, 22},
  };
  AddWasteQuarterItems(items, 54, 72, 46, 56);
  AddBurialItems(items, 352, 56);
  return items;
}

// Initialising this constant registers the template during static initialisation, ahead of the
// page's creation; the call is what matters, not the value.
const bool templateRegistered = RegisterDialogTemplate(
    DialogTemplate{IDD_WASTE_SOURCE_PAGE, "", WS_CHILD | DS_SETFONT, 0, 0, 530, 140, "MS Sans Serif", 8, Items()});

}  // namespace dlg_waste_source_page

BEGIN_MESSAGE_MAP(CDlg_WasteSourcePage, WasteModulePage)
  ON_BN_CLICKED(IDC_WS_ADD, &CDlg_WasteSourcePage::OnBtnAdd)
  ON_BN_CLICKED(IDC_WS_CHANGE, &CDlg_WasteSourcePage::OnBtnChange)
  ON_BN_CLICKED(IDC_WS_DELETE, &CDlg_WasteSourcePage::OnBtnDelete)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_WS_CALC, IDC_WS_CALC + 3, &CDlg_WasteSourcePage::OnCheckCalc)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_WS_MASS, IDC_WS_MASS + 3, &CDlg_WasteSourcePage::OnChangeMass)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_WS_DENSITY, IDC_WS_DENSITY + 3, &CDlg_WasteSourcePage::OnChangeDensity)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_WS_VOLUME, IDC_WS_VOLUME + 3, &CDlg_WasteSourcePage::OnChangeVolume)
  ON_EN_CHANGE(IDC_WS_SOURCE_NAME, &CDlg_WasteSourcePage::OnChangeSourceName)
  ON_BN_CLICKED(IDC_WS_BURIAL, &CDlg_WasteSourcePage::OnCheckBurial)
  ON_BN_CLICKED(IDC_WS_LANDFILL, &CDlg_WasteSourcePage::OnBtnLandfill)
END_MESSAGE_MAP()

CDlg_WasteSourcePage::CDlg_WasteSourcePage() : WasteModulePage(IDD_WASTE_SOURCE_PAGE, 0) {
  m_params.name = "Ввод данных";
}

void CDlg_WasteSourcePage::DoDataExchange(CDataExchange* dx) {
  WasteModulePage::DoDataExchange(dx);
  DDX_Control(dx, IDC_WS_ADD, m_btnAdd);
  DDX_Control(dx, IDC_WS_CHANGE, m_btnChange);
  DDX_Control(dx, IDC_WS_DELETE, m_btnDelete);
}

BOOL CDlg_WasteSourcePage::OnInitDialog() {
  // The base call comes first because it runs the data exchange that attaches the three buttons
  // styled below.
  WasteModulePage::OnInitDialog();
  struct Look {
    CThemeButton* button;
    UINT bitmap;
  };
  for (const Look& look : {Look{&m_btnAdd, 192}, Look{&m_btnChange, 199}, Look{&m_btnDelete, 193}}) {
    look.button->SetLook(CThemeButton::lookLeft);
    look.button->SetBitmap(look.bitmap, RGB(255, 255, 255));
  }
  return TRUE;
}

// The default burial site in the per-subject landfill reference.
_WSO_REC CDlg_WasteSourcePage::FindDefaultSite() const {
  int16_t number = g_WasteBurialSite.site;
  return OKTMO_SPR.FindPolyhon(g_WasteBurialSite.region, number);
}

// The window is notified before the fields are filled, so the row shown afterwards is the one
// selected by then. For a source without wastes the index passed is -1.
void CDlg_WasteSourcePage::SetSource(bool notify) {
  WasteSourceRec* source = Source();
  if (!source) {
    ClearRow();
    return;
  }
  if (notify) {
    NotifySourceChanged();
    NotifyWastesChanged(static_cast<int>(source->E_v.size()) - 1);
  }
  SetDlgItemText(IDC_WS_SOURCE_NAME, source->N);
  ShowRow();
  // ShowRow returns early when there is no current row, so the disposal site is refreshed here for
  // that case too.
  ShowDisposalSite();
}

void CDlg_WasteSourcePage::ShowRow() {
  WasteRow* row = CurrentRow();
  if (!row) {
    ClearRow();
    return;
  }
  ShowWasteName(*row, true);
  ShowQuarterValues(*row);
  m_burial.SetCheck(row->PI != 0 ? BST_CHECKED : BST_UNCHECKED);
  ShowDisposalSite();
  // This goes by the tick boxes and not by the row's C values, so it runs after the row has been
  // put on screen.
  UpdateQuarterFields();
}

// Puts the quarter fields into the state for no selected waste: masses are emptied and locked
// because there is no row to store them in. The change messages this raises are harmless, as
// OnChangeMass stops when there is no current row.
void CDlg_WasteSourcePage::ClearRow() {
  for (int q = 0; q < 4; ++q) {
    m_mass[q].SetWindowText("");
    m_mass[q].SetReadOnly(TRUE);
    m_volume[q].ShowWindow(SW_HIDE);
    m_density[q].ShowWindow(SW_HIDE);
  }
}

void CDlg_WasteSourcePage::UpdateQuarterFields() {
  if (!CurrentRow()) {
    ClearRow();
    return;
  }
  for (int q = 0; q < 4; ++q) {
    // A ticked quarter takes volume and density and locks its mass; an unticked one hides those
    // two and lets the mass be typed.
    const bool computed = m_calc[q].GetCheck() == BST_CHECKED;
    m_volume[q].ShowWindow(computed ? SW_SHOW : SW_HIDE);
    m_density[q].ShowWindow(computed ? SW_SHOW : SW_HIDE);
    m_mass[q].SetReadOnly(computed ? TRUE : FALSE);
  }
}

// Here q runs from 1 to 4 while the control arrays start at 0, hence the q - 1 below. The volume
// or density must already be stored in the row, because the product is taken from there.
void CDlg_WasteSourcePage::RecalcQuarter(int q) {
  WasteRow* row = CurrentRow();
  if (!row) return;
  if (!RecalcQuarterMass(*row, q)) {
    AfxMessageBox("no _kv");
    return;
  }
  WasteQuarter quarter = QuarterOf(*row, q);
  // An unticked quarter keeps its typed mass, so its field needs no rewriting.
  if (quarter.C != 0) m_mass[q - 1].SetWindowText(FormatNumber(quarter.M));
}

void CDlg_WasteSourcePage::OnCheckCalc(UINT id) {
  // Here q is counted from 0 to index the tick boxes: the third box gives 2, and QuarterOf
  // receives 3.
  const int q = static_cast<int>(id) - IDC_WS_CALC;
  WasteRow* row = CurrentRow();
  // ShowRow changes the boxes from code; without the focus test such changes could be taken for
  // the user's and written back.
  if (!row || !Focused(static_cast<int>(id))) return;
  QuarterOf(*row, q + 1).C = m_calc[q].GetCheck() == BST_CHECKED ? 1 : 0;
  UpdateQuarterFields();
  NotifyWastesChanged(-1);
}

void CDlg_WasteSourcePage::OnChangeMass(UINT id) {
  WasteRow* row = CurrentRow();
  if (!row || !Focused(static_cast<int>(id))) return;
  CString text;
  GetDlgItemText(static_cast<int>(id), text);
  // A typed mass is stored as it stands, with no recalculation, since volume and density take no
  // part in an unticked quarter.
  QuarterOf(*row, static_cast<int>(id) - IDC_WS_MASS + 1).M = ReadTypedNumber(text);
  NotifyWastesChanged(-1);
}

void CDlg_WasteSourcePage::OnChangeDensity(UINT id) {
  WasteRow* row = CurrentRow();
  if (!row || !Focused(static_cast<int>(id))) return;
  const int q = static_cast<int>(id) - IDC_WS_DENSITY + 1;
  CString text;
  GetDlgItemText(static_cast<int>(id), text);
  // Stored before RecalcQuarter, which reads the row. With a volume of 10 in a ticked quarter,
  // typing "1,2" stores 1.2 and the mass becomes 12.
  QuarterOf(*row, q).P = ReadTypedNumber(text);
  RecalcQuarter(q);
  NotifyWastesChanged(-1);
}

void CDlg_WasteSourcePage::OnChangeVolume(UINT id) {
  WasteRow* row = CurrentRow();
  if (!row || !Focused(static_cast<int>(id))) return;
  const int q = static_cast<int>(id) - IDC_WS_VOLUME + 1;
  CString text;
  GetDlgItemText(static_cast<int>(id), text);
  // The same order as for density: store, recompute, then notify, so that the window finds the new
  // mass in the row.
  QuarterOf(*row, q).V = ReadTypedNumber(text);
  RecalcQuarter(q);
  NotifyWastesChanged(-1);
}

void CDlg_WasteSourcePage::OnChangeSourceName() {
  WasteSourceRec* source = Source();
  if (!source || !Focused(IDC_WS_SOURCE_NAME)) return;
  // The text goes directly into the source's name, so each keystroke is kept without a separate
  // save step.
  GetDlgItemText(IDC_WS_SOURCE_NAME, source->N);
  NotifySourceChanged();
}

void CDlg_WasteSourcePage::OnBtnAdd() {
  WasteSourceRec* source = Source();
  if (!source) return;
  WasteRow row;
  row.clear();
  CRefBookHostDlg host(this);
  host.m_nMode = REFBOOK_WASTE;
  // The picker reaches the row through this address, so the row has to live until DoModal returns.
  host.transferStruct = reinterpret_cast<DWORD_PTR>(&row);
  if (host.DoModal() == -1) return;
  source->E_v.push_back(row);
  NotifyWastesChanged(static_cast<int>(source->E_v.size()) - 1);
}

void CDlg_WasteSourcePage::OnBtnChange() {
  WasteRow* row = CurrentRow();
  if (!row) return;
  // The picker works on a copy, which leaves the real row untouched until the choice has been
  // compared with it.
  WasteRow copy = *row;
  CRefBookHostDlg host(this);
  host.m_nMode = REFBOOK_WASTE;
  host.transferStruct = reinterpret_cast<DWORD_PTR>(&copy);
  host.DoModal();
  // The pointer is fetched again because the selection or the vector may have changed while the
  // modal window was open. The comparison, and not the dialog's result, decides whether the copy
  // is taken over.
  row = CurrentRow();
  if (!row || !WasteChoiceChanged(*row, copy)) return;
  *row = copy;
  NotifyWastesChanged(m_nRow);
}

void CDlg_WasteSourcePage::OnBtnDelete() {
  WasteRow* row = CurrentRow();
  if (!row) return;
  CString question;
  question.Format("Удалить отход? \n\nФККО: %s", row->F.GetString());
  if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  std::vector<WasteRow>& rows = Source()->E_v;
  // The row pointer is dead after this erase, which is why its code was put into the question
  // beforehand.
  rows.erase(rows.begin() + m_nRow);
  if (rows.empty()) ClearRow();
  // Selects the last remaining waste, or passes -1 when none is left.
  NotifyWastesChanged(static_cast<int>(rows.size()) - 1);
}
