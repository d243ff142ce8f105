#include "calc_fixture.h"

#include "common/message_pump.h"
#include "refbooks/air_pollutants.h"
#include "refbooks/coef_ref.h"
#include "refbooks/fuels.h"
#include "refbooks/water_pollutants.h"

void CalcTest::ClearTables() {
  ec_reg_v.clear();
  koef_v.clear();
  _KOEF_DEFAULT.Reset();
  topl_v.clear();
  topl_ts_v.clear();
  vozduh_v.clear();
  voda_v.clear();
  g_bBatchMode = 0;
}

PeriodData MakePeriod(int16_t year, int16_t quarter) {
  PeriodData period;
  period.Y = year;
  period.K = quarter;
  period.k_protected = period.k_air = period.k_air_mobile = period.k_water = period.k_waste = 1.0;
  period._I2003 = period._I2005 = 1.0;
  return period;
}

CTime Day(int year, int month, int day) { return CTime(year, month, day, 0, 0, 0); }
