/*
 * Lists the landfills of one subject from OKTMO_SPR under a fixed first row, which in the picker
 * stands for the enterprise's own territory. FillPolyhon rebuilds the list after a search, an
 * edit, an addition or a service run, and takes the number of the landfill to select. OnSelect
 * sets the two check boxes for the new row, and OnRefChosen writes them with the landfill's
 * subject and number to p_row. The subject's number is kept across loads and dialogs, and the
 * subject is looked up again by it. Changes to the directory need the administrator's right.
 */
#include "refbooks/pages/sprav_polyhon_dlg.h"

#include "refbooks/pages/ref_book_pages.h"

#include <cstdlib>

#include "model/enterprise_file.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/file_dialog.h"
#include "platform/win/screen_registry.h"
#include "refbooks/coef_ref.h"
#include "refbooks/facility_edits.h"
#include "refbooks/pages/facility_page_rights.h"
#include "refbooks/pages/ref_page_support.h"
#include "refbooks/pages/facility_screen_data.h"
#include "refbooks/pages/workbook_column.h"
#include "refbooks/pages/wso_card_dlg.h"
#include "ui/list_window.h"

namespace sprav_polyhon_dlg {

const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
const DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;

const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_SPRAV_POLYHON, "", WS_CHILD, 0, 0, 493, 315, "MS Sans Serif", 8,
    {
        {IDC_POLYHON_SEARCH, "EDIT", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 22, 2, 170, 12},
        {-1, "STATIC", "Субъект РФ (ОКАТО)", SS_RIGHT, 250, 4, 78, 8},
        {IDC_POLYHON_SUBJECT, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 332, 2, 160, 120},
        {IDC_POLYHON_LIST, "SysListView32", "",
         LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP, 22, 16, 470, 258},
        {IDC_POLYHON_ADD, "BUTTON", "", kButton, 1, 16, 18, 16},
        {IDC_POLYHON_EDIT, "BUTTON", "", kButton, 1, 34, 18, 16},
        {IDC_POLYHON_SERVICE, "BUTTON", "...", kButton, 1, 60, 18, 14, 0, true},
        {IDC_POLYHON_SPEC, "BUTTON", "специализированный (оборудованный) объект", kCheck, 22, 279, 200, 10},
        {IDC_POLYHON_COEF, "BUTTON", "использовать коэфициент 0,3", kCheck, 342, 279, 150, 10},
        {-1, "STATIC", "Государственный реестр объектов размещения отходов: https://rpn.gov.ru/", SS_LEFT, 22, 298, 300,
         8},
        {IDOK, "BUTTON", "", kButton, 1, 296, 18, 16},
    }});

// Used for the first row in the picker and for the message in OnEdit, so both name the object
// alike.
const char kTerritory[] = "ТЕРРИТОРИЯ ПРЕДПРИЯТИЯ";

}  // namespace sprav_polyhon_dlg

BEGIN_MESSAGE_MAP(CSpravPolyhonDlg, CChildPageDlg)
  ON_MESSAGE(WM_REF_CHOSEN, &CSpravPolyhonDlg::OnRefChosen)
  ON_NOTIFY(SLN_SELECT, IDC_POLYHON_LIST, &CSpravPolyhonDlg::OnSelect)
  ON_EN_CHANGE(IDC_POLYHON_SEARCH, &CSpravPolyhonDlg::OnChangeSearch)
  ON_BN_CLICKED(IDC_POLYHON_EDIT, &CSpravPolyhonDlg::OnEdit)
  ON_BN_CLICKED(IDC_POLYHON_ADD, &CSpravPolyhonDlg::OnAdd)
  ON_BN_CLICKED(IDC_POLYHON_SERVICE, &CSpravPolyhonDlg::OnService)
END_MESSAGE_MAP()

CSpravPolyhonDlg::CSpravPolyhonDlg(CWnd* parent) : CChildPageDlg(IDD_SPRAV_POLYHON, parent) {}

