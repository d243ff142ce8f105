// The sites window's commands over the enterprise and the selected site.

#include <cstdlib>

#include "common/action_log.h"
#include "common/global_state.h"
#include "model/enterprise_file.h"
#include "model/rep_filter.h"
#include "payments/c_org.h"
#include "platform/ui_services.h"
#include "sites/site_list.h"
#include "sites/windows/dlg_change_site.h"
#include "sites/windows/dlg_doc_list.h"
#include "sites/windows/dlg_sites.h"
#include "ui/list_window.h"
#include "workspace/page_rules.h"
#include "workspace/workspace_host.h"
#include "ui/report_folder.h"

namespace dlg_sites_commands {

// 0 in the action log means that there was no workspace or no current user.
int32_t UserId() {
  const _USER_REC* user = g_WorkspaceHost ? g_WorkspaceHost->CurrentUser() : nullptr;
  return user ? user->id : 0;
}

// The callback is optional; without it the call does nothing.
void RebuildRegister() {
  if (GetSitesServices().rebuildRegister) GetSitesServices().rebuildRegister();
}

}  // namespace dlg_sites_commands

void CDlg_Sites::OnBtnChange() {
  if (m_List.GetItemCount() == 0) return;
  const EnterpriseData* site = SelectedSite();
  // The list shows a number that g_SiteList no longer resolves, so the register is rebuilt and the
  // window ends with -1.
  if (!site) {
    dlg_sites_commands::RebuildRegister();
    CloseEmptied();
    return;
  }
  CDlg_ChangeSite change(nullptr);
  // The dialog works on its own copy, so leaving it without a change does not touch the record in
  // g_SiteList.
  change.m_site = *site;
  change.DoModal();
  if (!change._bChanged) return;
  dlg_sites_commands::RebuildRegister();
  // The edited copy is not written back to g_SiteList here, so the window closes instead of going
  // on with the old record.
  CloseEmptied();
}

// The data-exchange window for this enterprise: its exports take the enterprise alone.
void CDlg_Sites::OnBtnXmlGroup() {
  if (g_SiteList.empty()) return;
  // A copy, so the number stays valid even if the list changes while the other window is open.
  const CString inn = g_SiteList.front().INN;
  // Logged before the callback is tested, so the press is recorded even when no exchange window is
  // set.
  WriteActionLog(dlg_sites_commands::UserId(), g_HostName, 21, inn);
  if (GetSitesServices().openExchange) GetSitesServices().openExchange(inn);
}

void CDlg_Sites::OnBtnCharges() {
  if (g_SiteList.empty()) return;
  const CString inn = g_SiteList.front().INN;
  CString text;
  text.Format("Просмотр %s", inn.GetString());
  WriteActionLog(dlg_sites_commands::UserId(), g_HostName, 23, text);
  CDlg_Doc_list objects(nullptr);
  objects._INN = inn;
  objects.DoModal();
  // No objects left after the dialog means there is nothing to list, and the window ends with -1.
  if (objects.site_files_v.empty()) {
    CloseEmptied();
    return;
  }
  // Reads the sites again, as they may have changed in the dialog; inn is a separate copy and
  // survives the replacement of the list. The refill then shows all sites ticked.
  LoadEnterpriseFile(inn, g_SiteList);
  _fillList(CString());
}

// The hidden buttons' windows, on the enterprise of the first site; the sites window stays.
void CDlg_Sites::OnBtnNorm() {
  if (g_SiteList.empty() || !GetSitesServices().openNormObjects) return;
  GetSitesServices().openNormObjects(g_SiteList.front());
}

void CDlg_Sites::OnBtnArchive() {
  if (g_SiteList.empty()) return;
  WriteActionLog(dlg_sites_commands::UserId(), g_HostName, 25, g_SiteList.front().INN);
  if (GetSitesServices().openArchive) GetSitesServices().openArchive(g_SiteList.front());
}

void CDlg_Sites::OnBtnDocs() {
  if (g_SiteList.empty()) return;
  WriteActionLog(dlg_sites_commands::UserId(), g_HostName, 28, g_SiteList.front().INN);
  if (GetSitesServices().openDocuments) GetSitesServices().openDocuments(g_SiteList.front());
}

void CDlg_Sites::OnBtnInfo() {
  if (g_SiteList.empty()) return;
  // The log takes the enterprise's first site, while the search below uses the selected one.
  WriteActionLog(dlg_sites_commands::UserId(), g_HostName, 22, g_SiteList.front().INN);
  const EnterpriseData* site = SelectedSite();
  if (!site || !g_WorkspaceHost) return;
  // The INN is searched as the INN: the name filter stays empty.
  g_WorkspaceHost->_findFP_ByINN(PayerSearchRequest(site->INN));
}

// The payer registry on the selected site's payer.
void CDlg_Sites::OnBtnExec() {
  if (g_SiteList.empty()) return;
  WriteActionLog(dlg_sites_commands::UserId(), g_HostName, 24, g_SiteList.front().INN);
  const EnterpriseData* site = SelectedSite();
  // Needs both a resolved row and the callback; otherwise just the log entry remains.
  if (site && GetSitesServices().openRegistry) GetSitesServices().openRegistry(*site);
}

void CDlg_Sites::OnBtnInvert() {
  // Goes over the rows shown, so sites hidden by the filter stay unmarked.
  for (int row = 0; row < m_List.GetItemCount(); ++row) ToggleRowTick(row);
}

void CDlg_Sites::OnBtnKpp() {
  if (g_SiteList.empty()) return;
  CString text;
  const int index = m_Year.GetCurSel();
  if (index >= 0) m_Year.GetLBText(index, text);
  C_org payer;
  // A payer that fails to load is passed on as null, and the choices are then collected without
  // it.
  const bool loaded = payer.Load(g_SiteList.front().INN);
  ListWindow list(nullptr);
  list.m_vItems = CollectKppChoices(g_SiteList, loaded ? &payer : nullptr, std::atoi(text));
  // The index is checked on both sides because OK can come with no row chosen, and it is used on
  // m_vItems just below.
  if (list.DoModal() != IDOK || list.m_nChosen < 0 || list.m_nChosen >= static_cast<int>(list.m_vItems.size()))
    return;
  m_Subject.SetWindowText(list.m_vItems[static_cast<size_t>(list.m_nChosen)].ni);
}

void CDlg_Sites::OnBtnCheckId() {
  CString text;
  // Each pair found gets a message box of its own, which has to be closed before the next appears;
  // with no pairs nothing is shown.
  for (const auto& [i, j] : EqualIdPairs(g_SiteList)) {
    text.Format("Совпадение ID пп %d и %d", i, j);
    AfxMessageBox(text);
  }
}

void CDlg_Sites::OnBtnRepFolder() { OpenReportFolder(); }
