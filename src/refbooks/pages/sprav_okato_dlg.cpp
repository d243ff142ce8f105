/*
 * Lists the settlements of one subject, narrows them by the start of a code or a part of a name,
 * and lets a settlement be renamed in a small box. Opening the page, changing the subject and
 * typing a filter all lead to FillList, which loads the subject's file, refills the list and notes
 * in m_rowPlaces where the listed settlements lie. Enter, a double click and OK post
 * WM_REF_CHOSEN, whose handler ends the dialog around the page.
 */
#include "refbooks/pages/sprav_okato_dlg.h"

#include <cstdlib>

#include "platform/string_resources.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "refbooks/coef_ref.h"
#include "refbooks/pages/ref_page_support.h"
#include "ui/ref_book_host_dlg.h"

namespace sprav_okato_dlg {

const DWORD kEdit = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;

const bool templatesRegistered =
    RegisterDialogTemplate(DialogTemplate{
        IDD_SPRAV_OKATO, "", WS_CHILD | DS_SETFONT, 0, 0, 493, 315, "MS Sans Serif", 8,
        {
            {-1, "STATIC", "ОКАТО", SS_RIGHT, 22, 4, 28, 8},
            {IDC_OKATO_CODE, "EDIT", "", kEdit | ES_NUMBER, 52, 2, 70, 12},
            {-1, "STATIC", "Нас./п", SS_RIGHT, 126, 4, 28, 8},
            {IDC_OKATO_NAME, "EDIT", "", kEdit, 156, 2, 150, 12},
            {IDC_OKATO_SUBJECT, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 312, 2, 180, 200},
            {IDC_OKATO_LIST, "SysListView32", "",
             LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP, 22, 16, 470,
             296},
            {IDC_OKATO_PROPS, "BUTTON", "", BS_PUSHBUTTON | WS_TABSTOP, 1, 16, 18, 16},
            {IDOK, "BUTTON", "", BS_PUSHBUTTON | WS_TABSTOP, 1, 298, 18, 16},
        }}) &&
    RegisterDialogTemplate(DialogTemplate{
        IDD_OKATO_PROPS, "Свойства", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 274, 63,
        "MS Sans Serif", 8,
        {
            {-1, "STATIC", "ОКАТО", SS_LEFT, 7, 9, 28, 8},
            {IDC_PROPS_CODE, "EDIT", "", WS_BORDER | ES_READONLY | ES_NUMBER, 37, 7, 80, 12},
            {IDC_PROPS_NAME, "EDIT", "", kEdit, 7, 24, 260, 12},
            {IDOK, "BUTTON", "ОК", BS_DEFPUSHBUTTON | WS_TABSTOP, 7, 42, 50, 14},
            {IDCANCEL, "BUTTON", "Отмена", BS_PUSHBUTTON | WS_TABSTOP, 217, 42, 50, 14},
        }});

// A filter acts on an empty text or from three characters on.
bool FilterReady(const CString& text) { return text.IsEmpty() || text.GetLength() >= 3; }

}  // namespace sprav_okato_dlg

BEGIN_MESSAGE_MAP(CSpravOkatoDlg, CChildPageDlg)
  ON_CBN_SELCHANGE(IDC_OKATO_SUBJECT, &CSpravOkatoDlg::OnSelChangeSubject)
  ON_EN_CHANGE(IDC_OKATO_CODE, &CSpravOkatoDlg::OnChangeCode)
  ON_EN_CHANGE(IDC_OKATO_NAME, &CSpravOkatoDlg::OnChangeName)
  ON_EN_SETFOCUS(IDC_OKATO_CODE, &CSpravOkatoDlg::OnSetFocusCode)
  ON_EN_SETFOCUS(IDC_OKATO_NAME, &CSpravOkatoDlg::OnSetFocusName)
  ON_BN_CLICKED(IDC_OKATO_PROPS, &CSpravOkatoDlg::OnProperties)
  ON_MESSAGE(WM_REF_CHOSEN, &CSpravOkatoDlg::OnRefChosen)
END_MESSAGE_MAP()

CSpravOkatoDlg::CSpravOkatoDlg() : CChildPageDlg(IDD_SPRAV_OKATO, nullptr) {}

void CSpravOkatoDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_OKATO_CODE, m_code);
  DDX_Control(dx, IDC_OKATO_NAME, m_name);
  DDX_Control(dx, IDC_OKATO_LIST, m_list);
  DDX_Control(dx, IDC_OKATO_SUBJECT, m_subject);
  DDX_Control(dx, IDC_OKATO_PROPS, m_props);
  DDX_Control(dx, IDOK, m_ok);
}

