// The contract reports over a generated base of 5,000 clients (50,000 invoice lines,
// 50,000 payments, half of them paying an invoice), ordered by date as its read leaves
// it: the marking pass against one plain pass over the same lines and payments, each turn
// on a copy of the base just read (goal 3); "По дату" over 365 days against the least
// that report must do (goal 2): the paid invoice lines indexed by the order they name,
// each payment looked up in it, and the day totals added up by day number; the contracts
// report of 50,000 rows, shown, against the same cells with their looks written straight
// into a workbook file (goal 2). After the turns the last timed call's result is checked:
// the links of the payments that pay an invoice, the totals of every day as the floor's,
// the shown workbook's cells as the floor's file holds them.

#include <bit>
#include <map>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench_floor.h"
#include "floor_text.h"
#include "workbook_check.h"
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

namespace fs = std::filesystem;

namespace {

constexpr int kClients = 5000;
constexpr int kLinesPerClient = 10;

fs::path Root() { return BenchFolder("vorun_bench_contract_reports"); }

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
  // Ordered as the read of the contract folder leaves a base.
  base.OrderByDate();
  return base;
}

double PlainPass(const ContractReportBase& base) {
  double sum = 0.0;
  for (const _DOG_REC& dog : base.dog_v)
    for (const _PLATA_REC& line : dog.plata_v) sum += line.sum_bn + line.nom_pp;
  for (const ReportedPayment& payment : base.fp_v) sum += payment.DP - payment.DS + payment.PN;
  return sum;
}

// The plain pass takes about a millisecond: the lowest of a few timings would be mostly
// the machine's noise, and of 30 still moved by a tenth from run to run. Each turn marks
// a fresh copy of the base, as a report marks the base it has just read: no payment holds
// its link texts yet, so the pass writes every text.
constexpr int kMarkingTurns = 200;

// Whether the payments that a paid line names (the even ones of each client), and they
// alone, hold their link texts.
bool Marked(const ContractReportBase& base) {
  size_t linked = 0;
  for (const ReportedPayment& payment : base.fp_v) {
    const bool paying = (payment.PN - 1) % kLinesPerClient % 2 == 0;
    if (paying != !payment.d_nom_str.IsEmpty() || paying != !payment.p_nom_str.IsEmpty()) return false;
    linked += paying;
  }
  return linked == static_cast<size_t>(kClients * kLinesPerClient / 2);
}

