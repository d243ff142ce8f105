/*
 * Plugs the storm-water dialogs into the workspace's page registry, the card's function slot and
 * the concentration-editor hook. InstallStormWindows has to run before those places can open them.
 */
#include "inventory/stormwater/windows/storm_windows.h"

#include "inventory/stormwater/windows/dlg_livn_inventory.h"
#include "inventory/stormwater/windows/livn_dlg.h"
#include "inventory/stormwater/windows/livn_konc_dlg.h"
#include "refbooks/pages/sprav_livn_dlg.h"
#include "workspace/card_windows.h"
#include "workspace/workspace_page.h"

void InstallStormWindows() {
  RegisterWorkspacePage(IDD_PAGE_STORM, MakeLivnPage);
  // The card only edits the list: no "Расчет платы".
  g_CardWindows.stormInventory = [](CWnd* parent, std::vector<StormCatchment>& catchments) {
    // The card sees a change only when the dialog ends with IDOK and has also raised this flag.
    uint8_t changed = 0;
    return RunLivnInventory(parent, catchments, false, &changed, nullptr) == IDOK && changed != 0;
  };
  SetLivnKoncEditor(EditLivnKonc);
}
