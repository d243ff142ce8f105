#include "calc/waste_calc.h"

#include <algorithm>
#include <cmath>

#include "calc/amounts_only_recalc.h"
#include "calc/period_recalc.h"
#include "calc/permit_shares.h"
#include "calc/row_colors.h"
#include "calc/section_driver.h"
#include "calc/year_tables.h"
#include "common/number_format.h"
#include "common/text_utils.h"
#include "refbooks/coef_ref.h"
#include "refbooks/oktmo_spr.h"

namespace {

const double kEpsilon = 1e-10;
const char kOwnTerritory[] = "ТЕРРИТОРИЯ ПРЕДПРИЯТИЯ";

double ZeroIfTiny(double x) { return std::fabs(x) < kEpsilon ? 0 : x; }
// Negative values count as below epsilon too.
double ZeroIfBelowEpsilon(double x) { return x < kEpsilon ? 0 : x; }
double ZeroIfNegative(double x) { return x < 0 ? 0 : x; }

// The masses that permit 1 and permit 2 are charged for, as the division leaves them.
struct PermitMasses {
  double bury1 = 0, store1 = 0, bury2 = 0, store2 = 0;
};

// A small or medium business holds permit "0" over the whole period; its limit comes
// from the landfill's special placement flag further on.
void SetSmallBusinessPermit(PeriodData& period, WasteRow& row) {
  WasteBlock& block = period.OT;
  if (block.MSP == 0) return;
  SetControlPermit(period.Y, period.K, block.R, block.RN, block.RS, block.RE);
  row.LR = 0;
}

void SetOwnTerritory(WasteRow& row, const CString& M, int S) {
  row.PS = static_cast<int16_t>(S);
  SetTextIfChanged(row.place_oktmo, M.str());
  if (RecalcFillsNames()) SetTextIfChanged(row.place_name, kOwnTerritory);
}

// A landfill the reference does not hold leaves the row's site fields as they are.
void SetLandfill(WasteRow& row) {
  const _WSO_REC landfill = OKTMO_SPR.FindPolyhon(row.PS, row.PI);
  if (landfill.found != 2) return;
  row.PS = landfill.subj;
  SetTextIfChanged(row.place_oktmo, landfill.M.str());
  if (RecalcFillsNames()) SetTextIfChanged(row.place_name, landfill.n.str());
  row.RS = static_cast<int16_t>(landfill.razm_spec);
}

// K03 ends as 1.0 or the region's coefficient for placement elsewhere.
void NormalizeK03(const PeriodData& period, WasteRow& row) {
  if (period._B != 0) return;
  if (row.K03 == 0) row.K03 = 1.0;
  if (row.K03 != 1.0 && row.K03 != _KOEF_DEFAULT.c_oth_mesto) row.K03 = _KOEF_DEFAULT.c_oth_mesto;
}

// The period's own balance: what goes out, what is left for storage and burial, the
// earlier placements left after the shortfall, the limits left and the movements that
// the period's own waste covers.
void Balance(const WasteBlock& block, WasteRow& row) {
  if (block.MSP != 0 && row.RS != 0) row.LR = row.RP + row.OP + row.OS;
  const double G = row.inflow();
  row.mass_out = row.P_Z + row.P_H + row.P_O + row.P_I + row.S_O + row.S_I;
  row._CLR_RP = row.mass_out + row.S_Z > G + row.RP ? kColorError : GetSysColor(COLOR_WINDOW);
  if (G < row.mass_out) {
    row.mass_store = 0;
    row.mass_short = row.mass_out - G;
  } else {
    row.mass_store = G - row.mass_out;
    row.mass_short = 0;
  }
  if (row.mass_store < row.S_Z) {
    row.mass_bury_short = row.S_Z - row.mass_store;
    row.mass_store = 0;
  } else {
    row.mass_store -= row.S_Z;
    row.mass_bury_short = 0;
  }
  row.mass_store = ZeroIfTiny(row.mass_store);
  row.mass_out = ZeroIfTiny(row.mass_out);
  row.prev_net = 0;
  if (row.RP != 0 && row.RP >= row.mass_short) row.prev_net = row.RP - row.mass_short;
  row.prev_net = ZeroIfTiny(row.prev_net);
  row._CLR_PREV_REST = row.prev_net < row.RP ? kColorPlaced : kColorGrey;
  row.mass_bury = ZeroIfTiny(row.S_Z - row.mass_bury_short);

  if (block.R != 0) {
    if (row.LR <= row.prev_net) {
      row.prev_in_lim = row.LR;
      row.prev_over_lim = row.prev_net - row.LR;
      row.lim1_rest = 0;
    } else {
      row.prev_in_lim = row.prev_net;
      row.prev_over_lim = 0;
      row.lim1_rest = row.LR - row.prev_net;
    }
    row.lim2 = block.R2 != 0 ? row.L2R : 0;
  } else {
    row.prev_in_lim = 0;
    row.prev_over_lim = row.prev_net;
    row.lim1_rest = 0;
    row.lim2 = 0;
  }

  const double k = G < row.mass_out ? G / row.mass_out : 1.0;
  row.mass_used = ZeroIfBelowEpsilon((row.P_I + row.S_I) * k);
  row.mass_neutr = ZeroIfBelowEpsilon(k * row.S_O);
  row.mass_neutr_out = ZeroIfBelowEpsilon(k * row.P_O);
  row.mass_place_out = ZeroIfBelowEpsilon((row.P_Z + row.P_H) * k);
  row._CLR_PLACE = row.RS != 0 ? kColorPlaced : kColorOchre;
}

// Clears the division. The masses per permit that the user enters in the non-uniform
// mode are kept.
void ResetDivision(const WasteBlock& block, WasteRow& row) {
  row.mass_over = row.mass_accum_over = row.pay_over = 0;
  row.mass_store_over = row.mass_bury_over = 0;
  row.mass_store_lim1 = row.mass_bury_lim1 = row.mass_lim1 = 0;
  row.lim1_bury = row.lim1_store = row.lim1_bury_part = row.lim1_store_part = 0;
  row.mass_store_lim2 = row.mass_bury_lim2 = row.mass_lim2 = 0;
  row.lim2_bury = row.lim2_store = row.lim2_bury_part = row.lim2_store_part = 0;
  row.mass_bury_nopermit = row.mass_store_nopermit = 0;
  row.h3y_1 = row.h3y_2 = row.h3y_nopermit = 0;
  if (block.NER == 0) row._MZ1 = row._MH1 = row._MZ2 = row._MH2 = 0;
}

// No permit covers the period: everything placed lies outside the permits, and masses
// entered per permit are not charged a second time.
PermitMasses AllOutsidePermits(WasteRow& row) {
  row.mass_bury_nopermit = row.mass_bury;
  row.mass_store_nopermit = row.mass_store;
  row.h3y_nopermit = row.H3Y;
  return {};
}

// The non-uniform mode: the entered masses, clamped in place to the limits and to what
// was placed; the rest lies outside the permits.
PermitMasses EnteredMasses(WasteRow& row) {
  row._MZ1 = ZeroIfNegative(std::min(std::min(row._MZ1, row.LR), row.mass_bury));
  row._MH1 = ZeroIfNegative(std::min(std::min(row._MH1, row.LR), row.mass_store));
  const double restBury = row.mass_bury - row._MZ1;
  const double restStore = row.mass_store - row._MH1;
  row._MZ2 = ZeroIfNegative(std::min(std::min(row._MZ2, row.L2R), restBury));
  row._MH2 = ZeroIfNegative(std::min(std::min(row._MH2, row.L2R), restStore));
  row.mass_bury_nopermit = ZeroIfNegative(row.mass_bury - row._MZ1 - row._MZ2);
  row.mass_store_nopermit = ZeroIfNegative(row.mass_store - row._MH1 - row._MH2);
  row.lim1_bury_part = row._MZ1;
  row.lim2_bury_part = row._MZ2;
  row.lim1_store_part = row._MH1;
  row.lim2_store_part = row._MH2;
  row.h3y_1 = row.H3Y;
  return {row._MZ1, row._MH1, row._MZ2, row._MH2};
}

// The limits left, in proportion to burial and storage, given the burial parts.
void SetLimitParts(WasteRow& row, double lim1Bury, double lim2Bury) {
  row.lim1_bury = ZeroIfNegative(lim1Bury);
  row.lim1_store = ZeroIfNegative(row.lim1_rest - row.lim1_bury);
  row.lim2_bury = ZeroIfNegative(lim2Bury);
  row.lim2_store = ZeroIfNegative(row.lim2 - row.lim2_bury);
}

// The uniform mode: the masses by the shares of the period under each permit, with
// the limit parts set before.
PermitMasses UniformDivision(const WasteBlock& block, WasteRow& row) {
  row._MZ1 = row.mass_bury * block.share_r;
  row._MZ2 = row.mass_bury * block.share_r2;
  row.mass_bury_nopermit = row.mass_bury * block.share_none;
  row._MH1 = row.mass_store * block.share_r;
  row._MH2 = row.mass_store * block.share_r2;
  row.mass_store_nopermit = row.mass_store * block.share_none;
  row.h3y_1 = row.H3Y * block.share_r;
  row.h3y_2 = row.H3Y * block.share_r2;
  row.h3y_nopermit = row.H3Y * block.share_none;
  row.lim1_bury_part = row.lim1_bury * block.share_r;
  row.lim2_bury_part = row.lim2_bury * block.share_r2;
  row.lim1_store_part = row.lim1_store * block.share_r;
  row.lim2_store_part = row.lim2_store * block.share_r2;
  return {row._MZ1, row._MH1, row._MZ2, row._MH2};
}

// A permit's mass up to its limit part; the excess is added to over.
double WithinLimit(double mass, double limitPart, double& over) {
  if (mass > limitPart) {
    over += mass - limitPart;
    return limitPart;
  }
  return mass;
}

// The parts within and over the limits, less the temporary accumulation, plus the
// accumulation charged over the limit; the masses rounded to 9 decimals.
void WithinAndOverLimits(const PeriodData& period, const PermitMasses& masses, WasteRow& row) {
  const WasteBlock& block = period.OT;
  row.mass_bury_over = row.mass_bury_nopermit;
  row.mass_bury_lim1 = WithinLimit(masses.bury1, row.lim1_bury_part, row.mass_bury_over);
  row.mass_bury_lim2 = WithinLimit(masses.bury2, row.lim2_bury_part, row.mass_bury_over);
  row.mass_store_over = row.mass_store_nopermit;
  row.mass_store_lim1 = WithinLimit(masses.store1, row.lim1_store_part, row.mass_store_over);
  row.mass_store_lim2 = WithinLimit(masses.store2, row.lim2_store_part, row.mass_store_over);

  if (row.H3Y > 0) {
    const double a1 = std::min(row.h3y_1, row.mass_store_lim1);
    const double e1 = ZeroIfNegative(row.h3y_1 - row.mass_store_lim1);
    const double a2 = std::min(row.h3y_2, row.mass_store_lim2);
    const double e2 = ZeroIfNegative(row.h3y_2 - row.mass_store_lim2);
    row.mass_store_lim1 -= a1;
    row.mass_store_lim2 -= a2;
    row.mass_store_over -= e2 + e1;
    // Before 2016 the temporary accumulation outside the permits is charged.
    if (period.Y > 2015) row.mass_store_over -= row.h3y_nopermit;
    row.mass_store_lim1 = ZeroIfNegative(row.mass_store_lim1);
    row.mass_store_lim2 = ZeroIfNegative(row.mass_store_lim2);
    row.mass_store_over = ZeroIfNegative(row.mass_store_over);
  }

  row.mass_accum_over = 0;
  if (block.P != 0) {
    const double allowed = ZeroIfNegative(row.LR * block.share_r - row.S_Z);
    row.mass_accum_over = std::min(ZeroIfNegative(row.mass_out - allowed), row.inflow());
  }
  row.mass_store_over += row.mass_accum_over;

  row.mass_store_lim1 = Round9(row.mass_store_lim1);
  row.mass_store_lim2 = Round9(row.mass_store_lim2);
  row.mass_bury_lim1 = Round9(row.mass_bury_lim1);
  row.mass_bury_lim2 = Round9(row.mass_bury_lim2);
  row.mass_store_over = Round9(row.mass_store_over);
  row.mass_bury_over = Round9(row.mass_bury_over);
  row.mass_lim1 = row.mass_bury_lim1 + row.mass_store_lim1;
  row.mass_lim2 = row.mass_bury_lim2 + row.mass_store_lim2;
  row.mass_over = row.mass_bury_over + row.mass_store_over;
}

// H3Y never exceeds what is stored (before 2016: what is stored within the limits);
// a locked period keeps it unless it is negative.
void CheckTemporaryAccumulation(const PeriodData& period, WasteRow& row) {
  if (row.H3Y < 0) row.H3Y = 0;
  const double inLimits = row.mass_store_lim2 + row.mass_store_lim1;
  if (period._B == 0) {
    if (period.Y >= 2016) {
      row.H3Y = std::min(row.H3Y, row.mass_store);
    } else if (inLimits <= 0) {
      row.H3Y = 0;
    } else if (row.H3Y > 0 && inLimits < row.H3Y) {
      row.H3Y = inLimits;
    }
  }
  row._CLR_H3Y = inLimits > row.H3Y ? kColorOverLimit : GetSysColor(COLOR_WINDOW);
}

// The protected-territory factor that waste placed at a landfill does not bear; a
// coef.xml without it gives 0, which counts as no factor.
double ProtectedTerritoryFactor() { return _KOEF_DEFAULT.c_osohr > 0 ? _KOEF_DEFAULT.c_osohr : 1.0; }

// Divides out the protected-territory factor for a landfill and applies Kst.
void AdjustMultipliers(const PeriodData& period, const WasteRow& row, double& within, double& over) {
  if (row.PI > 0 && period.UO != 0) {
    within /= ProtectedTerritoryFactor();
    over /= ProtectedTerritoryFactor();
  }
  if (row.KST > 0) {
    within *= row.KST;
    over *= row.KST;
  }
}

void SetPaymentColours(WasteRow& row) {
  row._CLR_PAY_OVER = row.pay_over < 0 ? kColorError : kColorGrey;
  row._CLR_PAY_IN = row.pay_lim2 + row.pay_lim1 < 0 ? kColorError : kColorGrey;
  const double amount = row.amount(false);
  row._CLR_PAY = amount < 0 ? kColorError : kColorGrey;
  const bool manualDiffers = row.H_P != 0 && std::fabs(amount - row.S_P) > 0.01;
  row._CLR_DECL = manualDiffers ? kColorError : GetSysColor(COLOR_WINDOW);
}

// ---- Before 2019 ----

void SetRate2018(const PeriodData& period, const FkkoHit& entry, WasteRow& row) {
  SetTextIfChanged(row.class_text, entry.kl);
  if (period._B != 0) return;
  if (period.Y < 2016) row._N = entry.n_pl;
  if (period.Y == 2016) row._N = entry.n_16pl;
  if (period.Y == 2017) row._N = entry.n_17pl;
  if (period.Y == 2018) row._N = entry.n_18pl;
  row._Y = static_cast<int16_t>(entry.year);
  if (row.O == 7) row._Y = period.Y > 2014 ? 2003 : 2005;
  row._TKO = entry.TKO;
}

// Landfill 12 of subject 52 is number 339 from 2012, except in its first half year.
void RenumberLandfill2018(const PeriodData& period, WasteRow& row) {
  if (row.PS != 52 || period.Y < 2012) return;
  if (period.Y == 2012 && (period.K == 1 || period.K == 2)) {
    if (row.PI == 339) row.PI = 12;
  } else if (row.PI == 12) {
    row.PI = 339;
  }
}

PermitMasses Divide2018(const WasteBlock& block, WasteRow& row) {
  if (block.R == 0) return AllOutsidePermits(row);
  const double placed = row.mass_bury + row.mass_store;
  if (placed == 0) return {};
  if (block.NER != 0) return EnteredMasses(row);
  // The limits per tonne placed first, then times the burial.
  const double a = row.lim1_rest / placed;
  const double b = row.lim2 / placed;
  SetLimitParts(row, a * row.mass_bury, b * row.mass_bury);
  return UniformDivision(block, row);
}

void Pay2018(const PeriodData& period, WasteRow& row) {
  double inflation = 1.0;
  if (period.Y < 2016) {
    if (row._Y == 2003) inflation = period._I2003;
    if (row._Y == 2005) inflation = period._I2005;
  }
  double within = row.K03 * period.k_waste * inflation;
  double over = inflation * period.k_waste;
  row.mass_tko_free = 0;
  if (period.NKK > 0) {
    if (period.Y == 2016 && row.F4.Left(2) == "73") {
      within = over = 0;
      row.mass_tko_free = row.P_Z + row.S_Z;
    } else if (period.Y >= 2017 && row._TKO != 0) {
      row.mass_tko_free = row.P_Z + row.S_Z;
      if (row.O < 8) within = over = 0;
    }
  }
  AdjustMultipliers(period, row, within, over);
  row.k_over = 5.0;
  row.pay_lim1 = Round2((row.mass_bury_lim1 + row.mass_store_lim1) * row._N * within);
  row.pay_lim2 = Round2((row.mass_bury_lim2 + row.mass_store_lim2) * row._N * within);
  row.pay_over = Round2((row.mass_bury_over + row.mass_store_over) * row._N * over * 5.0);
  row.pay_bury_lim = Round2((row.mass_bury_lim2 + row.mass_bury_lim1) * row._N * within);
  row.pay_bury_over = Round2(row.mass_bury_over * row._N * over * 5.0);
}

// ---- From 2019 ----

// The 2018 rate, indexed by the year, up to the last year of the table; a later year
// has no rate.
void SetRate2019(const PeriodData& period, const FkkoHit& entry, WasteRow& row) {
  SetTextIfChanged(row.class_text, entry.kl);
  row._N = FindYearIndexation(period.Y) != nullptr ? entry.n_18pl : 0;
  if (period._B != 0) return;
  row._Y = static_cast<int16_t>(entry.year);
  if (row.O == 7) row._Y = 2003;
  row._TKO = entry.TKO;
}

PermitMasses Divide2019(const WasteBlock& block, WasteRow& row) {
  if (block.share_r == 0 && block.share_r2 == 0) return AllOutsidePermits(row);
  const double placed = row.mass_bury + row.mass_store;
  if (placed == 0) return {};
  if (block.NER != 0) return EnteredMasses(row);
  SetLimitParts(row, row.lim1_rest * row.mass_bury / placed, row.lim2 * row.mass_bury / placed);
  return UniformDivision(block, row);
}

void Pay2019(const PeriodData& period, WasteRow& row) {
  const YearIndexation* indexation = FindYearIndexation(period.Y);
  row.k_index = indexation != nullptr ? indexation->k_year : 1.0;
  row.k_over = indexation != nullptr ? indexation->waste_over : 5.0;
  // Municipal solid waste of class IV pays the 2018 rate unindexed.
  if (indexation != nullptr && row._TKO != 0 && row.O == 8) row.k_index = 1.0;

  double within = row.k_index * row.K03 * period.k_waste;
  double over = row.k_index * period.k_waste;
  row.mass_tko_free = 0;
  if (period.NKK > 0 && row._TKO != 0) {
    row.mass_tko_free = row.P_Z + row.S_Z;
    if (row.O < 8) within = over = 0;
  }
  AdjustMultipliers(period, row, within, over);
  if (period.KT == 5 && period.N5O != 0) row.k_over = 1.0;
  row.pay_lim1 = Round2((row.mass_bury_lim1 + row.mass_store_lim1) * row._N * within);
  row.pay_lim2 = Round2((row.mass_bury_lim2 + row.mass_store_lim2) * row._N * within);
  row.pay_over = Round2((row.mass_bury_over + row.mass_store_over) * row.k_over * row._N * over);
  row.pay_bury_lim = Round2((row.mass_bury_lim2 + row.mass_bury_lim1) * row._N * within);
  row.pay_bury_over = Round2(row.k_over * row.mass_bury_over * row._N * over);
}

}  // namespace

