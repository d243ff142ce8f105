#pragma once
// The method tables keep their records in lists numbered by `I`.

#include <cstddef>
#include <cstdint>

// The place of the record numbered `number` in the list, or -1.
template <class List>
int IndexOfNumber(const List& list, int32_t number) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].I == number) return static_cast<int>(i);
  return -1;
}
