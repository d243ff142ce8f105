// The merge of the waste movement by hazard class: 60,000 distinct (INN, code, class)
// keys, each met twice, against a floor that sums the same amounts into a bare hash map
// of the same keys in the same run (goal 3), the key of each row made in one buffer kept
// from row to row. After the turns the last merge's rows must be the floor's sums.

#include <array>
#include <charconv>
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

using KeySums = std::unordered_map<std::string, std::array<double, 10>>;

// The key of a row, made in the buffer: the INN, the code and the class.
void KeyOf(const ReportRow& row, std::string& key) {
  key.assign(row.text[0].str());
  key += '\0';
  key += row.text[3].str();
  key += '\0';
  char digits[12];
  key.append(digits, static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, row.num[0]).ptr - digits));
}

void Floor(const std::vector<ReportRow>& work, KeySums& sums, KeySums& retired) {
  KeySums made;
  std::string key;
  for (const ReportRow& row : work) {
    KeyOf(row, key);
    auto found = made.find(key);
    if (found == made.end()) found = made.emplace(key, std::array<double, 10>{}).first;
    for (int a = 0; a < 10; ++a) found->second[static_cast<size_t>(a)] += row.amount[a];
  }
  ReplaceResult(sums, made, retired);
}

void Figure(const std::vector<ReportRow>& work, std::vector<ReportRow>& merged) {
  std::vector<ReportRow> rows;
  WasteClassRows byClass(rows);
  for (const ReportRow& row : work) byClass.Add(row);
  byClass.WriteRows();
  merged.swap(rows);
}

// Whether the merged rows are the floor's keys, each with its sums.
bool SameSums(const std::vector<ReportRow>& merged, const KeySums& sums) {
  std::string key;
  for (const ReportRow& row : merged) {
    KeyOf(row, key);
    const auto found = sums.find(key);
    if (found == sums.end()) return false;
    for (int a = 0; a < 10; ++a)
      if (!SameSum(row.amount[a], found->second[static_cast<size_t>(a)])) return false;
  }
  return !merged.empty() && merged.size() == sums.size();
}

void BM_MergeByInnCodeAndClass(benchmark::State& state) {
  const std::vector<ReportRow> work = WorkRows();
  KeySums sums, retired;
  std::vector<ReportRow> merged;
  for (auto _ : state) {
    const auto [floor, figure] = FloorAndFigure([&] { Floor(work, sums, retired); }, [&] { Figure(work, merged); },
                                                [&] {
                                                  merged = {};
                                                  retired = {};
                                                });
    ReportAgainstFloor(state, floor, figure, 3);
  }
  CheckDone(state, SameSums(merged, sums), "one row of every key with the floor's sums");
}
BENCHMARK(BM_MergeByInnCodeAndClass)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
