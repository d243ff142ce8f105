#include "inventory/air/dlg_inventory_stat.h"

#include "inventory/air/air_inventory_edits.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/screen_registry.h"

namespace dlg_inventory_stat {

const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_INVENTORY_STAT, "Инвентаризация: СТАЦИОНАРНЫЕ",
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 500, 335, "MS Sans Serif", 8,
    {
        {IDC_INVENTORY_TABS, "SysTabControl32", "", WS_TABSTOP, 0, 2, 500, 333},
    }});

}  // namespace dlg_inventory_stat

BEGIN_MESSAGE_MAP(CDlg_InventoryStat, CDialog)
END_MESSAGE_MAP()

CDlg_InventoryStat::CDlg_InventoryStat(CWnd* parent) : CDialog(IDD_INVENTORY_STAT, parent) {}

CDlg_InventoryStat::~CDlg_InventoryStat() { DestroyWindow(); }

void CDlg_InventoryStat::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_INVENTORY_TABS, m_tabs); }

BOOL CDlg_InventoryStat::OnInitDialog() {
  CDialog::OnInitDialog();
  m_pParent = m_pParentWnd;
  m_years.m_pWindow = this;
  m_tree.m_pWindow = this;
  m_years.Create(IDD_INV_YEARS, this);
  m_tabs.AddPage("Общие", 0, &m_years);
  m_tree.Create(IDD_INV_TREE, this);
  m_tabs.AddPage("Стационарные", 1, &m_tree);
  m_tabs.SelectPage(1);
  FillYearList(FindYear(m_nOpenYear) >= 0 ? m_nOpenYear : 0);
  return TRUE;
}

void CDlg_InventoryStat::FillYearList(int year) {
  m_years.m_list.DeleteAllItems();
  for (size_t k = 0; k < m_inventory.size(); ++k) {
    CString text;
    text.Format("%d", static_cast<int>(m_inventory[k].Y));
    m_years.m_list.InsertItem(static_cast<int>(k), text);
  }
  const int row = YearRowToSelect(m_inventory, year);
  if (row < 0) {
    // The last year is gone: the tree must not keep showing it.
    m_nYear = 0;
    m_tree.m_pYear = nullptr;
    m_tree.RebuildTree();
    return;
  }
  m_years.m_list.SelectItem(row);
}

int CDlg_InventoryStat::FindYear(int year) const { return FindInventoryYear(m_inventory, year); }

void CDlg_InventoryStat::ShowSelectedYear() {
  const int index = FindYear(m_nYear);
  if (index < 0) return;
  m_tree.m_pYear = &m_inventory.at(static_cast<size_t>(index));
  m_tree.RebuildTree();
}

void CDlg_InventoryStat::OnCancel() {
  if (!m_bDataChanged) {
    EndDialog(IDCANCEL);
    return;
  }
  switch (AfxMessageBox("Данные изменены.\n\nСохранить изменения?", MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES: OnOK(); break;
    case IDNO: EndDialog(IDCANCEL); break;
    default: break;
  }
}

// Enter and Escape go past the dialog's keyboard handling: they never close the window
// nor press its default button.
BOOL CDlg_InventoryStat::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE)) return FALSE;
  return CDialog::PreTranslateMessage(msg);
}

namespace dlg_inventory_stat_screen {

AirInvSubst ExampleSubstance(int32_t code, const char* name, double g, double m) {
  AirInvSubst s;
  s.I = code;
  s.N = name;
  s.G1 = g;
  s.G2 = g * 0.8;
  s.G3 = g * 0.6;
  s.G4 = g * 0.9;
  s.M1 = m;
  s.M2 = m;
  s.M3 = m * 0.5;
  s.M4 = m;
  return s;
}

// Two years; the later one has a boiler house with a hand-entered process.
std::vector<AirInventoryYear> ExampleInventory() {
  AirInventoryYear first = NewInventoryYear(2023);
  AirInventoryYear year = NewInventoryYear(2024);
  AirInvCeh& ceh = year.CEH_v[0];
  ceh.N = "Котельная";
  AirInvVbr& vbr = ceh.UCH_v[0].VBR_v[0];
  vbr.N = "Дымовая труба";
  vbr.T = 0;
  vbr.K = 1;
  vbr.H = 25;
  vbr.D = 0.8;
  vbr.W = 2.5;
  vbr.V = SourceSpeed(vbr);
  vbr.TC = 120;
  vbr.R = 1;
  AirInvVid& vid = vbr.VID_v[0];
  vid.N = "Котел ДКВР-10";
  vid.TXT = "Данные по результатам замеров 2024 года.";
  vid.E_v = {ExampleSubstance(301, "Азота диоксид", 0.125, 0.85), ExampleSubstance(337, "Углерода оксид", 0.41, 2.3)};
  AirInvVid second = vid;
  second.I = 2;
  second.N = "Котел резервный";
  second.E_v = {ExampleSubstance(301, "Азота диоксид", 0.05, 0.2)};
  vbr.VID_v.push_back(second);
  AirInvCeh shop = NewInventoryYear(2024).CEH_v[0];
  shop.I = 2;
  shop.N = "Механический цех";
  year.CEH_v.push_back(shop);
  return {first, year};
}

void TakeYears(ScreenShot& shot) {
  CDlg_InventoryStat window;
  window.m_inventory = ExampleInventory();
  window.m_bPaymentAllowed = 1;
  shot.TakeModal(window, [](CDialog& dialog) { static_cast<CDlg_InventoryStat&>(dialog).m_tabs.SelectPage(0); });
}

// The tree with a node of the year selected; a process chosen in the tree that has the
// keyboard.
void TakeTreeAt(ScreenShot& shot, int kind) {
  CDlg_InventoryStat window;
  window.m_inventory = ExampleInventory();
  window.m_bPaymentAllowed = 1;
  shot.TakeModal(window, [kind](CDialog& dialog) {
    CDlg_InvTree& tree = static_cast<CDlg_InventoryStat&>(dialog).m_tree;
    const uint32_t handle = kind == kInvProcess ? tree.m_pYear->handle_VID(1, 1) : tree.m_pYear->handle_VBR(1, 1, 1);
    tree.m_tree.SelectItem(tree.ItemOfHandle(handle));
    if (kind == kInvProcess) tree.m_tree.SetFocus();
  });
}

}  // namespace dlg_inventory_stat_screen

REGISTER_SCREEN("inv_stat_years", dlg_inventory_stat_screen::TakeYears);
REGISTER_SCREEN("inv_stat_tree", [](ScreenShot& shot) { dlg_inventory_stat_screen::TakeTreeAt(shot, kInvProcess); });
REGISTER_SCREEN("inv_source_page", [](ScreenShot& shot) { dlg_inventory_stat_screen::TakeTreeAt(shot, kInvSource); });
