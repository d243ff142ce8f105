/*
 * Fills a list from okved2_v and narrows it by a code or by a description, one of the two at a
 * time: entering one field empties the other. Confirming by button, double click or Enter goes
 * through PostChosen, which posts WM_REF_CHOSEN; OnRefChosen then copies the selected code to
 * p_text and ends the parent dialog. On the window's tab p_text is null and nothing is written.
 * The change handlers act only while their own field has the focus, so text set by code never
 * starts a search.
 */
#include "refbooks/pages/sprav_okved_dlg.h"

#include "platform/string_resources.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/screen_registry.h"
#include "refbooks/classifiers.h"
#include "refbooks/pages/ref_page_support.h"
#include "ui/ref_book_host_dlg.h"

namespace sprav_okved_dlg {

const DWORD kEdit = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;

// The constant exists for its initializer, which registers the template before a dialog is built;
// the constructor then names the template by its id alone.
const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_SPRAV_OKVED, "", WS_CHILD | DS_SETFONT, 0, 0, 493, 315, "MS Sans Serif", 8,
    {
        {-1, "STATIC", "ОКВЭД2:", SS_RIGHT, 22, 4, 34, 8},
        {IDC_OKVED_CODE, "EDIT", "", kEdit, 58, 2, 60, 12},
        {-1, "STATIC", "Описание:", SS_RIGHT, 124, 4, 40, 8},
        {IDC_OKVED_NAME, "EDIT", "", kEdit, 166, 2, 326, 12},
        {IDC_OKVED_LIST, "SysListView32", "",
         LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP, 22, 16, 470, 240},
        {IDC_OKVED_TEXT, "EDIT", "", WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | WS_VSCROLL, 22, 260,
         470, 34},
        {IDOK, "BUTTON", "", BS_PUSHBUTTON | WS_TABSTOP, 1, 298, 18, 16},
    }});

// Letter case is ignored for Cyrillic letters too.
CString Lower(const CString& text) {
  CString lower = text;
  lower.MakeLower();
  return lower;
}

}  // namespace sprav_okved_dlg

BEGIN_MESSAGE_MAP(CSpravOkvedDlg, CChildPageDlg)
  ON_EN_CHANGE(IDC_OKVED_CODE, &CSpravOkvedDlg::OnChangeCode)
  ON_EN_CHANGE(IDC_OKVED_NAME, &CSpravOkvedDlg::OnChangeName)
  ON_EN_SETFOCUS(IDC_OKVED_CODE, &CSpravOkvedDlg::OnSetFocusCode)
  ON_EN_SETFOCUS(IDC_OKVED_NAME, &CSpravOkvedDlg::OnSetFocusName)
  ON_NOTIFY(LVN_ITEMCHANGED, IDC_OKVED_LIST, &CSpravOkvedDlg::OnItemChanged)
  ON_MESSAGE(WM_REF_CHOSEN, &CSpravOkvedDlg::OnRefChosen)
END_MESSAGE_MAP()

CSpravOkvedDlg::CSpravOkvedDlg() : CChildPageDlg(IDD_SPRAV_OKVED, nullptr) {}

void CSpravOkvedDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_OKVED_LIST, m_list);
  DDX_Control(dx, IDOK, m_ok);
}

BOOL CSpravOkvedDlg::OnInitDialog() {
  CChildPageDlg::OnInitDialog();
  SetUpConfirmButton(m_ok, _picker != 0);
  m_list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_ONECLICKACTIVATE | LVS_EX_UNDERLINEHOT |
                          LVS_EX_FLATSB);
  CRect client;
  m_list.GetClientRect(&client);
  m_list.InsertColumn(0, "#", LVCFMT_LEFT, 0);
  m_list.InsertColumn(1, "ОКВЭД2", LVCFMT_LEFT, 60);
  // The description takes what is left after the 60 of the code column and 18 spare.
  m_list.InsertColumn(2, "Описание", LVCFMT_LEFT, client.Width() - 78);
  const CString code = p_text ? *p_text : CString();
  if (p_text) SetDlgItemText(IDC_OKVED_CODE, code);
  // Filled explicitly, because setting the field's text above does not pass the focus test in
  // OnChangeCode.
  FillList(code, "");
  return TRUE;
}

