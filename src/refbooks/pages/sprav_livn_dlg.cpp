/*
 * Shows the storm-water book in five lists, three of them a chain: choosing a territory refills
 * the industries, and choosing an industry refills the concentrations. The lists hold texts, not
 * records; hidden column 0 carries a record's position in its vector, and the select handlers read
 * it back into the _pos_ fields. The climate and background lists stand alone and are filled when
 * the page opens. The properties button acts on the list that last had the focus; a changed
 * concentration is stored, saved and listed again.
 */
#include "refbooks/pages/sprav_livn_dlg.h"

#include <cstdlib>

#include "common/number_format.h"
#include "common/text_utils.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "refbooks/pages/ref_page_support.h"
#include "refbooks/ref_lookups.h"
#include "refbooks/storm_water_refs.h"
#include "refbooks/water_pollutants.h"

namespace sprav_livn_dlg {

const DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP;

const bool registered = RegisterDialogTemplate(DialogTemplate{
    IDD_SPRAV_LIVN, "", WS_CHILD, 0, 0, 493, 315, "MS Sans Serif", 8,
    {
        {1277, "SysListView32", "", kList, 2, 2, 470, 72},
        {1278, "SysListView32", "", kList, 2, 78, 200, 108},
        {1279, "SysListView32", "", kList, 206, 78, 266, 108},
        {1283, "SysListView32", "", kList, 2, 190, 266, 123},
        {1284, "SysListView32", "", kList, 272, 190, 200, 123},
        {1280, "BUTTON", "+", BS_PUSHBUTTON | WS_TABSTOP, 475, 2, 16, 14},
        {1281, "BUTTON", "P", BS_PUSHBUTTON | WS_TABSTOP, 475, 18, 16, 14},
        {1282, "BUTTON", "-", BS_PUSHBUTTON | WS_TABSTOP, 475, 34, 16, 14},
    }});

// The editor is a static inside the function, so it is constructed at the first call and
// SetLivnKoncEditor may run during the static initialisation of another file. Until it is set it
// is empty.
LivnKoncEditor& Editor() {
  static LivnKoncEditor editor;
  return editor;
}

// The name of a water substance as the lists show it.
CString SubstanceName(int32_t code) {
  // A code missing from the reference still gets a visible row with a placeholder text. The
  // negative position must be caught before the cast to size_t, which would turn -1 into a huge
  // index.
  const int pos = IndexOfWaterSubstance(code);
  if (pos < 0) return "!отсутствует в справочнике!";
  return TextBeforeSemicolon(voda_v[static_cast<size_t>(pos)].name);
}

// A new row whose hidden column 0 holds the record's position in its table.
int AddRow(CSelListCtrl& list, size_t position) {
  CString text;
  text.Format("%d", static_cast<int>(position));
  return list.InsertItem(list.GetItemCount(), text);
}

CString Code(int32_t code) {
  CString text;
  text.Format("%d", code);
  return text;
}

// A negative width means the client width less that amount. For the territories, -43 in a client
// 700 wide gives 657, which with the 25 of the column before it leaves 18 pixels free. Column 0
// has zero width and holds the position written by AddRow, so the given columns start at 1, as the
// fill methods expect.
void SetupList(CSelListCtrl& list, std::initializer_list<std::pair<const char*, int>> columns) {
  list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_ONECLICKACTIVATE | LVS_EX_FLATSB |
                        LVS_EX_UNDERLINEHOT);
  CRect client;
  list.GetClientRect(&client);
  list.InsertColumn(0, "#", LVCFMT_LEFT, 0);
  int column = 1;
  for (const auto& [title, width] : columns)
    list.InsertColumn(column++, title, LVCFMT_LEFT, width < 0 ? client.Width() + width : width);
}

int RowPosition(const CSelListCtrl& list, const NMHDR* header) {
  return std::atoi(list.GetItemText(reinterpret_cast<const SelListNotify*>(header)->newRow, 0));
}

}  // namespace sprav_livn_dlg

void SetLivnKoncEditor(LivnKoncEditor editor) { sprav_livn_dlg::Editor() = std::move(editor); }

BEGIN_MESSAGE_MAP(CSpravLivnDlg, CChildPageDlg)
  ON_NOTIFY(SLN_SELECT, 1277, &CSpravLivnDlg::OnSelectTerr)
  ON_NOTIFY(SLN_SELECT, 1278, &CSpravLivnDlg::OnSelectOtr)
  ON_NOTIFY(SLN_SELECT, 1279, &CSpravLivnDlg::OnSelectKonc)
  ON_NOTIFY(SLN_SELECT, 1283, &CSpravLivnDlg::OnSelectKlim)
  ON_NOTIFY(SLN_SELECT, 1284, &CSpravLivnDlg::OnSelectFon)
  ON_NOTIFY_RANGE(NM_SETFOCUS, 1277, 1284, &CSpravLivnDlg::OnListFocus)
  ON_BN_CLICKED(1281, &CSpravLivnDlg::OnProperties)
