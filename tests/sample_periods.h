#pragma once
// The periods of the tests of threaded walks over generated sites: every section filled,
// with landfills of subject 52, new and old waste codes, corrections and dated versions.

#include "model/enterprise_data.h"
#include "test_support.h"

// The four quarters of 2019 and its whole year, the first quarter corrected once, each
// version dated in the spring or summer of 2019 (every fifth site's imported); i varies
// the rows and figures from site to site.
inline void AddSamplePeriods(EnterpriseData& site, int i) {
  for (int16_t quarter = 1; quarter <= 5; ++quarter) {
    for (int16_t number = 0; number < (quarter == 1 ? 2 : 1); ++number) {
      PeriodData period;
      period.Y = 2019;
      period.K = quarter;
      period.N = number;
      period.UID = 1 + i % 3;
      period.DS = Midnight(2019, 4 + (i + quarter + number) % 4, 1 + i % 28);
      if (i % 5 == 0) period.PARAM.LD = Midnight(2019, 5, 10);
      for (int r = 0; r < 3 + (i + quarter) % 4; ++r) {
        StationaryEmissionRow air;
        air.C = (r + i) % 2 ? 301 : 330;
        air.M = 0.5 + i + r + number;
        period.ST.rows.push_back(air);
        DischargeRow water;
        water.C = r % 2 ? 12 : 1;
        water.M = 0.25 * (1 + r + i % 7);
        (r % 3 ? period.VD : period.LV).rows.push_back(water);
        WasteRow waste;
        if (r == 2)
          waste.F = "1410020001004";  // an old code only
        else
          waste.F4 = r % 2 ? "40211001624" : "47110101521";
        waste.O = static_cast<int16_t>(4 + r % 2);
        waste.OS = 1.5 + r + i % 4;
        waste.P_Z = 0.5 * r;
        waste.P_H = 0.25 * (i % 3);
        if (r % 2) {
          waste.PS = 52;
          waste.PI = static_cast<int16_t>(1 + r % 2);
        }
        period.OT.rows.push_back(waste);
        MobileSourceRow fuel;
        fuel.C = static_cast<int16_t>(1 + r % 3);
        fuel.M = 10.0 + r;
        period.PRB.rows.push_back(fuel);
      }
      site.OTP_v.push_back(period);
    }
  }
}
