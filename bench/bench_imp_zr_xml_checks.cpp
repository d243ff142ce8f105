// The blocking checks of the XML data import window on one organisation of 2,000
// objects with four reports each, against one pass that only forms every object's key.

#include <benchmark/benchmark.h>

#include "exchange/import_xml/imp_zr_xml_sets.h"

namespace {

const int kObjects = 2000;

std::vector<_VORUN_XML_EXPORT> Organisation() {
  _VORUN_XML_EXPORT org;
  org.INN = "005260000001";
  for (int j = 0; j < kObjects; ++j) {
    _ZERA_ITEM object;
    object.OBJ.N.Format("Цех \"Северный\" № %d", j);
    object.OBJ.M = "22701000001";
    object.OBJ.O = "22401000001";
    object.OBJ.K = "526001001";
    for (int16_t quarter = 1; quarter <= 4; ++quarter) {
      PeriodData period;
      period.Y = 2023;
      period.K = quarter;
      object.OBJ.OTP_v.push_back(period);
    }
    org.zERA_v.push_back(object);
  }
  return {org};
}

void BM_KeysOnly(benchmark::State& state) {
  const std::vector<_VORUN_XML_EXPORT> orgs = Organisation();
  for (auto _ : state) {
    size_t length = 0;
    for (const _ZERA_ITEM& object : orgs[0].zERA_v) length += ObjectDuplicateKey(object.OBJ).GetLength();
    benchmark::DoNotOptimize(length);
  }
}

void BM_CheckCritical(benchmark::State& state) {
  const std::vector<_VORUN_XML_EXPORT> orgs = Organisation();
  std::vector<_VORUN_XML_EXPORT> work;
  for (auto _ : state) {
    // The fresh copy, and the release of the last one, stay out of the timing.
    state.PauseTiming();
    work = orgs;
    state.ResumeTiming();
    CheckCritical(work);
    benchmark::DoNotOptimize(work.size());
  }
}

}  // namespace

BENCHMARK(BM_KeysOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckCritical)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
