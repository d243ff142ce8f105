/*
 * Answers from the entry given last, then from the map under a shared lock, and only then from the
 * directory, whose answer is kept, including "not found".
 */
#include "refbooks/municipality_lookups.h"

#include <mutex>
#include <utility>

const _OKTMO_REC& MunicipalityLookups::Find(const CString& code) {
  const Found::value_type* last = last_.load(std::memory_order_acquire);
  if (last != nullptr && last->first == code.str()) return last->second;
  const Found::value_type& entry = Entry(code);
  last_.store(&entry, std::memory_order_release);
  return entry.second;
}

const MunicipalityLookups::Found::value_type& MunicipalityLookups::Entry(const CString& code) {
  {
    const std::shared_lock<std::shared_mutex> reading(lock_);
    const auto at = found_.find(code.str());
    if (at != found_.end()) return *at;
  }
  // Looked up without the lock, so two threads may both ask for a new code; try_emplace keeps the
  // first answer.
  _OKTMO_REC found = OKTMO_SPR.FindMunicipality(code, true);
  const std::unique_lock<std::shared_mutex> writing(lock_);
  // A record in the map stays where it is while others are added.
  return *found_.try_emplace(code.str(), std::move(found)).first;
}