END_MESSAGE_MAP()

CSpravLivnDlg::CSpravLivnDlg(CWnd* parent) : CChildPageDlg(IDD_SPRAV_LIVN, parent) {}

void CSpravLivnDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, 1277, m_terr);
  DDX_Control(dx, 1278, m_otr);
  DDX_Control(dx, 1279, m_konc);
  DDX_Control(dx, 1283, m_klim);
  DDX_Control(dx, 1284, m_fon);
}

// The order matters: the base call runs the data exchange that attaches the list members, the
// columns must exist before texts are set in them, and the book must be loaded before the lists
// are filled from it.
BOOL CSpravLivnDlg::OnInitDialog() {
  using sprav_livn_dlg::SetupList;
  CChildPageDlg::OnInitDialog();
  LoadVodaLivn();
  SetupList(m_terr, {{"i", 25}, {"Территория", -43}});
  SetupList(m_otr, {{"i", 25}, {"Отрасль", -43}});
  SetupList(m_konc, {{"Концентрация вещества, мг/л", -118}, {"min", 40}, {"max", 40}, {"S", 20}});
  SetupList(m_klim, {{"i", 30}, {"Климатические характеристики", -188}, {"hd", 30}, {"ht", 30}, {"kq", 40},
                     {"kt", 40}});
  SetupList(m_fon, {{"Фоновая конц., мг/л", -138}, {"Д", 40}, {"Т", 40}, {"П", 40}});
  FillTerr();
  FillKlim();
  FillFon();
  return TRUE;
}

// Empties the dependent lists as well, so that a book without territories leaves none of their old
// rows. The industries are not filled here: selecting row 0 leads to OnSelectTerr through the
// list's select notification, and the chain goes on from there.
void CSpravLivnDlg::FillTerr() {
  m_terr.DeleteAllItems();
  m_otr.DeleteAllItems();
  m_konc.DeleteAllItems();
  for (size_t k = 0; k < livn_v.size(); ++k) {
    const int row = sprav_livn_dlg::AddRow(m_terr, k);
    m_terr.SetItemText(row, 1, sprav_livn_dlg::Code(livn_v[k].i));
    m_terr.SetItemText(row, 2, livn_v[k].n);
  }
  if (m_terr.GetItemCount() > 0) m_terr.SelectItem(0);
}

void CSpravLivnDlg::FillOtrasl() {
  m_otr.DeleteAllItems();
  // A territory may have no industries. Then no row is selected and OnSelectOtr does not run, so
  // clearing the concentrations here is what keeps those of the previous territory from staying on
  // view.
  m_konc.DeleteAllItems();
  if (_pos_terr < 0 || _pos_terr >= static_cast<int>(livn_v.size())) return;
  const std::vector<LivnOtrasl>& industries = livn_v[static_cast<size_t>(_pos_terr)].otrasl_v;
  for (size_t k = 0; k < industries.size(); ++k) {
    const int row = sprav_livn_dlg::AddRow(m_otr, k);
    m_otr.SetItemText(row, 1, sprav_livn_dlg::Code(industries[k].i));
    m_otr.SetItemText(row, 2, industries[k].n);
  }
  if (m_otr.GetItemCount() > 0) m_otr.SelectItem(0);
}

void CSpravLivnDlg::FillKonc() {
  m_konc.DeleteAllItems();
  if (_pos_terr < 0 || _pos_terr >= static_cast<int>(livn_v.size())) return;
  const std::vector<LivnOtrasl>& industries = livn_v[static_cast<size_t>(_pos_terr)].otrasl_v;
  if (_pos_otr < 0 || _pos_otr >= static_cast<int>(industries.size())) return;
  const std::vector<LivnKonc>& rows = industries[static_cast<size_t>(_pos_otr)].konc_v;
  for (size_t k = 0; k < rows.size(); ++k) {
    const int row = sprav_livn_dlg::AddRow(m_konc, k);
    m_konc.SetItemText(row, 1, sprav_livn_dlg::SubstanceName(rows[k].i));
    m_konc.SetItemText(row, 2, FormatNumber(rows[k].k));
    // A km of zero or less is shown as an empty cell, not as 0.
    m_konc.SetItemText(row, 3, rows[k].km > 0 ? FormatNumber(rows[k].km) : CString());
    m_konc.SetItemText(row, 4, rows[k].s != 0 ? "+" : "");
  }
  if (m_konc.GetItemCount() > 0) m_konc.SelectItem(0);
}

void CSpravLivnDlg::FillKlim() {
  m_klim.DeleteAllItems();
  for (size_t k = 0; k < klimat_v.size(); ++k) {
    const LivnKlimat& rec = klimat_v[k];
    const int row = sprav_livn_dlg::AddRow(m_klim, k);
    m_klim.SetItemText(row, 1, sprav_livn_dlg::Code(rec.i));
    m_klim.SetItemText(row, 2, rec.n);
    m_klim.SetItemText(row, 3, FormatNumber(rec.hd));
    m_klim.SetItemText(row, 4, FormatNumber(rec.ht));
    m_klim.SetItemText(row, 5, FormatNumber(rec.k_q));
    m_klim.SetItemText(row, 6, FormatNumber(rec.k_t));
  }
  if (m_klim.GetItemCount() > 0) m_klim.SelectItem(0);
}

