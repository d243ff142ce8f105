// The payer selection with the in-register filter over 20,000 payers and a register
// of 20,000 sites, against a bare walk of the payer list that only reads each key.

#include <string>

#include <benchmark/benchmark.h>

#include "model/enterprise_data.h"
#include "payments/payer_list.h"
#include "payments/selection/payer_selection.h"

namespace {

const int kPayers = 20000;

void Prepare() {
  static bool made = false;
  if (made) return;
  made = true;
  g_Payers.resize(kPayers);
  g_EnterpriseRegister.resize(kPayers);
  for (int i = 0; i < kPayers; ++i) {
    g_Payers[i].INN.Format("%012d", 520000000 + i);
    g_Payers[i].N = "ООО \"Завод\"";
    // Every second payer has a site; the register holds as many other keys.
    g_EnterpriseRegister[i].INN.Format("%012d", 520000000 + (i % 2 == 0 ? i : kPayers + i));
    g_EnterpriseRegister[i].___I = 1;
  }
}

void BM_SelectInRegister(benchmark::State& state) {
  Prepare();
  _REP_FILTER request;
  request.SetDefaultFlags();
  request.in_base = 1;
  std::vector<SelectionEntry> list;
  for (auto _ : state) {
    SelectPayersForReport(request, list, 1);
    benchmark::DoNotOptimize(list.data());
  }
  state.counters["selected"] = static_cast<double>(list.size());
}

void BM_BareWalk(benchmark::State& state) {
  Prepare();
  for (auto _ : state) {
    size_t length = 0;
    for (const C_org& payer : g_Payers) length += payer.INN.GetLength();
    benchmark::DoNotOptimize(length);
  }
}

}  // namespace

BENCHMARK(BM_SelectInRegister)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareWalk)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
