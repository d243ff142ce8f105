// Reports over the payers and the base. The receipts by budget recipient (541) over
// 20,000 generated payers of 10 payments naming 2,000 recipients, against the least that
// report must do in the same run (goal 2): each payment's year slot taken from the local
// day of its date, its settlement looked up in a hash table of the directory's
// settlements, and its amounts added into its recipient's row, a row made for a recipient
// first met. The discharges by activity (537) over 10,000 generated
// site files (as bench_data_base makes them) for 2016, each key with its payer's file
// (a dozen payments and its activities, written by the payer file's writer): at most 2x
// a bare parse of the site and payer files on the walk's threads in the same run. After
// the turns the last collection is checked: 541's rows against the floor's, recipient by
// recipient; 537's against the sites' discharges read one by one beside the timing.

#include <cmath>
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
#include "model/enterprise_file.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/startup_loading.h"
#include "report_bench.h"
#include "reports/register_reports.h"
#include "reports/summary_frame.h"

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
      // Among them refunds (the amount returned in DS, nothing received), and payments a
      // part of which was split off to another code.
      if (j % 10 == 9) {
        payment.U = 4;
        payment.DS = payment.DP;
        payment.DP = 0;
      } else if (j % 7 == 3) {
        payment.DS = 30;
      }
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
// (what stayed of it, DP - DS, in the year's column; a refund's DS, negative, in the
// returns'), the rows in the order first met.
void ReceiptsFloor(const std::unordered_map<std::string, FloorRecipient>& recipients, int year,
                   std::vector<FloorReceiptRow>& rows) {
  std::unordered_map<const FloorRecipient*, size_t> rowOf;
  for (const C_org& payer : g_Payers)
    for (const PaymentRecord& p : payer.payments) {
      const int slot = FloorDateOf(FloorLocalDay(p.T.GetTime())).year - (year - 2);
      const auto found = recipients.find(p.M.str());
      const FloorRecipient* recipient = found == recipients.end() ? nullptr : &found->second;
      const auto [at, added] = rowOf.try_emplace(recipient, rows.size());
      if (added) rows.push_back({recipient});
      if (slot < 0 || slot > 2) continue;
      const bool refund = p.U == 4;
      if (refund) rows[at->second].amount[3 + slot] -= p.DS;
      else rows[at->second].amount[slot] += p.DP - p.DS;
    }
}

// Whether the report's rows are the floor's, recipient by recipient: the receipts of each
// year and the returns.
bool SameReceipts(const CReportBuilder& builder, const std::vector<FloorReceiptRow>& floor) {
  if (floor.empty() || builder.rows.size() != floor.size()) return false;
  for (size_t r = 0; r < floor.size(); ++r) {
    const ReportRow& row = builder.rows[r];
    if (!floor[r].recipient || row.text[5] != floor[r].recipient->code.c_str()) return false;
    for (int i = 0; i < 3; ++i)
      if (!SameSum(row.amount[2 - i], floor[r].amount[i]) || !SameSum(std::fabs(row.amount[5 - i]), std::fabs(floor[r].amount[3 + i])))
        return false;
  }
  return true;
}

void BM_ReceiptsByRecipient(benchmark::State& state) {
  RegisterReports();
  MakeReference();
  MakePayers(2000);
  const std::unordered_map<std::string, FloorRecipient> recipients = RecipientsOfSettlements();
  CReportBuilder collected;
  std::vector<FloorReceiptRow> floorRows, retired;
  for (auto _ : state) {
    const auto [floor, figure] = FloorAndFigure(
        [&] {
          std::vector<FloorReceiptRow> rows;
          ReceiptsFloor(recipients, 2019, rows);
          ReplaceResult(floorRows, rows, retired);
        },
        [&] {
          CReportBuilder builder;
          builder.Fill_Rep_Data(Request(541));
          std::swap(collected, builder);
        },
        [&] {
          collected = CReportBuilder();
          retired = {};
        });
    ReportAgainstFloor(state, floor, figure, 2);
    state.counters["rows"] = static_cast<double>(collected.rows.size());
  }
  CheckDone(state, SameReceipts(collected, floorRows), "the receipts of every recipient, as the floor's");
  g_Payers.clear();
}

// The activities of the i-th payer, of 50 kinds, as the payer's registry card gives them.
CString ActivitiesOf(int i) {
  CString activities;
  activities.Format("%02d.%02d;20.14;", 10 + i % 50, i % 7);
  return activities;
}

// A payer file of each key: a dozen payments of the usual kind, and its activities; the
// paths of the files.
std::vector<std::string> WritePayerFiles(int count) {
  _pl_fact_patch = ((Root() / "payers").string() + "/").c_str();
  fs::create_directories(Root() / "payers");
  std::vector<std::string> paths;
  for (int i = 0; i < count; ++i) {
    C_org payer;
    payer.INN = Key(i);
    payer.N.Format("ООО \"Предприятие %d\"", i);
    payer.OKVED2014 = ActivitiesOf(i);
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

// What report 537 must give, worked out from every site file read in full one by one,
// each listed quarter recalculated as the report's is: a row of each discharge, the
// first of each period with the payer's activities, and the sum of their masses.
struct ExpectedDischarges {
  size_t rows = 0, periods = 0;
  double masses = 0;
};
ExpectedDischarges WorkOutDischarges(const PeriodRange& periods) {
  ExpectedDischarges expected;
  for (int i = 0; i < kSiteFiles; ++i) {
    std::vector<EnterpriseData> sites;
    LoadEnterpriseFile(Key(i), sites);
    for (EnterpriseData& site : sites)
      ForEachListedPeriod(
          site, periods,
          [&](PeriodData& period) {
            if (period.VD.rows.empty()) return;
            RecalcForReport(site, period);
            expected.rows += period.VD.rows.size();
            ++expected.periods;
            for (const DischargeRow& d : period.VD.rows) expected.masses += d.M;
          },
          ListedPeriods::EveryQuarter);
  }
  return expected;
}

// Whether the report's rows are those expected, each period's first with the activities
// its payer's file names.
bool SameDischarges(const CReportBuilder& builder, const ExpectedDischarges& expected) {
  size_t firsts = 0;
  double masses = 0;
  for (const ReportRow& row : builder.rows) {
    masses += row.amount[1];
    if (row.num[6] == 0) continue;
    ++firsts;
    const int i = std::stoi(row.text[0].str()) - 100000;
    if (row.text[4] != ActivitiesOf(i)) return false;
  }
  return expected.rows > 0 && builder.rows.size() == expected.rows && firsts == expected.periods &&
         SameSum(masses, expected.masses);
}

void BM_DischargesByActivity(benchmark::State& state) {
  const std::vector<std::string>& paths = TheBase();
  _REP_FILTER request = Request(537);
  request.year = 2016;
  request.kv = 1;
  request.year2 = 2016;
  request.kv2 = 4;
  PeriodRange periods;
  periods.BuildPeriodList(2016, 1, 2016, 4);
  const ExpectedDischarges expected = WorkOutDischarges(periods);
  MeasureReport(
      state, paths, request, 2, [&](const CReportBuilder& builder) { return SameDischarges(builder, expected); },
      "a row of every discharge, each period's first with its payer's activities");
}

}  // namespace

BENCHMARK(BM_ReceiptsByRecipient)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DischargesByActivity)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  fs::remove_all(Root());
  return RunBenchmarksIn(argc, argv, Root());
}
