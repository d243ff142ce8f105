#pragma once
// Asking the memory for bytes before they are read, where a walk reaches them in an
// order the processor does not foresee.

#include <cstddef>

// The bytes of an object from its start, a cache line at a time.
inline void PrefetchBytes(const void* at, size_t bytes) {
  const char* const first = static_cast<const char*>(at);
  for (size_t offset = 0; offset < bytes; offset += 64) __builtin_prefetch(first + offset);
}