// An empty key lets every item through; two keys given together must both match. Column 0 has no
// width and holds the item's position in okved2_v.
void CSpravOkvedDlg::FillList(const CString& code, const CString& name) {
  using sprav_okved_dlg::Lower;
  m_list.DeleteAllItems();
  const CString codeKey = Lower(code), nameKey = Lower(name);
  for (size_t i = 0; i < okved2_v.size(); ++i) {
    const OkvedItem& item = okved2_v[i];
    if (!nameKey.IsEmpty() && Lower(item.n).Find(nameKey) < 0) continue;
    // A code must begin with the key, while a description may hold it anywhere: "62" keeps "62.01"
    // but drops "46.62".
    if (!codeKey.IsEmpty() && Lower(item.i).Find(codeKey) != 0) continue;
    const int row = m_list.InsertItem(m_list.GetItemCount(), IntText(static_cast<long>(i)));
    m_list.SetItemText(row, 1, item.i);
    m_list.SetItemText(row, 2, item.n);
  }
  if (!okved2_v.empty()) m_list.SelectItem(0);
}

void CSpravOkvedDlg::OnChangeCode() {
  if (!HasFocus(*this, IDC_OKVED_CODE)) return;
  CString code;
  GetDlgItemText(IDC_OKVED_CODE, code);
  // A comma typed for the dot is accepted: "62,01" searches for "62.01".
  code.Replace(',', '.');
  FillList(code, "");
}

void CSpravOkvedDlg::OnChangeName() {
  if (!HasFocus(*this, IDC_OKVED_NAME)) return;
  CString name;
  GetDlgItemText(IDC_OKVED_NAME, name);
  FillList("", name);
}

// The text is read before it is cleared, since it tells whether the list was narrowed. If the
// field was empty, the list and its selection stay as they are.
void CSpravOkvedDlg::ClearOtherField(int id) {
  CString text;
  GetDlgItemText(id, text);
  SetDlgItemText(id, "");
  if (!text.IsEmpty()) FillList("", "");
}

void CSpravOkvedDlg::OnSetFocusCode() { ClearOtherField(IDC_OKVED_NAME); }
void CSpravOkvedDlg::OnSetFocusName() { ClearOtherField(IDC_OKVED_CODE); }

void CSpravOkvedDlg::OnItemChanged(NMHDR* header, LRESULT* result) {
  *result = 0;
  const int row = reinterpret_cast<NMLISTVIEW*>(header)->iItem;
  // A list view reports -1 when a change applies to all its items, so there may be no row to show.
  if (row < 0 || row >= m_list.GetItemCount()) return;
  CString text;
  text.Format("%s %s", m_list.GetItemText(row, 1).GetString(), m_list.GetItemText(row, 2).GetString());
  SetDlgItemText(IDC_OKVED_TEXT, text);
}

bool CSpravOkvedDlg::PostChosen() {
  if (m_list.GetItemCount() == 0) {
    AfxMessageBox(IDS_NO_POSITION);
    return false;
  }
  // Posted rather than called, so the dialog ends after the current key or mouse message is done
  // with.
  PostMessage(WM_REF_CHOSEN, 0, 0);
  return true;
}

void CSpravOkvedDlg::OnOK() { PostChosen(); }

BOOL CSpravOkvedDlg::PreTranslateMessage(MSG* msg) {
  const bool confirm = IsDoubleClickOn(msg, m_list) || IsKeyIn(msg, VK_RETURN, m_list) ||
                       IsKeyIn(msg, VK_RETURN, *GetDlgItem(IDC_OKVED_NAME));
  // With an empty list the message is swallowed once the warning has been shown.
  if (confirm && !PostChosen()) return TRUE;
  // Enter has confirmed already: the dialog's own Enter would confirm a second time.
  if (confirm && msg->message == WM_KEYDOWN) return TRUE;
  return CChildPageDlg::PreTranslateMessage(msg);
}

LRESULT CSpravOkvedDlg::OnRefChosen(WPARAM wParam, LPARAM) {
  if (p_text) {
    // Without a selected row the caller's text becomes empty.
    const int row = m_list.GetSelected();
    *p_text = row < 0 ? CString() : m_list.GetItemText(row, 1);
  }
  EndParentDialog(*this, static_cast<int>(wParam));
  return 0;
}

std::unique_ptr<CChildPageDlg> MakeSpravOkvedPage(const CRefBookHostDlg* host) {
  auto page = std::make_unique<CSpravOkvedDlg>();
  // A host passes the address of its CString in transferStruct. The cast is unchecked, and the
  // string must outlive the page.
  if (host) {
    page->p_text = reinterpret_cast<CString*>(host->transferStruct);
    page->_picker = 1;
  }
  return page;
}
