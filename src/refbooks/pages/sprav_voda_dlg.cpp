/*
 * Lists the water pollutants of voda_v, shows the details of the selected one and computes the
 * discharged mass from volume, concentration, background and purification. Every row keeps the
 * substance's ind as the text of column 0, and the handlers turn that text back into a position
 * with IndexOfWaterSubstance. Given a DischargeRow, Refresh loads it into the controls and
 * OnRefChosen writes the result back when the choice is confirmed. The calculator's values live in
 * members; each input handler updates its member and calls RecalcMass, which works while _mass is
 * set. As a tab, the page edits single substances through a card, and two administrator commands
 * fill in codes and names from a workbook.
 */
#include "refbooks/pages/sprav_voda_dlg.h"

#include <cstdlib>
#include <vector>

#include "common/message_pump.h"
#include "common/number_format.h"
#include "common/text_utils.h"
#include "model/discharge_block.h"
#include "office/workbook_texts.h"
#include "platform/office/ole_dispatch_driver.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/file_dialog.h"
#include "refbooks/pages/ref_page_support.h"
#include "refbooks/pages/voda_prop_dlg.h"
#include "refbooks/pollutant_page_rules.h"
#include "refbooks/ref_lookups.h"
#include "refbooks/water_pollutants.h"
#include "ui/ref_book_host_dlg.h"

