/*
 * Builds small inventories and runs the inventory window on them for the tests. YearWithWorkshops
 * multiplies the skeleton workshop of a new year, and RunInventory passes such years to the
 * window, lets the test's callback act while it is shown and copies the state out after the modal
 * loop. The remaining helpers build and compare substance rows, select tree nodes and read the
 * grid.
 */
#include "inventory_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

AirInvSubst Substance(int32_t code, std::vector<double> g, std::vector<double> m) {
  AirInvSubst s;
  s.I = code;
  // Short lists are padded with zeros: g = {1} gives G1 = 1 and G2 to G4 = 0.
  g.resize(4);
  m.resize(4);
  s.G1 = g[0], s.G2 = g[1], s.G3 = g[2], s.G4 = g[3];
  s.M1 = m[0], s.M2 = m[1], s.M3 = m[2], s.M4 = m[3];
  return s;
}

AirInventoryYear YearWithWorkshops(int16_t year, std::vector<int32_t> workshops) {
  AirInventoryYear entry = NewInventoryYear(year);
  // A copy, since clear() destroys the element it came from.
  const AirInvCeh skeleton = entry.CEH_v[0];
  entry.CEH_v.clear();
  for (int32_t number : workshops) {
    entry.CEH_v.push_back(skeleton);
    entry.CEH_v.back().I = number;
  }
  return entry;
}

InventoryRun RunInventory(WinTestDriver& driver, std::vector<AirInventoryYear> inventory, bool payment,
                          const std::function<void(CDlg_InventoryStat&)>& act) {
  CDlg_InventoryStat window;
  window.m_inventory = std::move(inventory);
  window.m_bPaymentAllowed = payment ? 1 : 0;
  // Registered before DoModal, which does not return until the window ends.
  driver.OnModal(IDD_INVENTORY_STAT, [&act](CDialog& dialog) {
    auto& shown = static_cast<CDlg_InventoryStat&>(dialog);
    act(shown);
    if (IsWindow(&shown) && !shown.IsEnded()) shown.EndDialog(IDCANCEL);
  });
  InventoryRun run;
  run.result = static_cast<int>(window.DoModal());
  run.inventory = window.m_inventory;
  run.changed = window.m_bDataChanged;
  return run;
}

void SelectNode(CDlg_InvTree& tree, uint32_t handle) {
  WinTestDriver::ClickTreeItem(&tree, IDC_TREE_TREE, tree.ItemOfHandle(handle));
}

std::vector<CString> GridColumn(CDlg_InvTree& tree, int column) {
  std::vector<CString> texts;
  for (int row = 0; row < tree.m_grid.GetItemCount(); ++row) texts.push_back(tree.m_grid.GetItemText(row, column));
  return texts;
}

void ExpectSubstanceRow(const AirInvSubst& row, int32_t code, std::vector<double> g, std::vector<double> m) {
  SCOPED_TRACE(code);
  EXPECT_EQ(row.I, code);
  const double gs[] = {row.G1, row.G2, row.G3, row.G4};
  const double ms[] = {row.M1, row.M2, row.M3, row.M4};
  for (size_t q = 0; q < 4; ++q) {
    // The tolerance is relative, so an expected 0 must be matched exactly.
    EXPECT_NEAR(gs[q], g.at(q), std::fabs(g.at(q)) * 1e-9) << "G" << q + 1;
    EXPECT_NEAR(ms[q], m.at(q), std::fabs(m.at(q)) * 1e-9) << "M" << q + 1;
  }
}
