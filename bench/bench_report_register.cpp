// The reports that walk the register by enterprise key over a regional base of 20,000
// generated files (as bench_data_base makes them) of 10,000 keys, two sites each, with
// 10,000 payers of 20 payments, for the year 2016: the processed calculations (536), the
// balance per enterprise (526) and the charge-size bands (514), which also read every
// payment per period, against a bare pugixml parse of the same files on the walk's
// threads in the same run (goal: at most 2x). Each period was made after its end (a
// year's in the March after it) and imported the same day, so that the reports by date
// find the periods of late 2015 and of 2016. After the turns the last collection is
// checked: the sum of 536 against every period of every file loaded in full, 526's rows
// against every payer's payments and every key's periods of the year read file by file
// and recalculated, each value of each row, and the payments of 514 against those of the
// payers, a row of every payer that declared a period of the year, with its charges.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench_floor.h"
#include "report_bench.h"
#include "calc/period_amounts.h"
#include "calc/period_recalc.h"
#include "model/enterprise_data.h"
#include "model/enterprise_file.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "refbooks/startup_loading.h"
#include "reports/register_reports.h"
#include "reports/summary_frame.h"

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

// A period made, and when it has an import date imported, after its end: a quarter's on
// the 20th of the month after it, a year's on 10 March of the next year.
void DateAfterItsEnd(PeriodData& period) {
  const bool year = period.K == 5;
  const int month = year ? 3 : period.K == 4 ? 1 : 3 * period.K + 1;
  period.DS = CTime(period.Y + (year || period.K == 4 ? 1 : 0), month, year ? 10 : 20, 0, 0, 0);
  if (period.PARAM.LD.GetYear() > 2000) period.PARAM.LD = period.DS;
}