void CSpravLivnDlg::FillFon() {
  m_fon.DeleteAllItems();
  for (size_t k = 0; k < fon_v.size(); ++k) {
    const LivnFon& rec = fon_v[k];
    const int row = sprav_livn_dlg::AddRow(m_fon, k);
    m_fon.SetItemText(row, 1, sprav_livn_dlg::SubstanceName(rec.i));
    m_fon.SetItemText(row, 2, FormatNumber(rec.konc_d));
    m_fon.SetItemText(row, 3, FormatNumber(rec.konc_t));
    m_fon.SetItemText(row, 4, FormatNumber(rec.konc_p));
  }
  if (m_fon.GetItemCount() > 0) m_fon.SelectItem(0);
}

void CSpravLivnDlg::OnSelectTerr(NMHDR* header, LRESULT* result) {
  *result = 0;
  _pos_terr = sprav_livn_dlg::RowPosition(m_terr, header);
  FillOtrasl();
}

void CSpravLivnDlg::OnSelectOtr(NMHDR* header, LRESULT* result) {
  *result = 0;
  _pos_otr = sprav_livn_dlg::RowPosition(m_otr, header);
  FillKonc();
}

void CSpravLivnDlg::OnSelectKonc(NMHDR* header, LRESULT* result) {
  *result = 0;
  _pos_konc = sprav_livn_dlg::RowPosition(m_konc, header);
}

void CSpravLivnDlg::OnSelectKlim(NMHDR* header, LRESULT* result) {
  *result = 0;
  _pos_klim = sprav_livn_dlg::RowPosition(m_klim, header);
}

void CSpravLivnDlg::OnSelectFon(NMHDR* header, LRESULT* result) {
  *result = 0;
  _pos_fon = sprav_livn_dlg::RowPosition(m_fon, header);
}

// The range 1277 to 1284 in the message map also spans the buttons 1280 to 1282, so the list ids
// are tested one by one. Pressing a button therefore leaves _active at the list that had the focus
// before it, which OnProperties needs.
void CSpravLivnDlg::OnListFocus(UINT id, NMHDR*, LRESULT* result) {
  *result = 0;
  if (id == 1277 || id == 1278 || id == 1279 || id == 1283 || id == 1284) _active = GetDlgItem(static_cast<int>(id));
}

void CSpravLivnDlg::OnProperties() {
  if (!_active) return;
  if (_active == &m_konc) return EditConcentration();
  const char* name = _active == &m_terr  ? "_prop_list_fn"
                     : _active == &m_otr ? "_prop_list_otr"
                     : _active == &m_klim ? "_prop_list_klim"
                                          : "_prop_list_konc_fon";
  AfxMessageBox(name);
  _active->SetFocus();
}

// The positions are checked against the vectors they index, from territory down to concentration:
// an empty list selects nothing, so a field can keep a position from an earlier fill.
void CSpravLivnDlg::EditConcentration() {
  if (_pos_terr < 0 || _pos_terr >= static_cast<int>(livn_v.size())) return;
  std::vector<LivnOtrasl>& industries = livn_v[static_cast<size_t>(_pos_terr)].otrasl_v;
  if (_pos_otr < 0 || _pos_otr >= static_cast<int>(industries.size())) return;
  std::vector<LivnKonc>& rows = industries[static_cast<size_t>(_pos_otr)].konc_v;
  if (_pos_konc < 0 || _pos_konc >= static_cast<int>(rows.size())) return;
  // The book is shared by every workstation: only the administrator changes it.
  if (!CheckRefBookAdmin()) {
    m_konc.SetFocus();
    return;
  }
  // FillKonc rebuilds the list and selects row 0, so the selected row is remembered first and
  // restored afterwards.
  const int selected = m_konc.GetSelected();
  // The dialog works on a copy, so Cancel, or OK without a change, leaves the record and the file
  // as they were.
  LivnKonc copy = rows[static_cast<size_t>(_pos_konc)];
  bool changed = false;
  const LivnKoncEditor& editor = sprav_livn_dlg::Editor();
  // Calling an empty std::function throws, so the editor is tested first; without one the method
  // just returns the focus to the list.
  if (editor && editor(copy, changed) == IDOK && changed) {
    rows[static_cast<size_t>(_pos_konc)] = copy;
    SaveVodaLivn();
    FillKonc();
    m_konc.SelectItem(selected);
  }
  m_konc.SetFocus();
}

std::unique_ptr<CChildPageDlg> MakeSpravLivnPage(const CRefBookHostDlg*) { return std::make_unique<CSpravLivnDlg>(); }
