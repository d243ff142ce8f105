#pragma once
// Empties the reference books that the data-file readers and the calculation look up, so
// that a test sees only the entries it adds, or reads them from the reference folder.

#include "refbooks/air_pollutants.h"
#include "refbooks/coef_ref.h"
#include "refbooks/fuels.h"
#include "refbooks/waste_catalog.h"
#include "refbooks/water_pollutants.h"

inline void ClearCalculationBooks() {
  vozduh_v.clear();
  voda_v.clear();
  FKKO_SPR = FkkoCatalog();
  ec_reg_v.clear();
  koef_v.clear();
  _KOEF_DEFAULT.Reset();
  topl_v.clear();
  topl_ts_v.clear();
}

// The books the calculation looks up, read from the reference folder.
inline void LoadCalculationBooks() {
  LoadVozduh();
  LoadVoda();
  LoadFkko();
  LoadKoef();
  LoadTopl();
}
