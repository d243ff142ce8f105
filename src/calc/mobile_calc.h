#pragma once
// Mobile sources (element PR): the payment of a fuel row is the fuel's rate times the
// amount used, brought to the period's price level by the inflation factor of the rate's
// base year and multiplied by the period's air coefficient. One rule for all years.

#include "model/period_data.h"

// An index outside the rows does nothing.
void CalcMobileSourceRow(PeriodData& period, int index);
// Index below 0: every row; the index of a row: that row; then SumMobileSection.
void RecalcMobileSection(PeriodData& period, int index);
// The section total is the sum of the rows' amounts.
void SumMobileSection(PeriodData& period);
