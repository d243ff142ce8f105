/*
 * Shows the torg_v records of one region as list rows and carries a row's INN and OKTMO texts back
 * to the record behind it. FillList builds the rows, and the choosing, editing and deleting
 * handlers look the record up again by those two texts, because row numbers differ from vector
 * positions once a filter is on. Return in the list, a double click and the confirm button all
 * post WM_REF_CHOSEN, so OnRefChosen is the single place that fills the caller's record and ends
 * the host. Changes follow a fixed order: take a copy of the lists with KeepFacilities, alter
 * torg_v, save, refill. The region directory OKTMO_SPR is shared by all of these steps and has to
 * be loaded before the combo box is filled.
 */
#include "refbooks/pages/sprav_torg_dlg.h"

#include "refbooks/pages/ref_book_pages.h"

#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/screen_registry.h"
#include "refbooks/coef_ref.h"
#include "refbooks/facility_edits.h"
#include "refbooks/pages/facility_page_rights.h"
#include "refbooks/pages/ref_page_support.h"
#include "refbooks/pages/facility_screen_data.h"
#include "refbooks/pages/wso_card_dlg.h"

namespace sprav_torg_dlg {

const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;

// The initialiser runs during static initialisation, so the template is known under IDD_SPRAV_TORG
// before a constructor can ask for it. The bool itself carries no further meaning.
const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_SPRAV_TORG, "", WS_CHILD, 0, 0, 493, 315, "MS Sans Serif", 8,
    {
        {IDC_TORG_FILTER, "EDIT", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 22, 2, 120, 12},
        {IDC_TORG_LABEL, "STATIC", "АДМИНИСТРАТОР", SS_CENTER, 146, 1, 130, 14, 0, true},
        {-1, "STATIC", "Субъект РФ (ОКАТО)", SS_RIGHT, 278, 4, 72, 8},
        {IDC_TORG_SUBJECT, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 352, 2, 140, 120},
        {IDC_TORG_LIST, "SysListView32", "",
         LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP, 22, 16, 470, 278},
        {IDC_TORG_EDIT, "BUTTON", "", kButton, 1, 16, 18, 16},
        {IDC_TORG_ADD, "BUTTON", "", kButton, 1, 34, 18, 16, 0, true},
        {IDC_TORG_DELETE, "BUTTON", "", kButton, 1, 60, 18, 16, 0, true},
        {IDOK, "BUTTON", "", kButton, 1, 296, 18, 16},
    }});

const char kPositionError[] = "Ошибка позиционирования в векторе!";

}  // namespace sprav_torg_dlg

BEGIN_MESSAGE_MAP(CSpravTorgDlg, CChildPageDlg)
  ON_MESSAGE(WM_REF_CHOSEN, &CSpravTorgDlg::OnRefChosen)
  ON_EN_CHANGE(IDC_TORG_FILTER, &CSpravTorgDlg::OnChangeFilter)
  ON_BN_CLICKED(IDC_TORG_EDIT, &CSpravTorgDlg::OnEdit)
  ON_BN_CLICKED(IDC_TORG_ADD, &CSpravTorgDlg::OnAdd)
  ON_BN_CLICKED(IDC_TORG_DELETE, &CSpravTorgDlg::OnDelete)
END_MESSAGE_MAP()

CSpravTorgDlg::CSpravTorgDlg(CWnd* parent) : CChildPageDlg(IDD_SPRAV_TORG, parent) {}

// A null host means the page is a tab: no picker and no record to fill. With a host,
// transferStruct holds the address of the caller's _WSO_REC as an integer; the page writes through
// it and does not own it, so the record must outlive the page.
std::unique_ptr<CChildPageDlg> MakeSpravTorgPage(const CRefBookHostDlg* host) {
  auto page = std::make_unique<CSpravTorgDlg>();
  if (host) {
    page->_picker = true;
    page->p_choice = reinterpret_cast<_WSO_REC*>(host->transferStruct);
  }
  return page;
}

void CSpravTorgDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_TORG_LABEL, m_label);
  DDX_Control(dx, IDC_TORG_FILTER, m_Filter);
  DDX_Control(dx, IDC_TORG_LIST, m_list);
  DDX_Control(dx, IDC_TORG_SUBJECT, m_Subject);
  DDX_Control(dx, IDOK, m_Confirm);
  DDX_Control(dx, IDC_TORG_EDIT, m_Edit);
  DDX_Control(dx, IDC_TORG_ADD, m_Add);
  DDX_Control(dx, IDC_TORG_DELETE, m_Delete);
}

// The columns and the region combo box must be ready before Refresh, which selects a region and
// fills the rows.
BOOL CSpravTorgDlg::OnInitDialog() {
  CChildPageDlg::OnInitDialog();
  CreateStateImages(m_images);
  SetUpStateList(m_list, m_images);
  CRect client;
  m_list.GetClientRect(&client);
  m_list.InsertColumn(0, "L", LVCFMT_LEFT, 21);
  m_list.InsertColumn(1, "ИНН", LVCFMT_LEFT, 90);
  m_list.InsertColumn(2, "ОКТМО", LVCFMT_LEFT, 80);
  m_list.InsertColumn(3, "Город", LVCFMT_LEFT, 90);
  // The four fixed columns take 21 + 90 + 80 + 90 = 281 pixels, so subtracting 299 leaves 18
  // pixels free at the right edge. A client width of 700 gives this column 401.
  m_list.InsertColumn(4, "Организация принимающая отходы", LVCFMT_LEFT, client.Width() - 299);
  m_list.SetExtendedStyle(0x961);
  const COLORREF white = RGB(255, 255, 255);
  m_Add.SetBitmap(192, white);
  m_Edit.SetBitmap(199, white);
  m_Delete.SetBitmap(193, white);
  SetUpConfirmButton(m_Confirm, _picker);
  OKTMO_SPR._loadSubjRf();
  CString entry;
  // Entries are added in directory order, so a combo box index is also an index into OKTMO_SPR;
  // SelectedSubject depends on this. Sorting the box would break the match. The numbers are padded
  // to two digits: 5 is shown as 05.
  for (const _SUBJ& subject : OKTMO_SPR) {
    entry.Format("%.2d. %s  (%.2d)", subject.S, subject.N.GetString(), subject.P);
    m_Subject.AddString(entry);
  }
  m_label.SetBold(TRUE).SetUnderline(TRUE).SetFaceName("System", 204).SetPointSize(12).SetTextColour(RGB(180, 0, 0));
  m_label.ShowWindow(SW_HIDE);
  // The user cannot change the region here; Refresh sets it from code.
  m_Subject.EnableWindow(FALSE);
  Refresh();
  return TRUE;
}

// Brings the page in line with the caller's record. A record without a region gets the default one
// written into it at once, before anything is chosen. Its INN and OKTMO are passed on so that
// FillList can select the same organisation again.
void CSpravTorgDlg::Refresh() {
  CString inn, oktmo;
  if (p_choice) {
    if (p_choice->subj <= 0) p_choice->subj = _KOEF_DEFAULT.d_okato_reg;
    m_Subject.SetCurSel(OKTMO_SPR.FindSubjectIndex(p_choice->subj));
    inn = p_choice->inn;
    oktmo = p_choice->M;
  } else {
    m_Subject.SetCurSel(OKTMO_SPR.FindSubjectIndex(_KOEF_DEFAULT.d_okato_reg));
  }
  // The page always lists the installation's own region, whatever the caller names.
  m_Subject.SetCurSel(OKTMO_SPR.FindSubjectIndex(FacilityPagesSubject()));
  FillList("", inn, oktmo);
}

