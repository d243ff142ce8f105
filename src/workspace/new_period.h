#pragma once
// The period that "Добавить" makes: an empty one or a copy of the selected period, and
// the year and quarter the page proposes for it.

#include <cstdint>

#include "model/enterprise_data.h"
#include "model/period_data.h"
#include "platform/sys/ctime.h"

// The years the page offers.
enum : int { kFirstPeriodYear = 2000, kLastPeriodYear = 2050 };

struct YearQuarter {
  int year = 0;
  int quarter = 0;
};

// January and February give quarter 4 of the year before, March to May quarter 1, June
// to August 2, September to November 3, December quarter 4 of the year itself.
YearQuarter DefaultYearQuarter(CTime today);
// The position of the year in the year list, -1 when it offers no such year.
int YearListIndex(int year);
// From 2016 every new period is a whole year.
int NewPeriodQuarter(int year, int chosenQuarter);

// Builds the new period for the site: a copy of the source when one is given, else an
// empty period with the region defaults. The result is not yet in the site's list.
PeriodData BuildNewPeriod(const EnterpriseData& site, int year, int chosenQuarter, const PeriodData* source,
                          int32_t userId, CTime now);
