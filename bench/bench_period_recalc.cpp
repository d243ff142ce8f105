// The recalculation of one reporting period as the pages and reports run it: a period
// of 500 stationary, 200 discharge and 100 waste rows over reference books of realistic size,
// reported per row.

#include <benchmark/benchmark.h>

#include "calc/period_recalc.h"
#include "common/message_pump.h"
#include "refbooks/air_pollutants.h"
#include "refbooks/coef_ref.h"
#include "refbooks/waste_catalog.h"
#include "refbooks/water_pollutants.h"

namespace {

// The book holds codes 100 to 499; MakePeriod relies on this count to place some codes just past
// the end.
const int kAirPollutants = 400;
const int kWaterPollutants = 250;
const int kStationaryRows = 500;
const int kDischargeRows = 200;
const int kWastes = 2000;
const int kWasteRows = 100;

// Pads n to nine digits between two fixed 4s, so 13 gives the 11-character "40000000134". The
// catalogue and the waste rows both take their codes from here, which is what makes them match.
CString WasteCode(int n) {
  CString code;
  code.Format("4%09d4", n);
  return code;
}

// The books are globals and the benchmark function is entered more than once, for each year and
// while the iteration count is settled. The check on the air book keeps later entries from
// appending everything again.
void FillReferenceBooks() {
  if (!vozduh_v.empty()) return;
  ec_reg_v.push_back({.ind = 3, .name = "Центральный", .k_vozd = 1.9, .k_othod = 1.6});
  koef_v.push_back({.ind = 7, .name_m = "Каспийское", .name_r = "Волга", .name_o = "", .koef = 1.25});
  for (int n = 0; n < kAirPollutants; ++n) {
    PollutantRef air;
    air.cod = 100 + n;
    air.name = "Вещество;синоним";
    air.pdv = 52;
    air.year = 2003;
    air.p_18pdv = 138.8;
    air.kl = static_cast<int16_t>(1 + n % 4);
    vozduh_v.push_back(air);
  }
  for (int n = 0; n < kWaterPollutants; ++n) {
    WaterPollutantRef water;
    water.ind = 1 + n;
    water.name = "Вещество;синоним";
    water.pds = 1475;
    water.year = 2003;
    water.p_18pdv = 2500;
    voda_v.push_back(water);
  }
  _FKKO_P rate;
  rate.ind = 4;
  rate.n_18pl = 663.2;
  rate.n_17pl = 663.2;
  FKKO_SPR.othod_p_v.push_back(rate);
  for (int n = 0; n < kWastes; ++n) {
    _FKKO_REC waste;
    waste.F4 = WasteCode(n);
    waste.N = "Отход";
    FKKO_SPR.fkko2017_v.push_back(waste);
  }
}

PeriodData MakePeriod(int16_t year) {
  PeriodData period;
  period.Y = year;
  period.K = 2;
  // IE and IV repeat the ind values 3 and 7 of the single entries put into ec_reg_v and koef_v;
  // change them together.
  period.IE = 3;
  period.IV = 7;
  period.KT = 2;
  period.ST.R = 1;
  period.ST.RS = CTime(year, 1, 1, 0, 0, 0);
  period.ST.RE = CTime(year, 12, 31, 0, 0, 0);
  period.VD.R = period.VD.R2 = 1;
  period.VD.RS = CTime(year, 1, 1, 0, 0, 0);
  period.VD.RE = CTime(year, 5, 15, 0, 0, 0);
  period.VD.R2S = CTime(year, 5, 15, 0, 0, 0);
  period.VD.R2E = CTime(year, 12, 31, 0, 0, 0);
  for (int n = 0; n < kStationaryRows; ++n) {
    StationaryEmissionRow row;
    // 7n mod 420 takes 60 values, so codes repeat every 60 rows. Only n mod 60 = 58 and 59 pass
    // 499, giving 506 and 513: 16 of the 500 rows miss the book.
    row.C = 100 + (n * 7) % (kAirPollutants + 20);  // a few codes are not in the book
    row.P = 0.5 + n % 3;
    row.V = 1.5 + n % 5;
    row.M = 0.25 * (n % 17);
    period.ST.rows.push_back(row);
  }
  for (int n = 0; n < kDischargeRows; ++n) {
    DischargeRow row;
    // 3 and 250 share no factor, so the 200 rows get 200 different codes, all within the book's 1
    // to 250.
    row.C = 1 + (n * 3) % kWaterPollutants;
    row.P = 0.01 * (1 + n % 4);
    row.V = 0.02 * (1 + n % 3);
    row.M = 0.015 * (n % 9);
    period.VD.rows.push_back(row);
  }
  period.OT.R = 1;
  period.OT.RS = CTime(year, 1, 1, 0, 0, 0);
  period.OT.RE = CTime(year, 12, 31, 0, 0, 0);
  for (int n = 0; n < kWasteRows; ++n) {
    WasteRow row;
    // The largest index is 99 * 13 = 1287, so every row names a different waste of the catalogue.
    row.F4 = WasteCode((n * 13) % kWastes);
    row.O = 4;
    // The differing cycles mix zero and non-zero amounts; only row 0 has all four at zero.
    row.OS = 1.5 * (n % 7);
    row.S_Z = 0.5 * (n % 5);
    row.P_Z = 0.25 * (n % 3);
    row.LR = 2;
    row.H3Y = 0.1 * (n % 2);
    period.OT.rows.push_back(row);
  }
  return period;
}

// The period is built once, outside the timing, and the same object goes through every pass. A
// pass counts as 800 rows, so 1,000 passes in 0.8 s report one microsecond per row.
void BM_RecalcPeriod(benchmark::State& state) {
  FillReferenceBooks();
  g_bBatchMode = 1;
  PeriodData period = MakePeriod(static_cast<int16_t>(state.range(0)));
  for (auto _ : state) {
    RecalcPeriod(period, "22701000", 52);
    benchmark::DoNotOptimize(period.ST.SS);
  }
  // Time per row; the text roundings of every part and payment take most of it.
  state.counters["per_row"] = benchmark::Counter(static_cast<double>(state.iterations()) *
                                                     (kStationaryRows + kDischargeRows + kWasteRows),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// The argument is the year given to MakePeriod.
BENCHMARK(BM_RecalcPeriod)->Arg(2018)->Arg(2022);

}  // namespace

BENCHMARK_MAIN();
