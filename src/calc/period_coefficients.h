#pragma once
// The coefficients of a reporting period that every row calculation reads: the
// inflation factors of the year, the ecological coefficients of the economic region
// and the water basin, the town and protected-territory factors, and the products in
// effect. A locked period keeps the values frozen into it.

#include "model/period_data.h"

// Ends with PermitPeriodShares. A missing inflation factor, region or basin is shown
// (unless a batch job runs) and replaced by a fallback value.
void CheckPeriodCoefficients(PeriodData& period);