// Maps the combo box index to the directory entry, or returns null when nothing is selected. The
// pointer refers to an element of OKTMO_SPR, so callers keep the region number S and fetch the
// entry again after a load or a modal card.
_SUBJ* CSpravTorgDlg::SelectedSubject() {
  const int index = m_Subject.GetCurSel();
  if (index < 0 || index >= static_cast<int>(OKTMO_SPR.size())) return nullptr;
  return &OKTMO_SPR[static_cast<size_t>(index)];
}

// Rebuilds all rows for the selected region. An empty filter lets every record through; otherwise
// the trimmed, lower-case text must occur somewhere in the record's filter text. Giving both inn
// and oktmo selects the matching row, else the first row is selected.
void CSpravTorgDlg::FillList(CString filter, CString inn, CString oktmo) {
  m_list.DeleteAllItems();
  // Both parts are needed, since a record is identified by the pair and not by the INN alone.
  const bool preselect = !inn.IsEmpty() && !oktmo.IsEmpty();
  int select = 0;
  filter.Trim();
  CString key = filter;
  key.MakeLower();
  _SUBJ* chosen = SelectedSubject();
  if (!chosen) return;
  // Copied before the load, because the chosen pointer may not survive changes to the directory.
  const int16_t S = chosen->S;
  OKTMO_SPR._loadOktmoSpr(S);
  // By position: a municipality lookup may read other subjects into the directory.
  for (size_t k = 0; k < OKTMO_SPR.GetSubject(S)->torg_v.size(); ++k) {
    const _OKTMO_REC place = OKTMO_SPR.FindMunicipality(OKTMO_SPR.GetSubject(S)->torg_v[k].M, false);
    _WSO_REC& receiver = OKTMO_SPR.GetSubject(S)->torg_v[k];
    // A former code of the municipality is replaced by its current one; the next save writes it.
    if (place._stat == 4) receiver.M = place.M;
    // The filter is tested after the code replacement above, so records that stay hidden get their
    // current code as well.
    if (!key.IsEmpty() && TorgFilterText(receiver).Find(key) < 0) continue;
    // State image 2 marks a record in use, image 1 any other.
    const int row = InsertStateRow(m_list, "", receiver.use == 1 ? 2 : 1);
    m_list.SetItemText(row, 1, receiver.inn);
    m_list.SetItemText(row, 2, receiver.M);
    m_list.SetItemText(row, 3, OKTMO_SPR.FindMunicipality(receiver.M, false).N);
    m_list.SetItemText(row, 4, receiver.n);
    if (preselect && inn == receiver.inn && oktmo == receiver.M) select = row;
  }
  m_list.SelectItem(select);
}

// Switches the administrator's mode and the visibility of its label and buttons together. With an
// empty list the mode stays as it is. The right to enter the mode is checked by the caller, not
// here.
void CSpravTorgDlg::ToggleAdmin() {
  if (m_list.GetItemCount() == 0) return;
  _admin = !_admin;
  const int shown = _admin ? SW_SHOW : SW_HIDE;
  m_label.ShowWindow(shown);
  m_Add.ShowWindow(shown);
  m_Delete.ShowWindow(shown);
}

// The confirming message is posted, not sent, so the current key or click finishes its processing
// before OnRefChosen may end the host. Escape returns FALSE without reaching the base class and is
// dispatched as an ordinary key.
BOOL CSpravTorgDlg::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN) {
    if (msg->wParam == VK_RETURN && msg->hwnd == &m_list) PostMessage(WM_REF_CHOSEN, 0, 0);
    if (msg->wParam == VK_ESCAPE) return FALSE;
    if (msg->wParam == VK_F12_KEY && IsRefBookAdmin()) ToggleAdmin();
  }
  // A double click in the list confirms its row, and then goes its usual way.
  if (IsDoubleClickOn(msg, m_list)) PostMessage(WM_REF_CHOSEN, 0, 0);
  return CChildPageDlg::PreTranslateMessage(msg);
}

