/*
 * Turns the totals of a recalculated period into declaration line amounts and sets them against
 * what was declared. The stationary and mobile totals are read as their section sums left them, so
 * the recalculation has to run first. PeriodLineAmount feeds both PeriodDeclaredAmount and
 * DiffersFromDeclared, while AccrualLineAmount works from the accrual records alone. Nothing here
 * changes the period.
 */
#include "calc/period_amounts.h"

#include <cmath>

#include "common/number_format.h"

namespace {

// A block's water amount in the mode: gross, net of its corrections, or the corrections.
double WaterTerm(const DischargeBlock& block, unsigned mode) { return block.amount(static_cast<int>(mode)); }

double LineAmount(const PeriodData& period, unsigned line, unsigned mode) {
  const double stationary = period.ST.SL + period.ST.SV + period.ST.SS;
  const double mobile = period.PRB.S;
  switch (line) {
    case 0: {
      // Added term by term in this order; stationary and mobile sources have no corrections.
      double sum = period.OT.line_sum(0, mode) + period.TKO.line_sum(0, mode);
      sum += WaterTerm(period.LV, mode);
      sum += WaterTerm(period.VD, mode);
      if (mode == 2) return sum;
      sum += mobile;
      return sum + stationary;
    }
    case 1:
      return mode == 2 ? 0 : stationary;
    case 2:
      return mode == 2 ? 0 : mobile;
    case 3:
      return WaterTerm(period.LV, mode) + WaterTerm(period.VD, mode);
    case 4:
      return period.OT.line_sum(0, mode);
    case 41:
    case 42:
      return period.OT.line_sum(static_cast<int32_t>(line), mode);
    default:
      return 0;
  }
}

// Adds a record's declared amounts one by one to the running sum.
void AddDeclared(const _ACCRUAL_REC& r, double& sum) {
  for (double amount : {r.VP, r.VV, r.VS, r.P, r.SP, r.SV, r.SS, r.OL, r.OS}) sum += amount;
}

}  // namespace

// Only the finished sum is rounded, so rounded lines need not add up to the rounded whole: two
// lines of 0.004 each give 0.00, their total of 0.008 gives 0.01.
double PeriodLineAmount(const PeriodData& period, bool rounding, unsigned line, unsigned mode) {
  const double amount = LineAmount(period, line, mode);
  return rounding ? Round2(amount) : amount;
}

double PeriodDeclaredAmount(const PeriodData& period, bool rounding, unsigned mode) {
  const std::vector<_ACCRUAL_REC>& records = period.PARAM.OP;
  double declared = 0;
  if (records.empty()) {
    declared = period.PARAM.SI1 + period.PARAM.SI;
  } else {
    for (const _ACCRUAL_REC& r : records) AddDeclared(r, declared);
  }
  if (rounding) declared = Round2(declared);
  const double computed = PeriodLineAmount(period, rounding, 0, mode);
  // The bound is strict. Computed 1000.20 against declared 1000.00 returns 1000.20; against
  // declared 999.50 it returns 999.50.
  return std::fabs(computed - declared) < 0.3 ? computed : declared;
}

// PeriodDeclaredAmount has already snapped the declared sum to the computed one, so a gap under
// 0.3 arrives here as exactly 0 and a smaller tolerance has no further effect.
bool DiffersFromDeclared(const PeriodData& period, double tolerance) {
  const double computed = PeriodLineAmount(period, false, 0, 0);
  const double declared = PeriodDeclaredAmount(period, false, 0);
  double difference = std::fabs(computed - declared);
  const CString& source = period.PARAM.LF;
  // A declaration import ("zera" in any case) or none: a zero declared sum is no difference.
  if (declared == 0 && (source.IsEmpty() || source.CompareNoCase("zera") == 0)) difference = 0;
  return difference > tolerance;
}

double AccrualLineAmount(const PeriodParams& params, bool rounding, int line) {
  double total = 0;
  for (const _ACCRUAL_REC& r : params.OP) {
    double sum = 0;
    switch (line) {
      case 0:
        sum = r.tko_s + r.tko_l + r.OS + r.OL + r.SS + r.SV + r.SP + r.P + r.VS + r.VV + r.VP;
        break;
      case 1:
        sum = r.VS + r.VV + r.VP;
        break;
      case 2:
        sum = r.P;
        break;
      case 3:
        sum = r.SS + r.SV + r.SP;
        break;
      case 4:
        sum = r.OS + r.OL;
        break;
      default:
        // Leaves the whole function, not just this record. The line is the same for each record,
        // so nothing has been added to the total yet.
        return 0;
    }
    total += sum;
  }
  return rounding ? Round2(total) : total;
}
