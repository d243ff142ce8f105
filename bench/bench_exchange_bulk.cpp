// The bulk operations of the data-exchange window over 1,000 generated enterprises of
// one site each, every figure beside its floor, reading the same files bare (a pugixml
// parse of each):
// - the bulk lock of the four quarters of 2023 (every file rewritten);
// - the packet export of 2023's first quarter (the enterprises' names all differ).
// The lock's files are laid anew before each of its timings; floor and figure are taken
// twice each, in turn, and the lower time of each kept.

#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "common/global_state.h"
#include "common/message_pump.h"
#include "exchange/bulk/packet_export.h"
#include "exchange/bulk/period_bulk_lock.h"
#include "model/enterprise_file.h"
#include "platform/sys/file_system.h"

#include "bench_floor.h"
#include "sample_site.h"

namespace fs = std::filesystem;

namespace {

const int kEnterprises = 1000;

fs::path Root() { return fs::temp_directory_path() / "vorun_bench_exchange_bulk"; }

std::vector<CString>& Keys() {
  static std::vector<CString> keys;
  return keys;
}

// The program's folders under the root and the data files of every key, unlocked.
void LayBase() {
  fs::remove_all(Root() / "base");
  SetDefaultFolders((Root().string() + "/").c_str());
  for (const CString& folder : {_base_patch, _pl_fact_patch}) CreateFolderTree(folder);
  g_bBatchMode = 1;
  Keys().clear();
  EnterpriseFile file;
  file.OBJ = SampleSite();
  for (int i = 0; i < kEnterprises; ++i) {
    file.OBJ.INN = Key(i);
    // Packets are named by the short name: equal names within a second wait for the next.
    file.OBJ.YN.Format("ООО \"Предприятие %d\"", i);
    file.OBJ.___I = 1;
    file.path = _base_patch + file.EnterpriseFileName();
    file.SaveEnterpriseFile();
    Keys().push_back(file.OBJ.INN);
  }
}

void ReadBare() {
  for (const CString& key : Keys()) {
    pugi::xml_document doc;
    benchmark::DoNotOptimize(doc.load_file(NativePath(_base_patch + key + "_0001.xml").c_str()));
  }
}

void Report(benchmark::State& state, std::pair<double, double> times) {
  state.SetIterationTime(times.second);
  state.counters["floor_ms"] = times.first * 1e3;
  state.counters["figure_ms"] = times.second * 1e3;
  state.counters["ratio"] = times.second / times.first;
}

void BM_BulkLock(benchmark::State& state) {
  for (auto _ : state) {
    double floor = 1e9, figure = 1e9;
    for (int round = 0; round < 2; ++round) {
      LayBase();
      floor = std::min(floor, Seconds(ReadBare));
      BulkProgress progress;
      figure = std::min(figure, Seconds([&] { LockPeriods(Keys(), {2023, 1, 2023, 4}, 1, progress); }));
    }
    Report(state, {floor, figure});
  }
}

void BM_PacketExport(benchmark::State& state) {
  LayBase();
  for (auto _ : state) {
    BulkProgress progress;
    Report(state, FloorAndFigure(ReadBare, [&] { ExportPackets("", 2023, 1, progress); }));
  }
}

}  // namespace

BENCHMARK(BM_BulkLock)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PacketExport)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, Root()); }
