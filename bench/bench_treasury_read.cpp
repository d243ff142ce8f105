// Reading and converting a settlement-documents file of 50,000 BDPD lines, against
// reading the file's bytes alone.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "common/global_state.h"
#include "payments/treasury/bd_data.h"
#include "platform/sys/file_system.h"

namespace {

const std::string& BdFile() {
  static const std::string path = [] {
    std::string text = "FK|TXBD|СУФД|1.0|\r\nFROM|1|x|y|\r\nBD|1|20.04.2021|\r\n";
    for (int i = 0; i < 50000; ++i) {
      text += "BDPD|" + std::to_string(i) + "|12.04.2021|100,50|";
      for (int f = 4; f <= 49; ++f) text += f == 8 ? std::to_string(7700000000 + i % 500) + "|" : "text|";
      text += "\r\n";
    }
    const std::string file = std::string(P_tmpdir) + "/bench_treasury_read.bd1";
    WriteWholeFile(file.c_str(), text);
    return file;
  }();
  return path;
}

void BM_ReadWholeFile(benchmark::State& state) {
  const std::string& file = BdFile();
  std::string bytes;
  for (auto _ : state) benchmark::DoNotOptimize(ReadWholeFile(file.c_str(), bytes));
}
BENCHMARK(BM_ReadWholeFile)->Unit(benchmark::kMillisecond);

void BM_ReadAndConvertBd(benchmark::State& state) {
  // The payment periods are read from the purposes through the shipped stuff.xml.
  _sprav_patch = VORUN_DATA "base/sprav/";
  const std::string& file = BdFile();
  for (auto _ : state) {
    _BD_DATA data;
    data.ReadTreasuryBdFile(file.c_str(), 0);
    data.ConvertBdToPayments(nullptr, "", 0, CTime());
    benchmark::DoNotOptimize(data.ORG_v.size());
  }
}
BENCHMARK(BM_ReadAndConvertBd)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
