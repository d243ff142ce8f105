#pragma once
// What the benchmarks over a generated data folder share: the key of the i-th generated
// file, timing a piece of work, the lowest of a few timings of floor and figure, their
// report, a bare listing of a folder, and a main that removes the folder after the run.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <dirent.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "platform/text/cstring.h"

// The twelve-digit key of the i-th generated file, as the floors take it and as the
// program holds it.
inline std::string FloorKey(int i) {
  char key[16];
  std::snprintf(key, sizeof key, "%012d", 100000 + i);
  return key;
}
inline CString Key(int i) { return FloorKey(i).c_str(); }

inline double Seconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The floor of a folder's listing: the names readdir gives, "." and ".." left out, sorted.
inline std::vector<std::string> ListedNames(const std::string& folder) {
  std::vector<std::string> names;
  DIR* listing = opendir(folder.c_str());
  if (!listing) return names;
  while (const dirent* entry = readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  closedir(listing);
  std::sort(names.begin(), names.end());
  return names;
}

// The names of a sorted listing that start with `start`: a key's files, found by
// their start.
inline std::vector<std::string> NamesStartingWith(const std::vector<std::string>& names, const std::string& start) {
  std::vector<std::string> found;
  for (auto name = std::lower_bound(names.begin(), names.end(), start);
       name != names.end() && name->starts_with(start); ++name)
    found.push_back(*name);
  return found;
}

// How many times floor and figure are each timed, in turn, the lowest time of each kept:
// a flush of the disk or a burst of another program in one or two of the timings then
// decides neither.
inline constexpr int kTurns = 5;

// The turns of a row of a millisecond or two, so that no interrupt or burst of another
// program decides it.
inline constexpr int kShortTurns = 60;

// The lowest of `turns` timings of each, taken in turn: floor, figure, floor, figure...
// `between`, untimed, runs after each figure: it undoes what a turn left that the first
// turn did not meet. Work of a few milliseconds takes more turns than kTurns, so that a
// burst of another program as long as the work itself decides no run.
inline std::pair<double, double> FloorAndFigure(const std::function<void()>& floor,
                                                const std::function<void()>& figure,
                                                const std::function<void()>& between = {}, int turns = kTurns) {
  double f = 1e9, g = 1e9;
  for (int turn = 0; turn < turns; ++turn) {
    f = std::min(f, Seconds(floor));
    g = std::min(g, Seconds(figure));
    if (between) between();
  }
  return {f, g};
}

// The figure as the iteration's time, with the floor, their ratio and the ratio's goal
// beside it, in the bench's line (tools/bench_table.py collects them).
inline void ReportAgainstFloor(benchmark::State& state, double floor, double figure, double goal) {
  state.SetIterationTime(figure);
  state.counters["floor_ms"] = floor * 1e3;
  state.counters["figure_ms"] = figure * 1e3;
  state.counters["ratio"] = figure / floor;
  state.counters["goal"] = goal;
}

// A folder of the run's own under the temporary folder, so that runs of one bench at the
// same time do not remove or overwrite each other's files.
inline std::filesystem::path BenchFolder(const std::string& name) {
  return std::filesystem::temp_directory_path() / (name + "_" + std::to_string(getpid()));
}

// Runs the registered benchmarks, then removes the generated folder.
inline int RunBenchmarksIn(int argc, char** argv, const std::filesystem::path& root) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(root);
  return 0;
}
