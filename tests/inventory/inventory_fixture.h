#pragma once
// What the inventory window tests share: small inventories and a run of the window.

#include <functional>
#include <vector>

#include "inventory/air/dlg_inventory_stat.h"
#include "office/word_disp.h"
#include "platform/text/cp1251.h"
#include "platform/win/test_driver.h"
#include "test_support.h"

// A substance of a process with its quarterly values.
AirInvSubst Substance(int32_t code, std::vector<double> g, std::vector<double> m);
// A year whose workshops have the numbers given, each with the skeleton's one site,
// source and process below it.
AirInventoryYear YearWithWorkshops(int16_t year, std::vector<int32_t> workshops);

struct InventoryRun {
  int result = 0;
  std::vector<AirInventoryYear> inventory;
  uint8_t changed = 0;
};

// Runs the window modally on the inventory; act works on it while it is shown and the
// window ends with IDCANCEL afterwards when act left it open.
InventoryRun RunInventory(WinTestDriver& driver, std::vector<AirInventoryYear> inventory, bool payment,
                          const std::function<void(CDlg_InventoryStat&)>& act);

// Selects the tree item of the node with the handle (from the year's handle_ operations).
void SelectNode(CDlg_InvTree& tree, uint32_t handle);
// The texts of a grid column, row by row.
std::vector<CString> GridColumn(CDlg_InvTree& tree, int column);

// Runs the window on a year whose only process is `process`, selects it, lets the tree
// make the page of `method` (choosing the module when the process names none) and hands
// the page to act.
template <typename Page>
InventoryRun RunOnMethodPage(WinTestDriver& driver, int method, AirInvVid process,
                             const std::function<void(CDlg_InvTree&, Page&)>& act) {
  AirInventoryYear year = NewInventoryYear(2024);
  process.kind = kInvProcess;
  process.I = 1;
  year.CEH_v[0].UCH_v[0].VBR_v[0].VID_v[0] = process;
  return RunInventory(driver, {year}, false, [&](CDlg_InventoryStat& window) {
    CDlg_InvTree& tree = window.m_tree;
    SelectNode(tree, tree.m_pYear->handle_VID(1, 1));
    if (tree.m_pYear->CEH_v[0].UCH_v[0].VBR_v[0].VID_v[0].IM == 0)
      WinTestDriver::Choose(&tree, IDC_TREE_MODULE, method);
    auto* page = dynamic_cast<Page*>(tree.ActiveModulePage());
    ASSERT_NE(page, nullptr);
    act(tree, *page);
  });
}
// The process of such a run as the window handed it back.
inline AirInvVid& RunProcess(InventoryRun& run) { return run.inventory[0].CEH_v[0].UCH_v[0].VBR_v[0].VID_v[0]; }
inline bool IsShown(CWnd* page, int id) { return page->GetDlgItem(id)->IsWindowVisible(); }

// The row has the code and, within a relative 1e-9, the quarterly g/s and t.
void ExpectSubstanceRow(const AirInvSubst& row, int32_t code, std::vector<double> g, std::vector<double> m);

// A Word range that keeps what is inserted after it; a paragraph mark reads "¶".
struct RecordingRange : IDispatch {
  std::vector<std::string> inserted;
  uint32_t AddRef() override { return 1; }
  uint32_t Release() override { return 1; }
  HRESULT GetIDsOfNames(const char16_t* const*, uint32_t, DISPID*) override { return E_FAIL; }
  HRESULT Invoke(DISPID, WORD, DISPPARAMS* params, VARIANT* result, EXCEPINFO*) override {
    if (params && params->cArgs > 0 && params->rgvarg[0].vt == VT_BSTR)
      inserted.push_back(cp1251::FromUtf16(params->rgvarg[0].bstrVal));
    else
      inserted.push_back("¶");
    if (result) result->vt = VT_EMPTY;
    return S_OK;
  }
};
