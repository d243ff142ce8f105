/*
 * Divides each pollutant's actual mass between two permits and an uncovered remainder, prices the
 * parts and sums the section. CalcStationaryRow picks the rules by year; both variants look up the
 * pollutant, settle its rate, call DivideMass, price the parts and finish in SetTotalsAndColors.
 * DivideMass relies on the permit shares already stored in the block, so the period's coefficients
 * must have been checked beforehand. The lock flag _B decides which reference values may still
 * replace those kept in the row.
 */
#include "calc/stationary_calc.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "calc/amounts_only_recalc.h"
#include "calc/permit_shares.h"
#include "calc/row_colors.h"
#include "calc/section_driver.h"
#include "calc/year_tables.h"
#include "common/number_format.h"
#include "refbooks/air_pollutants.h"

namespace {

// The first air pollutant with that code, or -1.
int FindPollutantIndex(int32_t code) {
  for (size_t i = 0; i < vozduh_v.size(); ++i)
    if (vozduh_v[i].cod == code) return static_cast<int>(i);
  return -1;
}

// Pollutants whose rates were set in another base year than their entry says.
bool HasSwappedBaseYear(int32_t code) {
  static const int32_t kCodes[] = {107, 108, 126, 132, 211, 231, 233, 234, 235, 252};
  return std::find(std::begin(kCodes), std::end(kCodes), code) != std::end(kCodes);
}

// For the listed codes the entry's year is overridden: code 108 gets 2005 in a 2014 period and
// 2003 in a 2015 one, while code 322 goes the other way round.
void SetClassAndBaseYear(StationaryEmissionRow& row, const PollutantRef& ref, int16_t year) {
  row._KLOP = ref.kl;
  row._Y = ref.year;
  if (HasSwappedBaseYear(row.C)) row._Y = year <= 2014 ? 2005 : 2003;
  if (row.C == 322) row._Y = year <= 2014 ? 2003 : 2005;
}

// Years before 2016 share one rate, which the caller then brings to the period's prices by
// inflation; 2016 to 2018 each have their own. A later year would leave _N untouched.
void SetRateBefore2019(StationaryEmissionRow& row, const PollutantRef& ref, int16_t year) {
  if (year < 2016) row._N = ref.pdv;
  if (year == 2016) row._N = ref.p_16pdv;
  if (year == 2017) row._N = ref.p_17pdv;
  if (year == 2018) row._N = ref.p_18pdv;
}

// Divides a permit's mass into its normative part (up to normLimit), its temporary part
// (up to tempLimit, when the permit has one) and the rest.
void SplitPermitMass(double mass, double normLimit, double tempLimit, bool hasTemp, double& norm,
                     double& temp, double& over) {
  // Mass 12 with limits 5 and 8 gives 5 normative, 3 temporary and 4 over. When hasTemp is set,
  // tempLimit must not be below normLimit or the temporary part turns negative; DivideMass ensures
  // this by zeroing such a limit.
  temp = 0;
  if (mass <= normLimit) {
    norm = mass;
  } else {
    norm = normLimit;
    if (hasTemp) temp = std::min(tempLimit - normLimit, mass - norm);
  }
  over = mass - norm - temp;
}

// The masses are attributed to the permits by their shares of the period.
void DivideProportionally(StationaryEmissionRow& row, double s1, double s2, double x1, double x2) {
  // Limits shrink with the same share as the mass. M 100, share 0.5, P 60 and temporary limit 80
  // give a mass of 50 against limits 30 and 40: 30 normative, 10 temporary, 10 over.
  row.M1 = Round12(row.M * s1);
  row.M2 = Round12(row.M * s2);
  SplitPermitMass(row.M1, row.P * s1, x1 * s1, x1 > 0, row.mass_norm1, row.mass_temp1, row.mass_over1);
  // M1 is cut back to the part within the limits, 40 in that example, so the excess becomes part
  // of mass_rest.
  row.M1 = row.mass_temp1 + row.mass_norm1;
  SplitPermitMass(row.M2, row.P2 * s2, x2 * s2, x2 > 0, row.mass_norm2, row.mass_temp2, row.mass_over2);
  row.M2 = row.mass_temp2 + row.mass_norm2;
  row.mass_rest = row.M - row.M1 - row.M2;
}

// The user's masses per permit are capped at the permits' limits and at the actual mass.
void DivideAsEntered(StationaryEmissionRow& row, double s2, double x1, double x2) {
  // Capping precedes the split, so the split finds nothing over the limits and any excess ends up
  // in mass_nopermit. The first permit is served first: with M 10 and entered masses 8 and 5
  // inside their caps, the second keeps 2.
  const double cap1 = std::max(row.P, x1);
  if (row.M1 > cap1) row.M1 = cap1;
  if (row.M1 > row.M) row.M1 = row.M;
  SplitPermitMass(row.M1, row.P, x1, x1 > 0, row.mass_norm1, row.mass_temp1, row.mass_over1);
  const double cap2 = std::max(row.P2 * s2, x2 * s2);
  if (row.M2 > cap2) row.M2 = cap2;
  if (row.M - row.M1 < row.M2) row.M2 = row.M - row.M1;
  SplitPermitMass(row.M2, row.P2, x2, x2 > 0, row.mass_norm2, row.mass_temp2, row.mass_over2);
  row.mass_rest = row.M - row.M1 - row.M2;
}

void DivideMass(StationaryEmissionRow& row, const StationaryBlock& block) {
  // A temporary limit below the normative does not count.
  const double x1 = row.V >= row.P ? row.V : 0;
  const double x2 = row.V2 >= row.P2 ? row.V2 : 0;
  row.mass_norm = row.mass_temp = row.mass_over = 0;
  row.mass_norm1 = row.mass_temp1 = row.mass_over1 = 0;
  row.mass_norm2 = row.mass_temp2 = row.mass_over2 = 0;
  row.mass_nopermit = 0;

  const double s1 = block.share_r;
  const double s2 = block.share_r2;
  // Without any coverage the whole mass goes to mass_nopermit, which the caller prices like
  // over-limit mass. Returning here also avoids the division modes, which would work with zero
  // shares.
  if (s1 == 0 && s2 == 0) {
    row.M1 = 0;
    row.M2 = 0;
    row.mass_rest = row.M;
    row.pay_norm1 = row.pay_temp1 = row.pay_over1 = 0;
    row.pay_norm2 = row.pay_temp2 = row.pay_over2 = 0;
    row.mass_nopermit = row.M;
    return;
  }
  // Both modes write M1 and M2 back to the row, so the proportional one replaces masses the user
  // had entered.
  if (block.NER == 0) {
    DivideProportionally(row, s1, s2, x1, x2);
  } else {
    DivideAsEntered(row, s2, x1, x2);
  }
  // The over parts are taken off because they are priced separately; mass_rest still contains
  // them. With M 100, M1 40, mass_over1 10 and no second permit, mass_rest is 60 and mass_nopermit
  // 50.
  row.mass_nopermit = row.M - row.M1 - row.M2 - row.mass_over1 - row.mass_over2;
}

// Runs after the payments are set. The parts carry 12 decimals and are rounded to 2 only once
// added together; uncovered mass and its payment count as over-limit.
void SetTotalsAndColors(StationaryEmissionRow& row, const StationaryBlock& block) {
  row.pay_norm = Round2(row.pay_norm2 + row.pay_norm1);
  row.pay_temp = Round2(row.pay_temp2 + row.pay_temp1);
  row.pay_over = Round2(row.pay_nopermit + row.pay_over2 + row.pay_over1);
  row.mass_norm = row.mass_norm2 + row.mass_norm1;
  row.mass_temp = row.mass_temp2 + row.mass_temp1;
  row.mass_over = row.mass_nopermit + row.mass_over2 + row.mass_over1;

  const COLORREF window = GetSysColor(COLOR_WINDOW);
  row.color_pay = window;
  if (row.H_P != 0 && std::fabs(row.amount(false) - row.S_P) > 0.01) row.color_pay = kColorError;
  if (row.M <= 0) {
    row.color_m = kColorError;
  } else if (block.R != 0) {
    row.color_m = row.M > row.P ? kColorOverLimit : window;
  } else {
    row.color_m = kColorOverLimit;
  }
  row.color_v = row.V > 0 && row.V <= row.P ? kColorError : window;
}

}  // namespace

