/*
 * Lists the records of the shared table vozduh_v and shows the details of the selected one under
 * the list. Searches and order filters rebuild the rows through FillList, while the code search
 * moves the selection among the rows present. A row is tied to its record by the code text in
 * column 0, not by its index, because a filtered list and the table number their entries
 * differently. The factory sets _picker and p_choice before the window exists, since OnInitDialog
 * and Refresh read them. From there a picker ends in OnRefChosen, which fills the caller's
 * PollutantChoice, and the ordinary page can open the card and write its copy back to vozduh_v.
 */
#include "refbooks/pages/sprav_vozduh_dlg.h"

#include <cstdlib>

#include "common/number_format.h"
#include "common/text_utils.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/screen_registry.h"
#include "refbooks/air_pollutants.h"
#include "refbooks/pages/ref_page_support.h"
#include "refbooks/pages/vozduh_prop_dlg.h"
#include "refbooks/pollutant_page_rules.h"
#include "ui/ref_book_host_dlg.h"

namespace sprav_vozduh_dlg {

const DWORD kEdit = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
const DWORD kShown = WS_BORDER | ES_READONLY | ES_AUTOHSCROLL;
const DWORD kMemo = WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | WS_VSCROLL;

// Registration happens in the initializer of this constant, during static initialization. The
// numeric ids must match those in the message map and in the SetDlgItemText calls. The small memos
// take WS_VSCROLL out of kMemo because they are only a line or two high.
const bool registered = RegisterDialogTemplate(DialogTemplate{
    IDD_SPRAV_VOZDUH, "", WS_CHILD, 0, 0, 493, 315, "MS Sans Serif", 8,
    {
        {1052, "EDIT", "", kEdit | ES_NUMBER, 22, 2, 40, 12},
        {1053, "EDIT", "", kEdit, 64, 2, 120, 12},
        {-1, "STATIC", "поиск по коду приказа 344 / 913:", SS_RIGHT, 290, 4, 135, 8},
        {1054, "EDIT", "", kEdit | ES_NUMBER, 427, 2, 25, 12},
        {-1, "STATIC", "/", SS_CENTER, 455, 4, 8, 8},
        {1056, "EDIT", "", kEdit | ES_NUMBER, 467, 2, 25, 12},
        {1055, "SysListView32", "",
         LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP, 22, 16, 470, 208},
        {1088, "BUTTON", "", BS_PUSHBUTTON | WS_TABSTOP, 1, 42, 18, 16},
        {1254, "BUTTON", "Sinhr_344", BS_PUSHBUTTON, 1, 158, 14, 14, 0, true},
        {1255, "BUTTON", "Sinhr_MAP", BS_PUSHBUTTON, 1, 174, 14, 14, 0, true},
        {1256, "BUTTON", "Sinhr_POL", BS_PUSHBUTTON, 1, 190, 14, 14, 0, true},
        {IDOK, "BUTTON", "", BS_PUSHBUTTON | WS_TABSTOP, 1, 298, 18, 16},
        {-1, "STATIC", "Синонимы", SS_LEFT, 22, 229, 60, 8},
        {1066, "EDIT", "", kMemo, 22, 239, 120, 57},
        {-1, "STATIC", "Код 344/913", SS_RIGHT, 145, 229, 56, 8},
        {1071, "EDIT", "", kShown, 203, 227, 25, 12},
        {-1, "STATIC", "/", SS_CENTER, 230, 229, 8, 8},
        {1073, "EDIT", "", kShown, 240, 227, 25, 12},
        {1072, "EDIT", "", kMemo & ~WS_VSCROLL, 145, 241, 120, 27},
        {-1, "STATIC", "Формула", SS_LEFT, 145, 272, 60, 8},
        {1064, "EDIT", "", kMemo & ~WS_VSCROLL, 145, 282, 120, 14},
        {-1, "STATIC", "ПДКмр", SS_CENTER, 270, 229, 54, 8},
        {1060, "EDIT", "", kShown | ES_CENTER, 270, 239, 54, 12},
        {-1, "STATIC", "ПДКсс", SS_CENTER, 327, 229, 54, 8},
        {1061, "EDIT", "", kShown | ES_CENTER, 327, 239, 54, 12},
        {-1, "STATIC", "ОБУВ", SS_CENTER, 384, 229, 54, 8},
        {1062, "EDIT", "", kShown | ES_CENTER, 384, 239, 54, 12},
        {-1, "STATIC", "Класс опасности", SS_RIGHT, 270, 258, 68, 8},
        {1063, "EDIT", "", kShown | ES_CENTER | ES_NUMBER, 340, 256, 25, 12},
        {-1, "STATIC", "Источник №", SS_RIGHT, 22, 301, 46, 8},
        {1057, "EDIT", "", kEdit | ES_NUMBER, 70, 299, 42, 12},
        {1058, "EDIT", "", kEdit, 114, 299, 378, 12},
    }});

// Codes whose rate year is shown with a mark after a fill.
CString YearText(const PollutantRef& rec) {
  // These codes get a fixed text whatever rec.year holds: 301 with year 2003 gives "2003", while
  // 322 gives "2005*" even if its record says 2003.
  switch (rec.cod) {
    case 107: case 108: case 126: case 132: case 211: case 231: case 233: case 234: case 235: case 252:
      return "2003*";
    case 322:
      return "2005*";
  }
  CString text;
  text.Format("%d", rec.year);
  return text;
}

// Zero means that no rate is set, so the cell stays blank instead of showing 0.
CString NumberOrEmpty(double value) { return value != 0 ? FormatNumber(value) : CString(); }

}  // namespace sprav_vozduh_dlg

