#pragma once
// A point in time as the program keeps it: a signed 32-bit count of seconds since
// 1 January 1970 00:00 UTC, shown and built in local time by the C library's zone.

#include <cstdint>
#include <ctime>

#include "platform/text/cstring.h"

class CTime {
 public:
  CTime() = default;
  CTime(int32_t seconds) : t_(seconds) {}
  // Local time; out-of-range fields are normalised as mktime normalises them. A moment
  // that 32 bits cannot hold gives -1, the conversion's failure value.
  CTime(int year, int month, int day, int hour, int minute, int second, int dst = -1);

  static CTime GetCurrentTime();

  int32_t GetTime() const { return t_; }
  int GetYear() const;
  int GetMonth() const;
  int GetDay() const;
  int GetHour() const;
  int GetMinute() const;
  int GetSecond() const;
  int GetDayOfWeek() const;  // 1 = Sunday ... 7 = Saturday
  // The local time broken down; false when the C library cannot convert it.
  bool GetLocalTm(std::tm& out) const;
  // strftime codes of the local time, e.g. "%d.%m.%Y".
  CString Format(const char* format) const;

  friend bool operator==(CTime a, CTime b) { return a.t_ == b.t_; }
  friend bool operator!=(CTime a, CTime b) { return a.t_ != b.t_; }
  friend bool operator<(CTime a, CTime b) { return a.t_ < b.t_; }
  friend bool operator<=(CTime a, CTime b) { return a.t_ <= b.t_; }
  friend bool operator>(CTime a, CTime b) { return a.t_ > b.t_; }
  friend bool operator>=(CTime a, CTime b) { return a.t_ >= b.t_; }

 private:
  int32_t t_ = 0;
};

// What localtime_r and mktime (tm_isdst -1) give, without the C library's lock where the
// zone's offset is known: every local-time conversion of the program goes through these.
bool LocalBrokenDown(int64_t t, std::tm& out);
time_t LocalMoment(int year, int month, int day, int hour, int minute, int second);

// The count of days from 1 January 1970 to the local date of a time.
int64_t LocalDayNumber(CTime time);
// The local calendar date of a time, its three fields from one conversion.
struct LocalDate {
  int year = 0, month = 0, day = 0;
};
LocalDate LocalDateOf(CTime time);
// The count of days from 1 January 1970 to a date of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day);

// The local time now, with milliseconds (what the platform's GetLocalTime gives).
struct LocalTimeMs {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, milliseconds = 0;
  int dayOfWeek = 0;  // 0 = Sunday
};
LocalTimeMs GetLocalTimeMs();
