#include "sites/site_change.h"

#include <algorithm>
#include <map>
#include <string>

#include "common/global_state.h"
#include "common/path_keys.h"
#include "common/shared_change.h"
#include "contracts/client_payments.h"
#include "contracts/data/dog_index.h"
#include "contracts/data/dog_list.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"
#include "sites/site_file_aside.h"

namespace site_change {

constexpr int kInnLength = 12;
// A site another workstation keeps changing while it is merged is merged this many times.
constexpr int kMergeAttempts = 3;

// The key and number a site leaves, for its history.
EnterpriseData SiteKey(const CString& inn, int32_t number) {
  EnterpriseData key;
  key.INN = inn;
  key.___I = number;
  return key;
}

// What a change of several files made of the sites: every file changed, or left recorded
// for the next program to complete.
bool Made(const SharedTogether& outcome) { return outcome.result == SharedSave::kSaved || !outcome.restored; }

enum class SiteMerge { merged, failed, changed };

// One site of the old INN merged into the new INN's files and set aside with its history,
// as one change: the merge's save waits for the change, which is made only while the
// site's file is still the one the merge read, and the site is merged again from the file
// as stored while another workstation changes it meanwhile.
SiteMerge MergeOneSite(const CString& path, const CString& newInn, const SitesServices& services) {
  for (int attempt = 0; attempt < kMergeAttempts; ++attempt) {
    EnterpriseFile site;
    if (!services.mergeSite || !site.ReadEnterpriseXml(path, false)) return SiteMerge::failed;
    const EnterpriseData from = SiteKey(site.OBJ.INN, site.OBJ.___I);
    const FileStamp read = site.OBJ.stamp;
    site.OBJ.INN = newInn;
    SharedChange change;
    {
      SharedChange::Collecting collect(change);
      if (!services.mergeSite(site.OBJ)) return SiteMerge::failed;
    }
    // A merge that saved nothing merged nothing: the site stays where it is.
    if (change.Steps().empty()) return SiteMerge::failed;
    const EnterpriseData to = SiteKey(newInn, SiteNumberOfPath(change.Steps().front().path));
    change.SetAside(path, read);
    if (!change.Lock(path) || !MoveHistoryWith(change, from, to)) return SiteMerge::failed;
    const SharedTogether made = change.Commit(services.now());
    if (Made(made)) return SiteMerge::merged;
    if (made.result != SharedSave::kChanged) return SiteMerge::failed;
  }
  return SiteMerge::changed;
}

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

// A client's contract file as stored, under the change's lock of it (held by a contract
// list of that client open elsewhere: "Занят: ..."), and the stamp of its bytes; a missing
// file is an empty list of the client. False when the lock cannot be had or the file does
// not read (said).
bool ReadLockedContracts(SharedChange& change, const CString& path, const CString& inn, _DOG_LIST& list,
                         FileStamp& read) {
  if (!change.Lock(path)) return false;
  read = StampNow(path);
  switch (list.ReadContracts(path)) {
    case ContractFileRead::Read:
      return true;
    case ContractFileRead::Missing:
      list.Clear();
      list.file = path;
      list.INN = inn;
      return true;
    case ContractFileRead::Unreadable:
      ShowUnreadableContractFile(path);
      return false;
  }
  return false;
}

// Another client's contract file that shares an assignment of a payment with the old INN,
// as read under the change's lock.
struct AssignedClient {
  _DOG_LIST list;
  FileStamp read;
  bool changed = false;
};
using AssignedClients = std::map<std::string, AssignedClient>;

// The other clients whose files share an assignment with the old INN's: those its
// payments are assigned to (OPI), and those whose payments paid its invoices (ei). Keys
// that name no contract file are left out: no release finds a file by them either.
std::vector<CString> ClientsAssignedWith(const _DOG_LIST& old, const CString& oldInn, const CString& newInn) {
  std::vector<CString> keys;
  const auto add = [&](const CString& key) {
    if (key == oldInn || key == newInn || ContractFilePath(key).IsEmpty()) return;
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
  };
  for (const PaymentRecord& pay : old.fp_v)
    if (pay.OD != 0) add(pay.OPI);
  for (const _DOG_REC& contract : old.dog_v)
    for (const _PLATA_REC& invoice : contract.plata_v)
      if (invoice.bn_pp != 0) add(invoice.ei);
  return keys;
}

// Each of those files under the change's lock, read as it is stored; false when a lock
// cannot be had or a file does not read (said): no assignment may be left naming the old key.
bool ReadAssignedClients(SharedChange& change, const std::vector<CString>& keys, AssignedClients& clients) {
  for (const CString& key : keys) {
    AssignedClient& client = clients[key.str()];
    if (!ReadLockedContracts(change, ContractFilePath(key), key, client.list, client.read)) return false;
  }
  return true;
}

// The assignments the old INN's file shared, made to name the new client, so that a later
// release finds them there: the invoice each moved payment paid names the payer as the
// new client's payments are read (ei), and each payment assigned to an invoice of a moved
// contract names the new client's key (OPI). The moved contracts and payments are in the
// new client's list, target.
void RenameAssignments(const _DOG_LIST& old, size_t firstMoved, const CString& oldInn, const CString& newInn,
                       _DOG_LIST& target, AssignedClients& clients) {
  bool targetChanged = false;  // the new client's list is written in any case
  // The list that holds the key's contracts and payments, and its change flag.
  const auto holder = [&](const CString& key) -> std::pair<_DOG_LIST*, bool*> {
    if (key.IsEmpty()) return {nullptr, nullptr};
    if (key == oldInn || key == newInn) return {&target, &targetChanged};
    const auto found = clients.find(key.str());
    if (found == clients.end()) return {nullptr, nullptr};
    return {&found->second.list, &found->second.changed};
  };
  for (size_t i = firstMoved; i < target.fp_v.size(); ++i) {
    PaymentRecord& pay = target.fp_v[i];
    if (pay.OD == 0) continue;
    const auto [list, changed] = holder(pay.OPI);
    if (!list) continue;
    // The payment still carries the payer key of the old file, which the invoice names.
    const AssignedInvoice paid = FindAssignedInvoice(*list, pay);
    if (paid.invoice >= 0) {
      list->dog_v[static_cast<size_t>(paid.contract)].plata_v[static_cast<size_t>(paid.invoice)].ei = target.INN;
      *changed = true;
    }
    if (pay.OPI == oldInn) pay.OPI = newInn;
  }
  for (const _DOG_REC& contract : old.dog_v)
    for (const _PLATA_REC& invoice : contract.plata_v) {
      if (invoice.bn_pp == 0) continue;
      const auto [list, changed] = holder(invoice.ei);
      if (!list) continue;
      for (PaymentRecord& pay : list->fp_v)
        if (pay.OD != 0 && pay.OPI == oldInn && IsAssignedContract(contract, pay) && IsPaidBy(invoice, pay)) {
          pay.OPI = newInn;
          *changed = true;
        }
    }
}

// The list's bytes in the change, over the file as read; false when it gives none (said).
bool WriteContracts(SharedChange& change, const CString& path, _DOG_LIST& list, const FileStamp& read) {
  std::string bytes;
  if (!list.ContractsText(bytes)) return false;
  change.Write(path, std::move(bytes), read);
  return true;
}

bool WriteAssignedClients(SharedChange& change, AssignedClients& clients) {
  for (auto& [key, client] : clients)
    if (client.changed && !WriteContracts(change, ContractFilePath(CString(key.c_str())), client.list, client.read))
      return false;
  return true;
}

// The old INN's contracts and client payments join the new INN's contract file, read once
// under its lock, the old file, read under its own, is set aside, and the files of other
// clients that share an assignment with it name the new key, as one change made only
// when every contract merged: otherwise nothing is written and every contract stays in
// the old file.
void MergeContracts(const CString& oldInn, const CString& newInn, const SitesServices& services,
                    EnterpriseChangeReport& report) {
  const CString oldPath = ContractFilePath(oldInn), newPath = ContractFilePath(newInn);
  if (!FileExists(oldPath)) return;
  SharedChange change;
  _DOG_LIST old, target;
  FileStamp oldRead, targetRead;
  AssignedClients clients;
  ContractNumberLock numbers;
  if (!ReadLockedContracts(change, oldPath, oldInn, old, oldRead) ||
      !ReadLockedContracts(change, newPath, newInn, target, targetRead) ||
      !ReadAssignedClients(change, ClientsAssignedWith(old, oldInn, newInn), clients) || !numbers.Lock(LockHolderText()))
    return;
  for (const _DOG_REC& contract : old.dog_v) {
    RemoveFromIndex(contract);
    _DOG_REC merged = contract;
    merged.inn = newInn;
    if (services.mergeContract && services.mergeContract(target, merged)) {
      ++report.contractsMerged;
    } else {
      AfxMessageBox("NO");
      ++report.contractsFailed;
    }
  }
  if (report.contractsFailed == 0) {
    const size_t firstMoved = target.fp_v.size();
    target.fp_v.insert(target.fp_v.end(), old.fp_v.begin(), old.fp_v.end());
    RenameAssignments(old, firstMoved, oldInn, newInn, target, clients);
    if (WriteContracts(change, newPath, target, targetRead) && WriteAssignedClients(change, clients)) {
      change.SetAside(oldPath, oldRead);
      report.contractFileSetAside = Made(change.Commit(services.now()));
    }
  }
  // Contracts merged into a list that is not written stay where they were.
  if (!report.contractFileSetAside) {
    report.contractsFailed += report.contractsMerged;
    report.contractsMerged = 0;
  }
  numbers.Unlock();
  // Entries removed before merges that were not written come back from the files.
  dog_index.ReindexContracts(true);
}

}  // namespace site_change

