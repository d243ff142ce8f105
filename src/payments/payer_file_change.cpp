/*
 * Changes payer files under their locks, reading each file again first so that the change lands on
 * what is stored. ChangePayerFile does this for one key in a single call. PayerFileChange spreads
 * it over several: Take locks and reads a payer of g_Payers, the caller edits the list entry and
 * calls MarkChanged, and Save, SaveTogether or Drop ends it. In between, taken_ holds the lock and
 * the copy as read, from which a failed save or a drop is undone. Entries are kept by list
 * position, so g_Payers must not be reordered or shortened while a payer is taken.
 */
#include "payments/payer_file_change.h"

#include <algorithm>

#include "common/file_lock.h"
#include "common/global_state.h"
#include "payments/c_org.h"
#include "payments/payer_list.h"
#include "platform/sys/file_system.h"

namespace payer_file_change {

// At most this many keys are listed in a box; the rest are counted.
constexpr size_t kListedKeys = 20;

void AppendKeys(CString& text, const char* label, const std::vector<CString>& keys) {
  if (keys.empty()) return;
  text += "\n\n";
  text += label;
  for (size_t i = 0; i < keys.size() && i < kListedKeys; ++i) {
    text += i == 0 ? " " : ", ";
    text += keys[i];
  }
  // With 23 keys the loop lists 20 and this adds " и еще 3".
  if (keys.size() > kListedKeys) {
    CString more;
    more.Format(" и еще %u", static_cast<unsigned>(keys.size() - kListedKeys));
    text += more;
  }
}

// Each payer is named once.
void Name(std::vector<CString>& keys, const CString& key) {
  if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
}

}  // namespace payer_file_change

bool LockPayerFile(FileLock& lock, const C_org& payer, const char* holder, bool tell) {
  const CString lockPath = payer.GetLockFileName();
  return !lockPath.IsEmpty() && lock.WaitLockNamed(lockPath, holder, kPayerLockWaitMs, tell);
}

bool ReadStoredPayer(const C_org& payer, C_org& stored) {
  if (!FileExists(payer.GetFileName())) {
    // A payer whose file was moved away (report 539's LIKV) or removed is not brought
    // back from the copy read before.
    if (payer.from_file) return false;
    stored = payer;
    return true;
  }
  return stored.Load(payer.INN);
}

void RefreshListedPayer(C_org& listed, const C_org& read) {
  // Set aside before the assignment, which overwrites the whole payer; the copy read from the file
  // knows nothing of who holds the list's entry.
  const int32_t holder = listed.holder, work1 = listed.work1, work2 = listed.work2;
  const int16_t distance = listed.holder_distance;
  listed = read;
  listed.holder = holder;
  listed.holder_distance = distance;
  listed.work1 = work1;
  listed.work2 = work2;
}

CString PayerNotSavedText(const C_org& payer) {
  CString text;
  text.Format("Файл плательщика не записан: %s", NativePath(payer.GetFileName()).c_str());
  return text;
}

CString PayerNotReadText(const C_org& payer) {
  const CString path = payer.GetFileName();
  CString text;
  text.Format(FileExists(path) ? "Файл плательщика не прочитан: %s" : "Файл плательщика не найден: %s",
              NativePath(path).c_str());
  return text;
}

PayerChange ChangePayerFile(const CString& key, const std::function<bool(C_org&)>& change, const char* holder,
                            bool tell, C_org* listed) {
  C_org payer;
  // The list's copy brings from_file along, by which ReadStoredPayer tells a payer that was never
  // written from one whose file is gone.
  if (listed) payer = *listed;
  payer.INN = key;
  FileLock lock;
  if (!LockPayerFile(lock, payer, holder, tell)) return lock.HeldByOther() ? PayerChange::kBusy : PayerChange::kNotSaved;
  C_org stored;
  if (!ReadStoredPayer(payer, stored)) {
    lock.Unlock();
    return PayerChange::kUnreadable;
  }
  PayerChange result = PayerChange::kUnchanged;
  // A change that returns false skips the save, and the result stays kUnchanged.
  if (change(stored)) result = stored.Save() ? PayerChange::kSaved : PayerChange::kNotSaved;
  lock.Unlock();
  // After kUnchanged the list is refreshed too, since the file may hold what another workstation
  // saved. After kNotSaved it is not: stored then carries a change that the file lacks.
  if (listed && result != PayerChange::kNotSaved) RefreshListedPayer(*listed, stored);
  return result;
}

PayerKeyIndex::PayerKeyIndex() {
  index_.reserve(g_Payers.size());
  // emplace does not replace an entry, so the lowest position of a repeated key stays. Payers
  // added to the list later are not found.
  for (size_t i = 0; i < g_Payers.size(); ++i) index_.emplace(g_Payers[i].INN.str(), static_cast<int32_t>(i));
}

int32_t PayerKeyIndex::Find(const CString& key) const {
  const auto found = index_.find(key.str());
  // PayerFileChange::Take answers false to this -1, so a result may be passed on unchecked.
  return found == index_.end() ? -1 : found->second;
}

PayerFileChange::PayerFileChange() = default;

