#include "app/vorun_app.h"

#include <memory>

#include "app/dlg_enterprise_search.h"
#include "app/import_wait_window.h"
#include "app/inventory_report_printer.h"
#include "app/main_commands.h"
#include "app/shared_tree_check.h"
#include "app/vorun_dlg.h"
#include "app/workspace_host_impl.h"
#include "common/action_log.h"
#include "common/global_state.h"
#include "common/shared_change.h"
#include "common/hidden_commands.h"
#include "common/user_password.h"
#include "contract_reports/windows/dlg_contract_reports.h"
#include "contracts/windows/dlg_contract_list.h"
#include "contracts/windows/dlg_contract_types.h"
#include "contracts/windows/dlg_task_types.h"
#include "contracts/windows/dlg_tasks.h"
#include "documents/archive/archive_hooks.h"
#include "documents/archive/archive_reports.h"
#include "documents/archive/dlg_doc_archive.h"
#include "documents/settlement/arrears_report.h"
#include "documents/settlement/demand_batch.h"
#include "documents/settlement/windows/dlg_enterprise_docs.h"
#include "exchange/windows/dlg_imp_wizard.h"
#include "exchange/packet/ptk_import.h"
#include "exchange/windows/dlg_exchange_xml.h"
#include "inventory/waste/windows/oth_inv_dlg.h"
#include "inventory/stormwater/windows/storm_windows.h"
#include "exchange/import_xml/imp_zr_xml_transfer.h"
#include "exchange/windows/dlg_imp_site.h"
#include "exchange/windows/dlg_imp_zr_xml.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "payments/windows/dlg_egrul_import.h"
#include "payments/windows/dlg_registry.h"
#include "payments/windows/dlg_sufd_docs.h"
#include "payments/windows/registry_windows.h"
#include "payments/treasury/uf_export.h"
#include "platform/office/document_viewer.h"
#include "platform/sys/system_info.h"
#include "platform/win/shell.h"
#include "refbooks/pages/ref_book_pages.h"
#include "refbooks/pages/ref_page_support.h"
#include "refbooks/pages/sprav_dlg.h"
#include "reports/group_processing/windows/dlg_reports.h"
#include "reports/group_processing/windows/group_wk_dlg.h"
#include "reports/summary_frame.h"
#include "reports/register_reports.h"
#include "reports/windows/dlg_plan_by_district.h"
#include "sites/site_list.h"
#include "ui/wait_progress.h"
#include "workspace/card_windows.h"
#include "workspace/dlg_settings.h"
#include "workspace/payer_windows.h"

CVorunApp::CVorunApp(const char* programFolder)
    : programFolder_(programFolder ? CString(programFolder) : GetProgramFolder()) {}

CVorunApp::~CVorunApp() { StopPayerLoader(); }

void RegisterRefBookWindows(const char* programFolder) {
  LoadRefBookSettings(programFolder);
  RegisterRefBookPages();
  SetCurrentUserSource([]() -> const _USER_REC* { return p_MainDlg ? p_MainDlg->p_USER : nullptr; });
  for (unsigned id : {unsigned(IDC_BTN_REFBOOKS), unsigned(IDM_ADMIN)})
    SetCommandWindow(id, [] { RunSpravDlg(p_MainDlg); });
}

void RegisterArchiveWindows() {
  SetEnterpriseWindow(IDC_SEARCH_ARCHIVE,
                      [](const CString& inn) { RunDocArchive(inn, p_MainDlg ? p_MainDlg->p_USER : nullptr); });
  // The general-information page's and the enterprise details' "Архив".
  g_CardWindows.docArchive = [](CWnd*, const CString& inn, const CString& name, const CString& address,
                                _USER_REC* user) { RunDocArchive(inn, user, name, address); };
  g_PayerWindows.archive = [](CWnd*, const CString& inn, _USER_REC* user) { RunDocArchive(inn, user); };
  // The statement view and "Ошибки" write their builders through the report engine.
  SetArchiveReportWriter([](CReportBuilder& builder) { builder.Make_Rep(); });
  // The statement synchronisation goes through the main window's report request.
  SetArchiveReportRequest([](const _REP_FILTER& request) {
    if (p_MainDlg) p_MainDlg->_REP_req(request);
  });
}

namespace {
// The documents window of the payer for the user logged in to the main window.
void OpenEnterpriseDocs(const CString& key) { RunEnterpriseDocs(key, p_MainDlg ? p_MainDlg->p_USER : nullptr); }
}  // namespace

void RegisterDocumentWindows() {
  SetEnterpriseWindow(IDC_SEARCH_DOCUMENTS, OpenEnterpriseDocs);
  g_CardWindows.enterpriseDocs = [](CWnd*, const CString& inn) { OpenEnterpriseDocs(inn); };
  g_PayerWindows.documents = [](CWnd*, const CString& inn) { OpenEnterpriseDocs(inn); };
  GetSitesServices().openDocuments = [](const EnterpriseData& site) { OpenEnterpriseDocs(site.INN); };
}

