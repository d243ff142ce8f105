#include "workspace/settings_jobs.h"

#include "common/codes.h"
#include "common/file_lock.h"
#include "common/global_state.h"
#include "common/locked_file_walk.h"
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
void ApplyToFile(const CString& path, const SubdivisionJob& job, BatchOutcome& outcome) {
  _DOG_LIST list;
  if (!list.LoadContracts(path)) return;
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
    } else if (MoveFileTo(_dog_patch + oldName, _dog_patch + newName)) {
      contract.dfn = newName;
    } else {
      outcome.failed.push_back(oldName + " -> " + newName);
    }
  }
  if (!list.SaveContracts()) outcome.failed.push_back(path);
}

// New identifiers for the facilities of a list; true when one was made.
bool FillIds(std::vector<_WSO_REC>& facilities, FacilityIdCount& count) {
  bool made = false;
  for (_WSO_REC& facility : facilities) {
    if (!facility.ID_WSO.IsEmpty()) {
      ++count.present;
      continue;
    }
    facility.ID_WSO = _ret_GUID(false);
    ++count.made;
    made = true;
  }
  return made;
}

}  // namespace settings_jobs

BatchOutcome ApplySubdivisionToContracts(const SubdivisionJob& job, BulkProgress* progress) {
  BatchOutcome outcome;
  ForEachLockedFile(_dog_patch, "????????????_dog.xml", "Обрабатывается %s", "Параметры подразделения", progress,
                    outcome, [&](const CString& path) { settings_jobs::ApplyToFile(path, job, outcome); });
  return outcome;
}

FacilityIdCount AssignFacilityIds() {
  FacilityIdCount count;
  for (_SUBJ& subject : OKTMO_SPR) {
    OKTMO_SPR._loadOktmoSpr(subject.S);
    const bool landfills = settings_jobs::FillIds(subject.polyhon_v, count);
    const bool receivers = settings_jobs::FillIds(subject.torg_v, count);
    if (!landfills && !receivers) continue;
    OKTMO_SPR.SavePolyhon(subject);
    OKTMO_SPR.SaveTorg(subject);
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
