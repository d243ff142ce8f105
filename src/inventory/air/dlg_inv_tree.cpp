/*
 * Drives the inventory window's main page: the node tree on the left and, on the right, the
 * substance grid with the page of the selected node. RebuildTree makes the items from the year's
 * nested vectors, and selecting an item leads through OnTreeSelChanged to a fixed page or to a
 * newly made calculation module page. Items hold raw pointers into those vectors, so an insertion
 * or deletion has to be followed by RebuildTree before the items are used again. m_bQuiet silences
 * selection messages while the tree is being changed. Edits are reported to the owning window
 * through MarkChanged.
 */
#include "inventory/air/dlg_inv_tree.h"

#include <cstdlib>

#include "common/number_format.h"
#include "inventory/air/dlg_inv_node_props.h"
#include "inventory/air/dlg_inventory_stat.h"
#include "inventory/air/dlg_substance_emission.h"
#include "model/orderings.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "ui/command_button.h"

namespace dlg_inv_tree {

const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
const DWORD kRadio = BS_AUTORADIOBUTTON;

const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_INV_TREE, "", WS_CHILD | DS_SETFONT, 0, 0, 493, 317, "MS Sans Serif", 8,
    {
        {IDC_TREE_TITLE, "STATIC", "", SS_LEFT | SS_CENTERIMAGE, 0, 1, 206, 13},
        {IDC_TREE_ADD_WORKSHOP, "BUTTON", "!", kButton, 0, 16, 20, 14},
        {IDC_TREE_ADD_CHILD, "BUTTON", "+", kButton, 62, 16, 20, 14},
        {IDC_TREE_PROPERTIES, "BUTTON", "P", kButton, 124, 16, 20, 14},
        {IDC_TREE_DELETE, "BUTTON", "-", kButton, 186, 16, 20, 14},
        {IDC_TREE_TREE, "SysTreeView32", "",
         TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 0, 32, 206,
         249},
        {IDC_TREE_HEADER, "STATIC", "", SS_LEFT | SS_CENTERIMAGE, 208, 1, 285, 13},
        {IDC_TREE_MODULE_LABEL, "STATIC", "Модуль", SS_LEFT, 208, 19, 30, 8},
        {IDC_TREE_MODULE, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 240, 17, 253, 264},
        {IDC_TREE_GRID, "SysListView32", "",
         LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP, 208, 32, 285,
         89},
        {IDC_TREE_AREA, "STATIC", "", SS_LEFT, 208, 125, 285, 191, 0, true},
        {IDC_TREE_YEAR, "BUTTON", "Год", kRadio | WS_GROUP, 0, 285, 28, 10},
        {IDC_TREE_Q1, "BUTTON", "I", kRadio, 64, 285, 22, 10},
        {IDC_TREE_Q2, "BUTTON", "II", kRadio, 88, 285, 22, 10},
        {IDC_TREE_Q3, "BUTTON", "III", kRadio, 112, 285, 22, 10},
        {IDC_TREE_Q4, "BUTTON", "IV", kRadio, 136, 285, 24, 10},
        {-1, "STATIC", "квартал:", SS_LEFT, 30, 286, 32, 8},
        {IDC_TREE_REPORT, "BUTTON", "Отчет", kButton, 163, 283, 43, 14, 0, true},
        {IDC_TREE_CLOSE, "BUTTON", "Закрыть", kButton, 0, 302, 60, 14},
        {IDC_TREE_PAYMENT, "BUTTON", "Расчет платы", kButton, 75, 302, 65, 14, 0, true},
    }});

struct GridColumn {
  const char* title;
  int width;
};
// The order is fixed by FillSubstanceGrid, which writes by column number. Column 0 has width 0: it
// carries the row's index in the substance list unseen, and OnGridSelect reads it back.
const GridColumn kGridColumns[] = {{"*", 0},          {"#", 22},          {"Код", 38},         {"Наименование", 220},
                                   {"G, г/с", 70},    {"M, т/г", 70},     {"I   кв, т", 70},   {"II  кв, т", 70},
                                   {"III кв, т", 70}, {"IV  кв, т", 70}};

void SetUpLabel(LinkLabel& label) {
  label.SetFaceName("System", RUSSIAN_CHARSET).SetPointSize(12);
  label.SetBackground(RGB(100, 150, 240), RGB(0, 60, 150), TRUE);
}

}  // namespace dlg_inv_tree

