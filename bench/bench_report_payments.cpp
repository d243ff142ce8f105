// The payment reports over a generated payer list of 20,000 payers with 100 payments
// each: the collectors of reports 120 (by district, goal 2) and 131 (by code and month,
// goal 2), each against a floor walk of its own job over the same payments in the same
// run: 120's the sums by district and the distinct payer keys in hash tables, 131's each
// payment of the year into its code's months; and the detailed workbook of report 121 with
// 20,000 payments against the same cells written straight into a workbook file (goal 2);
// beside it the same sheet written cell by cell through the office.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "bench_floor.h"
#include "floor_text.h"
#include "workbook_floor.h"
#include "common/global_state.h"
#include "office/excel_disp.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "payments/stuff_reference.h"
#include "platform/office/document_viewer.h"
#include "platform/office/office_documents.h"
#include "platform/office/office_process.h"
#include "platform/office/uno_text.h"
#include "reports/register_reports.h"

namespace {

constexpr int kPayers = 20000;
constexpr int kPaymentsPerPayer = 100;
constexpr int kDetailRows = 20000;
const char* const kCodes[] = {"04811201010016000120", "04811201020016000120", "04811201030016000120",
                              "04811201041016000120", "18211201010016000120"};

std::string Folder() {
  static const std::string folder = [] {
    const std::string f = BenchFolder("vorun_bench_reports").string() + "/";
    std::filesystem::create_directories(f);
    return f;
  }();
  return folder;
}

void Ignore(const char*) {}

// The payer list: 60 districts of 5 settlements, the year 2019, five codes.
void GeneratePayers() {
  if (!g_Payers.empty()) return;
  SetDefaultFolders(Folder().c_str());
  RegisterReports();
  g_StuffReference.kbk = {CodeName{kCodes[0], "", "Стационарные", 0}};
  g_Payers.reserve(kPayers);
  for (int i = 0; i < kPayers; ++i) {
    C_org payer;
    char key[16];
    snprintf(key, sizeof key, "%012lld", 5200000000LL + i);
    payer.INN = key;
    payer.payments.resize(kPaymentsPerPayer);
    for (int k = 0; k < kPaymentsPerPayer; ++k) {
      PaymentRecord& p = payer.payments[static_cast<size_t>(k)];
      char oktmo[16];
      snprintf(oktmo, sizeof oktmo, "22%03d%06d", 600 + (i + k) % 60, 101001 + k % 5);
      p.M = oktmo;
      p.KB = kCodes[(i + k) % 5];
      p.DP = 100 + k;
      p.DS = k % 7 == 0 ? 10 : 0;
      p.T = CTime(2019, 1 + k % 12, 1 + k % 28, 0, 0, 0);
      p.plat_inn = payer.INN;
    }
    g_Payers.push_back(std::move(payer));
  }
}

_REP_FILTER Request(int16_t number) {
  _REP_FILTER request;
  request.SetDefaultFlags();
  request.req_no = number;
  request.post_from = CTime(2019, 1, 1, 0, 0, 0);
  request.post_to = CTime(2019, 12, 31, 0, 0, 0);
  request.year = 2019;
  return request;
}

// Each payment's DP - DS into a hash map by district and its payer key into a hash set,
// both keyed by views of the payments' own texts: nothing is allocated for a payment
// whose district and key are there already.
double DistrictFloor() {
  std::unordered_map<std::string_view, double> districts;
  std::unordered_set<std::string_view> keys;
  for (const C_org& payer : g_Payers)
    for (const PaymentRecord& p : payer.payments) {
      const std::string_view m(p.M.GetString(), static_cast<size_t>(p.M.GetLength()));
      districts[m.substr(0, 5)] += p.DP - p.DS;
      keys.insert(std::string_view(p.plat_inn.GetString(), static_cast<size_t>(p.plat_inn.GetLength())));
    }
  return static_cast<double>(districts.size() + keys.size());
}

// Each payment of 2019 not attributed to another payer: its DP - DS into its month (found
// among the year's month starts, made once) of its code, in a hash map keyed by views of
// the payments' own codes.
double CodeMonthFloor() {
  std::array<int64_t, 13> starts;
  for (int m = 0; m < 13; ++m) starts[m] = FloorDaysOf(2019 + m / 12, m % 12 + 1, 1) * 86400 - FloorZoneOffset();
  std::unordered_map<std::string_view, std::array<double, 12>> codes;
  for (const C_org& payer : g_Payers)
    for (const PaymentRecord& p : payer.payments) {
      const int64_t t = p.T.GetTime();
      if (p.OD == 1 || t < starts[0] || t >= starts[12]) continue;
      const size_t month = static_cast<size_t>(std::upper_bound(starts.begin(), starts.end(), t) - starts.begin() - 1);
      codes[p.KB.str()][month] += p.DP - p.DS;
    }
  return static_cast<double>(codes.size());
}

void Collector(benchmark::State& state, int16_t number, double (*floorWalk)()) {
  GeneratePayers();
  for (auto _ : state) {
    const auto [floor, figure] = FloorAndFigure([floorWalk] { benchmark::DoNotOptimize(floorWalk()); },
                                                [number] {
                                                  CReportBuilder builder;
                                                  builder.Fill_Rep_Data(Request(number));
                                                  benchmark::DoNotOptimize(builder.groups.size() + builder.rows.size());
                                                });
    ReportAgainstFloor(state, floor, figure, 2);
  }
}

void DistrictCollector(benchmark::State& state) { Collector(state, 120, DistrictFloor); }
void CodeMonthCollector(benchmark::State& state) { Collector(state, 131, CodeMonthFloor); }

// A detailed report 121 of 20,000 payments in ten districts.
CReportBuilder DetailedReport() {
  CReportBuilder b;
  b.number = 121;
  b.title = "2019";
  b.count_text = "20000 из 20000";
  b.filter_text = "Все КБК";
  b.groups.resize(10);
  for (int i = 0; i < kDetailRows; ++i) {
    KbkGroupTable& table = b.groups[static_cast<size_t>(i % 10)];
    const PaymentRecord& source = g_Payers[static_cast<size_t>(i)].payments[0];
    table.oktmo = source.M.Left(5);
    table.text2 = "Район";
    table.word1 += 1;
    table.amount1 += source.DP;
    PaymentRecord p = source;
    p.SS = "2019 / 1";
    p.PN = i;
    p.N = "ООО \"Предприятие\"";
    p.K = "526001001";
    p.OS = "Плата за негативное воздействие";
    table.payments.push_back(p);
  }
  return b;
}

// The detail cells of the payments as the workbook holds them: the amounts in a money
// column, the codes, the period, the INN and the KPP in the text format.
const FloorColumns kDetailColumns = {{}, {0}};
FloorRows FloorOf(const CReportBuilder& b) {
  FloorRows rows;
  for (const KbkGroupTable& table : b.groups)
    for (const PaymentRecord& p : table.payments) {
      std::vector<FloorCell> row = {FloorMoney(p.DP - p.DS), FloorText(p.T.Format("%d.%m.%Y").str()),
                                    FloorNumber(p.PN)};
      for (const CString* text : {&p.M, &p.KB, &p.SS, &p.plat_inn, &p.K})
        row.push_back(Looking(FloorText(text->str()), -1, true));
      for (const CString* text : {&p.N, &p.OS}) row.push_back(FloorText(text->str()));
      rows.push_back(std::move(row));
    }
  return rows;
}

// The sheet of the writer, one Range.Value2 call per cell.
void CellByCell(const CReportBuilder& b) {
  ExcelDriver application;
  application.CreateDispatch("Excel.Application");
  ExcelDriver workbooks(ExcelDispWorkbooks(application));
  ExcelDriver workbook(ExcelDispAddWorkbook(workbooks));
  ExcelDriver worksheets(ExcelDispWorksheets(workbook));
  ExcelDriver sheet(ExcelDispWorksheet(worksheets, 1));
  long row = static_cast<long>(b.groups.size()) + 14;
  const auto put = [&sheet](char column, long at, const CString& text) {
    CString name;
    name.Format("%c%ld", column, at);
    ExcelDriver cell(ExcelDispRange(sheet, name));
    ExcelDispValue(cell, text.GetString());
  };
  for (const KbkGroupTable& table : b.groups)
    for (const PaymentRecord& p : table.payments) {
      CString name;
      name.Format("A%ld", row);
      ExcelDriver amount(ExcelDispRange(sheet, name));
      ExcelDispValue(amount, p.DP - p.DS);
      put('B', row, p.T.Format("%d.%m.%Y"));
      name.Format("C%ld", row);
      ExcelDriver number(ExcelDispRange(sheet, name));
      ExcelDispValue(number, static_cast<LONG>(p.PN));
      put('D', row, p.M);
      put('E', row, p.KB);
      put('F', row, p.SS);
      put('G', row, p.plat_inn);
      put('H', row, p.K);
      put('I', row, p.N);
      put('J', row, p.OS);
      ++row;
    }
  ExcelDispVisible(application, 1);
}

void DetailWorkbook(benchmark::State& state) {
  GeneratePayers();
  if (!OfficeProcess::Get().Start()) return state.SkipWithError("no office");
  SetDocumentViewer(Ignore);
  SetShownDocumentFolder(Folder().c_str());
  RegisterReports();
  const CReportBuilder report = DetailedReport();
  const FloorRows cells = FloorOf(report);
  double byCell = 0;
  for (auto _ : state) {
    const auto [floor, figure] =
        FloorAndFigure([&] { WriteFloorWorkbook(Folder() + "floor.xlsx", cells, kDetailColumns); }, [&] {
          CReportBuilder b = report;
          b.Make_Rep();
        });
    ReportAgainstFloor(state, floor, figure, 2);
    byCell += Seconds([&] { CellByCell(report); });
  }
  state.counters["cell_by_cell_ms"] = byCell / state.iterations() * 1e3;
}

BENCHMARK(DistrictCollector)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(CodeMonthCollector)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(DetailWorkbook)->Iterations(2)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, Folder()); }
