#pragma once
// The recalculation of a whole reporting period: its coefficients and permit shares,
// every row of every section by the rules of the period's year, and the section totals.

#include "model/period_data.h"
#include "platform/text/cstring.h"

// M and S are the OKTMO code and subject code of the enterprise that owns the period;
// they name the enterprise's own territory for the waste rows.
void RecalcPeriod(PeriodData& period, const CString& M, int S);

// The waste section alone as RecalcPeriod leaves it: the coefficients and permit shares,
// then the waste rows and totals. The other sections read and write nothing of it.
void RecalcPeriodWaste(PeriodData& period, const CString& M, int S);

// The six waste totals of OT: sum_a, sum_b over the rows of payment category below 8,
// sum_d, sum_e over the others; waste rows carry no correction, so sum_c and sum_f are 0.
void SumWasteSection(PeriodData& period);

// Fills now what the calculation's lookups fill on first use (the subject list, the
// waste catalogue's index), on the caller's thread, so that RecalcPeriod may then run on
// several threads at once: what they read is then only read, and what is still read on
// demand (a subject's files, the old waste catalogue) is read under a lock.
void ReadyRecalcForThreads();
