// The bulk operations of the data-exchange window over 1,000 generated enterprises of
// one site each, every figure beside a floor that calls nothing of the program:
// - the bulk lock of the four quarters of 2023 (every file rewritten), of files without
//   and with their identifiers, against the least a change of every file of the base
//   must do with the threads the program may use: on the walk's threads each file's lock
//   file taken, the file read once in it and parsed in place, and its text written one
//   element a line into a temporary file beside it; then the files flushed and renamed on
//   as many threads as the program's commit, the folder flushed once and the locks let go
//   (goal 2);
// - the packet export of 2023's first quarter (the enterprises' names all differ),
//   against a bare parse on the walk's threads of each enterprise's file and of its
//   payer's file, and its
//   packet's bytes written into a new file of the export's folder, the packets flushed
//   together on as many threads as a commit and each named where no file is, the folder
//   flushed once (goal 3). A first export, untimed, gives those bytes and the payers their
//   files with their identifiers, which every later export finds.
// The lock's files are laid anew before each of its timings; floor and figure are taken
// in turn, kTurns times each, and the lowest time of each kept. After the turns what the
// last timed call left is checked: every period of 2023 locked in every file, or every
// enterprise's packet in the export's folder.

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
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

// The least a change of every data file must do, with the threads the program may use:
// on the walk's threads each file's lock taken first (FloorLock), then the file read in
// it, once, parsed in place and its text written one element a line into a temporary file
// beside it; the saves put in place by one flush each on the commit's threads, one flush of
// the folder, and the locks let go after them, as the program's commit holds them.
void LockAndSaveBare() {
  const std::vector<std::string>& paths = DataPaths();
  FloorOnThreads(
      paths.size(),
      [&](size_t i) {
        thread_local FloorBytes bytes;
        thread_local std::string saved;
        FloorLock(paths[i]);
        pugi::xml_document doc;
        FloorParse(paths[i], bytes, doc);
        FloorXmlText(doc, saved);
        FloorWriteBeside(paths[i], saved);
      },
      FloorWalkThreads());
  FloorPutInPlace(paths, FloorPath(_base_patch.str()), BulkCommit::kFlushThreads);
  FloorUnlockAll(paths, BulkCommit::kFlushThreads);
}

// Whether every data file holds its five periods of 2023 locked.
bool EveryPeriodLocked() {
  FloorBytes bytes;
  for (const std::string& path : DataPaths()) {
    pugi::xml_document doc;
    FloorParse(path, bytes, doc);
    int locked = 0;
    for (const pugi::xml_node period : doc.child("VORUN").child("OBJ").children("OTP"))
      locked += period.attribute("Y").as_int() == 2023 && period.attribute("_B").as_int() == 1;
    if (locked != 5) return false;
  }
  return true;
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

// On the walk's threads, parses each enterprise's file and its payer's file bare, as a
// packet takes the site's data and the payer's, and writes one packet's bytes into a
// temporary file beside its name in a folder of its own; the packets are then flushed
// together on as many threads as a commit and each named where no file is, and the
// folder flushed once.
void ParseAndWritePackets(const std::vector<std::string>& packets, const std::vector<std::string>& payers) {
  const std::string folder = NewFloorFolder();
  std::vector<std::string> written;
  for (const CString& key : Keys()) written.push_back(folder + key.GetString() + ".xml");
  FloorOnThreads(
      written.size(),
      [&](size_t i) {
        BareParse(DataPaths()[i]);
        BareParse(payers[i]);
        FloorWriteBeside(written[i], packets[i % packets.size()]);
      },
      FloorWalkThreads());
  FloorPutInPlace(written, folder, BulkCommit::kFlushThreads, true);
}

void BulkLock(benchmark::State& state, bool withIds) {
  BulkLockCounts counts;
  for (auto _ : state) {
    double floor = 1e9, figure = 1e9;
    for (int turn = 0; turn < kTurns; ++turn) {
      LayBase(withIds);
      floor = std::min(floor, Seconds(LockAndSaveBare));
      BulkProgress progress;
      counts = {};
      figure = std::min(figure, Seconds([&] { counts = LockPeriods(Keys(), {2023, 1, 2023, 4}, 1, progress); }));
    }
    ReportAgainstFloor(state, floor, figure, 2);
  }
  CheckDone(state, counts.locked == 5 * kEnterprises && counts.notSaved.empty() && EveryPeriodLocked(),
            "every period of 2023 locked in every file");
}

void BM_BulkLock(benchmark::State& state) { BulkLock(state, false); }
void BM_BulkLockOfFilesWithIds(benchmark::State& state) { BulkLock(state, true); }

// Whether the export's folder holds a packet of every enterprise, as long as the first
// export's.
bool EveryPacketWritten(const PacketExportResult& result, const std::vector<std::string>& first) {
  const std::vector<std::string> written = PacketBytes(result.folder);
  size_t bytes = 0, firstBytes = 0;
  for (const std::string& packet : written) bytes += packet.size();
  for (const std::string& packet : first) firstBytes += packet.size();
  return result.exported == kEnterprises && written.size() == first.size() && bytes == firstBytes;
}

// An export names its folder and its packets by the second it runs in, and one that meets
// the names of another of the same second takes the next second's: each export waits,
// untimed, for a second of its own, as a user's exports are seconds apart.
void WaitForTheNextSecond() {
  const time_t now = time(nullptr);
  while (time(nullptr) == now) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void BM_PacketExport(benchmark::State& state) {
  LayBase();
  BulkProgress progress;
  const std::vector<std::string> packets = PacketBytes(ExportPackets("", 2023, 1, progress).folder);
  if (packets.size() != Keys().size()) std::abort();
  const std::vector<std::string> payers = PayerPaths();
  PacketExportResult last;
  for (auto _ : state) {
    const auto [floor, figure] = FloorAndFigure([&] { ParseAndWritePackets(packets, payers); },
                                                [&] { last = ExportPackets("", 2023, 1, progress); },
                                                [&] {
                                                  last = {};
                                                  WaitForTheNextSecond();
                                                });
    ReportAgainstFloor(state, floor, figure, 3);
  }
  CheckDone(state, EveryPacketWritten(last, packets), "a packet of every enterprise in the export's folder");
}

}  // namespace

BENCHMARK(BM_BulkLock)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BulkLockOfFilesWithIds)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PacketExport)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, Root()); }
