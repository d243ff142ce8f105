// The payment reports over a generated payer list of 20,000 payers with 100 payments
// each: the collectors of reports 120 (by district, goal 2) and 131 (by code and month,
// goal 2), each against a floor walk of its own job over the same payments in the same
// run: 120's the sums, counts and payers of each district, 131's each payment of the
// year into its code's months; and the detailed workbook of report 121 with 20,000
// payments against the same cells written straight into a workbook file (goal 2);
// beside it the same sheet written cell by cell through the office. After the turns the
// last call's result is checked: the districts and codes as the floors give them, the
// shown workbook's cells as the floor's file holds them.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "bench_floor.h"
#include "floor_text.h"
#include "workbook_check.h"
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

// A district of report 120: its payments, their sum and its distinct payers.
struct FloorDistrict {
  uint64_t key = 0;  // the first five characters of the OKTMO code, as one word
  double amount = 0;
  uint32_t payments = 0, payers = 0;
  int32_t lastPayer = -1;
};

// The least work of report 120: each payment of the request's days not attributed to
// another payer into its district, found by the first five characters of its OKTMO code
// as one word in an open table. The payments of one payer come together and carry its
// key: a key is looked up among those met once per run of equal keys, and a district
// counts a payer unless it counted that payer last. The districts in the order first met,
// and the distinct payers of the report.
struct DistrictFloorResult {
  std::vector<FloorDistrict> districts;
  size_t payers = 0;
};
DistrictFloorResult DistrictFloor(int64_t from, int64_t to) {
  DistrictFloorResult result;
  std::vector<FloorDistrict>& districts = result.districts;
  std::vector<uint64_t> keys(256, 0);
  std::vector<uint32_t> places(256, 0);
  std::unordered_set<std::string_view> payers;
  std::string_view lastKey;
  int32_t payer = -1;
  for (const C_org& org : g_Payers)
    for (const PaymentRecord& p : org.payments) {
      const int64_t t = p.T.GetTime();
      if (p.OD == 1 || t < from || t > to) continue;
      const std::string_view key = p.plat_inn.str();
      if (payer < 0 || key != lastKey) {
        lastKey = key;
        if (payers.insert(key).second) ++payer;
      }
      const std::string_view m = p.M.str().substr(0, 5);
      uint64_t word = 1ull << 63 | m.size();
      for (size_t i = 0; i < m.size(); ++i) word |= static_cast<uint64_t>(static_cast<uint8_t>(m[i])) << (8 * (i + 1));
      size_t at = static_cast<size_t>((word * 0x9E3779B97F4A7C15ull) >> 56);
      while (keys[at] != 0 && keys[at] != word) at = (at + 1) & 255;
      if (keys[at] == 0) {
        keys[at] = word;
        places[at] = static_cast<uint32_t>(districts.size());
        districts.push_back({word});
      }
      FloorDistrict& district = districts[places[at]];
      district.amount += p.DP - p.DS;
      ++district.payments;
      if (district.lastPayer != payer) {
        district.lastPayer = payer;
        ++district.payers;
      }
    }
  result.payers = payers.size();
  return result;
}

// Whether the report's districts are the floor's: each its code, its sum, its payments
// and its payers, and the report's payers.
bool SameDistricts(const CReportBuilder& b, const DistrictFloorResult& floor) {
  if (floor.districts.empty() || b.groups.size() != floor.districts.size() || b.amounts[2] != floor.payers)
    return false;
  for (size_t d = 0; d < floor.districts.size(); ++d) {
    const KbkGroupTable& table = b.groups[d];
    const FloorDistrict& district = floor.districts[d];
    std::string code;
    for (size_t i = 1; i <= (district.key & 0xFF); ++i) code += static_cast<char>(district.key >> (8 * i) & 0xFF);
    if (table.oktmo != code.c_str() || !SameSum(table.amount1, district.amount) || table.word1 != district.payments ||
        table.word2 != district.payers)
      return false;
  }
  return true;
}

// Each payment of 2019 not attributed to another payer: its DP - DS into its month (found
// among the year's month starts, made once) of its code, in a hash map keyed by views of
// the payments' own codes.
using CodeMonths = std::unordered_map<std::string_view, std::array<double, 12>>;
CodeMonths CodeMonthFloor() {
  std::array<int64_t, 13> starts;
  for (int m = 0; m < 13; ++m) starts[m] = FloorDaysOf(2019 + m / 12, m % 12 + 1, 1) * 86400 - FloorZoneOffset();
  CodeMonths codes;
  for (const C_org& payer : g_Payers)
    for (const PaymentRecord& p : payer.payments) {
      const int64_t t = p.T.GetTime();
      if (p.OD == 1 || t < starts[0] || t >= starts[12]) continue;
      const size_t month = static_cast<size_t>(std::upper_bound(starts.begin(), starts.end(), t) - starts.begin() - 1);
      codes[p.KB.str()][month] += p.DP - p.DS;
    }
  return codes;
}

// Whether the report's rows are the floor's codes, each with its months' sums.
bool SameCodeMonths(const CReportBuilder& b, const CodeMonths& floor) {
  if (floor.empty() || b.rows.size() != floor.size()) return false;
  for (const ReportRow& row : b.rows) {
    const auto found = floor.find(row.text[4].str());
    if (found == floor.end()) return false;
    for (size_t m = 0; m < 12; ++m)
      if (!SameSum(row.amount[m], found->second[m])) return false;
  }
  return true;
}