namespace sprav_voda_dlg {

const DWORD kEdit = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
// Without WS_TABSTOP, so the Tab key passes over the fields that just show results.
const DWORD kShown = WS_BORDER | ES_READONLY | ES_AUTOHSCROLL;
const DWORD kMemo = WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | WS_VSCROLL;
const DWORD kNumber = WS_BORDER | WS_TABSTOP | ES_CENTER | ES_AUTOHSCROLL;

// The controls have bare numbers, used throughout the code below. The inputs are 1054 and 1055 for
// the yearly and quarterly volume, 1056 concentration, 1057 background and 1060 purification; 1061
// and 1062 show the yearly and quarterly mass. 1063 and 1064 are the outlet's number and name,
// 1129 switches the calculation and 1130 the extra coefficient.
const bool registered = RegisterDialogTemplate(DialogTemplate{
    IDD_SPRAV_VODA, "", WS_CHILD, 0, 0, 493, 315, "MS Sans Serif", 8,
    {
        {1053, "EDIT", "", kEdit, 22, 2, 100, 12},
        {-1, "STATIC", "поиск по коду приказа 344 / 913:", SS_RIGHT, 290, 4, 135, 8},
        {1058, "EDIT", "", kEdit | ES_NUMBER, 427, 2, 25, 12},
        {-1, "STATIC", "/", SS_CENTER, 455, 4, 8, 8},
        {1059, "EDIT", "", kEdit | ES_NUMBER, 467, 2, 25, 12},
        {1103, "SysListView32", "",
         LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP, 22, 16, 470, 208},
        {1088, "BUTTON", "", BS_PUSHBUTTON | WS_TABSTOP, 1, 42, 18, 16},
        {1255, "BUTTON", "Sinhr_РНВ", BS_PUSHBUTTON, 1, 158, 14, 14, 0, true},
        {1254, "BUTTON", "Sinhr_344", BS_PUSHBUTTON, 1, 184, 14, 14, 0, true},
        {IDOK, "BUTTON", "", BS_PUSHBUTTON | WS_TABSTOP, 1, 298, 18, 16},
        {-1, "STATIC", "Синонимы", SS_LEFT, 22, 231, 60, 8},
        {1066, "EDIT", "", kMemo, 22, 241, 120, 55},
        {-1, "STATIC", "Код 344 / 913", SS_RIGHT, 145, 229, 56, 8},
        {1071, "EDIT", "", kShown, 203, 227, 25, 12},
        {-1, "STATIC", "/", SS_CENTER, 230, 229, 8, 8},
        {1073, "EDIT", "", kShown, 240, 227, 25, 12},
        {1072, "EDIT", "", kMemo & ~WS_VSCROLL, 145, 241, 120, 27},
        {-1, "STATIC", "Код 2-ТП (водхоз)", SS_RIGHT, 145, 272, 93, 8},
        {1105, "EDIT", "", kShown, 240, 270, 25, 12},
        {1104, "EDIT", "", kShown, 145, 284, 120, 12},
        {1129, "BUTTON", "Расчет массы вещества", BS_AUTOCHECKBOX | BS_FLAT | WS_TABSTOP, 270, 227, 222, 12},
        {-1, "STATIC", "м3/год", SS_CENTER, 270, 245, 54, 8},
        {1054, "EDIT", "", kNumber, 270, 255, 54, 12},
        {-1, "STATIC", "<>", SS_CENTER, 325, 257, 11, 8},
        {-1, "STATIC", "м3/кв", SS_CENTER, 337, 245, 54, 8},
        {1055, "EDIT", "", kNumber, 337, 255, 54, 12},
        {-1, "STATIC", "т/год", SS_CENTER, 270, 274, 54, 8},
        {1061, "EDIT", "", kShown | ES_CENTER, 270, 284, 54, 12},
        {-1, "STATIC", "<>", SS_CENTER, 325, 286, 11, 8},
        {-1, "STATIC", "т/кв", SS_CENTER, 337, 274, 54, 8},
        {1062, "EDIT", "", kShown | ES_CENTER, 337, 284, 54, 12},
        {-1, "STATIC", "Конц., мг/дм3", SS_RIGHT, 393, 257, 53, 8},
        {1056, "EDIT", "", kNumber, 448, 255, 43, 12},
        {-1, "STATIC", "Фон, мг/дм3", SS_RIGHT, 393, 272, 53, 8},
        {1057, "EDIT", "", kNumber, 448, 270, 43, 12},
        {-1, "STATIC", "Очистка, %", SS_RIGHT, 393, 286, 53, 8},
        {1060, "EDIT", "", kNumber, 448, 284, 43, 12},
        {-1, "STATIC", "Выпуск №", SS_RIGHT, 22, 301, 46, 8},
        {1063, "EDIT", "", kEdit | ES_NUMBER, 70, 299, 42, 12},
        {1064, "EDIT", "", kEdit, 114, 299, 277, 12},
        {1130, "BUTTON", "Доп. коэф. Кво = 0,5", BS_AUTOCHECKBOX | BS_FLAT | WS_TABSTOP, 393, 299, 99, 12},
    }});

const char kNoSubstance[] = "Вещество в справочнике отсутствует!";
const char kNoSpreadsheet[] = "Ошибка запуска: Excel.";
// The boxes OnMassCalc enables and disables together. The mass boxes 1061 and 1062 are read-only
// and therefore not among them.
const int kInputs[] = {1055, 1054, 1060, 1056, 1057};

// A price of zero counts as not set and leaves its cell blank instead of showing a zero amount.
CString MoneyOrEmpty(double value) { return value != 0 ? FormatMoney(value) : CString(); }

// The workbook the user chooses for a service command, opened for reading; null when the
// choice is cancelled, the spreadsheet cannot be started or the file cannot be read (the
// last two are said).
std::unique_ptr<WorkbookTexts> ChooseWorkbook(CWnd* owner) {
  CFileDialog dialog(TRUE, "*.xls", "*.xls", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, "Перечень (*.xls)|*.xls||",
                     owner);
  if (dialog.DoModal() != IDOK) return nullptr;
  std::unique_ptr<WorkbookTexts> book;
  try {
    book = OpenWorkbookTexts(dialog.GetPathName());
  } catch (const COleDispatchException& e) {
    // A file the spreadsheet cannot read: its reason, and nothing changes.
    AfxMessageBox(e.m_strDescription);
    return nullptr;
  }
  if (!book) {
    AfxMessageBox(kNoSpreadsheet);
    g_bKeepRunning = 0;
  }
  return book;
}

// Builds a cell address from one column letter and a row counted from 1: 'B' and 12 give B12.
CString Cell(char column, long row) {
  CString name;
  name.Format("%c%ld", column, row);
  return name;
}

}  // namespace sprav_voda_dlg

