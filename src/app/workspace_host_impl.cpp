#include "app/workspace_host_impl.h"

#include <utility>

#include "app/dlg_history.h"
#include "app/vorun_dlg.h"
#include "workspace/dlg_report_periods.h"
#include "workspace/workspace_host.h"
#include "workspace/workspace_page.h"

namespace workspace_host_impl {

// Forwards to p_MainDlg while the main window exists. The registry window, the waste
// carry-over and the calculation import belong to windows that are not built yet: they
// do nothing and the re-import finds no record.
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
  bool SaveData() override { return p_MainDlg && p_MainDlg->_SaveData(); }
  void FormatPeriodText() override {
    if (p_MainDlg) p_MainDlg->FormatPeriodText();
  }
  void ForgetPagePeriods() override {
    if (!p_MainDlg) return;
    for (UINT id : {IDD_PAGE_STATIONARY, IDD_PAGE_MOBILE, IDD_PAGE_DISCHARGE, IDD_PAGE_WASTE, IDD_PAGE_STORM,
                    IDD_PAGE_TKO})
      if (WorkspacePage* page = p_MainDlg->FindPage(id)) page->ForgetPeriod();
  }
  void RecalcSectionPages(unsigned) override {}
  void ShowCategoryFace(COLORREF face, COLORREF end, bool gradient) override {
    if (p_MainDlg) p_MainDlg->m_EnterpriseCaption.SetBackground(face, end, gradient);
  }
  void ShowHistory() override { ShowHistoryWindow(CurrentUser(), p_MainDlg); }
  void _findFP_ByINN(const _REP_FILTER& request) override {
    if (p_MainDlg) p_MainDlg->_findFP_ByINN(request);
  }
  void ImportPayerRecords(std::vector<C_org> payers, int32_t option1, int32_t option2, int32_t option3,
                          int32_t option4) override {
    if (p_MainDlg) p_MainDlg->ImportPayerRecords(std::move(payers), option1, option2, option3, option4);
  }
  void OpenPaymentRegistry(int, const CString&) override {}
  bool ImportCalculation(const CString&, std::vector<EnterpriseData>&) override { return false; }
  bool RunImport(std::vector<EnterpriseData>&, std::vector<EnterpriseFile>&) override { return false; }
  void RecalculatePeriod() override {
    WorkspacePage* page = p_MainDlg ? p_MainDlg->FindPage(IDD_PAGE_PERIODS) : nullptr;
    if (auto* periods = page ? dynamic_cast<CDlg_ReportPeriods*>(page->PageWindow()) : nullptr) periods->Recalculate();
  }
  const EnterpriseData* FirstListedSite() const override { return g_SiteList.empty() ? nullptr : &g_SiteList.front(); }
};

}  // namespace workspace_host_impl

void InstallWorkspaceHost() {
  static workspace_host_impl::MainWindowHost host;
  g_WorkspaceHost = &host;
}

// Installed with the program's first static objects, so that every main window has it.
const bool workspaceHostInstalled = (InstallWorkspaceHost(), true);