// The paths of the files, with the register over them, the payers and the shipped books.
const std::vector<std::string>& TheBase() {
  static std::vector<std::string> paths;
  if (!paths.empty()) return paths;
  fs::remove_all(Root());
  const std::string folder = (Root() / "data").string() + "/";
  fs::create_directories(folder);
  const GeneratedTexts generated = MakeGeneratedTexts(folder, [](PeriodData& period, int) { DateAfterItsEnd(period); });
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

// The payment of the calculations entered within the request's days over every period of
// every file, each loaded in full on this thread: what report 536 must sum however it reads.
double ProcessedSum(const _REP_FILTER& request) {
  double sum = 0;
  for (int k = 0; k < kFiles / 2; ++k) {
    std::vector<EnterpriseData> sites;
    LoadEnterpriseFile(Key(k), sites);
    for (EnterpriseData& site : sites)
      for (PeriodData& period : site.OTP_v) {
        const CTime entered = period.PARAM.LD.GetYear() > 2000 ? period.PARAM.LD : period.DS;
        if (entered < request.post_from || entered > request.post_to) continue;
        RecalcForReport(site, period);
        double payment = 0;
        for (unsigned line : {1u, 3u, 41u, 42u}) payment += PeriodLineAmount(period, true, line, 1);
        if (payment > 0.01) sum += payment;
      }
  }
  return sum;
}

double RowsSum(const CReportBuilder& builder) {
  double sum = 0;
  for (const ReportRow& row : builder.rows)
    for (int k = 0; k < 4; ++k) sum += row.amount[k];
  return sum;
}

// Every payer's payments: kPayments of 100 + j roubles.
constexpr double kPaidByEach = kPayments * 100.0 + kPayments * (kPayments - 1) / 2.0;

// Whether the rows are those of `keys` payers, each with what it paid in amount `paid`,
// and with a declared charge in the amounts `charged` (514: 0) that adds up above 0.
bool PayerRows(const CReportBuilder& builder, size_t keys, int paid, std::initializer_list<int> charged) {
  if (builder.rows.size() != keys) return false;
  double accrued = 0;
  for (const ReportRow& row : builder.rows) {
    if (!SameSum(row.amount[paid], kPaidByEach)) return false;
    for (const int k : charged) accrued += row.amount[k];
  }
  return accrued > 0;
}

// A row of report 526 as the payers and the files give it: the key, the name of its
// first site where it accrued, what it paid in 2016 by kind (values 1 to 4, all of them in 13) and what
// its periods made in 2016 accrued by kind (5 to 8); no changes by corrections.
struct BalanceRow {
  CString key, name;
  double amount[13] = {};
};

// The kind of each payment code MakePayers spreads the payments over.
constexpr int kKindOfCode[4] = {1, 2, 3, 4};

// Report 526 of 2016 worked out from the payer list and from each key's site files read
// one by one: every payment of the year added into its kind, and each period that the
// report examines (a quarter, or a year after 2015) and that was made within the year
// recalculated and its four lines added into the kinds. Each (year, quarter) of a
// generated file has one version, so that no correction changes an accrual.
std::vector<BalanceRow> ExpectedBalance(const _REP_FILTER& request) {
  std::vector<BalanceRow> rows(g_Payers.size());
  for (size_t p = 0; p < g_Payers.size(); ++p) {
    rows[p].key = g_Payers[p].INN;
    for (size_t j = 0; j < g_Payers[p].payments.size(); ++j) {
      const PaymentRecord& payment = g_Payers[p].payments[j];
      if (payment.T < request.post_from || payment.T > request.post_to) continue;
      rows[p].amount[kKindOfCode[j % 4] - 1] += payment.DP - payment.DS;
      rows[p].amount[12] += payment.DP - payment.DS;
    }
  }
  for (size_t k = 0; k < rows.size(); ++k)
    for (int site = 0; site < 2; ++site) {
      EnterpriseFile file;
      if (!file.ReadEnterpriseXml(TheBase()[2 * k + site].c_str(), false)) std::abort();
      if (site == 0) rows[k].name = file.OBJ.YN;
      for (PeriodData& period : file.OBJ.OTP_v) {
        const bool examined = (period.K >= 1 && period.K <= 4) || (period.K == 5 && period.Y > 2015);
        if (!examined || period.DS < request.post_from || period.DS > request.post_to) continue;
        RecalcPeriod(period, file.OBJ.M, file.OBJ.S);
        for (unsigned line = 1; line <= 4; ++line) rows[k].amount[3 + line] += PeriodLineAmount(period, false, line, 0);
      }
    }
  // A payer whose key accrued nothing is named by no site.
  for (BalanceRow& row : rows)
    if (std::fabs(row.amount[4] + row.amount[5] + row.amount[6] + row.amount[7]) < 0.01) row.name.Empty();
  return rows;
}

// Whether report 526's rows are the expected ones, in order, with every value.
bool SameBalance(const CReportBuilder& builder, const std::vector<BalanceRow>& expected) {
  if (builder.rows.size() != expected.size()) return false;
  double accrued = 0;
  for (size_t r = 0; r < expected.size(); ++r) {
    const ReportRow& row = builder.rows[r];
    if (row.text[0] != expected[r].key || row.text[1] != expected[r].name) return false;
    for (int k = 0; k < 13; ++k)
      if (!SameSum(row.amount[k], expected[r].amount[k])) return false;
    for (int k = 4; k < 8; ++k) accrued += expected[r].amount[k];
  }
  return accrued > 0;
}

// The keys with a period of 2016 in one of their two sites: the i-th file holds
// i % 53 + 1 periods, those of 2016 from the 31st.
size_t KeysDeclaring2016() {
  size_t keys = 0;
  for (int k = 0; k < kFiles / 2; ++k)
    keys += std::max((2 * k) % kGeneratedMostPeriods, (2 * k + 1) % kGeneratedMostPeriods) + 1 >= 31;
  return keys;
}

void BM_Report(benchmark::State& state, int16_t number, double goal) {
  const std::vector<std::string>& paths = TheBase();
  _REP_FILTER request;
  request.req_no = number;
  request.year = 2016;
  request.kv = 1;
  request.year2 = 2016;
  request.kv2 = 4;
  request.post_from = CTime(2016, 1, 1, 0, 0, 0);
  request.post_to = CTime(2016, 12, 31, 0, 0, 0);
  if (number == 526) {
    const std::vector<BalanceRow> expected = ExpectedBalance(request);
    MeasureReport(
        state, paths, request, goal, [&](const CReportBuilder& builder) { return SameBalance(builder, expected); },
        "every payer's payments and accruals by kind");
    return;
  }
  if (number == 514) {
    MeasureReport(
        state, paths, request, goal,
        [](const CReportBuilder& builder) { return PayerRows(builder, KeysDeclaring2016(), 1, {0}); },
        "the payments and charges of every payer that declared");
    return;
  }
  const double expected = ProcessedSum(request);
  MeasureReport(
      state, paths, request, goal,
      [&](const CReportBuilder& builder) {
        return expected > 0 && std::fabs(RowsSum(builder) - expected) <= 1e-9 * expected;
      },
      "the payment of every calculation entered in the year");
  state.counters["sum"] = expected;
}

}  // namespace

BENCHMARK_CAPTURE(BM_Report, processed_536, 536, 2)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report, balance_526, 526, 2)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report, bands_514, 514, 2)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, Root()); }
