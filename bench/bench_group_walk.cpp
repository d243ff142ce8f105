// The enterprise walk of the group jobs. The listing of a base of 20,000 data files
// (files and keys) against the least listing of the folder: readdir, the names of data
// files kept and each key once (at most 1.5x); and the quarter totals of every key of
// 10,000 generated site files (5,000 enterprises of two sites, three years of quarters),
// which lists the base first, against that listing and a bare pugixml parse of the same
// files on the walk's threads in the same run (at most 3x). The program keeps a folder's
// listing while the folder is unchanged, so that every turn but the first would list
// nothing: before each figure the kept listing is forgotten, untimed, and the figure lists
// the base as a job over a base that other workstations change lists it. After the turns
// the last call's result is checked: every file and key, every key's quarter totals.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "bench_floor.h"
#include "parse_floor.h"
#include "common/global_state.h"
#include "common/message_pump.h"
#include "platform/sys/file_system.h"
#include "platform/sys/folder_listing.h"
#include "common/bulk_progress.h"
#include "refbooks/startup_loading.h"
#include "reports/group_processing/group_job.h"
#include "reports/group_processing/predpr_kv_sum.h"
#include "reports/group_processing/quarter_summaries.h"

namespace fs = std::filesystem;

namespace {

fs::path Root() { return BenchFolder("vorun_bench_group_walk"); }

// One site's text: the periods of 2022 to 2024, each with a stationary, a discharge and
// a waste row.
std::string SiteText(const CString& key, int site) {
  std::string text = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<VORUN V=\"5.02.36\">\n<OBJ INN=\"";
  text += key.GetString();
  text += "\" N=\"Площадка " + std::to_string(site) + "\" S=\"52\" M=\"22701000001\" O=\"22401000000\">\n";
  for (int year = 2022; year <= 2024; ++year)
    for (int quarter = 1; quarter <= 4; ++quarter)
      text += "<OTP Y=\"" + std::to_string(year) + "\" K=\"" + std::to_string(quarter) +
              "\" N=\"0\"><ST><E C=\"301\" M=\"1.5\" /><E C=\"330\" M=\"0.2\" /></ST><VD><E C=\"12\" M=\"3\" /></VD>"
              "<OT><E F4=\"40211001624\" O=\"4\" OS=\"10\" P_Z=\"10\" /></OT></OTP>\n";
  return text + "</OBJ>\n</VORUN>\n";
}

// A data folder of `files` site files, two per key; the paths of the files.
std::vector<std::string> MakeBase(const char* name, int files, bool withPeriods) {
  const std::string folder = (Root() / name).string() + "/";
  fs::create_directories(folder);
  std::vector<std::string> paths;
  for (int i = 0; i < files; ++i) {
    const CString key = Key(i / 2);
    CString file;
    file.Format("%s_%.4d.xml", key.GetString(), i % 2 + 1);
    paths.push_back(folder + file.GetString());
    std::ofstream(paths.back(), std::ios::binary) << (withPeriods ? SiteText(key, i % 2 + 1) : std::string("<VORUN/>"));
  }
  return paths;
}

void UseFolder(const char* name) { _base_patch = ((Root() / name).string() + "/").c_str(); }

void BM_ListingOfTheBase(benchmark::State& state) {
  static const std::vector<std::string> paths = MakeBase("listing", 20000, false);
  UseFolder("listing");
  const std::string folder = _base_patch.GetString();
  std::vector<CString> files, keys;
  size_t floorKeys = 0;
  for (auto _ : state) {
    const auto [floor, figure] = FloorAndFigure(
        [&] { floorKeys = FloorDataTitles(folder).keys.size(); },
        [&] { CollectEnterpriseFiles({}, files, keys); },
        [&] {
          files.clear();
          keys.clear();
          ForgetListedNames(folder);
        });
    ReportAgainstFloor(state, floor, figure, 1.5);
  }
  CheckDone(state, files.size() == paths.size() && keys.size() == paths.size() / 2 && floorKeys == keys.size(),
            "every file and key of the base");
}
BENCHMARK(BM_ListingOfTheBase)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// Whether there is a record of every key, each with the totals of the first: every key's
// two sites hold the same periods, and every quarter of 2024 is charged.
bool EveryKeyTotalled(const std::vector<_PREDPR_KV_SUM>& found, size_t keys) {
  if (found.size() != keys) return false;
  for (const _PREDPR_KV_SUM& record : found)
    for (int slot = 0; slot < 8; ++slot)
      if (record.total[slot] != found[0].total[slot] || (slot >= 4 && !(record.total[slot] > 0))) return false;
  return true;
}

void BM_QuarterTotalsOfEveryKey(benchmark::State& state) {
  static const std::vector<std::string> paths = MakeBase("sites", 10000, true);
  UseFolder("sites");
  _sprav_patch = VORUN_DATA "base/sprav/";
  LoadStartupBooks(StartupBookSteps());
  g_bBatchMode = 1;
  const std::string folder = _base_patch.GetString();
  std::vector<_PREDPR_KV_SUM> totals;
  for (auto _ : state) {
    const auto [floor, figure] = FloorAndFigure(
        [&] {
          benchmark::DoNotOptimize(FloorDataTitles(folder).keys.size());
          ThreadedBareParse(paths);
        },
        [&] {
          std::vector<CString> files, keys;
          CollectEnterpriseFiles({}, files, keys);
          uint8_t running = 0;
          BulkProgress progress;
          GroupJob job(running, progress, "", 0, GroupJobFlags::KeepRunningOnly);
          std::vector<_PREDPR_KV_SUM> found;
          CollectQuarterSums(job, files, keys, 2024, -1, false, 0, found);
          totals.swap(found);
        },
        [&] {
          totals.clear();
          ForgetListedNames(folder);
        });
    ReportAgainstFloor(state, floor, figure, 3);
  }
  CheckDone(state, EveryKeyTotalled(totals, paths.size() / 2), "the quarter totals of every key");
}
BENCHMARK(BM_QuarterTotalsOfEveryKey)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, Root()); }