BEGIN_MESSAGE_MAP(CDlg_InvTree, CChildPageDlg)
  ON_NOTIFY(TVN_SELCHANGED, IDC_TREE_TREE, &CDlg_InvTree::OnTreeSelChanged)
  ON_NOTIFY(SLN_SELECT, IDC_TREE_GRID, &CDlg_InvTree::OnGridSelect)
  ON_CBN_SELCHANGE(IDC_TREE_MODULE, &CDlg_InvTree::OnSelModule)
  ON_BN_CLICKED(IDC_TREE_ADD_WORKSHOP, &CDlg_InvTree::OnBtnAddWorkshop)
  ON_BN_CLICKED(IDC_TREE_ADD_CHILD, &CDlg_InvTree::OnBtnAddChild)
  ON_BN_CLICKED(IDC_TREE_PROPERTIES, &CDlg_InvTree::OnBtnProperties)
  ON_BN_CLICKED(IDC_TREE_DELETE, &CDlg_InvTree::OnBtnDelete)
  ON_BN_CLICKED(IDC_TREE_REPORT, &CDlg_InvTree::OnBtnReport)
  ON_BN_CLICKED(IDC_TREE_PAYMENT, &CDlg_InvTree::OnBtnPayment)
  ON_BN_CLICKED(IDC_TREE_CLOSE, &CDlg_InvTree::OnBtnClose)
  ON_MESSAGE(WM_INV_PROCESS_CHANGED, &CDlg_InvTree::OnProcessChanged)
  ON_MESSAGE(WM_INV_NODE_CHANGED, &CDlg_InvTree::OnNodeChanged)
END_MESSAGE_MAP()

CDlg_InvTree::CDlg_InvTree() : CChildPageDlg(IDD_INV_TREE, nullptr) {}

// The module page is a child window of this dialog, so it is taken down while the dialog's members
// still exist.
CDlg_InvTree::~CDlg_InvTree() { DestroyModulePage(); }

void CDlg_InvTree::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_TREE_TREE, m_tree);
  DDX_Control(dx, IDC_TREE_GRID, m_grid);
  DDX_Control(dx, IDC_TREE_MODULE, m_module);
  DDX_Control(dx, IDC_TREE_MODULE_LABEL, m_moduleLabel);
  DDX_Control(dx, IDC_TREE_TITLE, m_title);
  DDX_Control(dx, IDC_TREE_HEADER, m_header);
  DDX_Control(dx, IDC_TREE_AREA, m_frame);
  DDX_Control(dx, IDC_TREE_ADD_WORKSHOP, m_btnAddWorkshop);
  DDX_Control(dx, IDC_TREE_ADD_CHILD, m_btnAddChild);
  DDX_Control(dx, IDC_TREE_PROPERTIES, m_btnProperties);
  DDX_Control(dx, IDC_TREE_DELETE, m_btnDelete);
  DDX_Control(dx, IDC_TREE_REPORT, m_btnReport);
  DDX_Control(dx, IDC_TREE_PAYMENT, m_btnPayment);
  DDX_Control(dx, IDC_TREE_CLOSE, m_btnClose);
}