FkkoHit LookUpWasteCatalogue(WasteRow& row) {
  if (!row.F4.IsEmpty()) {
    const FkkoHit hit = FindFkkoHit(row.F4, row.O);
    if (!RecalcFillsNames()) return hit;
    if (hit.waste)
      SetTextIfChanged(row.fkko_name, hit.waste->N.str());
    else
      SetTextIfChanged(row.fkko_name, FkkoNotFoundText(row.F4).str());
    return hit;
  }
  const FkkoHit hit = FindFkkoHit(row.F, row.O);
  if (hit.waste) {
    const int32_t L = hit.old ? hit.old->L : 0;
    if (L == 0) {
      row.F4 = hit.waste->F4;
    } else if (L > 1 && row.SN.IsEmpty()) {
      row.SN = hit.old->old_name;
    }
  }
  return hit;
}

void CalcWasteRow2018(PeriodData& period, const CString& M, int S, int index) {
  if (static_cast<size_t>(index) >= period.OT.rows.size()) return;
  WasteRow& row = period.OT.rows[index];

  const FkkoHit entry = LookUpWasteCatalogue(row);
  SetSmallBusinessPermit(period, row);
  SetRate2018(period, entry, row);
  if (row.PI > 0) {
    if (row.PS <= 0) row.PS = static_cast<int16_t>(S);
    RenumberLandfill2018(period, row);
    SetLandfill(row);
  } else {
    SetOwnTerritory(row, M, S);
  }
  NormalizeK03(period, row);
  Balance(period.OT, row);
  ResetDivision(period.OT, row);
  const PermitMasses masses = Divide2018(period.OT, row);
  WithinAndOverLimits(period, masses, row);
  CheckTemporaryAccumulation(period, row);
  Pay2018(period, row);
  SetPaymentColours(row);
}

