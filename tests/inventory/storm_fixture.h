#pragma once
// What the storm-water inventory tests share: small storm-water and water books put in
// place for a test's length, and a catchment with the runoff inputs of the examples.

#include <vector>

#include "model/storm_catchments.h"
#include "refbooks/storm_water_refs.h"
#include "refbooks/water_pollutants.h"

namespace storm_fixture {

// Territory 1 "Промышленная" with industries 12 and 14, territory 2 "Селитебная" with 12,
// territory 3 "Земли" without industries; climates 1 and 2; background of 5; water
// substances 5 and 7 (9 is in the concentrations but not in the water book).
class StormBooks {
 public:
  StormBooks() : klimat_(klimat_v), fon_(fon_v), livn_(livn_v), voda_(voda_v) {
    klimat_v = {Climate(1, "Средняя полоса", 500, 200, 0.6, 0.5), Climate(2, "Север", 400, 300, 0.5, 0.6)};
    fon_v = {Fon(5, 1, 2, 3)};
    LivnTerr industrial{1, "Промышленная", {}};
    industrial.otrasl_v = {LivnOtrasl{12, "Машиностроение", {Konc(5, 3, 9, 0), Konc(7, 2, 1, 1)}},
                           LivnOtrasl{14, "Прочие отрасли", {Konc(9, 4, 0, 0)}}};
    LivnTerr housing{2, "Селитебная", {}};
    housing.otrasl_v = {LivnOtrasl{12, "Жилая застройка", {Konc(5, 1, 0, 0)}}};
    livn_v = {industrial, housing, LivnTerr{3, "Земли", {}}};
    voda_v = {Water(5, "Взвешенные вещества;ВВ"), Water(7, "Нефтепродукты")};
  }
  ~StormBooks() {
    klimat_v = klimat_;
    fon_v = fon_;
    livn_v = livn_;
    voda_v = voda_;
  }

  static LivnKlimat Climate(int32_t i, const char* n, int32_t hd, int32_t ht, double kq, double kt) {
    LivnKlimat c;
    c.i = i;
    c.n = n;
    c.hd = hd;
    c.ht = ht;
    c.k_q = kq;
    c.k_t = kt;
    return c;
  }
  static LivnFon Fon(int16_t i, double rain, double melt, double wash) {
    LivnFon f;
    f.i = i;
    f.konc_d = rain;
    f.konc_t = melt;
    f.konc_p = wash;
    return f;
  }
  static LivnKonc Konc(int32_t i, double k, double km, int32_t s) { return LivnKonc{i, k, km, s}; }
  static WaterPollutantRef Water(int32_t code, const char* name) {
    WaterPollutantRef w;
    w.ind = code;
    w.name = name;
    w.use = 1;
    w.pds = 1000;
    w.vss = 5000;
    w.year = 2018;
    return w;
  }

 private:
  std::vector<LivnKlimat> klimat_;
  std::vector<LivnFon> fon_;
  std::vector<LivnTerr> livn_;
  std::vector<WaterPollutantRef> voda_;
};

// S 4, Sн 1, Нд 500, Kq 0.6, Нт 200, Kт 0.5, Mc 1000, Sп 1, q 1.5, N 4, use 1 / 12.
inline StormCatchment ExampleCatchment(int16_t number = 1) {
  StormCatchment c;
  c.I = number;
  c.IF = 1;
  c.IH = 12;
  c.IT = 1;
  c.S = 4;
  c.SN = 1;
  c.UHD = 500;
  c.UKQ = 0.6;
  c.UHT = 200;
  c.UKT = 0.5;
  c.VS = 1000;
  c.SU = 1;
  c.RM = 1.5;
  c.NM = 4;
  c.US = 1;
  return c;
}

}  // namespace storm_fixture
