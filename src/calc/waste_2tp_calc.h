#pragma once
// The rows of the statistical waste report (element OT2TP): their catalogue data and
// the waste on hand at the end of the period. No payment, limit or site.

#include "model/period_data.h"
#include "platform/text/cstring.h"

// M and S are passed on as the waste rows take them; the report's rows do not use them.
// An index outside the rows does nothing.
void Calc2tpWasteRow(PeriodData& period, const CString& M, int S, int index);
// Index below 0: every row; the index of a row: that row. No total.
void Recalc2tpWasteSection(PeriodData& period, const CString& M, int S, int index);