BOOL CSpravOkatoDlg::OnInitDialog() {
  CChildPageDlg::OnInitDialog();
  CreateStateImages(m_images);
  SetUpStateList(m_list, m_images);
  CRect client;
  m_list.GetClientRect(&client);
  m_list.InsertColumn(0, "#");
  m_list.SetColumnWidth(0, 0);
  m_list.InsertColumn(1, "ОКАТО", LVCFMT_LEFT, 80);
  m_list.InsertColumn(2, "Район", LVCFMT_LEFT, 200);
  m_list.InsertColumn(3, "Поселение", LVCFMT_LEFT, client.Width() - 299);
  m_list.SetExtendedStyle(0x961);
  m_props.SetBitmap(199, RGB(255, 255, 255));
  m_props.SetStyle(CThemeButton::styleFlat);
  SetUpConfirmButton(m_ok, _picker);
  LoadRegionList();
  // The texts are added in the order of region_v and the combo has no sort style, so the combo's
  // index serves as the index in the vector. Sorting the combo would make SelectedSubject return
  // another record.
  for (const _REGION_REC& region : region_v) m_subject.AddString(RegionSubjectText(region));
  if (_fix_subj) m_subject.EnableWindow(FALSE);
  Refresh();
  return TRUE;
}

// If the caller's record names no subject, the default region is written into that record, not
// just used for the display. The record's code then goes to FillList, which selects its row.
void CSpravOkatoDlg::Refresh() {
  CString select;
  if (p_choice) {
    if (p_choice->subj < 1) p_choice->subj = static_cast<uint16_t>(_KOEF_DEFAULT.d_okato_reg);
    m_subject.SetCurSel(FindRegionIndex(p_choice->subj));
    select = p_choice->O;
  } else {
    m_subject.SetCurSel(FindRegionIndex(static_cast<uint16_t>(_KOEF_DEFAULT.d_okato_reg)));
  }
  FillList("", "", select);
}

// Returns null when nothing is chosen. The pointer leads into region_v and lasts only until that
// vector is changed.
_REGION_REC* CSpravOkatoDlg::SelectedSubject() {
  const int index = m_subject.GetCurSel();
  if (index < 0 || index >= static_cast<int>(region_v.size())) return nullptr;
  return &region_v[static_cast<size_t>(index)];
}

void CSpravOkatoDlg::FillList(CString code, CString name, CString select) {
  m_list.DeleteAllItems();
  // m_rowPlaces is cleared with the list and gets one entry for each row added, so row r and entry
  // r name the same settlement. OnProperties depends on that.
  m_rowPlaces.clear();
  CString key = name;
  key.MakeLower();
  // -1 stands for a wanted code not found yet; if it is still -1 after the loops, row 0 is
  // selected. When a code occurs twice, the later row wins.
  int selectRow = select.IsEmpty() ? 0 : -1;
  _REGION_REC* subject = SelectedSubject();
  if (!subject) return;
  const int16_t code16 = subject->S;
  LoadRegionFile(code16);
  // The load may have replaced the subject list's records.
  subject = SelectedSubject();
  if (!subject) return;
  for (size_t d = 0; d < subject->raion_v.size(); ++d) {
    const _OKATO_RAION& district = subject->raion_v[d];
    for (size_t s = 0; s < district.okato_v.size(); ++s) {
      const _OKATO_REC& place = district.okato_v[s];
      // The code has to begin with the filter: 452 keeps 45203 and drops 14520.
      if (!code.IsEmpty() && place.O.Find(code) != 0) continue;
      if (!key.IsEmpty()) {
        CString text;
        // Name and district are searched as one lower-case text, so either can match. For place
        // Abc in district Def the text is abc#def: def is found, while cd is not, as the # stands
        // between.
        text.Format("%s#%s", place.N.GetString(), district.N.GetString());
        text.MakeLower();
        if (text.Find(key) < 0) continue;
      }
      const int row = m_list.GetItemCount();
      m_list.InsertItem(row, IntText(row));
      m_list.SetItemText(row, 1, place.O);
      m_list.SetItemText(row, 2, district.N);
      m_list.SetItemText(row, 3, place.N);
      m_rowPlaces.emplace_back(d, s);
      if (!select.IsEmpty() && select == place.O) selectRow = row;
    }
  }
  if (selectRow < 0) selectRow = 0;
  if (m_list.GetItemCount() > 0) m_list.SelectItem(selectRow);
}

// Setting a field's text by code raises EN_CHANGE just as typing does; the focus test drops
// changes to a field the user is not in. A text of one or two characters leaves the list as it is,
// and an emptied field lists the whole subject again.
void CSpravOkatoDlg::FilterFrom(int id, bool byCode) {
  if (!HasFocus(*this, id)) return;
  CString text;
  GetDlgItemText(id, text);
  text.Trim();
  if (!sprav_okato_dlg::FilterReady(text)) return;
  if (byCode) {
    FillList(text, "", "");
  } else {
    FillList("", text, "");
  }
}

void CSpravOkatoDlg::OnChangeCode() { FilterFrom(IDC_OKATO_CODE, true); }
void CSpravOkatoDlg::OnChangeName() { FilterFrom(IDC_OKATO_NAME, false); }

// Entering one filter field empties the other. The list is not refilled by this, since the emptied
// field does not have the focus and FilterFrom drops its change.
void CSpravOkatoDlg::OnSetFocusCode() {
  m_name.SetSel(0, -1);
  m_name.SetWindowText("");
}