BOOL CDlg_InvTree::OnInitDialog() {
  using namespace dlg_inv_tree;
  CChildPageDlg::OnInitDialog();
  int column = 0;
  for (const GridColumn& c : kGridColumns) m_grid.InsertColumn(column++, c.title, LVCFMT_LEFT, c.width);
  m_grid.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_ONECLICKACTIVATE | LVS_EX_FLATSB |
                          LVS_EX_UNDERLINEHOT);
  m_btnClose.SetStyle(CThemeButton::stylePush);
  m_btnClose.SetLook(CThemeButton::lookCentred);
  m_btnClose.SetBitmap(205, RGB(255, 255, 255));

  // The static control is a placeholder for the page area. Its rectangle is converted from screen
  // to client coordinates once and then used to place every page.
  m_frame.GetWindowRect(&m_moduleArea);
  ScreenToClient(&m_moduleArea);
  // These three pages are created once and then just shown or hidden, whereas a module page is
  // created anew for each process shown.
  for (CChildPageDlg* page : std::initializer_list<CChildPageDlg*>{&m_workshopPage, &m_sitePage, &m_sourcePage}) {
    page->Create(page->GetTemplateId(), this);
    page->SetWindowPos(&m_frame, m_moduleArea.left, m_moduleArea.top, m_moduleArea.Width(), m_moduleArea.Height(),
                       SWP_HIDEWINDOW);
  }
  m_tree.DeleteAllItems();
  m_modules = BuildModuleList();
  // List row and index in m_modules must agree, because OpenModulePage selects by index and
  // OnSelModule reads the index back. The combo box therefore has no sorting style.
  for (const CalcPageParams& module : m_modules) {
    CString text;
    text.Format("%d. %s", module.method, module.name.GetString());
    m_module.AddString(text);
  }
  m_module.SetCurSel(0);

  struct Look {
    CThemeButton* button;
    UINT bitmap;
    COLORREF transparent;
  };
  for (const Look& look : {Look{&m_btnAddWorkshop, 198, RGB(255, 0, 0)}, Look{&m_btnAddChild, 200, RGB(255, 0, 0)},
                           Look{&m_btnProperties, 199, RGB(255, 255, 255)}, Look{&m_btnDelete, 169, RGB(192, 192, 192)},
                           Look{&m_btnReport, 194, RGB(255, 0, 0)}, Look{&m_btnPayment, 170, RGB(192, 192, 192)}}) {
    look.button->SetStyle(CThemeButton::styleFlat);
    look.button->SetLook(look.button == &m_btnReport || look.button == &m_btnPayment ? CThemeButton::lookCentred
                                                                                      : CThemeButton::lookBitmap);
    look.button->SetBitmap(look.bitmap, look.transparent);
  }
  ShowCommandButton(m_btnReport);
  m_btnPayment.ShowWindow(m_pWindow && m_pWindow->m_bPaymentAllowed ? SW_SHOW : SW_HIDE);
  SetUpLabel(m_title);
  SetUpLabel(m_header);
  m_images.Create(178, 16, 1, RGB(255, 0, 0));
  m_tree.SetImageList(&m_images, TVSIL_NORMAL);
  m_moduleLabel.ShowWindow(SW_HIDE);
  m_module.ShowWindow(SW_HIDE);
  // The whole year is the initial report period.
  CheckRadioButton(IDC_TREE_YEAR, IDC_TREE_Q4, IDC_TREE_YEAR);
  // Comes last because it selects the first workshop, which at once shows a page and fills the
  // grid; the pages, the module list and the grid columns must be ready by then.
  RebuildTree();
  return TRUE;
}

void CDlg_InvTree::MarkChanged() {
  if (m_pWindow) m_pWindow->m_bDataChanged = 1;
}

HTREEITEM CDlg_InvTree::InsertNode(_SPR_ITEM& node, HTREEITEM parent, int image) {
  // Images come in pairs, normal and selected: workshops use 0 and 1, sites 2 and 3, sources 4 and
  // 5, processes 6 and 7.
  HTREEITEM item = m_tree.InsertItem(NodeItemText(node), image, image + 1, parent);
  // The address of the node inside its vector. Adding to, sorting or erasing from that vector can
  // move nodes and leave this pointer stale until the tree is rebuilt.
  m_tree.SetItemData(item, reinterpret_cast<DWORD_PTR>(&node));
  m_items.push_back(item);
  // The handle is the item's position in m_items plus 1, so 0 can mean "no item". In a year with
  // one node per level the workshop gets 1, the site 2, the source 3 and the process 4.
  node.hItem = static_cast<uint32_t>(m_items.size());
  return item;
}