// EN_CHANGE arrives for texts set by code as well as for typing, which is why the handlers of the
// edit boxes first test the focus.
BEGIN_MESSAGE_MAP(CSpravVodaDlg, CChildPageDlg)
  ON_NOTIFY(SLN_SELECT, 1103, &CSpravVodaDlg::OnSelectRow)
  ON_EN_CHANGE(1053, &CSpravVodaDlg::OnNameSearch)
  ON_EN_CHANGE(1058, &CSpravVodaDlg::OnFilter344)
  ON_EN_CHANGE(1059, &CSpravVodaDlg::OnFilter913)
  ON_EN_CHANGE(1054, &CSpravVodaDlg::OnVolumeYear)
  ON_EN_CHANGE(1055, &CSpravVodaDlg::OnVolumeQuarter)
  ON_EN_CHANGE(1056, &CSpravVodaDlg::OnConcentration)
  ON_EN_CHANGE(1057, &CSpravVodaDlg::OnBackground)
  ON_EN_CHANGE(1060, &CSpravVodaDlg::OnPurification)
  ON_BN_CLICKED(1129, &CSpravVodaDlg::OnMassCalc)
  ON_BN_CLICKED(1130, &CSpravVodaDlg::OnExtraCoefficient)
  ON_BN_CLICKED(1088, &CSpravVodaDlg::OnEditSubstance)
  ON_BN_CLICKED(1254, &CSpravVodaDlg::OnSinhr344)
  ON_BN_CLICKED(1255, &CSpravVodaDlg::OnSinhrRnv)
  ON_MESSAGE(WM_REF_CHOSEN, &CSpravVodaDlg::OnRefChosen)
END_MESSAGE_MAP()

CSpravVodaDlg::CSpravVodaDlg(CWnd* parent) : CChildPageDlg(IDD_SPRAV_VODA, parent) {}

void CSpravVodaDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, 1103, m_list);
  DDX_Control(dx, 1088, m_btnEdit);
  DDX_Control(dx, IDOK, m_btnOK);
}

// The buttons depend on _picker, which must be set before the dialog is created: a picker shows
// the confirm button, a tab the edit button. Images and columns come before Refresh, which inserts
// the rows.
BOOL CSpravVodaDlg::OnInitDialog() {
  CChildPageDlg::OnInitDialog();
  vol_year = vol_quarter = conc = conc_fon = purif = mass_year = mass_quarter = 0;
  SetupPageButton(m_btnEdit, CThemeButton::styleFlat, 199);
  SetupPageButton(m_btnOK, CThemeButton::stylePush, 205);
  if (_picker) {
    m_btnEdit.ShowWindow(SW_HIDE);
  } else {
    m_btnEdit.EnableWindow(TRUE);
    m_btnOK.ShowWindow(SW_HIDE);
  }
  CreateStateImages(m_images);
  SetUpStateList(m_list, m_images);
  CRect client;
  m_list.GetClientRect(&client);
  m_list.InsertColumn(0, "#");
  m_list.SetColumnWidth(0, 21);
  // The other columns take 21 + 0 + 75 + 75 + 48 + 3 * 75 = 444 pixels, so subtracting 463 leaves
  // 19 free at the right edge. A client width of 700 gives the name 237.
  m_list.InsertColumn(1, "Наименование", LVCFMT_LEFT, client.Width() - 463);
  // Zero width: the codes are stored in the row but not displayed.
  m_list.InsertColumn(2, "344/ПНВ", LVCFMT_LEFT, 0);
  m_list.InsertColumn(3, "ПДС, руб/т", LVCFMT_RIGHT, 75);
  m_list.InsertColumn(4, "ВСС, руб/т", LVCFMT_RIGHT, 75);
  m_list.InsertColumn(5, "Год", LVCFMT_CENTER, 48);
  m_list.InsertColumn(6, "В 2016 г", LVCFMT_RIGHT, 75);
  m_list.InsertColumn(7, "В 2017 г", LVCFMT_RIGHT, 75);
  m_list.InsertColumn(8, "В 2018 г", LVCFMT_RIGHT, 75);
  Refresh();
  return TRUE;
}

