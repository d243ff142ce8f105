/*
 * Keeps the keys of contracts, cash receipts and VAT invoices in memory and issues new numbers
 * from them. A request runs through Request, which takes the numbering lock, merges the counter
 * file into the issued numbers, refreshes the keys if files changed, and then calls one of the
 * Issue methods. That method checks or picks the number, has KeepIssued write the raised counter,
 * and only then adds the key to its list. On success the lock stays held, and the caller releases
 * it after saving the contract file. Releasing notes the file stamps, so the program's own save
 * does not cause a rebuild at the next lock.
 */
#include "contracts/data/dog_index.h"

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string_view>

#include "common/codes.h"
#include "common/global_state.h"
#include "contracts/data/contract_types.h"
#include "contracts/data/dog_list.h"
#include "platform/sys/file_system.h"
#include "platform/sys/fresh_stat.h"
#include "platform/ui_services.h"

_DOG_INDEX dog_index;
ContractKey dog_nom_req;
NumberKey num_key;

namespace dog_index_keys {

uint16_t YearOf(CTime date) { return static_cast<uint16_t>(date.GetYear()); }

// Gives one contract key and, for each document, up to two number keys. The bn and sf tests are
// independent, so a document with bn 0 and sf 1 enters both lists.
void AddContract(_DOG_INDEX& index, const _DOG_REC& dog) {
  const uint16_t year = YearOf(dog.data);
  index.dog_v.push_back({dog.nom, dog.type, dog.group, dog.pc, year, dog.inn});
  for (const _PLATA_REC& doc : dog.plata_v) {
    if (doc.bn == 0)
      index.pko_v.push_back({doc.nom, YearOf(doc.data), dog.nom, dog.type, dog.pc, year});
    // The invoice is filed under the year of its own date. A receipt of December 2023 with an
    // invoice dated January 2024 counts in the 2023 receipts and the 2024 invoices.
    if (doc.sf != 0)
      index.sf_v.push_back({doc.sf_nom, YearOf(doc.sf_data), dog.nom, dog.type, dog.pc, year});
  }
}

template <class Series, class Key>
int32_t IssuedIn(const Series& series, const Key& key) {
  const auto found = series.find(key);
  return found == series.end() ? 0 : found->second;
}

template <class Series, class Key>
void RaiseTo(Series& series, const Key& key, int32_t number) {
  // A series not seen before starts at 0 here, and a smaller number never lowers it, so repeated
  // or unordered counter lines do no harm: 7 followed by 5 leaves 7.
  int32_t& highest = series[key];
  highest = std::max(highest, number);
}

// A typed number that no entry of the index holds, where a contract file that does not
// read may hold it: any number up to the highest of its series may be kept there.
int32_t TypedNumber(int32_t number, int32_t highest, const std::vector<CString>& unread) {
  // With an unread file and a highest number of 40, a typed 35 gives kNumberInUnreadFile, while 41
  // is returned as it is.
  return !unread.empty() && number <= highest ? kNumberInUnreadFile : number;
}

// The number check shared by cash receipts and VAT invoices.
int32_t CheckDocNumber(const std::vector<NumberKey>& list, const std::map<uint16_t, int32_t>& issued,
                       const std::vector<CString>& unread, int32_t number, int32_t pc, uint16_t year) {
  int32_t largest = IssuedIn(issued, year);
  for (const NumberKey& key : list) {
    // The subdivision matters only for the clash, not for the largest number. If 2024 holds 15 in
    // subdivision 1 and 20 in subdivision 2, a typed 15 is refused for subdivision 1 only, and an
    // automatic number starts from 20 for both.
    if (key.year != year) continue;
    if (number > 0 && key.number == number && key.d_pc == pc) return -1;
    largest = std::max(largest, key.number);
  }
  return number > 0 ? TypedNumber(number, largest, unread) : NextIssuedNumber(largest);
}

// The refusal of a typed number that a contract file which does not read may hold.
CString UnreadFileRefusal(const std::vector<CString>& unread) {
  // The list must not be empty here. Callers come only after kNumberInUnreadFile, which
  // TypedNumber gives only when there is an unread file.
  return "Номер не выдан: не прочитан файл договоров " + ShownPath(_dog_patch + unread.front());
}

// A signed number of a counter line: digits after an optional "-".
bool ReadSigned(std::string_view text, int32_t& value) {
  // The sign is needed because a contract of an unknown type is counted under group -1. The digits
  // are read with the limit INT32_MAX, so negating them cannot overflow.
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) text.remove_prefix(1);
  if (!ReadCounterNumber(text, INT32_MAX, value)) return false;
  if (negative) value = -value;
  return true;
}

