#pragma once
// The payment of a recalculated period by declaration line, and the amount the
// enterprise declared for it.
//
// Lines: 0 the whole period, 1 stationary sources, 2 mobile sources, 3 water
// (discharges and storm water), 4 the waste of OT, 41 and 42 that waste of payment
// categories below 8 and from 8; any other line is 0. Modes: 1 net of corrections,
// 2 the corrections alone, any other the gross amount. Rounding is to 2 decimals.

#include "model/period_data.h"

double PeriodLineAmount(const PeriodData& period, bool rounding, unsigned line, unsigned mode);
// The sum of the accrual records (SI1 + SI without any), snapped to the computed
// amount of line 0 when the two lie within 0.3 of each other.
double PeriodDeclaredAmount(const PeriodData& period, bool rounding, unsigned mode);
// Whether computed and declared amounts differ by more than the tolerance. Nothing
// declared counts only for a period imported from something other than a declaration.
bool DiffersFromDeclared(const PeriodData& period, double tolerance);
// The declared amount of line 0 to 4 over all accrual records.
double AccrualLineAmount(const PeriodParams& params, bool rounding, int line);
