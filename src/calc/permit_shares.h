#pragma once
// The shares of a reporting period that the permits of its sections cover. A later
// permit takes precedence: an earlier one is cut back so that the shares never add up
// to more than 1; the rest of the period is covered by no permit.

#include <cstdint>

#include "model/period_data.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

// Shares of the stationary, discharge, storm-water and waste blocks (not TKO).
void PermitPeriodShares(PeriodData& period);

// A block in the production-control mode is taken to hold permit "0" over the whole
// period: its first and last day, at midnight local time.
void SetControlPermit(int16_t year, int16_t quarter, int16_t& R, CString& RN, CTime& RS, CTime& RE);
