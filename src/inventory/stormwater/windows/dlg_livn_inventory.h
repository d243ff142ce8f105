#pragma once
// CDlg_LivnInventory: "ИНВЕНТАРИЗАЦИЯ: Неорганизованный сброс вредных веществ в водные
// объекты.", the catchments of one site with their use, characteristic, area and runoff,
// and below the list the page of the selected catchment's use. It edits the opener's
// working copy; "Расчет платы" (result 3000) adds up the pollutant rows of all
// catchments, "Отчет" prints the detailed calculation.

#include <cstdint>
#include <vector>

#include "inventory/stormwater/windows/livn_calc_dlg.h"
#include "platform/win/dialog.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"
#include "ui/wait_dlg.h"

enum : UINT { IDD_LIVN_INVENTORY = 207 };
enum : int {
  IDC_LI_LIST = 1141, IDC_LI_FRAME = 1142, IDC_LI_ADD = 1155, IDC_LI_PROPS = 1156, IDC_LI_DELETE = 1157,
  IDC_LI_PAY = 1158, IDC_LI_REPORT = 1159,
};
// The result of "Расчет платы".
enum : int { kLivnPaymentResult = 3000 };

class CDlg_LivnInventory : public CDialog {
 public:
  explicit CDlg_LivnInventory(CWnd* parent = nullptr);
  ~CDlg_LivnInventory() override;

  std::vector<StormCatchment>* m_pList = nullptr;  // set by the opener
  int m_nCurrent = -1;                             // the current catchment's index
  uint8_t m_bChanged = 0;
  uint8_t m_bPayment = 0;            // "Расчет платы" offered
  std::vector<DischargeRow> m_rows;  // the payment's result, annual
  int m_nListRow = 0;                // the row last reported by the list

  CLivnCalcDlg1 m_Page1;
  CLivnCalcDlg2 m_Page2;
  CLivnLandsDlg m_Lands;
  CLivnEmptyDlg m_Empty;
  CWaitDlg m_Wait;
  CThemeButton m_Add, m_Props, m_Delete, m_Close, m_Pay, m_Report;
  CSelListCtrl m_List;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  void FillList();
  void OnAdd();
  void OnProperties();
  void OnDelete();
  void OnPayment();
  void OnReport();

 protected:
  void OnSelect(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  // A number the runoff pages refused is said before their values are used or left.
  bool SayRefused();
  void ShowPageOf(int index);
  // The runoff page of the catchment's use, bound and computed; null for other uses.
  CLivnCalcPage* Compute(int index);
};

// Runs the window on the list with "Расчет платы" offered or not; gives its result and
// its changed flag, and the merged rows after 3000.
int RunLivnInventory(CWnd* parent, std::vector<StormCatchment>& list, bool payment, uint8_t* changed,
                     std::vector<DischargeRow>* rows);
