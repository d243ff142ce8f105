/*
 * Shows the places of the installation's region in a virtual list, which keeps no texts of its
 * own: FillList builds m_rows, and OnGetDispInfo supplies a cell's text from there when the
 * control asks. A row holds a few texts and three indexes that lead back to the record in
 * OKTMO_SPR, from which OnItemChanged shows the full name and the further codes. The three filter
 * fields work one at a time. On a choice OnRefChosen has a new record made and hands its address
 * to the host through transferStruct.
 */
#include "refbooks/pages/sprav_oktmo_dlg.h"

#include <cstdlib>
#include <cstring>

#include "platform/string_resources.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "refbooks/coef_ref.h"
#include "refbooks/pages/facility_page_rights.h"
#include "refbooks/pages/ref_page_support.h"
#include "refbooks/region_old_ref.h"
#include "ui/list_window.h"
#include "ui/ref_book_host_dlg.h"

namespace sprav_oktmo_dlg {

const DWORD kEdit = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
const DWORD kShown = WS_BORDER | ES_READONLY | ES_AUTOHSCROLL;

const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_SPRAV_OKTMO, "", WS_CHILD | DS_SETFONT, 0, 0, 493, 315, "MS Sans Serif", 8,
    {
        {-1, "STATIC", "ОКТМО", SS_RIGHT, 22, 4, 28, 8},
        {IDC_OKTMO_CODE, "EDIT", "", kEdit | ES_NUMBER, 52, 2, 60, 12},
        {-1, "STATIC", "ОКАТО", SS_RIGHT, 114, 4, 28, 8},
        {IDC_OKTMO_OKATO, "EDIT", "", kEdit | ES_NUMBER, 144, 2, 60, 12},
        {-1, "STATIC", "Нас./п", SS_RIGHT, 206, 4, 28, 8},
        {IDC_OKTMO_NAME, "EDIT", "", kEdit, 236, 2, 100, 12},
        {IDC_OKTMO_SUBJECT, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 340, 2, 152, 200},
        {IDC_OKTMO_LIST, "SysListView32", "",
         LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | LVS_OWNERDATA | WS_BORDER | WS_TABSTOP,
         22, 16, 470, 278},
        {IDC_OKTMO_DISTRICTS, "BUTTON", "", BS_PUSHBUTTON | WS_TABSTOP, 1, 16, 18, 16},
        {IDOK, "BUTTON", "", BS_PUSHBUTTON | WS_TABSTOP, 1, 298, 18, 16},
        {IDC_OKTMO_SHOWN_NAME, "EDIT", "", kShown, 22, 298, 220, 12},
        {IDC_OKTMO_SHOWN_CODE, "EDIT", "", kShown, 244, 298, 60, 12},
        {IDC_OKTMO_SHOWN_MORE, "EDIT", "", kShown, 306, 298, 186, 12},
    }});

// With one or two characters typed the list stays as it was. An empty text counts as ready, so
// that clearing a field lists everything again.
bool FilterReady(const CString& text) { return text.IsEmpty() || text.GetLength() >= 3; }

// A place can carry up to six codes, and a match at the start of one is enough: for 452, a record
// with M 46000 and M1 45201 is kept, while a code 14520 does not count.
bool BeginsOneOf(const _OKTMO_REC& rec, const CString& prefix) {
  for (const CString* code : {&rec.M, &rec.M1, &rec.M2, &rec.M3, &rec.M4, &rec.M5})
    if (code->Find(prefix) == 0) return true;
  return false;
}

CString UnsignedText(int32_t value) {
  CString text;
  text.Format("%u", static_cast<unsigned>(value));
  return text;
}

}  // namespace sprav_oktmo_dlg

