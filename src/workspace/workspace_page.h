#pragma once
// WorkspacePage: what the main window asks of every page of the open site's workspace.
// The pages edit g_CurEnterpriseFile and its current period only; they set
// g_bDataChanged on every stored edit, never clear it, and save only through the main
// window. No page talks to another page except through the main window.

#include <memory>

#include "platform/base_types.h"

class CWnd;
struct CRect;

class WorkspacePage {
 public:
  virtual ~WorkspacePage() = default;

  // The page's child dialog, made by its maker as a child of the main window.
  virtual CWnd* PageWindow() = 0;
  // Shows the open site and its current period again. A refresh keeps g_bDataChanged
  // as it was, also when it recalculates.
  virtual void RefreshPage() {}
  // 1 makes the page read-only, 0 editable.
  virtual void LockPage(int /*lock*/) {}
  // The controls bound to the user's role: the section buttons of the general page
  // (edit) and the lock and export boxes of the periods page (lockBoxes).
  virtual void EnableRoleControls(bool /*edit*/, bool /*lockBoxes*/) {}
  // Fits the page's grids to the area, in the tab control's client coordinates.
  virtual void FitPage(const CRect& /*area*/) {}
  // Ends the in-place editing of the page's grids, keeping what was typed.
  virtual void EndGridEditing() {}
  // Drops whatever the page holds of the current period or the open site, before the
  // site is closed or the period list changes under it.
  virtual void ForgetPeriod() {}
  // Recalculates every row of the page's section and shows the new totals, when the
  // page has a current period; the periods page asks for it after its operations.
  virtual void RecalcRows() {}
  // The periods page has just made a new period, which is now the current one.
  virtual void PeriodCreated() {}
};

// The main window's tab control of the pages at the size the window opens with, in
// dialog units: the smallest the pages are shown at, and the size of their screens.
inline constexpr int kPageTabWidth = 600, kPageTabHeight = 313;
// The pages' area in the tab control's client rectangle: below the tabs, inside a margin.
CRect PageAreaOfTab(const CRect& client);

// Makes a page with its window created as a child of the parent, or null.
using WorkspacePageMaker = std::unique_ptr<WorkspacePage> (*)(CWnd* parent);

// The pages of the workspace, by template id, in tab order.
enum : UINT {
  IDD_PAGE_PERIODS = 136, IDD_PAGE_GENERAL = 129, IDD_PAGE_STATIONARY = 130, IDD_PAGE_MOBILE = 131,
  IDD_PAGE_DISCHARGE = 132, IDD_PAGE_WASTE = 133, IDD_PAGE_STORM = 206, IDD_PAGE_WASTE_2TP = 376,
  IDD_PAGE_TKO = 383,
};

// One page of the workspace and what the protocol does with it.
struct WorkspacePageEntry {
  UINT templateId;
  const char* title;
  const bool* enabled;  // the page's switch; null for the pages that are always built
  bool refreshed;       // refreshed by the main window's page update
  bool locked;          // takes the read-only rule
  bool fitted;          // fitted to the tab area and has grids to end editing in
};

// The nine pages in tab order; the four optional ones only while their switch is on.
const WorkspacePageEntry* WorkspacePageTable(int* count);
// The order in which the read-only rule reaches the pages.
const UINT* WorkspaceLockOrder(int* count);

// The switches of the optional pages, off unless the [PAGES] section of vorun.ini in
// the program folder turns them on (mobile, storm, waste2tp, tko = 1).
extern bool g_bMobilePage, g_bStormPage, g_b2TpPage, g_bTkoPage;
void LoadPageSwitches(const char* programFolder);

// The page issues register their makers; a page without a maker is not built.
void RegisterWorkspacePage(UINT templateId, WorkspacePageMaker maker);
WorkspacePageMaker FindWorkspacePageMaker(UINT templateId);
