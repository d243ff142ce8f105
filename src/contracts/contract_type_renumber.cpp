#include "contracts/contract_type_renumber.h"

#include "common/file_lock.h"
#include "common/global_state.h"
#include "contracts/data/dog_list.h"
#include "platform/sys/file_system.h"
#include "platform/sys/folder_flushes.h"
#include "platform/ui_services.h"

namespace contract_type_renumber {

bool HoldsType(const _DOG_LIST& contracts, int32_t type) {
  for (const _DOG_REC& contract : contracts.dog_v)
    if (contract.type == type) return true;
  return false;
}

// Re-reads the file under its lock and renumbers it; the number of contracts changed.
void RenumberFile(const CString& path, int32_t from, int32_t to, const char* holder, TypeRenumbering& result) {
  FileLock lock;
  if (!lock.Lock(path, holder)) {
    result.outcome.held.push_back(path);
    return;
  }
  _DOG_LIST contracts;
  if (contracts.LoadContracts(path)) {
    int changed = 0;
    for (_DOG_REC& contract : contracts.dog_v)
      if (contract.type == from) contract.type = to, ++changed;
    if (contracts.SaveContracts()) result.changed += changed;
    else result.outcome.failed.push_back(path);
  }
  lock.Unlock();
}

}  // namespace contract_type_renumber

// A file is first read without its lock: only the files that hold the type are locked,
// read again and written, so the walk does not make and delete a lock file per client.
TypeRenumbering RenumberContractType(int32_t from, int32_t to, const char* holder, BatchProgress* progress) {
  using namespace contract_type_renumber;
  TypeRenumbering result;
  FolderFlushes flushes;  // the contract folder once, at the end of the run
  if (progress) progress->Step("список файлов", 0);
  int count = 0;
  for (const FindEntry& entry : FindFiles(_dog_patch + "????????????_dog.xml")) {
    if (entry.isDirectory) continue;
    UiPumpMessages();
    CString text;
    text.Format("Обрабатывается %s", entry.name.GetString());
    if (progress) progress->Step(text, ++count);
    const CString path = _dog_patch + entry.name;
    _DOG_LIST contracts;
    if (contracts.LoadContracts(path) && HoldsType(contracts, from)) RenumberFile(path, from, to, holder, result);
  }
  return result;
}
