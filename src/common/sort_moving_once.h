#pragma once
// Sorting a list of large records by a number: the numbers are sorted with the records'
// positions, and each record is then moved once, in place, along the cycles of the
// permutation.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "common/prefetch.h"

// How records of one number are ordered: as they were, or as std::sort of the records
// themselves by that number puts them (the numbers are sorted with the same comparisons).
enum class Ties { KeepOrder, AsSortingTheRecords };

// keyOf(record) gives the number to sort by; move(to, from) moves a record. The records a
// few steps ahead on a cycle are prefetched (their first `prefetched` bytes): the cycles
// reach them in no order the memory foresees, and a move waits on every line it reads.
template <typename Record, typename KeyOf, typename Move>
void SortMovingOnce(std::vector<Record>& records, Ties ties, KeyOf keyOf, Move move,
                    size_t prefetched = sizeof(Record)) {
  struct Key {
    int64_t key;
    uint32_t at;
  };
  std::vector<Key> keys(records.size());
  for (size_t i = 0; i < records.size(); ++i)
    keys[i] = {static_cast<int64_t>(keyOf(records[i])), static_cast<uint32_t>(i)};
  const auto byKey = [](const Key& a, const Key& b) { return a.key < b.key; };
  // The keys are made in the records' order: a stable sort keeps it among equal numbers,
  // and merges the runs of a list of few numbers faster than a sort that breaks each tie.
  if (ties == Ties::KeepOrder)
    std::stable_sort(keys.begin(), keys.end(), byKey);
  else
    std::sort(keys.begin(), keys.end(), byKey);
  // Place i takes the record at from[i]; a place is marked done by pointing at itself.
  std::vector<uint32_t> from(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) from[i] = keys[i].at;
  constexpr int kAhead = 3;
  Record held;
  for (size_t start = 0; start < from.size(); ++start) {
    if (from[start] == start) continue;
    move(held, records[start]);
    size_t ahead = from[start];
    for (int k = 0; k < kAhead && ahead != start; ++k, ahead = from[ahead]) PrefetchBytes(&records[ahead], prefetched);
    size_t place = start;
    while (from[place] != start) {
      if (ahead != start) {
        PrefetchBytes(&records[ahead], prefetched);
        ahead = from[ahead];
      }
      const size_t next = from[place];
      move(records[place], records[next]);
      from[place] = static_cast<uint32_t>(place);
      place = next;
    }
    move(records[place], held);
    from[place] = static_cast<uint32_t>(place);
  }
}

// Records by their time T, earliest first, records of one time keeping their order; a
// list in that order already is left untouched.
template <typename Record>
void SortByTimeKeepingOrder(std::vector<Record>& records) {
  const auto byTime = [](const Record& a, const Record& b) { return a.T < b.T; };
  if (std::is_sorted(records.begin(), records.end(), byTime)) return;
  SortMovingOnce(
      records, Ties::KeepOrder, [](const Record& record) { return record.T.GetTime(); },
      [](Record& to, Record& from) { to = std::move(from); });
}