void CalcStationaryRow2018(PeriodData& period, int index) {
  StationaryBlock& block = period.ST;
  // The cast turns a negative index into a huge value, so this one comparison rejects both ends.
  if (static_cast<size_t>(index) >= block.rows.size()) return;
  StationaryEmissionRow& row = block.rows[index];

  const int ref = FindPollutantIndex(row.C);
  if (ref < 0) {
    // An unknown code gets rate 0 and so pays nothing, even in a locked period; a known one keeps
    // its stored rate, class and base year there.
    row._KLOP = 0;
    SetReferenceName(row.ref_name, nullptr);
    row._N = 0;
  } else {
    SetReferenceName(row.ref_name, &vozduh_v[ref].name);
    if (period._B == 0) {
      SetRateBefore2019(row, vozduh_v[ref], period.Y);
      SetClassAndBaseYear(row, vozduh_v[ref], period.Y);
    }
  }

  DivideMass(row, block);

  // Base-year inflation applies to the rates of the years before 2016.
  double k = 1.0;
  if (period.Y < 2016) {
    if (row._Y == 2003) k = period._I2003;
    if (row._Y == 2005) k = period._I2005;
  }
  const double kk = k * period.k_air;
  // The parts are paid at 1, 5 and 25 times the rate. Rate 10, kk 1 and masses 2, 1 and 1 give 20,
  // 50 and 250; mass without a permit is paid at 25 as well.
  row.pay_norm1 = Round12(row._N * row.mass_norm1 * kk);
  row.pay_temp1 = Round12(row._N * row.mass_temp1 * kk * 5);
  row.pay_over1 = Round12(row._N * row.mass_over1 * kk * 25);
  row.pay_norm2 = Round12(row._N * row.mass_norm2 * kk);
  row.pay_temp2 = Round12(row._N * row.mass_temp2 * kk * 5);
  row.pay_over2 = Round12(row._N * row.mass_over2 * kk * 25);
  row.pay_nopermit = Round12(row._N * row.mass_nopermit * kk * 25);

  SetTotalsAndColors(row, block);
}

