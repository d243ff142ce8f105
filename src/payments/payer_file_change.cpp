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

// The list's own fields of a payer survive its refresh from the file.
void Refresh(C_org& payer, const C_org& read) {
  const int32_t holder = payer.holder, work1 = payer.work1, work2 = payer.work2;
  payer = read;
  payer.holder = holder;
  payer.work1 = work1;
  payer.work2 = work2;
}

}  // namespace payer_file_change

PayerKeyIndex::PayerKeyIndex() {
  index_.reserve(g_Payers.size());
  for (size_t i = 0; i < g_Payers.size(); ++i) index_.emplace(g_Payers[i].INN.str(), static_cast<int32_t>(i));
}

int32_t PayerKeyIndex::Find(const CString& key) const {
  const auto found = index_.find(key.str());
  return found == index_.end() ? -1 : found->second;
}

PayerFileChange::PayerFileChange() = default;

PayerFileChange::~PayerFileChange() {
  for (auto& [index, taken] : taken_) {
    payer_file_change::Refresh(g_Payers[static_cast<size_t>(index)], *taken.read);
    Release(index, taken);
  }
}

bool PayerFileChange::Take(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= g_Payers.size()) return false;
  if (IsTaken(index)) return true;
  C_org& payer = g_Payers[static_cast<size_t>(index)];
  const CString lockPath = payer.GetLockFileName();
  Taken taken;
  taken.lock = std::make_unique<FileLock>();
  taken.read = std::make_unique<C_org>();
  bool ok = payer.holder < 0 && !lockPath.IsEmpty() && taken.lock->TryLockNamed(lockPath, g_HostName);
  if (ok) {
    // A payer without a file yet is taken as the list holds it.
    if (FileExists(payer.GetFileName()))
      ok = taken.read->Load(payer.INN);
    else
      *taken.read = payer;
  }
  if (!ok) {
    taken.lock->Unlock();
    payer_file_change::Name(refused_, payer.INN);
    return false;
  }
  payer_file_change::Refresh(payer, *taken.read);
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
  if (found == taken_.end()) return false;
  C_org& payer = g_Payers[static_cast<size_t>(index)];
  bool saved = true;
  if (found->second.changed && !payer.Save()) {
    saved = false;
    payer_file_change::Name(failed_, payer.INN);
    payer_file_change::Refresh(payer, *found->second.read);
  }
  Release(index, found->second);
  taken_.erase(found);
  return saved;
}

void PayerFileChange::Drop(int32_t index) {
  const auto found = taken_.find(index);
  if (found == taken_.end()) return;
  payer_file_change::Refresh(g_Payers[static_cast<size_t>(index)], *found->second.read);
  Release(index, found->second);
  taken_.erase(found);
}

bool PayerFileChange::SaveAll() {
  std::vector<int32_t> indices;
  for (const auto& entry : taken_) indices.push_back(entry.first);
  bool saved = true;
  for (const int32_t index : indices) saved = Save(index) && saved;
  return saved;
}

void PayerFileChange::Release(int32_t index, Taken& taken) {
  g_Payers[static_cast<size_t>(index)].holder = -1;
  taken.lock->Unlock();
}

CString PayerFileChange::ProblemText() const {
  CString text;
  payer_file_change::AppendKeys(text, "Заняты, не изменены:", refused_);
  payer_file_change::AppendKeys(text, "Не сохранены:", failed_);
  return text;
}
