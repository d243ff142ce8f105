#include "calc/mobile_calc.h"

#include "calc/section_driver.h"
#include "calc/year_tables.h"
#include "common/number_format.h"
#include "common/text_utils.h"
#include "refbooks/fuels.h"
#include "refbooks/ref_lookups.h"

namespace {

// The name and unit of a fuel or a vehicle kind that the references do not hold.
const CString kUnknown("--");

}  // namespace

void CalcMobileSourceRow(PeriodData& period, int index) {
  std::vector<MobileSourceRow>& rows = period.PRB.rows;
  if (static_cast<size_t>(index) >= rows.size()) return;
  MobileSourceRow& row = rows[index];

  const int fuel = IndexOfFuel(row.C);
  if (fuel >= 0 && static_cast<size_t>(fuel) < topl_v.size()) {
    SetTextIfChanged(row.fuel_name, topl_v[fuel].name.str());
    SetTextIfChanged(row.fuel_unit, topl_v[fuel].ed_izm.str());
    // A locked period keeps paying at the rate it was locked with.
    if (period._B == 0) {
      row._N = topl_v[fuel].norm_pl;
      row._Y = topl_v[fuel].year;
    }
  } else {
    SetTextIfChanged(row.fuel_name, kUnknown.str());
    SetTextIfChanged(row.fuel_unit, kUnknown.str());
  }

  const int type = row.UC != 0 ? IndexOfVehicleType(row.UTS) : -1;
  if (type >= 0 && static_cast<size_t>(type) < topl_ts_v.size())
    SetTextIfChanged(row.vehicle_name, topl_ts_v[type].name.str());
  else
    SetTextIfChanged(row.vehicle_name, kUnknown.str());

  double inflation = 1.0;
  if (row._Y == 2005) inflation = period._I2005;
  if (row._Y == 2003) inflation = period._I2003;
  // A year without its factor pays nothing.
  if (!HasYearFactor(period.Y)) inflation = 0;
  row.amount = Round2((row._N * row.M) * (inflation * period.k_air_mobile));
}

void RecalcMobileSection(PeriodData& period, int index) {
  DriveSection(
      period.PRB.rows.size(), index, [&period](int i) { CalcMobileSourceRow(period, i); },
      [&period] { SumMobileSection(period); });
}

void SumMobileSection(PeriodData& period) {
  period.PRB.S = 0;
  for (const MobileSourceRow& row : period.PRB.rows) period.PRB.S += row.amount;
}
