// The summaries of the enterprise data files over a regional base of 20,000 generated
// files (as bench_data_base makes them), for the year 2016: the masses of waste per INN
// (511), the discharges per pollutant (510), the stationary sources by code (500) and
// the waste placed in a district (508, its first quarter), each against a bare parse of
// the same files on the walk's threads in the same run (goal 2). Each of the 53 texts of
// the base names pollutants of its own, from those the shipped books use, so that the
// tables of 500 and 510 grow as over a real region.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "bench_floor.h"
#include "report_bench.h"
#include "model/enterprise_data.h"
#include "payments/report_builder.h"
#include "platform/sys/file_system.h"
#include "refbooks/air_pollutants.h"
#include "refbooks/startup_loading.h"
#include "refbooks/water_pollutants.h"
#include "reports/register_reports.h"

namespace fs = std::filesystem;

namespace {

const int kFiles = 20000;

fs::path Root() { return BenchFolder("vorun_bench_report_files"); }

// The codes in use of the shipped books' air or water pollutants.
template <typename Book>
std::vector<int32_t> CodesInUse(const Book& book, int32_t Book::value_type::*code) {
  std::vector<int32_t> codes;
  for (const auto& pollutant : book)
    if (pollutant.use == 1 && pollutant.*code > 0) codes.push_back(pollutant.*code);
  return codes;
}

// The rows of a stationary or discharge block given codes of the text's own, in turn from
// the text's place in the list.
template <typename Rows>
void NameOwnCodes(Rows& rows, const std::vector<int32_t>& codes, size_t from) {
  for (size_t r = 0; r < rows.size(); ++r)
    if (rows[r].C != 0) rows[r].C = codes[(from + r) % codes.size()];
}

// The files, the register over them and the shipped books; the paths of the files.
const std::vector<std::string>& TheBase() {
  static std::vector<std::string> paths;
  if (!paths.empty()) return paths;
  fs::remove_all(Root());
  const std::string folder = (Root() / "data").string() + "/";
  fs::create_directories(folder);
  _sprav_patch = VORUN_DATA "base/sprav/";
  LoadStartupBooks(StartupBookSteps());
  const std::vector<int32_t> air = CodesInUse(vozduh_v, &PollutantRef::cod);
  const std::vector<int32_t> water = CodesInUse(voda_v, &WaterPollutantRef::ind);
  if (air.empty() || water.empty()) std::abort();
  paths = WriteRegisteredFiles(folder, kFiles, [&](PeriodData& period, int text) {
    NameOwnCodes(period.ST.rows, air, 2 * static_cast<size_t>(text));
    NameOwnCodes(period.VD.rows, water, 3 * static_cast<size_t>(text));
  });
  RegisterReports();
  return paths;
}

void BM_Report(benchmark::State& state, int16_t number, double goal) {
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
  MeasureReport(state, paths, request, goal);
}

}  // namespace

BENCHMARK_CAPTURE(BM_Report, masses_511, 511, 2)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report, discharges_510, 510, 2)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report, stationary_500, 500, 2)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report, waste_placed_508, 508, 2)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, Root()); }
