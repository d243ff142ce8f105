// The import of an own exchange file of 2,000 enterprises, every section filled, read
// quietly into an exchange data set, against its floor in the same run: a bare parse of
// the same file (goal 4). Floor and figure are taken kTurns times each, in turn, and the
// lowest time of each kept; the last import must hold every enterprise with its periods,
// rows and masses.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include "common/global_state.h"
#include "exchange/engine/vorun_xml_export.h"

#include "bench_floor.h"
#include "floor_io.h"
#include "parse_floor.h"
#include "sample_site.h"
#include "site_figures.h"

namespace fs = std::filesystem;

namespace {

const int kEnterprises = 2000;

fs::path ImportFolder() { return BenchFolder("vorun_bench_exchange_import"); }

// The sample site with mobile sources and storm water too.
EnterpriseData FullSite() {
  EnterpriseData site = SampleSite();
  site.ID_EO = "eo";
  site.ID_WO = "wo";
  site.ID_WSO = "wso";
  for (PeriodData& period : site.OTP_v) {
    for (int i = 0; i < 5; ++i) {
      MobileSourceRow fuel;
      fuel.C = 1;
      fuel.M = 2.5 * i;
      period.PRB.rows.push_back(fuel);
      DischargeRow storm;
      storm.C = 2;
      storm.M = 0.5;
      period.LV.rows.push_back(storm);
    }
  }
  return site;
}

// The exchange file, written once for the whole run.
const CString& ExchangeFile() {
  static CString path;
  if (!path.IsEmpty()) return path;
  const fs::path folder = ImportFolder();
  fs::remove_all(folder);
  fs::create_directories(folder);
  _base_patch = (folder.string() + "/").c_str();
  // The import completes the codes of each enterprise through the shipped directory.
  _sprav_patch = VORUN_DATA "base/sprav/";
  g_VersionText = "5.02.36";
  _VORUN_XML_EXPORT set;
  set.expOBJ_all = 1;
  _ZERA_ITEM item;
  item.OBJ = FullSite();
  for (int i = 0; i < kEnterprises; ++i) {
    item.OBJ.INN.Format("%012d", 100000 + i);
    item.OBJ.___I = 1;
    set.zERA_v.push_back(item);
  }
  set._export("bench", true);
  path = _base_patch + "Xml_rep\\bench.xml";
  return path;
}

void BM_ImportQuiet(benchmark::State& state) {
  const CString& path = ExchangeFile();
  const std::string native = FloorPath(path.str());
  // The set outlives the import, as the bulk import keeps it for its merge into the base:
  // a turn's set is let go outside the timing, before the next import.
  std::optional<_VORUN_XML_EXPORT> set;
  for (auto _ : state) {
    const auto [floor, figure] = FloorAndFigure(
        [&] { BareParse(native); },
        [&] {
          set.emplace();
          set->_import(path, 1, 1, 1, 1, true);
        },
        [&] { set.reset(); });
    ReportAgainstFloor(state, floor, figure, 4);
  }
  CheckDone(state, set && set->zERA_v.size() == kEnterprises &&
                       FiguresOfFiles(set->zERA_v).Same(FiguresOf(FullSite()).Times(kEnterprises)),
            "the enterprises of the file, their periods, rows and masses");
}

}  // namespace

BENCHMARK(BM_ImportQuiet)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, ImportFolder()); }
