/*
 * Turns months into quarters and quarters into dates, builds period lists without duplicates, and
 * measures what part of a period a span of dates covers. Quarter 5 is the whole year: PeriodDaysOf
 * gives it the bounds of January to December, and BuildPeriodList adds it for the years after
 * 2015. The share is counted in whole days: DayAround places start and end against the period's
 * bounds, and PeriodCoverShare subtracts the days left out.
 */
#include "common/period_dates.h"

#include <algorithm>

CTime DayOf(const CTime& time) {
  // Zero means no date here, so it is not turned into a local day.
  if (time.GetTime() == 0) return CTime();
  const LocalDate local = LocalDateOf(time);
  return CTime(local.year, local.month, local.day, 0, 0, 0);
}

int DaysInMonth(int month, int year) {
  switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
      return 31;
    case 4: case 6: case 9: case 11:
      return 30;
    case 2:
      // Division by four alone is right from 1901 to 2099; 2000 is a leap year, 1900 and 2100 are
      // not.
      return year % 4 == 0 ? 29 : 28;
    default:
      return 0;
  }
}

void PeriodBounds(int year, int quarter, CTime& from, CTime& to) {
  int first = 1, last = 12;
  // Quarter 2 gives months 4 to 6; a quarter outside 1 to 4 leaves the whole year. The end is the
  // midnight that begins the last day.
  if (quarter >= 1 && quarter <= 4) first = 3 * quarter - 2, last = 3 * quarter;
  from = CTime(year, first, 1, 0, 0, 0);
  to = CTime(year, last, DaysInMonth(last, year), 0, 0, 0);
}

bool MonthToQuarter(int year, int month, int16_t& outYear, int16_t& outQuarter) {
  outYear = outQuarter = 0;
  if (year < 1990 || year > 2035 || month < 1 || month > 12) return false;
  outYear = static_cast<int16_t>(year);
  outQuarter = static_cast<int16_t>((month - 1) / 3 + 1);
  return true;
}

bool PrevQuarter(int year, int quarter, int16_t& outYear, int16_t& outQuarter) {
  outYear = outQuarter = 0;
  if (year < 1991 || quarter < 1 || quarter > 4) return false;
  outYear = static_cast<int16_t>(quarter == 1 ? year - 1 : year);
  outQuarter = static_cast<int16_t>(quarter == 1 ? 4 : quarter - 1);
  return true;
}

void AddSeconds(CTime& time, int32_t seconds) { time = CTime(time.GetTime() + seconds); }

namespace period_dates {

bool HasKey(const std::vector<PeriodKey>& keys, int16_t year, int16_t quarter) {
  return std::any_of(keys.begin(), keys.end(), [&](const PeriodKey& k) { return k.year == year && k.quarter == quarter; });
}

}  // namespace period_dates

bool YearQuarterSet::Add(int16_t year, int16_t quarter) {
  if (Contains(year, quarter)) return false;
  keys.push_back({year, quarter});
  return true;
}

bool YearQuarterSet::Contains(int16_t year, int16_t quarter) const {
  return period_dates::HasKey(keys, year, quarter);
}

bool PeriodRange::AddPeriod(PeriodKey key) {
  if (ContainsPeriod(key.year, key.quarter)) return false;
  periods.push_back(key);
  return true;
}

bool PeriodRange::ContainsPeriod(int16_t year, int16_t quarter) const {
  return period_dates::HasKey(periods, year, quarter);
}