// Appends one substance. Column 0 receives ind, the key by which the other methods find the record
// again, so its text must stay a plain number.
void CSpravVodaDlg::InsertRow(const WaterPollutantRef& rec) {
  CString text;
  text.Format("%d", rec.ind);
  const int row = InsertStateRow(m_list, text, rec.use == 1 ? 2 : 1);
  // The name field may hold several names separated by semicolons; the row shows the first, and
  // ShowSubstance shows the whole text.
  m_list.SetItemText(row, 1, TextBeforeSemicolon(rec.name));
  text.Format("%d/%d", rec.cod_344, rec.cod_pnv);
  m_list.SetItemText(row, 2, text);
  if (rec.pds != 0) {
    m_list.SetItemText(row, 3, FormatMoney(rec.pds));
    m_list.SetItemText(row, 4, FormatMoney(rec.vss));
  }
  if (rec.year != 0) {
    text.Format("%d", rec.year);
    m_list.SetItemText(row, 5, text);
  }
  m_list.SetItemText(row, 6, sprav_voda_dlg::MoneyOrEmpty(rec.p_16pdv));
  m_list.SetItemText(row, 7, sprav_voda_dlg::MoneyOrEmpty(rec.p_17pdv));
  m_list.SetItemText(row, 8, sprav_voda_dlg::MoneyOrEmpty(rec.p_18pdv));
}

// Rewrites an existing row after an edit, so the list keeps its filter and order. Unlike a fresh
// row, this one may hold old texts, so cells without a value are cleared explicitly.
void CSpravVodaDlg::RedrawRow(int row, const WaterPollutantRef& rec) {
  m_list.SetItemState(row, INDEXTOSTATEIMAGEMASK(rec.use == 1 ? 2 : 1), LVIS_STATEIMAGEMASK);
  CString text;
  text.Format("%d", rec.ind);
  m_list.SetItemText(row, 0, text);
  m_list.SetItemText(row, 1, TextBeforeSemicolon(rec.name));
  text.Format("%d/%d", rec.cod_344, rec.cod_pnv);
  m_list.SetItemText(row, 2, text);
  if (rec.year != 0) {
    m_list.SetItemText(row, 3, FormatMoney(rec.pds));
    m_list.SetItemText(row, 4, FormatMoney(rec.vss));
    text.Format("%d", rec.year);
    m_list.SetItemText(row, 5, text);
  } else {
    for (int column = 3; column <= 5; ++column) m_list.SetItemText(row, column, "");
  }
  m_list.SetItemText(row, 6, sprav_voda_dlg::MoneyOrEmpty(rec.p_16pdv));
  m_list.SetItemText(row, 7, sprav_voda_dlg::MoneyOrEmpty(rec.p_17pdv));
  m_list.SetItemText(row, 8, sprav_voda_dlg::MoneyOrEmpty(rec.p_18pdv));
}

// Rebuilds the list from the substances that pass the filter. Callers use one criterion at a time
// and leave the others at an empty text or 0.
void CSpravVodaDlg::FillList(CString filter, int16_t code344, int16_t code913) {
  m_list.DeleteAllItems();
  for (const WaterPollutantRef& rec : voda_v)
    if (PollutantPassesFilter(rec.name, rec.name_2tp, rec.cod_344, rec.cod_913, filter, code344, code913))
      InsertRow(rec);
  if (m_list.GetItemCount() > 0) m_list.SelectItem(0);
}