void CalcStationaryRow2019(PeriodData& period, int index) {
  StationaryBlock& block = period.ST;
  if (static_cast<size_t>(index) >= block.rows.size()) return;
  StationaryEmissionRow& row = block.rows[index];

  PaymentMultipliers mult;
  row.k_year = 1.0;
  row.k_protected = period.k_protected;

  const int ref = FindPollutantIndex(row.C);
  if (ref < 0) {
    row._KLOP = 0;
    SetReferenceName(row.ref_name, nullptr);
    row._N = 0;
  } else {
    // The rate of the year ignores the lock; a year past the table has no rate: what the
    // row held (a copied period's rate of its own year) would pay without its factor.
    const YearIndexation* indexation = FindYearIndexation(period.Y);
    row._N = 0;
    if (indexation != nullptr) {
      row._N = vozduh_v[ref].p_18pdv;
      row.k_year = indexation->k_year;
      mult = YearMultipliers(*indexation, period.KT, period.NDT);
    }
    // Zeroed limits put all the mass of a class 1 or 2 pollutant covered by the permit over the
    // limit. For other classes the normative is set again further down, once the class is known.
    if (block.PEK != 0) {
      SetControlPermit(period.Y, period.K, block.R, block.RN, block.RS, block.RE);
      row.P = row.V = row.P2 = row.V2 = 0;
    }
    SetReferenceName(row.ref_name, &vozduh_v[ref].name);
    if (period._B == 0) {
      SetClassAndBaseYear(row, vozduh_v[ref], period.Y);
      // This rate is used as it stands: k_year returns to 1.0 so that the payment is not indexed
      // on top of it.
      if (row.C == 3749 && indexation != nullptr && indexation->rate_3749 != 0) {
        row._N = indexation->rate_3749;
        row.k_year = 1.0;
      }
    }
  }
  row.mult_norm = mult.norm;
  row.mult_temp = mult.temp;
  row.mult_over = mult.over;

  // Under industrial control the actual emission of a pollutant outside hazard classes
  // 1 and 2 is its normative.
  row.color_p = GetSysColor(COLOR_WINDOW);
  // Reads the class settled above, so it has to follow the lookup, and it must precede DivideMass,
  // which uses the new P.
  if (block.PEK != 0 && row._KLOP != 1 && row._KLOP != 2) {
    row.P = row.M;
    row.V = 0;
    row.color_p = kColorOwnLimit;
  }

  DivideMass(row, block);

  // The row's k_protected is not multiplied in here, because k_air already contains it. The base
  // year plays no part under these rules; k_year takes the place of inflation.
  const double kk = row.k_year * period.k_air;
  row.pay_norm1 = Round12(row.mass_norm1 * mult.norm * row._N * kk);
  row.pay_temp1 = Round12(row.mass_temp1 * mult.temp * row._N * kk);
  row.pay_over1 = Round12(row.mass_over1 * mult.over * row._N * kk);
  row.pay_norm2 = Round12(row.mass_norm2 * mult.norm * row._N * kk);
  row.pay_temp2 = Round12(row.mass_temp2 * mult.temp * row._N * kk);
  row.pay_over2 = Round12(row.mass_over2 * mult.over * row._N * kk);
  row.pay_nopermit = Round12(row.mass_nopermit * mult.over * row._N * kk);

  SetTotalsAndColors(row, block);
}

void CalcStationaryRow(PeriodData& period, int index) {
  if (period.Y <= 2018) {
    CalcStationaryRow2018(period, index);
  } else {
    CalcStationaryRow2019(period, index);
  }
}

void RecalcStationarySection(PeriodData& period, int index) {
  DriveSection(
      period.ST.rows.size(), index, [&period](int i) { CalcStationaryRow(period, i); },
      [&period] { SumStationarySection(period); });
}

// Adds row payments already rounded to 2 decimals, so the totals agree with the rows. SS includes
// the payment for mass without a permit.
void SumStationarySection(PeriodData& period) {
  StationaryBlock& block = period.ST;
  block.SL = block.SV = block.SS = 0;
  for (const StationaryEmissionRow& row : block.rows) {
    block.SL += row.pay_norm;
    block.SV += row.pay_temp;
    block.SS += row.pay_over;
  }
}
