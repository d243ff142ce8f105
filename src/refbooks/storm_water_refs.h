#pragma once
// voda_livn.xml: what the calculation of storm-water discharges needs: the climatic
// characteristics, the background concentrations in rain, thaw and washing water, and
// the runoff concentrations of pollutants by territory kind and industry.

#include <cstdint>
#include <vector>

#include "platform/text/cstring.h"

// One set of climatic characteristics (TAB klimat).
struct LivnKlimat {
  int32_t i = 0;
  CString n;
  int32_t hd = 0;     // precipitation layer of the warm period
  int32_t ht = 0;     // precipitation layer of the cold period
  double k_q = 0.0;   // Kq of the rain-water formula
  double k_t = 0.0;   // Kт of the thaw-water formula
  void Clear() { *this = LivnKlimat(); }
};

// Background concentrations of one substance, mg/l (TAB fon).
struct LivnFon {
  int16_t i = 0;  // ind of voda_v
  double konc_d = 0.0;  // rain water
  double konc_t = 0.0;  // thaw water
  double konc_p = 0.0;  // washing water
};

// One pollutant of an industry (KONC).
struct LivnKonc {
  int32_t i = 0;     // ind of voda_v
  double k = 0.0;    // concentration, mg/l
  double km = 0.0;   // maximal concentration; 0: none
  int32_t s = 0;     // flag shown as "+"
};

// One industry on a territory (OTRASL).
struct LivnOtrasl {
  int32_t i = 0;
  CString n;
  std::vector<LivnKonc> konc_v;
  void Clear() { *this = LivnOtrasl(); }
};

// One kind of territory (TERR under TAB livn).
struct LivnTerr {
  int32_t i = 0;
  CString n;
  std::vector<LivnOtrasl> otrasl_v;
  void Clear() { *this = LivnTerr(); }
};

extern std::vector<LivnKlimat> klimat_v;
extern std::vector<LivnFon> fon_v;
extern std::vector<LivnTerr> livn_v;

// Empties and reads the three tables; true when all three hold records.
bool LoadVodaLivn();
// Applies this program's changes of the three tables to the file under its lock, by
// number at every level; a failure is shown and gives false.
bool SaveVodaLivn();