void CSpravTorgDlg::OnOK() { PostMessage(WM_REF_CHOSEN, 0, 0); }

// Looks up the record behind the selected row and copies the chosen fields one by one, leaving the
// rest of the caller's record untouched. Without a region or a selected row nothing happens and
// the host stays open.
LRESULT CSpravTorgDlg::OnRefChosen(WPARAM, LPARAM) {
  _SUBJ* subject = SelectedSubject();
  const int row = m_list.GetSelected();
  if (m_list.GetItemCount() == 0 || !subject || row < 0) return 0;
  const _WSO_REC found = OKTMO_SPR.FindTorg(subject->S, m_list.GetItemText(row, 1), m_list.GetItemText(row, 2));
  if (p_choice) {
    // A lookup that does not report 2 leaves the caller's record unchanged and keeps the page
    // open.
    if (found.found != 2) {
      AfxMessageBox(sprav_torg_dlg::kPositionError, MB_OK);
      return 0;
    }
    p_choice->inn = found.inn;
    p_choice->o = found.o;
    p_choice->M = found.M;
    p_choice->OC = found.OC;
    p_choice->MC = found.MC;
    p_choice->subj = found.subj;
  }
  // In the host this returns to the caller; on the window's tab the parent is no dialog.
  if (auto* parent = dynamic_cast<CDialog*>(GetParent())) parent->EndDialog(1);
  return 0;
}

void CSpravTorgDlg::OnChangeFilter() {
  // Setting the text from code also raises EN_CHANGE; the focus test limits the refill to what the
  // user types.
  if (CWnd::GetFocus() != &m_Filter) return;
  CString text;
  m_Filter.GetWindowText(text);
  FillList(text, "", "");
}

// Opens the card on a copy of the record, so a cancelled or unchanged card leaves the directory as
// it was.
void CSpravTorgDlg::OnEdit() {
  _SUBJ* subject = SelectedSubject();
  const int row = m_list.GetSelected();
  if (m_list.GetItemCount() == 0 || !subject || row < 0) return;
  const int16_t S = subject->S;
  OKTMO_SPR._loadOktmoSpr(S);
  if (OKTMO_SPR.FindSubjectIndex(S) < 0) {
    AfxMessageBox("_SUBJ_POS", MB_OK);
    return;
  }
  // The position in torg_v, not the row: with a filter on, row 0 may be position 7.
  const int pos = OKTMO_SPR.FindTorgIndex(S, m_list.GetItemText(row, 1), m_list.GetItemText(row, 2));
  if (pos < 0) return;
  CWsoCardDlg card(this);
  card.rec = OKTMO_SPR.GetSubject(S)->torg_v[static_cast<size_t>(pos)];
  card._torg = true;
  card._edit = true;
  card._pos = pos;
  card._view = !_admin;
  if (card.DoModal() != IDOK || !card._changed) return;
  // Fetched anew, because the directory may have changed while the card was open.
  _SUBJ& owner = *OKTMO_SPR.GetSubject(S);
  // The copy must be taken before the record is replaced, or there would be nothing to put back
  // after a failed write.
  const FacilityLists before = KeepFacilities(owner);
  owner.torg_v[static_cast<size_t>(pos)] = card.rec;
  // A write that fails puts the list back; the refill shows what the files hold.
  if (_admin && IsRefBookAdmin()) SaveSubjectFacilities(owner, before);
  // The refill uses the INN and OKTMO from the card, so the row is found again even when the user
  // has changed them.
  FillList("", card.rec.inn, card.rec.M);
}

