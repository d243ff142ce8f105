#include "sites/site_change.h"

#include "common/file_lock.h"
#include "common/file_utils.h"
#include "common/global_state.h"
#include "common/path_keys.h"
#include "contracts/data/dog_index.h"
#include "contracts/contract_rules.h"
#include "contracts/data/dog_list.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"

namespace site_change {

constexpr int kInnLength = 12;

// Moves the file to its set-aside name; true on success.
bool SetFileAside(const CString& path, CTime now) { return ShellFileOp().Move(path, SetAsideName(path, now)) == 0; }

// The contract's numbers leave the index before its merge, which issues them anew.
void RemoveFromIndex(const _DOG_REC& contract) {
  const uint16_t year = static_cast<uint16_t>(contract.data.GetYear());
  for (const _PLATA_REC& item : contract.plata_v) {
    if (item.bn != 0) continue;
    if (!dog_index.RemoveCashReceiptNumber(item.nom, static_cast<uint16_t>(item.data.GetYear()), contract.nom,
                                           contract.type, contract.pc, year))
      AfxMessageBox("IDS_STRING_ERR_POS_IN_VECTOR");
  }
  dog_index.RemoveContractEntry(contract.nom, contract.type, contract.pc, year);
}

// The old INN's client payments join the new INN's contract file, read again under its
// lock (held by a contract list of that client open elsewhere: "Занят: ..." and nothing
// moves); the old file, whose lock the caller holds, is set aside only once the new one
// is saved.
bool MovePayments(const _DOG_LIST& old, const CString& newInn) {
  if (old.fp_v.empty()) return true;
  _DOG_LIST target;
  FileLock lock;
  if (OpenContractFile(newInn, LockHolderText(), target, lock) != ContractFileOpen::Opened) return false;
  target.fp_v.insert(target.fp_v.end(), old.fp_v.begin(), old.fp_v.end());
  const bool saved = target.SaveContracts();
  lock.Unlock();
  return saved;
}

void MergeContracts(const CString& oldInn, const CString& newInn, const SitesServices& services,
                    EnterpriseChangeReport& report) {
  // The old client's list is not changed elsewhere while its contracts and payments move.
  const CString oldPath = ContractFilePath(oldInn);
  FileLock oldLock;
  if (!FileExists(oldPath) || !oldLock.Lock(oldPath, LockHolderText())) return;
  _DOG_LIST old;
  if (!old.LoadContracts(oldPath)) return;
  for (size_t i = 0; i < old.dog_v.size(); ++i) {
    RemoveFromIndex(old.dog_v[i]);
    _DOG_LIST one;
    one.INN = newInn;
    one.dog_v.push_back(old.dog_v[i]);
    if (services.mergeContract && services.mergeContract(one)) {
      ++report.contractsMerged;
    } else {
      AfxMessageBox("NO");
      ++report.contractsFailed;
    }
  }
  if (report.contractsFailed == 0 && MovePayments(old, newInn))
    report.contractFileSetAside = SetFileAside(old.file, services.now());
  oldLock.Unlock();
  // Entries removed before a merge that failed come back from the files.
  dog_index.ReindexContracts(true);
}

}  // namespace site_change

SiteChange ChangeOneSite(EnterpriseFile& file, const CString& oldPath, bool keepOld, CTime now) {
  const EnterpriseData& site = file.OBJ;
  if (site.___I < 0 || site.___I > 9999 || site.INN.GetLength() != site_change::kInnLength ||
      !IsSafePathKey(site.INN, site_change::kInnLength))
    return SiteChange::badValue;
  const CString path = _base_patch + file.EnterpriseFileName();
  if (FileExists(path)) return SiteChange::exists;
  file.path = path;
  // Made only as a new file: another workstation may make the same one meanwhile.
  if (!file.SaveEnterpriseFile()) return file.ChangedElsewhere() ? SiteChange::exists : SiteChange::writeFailed;
  if (!FileExists(path)) return SiteChange::writeFailed;
  if (!keepOld && !site_change::SetFileAside(oldPath, now)) return SiteChange::moveFailed;
  return SiteChange::done;
}

EnterpriseChangeReport ChangeEnterpriseInn(const CString& oldInn, const CString& newInn,
                                           const SitesServices& services) {
  EnterpriseChangeReport report;
  std::vector<EnterpriseFile> sites;
  LoadEnterpriseFiles(oldInn, sites);
  for (EnterpriseFile& site : sites) {
    site.OBJ.INN = newInn;
    if (!services.mergeSite || !services.mergeSite(site.OBJ)) {
      ++report.sitesFailed;
      continue;
    }
    ++report.sitesMerged;
    if (site_change::SetFileAside(site.path, services.now())) ++report.filesSetAside;
  }
  site_change::MergeContracts(oldInn, newInn, services, report);
  return report;
}
