#pragma once
// An index that gives the same answer as a row of linear passes over a list: pass p
// compares the key with field p of every record in list order, the first equality of
// the first pass that has one wins. For each key the index keeps the earliest
// (pass, position), so one hash look-up replaces the passes.
//
// The index belongs to a list that is read from a file and never edited; it is built
// on first use and again whenever the list's length differs from the one it was built for.

#include <cstddef>
#include <string>
#include <unordered_map>

#include "platform/text/cstring.h"

class PassIndex {
 public:
  struct Hit {
    int pass = -1;
    int pos = -1;
    bool found() const { return pos >= 0; }
  };

  bool IsBuiltFor(size_t count) const { return built_ == count; }
  // Starts a new build for a list of that length.
  void Reset(size_t count);
  // Called pass by pass, positions in list order; a key already present keeps its
  // earlier hit.
  void Add(int pass, int pos, const CString& key);
  Hit Find(const CString& key) const;

 private:
  std::unordered_map<std::string, Hit> hits_;
  size_t built_ = static_cast<size_t>(-1);
};
