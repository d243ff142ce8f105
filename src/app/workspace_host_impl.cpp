/*
 * Gives the workspace pages one object through which they reach the main window, the site list and
 * the modal windows. InstallWorkspaceHost publishes a single static MainWindowHost in
 * g_WorkspaceHost during static initialization, before a main window need exist. The host
 * therefore keeps no window pointer: its methods read p_MainDlg anew at each call, and those that
 * need the window do nothing or return null or false without it. The import calls and the site
 * list queries work without the window. The host's own state is the year index left by the last
 * inventory window.
 */
#include "app/workspace_host_impl.h"

#include <utility>

#include "app/dlg_history.h"
#include "app/vorun_dlg.h"
#include "common/global_state.h"
#include "exchange/engine/vorun_xml_export.h"
#include "exchange/windows/dlg_imp_wizard.h"
#include "inventory/air/air_inventory_edits.h"
#include "inventory/air/dlg_inventory_stat.h"
#include "payments/windows/dlg_registry.h"
#include "platform/win/list_ctrl.h"
#include "workspace/dlg_report_periods.h"
#include "workspace/workspace_host.h"
#include "workspace/workspace_page.h"

namespace workspace_host_impl {

// Forwards to p_MainDlg while the main window exists. The registry window belongs to
// a window that is not built yet: it does nothing.
class MainWindowHost : public WorkspaceHost {
 public:
  _USER_REC* CurrentUser() const override { return p_MainDlg ? p_MainDlg->p_USER : nullptr; }
  CWnd* HostWindow() override { return p_MainDlg; }
  void UpdatePages() override {
    if (p_MainDlg) p_MainDlg->_UpdatePages();
  }
  void SetPagesLock() override {
    if (p_MainDlg) p_MainDlg->_SetPagesLock();
  }
  // Without a main window the answer is false, so a caller can't take it for saved data.
  bool SaveData() override { return p_MainDlg && p_MainDlg->_SaveData(); }
  void FormatPeriodText() override {
    if (p_MainDlg) p_MainDlg->FormatPeriodText();
  }
  void ForgetPagePeriods() override {
    if (!p_MainDlg) return;
    // FindPage may return null for a page, which is then skipped while the rest still forget their
    // periods.
    for (UINT id : {IDD_PAGE_STATIONARY, IDD_PAGE_MOBILE, IDD_PAGE_DISCHARGE, IDD_PAGE_WASTE, IDD_PAGE_STORM,
                    IDD_PAGE_TKO})
      if (WorkspacePage* page = p_MainDlg->FindPage(id)) page->ForgetPeriod();
  }
  CListCtrl* PeriodList() override {
    WorkspacePage* page = p_MainDlg ? p_MainDlg->FindPage(IDD_PAGE_PERIODS) : nullptr;
    CWnd* window = page ? page->PageWindow() : nullptr;
    // The result is null when the page, its window or the control is missing, and also when the
    // control is not a CListCtrl, so callers must test it.
    return window ? dynamic_cast<CListCtrl*>(window->GetDlgItem(IDC_RP_LIST)) : nullptr;
  }
  void RecalcSectionPages(unsigned pages) override {
    if (!p_MainDlg) return;
    // The municipal solid waste page goes with the waste page.
    const struct {
      unsigned flag;
      UINT page;
    } sections[] = {{kRecalcStationary, IDD_PAGE_STATIONARY}, {kRecalcDischarge, IDD_PAGE_DISCHARGE},
                    {kRecalcWaste, IDD_PAGE_WASTE},           {kRecalcWaste, IDD_PAGE_TKO},
                    {kRecalcWaste2, IDD_PAGE_WASTE_2TP}};
    // The argument is a set of bits, and each row is tested on its own: kRecalcStationary |
    // kRecalcWaste recalculates three pages, in table order.
    for (const auto& s : sections)
      if (pages & s.flag)
        if (WorkspacePage* page = p_MainDlg->FindPage(s.page)) page->RecalcRows();
  }
  void ShowCategoryFace(COLORREF face, COLORREF end, bool gradient) override {
    if (p_MainDlg) p_MainDlg->m_EnterpriseCaption.SetBackground(face, end, gradient);
  }
  void ShowHistory() override { ShowHistoryWindow(CurrentUser(), p_MainDlg); }
  void _findFP_ByINN(const _REP_FILTER& request) override {
    if (p_MainDlg) p_MainDlg->_findFP_ByINN(request);
  }
  void _REP_req(const _REP_FILTER& request) override {
    if (p_MainDlg) p_MainDlg->_REP_req(request);
  }
  void _getFP_plVector(int16_t distance, int32_t payer, int32_t payment, int32_t action) override {
    if (p_MainDlg) p_MainDlg->_getFP_plVector(distance, payer, payment, action);
  }
  void _UnLockFP_pl(int16_t distance, int32_t payer, int16_t save) override {
    if (p_MainDlg) p_MainDlg->_UnLockFP_pl(distance, payer, save);
  }
  void AssignPayment(int16_t distance, int32_t payer, int32_t payment, int32_t recipient, int32_t flag) override {
    if (p_MainDlg) p_MainDlg->AssignPayment(distance, payer, payment, recipient, flag);
  }
  void _predprBase_REINDEX() override {
    if (p_MainDlg) p_MainDlg->_predprBase_REINDEX();
  }
  void _dogovorBase_REINDEX() override {
    if (p_MainDlg) p_MainDlg->_dogovorBase_REINDEX();
  }
  void ImportPayerRecords(std::vector<C_org> payers, int32_t option1, int32_t option2, int32_t option3,
                          int32_t option4) override {
    if (p_MainDlg) p_MainDlg->ImportPayerRecords(std::move(payers), option1, option2, option3, option4);
  }
  void OpenPaymentRegistry(int, const CString& inn) override { RunPaymentRegistry(p_MainDlg, inn); }
  // The file through the exchange's import dispatcher, every kind allowed.
  bool ImportCalculation(const CString& path, std::vector<EnterpriseData>& set) override {
    _VORUN_XML_EXPORT exchange;
    exchange._import(path, 1, 1, 1, 1, false);
    // The read objects are added after those already in the set. The result tells whether the file
    // gave something, not whether the set is filled: a set of two with a file of none stays at two
    // and returns false.
    for (const _ZERA_ITEM& item : exchange.zERA_v) set.push_back(item.OBJ);
    return !exchange.zERA_v.empty();
  }
  // The import wizard in its single-object mode.
  bool RunImport(std::vector<EnterpriseData>& set, std::vector<EnterpriseFile>& applied) override {
    return RunImpWizardSingle(set, applied);
  }
  void PeriodCreated() override {
    if (!p_MainDlg) return;
    int count = 0;
    const WorkspacePageEntry* pages = WorkspacePageTable(&count);
    for (int i = 0; i < count; ++i)
      if (WorkspacePage* page = p_MainDlg->FindPage(pages[i].templateId)) page->PeriodCreated();
  }
  void RecalculatePeriod() override {
    WorkspacePage* page = p_MainDlg ? p_MainDlg->FindPage(IDD_PAGE_PERIODS) : nullptr;
    if (auto* periods = page ? dynamic_cast<CDlg_ReportPeriods*>(page->PageWindow()) : nullptr) periods->Recalculate();
  }
  // The pointer leads into g_SiteList itself, so it must not be kept across a change of the list.
  const EnterpriseData* FirstListedSite() const override { return g_SiteList.empty() ? nullptr : &g_SiteList.front(); }
  int SiteCount() const override { return static_cast<int>(g_SiteList.size()); }
  int OpenAirInventory(EnterpriseData& site, bool from_card, int16_t year) override;
  // Gives -1 until an inventory window has closed, and again after one that closed with no year
  // chosen.
  int ShownAirInventoryYear() const override { return shownYear_; }

