#pragma once
// What a local-time conversion gives for a time, kept by the time: a pass that meets the
// same dates again and again converts each once. Direct-mapped, so a time that lands on
// a slot held by another is converted anew; the results are those of the conversion.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sys/ctime.h"

template <class Value, class Convert>
class TimeMemo {
 public:
  explicit TimeMemo(Convert convert) : convert_(convert) {}

  const Value& operator()(CTime time) {
    // A pass over records in date order asks for one time many times in a row.
    const Entry& last = entries_[last_];
    if (last.set && last.time == time.GetTime()) return last.value;
    last_ = (static_cast<uint32_t>(time.GetTime()) * 2654435761u) >> 22;
    Entry& entry = entries_[last_];
    if (!entry.set || entry.time != time.GetTime()) {
      entry.set = true;
      entry.time = time.GetTime();
      entry.value = convert_(time);
    }
    return entry.value;
  }

 private:
  struct Entry {
    bool set = false;
    int32_t time = 0;
    Value value{};
  };
  Convert convert_;
  std::vector<Entry> entries_ = std::vector<Entry>(1024);
  size_t last_ = 0;  // the slot of the last time asked for
};
