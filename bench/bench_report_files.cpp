// The summaries of the enterprise data files over a regional base of 20,000 generated
// files (as bench_data_base makes them), for the year 2016: the masses of waste per INN
// (511), the discharges per pollutant (510), the stationary sources by code (500) and
// the waste placed in a district (508, its first quarter), each against a bare pugixml
// parse of the same files on the walk's threads in the same run (goal: at most 2x).

#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "bench_floor.h"
#include "report_bench.h"
#include "model/enterprise_data.h"
#include "payments/report_builder.h"
#include "platform/sys/file_system.h"
#include "refbooks/startup_loading.h"
#include "reports/register_reports.h"

namespace fs = std::filesystem;

namespace {

const int kFiles = 20000;

fs::path Root() { return BenchFolder("vorun_bench_report_files"); }

// The files, the register over them and the shipped books; the paths of the files.
const std::vector<std::string>& TheBase() {
  static std::vector<std::string> paths;
  if (!paths.empty()) return paths;
  fs::remove_all(Root());
  const std::string folder = (Root() / "data").string() + "/";
  fs::create_directories(folder);
  paths = WriteRegisteredFiles(folder, kFiles);
  _sprav_patch = VORUN_DATA "base/sprav/";
  LoadStartupBooks(StartupBookSteps());
  RegisterReports();
  return paths;
}

void BM_Report(benchmark::State& state, int16_t number, double limit) {
  const std::vector<std::string>& paths = TheBase();
  _REP_FILTER request;
  request.req_no = number;
  request.year = 2016;
  request.kv = 1;
  if (number == 508) {
    request.raion = "92701";
  } else {
    request.year2 = 2016;
    request.kv2 = 4;
  }
  MeasureReport(state, paths, request, limit);
}

}  // namespace

BENCHMARK_CAPTURE(BM_Report, masses_511, 511, 2)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report, discharges_510, 510, 2)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report, stationary_500, 500, 2)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report, waste_placed_508, 508, 2)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, Root()); }
