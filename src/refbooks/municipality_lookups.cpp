#include "refbooks/municipality_lookups.h"

#include <mutex>
#include <utility>

const _OKTMO_REC& MunicipalityLookups::Find(const CString& code) {
  {
    const std::shared_lock<std::shared_mutex> reading(lock_);
    const auto at = found_.find(code.str());
    if (at != found_.end()) return at->second;
  }
  _OKTMO_REC found = OKTMO_SPR.FindMunicipality(code, true);
  const std::unique_lock<std::shared_mutex> writing(lock_);
  // A record in the map stays where it is while others are added.
  return found_.try_emplace(code.str(), std::move(found)).first->second;
}
