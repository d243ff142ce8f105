#include "platform/sys/ctime.h"

#include <sys/time.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <limits>
#include <mutex>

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

// A day count from 1 January 1970 placed in the calendar's 400-year cycles, which here
// begin on 1 March: the cycle, the year within it and the day of that year. The parts
// within a cycle are never negative, so they are divided unsigned.
struct MarchDay {
  int64_t era;
  uint32_t year;
  uint32_t day;
};

MarchDay MarchDayOf(int64_t z) {
  z += 719468;
  const int64_t era = FloorDiv(z, 146097);
  const auto doe = static_cast<uint32_t>(z - era * 146097);
  const uint32_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  return {era, yoe, doe - (365 * yoe + yoe / 4 - yoe / 100)};
}

// The date of the proleptic Gregorian calendar of a count of days from 1 January 1970.
void CivilFromDays(int64_t z, int64_t& y, int& m, int& d) {
  const MarchDay march = MarchDayOf(z);
  const uint32_t mp = (5 * march.day + 2) / 153;
  d = static_cast<int>(march.day - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = march.era * 400 + march.year + (m <= 2);
}

// The year alone: January and February, the days from 306 on of a March year, are of the next.
int64_t YearFromDays(int64_t z) {
  const MarchDay march = MarchDayOf(z);
  return march.era * 400 + march.year + (march.day >= 306);
}

// The zone's state at a moment: what localtime_r puts in tm_gmtoff, tm_isdst and tm_zone.
struct Zone {
  long offset = 0;
  int isdst = 0;
  char name[16] = {};
};

bool SameZone(const Zone& a, const Zone& b) {
  return a.offset == b.offset && a.isdst == b.isdst && std::strcmp(a.name, b.name) == 0;
}

// False where the library cannot convert the moment or names the zone too long to keep.
bool LibraryZone(int64_t t, Zone& out) {
  const time_t seconds = static_cast<time_t>(t);
  std::tm tm{};
  if (!localtime_r(&seconds, &tm)) return false;
  const char* name = tm.tm_zone ? tm.tm_zone : "";
  if (std::strlen(name) >= sizeof out.name) return false;
  out.offset = tm.tm_gmtoff;
  out.isdst = tm.tm_isdst;
  std::strcpy(out.name, name);
  return true;
}

// The zone over the 32-bit range, learnt from the C library once per block of 2^22
// seconds (about seven weeks) on first use and read afterwards without its lock. A block
// is sampled every 2^14 seconds (four and a half hours: no zone changes its offset twice
// in so short a time) and each change is then found to the second. A block the library
// cannot convert, or with more changes than a zone makes in seven weeks, stays with it.
constexpr int kBlockBits = 22;
constexpr int kSampleBits = 14;
constexpr int kBlocks = 1 << (32 - kBlockBits);
constexpr int kMostChanges = 4;

struct ZoneBlock {
  bool library = false;
  Zone first;                    // at the block's first second
  int changes = 0;
  int64_t at[kMostChanges] = {};  // the first second of each new state
  Zone zone[kMostChanges];
};

ZoneBlock g_blocks[kBlocks];
std::atomic<bool> g_built[kBlocks];
std::mutex g_building;

int64_t BlockStart(int index) { return INT32_MIN + (static_cast<int64_t>(index) << kBlockBits); }

void Build(ZoneBlock& block, int index) {
  const int64_t start = BlockStart(index);
  if (!LibraryZone(start, block.first)) {
    block.library = true;
    return;
  }
  Zone last = block.first;
  for (int64_t k = 1; k <= (1 << (kBlockBits - kSampleBits)); ++k) {
    int64_t lo = start + ((k - 1) << kSampleBits), hi = start + (k << kSampleBits);
    Zone next;
    if (!LibraryZone(hi, next)) {
      block.library = true;
      return;
    }
    if (SameZone(next, last)) continue;
    while (hi - lo > 1) {
      const int64_t mid = lo + (hi - lo) / 2;
      Zone z;
      if (!LibraryZone(mid, z)) {
        block.library = true;
        return;
      }
      (SameZone(z, last) ? lo : hi) = mid;
    }
    if (block.changes == kMostChanges || !LibraryZone(hi, next)) {
      block.library = true;
      return;
    }
    block.at[block.changes] = hi;
    block.zone[block.changes++] = next;
    last = next;
  }
}

const ZoneBlock& BlockAt(int index) {
  if (!g_built[index].load(std::memory_order_acquire)) {
    std::lock_guard<std::mutex> lock(g_building);
    if (!g_built[index].load(std::memory_order_relaxed)) {
      Build(g_blocks[index], index);
      g_built[index].store(true, std::memory_order_release);
    }
  }
  return g_blocks[index];
}

bool InRange(int64_t t) { return t >= INT32_MIN && t <= INT32_MAX; }
int BlockIndex(int64_t t) { return static_cast<int>((t - INT32_MIN) >> kBlockBits); }

// The zone's state at a moment of the 32-bit range; null where the library alone knows.
const Zone* ZoneAt(int64_t t) {
  const ZoneBlock& block = BlockAt(BlockIndex(t));
  if (block.library) return nullptr;
  const Zone* zone = &block.first;
  for (int i = 0; i < block.changes && block.at[i] <= t; ++i) zone = &block.zone[i];
  return zone;
}

// The UTC offset that holds from a to b throughout (both in the 32-bit range); false
// where it changes or the library alone knows.
bool SteadyOffset(int64_t a, int64_t b, long& offset) {
  const Zone* zone = ZoneAt(a);
  if (!zone) return false;
  offset = zone->offset;
  for (int index = BlockIndex(a); index <= BlockIndex(b); ++index) {
    const ZoneBlock& block = BlockAt(index);
    if (block.library || block.first.offset != offset) return false;
    for (int i = 0; i < block.changes; ++i)
      if (block.at[i] > a && block.at[i] <= b && block.zone[i].offset != offset) return false;
  }
  return true;
}

}  // namespace

