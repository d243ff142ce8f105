// The data folder of a regional base as the register, reports, exchange and group
// processing meet it: 20,000 enterprise data files made with SaveEnterpriseFile from the
// golden fixture, 1 to 53 periods each, generated for the run into a temporary folder.
// Each figure stands beside its floor, measured in the same run:
// - a full load against a bare pugixml parse of the same files (at most 5x);
// - a header-only load against the least a header's read must do: its first bytes read
//   and the attributes of its OBJ start tag taken out (at most 1.5x);
// - the recalculation of every period, per row, against the least a recalculation of a
//   row must do: its rate found by its code, its mass split at its limit and each part
//   charged, rounded to kopecks and added up (goal 1, kept from the time it was a budget
//   of 1 us a row);
// - LoadEnterpriseFiles of 200 keys in the folder of 20,000 files against the folder
//   listed once, each key's files found among the sorted names and parsed bare (at most
//   5x, as a full load);
// - the save of a new file in the folder of 20,000 files against the least such a save
//   must do (at most 1.5x).
// Floor and figure are taken kTurns times each (the save, of a millisecond or two,
// kSaveTurns times), in turn, and the lowest time of each kept. After the turns what the
// last timed call made is checked: each file read with its key and periods, every row of
// every period as its row rules give it beside the timing and each section total their
// sum, the new file saved whole.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "calc/discharge_calc.h"
#include "calc/mobile_calc.h"
#include "calc/period_coefficients.h"
#include "calc/period_recalc.h"
#include "calc/stationary_calc.h"
#include "calc/waste_calc.h"
#include "common/global_state.h"
#include "common/message_pump.h"
#include "model/enterprise_file.h"
#include "platform/sys/file_system.h"
#include "refbooks/air_pollutants.h"
#include "refbooks/fuels.h"
#include "refbooks/startup_loading.h"
#include "refbooks/waste_catalog.h"
#include "refbooks/water_pollutants.h"

#include "bench_floor.h"
#include "floor_header.h"
#include "generated_base.h"

namespace fs = std::filesystem;

namespace {

const int kFiles = 20000;
const int kLoadedKeys = 1000;   // the keys LoadEnterpriseFiles is timed over, every kKeyStep-th
const int kFullLoadStep = 10;  // full loads take every tenth file
const int kRecalcFiles = 500;
const int kKeyStep = 5;
// The turns of a new file's save: its two flushes wait on a disk that other programs
// share, so that the lowest of a few is still one of a busy moment.
const int kSaveTurns = 300;

fs::path Root() { return BenchFolder("vorun_bench_data_base"); }
std::string LargeFolder() { return (Root() / "large").string() + "/"; }

void Report(benchmark::State& state, double floorSeconds, double figureSeconds, double count, double goal) {
  state.SetIterationTime(figureSeconds);
  state.counters["floor_us"] = floorSeconds / count * 1e6;
  state.counters["figure_us"] = figureSeconds / count * 1e6;
  state.counters["ratio"] = figureSeconds / floorSeconds;
  state.counters["goal"] = goal;
}

struct Base {
  GeneratedTexts generated;
  std::vector<std::string> paths;  // of the large folder
};

const Base& TheBase() {
  static Base base;
  if (!base.paths.empty()) return base;
  fs::remove_all(Root());
  fs::create_directories(LargeFolder());
  base.generated = MakeGeneratedTexts(Root().string() + "/");
  for (int i = 0; i < kFiles; ++i) {
    const std::string text = GeneratedText(base.generated, i);
    base.paths.push_back(LargeFolder() + GeneratedFileName(i));
    std::ofstream(base.paths.back(), std::ios::binary) << text;
  }
  return base;
}

// The periods of the i-th generated file.
size_t PeriodsOf(int i) { return static_cast<size_t>(i % kGeneratedMostPeriods + 1); }

// What the reads of a turn gave, kept beside them while each file read is let go as
// before: of each its key and its count of periods. Emptied before each turn, untimed.
struct ReadFiles {
  std::vector<CString> keys;
  std::vector<size_t> periods;