void BM_MarkingPass(benchmark::State& state) {
  SetContractTypes();
  const ContractReportBase base = Base();
  double floor = 1e9, figure = 1e9;
  ContractReportBase fresh;
  for (auto _ : state) {
    for (int turn = 0; turn < kMarkingTurns; ++turn) {
      fresh = base;
      floor = std::min(floor, Seconds([&] { benchmark::DoNotOptimize(PlainPass(fresh)); }));
      figure = std::min(figure, Seconds([&] { FillPaymentLinkTexts(fresh); }));
    }
  }
  ReportAgainstFloor(state, floor, figure, 3.0);
  CheckDone(state, Marked(fresh), "the links of the payments that pay an invoice");
}
BENCHMARK(BM_MarkingPass)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The least "По дату" must do: which payments pay an invoice (a paid line of the same
// client names the payment's number, date and net amount, or the payment carries its own
// link), and for each day of the range the bank's, the undistributed, the distributed,
// the invoices' and the cash sums, each day found by its number.
struct DayFloor {
  double bank = 0, notDistributed = 0, distributed = 0, byInvoices = 0, cash = 0;
};

// The paid invoice lines by the order they name (the client's key, the order's number
// and date, and the sum paid), each held with its key's first sixteen bytes as two words
// (a longer key by its view), in room kept from one report to the next; their places in
// an open table of 32-bit slots, a slot asked for a few orders ahead of its use, in
// filling the table as in each payment's search.
class PaidOrders {
 public:
  PaidOrders() : room_(Room()) {
    room_.orders.clear();
  }
  void Add(std::string_view key, int32_t number, int64_t date, double sum) {
    const Key words = KeyOf(key);
    room_.orders.push_back({Hash(words, number, date, sum), date, sum, words, key, number});
  }
  void Index() {
    std::vector<Order>& orders = room_.orders;
    room_.slots.assign(std::bit_ceil(2 * orders.size() + 2), 0);
    mask_ = room_.slots.size() - 1;
    for (size_t i = 0; i < orders.size(); ++i) {
      if (i + kAhead < orders.size()) Prefetch(orders[i + kAhead].hash);
      size_t at = orders[i].hash & mask_;
      while (room_.slots[at] != 0) at = (at + 1) & mask_;
      room_.slots[at] = static_cast<uint32_t>(i + 1);
    }
  }
  uint64_t HashOf(const ReportedPayment& p) const {
    return Hash(KeyOf(p.plat_inn.str()), p.PN, p.T.GetTime(), p.DP - p.DS);
  }
  void Prefetch(uint64_t hash) const { __builtin_prefetch(&room_.slots[hash & mask_]); }
  bool Has(uint64_t hash, const ReportedPayment& p) const {
    for (size_t at = hash & mask_; room_.slots[at] != 0; at = (at + 1) & mask_) {
      const Order& o = room_.orders[room_.slots[at] - 1];
      if (o.hash == hash && o.number == p.PN && o.date == p.T.GetTime() && o.sum == p.DP - p.DS &&
          SameKey(o, p.plat_inn.str()))
        return true;
    }
    return false;
  }

  static constexpr size_t kAhead = 8;

 private:
  struct Key {
    uint64_t words[2] = {};
  };
  struct Order {
    uint64_t hash;
    int64_t date;
    double sum;
    Key words;
    std::string_view key;
    int32_t number;
  };
  struct Kept {
    std::vector<Order> orders;
    std::vector<uint32_t> slots;
  };
  static Kept& Room() {
    thread_local Kept kept;
    return kept;
  }
  static Key KeyOf(std::string_view key) {
    Key words;
    std::memcpy(words.words, key.data(), std::min(key.size(), sizeof words.words));
    return words;
  }
  // A key of sixteen bytes or less is its length and its two words; a longer one is
  // compared whole.
  static bool SameKey(const Order& order, std::string_view key) {
    const Key words = KeyOf(key);
    if (order.key.size() != key.size() || order.words.words[0] != words.words[0] ||
        order.words.words[1] != words.words[1])
      return false;
    return key.size() <= sizeof words.words || order.key == key;
  }
  static uint64_t Hash(const Key& key, int32_t number, int64_t date, double sum) {
    uint64_t h = key.words[0] * 0x9E3779B97F4A7C15ull ^ key.words[1] * 0xC2B2AE3D27D4EB4Full;
    h ^= static_cast<uint64_t>(static_cast<uint32_t>(number)) * 0x165667B19E3779F9ull;
    h ^= static_cast<uint64_t>(date) * 0x27D4EB2F165667C5ull;
    h ^= std::bit_cast<uint64_t>(sum) * 0x94D049BB133111EBull;
    return h ^ h >> 29;
  }

  Kept& room_;
  size_t mask_ = 0;
};

std::vector<DayFloor> ByDateFloor(const ContractReportBase& base, int64_t firstDay, int days) {
  PaidOrders paid;
  std::vector<DayFloor> totals(static_cast<size_t>(days));
  const auto dayOf = [&](CTime time) -> DayFloor* {
    const int64_t at = FloorLocalDay(time.GetTime()) - firstDay;
    return at >= 0 && at < days ? &totals[static_cast<size_t>(at)] : nullptr;
  };
  for (const _DOG_REC& dog : base.dog_v)
    for (const _PLATA_REC& line : dog.plata_v) {
      if (line.bn == 0) {
        if (DayFloor* day = dayOf(line.data)) day->cash += line.sum;
      } else if (line.bn_pp != 0) {
        paid.Add(line.d_inn.str(), line.nom_pp, line.data_pp.GetTime(), line.sum_bn);
        if (DayFloor* day = dayOf(line.data_pp)) day->byInvoices += line.sum_bn;
      }
    }
  paid.Index();
  const std::vector<ReportedPayment>& payments = base.fp_v;
  std::vector<uint64_t> hashes(std::min(payments.size(), PaidOrders::kAhead));
  for (size_t i = 0; i < hashes.size(); ++i) paid.Prefetch(hashes[i] = paid.HashOf(payments[i]));
  for (size_t i = 0; i < payments.size(); ++i) {
    const ReportedPayment& payment = payments[i];
    const uint64_t hash = hashes[i % PaidOrders::kAhead];
    if (i + PaidOrders::kAhead < payments.size())
      paid.Prefetch(hashes[i % PaidOrders::kAhead] = paid.HashOf(payments[i + PaidOrders::kAhead]));
    const double net = payment.DP - payment.DS;
    const bool distributed = payment.OD != 0 || paid.Has(hash, payment);
    if (DayFloor* day = dayOf(payment.T)) {
      day->bank += net;
      (distributed ? day->distributed : day->notDistributed) += net;
    }
  }
  return totals;
}

// Whether the report's totals of each day of the range are the floor's.
bool SameTotals(const std::map<int64_t, DayTotals>& report, const std::vector<DayFloor>& floor) {
  for (size_t d = 0; d < floor.size(); ++d) {
    const auto found = report.find(DayOfYear(static_cast<int>(d)).GetTime());
    const DayTotals none;
    const DayTotals& day = found == report.end() ? none : found->second;
    const DayFloor& least = floor[d];
    if (!SameSum(day.bank, least.bank) || !SameSum(day.notDistributed, least.notDistributed) ||
        !SameSum(day.distributed, least.distributed) || !SameSum(day.byInvoices, least.byInvoices) ||
        !SameSum(day.cash, least.cash))
      return false;
  }
  return !report.empty();
}

void BM_ByDate(benchmark::State& state) {
  SetContractTypes();
  const ContractReportBase base = Base();
  const int64_t firstDay = FloorLocalDay(DayOfYear(0).GetTime());
  double floor = 1e9, figure = 1e9;
  std::vector<DayFloor> leastTotals;
  std::map<int64_t, DayTotals> reported;
  for (auto _ : state) {
    for (int turn = 0; turn < kMarkingTurns; ++turn) {
      ContractReportBase fresh = base;
      floor = std::min(floor, Seconds([&] {
                         std::vector<DayFloor> totals = ByDateFloor(fresh, firstDay, 365);
                         leastTotals.swap(totals);
                       }));
      reported.clear();
      figure = std::min(figure, Seconds([&] {
                          FillPaymentLinkTexts(fresh);
                          auto totals = TotalsByDay(fresh);
                          double sum = 0.0;
                          for (int d = 0; d < 365; ++d) {
                            const auto found = totals.find(DayOfYear(d).GetTime());
                            if (found != totals.end()) sum += found->second.bank;
                          }
                          benchmark::DoNotOptimize(sum);
                          reported.swap(totals);
                        }));
    }
  }
  ReportAgainstFloor(state, floor, figure, 2.0);
  CheckDone(state, SameTotals(reported, leastTotals), "the totals of every day, as the floor's");
}
BENCHMARK(BM_ByDate)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The contracts report's cells with their looks: its heading, then a row of each contract
// filled, its number with its type's letter (type 1's "Д") and its client's INN;
// columns A to P are in the text format but for the sums in I, in the money format.
const FloorColumns kColumns = {{0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15}, {8}};
FloorRows FloorOf(const ContractReportBase& base) {
  FloorRows rows(1);
  for (const char* heading :
       {"№ договора", "Дата", "Стадия", "ИНН", "Контрагент", "Тип договора", "Ответственный", "Номенклатура", "Сумма"})
    rows[0].push_back(FloorText(heading));
  for (const _DOG_REC& dog : base.dog_v) {
    const std::string number = std::to_string(dog.nom) + (dog.type == 1 ? "-Д" : "");
    rows.push_back({FloorText(number), FloorText(dog.data.Format("%d.%m.%Y").str()), FloorText(""),
                    FloorText(std::string(FloorInnOfKey(dog.inn.str()))), FloorText(dog.org_name.str()), FloorText("Тип"),
                    FloorText(""),
                    FloorNumber(dog.type), FloorMoney(dog.s1)});
    for (FloorCell& cell : rows.back()) cell.fill = 0xFFFF99;
  }
  return rows;
}

void BM_ContractsReport(benchmark::State& state) {
  SetContractTypes();
  const std::string folder = (Root() / "shown").string() + "/";
  fs::create_directories(folder);
  const ShownDocuments shown;
  SetShownDocumentFolder(folder.c_str());
  const ContractReportBase base = Base();
  const FloorRows cells = FloorOf(base);
  ContractReportFilter all{DayOfYear(0), DayOfYear(364), static_cast<int16_t>(kAllEntries), kAllEntries, -1};
  for (auto _ : state) {
    const auto [floor, figure] = FloorAndFigure(
        [&] { WriteFloorWorkbook(folder + "floor.xlsx", cells, kColumns); },
        [&] {
          BulkProgress progress;
          ContractsReport(base, all, progress);
        },
        [] { ShownDocuments::Take(); });
    ReportAgainstFloor(state, floor, figure, 2);
  }
  const std::vector<std::string> books = ShownDocuments::Take();
  CheckDone(state, books.size() == 1 && SameCells(FiguresOfWorkbook(books[0]), FiguresOfWorkbook(folder + "floor.xlsx")),
            "the contracts' workbook, shown with the floor's cells");
}
BENCHMARK(BM_ContractsReport)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, Root()); }
