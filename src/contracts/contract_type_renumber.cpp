#include "contracts/contract_type_renumber.h"

#include <algorithm>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "common/file_lock.h"
#include "common/global_state.h"
#include "contracts/data/dog_list.h"
#include "platform/sys/bulk_commit.h"
#include "platform/sys/file_system.h"
#include "platform/sys/io_threads.h"
#include "platform/ui_services.h"

namespace contract_type_renumber {

// The files rewritten at most between two commits: each keeps its lock open until then.
constexpr size_t kFilesPerCommit = 256;

bool HoldsType(const _DOG_LIST& contracts, int32_t type) {
  for (const _DOG_REC& contract : contracts.dog_v)
    if (contract.type == type) return true;
  return false;
}

// The files written since the last commit, each with its lock and its changed contracts.
// The saves go before the locks, whenever the run ends.
struct Rewritten {
  std::deque<FileLock> locks;
  std::vector<std::pair<std::string, int>> changes;
  BulkCommit saves;
};

// Puts the rewritten files in place, counts their contracts (a file that could not be put
// in place is listed instead), then lets their locks go.
void Commit(Rewritten& rewritten, TypeRenumbering& result) {
  rewritten.saves.Commit();
  const std::vector<std::string>& failed = rewritten.saves.Failed();
  for (const auto& [path, changed] : rewritten.changes) {
    if (std::find(failed.begin(), failed.end(), path) == failed.end()) result.changed += changed;
    else result.outcome.failed.push_back(path.c_str());
  }
  rewritten.changes.clear();
  // Deleting and freeing each lock file waits on the disk: the waits are made together.
  RunOnIoThreads(rewritten.locks.size(), [&](size_t i) { rewritten.locks[i].Unlock(); });
  rewritten.locks.clear();
}

// Re-reads the file under its lock and renumbers it; the lock is kept until the commit,
// so nobody writes the file before the new version is in its place.
void RenumberFile(const CString& path, int32_t from, int32_t to, const char* holder, Rewritten& rewritten,
                  TypeRenumbering& result) {
  FileLock& lock = rewritten.locks.emplace_back();
  if (!lock.Lock(path, holder)) {
    rewritten.locks.pop_back();
    result.outcome.held.push_back(path);
    return;
  }
  _DOG_LIST contracts;
  if (!contracts.LoadContracts(path)) return;
  int changed = 0;
  for (_DOG_REC& contract : contracts.dog_v)
    if (contract.type == from) contract.type = to, ++changed;
  if (contracts.SaveContracts()) rewritten.changes.emplace_back(contracts.file.str(), changed);
  else result.outcome.failed.push_back(path);
}

}  // namespace contract_type_renumber

// A file is first read without its lock: only the files that hold the type are locked,
// read again and written, so the walk does not make and delete a lock file per client.
// The rewritten files are put in place together, every few hundred and at the end.
TypeRenumbering RenumberContractType(int32_t from, int32_t to, const char* holder, BatchProgress* progress) {
  using namespace contract_type_renumber;
  TypeRenumbering result;
  Rewritten rewritten;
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
    if (!contracts.LoadContracts(path) || !HoldsType(contracts, from)) continue;
    RenumberFile(path, from, to, holder, rewritten, result);
    if (rewritten.locks.size() >= kFilesPerCommit) Commit(rewritten, result);
  }
  Commit(rewritten, result);
  return result;
}
