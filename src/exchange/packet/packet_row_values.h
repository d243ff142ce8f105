#pragma once
// Where the packet facts find the calculated values of the section rows: the period
// calculation stores them in the rows' runtime fields under its own names.
//
//   packet value                               stationary / discharge row    waste row
//   mass within the standard amount, total     mass_norm                     -
//   mass within the temporary amount (limit)   mass_temp                     -
//   mass above the limit, total                mass_over                     mass_over
//   masses under permit k (standard, limit)    mass_normk, mass_tempk        -
//   charges within standard, limit, above      pay_norm, pay_temp, pay_over  -
//   mass placed within permit 1 / 2's limit    -                             mass_lim1 / mass_lim2
//     (both: WasteRow::get_RAZM_LIMIT; their charges: WasteRow::get_TOTALLCOST_LIM)
//   earlier placements within / over LR        -                             prev_in_lim / prev_over_lim
//   charge within permit 1 / 2's limit, above  -                             pay_lim1 / pay_lim2, pay_over
//   mobile row's calculated charge: MobileSourceRow::amount

#include "model/discharge_block.h"
#include "model/stationary_block.h"
#include "model/waste_row.h"

// The masses of a row under one permit (1 to 3): within the standard amount and within
// the temporary amount or limit.
struct PermitMasses {
  double norm = 0;
  double temp = 0;
};

inline PermitMasses MassesUnderPermit(const StationaryEmissionRow& row, int permit) {
  if (permit == 1) return {row.mass_norm1, row.mass_temp1};
  return {row.mass_norm2, row.mass_temp2};
}

inline PermitMasses MassesUnderPermit(const DischargeRow& row, int permit) {
  if (permit == 1) return {row.mass_norm1, row.mass_temp1};
  if (permit == 2) return {row.mass_norm2, row.mass_temp2};
  return {row.mass_norm3, row.mass_temp3};
}
