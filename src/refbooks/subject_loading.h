#pragma once
// What the lazy loading of the regional references shares. Both generations read a
// subject's files inside the lookups that first need them, into global tables that
// no lock guards: the lookups belong to the user-interface thread alone. The start-up
// register scan runs on five threads and must never reach them.

#include <cstdint>
#include <vector>

// Debug builds stop when a lazy load runs on another thread than the one that made
// the first load (the user-interface thread: start-up loads the subject lists first).
void AssertReferenceThread();

// Marks a subject as being read for its lifetime. A landfill read from a subject's
// file converts codes through the directories, which can ask for the same subject
// again before it counts as loaded; that nested request must not read the file anew.
class SubjectLoading {
 public:
  SubjectLoading(std::vector<int16_t>& loading, int16_t subject);
  ~SubjectLoading();
  SubjectLoading(const SubjectLoading&) = delete;
  SubjectLoading& operator=(const SubjectLoading&) = delete;

  static bool IsLoading(const std::vector<int16_t>& loading, int16_t subject);

 private:
  std::vector<int16_t>& loading_;
};
