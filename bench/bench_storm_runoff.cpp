// The runoff calculation over the catchments of a site, as "Расчет платы" and the report
// run it: 200 catchments over a territory of 60 concentrations and 40 background
// substances, their rows added up per code; reported per catchment.

#include <benchmark/benchmark.h>

#include "calc/storm_runoff.h"

namespace {

const int kCatchments = 200;
const int kConcentrations = 60;
const int kBackground = 40;

// Appends to both books, so it expects them empty. The background entries are numbered 1, 3, 5 up
// to 79 and the concentrations 1 to 60, so the two lists share the 30 odd numbers up to 59 and
// each also has numbers of its own.
void FillBooks(std::vector<LivnFon>& fon, std::vector<LivnTerr>& livn) {
  for (int n = 0; n < kBackground; ++n) {
    LivnFon f;
    f.i = static_cast<int16_t>(1 + n * 2);
    f.konc_d = 0.1 * n;
    f.konc_t = 0.2 * n;
    f.konc_p = 0.05 * n;
    fon.push_back(f);
  }
  LivnTerr terr;
  terr.i = 1;
  LivnOtrasl industry;
  industry.i = 12;
  for (int n = 0; n < kConcentrations; ++n) industry.konc_v.push_back(LivnKonc{1 + n, 0.5 * n, 0.8 * n, n % 5 == 0 ? 1 : 0});
  terr.otrasl_v.push_back(industry);
  livn.push_back(terr);
}

void BM_RunoffOfTheSite(benchmark::State& state) {
  std::vector<LivnFon> fon;
  std::vector<LivnTerr> livn;
  FillBooks(fon, livn);
  std::vector<StormCatchment> catchments(kCatchments);
  for (int n = 0; n < kCatchments; ++n) {
    StormCatchment& c = catchments[static_cast<size_t>(n)];
    // IF and IH repeat the numbers given to the territory and its industry in FillBooks; change
    // them together.
    c.IF = 1;
    c.IH = 12;
    c.S = 1 + n % 9;
    c.SN = 0.3 * c.S;
    c.UHD = 500;
    c.UHT = 200;
    c.UKQ = 0.6;
    c.UKT = 0.5;
    c.SU = 0.5;
    c.NM = 4;
    c.UF = 1;
    // With S cycling over 9 values, US over 2 and UK over 3, the mix repeats every 18 catchments,
    // so 200 of them meet each combination at least 11 times.
    c.US = n % 2;
    c.UK = static_cast<int16_t>(n % 3);
  }
  std::vector<DischargeRow> rows, merged;
  for (auto _ : state) {
    // The merged rows gather over all catchments of one turn; without the clear, each turn would
    // add to the sums of the last. Clearing keeps the vector's capacity.
    merged.clear();
    for (StormCatchment& c : catchments) {
      CalcStormRunoff(c, StormTables{fon, livn}, rows);
      MergeDischargeRows(rows, merged);
    }
    benchmark::DoNotOptimize(merged.data());
  }
  // A rate inverted gives seconds per catchment: 1,000 turns taking 0.2 s are 200,000 catchments,
  // so 1 microsecond each.
  state.counters["per_catchment"] = benchmark::Counter(static_cast<double>(state.iterations()) * kCatchments,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RunoffOfTheSite);

}  // namespace

BENCHMARK_MAIN();
