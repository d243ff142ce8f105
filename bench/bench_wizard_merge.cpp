// The import wizard's merge of the objects of one ID_EO over 4,000 loaded objects (2,000
// objects read from two files each, the second in upper case), against one pass that
// copies the same objects.

#include <benchmark/benchmark.h>

#include "exchange/engine/vorun_xml_export.h"
#include "exchange/wizard/wizard_sources.h"

namespace {

const int kObjects = 2000;

_VORUN_XML_EXPORT LoadedSet() {
  _VORUN_XML_EXPORT set;
  for (int copy = 0; copy < 2; ++copy) {
    for (int i = 0; i < kObjects; ++i) {
      _ZERA_ITEM item;
      item.OBJ.INN.Format("%012d", 100000 + i);
      item.OBJ.ID_EO.Format(copy ? "%08X-EO" : "%08x-eo", 0xabc000 + i);
      for (int quarter = 1; quarter <= 4; ++quarter) {
        PeriodData period;
        period.Y = static_cast<int16_t>(2021 + copy);
        period.K = static_cast<int16_t>(quarter);
        item.OBJ.OTP_v.push_back(period);
      }
      set.zERA_v.push_back(std::move(item));
    }
  }
  return set;
}

void BM_CopyOnly(benchmark::State& state) {
  const _VORUN_XML_EXPORT loaded = LoadedSet();
  for (auto _ : state) {
    _VORUN_XML_EXPORT set = loaded;
    benchmark::DoNotOptimize(set.zERA_v.size());
  }
}

void BM_CopyAndMerge(benchmark::State& state) {
  const _VORUN_XML_EXPORT loaded = LoadedSet();
  for (auto _ : state) {
    _VORUN_XML_EXPORT set = loaded;
    MergeSameObjects(set, nullptr);
    benchmark::DoNotOptimize(set.zERA_v.size());
  }
}

}  // namespace

BENCHMARK(BM_CopyOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyAndMerge)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
