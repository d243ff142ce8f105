#pragma once
// The totals that a declaration page writes into the current period's row of the
// periods list after each recalculation: its section's amount, the period's sum, the
// correction and the amount payable.

#include "model/period_data.h"
#include "platform/text/cstring.h"

// The periods list holds at least one row.
bool PeriodListHasRows();
// Writes the section's text into its column and the period's three amounts of line 0,
// unrounded, as money; nothing when the list has no row for the current period.
void ShowPeriodTotals(int sectionColumn, const CString& sectionText, const PeriodData& period);
