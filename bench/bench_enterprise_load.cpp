// Loading enterprise data files as the register scan does (header only) against loading
// them in full, over a base of 10,000 generated files.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench_floor.h"
#include "common/global_state.h"
#include "model/enterprise_file.h"
#include "sample_site.h"

namespace fs = std::filesystem;

namespace {

// Both benchmarks share one timed loop over one set of files and differ only in the flag passed to
// the reader. The set is built on the first call to Base, ahead of the timed loop, and main
// deletes it after the last run.
const int kFiles = 10000;

fs::path BaseFolder() { return BenchFolder("vorun_bench_enterprise_load"); }

// The generated base, made once for the whole run.
const std::vector<CString>& Base() {
  static std::vector<CString> paths;
  // The library may call a benchmark function several times while settling its iteration count; a
  // filled list keeps those calls from rebuilding the files.
  if (!paths.empty()) return paths;
  const fs::path folder = BaseFolder();
  fs::remove_all(folder);
  fs::create_directories(folder);
  // File names are appended directly, so the folder must end in a slash.
  _base_patch = (folder.string() + "/").c_str();
  g_VersionText = "5.02.36";
  EnterpriseFile file;
  file.OBJ = SampleSite();
  for (int i = 0; i < kFiles; ++i) {
    // Numbers run from 000000100000 to 000000109999, so no file overwrites another.
    file.OBJ.INN.Format("%012d", 100000 + i);
    file.path = _base_patch + file.OBJ.INN + "_0001.xml";
    if (!file.SaveEnterpriseFile()) std::abort();
    paths.push_back(file.path);
  }
  return paths;
}

void LoadAll(benchmark::State& state, bool headerOnly) {
  const std::vector<CString>& paths = Base();
  for (auto _ : state) {
    for (const CString& path : paths) {
      // A fresh object for each file keeps one load's data out of the next; its construction and
      // destruction are timed too.
      EnterpriseFile file;
      benchmark::DoNotOptimize(file.ReadEnterpriseXml(path, headerOnly));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(paths.size()));
}

void BM_HeaderOnlyLoad(benchmark::State& state) { LoadAll(state, true); }
void BM_FullLoad(benchmark::State& state) { LoadAll(state, false); }

}  // namespace

BENCHMARK(BM_HeaderOnlyLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullLoad)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(BaseFolder());
  return 0;
}