int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  y -= m <= 2;
  const int64_t era = FloorDiv(y, 400);
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

bool LocalBrokenDown(int64_t t, std::tm& out) {
  const Zone* zone = InRange(t) ? ZoneAt(t) : nullptr;
  if (!zone) {
    const time_t seconds = static_cast<time_t>(t);
    return localtime_r(&seconds, &out) != nullptr;
  }
  const int64_t local = t + zone->offset;
  const int64_t days = FloorDiv(local, 86400);
  const int64_t second = local - days * 86400;
  int64_t year;
  int month, day;
  CivilFromDays(days, year, month, day);
  out = std::tm{};
  out.tm_year = static_cast<int>(year - 1900);
  out.tm_mon = month - 1;
  out.tm_mday = day;
  out.tm_hour = static_cast<int>(second / 3600);
  out.tm_min = static_cast<int>(second / 60 % 60);
  out.tm_sec = static_cast<int>(second % 60);
  out.tm_wday = static_cast<int>(days + 4 - FloorDiv(days + 4, 7) * 7);  // 1 January 1970 was a Thursday
  out.tm_yday = static_cast<int>(days - DaysFromCivil(year, 1, 1));
  out.tm_isdst = zone->isdst;
  out.tm_gmtoff = zone->offset;
  out.tm_zone = zone->name;
  return true;
}

namespace {

std::tm Local(int32_t t) {
  std::tm tm{};
  LocalBrokenDown(t, tm);
  return tm;
}

// The day number of the local date of a time, as the C library gives it.
int64_t LocalDays(int32_t t) {
  if (const Zone* zone = ZoneAt(t)) return FloorDiv(t + zone->offset, 86400);
  const std::tm tm = Local(t);
  return DaysFromCivil(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

}  // namespace

// The local-time conversion of the C library (the moment of a local date and time,
// out-of-range fields normalised, daylight saving decided by the zone). Where the offset
// holds for thirty hours either side of the local time there is one moment that has it;
// near a change, where a local time is missing or repeated, the library decides. The
// zone is the one the process has at its first conversion; the program sets it once at
// start-up.
time_t LocalMoment(int year, int month, int day, int hour, int minute, int second) {
  const int64_t months = static_cast<int64_t>(year) * 12 + (month - 1);
  const int64_t days = DaysFromCivil(FloorDiv(months, 12), months - FloorDiv(months, 12) * 12 + 1, 1) + day - 1;
  const int64_t local = days * 86400 + static_cast<int64_t>(hour) * 3600 + static_cast<int64_t>(minute) * 60 + second;
  constexpr int64_t kReach = 30 * 3600;
  long offset = 0;
  if (InRange(local - kReach) && InRange(local + kReach) && SteadyOffset(local - kReach, local + kReach, offset))
    return static_cast<time_t>(local - offset);
  return CLibraryLocalTime(year, month, day, hour, minute, second, -1);
}

CTime::CTime(int year, int month, int day, int hour, int minute, int second, int dst) {
  t_ = ToTime32(dst < 0 ? LocalMoment(year, month, day, hour, minute, second)
                        : CLibraryLocalTime(year, month, day, hour, minute, second, dst));
}

CTime CTime::GetCurrentTime() { return CTime(ToTime32(std::time(nullptr))); }

bool CTime::GetLocalTm(std::tm& out) const { return LocalBrokenDown(t_, out); }

int CTime::GetYear() const { return static_cast<int>(YearFromDays(LocalDays(t_))); }
int CTime::GetMonth() const { return LocalDateOf(*this).month; }
int CTime::GetDay() const { return LocalDateOf(*this).day; }

LocalDate LocalDateOf(CTime time) {
  int64_t year;
  LocalDate date;
  CivilFromDays(LocalDays(time.GetTime()), year, date.month, date.day);
  date.year = static_cast<int>(year);
  return date;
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
  LocalBrokenDown(tv.tv_sec, tm);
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