bool CDlg_InvTree::RebuildTree() {
  // The page shown belongs to a node of the old tree.
  HideNodePage(m_nKindShown);
  m_nKindShown = 0;
  // Deleting items can move the selection and send TVN_SELCHANGED. At this point the old items may
  // point at nodes that have moved or gone, so the handler must not follow them.
  m_bQuiet = true;
  m_tree.DeleteAllItems();
  m_items.clear();
  m_header.SetWindowText("");
  FillSubstanceGrid(nullptr, 0);
  // Without a year the tree, the grid and both headings are left empty, and the quiet flag has to
  // be lifted on this way out too.
  if (!m_pYear) {
    m_bQuiet = false;
    m_title.SetWindowText("");
    return false;
  }
  SetYearTitle();
  for (AirInvCeh& ceh : m_pYear->CEH_v) {
    HTREEITEM cehItem = InsertNode(ceh, TVI_ROOT, 0);
    m_tree.SetItemState(cehItem, TVIS_BOLD, TVIS_BOLD);
    for (AirInvUch& uch : ceh.UCH_v) {
      HTREEITEM uchItem = InsertNode(uch, cehItem, 2);
      for (AirInvVbr& vbr : uch.VBR_v) {
        HTREEITEM vbrItem = InsertNode(vbr, uchItem, 4);
        for (AirInvVid& vid : vbr.VID_v) InsertNode(vid, vbrItem, 6);
        // An item can be expanded only once it has children, so each level is expanded after its
        // inner loop.
        m_tree.Expand(vbrItem, TVE_EXPAND);
      }
      m_tree.Expand(uchItem, TVE_EXPAND);
    }
    m_tree.Expand(cehItem, TVE_EXPAND);
  }
  // With the selection cleared, selecting the root below is a real change and sends the message
  // that opens its page. It also has to wait until the quiet flag is off, or the handler would
  // ignore it.
  m_tree.SelectItem(nullptr);
  m_bQuiet = false;
  if (!m_pYear->CEH_v.empty()) m_tree.SelectItem(m_tree.GetRootItem());
  return true;
}

void CDlg_InvTree::SetYearTitle() {
  CString text;
  text.Format("Инвентаризация: %d год", m_pWindow ? static_cast<int>(m_pWindow->m_nYear) : 0);
  m_title.SetWindowText(text);
}

void CDlg_InvTree::SetNodeHeader(int kind, int32_t number) { m_header.SetWindowText(NodeHeaderText(kind, number)); }

HTREEITEM CDlg_InvTree::ItemOfHandle(uint32_t handle) const {
  // Handles start at 1; 0 or a number beyond the list gives null, and SelectHandle then leaves the
  // selection as it is.
  return handle >= 1 && handle <= m_items.size() ? m_items[handle - 1] : nullptr;
}

void CDlg_InvTree::SelectHandle(uint32_t handle) {
  if (HTREEITEM item = ItemOfHandle(handle)) m_tree.SelectItem(item);
}

_SPR_ITEM* CDlg_InvTree::NodeOf(HTREEITEM item) const {
  return item ? reinterpret_cast<_SPR_ITEM*>(m_tree.GetItemData(item)) : nullptr;
}

InvNodePath CDlg_InvTree::PathOf(HTREEITEM item) const {
  InvNodePath path;
  // Climbs from the item to its root and files each node by its kind. For a source this sets vbr,
  // uch and ceh and leaves vid null.
  for (; item; item = m_tree.GetParentItem(item)) {
    _SPR_ITEM* node = NodeOf(item);
    if (!node) break;
    switch (node->kind) {
      case kInvWorkshop: path.ceh = static_cast<AirInvCeh*>(node); break;
      case kInvSite: path.uch = static_cast<AirInvUch*>(node); break;
      case kInvSource: path.vbr = static_cast<AirInvVbr*>(node); break;
      case kInvProcess: path.vid = static_cast<AirInvVid*>(node); break;
      default: break;
    }
  }
  return path;
}

void CDlg_InvTree::OnTreeSelChanged(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* change = reinterpret_cast<const NMTREEVIEW*>(header);
  // While the tree is quiet the item is not looked at, since its pointer may be stale. A cleared
  // selection has a null item and ends at the next line as well.
  _SPR_ITEM* node = m_bQuiet ? nullptr : NodeOf(change->itemNew.hItem);
  if (!m_pYear || !node) return;
  if (node->kind == kInvProcess) {
    // false means that the process is merely being shown, so its stored inputs are not replaced by
    // the module's defaults.
    ShowProcessNode(static_cast<AirInvVid*>(node), false);
    return;
  }
  if (node->kind < kInvWorkshop || node->kind > kInvSource) return;
  HideNodePage(m_nKindShown);
  m_nKindShown = node->kind;
  SetNodeHeader(node->kind, node->I);
  if (node->kind == kInvWorkshop) m_workshopPage.ShowWindow(SW_SHOW);
  if (node->kind == kInvSite) m_sitePage.ShowWindow(SW_SHOW);
  if (node->kind == kInvSource) {
    m_sourcePage.ShowWindow(SW_SHOW);
    // The page edits this node in place, so the pointer has to be set again at each selection,
    // before SetSource reads it.
    m_sourcePage.m_pSource = static_cast<AirInvVbr*>(node);
    m_sourcePage.m_hTree = this;
    m_sourcePage.SetSource();
  }
  FillSubstanceGrid(node, 0);
}