  void Clear(size_t count) {
    keys.assign(count, CString());
    periods.assign(count, 0);
  }
  void Keep(size_t k, EnterpriseData& read) {
    keys[k].str().swap(read.INN.str());
    periods[k] = read.OTP_v.size();
  }
  // Whether they are the generated files from the first, every step-th, each with its
  // key and its periods, or none for a header.
  bool AsGenerated(int step, bool full) const {
    for (size_t k = 0; k < keys.size(); ++k) {
      const int i = static_cast<int>(k) * step;
      if (keys[k] != Key(i) || periods[k] != (full ? PeriodsOf(i) : 0)) return false;
    }
    return !keys.empty();
  }
};

void BM_FullLoad(benchmark::State& state) {
  const Base& base = TheBase();
  ReadFiles read;
  for (auto _ : state) {
    auto [floor, figure] = FloorAndFigure(
        [&] {
          for (int i = 0; i < kFiles; i += kFullLoadStep) BareParse(base.paths[i]);
        },
        [&] {
          for (int i = 0; i < kFiles; i += kFullLoadStep) {
            EnterpriseFile file;
            benchmark::DoNotOptimize(file.ReadEnterpriseXml(base.paths[i].c_str(), false));
            read.Keep(i / kFullLoadStep, file.OBJ);
          }
        },
        [&] { read.Clear(kFiles / kFullLoadStep); });
    Report(state, floor, figure, kFiles / kFullLoadStep, 5);
  }
  CheckDone(state, read.AsGenerated(kFullLoadStep, true), "every tenth file read in full");
}

void BM_HeaderLoad(benchmark::State& state) {
  const Base& base = TheBase();
  ReadFiles read;
  std::vector<std::string> floorKeys(kFiles);
  for (auto _ : state) {
    auto [floor, figure] = FloorAndFigure(
        [&] {
          FloorBytes bytes;
          std::vector<FloorHeaderField> fields;
          for (int i = 0; i < kFiles; ++i) {
            if (!FloorReadHeader(base.paths[i], bytes, fields)) std::abort();
            floorKeys[static_cast<size_t>(i)] = FloorHeaderValue(fields, "INN");
          }
        },
        [&] {
          for (int i = 0; i < kFiles; ++i) {
            EnterpriseFile file;
            benchmark::DoNotOptimize(file.ReadEnterpriseXml(base.paths[i].c_str(), true));
            read.Keep(i, file.OBJ);
          }
        },
        [&] { read.Clear(kFiles); });
    Report(state, floor, figure, kFiles, 1.5);
  }
  CheckDone(state, read.AsGenerated(1, false) && floorKeys.back() == FloorKey(kFiles - 1), "every file's header");
}

// The least a recalculation of a period's rows must do: each row's rate found by its code
// in a table of the books' rates made once (air and water pollutants, fuels, waste
// classes), its mass split at its permit's limit, the part within charged at the rate and
// the part over it at 25 times the rate, each rounded to kopecks, added into the total.
class RecalcFloor {
 public:
  RecalcFloor() {
    for (const PollutantRef& p : vozduh_v) air_.emplace(p.cod, p.p_18pdv);
    for (const WaterPollutantRef& p : voda_v) water_.emplace(p.ind, p.p_18pdv);
    for (const FuelRef& f : topl_v) fuel_.emplace(f.ind, f.norm_pl);
    for (const _FKKO_P& rate : FKKO_SPR.othod_p_v) waste_.emplace(rate.ind, rate.n_18pl);
  }
  double Charged(const std::vector<EnterpriseFile>& files) const {
    double total = 0;
    for (const EnterpriseFile& file : files)
      for (const PeriodData& period : file.OBJ.OTP_v) {
        for (const auto& row : period.ST.rows) total += Charge(air_, row.C, row.M, row.P);
        for (const auto& row : period.VD.rows) total += Charge(water_, row.C, row.M, row.P);
        for (const auto& row : period.LV.rows) total += Charge(water_, row.C, row.M, row.P);
        for (const auto& row : period.PRB.rows) total += Charge(fuel_, row.C, row.M, row.M);
        for (const auto& row : period.OT.rows) total += Charge(waste_, row.O, row.S_Z, row.LR);
      }
    return total;
  }