constexpr char kNoFreeNumber[] = "Номер не выдан: нет свободного номера";

// All six fields are compared, because the same number may stand in one year under several
// subdivisions and the number with its year would not single out the entry.
bool RemoveDocNumber(std::vector<NumberKey>& list, const NumberKey& wanted) {
  const auto found = std::find_if(list.begin(), list.end(), [&wanted](const NumberKey& key) {
    return key.number == wanted.number && key.year == wanted.year && key.d_nom == wanted.d_nom &&
           key.d_type == wanted.d_type && key.d_pc == wanted.d_pc && key.d_year == wanted.d_year;
  });
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

std::vector<ContractFileStamp> StampContractFiles() {
  std::vector<ContractFileStamp> stamps;
  for (const FindEntry& entry : FindNames(_dog_patch + kContractFileNames)) {
    // A file whose state cannot be had gets no stamp, so it shows as a change once it can. The
    // stamps are compared in listing order, and a different order costs only a rebuild.
    struct stat st;
    // As the server has it: a share's client would give what it kept of another's change.
    if (entry.isDirectory || !FreshStat(NativePath(_dog_patch + entry.name).c_str(), st)) continue;
    stamps.push_back({entry.name.GetString(), static_cast<uint64_t>(st.st_ino), static_cast<int64_t>(st.st_size),
                      static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec});
  }
  return stamps;
}

}  // namespace dog_index_keys

bool IssuedNumbers::ReadLine(const std::string& line) {
  const std::vector<std::string_view> fields = CounterFields(line);
  int32_t group = 0, pc = 0, year = 0, number = 0;
  // Nothing is raised until the whole line has parsed. For example, "dog;-1;0;2024;17" raises
  // group -1, subdivision 0, year 2024 to 17. The limit UINT16_MAX on the year keeps the later
  // cast from cutting it.
  if (fields.size() == 5 && fields[0] == "dog" && dog_index_keys::ReadSigned(fields[1], group) &&
      dog_index_keys::ReadSigned(fields[2], pc) && ReadCounterNumber(fields[3], UINT16_MAX, year) &&
      ReadCounterNumber(fields[4], INT32_MAX, number)) {
    dog_index_keys::RaiseTo(contracts, std::make_tuple(group, pc, static_cast<uint16_t>(year)), number);
    return true;
  }
  if (fields.size() != 3 || !ReadCounterNumber(fields[1], UINT16_MAX, year) ||
      !ReadCounterNumber(fields[2], INT32_MAX, number))
    return false;
  if (fields[0] == "pko") dog_index_keys::RaiseTo(receipts, static_cast<uint16_t>(year), number);
  else if (fields[0] == "sf") dog_index_keys::RaiseTo(invoices, static_cast<uint16_t>(year), number);
  else return false;
  return true;
}

void IssuedNumbers::Raise(const IssuedNumbers& other) {
  for (const auto& [key, number] : other.contracts) dog_index_keys::RaiseTo(contracts, key, number);
  for (const auto& [year, number] : other.receipts) dog_index_keys::RaiseTo(receipts, year, number);
  for (const auto& [year, number] : other.invoices) dog_index_keys::RaiseTo(invoices, year, number);
}

std::string IssuedNumbers::Text() const {
  std::string text;
  // The longest contract line, with two signed 32-bit values, a five-digit year and the number,
  // stays under 50 characters, so snprintf never shortens a line.
  char line[96];
  for (const auto& [key, number] : contracts) {
    std::snprintf(line, sizeof line, "dog;%ld;%ld;%u;%ld\r\n", static_cast<long>(std::get<0>(key)),
                  static_cast<long>(std::get<1>(key)), static_cast<unsigned>(std::get<2>(key)),
                  static_cast<long>(number));
    text += line;
  }
  // The pairs hold pointers, so the maps are not copied. Both names decay to const char*, which
  // gives the two pairs the one type the braced list needs.
  for (const auto& [name, series] : {std::pair{"pko", &receipts}, std::pair{"sf", &invoices}})
    for (const auto& [year, number] : *series) {
      std::snprintf(line, sizeof line, "%s;%u;%ld\r\n", name, static_cast<unsigned>(year), static_cast<long>(number));
      text += line;
    }
  return text;
}

