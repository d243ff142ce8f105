#pragma once
// The site the benchmarks over generated enterprise data replicate.

#include "model/enterprise_data.h"

// A site with a few periods, each with rows in every section.
inline EnterpriseData SampleSite() {
  EnterpriseData site;
  site.YN = "ООО Предприятие";
  site.N = "Площадка";
  site.A = "г. Казань, ул. Ленина, 1";
  site.K = "165501001";
  site.S = 16;
  site.O = "92401000000";
  site.M = "92701000001";
  site.RN = "Управление";
  site.KO = "92-0116-001234-П";
  for (int16_t quarter = 1; quarter <= 5; ++quarter) {
    PeriodData period;
    period.Y = 2023;
    period.K = quarter;
    period.ST.R = 1;
    for (int i = 0; i < 20; ++i) {
      StationaryEmissionRow row;
      row.NI = i;
      row.C = 300 + i;
      row.P = 1.5;
      row.M = 0.25 * i;
      period.ST.rows.push_back(row);
      DischargeRow water;
      water.C = i;
      water.M = 0.125;
      period.VD.rows.push_back(water);
      WasteRow waste;
      waste.F = "47110101521";
      waste.O = 1;
      waste.OS = 2.5;
      period.OT.rows.push_back(waste);
    }
    site.OTP_v.push_back(period);
  }
  return site;
}

