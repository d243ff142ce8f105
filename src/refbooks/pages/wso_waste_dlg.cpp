/*
 * Edits one waste of a licence together with its list of places, on a copy that the caller reads
 * back after IDOK. ShowWaste fills the waste fields from the catalogue and FillPlaces rebuilds the
 * list from waste.ai_v, so handlers change the data first and then refresh the view. Places are
 * added and edited through the nested CWsoPlaceDlg, whose copy goes into the vector only when it
 * returns IDOK. The handlers set _changed, which OnCancel uses to ask before discarding and OnOK
 * uses to decide whether to look for a duplicate in the caller's list.
 */
#include "refbooks/pages/wso_waste_dlg.h"

#include <cstdlib>

#include "model/waste_row.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/screen_registry.h"
#include "refbooks/pages/facility_pickers.h"
#include "refbooks/pages/facility_screen_data.h"
#include "refbooks/pages/wso_place_dlg.h"
#include "refbooks/region_old_ref.h"

namespace wso_waste_dlg {

const DWORD kReadOnly = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER;
const DWORD kMemo = ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | WS_VSCROLL | WS_BORDER;
const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;

// The constant exists for the side effect of its initialiser, which registers the template before
// a dialog with this id is opened.
const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_WSO_WASTE, "Сведения о отходе", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 330,
    232, "MS Sans Serif", 8,
    {
        {IDC_WASTE_CODE, "EDIT", "", kReadOnly, 7, 7, 86, 12},
        {IDC_WASTE_CHOOSE, "BUTTON", "Выбрать ФККО ...", kButton, 7, 23, 86, 18},
        {IDC_WASTE_NAME, "EDIT", "", kMemo, 97, 7, 226, 34},
        {-1, "STATIC", "Класс опасности для ОПС", SS_LEFT, 7, 48, 96, 8},
        {IDC_WASTE_CLASS, "EDIT", "", kReadOnly, 105, 46, 56, 12},
        {-1, "STATIC", " для здоровья человека", SS_LEFT, 165, 48, 88, 8},
        {IDC_WASTE_OZ, "EDIT", "", ES_NUMBER | ES_CENTER | WS_BORDER | WS_TABSTOP, 255, 46, 30, 12},
        {IDC_WASTE_SN_LABEL, "STATIC", "Собственное наименование отхода:", SS_LEFT, 7, 63, 150, 8},
        {IDC_WASTE_SN, "EDIT", "", kMemo, 7, 73, 316, 24},
        {-1, "STATIC", "Места осуществления лицензируемого вида деятельности:", SS_LEFT, 7, 101, 250, 8},
        {IDC_WASTE_PLACES, "SysListView32", "", LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP,
         25, 111, 298, 88},
        {IDC_PLACE_ADD, "BUTTON", "+", kButton, 4, 111, 18, 16},
        {IDC_PLACE_EDIT, "BUTTON", "@", kButton, 4, 129, 18, 16},
        {IDC_PLACE_DELETE, "BUTTON", "-", kButton, 4, 147, 18, 16},
        {IDOK, "BUTTON", "", kButton, 229, 207, 44, 18},
        {IDCANCEL, "BUTTON", "", kButton, 279, 207, 44, 18},
    }});

}  // namespace wso_waste_dlg

BEGIN_MESSAGE_MAP(CWsoWasteDlg, CDialog)
  ON_BN_CLICKED(IDC_WASTE_CHOOSE, &CWsoWasteDlg::OnChoose)
  ON_EN_CHANGE(IDC_WASTE_OZ, &CWsoWasteDlg::OnChangeOz)
  ON_BN_CLICKED(IDC_PLACE_ADD, &CWsoWasteDlg::OnAddPlace)
  ON_BN_CLICKED(IDC_PLACE_EDIT, &CWsoWasteDlg::OnEditPlace)
  ON_BN_CLICKED(IDC_PLACE_DELETE, &CWsoWasteDlg::OnDeletePlace)
END_MESSAGE_MAP()

CWsoWasteDlg::CWsoWasteDlg(CWnd* parent) : CDialog(IDD_WSO_WASTE, parent) {}

void CWsoWasteDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDOK, m_Ok);
  DDX_Control(dx, IDCANCEL, m_Cancel);
  DDX_Control(dx, IDC_WASTE_CHOOSE, m_Choose);
  DDX_Control(dx, IDC_PLACE_ADD, m_Add);
  DDX_Control(dx, IDC_PLACE_EDIT, m_Edit);
  DDX_Control(dx, IDC_PLACE_DELETE, m_Delete);
  DDX_Control(dx, IDC_WASTE_CODE, m_Code);
  DDX_Control(dx, IDC_WASTE_NAME, m_Name);
  DDX_Control(dx, IDC_WASTE_CLASS, m_Class);
  DDX_Control(dx, IDC_WASTE_OZ, m_Oz);
  DDX_Control(dx, IDC_WASTE_SN, m_Sn);
  DDX_Control(dx, IDC_WASTE_SN_LABEL, m_SnLabel);
  DDX_Control(dx, IDC_WASTE_PLACES, m_Places);
}