void _DOG_INDEX::ReindexContracts(bool rebuild) {
  CreateFolderTree(_dog_patch);
  // The types must be loaded before any file is read, since each contract takes its group from
  // them while reading. Without them every key would get group -1 and fall into the wrong series.
  if (dogovor_type_v.empty()) LoadContractTypes();
  if (rebuild) {
    dog_v.clear();
    pko_v.clear();
    sf_v.clear();
  }
  // Only the contract list decides whether the index is filled, so an index without contracts is
  // read again even when no rebuild was asked for.
  if (!dog_v.empty()) return;
  // Stamped before reading: a file saved meanwhile shows as changed at the next refresh.
  files_seen = dog_index_keys::StampContractFiles();
  unread_files.clear();
  // One file at a time: the keys come in the order of the files and of their contracts
  // sorted by date, and only one file's contents are held at once.
  for (const FindEntry& entry : FindFiles(_dog_patch + kContractFileNames, &folder_listed)) {
    if (entry.isDirectory) continue;
    _DOG_LIST list;
    const ContractFileRead read = list.ReadContracts(_dog_patch + entry.name);
    // A file that vanished between the listing and the read comes back as Missing and is skipped.
    // Only a file that is still there blocks typed numbers.
    if (read == ContractFileRead::Unreadable) unread_files.push_back(entry.name);
    if (read != ContractFileRead::Read) continue;
    for (const _DOG_REC& dog : list.dog_v) dog_index_keys::AddContract(*this, dog);
  }
}

bool _DOG_INDEX::RefreshContracts() {
  if (dog_index_keys::StampContractFiles() == files_seen) return false;
  ReindexContracts(true);
  return true;
}

void _DOG_INDEX::NoteContractFiles() { files_seen = dog_index_keys::StampContractFiles(); }

bool ContractNumberLock::Lock(const char* holder) {
  // A lock this object already holds is released first, and the folder must exist because the lock
  // file is created in it. The counter file is read into a local, so a failed read leaves the
  // known numbers untouched.
  Unlock();
  CreateFolderTree(_dog_patch);
  // Another program holds it only while it issues a number and saves one file.
  IssuedNumbers stored;
  if (!counter_.Lock(_dog_patch + "dog_index", holder, [&](const std::string& line) { return stored.ReadLine(line); }))
    return false;
  // Merging rather than assigning keeps a higher number that this program already knows: 8 in
  // memory and 6 in the file stays 8.
  dog_index.issued.Raise(stored);
  // The callback points to this lock object, so it must be cleared before the object goes away.
  // Unlock does that, also from the destructor.
  dog_index.keep_issued = [this](const IssuedNumbers& issued) { return counter_.Write(issued.Text()); };
  // Refreshed only once the lock is held, so that a save another program made under its own lock
  // is already in the files.
  dog_index.RefreshContracts();
  return true;
}

void ContractNumberLock::Unlock() {
  // Without this test, destroying a lock object that holds nothing would clear the callback set by
  // another one that does.
  if (!counter_.Held()) return;
  dog_index.keep_issued = nullptr;
  // The stamps are taken before the lock is released. Afterwards another program could save a
  // file, and its change would be noted as already seen.
  dog_index.NoteContractFiles();
  counter_.Unlock();
}

