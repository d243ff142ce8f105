#pragma once
// COthInvDlg: the modal window "Отходы. Инвентаризация." in which the user keeps the
// sources of waste generation of an inventory year and, through the page of each
// source's calculation module, its wastes. It edits a copy that the caller fills and
// reads back; "Расчет платы" ends it with 3000 for the waste page to take the year.

#include <cstdint>
#include <memory>
#include <vector>

#include "inventory/air/calc_module_page.h"
#include "model/waste_inventory.h"
#include "platform/win/combo_box.h"
#include "platform/win/dialog.h"
#include "ui/label_ctrl.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"

class WasteModulePage;
struct WasteInventoryCall;

enum : UINT { IDD_OTH_INV = 291 };
enum : int {
  IDC_OI_NO_SUM = 1369, IDC_OI_PAYMENT = 1050, IDC_OI_WASTES = 1103, IDC_OI_MODULE = 1158, IDC_OI_SOURCES = 1348,
  IDC_OI_DELETE = 1032, IDC_OI_ADD = 1023, IDC_OI_TITLE = 1133, IDC_OI_MODULE_LABEL = 1070, IDC_OI_FRAME = 1159,
};
enum : int { kOthInvPaymentResult = 3000 };

class COthInvDlg : public CDialog {
 public:
  explicit COthInvDlg(CWnd* parent = nullptr);
  ~COthInvDlg() override;

  CButton m_noSum;
  CThemeButton m_btnCancel, m_btnOk, m_btnPayment;
  CSelListCtrl m_wastes;
  CComboBox m_module;
  CSelListCtrl m_sources;
  CThemeButton m_btnDelete, m_btnAdd;
  LinkLabel m_title;

  uint8_t _changed = 0;
  uint8_t _show_pay = 0;
  uint8_t _no_sum = 0;
  std::vector<WasteInventoryYear> _oth_inv;
  int16_t _year = 0;      // the year to edit and show; 0: the first item's
  int16_t _open_year = 0;  // with _year 0, the item shown when the inventory holds its year
  int32_t _cur_year = 0;  // index of the edited item
  int32_t _cur_ist = 0;   // index of the selected source
  std::vector<CalcPageParams> _modules;
  CRect _page_rect;
  int32_t _cur_module = 0;

  // The open module page, null while none is.
  WasteModulePage* Page() const { return m_pPage.get(); }
  WasteSourceRec* CurrentSource();

  BOOL OnInitDialog() override;
  void OnCancel() override;
  void SetTitle();
  void FillSources();
  void ShowSource(WasteSourceRec& source, bool notify);
  void ClosePage();
  void OpenPage(WasteSourceRec& source, bool notify);
  void FillWastes(int rowToSelect);

  void OnSourceSelected(NMHDR* header, LRESULT* result);
  void OnWasteSelected(NMHDR* header, LRESULT* result);
  void OnBtnAdd();
  void OnBtnDelete();
  void OnSelModule();
  void OnBtnPayment();
  LRESULT OnSourceChanged(WPARAM wParam, LPARAM lParam);
  LRESULT OnWastesChanged(WPARAM wParam, LPARAM lParam);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  DECLARE_MESSAGE_MAP()

 private:
  bool HasCurrentYear() const;
  std::unique_ptr<WasteModulePage> m_pPage;
};

// The window as the enterprise card opens it: true when it ended with OK and a change,
// the inventory then holding the edited copy.
bool RunWasteInventoryFromCard(CWnd* parent, std::vector<WasteInventoryYear>& inventory, int16_t year);
// The window as the waste page opens it, with "Расчет платы" and the period's year.
int RunWasteInventoryFromPage(WasteInventoryCall& call);
// Installs both openers and reads the default burial site of the installation.
void InstallWasteInventoryWindows(const char* programFolder);
