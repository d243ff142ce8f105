#include "workspace/settings_jobs.h"

#include "common/codes.h"
#include "common/file_lock.h"
#include "common/global_state.h"
#include "common/locked_file_walk.h"
#include "contracts/data/dog_list.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"
#include "refbooks/oktmo_spr.h"

CString ContractDocumentName(const _DOG_REC& contract) {
  CString name;
  const int year = contract.data.GetYear();
  if (contract.pc < 1)
    name.Format("%d_%ld_%d.doc", year, static_cast<long>(contract.nom), static_cast<int>(contract.type));
  else
    name.Format("%d_%ld_%d_%ld.doc", year, static_cast<long>(contract.nom), static_cast<int>(contract.type),
                static_cast<long>(contract.pc));
  return name;
}

namespace settings_jobs {

bool Selected(const _DOG_REC& contract, const SubdivisionJob& job) {
  if (job.limitMode == 1 && !(contract.data < job.limitDate)) return false;
  if (job.limitMode == 2 && contract.data < job.limitDate) return false;
  return job.selector == -1 || contract.pc == job.selector;
}

// The contracts of one file; the document names are file names inside the contract folder.
// A document moves to its new name only where no file is: the name may be another
// client's contract document of the same number in the new subdivision.
void ApplyToFile(const CString& path, const SubdivisionJob& job, BatchOutcome& outcome) {
  _DOG_LIST list;
  if (!list.LoadContracts(path)) {
    // A file that is there and does not read is left as it is and named.
    if (FileExists(path)) outcome.failed.push_back("Файл не прочитан и не изменен: " + path);
    return;
  }
  for (_DOG_REC& contract : list.dog_v) {
    if (!Selected(contract, job)) continue;
    const CString oldName = ContractDocumentName(contract);
    contract.pc = job.cod;
    contract.ps = job.suf;
    contract.pps = job.sufPko;
    if (contract.usl == 0) continue;
    const CString newName = ContractDocumentName(contract);
    if (newName == oldName) {
      contract.dfn = newName;
    } else if (MoveFileNoReplace(_dog_patch + oldName, _dog_patch + newName)) {
      contract.dfn = newName;
    } else {
      // A document of the new name (another contract's) is kept: this one stays as it was.
      outcome.failed.push_back(oldName + " -> " + newName);
    }
  }
  if (!list.SaveContracts()) outcome.failed.push_back(path);
}

// New identifiers for the facilities of a list; true when one was made.
// Gives every facility without an identifier a new one; returns how many were made.
int32_t FillIds(std::vector<_WSO_REC>& facilities, FacilityIdCount& count) {
  int32_t made = 0;
  for (_WSO_REC& facility : facilities) {
    if (!facility.ID_WSO.IsEmpty()) {
      ++count.present;
      continue;
    }
    facility.ID_WSO = _ret_GUID(false);
    ++made;
  }
  return made;
}

// Writes a list that was given identifiers; one whose file was not written (its writer
// said so) goes back to what it was, and its identifiers are not counted as made.
void SaveIds(bool saved, std::vector<_WSO_REC>& facilities, std::vector<_WSO_REC>& before, int32_t made,
             FacilityIdCount& count) {
  if (saved) count.made += made;
  else facilities = std::move(before);
}

}  // namespace settings_jobs

BatchOutcome ApplySubdivisionToContracts(const SubdivisionJob& job, BulkProgress* progress) {
  BatchOutcome outcome;
  ForEachLockedFile(_dog_patch, kContractFileNames, "Обрабатывается %s", "Параметры подразделения", progress,
                    outcome, [&](const CString& path) { settings_jobs::ApplyToFile(path, job, outcome); });
  return outcome;
}

FacilityIdCount AssignFacilityIds() {
  FacilityIdCount count;
  for (_SUBJ& subject : OKTMO_SPR) {
    OKTMO_SPR._loadOktmoSpr(subject.S);
    std::vector<_WSO_REC> landfillsBefore = subject.polyhon_v, receiversBefore = subject.torg_v;
    const int32_t landfills = settings_jobs::FillIds(subject.polyhon_v, count);
    const int32_t receivers = settings_jobs::FillIds(subject.torg_v, count);
    if (landfills == 0 && receivers == 0) continue;
    settings_jobs::SaveIds(OKTMO_SPR.SavePolyhon(subject), subject.polyhon_v, landfillsBefore, landfills, count);
    settings_jobs::SaveIds(OKTMO_SPR.SaveTorg(subject), subject.torg_v, receiversBefore, receivers, count);
  }
  return count;
}

NoticeImport ReadNoticeFile(const CString& path, _UF_DATA& data) {
  std::string head;
  const bool zipped = ReadFileStart(path, 4, head) && head == std::string("PK\x03\x04", 4);
  return data.ReadTreasuryUfFile(path, zipped ? 1 : 0) ? NoticeImport::Done : NoticeImport::ReadError;
}

NoticeImport ApplyNoticeRequisites(const _UF_DATA& data, PodrInfo& info) {
  if (data.UF_v.size() != data.UFPP_v.size() || data.UF_v.size() != data.UFPP_N_v.size())
    return NoticeImport::FormatError;
  // The reader puts the fields of the three UF forms into the slots of the longest.
  if (!data.UF_v.empty()) {
    const _UF_REC& uf = data.UF_v.front();
    const struct {
      CString PodrInfo::* field;
      int slot;
    } fields[] = {{&PodrInfo::ubp_name, 5},     {&PodrInfo::ubp_kod, 6},      {&PodrInfo::ubp_ls, 7},
                  {&PodrInfo::gadb_name, 8},    {&PodrInfo::gadb_kod, 9},     {&PodrInfo::orfk_name, 14},
                  {&PodrInfo::orfk_kod, 15},    {&PodrInfo::ubp_ruk_dol, 24}, {&PodrInfo::ubp_ruk, 25},
                  {&PodrInfo::ubp_isp_dol, 26}, {&PodrInfo::ubp_isp, 27},     {&PodrInfo::ubp_isp_tel, 28}};
    for (const auto& f : fields) info.*f.field = uf.s[f.slot];
  }
  if (!data.UFPP_N_v.empty()) {
    info.inn_ubp = data.UFPP_N_v.front().s[3];
    info.kpp_ubp = data.UFPP_N_v.front().s[4];
  }
  return NoticeImport::Done;
}
