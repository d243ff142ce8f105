// The merge of the waste movement by hazard class: 60,000 distinct (INN, code, class)
// keys, each met twice, against a floor that sums the same amounts into a bare hash map
// of the same keys in the same run.

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench_floor.h"
#include "reports/summaries/waste_by_class.h"

namespace {

const int kKeys = 60000;

std::vector<ReportRow> WorkRows() {
  std::vector<ReportRow> rows;
  rows.reserve(2 * kKeys);
  for (int pass = 0; pass < 2; ++pass)
    for (int k = 0; k < kKeys; ++k) {
      ReportRow row;
      row.text[0] = Key(k / 20);
      row.text[3].Format("4%09d4", k % 20 * 7);
      row.num[0] = 4;
      for (int a = 0; a < 8; ++a) row.amount[a] = 0.5 * (a + 1);
      row.amount[9] = row.amount[0] + row.amount[1];
      rows.push_back(row);
    }
  return rows;
}

void Floor(const std::vector<ReportRow>& work) {
  std::unordered_map<std::string, std::array<double, 10>> sums;
  for (const ReportRow& row : work) {
    std::string key = row.text[0].str();
    key += '\0';
    key += row.text[3].str();
    key += '\0';
    key += std::to_string(row.num[0]);
    std::array<double, 10>& sum = sums[key];
    for (int a = 0; a < 10; ++a) sum[static_cast<size_t>(a)] += row.amount[a];
  }
  benchmark::DoNotOptimize(sums.size());
}

void Figure(const std::vector<ReportRow>& work) {
  std::vector<ReportRow> rows;
  WasteClassRows merged(rows);
  for (const ReportRow& row : work) merged.Add(row);
  merged.WriteRows();
  benchmark::DoNotOptimize(rows.size());
}

void BM_MergeByInnCodeAndClass(benchmark::State& state) {
  const std::vector<ReportRow> work = WorkRows();
  for (auto _ : state) {
    const auto [floor, figure] = FloorAndFigure([&] { Floor(work); }, [&] { Figure(work); });
    ReportAgainstFloor(state, floor, figure, 3);
  }
}
BENCHMARK(BM_MergeByInnCodeAndClass)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
