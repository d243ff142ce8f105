// The enterprise walk of the group jobs. The listing of a base of 20,000 data files
// (files and keys) against the least listing of the folder: readdir, the names of data
// files kept and each key once (at most 1.5x); and the quarter totals of every key of
// 10,000 generated site files (5,000 enterprises of two sites, three years of quarters),
// which lists the base first, against that listing and a bare pugixml parse of the same
// files on the walk's threads in the same run (at most 3x). The program keeps a folder's
// listing while the folder is unchanged, so that every turn but the first would list
// nothing: before each figure the kept listing is forgotten, untimed, and the figure lists
// the base as a job over a base that other workstations change lists it. After the turns
// the last call's result is checked: every file and key, and every key's quarter totals
// against those of its two sites, whose masses differ, read one by one and recalculated.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "bench_floor.h"
#include "parse_floor.h"
#include "common/global_state.h"
#include "calc/period_recalc.h"
#include "common/message_pump.h"
#include "model/enterprise_file.h"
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
// a waste row, whose masses differ from site to site and from key to key.
std::string SiteText(int key, int site) {
  const auto number = [](double value) { return std::to_string(value); };
  std::string text = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<VORUN V=\"5.02.36\">\n<OBJ INN=\"";
  text += Key(key).GetString();
  text += "\" N=\"Площадка " + std::to_string(site) + "\" S=\"52\" M=\"22701000001\" O=\"22401000000\">\n";
  const std::string rows = "<ST><E C=\"301\" M=\"" + number(1.5 * site) + "\" /><E C=\"330\" M=\"" +
                           number(0.2 * (1 + key % 5)) + "\" /></ST><VD><E C=\"12\" M=\"" + number(3.0 * site) +
                           "\" /></VD><OT><E F4=\"40211001624\" O=\"4\" OS=\"" + number(10.0 * site) + "\" P_Z=\"" +
                           number(10.0 * site) + "\" /></OT>";
  for (int year = 2022; year <= 2024; ++year)
    for (int quarter = 1; quarter <= 4; ++quarter)
      text += "<OTP Y=\"" + std::to_string(year) + "\" K=\"" + std::to_string(quarter) + "\" N=\"0\">" + rows + "</OTP>\n";
  return text + "</OBJ>\n</VORUN>\n";
}

// A data folder of `files` site files, two per key; the paths of the files.
std::vector<std::string> MakeBase(const char* name, int files, bool withPeriods) {
  const std::string folder = (Root() / name).string() + "/";
  fs::create_directories(folder);
  std::vector<std::string> paths;
  for (int i = 0; i < files; ++i) {
    CString file;
    file.Format("%s_%.4d.xml", Key(i / 2).GetString(), i % 2 + 1);
    paths.push_back(folder + file.GetString());
    std::ofstream(paths.back(), std::ios::binary) << (withPeriods ? SiteText(i / 2, i % 2 + 1) : std::string("<VORUN/>"));
  }
  return paths;
}

void UseFolder(const char* name) { _base_patch = ((Root() / name).string() + "/").c_str(); }

// Whether the listing gave the title of every path and the key of every two, each once.
bool EveryTitleAndKey(const std::vector<CString>& files, const std::vector<CString>& keys,
                      const std::vector<std::string>& paths) {
  std::vector<std::string> listed, expected;
  for (const CString& title : files) listed.push_back(title.str());
  for (const std::string& path : paths) expected.push_back(fs::path(path).stem().string());
  std::sort(listed.begin(), listed.end());
  std::sort(expected.begin(), expected.end());
  std::vector<std::string> listedKeys;
  for (const CString& key : keys) listedKeys.push_back(key.str());
  std::sort(listedKeys.begin(), listedKeys.end());
  for (size_t k = 0; k < listedKeys.size(); ++k)
    if (listedKeys[k] != FloorKey(static_cast<int>(k))) return false;
  return listed == expected && listedKeys.size() == paths.size() / 2;
}

void BM_ListingOfTheBase(benchmark::State& state) {
  static const std::vector<std::string> paths = MakeBase("listing", 20000, false);
  UseFolder("listing");
  const std::string folder = _base_patch.GetString();
  std::vector<CString> files, keys;
  FloorTitles listed, retired;
  for (auto _ : state) {
    const auto [floor, figure] = FloorAndFigure(
        [&] {
          FloorTitles made = FloorDataTitles(folder);
          ReplaceResult(listed, made, retired);
        },
        [&] { CollectEnterpriseFiles({}, files, keys); },
        [&] {
          retired = {};
          files.clear();
          keys.clear();
          ForgetListedNames(folder);
        });
    ReportAgainstFloor(state, floor, figure, 1.5);
  }
  CheckDone(state, EveryTitleAndKey(files, keys, paths) && listed.keys.size() == keys.size(),
            "every file and key of the base");
}
BENCHMARK(BM_ListingOfTheBase)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The quarter totals of 2024 and the year before that every key must get, worked out from
// its two site files read one by one: each period of the two years recalculated, its
// sections net of their corrections added into its quarter's slot.
std::vector<_PREDPR_KV_SUM> ExpectedTotals(const std::vector<std::string>& paths) {
  std::vector<_PREDPR_KV_SUM> expected(paths.size() / 2);
  for (size_t i = 0; i < paths.size(); ++i) {
    _PREDPR_KV_SUM& record = expected[i / 2];
    record.key = Key(static_cast<int>(i / 2));
    EnterpriseFile file;
    if (!file.ReadEnterpriseXml(paths[i].c_str(), false)) std::abort();
    for (PeriodData& period : file.OBJ.OTP_v) {
      if (period.Y != 2023 && period.Y != 2024) continue;
      RecalcPeriod(period, file.OBJ.M, file.OBJ.S);
      const int q = period.K - 1, slot = period.Y == 2023 ? q : 4 + q, section = period.Y == 2023 ? 4 + q : q;
      const double sections[5] = {period.ST.amount(1), period.PRB.amount(1), period.VD.amount(1),
                                  period.LV.amount(1), period.OT.line_sum(0, 1)};
      record.has_calc[slot] = 1;
      record.stationary[section] += sections[0];
      record.mobile[section] += sections[1];
      record.discharge[section] += sections[2];
      record.storm[section] += sections[3];
      record.waste[section] += sections[4];
      for (const double amount : sections) record.total[slot] += amount;
    }
  }
  return expected;
}

// Whether there is the expected record of every key, in order, with every total.
bool EveryKeyTotalled(const std::vector<_PREDPR_KV_SUM>& found, const std::vector<_PREDPR_KV_SUM>& expected) {
  if (found.size() != expected.size()) return false;
  for (size_t k = 0; k < found.size(); ++k) {
    const _PREDPR_KV_SUM &a = found[k], &b = expected[k];
    if (a.key != b.key) return false;
    for (int slot = 0; slot < 8; ++slot)
      if (a.has_calc[slot] != b.has_calc[slot] || !(b.total[slot] > 0) || !SameSum(a.total[slot], b.total[slot]) ||
          !SameSum(a.stationary[slot], b.stationary[slot]) || !SameSum(a.mobile[slot], b.mobile[slot]) ||
          !SameSum(a.discharge[slot], b.discharge[slot]) || !SameSum(a.storm[slot], b.storm[slot]) ||
          !SameSum(a.waste[slot], b.waste[slot]))
        return false;
  }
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
  CheckDone(state, EveryKeyTotalled(totals, ExpectedTotals(paths)), "the quarter totals of every key");
}
BENCHMARK(BM_QuarterTotalsOfEveryKey)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, Root()); }
