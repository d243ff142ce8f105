/*
 * Runs the reference-book window: a fixed table names the tabs and their makers, and opening the
 * window builds a page for each entry and hands it to the tab control. The window owns the pages,
 * while the tab control gets plain pointers to them. An entry whose maker yields nothing still
 * gets a tab, filled with an empty page.
 */
#include "refbooks/pages/sprav_dlg.h"

#include "platform/win/data_exchange.h"
#include "platform/win/dc.h"
#include "platform/win/dialog_template.h"
#include "platform/win/resources.h"
#include "refbooks/pages/sprav_koef_dlg.h"
#include "refbooks/pages/sprav_livn_dlg.h"
#include "refbooks/pages/sprav_okved_dlg.h"
#include "refbooks/pages/sprav_oktmo_dlg.h"
#include "refbooks/pages/sprav_othod_dlg.h"
#include "refbooks/pages/sprav_polyhon_dlg.h"
#include "refbooks/pages/sprav_topl_dlg.h"
#include "refbooks/pages/sprav_torg_dlg.h"
#include "refbooks/pages/sprav_voda_dlg.h"
#include "refbooks/pages/sprav_vozduh_dlg.h"
#include "ui/child_page_dlg.h"

namespace sprav_dlg {

// The tab control starts at 2, 2 and measures 501 by 336 in a 505 by 340 window, which leaves a
// margin of 2 on every side; change both sizes together.
const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_SPRAV, "Vorun-СПРАВОЧНИК", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME | DS_CENTER, 0,
    0, 505, 340, "MS Sans Serif", 8,
    {
        {IDC_SPRAV_TABS, "SysTabControl32", "", WS_TABSTOP, 2, 2, 501, 336},
    }});

SpravPageMaker settingsMaker = nullptr;

// The table points to this wrapper and not to settingsMaker itself, so a maker installed after the
// table is built is still used.
std::unique_ptr<CChildPageDlg> MakeSettingsPage(const CRefBookHostDlg* host) {
  return settingsMaker ? settingsMaker(host) : nullptr;
}

// The template ids of the pages that other code provides, for the tab table.
enum : UINT {
  IDD_SETTINGS_PAGE = 148, IDD_AIR_PAGE = 141, IDD_WATER_PAGE = 155, IDD_RECEIVERS_PAGE = 278,
  IDD_LANDFILLS_PAGE = 159, IDD_STORM_PAGE = 259,
};

}  // namespace sprav_dlg

const std::vector<SpravTab>& SpravTabs() {
  using namespace sprav_dlg;
  // Built once, on the first call; the order of entries is the order of the tabs.
  static const std::vector<SpravTab> tabs = {
      {"Параметры", IDD_SETTINGS_PAGE, &MakeSettingsPage},
      {"Коэф.", IDD_SPRAV_KOEF, &MakeSpravKoefPage},
      {"Воздух", IDD_AIR_PAGE, &MakeSpravVozduhPage},
      {"Топливо", IDD_SPRAV_TOPL, &MakeSpravToplPage},
      {"Вода", IDD_WATER_PAGE, &MakeSpravVodaPage},
      {"Отходы", IDD_SPRAV_OTHOD, &MakeSpravOthodPage},
      {"Принимают", IDD_RECEIVERS_PAGE, &MakeSpravTorgPage},
      {"Полигоны", IDD_LANDFILLS_PAGE, &MakeSpravPolyhonPage},
      {"ОКТМО", IDD_SPRAV_OKTMO, &MakeSpravOktmoPage},
      {"Ливневка", IDD_STORM_PAGE, &MakeSpravLivnPage},
      {"ОКВЭД2", IDD_SPRAV_OKVED, &MakeSpravOkvedPage},
  };
  return tabs;
}

// Takes effect when the window is next opened; a window already open keeps the page it made.
void SetSettingsPageMaker(SpravPageMaker make) { sprav_dlg::settingsMaker = make; }

BEGIN_MESSAGE_MAP(CSpravDlg, CDialog)
  ON_WM_PAINT()
  ON_WM_QUERYDRAGICON()
END_MESSAGE_MAP()

CSpravDlg::CSpravDlg(CWnd* parent) : CDialog(IDD_SPRAV, parent) { m_hIcon = LoadIcon(IDI_SPRAV); }

// The window is destroyed while the page objects still exist, and only then are they freed. Left
// to the base class, this would happen after the members were gone.
CSpravDlg::~CSpravDlg() {
  DestroyWindow();
  m_pages.clear();
}

void CSpravDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_SPRAV_TABS, m_tabs); }

BOOL CSpravDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetIcon(m_hIcon, TRUE);
  m_nTabs = 0;
  // A temporary first tab, taken away by DeletePage(0) once the real ones are added. It has to
  // stay at position 0, or a real tab would be deleted.
  m_tabs.AddPageTemplate("1", 0, IDD_EMPTY_PAGE);
  m_pages.clear();
  for (const SpravTab& tab : SpravTabs()) {
    // The null host asks for a tab page and not for a picker.
    std::unique_ptr<CChildPageDlg> page = tab.make ? tab.make(nullptr) : nullptr;
    // A page not there yet keeps its tab with an empty page, its buttons hidden.
    const bool placeholder = !page;
    if (placeholder) page = std::make_unique<CChildPageDlg>();
    // Escape in any page closes the window.
    page->m_bPassEscape = 1;
    // A page without a template of its own uses the empty one. If creation fails, the page is
    // freed and gets neither a tab nor an entry in m_pages, so the two stay in step.
    if (!page->Create(page->GetTemplateId() ? page->GetTemplateId() : UINT(IDD_EMPTY_PAGE), this)) continue;
    if (placeholder) {
      for (CWnd* child : page->Children()) child->ShowWindow(SW_HIDE);
    }
    // The pointer stays valid after the move below, which passes on ownership but leaves the page
    // where it is.
    m_tabs.AddPage(tab.title, static_cast<DWORD>(m_nTabs), page.get());
    m_pages.push_back(std::move(page));
    ++m_nTabs;
  }
  m_tabs.DeletePage(0);
  return TRUE;
}

void CSpravDlg::OnPaint() {
  if (!IsIconic()) {
    CDialog::OnPaint();
    return;
  }
  CPaintDC dc(this);
  SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
  CRect client;
  GetClientRect(&client);
  // Centres the icon, rounding an odd remainder up: a client width of 47 and a 32-pixel icon give
  // (47 - 32 + 1) / 2 = 8.
  const int x = (client.Width() - GetSystemMetrics(SM_CXICON) + 1) / 2;
  const int y = (client.Height() - GetSystemMetrics(SM_CYICON) + 1) / 2;
  dc.DrawIcon(x, y, m_hIcon);
}

HCURSOR CSpravDlg::OnQueryDragIcon() { return static_cast<HCURSOR>(m_hIcon); }

// Returns only when the window closes; the window object is then destroyed together with its
// pages.
void RunSpravDlg(CWnd* parent) {
  auto window = std::make_unique<CSpravDlg>(parent);
  window->DoModal();
}
