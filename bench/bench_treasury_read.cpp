// Reading and converting a settlement-documents file of 50,000 BDPD lines of 500 payers,
// against its split in the same run: the same bytes cut into lines and fields, each field
// taken out as a text, and each number and date field of the form read once, which is
// the least the conversion needs of the file (goal 3). Floor and figure are taken kTurns
// times each, in turn, and the lowest time of each kept; the last conversion must give
// every payer with its payments.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/global_state.h"
#include "payments/treasury/bd_data.h"
#include "platform/sys/file_system.h"

#include "bench_floor.h"
#include "floor_io.h"
#include "floor_text.h"

namespace {

const int kLines = 50000;
const int kPayers = 500;

// The value of field f (1 to 49) of the i-th document of the 51-field form.
std::string Field(int i, int f) {
  switch (f) {
    case 1: return std::to_string(i);
    case 2: case 5: case 45: return "12.04.2021";
    case 4: return std::to_string(1000 + i);
    case 6: return "100,50";
    case 11: return std::to_string(7700000000 + i % kPayers);
    case 12: return "770001001";
    case 13: return "ООО \"Плательщик " + std::to_string(i % kPayers) + "\"";
    case 30: return "Плата за НВОС за 1 кв. 2021 г.";
    case 32: return "04811201010016000120";
    case 33: return "45382000";
    case 46: return "9f1c2d3e4b5a69788796a5b4c3" + std::to_string(100000 + i);
    default: return "text";
  }
}

std::filesystem::path Root() { return BenchFolder("vorun_bench_treasury_read"); }

const std::string& BdFile() {
  static const std::string path = [] {
    std::string text = "FK|TXBD|СУФД|1.0|\r\nFROM|1|x|y|\r\nBD|1|20.04.2021|\r\n";
    for (int i = 0; i < kLines; ++i) {
      text += "BDPD|";
      for (int f = 1; f <= 49; ++f) text += Field(i, f) + "|";
      text += "\r\n";
    }
    std::filesystem::create_directories(Root());
    const std::string file = (Root() / "statement.bd1").string();
    if (!WriteWholeFile(file.c_str(), text)) std::abort();
    return file;
  }();
  return path;
}

// A "dd.mm.yyyy" field as the moment of its local midnight, by its day number and the
// zone's offset (none of the program's own date reading); 0 for any other text.
double DateSeconds(const std::string& text) {
  const int64_t days = FloorDayOfText(text);
  return days < 0 ? 0 : static_cast<double>(days * 86400 - FloorZoneOffset());
}

// The floor: the bytes, cut into lines and fields, each number and date field of the
// 51-field form read once.
void SplitAndReadFields(const std::string& file) {
  FloorBytes bytes;
  if (!FloorRead(file, bytes)) std::abort();
  double sum = 0;
  std::string_view rest = bytes.view();
  std::string value;
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    for (int f = 0; !line.empty(); ++f) {
      const size_t bar = line.find('|');
      value.assign(line.substr(0, bar));
      line = bar == std::string_view::npos ? std::string_view() : line.substr(bar + 1);
      if (f == 4) sum += std::strtol(value.c_str(), nullptr, 10);
      if (f == 6 || f == 43 || f == 49) sum += std::strtod(value.c_str(), nullptr);
      if (f == 2 || f == 5 || f == 8 || f == 9 || f == 25 || f == 42 || f == 45)
        sum += DateSeconds(value);
    }
  }
  benchmark::DoNotOptimize(sum);
}

// Whether the converted payers are the file's, each with its documents' payments.
bool EveryPayment(const std::vector<C_org>& payers) {
  size_t payments = 0;
  double amount = 0;
  for (const C_org& payer : payers)
    for (const PaymentRecord& p : payer.payments) {
      ++payments;
      amount += p.DP;
    }
  return payers.size() == kPayers && payments == kLines && SameSum(amount, 100.5 * kLines);
}

void BM_ReadAndConvertBd(benchmark::State& state) {
  // The payment periods are read from the purposes through the shipped stuff.xml.
  _sprav_patch = VORUN_DATA "base/sprav/";
  const std::string& file = BdFile();
  std::vector<C_org> payers;
  for (auto _ : state) {
    auto [floor, figure] = FloorAndFigure([&] { SplitAndReadFields(file); },
                                          [&] {
                                            _BD_DATA data;
                                            data.ReadTreasuryBdFile(file.c_str(), 0);
                                            data.ConvertBdToPayments(nullptr, "", 0, CTime());
                                            payers.swap(data.ORG_v);
                                          },
                                          [&] { payers = {}; });
    ReportAgainstFloor(state, floor, figure, 3.0);
  }
  CheckDone(state, EveryPayment(payers), "every payer of the file with its payments");
}
BENCHMARK(BM_ReadAndConvertBd)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, Root()); }