BOOL CWsoWasteDlg::OnInitDialog() {
  // Binds the controls through DoDataExchange, so it has to come before the styling and the
  // filling below.
  CDialog::OnInitDialog();
  const COLORREF white = RGB(255, 255, 255);
  m_Ok.SetStyle(CThemeButton::stylePush);
  m_Ok.SetBitmap(205, white);
  m_Ok.SetLook(CThemeButton::lookBitmap);
  m_Cancel.SetStyle(CThemeButton::stylePush);
  m_Cancel.SetBitmap(279, white);
  m_Cancel.SetLook(CThemeButton::lookBitmap);
  m_Choose.SetBitmap(199, white);
  // The struct holds references, so the loop styles the member buttons themselves and not copies
  // of them.
  const struct {
    CThemeButton& button;
    UINT bitmap;
  } placeButtons[] = {{m_Add, 192}, {m_Edit, 199}, {m_Delete, 193}};
  for (const auto& b : placeButtons) {
    b.button.SetBitmap(b.bitmap, white);
    b.button.SetLook(CThemeButton::lookBitmap);
  }
  m_Places.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  CRect client;
  m_Places.GetClientRect(&client);
  // Column 0 has zero width: it is invisible and carries the place's position in ai_v, which
  // SelectedPlace reads back.
  m_Places.InsertColumn(0, "#", LVCFMT_LEFT, 0);
  m_Places.InsertColumn(1, "ОКАТО", LVCFMT_LEFT, 80);
  m_Places.InsertColumn(2, "Район", LVCFMT_LEFT, 100);
  m_Places.InsertColumn(3, "Обращение", LVCFMT_LEFT, 80);
  // The three fixed visible columns take 80 + 100 + 80 = 260 pixels; subtracting 278 gives the
  // address the rest and leaves 18 pixels free. A client width of 440 gives 162.
  m_Places.InsertColumn(4, "Адрес", LVCFMT_LEFT, client.Width() - 278);
  ShowWaste();
  FillPlaces(-1);
  return TRUE;
}

// The catalogue's view of the waste; an old code found with no doubt gives the current code.
void CWsoWasteDlg::ShowWaste() {
  // F4 is the code looked up first; the old code F serves only when F4 is empty.
  const bool byOldCode = waste.F4.IsEmpty();
  const _FKKO_REC entry = FindFkko(byOldCode ? waste.F : waste.F4, 0);
  // This can fill F4 just by opening the dialog, without setting _changed. SetF4 is called only
  // for a lookup by the old code that succeeded with of_L equal to 0, so a doubtful match leaves
  // the waste as it was.
  if (byOldCode && entry.find_ok && entry.of_L == 0) waste.SetF4(entry.F4);
  m_Code.SetWindowText(entry.find_code);
  m_Class.SetWindowText(entry.kl);
  CString oz;
  oz.Format("%d", waste.OZ);
  m_Oz.SetWindowText(oz);
  m_Name.SetWindowText(entry.find_text);
  m_Sn.SetWindowText(waste.SN);
  // The waste's own name is optional, so its label and field are shown or hidden together.
  const int shown = waste.SN.IsEmpty() ? SW_HIDE : SW_SHOW;
  m_SnLabel.ShowWindow(shown);
  m_Sn.ShowWindow(shown);
}

// Rebuilds the whole list, which loses the selection and renumbers the hidden column; this keeps
// the numbers equal to the positions in ai_v after an insertion or removal.
void CWsoWasteDlg::FillPlaces(int select) {
  m_Places.DeleteAllItems();
  CString number;
  for (size_t k = 0; k < waste.ai_v.size(); ++k) {
    const _FKKO_SUB& place = waste.ai_v[k];
    number.Format("%d", static_cast<int>(k));
    const int row = m_Places.InsertItem(static_cast<int>(k), number);
    const _OKATO_REC settlement = GetRegionRecord(static_cast<uint16_t>(place.S), place.O);
    m_Places.SetItemText(row, 1, place.O);
    // Level 0 marks a region lookup without a usable record, shown as dashes in place of a
    // district name.
    m_Places.SetItemText(row, 2, settlement.level == 0 ? CString("---") : settlement.raion_N);
    m_Places.SetItemText(row, 3, place.ActivityLetters());
    m_Places.SetItemText(row, 4, place.A);
  }
  // A row outside the list, -1 included, selects nothing.
  if (select >= 0 && select < m_Places.GetItemCount()) m_Places.SelectItem(select);
}

