// The contract reports over a generated base of 5,000 clients (50,000 invoice lines,
// 50,000 payments, half of them paying an invoice), ordered by date as its read leaves
// it: the marking pass against the least it must do (the paid lines indexed by the order
// they name, each payment looked up and the link texts of those paid written), each turn
// on a copy of the base just read (goal 3); "По дату" over 365 days against the least
// that report must do (goal 2): the paid invoice lines indexed by the order they name,
// each payment looked up in it, and the day totals added up by day number; the contracts
// report of 50,000 rows, shown, against the same cells with their looks written straight
// into a workbook file (goal 2). After the turns the last timed call's result is checked:
// the link texts of the payments that pay an invoice, the totals of every day as the floor's,
// the shown workbook's cells as the floor's file holds them.

#include <bit>
#include <charconv>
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

// The first invoice line of the contract, which lies apart from it, asked for before the
// walk over the contracts meets it.
void PrefetchLinesOf(const std::vector<_DOG_REC>& dogs, size_t d) {
  if (d >= dogs.size() || dogs[d].plata_v.empty()) return;
  const char* line = reinterpret_cast<const char*>(dogs[d].plata_v.data());
  __builtin_prefetch(line);
  __builtin_prefetch(line + 64);
}

// What a payment that an invoice line pays links to: the contract's and the line's
// numbers, the line's local day and the place of the contract's suffix.
struct PaidLink {
  int32_t contract = 0, invoice = 0;
  int32_t day = 0;
  uint32_t suffix = 0;
};

// The paid invoice lines by the order they name (the client's key, the order's number
// and date, and the sum paid), each held in one cache line with its key's first sixteen
// bytes as two words (a longer key by its bytes) and what its payment's link names, in
// room kept from one report to the next; their places in an open table of 32-bit slots,
// a slot asked for a few orders ahead of its use, in filling the table as in each
// payment's search, and in a search the order the slot names a few payments after.
class PaidOrders {
 public:
  PaidOrders() : room_(Room()) {
    room_.orders.clear();
    room_.hashes.clear();
  }
  void Add(std::string_view key, int32_t number, int64_t date, double sum, PaidLink link = {}) {
    const Key words = KeyOf(key);
    room_.orders.push_back({date, sum, words, key.data(), static_cast<uint32_t>(key.size()), number, link});
    room_.hashes.push_back(Hash(words, number, date, sum));
  }
  void Index() {
    const std::vector<uint64_t>& hashes = room_.hashes;
    room_.slots.assign(std::bit_ceil(2 * hashes.size() + 2), 0);
    mask_ = room_.slots.size() - 1;
    for (size_t i = 0; i < hashes.size(); ++i) {
      if (i + kAhead < hashes.size()) Prefetch(hashes[i + kAhead]);
      size_t at = hashes[i] & mask_;
      while (room_.slots[at] != 0) at = (at + 1) & mask_;
      room_.slots[at] = static_cast<uint32_t>(i + 1);
    }
  }
  uint64_t HashOf(const ReportedPayment& p) const {
    return Hash(KeyOf(p.plat_inn.str()), p.PN, p.T.GetTime(), p.DP - p.DS);
  }
  void Prefetch(uint64_t hash) const { __builtin_prefetch(&room_.slots[hash & mask_]); }
  // The order of the hash's first slot, whose slot was asked for before.
  void PrefetchOrder(uint64_t hash) const {
    if (const uint32_t slot = room_.slots[hash & mask_]) __builtin_prefetch(&room_.orders[slot - 1]);
  }
  // The link of the line that pays the payment, null for none.
  const PaidLink* LinkOf(uint64_t hash, const ReportedPayment& p) const {
    for (size_t at = hash & mask_; room_.slots[at] != 0; at = (at + 1) & mask_) {
      const Order& o = room_.orders[room_.slots[at] - 1];
      if (o.number == p.PN && o.date == p.T.GetTime() && o.sum == p.DP - p.DS && SameKey(o, p.plat_inn.str()))
        return &o.link;
    }
    return nullptr;
  }
  bool Has(uint64_t hash, const ReportedPayment& p) const { return LinkOf(hash, p) != nullptr; }

  static constexpr size_t kAhead = 8;

