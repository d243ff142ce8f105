#include "platform/sys/ctime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <tuple>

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

// Every day of the 32-bit range (the tests' zone, Europe/Moscow, kept summer time twice
// over in 1919, changed its offset twice a year until 2011 and once more in 2014): its
// midnight and each of its hours, except the hours around a change of the offset, where
// the local time is missing or repeated.
namespace {
void ExpectLocalTimesAsTheLibrary() {
  for (int year = 1902; year <= 2038; ++year) {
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
}  // namespace

TEST(CTime, LocalTimesEqualTheLibraryConversion) { ExpectLocalTimesAsTheLibrary(); }

// The local date of a time, field by field and in one conversion, hour by hour over the
// 32-bit range (a step off the hour, so that every minute of an hour of a change is met
// somewhere), as the C library gives it.
TEST(CTime, LocalDatesEqualTheLibraryConversion) {
  for (int64_t t = INT32_MIN; t <= INT32_MAX; t += 3607) {
    const CTime time(static_cast<int32_t>(t));
    std::tm tm{};
    const time_t seconds = static_cast<time_t>(t);
    ASSERT_TRUE(localtime_r(&seconds, &tm));
    ASSERT_EQ(time.GetYear(), tm.tm_year + 1900) << t;
    ASSERT_EQ(time.GetMonth(), tm.tm_mon + 1) << t;
    ASSERT_EQ(time.GetDay(), tm.tm_mday) << t;
    const LocalDate date = LocalDateOf(time);
    ASSERT_EQ(std::make_tuple(date.year, date.month, date.day),
              std::make_tuple(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday))
        << t;
    ASSERT_EQ(LocalDayNumber(time), (t + tm.tm_gmtoff - (t + tm.tm_gmtoff < 0 ? 86399 : 0)) / 86400) << t;
  }
}

// The local time broken down and formatted, as the C library gives it: hour by hour over
// the 32-bit range, and at each change of the zone the second before, of and after it.
// The count of changes met.
namespace {
int ExpectBrokenDownAsTheLibrary() {
  const auto expectSame = [](int64_t t) {
    const time_t seconds = static_cast<time_t>(t);
    std::tm lib{};
    ASSERT_TRUE(localtime_r(&seconds, &lib));
    std::tm own{};
    ASSERT_TRUE(CTime(static_cast<int32_t>(t)).GetLocalTm(own));
    const int libFields[] = {lib.tm_year, lib.tm_mon,  lib.tm_mday,  lib.tm_hour, lib.tm_min,
                             lib.tm_sec,  lib.tm_wday, lib.tm_yday, lib.tm_isdst};
    const int ownFields[] = {own.tm_year, own.tm_mon,  own.tm_mday,  own.tm_hour, own.tm_min,
                             own.tm_sec,  own.tm_wday, own.tm_yday, own.tm_isdst};
    for (int i = 0; i < 9; ++i) ASSERT_EQ(ownFields[i], libFields[i]) << t << " field " << i;
    ASSERT_EQ(own.tm_gmtoff, lib.tm_gmtoff) << t;
    ASSERT_STREQ(own.tm_zone, lib.tm_zone) << t;
    char text[64];
    const size_t n = std::strftime(text, sizeof text, "%d.%m.%Y %H:%M:%S %a %j %Z", &lib);
    ASSERT_EQ(CTime(static_cast<int32_t>(t)).Format("%d.%m.%Y %H:%M:%S %a %j %Z"), CString(text, static_cast<int>(n)))
        << t;
  };
  const auto zoneAt = [](int64_t t) {
    const time_t seconds = static_cast<time_t>(t);
    std::tm tm{};
    localtime_r(&seconds, &tm);
    return std::make_tuple(tm.tm_gmtoff, tm.tm_isdst, std::string(tm.tm_zone));
  };
  int changes = 0;
  for (int64_t t = INT32_MIN, last = t; t <= INT32_MAX; last = t, t += 3607) {
    expectSame(t);
    if (testing::Test::HasFatalFailure()) return changes;
    if (zoneAt(last) == zoneAt(t)) continue;
    int64_t lo = last, hi = t;
    while (hi - lo > 1) {
      const int64_t mid = lo + (hi - lo) / 2;
      (zoneAt(mid) == zoneAt(lo) ? lo : hi) = mid;
    }
    for (int64_t s = hi - 1; s <= hi + 1; ++s) expectSame(s);
    ++changes;
  }
  return changes;
}
}  // namespace

TEST(CTime, BrokenDownTimesEqualTheLibraryConversion) {
  EXPECT_GT(ExpectBrokenDownAsTheLibrary(), 60);  // the zone's history is there to be met
}

// Zones whose changes fall anywhere in the blocks the conversion learns them by (at
// Berlin's of 29 March 2020 in the last hours of one), each in a run of its own, as the
// zone is learnt once per process: the test program runs itself with the zone named.
TEST(CTime, OtherZonesEqualTheLibraryConversion) {
  if (const char* zone = std::getenv("VORUN_CTIME_ZONE")) {
    setenv("TZ", zone, 1);
    tzset();
    ExpectLocalTimesAsTheLibrary();
    EXPECT_GT(ExpectBrokenDownAsTheLibrary(), 60) << zone;
    return;
  }
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  for (const char* zone : {"Europe/Berlin", "America/New_York", "Australia/Lord_Howe"}) {
    const std::string run = std::string("VORUN_CTIME_ZONE=") + zone + " '" + self +
                            "' --gtest_filter=CTime.OtherZonesEqualTheLibraryConversion >/dev/null 2>&1";
    EXPECT_EQ(std::system(run.c_str()), 0) << zone;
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
  // Beyond 32 bits the moments of file times are the library's own.
  std::tm tm{};
  tm.tm_year = 2100 - 1900;
  tm.tm_mon = 6;
  tm.tm_mday = 1;
  tm.tm_hour = 12;
  tm.tm_isdst = -1;
  EXPECT_EQ(LocalMoment(2100, 7, 1, 12, 0, 0), std::mktime(&tm));
  std::tm own{};
  ASSERT_TRUE(LocalBrokenDown(static_cast<int64_t>(INT32_MAX) + 86400 * 400, own));
  const time_t later = static_cast<time_t>(INT32_MAX) + 86400 * 400;
  std::tm lib{};
  localtime_r(&later, &lib);
  EXPECT_EQ(own.tm_year * 400 + own.tm_yday, lib.tm_year * 400 + lib.tm_yday);
}