 private:
  using Rates = std::unordered_map<int32_t, double>;
  static double Kopecks(double amount) { return std::round(amount * 100) / 100; }
  static double Charge(const Rates& rates, int32_t code, double mass, double limit) {
    const auto found = rates.find(code);
    if (found == rates.end()) return 0;
    const double within = std::min(mass, std::max(limit, 0.0));
    return Kopecks(within * found->second) + Kopecks((mass - within) * found->second * 25);
  }
  Rates air_, water_, fuel_, waste_;
};

// What a recalculation must leave in a period, worked out without RecalcPeriod, its
// section drivers or its sums: the coefficients settled, each row of each section
// calculated in turn by its row rule, the totals added up here.
PeriodData ReferenceRecalc(PeriodData period, const CString& M, int S) {
  CheckPeriodCoefficients(period);
  for (size_t i = 0; i < period.PRB.rows.size(); ++i) CalcMobileSourceRow(period, static_cast<int>(i));
  for (size_t i = 0; i < period.ST.rows.size(); ++i) CalcStationaryRow(period, static_cast<int>(i));
  for (size_t i = 0; i < period.VD.rows.size(); ++i) CalcDischargeRow(period, period.VD, 0, static_cast<int>(i));
  for (size_t i = 0; i < period.LV.rows.size(); ++i) CalcDischargeRow(period, period.LV, 1, static_cast<int>(i));
  for (size_t i = 0; i < period.OT.rows.size(); ++i) CalcWasteRow(period, M, S, static_cast<int>(i));
  return period;
}

// Whether a row's results are the reference row's.
bool SameRow(const StationaryEmissionRow& a, const StationaryEmissionRow& b) {
  return a.pay_norm == b.pay_norm && a.pay_temp == b.pay_temp && a.pay_over == b.pay_over &&
         a.mass_norm == b.mass_norm && a.mass_temp == b.mass_temp && a.mass_over == b.mass_over &&
         a.pay_nopermit == b.pay_nopermit && a.ref_name == b.ref_name;
}
bool SameRow(const DischargeRow& a, const DischargeRow& b) {
  return a.pay_norm == b.pay_norm && a.pay_temp == b.pay_temp && a.pay_over == b.pay_over &&
         a.mass_norm == b.mass_norm && a.mass_temp == b.mass_temp && a.mass_over == b.mass_over &&
         a.pay_nopermit == b.pay_nopermit && a.ref_name == b.ref_name;
}
bool SameRow(const MobileSourceRow& a, const MobileSourceRow& b) {
  return a.amount == b.amount && a._N == b._N && a._Y == b._Y && a.fuel_name == b.fuel_name;
}
bool SameRow(const WasteRow& a, const WasteRow& b) {
  return a.pay_lim1 == b.pay_lim1 && a.pay_lim2 == b.pay_lim2 && a.pay_over == b.pay_over &&
         a.mass_lim1 == b.mass_lim1 && a.mass_lim2 == b.mass_lim2 && a.mass_over == b.mass_over &&
         a.fkko_name == b.fkko_name;
}
template <typename Row>
bool SameRows(const std::vector<Row>& a, const std::vector<Row>& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](const Row& x, const Row& y) { return SameRow(x, y); });
}

// Whether a block's totals are the sums of the reference rows' payments.
template <typename Block>
bool SummedLikeRows(const Block& block, const Block& reference) {
  double norm = 0, temp = 0, over = 0;
  for (const auto& row : reference.rows) {
    norm += row.pay_norm;
    temp += row.pay_temp;
    over += row.pay_over;
  }
  return SameSum(block.SL, norm) && SameSum(block.SV, temp) && SameSum(block.SS, over);
}
bool DischargeSummed(const DischargeBlock& block, const DischargeBlock& reference) {
  double corrections = 0;
  for (const DischargeRow& row : reference.rows) corrections += row.KOR;
  return SummedLikeRows(block, reference) && SameSum(block.kor_total, corrections);
}
bool WasteSummed(const WasteBlock& block, const WasteBlock& reference) {
  double within[2] = {}, over[2] = {};
  for (const WasteRow& row : reference.rows) {
    within[row.O >= 8] += row.pay_lim1 + row.pay_lim2;
    over[row.O >= 8] += row.pay_over;
  }
  return SameSum(block.sum_a, within[0]) && SameSum(block.sum_b, over[0]) && SameSum(block.sum_d, within[1]) &&
         SameSum(block.sum_e, over[1]) && block.sum_c == 0 && block.sum_f == 0;
}