// Fills the list and, when there is a discharge row, shows its outlet, coefficient, substance and
// calculation inputs. A C of -1 means that no substance has been chosen yet, so no message appears
// and the first row is selected.
void CSpravVodaDlg::Refresh() {
  FillList("", 0, 0);
  if (p_row) {
    CString text;
    text.Format("%ld", static_cast<long>(p_row->NV));
    SetDlgItemText(1063, text);
    SetDlgItemText(1064, p_row->NAMEV);
    // The exact comparison works because 0.5 has an exact binary form and OnExtraCoefficient
    // stores that same value.
    CheckDlgButton(1130, p_row->KVO == 0.5 ? BST_CHECKED : BST_UNCHECKED);
    int chosen = -1;
    // Looked up in voda_v first, to tell the user when the row names a substance the reference
    // book lacks.
    if (p_row->C != -1 && IndexOfWaterSubstance(p_row->C) < 0) {
      AfxMessageBox(sprav_voda_dlg::kNoSubstance);
    } else if (p_row->C != -1) {
      for (int row = 0; row < m_list.GetItemCount() && chosen < 0; ++row)
        if (std::atoi(m_list.GetItemText(row, 0)) == p_row->C) chosen = row;
    }
    if (m_list.GetItemCount() > 0) m_list.SelectItem(chosen < 0 ? 0 : chosen);
    // UC tells whether the row was calculated. The box has to be ticked before the closing
    // OnMassCalc, which reads it and, finding it clear, would empty and disable the inputs.
    if (p_row->UC != 0) {
      CheckDlgButton(1129, BST_CHECKED);
      LoadInputsFromRow();
      ShowInputs();
      RecalcMass();
    }
  }
  // Also called without a discharge row, to bring the input boxes in line with the check box.
  OnMassCalc();
}

// The inputs of the calculation from the discharge row: its volume is a quarter's or,
// for a period word above 4, a year's.
void CSpravVodaDlg::LoadInputsFromRow() {
  // With UV = 100, period_k = 2 gives 100 a quarter and 400 a year, while period_k = 5 gives 100 a
  // year and 25 a quarter. OnRefChosen makes the same split when it writes the volume back.
  if (p_row->period_k > 4) {
    vol_year = p_row->UV;
    vol_quarter = p_row->UV * 0.25;
  } else {
    vol_quarter = p_row->UV;
    vol_year = p_row->UV * 4;
  }
  conc = p_row->UK;
  conc_fon = p_row->UF;
  purif = p_row->UO;
}

void CSpravVodaDlg::ShowInputs() {
  SetDlgItemText(1055, FormatNumber(vol_quarter));
  SetDlgItemText(1054, FormatNumber(vol_year));
  SetDlgItemText(1056, FormatNumber(conc));
  SetDlgItemText(1057, FormatNumber(conc_fon));
  SetDlgItemText(1060, FormatNumber(purif));
}

// Follows the check box. Ticking it enables the inputs and reloads them from the discharge row, if
// there is one, so values typed earlier but not confirmed are replaced by the row's. Clearing it
// empties and disables the boxes.
void CSpravVodaDlg::OnMassCalc() {
  if (IsDlgButtonChecked(1129)) {
    _mass = true;
    // Enabled ahead of the others, because a disabled window cannot take the focus given to it
    // next.
    GetDlgItem(1055)->EnableWindow(TRUE);
    GetDlgItem(1055)->SetFocus();
    for (int id : sprav_voda_dlg::kInputs) GetDlgItem(id)->EnableWindow(TRUE);
    if (p_row) LoadInputsFromRow();
    else vol_year = vol_quarter * 4;
    ShowInputs();
    RecalcMass();
    return;
  }
  // The focus leaves the inputs before they are disabled, as a disabled window that kept it would
  // swallow the keyboard. It also makes the input handlers ignore the clearing below, so the
  // members keep their values; without a discharge row these reappear when the box is ticked
  // again.
  GetDlgItem(1129)->SetFocus();
  for (int id : sprav_voda_dlg::kInputs) GetDlgItem(id)->EnableWindow(FALSE);
  for (int id : {1061, 1062, 1060, 1055, 1054, 1056, 1057}) SetDlgItemText(id, "");
  _mass = false;
}

