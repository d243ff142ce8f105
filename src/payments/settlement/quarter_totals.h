#pragma once
// What the count of zero accruals reads of the quarters of a year of a settlement.

#include <array>

struct QuarterTotals {
  bool accruals_computed = false;
  double accrued = 0;  // SumAccruals of the quarter
  double paid = 0;     // SumPayments of the quarter
};
using YearQuarterTotals = std::array<QuarterTotals, 4>;  // quarters 1 to 4

// Whether a computed quarter charged exactly nothing.
bool HasZeroAccrualQuarter(const YearQuarterTotals& quarters);
