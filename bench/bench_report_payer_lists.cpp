// The registry's payer lists over a generated payer list of 20,000 selected payers with
// 100 payments each: the workbooks of reports 135 (contacts) and 136 (economic
// activities) against the same cells written straight into a workbook file (goal 2),
// their collectors timed beside; and "Обновить" of the revenue plan (report 17 and its
// facts taken over) on 60 districts against the least that refresh must do (goal 1.5):
// each payment of the year that counts into the quarter of its date, in each district
// whose code, stripped of its trailing zeros, begins the payment's OKTMO code, the
// stripped codes found by a lookup of the payment's code's first characters for each
// length they have. After the turns the last call's result is checked: the shown
// workbook's cells against the floor's file, the plan's facts against the floor's sums.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <algorithm>
#include <array>
#include <map>
#include <string_view>
#include <ctime>
#include <tuple>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench_floor.h"
#include "floor_payments.h"
#include "floor_text.h"
#include "workbook_check.h"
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

// The cells of the collected builder as the workbook holds them, with their looks: the
// stamp (the day it is made, the title, the selection), the headings in a shaded row of
// eight columns, and the data rows from the sixth, each payer by its INN; the cells of
// columns A and B, down to the last row, in the text format.
FloorRows FloorOf(const CReportBuilder& b, bool activities) {
  constexpr int32_t kShade = 0x99CCFF;
  const FloorCell blankText = Looking(FloorText(""), -1, true);
  char today[11] = {};
  FloorDateText(std::time(nullptr), today);
  FloorRows rows(5);
  for (const auto& [row, label, value] : {std::tuple{0, "Сформирован:", std::string(today)},
                                          std::tuple{1, "Период:", b.title.str()},
                                          std::tuple{2, "Выборка:", b.count_text.str()}}) {
    rows[row] = {FloorText(label), blankText, FloorText(value)};
  }
  rows[3] = {blankText, blankText};
  const std::vector<const char*> headings =
      activities ? std::vector<const char*>{"ИНН", "Название", "Адрес", "ОКВЭД", "Основной", "Платежей", "Сумма",
                                            "Действующее"}
                 : std::vector<const char*>{"ИНН", "Название", "Адрес", "Телефон", "E-mail"};
  for (const char* heading : headings) rows[4].push_back(Looking(FloorText(heading), kShade, false));
  rows[4].resize(8, Looking(FloorText(""), kShade, false));
  for (const ReportRow& r : b.rows) {
    std::vector<FloorCell> row = {FloorText(std::string(FloorInnOfKey(r.text[0].str())))};
    for (int c = 1; c < (activities ? 4 : 6); ++c) row.push_back(FloorText(r.text[c].str()));
    if (activities)
      for (FloorCell cell : {FloorText(ActivityName(r.text[3]).str()), FloorNumber(r.num[1]),
                             FloorMoney(r.amount[0]), FloorText(r.num[5] ? "да" : "НЕТ")})
        row.push_back(std::move(cell));
    rows.push_back(std::move(row));
  }
  return rows;
}

void PayerList(benchmark::State& state, int16_t number) {
  GeneratePayers();
  const ShownDocuments shown;
  SetShownDocumentFolder(Folder().c_str());
  CReportBuilder collected;
  collected.Fill_Rep_Data(Request(number));
  if (collected.rows.size() != kPayers) return state.SkipWithError("selection");
  // The sums of 136 in the money column G.
  const FloorColumns columns{{}, number == 136 ? std::vector<size_t>{6} : std::vector<size_t>{}};
  for (auto _ : state) {
    // The workbook of the collected rows; the collection is timed beside it.
    const auto [floor, figure] = FloorAndFigure(
        [&] { WriteFloorWorkbook(Folder() + "floor.xlsx", FloorOf(collected, number == 136), columns); },
                                                [&] {
                                                  CReportBuilder b = collected;
                                                  b.Make_Rep();
                                                },
                                                [] { ShownDocuments::Take(); });
    ReportAgainstFloor(state, floor, figure, 2);
    state.counters["collector_ms"] = Seconds([&] {
      CReportBuilder b;
      b.Fill_Rep_Data(Request(number));
    }) * 1e3;
  }
  const std::vector<std::string> books = ShownDocuments::Take();
  CheckDone(state, books.size() == 1 && SameCells(FiguresOfWorkbook(books[0]), FiguresOfWorkbook(Folder() + "floor.xlsx")),
            "the payer list's workbook, shown with the floor's cells");
}

