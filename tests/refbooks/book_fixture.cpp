/*
 * Empties the book tables held in global variables and resets the single-object books, so that
 * records loaded by one test cannot reach the next; BookTest calls it both before and after a
 * test.
 */
#include "book_fixture.h"

#include "refbooks/air_pollutants.h"
#include "refbooks/classifiers.h"
#include "refbooks/coef_ref.h"
#include "refbooks/fuels.h"
#include "refbooks/podr_info.h"
#include "refbooks/storm_water_refs.h"
#include "refbooks/waste_catalog.h"
#include "refbooks/water_pollutants.h"

void ClearAllBooks() {
  ec_reg_v.clear();
  koef_v.clear();
  _KOEF_DEFAULT.Reset();
  vozduh_v.clear();
  voda_v.clear();
  topl_v.clear();
  topl_ts_v.clear();
  klimat_v.clear();
  fon_v.clear();
  livn_v.clear();
  okved2_v.clear();
  sinhr_xc_vz_v.clear();
  sinhr_xc_vd_v.clear();
  sinhr_vz_v.clear();
  sinhr_vd_v.clear();
  dog_etap_v.clear();
  doc_etap_v.clear();
  history_v.clear();
  arh_gdoc_v.clear();
  _PODRINFO.Reset();
  FKKO_SPR = FkkoCatalog();
  SetOkatoToOktmo(nullptr);
}