BEGIN_MESSAGE_MAP(CSpravVozduhDlg, CChildPageDlg)
  ON_NOTIFY(SLN_SELECT, 1055, &CSpravVozduhDlg::OnSelectRow)
  ON_EN_CHANGE(1052, &CSpravVozduhDlg::OnCodeSearch)
  ON_EN_CHANGE(1053, &CSpravVozduhDlg::OnNameSearch)
  ON_EN_CHANGE(1054, &CSpravVozduhDlg::OnFilter344)
  ON_EN_CHANGE(1056, &CSpravVozduhDlg::OnFilter913)
  ON_EN_SETFOCUS(1052, &CSpravVozduhDlg::OnCodeFocus)
  ON_EN_SETFOCUS(1053, &CSpravVozduhDlg::OnNameFocus)
  ON_BN_CLICKED(1088, &CSpravVozduhDlg::OnEditPollutant)
  ON_MESSAGE(WM_REF_CHOSEN, &CSpravVozduhDlg::OnRefChosen)
END_MESSAGE_MAP()

CSpravVozduhDlg::CSpravVozduhDlg(CWnd* parent) : CChildPageDlg(IDD_SPRAV_VOZDUH, parent) {}

// The handlers and Refresh work through these members, so the binding has to be done before
// OnInitDialog touches the list or the buttons.
void CSpravVozduhDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, 1055, m_list);
  DDX_Control(dx, 1088, m_btnEdit);
  DDX_Control(dx, IDOK, m_btnOK);
}

