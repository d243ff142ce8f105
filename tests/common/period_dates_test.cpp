/*
 * Checks the arithmetic of reporting periods, where quarters 1 to 4 are calendar quarters and 5 is
 * the whole year. Tables of cases drive the month, quarter and list functions, and refused input
 * is expected to give zeros or an empty list. The covered share of a period is checked twice:
 * against fractions worked out by hand, then over many pairs of dates against a second count made
 * in seconds.
 */
#include "common/period_dates.h"

#include <gtest/gtest.h>

#include <vector>

#include "test_support.h"

namespace {

std::vector<std::pair<int, int>> Keys(const PeriodRange& range) {
  std::vector<std::pair<int, int>> keys;
  for (const PeriodKey& k : range.periods) keys.emplace_back(k.year, k.quarter);
  return keys;
}

}  // namespace

TEST(PeriodDates, DaysInMonth) {
  struct Case { int month, year, days; };
  const Case cases[] = {{2, 2000, 29}, {2, 2024, 29}, {2, 2023, 28}, {2, 2100, 29}, {1, 2021, 31},
                        {4, 2021, 30}, {12, 2021, 31}, {0, 2021, 0}, {13, 2021, 0}, {-1, 2021, 0}};
  for (const Case& c : cases) EXPECT_EQ(DaysInMonth(c.month, c.year), c.days) << c.month << "." << c.year;
}

TEST(PeriodDates, QuarterOfMonthAndPreviousQuarter) {
  // In the first table value is a month, in the second a quarter. The outputs start at 99, so the
  // zeros expected after a refusal prove that the call wrote them.
  struct Case { int year, value; bool ok; int outYear, outQuarter; };
  const Case months[] = {{2035, 12, true, 2035, 4}, {1990, 1, true, 1990, 1}, {2021, 6, true, 2021, 2},
                         {2021, 7, true, 2021, 3},  {2036, 1, false, 0, 0},   {1989, 5, false, 0, 0},
                         {2021, 0, false, 0, 0},    {2021, 13, false, 0, 0}};
  for (const Case& c : months) {
    int16_t y = 99, q = 99;
    EXPECT_EQ(MonthToQuarter(c.year, c.value, y, q), c.ok) << c.year << "/" << c.value;
    EXPECT_EQ(y, c.outYear);
    EXPECT_EQ(q, c.outQuarter);
  }
  const Case quarters[] = {{2021, 1, true, 2020, 4}, {2021, 3, true, 2021, 2}, {1991, 1, true, 1990, 4},
                           {1990, 3, false, 0, 0},   {2021, 0, false, 0, 0},   {2021, 5, false, 0, 0}};
  for (const Case& c : quarters) {
    int16_t y = 99, q = 99;
    EXPECT_EQ(PrevQuarter(c.year, c.value, y, q), c.ok) << c.year << "/" << c.value;
    EXPECT_EQ(y, c.outYear);
    EXPECT_EQ(q, c.outQuarter);
  }
}

TEST(PeriodDates, BuildPeriodList) {
  using Keys_t = std::vector<std::pair<int, int>>;
  struct Case { int16_t y1, q1, y2, q2; Keys_t keys; int16_t storedQ1, storedQ2; };
  // The first case gives ten keys: two quarters of 2015, four quarters and the year entry of 2016,
  // two quarters and the year entry of 2017. The years 2014 and 2015 get no entry 5. Where the
  // first or last year has one, its stored quarter becomes 4, so 2019/2 to 2019/3 is kept as 4 and
  // 4. A refused range leaves the list empty but still stores the bounds as given.
  const Case cases[] = {
      {2015, 3, 2017, 2,
       {{2015, 3}, {2015, 4}, {2016, 1}, {2016, 2}, {2016, 3}, {2016, 4}, {2016, 5}, {2017, 1}, {2017, 2}, {2017, 5}},
       3, 4},
      {2019, 1, 2019, 4, {{2019, 1}, {2019, 2}, {2019, 3}, {2019, 4}, {2019, 5}}, 4, 4},
      {2019, 2, 2019, 3, {{2019, 2}, {2019, 3}, {2019, 5}}, 4, 4},
      {2015, 1, 2015, 2, {{2015, 1}, {2015, 2}}, 1, 2},
      {2014, 4, 2015, 1, {{2014, 4}, {2015, 1}}, 4, 1},
      {1999, 1, 2019, 4, {}, 1, 4},
      {2018, 3, 2018, 2, {}, 3, 2},
      {2019, 1, 2018, 4, {}, 1, 4},
      {2019, 0, 2019, 4, {}, 0, 4},
      {2019, 1, 2019, 5, {}, 1, 5},
  };
  PeriodRange range;  // reused: every build starts from an empty list
  for (const Case& c : cases) {
    EXPECT_EQ(range.BuildPeriodList(c.y1, c.q1, c.y2, c.q2), static_cast<int>(c.keys.size()))
        << c.y1 << "/" << c.q1 << "-" << c.y2 << "/" << c.q2;
    EXPECT_EQ(Keys(range), c.keys);
    EXPECT_EQ(range.firstYear, c.y1);
    EXPECT_EQ(range.firstQuarter, c.storedQ1);
    EXPECT_EQ(range.lastYear, c.y2);
    EXPECT_EQ(range.lastQuarter, c.storedQ2);
  }
}

