#pragma once
// A reporting period with its key, for tests that order, merge or export periods.

#include <cstdint>

#include "model/period_data.h"

inline PeriodData Period(int16_t year, int16_t quarter, int16_t number = 0, uint8_t mark = 0) {
  PeriodData period;
  period.Y = year;
  period.K = quarter;
  period.N = number;
  period._impMark = mark;
  return period;
}
