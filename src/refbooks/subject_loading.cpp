/*
 * Supports the lazy regional loads with a debug-only thread check and a stack of the subjects
 * being read.
 */
#include "refbooks/subject_loading.h"

#include <algorithm>
#include <cassert>
#include <thread>

void AssertReferenceThread() {
  static const std::thread::id owner = std::this_thread::get_id();
  assert(owner == std::this_thread::get_id() && "regional references: UI thread only");
  (void)owner;
}

SubjectLoading::SubjectLoading(std::vector<int16_t>& loading, int16_t subject)
    : loading_(loading) {
  loading_.push_back(subject);
}

// Removes the last entry, whatever its subject, so markers on one list have to end in reverse
// order of their creation.
SubjectLoading::~SubjectLoading() { loading_.pop_back(); }

bool SubjectLoading::IsLoading(const std::vector<int16_t>& loading, int16_t subject) {
  return std::find(loading.begin(), loading.end(), subject) != loading.end();
}