BEGIN_MESSAGE_MAP(CSpravOktmoDlg, CChildPageDlg)
  ON_NOTIFY(LVN_GETDISPINFO, IDC_OKTMO_LIST, &CSpravOktmoDlg::OnGetDispInfo)
  ON_NOTIFY(LVN_ITEMCHANGED, IDC_OKTMO_LIST, &CSpravOktmoDlg::OnItemChanged)
  ON_EN_CHANGE(IDC_OKTMO_CODE, &CSpravOktmoDlg::OnChangeOktmo)
  ON_EN_CHANGE(IDC_OKTMO_OKATO, &CSpravOktmoDlg::OnChangeOkato)
  ON_EN_CHANGE(IDC_OKTMO_NAME, &CSpravOktmoDlg::OnChangeName)
  ON_EN_SETFOCUS(IDC_OKTMO_CODE, &CSpravOktmoDlg::OnSetFocusOktmo)
  ON_EN_SETFOCUS(IDC_OKTMO_OKATO, &CSpravOktmoDlg::OnSetFocusOkato)
  ON_EN_SETFOCUS(IDC_OKTMO_NAME, &CSpravOktmoDlg::OnSetFocusName)
  ON_BN_CLICKED(IDC_OKTMO_DISTRICTS, &CSpravOktmoDlg::OnDistricts)
  ON_MESSAGE(WM_REF_CHOSEN, &CSpravOktmoDlg::OnRefChosen)
END_MESSAGE_MAP()

CSpravOktmoDlg::CSpravOktmoDlg() : CChildPageDlg(IDD_SPRAV_OKTMO, nullptr) {}

void CSpravOktmoDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_OKTMO_SHOWN_MORE, m_more);
  DDX_Control(dx, IDC_OKTMO_SHOWN_CODE, m_code);
  DDX_Control(dx, IDC_OKTMO_SHOWN_NAME, m_name);
  DDX_Control(dx, IDC_OKTMO_DISTRICTS, m_districts);
  DDX_Control(dx, IDOK, m_ok);
  DDX_Control(dx, IDC_OKTMO_NAME, m_filterName);
  DDX_Control(dx, IDC_OKTMO_OKATO, m_filterOkato);
  DDX_Control(dx, IDC_OKTMO_CODE, m_filterOktmo);
  DDX_Control(dx, IDC_OKTMO_LIST, m_list);
  DDX_Control(dx, IDC_OKTMO_SUBJECT, m_subject);
}

BOOL CSpravOktmoDlg::OnInitDialog() {
  CChildPageDlg::OnInitDialog();
  CreateStateImages(m_images);
  SetUpStateList(m_list, m_images);
  CRect client;
  m_list.GetClientRect(&client);
  m_list.InsertColumn(0, "S");
  m_list.SetColumnWidth(0, 0);
  m_list.InsertColumn(1, "R", LVCFMT_LEFT, 0);
  m_list.InsertColumn(2, "M", LVCFMT_LEFT, 0);
  m_list.InsertColumn(3, "ОКТМО", LVCFMT_LEFT, 80);
  m_list.InsertColumn(4, "окато", LVCFMT_LEFT, 80);
  m_list.InsertColumn(5, "Район", LVCFMT_LEFT, 200);
  // The visible columns before it take 360 and the hidden ones nothing, so a client 700 wide gives
  // this one 321 and leaves 19 pixels free.
  m_list.InsertColumn(6, "Поселение", LVCFMT_LEFT, client.Width() - 379);
  m_list.SetExtendedStyle(0x961);
  m_districts.SetBitmap(199, RGB(255, 255, 255));
  m_districts.SetStyle(CThemeButton::styleFlat);
  SetUpConfirmButton(m_ok, _picker);
  // The subjects' texts come from the older reference, read from the same list file.
  LoadRegionList();
  for (const _REGION_REC& region : region_v) m_subject.AddString(RegionSubjectText(region));
  m_subject.EnableWindow(FALSE);
  Refresh();
  return TRUE;
}

