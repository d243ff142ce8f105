/*
 * Turns the discharged mass of each row into payments and sums them for the block. The year of the
 * period picks one of two row calculations, which share their steps: find the rate, settle the
 * mass, divide it among up to three permits and the part outside them, price every part, then
 * round and mark the row. The shares of the permits lie in the block and the coefficients in the
 * period, and both can be changed while a row is calculated. Block totals are right only after the
 * rows they add up.
 */
#include "calc/discharge_calc.h"

#include <algorithm>
#include <cmath>

#include "calc/amounts_only_recalc.h"
#include "calc/permit_shares.h"
#include "calc/row_colors.h"
#include "calc/section_driver.h"
#include "calc/year_tables.h"
#include "common/number_format.h"
#include "refbooks/ref_lookups.h"
#include "refbooks/water_pollutants.h"

namespace {

// Only the low byte of kind counts, so 256 would pass as 0 does.
bool IsWaterDischarge(int kind) { return static_cast<uint8_t>(kind) == 0; }

// A row with UC at zero keeps the M it has. Otherwise UO works as a percentage taken off: UO 10,
// UK 30, UF 10 and UV 100000 give 0.9 * 20 * 100000 * 0.000001 = 1.8.
void MassFromConcentration(DischargeRow& row) {
  if (row.UC != 0) row.M = ((100 - row.UO) * 0.01) * (row.UK - row.UF) * row.UV * 0.000001;
}

// One permit's mass: the normative part up to the normative scaled by the share, the
// temporarily agreed part up to the scaled agreed discharge, the rest over the limit.
void SplitPermitMass(double share, double normative, double limit, double mass, double& norm,
                     double& temp, double& over) {
  // With share 0.5, normative 10, limit 16 and mass 9, scaled is 5, so norm is 5, temp is the
  // smaller of 3 and 4, and over is the remaining 1.
  const double scaled = normative * share;
  norm = scaled < mass ? scaled : mass;
  temp = 0;
  // The limit must be zero or at least the normative, as DivideMass ensures; a lower one would
  // make temp negative.
  if (scaled < mass && limit > 0) temp = std::min((limit - normative) * share, mass - scaled);
  norm = Round12(norm);
  temp = Round12(temp);
  over = Round12(mass - norm - temp);
}

// Clears the masses and attributes M to the permits by the block's shares.
void DivideMass(DischargeRow& row, DischargeBlock& block) {
  // An agreed discharge below the permit's normative is ignored.
  const double lim1 = row.V >= row.P ? row.V : 0;
  const double lim2 = row.V2 >= row.P2 ? row.V2 : 0;
  const double lim3 = row.V3 >= row.P3 ? row.V3 : 0;
  row.mass_norm = row.mass_temp = row.mass_over = 0;
  row.mass_norm1 = row.mass_temp1 = row.mass_over1 = 0;
  row.mass_norm2 = row.mass_temp2 = row.mass_over2 = 0;
  row.mass_norm3 = row.mass_temp3 = row.mass_over3 = 0;
  row.mass_nopermit = 0;

  // With no permit in force the whole mass lies outside permits, and masses entered per permit are
  // dropped.
  if (block.share_r == 0 && block.share_r2 == 0 && block.share_r3 == 0) {
    row.M1 = row.M2 = row.M3 = 0;
    row.mass_rest = row.M;
    row.pay_norm1 = row.pay_temp1 = row.pay_over1 = 0;
    row.pay_norm2 = row.pay_temp2 = row.pay_over2 = 0;
    row.pay_norm3 = row.pay_temp3 = row.pay_over3 = 0;
    row.mass_nopermit = row.mass_rest;
    return;
  }
  if (block.NER == 0) {
    row.M1 = Round12(row.M * block.share_r);
    row.M2 = Round12(row.M * block.share_r2);
    row.M3 = Round12(row.M * block.share_r3);
    row.mass_rest = Round12(row.M * block.share_none);
  } else {
    // The masses per permit are the user's: each permit counts over the whole period.
    block.share_r = block.share_r2 = block.share_r3 = 1.0;
    row.mass_rest = row.M - row.M1 - row.M2 - row.M3;
  }
  SplitPermitMass(block.share_r, row.P, lim1, row.M1, row.mass_norm1, row.mass_temp1, row.mass_over1);
  SplitPermitMass(block.share_r2, row.P2, lim2, row.M2, row.mass_norm2, row.mass_temp2, row.mass_over2);
  SplitPermitMass(block.share_r3, row.P3, lim3, row.M3, row.mass_norm3, row.mass_temp3, row.mass_over3);
  row.mass_nopermit = row.mass_rest;
}

struct WaterFactors {
  double kn = 0;  // normative and temporarily agreed parts
  double ko = 0;  // over-limit parts and the mass outside permits
};

// The suspended-solids coefficient VK acts on pollutant 1 of the water discharges, and
// on its over-limit parts too when VKA is set and some permit covers the period.
WaterFactors Factors(PeriodData& period, const DischargeBlock& block, const DischargeRow& row, int kind,
                     double base) {
  // Zero means not set; left as it is, it would wipe out the payment for pollutant 1. The 1.0
  // stays in the period.
  if (period.VK == 0) period.VK = 1.0;
  WaterFactors f;
  f.kn = row.C == 1 && IsWaterDischarge(kind) ? base * period.VK : base;
  f.ko = base;
  // For other pollutants or kinds kn equals base, so this changes nothing there.
  if (period.VKA != 0 && (block.share_r > 0 || block.share_r2 > 0 || block.share_r3 > 0)) f.ko = f.kn;
  return f;
}

// Payments are rounded once, after adding: parts of 1.004 and 1.004 give 2.01, where rounding each
// first would give 2.00. The mass outside permits counts as over the limit.
void SetTotalsAndMarks(DischargeRow& row, const PeriodData& period) {
  row.pay_norm = Round2(row.pay_norm3 + row.pay_norm2 + row.pay_norm1);
  row.pay_temp = Round2(row.pay_temp3 + row.pay_temp2 + row.pay_temp1);
  row.pay_over = Round2(row.pay_nopermit + row.pay_over3 + row.pay_over2 + row.pay_over1);
  row.mass_norm = row.mass_norm3 + row.mass_norm2 + row.mass_norm1;
  row.mass_temp = row.mass_temp3 + row.mass_temp2 + row.mass_temp1;
  row.mass_over = row.mass_nopermit + row.mass_over3 + row.mass_over2 + row.mass_over1;

  const COLORREF window = GetSysColor(COLOR_WINDOW);
  if (row.M <= 0) {
    row.color_m = kColorError;
  } else if (period._B != 0) {
    row.color_m = row.M <= row.P ? window : kColorOverLimit;
  } else {
    row.color_m = kColorOverLimit;
  }
  // An agreed discharge equal to the normative is marked too, since it leaves no room for a
  // temporary part.
  row.color_v = row.V > 0 && row.V <= row.P ? kColorError : window;
}

}  // namespace

