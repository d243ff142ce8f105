// The main window's services for other windows: the register of data files and its
// rebuild, the contract index and its numbers, the contract search and the removal of
// a site's data file. The windows call them directly.

#include <algorithm>

#include "app/dlg_enterprise_search.h"
#include "platform/sys/file_system.h"
#include "app/vorun_dlg.h"
#include "common/action_log.h"
#include "common/file_utils.h"
#include "common/global_state.h"
#include "common/path_keys.h"
#include "common/unread_files.h"
#include "contracts/data/contract_types.h"
#include "contracts/data/dog_index.h"
#include "contracts/document_text.h"
#include "model/enterprise_register.h"
#include "model/orderings.h"
#include "platform/sys/ctime.h"
#include "platform/ui_services.h"
#include "ui/wait_dlg.h"

namespace vorun_dlg_services {

int32_t UserNumber(const _USER_REC* user) { return user ? user->id : 0; }
const char* HolderName(const _USER_REC* user) { return user ? user->name.GetString() : ""; }

}  // namespace vorun_dlg_services

int CVorunDlg::AddSiteToRegister(int) {
  g_EnterpriseRegister.push_back(g_NewSiteFile.OBJ);
  SortEnterpriseList(g_SiteList);
  return 0;
}

void CVorunDlg::_UpdateRegisterRecord() {
  const EnterpriseData& site = g_CurEnterpriseFile.OBJ;
  const auto found = std::find_if(g_EnterpriseRegister.begin(), g_EnterpriseRegister.end(),
                                  [&site](const EnterpriseData& r) { return r.INN == site.INN && r.___I == site.___I; });
  if (found != g_EnterpriseRegister.end()) {
    found->N = site.N;
    found->A = site.A;
  } else {
    _predprBase_REINDEX();
  }
  g_bHeaderChanged = 0;
}

bool CVorunDlg::ScanRegister() {
  CWaitDlg wait;
  wait.Create(IDD_WAIT, nullptr);
  wait.ShowWindow(SW_SHOW);
  RegisterScanView view;
  view.message = [&wait](const char* text) {
    if (!wait.GetSafeHwnd()) return;
    wait.m_Title.SetWindowText(text);
    wait.UpdateWindow();
  };
  view.count = [&wait](int count) {
    if (!wait.GetSafeHwnd()) return;
    CString text;
    text.Format("%d", count);
    wait.m_Count.SetWindowText(text);
  };
  const bool done = ScanEnterpriseRegister(view);
  if (wait.GetSafeHwnd()) wait.DestroyWindow();
  return done;
}

void CVorunDlg::_predprBase_REINDEX() {
  WriteActionLog(vorun_dlg_services::UserNumber(p_USER), g_HostName, 35,
                 "Запущена переиндексация предприятий: CVorunDlg::_predprBase_REINDEX()");
  ScanRegister();
  AfxMessageBox("Переиндексация завершена." + UnreadFilesNote(g_RegisterUnreadFiles));
}

void CVorunDlg::_dogovorBase_REINDEX() {
  WriteActionLog(vorun_dlg_services::UserNumber(p_USER), g_HostName, 35,
                 "Запущена переиндексация договоров: CVorunDlg::_dogovorBase_REINDEX()");
  dog_index.ReindexContracts(true);
  AfxMessageBox("Переиндексация завершена." + UnreadFilesNote(dog_index.unread_files));
}

int32_t CVorunDlg::CheckContractNumber(ContractKey& request, ContractNumberLock& numbers) {
  return RequestContractNumber(request, numbers, vorun_dlg_services::HolderName(p_USER));
}

int32_t CVorunDlg::CheckInvoiceNumber(NumberKey& request, ContractNumberLock& numbers) {
  return RequestInvoiceNumber(request, numbers, vorun_dlg_services::HolderName(p_USER));
}

int32_t CVorunDlg::CheckReceiptNumber(NumberKey& request, ContractNumberLock& numbers) {
  return RequestCashReceiptNumber(request, numbers, vorun_dlg_services::HolderName(p_USER));
}

void CVorunDlg::_FindByContract(int32_t number) {
  g_SiteList.clear();
  for (const ContractKey& contract : dog_index.FindContractsByNumber(number)) {
    EnterpriseData record;
    record.INN = contract.inn;
    const auto holder = std::find_if(g_EnterpriseRegister.begin(), g_EnterpriseRegister.end(),
                                     [&contract](const EnterpriseData& r) { return r.INN == contract.inn; });
    if (holder != g_EnterpriseRegister.end()) record.N = holder->N;
    CString text = FormatDocNumber(contract.type, contract.nom, CString());
    if (contract.pc != 0) {
      CString subdivision;
      subdivision.Format("(%ld)", static_cast<long>(contract.pc));
      text += subdivision;
    }
    const int type = FindContractType(contract.type);
    if (type >= 0)
      record.A.Format("%s, %dг., %s", text.GetString(), contract.year,
                      dogovor_type_v[static_cast<size_t>(type)].n.GetString());
    else
      record.A.Format("%s, %dг., Тип договора не определен", text.GetString(), contract.year);
    g_SiteList.push_back(std::move(record));
  }
  if (m_pSearchDlg) m_pSearchDlg->FillList();
}

SiteAside CVorunDlg::_DeleteSiteFile(const CString& inn, int32_t site, const SiteAsideCheck& may) {
  if (!IsSafePathKey(inn) || !IsSafeSiteNumber(site)) return SiteAside::moveFailed;
  const CString path = _base_patch + MakeNumberedXmlName(inn, site);
  g_NewSiteFile.path = path;
  const SiteAside result = SetSiteFileAside(path, CTime::GetCurrentTime(), may);
  if (result == SiteAside::moveFailed) {
    CString text;
    text.Format("Не удалось переместить файл промплощадки:\n%s", ShownPath(path).GetString());
    AfxMessageBox(text);
  }
  // The register keeps the record of a file that is still there.
  if (result == SiteAside::done || result == SiteAside::gone) RemoveRegisterRecord(inn, site);
  return result;
}
