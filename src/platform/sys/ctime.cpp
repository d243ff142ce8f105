#include "platform/sys/ctime.h"

#include <sys/time.h>

#include <limits>

namespace {

int32_t ToTime32(time_t t) {
  if (t < std::numeric_limits<int32_t>::min() || t > std::numeric_limits<int32_t>::max()) return -1;
  return static_cast<int32_t>(t);
}

}  // namespace

CTime::CTime(int year, int month, int day, int hour, int minute, int second, int dst) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  tm.tm_isdst = dst;
  t_ = ToTime32(std::mktime(&tm));
}

CTime CTime::GetCurrentTime() { return CTime(ToTime32(std::time(nullptr))); }

bool CTime::GetLocalTm(std::tm& out) const {
  const time_t t = t_;
  return localtime_r(&t, &out) != nullptr;
}

namespace {
std::tm Local(int32_t t) {
  std::tm tm{};
  CTime(t).GetLocalTm(tm);
  return tm;
}
}  // namespace

int CTime::GetYear() const { return Local(t_).tm_year + 1900; }
int CTime::GetMonth() const { return Local(t_).tm_mon + 1; }
int CTime::GetDay() const { return Local(t_).tm_mday; }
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