// Computes both masses from the same concentration, background and purification, differing in the
// volume alone. The results are for display: OnRefChosen stores the inputs and not the masses.
void CSpravVodaDlg::RecalcMass() {
  if (!_mass) return;
  mass_year = DischargedMass(conc, conc_fon, purif, vol_year);
  mass_quarter = DischargedMass(conc, conc_fon, purif, vol_quarter);
  SetDlgItemText(1061, FormatNumber(mass_year));
  SetDlgItemText(1062, FormatNumber(mass_quarter));
}

// Reads the box as it stands now; EN_CHANGE is sent after the edit control has taken the change,
// so the newest character is included.
double CSpravVodaDlg::InputValue(int id) const {
  CString text;
  GetDlgItemText(id, text);
  return ReadDecimalText(text, true);
}

// The typed yearly volume sets the quarterly one: 100 gives 25. Writing the other box raises its
// EN_CHANGE too, and the focus test stops that handler from writing back into the box being typed
// in.
void CSpravVodaDlg::OnVolumeYear() {
  if (!_mass || !HasFocus(*this, 1054)) return;
  vol_year = InputValue(1054);
  vol_quarter = vol_year * 0.25;
  SetDlgItemText(1055, FormatNumber(vol_quarter));
  RecalcMass();
}

// The reverse direction: 25 a quarter gives 100 a year. The box under the cursor is left alone, so
// the user's text is not reformatted while typing.
void CSpravVodaDlg::OnVolumeQuarter() {
  if (!_mass || !HasFocus(*this, 1055)) return;
  vol_quarter = InputValue(1055);
  vol_year = vol_quarter * 4;
  SetDlgItemText(1054, FormatNumber(vol_year));
  RecalcMass();
}

// This and the next two handlers touch one factor each and leave the volumes as they are; both
// masses are then recomputed.
void CSpravVodaDlg::OnConcentration() {
  if (!_mass || !HasFocus(*this, 1056)) return;
  conc = InputValue(1056);
  RecalcMass();
}

void CSpravVodaDlg::OnBackground() {
  if (!_mass || !HasFocus(*this, 1057)) return;
  conc_fon = InputValue(1057);
  RecalcMass();
}

void CSpravVodaDlg::OnPurification() {
  if (!_mass || !HasFocus(*this, 1060)) return;
  purif = InputValue(1060);
  RecalcMass();
}

// Written to the discharge row at the click, whereas the other fields wait for OnRefChosen.
// Clearing the box stores 0, not 1.
void CSpravVodaDlg::OnExtraCoefficient() {
  if (!p_row || !HasFocus(*this, 1130)) return;
  p_row->KVO = IsDlgButtonChecked(1130) ? 0.5 : 0;
}

void CSpravVodaDlg::OnSelectRow(NMHDR* header, LRESULT* result) {
  *result = 0;
  ShowSubstance(reinterpret_cast<const SelListNotify*>(header)->newRow);
}

// Finds the record through the ind in column 0, since a filtered row number is no position in
// voda_v. An ind that is not found leaves the detail fields as they were.
void CSpravVodaDlg::ShowSubstance(int row) {
  const int pos = IndexOfWaterSubstance(std::atoi(m_list.GetItemText(row, 0)));
  if (pos < 0) return;
  const WaterPollutantRef& rec = voda_v[static_cast<size_t>(pos)];
  SetDlgItemText(1066, rec.name);
  CString text;
  text.Format("%d", rec.cod_2tp);
  SetDlgItemText(1105, text);
  SetDlgItemText(1104, rec.name_2tp);
  text.Empty();
  // Codes below 1 mean that the substance has none under that order, and the field stays blank.
  if (rec.cod_344 >= 1) text.Format("%d", rec.cod_344);
  SetDlgItemText(1071, text);
  SetDlgItemText(1072, rec.cod_344 >= 1 ? rec.name_344 : CString());
  text.Empty();
  // Field 1072 serves both orders: a substance with a 913 code shows that order's name over the
  // 344 one, and without it the 344 name stays.
  if (rec.cod_913 >= 1) {
    text.Format("%d", rec.cod_913);
    SetDlgItemText(1072, rec.name_913);
  }
  SetDlgItemText(1073, text);
}

