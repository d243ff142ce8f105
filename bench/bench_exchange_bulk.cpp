// The bulk operations of the data-exchange window over 1,000 generated enterprises of
// one site each, every figure beside a floor that calls nothing of the program:
// - the bulk lock of the four quarters of 2023 (every file rewritten), of files without
//   and with their identifiers, against a bare parse in place of each file and its text
//   written one element a line into a temporary file beside it, flushed and renamed on as
//   many threads as the program's commit, each under the file's lock file in which the
//   file is read again and found as read, the folder flushed once (goal 2);
// - the packet export of 2023's first quarter (the enterprises' names all differ),
//   against a bare parse of each enterprise's file and of its payer's file, and its
//   packet's bytes written into a new file of the export's folder, flushed and named in
//   turn, the folder flushed once (goal 3). A first export, untimed, gives those bytes and
//   the payers their files with their identifiers, which every later export finds.
// The lock's files are laid anew before each of its timings; floor and figure are taken
// in turn, kTurns times each, and the lowest time of each kept.

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "common/global_state.h"
#include "common/message_pump.h"
#include "exchange/bulk/packet_export.h"
#include "exchange/bulk/period_bulk_lock.h"
#include "model/enterprise_file.h"
#include "platform/sys/bulk_commit.h"
#include "platform/sys/file_system.h"
#include "refbooks/startup_loading.h"

#include "bench_floor.h"
#include "floor_io.h"
#include "parse_floor.h"
#include "sample_site.h"

namespace fs = std::filesystem;

