#pragma once
// Water discharges (element VD, kind 0) and storm water (element LV, kind 1): the
// division of a pollutant's actual mass between up to three permits and the time that
// no permit covers, into the normative, temporarily agreed and over-limit parts, and
// their payments; by the rules before 2019 and from 2019.

#include "model/period_data.h"

// Each recomputes one row of the block; an index outside the rows does nothing. Only
// the low byte of kind is looked at. The period's coefficients and permit shares must
// be current.
void CalcDischargeRow2018(PeriodData& period, DischargeBlock& block, int kind, int index);
void CalcDischargeRow2019(PeriodData& period, DischargeBlock& block, int kind, int index);
// By the rules of the period's year.
void CalcDischargeRow(PeriodData& period, DischargeBlock& block, int kind, int index);
// Index below 0: every row; the index of a row: that row; then SumDischargeBlock.
void RecalcDischargeBlock(PeriodData& period, DischargeBlock& block, int kind, int index);
// SL, SV, SS: the sums of the rows' three payments; kor_total: of their corrections.
void SumDischargeBlock(DischargeBlock& block);