BOOL CSpravVozduhDlg::OnInitDialog() {
  CChildPageDlg::OnInitDialog();
  SetupPageButton(m_btnEdit, CThemeButton::styleFlat, 199);
  SetupPageButton(m_btnOK, CThemeButton::stylePush, 205);
  // A picker may choose but not edit, so the edit button is disabled. On the ordinary page there
  // is nobody to return a choice to, so the OK button is hidden.
  if (_picker) {
    m_btnEdit.EnableWindow(FALSE);
  } else {
    m_btnEdit.EnableWindow(TRUE);
    m_btnOK.ShowWindow(SW_HIDE);
  }
  CreateStateImages(m_images);
  SetUpStateList(m_list, m_images);
  CRect client;
  m_list.GetClientRect(&client);
  // The state image and a four-digit code need 58 pixels in the dialog font.
  m_list.InsertColumn(0, "Код", LVCFMT_LEFT, 58);
  // The other visible columns take 58 + 5 * 65 + 48 = 431 pixels. Subtracting 450 leaves 19 pixels
  // over for a vertical scroll bar; a change to any width needs this number changed too.
  m_list.InsertColumn(1, "Наименование", LVCFMT_LEFT, client.Width() - 450);
  // Zero width keeps the column out of sight, yet its index counts: InsertRow and RedrawRow
  // address the rates as columns 3 to 8.
  m_list.InsertColumn(2, "344/ПНВ", LVCFMT_LEFT, 0);
  m_list.InsertColumn(3, "ПДВ, руб", LVCFMT_RIGHT, 65);
  m_list.InsertColumn(4, "ВСВ, руб", LVCFMT_RIGHT, 65);
  m_list.InsertColumn(5, "Год", LVCFMT_CENTER, 48);
  m_list.InsertColumn(6, "В 2016 г", LVCFMT_RIGHT, 65);
  m_list.InsertColumn(7, "В 2017 г", LVCFMT_RIGHT, 65);
  m_list.InsertColumn(8, "В 2018 г", LVCFMT_RIGHT, 65);
  // Comes last, because the rows need the columns and the state images already in place.
  Refresh();
  return TRUE;
}

void CSpravVozduhDlg::InsertRow(const PollutantRef& rec) {
  using namespace sprav_vozduh_dlg;
  CString text;
  text.Format("%d", rec.cod);
  // State images are numbered from 1: the second marks a substance in use, the first one that is
  // not. RedrawRow has to keep the same mapping.
  const int row = InsertStateRow(m_list, text, rec.use == 1 ? 2 : 1);
  m_list.SetItemText(row, 1, TextBeforeSemicolon(rec.name));
  text.Format("%d/%d", rec.cod_344, rec.cod_pnv);
  m_list.SetItemText(row, 2, text);
  if (rec.pdv != 0) {
    m_list.SetItemText(row, 3, FormatNumber(rec.pdv));
    m_list.SetItemText(row, 4, FormatNumber(rec.vsv));
  }
  if (rec.year != 0) m_list.SetItemText(row, 5, YearText(rec));
  m_list.SetItemText(row, 6, NumberOrEmpty(rec.p_16pdv));
  m_list.SetItemText(row, 7, NumberOrEmpty(rec.p_17pdv));
  m_list.SetItemText(row, 8, NumberOrEmpty(rec.p_18pdv));
}

// A row after a card edit: the year plain, the two rates shown with it.
void CSpravVozduhDlg::RedrawRow(int row, const PollutantRef& rec) {
  using namespace sprav_vozduh_dlg;
  // INDEXTOSTATEIMAGEMASK shifts the image number into bits 12 to 15, so image 2 becomes 0x2000;
  // the mask limits the change to those bits and leaves selection and focus alone.
  m_list.SetItemState(row, INDEXTOSTATEIMAGEMASK(rec.use == 1 ? 2 : 1), LVIS_STATEIMAGEMASK);
  CString text;
  text.Format("%d", rec.cod);
  m_list.SetItemText(row, 0, text);
  m_list.SetItemText(row, 1, TextBeforeSemicolon(rec.name));
  text.Format("%d/%d", rec.cod_344, rec.cod_pnv);
  m_list.SetItemText(row, 2, text);
  // The year decides whether the three cells are filled. The card sets it to 0 when both rates are
  // 0, so removing the rates there blanks columns 3 to 5 here, and the old texts must be
  // overwritten explicitly.
  if (rec.year != 0) {
    m_list.SetItemText(row, 3, FormatNumber(rec.pdv));
    m_list.SetItemText(row, 4, FormatNumber(rec.vsv));
    text.Format("%d", rec.year);
    m_list.SetItemText(row, 5, text);
  } else {
    for (int column = 3; column <= 5; ++column) m_list.SetItemText(row, column, "");
  }
  m_list.SetItemText(row, 6, NumberOrEmpty(rec.p_16pdv));
  m_list.SetItemText(row, 7, NumberOrEmpty(rec.p_17pdv));
  m_list.SetItemText(row, 8, NumberOrEmpty(rec.p_18pdv));
}

