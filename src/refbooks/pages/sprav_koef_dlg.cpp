/*
 * Shows the ecological coefficients in two lists, economic regions above and water basins below,
 * each with one marked row. As a picker it starts on the codes held in the caller's KoefDefault
 * and, on OK or a double click, writes both selected codes back and ends the host. On a tab there
 * is no such structure, and the page only displays. Row numbers equal the indexes in ec_reg_v and
 * koef_v, and the selection code relies on that.
 */
#include "refbooks/pages/sprav_koef_dlg.h"

#include <cstdlib>

#include "common/number_format.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "refbooks/pages/ref_page_support.h"
#include "refbooks/ref_lookups.h"
#include "ui/ref_book_host_dlg.h"

namespace sprav_koef_dlg {

// A single selection that stays visible without the focus, so the choice in one list can still be
// seen while the user works in the other. The headers do not sort, which keeps rows in table
// order.
const DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP;

const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_SPRAV_KOEF, "", WS_CHILD | DS_SETFONT, 0, 0, 493, 315, "MS Sans Serif", 8,
    {
        {-1, "STATIC", "Экологические факторы (состояние атмосферного воздуха и почвы)", SS_LEFT, 22, 2, 470, 12},
        {IDC_KOEF_REGIONS, "SysListView32", "", kList, 22, 15, 470, 144},
        {-1, "STATIC", "Экологические факторы (состояние водных объектов)", SS_LEFT, 22, 163, 470, 12},
        {IDC_KOEF_BASINS, "SysListView32", "", kList, 22, 176, 470, 138},
        {IDOK, "BUTTON", "", BS_PUSHBUTTON | WS_TABSTOP, 1, 298, 18, 16},
    }});

// Turns the text of column 0 back into the code that FillLists wrote there. No selection gives 0.
int16_t SelectedCode(const CSelListCtrl& list) {
  const int row = list.GetSelected();
  return row < 0 ? 0 : static_cast<int16_t>(std::atoi(list.GetItemText(row, 0)));
}

}  // namespace sprav_koef_dlg

BEGIN_MESSAGE_MAP(CSpravKoefDlg, CChildPageDlg)
  ON_NOTIFY(SLN_SELECT, IDC_KOEF_BASINS, &CSpravKoefDlg::OnSelectBasin)
  ON_NOTIFY(SLN_SELECT, IDC_KOEF_REGIONS, &CSpravKoefDlg::OnSelectRegion)
  ON_MESSAGE(WM_REF_CHOSEN, &CSpravKoefDlg::OnRefChosen)
END_MESSAGE_MAP()

CSpravKoefDlg::CSpravKoefDlg() : CChildPageDlg(IDD_SPRAV_KOEF, nullptr) {}

void CSpravKoefDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDOK, m_ok);
  DDX_Control(dx, IDC_KOEF_BASINS, m_listBasin);
  DDX_Control(dx, IDC_KOEF_REGIONS, m_listEcReg);
}

// The base call comes first, as it attaches the list and button members used below. The lists must
// have their images and columns before FillLists adds rows, and _picker must be set before the
// window is created, because the confirm button is shown or hidden here.
BOOL CSpravKoefDlg::OnInitDialog() {
  CChildPageDlg::OnInitDialog();
  CreateStateImages(m_images);
  for (CSelListCtrl* list : {&m_listBasin, &m_listEcReg}) SetUpStateList(*list, m_images);
  m_listEcReg.SetTextColor(RGB(0, 0, 0));
  CRect client;
  m_listEcReg.GetClientRect(&client);
  m_listEcReg.InsertColumn(0, "#");
  m_listEcReg.SetColumnWidth(0, 45);
  // The other columns take 45 + 90 + 90 = 225 pixels, so 18 of the client width stay free.
  m_listEcReg.InsertColumn(1, "Экономический район", LVCFMT_LEFT, client.Width() - 243);
  m_listEcReg.InsertColumn(2, "Коэф. воздух", LVCFMT_LEFT, 90);
  m_listEcReg.InsertColumn(3, "Коэф. почва", LVCFMT_LEFT, 90);
  m_listBasin.GetClientRect(&client);
  // The fixed columns take 45 + 50 = 95, so again 18 pixels stay free: a width of 713 gives three
  // columns of 200.
  const int third = (client.Width() - 113) / 3;
  m_listBasin.InsertColumn(0, "#");
  m_listBasin.SetColumnWidth(0, 45);
  m_listBasin.InsertColumn(1, "Бассейн моря", LVCFMT_LEFT, third);
  m_listBasin.InsertColumn(2, "Бассейн реки", LVCFMT_LEFT, third);
  m_listBasin.InsertColumn(3, "Область", LVCFMT_LEFT, third);
  m_listBasin.InsertColumn(4, "Коэф.", LVCFMT_LEFT, 50);
  SetUpConfirmButton(m_ok, _picker);
  FillLists();
  return TRUE;
}

