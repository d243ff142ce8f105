#include "contracts/apply_user_to_contracts.h"

#include "common/global_state.h"
#include "common/locked_file_walk.h"
#include "contracts/data/dog_list.h"
#include "model/enterprise_file.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"

namespace apply_user_to_contracts {

bool Matches(int32_t id, int32_t oldId) { return oldId == 0 || id == oldId; }

// The executor of a contract or a payment document; true when it matched.
template <class Record>
bool Reassign(Record& record, int32_t newId, const CString& newName, int32_t oldId) {
  if (!Matches(record.iotv, oldId)) return false;
  record.iotv = newId;
  if (!newName.IsEmpty()) record.otv = newName;
  return true;
}

// False when the file was changed and not saved; a file that does not read is named
// and left as it is.
bool ReassignContracts(const CString& path, int32_t newId, const CString& newName, int32_t oldId,
                       BatchOutcome& outcome) {
  _DOG_LIST list;
  if (!list.LoadContracts(path)) {
    outcome.failed.push_back("Файл не прочитан и не изменен: " + path);
    return true;
  }
  bool changed = false;
  for (_DOG_REC& contract : list.dog_v) {
    changed = Reassign(contract, newId, newName, oldId) || changed;
    for (_PLATA_REC& document : contract.plata_v) changed = Reassign(document, newId, newName, oldId) || changed;
  }
  return !changed || list.SaveContracts();
}

// A log that does not read is named and left as it is; one not saved is listed.
void ReassignHistory(const CString& path, int32_t newId, int32_t oldId, BatchOutcome& outcome) {
  EnterpriseFile file;
  file.bLog = true;
  file.log_path = path;
  if (!file.read_log()) {
    outcome.failed.push_back("Файл не прочитан и не изменен: " + path);
    return;
  }
  bool changed = false;
  for (HistoryRecord& entry : file.history) {
    if (!Matches(entry.U, oldId)) continue;
    entry.U = newId;
    changed = true;
  }
  if (changed && !file.save_log()) outcome.failed.push_back(path);
}

}  // namespace apply_user_to_contracts

BatchOutcome ApplyUserToContracts(int32_t newId, const CString& newName, int32_t oldId, BulkProgress* progress) {
  using namespace apply_user_to_contracts;
  BatchOutcome outcome;
  if (progress) progress->Step("Список договоров", 0);
  const char kHolder[] = "Смена исполнителя";
  ForEachLockedFile(_dog_patch, kContractFileNames, "Договор: %s", kHolder, progress, outcome,
                    [&](const CString& path) {
                      if (!ReassignContracts(path, newId, newName, oldId, outcome)) outcome.failed.push_back(path);
                    });
  if (outcome.cancelled) return outcome;
  ForEachLockedFile(_base_patch + "log\\", "????????????_????_log.xml", "Лог: %s", kHolder, progress, outcome,
                    [&](const CString& path) { ReassignHistory(path, newId, oldId, outcome); });
  return outcome;
}
