#pragma once
// What the calculation tests share: the reference tables emptied before and after
// each test, a message recorder, and periods and dates built in one line.

#include <gtest/gtest.h>

#include "model/period_data.h"
#include "platform/sys/ctime.h"
#include "test_support.h"

class CalcTest : public ::testing::Test {
 protected:
  CalcTest() { ClearTables(); }
  ~CalcTest() override { ClearTables(); }
  static void ClearTables();

  MessageRecorder messages;
};

// An unlocked period with neutral coefficients.
PeriodData MakePeriod(int16_t year, int16_t quarter = 1);
// Midnight of a day, local time.
CTime Day(int year, int month, int day);

inline constexpr COLORREF kWindow = 0xFFFFFF;
inline constexpr COLORREF kRed = 0x0000FF;
inline constexpr COLORREF kYellow = 0x80FFFF;
inline constexpr COLORREF kGreen = 0xC6FAC6;