void CDlg_InvTree::ShowProcessNode(AirInvVid* process, bool justChosen) {
  // Also needed when the same process is shown again after a change of method: the old module's
  // page must be gone before the new one is opened.
  HideNodePage(m_nKindShown);
  m_nKindShown = kInvProcess;
  m_nMethodShown = process->IM;
  SetNodeHeader(kInvProcess, process->I);
  // Opened before the grid is filled, because OnGridSelect finds the page through the active entry
  // of the module list.
  OpenModulePage(process, justChosen);
  FillSubstanceGrid(process, 0);
}

void CDlg_InvTree::HideNodePage(int kind) {
  switch (kind) {
    case kInvWorkshop: m_workshopPage.ShowWindow(SW_HIDE); break;
    case kInvSite: m_sitePage.ShowWindow(SW_HIDE); break;
    case kInvSource: m_sourcePage.ShowWindow(SW_HIDE); break;
    case kInvProcess:
      // A process page is destroyed rather than hidden, as the next process may need a page of
      // another class.
      DestroyModulePage();
      m_module.ShowWindow(SW_HIDE);
      m_moduleLabel.ShowWindow(SW_HIDE);
      break;
    default: break;
  }
}

void CDlg_InvTree::DestroyModulePage() {
  for (CalcPageParams& module : m_modules) {
    // The list holds plain pointers to the page, so they are cleared before the object they point
    // to is deleted.
    module.active = 0;
    module.page = nullptr;
  }
  // The window goes first, while the object that handles its messages is still alive.
  if (m_modulePage && m_modulePage->GetSafeHwnd()) m_modulePage->DestroyWindow();
  m_modulePage.reset();
}

int CDlg_InvTree::FindModule(int32_t method) const {
  for (size_t k = 0; k < m_modules.size(); ++k)
    if (m_modules[k].method == method) return static_cast<int>(k);
  return -1;
}

int CDlg_InvTree::FindActiveModule() const {
  // At most one entry is active, because DestroyModulePage clears them all before another page is
  // opened.
  for (size_t k = 0; k < m_modules.size(); ++k)
    if (m_modules[k].active) return static_cast<int>(k);
  return -1;
}

CalcModulePage* CDlg_InvTree::ActiveModulePage() const {
  const int active = FindActiveModule();
  return active < 0 ? nullptr : m_modules.at(static_cast<size_t>(active)).page;
}

void CDlg_InvTree::OpenModulePage(AirInvVid* process, bool justChosen) {
  m_moduleLabel.ShowWindow(SW_SHOW);
  m_module.ShowWindow(SW_SHOW);
  // A method number without a module ends in a message. The label and the list are visible by
  // then, so another module can still be chosen for the process.
  const int index = FindModule(process->IM);
  if (index < 0) {
    AfxMessageBox("Необходимый расчетный модуль отсутствует!", MB_OK | MB_ICONWARNING);
    return;
  }
  m_module.SetCurSel(index);
  // Null when the module is in the table but has no registered maker; no entry is then marked
  // active.
  m_modulePage = MakeCalcModulePage(process->IM);
  if (!m_modulePage) return;
  CalcPageParams& entry = m_modules.at(static_cast<size_t>(index));
  entry.page = m_modulePage.get();
  entry.active = 1;
  // Owner and process are set before Create, so they are already there when the page's
  // initialization runs.
  m_modulePage->m_params.owner = this;
  m_modulePage->m_params.process = process;
  m_modulePage->Create(m_modulePage->GetTemplateId(), this);
  m_modulePage->SetWindowPos(&m_frame, m_moduleArea.left, m_moduleArea.top, m_moduleArea.Width(),
                             m_moduleArea.Height(), SWP_HIDEWINDOW);
  // The choice lists have to be loaded before ShowProcess can select from them. Hand entry, method
  // 0, has neither step.
  if (process->IM != 0) {
    m_modulePage->InitLists();
    m_modulePage->ShowProcess(justChosen);
  }
  // Shown only now, so the page appears already filled.
  m_modulePage->ShowWindow(SW_SHOW);
}