void CSpravOktmoDlg::Refresh() {
  CString select, okato;
  OKTMO_SPR._loadSubjRf();
  if (p_choice) {
    // A missing subject is filled in within the caller's own record, so the default region stays
    // there after the page has closed.
    if (p_choice->subj < 1) p_choice->subj = static_cast<uint16_t>(_KOEF_DEFAULT.d_okato_reg);
    m_subject.SetCurSel(OKTMO_SPR.FindSubjectIndex(static_cast<int16_t>(p_choice->subj)));
    select = p_choice->M;
    okato = p_choice->O;
  } else {
    m_subject.SetCurSel(OKTMO_SPR.FindSubjectIndex(_KOEF_DEFAULT.d_okato_reg));
  }
  // The page shows the installation's own region, as the facility pages do.
  m_subject.SetCurSel(OKTMO_SPR.FindSubjectIndex(FacilityPagesSubject()));
  FillList("", "", "", okato, select);
}

// The combo is filled from region_v, but its index is used here in OKTMO_SPR. This holds only as
// long as both keep the same order of subjects.
_SUBJ* CSpravOktmoDlg::SelectedSubject() {
  const int index = m_subject.GetCurSel();
  if (index < 0 || index >= static_cast<int>(OKTMO_SPR.size())) return nullptr;
  return &OKTMO_SPR[static_cast<size_t>(index)];
}

// Rebuilds m_rows for the chosen subject. The control is set to zero rows before the rebuild and
// to the new count after it, so that it does not ask for rows that are not there yet. Filters
// given together must all match, though the change handlers pass one at a time.
void CSpravOktmoDlg::FillList(CString oktmo, CString okato, CString name, CString, CString select) {
  m_rows.clear();
  m_list.SetItemCount(0);
  CString key = name;
  key.MakeLower();
  const bool filtering = !oktmo.IsEmpty() || !okato.IsEmpty() || !name.IsEmpty();
  int selectRow = -1;
  const int subjectIndex = m_subject.GetCurSel();
  _SUBJ* subject = SelectedSubject();
  if (!subject) return;
  // A book that does not read is said once for its subject, not at every key of a filter.
  if (!OKTMO_SPR._loadOktmoSpr(subject->S) && m_unreadSubject != subject->S) {
    m_unreadSubject = subject->S;
    AfxMessageBox("!OKTMO_SPR._loadOktmoSpr", MB_OK);
  }
  // Loading may have replaced the subject's records, so the pointer is taken again. After a failed
  // load the method goes on with whatever districts the subject holds.
  subject = SelectedSubject();
  if (!subject) return;
  for (size_t d = 0; d < subject->raion_v.size(); ++d) {
    const _RAION& district = subject->raion_v[d];
    for (size_t m = 0; m < district.oktmo_v.size(); ++m) {
      const _OKTMO_REC& place = district.oktmo_v[m];
      if (filtering) {
        if (!oktmo.IsEmpty() && !sprav_oktmo_dlg::BeginsOneOf(place, oktmo)) continue;
        if (!okato.IsEmpty() && place.O.Find(okato) != 0) continue;
        // A name may match anywhere and without regard to case, unlike the codes, which must match
        // from the start.
        CString lower = place.N;
        lower.MakeLower();
        if (!key.IsEmpty() && lower.Find(key) < 0) continue;
      }
      _OKTMO_REC row;
      // The mark [+] goes into the row's text alone; the record in the book keeps its plain name,
      // which is what OnItemChanged shows.
      row.N = place.B != 0 ? "[+] " + place.N : place.N;
      row.M = place.M;
      row.O = place.O;
      row.raion_N = district.N;
      // The indexes lead from a row to its record whatever the filter: row 0 may hold n3 = 2 and
      // n4 = 5, which means raion_v[2].oktmo_v[5] of subject n2.
      row.n2 = subjectIndex;
      row.n3 = static_cast<int32_t>(d);
      row.n4 = static_cast<int32_t>(m);
      // Taken before push_back, the size is the index the new row will get: if the third row
      // matches, selectRow becomes 2. Of several matches the last one counts, and with none row 0
      // is selected.
      if (!select.IsEmpty() && select == place.M) selectRow = static_cast<int>(m_rows.size());
      m_rows.push_back(row);
    }
  }
  m_list.SetItemCount(static_cast<int>(m_rows.size()));
  if (selectRow < 0) selectRow = 0;
  if (!m_rows.empty()) m_list.SelectItem(selectRow);
}