std::unique_ptr<CChildPageDlg> MakeSpravPolyhonPage(const CRefBookHostDlg* host) {
  auto page = std::make_unique<CSpravPolyhonDlg>();
  // A host means the picker, and its transferStruct must be the address of a WasteRow that
  // outlives the page. On the tab p_row stays null.
  if (host) {
    page->_picker = true;
    page->p_row = reinterpret_cast<WasteRow*>(host->transferStruct);
  }
  return page;
}

void CSpravPolyhonDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_POLYHON_SEARCH, m_Search);
  DDX_Control(dx, IDOK, m_Confirm);
  DDX_Control(dx, IDC_POLYHON_EDIT, m_Edit);
  DDX_Control(dx, IDC_POLYHON_ADD, m_Add);
  DDX_Control(dx, IDC_POLYHON_SPEC, m_Spec);
  DDX_Control(dx, IDC_POLYHON_COEF, m_Coef);
  DDX_Control(dx, IDC_POLYHON_SUBJECT, m_Subject);
  DDX_Control(dx, IDC_POLYHON_LIST, m_list);
}

BOOL CSpravPolyhonDlg::OnInitDialog() {
  CChildPageDlg::OnInitDialog();
  CreateStateImages(m_images);
  SetUpStateList(m_list, m_images);
  CRect client;
  m_list.GetClientRect(&client);
  // The two text columns share what is left after 21, 80 and 160 for the fixed ones and 18 spare:
  // a list 979 wide gives each of them 350. The district and inventory columns have no width.
  const int half = (client.Width() - 279) / 2;
  const struct {
    const char* title;
    int width;
  } columns[] = {{"#", 21},         {"ОКТМО", 80}, {"Район", 0}, {"Поселение", half}, {"Объект размещения отходов", half},
                 {"Инв.№", 0}, {"ГРОРО", 160}};
  for (int k = 0; k < 7; ++k) m_list.InsertColumn(k, columns[k].title, LVCFMT_LEFT, columns[k].width);
  // The subjects must be read before the box is filled. Entries are added in directory order and
  // the box does not sort, so SelectedSubject can use the entry's index as a position.
  OKTMO_SPR._loadSubjRf();
  CString entry;
  for (const _SUBJ& subject : OKTMO_SPR) {
    entry.Format("%.2d. %s  (%.2d)", subject.S, subject.N.GetString(), subject.P);
    m_Subject.AddString(entry);
  }
  const COLORREF white = RGB(255, 255, 255);
  m_Add.SetBitmap(192, white);
  m_Edit.SetBitmap(199, white);
  m_Confirm.SetStyle(CThemeButton::stylePush);
  m_Confirm.SetBitmap(205, white);
  if (!_picker) m_Confirm.ShowWindow(SW_HIDE);
  // The subject is shown but cannot be changed here; Refresh sets it.
  m_Subject.EnableWindow(FALSE);
  Refresh();
  return TRUE;
}

void CSpravPolyhonDlg::Refresh() {
  int16_t number = 0, flag = 0;
  if (_picker && p_row) {
    // A row without a subject receives the default region, and this is written into the caller's
    // row even if the choice is not confirmed afterwards.
    if (p_row->PS < 1) p_row->PS = _KOEF_DEFAULT.d_okato_reg;
    m_Subject.SetCurSel(OKTMO_SPR.FindSubjectIndex(p_row->PS));
    number = p_row->PI;
    // The box follows the stored factor, so a row with 0.3 is shown ticked and one with 1.0 is
    // not.
    flag = p_row->K03 == 0.3 ? 1 : 0;
  } else {
    m_Subject.SetCurSel(OKTMO_SPR.FindSubjectIndex(_KOEF_DEFAULT.d_okato_reg));
  }
  // The page always lists the installation's own region, whatever the row names.
  m_Subject.SetCurSel(OKTMO_SPR.FindSubjectIndex(FacilityPagesSubject()));
  FillPolyhon("", number, flag);
}

// Null when nothing is selected, so callers must test it. The pointer leads into the directory,
// and callers that load data or open a dialog keep the number S instead.
_SUBJ* CSpravPolyhonDlg::SelectedSubject() {
  const int index = m_Subject.GetCurSel();
  if (index < 0 || index >= static_cast<int>(OKTMO_SPR.size())) return nullptr;
  return &OKTMO_SPR[static_cast<size_t>(index)];
}

