#include "platform/sys/ctime.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

// The C library's own conversion, which CTime must give for every local date and time.
int32_t LibraryTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  tm.tm_isdst = -1;
  const time_t t = std::mktime(&tm);
  return t < INT32_MIN || t > INT32_MAX ? -1 : static_cast<int32_t>(t);
}

long OffsetAt(time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm.tm_gmtoff;
}

}  // namespace

// Every day the program's dates reach (the tests' zone, Europe/Moscow, changed its offset
// twice a year until 2011 and once more in 2014): its midnight and each of its hours, except
// the hours around a change of the offset, where the local time is missing or repeated.
TEST(CTime, LocalTimesEqualTheLibraryConversion) {
  for (int year = 1970; year <= 2038; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= 31; ++day) {
        const int32_t midnight = LibraryTime(year, month, day, 0, 0, 0);
        ASSERT_EQ(CTime(year, month, day, 0, 0, 0).GetTime(), midnight) << year << "-" << month << "-" << day;
        const bool changes = OffsetAt(midnight) != OffsetAt(static_cast<time_t>(midnight) + 86400);
        for (int hour = 1; hour < 24; ++hour) {
          if (changes && hour <= 4) continue;
          ASSERT_EQ(CTime(year, month, day, hour, 17, 42).GetTime(), LibraryTime(year, month, day, hour, 17, 42))
              << year << "-" << month << "-" << day << " " << hour;
        }
      }
    }
  }
}

// The local date of a time, hour by hour over the 32-bit range (a step off the hour, so
// that every minute of an hour of a change is met somewhere), as the C library gives it.
TEST(CTime, LocalDatesEqualTheLibraryConversion) {
  for (int64_t t = INT32_MIN; t <= INT32_MAX; t += 3607) {
    const CTime time(static_cast<int32_t>(t));
    std::tm tm{};
    const time_t seconds = static_cast<time_t>(t);
    ASSERT_TRUE(localtime_r(&seconds, &tm));
    ASSERT_EQ(time.GetYear(), tm.tm_year + 1900) << t;
    ASSERT_EQ(time.GetMonth(), tm.tm_mon + 1) << t;
    ASSERT_EQ(time.GetDay(), tm.tm_mday) << t;
    ASSERT_EQ(LocalDayNumber(time), (t + tm.tm_gmtoff - (t + tm.tm_gmtoff < 0 ? 86399 : 0)) / 86400) << t;
  }
}

TEST(CTime, FieldsOutOfRangeNormaliseAsTheLibraryDoes) {
  struct Case {
    int year, month, day, hour, minute, second;
  };
  const Case cases[] = {
      {2021, 2, 31, 0, 0, 0},     {2021, 13, 1, 0, 0, 0},  {2021, 0, 1, 0, 0, 0},
      {2021, -5, 40, 0, 0, 0},    {2021, 5, 0, 0, 0, 0},   {2021, 5, -3, 25, 61, -7},
      {2000, 1, 1, 8, 30, 0},     {2021, 3, 28, 2, 30, 0}, {2010, 3, 28, 23, 59, 59},
      {1969, 12, 31, 23, 59, 59}, {1901, 12, 14, 0, 0, 0}, {1901, 12, 13, 0, 0, 0},
      {2038, 1, 19, 6, 14, 7},    {2038, 1, 19, 6, 14, 8}, {2039, 1, 1, 0, 0, 0},
      {2021, 6, 1, 0, 0, 100000}, {9999, 99, 99, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CTime(c.year, c.month, c.day, c.hour, c.minute, c.second).GetTime(),
              LibraryTime(c.year, c.month, c.day, c.hour, c.minute, c.second))
        << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":" << c.second;
  }
  EXPECT_EQ(CTime(2039, 1, 1, 0, 0, 0).GetTime(), -1);  // beyond 32 bits
}
