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
#include "sites/site_file_aside.h"

namespace site_change {

constexpr int kInnLength = 12;

// Moves the contract file to its set-aside name; true on success.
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

SiteChange ChangeOneSite(const CString& oldPath, const CString& inn, int32_t number, bool keepOld, CTime now) {
  if (number < 0 || number > 9999 || inn.GetLength() != site_change::kInnLength ||
      !IsSafePathKey(inn, site_change::kInnLength))
    return SiteChange::badValue;
  // The site as stored now, with what another workstation saved since the window read it;
  // held so that no save changes it before it is set aside.
  HeldSiteFile held;
  switch (held.Hold(oldPath)) {
    case SiteAside::busy: return SiteChange::busy;
    case SiteAside::gone: return SiteChange::gone;
    case SiteAside::unreadable: return SiteChange::unreadable;
    default: break;
  }
  EnterpriseFile& file = held.file;
  file.OBJ.INN = inn;
  file.OBJ.___I = number;
  const CString path = _base_patch + file.EnterpriseFileName();
  if (FileExists(path)) return SiteChange::exists;
  file.path = path;
  // Made only as a new file: another workstation may make the same one meanwhile.
  if (!file.SaveEnterpriseFile()) return file.ChangedElsewhere() ? SiteChange::exists : SiteChange::writeFailed;
  if (!FileExists(path)) return SiteChange::writeFailed;
  if (!keepOld && !held.SetAside(now)) return SiteChange::moveFailed;
  return SiteChange::done;
}

EnterpriseChangeReport ChangeEnterpriseInn(const CString& oldInn, const CString& newInn,
                                           const SitesServices& services) {
  EnterpriseChangeReport report;
  std::vector<EnterpriseFile> sites;
  LoadEnterpriseFiles(oldInn, sites);
  for (EnterpriseFile& site : sites) {
    const FileStamp read = site.OBJ.stamp;
    site.OBJ.INN = newInn;
    if (!services.mergeSite || !services.mergeSite(site.OBJ)) {
      ++report.sitesFailed;
      continue;
    }
    ++report.sitesMerged;
    // What another workstation saved in the old file after it was read stays there.
    const SiteAside aside = SetSiteFileAside(site.path, services.now(), UnchangedSince(read));
    if (aside == SiteAside::done) ++report.filesSetAside;
    else if (aside == SiteAside::refused) report.keptChanged.push_back(site.path);
  }
  site_change::MergeContracts(oldInn, newInn, services, report);
  return report;
}