void RegisterImportWizard() { SetCommandWindow(IDC_BTN_IMPORT, RunImpWizard); }
void RegisterExchangeWindows() {
  SetCommandWindow(IDC_BTN_EXCHANGE, [] {
    CDlg_ExchangeXml exchange(nullptr);
    exchange.DoModal();
  });
}
void RegisterRegistryWindows() {
  SetCommandWindow(IDC_BTN_REGISTRY, [] { RunPaymentRegistry(p_MainDlg, ""); });
  SetEnterpriseWindow(IDC_SEARCH_REGISTRY, [](const CString& inn) { RunPaymentRegistry(p_MainDlg, inn); });
  SetCommandWindow(ID_MENU_EGRUL, [] { RunEgrulImport(p_MainDlg); });
  GetRegistryWindows().plan = RunPlanByDistrict;
}
void RegisterGroupWindows() {
  SetCommandWindow(ID_MENU_GROUP, [] { RunGroupProcessing(p_MainDlg); });
  SetCommandWindow(ID_MENU_DOC_REPORTS, [] { RunReportsWindow(p_MainDlg); });
}
void RegisterTreasuryWindows() {
  SetCommandWindow(ID_MENU_SUFD, [] {
    CDlg_SufdDocs dialog(nullptr);
    dialog.DoModal();
  });
}
void RegisterImportWindows() {
  SetCommandWindow(IDM_IMPORT_XML, ShowImpZrXmlWindow);
  // Its transfer merges each object into the site of the same name, never replacing a report.
  GetImpZrXmlServices().mergeSite = [](_ZERA_ITEM& object) {
    CDlg_ImpSite merge(p_MainDlg);
    merge.p_OBJ = &object;
    merge._byName = 1;
    merge._noReplace = 1;
    merge.DoModal();
  };
}

void RegisterTaskWindows() {
  g_PayerWindows.task = RunTaskWindow;
  g_PayerWindows.taskTypeTitle = TaskTypeTitle;
  // The group window keeps both type references.
  GetGroupWindowHooks().RunContractTypes = RunContractTypes;
  GetGroupWindowHooks().RunTaskTypes = [](CWnd* parent) {
    CDlg_TaskTypes window(parent);
    window.DoModal();
  };
  // The registry and the selection attributes window pick a type with creation allowed.
  GetRegistryWindows().taskTypes = [](CWnd* parent, TaskType& chosen) { return RunTaskTypes(parent, false, chosen); };
}

// The reference-book window's "Параметры" tab is the settings page; installed with the
// program's first static objects, so that every reference-book window has it.
const bool settingsPageInstalled = (SetSettingsPageMaker(MakeSettingsPage), true);

void RegisterContractWindows() {
  g_CardWindows.contractList = RunContractList;
  g_PayerWindows.contracts = RunContractList;
  SetEnterpriseWindow(IDC_SEARCH_CONTRACTS,
                      [](const CString& inn) { RunContractList(p_MainDlg, inn, p_MainDlg ? p_MainDlg->p_USER : nullptr); });
  SetCommandWindow(ID_MENU_CONTRACT_REPORTS,
                   [] { RunContractReports(p_MainDlg, p_MainDlg ? p_MainDlg->p_USER : nullptr); });
}

BOOL CVorunApp::InitInstance() {
  SetDefaultFolders(programFolder_);
  g_HostName = GetLocalHostName();
  LoadFolderSettings();
  CreateProgramFolders();
  // A change of several files that a program killed on the way left is made whole first.
  CompleteLeftChanges();
  LoadHiddenCommands(g_ProgramFolder);
  LoadPasswordKey(g_ProgramFolder);
  // Files named in data open only inside the program's base tree.
  SetShellOpenRoot(g_ProgramFolder + "base\\");
  // The office's own error texts go to the error log, never to the user.
  SetOfficeFailureLog([](const char* text) { WriteErrorLog(15, 1, text); });
  // Every payer loaded or imported registers the numbers its notices use.
  SetPayerLoadStep(RegisterNoticeNumbers);
  StartPayerLoader();
  RegisterReports();
  // The collectors over the base show the wait window with its "Отмена".
  SetReportProgressMaker([]() -> std::unique_ptr<BulkProgress> { return std::make_unique<WaitProgress>(); });
  RegisterDemandBatchReports();
  RegisterArchiveReports();
  RegisterArrearsReport();
  RegisterRefBookWindows(g_ProgramFolder);
  RegisterArchiveWindows();
  RegisterDocumentWindows();
  RegisterImportWizard();
  RegisterExchangeWindows();
  RegisterRegistryWindows();
  RegisterTreasuryWindows();
  RegisterGroupWindows();
  RegisterImportWindows();
  RegisterContractWindows();
  RegisterTaskWindows();
  InstallWorkspaceHost();
  InstallImportWaitWindow();
  InstallPtkPacketImport();
  InstallInventoryReportPrinter();
  InstallWasteInventoryWindows(g_ProgramFolder);
  InstallStormWindows();
  InstallLeaseWaitWindow();
  WarnOfLocalLocks();
  {
    CVorunDlg dialog;
    m_pMainWnd = &dialog;
    dialog.DoModal();
    m_pMainWnd = nullptr;
  }
  // The loader stops after the file it reads; nothing it holds outlives the program.
  StopPayerLoader();
  return FALSE;
}
