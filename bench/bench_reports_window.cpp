// The reports window and the zero-accruals summary over generated bases: the count of
// entered reports over 10,000 data files, and "Нулевые расчеты" over 2,000 keys, each with
// a payer file and two site files, each against a bare pugixml parse of the files it reads
// on the walk's threads in the same run (at most 3x). After the turns the last call must
// have found every site's report of March and every key's quarter without a charge.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "bench_floor.h"
#include "floor_io.h"
#include "parse_floor.h"
#include "platform/sys/io_threads.h"
#include "common/bulk_progress.h"
#include "common/global_state.h"
#include "payments/c_org.h"
#include "platform/sys/file_system.h"
#include "refbooks/startup_loading.h"
#include "reports/group_processing/entered_reports.h"
#include "reports/group_processing/group_job.h"
#include "reports/group_processing/zero_accruals.h"

namespace fs = std::filesystem;

namespace {

fs::path Root() { return BenchFolder("vorun_bench_reports_window"); }

// One site's text: the quarters of 2023 and 2024, entered by user 7 (the first quarter
// of 2024 in March 2024, the others in 2023), each with a stationary row, a declared sum
// and two errors; the second quarter of 2024 with nothing emitted.
std::string SiteText(const CString& key, int site) {
  std::string text = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<VORUN V=\"5.02.36\">\n<OBJ INN=\"";
  text += key.GetString();
  text += "\" N=\"Площадка " + std::to_string(site) + "\" YN=\"ООО Площадка\" S=\"52\" M=\"22701000001\">\n";
  for (int year = 2023; year <= 2024; ++year)
    for (int quarter = 1; quarter <= 4; ++quarter) {
      const bool zero = year == 2024 && quarter == 2;
      const std::string entered = year == 2024 && quarter == 1 ? "15.03.2024" : "15.0" + std::to_string(quarter) + ".2023";
      text += "<OTP Y=\"" + std::to_string(year) + "\" K=\"" + std::to_string(quarter) +
              "\" N=\"0\"><PARAM UID=\"7\" LD=\"" + entered + "\" SI=\"120\"><ERR N=\"Ошибка КБК\" I=\"3\"/><ERR N=\"Ошибка ОКТМО\" I=\"4\"/></PARAM>"
              "<ST><E C=\"301\" M=\"" + (zero ? "0" : "1.5") + "\" /><E C=\"330\" M=\"" + (zero ? "0" : "0.2") +
              "\" /></ST></OTP>\n";
    }
  return text + "</OBJ>\n</VORUN>\n";
}

// The data files of `keys` keys, `sites` each, and with payers their payment files with
// a payment a quarter; the paths of every file made.
std::vector<std::string> MakeBase(const char* name, int keys, int sites, bool payers) {
  SetDefaultFolders(((Root() / name).string() + "/").c_str());
  _sprav_patch = VORUN_DATA "base/sprav/";
  CreateFolderTree(_base_patch);
  CreateFolderTree(_pl_fact_patch);
  const std::string folder = FloorPath(_base_patch.str());
  std::vector<std::string> paths;
  for (int k = 0; k < keys; ++k) {
    const CString key = Key(k);
    for (int s = 1; s <= sites; ++s) {
      CString file;
      file.Format("%s_%.4d.xml", key.GetString(), s);
      paths.push_back(folder + file.GetString());
      std::ofstream(paths.back(), std::ios::binary) << SiteText(key, s);
    }
    if (!payers) continue;
    C_org org;
    org.INN = key;
    org.N = "ООО Плательщик";
    for (int16_t q = 1; q <= 4; ++q) {
      PaymentRecord p;
      p.KB = "04811201010016000120";
      p.DP = 500;
      p.YR = 2024;
      p.KV = q;
      p.M = "22701000000";
      p.T = CTime(2024, 3 * q, 1, 0, 0, 0);
      p.PN = q;
      org.payments.push_back(p);
    }
    // A payer file that did not save would leave the figure without its payments.
    if (!org.Save()) {
      std::fprintf(stderr, "could not save %s\n", org.GetFileName().GetString());
      std::exit(1);
    }
    paths.push_back(FloorPath(org.GetFileName().str()));
  }
  return paths;
}

void BM_CountOfEnteredReports(benchmark::State& state) {
  static const std::vector<std::string> paths = MakeBase("count", 5000, 2, false);
  // The periods counted are recalculated, with the books the program loads at start-up.
  LoadStartupBooks(StartupBookSteps());
  EnteredReportsFilter filter;
  filter.date_from = CTime(2024, 3, 1, 0, 0, 0);
  filter.date_to = CTime(2024, 3, 31, 0, 0, 0);
  filter.inspector = 7;
  std::vector<ReportPeriodEntry> entries;
  std::vector<CString> unread;
  for (auto _ : state) {
    BulkProgress progress;
    const auto [floor, figure] = FloorAndFigure([&] { ThreadedBareParse(paths); },
                                                [&] { CollectEnteredReports(filter, progress, entries, unread); },
                                                [&] {
                                                  entries.clear();
                                                  unread.clear();
                                                });
    ReportAgainstFloor(state, floor, figure, 3);
  }
  // The first quarter of 2024 of every site was entered in March.
  CheckDone(state, entries.size() == paths.size() && unread.empty(), "every site's report entered in March");
}
BENCHMARK(BM_CountOfEnteredReports)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

void BM_ZeroAccrualsOfEveryKey(benchmark::State& state) {
  static const std::vector<std::string> paths = MakeBase("zero", 2000, 2, true);
  LoadStartupBooks(StartupBookSteps());
  std::vector<CString> keys;
  for (int k = 0; k < 2000; ++k) keys.push_back(Key(k));
  std::vector<ZeroAccrualPayer> kept;
  for (auto _ : state) {
    uint8_t running = 0;
    BulkProgress progress;
    GroupJob job(running, progress, "Сбор данных", 7);
    const auto [floor, figure] = FloorAndFigure([&] { ThreadedBareParse(paths); },
                                                [&] { CollectZeroAccruals(keys, 2024, job, kept); },
                                                [&] { kept.clear(); });
    ReportAgainstFloor(state, floor, figure, 3);
  }
  // Every key's second quarter of 2024 charged nothing.
  CheckDone(state, kept.size() == keys.size(), "every key's quarter without a charge");
}
BENCHMARK(BM_ZeroAccrualsOfEveryKey)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, Root()); }