namespace dog_index_keys {

CString NotListedRefusal() { return "Номер не выдан: не прочитана папка договоров " + ShownPath(_dog_patch); }

// The common path of the three request functions, which differ only in the Issue method passed as
// a member pointer. In the failing branch below, the comma expression sets the refusal and yields
// -1.
template <class Key>
int32_t Request(Key& request, ContractNumberLock& numbers, const char* holder,
                int32_t (_DOG_INDEX::*issue)(Key&, CString*)) {
  if (!numbers.Lock(holder)) return -1;
  CString refusal;
  const int32_t number =
      dog_index.folder_listed ? (dog_index.*issue)(request, &refusal) : (refusal = NotListedRefusal(), -1);
  if (number < 0) {
    // Released before the message box, so other programs need not wait while the user reads it. An
    // empty refusal means that the failure has already been shown.
    numbers.Unlock();
    if (!refusal.IsEmpty()) AfxMessageBox(refusal);
  }
  return number;
}

}  // namespace dog_index_keys

int32_t RequestContractNumber(ContractKey& request, ContractNumberLock& numbers, const char* holder) {
  return dog_index_keys::Request(request, numbers, holder, &_DOG_INDEX::IssueContractNumber);
}

int32_t RequestInvoiceNumber(NumberKey& request, ContractNumberLock& numbers, const char* holder) {
  return dog_index_keys::Request(request, numbers, holder, &_DOG_INDEX::IssueInvoiceNumber);
}

int32_t RequestCashReceiptNumber(NumberKey& request, ContractNumberLock& numbers, const char* holder) {
  return dog_index_keys::Request(request, numbers, holder, &_DOG_INDEX::IssueCashReceiptNumber);
}

int32_t _DOG_INDEX::CheckContractNumber(int32_t group, int32_t pc, uint16_t year, int32_t number,
                                        CString* holder) const {
  int32_t largest = dog_index_keys::IssuedIn(issued.contracts, std::make_tuple(group, pc, year));
  for (const ContractKey& key : dog_v) {
    // The type is not compared, only its group: contracts of two types with the same group share
    // one run of numbers.
    if (key.group != group || key.year != year || key.pc != pc) continue;
    if (number > 0 && key.nom == number) {
      if (holder) *holder = key.inn;
      return -1;
    }
    largest = std::max(largest, key.nom);
  }
  // The largest number covers both the index and the issued numbers. With 12 in the index and 15
  // issued, the next number is 16.
  if (number <= 0) return NextIssuedNumber(largest);
  const int32_t checked = dog_index_keys::TypedNumber(number, largest, unread_files);
  if (checked == kNumberInUnreadFile && holder) *holder = unread_files.front();
  return checked;
}

int32_t _DOG_INDEX::CheckCashReceiptNumber(int32_t number, int32_t pc, uint16_t year) const {
  return dog_index_keys::CheckDocNumber(pko_v, issued.receipts, unread_files, number, pc, year);
}

int32_t _DOG_INDEX::CheckInvoiceNumber(int32_t number, int32_t pc, uint16_t year) const {
  return dog_index_keys::CheckDocNumber(sf_v, issued.invoices, unread_files, number, pc, year);
}

bool _DOG_INDEX::KeepIssued(int32_t number, const std::function<void(IssuedNumbers&)>& raise, CString* refusal) {
  if (number == 0) {
    if (refusal) *refusal = dog_index_keys::kNoFreeNumber;
    return false;
  }
  // Works on a copy, so a failed write leaves the issued numbers as they were. The caller must
  // have handled negative results, since only 0 is tested here. When no lock is held there is no
  // callback, and only the numbers in memory are raised.
  IssuedNumbers raised = issued;
  raise(raised);
  if (keep_issued && !keep_issued(raised)) {
    if (refusal) refusal->Empty();
    return false;
  }
  issued = std::move(raised);
  return true;
}

int32_t _DOG_INDEX::IssueContractNumber(ContractKey& request, CString* refusal) {
  CString holder;
  const int32_t number =
      CheckContractNumber(request.group, request.pc, request.year, request.nom, &holder);
  if (number == kNumberInUnreadFile) {
    if (refusal) *refusal = dog_index_keys::UnreadFileRefusal(unread_files);
    return -1;
  }
  if (number == -1) {
    if (refusal)
      refusal->Format(
          "Договор с таким номером уже существует!\n\nИНН: %s\n№ %ld от %d (группа %d) "
          "подразделение: %ld",
          holder.GetString(), static_cast<long>(request.nom), request.year, request.group,
          static_cast<long>(request.pc));
    return -1;
  }
  const auto raise = [&](IssuedNumbers& n) { dog_index_keys::RaiseTo(n.contracts, std::make_tuple(request.group, request.pc, request.year), number); };
  if (!KeepIssued(number, raise, refusal)) return -1;
  // The request and the list change only after the number is kept, so each refusal above leaves
  // both as they were.
  request.nom = number;
  dog_v.push_back(request);
  return number;
}