// Whether a recalculated period holds what its reference does: the coefficients, every
// row's results and every section's totals.
bool RecalculatedAsReference(const PeriodData& timed, const PeriodData& reference) {
  double mobile = 0;
  for (const MobileSourceRow& row : reference.PRB.rows) mobile += row.amount;
  return timed.k_air == reference.k_air && timed.k_water == reference.k_water &&
         timed.k_waste == reference.k_waste && SameRows(timed.PRB.rows, reference.PRB.rows) &&
         SameRows(timed.ST.rows, reference.ST.rows) && SameRows(timed.VD.rows, reference.VD.rows) &&
         SameRows(timed.LV.rows, reference.LV.rows) && SameRows(timed.OT.rows, reference.OT.rows) &&
         SameSum(timed.PRB.S, mobile) && SummedLikeRows(timed.ST, reference.ST) &&
         DischargeSummed(timed.VD, reference.VD) && DischargeSummed(timed.LV, reference.LV) &&
         WasteSummed(timed.OT, reference.OT);
}

// Whether every period of the files is recalculated as its reference from the files as
// read, with something charged in every quarter and whole year.
bool EveryPeriodRecalculated(const std::vector<EnterpriseFile>& files, const std::vector<EnterpriseFile>& read) {
  double charged[6] = {};
  for (size_t f = 0; f < files.size(); ++f) {
    const EnterpriseData& site = read[f].OBJ;
    if (files[f].OBJ.OTP_v.size() != site.OTP_v.size()) return false;
    for (size_t p = 0; p < site.OTP_v.size(); ++p) {
      const PeriodData reference = ReferenceRecalc(site.OTP_v[p], site.M, site.S);
      if (!RecalculatedAsReference(files[f].OBJ.OTP_v[p], reference)) return false;
      charged[reference.K] += reference.ST.amount(0) + reference.VD.amount(0) + reference.OT.line_sum(0, 0);
    }
  }
  return std::all_of(charged + 1, charged + 6, [](double sum) { return sum > 0; });
}

void BM_RecalcPerRow(benchmark::State& state) {
  const Base& base = TheBase();
  _sprav_patch = VORUN_DATA "base/sprav/";
  LoadStartupBooks(StartupBookSteps());
  std::vector<EnterpriseFile> read(kRecalcFiles);
  double rows = 0;
  for (int i = 0; i < kRecalcFiles; ++i) {
    read[i].ReadEnterpriseXml(base.paths[i].c_str(), false);
    for (const PeriodData& p : read[i].OBJ.OTP_v)
      rows += p.ST.rows.size() + p.PRB.rows.size() + p.VD.rows.size() + p.LV.rows.size() + p.OT.rows.size();
  }
  std::vector<EnterpriseFile> files;
  const auto recalc = [&] {
    for (EnterpriseFile& file : files)
      for (PeriodData& period : file.OBJ.OTP_v) RecalcPeriod(period, file.OBJ.M, file.OBJ.S);
  };
  const RecalcFloor least;
  for (auto _ : state) {
    // Each turn recalculates the files as read.
    const auto [floor, figure] = FloorAndFigure([&] { benchmark::DoNotOptimize(least.Charged(read)); }, recalc,
                                                [&] { files = read; });
    Report(state, floor, figure, rows, 1);
  }
  CheckDone(state, EveryPeriodRecalculated(files, read), "every row of every period recalculated");
}

// LoadEnterpriseFiles of the keys, each of which has one file; what it gave is kept.
void LoadKeys(ReadFiles& read) {
  _base_patch = LargeFolder().c_str();
  for (int i = 0; i < kLoadedKeys; i += kKeyStep) {
    std::vector<EnterpriseFile> sites;
    if (LoadEnterpriseFiles(Key(i), sites) == 1) read.Keep(i / kKeyStep, sites[0].OBJ);
  }
}

