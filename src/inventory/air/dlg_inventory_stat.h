#pragma once
// CDlg_InventoryStat: the modal window "Инвентаризация: СТАЦИОНАРНЫЕ" in which the user
// edits the stationary-source inventory of an enterprise, all its years at once, on a
// copy that the caller fills before and reads back after. Two tabs: the years ("Общие")
// and the tree of the current year ("Стационарные").

#include <cstdint>
#include <vector>

#include "inventory/air/dlg_inv_tree.h"
#include "inventory/air/dlg_inv_years.h"
#include "model/air_inventory.h"
#include "platform/win/dialog.h"
#include "ui/page_tab_ctrl.h"

enum : UINT { IDD_INVENTORY_STAT = 179, IDC_INVENTORY_TABS = 1133 };
// The result with which "Расчет платы" ends the window.
enum : int { kInvPaymentResult = 3000 };

class CDlg_InventoryStat : public CDialog {
 public:
  explicit CDlg_InventoryStat(CWnd* parent = nullptr);
  ~CDlg_InventoryStat() override;

  CPageTabCtrl m_tabs;
  CDlg_InvTree m_tree;
  CDlg_InvYears m_years;
  CWnd* m_pParent = nullptr;
  // The working copy of every inventory year.
  std::vector<AirInventoryYear> m_inventory;
  CString m_strPayerKey;            // the enterprise's key, which names its printed report
  uint16_t m_nYear = 0;             // the year the tree shows; 0 before one is chosen
  uint16_t m_nOpenYear = 0;         // the year to open on when the inventory holds it, else the last
  uint8_t m_bPaymentAllowed = 0;    // the pages offer "Расчет платы"
  uint8_t m_bDataChanged = 0;       // set by the pages at every change of the inventory

  // Refills the years list and selects the row of the year (0: the last row).
  void FillYearList(int year);
  // The tree shows the current year.
  void ShowSelectedYear();
  int FindYear(int year) const;

  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnInitDialog() override;
  // The close box: asks to keep changes.
  void OnCancel() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  DECLARE_MESSAGE_MAP()
};
