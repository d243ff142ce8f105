#pragma once
// CDlg_InvTree: the page "Стационарные" of the inventory window: the tree of one year's
// workshops, sites, emission sources and processes, the page of the selected node (a
// node page, or the calculation-module page of a process), and the grid of the node's
// substances.

#include <cstdint>
#include <memory>
#include <vector>

#include "inventory/air/air_inventory_edits.h"
#include "inventory/air/calc_module_page.h"
#include "inventory/air/dlg_inv_node_pages.h"
#include "inventory/air/inventory_report.h"
#include "platform/win/combo_box.h"
#include "platform/win/image_list.h"
#include "platform/win/static.h"
#include "platform/win/tree_ctrl.h"
#include "ui/child_page_dlg.h"
#include "ui/label_ctrl.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"

class CDlg_InventoryStat;

enum : UINT { IDD_INV_TREE = 174 };
enum : int {
  IDC_TREE_TREE = 1131, IDC_TREE_HEADER = 1132, IDC_TREE_TITLE = 1133, IDC_TREE_GRID = 1186,
  IDC_TREE_MODULE = 1158, IDC_TREE_MODULE_LABEL = 1070, IDC_TREE_AREA = 1159,
  IDC_TREE_ADD_WORKSHOP = 1092, IDC_TREE_ADD_CHILD = 1085, IDC_TREE_PROPERTIES = 1088, IDC_TREE_DELETE = 1087,
  IDC_TREE_REPORT = 1089, IDC_TREE_PAYMENT = 1090, IDC_TREE_CLOSE = 1091,
  IDC_TREE_YEAR = 1093, IDC_TREE_Q1 = 1094, IDC_TREE_Q2 = 1095, IDC_TREE_Q3 = 1096, IDC_TREE_Q4 = 1097,
};

class CDlg_InvTree : public CChildPageDlg {
 public:
  CDlg_InvTree();
  ~CDlg_InvTree() override;

  CDlg_InventoryStat* m_pWindow = nullptr;
  AirInventoryYear* m_pYear = nullptr;  // the year shown, in the window's copy
  int m_nKindShown = 0;                 // the kind of the node whose page is shown
  int m_nMethodShown = 0;               // for a process, its method then
  std::vector<CalcPageParams> m_modules;
  CRect m_moduleArea;
  CStatic m_frame;
  CDlg_InvWorkshopPage m_workshopPage;
  CDlg_InvSitePage m_sitePage;
  CDlg_InvSourcePage m_sourcePage;
  CTreeCtrl m_tree;
  CImageList m_images;
  CSelListCtrl m_grid;
  CComboBox m_module;
  CStatic m_moduleLabel;
  LinkLabel m_title, m_header;
  CThemeButton m_btnAddWorkshop, m_btnAddChild, m_btnDelete, m_btnProperties, m_btnPayment, m_btnReport,
      m_btnClose;

  BOOL OnInitDialog() override;
  // The tree of the year shown; false without one.
  bool RebuildTree();
  void FillSubstanceGrid(const _SPR_ITEM* node, int row);
  int FindModule(int32_t method) const;
  int FindActiveModule() const;
  // The open module page, null when none.
  CalcModulePage* ActiveModulePage() const;
  // The node of a tree item and the path down to it.
  _SPR_ITEM* NodeOf(HTREEITEM item) const;
  InvNodePath PathOf(HTREEITEM item) const;
  // The tree item stored in a node at the last build, null for none.
  HTREEITEM ItemOfHandle(uint32_t handle) const;

  void OnBtnAddWorkshop();
  void OnBtnAddChild();
  void OnBtnProperties();
  void OnBtnDelete();
  void OnBtnReport();
  // What the report prints: the checked quarter and the selected node's path; no year
  // when nothing is selected.
  InventoryReportRequest ReportRequest() const;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnTreeSelChanged(NMHDR* header, LRESULT* result);
  void OnGridSelect(NMHDR* header, LRESULT* result);
  void OnSelModule();
  void OnBtnPayment();
  void OnBtnClose();
  LRESULT OnProcessChanged(WPARAM wParam, LPARAM lParam);
  LRESULT OnNodeChanged(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  void SetYearTitle();
  void SetNodeHeader(int kind, int32_t number);
  void ShowProcessNode(AirInvVid* process, bool justChosen);
  void HideNodePage(int kind);
  void OpenModulePage(AirInvVid* process, bool justChosen);
  void DestroyModulePage();
  HTREEITEM InsertNode(_SPR_ITEM& node, HTREEITEM parent, int image);
  void SelectHandle(uint32_t handle);
  void MarkChanged();

  std::vector<HTREEITEM> m_items;  // the items of the last build; a node keeps its index + 1
  std::unique_ptr<CalcModulePage> m_modulePage;
  bool m_bQuiet = false;  // selection changes while the items are rebuilt show nothing
};
