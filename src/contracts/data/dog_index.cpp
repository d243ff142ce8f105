#include "contracts/data/dog_index.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <thread>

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

void AddContract(_DOG_INDEX& index, const _DOG_REC& dog) {
  const uint16_t year = YearOf(dog.data);
  index.dog_v.push_back({dog.nom, dog.type, dog.group, dog.pc, year, dog.inn});
  for (const _PLATA_REC& doc : dog.plata_v) {
    if (doc.bn == 0)
      index.pko_v.push_back({doc.nom, YearOf(doc.data), dog.nom, dog.type, dog.pc, year});
    if (doc.sf != 0)
      index.sf_v.push_back({doc.sf_nom, YearOf(doc.sf_data), dog.nom, dog.type, dog.pc, year});
  }
}

// The number check shared by cash receipts and VAT invoices.
int32_t CheckDocNumber(const std::vector<NumberKey>& list, int32_t number, int32_t pc,
                       uint16_t year) {
  if (number > 0) {
    for (const NumberKey& key : list)
      if (key.number == number && key.year == year && key.d_pc == pc) return -1;
    return number;
  }
  int32_t largest = 0;
  for (const NumberKey& key : list)
    if (key.year == year) largest = std::max(largest, key.number);
  return largest + 1;
}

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
    struct stat st;
    // As the server has it: a share's client would give what it kept of another's change.
    if (entry.isDirectory || !FreshStat(NativePath(_dog_patch + entry.name).c_str(), st)) continue;
    stamps.push_back({entry.name.GetString(), static_cast<uint64_t>(st.st_ino), static_cast<int64_t>(st.st_size),
                      static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec});
  }
  return stamps;
}

}  // namespace dog_index_keys

void _DOG_INDEX::ReindexContracts(bool rebuild) {
  CreateFolderTree(_dog_patch);
  if (dogovor_type_v.empty()) LoadContractTypes();
  if (rebuild) {
    dog_v.clear();
    pko_v.clear();
    sf_v.clear();
  }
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
  Unlock();
  const CString path = _dog_patch + "dog_index";
  CreateFolderTree(_dog_patch);
  // Another program holds it only while it issues a number and saves one file.
  for (int attempt = 0; attempt < 100 && !held_; ++attempt) {
    if ((held_ = lock_.TryLock(path, holder))) break;
    UiPumpMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (!held_) held_ = lock_.Lock(path, holder);
  if (held_) dog_index.RefreshContracts();
  return held_;
}

void ContractNumberLock::Unlock() {
  if (!held_) return;
  dog_index.NoteContractFiles();
  lock_.Unlock();
  held_ = false;
}

namespace dog_index_keys {

CString NotListedRefusal() { return "Номер не выдан: не прочитана папка договоров " + ShownPath(_dog_patch); }

template <class Key>
int32_t Request(Key& request, ContractNumberLock& numbers, const char* holder,
                int32_t (_DOG_INDEX::*issue)(Key&, CString*)) {
  if (!numbers.Lock(holder)) return -1;
  CString refusal;
  const int32_t number =
      dog_index.folder_listed ? (dog_index.*issue)(request, &refusal) : (refusal = NotListedRefusal(), -1);
  if (number < 0) {
    numbers.Unlock();
    AfxMessageBox(refusal);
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
  if (number > 0) {
    for (const ContractKey& key : dog_v)
      if (key.group == group && key.year == year && key.pc == pc && key.nom == number) {
        if (holder) *holder = key.inn;
        return -1;
      }
    return number;
  }
  int32_t largest = 0;
  for (const ContractKey& key : dog_v)
    if (key.group == group && key.year == year && key.pc == pc) largest = std::max(largest, key.nom);
  return largest + 1;
}

int32_t _DOG_INDEX::CheckCashReceiptNumber(int32_t number, int32_t pc, uint16_t year) const {
  return dog_index_keys::CheckDocNumber(pko_v, number, pc, year);
}

int32_t _DOG_INDEX::CheckInvoiceNumber(int32_t number, int32_t pc, uint16_t year) const {
  return dog_index_keys::CheckDocNumber(sf_v, number, pc, year);
}

int32_t _DOG_INDEX::IssueContractNumber(ContractKey& request, CString* refusal) {
  CString holder;
  const int32_t number =
      CheckContractNumber(request.group, request.pc, request.year, request.nom, &holder);
  if (number == -1) {
    if (refusal)
      refusal->Format(
          "Договор с таким номером уже существует!\n\nИНН: %s\n№ %ld от %d (группа %d) "
          "подразделение: %ld",
          holder.GetString(), static_cast<long>(request.nom), request.year, request.group,
          static_cast<long>(request.pc));
    return -1;
  }
  request.nom = number;
  dog_v.push_back(request);
  return number;
}

int32_t _DOG_INDEX::IssueCashReceiptNumber(NumberKey& request, CString* refusal) {
  const int32_t number = CheckCashReceiptNumber(request.number, request.d_pc, request.year);
  if (number <= 0) {
    if (refusal)
      refusal->Format("Такой номер уже существует! (ПКО № %ld от %d года) Договор № %ld",
                      static_cast<long>(request.number), request.year,
                      static_cast<long>(request.d_nom));
    return -1;
  }
  request.number = number;
  pko_v.push_back(request);
  return number;
}

int32_t _DOG_INDEX::IssueInvoiceNumber(NumberKey& request, CString* refusal) {
  const int32_t number = CheckInvoiceNumber(request.number, request.d_pc, request.year);
  if (number <= 0) {
    if (refusal) *refusal = "Такой номер уже существует! (С.ф.)";
    return -1;
  }
  request.number = number;
  sf_v.push_back(request);
  return number;
}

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
  return dog_index_keys::RemoveDocNumber(pko_v, {number, year, d_nom, d_type, d_pc, d_year});
}

bool _DOG_INDEX::RemoveInvoiceNumber(int32_t number, uint16_t year, int32_t d_nom, int32_t d_type,
                                     int32_t d_pc, uint16_t d_year) {
  return dog_index_keys::RemoveDocNumber(sf_v, {number, year, d_nom, d_type, d_pc, d_year});
}

bool _DOG_INDEX::HasContracts(const CString& inn) const {
  const CString key = PadInnLeft(inn);
  return std::any_of(dog_v.begin(), dog_v.end(),
                     [&key](const ContractKey& entry) { return PadInnLeft(entry.inn) == key; });
}

std::vector<ContractKey> _DOG_INDEX::FindContractsByNumber(int32_t nom) const {
  std::vector<ContractKey> found;
  for (const ContractKey& key : dog_v)
    if (key.nom == nom) found.push_back(key);
  return found;
}