// The new record is bound to the region selected now and starts out in use. It is appended to
// torg_v once the card is confirmed with changes.
void CSpravTorgDlg::OnAdd() {
  if (!CheckRefBookAdmin()) return;
  _SUBJ* subject = SelectedSubject();
  if (!subject) {
    AfxMessageBox(sprav_torg_dlg::kPositionError, MB_OK);
    return;
  }
  const int16_t S = subject->S;
  CWsoCardDlg card(this);
  card.rec.use = 1;
  card.rec.razm_spec = 1;
  card.rec.use_03coef = 0;
  card.rec.subj = S;
  card._torg = true;
  if (card.DoModal() != IDOK || !card._changed) return;
  _SUBJ& owner = *OKTMO_SPR.GetSubject(S);
  const FacilityLists before = KeepFacilities(owner);
  owner.torg_v.push_back(card.rec);
  SaveSubjectFacilities(owner, before);
  FillList("", "", "");
}

// The checks run from the right to edit, through the selected row and its position, to the
// administrator's mode; the question comes last, so the user is not asked about a deletion that
// would be refused.
void CSpravTorgDlg::OnDelete() {
  if (!IsCardEditor()) {
    AfxMessageBox(kNoRightsText, MB_OK);
    return;
  }
  _SUBJ* subject = SelectedSubject();
  const int row = m_list.GetSelected();
  if (m_list.GetItemCount() == 0 || !subject || row < 0) return;
  const int16_t S = subject->S;
  OKTMO_SPR._loadOktmoSpr(S);
  if (OKTMO_SPR.FindSubjectIndex(S) < 0) return;
  const int pos = OKTMO_SPR.FindTorgIndex(S, m_list.GetItemText(row, 1), m_list.GetItemText(row, 2));
  if (pos < 0) return;
  if (!_admin) {
    AfxMessageBox("Данные субъекта.\nРедактирование запрещено.\nДля изменения обратитесь к администратору.", MB_OK);
    return;
  }
  _SUBJ& owner = *OKTMO_SPR.GetSubject(S);
  CString question;
  question.Format("Удалить сведения об организации?\n\n%s", owner.torg_v[static_cast<size_t>(pos)].n.GetString());
  if (AfxMessageBox(question, MB_YESNO) != IDYES) return;
  const FacilityLists before = KeepFacilities(owner);
  owner.torg_v.erase(owner.torg_v.begin() + pos);
  SaveSubjectFacilities(owner, before);
  FillList("", "", "");
  // The row that took the deleted one's place; none when the deleted one was the last.
  if (row < m_list.GetItemCount())
    m_list.SelectItem(row);
  else
    m_list.SetItemState(-1, 0, LVIS_SELECTED);
}

namespace sprav_torg_dlg {

// The local record stands in for a caller's; it has to live until the modal run returns, because
// the page writes through its address.
void TakeTorgPage(ScreenShot& shot) {
  FillFacilityScreenData();
  CRefBookHostDlg host;
  host.m_nMode = REFBOOK_RECEIVERS;
  _WSO_REC choice;
  host.transferStruct = reinterpret_cast<DWORD_PTR>(&choice);
  RegisterRefBookPages();
  shot.TakeModal(host);
}

// The administrator's mode, with its label and the add and delete buttons.
void TakeTorgPageAdmin(ScreenShot& shot) {
  FillFacilityScreenData();
  CRefBookHostDlg host;
  host.m_nMode = REFBOOK_RECEIVERS;
  _WSO_REC choice;
  host.transferStruct = reinterpret_cast<DWORD_PTR>(&choice);
  RegisterRefBookPages();
  // The callback gets the host once it is shown, when the page and its rows exist. ToggleAdmin is
  // called directly, past the rights check of the F12 key, and needs the sample data to have at
  // least one row.
  shot.TakeModal(host, [](CDialog& shown) {
    static_cast<CSpravTorgDlg*>(static_cast<CRefBookHostDlg&>(shown).GetPage())->ToggleAdmin();
  });
}

}  // namespace sprav_torg_dlg

REGISTER_SCREEN("sprav_torg", sprav_torg_dlg::TakeTorgPage);
REGISTER_SCREEN("sprav_torg_admin", sprav_torg_dlg::TakeTorgPageAdmin);
