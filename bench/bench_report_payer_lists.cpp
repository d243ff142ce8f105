// The registry's payer lists over a generated payer list of 20,000 selected payers with
// 100 payments each: the workbooks of reports 135 (contacts) and 136 (economic
// activities) against the same cells written straight into a workbook file (goal 2),
// their collectors timed beside; and "Обновить" of the revenue plan (report 17 and its
// facts taken over) on 60 districts against a walk that compares each payment's OKTMO
// code with the 60 stripped codes made once (goal 1.5).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench_floor.h"
#include "workbook_floor.h"
#include "common/global_state.h"
#include "common/number_format.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "payments/stuff_reference.h"
#include "platform/office/document_viewer.h"
#include "platform/office/office_documents.h"
#include "platform/office/office_process.h"
#include "platform/office/uno_text.h"
#include "refbooks/classifiers.h"
#include "reports/register_reports.h"
#include "reports/revenue_plan.h"

namespace {

constexpr int kPayers = 20000;
constexpr int kPaymentsPerPayer = 100;
constexpr int kDistricts = 60;
const char kStationary[] = "04811201010016000120";

std::string Folder() {
  static const std::string folder = [] {
    const std::string f = BenchFolder("vorun_bench_payer_lists").string() + "/";
    std::filesystem::create_directories(f);
    return f;
  }();
  return folder;
}

void Ignore(const char*) {}

CString DistrictCode(int d) {
  CString code;
  code.Format("22%03d000", 600 + d);
  return code;
}

// Payers with their contacts and codes, their payments of 2024 spread over 60 districts.
void GeneratePayers() {
  if (!g_Payers.empty()) return;
  SetDefaultFolders(Folder().c_str());
  RegisterReports();
  g_StuffReference.kbk = {CodeName{kStationary, "", "Стационарные", 0}};
  okved2_v.clear();
  for (int k = 0; k < 3000; ++k) {
    OkvedItem item;
    item.i.Format("%02d.%02d", k / 100, k % 100);
    item.n.Format("Вид деятельности %d", k);
    okved2_v.push_back(item);
  }
  g_Payers.reserve(kPayers);
  for (int i = 0; i < kPayers; ++i) {
    C_org& payer = g_Payers.emplace_back();
    payer.INN.Format("%012ld", 5200000000L + i);
    payer.N.Format("ООО \"Предприятие %d\"", i);
    payer._A.Format("г Нижний Новгород, ул Большая Покровская, д %d", i % 200);
    payer.T.Format("8 (831) 2%02d-%02d-%02d", i % 100, i % 60, i % 90);
    payer._T.Format("%d", i % 1000);
    payer.EM.Format("office%d@example.ru", i);
    payer.OKVED2014.Format("%02d.%02d;20.14;46.71;", i % 30, i % 100);
    payer.payments.resize(kPaymentsPerPayer);
    for (int k = 0; k < kPaymentsPerPayer; ++k) {
      PaymentRecord& p = payer.payments[static_cast<size_t>(k)];
      p.M.Format("22%03d%06d", 600 + (i + k) % kDistricts, 101001 + k % 5);
      p.KB = kStationary;
      p.DP = 100 + k;
      p.DS = k % 7 == 0 ? 10 : 0;
      p.T = CTime(2024, 1 + k % 12, 1 + k % 28, 0, 0, 0);
    }
  }
}

_REP_FILTER Request(int16_t number) {
  _REP_FILTER request;
  request.SetDefaultFlags();
  request.req_no = number;
  request.title = "Контакты";
  return request;
}

// The name the workbook shows for the first listed economic activity, "-" without one.
CString ActivityName(const CString& codes) {
  static const std::unordered_map<std::string, CString> names = [] {
    std::unordered_map<std::string, CString> byCode;
    for (const OkvedItem& item : okved2_v) byCode.emplace(item.i.str(), item.n);
    return byCode;
  }();
  const auto found = names.find(FirstListedOkved(codes).str());
  return found == names.end() || found->second.IsEmpty() ? CString("-") : found->second;
}

// The data rows of the collected builder as the workbook holds them.
FloorRows FloorOf(const CReportBuilder& b, bool activities) {
  FloorRows rows;
  for (const ReportRow& r : b.rows) {
    std::vector<FloorCell> row;
    for (int c = 0; c < (activities ? 4 : 6); ++c) row.push_back(FloorText(r.text[c].str()));
    if (activities)
      for (FloorCell cell : {FloorText(ActivityName(r.text[3]).str()), FloorNumber(r.num[1]),
                             FloorNumber(r.amount[0]), FloorText(r.num[5] ? "да" : "НЕТ")})
        row.push_back(std::move(cell));
    rows.push_back(std::move(row));
  }
  return rows;
}

void PayerList(benchmark::State& state, int16_t number) {
  GeneratePayers();
  SetDocumentViewer(Ignore);
  SetShownDocumentFolder(Folder().c_str());
  CReportBuilder collected;
  collected.Fill_Rep_Data(Request(number));
  if (collected.rows.size() != kPayers) return state.SkipWithError("selection");
  const FloorRows cells = FloorOf(collected, number == 136);
  for (auto _ : state) {
    // The workbook of the collected rows; the collection is timed beside it.
    // The sums of 136 in the money column G.
    const FloorColumns columns{{}, number == 136 ? std::vector<size_t>{6} : std::vector<size_t>{}};
    const auto [floor, figure] = FloorAndFigure([&] { WriteFloorWorkbook(Folder() + "floor.xlsx", cells, columns); },
                                                [&] {
                                                  CReportBuilder b = collected;
                                                  b.Make_Rep();
                                                });
    ReportAgainstFloor(state, floor, figure, 2);
    state.counters["collector_ms"] = Seconds([&] {
      CReportBuilder b;
      b.Fill_Rep_Data(Request(number));
    }) * 1e3;
  }
}

void Contacts(benchmark::State& state) { PayerList(state, 135); }
void EconomicActivities(benchmark::State& state) { PayerList(state, 136); }

// Each payment's M against the 60 codes stripped of their trailing zeros once.
double FloorWalk(const std::vector<CString>& codes) {
  std::vector<std::string> stripped;
  for (const CString& code : codes) {
    std::string s = code.GetString();
    while (!s.empty() && s.back() == '0') s.pop_back();
    stripped.push_back(s);
  }
  double sum = 0;
  for (const C_org& payer : g_Payers)
    for (const PaymentRecord& p : payer.payments)
      for (const std::string& s : stripped)
        if (std::strncmp(p.M.GetString(), s.c_str(), s.size()) == 0) sum += p.DP - p.DS;
  return sum;
}

void PlanRefresh(benchmark::State& state) {
  GeneratePayers();
  RevenuePlan plan;
  _REP_FILTER request;
  request.req_no = 17;
  request.year = 2024;
  for (int d = 0; d < kDistricts; ++d) {
    plan.districts.emplace_back().M = DistrictCode(d);
    plan.districts.back().SetYearPlan(2024, 1e6);
    request.list_v.push_back(DistrictCode(d));
  }
  for (auto _ : state) {
    const auto [floor, figure] = FloorAndFigure([&] { benchmark::DoNotOptimize(FloorWalk(request.list_v)); },
                                                [&] {
                                                  CReportBuilder b;
                                                  b.Fill_Rep_Data(request);
                                                  plan.ApplyReportFacts(b);
                                                  for (PlanDistrict& d : plan.districts) d.Recalc(2024, 100);
                                                });
    ReportAgainstFloor(state, floor, figure, 1.5);
  }
}

BENCHMARK(Contacts)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(EconomicActivities)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(PlanRefresh)->Iterations(2)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, Folder()); }
