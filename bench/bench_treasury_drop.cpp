// 2,000 dropped statement, settlement-document and notice files of two years archived
// into the institution's archive, against the least any archiving must do (goal 2): on
// the walk's threads each file's bytes read and its date taken from its header line, its
// bytes deflated as the archive's entries must be (raw deflate at level 8, with their
// CRC) into a temporary file of the copies' folder; the copies flushed and renamed
// together on as many threads as the archive's commit, and their folder flushed once. After the turns the last
// archive must hold every file's copy, each counted.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <zlib.h>

#include "bench_floor.h"
#include "floor_io.h"
#include "floor_text.h"
#include "common/global_state.h"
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
      std::string path = (kRoot / "in" / "f").string();
      path += std::to_string(i);
      path += extensions[i % 3];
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

// The day of a treasury file: the date field of its first header line (VT, BD or UF),
// -1 when it has none.
int64_t FileDay(std::string_view text) {
  while (!text.empty()) {
    const size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    const int field = line.starts_with("VT|") || line.starts_with("UF|") ? 3 : line.starts_with("BD|") ? 2 : 0;
    if (field == 0) continue;
    for (int f = 0; f < field; ++f) line.remove_prefix(std::min(line.size(), line.find('|') + 1));
    return FloorDayOfText(line.substr(0, line.find('|')));
  }
  return -1;
}

// The bytes as a raw deflate stream at level 8 (one state reset for each stream), and
// their CRC, as a ZIP entry holds them.
class FloorDeflate {
 public:
  FloorDeflate() {
    if (deflateInit2(&stream_, 8, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) std::abort();
  }
  ~FloorDeflate() { deflateEnd(&stream_); }
  std::string_view Packed(std::string_view bytes) {
    if (deflateReset(&stream_) != Z_OK) std::abort();
    packed_.resize(deflateBound(&stream_, bytes.size()));
    stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream_.avail_in = static_cast<uInt>(bytes.size());
    stream_.next_out = reinterpret_cast<Bytef*>(packed_.data());
    stream_.avail_out = static_cast<uInt>(packed_.size());
    if (deflate(&stream_, Z_FINISH) != Z_STREAM_END) std::abort();
    benchmark::DoNotOptimize(crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
    return {packed_.data(), packed_.size() - stream_.avail_out};
  }

 private:
  z_stream stream_{};
  std::string packed_;
};

void CopyBare(const std::vector<CString>& files, const fs::path& copies) {
  fs::create_directories(copies);
  std::vector<std::string> written;
  for (size_t i = 0; i < files.size(); ++i) written.push_back((copies / std::to_string(i)).string());
  FloorOnThreads(
      files.size(),
      [&](size_t i) {
        thread_local FloorBytes bytes;
        thread_local FloorDeflate deflater;
        if (!FloorRead(files[i].str(), bytes)) std::abort();
        benchmark::DoNotOptimize(FileDay(bytes.view()));
        FloorWriteBeside(written[i], deflater.Packed(bytes.view()));
      },
      FloorWalkThreads());
  FloorPutInPlace(written, copies.string() + "/", BulkCommit::kFlushThreads);
}

// The copies an archive holds: its files but the indexes.
size_t CopiesIn(const fs::path& archive) {
  size_t copies = 0;
  std::error_code error;
  for (const auto& entry : fs::recursive_directory_iterator(archive, error))
    copies += entry.is_regular_file() && !entry.path().filename().string().starts_with("index_");
  return copies;
}

void BM_ArchiveDroppedFiles(benchmark::State& state) {
  const std::vector<CString>& files = DroppedFiles();
  int run = 0;
  fs::path archive;
  TreasuryDropCounts counts;
  for (auto _ : state) {
    const auto [floor, figure] = FloorAndFigure(
        [&] { CopyBare(files, kRoot / ("copies" + std::to_string(run++))); },
        [&] {
          _archive_patch = archive.string().c_str() + CString("/");
          Silent silent;
          counts = ArchiveTreasuryFiles(SortTreasuryFiles(files), "7701234567", 1, false, silent);
        },
        [&] {
          archive = kRoot / ("archive" + std::to_string(run++));
          counts = {};
        });
    ReportAgainstFloor(state, floor, figure, 2);
  }
  CheckDone(state, counts.archived[0] + counts.archived[1] + counts.archived[2] == kFiles && CopiesIn(archive) == kFiles,
            "every file's copy in the archive");
}
BENCHMARK(BM_ArchiveDroppedFiles)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, kRoot); }