// The numbers follow the order in which OnInitDialog inserts the columns, so both must be changed
// together. The first three columns have zero width.
CString CSpravOktmoDlg::CellText(const _OKTMO_REC& row, int column) const {
  switch (column) {
    case 0: return sprav_oktmo_dlg::UnsignedText(row.n2);
    case 1: return sprav_oktmo_dlg::UnsignedText(row.n3);
    case 2: return sprav_oktmo_dlg::UnsignedText(row.n4);
    case 3: return row.M;
    case 4: return row.O;
    case 5: return row.raion_N;
    case 6: return row.N;
    default: return CString();
  }
}

void CSpravOktmoDlg::OnGetDispInfo(NMHDR* header, LRESULT* result) {
  *result = 0;
  LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(header)->item;
  if (item.iItem < 0 || item.iItem >= static_cast<int>(m_rows.size()) || !(item.mask & LVIF_TEXT)) return;
  if (!item.pszText || item.cchTextMax <= 0) return;
  const CString text = CellText(m_rows[static_cast<size_t>(item.iItem)], item.iSubItem);
  // The text is copied into the control's buffer, because the local string ends with the method.
  // strncpy writes no terminator when it reaches its limit: with cchTextMax 260 it copies at most
  // 259 characters, and the next line puts the zero at index 259.
  std::strncpy(item.pszText, text.GetString(), static_cast<size_t>(item.cchTextMax - 1));
  item.pszText[item.cchTextMax - 1] = '\0';
}

void CSpravOktmoDlg::OnItemChanged(NMHDR* header, LRESULT* result) {
  *result = 0;
  const int item = reinterpret_cast<NMLISTVIEW*>(header)->iItem;
  // For a virtual list, iItem is -1 when a change concerns all rows at once; this test drops that
  // case too.
  if (item < 0 || item >= static_cast<int>(m_rows.size())) return;
  const _OKTMO_REC& row = m_rows[static_cast<size_t>(item)];
  // The indexes are checked one level at a time, as the row is a copy made at the last fill and
  // the book may have been loaded anew since.
  if (row.n2 < 0 || row.n2 >= static_cast<int>(OKTMO_SPR.size())) return;
  const _SUBJ& subject = OKTMO_SPR[static_cast<size_t>(row.n2)];
  if (row.n3 < 0 || row.n3 >= static_cast<int>(subject.raion_v.size())) return;
  const _RAION& district = subject.raion_v[static_cast<size_t>(row.n3)];
  if (row.n4 < 0 || row.n4 >= static_cast<int>(district.oktmo_v.size())) return;
  const _OKTMO_REC& place = district.oktmo_v[static_cast<size_t>(row.n4)];
  m_name.SetWindowText(place.N);
  m_code.SetWindowText(place.M);
  // Empty codes among M2 to M5 are passed over: with M1 = 1, M2 empty and M3 = 3 the field shows
  // "1 3", with a single space.
  CString more = place.M1;
  for (const CString* code : {&place.M2, &place.M3, &place.M4, &place.M5})
    if (!code->IsEmpty()) more += " " + *code;
  m_more.SetWindowText(more);
}

// Returns false for a field without the focus, as when ClearFields empties it: EN_CHANGE arrives
// then as well and would otherwise refill the list.
bool CSpravOktmoDlg::FilterText(int id, CString& text) const {
  if (!HasFocus(*this, id)) return false;
  GetDlgItemText(id, text);
  text.Trim();
  return sprav_oktmo_dlg::FilterReady(text);
}

void CSpravOktmoDlg::OnChangeOktmo() {
  CString text;
  if (FilterText(IDC_OKTMO_CODE, text)) FillList(text, "", "", "", "");
}

void CSpravOktmoDlg::OnChangeOkato() {
  CString text;
  if (FilterText(IDC_OKTMO_OKATO, text)) FillList("", text, "", "", "");
}

void CSpravOktmoDlg::OnChangeName() {
  CString text;
  if (FilterText(IDC_OKTMO_NAME, text)) FillList("", "", text, "", "");
}