void CalcDischargeRow2018(PeriodData& period, DischargeBlock& block, int kind, int index) {
  // The cast makes a negative index huge, so this check rejects it as well.
  if (static_cast<size_t>(index) >= block.rows.size()) return;
  DischargeRow& row = block.rows[index];

  const int ref = IndexOfWaterSubstance(row.C);
  // An unknown substance gets a zero rate: its mass is still divided, but every payment comes out
  // as zero.
  if (ref < 0) {
    SetReferenceName(row.ref_name, nullptr);
    row._N = 0;
  } else {
    const WaterPollutantRef& entry = voda_v[ref];
    SetReferenceName(row.ref_name, &entry.name);
    // With _B set the row keeps the rate and base year it already holds; only the name is
    // refreshed.
    if (period._B == 0) {
      if (period.Y < 2016) row._N = entry.pds;
      row._Y = entry.year;
      if (period.Y == 2016) row._N = entry.p_16pdv;
      if (period.Y == 2017) row._N = entry.p_17pdv;
      if (period.Y == 2018) row._N = entry.p_18pdv;
    }
  }
  MassFromConcentration(row);
  DivideMass(row, block);

  double inflation = 1.0;
  // Only rates before 2016 are indexed, by the base year of the row; a base year other than these
  // two leaves the factor at 1.
  if (period.Y < 2016) {
    if (row._Y == 2003) inflation = period._I2003;
    if (row._Y == 2005) inflation = period._I2005;
  }
  const WaterFactors f = Factors(period, block, row, kind, inflation * period.k_water);
  // With a rate of 100 and both factors at 1, masses of 5, 3 and 1 cost 500, 1500 and 2500. Mass
  // outside permits is priced like the over-limit part.
  row.pay_norm1 = Round12(row._N * row.mass_norm1 * f.kn);
  row.pay_temp1 = Round12(row._N * row.mass_temp1 * f.kn * 5);
  row.pay_over1 = Round12(row._N * row.mass_over1 * f.ko * 25);
  row.pay_norm2 = Round12(row._N * row.mass_norm2 * f.kn);
  row.pay_temp2 = Round12(row._N * row.mass_temp2 * f.kn * 5);
  row.pay_over2 = Round12(row._N * row.mass_over2 * f.ko * 25);
  row.pay_norm3 = Round12(row._N * row.mass_norm3 * f.kn);
  row.pay_temp3 = Round12(row._N * row.mass_temp3 * f.kn * 5);
  row.pay_over3 = Round12(row._N * row.mass_over3 * f.ko * 25);
  row.pay_nopermit = Round12(row.mass_nopermit * row._N * f.ko * 25);

  SetTotalsAndMarks(row, period);
}