namespace {

const int kEnterprises = 1000;

fs::path Root() { return BenchFolder("vorun_bench_exchange_bulk"); }

std::vector<CString>& Keys() {
  static std::vector<CString> keys;
  return keys;
}

// The data file of each key, as the file system names it.
std::vector<std::string>& DataPaths() {
  static std::vector<std::string> paths;
  return paths;
}

// The program's folders under the root, with the shipped reference books loaded as at
// start-up, and the data files of every key, unlocked; with withIds each file has its
// identifiers, as once any run has given them.
void LayBase(bool withIds = false) {
  fs::remove_all(Root() / "base");
  SetDefaultFolders((Root().string() + "/").c_str());
  _sprav_patch = VORUN_DATA "base/sprav/";
  static bool booksLoaded = false;
  if (!booksLoaded) LoadStartupBooks(StartupBookSteps());
  booksLoaded = true;
  for (const CString& folder : {_base_patch, _pl_fact_patch}) CreateFolderTree(folder);
  g_bBatchMode = 1;
  Keys().clear();
  DataPaths().clear();
  EnterpriseFile file;
  file.OBJ = SampleSite();
  for (int i = 0; i < kEnterprises; ++i) {
    file.OBJ.INN = Key(i);
    // Packets are named by the short name: equal names within a second wait for the next.
    file.OBJ.YN.Format("ООО \"Предприятие %d\"", i);
    file.OBJ.___I = 1;
    if (withIds) file.OBJ.make_IDs();
    file.path = _base_patch + file.EnterpriseFileName();
    if (!file.SaveEnterpriseFile()) std::abort();
    Keys().push_back(file.OBJ.INN);
    DataPaths().push_back(FloorPath(file.path.str()));
  }
}

// The hash of a file's bytes, by which it is found as read.
size_t FloorHash(const FloorBytes& bytes) { return std::hash<std::string_view>()(bytes.view()); }

// Parses each file in place and writes it back over itself, the saves put in place by
// one flush each on the commit's threads, each under the file's lock in which the file is
// read again and found as read, as a file the other workstations change too must be
// replaced, and one flush of the folder.
void ParseAndSaveBare() {
  std::vector<std::string> written;
  std::vector<size_t> hashes;
  FloorBytes bytes;
  std::string saved;
  for (const std::string& path : DataPaths()) {
    pugi::xml_document doc;
    if (!FloorRead(path, bytes)) std::abort();
    hashes.push_back(FloorHash(bytes));
    if (!doc.load_buffer_inplace(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8)) std::abort();
    FloorXmlText(doc, saved);
    FloorWriteBeside(path, saved);
    written.push_back(path);
  }
  // The locks are all taken before the flushes and let go after them, as the program's
  // commit holds them, so that the lock files' making and removal reach the disk with the
  // renames, not a flush each.
  FloorBytes again;
  for (size_t i = 0; i < written.size(); ++i) {
    FloorLock(written[i]);
    if (!FloorRead(written[i], again) || FloorHash(again) != hashes[i]) std::abort();
  }
  FloorPutInPlace(written, FloorPath(_base_patch.str()), BulkCommit::kFlushThreads);
  FloorUnlockAll(written, BulkCommit::kFlushThreads);
}

// The packets of one export: the bytes of each file of its folder.
std::vector<std::string> PacketBytes(const CString& folder) {
  std::vector<std::string> packets;
  for (const FindEntry& entry : FindFiles(folder + "*.xml")) {
    packets.emplace_back();
    ReadWholeFile(folder + entry.name, packets.back());
  }
  return packets;
}

// A new folder beside the data files at each call, as each export makes its own.
std::string NewFloorFolder() {
  static int made = 0;
  const std::string folder = FloorPath(_base_patch.str()) + "floor" + std::to_string(++made) + "/";
  std::filesystem::create_directories(folder);
  return folder;
}

// The payer file of each key, as the file system names it.
std::vector<std::string> PayerPaths() {
  std::vector<std::string> paths;
  for (const CString& key : Keys()) paths.push_back(FloorPath((_pl_fact_patch + key + "_fpl.xml").str()));
  return paths;
}

// Parses each enterprise's file and its payer's file bare, as a packet takes the site's
// data and the payer's, and writes one packet's bytes into a new file of a folder of its
// own, each flushed and named in turn as the export writes them, the folder flushed once
// at the end.
void ParseAndWritePackets(const std::vector<std::string>& packets, const std::vector<std::string>& payers) {
  const std::string folder = NewFloorFolder();
  std::vector<std::string> written;
  for (size_t i = 0; i < Keys().size(); ++i) {
    BareParse(DataPaths()[i]);
    BareParse(payers[i]);
    written.push_back(folder + Keys()[i].GetString() + ".xml");
    FloorWriteBeside(written.back(), packets[i % packets.size()]);
  }
  FloorPutInPlace(written, folder, 1);
}

void BulkLock(benchmark::State& state, bool withIds) {
  for (auto _ : state) {
    double floor = 1e9, figure = 1e9;
    for (int turn = 0; turn < kTurns; ++turn) {
      LayBase(withIds);
      floor = std::min(floor, Seconds(ParseAndSaveBare));
      BulkProgress progress;
      figure = std::min(figure, Seconds([&] { LockPeriods(Keys(), {2023, 1, 2023, 4}, 1, progress); }));
    }
    ReportAgainstFloor(state, floor, figure, 2);
  }
}

void BM_BulkLock(benchmark::State& state) { BulkLock(state, false); }
void BM_BulkLockOfFilesWithIds(benchmark::State& state) { BulkLock(state, true); }

void BM_PacketExport(benchmark::State& state) {
  LayBase();
  BulkProgress progress;
  const std::vector<std::string> packets = PacketBytes(ExportPackets("", 2023, 1, progress).folder);
  if (packets.size() != Keys().size()) std::abort();
  const std::vector<std::string> payers = PayerPaths();
  for (auto _ : state) {
    const auto [floor, figure] = FloorAndFigure([&] { ParseAndWritePackets(packets, payers); },
                                                [&] { ExportPackets("", 2023, 1, progress); });
    ReportAgainstFloor(state, floor, figure, 3);
  }
}

}  // namespace

BENCHMARK(BM_BulkLock)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BulkLockOfFilesWithIds)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PacketExport)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, Root()); }