void CalcWasteRow2019(PeriodData& period, const CString& M, int S, int index) {
  if (static_cast<size_t>(index) >= period.OT.rows.size()) return;
  WasteRow& row = period.OT.rows[index];

  const FkkoHit entry = LookUpWasteCatalogue(row);
  SetSmallBusinessPermit(period, row);
  SetRate2019(period, entry, row);
  if (row.PI > 0) {
    if (row.PS <= 0) row.PS = static_cast<int16_t>(S);
    if (row.PS == 52 && row.PI == 12) row.PI = 339;
    SetLandfill(row);
  } else {
    SetOwnTerritory(row, M, S);
  }
  NormalizeK03(period, row);
  Balance(period.OT, row);
  ResetDivision(period.OT, row);
  const PermitMasses masses = Divide2019(period.OT, row);
  WithinAndOverLimits(period, masses, row);
  CheckTemporaryAccumulation(period, row);
  Pay2019(period, row);
  SetPaymentColours(row);
}

void CalcWasteRow(PeriodData& period, const CString& M, int S, int index) {
  if (period.Y <= 2018) {
    CalcWasteRow2018(period, M, S, index);
  } else {
    CalcWasteRow2019(period, M, S, index);
  }
}

void RecalcWasteSection(PeriodData& period, const CString& M, int S, int index) {
  DriveSection(
      period.OT.rows.size(), index, [&](int i) { CalcWasteRow(period, M, S, i); },
      [&period] { SumWasteSection(period); });
}

double WasteProtectedFactor(double periodFactor, bool protectedTerritory, const WasteRow& row) {
  if (!protectedTerritory) return 1.0;
  return row.PI > 0 ? periodFactor / ProtectedTerritoryFactor() : periodFactor;
}

double WasteKstFactor(const WasteRow& row) { return row.KST > 0 ? row.KST : 1.0; }