int PeriodRange::BuildPeriodList(int16_t fromYear, int16_t fromQuarter, int16_t toYear,
                                 int16_t toQuarter) {
  periods.clear();
  firstYear = fromYear;
  firstQuarter = fromQuarter;
  lastYear = toYear;
  lastQuarter = toQuarter;
  // A refused range returns 0 with an empty list, but the four bounds above are already set.
  if (fromYear < 2000 || fromQuarter < 1 || fromQuarter > 4 || toQuarter < 1 || toQuarter > 4 ||
      fromYear > toYear)
    return 0;
  if (fromYear == toYear && fromQuarter > toQuarter) return 0;

  auto add = [this](int year, int quarter) {
    AddPeriod({static_cast<int16_t>(year), static_cast<int16_t>(quarter)});
  };
  if (fromYear == toYear) {
    for (int q = fromQuarter; q <= toQuarter; ++q) add(fromYear, q);
  } else {
    for (int q = fromQuarter; q <= 4; ++q) add(fromYear, q);
    for (int y = fromYear + 1; y < toYear; ++y) {
      for (int q = 1; q <= 4; ++q) add(y, q);
      if (y > 2015) add(y, 5);
    }
    for (int q = 1; q <= toQuarter; ++q) add(toYear, q);
  }
  // The first year's 5 comes after the last year's quarters, so the list is not in date order.
  // Within one year both blocks add the same key and AddPeriod drops the second: 2016, quarters 1
  // to 2, gives 1, 2, 5 and returns 3.
  if (fromYear > 2015) {
    firstQuarter = 4;
    add(fromYear, 5);
  }
  if (toYear > 2015) {
    lastQuarter = 4;
    add(toYear, 5);
  }
  return static_cast<int>(periods.size());
}

// In day numbers: the period runs from its first day to its last, the start counts from
// its own day and the end to the end of its own day, so only the local dates matter.
PeriodDays PeriodDaysOf(int year, int quarter) {
  PeriodDays days;
  if (year < 1999 || year > 2036 || quarter < 1 || quarter > 5) return days;
  const int firstMonth = quarter == 5 ? 1 : 3 * quarter - 2;
  const int lastMonth = quarter == 5 ? 12 : 3 * quarter;
  days.valid = true;
  days.first = DaysFromCivil(year, firstMonth, 1);
  days.last = DaysFromCivil(year, lastMonth, DaysInMonth(lastMonth, year));
  return days;
}

double PeriodCoverShare(int year, int quarter, uint16_t flag, CTime start, CTime end) {
  return PeriodCoverShare(PeriodDaysOf(year, quarter), flag, start, end);
}

namespace period_dates {

// The local day of a moment as the share needs it: a moment that lies a day before the
// period or after it in every time zone (no zone is 15 hours off UTC) is told as the day
// before its first or after its last without the zone being asked.
int64_t DayAround(CTime time, const PeriodDays& days) {
  constexpr int64_t kSecondsPerDay = 86400, kFarthestZone = 15 * 3600;
  const int64_t moment = time.GetTime();
  if (moment + kFarthestZone < days.first * kSecondsPerDay) return days.first - 1;
  if (moment - kFarthestZone >= (days.last + 1) * kSecondsPerDay) return days.last + 1;
  return LocalDayNumber(time);
}

}  // namespace period_dates

double PeriodCoverShare(const PeriodDays& days, uint16_t flag, CTime start, CTime end) {
  // A missing end gives no cover, while a missing start counts as one before the period.
  if (!days.valid || flag == 0 || end.GetTime() == 0) return 0.0;
  const int64_t first = days.first, last = days.last;
  const bool hasStart = start.GetTime() != 0;
  const int64_t from = hasStart ? period_dates::DayAround(start, days) : 0;
  const int64_t to = period_dates::DayAround(end, days);

  if ((hasStart && from > last) || to < first) return 0.0;
  if ((!hasStart || from < first) && to >= last) return 1.0;
  // Days left out at either side: in a 90-day quarter, a start on its 11th day and an end 10 days
  // before its last leave out 20, a share of 1 - 20/90, about 0.78.
  int64_t uncovered = 0;
  if (hasStart && from >= first) uncovered += from - first;
  if (to < last) uncovered += last - to;
  const double share = 1.0 - static_cast<double>(uncovered) / static_cast<double>(last - first + 1);
  // An end well before the start, both inside the period, counts some days twice and would turn
  // the share negative.
  return share < 0.0 ? 0.0 : share;
}