int CWsoWasteDlg::SelectedPlace() const {
  const int row = m_Places.GetSelected();
  if (row < 0) return -1;
  // The position comes from the hidden column's text and not from the row index; it is checked
  // against the vector, so callers may index ai_v with any result that is not negative.
  const int position = atoi(m_Places.GetItemText(row, 0));
  return position >= 0 && position < static_cast<int>(waste.ai_v.size()) ? position : -1;
}

void CWsoWasteDlg::OnChoose() {
  // The picker works on a WasteRow, so the fields it needs are copied in and, only after a choice,
  // copied back.
  WasteRow row;
  row.F4 = waste.F4;
  row.O = waste.O;
  row.SN = waste.SN;
  if (!PickWaste(this, row)) return;
  waste.F4 = row.F4;
  waste.O = row.O;
  waste.N = row.fkko_name;
  waste.SN = row.SN;
  // Shows the new code's class and name from the catalogue, and shows or hides the own-name field
  // to suit the chosen SN.
  ShowWaste();
  _changed = true;
}

void CWsoWasteDlg::OnChangeOz() {
  // ShowWaste writes this field too, which raises the same notification; without the focus test
  // that would mark the data as changed.
  if (CWnd::GetFocus() != &m_Oz) return;
  CString text;
  m_Oz.GetWindowText(text);
  // Empty text gives 0, since atoi returns 0 when there are no digits.
  waste.OZ = static_cast<int16_t>(atoi(text));
  _changed = true;
}

void CWsoWasteDlg::OnAddPlace() {
  CWsoPlaceDlg dialog(this);
  if (dialog.DoModal() != IDOK) return;
  waste.ai_v.push_back(dialog.place);
  // The new place is the last element, so its row is size - 1: with three places after the
  // insertion, row 2 is selected.
  FillPlaces(static_cast<int>(waste.ai_v.size()) - 1);
  _changed = true;
}

void CWsoWasteDlg::OnEditPlace() {
  const int position = SelectedPlace();
  if (position < 0) return;
  CWsoPlaceDlg dialog(this);
  // The dialog gets a copy, so cancelling it leaves the element in ai_v untouched.
  dialog.place = waste.ai_v[position];
  if (dialog.DoModal() != IDOK) return;
  waste.ai_v[position] = dialog.place;
  FillPlaces(position);
  _changed = true;
}

void CWsoWasteDlg::OnDeletePlace() {
  const int position = SelectedPlace();
  if (position < 0) return;
  // This reference is good only until the erase below, so the question is built from it first.
  const _FKKO_SUB& place = waste.ai_v[position];
  CString question;
  question.Format("Удалить сведения о месте осуществления деятельности?\n\n- ОКАТО: %s\n- Адрес: %s",
                  place.O.GetString(), place.A.GetString());
  if (AfxMessageBox(question, MB_YESNO) != IDYES) return;
  waste.ai_v.erase(waste.ai_v.begin() + position);
  // The removed row has no successor to select, so the list is left without a selection.
  FillPlaces(-1);
  _changed = true;
}

// Warns about a waste already listed but lets the user keep it. The check needs both a change and
// a list from the caller; without either the dialog closes at once.
void CWsoWasteDlg::OnOK() {
  if (_changed && _list) {
    for (size_t k = 0; k < _list->size(); ++k) {
      // _pos is the edited waste's own place in the list and is skipped so that it doesn't match
      // itself; the default -1 equals no index, so a new waste is compared with every entry.
      if (static_cast<int32_t>(k) == _pos || (*_list)[k].F4 != waste.F4) continue;
      CString question;
      // Positions are shown from 1: a match at k = 2 is reported as position 3. One Yes is enough,
      // because the break stops the search at the first match.
      question.Format("Такой отход уже имеется в списке!\n- позиция %d\n\nПродолжить?", static_cast<int>(k) + 1);
      if (AfxMessageBox(question, MB_YESNO) != IDYES) return;
      break;
    }
  }
  CDialog::OnOK();
}

void CWsoWasteDlg::OnCancel() {
  if (_changed && AfxMessageBox("Данные изменены!\n\nВыйти без сохранения?", MB_YESNO) != IDYES) return;
  CDialog::OnCancel();
}

namespace wso_waste_dlg {

// Fills the reference data before the dialog is opened, because ShowWaste and FillPlaces look up
// the waste and the region while it initialises.
void TakeWaste(ScreenShot& shot) {
  FillFacilityScreenData();
  CWsoWasteDlg dialog;
  dialog.waste.F4 = "73310001724";
  dialog.waste.O = 4;
  dialog.waste.OZ = 4;
  dialog.waste.SN = "мусор от офисных помещений";
  _FKKO_SUB place;
  place.O = "22203501000";
  place.S = 52;
  place.A = "г. Арзамас, ул. Заводская, 5";
  place.L1 = place.L4 = 1;
  dialog.waste.ai_v.push_back(place);
  shot.TakeModal(dialog);
}

}  // namespace wso_waste_dlg

REGISTER_SCREEN("wso_waste", wso_waste_dlg::TakeWaste);
