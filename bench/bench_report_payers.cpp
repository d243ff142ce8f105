// The payment statistics over a generated payer list of 20,000 payers with 40 payments
// each, a third of them without a stated period: the collectors of reports 147
// (yearly sums by calendar year) and 140 (payers by category, the period assumed)
// against a floor walk in the same run that adds each payment's DP - DS into a hash
// map by payer and calendar year of T (goal 2), and report 145, whose period rule
// reads the purpose text (goal 4).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unordered_map>

#include "bench_floor.h"
#include "floor_text.h"
#include "common/global_state.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "reports/register_reports.h"

namespace {

constexpr int kPayers = 20000;
constexpr int kPaymentsPerPayer = 40;
const char* const kCodes[] = {"04811201010016000120", "04811201020016000120", "04811201030016000120",
                              "04811201041016000120", "18211201010016000120"};

std::string Folder() {
  static const std::string folder = [] {
    const std::string f = BenchFolder("vorun_bench_report_payers").string() + "/";
    std::filesystem::create_directories(f);
    return f;
  }();
  return folder;
}

// Payments of 2017 to 2022 over five codes and four categories; every third states no
// period and names none in its purpose.
void GeneratePayers() {
  if (!g_Payers.empty()) return;
  SetDefaultFolders(Folder().c_str());
  RegisterReports();
  g_Payers.reserve(kPayers);
  for (int i = 0; i < kPayers; ++i) {
    C_org payer;
    // Every third an entrepreneur's twelve-digit INN.
    payer.INN.Format(i % 3 == 0 ? "5260%08d" : "00526%07d", i);
    payer.K1 = static_cast<int16_t>(i % 4 == 1);
    payer.K3 = static_cast<int16_t>(i % 4 == 3);
    payer.payments.resize(kPaymentsPerPayer);
    for (int k = 0; k < kPaymentsPerPayer; ++k) {
      PaymentRecord& p = payer.payments[static_cast<size_t>(k)];
      p.M = (i + k) % 5 == 0 ? "45301000" : "22607000106";
      p.KB = kCodes[(i + k) % 5];
      p.DP = 100 + k;
      p.DS = k % 7 == 0 ? 10 : 0;
      p.T = CTime(2017 + k % 6, 1 + k % 12, 1 + k % 28, 0, 0, 0);
      p.OS = "Плата за негативное воздействие на окружающую среду";
      if (k % 3 != 0) {
        p.KV = static_cast<int16_t>(1 + k % 4);
        p.YR = static_cast<int16_t>(2017 + k % 6);
      }
      p.plat_inn = payer.INN;
    }
    g_Payers.push_back(std::move(payer));
  }
}

_REP_FILTER Request(int16_t number) {
  _REP_FILTER request;
  request.SetDefaultFlags();
  request.req_no = number;
  request.year = 2018;
  request.kv = 1;
  request.year2 = 2021;
  request.kv2 = 4;
  request.pct = 10;
  request.guess_period = 1;
  return request;
}

// Each payment's DP - DS into a hash map by payer and the calendar year of T, the year by
// the local day's number.
double FloorWalk() {
  std::unordered_map<uint64_t, double> sums;
  for (size_t i = 0; i < g_Payers.size(); ++i)
    for (const PaymentRecord& p : g_Payers[i].payments) {
      const int year = FloorDateOf(FloorLocalDay(p.T.GetTime())).year;
      sums[static_cast<uint64_t>(i) << 16 | static_cast<uint64_t>(year)] += p.DP - p.DS;
    }
  return static_cast<double>(sums.size());
}

void Collector(benchmark::State& state, int16_t number, double goal) {
  GeneratePayers();
  for (auto _ : state) {
    const auto [floor, figure] = FloorAndFigure([] { benchmark::DoNotOptimize(FloorWalk()); },
                                                [number] {
                                                  CReportBuilder builder;
                                                  builder.Fill_Rep_Data(Request(number));
                                                  benchmark::DoNotOptimize(builder.rows.size());
                                                });
    ReportAgainstFloor(state, floor, figure, goal);
  }
}

void YearlySums147(benchmark::State& state) { Collector(state, 147, 2); }
void PayersByCategory140(benchmark::State& state) { Collector(state, 140, 2); }
void ReportingYears145(benchmark::State& state) { Collector(state, 145, 4); }

}  // namespace

BENCHMARK(YearlySums147)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(PayersByCategory140)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(ReportingYears145)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, Folder()); }