// Returns -1 both without a selection and for the first row, whose column 0 holds "-1"; neither is
// a landfill.
int CSpravPolyhonDlg::SelectedNumber() const {
  const int row = m_list.GetSelected();
  return row < 0 ? -1 : atoi(m_list.GetItemText(row, 0));
}

// Rebuilds the list and selects the landfill with the given number. A number of -1, or one that
// the search has filtered out, leaves the first row selected.
void CSpravPolyhonDlg::FillPolyhon(CString search, int16_t number, int16_t flag) {
  m_list.DeleteAllItems();
  const CString key = search.IsEmpty() ? CString() : PolyhonSearchKey(search);
  _SUBJ* chosen = SelectedSubject();
  if (!chosen) return;
  const int16_t S = chosen->S;
  // The landfills of the subject have to be loaded before they are counted and listed below.
  OKTMO_SPR._loadOktmoSpr(S);
  // The first row is added before the search is applied, so it stays in the list whatever the key
  // is.
  InsertStateRow(m_list, "-1", 2);
  if (_picker) {
    m_list.SetItemText(0, 3, sprav_polyhon_dlg::kTerritory);
    m_list.SetItemText(0, 4, g_CurEnterpriseFile.OBJ.N);
  }
  int select = 0;
  // By position: a municipality lookup may read other subjects into the directory.
  for (size_t k = 0; k < OKTMO_SPR.GetSubject(S)->polyhon_v.size(); ++k) {
    _OKTMO_REC place = OKTMO_SPR.FindMunicipality(OKTMO_SPR.GetSubject(S)->polyhon_v[k].M, true);
    // The landfill is held by reference so that the new code reaches the directory and not a copy.
    _WSO_REC& landfill = OKTMO_SPR.GetSubject(S)->polyhon_v[k];
    // A further code of the municipality is replaced by its main code, in the directory.
    if (place._stat == 4) landfill.M = place.M;
    // Key and text are built by a matching pair of functions, and the text is made from both the
    // landfill and its municipality, so a landfill can be found by its place too.
    if (!key.IsEmpty() && PolyhonSearchText(landfill, place).Find(key) < 0) continue;
    const int row = InsertStateRow(m_list, IntText(landfill.i), landfill.razm_spec == 1 ? 2 : 1);
    m_list.SetItemText(row, 1, place.M);
    m_list.SetItemText(row, 2, place.raion_N);
    m_list.SetItemText(row, 3, place.N);
    m_list.SetItemText(row, 4, landfill.n);
    CString groro;
    // The last entry of goro_v is shown if there is one. Otherwise the older field GRORO is used
    // and marked with "## " to tell the two sources apart, and with neither the cell stays empty.
    if (!landfill.goro_v.empty())
      groro = landfill.goro_v.back().GN;
    else if (!landfill.GRORO.IsEmpty())
      groro.Format("## %s", landfill.GRORO.GetString());
    m_list.SetItemText(row, 6, groro);
    if (number >= 0 && number == landfill.i) select = row;
  }
  m_list.SelectItem(select);
  m_Coef.SetCheck(flag != 0 ? 1 : 0);
}

// For a landfill of the directory the boxes show its own data; for the first row they show what
// the caller's row holds. On the tab the first row leaves them as they were.
void CSpravPolyhonDlg::OnSelect(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* notify = reinterpret_cast<const SelListNotify*>(header);
  m_nReported = notify->newRow;
  _SUBJ* subject = SelectedSubject();
  if (!subject) return;
  int16_t number = static_cast<int16_t>(atoi(m_list.GetItemText(notify->newRow, 0)));
  const _WSO_REC landfill = OKTMO_SPR.FindPolyhon(subject->S, number);
  // FindPolyhon reports a hit with found equal to 2; the number -1 of the first row is not
  // expected to give one.
  if (landfill.found == 2) {
    m_Spec.SetCheck(landfill.razm_spec != 0 ? 1 : 0);
    // Whether a landfill is specialised is settled by the directory, so the box is locked. The
    // coefficient is only proposed and may still be changed before confirming.
    m_Spec.EnableWindow(FALSE);
    m_Coef.SetCheck(landfill.use_03coef != 0 ? 1 : 0);
  } else {
    if (_picker && p_row) {
      m_Spec.SetCheck(p_row->RS != 0 ? 1 : 0);
      m_Coef.SetCheck(p_row->K03 == 0.3 ? 1 : 0);
    }
    m_Spec.EnableWindow(TRUE);
  }
  m_Spec.Invalidate();
  m_Coef.Invalidate();
}