 private:
  struct Key {
    uint64_t words[2] = {};
  };
  struct alignas(64) Order {
    int64_t date;
    double sum;
    Key words;
    const char* key;
    uint32_t keySize;
    int32_t number;
    PaidLink link;
  };
  struct Kept {
    std::vector<Order> orders;
    std::vector<uint64_t> hashes;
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
    if (order.keySize != key.size() || order.words.words[0] != words.words[0] ||
        order.words.words[1] != words.words[1])
      return false;
    return key.size() <= sizeof words.words || std::memcmp(order.key, key.data(), key.size()) == 0;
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

// The least the marking pass must do: the paid invoice lines indexed by the order they
// name, each payment looked up in it in turn (its slot and the order there asked for a
// few payments ahead), and one that a line pays given its three link texts: the
// contract's number with its suffix (its type's letter and its own text), the invoice's
// number after it, and the invoice's day ("dd.mm.yy"). A payment that carries its own
// link takes them from it. No payment of the base is split.
class MarkingFloor {
 public:
  MarkingFloor() {
    for (const ContractType& type : dogovor_type_v) {
      if (static_cast<size_t>(type.i) >= letters_.size()) letters_.resize(static_cast<size_t>(type.i) + 1);
      letters_[static_cast<size_t>(type.i)] = type.s.str();
    }
  }
  void Mark(ContractReportBase& base) {
    PaidOrders paid;
    suffixes_.clear();
    for (size_t d = 0; d < base.dog_v.size(); ++d) {
      PrefetchLinesOf(base.dog_v, d + PaidOrders::kAhead);
      const _DOG_REC& dog = base.dog_v[d];
      uint32_t suffix = 0;
      bool suffixMade = false;
      for (const _PLATA_REC& line : dog.plata_v) {
        if (line.bn == 0 || line.bn_pp == 0) continue;
        if (!suffixMade) suffix = SuffixOf(dog.type, dog.ps.str());
        suffixMade = true;
        paid.Add(line.d_inn.str(), line.nom_pp, line.data_pp.GetTime(), line.sum_bn,
                 {dog.nom, line.nom, static_cast<int32_t>(FloorLocalDay(line.data.GetTime())), suffix});
      }
    }
    paid.Index();
    std::vector<ReportedPayment>& payments = base.fp_v;
    constexpr size_t kAhead = 2 * PaidOrders::kAhead;
    uint64_t hashes[kAhead];
    for (size_t i = 0; i < std::min(payments.size(), kAhead); ++i) paid.Prefetch(hashes[i] = paid.HashOf(payments[i]));
    for (size_t i = 0; i < std::min(payments.size(), PaidOrders::kAhead); ++i) paid.PrefetchOrder(hashes[i]);
    for (size_t i = 0; i < payments.size(); ++i) {
      ReportedPayment& payment = payments[i];
      const uint64_t hash = hashes[i % kAhead];
      if (i + kAhead < payments.size()) paid.Prefetch(hashes[i % kAhead] = paid.HashOf(payments[i + kAhead]));
      if (i + PaidOrders::kAhead < payments.size()) paid.PrefetchOrder(hashes[(i + PaidOrders::kAhead) % kAhead]);
      if (payment.OD != 0) {
        SetTexts(payment, {payment.d_nom, payment.p_nom, static_cast<int32_t>(FloorLocalDay(payment.p_data.GetTime())),
                           SuffixOf(payment.d_type, payment.d_ps.Get().str())});
      } else if (const PaidLink* link = paid.LinkOf(hash, payment)) {
        SetTexts(payment, *link);
      }
    }
  }

 private:
  // The place of the suffix of a contract of the type with its own text.
  uint32_t SuffixOf(int32_t type, std::string_view own) {
    const std::string_view letter = static_cast<size_t>(type) < letters_.size() ? letters_[static_cast<size_t>(type)] : "";
    std::string suffix;
    if (!letter.empty() || !own.empty()) suffix.append("-").append(letter).append(own);
    for (uint32_t k = 0; k < suffixes_.size(); ++k)
      if (suffixes_[k] == suffix) return k;
    suffixes_.push_back(std::move(suffix));
    return static_cast<uint32_t>(suffixes_.size() - 1);
  }
  void SetTexts(ReportedPayment& payment, const PaidLink& link) {
    const std::string& suffix = suffixes_[link.suffix];
    char digits[32];
    char* end = std::to_chars(digits, digits + 11, link.contract).ptr;
    payment.d_nom_str.str().assign(digits, end).append(suffix);
    *end++ = '/';
    end = std::to_chars(end, end + 11, link.invoice).ptr;
    payment.p_nom_str.str().assign(digits, end).append(suffix);
    const FloorDate date = FloorDateOf(link.day);
    const int parts[] = {date.day, date.month, date.year % 100};
    for (int k = 0; k < 3; ++k) {
      digits[3 * k] = static_cast<char>('0' + parts[k] / 10);
      digits[3 * k + 1] = static_cast<char>('0' + parts[k] % 10);
      digits[3 * k + 2] = '.';
    }
    payment.p_data_str.str().assign(digits, 8);
  }