// The three searches exclude each other: typing a name here rebuilds the list by name alone,
// whatever the code boxes contain, and the code boxes do likewise.
void CSpravVodaDlg::OnNameSearch() {
  if (!HasFocus(*this, 1053)) return;
  CString text;
  GetDlgItemText(1053, text);
  FillList(text, 0, 0);
}

void CSpravVodaDlg::OnFilter344() {
  // The number is narrowed to 16 bits, the width of the code parameters of FillList.
  if (HasFocus(*this, 1058)) FillList("", static_cast<int16_t>(ControlInteger(*this, 1058)), 0);
}

void CSpravVodaDlg::OnFilter913() {
  if (HasFocus(*this, 1059)) FillList("", 0, static_cast<int16_t>(ControlInteger(*this, 1059)));
}

BOOL CSpravVodaDlg::PreTranslateMessage(MSG* msg) {
  // The double click confirms the row and is then still passed on to the base class.
  if (IsDoubleClickOn(msg, m_list)) Confirm();
  return CChildPageDlg::PreTranslateMessage(msg);
}

void CSpravVodaDlg::OnOK() { Confirm(); }

void CSpravVodaDlg::Confirm() { PostChosenCode(*this, m_list); }

// Copies the choice into the discharge row and ends the parent dialog with the received code. When
// there is no discharge row or no selected row, the copying is skipped and the dialog still ends.
LRESULT CSpravVodaDlg::OnRefChosen(WPARAM code, LPARAM) {
  const int row = m_list.GetSelected();
  if (p_row && row >= 0) {
    p_row->C = std::atoi(m_list.GetItemText(row, 0));
    p_row->NV = ControlInteger(*this, 1063);
    CString name;
    GetDlgItemText(1064, name);
    p_row->NAMEV = TrimSpaces(name);
    // With the calculation off, UC becomes 0 and the row's earlier volume, concentrations and
    // purification stay untouched.
    p_row->UC = _mass ? 1 : 0;
    if (_mass) {
      // The volume is stored for the row's own period: with 25 a quarter and 100 a year, period_k
      // = 3 stores 25 and period_k = 5 stores 100.
      p_row->UV = p_row->period_k <= 4 ? vol_quarter : vol_year;
      p_row->UK = conc;
      p_row->UF = conc_fon;
      p_row->UO = purif;
    }
  }
  EndParentDialog(*this, static_cast<int>(code));
  return 0;
}

// Available on the tab, not in the picker. The card works on a copy, so voda_v changes after a
// confirmed edit by a user with the right to make it.
void CSpravVodaDlg::OnEditSubstance() {
  if (_picker) return;
  const int row = m_list.GetSelected();
  const int pos = row < 0 ? -1 : IndexOfWaterSubstance(std::atoi(m_list.GetItemText(row, 0)));
  if (pos < 0) {
    AfxMessageBox(kRefBadPosition);
    return;
  }
  CVodaPropDlg card(this);
  card.rec = voda_v[static_cast<size_t>(pos)];
  card._edit = true;
  card._pos = pos;
  if (card.DoModal() != IDOK || !card._changed) return;
  // The card is read-only for everyone else; the write itself checks again.
  if (!IsCardEditor()) {
    AfxMessageBox(kNoRightsText);
    return;
  }
  // The record in memory is replaced first, because SaveVoda takes no argument and works from the
  // shared list.
  voda_v[static_cast<size_t>(pos)] = card.rec;
  SaveVoda();
  RedrawRow(row, card.rec);
  m_list.SelectItem(row);
}

