// The reports over the payer list that find payers by key: the matching report 132 over
// 20,000 payers of 50 payments with 5,000 attributed pairs, against a floor walk that
// looks each attributed payment's counterpart key up in a hash map and passes the
// recipient's payments once; and the batch change 201 over 20,000 keys whose payers
// hold the value already, against looking the keys up in a hash map. Either floor's map
// is made for as many keys as there are payers, of views of the payers' own keys. Floor
// and figure in the same run, the batch change's, of a few milliseconds, kShortTurns
// times each; after the turns the last report is checked: every attributed payment
// listed and matched as the floor matches it, no payer changed.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include "bench_floor.h"
#include "common/global_state.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "reports/register_reports.h"

namespace {

constexpr int kPayers = 20000;
constexpr int kPaymentsPerPayer = 50;
constexpr int kPairs = 5000;

std::filesystem::path Root() { return BenchFolder("vorun_bench_matching"); }

// Payer i pays payments on account of payer i + 1 for the first kPairs payers; the
// recipient holds the mirror of each.
void GeneratePayers() {
  if (!g_Payers.empty()) return;
  std::filesystem::create_directories(Root());
  SetDefaultFolders((Root().string() + "/").c_str());
  RegisterReports();
  g_Payers.resize(kPayers);
  for (int i = 0; i < kPayers; ++i) {
    C_org& payer = g_Payers[static_cast<size_t>(i)];
    payer.INN = Key(i);
    payer.F = 1;
    payer.payments.resize(kPaymentsPerPayer);
    for (int k = 0; k < kPaymentsPerPayer; ++k) {
      PaymentRecord& p = payer.payments[static_cast<size_t>(k)];
      p.PN = k + 1;
      p.DP = 100 + k;
      p.T = CTime(2024, 1 + k % 12, 1 + k % 28, 0, 0, 0);
      p.GUID.Format("%d-%d", i, k);
      p.plat_inn = payer.INN;
    }
  }
  for (int i = 0; i < kPairs; ++i) {
    PaymentRecord& source = g_Payers[static_cast<size_t>(i)].payments[0];
    source.OD = 1;
    source.OPI = Key(i + 1);
    PaymentRecord mirror = source;
    mirror.OD = 2;
    mirror.OPI = Key(i);
    g_Payers[static_cast<size_t>(i + 1)].payments.push_back(mirror);
  }
  g_bPayersLoaded = 1;
}

// The position of each payer by its key: views of the payers' own keys, in a table made
// for as many.
std::unordered_map<std::string_view, int32_t> KeyMap() {
  std::unordered_map<std::string_view, int32_t> map(g_Payers.size());
  for (size_t i = 0; i < g_Payers.size(); ++i) map.emplace(g_Payers[i].INN.str(), static_cast<int32_t>(i));
  return map;
}

// Each attributed payment's recipient by key, its payments passed once.
size_t MatchingFloor() {
  const std::unordered_map<std::string_view, int32_t> map = KeyMap();
  size_t found = 0;
  for (const C_org& payer : g_Payers)
    for (const PaymentRecord& p : payer.payments) {
      if (p.OD != 1) continue;
      const auto recipient = map.find(p.OPI.str());
      if (recipient == map.end()) continue;
      for (const PaymentRecord& q : g_Payers[static_cast<size_t>(recipient->second)].payments)
        if (q.OD == 2 && q.PN == p.PN && q.DP == p.DP && q.T == p.T) ++found;
    }
  return found;
}

// Whether the report lists every attributed payment, each matched, as many as the floor
// matched.
bool AllMatched(const CReportBuilder& builder, size_t matched) {
  size_t yes = 0;
  for (const ReportRow& row : builder.rows) yes += row.text[2] == "да";
  return builder.rows.size() == kPairs && yes == matched && builder.counters[2] == 0;
}

void Matching(benchmark::State& state) {
  GeneratePayers();
  size_t matched = 0;
  CReportBuilder collected;
  for (auto _ : state) {
    const auto [floor, figure] = FloorAndFigure([&] { matched = MatchingFloor(); },
                                                [&] {
                                                  _REP_FILTER request;
                                                  request.req_no = 132;
                                                  request.list_no = 1;
                                                  CReportBuilder builder;
                                                  builder.Fill_Rep_Data(request);
                                                  std::swap(collected, builder);
                                                },
                                                [&] { collected = CReportBuilder(); });
    ReportAgainstFloor(state, floor, figure, 3);
  }
  CheckDone(state, AllMatched(collected, matched), "every attributed payment, matched as the floor matches it");
}

std::vector<CString> AllKeys() {
  std::vector<CString> keys;
  for (const C_org& payer : g_Payers) keys.push_back(payer.INN);
  return keys;
}

// Whether the batch change ran over the keys and changed no payer: each holds the value.
bool NoneChanged(const CReportBuilder& builder, int16_t value) {
  if (builder.number != 201 || builder.counters[0] != 0 || !builder.note_text.IsEmpty()) return false;
  for (const C_org& payer : g_Payers)
    if (payer.F != value) return false;
  return true;
}

void UnchangedKeys(benchmark::State& state) {
  GeneratePayers();
  _REP_FILTER request;
  request.req_no = 201;
  request.ctrl_fed = 1;
  request.list_v = AllKeys();
  size_t same = 0;
  CReportBuilder changed;
  for (auto _ : state) {
    const auto [floor, figure] = FloorAndFigure(
        [&] {
          const std::unordered_map<std::string_view, int32_t> map = KeyMap();
          same = 0;
          for (const CString& key : request.list_v) {
            const auto found = map.find(key.str());
            if (found != map.end() && g_Payers[static_cast<size_t>(found->second)].F == request.ctrl_fed) ++same;
          }
        },
        [&] {
          CReportBuilder builder;
          builder.Fill_Rep_Data(request);
          std::swap(changed, builder);
        },
        [&] { changed = CReportBuilder(); }, kShortTurns);
    ReportAgainstFloor(state, floor, figure, 2);
  }
  CheckDone(state, same == kPayers && NoneChanged(changed, static_cast<int16_t>(request.ctrl_fed)),
            "no payer changed, each holding the value already");
}

BENCHMARK(Matching)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(UnchangedKeys)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, Root()); }
