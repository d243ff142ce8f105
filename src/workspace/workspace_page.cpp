/*
 * Holds the fixed table of workspace pages, the order in which they are locked and a map from
 * template id to page maker. The three are tied together by the template id alone, so an added
 * page needs an entry in each. The table points to the switch flags instead of copying them, so
 * what LoadPageSwitches sets is seen through entries handed out earlier.
 */
#include "workspace/workspace_page.h"

#include <map>

#include "platform/sys/file_system.h"
#include "platform/sys/ini_file.h"
#include "platform/text/cstring.h"
#include "workspace/dlg_enterprise_card.h"
#include "workspace/dlg_report_periods.h"
#include "workspace/fuel_grid_dlg.h"
#include "workspace/sbros_dlg.h"
#include "workspace/stac_dlg.h"
#include "workspace/othod2tp_dlg.h"
#include "workspace/othod_dlg.h"
#include "workspace/othod_tko_dlg.h"

// A client rectangle of 0, 0, 600, 313 gives 4, 22, 596, 309. Nothing is clamped: a client
// narrower than 8 gives a right edge left of the left one.
CRect PageAreaOfTab(const CRect& client) {
  CRect area = client;
  area.left += 4;
  area.right -= 4;
  area.top += 22;
  area.bottom -= 4;
  return area;
}

bool g_bMobilePage = false, g_bStormPage = false, g_b2TpPage = false, g_bTkoPage = false;

namespace workspace_page {

const WorkspacePageEntry kPages[] = {
    {IDD_PAGE_PERIODS, "Отчеты", nullptr, false, true, false},
    {IDD_PAGE_GENERAL, "Общие сведения", nullptr, true, true, false},
    {IDD_PAGE_STATIONARY, "1. Стационарные", nullptr, true, true, true},
    {IDD_PAGE_MOBILE, "1.1 Передвижные", &g_bMobilePage, true, true, true},
    {IDD_PAGE_DISCHARGE, "2. Сбросы", nullptr, true, true, true},
    {IDD_PAGE_WASTE, "3. Отходы", nullptr, true, true, true},
    {IDD_PAGE_STORM, "2.1 Ливневка", &g_bStormPage, true, true, true},
    {IDD_PAGE_WASTE_2TP, "2-ТП отходы", &g_b2TpPage, true, true, true},
    {IDD_PAGE_TKO, "3.1 ТКО (в разработке)", &g_bTkoPage, true, true, true},
};

// Holds the same nine ids as kPages, each once, but waste comes before mobile and discharge here.
const UINT kLockOrder[] = {IDD_PAGE_PERIODS, IDD_PAGE_GENERAL,   IDD_PAGE_STATIONARY, IDD_PAGE_WASTE,
                           IDD_PAGE_MOBILE,  IDD_PAGE_DISCHARGE, IDD_PAGE_STORM,      IDD_PAGE_WASTE_2TP,
                           IDD_PAGE_TKO};

// The map is built on the first call, so a maker can be registered even from another file's static
// initialiser. The storm page has no maker in the starting list, so the lookup gives null for it
// until one is registered.
std::map<UINT, WorkspacePageMaker>& Makers() {
  static std::map<UINT, WorkspacePageMaker> makers = {
      {IDD_PAGE_PERIODS, MakeReportPeriodsPage},
      {IDD_PAGE_GENERAL, MakeEnterpriseCardPage},
      {IDD_PAGE_STATIONARY, MakeStationaryPage},
      {IDD_PAGE_MOBILE, MakeFuelGridPage},
      {IDD_PAGE_DISCHARGE, MakeSbrosPage},
      {IDD_PAGE_WASTE, MakeWastePage},
      {IDD_PAGE_WASTE_2TP, MakeWaste2tpPage},
      {IDD_PAGE_TKO, MakeTkoPage},
  };
  return makers;
}

}  // namespace workspace_page

const WorkspacePageEntry* WorkspacePageTable(int* count) {
  *count = static_cast<int>(std::size(workspace_page::kPages));
  return workspace_page::kPages;
}

const UINT* WorkspaceLockOrder(int* count) {
  *count = static_cast<int>(std::size(workspace_page::kLockOrder));
  return workspace_page::kLockOrder;
}

// The file name is appended directly, so the folder must end with its separator. Every flag is
// written on each call: a missing file, a missing key or a value such as 2 turns the page off,
// also when it was on before.
void LoadPageSwitches(const char* programFolder) {
  const CString ini = CString(programFolder) + "vorun.ini";
  const bool present = FileExists(ini);
  const struct {
    bool* flag;
    const char* key;
  } switches[] = {{&g_bMobilePage, "mobile"}, {&g_bStormPage, "storm"}, {&g_b2TpPage, "waste2tp"}, {&g_bTkoPage, "tko"}};
  for (const auto& s : switches) *s.flag = present && GetPrivateProfileInt("PAGES", s.key, 0, ini) == 1;
}

// A second registration for the same id replaces the first, including the built-in makers.
void RegisterWorkspacePage(UINT templateId, WorkspacePageMaker maker) { workspace_page::Makers()[templateId] = maker; }

WorkspacePageMaker FindWorkspacePageMaker(UINT templateId) {
  const auto found = workspace_page::Makers().find(templateId);
  return found == workspace_page::Makers().end() ? nullptr : found->second;
}
