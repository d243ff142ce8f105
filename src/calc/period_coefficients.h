#pragma once
// The coefficients of a reporting period that every row calculation reads: the
// inflation factors of the year, the ecological coefficients of the economic region
// and the water basin, the town and protected-territory factors, and the products in
// effect. A locked period keeps the values frozen into it.

#include "model/period_data.h"

// Ends with PermitPeriodShares. A missing inflation factor, region or basin is shown
// (unless a batch job runs) and replaced by a fallback value. A year without inflation
// factors is told once, until the user asks for the next recalculation.
void CheckPeriodCoefficients(PeriodData& period);

// The user asked for a recalculation (chose a period, pressed a command): the missing
// factors of a year are told again, once.
void ResetCoefficientWarnings();

// While it lives, the periods checked are not the one the user works on: nothing is told.
class QuietCoefficientChecks {
 public:
  QuietCoefficientChecks();
  ~QuietCoefficientChecks();
  QuietCoefficientChecks(const QuietCoefficientChecks&) = delete;
  QuietCoefficientChecks& operator=(const QuietCoefficientChecks&) = delete;

 private:
  bool previous_;
};
