// The reports that walk the register by enterprise key over a regional base of 20,000
// generated files (as bench_data_base makes them) of 10,000 keys, two sites each, with
// 10,000 payers of 20 payments, for the year 2016: the processed calculations (536), the
// balance per enterprise (526) and the charge-size bands (514), which also read every
// payment per period, against a bare pugixml parse of the same files on the walk's
// threads in the same run (goal: at most 2x).

#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "bench_floor.h"
#include "report_bench.h"
#include "model/enterprise_data.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "refbooks/startup_loading.h"
#include "reports/register_reports.h"

namespace fs = std::filesystem;

namespace {

const int kFiles = 20000;
const int kPayments = 20;

fs::path Root() { return BenchFolder("vorun_bench_report_register"); }

CString SiteFileName(int i) {
  CString name;
  name.Format("%s_%04d.xml", Key(i / 2).GetString(), 1 + i % 2);
  return name;
}

// The payers of the keys, their payments spread over the quarters of 2016 and the kinds.
void MakePayers() {
  g_Payers.clear();
  const char* const kbk[4] = {"04811201010016000120", "04811201020016000120", "04811201030016000120",
                              "04811201041016000120"};
  for (int p = 0; p < kFiles / 2; ++p) {
    C_org payer;
    payer.INN = Key(p);
    payer.N = "Плательщик";
    for (int j = 0; j < kPayments; ++j) {
      PaymentRecord payment;
      payment.KB = kbk[j % 4];
      payment.M = "22701000001";
      payment.DP = 100 + j;
      payment.YR = 2016;
      payment.KV = static_cast<int16_t>(1 + j % 4);
      payment.T = CTime(2016, 1 + (j % 12), 10, 0, 0, 0);
      payment.K = "526001001";
      payer.payments.push_back(payment);
    }
    g_Payers.push_back(payer);
  }
}

// The paths of the files, with the register over them, the payers and the shipped books.
const std::vector<std::string>& TheBase() {
  static std::vector<std::string> paths;
  if (!paths.empty()) return paths;
  fs::remove_all(Root());
  const std::string folder = (Root() / "data").string() + "/";
  fs::create_directories(folder);
  const GeneratedTexts generated = MakeGeneratedTexts(folder);
  g_EnterpriseRegister.clear();
  for (int i = 0; i < kFiles; ++i) {
    paths.push_back(folder + SiteFileName(i).GetString());
    std::string text = GeneratedText(generated, i);
    const std::string generatedKey = Key(i).GetString();
    text.replace(text.find(generatedKey), generatedKey.size(), Key(i / 2).GetString());
    std::ofstream(paths.back(), std::ios::binary) << text;
    EnterpriseData entry;
    entry.INN = Key(i / 2);
    entry.___I = 1 + i % 2;
    g_EnterpriseRegister.push_back(entry);
  }
  _sprav_patch = VORUN_DATA "base/sprav/";
  LoadStartupBooks(StartupBookSteps());
  RegisterReports();
  MakePayers();
  return paths;
}

void BM_Report(benchmark::State& state, int16_t number, double limit) {
  const std::vector<std::string>& paths = TheBase();
  _REP_FILTER request;
  request.req_no = number;
  request.year = 2016;
  request.kv = 1;
  request.year2 = 2016;
  request.kv2 = 4;
  request.post_from = CTime(2016, 1, 1, 0, 0, 0);
  request.post_to = CTime(2016, 12, 31, 0, 0, 0);
  MeasureReport(state, paths, request, limit);
}

}  // namespace

BENCHMARK_CAPTURE(BM_Report, processed_536, 536, 2)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report, balance_526, 526, 2)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report, bands_514, 514, 2)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, Root()); }
