// A contract type's new number carried into 5,000 contract files of three contracts
// each, a tenth of them holding the type, each file under its lock, against a bare
// listing and parse of every file on the scan's threads and a durable write of the files
// that hold the type (goal 1.5).

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "bench_floor.h"
#include "floor_io.h"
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

// The floor: the contract files listed bare and parsed on as many threads as the scan,
// then the files that hold the type written back durably as any program must (their
// texts as they are, so that the figure still finds the type): each into a temporary
// file beside it, which is flushed and renamed over it on as many threads as the
// renumbering's commit flushes on, and their folder flushed once.
void ParseAllAndWriteHolders(int32_t type) {
  const std::string folder = FloorPath(_dog_patch.str());
  std::vector<std::string> paths;
  for (const std::string& name : ListedNames(folder))
    if (name.size() == 20 && name.ends_with("_dog.xml")) paths.push_back(folder + name);
  std::vector<std::string> texts(paths.size());
  std::vector<char> holds(paths.size(), 0);
  FloorOnThreads(
      paths.size(),
      [&](size_t i) {
        thread_local FloorBytes bytes;
        if (!FloorRead(paths[i], bytes)) std::abort();
        texts[i].assign(bytes.view());
        pugi::xml_document doc;
        doc.load_buffer_inplace(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8);
        holds[i] = HoldsType(doc, type);
      },
      kRenumberScanThreads);
  std::vector<std::string> holders;
  for (size_t i = 0; i < paths.size(); ++i) {
    if (!holds[i]) continue;
    FloorWriteBeside(paths[i], texts[i]);
    holders.push_back(paths[i]);
  }
  if (holders.size() != kFiles / 10) std::abort();
  FloorPutInPlace(holders, folder, BulkCommit::kFlushThreads);
}

void Renumbering(benchmark::State& state) {
  Generate();
  int32_t from = 7, to = 8;
  double floor = 0, figure = 0;
  for (auto _ : state) {
    const auto [f, g] = FloorAndFigure([&] { ParseAllAndWriteHolders(from); }, [&] {
      const TypeRenumbering result = RenumberContractType(from, to, "bench", nullptr);
      if (result.changed != kFiles / 10) state.SkipWithError("wrong count");
      std::swap(from, to);
    });
    floor += f;
    figure += g;
  }
  ReportAgainstFloor(state, floor / state.iterations(), figure / state.iterations(), 1.5);
}

}  // namespace

BENCHMARK(Renumbering)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, Root()); }
