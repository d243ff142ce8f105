// The payment statistics over a generated payer list of 20,000 payers with 40 payments
// each, a third of them without a stated period: the collectors of reports 147
// (yearly sums by calendar year) and 140 (payers by category, the period assumed), each
// against a floor walk of its own job in the same run (goal 2), and report 145, whose
// sums by kind take the same years as 140 (goal 4). A floor takes each payment that
// counts (its record's kind, its KBK one of the payment codes, not attributed to another
// payer) and adds its DP - DS into the payer's sums of the request's years: 147's by the
// calendar year of T, 140's by the year the payment states or, where it states none, the
// one the period rule gives from its date and purpose. After the turns the last
// collection is checked: 147's rows payer by payer against the floor's sums, 140's count
// of the payers that paid in its year, and 145's rows against the floor's, whose walk
// sums each payer's payments by kind and year and lists those that fell: every listed
// payer with every value, and no other.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <map>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>

#include "bench_floor.h"
#include "floor_payments.h"
#include "floor_text.h"
#include "common/global_state.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "reports/register_reports.h"

namespace {

constexpr int kPayers = 20000;
constexpr int kPaymentsPerPayer = 40;
const char* const kCodes[] = {"04811201010016000120", "04811201020016000120", "04811201030016000120",
                              "04811201041016000120", "18211201010016000120"};

std::string Folder() {
  static const std::string folder = [] {
    const std::string f = BenchFolder("vorun_bench_report_payers").string() + "/";
    std::filesystem::create_directories(f);
    return f;
  }();
  return folder;
}

// Payments of 2017 to 2022 over five codes and four categories; every third states no
// period and names none in its purpose.
void GeneratePayers() {
  if (!g_Payers.empty()) return;
  SetDefaultFolders(Folder().c_str());
  RegisterReports();
  g_Payers.reserve(kPayers);
  for (int i = 0; i < kPayers; ++i) {
    C_org payer;
    // Every third an entrepreneur's twelve-digit INN.
    payer.INN.Format(i % 3 == 0 ? "5260%08d" : "00526%07d", i);
    payer.K1 = static_cast<int16_t>(i % 4 == 1);
    payer.K3 = static_cast<int16_t>(i % 4 == 3);
    payer.payments.resize(kPaymentsPerPayer);
    for (int k = 0; k < kPaymentsPerPayer; ++k) {
      PaymentRecord& p = payer.payments[static_cast<size_t>(k)];
      p.M = (i + k) % 5 == 0 ? "45301000" : "22607000106";
      p.KB = kCodes[(i + k) % 5];
      p.DP = 100 + k;
      p.DS = k % 7 == 0 ? 10 : 0;
      p.T = CTime(2017 + k % 6, 1 + k % 12, 1 + k % 28, 0, 0, 0);
      p.OS = "Плата за негативное воздействие на окружающую среду";
      if (k % 3 != 0) {
        p.KV = static_cast<int16_t>(1 + k % 4);
        p.YR = static_cast<int16_t>(2017 + k % 6);
      }
      p.plat_inn = payer.INN;
    }
    g_Payers.push_back(std::move(payer));
  }
}

_REP_FILTER Request(int16_t number) {
  _REP_FILTER request;
  request.SetDefaultFlags();
  request.req_no = number;
  request.year = 2018;
  request.kv = 1;
  request.year2 = 2021;
  request.kv2 = 4;
  // 145 lists a payer whose kind or total fell by 48 percent: of the payers' largest
  // falls, 47 and 50 percent, the first fifth's are short of it.
  request.pct = 48;
  request.guess_period = 1;
  return request;
}

int FloorCalendarYear(const PaymentRecord& p) { return FloorDateOf(FloorLocalDay(p.T.GetTime())).year; }

// The first year from 2016 to this one that four digits of the text name; 0 when none.
int FloorYearNamed(std::string_view text, int thisYear) {
  int first = 0;
  for (size_t i = 0; i + 4 <= text.size(); ++i) {
    int value = 0;
    size_t d = 0;
    while (d < 4 && text[i + d] >= '0' && text[i + d] <= '9') value = value * 10 + (text[i + d++] - '0');
    if (d == 4 && value >= 2016 && value <= thisYear && (first == 0 || value < first)) first = value;
  }
  return first;
}

// The year the payment states; where it states none, the period rule's: the date of a
// clarification at the end of its purpose, else its own; one of the first 25 days of a
// quarter's first month is for the quarter just ended, another after 2015 for the year
// its purpose names, any other for the date's own year, which the rule leaves it when it
// can work out no period. 0 for a payment without a date.
int FloorStatedYear(const PaymentRecord& p) {
  static const int thisYear = FloorDateOf(FloorLocalDay(std::time(nullptr))).year;
  if (p.KV != 0 && p.YR != 0) return p.YR;
  if (p.U == 4) return FloorCalendarYear(p);  // a record of this kind counts for its date's quarter
  if (p.T.GetTime() == 0) return 0;
  std::string_view purpose = p.OS.str();
  while (!purpose.empty() && purpose.back() == ' ') purpose.remove_suffix(1);
  int64_t day = FloorLocalDay(p.T.GetTime());
  if (FloorContainsNoCase(purpose, "уточнение невыясненного платежа")) {
    if (purpose.size() < 8) return 0;
    std::string written(purpose.substr(purpose.size() - 8));
    written.insert(6, "20");
    if ((day = FloorDayOfText(written)) < 0) return 0;
  }
  const FloorDate date = FloorDateOf(day);
  if (date.day <= 25 && date.month % 3 == 1) return date.month == 1 ? date.year - 1 : date.year;
  const int named = date.year <= 2015 ? 0 : FloorYearNamed(purpose, thisYear);
  return named != 0 ? named : date.year;
}

// The sums of one payer: of the request's years 2018 to 2021, then of no year.
constexpr int kFirstYear = 2018, kYears = 4;
using YearSums = std::array<double, kYears + 1>;

// Each payer's sums of the years and of no year, by the year of each payment that counts.
template <int (*YearOf)(const PaymentRecord&)>
void FloorWalk(std::vector<YearSums>& sums) {
  sums.assign(g_Payers.size(), YearSums{});
  for (size_t i = 0; i < g_Payers.size(); ++i)
    for (const PaymentRecord& p : g_Payers[i].payments) {
      if (!FloorCounts(p)) continue;
      const int year = YearOf(p);
      if (year == 0) sums[i][kYears] += p.DP - p.DS;
      else if (year >= kFirstYear && year < kFirstYear + kYears) sums[i][static_cast<size_t>(year - kFirstYear)] += p.DP - p.DS;
    }
}

// The position of each payer by its key.
std::map<std::string, size_t> PayerPlaces() {
  std::map<std::string, size_t> places;
  for (size_t i = 0; i < g_Payers.size(); ++i) places.emplace(g_Payers[i].INN.str(), i);
  return places;
}

// 147: a row of every payer with a year's sum, its years' sums in values 1 to 4.
bool SameYearlySums(const CReportBuilder& builder, const std::vector<YearSums>& sums) {
  const std::map<std::string, size_t> places = PayerPlaces();
  size_t paying = 0;
  for (const YearSums& payer : sums) paying += std::any_of(payer.begin(), payer.begin() + kYears, [](double s) { return s >= 0.01; });
  if (paying == 0 || builder.rows.size() != paying) return false;
  for (const ReportRow& row : builder.rows) {
    const auto place = places.find(row.text[0].str());
    if (place == places.end()) return false;
    for (size_t y = 0; y < kYears; ++y)
      if (!SameSum(row.amount[y], sums[place->second][y])) return false;
  }
  return true;
}

// 140: the payers that paid in its year, legal entities and entrepreneurs together.
bool SamePayingCount(const CReportBuilder& builder, const std::vector<YearSums>& sums) {
  double paying = 0;
  for (const YearSums& payer : sums) paying += payer[0] != 0;
  return paying > 0 && builder.amounts[0] + builder.amounts[1] == paying;
}

// Whether the fall from a to b reaches the percent as report 145 takes it: in percent of
// a, 0 for no change, -100 from nothing, rounded to two decimals as its "%.2f" text reads;
// the text is made only for a fall within a hundredth of the percent, which its rounding
// may take either way.
bool FallsBy(double percent, double a, double b) {
  const double fall = a == b ? 0 : a > 0 ? (1 - b / a) * 100 : -100.0;
  if (fall > percent + 0.01 || fall < percent - 0.01) return fall > percent;
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", fall);
  return percent <= std::strtod(text, nullptr);
}

// The values of report 145's row of a payer, worked out from its payments: each kind's
// sums of the first and the last year (1 to 8), their totals (9, 10) and what went to no
// year (11).
using Values145 = std::array<double, 11>;
Values145 Floor145(const C_org& payer) {
  Values145 v{};
  for (const PaymentRecord& p : payer.payments) {
    const int kind = FloorKindOf(p);
    if (kind == 0) continue;
    const int year = FloorStatedYear(p);
    if (year == 0) v[10] += p.DP - p.DS;
    if (year == 0 || kind > 4) continue;
    if (year == kFirstYear) v[static_cast<size_t>(2 * kind - 2)] += p.DP - p.DS;
    if (year == kFirstYear + kYears - 1) v[static_cast<size_t>(2 * kind - 1)] += p.DP - p.DS;
  }
  v[8] = v[0] + v[2] + v[4] + v[6];
  v[9] = v[1] + v[3] + v[5] + v[7];
  return v;
}

// 145's least work: of each payer, in the list's order, the values of its row, and the
// row kept when its totals are not both 0 and a kind or the total fell by the request's
// percent at least.
struct Listed145 {
  size_t payer;
  Values145 values;
};
void FloorWalk145(std::vector<Listed145>& listed) {
  static const int16_t percent = Request(145).pct;
  listed.clear();
  for (size_t i = 0; i < g_Payers.size(); ++i) {
    const Values145 v = Floor145(g_Payers[i]);
    if (v[8] == 0 && v[9] == 0) continue;
    for (size_t pair = 0; pair < 5; ++pair)
      if (FallsBy(percent, v[2 * pair], v[2 * pair + 1])) {
        listed.push_back({i, v});
        break;
      }
  }
}

// 145: the floor's rows, in order, with every value, and the count of the listed among
// the selected.
bool SameListed(const CReportBuilder& builder, const std::vector<Listed145>& listed) {
  if (listed.empty() || listed.size() == g_Payers.size() || builder.rows.size() != listed.size()) return false;
  for (size_t r = 0; r < listed.size(); ++r) {
    if (builder.rows[r].text[0] != g_Payers[listed[r].payer].INN) return false;
    for (size_t k = 0; k < listed[r].values.size(); ++k)
      if (!SameSum(builder.rows[r].amount[k], listed[r].values[k])) return false;
  }
  CString count;
  count.Format("%d из %d", static_cast<int>(listed.size()), kPayers);
  return builder.count_text == count;
}

template <typename Result>
void Collector(benchmark::State& state, int16_t number, void (*floorWalk)(Result&), double goal,
               bool (*same)(const CReportBuilder&, const Result&)) {
  GeneratePayers();
  Result floorResult;
  CReportBuilder collected;
  for (auto _ : state) {
    const auto [floor, figure] = FloorAndFigure([&] { floorWalk(floorResult); },
                                                [&] {
                                                  CReportBuilder builder;
                                                  builder.Fill_Rep_Data(Request(number));
                                                  std::swap(collected, builder);
                                                },
                                                [&] { collected = CReportBuilder(); });
    ReportAgainstFloor(state, floor, figure, goal);
  }
  CheckDone(state, same(collected, floorResult), "the payers' sums of the years, as the floor's");
}

void YearlySums147(benchmark::State& state) {
  Collector(state, 147, FloorWalk<FloorCalendarYear>, 2, SameYearlySums);
}
void PayersByCategory140(benchmark::State& state) {
  Collector(state, 140, FloorWalk<FloorStatedYear>, 2, SamePayingCount);
}
void ReportingYears145(benchmark::State& state) { Collector(state, 145, FloorWalk145, 4, SameListed); }

}  // namespace

BENCHMARK(YearlySums147)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(PayersByCategory140)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(ReportingYears145)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, Folder()); }
