#pragma once
// What the benchmarks over a generated data folder share: the key of the i-th generated
// file, timing a piece of work, the lowest of a few timings of floor and figure, their
// report, the check of what a timed call did, a bare listing of a folder, and a main that
// removes the folder after the run.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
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

// The floor of a folder's listing: the names readdir gives, "." and ".." left out, in
// the order read; ListedNames sorts them, for a floor that finds names by their start.
inline std::vector<std::string> FolderNames(const std::string& folder) {
  std::vector<std::string> names;
  DIR* listing = opendir(folder.c_str());
  if (!listing) return names;
  while (const dirent* entry = readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  closedir(listing);
  return names;
}
inline std::vector<std::string> ListedNames(const std::string& folder) {
  std::vector<std::string> names = FolderNames(folder);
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

// The least a listing of a base's data files must do: the folder's names by readdir,
// those of a data file's form ("<12 digits>_<4 digits>.xml") kept as titles, without
// ".xml", and each title's key once. In the order read: the job asks no other.
struct FloorTitles {
  std::vector<std::string> titles;
  std::vector<std::string_view> keys;  // into the titles
};
inline bool FloorDataFileName(std::string_view name) {
  if (name.size() != 21 || name[12] != '_' || !name.ends_with(".xml")) return false;
  for (size_t i = 0; i < 17; ++i)
    if (i != 12 && (name[i] < '0' || name[i] > '9')) return false;
  return true;
}
inline FloorTitles FloorDataTitles(const std::string& folder) {
  FloorTitles listed;
  DIR* listing = opendir(folder.c_str());
  if (!listing) return listed;
  while (const dirent* entry = readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (FloorDataFileName(name)) listed.titles.emplace_back(name.substr(0, 17));
  }
  closedir(listing);
  std::unordered_set<std::string_view> seen(listed.titles.size());
  for (const std::string& title : listed.titles) {
    const std::string_view key = std::string_view(title).substr(0, 12);
    if (seen.insert(key).second) listed.keys.push_back(key);
  }
  return listed;
}

// How many times floor and figure are each timed, in turn, the lowest time of each kept:
// a flush of the disk or a burst of another program in one or two of the timings then
// decides neither.
inline constexpr int kTurns = 5;

// The turns of a row of a millisecond or two, so that no interrupt or burst of another
// program decides it.
inline constexpr int kShortTurns = 60;

// The lowest of `turns` timings of each, taken in turn: floor, figure, floor, figure...
// `before`, untimed, runs before each figure, after its floor: it undoes what the turn
// before left that the first turn did not meet, so that what the last figure leaves is
// its own for the bench's check after the turns. Work of a few milliseconds takes more
// turns than kTurns, so that a burst of another program as long as the work itself
// decides no run.
inline std::pair<double, double> FloorAndFigure(const std::function<void()>& floor,
                                                const std::function<void()>& figure,
                                                const std::function<void()>& before = {}, int turns = kTurns) {
  double f = 1e9, g = 1e9;
  for (int turn = 0; turn < turns; ++turn) {
    f = std::min(f, Seconds(floor));
    if (before) before();
    g = std::min(g, Seconds(figure));
  }
  return {f, g};
}

// Puts a floor's fresh result in place of the one of the turn before, which goes to
// `retired` instead of being freed inside the floor's timing: the bench lets it go
// untimed, before the next floor (retired emptied in FloorAndFigure's `before`).
template <typename Result>
void ReplaceResult(Result& result, Result& made, Result& retired) {
  std::swap(result, made);
  std::swap(retired, made);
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

// Whether a bench of the program found that a timed call did not do its job.
inline bool& BenchResultWrong() {
  static bool wrong = false;
  return wrong;
}

// Checked after a row's timed turns, outside the timing: the last timed call did its job
// (its result, or what it left on disk, is what the floor's or a value worked out beside
// it says). A row whose call did not fails with what was wrong, and so does the program.
inline void CheckDone(benchmark::State& state, bool done, const std::string& what) {
  if (done) return;
  BenchResultWrong() = true;
  state.SkipWithError(("the timed call did not do its job: " + what).c_str());
}

// Two sums of the same amounts, added up in another order.
inline bool SameSum(double a, double b) {
  return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

// Runs the registered benchmarks; the program's exit status: 1 when a timed call did
// not do its job.
inline int RunBenchmarks(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return BenchResultWrong() ? 1 : 0;
}

// RunBenchmarks, then the generated folder removed.
inline int RunBenchmarksIn(int argc, char** argv, const std::filesystem::path& root) {
  const int status = RunBenchmarks(argc, argv);
  std::filesystem::remove_all(root);
  return status;
}
