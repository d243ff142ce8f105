/*
 * Puts the calculation tests on known ground: the global reference tables are emptied, one subject
 * can be added in memory, and periods come with coefficients that leave a payment unchanged.
 * CalcTest clears the tables in both its constructor and its destructor, so AddSubject52 has to
 * run after the base constructor, and what it adds is gone before the next test.
 */
#include "calc_fixture.h"

#include "calc/period_coefficients.h"
#include "calc/year_tables.h"

#include "common/message_pump.h"
#include "oktmo_rows.h"
#include "refbooks/air_pollutants.h"
#include "refbooks/coef_ref.h"
#include "refbooks/fuels.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/waste_catalog.h"
#include "refbooks/water_pollutants.h"

void CalcTest::ClearTables() {
  ec_reg_v.clear();
  koef_v.clear();
  _KOEF_DEFAULT.Reset();
  topl_v.clear();
  topl_ts_v.clear();
  vozduh_v.clear();
  voda_v.clear();
  FKKO_SPR = FkkoCatalog();
  OKTMO_SPR.clear();
  ResetYearTables();
  ResetCoefficientWarnings();
  g_bBatchMode = 0;
}

void AddSubject52() {
  _SUBJ subject;
  subject.S = 52;
  subject.P = 22;
  subject.N = "Нижегородская область";
  _RAION city;
  city.N = "Город";
  city.M = "22701";
  city.oktmo_v.push_back(Municipality("22701000001", "22401000001", "Центр", "1", 1));
  city.oktmo_v.push_back(Municipality("22701000002", "22401000002", "Слобода", "1", 0));
  _RAION district;
  district.N = "Район";
  district.M = "22702";
  district.oktmo_v.push_back(Municipality("22702000001", "22402000001", "Посёлок", "2", 1));
  subject.raion_v = {city, district};
  _WSO_REC landfill;
  landfill.i = 5;
  landfill.subj = 52;
  landfill.M = "22702000001";
  landfill.o = "22402000001";
  landfill.n = "Полигон";
  landfill.a = "Дорога, 1";
  landfill.GRORO = "52-00005-З-00001-010119";
  landfill.razm_spec = 1;
  subject.polyhon_v.push_back(landfill);
  // Nothing is read from disk here; both books are marked as read beside the landfill entered by
  // hand.
  subject.polyhon_file = subject.torg_file = BookFileState::Read;
  OKTMO_SPR.push_back(subject);
}

PeriodData MakePeriod(int16_t year, int16_t quarter) {
  PeriodData period;
  period.Y = year;
  period.K = quarter;
  // Neutral is 1.0, since a coefficient left at zero would wipe out any product it enters.
  period.k_protected = period.k_air = period.k_air_mobile = period.k_water = period.k_waste = 1.0;
  period._I2003 = period._I2005 = 1.0;
  return period;
}

CTime Day(int year, int month, int day) { return CTime(year, month, day, 0, 0, 0); }