  std::vector<std::string> letters_, suffixes_;
};

// The marking takes about a millisecond: the lowest of a few timings would be mostly
// the machine's noise, and of 30 still moved by a tenth from run to run. Each turn marks
// a fresh copy of the base, as a report marks the base it has just read: no payment holds
// its link texts yet, so the pass writes every text.
constexpr int kMarkingTurns = 200;

// Whether the payments that a paid line names (the even ones of each client), and they
// alone, hold their link texts: the contract's number (of type 1 with "-Д"), the invoice's
// and its day ("dd.mm.yy"), as Base made them.
bool Marked(const ContractReportBase& base) {
  size_t linked = 0;
  char day[11] = {};
  for (const ReportedPayment& payment : base.fp_v) {
    const int i = payment.PN - 1, n = i % kLinesPerClient;
    if (n % 2 != 0) {
      if (!payment.d_nom_str.IsEmpty() || !payment.p_nom_str.IsEmpty() || !payment.p_data_str.IsEmpty()) return false;
      continue;
    }
    const std::string contract = std::to_string(n + 1), suffix = n % 3 == 0 ? "-Д" : "";
    FloorDateText(DayOfYear(i).GetTime(), day);
    if (payment.d_nom_str.str() != contract + suffix || payment.p_nom_str.str() != contract + "/1" + suffix ||
        payment.p_data_str.str() != std::string(day, 6) + std::string(day + 8, 2))
      return false;
    ++linked;
  }
  return linked == static_cast<size_t>(kClients * kLinesPerClient / 2);
}

void BM_MarkingPass(benchmark::State& state) {
  SetContractTypes();
  const ContractReportBase base = Base();
  double floor = 1e9, figure = 1e9;
  ContractReportBase fresh;
  MarkingFloor least;
  for (auto _ : state) {
    for (int turn = 0; turn < kMarkingTurns; ++turn) {
      fresh = base;
      floor = std::min(floor, Seconds([&] { least.Mark(fresh); }));
      fresh = base;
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

std::vector<DayFloor> ByDateFloor(const ContractReportBase& base, int64_t firstDay, int days) {
  PaidOrders paid;
  std::vector<DayFloor> totals(static_cast<size_t>(days));
  const auto dayOf = [&](CTime time) -> DayFloor* {
    const int64_t at = FloorLocalDay(time.GetTime()) - firstDay;
    return at >= 0 && at < days ? &totals[static_cast<size_t>(at)] : nullptr;
  };
  for (size_t d = 0; d < base.dog_v.size(); ++d) {
    PrefetchLinesOf(base.dog_v, d + PaidOrders::kAhead);
    for (const _PLATA_REC& line : base.dog_v[d].plata_v) {
      if (line.bn == 0) {
        if (DayFloor* day = dayOf(line.data)) day->cash += line.sum;
      } else if (line.bn_pp != 0) {
        paid.Add(line.d_inn.str(), line.nom_pp, line.data_pp.GetTime(), line.sum_bn);
        if (DayFloor* day = dayOf(line.data_pp)) day->byInvoices += line.sum_bn;
      }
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
  std::vector<DayFloor> leastTotals, retired;
  std::map<int64_t, DayTotals> reported;
  for (auto _ : state) {
    for (int turn = 0; turn < kMarkingTurns; ++turn) {
      ContractReportBase fresh = base;
      floor = std::min(floor, Seconds([&] {
                         std::vector<DayFloor> totals = ByDateFloor(fresh, firstDay, 365);
                         ReplaceResult(leastTotals, totals, retired);
                       }));
      retired = {};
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
  ContractReportFilter all{DayOfYear(0), DayOfYear(364), static_cast<int16_t>(kAllEntries), kAllEntries, -1};
  for (auto _ : state) {
    const auto [floor, figure] = FloorAndFigure(
        [&] { WriteFloorWorkbook(folder + "floor.xlsx", FloorOf(base), kColumns); },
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
