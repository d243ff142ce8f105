// 2,000 dropped statement, settlement-document and notice files of two years archived
// into the institution's archive, against reading each file with its reader and copying
// it bare, the copies flushed together on many threads as the archive's are. The archive
// must stay within twice the floor.

#include <cstdlib>
#include <string>
#include <vector>

#include "bench_floor.h"
#include "common/global_state.h"
#include "documents/archive/c_arch.h"
#include "documents/archive/treasury_drop.h"
#include "platform/sys/bulk_commit.h"
#include "platform/sys/file_system.h"

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = BenchFolder("bench_treasury_drop");
constexpr int kFiles = 2000;

std::string Fields(const std::string& tag, int count, std::vector<std::pair<int, std::string>> set) {
  std::vector<std::string> v(static_cast<size_t>(count) + 1);
  for (auto& [at, text] : set) v[static_cast<size_t>(at)] = text;
  std::string line = tag + "|";
  for (int i = 1; i <= count; ++i) line += v[static_cast<size_t>(i)] + "|";
  return line + "\r\n";
}

// A file of the i-th kind (statement, settlement documents, notices) of 2023 or 2024,
// with some twenty documents so that its reading is real work.
std::string FileText(int i) {
  const std::string day = std::to_string(10 + i % 18) + ".0" + std::to_string(1 + i % 9) + (i % 2 ? ".2023" : ".2024");
  const std::string id = std::to_string(i);
  std::string text = "FK|TX|VORUN|1|\r\nFROM|1|40012|Управление|\r\n";
  switch (i % 3) {
    case 0:
      text += "VT|a|b|" + day + "|\r\n";
      for (int k = 0; k < 20; ++k)
        text += Fields("VTOPER", 17, {{1, id + "-" + std::to_string(k)}, {2, "PP"}, {3, std::to_string(k)}, {8, "100,00"}});
      break;
    case 1:
      text += "BD|x|" + day + "|\r\n";
      for (int k = 0; k < 20; ++k)
        text += Fields("BDPD", 49, {{1, std::to_string(k)}, {2, day}, {11, "7701234567"}, {46, id + "-" + std::to_string(k)}});
      break;
    default:
      for (int k = 0; k < 7; ++k) {
        text += Fields("UF", 35, {{1, id + "-" + std::to_string(k)}, {2, std::to_string(k)}, {3, day}, {20, "7701234567"}, {35, day}});
        text += Fields("UFPP", 18, {{2, "pp"}});
        text += Fields("UFPP_N", 12, {});
      }
  }
  return text;
}

const std::vector<CString>& DroppedFiles() {
  static const std::vector<CString> files = [] {
    std::vector<CString> paths;
    const char* extensions[] = {".vt1", ".bd1", ".uf1"};
    fs::create_directories(kRoot / "in");
    for (int i = 0; i < kFiles; ++i) {
      const std::string path = (kRoot / "in" / ("f" + std::to_string(i) + extensions[i % 3])).string();
      if (!WriteWholeFile(path.c_str(), FileText(i))) std::abort();
      paths.push_back(path.c_str());
    }
    return paths;
  }();
  return files;
}

class Silent : public TreasuryDropProgress {
 public:
  void Step(const CString&) override {}
};

void BM_ArchiveDroppedFiles(benchmark::State& state) {
  const std::vector<CString>& files = DroppedFiles();
  int run = 0;
  for (auto _ : state) {
    const auto [floor, figure] = FloorAndFigure(
        [&] {
          const fs::path copies = kRoot / ("copies" + std::to_string(run++));
          fs::create_directories(copies);
          const int32_t types[] = {ARCH_TYPE_STATEMENTS, ARCH_TYPE_SETTLEMENT_DOCS, ARCH_TYPE_NOTICES};
          BulkCommit flush;
          for (size_t i = 0; i < files.size(); ++i) {
            CTime date;
            ReadTreasuryFileDate(types[i % 3], files[i], date);
            std::string bytes;
            if (!ReadWholeFile(files[i], bytes) ||
                !WriteWholeFile((copies / std::to_string(i)).string().c_str(), bytes))
              std::abort();
          }
          if (!flush.Commit()) std::abort();
        },
        [&] {
          _archive_patch = (kRoot / ("archive" + std::to_string(run++))).string().c_str() + CString("/");
          Silent silent;
          const TreasuryDropCounts counts = ArchiveTreasuryFiles(SortTreasuryFiles(files), "7701234567", 1, false, silent);
          if (counts.archived[0] + counts.archived[1] + counts.archived[2] != kFiles) std::abort();
        });
    ReportAgainstFloor(state, floor, figure);
  }
}
BENCHMARK(BM_ArchiveDroppedFiles)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, kRoot); }