void CDlg_InvTree::FillSubstanceGrid(const _SPR_ITEM* node, int row) {
  // Rows are removed even when there is no node, so a null node is the way to empty the grid.
  m_grid.DeleteAllItems();
  if (!node) return;
  const std::vector<AirInvSubst> rows = NodeSubstances(*node);
  for (size_t k = 0; k < rows.size(); ++k) {
    const AirInvSubst& s = rows[k];
    const int i = static_cast<int>(k);
    CString text;
    // Column 0 keeps the zero-based index for OnGridSelect and column 1 shows the number the user
    // sees: the first substance has "0" and "1".
    text.Format("%d", i);
    m_grid.InsertItem(i, text);
    text.Format("%d", i + 1);
    m_grid.SetItemText(i, 1, text);
    text.Format("%ld", static_cast<long>(s.I));
    m_grid.SetItemText(i, 2, text);
    m_grid.SetItemText(i, 3, s.display_name());
    m_grid.SetItemText(i, 4, FormatNumber(s.max_G()));
    m_grid.SetItemText(i, 5, FormatMass(s.sum_M()));
    const double quarters[] = {s.M1, s.M2, s.M3, s.M4};
    // The four quarters go into columns 6 to 9.
    for (int q = 0; q < 4; ++q) m_grid.SetItemText(i, 6 + q, FormatMass(quarters[q]));
  }
  m_grid.SelectItem(row);
}

void CDlg_InvTree::OnGridSelect(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* notify = reinterpret_cast<const SelListNotify*>(header);
  const int active = FindActiveModule();
  // Only the hand-entry page follows the selected row; the other modules' substances are results
  // of a calculation.
  if (active < 0 || m_modules.at(static_cast<size_t>(active)).method != 0) return;
  // The cast is checked because another maker may be registered for method 0, whose page need not
  // be of this class.
  auto* page = dynamic_cast<CDlg_SubstanceEmission*>(m_modules.at(static_cast<size_t>(active)).page);
  if (!page || notify->newRow < 0 || notify->newRow >= m_grid.GetItemCount()) return;
  // The index comes from the hidden first column, so it names the substance in the list rather
  // than the place in the grid.
  page->m_nRow = std::atoi(m_grid.GetItemText(notify->newRow, 0));
  page->ShowRow();
}

void CDlg_InvTree::OnSelModule() {
  // Reacts to the user's choice in the list alone, not to a selection set while a page is being
  // opened.
  if (CWnd::GetFocus() != &m_module) return;
  const int index = m_module.GetCurSel();
  if (index < 0 || index >= static_cast<int>(m_modules.size())) return;
  const int32_t method = m_modules.at(static_cast<size_t>(index)).method;
  _SPR_ITEM* node = NodeOf(m_tree.GetSelectedItem());
  if (!m_pYear || !node || node->kind != kInvProcess) return;
  auto* process = static_cast<AirInvVid*>(node);
  // Choosing the current module again must not reach ShowProcessNode, which would have the module
  // write its defaults over the user's inputs.
  if (process->IM == method) return;
  // Stored first, because OpenModulePage picks the page by the process's method. The true below
  // then makes the new module start from its defaults.
  process->IM = method;
  ShowProcessNode(process, true);
  MarkChanged();
}

void CDlg_InvTree::OnBtnAddWorkshop() {
  if (!m_pYear) return;
  // Lives on the stack until the dialog is confirmed, so Cancel leaves the year untouched.
  AirInvCeh workshop;
  workshop.kind = kInvWorkshop;
  workshop.I = m_pYear->next_CEH_number();
  workshop.N = NodeDefaultName(kInvWorkshop);
  CDlg_InvNodeProps dialog(this);
  dialog.m_nKind = kInvWorkshop;
  dialog.m_path.ceh = &workshop;
  dialog.m_pYear = m_pYear;
  dialog.m_bAdding = true;
  dialog.m_nNumber = workshop.I;
  dialog.m_strName = workshop.N;
  if (dialog.DoModal() != IDOK) return;
  workshop.I = dialog.m_nNumber;
  workshop.N = dialog.m_strName;
  m_pYear->CEH_v.push_back(workshop);
  // The list stays ordered by the model's workshop ordering. Both this and the insertion can move
  // workshops, so the tree is rebuilt straight after.
  SortAirInvCeh(m_pYear->CEH_v);
  RebuildTree();
  // The workshop is found again by its number, since the handles were given out afresh by the
  // rebuild.
  SelectHandle(m_pYear->handle_CEH(workshop.I));
  MarkChanged();
}