// Can be run again, as both lists are emptied first. Rows start with the plain image 1. The first
// row is selected as a default, and a picker then replaces it with the caller's codes.
void CSpravKoefDlg::FillLists() {
  m_listEcReg.DeleteAllItems();
  for (const EcRegCoef& region : ec_reg_v) {
    InsertStateRow(m_listEcReg, IntText(region.ind), 1);
    const int row = m_listEcReg.GetItemCount() - 1;
    m_listEcReg.SetItemText(row, 1, region.name);
    m_listEcReg.SetItemText(row, 2, FormatNumber(region.k_vozd));
    m_listEcReg.SetItemText(row, 3, FormatNumber(region.k_othod));
  }
  if (!ec_reg_v.empty()) m_listEcReg.SelectItem(0);
  m_listBasin.DeleteAllItems();
  for (const BasinCoef& basin : koef_v) {
    InsertStateRow(m_listBasin, IntText(basin.ind), 1);
    const int row = m_listBasin.GetItemCount() - 1;
    m_listBasin.SetItemText(row, 1, basin.name_m);
    m_listBasin.SetItemText(row, 2, basin.name_r);
    m_listBasin.SetItemText(row, 3, basin.name_o);
    m_listBasin.SetItemText(row, 4, FormatNumber(basin.koef));
  }
  if (!koef_v.empty()) m_listBasin.SelectItem(0);
  if (!p_koef) return;
  // The lookup returns an index in the table, used directly as a row number. A code that is not
  // found gives a negative index and leaves the first row selected.
  const int basin = IndexOfWaterBasin(static_cast<uint16_t>(p_koef->d_bassein));
  if (basin >= 0) m_listBasin.SelectItem(basin);
  const int region = IndexOfEcoRegion(p_koef->d_ecreg);
  if (region >= 0) m_listEcReg.SelectItem(region);
}

// The old mark is cleared before the new one is set, so choosing the marked row again leaves it
// marked; the other order would erase it. A newRow of -1 means no selection and keeps the old
// mark.
void CSpravKoefDlg::MoveMark(CSelListCtrl& list, int& marked, int newRow) {
  if (newRow == -1) return;
  list.SetItemState(marked, INDEXTOSTATEIMAGEMASK(1), LVIS_STATEIMAGEMASK);
  list.SetItemState(newRow, INDEXTOSTATEIMAGEMASK(2), LVIS_STATEIMAGEMASK);
  marked = newRow;
}

void CSpravKoefDlg::OnSelectBasin(NMHDR* header, LRESULT* result) {
  *result = 0;
  // The cast holds because SLN_SELECT comes from a CSelListCtrl, whose notification begins with
  // the NMHDR.
  const int row = reinterpret_cast<SelListNotify*>(header)->newRow;
  MoveMark(m_listBasin, m_basinMarked, row);
  // Losing the selection keeps the last real row, in line with the mark.
  if (row != -1) m_basinSelected = row;
}

void CSpravKoefDlg::OnSelectRegion(NMHDR* header, LRESULT* result) {
  *result = 0;
  const int row = reinterpret_cast<SelListNotify*>(header)->newRow;
  MoveMark(m_listEcReg, m_regionMarked, row);
  if (row != -1) m_regionSelected = row;
}

// Replaces the base handler, so OK does not end the page itself; closing is left to OnRefChosen.
void CSpravKoefDlg::OnOK() { PostMessage(WM_REF_CHOSEN, 0, 0); }

BOOL CSpravKoefDlg::PreTranslateMessage(MSG* msg) {
  // A double click in either list confirms the selections of both. The message is posted, so the
  // click itself is still processed first.
  if (IsDoubleClickOn(msg, m_listBasin) || IsDoubleClickOn(msg, m_listEcReg)) PostMessage(WM_REF_CHOSEN, 0, 0);
  // Enter in a list reaches the dialog, whose OK confirms.
  return CChildPageDlg::PreTranslateMessage(msg);
}

// The one place where the caller's structure is changed, so leaving the picker without confirming
// keeps the old codes. An empty list stores 0.
LRESULT CSpravKoefDlg::OnRefChosen(WPARAM wParam, LPARAM) {
  if (p_koef) {
    p_koef->d_bassein = sprav_koef_dlg::SelectedCode(m_listBasin);
    p_koef->d_ecreg = sprav_koef_dlg::SelectedCode(m_listEcReg);
  }
  // OK and a double click both post 0, so the host's result does not tell the choice; the caller
  // finds it in the structure.
  EndParentDialog(*this, static_cast<int>(wParam));
  return 0;
}

std::unique_ptr<CChildPageDlg> MakeSpravKoefPage(const CRefBookHostDlg* host) {
  auto page = std::make_unique<CSpravKoefDlg>();
  if (host) {
    // transferStruct has to be the address of a KoefDefault that outlives the page, since the page
    // keeps the pointer and writes through it. With 0 there, the page is still a picker but stores
    // nothing.
    page->p_koef = reinterpret_cast<KoefDefault*>(host->transferStruct);
    page->_picker = true;
  }
  return page;
}