// The least work of it: the folder listed once, as a reader of many keys may keep its
// listing, each key's files found among the sorted names by their start and each read
// and parsed bare, as the full load's floor parses.
void LoadKeysBare() {
  const std::string folder = LargeFolder();
  const std::vector<std::string> names = ListedNames(folder);
  for (int i = 0; i < kLoadedKeys; i += kKeyStep) {
    const std::vector<std::string> files = NamesStartingWith(names, FloorKey(i) + "_");
    if (files.size() != 1) std::abort();
    for (const std::string& name : files) BareParse(folder + name);
  }
}

void BM_LoadEnterpriseFiles(benchmark::State& state) {
  TheBase();
  ReadFiles read;
  for (auto _ : state) {
    auto [floor, figure] = FloorAndFigure(LoadKeysBare, [&] { LoadKeys(read); },
                                          [&] { read.Clear(kLoadedKeys / kKeyStep); });
    Report(state, floor, figure, kLoadedKeys / kKeyStep, 5);
  }
  CheckDone(state, read.AsGenerated(kKeyStep, true), "each key's one file with its periods");
}

// The least a new site's save must do in its folder: the lock beside the file made
// exclusively with its holder's name, the document's text made, the file made new whole
// (FloorPutNew), the lock removed.
void BareNewFileSave(const pugi::xml_document& doc, const std::string& folder, const std::string& path,
                     std::string& text) {
  FloorLock(path);
  FloorXmlText(doc, text);
  FloorPutNew(path, text, folder);
  FloorUnlock(path);
}

// The floor's own folder of the large folder's 20,000 files (links to them), so that its
// files change nothing of the folder the program keeps its listing of.
std::string FloorFolder() {
  static const std::string folder = [] {
    const std::string made = (Root() / "large_floor").string() + "/";
    fs::create_directories(made);
    for (int i = 0; i < kFiles; ++i)
      if (link((LargeFolder() + GeneratedFileName(i)).c_str(), (made + GeneratedFileName(i)).c_str()) != 0)
        std::abort();
    return made;
  }();
  return folder;
}

// The file system of the folders with nothing left to write: a timed save then waits on
// no flush of what the turn before left (the removed files, a lock's removal).
void Settle() {
  const int dir = open(LargeFolder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0 || syncfs(dir) != 0) std::abort();
  close(dir);
}

// Saves of a new site of an enterprise in the folder of 20,000 files, each against the
// least such a save must do in a folder of as many; both files removed after each turn.
// Floor and figure are taken in turn, each on a settled file system.
void BM_NewFileSave(benchmark::State& state) {
  const Base& base = TheBase();
  const std::string floorFolder = FloorFolder();
  EnterpriseFile site;
  site.ReadEnterpriseXml(base.paths[0].c_str(), false);
  pugi::xml_document doc;
  FloorBytes bytes;
  FloorParse(base.paths[0], bytes, doc);
  std::string text;
  _base_patch = LargeFolder().c_str();
  for (auto _ : state) {
    double floor = 1e9, figure = 1e9;
    for (int turn = 0; turn < kSaveTurns; ++turn) {
      const CString key = Key(turn % kLoadedKeys);
      const std::string name = std::string(key.GetString()) + "_0002.xml";
      Settle();
      floor = std::min(floor, Seconds([&] { BareNewFileSave(doc, floorFolder, floorFolder + name, text); }));
      site.OBJ.INN = key;
      site.OBJ.stamp = FileStamp();
      site.path = _base_patch + name.c_str();
      Settle();
      bool saved = false;
      figure = std::min(figure, Seconds([&] { saved = site.SaveEnterpriseFile(); }));
      // The last save's file, read back, is the site saved.
      if (turn == kSaveTurns - 1) {
        EnterpriseFile read;
        CheckDone(state, saved && read.ReadEnterpriseXml(site.path, false) && read.OBJ.INN == key &&
                             read.OBJ.OTP_v.size() == site.OBJ.OTP_v.size(),
                  "the new site's file, whole");
      }
      if (unlink((floorFolder + name).c_str()) != 0 || (saved && !DeleteFileAt(site.path))) std::abort();
    }
    Report(state, floor, figure, 1, 1.5);
  }
}

}  // namespace

BENCHMARK(BM_FullLoad)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeaderLoad)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalcPerRow)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadEnterpriseFiles)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewFileSave)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, Root()); }