// Callers pass one criterion and leave the other two empty or 0, so a new search replaces the
// previous one instead of narrowing it. With no match the list stays empty and nothing is
// selected.
void CSpravVozduhDlg::FillList(CString filter, int16_t code344, int16_t code913) {
  m_list.DeleteAllItems();
  for (const PollutantRef& rec : vozduh_v)
    if (PollutantPassesFilter(rec.name, rec.formula, rec.cod_344, rec.cod_913, filter, code344, code913))
      InsertRow(rec);
  if (m_list.GetItemCount() > 0) m_list.SelectItem(0);
}

void CSpravVozduhDlg::Refresh() {
  FillList("", 0, 0);
  // Without a caller's choice the first row, selected by FillList, stays current.
  if (!p_choice) return;
  CString text;
  text.Format("%ld", static_cast<long>(p_choice->number));
  SetDlgItemText(1057, text);
  SetDlgItemText(1058, p_choice->name);
  // Needs the full, unfiltered list built above, otherwise the caller's substance might not be
  // among the rows. If no row has its code, the first row is selected.
  for (int row = 0; row < m_list.GetItemCount(); ++row)
    if (std::atoi(m_list.GetItemText(row, 0)) == p_choice->cod) {
      m_list.SelectItem(row);
      return;
    }
  if (m_list.GetItemCount() > 0) m_list.SelectItem(0);
}

void CSpravVozduhDlg::OnSelectRow(NMHDR* header, LRESULT* result) {
  *result = 0;
  // The notification carries the new row in the control's own structure, which is read through the
  // plain header pointer.
  ShowPollutant(reinterpret_cast<const SelListNotify*>(header)->newRow);
}

// Looks the record up by the code shown in the row. If no record has that code, the detail fields
// keep their former contents.
void CSpravVozduhDlg::ShowPollutant(int row) {
  const int32_t code = std::atoi(m_list.GetItemText(row, 0));
  for (const PollutantRef& rec : vozduh_v) {
    if (rec.cod != code) continue;
    SetDlgItemText(1066, rec.name);
    SetDlgItemText(1063, FormatNumber(rec.kl));
    SetDlgItemText(1061, FormatNumber(rec.pdkss));
    SetDlgItemText(1060, FormatNumber(rec.pdkmr));
    SetDlgItemText(1062, FormatNumber(rec.obuv));
    SetDlgItemText(1064, rec.formula);
    CString text;
    if (rec.cod_344 >= 1) text.Format("%d", rec.cod_344);
    SetDlgItemText(1071, text);
    SetDlgItemText(1072, rec.cod_344 >= 1 ? rec.name_344 : CString());
    // The same string served the 344 code. With cod_344 = 5 and cod_913 = 0 the 913 field would
    // show "5" if it were not emptied here.
    text.Empty();
    if (rec.cod_913 >= 1) text.Format("%d", rec.cod_913);
    SetDlgItemText(1073, text);
    return;
  }
}

void CSpravVozduhDlg::OnNameSearch() {
  // Text set by the program also raises the change notification. The focus test lets typing
  // through and ignores the clearing done by OnCodeFocus, which refills the list itself.
  if (!HasFocus(*this, 1053)) return;
  CString text;
  GetDlgItemText(1053, text);
  FillList(text, 0, 0);
}

void CSpravVozduhDlg::OnFilter344() {
  if (HasFocus(*this, 1054)) FillList("", static_cast<int16_t>(ControlInteger(*this, 1054)), 0);
}

void CSpravVozduhDlg::OnFilter913() {
  if (HasFocus(*this, 1056)) FillList("", 0, static_cast<int16_t>(ControlInteger(*this, 1056)));
}

// The first listed row whose code begins with the typed digits; the rows listed under an
// order filter are searched, not the table.
void CSpravVozduhDlg::OnCodeSearch() {
  CString typed;
  GetDlgItemText(1052, typed);
  if (typed.IsEmpty()) return;
  for (int row = 0; row < m_list.GetItemCount(); ++row)
    if (m_list.GetItemText(row, 0).Left(typed.GetLength()) == typed) {
      m_list.SelectItem(row);
      return;
    }
}