 private:
  int shownYear_ = -1;  // the year index the inventory window showed when it closed
};

// The window edits a copy; an enterprise without inventory gets the year's skeleton in
// it. The copy comes back only when the user kept changes.
int MainWindowHost::OpenAirInventory(EnterpriseData& site, bool from_card, int16_t year) {
  CDlg_InventoryStat window(p_MainDlg);
  window.m_inventory = site.INV;
  window.m_strPayerKey = site.INN;
  // The skeleton exists in the window's copy alone, so cancelling leaves site.INV empty.
  if (window.m_inventory.empty()) window.m_inventory.push_back(NewInventoryYear(year));
  window.m_nOpenYear = static_cast<uint16_t>(year);
  window.m_bPaymentAllowed = from_card ? 0 : 1;
  const int result = static_cast<int>(window.DoModal());
  // Taken whatever the result was, so a cancelled window also updates the index. The window object
  // outlives DoModal, which is why its members can still be read here.
  shownYear_ = window.m_nYear ? window.FindYear(window.m_nYear) : -1;
  // Both conditions are needed: leaving by IDOK or by kInvPaymentResult without changes writes
  // nothing, and changes followed by another result are dropped with the copy.
  if ((result == IDOK || result == kInvPaymentResult) && window.m_bDataChanged) {
    site.INV = window.m_inventory;
    g_bDataChanged = 1;
  }
  return result;
}

}  // namespace workspace_host_impl

void InstallWorkspaceHost() {
  // A function-local static is built at the first call, so the order in which static objects are
  // set up doesn't matter. It lives until the program exits, and a repeated call stores the same
  // pointer.
  static workspace_host_impl::MainWindowHost host;
  g_WorkspaceHost = &host;
}

// Installed with the program's first static objects, so that every main window has it.
const bool workspaceHostInstalled = (InstallWorkspaceHost(), true);
