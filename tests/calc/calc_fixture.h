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

// Subject 52 in the municipality directory, held in memory: district 22701 with the
// municipalities 22701000001 (head of its group) and 22701000002, district 22702 with
// 22702000001, and landfill 5 in 22702000001 with its special placement flag.
void AddSubject52();

// An unlocked period with neutral coefficients.
PeriodData MakePeriod(int16_t year, int16_t quarter = 1);
// Midnight of a day, local time.
CTime Day(int year, int month, int day);

inline constexpr COLORREF kWindow = 0xFFFFFF;
inline constexpr COLORREF kRed = 0x0000FF;
inline constexpr COLORREF kYellow = 0x80FFFF;
inline constexpr COLORREF kGreen = 0xC6FAC6;
inline constexpr COLORREF kGrey = 0xC8C8C8;
inline constexpr COLORREF kPlaced = 0x64FFC8;
inline constexpr COLORREF kOchre = 0x3296C8;
