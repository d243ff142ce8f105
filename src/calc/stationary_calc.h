#pragma once
// Stationary sources (element ST): the division of a pollutant's actual emission between
// the two permits and the time that no permit covers, into the normative, temporary and
// over-limit parts, and their payments; by the rules before 2019 and from 2019.

#include "model/period_data.h"

// Each recomputes one row of the period's stationary block; an index outside the rows
// does nothing. The period's coefficients and permit shares must be current.
void CalcStationaryRow2018(PeriodData& period, int index);
void CalcStationaryRow2019(PeriodData& period, int index);
// By the rules of the period's year.
void CalcStationaryRow(PeriodData& period, int index);
// Index below 0: every row; the index of a row: that row; then SumStationarySection.
void RecalcStationarySection(PeriodData& period, int index);
// SL, SV, SS: the sums of the rows' normative, temporary and over-limit payments.
void SumStationarySection(PeriodData& period);