// "Sinhr_344": ПНВ names, column B, for the ПНВ codes of column A of the first sheet,
// given to the substances that have none.
void CSpravVodaDlg::OnSinhr344() {
  using namespace sprav_voda_dlg;
  if (!CheckRefBookAdmin()) return;
  std::unique_ptr<WorkbookTexts> book = ChooseWorkbook(this);
  if (!book) return;
  // All rows are collected before any substance is changed, so a read error halfway leaves the
  // reference book as it was.
  std::vector<PnvNameRow> rows;
  try {
    // Reading starts at row 1 and stops at the first row whose column A gives 0; rows below such a
    // gap are not read.
    for (long row = 1;; ++row) {
      PnvNameRow item;
      item.pnv = CellInteger(book->Text(1, Cell('A', row)));
      if (item.pnv == 0) break;
      item.name = book->Text(1, Cell('B', row));
      rows.push_back(item);
    }
  } catch (const COleDispatchException& e) {
    AfxMessageBox(e.m_strDescription);
    return;
  }
  // The workbook is released as soon as its texts are copied, before the update and the save.
  book.reset();
  FillMissingPnvNames(rows);
  FillList("", 0, 0);
  SaveVoda();
}

// "Sinhr_РНВ": the map of ПНВ codes to keys on sheet 1 and the list of keys with codes of
// order 344 on sheet 2 give each substance of a listed 344 code its ПНВ code.
void CSpravVodaDlg::OnSinhrRnv() {
  using namespace sprav_voda_dlg;
  if (!CheckRefBookAdmin()) return;
  std::unique_ptr<WorkbookTexts> book = ChooseWorkbook(this);
  if (!book) return;
  // Two tables joined by key: map leads from key to ПНВ code, list from key to 344 code. If key 7
  // has ПНВ code 301 in one and 344 code 40 in the other, substances with 344 code 40 get 301.
  std::vector<PnvKeyRow> map;
  std::vector<Pollutant344Row> list;
  try {
    for (long row = 1;; ++row) {
      PnvKeyRow item;
      item.pnv = CellInteger(book->Text(1, Cell('A', row)));
      if (item.pnv == 0) break;
      item.key = CellInteger(book->Text(1, Cell('B', row)));
      map.push_back(item);
    }
    // Sheet 2 ends at the first row whose key is 0, independently of the length of sheet 1.
    for (long row = 1;; ++row) {
      Pollutant344Row item;
      item.key = CellInteger(book->Text(2, Cell('A', row)));
      if (item.key == 0) break;
      item.name344 = book->Text(2, Cell('B', row));
      item.cod344 = static_cast<int16_t>(CellInteger(book->Text(2, Cell('C', row))));
      list.push_back(item);
    }
  } catch (const COleDispatchException& e) {
    AfxMessageBox(e.m_strDescription);
    return;
  }
  book.reset();
  CString counts;
  // The row counts let the user see how much was read from each sheet; the message has no cancel
  // button, and the update follows when it is closed.
  counts.Format("Map = %d, Pol = %d", static_cast<int>(map.size()), static_cast<int>(list.size()));
  AfxMessageBox(counts, MB_OK | MB_ICONINFORMATION);
  SetPnvCodesFrom344(map, list);
  FillList("", 0, 0);
  SaveVoda();
}

// With a host, transferStruct carries the address of the caller's DischargeRow, which the page
// changes in place and does not own. Without one, p_row is not set here, and the page runs as a
// tab.
std::unique_ptr<CChildPageDlg> MakeSpravVodaPage(const CRefBookHostDlg* host) {
  auto page = std::make_unique<CSpravVodaDlg>();
  if (host) {
    page->_picker = true;
    page->p_row = reinterpret_cast<DischargeRow*>(host->transferStruct);
  }
  return page;
}