TEST(PeriodDates, AddAndContainsPeriod) {
  PeriodRange range;
  EXPECT_TRUE(range.AddPeriod({2021, 5}));
  // A duplicate is refused and leaves the list as it was, hence the size of 2 below.
  EXPECT_FALSE(range.AddPeriod({2021, 5}));
  EXPECT_TRUE(range.AddPeriod({2021, 1}));
  EXPECT_EQ(range.periods.size(), 2u);
  EXPECT_TRUE(range.ContainsPeriod(2021, 1));
  EXPECT_FALSE(range.ContainsPeriod(2021, 2));
  EXPECT_FALSE(range.ContainsPeriod(2020, 5));
}

TEST(PeriodDates, PeriodCoverShare) {
  struct Case { int year, quarter; uint16_t flag; CTime start, end; double share; };
  // The share is 1 minus the uncovered days over the days of the period, 91 for the second
  // quarter. A start on 15 May leaves out 30 days of April and 14 of May, so 44; an end on 15 May
  // leaves out 16 days of May and 30 of June, so 46, as the end day itself is covered. The hour
  // never matters. A zero start means covered from the beginning, while a zero end gives no cover.
  const Case cases[] = {
      {2021, 2, 1, Midnight(2021, 5, 15), Midnight(2022, 12, 31), 1.0 - 44.0 / 91},
      {2021, 2, 1, CTime(2021, 5, 15, 18, 30, 0), Midnight(2022, 12, 31), 1.0 - 44.0 / 91},
      {2021, 2, 1, Midnight(2021, 1, 1), CTime(2021, 5, 15, 10, 0, 0), 1.0 - 46.0 / 91},
      {2021, 2, 1, Midnight(2021, 4, 10), Midnight(2021, 6, 19), 1.0 - (9.0 + 11.0) / 91},
      {2021, 2, 1, Midnight(2021, 6, 30), Midnight(2021, 7, 31), 1.0 - 90.0 / 91},
      {2021, 2, 1, Midnight(2021, 4, 1), Midnight(2021, 6, 30), 1.0},
      {2021, 2, 1, 0, Midnight(2022, 1, 1), 1.0},
      {2021, 5, 1, CTime(2021, 7, 1, 12, 0, 0), Midnight(2030, 1, 1), 1.0 - 181.0 / 365},
      {2021, 2, 1, Midnight(2020, 1, 1), Midnight(2021, 3, 31), 0.0},
      {2021, 2, 1, Midnight(2021, 7, 1), Midnight(2021, 12, 31), 0.0},
      {2021, 2, 1, 0, 0, 0.0},
      {2021, 2, 1, Midnight(2020, 1, 1), 0, 0.0},
      {2021, 2, 0, Midnight(2020, 1, 1), Midnight(2022, 1, 1), 0.0},
      {1998, 2, 1, Midnight(1990, 1, 1), Midnight(2022, 1, 1), 0.0},
      {2021, 6, 1, Midnight(2020, 1, 1), Midnight(2022, 1, 1), 0.0},
      {2021, 0, 1, Midnight(2020, 1, 1), Midnight(2022, 1, 1), 0.0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(PeriodCoverShare(c.year, c.quarter, c.flag, c.start, c.end), c.share)
        << c.year << "/" << c.quarter << " " << c.start.Format("%d.%m.%Y %H:%M") << " - "
        << c.end.Format("%d.%m.%Y %H:%M");
}

namespace {

// The share as counted in seconds of local time: the period from 00:00 of its first day
// to 23:59:59 of its last, the dates widened to their whole days.
double ShareInSeconds(int year, int quarter, uint16_t flag, CTime start, CTime end) {
  if (year < 1999 || year > 2036 || quarter < 1 || quarter > 5 || flag == 0) return 0.0;
  // Quarter 2 gives months 3 * 2 - 2 = 4 to 3 * 2 = 6.
  const int firstMonth = quarter == 5 ? 1 : 3 * quarter - 2;
  const int lastMonth = quarter == 5 ? 12 : 3 * quarter;
  const int64_t day = 86400;
  const int64_t s = CTime(year, firstMonth, 1, 0, 0, 0).GetTime();
  const int64_t e = CTime(year, lastMonth, DaysInMonth(lastMonth, year), 23, 59, 59).GetTime();
  const auto dayStart = [](CTime t) { return CTime(t.GetYear(), t.GetMonth(), t.GetDay(), 0, 0, 0).GetTime(); };
  const auto dayEnd = [](CTime t) { return CTime(t.GetYear(), t.GetMonth(), t.GetDay(), 23, 59, 59).GetTime(); };
  // Zero is kept as it is, not widened to a day: a zero start then lies before every accepted
  // period, and a zero end falls under the test for no overlap.
  const int64_t from = start.GetTime() != 0 ? dayStart(start) : 0;
  const int64_t to = end.GetTime() != 0 ? dayEnd(end) : 0;
  if (from >= e || to < s) return 0.0;
  if (from < s && to >= e) return 1.0;
  int64_t uncovered = 0;
  // Both times are midnights, so the added second does not alter the whole days: 44 * 86400 + 1
  // still divides to 44. A clock change between them could make the difference an hour short and
  // lose a day in the division.
  if (from >= s) uncovered += (from - s + 1) / day;
  if (to < e) uncovered += (e - to) / day;
  const double share = 1.0 - static_cast<double>(uncovered) / static_cast<double>((e - s + 1) / day);
  // A start after the end can leave out more days than the period has: from 30 June to 1 April, 90
  // + 90 of 91 days are uncovered and the share would be negative.
  return share < 0.0 ? 0.0 : share;
}

}  // namespace

// Counted in day numbers, the share is the one counted in seconds, over the edges of
// months, quarters and years, leap and not, at any hour of the day (years without a
// change of clocks).
TEST(PeriodDates, PeriodCoverShareInDaysAsInSeconds) {
  const int days[][2] = {{1, 1}, {1, 31}, {2, 1}, {2, 28}, {2, 29}, {3, 1}, {3, 31}, {4, 1}, {5, 15},
                         {6, 30}, {7, 1}, {9, 30}, {10, 1}, {12, 30}, {12, 31}};
  for (int year : {2015, 2016, 2024, 2036}) {
    // The dates are paired in both roles without regard to order, so starts after ends, a zero
    // time and dates just outside the year are all tried. Quarters 0 and 6 below must give 0 in
    // both counts.
    std::vector<CTime> dates = {CTime(), CTime(year - 1, 12, 31, 23, 59, 59), Midnight(year + 1, 1, 1)};
    for (const auto& d : days) {
      dates.push_back(Midnight(year, d[0], d[1]));
      dates.push_back(CTime(year, d[0], d[1], 23, 59, 59));
    }
    for (int quarter = 0; quarter <= 6; ++quarter)
      for (const CTime& start : dates)
        for (const CTime& end : dates)
          ASSERT_EQ(PeriodCoverShare(year, quarter, 1, start, end), ShareInSeconds(year, quarter, 1, start, end))
              << year << "/" << quarter << " " << start.Format("%d.%m.%Y %H:%M:%S") << " - "
              << end.Format("%d.%m.%Y %H:%M:%S");
  }
}
