#pragma once
// Calendar arithmetic of reporting periods. A reporting period is a quarter 1 to 4 of
// a year, or the whole year, numbered quarter 5.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/sys/ctime.h"

// Local midnight of the day of a time; the time 0 (no date) stays 0.
CTime DayOf(const CTime& time);
// Moves a time on by a number of seconds.
void AddSeconds(CTime& time, int32_t seconds);
// 28 to 31; February has 29 days in every year divisible by 4. 0 for a month outside 1 to 12.
int DaysInMonth(int month, int year);
// The first and the last day, at 00:00, of the quarter 1 to 4 of the year, or of the
// whole year for any other quarter.
void PeriodBounds(int year, int quarter, CTime& from, CTime& to);
// The quarter of a month; false (both outputs 0) for a year outside 1990 to 2035 or a
// month outside 1 to 12.
bool MonthToQuarter(int year, int month, int16_t& outYear, int16_t& outQuarter);
// The quarter before a quarter 1 to 4; false (both outputs 0) for a year before 1991.
bool PrevQuarter(int year, int quarter, int16_t& outYear, int16_t& outQuarter);
// Where a moment falls among consecutive periods given by their first moments and, last,
// the end of the last: the index of its period, found without converting the moment;
// -1 before the first or from the end on.
inline int PeriodIndexOf(CTime date, std::span<const CTime> bounds) {
  if (bounds.size() < 2 || date < bounds.front() || date >= bounds.back()) return -1;
  int index = 0;
  while (date >= bounds[static_cast<size_t>(index) + 1]) ++index;
  return index;
}

struct PeriodKey {
  int16_t year = 0;
  int16_t quarter = 0;  // 1 to 4, 5 the whole year
};

// Who entered a version of a period and on which day, from its fields: the user of its
// PARAM, else its own; the day its PARAM was loaded (LD) when set, else the day it was
// made (DS) when set, else none (0).
struct PeriodEntry {
  int32_t enterer;
  CTime day;
  PeriodEntry(int32_t paramUser, int32_t user, CTime loaded, CTime made)
      : enterer(paramUser != 0 ? paramUser : user),
        day(loaded.GetTime() > 0 ? loaded : made.GetTime() > 0 ? made : CTime()) {}
};

// A small set of (year, quarter) pairs, in the order added. With a span of days set, a
// walk that reads by the set also reads every version of each pair of which a version
// was made or imported within the span, whatever its year: a declaration is often made
// in a later year than its period. With a choice of entries set, a walk reads instead
// the versions that the choice takes, whatever their pairs.
struct YearQuarterSet {
  std::vector<PeriodKey> keys;

  // False when the pair is there already.
  bool Add(int16_t year, int16_t quarter);
  bool Contains(int16_t year, int16_t quarter) const;
  // The span of days, both included.
  void SetSpan(CTime from, CTime to) {
    spanSet = true;
    first = from;
    last = to;
  }
  bool HasSpan() const { return spanSet; }
  bool InSpan(CTime day) const { return spanSet && first <= day && day <= last; }
  // The versions entered by the user (by anyone when anyone is set) that have no day of
  // entry or were entered from the day `from` to the day `to`, both included.
  void ChooseEntries(CTime from, CTime to, bool anyone, int32_t enterer) {
    entriesSet = true;
    entryFrom = from;
    entryTo = to;
    anyEnterer = anyone;
    chosenEnterer = enterer;
  }
  bool ChoosesEntries() const { return entriesSet; }
  bool TakesEntry(const PeriodEntry& entry) const {
    if (!anyEnterer && entry.enterer != chosenEnterer) return false;
    return entry.day.GetTime() <= 0 || (entryFrom <= entry.day && entry.day <= entryTo);
  }

 private:
  bool spanSet = false;
  CTime first, last;
  bool entriesSet = false, anyEnterer = false;
  int32_t chosenEnterer = 0;
  CTime entryFrom, entryTo;
};

// The reporting periods between two quarters.
struct PeriodRange {
  int16_t firstYear = 0;
  int16_t firstQuarter = 0;
  int16_t lastYear = 0;
  int16_t lastQuarter = 0;
  std::vector<PeriodKey> periods;  // in the order added, no key twice

  // Lists the quarters from the first to the last one and, for every year after 2015,
  // its whole-year period (so the list is not in calendar order); when the first or the
  // last year is after 2015 the stored first or last quarter becomes 4. Returns the
  // number listed; 0 with an empty list for a first year before 2000, a quarter outside
  // 1 to 4, or a first quarter after the last.
  int BuildPeriodList(int16_t fromYear, int16_t fromQuarter, int16_t toYear, int16_t toQuarter);
  // False when the key is listed already.
  bool AddPeriod(PeriodKey key);
  bool ContainsPeriod(int16_t year, int16_t quarter) const;
};

// The share, 0.0 to 1.0 in whole days, of the period (year, quarter 1 to 5) that the
// dates from start to end cover. 0.0 when the flag is 0, the year lies outside 1999 to
// 2036 or end is 0; a start of 0 lies before every period.
double PeriodCoverShare(int year, int quarter, uint16_t flag, CTime start, CTime end);
// The days of a period, for the shares of several pairs of dates in one period: its first
// and last day, none for a period PeriodCoverShare gives no share of.
struct PeriodDays {
  bool valid = false;
  int64_t first = 0, last = 0;
};
PeriodDays PeriodDaysOf(int year, int quarter);
double PeriodCoverShare(const PeriodDays& days, uint16_t flag, CTime start, CTime end);
