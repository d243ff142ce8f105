// The archive's hash of a 64 MB file (read in pieces of 16000 bytes) against reading the
// same file in those pieces alone. On record: 199 ms against 10 ms for the reading (20x).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/file_utils.h"
#include "platform/sys/file_system.h"

#include "bench_floor.h"

namespace {

std::filesystem::path Root() { return BenchFolder("vorun_bench_file_hash"); }

const std::string& BigFile() {
  static const std::string path = [] {
    std::string bytes(64u << 20, 0);
    uint32_t x = 12345;
    for (char& c : bytes) {
      x = x * 1103515245u + 12345u;
      c = static_cast<char>(x >> 24);
    }
    std::filesystem::create_directories(Root());
    const std::string file = (Root() / "big.bin").string();
    if (!WriteWholeFile(file.c_str(), bytes)) std::abort();
    return file;
  }();
  return path;
}

void BM_ReadInPieces(benchmark::State& state) {
  std::vector<char> piece(16000);
  for (auto _ : state) {
    FILE* f = fopen(BigFile().c_str(), "rb");
    size_t total = 0;
    for (size_t n; (n = fread(piece.data(), 1, piece.size(), f)) > 0;) total += n;
    fclose(f);
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_ReadInPieces)->Unit(benchmark::kMillisecond);

void BM_FileHashText(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(FileHashText(BigFile().c_str()));
}
BENCHMARK(BM_FileHashText)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, Root()); }
