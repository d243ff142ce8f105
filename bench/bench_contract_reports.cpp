// The contract reports over a generated base of 5,000 clients (50,000 invoice lines,
// 50,000 payments, half of them paying an invoice): the marking pass against one plain
// pass over the same lines and payments, the lower of ten turns of each, each turn on a
// base just read (at most 3x); "По дату" over 365 days against one marking pass (at most
// 2x); the contracts report of 50,000 rows, shown, against the same cells with their
// looks written straight into a workbook file (at most 2x).

#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "bench_floor.h"
#include "workbook_floor.h"
#include "common/bulk_progress.h"
#include "common/period_dates.h"
#include "contract_reports/contract_base.h"
#include "contract_reports/contract_list_reports.h"
#include "contract_reports/statement_reports.h"
#include "contracts/data/contract_types.h"
#include "contracts/payment_distribution.h"
#include "platform/office/document_viewer.h"
#include "platform/office/office_documents.h"
#include "platform/office/office_process.h"
#include "platform/office/uno_text.h"
#include "platform/text/cp1251.h"

namespace fs = std::filesystem;

namespace {

constexpr int kClients = 5000;
constexpr int kLinesPerClient = 10;

fs::path Root() { return BenchFolder("vorun_bench_contract_reports"); }
void Ignore(const char*) {}

// The three contract types the base uses, in memory.
void SetContractTypes() {
  dogovor_type_v.clear();
  for (int i = 1; i <= 3; ++i) {
    ContractType type;
    type.i = i;
    type.group = i;
    type.n = "Тип";
    type.s = i == 1 ? "Д" : "";
    dogovor_type_v.push_back(type);
  }
}

// The day of 2024 of the i-th item, one of 365.
CTime DayOfYear(int i) {
  return DayOf(CTime(CTime(2024, 1, 1, 0, 0, 0).GetTime() + static_cast<int64_t>(i % 365) * 86400 + 7200));
}

// Each client: ten contracts of one invoice each and ten payments, the even ones paying
// their invoice.
ContractReportBase Base() {
  ContractReportBase base;
  for (int c = 0; c < kClients; ++c) {
    const CString key = Key(c);
    for (int n = 0; n < kLinesPerClient; ++n) {
      const int i = c * kLinesPerClient + n;
      _DOG_REC dog;
      dog.nom = n + 1;
      dog.type = 1 + n % 3;
      dog.data = DayOfYear(i);
      dog.inn = key;
      dog.org_name = "ООО Клиент";
      dog.s1 = 1000.0 + n;
      _PLATA_REC line;
      line.bn = 1;
      line.nom = 1;
      line.data = dog.data;
      line.sum = 1000.0 + n;
      line.d_inn = key;
      ReportedPayment payment;
      payment.plat_inn = key;
      payment.PN = i + 1;
      payment.T = DayOfYear(i + 3);
      payment.DP = line.sum;
      payment.OS = "Оплата по счету";
      if (n % 2 == 0) {
        line.bn_pp = 1;
        line.nom_pp = payment.PN;
        line.data_pp = payment.T;
        line.sum_bn = payment.DP;
      }
      dog.plata_v.push_back(line);
      base.dog_v.push_back(dog);
      base.fp_v.push_back(payment);
    }
  }
  return base;
}

double PlainPass(const ContractReportBase& base) {
  double sum = 0.0;
  for (const _DOG_REC& dog : base.dog_v)
    for (const _PLATA_REC& line : dog.plata_v) sum += line.sum_bn + line.nom_pp;
  for (const ReportedPayment& payment : base.fp_v) sum += payment.DP - payment.DS + payment.PN;
  return sum;
}

// The plain pass takes about a millisecond: the lower of two timings would be mostly the
// machine's noise. Each turn marks a fresh copy of the base, as a report marks the base it
// has just read: no payment holds its link texts yet, and the payments are in the order
// they were read, so the pass writes every text and sorts them by date.
constexpr int kMarkingTurns = 10;

void BM_MarkingPass(benchmark::State& state) {
  SetContractTypes();
  const ContractReportBase base = Base();
  for (auto _ : state) {
    double floor = 1e9, figure = 1e9;
    for (int turn = 0; turn < kMarkingTurns; ++turn) {
      ContractReportBase fresh = base;
      floor = std::min(floor, Seconds([&] { benchmark::DoNotOptimize(PlainPass(fresh)); }));
      figure = std::min(figure, Seconds([&] { FillPaymentLinkTexts(fresh); }));
    }
    ReportAgainstFloor(state, floor, figure);
    state.counters["limit"] = 3.0;
  }
}
BENCHMARK(BM_MarkingPass)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_ByDate(benchmark::State& state) {
  SetContractTypes();
  ContractReportBase base = Base();
  for (auto _ : state) {
    const auto [floor, figure] = FloorAndFigure(
        [&] { FillPaymentLinkTexts(base); },
        [&] {
          FillPaymentLinkTexts(base);
          const auto totals = TotalsByDay(base);
          double sum = 0.0;
          for (int d = 0; d < 365; ++d) {
            const auto found = totals.find(DayOfYear(d).GetTime());
            if (found != totals.end()) sum += found->second.bank;
          }
          benchmark::DoNotOptimize(sum);
        });
    ReportAgainstFloor(state, floor, figure);
    state.counters["limit"] = 2.0;
  }
}
BENCHMARK(BM_ByDate)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The contracts report's cells with their looks: its heading, then a row of each contract
// filled; columns A to P are in the text format (kTextColumns).
const std::vector<size_t> kTextColumns = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
FloorRows FloorOf(const ContractReportBase& base) {
  FloorRows rows(1);
  for (const char* heading :
       {"№ договора", "Дата", "Стадия", "ИНН", "Контрагент", "Тип договора", "Ответственный", "Номенклатура", "Сумма"})
    rows[0].push_back(FloorText(heading));
  for (const _DOG_REC& dog : base.dog_v) {
    rows.push_back({FloorText(std::to_string(dog.nom)), FloorText(dog.data.Format("%d.%m.%Y").str()), FloorText(""),
                    FloorText(dog.inn.str()), FloorText(cp1251::ToUtf8(dog.org_name.GetString())), FloorText("Тип"),
                    FloorText(""), FloorNumber(1), FloorMoney(static_cast<int>(dog.s1))});
    for (FloorCell& cell : rows.back()) cell.fill = 0xFFFF99;
  }
  return rows;
}

void BM_ContractsReport(benchmark::State& state) {
  SetContractTypes();
  const std::string folder = (Root() / "shown").string() + "/";
  fs::create_directories(folder);
  SetDocumentViewer(Ignore);
  SetShownDocumentFolder(folder.c_str());
  const ContractReportBase base = Base();
  const FloorRows cells = FloorOf(base);
  ContractReportFilter all{DayOfYear(0), DayOfYear(364), static_cast<int16_t>(kAllEntries), kAllEntries, -1};
  for (auto _ : state) {
    const auto [floor, figure] = FloorAndFigure(
        [&] { WriteFloorWorkbook(folder + "floor.xlsx", cells, kTextColumns, {8}); },
        [&] {
          BulkProgress progress;
          ContractsReport(base, all, progress);
        });
    ReportAgainstFloor(state, floor, figure);
    state.counters["limit"] = 2;
  }
}
BENCHMARK(BM_ContractsReport)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, Root()); }
