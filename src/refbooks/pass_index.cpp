/*
 * Stores and looks up hits by key; emplace ignores a key already present, so the earliest hit
 * stays.
 */
#include "refbooks/pass_index.h"

void PassIndex::Reset(size_t count) {
  hits_.clear();
  built_ = count;
}

void PassIndex::Add(int pass, int pos, const CString& key) {
  hits_.emplace(key.str(), Hit{pass, pos});
}

PassIndex::Hit PassIndex::Find(const CString& key) const {
  const auto it = hits_.find(key.str());
  return it == hits_.end() ? Hit() : it->second;
}
