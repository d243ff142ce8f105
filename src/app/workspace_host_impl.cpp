#include "app/workspace_host_impl.h"

#include "app/dlg_history.h"
#include "app/vorun_dlg.h"
#include "workspace/workspace_host.h"
#include "workspace/workspace_page.h"

namespace workspace_host_impl {

// Forwards to p_MainDlg while the main window exists. The payer requests, the registry
// window and the calculation import belong to windows that are not built yet: they do
// nothing and the re-import finds no record.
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
  void RecalcSectionPages(unsigned pages) override {
    if (!p_MainDlg) return;
    // The municipal solid waste page goes with the waste page.
    const struct {
      unsigned flag;
      UINT page;
    } sections[] = {{kRecalcStationary, IDD_PAGE_STATIONARY}, {kRecalcDischarge, IDD_PAGE_DISCHARGE},
                    {kRecalcWaste, IDD_PAGE_WASTE},           {kRecalcWaste, IDD_PAGE_TKO},
                    {kRecalcWaste2, IDD_PAGE_WASTE_2TP}};
    for (const auto& s : sections)
      if (pages & s.flag)
        if (WorkspacePage* page = p_MainDlg->FindPage(s.page)) page->RecalcRows();
  }
  void ShowCategoryFace(COLORREF face, COLORREF end, bool gradient) override {
    if (p_MainDlg) p_MainDlg->m_EnterpriseCaption.SetBackground(face, end, gradient);
  }
  void ShowHistory() override { ShowHistoryWindow(CurrentUser(), p_MainDlg); }
  void _findFP_ByINN(const _REP_FILTER&) override {}
  void ImportPayerRecords(std::vector<C_org>, int32_t, int32_t, int32_t, int32_t) override {}
  void OpenPaymentRegistry(int, const CString&) override {}
  bool ImportCalculation(const CString&, std::vector<EnterpriseData>&) override { return false; }
  bool RunImport(std::vector<EnterpriseData>&, std::vector<EnterpriseFile>&) override { return false; }
};

}  // namespace workspace_host_impl

void InstallWorkspaceHost() {
  static workspace_host_impl::MainWindowHost host;
  g_WorkspaceHost = &host;
}

// Installed with the program's first static objects, so that every main window has it.
const bool workspaceHostInstalled = (InstallWorkspaceHost(), true);
