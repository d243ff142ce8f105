// The reports over the payer list that find payers by key: the matching report 132 over
// 20,000 payers of 50 payments with 5,000 attributed pairs, against a floor walk that
// looks each attributed payment's counterpart key up in a hash map and passes the
// recipient's payments once; and the batch change 201 over 20,000 keys whose payers
// hold the value already but 40, which hold another and are held by a window, against
// looking the keys up in a hash map and naming the held ones. Either floor's map is made
// for as many keys as there are payers, of views of the payers' own keys. Floor and
// figure in the same run, the batch change's, of a few milliseconds, kShortTurns times
// each; after the turns the last report is checked: every attributed payment listed and
// matched as the floor matches it, no payer changed and the held ones named.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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

// The payers of the batch change that hold another value and that a window holds: every
// 499th from the fourth, of both parities, more than the final box names.
constexpr size_t kFirstHeld = 3, kHeldStep = 499;
void HoldEvery499th(int16_t other) {
  for (size_t i = kFirstHeld; i < g_Payers.size(); i += kHeldStep) {
    g_Payers[i].F = other;
    g_Payers[i].holder = 1;
  }
}

// The final box's lines of the payers refused: the first 20 keys, then how many more.
std::string RefusedText(const std::vector<std::string_view>& refused) {
  std::string text;
  if (refused.empty()) return text;
  text = "\n\nЗаняты, не изменены:";
  for (size_t i = 0; i < refused.size() && i < 20; ++i) {
    text += i == 0 ? " " : ", ";
    text += refused[i];
  }
  if (refused.size() > 20) text += " и еще " + std::to_string(refused.size() - 20);
  return text;
}

// The least the batch change must do: each key looked up, a payer holding the value
// passed over, one that holds another and is held by a window named in the final box.
std::string UnchangedFloor(const std::vector<CString>& keys, int16_t value) {
  const std::unordered_map<std::string_view, int32_t> map = KeyMap();
  std::vector<std::string_view> refused;
  for (const CString& key : keys) {
    const auto found = map.find(key.str());
    if (found == map.end()) continue;
    const C_org& payer = g_Payers[static_cast<size_t>(found->second)];
    if (payer.F != value && payer.holder >= 0) refused.push_back(payer.INN.str());
  }
  return RefusedText(refused);
}

// Whether the batch change ran over the keys, changed no payer and named the held ones:
// each payer holds what it held, every held one is named and no other.
bool NoneChanged(const CReportBuilder& builder, const std::vector<int16_t>& before, const std::string& refused) {
  if (builder.number != 201 || builder.counters[0] != 0 || builder.note_text.str() != refused) return false;
  for (size_t i = 0; i < g_Payers.size(); ++i)
    if (g_Payers[i].F != before[i]) return false;
  return true;
}

void UnchangedKeys(benchmark::State& state) {
  GeneratePayers();
  _REP_FILTER request;
  request.req_no = 201;
  request.ctrl_fed = 1;
  request.list_v = AllKeys();
  const int16_t value = static_cast<int16_t>(request.ctrl_fed);
  HoldEvery499th(0);
  std::vector<int16_t> before;
  std::vector<std::string_view> held;
  for (const C_org& payer : g_Payers) {
    before.push_back(payer.F);
    if (payer.F != value && payer.holder >= 0) held.push_back(payer.INN.str());
  }
  std::string named;
  CReportBuilder changed;
  for (auto _ : state) {
    const auto [floor, figure] = FloorAndFigure([&] { named = UnchangedFloor(request.list_v, value); },
                                                [&] {
                                                  CReportBuilder builder;
                                                  builder.Fill_Rep_Data(request);
                                                  std::swap(changed, builder);
                                                },
                                                [&] { changed = CReportBuilder(); }, kShortTurns);
    ReportAgainstFloor(state, floor, figure, 2);
  }
  CheckDone(state, held.size() > 20 && named == RefusedText(held) && NoneChanged(changed, before, named),
            "no payer changed, those held by a window named");
}

BENCHMARK(Matching)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(UnchangedKeys)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, Root()); }