SiteChange ChangeOneSite(const CString& oldPath, const CString& inn, int32_t number, bool keepOld, CTime now) {
  using namespace site_change;
  if (number < 0 || number > 9999 || inn.GetLength() != kInnLength || !IsSafePathKey(inn, kInnLength))
    return SiteChange::badValue;
  // The site as stored now, with what another workstation saved since the window read it;
  // held so that no save changes it before the change is made.
  HeldSiteFile held;
  switch (held.Hold(oldPath)) {
    case SiteAside::busy: return SiteChange::busy;
    case SiteAside::gone: return SiteChange::gone;
    case SiteAside::unreadable: return SiteChange::unreadable;
    default: break;
  }
  EnterpriseFile& file = held.file;
  const EnterpriseData from = SiteKey(file.OBJ.INN, file.OBJ.___I);
  file.OBJ.INN = inn;
  file.OBJ.___I = number;
  const CString path = _base_patch + file.EnterpriseFileName();
  if (FileExists(path)) return SiteChange::exists;
  file.path = path;
  std::string bytes;
  if (!file.EnterpriseFileBytes(bytes)) return SiteChange::writeFailed;
  // Made only as a new file: another workstation may make the same one meanwhile.
  held.change.Write(path, std::move(bytes), FileStamp());
  if (!keepOld) {
    held.change.SetAside(oldPath, file.OBJ.stamp);
    if (!MoveHistoryWith(held.change, from, file.OBJ)) return SiteChange::busy;
  }
  const SharedTogether made = held.change.Commit(now);
  if (made.result == SharedSave::kSaved) return SiteChange::done;
  if (!made.restored) return SiteChange::unfinished;
  return made.refused == 0 && made.result == SharedSave::kChanged ? SiteChange::exists : SiteChange::writeFailed;
}

EnterpriseChangeReport ChangeEnterpriseInn(const CString& oldInn, const CString& newInn,
                                           const SitesServices& services) {
  using namespace site_change;
  EnterpriseChangeReport report;
  for (const CString& path : EnterpriseFilesOf(oldInn)) {
    switch (MergeOneSite(path, newInn, services)) {
      case SiteMerge::merged:
        ++report.sitesMerged;
        ++report.filesSetAside;
        break;
      case SiteMerge::changed:
        report.keptChanged.push_back(path);
        [[fallthrough]];
      case SiteMerge::failed:
        ++report.sitesFailed;
        break;
    }
  }
  MergeContracts(oldInn, newInn, services, report);
  return report;
}
