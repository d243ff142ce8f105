#pragma once
// One field of two records read from the same text expected equal: a double to the bit,
// a date by its time value, a kept text by what it holds.

#include <bit>
#include <cstdint>
#include <type_traits>

#include <gtest/gtest.h>

#include "common/record_text.h"
#include "platform/sys/ctime.h"

template <typename T>
void ExpectSameValue(const T& a, const T& b) {
  if constexpr (std::is_same_v<T, double>)
    EXPECT_EQ(std::bit_cast<uint64_t>(a), std::bit_cast<uint64_t>(b));
  else if constexpr (std::is_same_v<T, CTime>)
    EXPECT_EQ(a.GetTime(), b.GetTime());
  else if constexpr (std::is_same_v<T, RecordText>)
    EXPECT_EQ(a.Get(), b.Get());
  else
    EXPECT_EQ(a, b);
}
