#include "platform/sys/ctime.h"

#include <sys/time.h>

#include <climits>
#include <cstdint>
#include <limits>

namespace {

int32_t ToTime32(time_t t) {
  if (t < std::numeric_limits<int32_t>::min() || t > std::numeric_limits<int32_t>::max()) return -1;
  return static_cast<int32_t>(t);
}

time_t CLibraryLocalTime(int64_t year, int month, int day, int hour, int minute, int second, int dst) {
  std::tm tm{};
  tm.tm_year = static_cast<int>(year - 1900);
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  tm.tm_isdst = dst;
  return std::mktime(&tm);
}

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// Days from 1 January 1970 of a date of the proleptic Gregorian calendar, and back.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  y -= m <= 2;
  const int64_t era = FloorDiv(y, 400);
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int64_t& y, int& m, int& d) {
  z += 719468;
  const int64_t era = FloorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = yoe + era * 400 + (m <= 2);
}

long UtcOffsetAt(time_t t) {
  std::tm tm{};
  return localtime_r(&t, &tm) ? tm.tm_gmtoff : LONG_MIN;
}

// Local midnights already converted, per thread, by day. A day whose UTC offset stays
// the same from three hours before it to three hours after it is plain: every time of
// it is its midnight plus the seconds since. Days near a change of the offset are left
// to the C library, which alone knows how it takes the missing and the repeated hour.
struct LocalDay {
  int64_t day = INT64_MIN;
  time_t midnight = 0;
  bool plain = false;
};

const LocalDay& LocalDayOf(int64_t day) {
  thread_local LocalDay days[512];
  LocalDay& entry = days[static_cast<uint64_t>(day) % 512];
  if (entry.day == day) return entry;
  int64_t y;
  int m, d;
  CivilFromDays(day, y, m, d);
  entry.day = day;
  entry.midnight = CLibraryLocalTime(y, m, d, 0, 0, 0, -1);
  const long offset = UtcOffsetAt(entry.midnight);
  entry.plain = entry.midnight != -1 && offset != LONG_MIN &&
                UtcOffsetAt(entry.midnight - 3 * 3600) == offset &&
                UtcOffsetAt(entry.midnight + 27 * 3600) == offset;
  return entry;
}

// UTC offsets already found, per thread, by UTC day. A day whose offset is the same at
// its first and at its last second keeps it throughout (a zone changes its offset a few
// times a year at most): every time of it is local by that offset. Other days are left
// to the C library.
struct UtcDay {
  int64_t day = INT64_MIN;
  long offset = 0;
  bool plain = false;
};

const UtcDay& UtcDayOf(int64_t day) {
  thread_local UtcDay days[512];
  UtcDay& entry = days[static_cast<uint64_t>(day) % 512];
  if (entry.day == day) return entry;
  entry.day = day;
  entry.offset = UtcOffsetAt(static_cast<time_t>(day * 86400));
  entry.plain = entry.offset != LONG_MIN && UtcOffsetAt(static_cast<time_t>(day * 86400 + 86399)) == entry.offset;
  return entry;
}

std::tm Local(int32_t t) {
  std::tm tm{};
  CTime(t).GetLocalTm(tm);
  return tm;
}

// The day number of the local date of a time, as the C library gives it.
int64_t LocalDays(int32_t t) {
  const UtcDay& entry = UtcDayOf(FloorDiv(t, 86400));
  if (entry.plain) return FloorDiv(t + entry.offset, 86400);
  const std::tm tm = Local(t);
  return DaysFromCivil(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

// The local-time conversion of the C library (the moment of a local date and time,
// out-of-range fields normalised, daylight saving decided by the zone), taken from the
// day's midnight where the day is plain. The zone is the one the process has at its
// first conversion; the program sets it once at start-up.
time_t LocalTime(int year, int month, int day, int hour, int minute, int second) {
  const int64_t months = static_cast<int64_t>(year) * 12 + (month - 1);
  const int64_t days = DaysFromCivil(FloorDiv(months, 12), months - FloorDiv(months, 12) * 12 + 1, 1) + day - 1;
  const int64_t local = days * 86400 + static_cast<int64_t>(hour) * 3600 + static_cast<int64_t>(minute) * 60 + second;
  const LocalDay& entry = LocalDayOf(FloorDiv(local, 86400));
  if (entry.plain) return entry.midnight + (local - FloorDiv(local, 86400) * 86400);
  return CLibraryLocalTime(year, month, day, hour, minute, second, -1);
}

}  // namespace

CTime::CTime(int year, int month, int day, int hour, int minute, int second, int dst) {
  t_ = ToTime32(dst < 0 ? LocalTime(year, month, day, hour, minute, second)
                        : CLibraryLocalTime(year, month, day, hour, minute, second, dst));
}

CTime CTime::GetCurrentTime() { return CTime(ToTime32(std::time(nullptr))); }

bool CTime::GetLocalTm(std::tm& out) const {
  const time_t t = t_;
  return localtime_r(&t, &out) != nullptr;
}

int CTime::GetYear() const {
  int64_t year;
  int month, day;
  CivilFromDays(LocalDays(t_), year, month, day);
  return static_cast<int>(year);
}

int CTime::GetMonth() const {
  int64_t year;
  int month, day;
  CivilFromDays(LocalDays(t_), year, month, day);
  return month;
}

int CTime::GetDay() const {
  int64_t year;
  int month, day;
  CivilFromDays(LocalDays(t_), year, month, day);
  return day;
}

int64_t LocalDayNumber(CTime time) { return LocalDays(time.GetTime()); }

int CTime::GetHour() const { return Local(t_).tm_hour; }
int CTime::GetMinute() const { return Local(t_).tm_min; }
int CTime::GetSecond() const { return Local(t_).tm_sec; }
int CTime::GetDayOfWeek() const { return Local(t_).tm_wday + 1; }

CString CTime::Format(const char* format) const {
  std::tm tm{};
  if (!GetLocalTm(tm)) return CString();
  char buf[256];
  const size_t n = std::strftime(buf, sizeof buf, format, &tm);
  return CString(buf, static_cast<int>(n));
}

LocalTimeMs GetLocalTimeMs() {
  timeval tv{};
  gettimeofday(&tv, nullptr);
  std::tm tm{};
  const time_t t = tv.tv_sec;
  localtime_r(&t, &tm);
  LocalTimeMs out;
  out.year = tm.tm_year + 1900;
  out.month = tm.tm_mon + 1;
  out.day = tm.tm_mday;
  out.hour = tm.tm_hour;
  out.minute = tm.tm_min;
  out.second = tm.tm_sec;
  out.milliseconds = static_cast<int>(tv.tv_usec / 1000);
  out.dayOfWeek = tm.tm_wday;
  return out;
}
