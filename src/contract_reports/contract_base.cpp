#include "contract_reports/contract_base.h"

#include <algorithm>
#include <iterator>

#include "common/bulk_progress.h"
#include "common/global_state.h"
#include "platform/sys/file_system.h"
#include "platform/sys/io_threads.h"

namespace contract_base {

// Files read before the records of the rest are foreseen from theirs.
constexpr size_t kSampleFiles = 50;

// The files read ahead of their taking into the base.
constexpr size_t kFilesAhead = 256;

// What the read of one file left for its taking: its contracts and payments, and the room
// its text was read into, kept for the slot's next file.
struct FileSlot {
  ContractReportBase read;
  std::string text;
};

// Room for the records that the files still to read promise, by the average of the
// files read, once the room runs short of a file's: growing by doubling alone would move
// the records read before, a large base several times over. Never less than doubling.
template <typename Record>
void ReserveForeseen(std::vector<Record>& records, size_t read, size_t total) {
  if (read < kSampleFiles || read >= total) return;
  const size_t perFile = (records.size() + read - 1) / read;
  if (records.capacity() - records.size() >= perFile) return;
  const size_t foreseen = records.size() + (total - read) * perFile + records.size() / 8;
  records.reserve(std::max(foreseen, 2 * records.capacity()));
}

// The id met last: one met again in a row need not be looked for again.
class LastId {
 public:
  bool Repeats(int32_t id) {
    const bool same = any_ && id == last_;
    last_ = id;
    any_ = true;
    return same;
  }

 private:
  int32_t last_ = 0;
  bool any_ = false;
};

}  // namespace contract_base

bool ReadAllContracts(ContractReportBase& base, BulkProgress& progress) {
  using namespace contract_base;
  progress.Open("Чтение договоров ...");
  // The files are read through their folder opened once: no path is resolved and no
  // status asked for each; an entry that is not a readable file is passed over. Each is
  // read and parsed on the walk's threads into its slot's base and taken into the base in
  // the folder's order on this one. A contract's group is found among the contract types
  // as it is read: they are loaded first, and without them the files are read here alone.
  const FolderFiles files(_dog_patch + kContractFileNames);
  if (dogovor_type_v.empty()) LoadContractTypes();
  const size_t threads = dogovor_type_v.empty() ? 1 : WalkThreads();
  std::vector<FileSlot> slots(InOrderSlots(threads, kFilesAhead));
  const auto load = [&](size_t i, size_t s) {
    FileSlot& slot = slots[s];
    slot.read.Clear();
    if (files.Read(i, slot.text)) slot.read.AppendContractText(slot.text);
  };
  const auto take = [&](size_t i, size_t s) {
    if (!progress.Continue()) return false;
    ReserveForeseen(base.dog_v, i, files.Count());
    ReserveForeseen(base.fp_v, i, files.Count());
    if ((i + 1) % 500 == 0) progress.Count(CString(std::to_string(i + 1)));
    ContractReportBase& read = slots[s].read;
    base.dog_v.insert(base.dog_v.end(), std::make_move_iterator(read.dog_v.begin()),
                      std::make_move_iterator(read.dog_v.end()));
    base.fp_v.insert(base.fp_v.end(), std::make_move_iterator(read.fp_v.begin()),
                     std::make_move_iterator(read.fp_v.end()));
    return true;
  };
  const bool whole = RunInOrderOnIoThreads(files.Count(), load, take, threads, kFilesAhead);
  progress.Close();
  if (!whole) {
    base.Clear();
    return false;
  }
  base.OrderByDate();
  return true;
}

void AddExecutorToList(std::vector<_USER_REC>& persons, int32_t id, const CString& name) {
  const bool listed =
      std::any_of(persons.begin(), persons.end(), [id](const _USER_REC& person) { return person.id == id; });
  if (listed) return;
  _USER_REC person;
  person.id = id;
  person.name = name;
  persons.push_back(person);
}

void AddContractTypeToList(std::vector<ContractType>& types, int32_t id) {
  const bool listed = std::any_of(types.begin(), types.end(), [id](const ContractType& type) { return type.i == id; });
  if (listed) return;
  if (dogovor_type_v.size() < 3) LoadContractTypes();
  const int found = FindContractType(id);
  if (found >= 0) {
    types.push_back(dogovor_type_v[found]);
    return;
  }
  ContractType unknown;
  unknown.i = id;
  unknown.n = "Тип договора не определен";
  types.push_back(unknown);
}

void ListPersonsAndTypes(const ContractReportBase& base, std::vector<_USER_REC>& persons,
                         std::vector<ContractType>& types) {
  persons.clear();
  types.clear();
  // Neighbouring records mostly share their executor and type: an id just listed or
  // found listed is not looked for again.
  contract_base::LastId lastPerson, lastType;
  const auto addPerson = [&](int32_t id, const CString& name) {
    if (!lastPerson.Repeats(id)) AddExecutorToList(persons, id, name);
  };
  for (const _DOG_REC& dog : base.dog_v) {
    addPerson(dog.iotv, dog.otv);
    if (!lastType.Repeats(dog.type)) AddContractTypeToList(types, dog.type);
    for (const _PLATA_REC& line : dog.plata_v) addPerson(line.iotv, line.otv);
  }
}