void CSpravOkatoDlg::OnSetFocusName() {
  m_code.SetSel(0, -1);
  m_code.SetWindowText("");
}

void CSpravOkatoDlg::OnSelChangeSubject() {
  if (!SelectedSubject()) return;
  FillList("", "", "");
  m_name.SetSel(0, -1);
  m_name.SetWindowText("");
}

BOOL CSpravOkatoDlg::PreTranslateMessage(MSG* msg) {
  // The choice is posted, not handled at once, so this message is finished with before OnRefChosen
  // ends the dialog.
  if (IsDoubleClickOn(msg, m_list) || IsKeyIn(msg, VK_RETURN, m_list)) PostMessage(WM_REF_CHOSEN, 0, 0);
  // Neither Enter nor Escape reaches the dialog: no button is pressed, nothing closes.
  // Neither key goes to the page's own dialog handling; Escape goes on to the window
  // around the page, so the picker closes on it and the reference-book window does not.
  if (IsKey(msg, VK_RETURN)) return TRUE;
  if (IsKey(msg, VK_ESCAPE)) return FALSE;
  return CChildPageDlg::PreTranslateMessage(msg);
}

void CSpravOkatoDlg::OnOK() {
  if (m_list.GetItemCount() == 0) {
    AfxMessageBox(IDS_NO_POSITION);
    return;
  }
  const int row = m_list.GetSelected();
  PostMessage(WM_REF_CHOSEN, row < 0 ? 0 : static_cast<WPARAM>(std::atoi(m_list.GetItemText(row, 0))), 0);
}

LRESULT CSpravOkatoDlg::OnRefChosen(WPARAM wParam, LPARAM) {
  if (!SelectedSubject()) return 0;
  if (!p_choice) AfxMessageBox("transferStruct == NULL", MB_OK);
  if (auto* host = dynamic_cast<CRefBookHostDlg*>(GetParent())) host->transferStruct = reinterpret_cast<DWORD_PTR>(p_choice);
  EndParentDialog(*this, static_cast<int>(wParam));
  return 0;
}

// Renames the listed settlement itself, which the row names by its place in the subject,
// and writes the subject's file.
void CSpravOkatoDlg::OnProperties() {
  _REGION_REC* subject = SelectedSubject();
  const int row = m_list.GetSelected();
  if (m_list.GetItemCount() == 0 || !subject || row < 0 || row >= static_cast<int>(m_rowPlaces.size())) return;
  if (!CheckRefBookAdmin()) return;
  // The two indexes belong to the subject chosen at the last fill. OnSelChangeSubject refills at
  // once, so they match the subject fetched above.
  const auto [d, s] = m_rowPlaces[static_cast<size_t>(row)];
  _OKATO_REC& place = subject->raion_v[d].okato_v[s];
  CDlg_OkatoProps box(this);
  box.rec.N = place.N;
  box.rec.O = place.O;
  if (box.DoModal() != IDOK || !box._changed) return;
  // The book's record changes only after OK with an edit. The file is then written and the one
  // cell updated without a refill, so the filter and the selection stay as they were.
  place.N = box.rec.N;
  SaveRegionFile(subject->S);
  m_list.SetItemText(row, 3, place.N);
}

BEGIN_MESSAGE_MAP(CDlg_OkatoProps, CDialog)
  ON_EN_CHANGE(IDC_PROPS_NAME, &CDlg_OkatoProps::OnChangeName)
END_MESSAGE_MAP()

CDlg_OkatoProps::CDlg_OkatoProps(CWnd* parent) : CDialog(IDD_OKATO_PROPS, parent) {}

void CDlg_OkatoProps::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_PROPS_CODE, m_code);
  DDX_Control(dx, IDC_PROPS_NAME, m_name);
}

// The texts set here also raise EN_CHANGE, but the name field does not have the focus yet, so
// OnChangeName leaves _changed false.
BOOL CDlg_OkatoProps::OnInitDialog() {
  CDialog::OnInitDialog();
  m_code.SetWindowText(rec.O);
  m_name.SetWindowText(rec.N);
  return TRUE;
}

// Copies the text at each change, so the caller can read rec.N after the box has closed. _changed
// is not reset: typing a letter and deleting it again still counts as a change.
void CDlg_OkatoProps::OnChangeName() {
  if (GetFocus() != &m_name) return;
  m_name.GetWindowText(rec.N);
  _changed = true;
}

// Without a host the page is a plain tab: p_choice stays null and the subject can be changed. With
// one, transferStruct is an integer that carries the address of the caller's record.
std::unique_ptr<CChildPageDlg> MakeSpravOkatoPage(const CRefBookHostDlg* host) {
  auto page = std::make_unique<CSpravOkatoDlg>();
  if (host) {
    page->p_choice = reinterpret_cast<_OKATO_REC*>(host->transferStruct);
    page->_picker = true;
    page->_fix_subj = host->m_bLockRegion != 0;
  }
  return page;
}