void CDlg_InvTree::OnBtnAddChild() {
  HTREEITEM selected = m_tree.GetSelectedItem();
  _SPR_ITEM* node = NodeOf(selected);
  if (!node || !m_pYear) return;
  InvNodePath path = PathOf(selected);
  // One candidate for each level; the switch puts the address of the right one into the path, and
  // the other two stay unused.
  AirInvUch site;
  AirInvVbr source;
  AirInvVid process;
  int kind = 0;
  int32_t suggested = 0;
  switch (node->kind) {
    case kInvWorkshop:
      kind = kInvSite;
      suggested = m_pYear->next_UCH_number(path.ceh->I);
      path.uch = &site;
      break;
    case kInvSite:
      kind = kInvSource;
      suggested = m_pYear->next_VBR_number();
      path.vbr = &source;
      break;
    // With a process selected the new one becomes its sibling under the same source. PathOf has
    // already set path.vbr in both cases, and path.vid is turned from the selected process to the
    // new one.
    case kInvSource:
    case kInvProcess:
      kind = kInvProcess;
      suggested = m_pYear->next_VID_number(path.vbr->I);
      path.vid = &process;
      break;
    default:
      return;
  }
  CDlg_InvNodeProps dialog(this);
  dialog.m_nKind = kind;
  dialog.m_path = path;
  dialog.m_pYear = m_pYear;
  dialog.m_bAdding = true;
  dialog.m_nNumber = suggested;
  dialog.m_strName = NodeDefaultName(kind);
  if (dialog.DoModal() != IDOK) return;
  // The dialog leaves the node itself alone, so the confirmed number and name are copied here into
  // the candidate that matches the kind.
  _SPR_ITEM* added = kind == kInvSite ? static_cast<_SPR_ITEM*>(&site)
                     : kind == kInvSource ? static_cast<_SPR_ITEM*>(&source)
                                          : static_cast<_SPR_ITEM*>(&process);
  added->kind = kind;
  added->I = dialog.m_nNumber;
  added->N = dialog.m_strName;
  const int32_t ceh = path.ceh->I;
  bool done = false;
  uint32_t handle = 0;
  if (kind == kInvSite) done = m_pYear->add_UCH(ceh, site);
  if (kind == kInvSource) done = m_pYear->add_VBR(ceh, path.uch->I, source);
  // A process is added by the source's number alone, without workshop and site, which needs source
  // numbers to be unique within the year.
  if (kind == kInvProcess) done = m_pYear->add_VID(path.vbr->I, process);
  // The add calls report whether the parent was found and the node stored; on a failure the tree
  // is left as it was.
  if (!done) {
    AfxMessageBox("Ошибка структуры данных", MB_OK | MB_ICONERROR);
    return;
  }
  // The path's numbers are read before the rebuild, which moves nothing but the items.
  const int32_t uch = kind == kInvSite ? site.I : path.uch->I;
  const int32_t vbr = kind == kInvProcess ? path.vbr->I : source.I;
  RebuildTree();
  // Looked up after the rebuild, which assigns the handles. The numbers are used as keys because
  // the candidates on the stack were never inserted in the tree themselves.
  if (kind == kInvSite) handle = m_pYear->handle_UCH(ceh, uch);
  if (kind == kInvSource) handle = m_pYear->handle_VBR(ceh, uch, vbr);
  if (kind == kInvProcess) handle = m_pYear->handle_VID(vbr, process.I);
  SelectHandle(handle);
  MarkChanged();
}

void CDlg_InvTree::OnBtnProperties() {
  HTREEITEM selected = m_tree.GetSelectedItem();
  _SPR_ITEM* node = NodeOf(selected);
  if (!node || !m_pYear) return;
  CDlg_InvNodeProps dialog(this);
  dialog.m_nKind = node->kind;
  dialog.m_path = PathOf(selected);
  dialog.m_pYear = m_pYear;
  dialog.m_bAdding = false;
  dialog.m_nNumber = node->I;
  dialog.m_strName = node->N;
  // OK without any typing counts as no change, so the data is not marked.
  if (dialog.DoModal() != IDOK || !dialog.m_bChanged) return;
  node->N = dialog.m_strName;
  node->I = dialog.m_nNumber;
  MarkChanged();
  // The node keeps its place in the vector, so its item and pointer remain valid and replacing the
  // text is enough.
  m_tree.SetItemText(selected, NodeItemText(*node));
}