PayerFileChange::~PayerFileChange() {
  for (auto& [index, taken] : taken_) {
    // The list entry is put back while the lock is still held; Release then clears the holder mark
    // and unlocks.
    RefreshListedPayer(g_Payers[static_cast<size_t>(index)], *taken.read);
    Release(index, taken);
  }
}

bool PayerFileChange::Take(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= g_Payers.size()) return false;
  if (IsTaken(index)) return true;
  C_org& payer = g_Payers[static_cast<size_t>(index)];
  Taken taken;
  taken.lock = std::make_unique<FileLock>();
  taken.read = std::make_unique<C_org>();
  // The holder mark is looked at first, so a payer held in this program is refused at once,
  // without waiting for its lock file.
  const bool locked = payer.holder < 0 && LockPayerFile(*taken.lock, payer, LockHolderText(), false);
  if (!locked || !ReadStoredPayer(payer, *taken.read)) {
    taken.lock->Unlock();
    // Only a payer whose lock was obtained can be called gone. A held or locked payer, or one
    // whose file is there but does not read, goes to the refused instead.
    if (locked && !FileExists(payer.GetFileName()))
      payer_file_change::Name(gone_, PayerNotReadText(payer));
    else
      payer_file_change::Name(refused_, payer.INN);
    return false;
  }
  RefreshListedPayer(payer, *taken.read);
  payer.holder = kReportHolder;
  taken_.emplace(index, std::move(taken));
  return true;
}

bool PayerFileChange::IsTaken(int32_t index) const { return taken_.count(index) != 0; }

void PayerFileChange::MarkChanged(int32_t index) {
  const auto found = taken_.find(index);
  if (found != taken_.end()) found->second.changed = true;
}

bool PayerFileChange::Save(int32_t index) {
  const auto found = taken_.find(index);
  // A payer not taken, or already saved or dropped, gives false without being named among the
  // failed.
  if (found == taken_.end()) return false;
  C_org& payer = g_Payers[static_cast<size_t>(index)];
  bool saved = true;
  if (found->second.changed && !payer.Save()) {
    saved = false;
    payer_file_change::Name(failed_, payer.INN);
    RefreshListedPayer(payer, *found->second.read);
  }
  // Release uses the entry's lock, so it must come before the erase that destroys it.
  Release(index, found->second);
  taken_.erase(found);
  return saved;
}

bool PayerFileChange::SaveTogether(const std::vector<int32_t>& indices) {
  std::vector<int32_t> saved;
  bool ok = true;
  for (const int32_t index : indices) {
    const auto found = taken_.find(index);
    if (found == taken_.end() || !found->second.changed) continue;
    C_org& payer = g_Payers[static_cast<size_t>(index)];
    // The locks stay held through the whole group, so the files written so far can still be put
    // back. For payers 4, 7 and 9 with 7 failing: 4 is written, 9 is not tried, 4 is stored again
    // from its read copy, and all three are dropped.
    if (!payer.Save()) {
      payer_file_change::Name(failed_, payer.INN);
      ok = false;
      break;
    }
    saved.push_back(index);
  }
  if (!ok) {
    for (const int32_t index : saved) {
      C_org& read = *taken_.at(index).read;
      if (!read.Save()) payer_file_change::Name(failed_, read.INN);
    }
    for (const int32_t index : indices) Drop(index);
    return false;
  }
  // Written already: only released.
  for (const int32_t index : indices) {
    const auto found = taken_.find(index);
    if (found == taken_.end()) continue;
    // Without this Save would write the file a second time, and a failure there would undo the
    // list entry alone.
    found->second.changed = false;
    (void)Save(index);  // nothing left to write: this only releases
  }
  return true;
}

void PayerFileChange::Drop(int32_t index) {
  const auto found = taken_.find(index);
  if (found == taken_.end()) return;
  RefreshListedPayer(g_Payers[static_cast<size_t>(index)], *found->second.read);
  Release(index, found->second);
  taken_.erase(found);
}

bool PayerFileChange::SaveAll() {
  std::vector<int32_t> indices;
  // The positions are copied out first because Save erases from taken_, which would break a loop
  // over the map itself.
  for (const auto& entry : taken_) indices.push_back(entry.first);
  bool saved = true;
  // Save stands left of the && so that it still runs for the remaining payers after one has
  // failed.
  for (const int32_t index : indices) saved = Save(index) && saved;
  return saved;
}

void PayerFileChange::Release(int32_t index, Taken& taken) {
  // Leaves the entry in taken_; erasing it is up to the caller.
  g_Payers[static_cast<size_t>(index)].holder = -1;
  taken.lock->Unlock();
}

CString PayerFileChange::ProblemText() const {
  CString text;
  payer_file_change::AppendKeys(text, "Заняты, не изменены:", refused_);
  payer_file_change::AppendKeys(text, "Не сохранены:", failed_);
  // gone_ holds whole sentences with file paths rather than keys, so each gets its own paragraph
  // instead of going through AppendKeys.
  for (size_t i = 0; i < gone_.size() && i < payer_file_change::kListedKeys; ++i) text += "\n\n" + gone_[i];
  if (gone_.size() > payer_file_change::kListedKeys) {
    CString more;
    more.Format("\n\nНе найдено еще файлов плательщиков: %u",
                static_cast<unsigned>(gone_.size() - payer_file_change::kListedKeys));
    text += more;
  }
  return text;
}