// The name is read before it is cleared, because it tells whether a name filter may be narrowing
// the list. If it was empty, the rows are left as they are, including those of an order filter.
void CSpravVozduhDlg::OnCodeFocus() {
  CString name;
  GetDlgItemText(1053, name);
  SetDlgItemText(1053, "");
  if (!name.IsEmpty()) FillList("", 0, 0);
}

// Clears the code so that the two search fields do not both hold text; the rows do not change
// until a name is typed.
void CSpravVozduhDlg::OnNameFocus() { SetDlgItemText(1052, ""); }

// A double click on the list confirms its row and then goes on as usual.
BOOL CSpravVozduhDlg::PreTranslateMessage(MSG* msg) {
  if (IsDoubleClickOn(msg, m_list)) Confirm();
  return CChildPageDlg::PreTranslateMessage(msg);
}

void CSpravVozduhDlg::OnOK() { Confirm(); }

// Nothing is written to p_choice yet; that is done in OnRefChosen, which also closes the parent
// dialog.
void CSpravVozduhDlg::Confirm() { PostChosenCode(*this, m_list); }

// Copies the selected code, the source number and the trimmed source name to the caller, then ends
// the parent dialog with the received code. The copying comes first, while the controls still
// exist to be read. With no selected row the caller's structure is left untouched.
LRESULT CSpravVozduhDlg::OnRefChosen(WPARAM code, LPARAM) {
  const int row = m_list.GetSelected();
  if (p_choice && row >= 0) {
    p_choice->cod = std::atoi(m_list.GetItemText(row, 0));
    p_choice->number = ControlInteger(*this, 1057);
    CString name;
    GetDlgItemText(1058, name);
    p_choice->name = TrimSpaces(name);
  }
  EndParentDialog(*this, static_cast<int>(code));
  return 0;
}

void CSpravVozduhDlg::OnEditPollutant() {
  if (_picker) return;
  const int row = m_list.GetSelected();
  // Index in vozduh_v, kept apart from the list row: under a filter, row 0 may be record 40. It
  // stays -1 when nothing is selected or the code is not found.
  int pos = -1;
  if (row >= 0) {
    const int32_t code = std::atoi(m_list.GetItemText(row, 0));
    for (size_t k = 0; k < vozduh_v.size() && pos < 0; ++k)
      if (vozduh_v[k].cod == code) pos = static_cast<int>(k);
  }
  if (pos < 0) {
    AfxMessageBox(kRefBadPosition);
    return;
  }
  CVozduhPropDlg card(this);
  // The card works on a copy, so Cancel leaves the table as it was. Its OK passes _edit and _pos
  // to AirCodeTaken along with the code.
  card.rec = vozduh_v[static_cast<size_t>(pos)];
  card._edit = true;
  card._pos = pos;
  if (card.DoModal() != IDOK || !card._changed) return;
  // The card is read-only for everyone else; the write itself checks again.
  if (!IsCardEditor()) {
    AfxMessageBox(kNoRightsText);
    return;
  }
  // The table must not be reordered while the card is open, because pos was taken before DoModal.
  // The record is replaced in memory first, then saved, and then its single row is redrawn, which
  // keeps the current filter.
  vozduh_v[static_cast<size_t>(pos)] = card.rec;
  SaveVozduh();
  RedrawRow(row, card.rec);
  m_list.SelectItem(row);
}

// A null host gives the ordinary page with p_choice null. With a host, the structure behind
// transferStruct must outlive the page, which reads it in Refresh and writes it in OnRefChosen.
std::unique_ptr<CChildPageDlg> MakeSpravVozduhPage(const CRefBookHostDlg* host) {
  auto page = std::make_unique<CSpravVozduhDlg>();
  if (host) {
    page->_picker = true;
    page->p_choice = reinterpret_cast<PollutantChoice*>(host->transferStruct);
  }
  return page;
}
