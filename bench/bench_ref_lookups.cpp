// The waste catalogue lookup as the reports call it, once per waste row: through the
// index of FindFkko against a plain first-match scan of the same catalogue.

#include <benchmark/benchmark.h>

#include "refbooks/waste_catalog.h"

namespace {

const int kWastes = 3000;

CString Code(int n, int length) {
  CString code;
  code.Format(length == 11 ? "%011d" : "%013d", n * 7 + 1000);
  return code;
}

void FillCatalogue() {
  if (!FKKO_SPR.fkko2017_v.empty()) return;
  for (int n = 0; n < kWastes; ++n) {
    _FKKO_REC waste;
    waste.F4 = Code(n, 11);
    waste.N = "отход, утративший потребительские свойства";
    waste.of_v.push_back({Code(n, 13), 1, "старое наименование"});
    FKKO_SPR.fkko2017_v.push_back(waste);
  }
  // othod.xml is looked for once, on the first miss
  FKKO_SPR.fkko2002_v.push_back(_FKKO_REC());
}

// The first waste with that code, found by walking the table.
int ScanByCode(const CString& code) {
  const std::vector<_FKKO_REC>& wastes = FKKO_SPR.fkko2017_v;
  for (size_t k = 0; k < wastes.size(); ++k)
    if (wastes[k].F4 == code) return static_cast<int>(k);
  return -1;
}

int ScanByOldCode(const CString& code) {
  const std::vector<_FKKO_REC>& wastes = FKKO_SPR.fkko2017_v;
  for (size_t k = 0; k < wastes.size(); ++k)
    for (const _FKKO_OF& old : wastes[k].of_v)
      if (old.F == code) return static_cast<int>(k);
  return -1;
}

void BM_FindFkkoByCode(benchmark::State& state) {
  FillCatalogue();
  int n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FindFkko(Code(n, 11), 0));
    n = (n + 613) % kWastes;
  }
}
BENCHMARK(BM_FindFkkoByCode);

void BM_ScanByCode(benchmark::State& state) {
  FillCatalogue();
  int n = 0;
  for (auto _ : state) {
    int k = ScanByCode(Code(n, 11));
    benchmark::DoNotOptimize(_FKKO_REC(FKKO_SPR.fkko2017_v[k]));
    n = (n + 613) % kWastes;
  }
}
BENCHMARK(BM_ScanByCode);

void BM_FindFkkoByOldCode(benchmark::State& state) {
  FillCatalogue();
  int n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FindFkko(Code(n, 13), 0));
    n = (n + 613) % kWastes;
  }
}
BENCHMARK(BM_FindFkkoByOldCode);

void BM_ScanByOldCode(benchmark::State& state) {
  FillCatalogue();
  int n = 0;
  for (auto _ : state) {
    int k = ScanByOldCode(Code(n, 13));
    benchmark::DoNotOptimize(_FKKO_REC(FKKO_SPR.fkko2017_v[k]));
    n = (n + 613) % kWastes;
  }
}
BENCHMARK(BM_ScanByOldCode);

}  // namespace

BENCHMARK_MAIN();
