/*
 * Runs the section calculations of one period in sequence. The coefficient check comes first
 * because the rows read the products and permit shares it leaves. The index -1 passed to each
 * section asks for all its rows and then its totals.
 */
#include "calc/period_recalc.h"

#include "calc/discharge_calc.h"
#include "calc/mobile_calc.h"
#include "calc/period_coefficients.h"
#include "calc/stationary_calc.h"
#include "calc/waste_calc.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/waste_catalog.h"

// The waste section comes last, with M and S; the municipal solid waste block TKO is
// neither calculated nor summed here.
void RecalcPeriod(PeriodData& period, const CString& M, int S) {
  CheckPeriodCoefficients(period);
  RecalcMobileSection(period, -1);
  RecalcStationarySection(period, -1);
  RecalcDischargeBlock(period, period.VD, 0, -1);
  RecalcDischargeBlock(period, period.LV, 1, -1);
  RecalcWasteSection(period, M, S, -1);
}

void RecalcPeriodWaste(PeriodData& period, const CString& M, int S) {
  CheckPeriodCoefficients(period);
  RecalcWasteSection(period, M, S, -1);
}

// All six totals are cleared first, so a repeated call does not accumulate. A row with O equal to
// 7 goes to sum_a and sum_b, one with 8 to sum_d and sum_e.
void SumWasteSection(PeriodData& period) {
  WasteBlock& block = period.OT;
  block.sum_a = block.sum_b = block.sum_c = 0;
  block.sum_d = block.sum_e = block.sum_f = 0;
  for (const WasteRow& row : block.rows) {
    if (row.O < 8) {
      block.sum_a += row.pay_lim1 + row.pay_lim2;
      block.sum_b += row.pay_over;
    } else {
      block.sum_d += row.pay_lim1 + row.pay_lim2;
      block.sum_e += row.pay_over;
    }
  }
}

void ReadyRecalcForThreads() {
  OKTMO_SPR._loadSubjRf();
  BuildFkkoIndex();
}
