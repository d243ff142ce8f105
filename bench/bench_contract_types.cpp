// A contract type's new number carried into 5,000 contract files of three contracts
// each, a tenth of them holding the type, each file under its lock, against a bare
// listing and parse of every file on the scan's threads and, for the files that hold the
// type, the least lock, a fresh parse, the new number set in their documents and a
// durable write of them (goal 1.5). After the turns the files are read back: the last
// renumbering's number is in every holder's contract of the type, the other in none.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "bench_floor.h"
#include "floor_io.h"
#include "parse_floor.h"
#include "common/global_state.h"
#include "contracts/contract_type_renumber.h"
#include "contracts/data/dog_list.h"
#include "platform/sys/bulk_commit.h"
#include "platform/sys/file_system.h"

namespace {

constexpr int kFiles = 5000;

std::filesystem::path Root() { return BenchFolder("vorun_bench_contract_types"); }

void Generate() {
  std::filesystem::remove_all(Root());
  SetDefaultFolders((Root().string() + "/").c_str());
  CreateFolderTree(_dog_patch);
  for (int i = 0; i < kFiles; ++i) {
    _DOG_LIST list;
    list.INN = Key(i);
    list.file = _dog_patch + Key(i) + "_dog.xml";
    for (int c = 0; c < 3; ++c) {
      _DOG_REC contract;
      contract.nom = i * 3 + c + 1;
      contract.type = c == 0 && i % 10 == 0 ? 7 : 1 + c;
      contract.data = CTime(2024, 1 + c, 10, 0, 0, 0);
      contract.nt = "Расчет платы за негативное воздействие на окружающую среду";
      contract.org_name = "ООО \"Предприятие\"";
      contract.org_fact_adr = "603000, г. Нижний Новгород, ул. Большая Покровская, д. 1";
      list.dog_v.push_back(contract);
    }
    if (!list.SaveContracts()) std::abort();
  }
}

// Whether the parsed contract file holds a contract of the type.
bool HoldsType(const pugi::xml_document& doc, int32_t type) {
  for (const pugi::xml_node contract : doc.child("DOG_LIST").children("DOG"))
    if (contract.attribute("type").as_int() == type) return true;
  return false;
}

// Gives the parsed contract file's contracts of the type the new number.
void RenumberDocument(pugi::xml_document& doc, int32_t from, int32_t to) {
  for (pugi::xml_node contract : doc.child("DOG_LIST").children("DOG")) {
    pugi::xml_attribute type = contract.attribute("type");
    if (type.as_int() == from) type.set_value(to);
  }
}

// The contract files of the folder, as the file system names them.
std::vector<std::string> ContractFiles() {
  const std::string folder = FloorPath(_dog_patch.str());
  std::vector<std::string> paths;
  for (const std::string& name : FolderNames(folder))
    if (name.size() == 20 && name.ends_with("_dog.xml")) paths.push_back(folder + name);
  return paths;
}

// The floor: the contract files listed bare and parsed in place on as many threads as the
// scan, which finds those that hold the type; each of them is changed as any program must
// change a shared file: its least lock taken (FloorLock), the file read and parsed afresh
// under it, the new number set in its contracts and the file written one element a line
// into a temporary file beside it, which is flushed and renamed over it on as many
// threads as the renumbering's commit flushes on, their folder flushed once, then the
// locks let go.
void RenumberBare(int32_t from, int32_t to) {
  const std::vector<std::string> paths = ContractFiles();
  std::vector<char> holds(paths.size());
  FloorOnThreads(
      paths.size(),
      [&](size_t i) {
        thread_local FloorBytes bytes;
        if (!FloorRead(paths[i], bytes)) std::abort();
        pugi::xml_document doc;
        doc.load_buffer_inplace(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8);
        holds[i] = HoldsType(doc, from);
      },
      kRenumberScanThreads);
  std::vector<std::string> holders;
  FloorBytes bytes;
  std::string text;
  for (size_t i = 0; i < paths.size(); ++i) {
    if (!holds[i]) continue;
    FloorLock(paths[i]);
    pugi::xml_document doc;
    FloorParse(paths[i], bytes, doc);
    RenumberDocument(doc, from, to);
    FloorXmlText(doc, text);
    FloorWriteBeside(paths[i], text);
    holders.push_back(paths[i]);
  }
  FloorPutInPlace(holders, FloorPath(_dog_patch.str()), BulkCommit::kFlushThreads);
  FloorUnlockAll(holders, BulkCommit::kFlushThreads);
}

// Whether every tenth file, and it alone, holds the type `is` and none the type `was`.
bool RenumberedTo(int32_t is, int32_t was) {
  const std::vector<std::string> paths = ContractFiles();
  FloorBytes bytes;
  size_t holders = 0;
  for (const std::string& path : paths) {
    pugi::xml_document doc;
    FloorParse(path, bytes, doc);
    if (HoldsType(doc, was)) return false;
    holders += HoldsType(doc, is);
  }
  return paths.size() == kFiles && holders == kFiles / 10;
}

// In each turn the floor gives the type the new number and the figure gives it back the
// old one: both rewrite the same files.
void Renumbering(benchmark::State& state) {
  Generate();
  constexpr int32_t kFrom = 7, kTo = 8;
  double floor = 0, figure = 0;
  for (auto _ : state) {
    const auto [f, g] = FloorAndFigure([&] { RenumberBare(kFrom, kTo); },
                                       [&] { RenumberContractType(kTo, kFrom, "bench", nullptr); });
    floor += f;
    figure += g;
  }
  ReportAgainstFloor(state, floor / state.iterations(), figure / state.iterations(), 1.5);
  CheckDone(state, RenumberedTo(kFrom, kTo), "the type's number given back in every holder's file");
}

}  // namespace

BENCHMARK(Renumbering)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, Root()); }