void Contacts(benchmark::State& state) { PayerList(state, 135); }
void EconomicActivities(benchmark::State& state) { PayerList(state, 136); }

// The least work of the refresh: the quarter sums of 2024 of each district code, each
// payment that counts added into the quarter of its date (found among the quarters'
// first moments, made once) of every district whose stripped code begins its OKTMO code.
// The stripped codes are kept by their length, a table of views for each length, so that
// a payment asks one table a length.
std::vector<std::array<double, 4>> PlanFloor(const std::vector<CString>& codes) {
  std::vector<std::string> stripped;
  for (const CString& code : codes) {
    std::string s = code.GetString();
    while (!s.empty() && s.back() == '0') s.pop_back();
    stripped.push_back(s);
  }
  std::map<size_t, std::unordered_map<std::string_view, std::vector<size_t>>> byLength;
  for (size_t k = 0; k < stripped.size(); ++k) byLength[stripped[k].size()][stripped[k]].push_back(k);
  std::array<int64_t, 5> starts;
  for (int q = 0; q < 5; ++q) starts[q] = FloorDaysOf(2024 + q / 4, 3 * (q % 4) + 1, 1) * 86400 - FloorZoneOffset();
  std::vector<std::array<double, 4>> sums(codes.size(), std::array<double, 4>{});
  for (const C_org& payer : g_Payers)
    for (const PaymentRecord& p : payer.payments) {
      const int64_t t = p.T.GetTime();
      if (t < starts[0] || t >= starts[4] || !FloorCounts(p)) continue;
      const size_t quarter = static_cast<size_t>(std::upper_bound(starts.begin(), starts.end(), t) - starts.begin() - 1);
      const std::string_view code = p.M.str();
      for (const auto& [length, table] : byLength) {
        if (length > code.size()) break;
        const auto found = table.find(code.substr(0, length));
        if (found == table.end()) continue;
        for (const size_t k : found->second) sums[k][quarter] += p.DP - p.DS;
      }
    }
  return sums;
}

// Whether the plan's facts of 2024 are the floor's sums, district by district.
bool SameFacts(const RevenuePlan& plan, const std::vector<std::array<double, 4>>& sums) {
  double all = 0;
  for (size_t d = 0; d < plan.districts.size(); ++d) {
    const PlanYear* year = plan.districts[d].FindYear(2024);
    if (!year) return false;
    for (int q = 0; q < 4; ++q) {
      if (!SameSum(year->FK[q], sums[d][static_cast<size_t>(q)])) return false;
      all += year->FK[q];
    }
  }
  return all > 0;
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
  std::vector<std::array<double, 4>> sums, retired;
  for (auto _ : state) {
    const auto [floor, figure] = FloorAndFigure(
        [&] {
          std::vector<std::array<double, 4>> made = PlanFloor(request.list_v);
          ReplaceResult(sums, made, retired);
        },
        [&] {
          CReportBuilder b;
          b.Fill_Rep_Data(request);
          plan.ApplyReportFacts(b);
          for (PlanDistrict& d : plan.districts) d.Recalc(2024, 100);
        },
        [&] {
          retired = {};
          for (PlanDistrict& d : plan.districts)
            for (double& fact : d.FindYear(2024)->FK) fact = -1;
        });
    ReportAgainstFloor(state, floor, figure, 1.5);
  }
  CheckDone(state, SameFacts(plan, sums), "the facts of every district's quarters, as the floor's sums");
}

BENCHMARK(Contacts)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(EconomicActivities)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(PlanRefresh)->Iterations(2)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, Folder()); }