// Differs from the calculation up to 2018 in taking its multipliers from the year table instead of
// the fixed 5 and 25, and in replacing the rate of the row even when _B is set.
void CalcDischargeRow2019(PeriodData& period, DischargeBlock& block, int kind, int index) {
  if (static_cast<size_t>(index) >= block.rows.size()) return;
  DischargeRow& row = block.rows[index];

  PaymentMultipliers mult;
  row.k_year = 1.0;
  // Any value but 0.5, zero included, counts as 1.
  row.k_vo = row.KVO == 0.5 ? 0.5 : 1.0;

  const int ref = IndexOfWaterSubstance(row.C);
  if (ref < 0) {
    SetReferenceName(row.ref_name, nullptr);
    row._N = 0;
  } else {
    const WaterPollutantRef& entry = voda_v[ref];
    // The rate of the year ignores the lock; a year past the table has no rate.
    const YearIndexation* indexation = FindYearIndexation(period.Y);
    row._N = 0;
    if (indexation != nullptr) {
      // The 2018 rate is the base for every later year, and k_year brings it to the year: 100 with
      // a k_year of 1.5 is charged as 150.
      row._N = entry.p_18pdv;
      row.k_year = indexation->k_year;
      mult = YearMultipliers(*indexation, period.KT, period.NDT);
    }
    if (block.PEK != 0) {
      SetControlPermit(period.Y, period.K, block.R, block.RN, block.RS, block.RE);
      row.P = row.V = row.P2 = row.V2 = 0;
    }
    SetReferenceName(row.ref_name, &entry.name);
    if (period._B == 0) row._Y = entry.year;
    // While programmes of measures run, the temporary and over-limit parts pay the plain rate.
    if (period.SRP != 0) mult.temp = mult.over = 1.0;
  }
  // Stored after the change for SRP, so the row holds the multipliers its payments really use.
  row.mult_norm = mult.norm;
  row.mult_temp = mult.temp;
  row.mult_over = mult.over;

  MassFromConcentration(row);
  // Under production control the whole actual mass is the normative discharge.
  if (block.PEK != 0) {
    // Has to stand between the two calls: M must be final before it is copied, and DivideMass
    // reads P. Both M1 and the scaled normative then shrink by the same share, leaving nothing
    // over.
    row.P = row.M;
    row.V = 0;
  }
  DivideMass(row, block);

  const WaterFactors f = Factors(period, block, row, kind, row.k_vo * row.k_year * period.k_water);
  row.pay_norm1 = Round12(mult.norm * row.mass_norm1 * row._N * f.kn);
  row.pay_temp1 = Round12(mult.temp * row.mass_temp1 * row._N * f.kn);
  row.pay_over1 = Round12(mult.over * row.mass_over1 * row._N * f.ko);
  row.pay_norm2 = Round12(mult.norm * row.mass_norm2 * row._N * f.kn);
  row.pay_temp2 = Round12(mult.temp * row.mass_temp2 * row._N * f.kn);
  row.pay_over2 = Round12(mult.over * row.mass_over2 * row._N * f.ko);
  row.pay_norm3 = Round12(mult.norm * row.mass_norm3 * row._N * f.kn);
  row.pay_temp3 = Round12(mult.temp * row.mass_temp3 * row._N * f.kn);
  row.pay_over3 = Round12(mult.over * row.mass_over3 * row._N * f.ko);
  row.pay_nopermit = Round12(mult.over * row.mass_nopermit * row._N * f.ko);

  SetTotalsAndMarks(row, period);
  row.color_pay = GetSysColor(COLOR_WINDOW);
  // A row with H_P set is marked when its S_P is more than 0.01 away from the calculated amount;
  // smaller rounding differences pass.
  if (row.H_P != 0 && std::fabs(row.amount(0) - row.S_P) > 0.01) row.color_pay = kColorError;
}

// Changes the row but not the block totals, which stay as they were until SumDischargeBlock runs.
void CalcDischargeRow(PeriodData& period, DischargeBlock& block, int kind, int index) {
  if (period.Y <= 2018) {
    CalcDischargeRow2018(period, block, kind, index);
  } else {
    CalcDischargeRow2019(period, block, kind, index);
  }
}

// The row step and the summing step go to DriveSection as callbacks that refer to the period and
// block of the caller.
void RecalcDischargeBlock(PeriodData& period, DischargeBlock& block, int kind, int index) {
  DriveSection(
      block.rows.size(), index, [&](int i) { CalcDischargeRow(period, block, kind, i); },
      [&block] { SumDischargeBlock(block); });
}

// Starts from zero, so it can be repeated. It adds the rounded payments, so the totals agree with
// the rows, and keeps the sum of KOR apart without deducting it.
void SumDischargeBlock(DischargeBlock& block) {
  block.SL = block.SV = block.SS = block.kor_total = 0;
  for (const DischargeRow& row : block.rows) {
    block.SL += row.pay_norm;
    block.SV += row.pay_temp;
    block.SS += row.pay_over;
    block.kor_total += row.KOR;
  }
}
