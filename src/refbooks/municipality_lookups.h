#pragma once
// The municipalities of a run over many records, each code looked up once: a run asks
// for the few codes of its sites again and again, and a lookup copies a dozen texts of
// the directory. The walk's threads may share one; the directory must not change while
// it is kept.

#include <atomic>
#include <shared_mutex>
#include <string>
#include <unordered_map>

#include "refbooks/oktmo_spr.h"

class MunicipalityLookups {
 public:
  // OKTMO_SPR.FindMunicipality(code, true), kept for the run.
  const _OKTMO_REC& Find(const CString& code);

 private:
  using Found = std::unordered_map<std::string, _OKTMO_REC>;
  // The code's entry, looked up in the directory the first time.
  const Found::value_type& Entry(const CString& code);

  std::shared_mutex lock_;
  Found found_;
  // The entry given last, tried first without the lock: the periods of a site ask for
  // its code one after another. An entry stays where it is while others are added.
  std::atomic<const Found::value_type*> last_{nullptr};
};
