// Reports over the payers and the base. The receipts by budget recipient (541) over
// 20,000 generated payers of 10 payments naming 2,000 recipients, against the least that
// report must do in the same run (goal 2): each payment's year slot taken from the local
// day of its date, its settlement looked up in a hash table of the directory's
// settlements, and its amounts added into its recipient's row, a row made for a recipient
// first met. The discharges by activity (537) over 10,000 generated
// site files (as bench_data_base makes them) for 2016, each key with its payer's file
// (a dozen payments and its activities, written by the payer file's writer): at most 2x
// a bare parse of the site and payer files on the walk's threads in the same run.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench_floor.h"
#include "floor_io.h"
#include "floor_text.h"
#include "model/enterprise_data.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/startup_loading.h"
#include "report_bench.h"
#include "reports/register_reports.h"

namespace fs = std::filesystem;

namespace {

const int kPayers = 20000;
const int kPaymentsPerPayer = 10;
const int kDistricts = 100;
const int kRecipientsPerDistrict = 20;
const int kSiteFiles = 10000;

fs::path Root() { return BenchFolder("vorun_bench_payer_reports"); }

// The settlement of recipient r (0 to 1,999): district r / 20 of subject 52, its own group.
std::string SettlementCode(int r) {
  char code[16];
  snprintf(code, sizeof code, "22%03d0%02d101", 100 + r / kRecipientsPerDistrict, r % kRecipientsPerDistrict);
  return code;
}

// The regional reference: the fixture's subjects, and subject 52 with 100 districts of
// 20 groups, each a recipient and a settlement.
void MakeReference() {
  const fs::path sprav = Root() / "sprav";
  fs::create_directories(sprav);
  fs::copy(VORUN_FIXTURES "regional/subj_rf.xml", sprav / "subj_rf.xml", fs::copy_options::overwrite_existing);
  std::string text = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<SPRAV>\n<TAB SUBJ=\"52\" NAME=\"OKTMO\">\n";
  char line[256];
  for (int d = 0; d < kDistricts; ++d) {
    snprintf(line, sizeof line, "<R N=\"Район %d\" M=\"22%03d\" O=\"22%03d\">\n", d, 100 + d, 100 + d);
    text += line;
    for (int g = 0; g < kRecipientsPerDistrict; ++g) {
      const int r = d * kRecipientsPerDistrict + g;
      const std::string settlement = SettlementCode(r);
      const std::string group = settlement.substr(0, 8);
      snprintf(line, sizeof line, "<E N=\"Получатель %d\" M=\"22%03d1%02d001\" P=\"%s\" B=\"1\" />\n", r, 100 + d, g,
               group.c_str());
      text += line;
      snprintf(line, sizeof line, "<E N=\"Поселок %d\" M=\"%s\" P=\"%s\" />\n", r, settlement.c_str(), group.c_str());
      text += line;
    }
    text += "</R>\n";
  }
  text += "</TAB>\n</SPRAV>\n";
  std::ofstream(sprav / "m52.xml", std::ios::binary) << text;
  _sprav_patch = (sprav.string() + "/").c_str();
  OKTMO_SPR.clear();
}

// Every payer's payments over the three years, naming one of `recipients` settlements.
void MakePayers(int recipients) {
  g_Payers.clear();
  for (int p = 0; p < kPayers; ++p) {
    C_org payer;
    payer.INN = Key(p);
    for (int j = 0; j < kPaymentsPerPayer; ++j) {
      PaymentRecord payment;
      payment.KB = "04811201010016000120";
      payment.M = SettlementCode((p * kPaymentsPerPayer + j) % recipients * (2000 / recipients)).c_str();
      payment.DP = 100 + j;
      payment.T = CTime(2017 + j % 3, 1 + j % 12, 10, 0, 0, 0);
      payer.payments.push_back(payment);
    }
    g_Payers.push_back(payer);
  }
}

_REP_FILTER Request(int16_t number) {
  _REP_FILTER request;
  request.SetDefaultFlags();
  request.req_no = number;
  request.year = 2019;
  return request;
}

// The recipient of each settlement of the directory, as MakeReference lays them out:
// the code of its group's recipient and the recipient's name.
struct FloorRecipient {
  std::string code, name;
};
std::unordered_map<std::string, FloorRecipient> RecipientsOfSettlements() {
  std::unordered_map<std::string, FloorRecipient> recipients;
  char code[16];
  for (int r = 0; r < kDistricts * kRecipientsPerDistrict; ++r) {
    snprintf(code, sizeof code, "22%03d1%02d", 100 + r / kRecipientsPerDistrict, r % kRecipientsPerDistrict);
    recipients.emplace(SettlementCode(r), FloorRecipient{code, "Получатель " + std::to_string(r)});
  }
  return recipients;
}

struct FloorReceiptRow {
  const FloorRecipient* recipient;
  double amount[6] = {};
};

// The least work of report 541: each payment of the three years into its recipient's row
// (DP in the year's column, -DS in the returns'), the rows in the order first met.
size_t ReceiptsFloor(const std::unordered_map<std::string, FloorRecipient>& recipients, int year) {
  std::vector<FloorReceiptRow> rows;
  std::unordered_map<const FloorRecipient*, size_t> rowOf;
  for (const C_org& payer : g_Payers)
    for (const PaymentRecord& p : payer.payments) {
      const int slot = FloorDateOf(FloorLocalDay(p.T.GetTime())).year - (year - 2);
      const auto found = recipients.find(p.M.str());
      const FloorRecipient* recipient = found == recipients.end() ? nullptr : &found->second;
      const auto [at, added] = rowOf.emplace(recipient, rows.size());
      if (added) rows.push_back({recipient});
      if (slot < 0 || slot > 2) continue;
      rows[at->second].amount[slot] += p.DP;
      rows[at->second].amount[3 + slot] -= p.DS;
    }
  return rows.size();
}

void BM_ReceiptsByRecipient(benchmark::State& state) {
  RegisterReports();
  MakeReference();
  MakePayers(2000);
  const std::unordered_map<std::string, FloorRecipient> recipients = RecipientsOfSettlements();
  size_t rows = 0, floorRows = 0;
  for (auto _ : state) {
    const auto [floor, figure] = FloorAndFigure([&] { floorRows = ReceiptsFloor(recipients, 2019); },
                                                [&] {
                                                  CReportBuilder builder;
                                                  builder.Fill_Rep_Data(Request(541));
                                                  rows = builder.rows.size();
                                                });
    ReportAgainstFloor(state, floor, figure, 2);
    state.counters["rows"] = static_cast<double>(rows);
  }
  if (rows != floorRows) state.SkipWithError("wrong row count");
  g_Payers.clear();
}

// A payer file of each key: a dozen payments of the usual kind, and activities of
// 50 kinds, as the payer's registry card gives them; the paths of the files.
std::vector<std::string> WritePayerFiles(int count) {
  _pl_fact_patch = ((Root() / "payers").string() + "/").c_str();
  fs::create_directories(Root() / "payers");
  std::vector<std::string> paths;
  for (int i = 0; i < count; ++i) {
    C_org payer;
    payer.INN = Key(i);
    payer.N.Format("ООО \"Предприятие %d\"", i);
    payer.OKVED2014.Format("%02d.%02d;20.14;", 10 + i % 50, i % 7);
    for (int j = 0; j < 12; ++j) {
      PaymentRecord payment;
      payment.KB = "04811201010016000120";
      payment.M = "22701000001";
      payment.DP = 100 + j;
      payment.PN = j + 1;
      payment.T = CTime(2016, 1 + j, 10, 0, 0, 0);
      payment.OS = "Плата за НВОС";
      payer.payments.push_back(payment);
    }
    if (!payer.Save()) std::abort();
    paths.push_back(FloorPath(payer.GetFileName().str()));
  }
  return paths;
}

// The site and payer files, with the register over them and the shipped books.
const std::vector<std::string>& TheBase() {
  static std::vector<std::string> paths;
  if (!paths.empty()) return paths;
  const std::string folder = (Root() / "data").string() + "/";
  fs::create_directories(folder);
  paths = WriteRegisteredFiles(folder, kSiteFiles);
  const std::vector<std::string> payers = WritePayerFiles(kSiteFiles);
  paths.insert(paths.end(), payers.begin(), payers.end());
  _sprav_patch = VORUN_DATA "base/sprav/";
  LoadStartupBooks(StartupBookSteps());
  RegisterReports();
  return paths;
}

void BM_DischargesByActivity(benchmark::State& state) {
  const std::vector<std::string>& paths = TheBase();
  _REP_FILTER request = Request(537);
  request.year = 2016;
  request.kv = 1;
  request.year2 = 2016;
  request.kv2 = 4;
  MeasureReport(state, paths, request, 2);
}

}  // namespace

BENCHMARK(BM_ReceiptsByRecipient)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DischargesByActivity)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  fs::remove_all(Root());
  return RunBenchmarksIn(argc, argv, Root());
}
