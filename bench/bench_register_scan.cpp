// The enterprise register's scan of a data folder of 20,000 generated files against its
// floor: a bare listing (readdir), then five threads, as many as the scan's, over its
// fifths each read a file's header as the least any reader must (its first 2 KB, the
// attributes of its OBJ start tag taken out) and keep its fields. Two folders: files as a regional base holds them (the
// golden fixture with 1 to 53 periods), and files of their header alone. Goal: within
// 1.5x of the floor. Floor and figure are taken kTurns times each, in turn, and the
// lowest time of each kept; the register of the last scan must list every file's key.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "common/global_state.h"
#include "common/message_pump.h"
#include "model/enterprise_file.h"
#include "model/enterprise_register.h"
#include "platform/sys/file_system.h"

#include "bench_floor.h"
#include "floor_header.h"
#include "floor_io.h"
#include "generated_base.h"

namespace fs = std::filesystem;

namespace {

const int kFiles = 20000;
const int kMostPeriods = 53;

fs::path Root() { return BenchFolder("vorun_bench_register_scan"); }
std::string Folder(const char* name) { return (Root() / name).string() + "/"; }

// The file of each period count, keyed 999999999999: the golden record's periods again
// under other years and quarters.
std::vector<std::string> FileTexts(bool headerOnly) {
  EnterpriseFile golden;
  if (!golden.ReadEnterpriseXml(VORUN_FIXTURES "model/enterprise_golden_0003.xml", false)) std::abort();
  const std::vector<PeriodData> periods = golden.OBJ.OTP_v;
  std::vector<std::string> texts;
  for (int n = headerOnly ? 0 : 1; n <= (headerOnly ? 0 : kMostPeriods); ++n) {
    EnterpriseFile file = golden;
    file.OBJ.INN = "999999999999";
    file.OBJ.INV.clear();
    file.OBJ.INV_OTH.clear();
    file.OBJ.LIVN.clear();
    file.OBJ.OTP_v = GeneratedPeriods(periods, n);
    file.path = (Root().string() + "/999999999999_0001.xml").c_str();
    std::remove(file.path.GetString());  // each text is saved as a new file
    if (!file.SaveEnterpriseFile()) std::abort();
    std::ifstream in(file.path.GetString(), std::ios::binary);
    texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return texts;
}

void MakeFolder(const char* name, bool headerOnly) {
  fs::create_directories(Folder(name));
  const std::vector<std::string> texts = FileTexts(headerOnly);
  for (int i = 0; i < kFiles; ++i) {
    std::string text = texts[i % texts.size()];
    text.replace(text.find("999999999999"), 12, Key(i).GetString());
    std::ofstream(Folder(name) + Key(i).GetString() + "_0001.xml", std::ios::binary) << text;
  }
}

void PrepareFolders() {
  static bool made = false;
  if (made) return;
  made = true;
  fs::remove_all(Root());
  fs::create_directories(Root());
  g_VersionText = "5.02.36";
  _base_patch = (Root().string() + "/").c_str();
  MakeFolder("base", false);
  MakeFolder("headers", true);
}

// The floor: the folder's names by readdir, then each of five threads, over a fifth of
// the list, reads the header of its range's files (FloorReadHeader), each file's fields
// kept as the register keeps a record.
void HeaderScan(const std::string& folder, std::vector<std::vector<FloorHeaderField>>& records) {
  std::vector<std::string> names;
  for (const std::string& name : FolderNames(folder))
    if (name.size() == 21 && name.ends_with(".xml")) names.push_back(name);
  records.resize(names.size());
  const size_t fifth = names.size() / 5;
  std::vector<std::thread> workers;
  for (size_t k = 0; k < 5; ++k) {
    workers.emplace_back([&, k] {
      FloorBytes bytes;
      for (size_t i = k * fifth; i < (k == 4 ? names.size() : (k + 1) * fifth); ++i) {
        if (!FloorReadHeader(folder + names[i], bytes, records[i])) std::abort();
        // The names are views into the bytes of this read: the record keeps their texts.
        for (FloorHeaderField& field : records[i]) field.name = {};
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
}

// Whether the register lists site 1 of every generated key, once.
bool EveryKeyRegistered() {
  std::vector<std::string> keys;
  for (const EnterpriseData& entry : g_EnterpriseRegister) {
    if (entry.___I != 1) return false;
    keys.push_back(entry.INN.str());
  }
  if (keys.size() != static_cast<size_t>(kFiles)) return false;
  std::sort(keys.begin(), keys.end());
  for (int i = 0; i < kFiles; ++i)
    if (keys[static_cast<size_t>(i)] != FloorKey(i)) return false;
  return true;
}

void ScanAgainstFloor(benchmark::State& state, const char* name) {
  PrepareFolders();
  const CString folder = Folder(name).c_str();
  std::vector<std::vector<FloorHeaderField>> records, retired;
  for (auto _ : state) {
    _base_patch = folder;
    auto [floor, figure] = FloorAndFigure(
        [&] {
          std::vector<std::vector<FloorHeaderField>> made;
          HeaderScan(Folder(name), made);
          ReplaceResult(records, made, retired);
        },
        [] { ScanEnterpriseRegister({}); },
        [&] {
          retired = {};
          g_EnterpriseRegister.clear();
        });
    ReportAgainstFloor(state, floor, figure, 1.5);
  }
  CheckDone(state, EveryKeyRegistered() && records.size() == static_cast<size_t>(kFiles),
            "every file's key in the register");
}

void BM_ScanBase(benchmark::State& state) { ScanAgainstFloor(state, "base"); }
void BM_ScanHeaderFiles(benchmark::State& state) { ScanAgainstFloor(state, "headers"); }

}  // namespace

BENCHMARK(BM_ScanBase)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanHeaderFiles)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, Root()); }