BOOL CSpravPolyhonDlg::PreTranslateMessage(MSG* msg) {
  // Escape goes on without the dialog's own key handling: the page never closes itself.
  if (IsKey(msg, VK_ESCAPE)) return FALSE;
  // A double click in the list confirms its row, and then goes its usual way.
  if (IsDoubleClickOn(msg, m_list)) PostMessage(WM_REF_CHOSEN, 0, 0);
  return CChildPageDlg::PreTranslateMessage(msg);
}

void CSpravPolyhonDlg::OnOK() { PostMessage(WM_REF_CHOSEN, 0, 0); }

LRESULT CSpravPolyhonDlg::OnRefChosen(WPARAM, LPARAM) {
  _SUBJ* subject = SelectedSubject();
  // A confirmation with no rows or no subject is ignored, and the dialog stays open.
  if (m_list.GetItemCount() == 0 || !subject) return 0;
  int16_t number = static_cast<int16_t>(SelectedNumber());
  if (_picker && p_row) {
    // The boxes are read as they stand, so a coefficient changed by the user after the selection
    // wins over the landfill's own.
    p_row->RS = m_Spec.GetCheck() ? 1 : 0;
    p_row->K03 = m_Coef.GetCheck() ? _KOEF_DEFAULT.c_oth_mesto : 1.0;
    const _WSO_REC landfill = OKTMO_SPR.FindPolyhon(subject->S, number);
    if (landfill.found == 2) {
      p_row->PS = landfill.subj;
      p_row->PI = static_cast<int16_t>(landfill.i);
    } else {
      // PI 0 stands for the enterprise's territory, and PS keeps its value. When the page is
      // opened again, Refresh passes 0 to FillPolyhon, which selects the first row unless a
      // landfill bears that number.
      p_row->PI = 0;
    }
  }
  // In the host this returns to the caller; on the window's tab the parent is no dialog.
  if (auto* parent = dynamic_cast<CDialog*>(GetParent())) parent->EndDialog(1);
  return 0;
}

void CSpravPolyhonDlg::OnChangeSearch() {
  if (CWnd::GetFocus() != &m_Search) return;
  CString text;
  m_Search.GetWindowText(text);
  text.Trim();
  // One or two characters leave the list as it is, and clearing the field lists everything again.
  // The number -1 moves the selection to the first row.
  if (text.IsEmpty() || text.GetLength() >= 3) FillPolyhon(text, -1, 0);
}

void CSpravPolyhonDlg::OnEdit() {
  _SUBJ* subject = SelectedSubject();
  if (m_list.GetItemCount() == 0 || !subject) return;
  const int number = SelectedNumber();
  if (number == -1) {
    CString text;
    text.Format("Строка не редактируется.\nПервая строка списка используется для отображения объекта: \"%s\".\n\n"
                "Выберите другую.",
                sprav_polyhon_dlg::kTerritory);
    AfxMessageBox(text, MB_OK);
    return;
  }
  const int16_t S = subject->S;
  // The row gives the landfill's number, not its place in the vector: a search hides landfills,
  // and the first row belongs to none.
  const int pos = subject->FindPolyhonIndex(static_cast<uint16_t>(number));
  if (pos < 0) return;
  CWsoCardDlg card(this);
  // The card works on a copy, so cancelling it, or closing it without a change, leaves the
  // directory untouched.
  card.rec = subject->polyhon_v[static_cast<size_t>(pos)];
  card._edit = true;
  if (card.DoModal() != IDOK || !card._changed) return;
  // The card is read only for others, but the write itself is the administrator's.
  if (!CheckRefBookAdmin()) return;
  // Asked for again by number, since the card and the rights check have run since the pointer was
  // taken.
  _SUBJ& owner = *OKTMO_SPR.GetSubject(S);
  // The lists must be copied before the record is replaced, or there would be nothing to go back
  // to after a failed write.
  const FacilityLists before = KeepFacilities(owner);
  owner.polyhon_v[static_cast<size_t>(pos)] = card.rec;
  // A write that fails puts the list back; the refill shows what the files hold.
  SaveSubjectFacilities(owner, before);
  CString search;
  m_Search.GetWindowText(search);
  // The search is kept and the edited landfill selected again, if it still matches.
  FillPolyhon(search, static_cast<int16_t>(card.rec.i), 0);
}

