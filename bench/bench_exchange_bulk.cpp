// The bulk operations of the data-exchange window over 1,000 generated enterprises of
// one site each, every figure beside its floor:
// - the bulk lock of the four quarters of 2023 (every file rewritten), of files without
//   and with their identifiers, against a bare pugixml parse of each file and its save
//   over itself through the temporary file, the saves put in place by one commit;
// - the packet export of 2023's first quarter (the enterprises' names all differ),
//   against a full load of each enterprise and the writing of its packet's bytes the
//   same way. A first export, untimed, gives those bytes and the payers their
//   identifiers, which every later export finds.
// The lock's files are laid anew before each of its timings; floor and figure are taken
// in turn, kTurns times each, and the lowest time of each kept.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "common/global_state.h"
#include "common/xml_file.h"
#include "common/message_pump.h"
#include "exchange/bulk/packet_export.h"
#include "exchange/bulk/period_bulk_lock.h"
#include "model/enterprise_file.h"
#include "platform/sys/bulk_commit.h"
#include "platform/sys/file_system.h"
#include "platform/sys/folder_flushes.h"

#include "bench_floor.h"
#include "sample_site.h"

namespace fs = std::filesystem;

namespace {

const int kEnterprises = 1000;

fs::path Root() { return BenchFolder("vorun_bench_exchange_bulk"); }

std::vector<CString>& Keys() {
  static std::vector<CString> keys;
  return keys;
}

// The program's folders under the root and the data files of every key, unlocked; with
// withIds each file has its identifiers, as once any run has given them.
void LayBase(bool withIds = false) {
  fs::remove_all(Root() / "base");
  SetDefaultFolders((Root().string() + "/").c_str());
  for (const CString& folder : {_base_patch, _pl_fact_patch}) CreateFolderTree(folder);
  g_bBatchMode = 1;
  Keys().clear();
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
  }
}

CString DataFile(const CString& key) { return _base_patch + key + "_0001.xml"; }

// A new folder beside the data files at each call, as each export makes its own.
CString NewFloorFolder() {
  static int made = 0;
  CString folder;
  folder.Format("%sfloor%d\\", _base_patch.GetString(), ++made);
  CreateFolder(folder);
  return folder;
}

// Parses each file bare and saves it over itself, the saves put in place by one commit.
void ParseAndSaveBare() {
  BulkCommit saves;
  for (const CString& key : Keys()) {
    pugi::xml_document doc;
    if (!doc.load_file(NativePath(DataFile(key)).c_str())) std::abort();
    if (!SaveXmlFile(doc, DataFile(key))) std::abort();
  }
  if (!saves.Commit()) std::abort();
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

// Loads each enterprise whole and writes one packet's bytes into a folder of its own,
// flushed once at the end, as the export does.
void LoadAndWritePackets(const std::vector<std::string>& packets) {
  const CString folder = NewFloorFolder();
  FolderFlushes flushes;
  for (size_t i = 0; i < Keys().size(); ++i) {
    EnterpriseFile file;
    if (!file.ReadEnterpriseXml(DataFile(Keys()[i]), false)) std::abort();
    if (!WriteWholeFile(folder + Keys()[i] + ".xml", packets[i % packets.size()])) std::abort();
  }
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
    ReportAgainstFloor(state, floor, figure);
  }
}

void BM_BulkLock(benchmark::State& state) { BulkLock(state, false); }
void BM_BulkLockOfFilesWithIds(benchmark::State& state) { BulkLock(state, true); }

void BM_PacketExport(benchmark::State& state) {
  LayBase();
  BulkProgress progress;
  const std::vector<std::string> packets = PacketBytes(ExportPackets("", 2023, 1, progress).folder);
  if (packets.size() != Keys().size()) std::abort();
  for (auto _ : state) {
    const auto [floor, figure] =
        FloorAndFigure([&] { LoadAndWritePackets(packets); }, [&] { ExportPackets("", 2023, 1, progress); });
    ReportAgainstFloor(state, floor, figure);
  }
}

}  // namespace

BENCHMARK(BM_BulkLock)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BulkLockOfFilesWithIds)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PacketExport)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, Root()); }