void CDlg_InvTree::OnBtnDelete() {
  HTREEITEM selected = m_tree.GetSelectedItem();
  _SPR_ITEM* node = NodeOf(selected);
  if (!node || !m_pYear) return;
  // Deletion goes from the bottom up: a workshop with sites is refused until the sites are gone,
  // so nothing below a node disappears unasked.
  if (m_tree.ItemHasChildren(selected)) {
    AfxMessageBox("Для удаления выбранного элемента необходимо \nудалить все подчиненные элементы!",
                  MB_OK | MB_ICONWARNING);
    return;
  }
  // Taken while the item still exists, since PathOf climbs through the tree's parent items.
  const InvNodePath path = PathOf(selected);
  if (AfxMessageBox(DeleteNodeQuestion(node->kind, path), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  // The page and the item of the node go before the node does.
  HideNodePage(m_nKindShown);
  m_nKindShown = 0;
  // Removing the selected item makes the tree select another one; without the flag that would open
  // a page in the middle of the deletion.
  m_bQuiet = true;
  m_tree.DeleteItem(selected);
  m_bQuiet = false;
  // Still before the year is changed, so node and path can be read. After the call they may point
  // at a moved or erased node and are not used again.
  switch (node->kind) {
    case kInvWorkshop: m_pYear->delete_CEH(path.ceh->I); break;
    case kInvSite: m_pYear->delete_UCH(path.ceh->I, path.uch->I); break;
    case kInvSource: m_pYear->delete_VBR(path.ceh->I, path.uch->I, path.vbr->I); break;
    case kInvProcess: m_pYear->delete_VID(path.ceh->I, path.uch->I, path.vbr->I, path.vid->I); break;
    default: break;
  }
  MarkChanged();
  // Erasing can shift the nodes that follow, so every item needs a fresh pointer. The first
  // workshop, if there is one, becomes selected.
  RebuildTree();
}

InventoryReportRequest CDlg_InvTree::ReportRequest() const {
  InventoryReportRequest request;
  // Relies on the ids of the quarter buttons following IDC_TREE_YEAR in order, so that q = 3 is
  // button III. With the whole year chosen the request keeps its default quarter.
  for (int q = 1; q <= 4; ++q)
    if (IsDlgButtonChecked(IDC_TREE_YEAR + q)) request.quarter = q;
  HTREEITEM selected = m_tree.GetSelectedItem();
  // With nothing selected the request goes back without a year, and OnBtnReport takes that as
  // nothing to report.
  if (!NodeOf(selected) || !m_pYear) return request;
  const InvNodePath path = PathOf(selected);
  request.year = m_pYear;
  if (m_pWindow) request.payerKey = m_pWindow->m_strPayerKey;
  // Levels below the selected node get 0. For site 2 of workshop 1 the request holds 1, 2, 0, 0.
  request.ceh = path.ceh ? path.ceh->I : 0;
  request.uch = path.uch ? path.uch->I : 0;
  request.vbr = path.vbr ? path.vbr->I : 0;
  request.vid = path.vid ? path.vid->I : 0;
  return request;
}

void CDlg_InvTree::OnBtnReport() {
  const InventoryReportRequest request = ReportRequest();
  if (request.year) RunInventoryReport(this, request);
}

void CDlg_InvTree::OnBtnPayment() {
  // Closes the whole inventory window with a result of its own, by which the code that opened it
  // can tell this button from an ordinary close.
  if (m_pWindow) m_pWindow->EndDialog(kInvPaymentResult);
}

void CDlg_InvTree::OnBtnClose() {
  // Closing goes through the window's OnOK, so it takes the same path as confirming the window.
  if (m_pWindow) m_pWindow->OnOK();
}

LRESULT CDlg_InvTree::OnProcessChanged(WPARAM wParam, LPARAM lParam) {
  // The row travels as WPARAM and becomes an int again here, so -1 arrives as -1. The grid is
  // refilled from the process the page has just changed.
  FillSubstanceGrid(reinterpret_cast<AirInvVid*>(lParam), static_cast<int>(wParam));
  // kInvRefreshOnly skips just the change mark; the refill above has been done either way.
  if (wParam != kInvRefreshOnly) MarkChanged();
  return 0;
}

LRESULT CDlg_InvTree::OnNodeChanged(WPARAM, LPARAM) {
  // The source page has already stored the value, so neither parameter is needed.
  MarkChanged();
  return 0;
}
