#pragma once
// Waste rows (element OT): the catalogue data of the waste, its placement site, the
// period's own balance, the division of the mass buried and stored between permit 1,
// permit 2 and the time no permit covers, the parts within and over the limits, and
// the row's payments; by the rules before 2019 and from 2019.
//
// The row's cell colours: _CLR_H3Y the temporary accumulation, _CLR_PAY the amount,
// _CLR_PLACE the placement site, _CLR_PAY_IN and _CLR_PAY_OVER the payments within and
// over the limits, _CLR_RP the balance, _CLR_PREV_REST the earlier placements, _CLR_DECL
// the amount entered by hand.

#include "model/period_data.h"
#include "platform/text/cstring.h"
#include "refbooks/waste_catalog.h"

// With F4 set, names the waste by it (fkko_name); otherwise resolves F4, or the note SN,
// from the code entered. The entry, found or not, carries the rates of the row's category.
FkkoHit LookUpWasteCatalogue(WasteRow& row);

// M is the enterprise's OKTMO code and S its subject code: the own territory and the
// subject whose landfills are searched. An index outside the rows does nothing. The
// period's coefficients and permit shares must be current.
void CalcWasteRow2018(PeriodData& period, const CString& M, int S, int index);
void CalcWasteRow2019(PeriodData& period, const CString& M, int S, int index);
// By the rules of the period's year.
void CalcWasteRow(PeriodData& period, const CString& M, int S, int index);
// Index below 0: every row; the index of a row: that row; then SumWasteSection.
void RecalcWasteSection(PeriodData& period, const CString& M, int S, int index);

// Factors of a row's payment as the calculation applied them, for the forms to print: the
// protected-territory factor of the period (divided out again for a row at a landfill),
// 1 outside a protected territory; and Kst, 1 when the row has none.
double WasteProtectedFactor(double periodFactor, bool protectedTerritory, const WasteRow& row);
double WasteKstFactor(const WasteRow& row);