int32_t _DOG_INDEX::IssueCashReceiptNumber(NumberKey& request, CString* refusal) {
  const int32_t number = CheckCashReceiptNumber(request.number, request.d_pc, request.year);
  // Must come before the test for a negative number: kNumberInUnreadFile is -2 and would otherwise
  // be reported as a number already taken.
  if (number == kNumberInUnreadFile) {
    if (refusal) *refusal = dog_index_keys::UnreadFileRefusal(unread_files);
    return -1;
  }
  if (number < 0) {
    if (refusal)
      refusal->Format("Такой номер уже существует! (ПКО № %ld от %d года) Договор № %ld",
                      static_cast<long>(request.number), request.year,
                      static_cast<long>(request.d_nom));
    return -1;
  }
  const auto raise = [&](IssuedNumbers& n) { dog_index_keys::RaiseTo(n.receipts, request.year, number); };
  if (!KeepIssued(number, raise, refusal)) return -1;
  request.number = number;
  pko_v.push_back(request);
  return number;
}

int32_t _DOG_INDEX::IssueInvoiceNumber(NumberKey& request, CString* refusal) {
  const int32_t number = CheckInvoiceNumber(request.number, request.d_pc, request.year);
  if (number == kNumberInUnreadFile) {
    if (refusal) *refusal = dog_index_keys::UnreadFileRefusal(unread_files);
    return -1;
  }
  if (number < 0) {
    if (refusal) *refusal = "Такой номер уже существует! (С.ф.)";
    return -1;
  }
  const auto raise = [&](IssuedNumbers& n) { dog_index_keys::RaiseTo(n.invoices, request.year, number); };
  if (!KeepIssued(number, raise, refusal)) return -1;
  request.number = number;
  sf_v.push_back(request);
  return number;
}

// The issued numbers are not lowered, so the number of a deleted contract is not picked
// automatically again.
bool _DOG_INDEX::RemoveContractEntry(int32_t nom, int32_t type, int32_t pc, uint16_t year) {
  const auto found = std::find_if(dog_v.begin(), dog_v.end(), [&](const ContractKey& key) {
    return key.nom == nom && key.year == year && key.type == type && key.pc == pc;
  });
  if (found == dog_v.end()) return false;
  dog_v.erase(found);
  return true;
}

bool _DOG_INDEX::RemoveCashReceiptNumber(int32_t number, uint16_t year, int32_t d_nom,
                                         int32_t d_type, int32_t d_pc, uint16_t d_year) {
  // The values are matched to the NumberKey fields by position. Most of them are plain int32_t, so
  // swapped arguments would still compile and simply find nothing or the wrong entry.
  return dog_index_keys::RemoveDocNumber(pko_v, {number, year, d_nom, d_type, d_pc, d_year});
}

bool _DOG_INDEX::RemoveInvoiceNumber(int32_t number, uint16_t year, int32_t d_nom, int32_t d_type,
                                     int32_t d_pc, uint16_t d_year) {
  return dog_index_keys::RemoveDocNumber(sf_v, {number, year, d_nom, d_type, d_pc, d_year});
}

bool _DOG_INDEX::HasContracts(const CString& inn) const {
  // Both sides are padded, so a ten-digit INN such as 1234567890 matches an entry stored as
  // 001234567890.
  const CString key = PadInnLeft(inn);
  return std::any_of(dog_v.begin(), dog_v.end(),
                     [&key](const ContractKey& entry) { return PadInnLeft(entry.inn) == key; });
}

// Returns copies, which stay valid when the index is rebuilt or entries are erased.
std::vector<ContractKey> _DOG_INDEX::FindContractsByNumber(int32_t nom) const {
  std::vector<ContractKey> found;
  for (const ContractKey& key : dog_v)
    if (key.nom == nom) found.push_back(key);
  return found;
}