// Called when a filter field gets the focus, with that field's id, so no text stays in another
// field whose filter is no longer applied.
void CSpravOktmoDlg::ClearFields(int keep) {
  for (CEdit* field : {&m_filterOktmo, &m_filterOkato, &m_filterName}) {
    if (field->GetDlgCtrlID() == keep) continue;
    field->SetSel(0, -1);
    field->SetWindowText("");
  }
}

void CSpravOktmoDlg::OnSetFocusOktmo() { ClearFields(IDC_OKTMO_CODE); }
void CSpravOktmoDlg::OnSetFocusOkato() { ClearFields(IDC_OKTMO_OKATO); }
void CSpravOktmoDlg::OnSetFocusName() { ClearFields(IDC_OKTMO_NAME); }

BOOL CSpravOktmoDlg::PreTranslateMessage(MSG* msg) {
  // Posting lets this message be finished with before OnRefChosen ends the dialog around the page.
  if (IsDoubleClickOn(msg, m_list) || IsKeyIn(msg, VK_RETURN, m_list)) PostMessage(WM_REF_CHOSEN, 0, 0);
  // Neither key goes to the page's own dialog handling; Escape goes on to the window
  // around the page, so the picker closes on it and the reference-book window does not.
  if (IsKey(msg, VK_RETURN)) return TRUE;
  if (IsKey(msg, VK_ESCAPE)) return FALSE;
  return CChildPageDlg::PreTranslateMessage(msg);
}

void CSpravOktmoDlg::OnOK() {
  if (m_rows.empty()) {
    AfxMessageBox(IDS_NO_POSITION);
    return;
  }
  const int row = m_list.GetSelected();
  // The message carries the subject's index, which OnRefChosen passes on as the result of the
  // surrounding dialog; without a selected row it is 0.
  const WPARAM subject = row >= 0 && row < static_cast<int>(m_rows.size())
                             ? static_cast<WPARAM>(m_rows[static_cast<size_t>(row)].n2)
                             : 0;
  PostMessage(WM_REF_CHOSEN, subject, 0);
}

LRESULT CSpravOktmoDlg::OnRefChosen(WPARAM wParam, LPARAM) {
  if (!SelectedSubject()) return 0;
  // The message does not name the row, so the selection is read again here; without one the code
  // is empty.
  const int row = m_list.GetSelected();
  const CString code = row >= 0 && row < static_cast<int>(m_rows.size()) ? m_rows[static_cast<size_t>(row)].M
                                                                          : CString();
  // The new record belongs to the caller; its own record is left as it was.
  if (p_choice) p_choice = OKTMO_SPR.CreateMunicipalityRec(code, true).release();
  // release() has given up ownership, so whoever takes the address from transferStruct must delete
  // the record. A host that passed no record gets null back.
  if (auto* host = dynamic_cast<CRefBookHostDlg*>(GetParent()); host && _picker)
    host->transferStruct = reinterpret_cast<DWORD_PTR>(p_choice);
  EndParentDialog(*this, static_cast<int>(wParam));
  return 0;
}

void CSpravOktmoDlg::OnDistricts() {
  _SUBJ* subject = SelectedSubject();
  if (!subject) return;
  ListWindow window(this);
  for (const _RAION& district : subject->raion_v) {
    _ID_NAME_ITEM item;
    // atoi turns the code's text into a number, so leading zeros are lost: 0452 becomes 452.
    item.i = std::atoi(district.O);
    item.ni = district.N;
    window.m_vItems.push_back(item);
  }
  window.DoModal();
}

// The fields are set before the page is initialised, since OnInitDialog reads _picker and Refresh
// reads p_choice.
std::unique_ptr<CChildPageDlg> MakeSpravOktmoPage(const CRefBookHostDlg* host) {
  auto page = std::make_unique<CSpravOktmoDlg>();
  if (host) {
    page->p_choice = reinterpret_cast<_OKTMO_REC*>(host->transferStruct);
    page->_picker = true;
    page->_fix_subj = host->m_bLockRegion != 0;
  }
  return page;
}
