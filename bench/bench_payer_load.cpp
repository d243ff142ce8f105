// The payer loader over 10,000 generated payer payment files, up to the list handed
// over, against its floor in the same run: the folder listed bare and each file parsed
// bare on the walk's threads, as many as the loader may read them on (goal 4).
// Floor and figure are taken kTurns times each, in turn, and the lowest time of each
// kept; the last load must hand over every payer with its payments.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>

#include "common/global_state.h"
#include "payments/payer_list.h"

#include "bench_floor.h"
#include "parse_floor.h"

namespace fs = std::filesystem;

namespace {

const int kFiles = 10000;

fs::path Folder() { return BenchFolder("vorun_bench_payer_load"); }

// A payer with a task and a dozen payments of the usual kinds.
C_org SamplePayer() {
  C_org payer;
  payer.N = "ООО \"Волжский завод\"";
  payer.A = "603000, г Нижний Новгород, ул Рождественская, д 1";
  payer.KPP = "526001001";
  payer.OGRN = "1025200000001";
  payer.M = "22701000";
  payer.S = 5;
  TaskRecord task;
  task.IT = 2;
  task.YT = 2022;
  task.DS = CTime(2022, 1, 10, 0, 0, 0);
  payer.AddTask(task);
  for (int i = 0; i < 12; ++i) {
    PaymentRecord p;
    p.N = payer.N;
    p.T = CTime(2021, 1 + i, 5, 0, 0, 0);
    p.DP = 1500.5 + i;
    p.PN = 100 + i;
    p.S = 52;
    p.K = payer.KPP;
    p.O = "22401000000";
    p.M = payer.M;
    p.KB = g_KbkAirStationary;
    p.OS = "Плата за НВОС за 4 кв. 2020 г.";
    p.GUID = "9f1c2d3e4b5a69788796a5b4c3d2e1f0";
    p.U = static_cast<int16_t>(i % 4);
    p.KV = 4;
    p.YR = 2020;
    payer.payments.push_back(p);
  }
  return payer;
}

// The generated folder, made once for the whole run.
void MakeFolder() {
  static bool made = false;
  if (made) return;
  made = true;
  const fs::path folder = Folder();
  fs::remove_all(folder);
  fs::create_directories(folder);
  _pl_fact_patch = (folder.string() + "/").c_str();
  C_org payer = SamplePayer();
  for (int i = 0; i < kFiles; ++i) {
    payer.INN.Format("%012d", 520000000 + i);
    if (!payer.Save()) std::abort();
  }
}

void LoadPayers() {
  StartPayerLoader();
  while (!TakeLoadedPayers()) std::this_thread::sleep_for(std::chrono::microseconds(100));
}

// Whether the list holds every generated payer, each with the sample's payments.
bool EveryPayerLoaded() {
  if (g_Payers.size() != kFiles) return false;
  const C_org sample = SamplePayer();
  double expected = 0, loaded = 0;
  for (const PaymentRecord& p : sample.payments) expected += p.DP;
  for (const C_org& payer : g_Payers) {
    if (payer.payments.size() != sample.payments.size() || payer.N != sample.N) return false;
    for (const PaymentRecord& p : payer.payments) loaded += p.DP;
  }
  return SameSum(loaded, expected * kFiles);
}

void ParseBare() {
  const std::string folder = Folder().string() + "/";
  std::vector<std::string> paths;
  for (const std::string& name : FolderNames(folder))
    if (name.ends_with(".xml")) paths.push_back(folder + name);
  ThreadedBareParse(paths);
}

void BM_PayerLoader(benchmark::State& state) {
  MakeFolder();
  for (auto _ : state) {
    // The program loads into an empty list at its start: the list a turn loaded is let
    // go outside the timing, before the next load.
    const auto [floor, figure] = FloorAndFigure(ParseBare, LoadPayers, [] { g_Payers.clear(); });
    ReportAgainstFloor(state, floor, figure, 4);
  }
  CheckDone(state, EveryPayerLoaded(), "every payer's file, with its payments");
}

}  // namespace

BENCHMARK(BM_PayerLoader)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  const int status = RunBenchmarksIn(argc, argv, Folder());
  g_Payers.clear();
  return status;
}