void CSpravPolyhonDlg::OnAdd() {
  if (!CheckRefBookAdmin()) return;
  if (AfxMessageBox("Добавить новый полигон?", MB_YESNO) != IDYES) return;
  _SUBJ* subject = SelectedSubject();
  if (!subject) return;
  const int16_t S = subject->S;
  // Loaded first, because the number proposed below depends on the landfills the subject already
  // has.
  OKTMO_SPR._loadOktmoSpr(S);
  CWsoCardDlg card(this);
  card.rec.subj = S;
  card.rec.i = NextPolyhonNumber(*OKTMO_SPR.GetSubject(S));
  // A new landfill starts in use, specialised and without the 0.3 coefficient; the card can change
  // this before anything is stored.
  card.rec.use = 1;
  card.rec.razm_spec = 1;
  card.rec.use_03coef = 0;
  if (card.DoModal() != IDOK || !card._changed) return;
  // The file gives the number, past every number it has issued.
  const uint16_t number = AddSubjectLandfill(*OKTMO_SPR.GetSubject(S), card.rec);
  // Listed without a filter, so that a search cannot hide the new landfill. If no number was
  // issued, the result is 0 and the number proposed for the card is tried instead.
  FillPolyhon("", static_cast<int16_t>(number != 0 ? number : card.rec.i), 0);
}

// Checks the subject's landfills against the numbers listed in column A of a workbook:
// those not listed are removed and shown, and the landfills are written.
void CSpravPolyhonDlg::OnService() {
  if (!CheckRefBookAdmin()) return;
  CFileDialog dialog(TRUE, "Форма", "*.xls", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, "Форма", this);
  if (dialog.DoModal() != IDOK) return;
  std::vector<CString> listed;
  // If the column cannot be read, the work ends before a landfill is removed.
  if (!ReadWorkbookColumn(dialog.GetPathName(), 'A', 2, listed)) return;
  _SUBJ* subject = SelectedSubject();
  if (!subject) return;
  const int16_t S = subject->S;
  OKTMO_SPR._loadOktmoSpr(S);
  _SUBJ& owner = *OKTMO_SPR.GetSubject(S);
  // Copied before the removal, as the save below is given the earlier state along with the new
  // one.
  const std::vector<_WSO_REC> before = owner.polyhon_v;
  ListWindow window(this);
  for (int number : RemovePolyhonsNotListed(owner, listed)) {
    _ID_NAME_ITEM item;
    item.i = number;
    window.m_vItems.push_back(item);
  }
  // The window reports and does not ask: the landfills have already left the list in memory, and
  // the write follows however it is closed.
  window.DoModal();
  SaveSubjectLandfills(owner, before);
  CString search;
  m_Search.GetWindowText(search);
  FillPolyhon(search, -1, 0);
}

namespace sprav_polyhon_dlg {

// Opens the page in its picker mode inside a real host. The data is filled in and the pages are
// registered before the host is shown, and the local row lives until TakeModal returns, as the
// page writes through its address.
void TakePolyhonPage(ScreenShot& shot) {
  FillFacilityScreenData();
  CRefBookHostDlg host;
  host.m_nMode = REFBOOK_LANDFILLS;
  WasteRow row;
  host.transferStruct = reinterpret_cast<DWORD_PTR>(&row);
  RegisterRefBookPages();
  shot.TakeModal(host);
}

}  // namespace sprav_polyhon_dlg

REGISTER_SCREEN("sprav_polyhon", sprav_polyhon_dlg::TakePolyhonPage);