// The collection of the request against the floor's walk, the last of each kept for the
// check, which compares them.
template <typename FloorResult>
void Collector(benchmark::State& state, int16_t number, FloorResult (*floorWalk)(),
               bool (*same)(const CReportBuilder&, const FloorResult&)) {
  GeneratePayers();
  FloorResult least{};
  CReportBuilder collected;
  for (auto _ : state) {
    const auto [floor, figure] = FloorAndFigure([&] { least = floorWalk(); },
                                                [&] {
                                                  CReportBuilder builder;
                                                  builder.Fill_Rep_Data(Request(number));
                                                  std::swap(collected, builder);
                                                },
                                                [&] { collected = CReportBuilder(); });
    ReportAgainstFloor(state, floor, figure, 2);
  }
  CheckDone(state, same(collected, least), "the report's sums, as the floor's");
}

DistrictFloorResult DistrictFloorOf2019() {
  return DistrictFloor(CTime(2019, 1, 1, 0, 0, 0).GetTime(), CTime(2019, 12, 31, 0, 0, 0).GetTime());
}

void DistrictCollector(benchmark::State& state) { Collector(state, 120, DistrictFloorOf2019, SameDistricts); }
void CodeMonthCollector(benchmark::State& state) { Collector(state, 131, CodeMonthFloor, SameCodeMonths); }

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

// The cells of the detailed workbook: the stamp (the day it is made, the title, the
// selection), the code filter, the totals, the districts under their shaded headings,
// then a row on the detail's shaded headings and the payments, the amounts in a money
// column, the codes, the period, the INN and the KPP in the text format from the detail's
// first row.
const FloorColumns kDetailColumns = {{}, {0}};
FloorRows FloorOf(const CReportBuilder& b) {
  constexpr int32_t kShade = 0x99CCFF;
  const auto shaded = [](const char* heading) { return Looking(FloorText(heading), kShade, false); };
  char today[11] = {};
  FloorDateText(std::time(nullptr), today);
  FloorRows rows(11 + b.groups.size());
  const auto labelled = [](const char* label, FloorCell value) { return std::vector<FloorCell>{FloorText(label), FloorText(""), value}; };
  rows[0] = labelled("Сформирован:", FloorText(today));
  rows[1] = labelled("Период:", FloorText(b.title.str()));
  rows[2] = labelled("Выборка:", FloorText(b.count_text.str()));
  rows[3] = labelled("КБК:", Looking(FloorText(b.filter_text.str()), -1, true));
  rows[4] = labelled("Сумма:", FloorMoney(b.amounts[0]));
  rows[5] = labelled("Платежей:", FloorNumber(b.amounts[1]));
  rows[6] = labelled("Плательщиков:", FloorNumber(b.amounts[2]));
  rows[8] = {FloorText("По районам:")};
  for (const char* heading : {"Сумма", "Платежей", "Плательщиков", "Октмо", "Район"}) rows[9].push_back(shaded(heading));
  for (size_t g = 0; g < b.groups.size(); ++g) {
    const KbkGroupTable& table = b.groups[g];
    rows[10 + g] = {FloorMoney(table.amount1), FloorNumber(table.word1), FloorNumber(table.word2),
                    FloorText(table.oktmo.str()), FloorText(table.text2.str())};
  }
  rows.push_back({FloorText("Детально:"), FloorText(""), FloorText("")});
  rows.back().resize(8, Looking(FloorText(""), -1, true));
  rows.emplace_back();
  for (const char* heading : {"Сумма", "Дата ПП", "№ ПП", "ОКТМО", "КБК", "Период", "ИНН", "КПП", "Плательщик",
                              "Назначение платежа"})
    rows.back().push_back(shaded(heading));
  for (const KbkGroupTable& table : b.groups)
    for (const PaymentRecord& p : table.payments) {
      std::vector<FloorCell> row = {FloorMoney(p.DP - p.DS), FloorText(p.T.Format("%d.%m.%Y").str()),
                                    FloorNumber(p.PN)};
      for (const std::string_view text :
           {std::string_view(p.M.str()), std::string_view(p.KB.str()), std::string_view(p.SS.str()),
            FloorInnOfKey(p.plat_inn.str()), std::string_view(p.K.str())})
        row.push_back(Looking(FloorText(std::string(text)), -1, true));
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
  const ShownDocuments shown;
  SetShownDocumentFolder(Folder().c_str());
  RegisterReports();
  const CReportBuilder report = DetailedReport();
  double byCell = 0;
  for (auto _ : state) {
    const auto [floor, figure] = FloorAndFigure(
        [&] { WriteFloorWorkbook(Folder() + "floor.xlsx", FloorOf(report), kDetailColumns); },
        [&] {
          CReportBuilder b = report;
          b.Make_Rep();
        },
        [] { ShownDocuments::Take(); });
    ReportAgainstFloor(state, floor, figure, 2);
    const std::vector<std::string> books = ShownDocuments::Take();
    CheckDone(state, books.size() == 1 && SameCells(FiguresOfWorkbook(books[0]), FiguresOfWorkbook(Folder() + "floor.xlsx")),
              "the detailed workbook, shown with the floor's cells");
    byCell += Seconds([&] { CellByCell(report); });
  }
  state.counters["cell_by_cell_ms"] = byCell / state.iterations() * 1e3;
}

BENCHMARK(DistrictCollector)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(CodeMonthCollector)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(DetailWorkbook)->Iterations(2)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, Folder()); }
