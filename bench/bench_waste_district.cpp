// The district summary of the year's waste as group processing feeds it: every waste
// group of every declaration of a generated base (10,000 files, five slots each, places
// in 60 districts, 400 waste kinds), against a floor that adds the same masses into one
// hash map by district and kind, the key of each row made in one buffer kept from row to
// row (goal 2). Both are handed each group by value, as group processing hands it over.
// After the turns the last summary must hold the floor's sums of every district's kinds.

#include <array>
#include <functional>
#include <string_view>
#include <string>
#include <unordered_map>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench_floor.h"
#include "calc/waste_district_summary.h"

namespace {

const int kFiles = 10000;
const int kSlots = 5;
const int kDistricts = 60;
const int kKinds = 400;
const int kGroupsPerDeclaration = 1;
const int kRowsPerGroup = 6;

// The base in short: per group its slot and district, per row its kind and mass. The
// groups themselves are made from it before each timing, one set at a time.
struct Input {
  std::vector<uint16_t> slots;
  std::vector<unsigned> districts;
  std::vector<unsigned> kinds;   // kRowsPerGroup per group
  std::vector<double> formed;    // the same
};

const Input& TheBase() {
  static const Input input = [] {
    Input in;
    unsigned seed = 12345;
    auto next = [&seed](unsigned range) {
      seed = seed * 1103515245u + 12345u;
      return (seed >> 8) % range;
    };
    for (int f = 0; f < kFiles; ++f)
      for (int slot = 1; slot <= kSlots; ++slot)
        for (int g = 0; g < kGroupsPerDeclaration; ++g) {
          in.slots.push_back(static_cast<uint16_t>(slot));
          in.districts.push_back(next(kDistricts));
          for (int r = 0; r < kRowsPerGroup; ++r) {
            in.kinds.push_back(next(kKinds));
            in.formed.push_back(0.25 * (1 + next(40)));
          }
        }
    return in;
  }();
  return input;
}

std::vector<WasteGroup> MakeGroups(const Input& in) {
  std::vector<WasteGroup> groups(in.slots.size());
  for (size_t g = 0; g < groups.size(); ++g) {
    groups[g].place.M.Format("22%03u101001", 600 + in.districts[g]);
    for (int r = 0; r < kRowsPerGroup; ++r) {
      const size_t at = g * kRowsPerGroup + static_cast<size_t>(r);
      WasteRow row;
      row.F.Format("4%09u4", in.kinds[at] / 2);
      row.O = static_cast<int16_t>(1 + in.kinds[at] % 2 * 3);
      row.OS = in.formed[at];
      row.OP = 0.5;
      row.fkko_name = "отход";
      row.class_text = "IV";
      groups[g].block.rows.push_back(row);
    }
  }
  return groups;
}

// The masses of each district's kind by slot, keyed by the district, the code and the
// category together.
using KindSums = std::unordered_map<std::string, std::array<double, 5>>;

void Floor(std::vector<WasteGroup>& groups, const std::vector<uint16_t>& slots, KindSums& sums, KindSums& retired) {
  KindSums made;
  std::string key;
  for (size_t i = 0; i < groups.size(); ++i) {
    const WasteGroup group = std::move(groups[i]);
    const std::string_view district = std::string_view(group.place.M.str()).substr(0, 5);
    for (const WasteRow& row : group.block.rows) {
      key.assign(district);
      key += row.F.str();
      key += static_cast<char>('0' + row.O);
      auto found = made.find(key);
      if (found == made.end()) found = made.emplace(key, std::array<double, 5>{}).first;
      found->second[slots[i] - 1] += row.OS + row.OP;
    }
  }
  ReplaceResult(sums, made, retired);
}

void Figure(std::vector<WasteGroup>& groups, const std::vector<uint16_t>& slots, WasteDistrictSummary& summary) {
  WasteDistrictSummary made;
  for (size_t i = 0; i < groups.size(); ++i) made.add_group(std::move(groups[i]), slots[i]);
  std::swap(summary, made);
}

// Whether the summary's kinds are the floor's, each with its sums of the slots.
bool SameSums(const WasteDistrictSummary& summary, const KindSums& sums) {
  size_t kinds = 0;
  for (const WasteDistrictRow& row : summary.rows)
    for (const WasteRow& kind : row.kinds) {
      ++kinds;
      const auto found = sums.find(row.district.str() + kind.F.str() + static_cast<char>('0' + kind.O));
      if (found == sums.end()) return false;
      const double slotSums[] = {kind.M1, kind.M2, kind.M3, kind.M4, kind.M5};
      for (size_t slot = 0; slot < 5; ++slot)
        if (!SameSum(slotSums[slot], found->second[slot])) return false;
    }
  return kinds > 0 && kinds == sums.size();
}

void BM_AddGroupOverABase(benchmark::State& state) {
  const Input& in = TheBase();
  KindSums sums, retired;
  WasteDistrictSummary summary;
  for (auto _ : state) {
    // Each timing gets its own copy of the groups, made before it starts.
    auto timed = [&](const std::function<void(std::vector<WasteGroup>&)>& work) {
      std::vector<WasteGroup> copy = MakeGroups(in);
      return Seconds([&] { work(copy); });
    };
    double floor = 1e9, figure = 1e9;
    for (int turn = 0; turn < kTurns; ++turn) {
      floor = std::min(floor, timed([&](std::vector<WasteGroup>& groups) { Floor(groups, in.slots, sums, retired); }));
      retired = {};
      summary = WasteDistrictSummary();
      figure = std::min(figure, timed([&](std::vector<WasteGroup>& groups) { Figure(groups, in.slots, summary); }));
    }
    ReportAgainstFloor(state, floor, figure, 2);
  }
  CheckDone(state, SameSums(summary, sums), "every district's kinds with the floor's sums");
}
BENCHMARK(BM_AddGroupOverABase)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
