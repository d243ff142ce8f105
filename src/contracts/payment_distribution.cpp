#include "contracts/payment_distribution.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <climits>
#include <charconv>
#include <cmath>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "common/number_format.h"
#include "common/period_dates.h"
#include "common/prefetch.h"
#include "common/time_memo.h"
#include "contracts/data/contract_report_base.h"
#include "contracts/data/dog_list.h"
#include "contracts/document_text.h"

namespace {

int64_t Kopecks(double amount) { return std::llround(amount * 100.0); }

// The "dd.mm.yy" text of a date, once per date of a pass.
CString DayText(CTime date) { return date.Format("%d.%m.%y"); }
using DayTexts = TimeMemo<CString, CString (*)(CTime)>;

uint64_t Word8(const char* at) {
  uint64_t word;
  std::memcpy(&word, at, 8);
  return word;
}

uint64_t Word4(const char* at) {
  uint32_t word;
  std::memcpy(&word, at, 4);
  return word;
}

// A payer's key of at most kShortKey bytes as two words, its bytes in order and zeros
// after them (none for a longer key); the words are read whole, the last one ending at
// the key's end.
constexpr size_t kShortKey = 16;
static_assert(std::endian::native == std::endian::little);

struct ShortKey {
  uint64_t low = 0, high = 0;
};

[[gnu::always_inline]] inline ShortKey ShortKeyOf(const std::string& key) {
  const char* text = key.data();
  const size_t size = key.size();
  ShortKey words;
  if (size > kShortKey) return words;
  if (size > 8) {
    words.low = Word8(text);
    words.high = Word8(text + size - 8) >> (8 * (16 - size));
  } else if (size >= 4) {
    words.low = Word4(text) | Word4(text + size - 4) >> (8 * (8 - size)) << 32;
  } else {
    for (size_t at = 0; at < size; ++at) words.low |= static_cast<uint64_t>(static_cast<uint8_t>(text[at])) << 8 * at;
  }
  return words;
}

// A payment order as an invoice names it: number, date and payer's key, hashed. Each
// word is multiplied apart and the products' upper halves folded down, so that the low
// bits, which pick the bucket, depend on every byte.
uint64_t OrderHash(int32_t PN, CTime T, const std::string& key, const ShortKey& words) {
  uint64_t h = (static_cast<uint64_t>(static_cast<uint32_t>(PN)) << 32 | static_cast<uint32_t>(T.GetTime())) ^
               key.size();
  h *= 0x9E3779B97F4A7C15ull;
  if (key.size() <= kShortKey) {
    h ^= words.low * 0xC2B2AE3D27D4EB4Full ^ words.high * 0x165667B19E3779F9ull;
  } else {
    for (size_t at = 0; at < key.size(); at += 8) {
      h = (h ^ Word8(key.data() + std::min(at, key.size() - 8))) * 0xC2B2AE3D27D4EB4Full;
      h ^= h >> 32;
    }
  }
  h ^= h >> 32;
  return h * 0xBF58476D1CE4E5B9ull;
}

// FormatDocSuffix of the contracts met in a pass, made once for each type and text: a
// base holds few of them. The texts stay in place while the pass lasts.
class DocSuffixes {
 public:
  [[gnu::always_inline]] const CString& operator()(int32_t type, const CString& text) {
    // The entry last found for the type, or for another of its place among eight, is
    // tried first: contracts of one type mostly share their text.
    const Entry*& recent = recent_[static_cast<uint32_t>(type) % kRecent];
    if (recent && recent->type == type && recent->text == text) return recent->suffix;
    recent = &Find(type, text);
    return recent->suffix;
  }

 private:
  // Past these a suffix is made for each contract that asks.
  static constexpr size_t kSearched = 32;
  static constexpr size_t kRecent = 8;
  struct Entry {
    int32_t type;
    CString text;
    CString suffix;
  };

  [[gnu::noinline]] const Entry& Find(int32_t type, const CString& text) {
    const size_t searched = std::min(entries_.size(), kSearched);
    for (size_t i = 0; i < searched; ++i)
      if (entries_[i].type == type && entries_[i].text == text) return entries_[i];
    entries_.push_back(Entry{type, text, FormatDocSuffix(type, text)});
    return entries_.back();
  }

  std::deque<Entry> entries_;
  std::array<const Entry*, kRecent> recent_{};
};

// Asks the memory for the line of `at`. The empty statement that takes the address keeps
// the request: the compiler drops a prefetch whose address it reads from memory for
// nothing else.
void Prefetch(const void* at) {
  __builtin_prefetch(at);
  asm volatile("" : : "r"(at));
}

// A byte 0x80 where the byte of the word equals the tag, 0 elsewhere.
uint64_t BytesEqual(uint64_t word, uint8_t tag) {
  constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
  const uint64_t x = word ^ (0x0101010101010101ull * tag);
  return ~(((x & kLow7) + kLow7) | x | kLow7);
}

// The paid bank-transfer lines of a list by the payment order they name: buckets of
// eight entries, filled in list order, a full bucket going on in the next one, so that
// the lines of one order are met in the order of the list. A bucket holds a byte of
// each entry's hash and so is searched without a branch per entry.
// What a payment is compared with, and what a match writes, is copied from the line and
// its contract as the index is made, so that a payment's search reads the index only.
class PaidLines {
 public:
  // One cache line each.
  struct alignas(64) Line {
    int32_t number;  // the payment order: nom_pp, data_pp, sum_bn and d_inn
    CTime date;
    double sum;
    ShortKey key;
    uint32_t keySize;           // exact for a key of at most kShortKey bytes
    int32_t contract, invoice;  // the contract's and the line's numbers and the line's date
    CTime invoiceDate;
    const CString* suffix;   // FormatDocSuffix of the contract
    const _PLATA_REC* line;  // for a key longer than kShortKey
  };

  PaidLines(const std::vector<_DOG_REC>& dogs, DocSuffixes& suffixes) : room_(ThreadRoom()) {
    std::vector<Line>& lines = room_.lines;
    std::vector<uint64_t>& hashes = room_.hashes;
    lines.clear();
    hashes.clear();
    for (size_t d = 0; d < dogs.size(); ++d) {
      // A contract's documents lie apart from it: the first one of the contract kAhead
      // places on is asked for, from its start to the end of its key.
      if (d + kAhead < dogs.size() && !dogs[d + kAhead].plata_v.empty()) {
        const _PLATA_REC& ahead = dogs[d + kAhead].plata_v.front();
        Prefetch(&ahead);
        Prefetch(reinterpret_cast<const char*>(&ahead.d_inn + 1) - 1);
      }
      const _DOG_REC& dog = dogs[d];
      const CString* suffix = nullptr;
      for (const _PLATA_REC& line : dog.plata_v) {
        if (line.bn == 0 || line.bn_pp == 0) continue;
        if (!suffix) suffix = &suffixes(dog.type, dog.ps);
        const std::string& key = line.d_inn.str();
        const ShortKey words = ShortKeyOf(key);
        lines.push_back(Line{line.nom_pp, line.data_pp, line.sum_bn, words, static_cast<uint32_t>(key.size()),
                             dog.nom, line.nom, line.data, suffix, &line});
        hashes.push_back(OrderHash(line.nom_pp, line.data_pp, key, words));
      }
    }
    // About half of the entries in use.
    size_t capacity = 2;
    while (capacity * kBucket < lines.size() * 2) capacity *= 2;
    room_.buckets.assign(capacity, Bucket{});
    mask_ = capacity - 1;
    // Locals, not members: the compiler cannot tell the stores into the buckets from the
    // members' words, and would read these again after each.
    Bucket* const buckets = room_.buckets.data();
    const uint64_t* const hash = hashes.data();
    const size_t entries = hashes.size(), mask = mask_;
    for (size_t i = 0; i < entries; ++i) {
      if (i + kAhead < entries) Prefetch(&buckets[hash[i + kAhead] & mask]);
      size_t at = hash[i] & mask;
      while (buckets[at].tags >> 56 != 0) at = (at + 1) & mask;
      Bucket& bucket = buckets[at];
      const int used = (std::bit_width(bucket.tags) + 7) / 8;
      bucket.tags |= static_cast<uint64_t>(TagOf(hash[i])) << (8 * used);
      bucket.lines[used] = static_cast<uint32_t>(i);
    }
  }

  // The payment order of a payment, hashed: what LastPaidBy takes.
  struct Order {
    ShortKey key;
    uint64_t hash;
  };
  template <typename Payment>
  static Order OrderOf(const Payment& payment) {
    const ShortKey words = ShortKeyOf(payment.plat_inn.str());
    return Order{words, OrderHash(payment.PN, payment.T, payment.plat_inn.str(), words)};
  }

  // Brings the bucket of an order nearer before its search.
  void PrefetchBucket(const Order& order) const { Prefetch(&room_.buckets[order.hash & mask_]); }
  // Then, its bucket near, the first line of the bucket that the order's tag may name:
  // the payments of a base come by date, and reach the lines in no order the memory
  // foresees.
  void PrefetchLine(const Order& order) const {
    const Bucket& bucket = room_.buckets[order.hash & mask_];
    if (const uint64_t found = BytesEqual(bucket.tags, TagOf(order.hash)))
      Prefetch(&room_.lines[bucket.lines[std::countr_zero(found) / 8]]);
  }

  // The last line naming the payment's order with its net sum as the sum paid, or null.
  // A payment split over several invoices, whose lines of its order add up to it, gives
  // the first of them, with split set.
  template <typename Payment>
  const Line* LastPaidBy(const Payment& payment, const Order& order, bool& split) const {
    const double net = payment.DP - payment.DS;
    const Line* last = nullptr;
    const Line* first = nullptr;
    int orderLines = 0;
    ForOrder(payment, order, [&](const Line& line) {
      if (line.sum == net) last = &line;
      if (!first) first = &line;
      ++orderLines;
    });
    split = !last && orderLines > 1 && OrderTotal(payment, order) == Kopecks(net);
    return last ? last : split ? first : nullptr;
  }

  // The sum of the lines of the payment's order, in kopecks.
  template <typename Payment>
  int64_t OrderTotal(const Payment& payment, const Order& order) const {
    int64_t total = 0;
    ForOrder(payment, order, [&total](const Line& line) { total += Kopecks(line.sum); });
    return total;
  }

  // The lines of the payment's order, in list order.
  template <typename Payment>
  std::vector<const Line*> OrderLines(const Payment& payment, const Order& order) const {
    std::vector<const Line*> lines;
    ForOrder(payment, order, [&lines](const Line& line) { lines.push_back(&line); });
    return lines;
  }

 private:
  static constexpr size_t kAhead = 8;
  static constexpr size_t kBucket = 8;
  // Byte k of tags is entry k's tag, 0 while the entry is free; lines[k] its position
  // in lines.
  struct Bucket {
    uint64_t tags = 0;
    uint32_t lines[kBucket];
  };
  // The entry's byte of the hash: from its upper bits, the lower ones picking the
  // bucket, and never 0.
  static uint8_t TagOf(uint64_t hash) { return static_cast<uint8_t>((hash >> 57) + 1); }

  // Calls take for each line that names the payment's order: number, date and key.
  template <typename Payment, typename Take>
  void ForOrder(const Payment& payment, const Order& order, Take&& take) const {
    const std::string& key = payment.plat_inn.str();
    const uint8_t tag = TagOf(order.hash);
    for (size_t at = order.hash & mask_;; at = (at + 1) & mask_) {
      const Bucket& bucket = room_.buckets[at];
      for (uint64_t found = BytesEqual(bucket.tags, tag); found != 0; found &= found - 1) {
        const Line& line = room_.lines[bucket.lines[std::countr_zero(found) / 8]];
        if (line.number != payment.PN || line.date != payment.T || line.keySize != key.size() ||
            line.key.low != order.key.low || line.key.high != order.key.high ||
            (key.size() > kShortKey && line.line->d_inn.str() != key))
          continue;
        take(line);
      }
      if (bucket.tags >> 56 == 0) return;
    }
  }

  // The index's room, kept by each thread from one pass to the next: a base is marked
  // again after each change, and the room neither grows nor is touched afresh then.
  struct Room {
    std::vector<Line> lines;
    std::vector<uint64_t> hashes;
    std::vector<Bucket> buckets;
  };
  static Room& ThreadRoom() {
    thread_local Room room;
    return room;
  }

  Room& room_;
  size_t mask_ = 0;
};

// Whether the n bytes at a and at b are the same. The texts compared are a few bytes
// long: they are read here a word at a time, the last word ending at their end.
[[gnu::always_inline]] inline bool SameBytes(const char* a, const char* b, size_t n) {
  if (n >= 8) {
    for (size_t at = 0; at + 8 < n; at += 8)
      if (Word8(a + at) != Word8(b + at)) return false;
    return Word8(a + n - 8) == Word8(b + n - 8);
  }
  if (n >= 4) return Word4(a) == Word4(b) && Word4(a + n - 4) == Word4(b + n - 4);
  for (size_t at = 0; at < n; ++at)
    if (a[at] != b[at]) return false;
  return true;
}

// Whether the text is the head followed by the tail.
[[gnu::always_inline]] inline bool Holds(const std::string& text, std::string_view head, std::string_view tail) {
  return text.size() == head.size() + tail.size() && SameBytes(text.data(), head.data(), head.size()) &&
         SameBytes(text.data() + head.size(), tail.data(), tail.size());
}

// The head and the tail as the whole text, in the room it has. A text that holds them
// already is left as it is: a base is marked again after each change, and most of its
// texts stay.
[[gnu::always_inline]] inline void SetText(CString& text, std::string_view head, std::string_view tail = {}) {
  std::string& room = text.str();
  if (Holds(room, head, tail)) return;
  room.assign(head);
  room.append(tail);
}

// FormatDocNumber of the contract, the contract and invoice numbers with the suffix,
// and the invoice's date, written into the payment's own texts.
template <typename Payment>
void SetLinkTexts(Payment& payment, const CString& suffix, int32_t contract, int32_t invoice,
                  CTime invoiceDate, DayTexts& days) {
  char digits[24];
  char* end = std::to_chars(digits, digits + 11, contract).ptr;
  const size_t contractSize = static_cast<size_t>(end - digits);
  *end++ = '/';
  end = std::to_chars(end, end + 11, invoice).ptr;
  SetText(payment.d_nom_str, {digits, contractSize}, suffix.str());
  SetText(payment.p_nom_str, {digits, static_cast<size_t>(end - digits)}, suffix.str());
  SetText(payment.p_data_str, days(invoiceDate).str());
}

// Appends the text after ", " unless the list already holds it.
void AppendOnce(CString& list, const CString& text) {
  for (int at = 0; at < list.GetLength();) {
    int end = list.Find(", ", at);
    if (end < 0) end = list.GetLength();
    if (list.Mid(at, end - at) == text) return;
    at = end + 2;
  }
  list += list.IsEmpty() ? text : ", " + text;
}

// The texts of a payment split over several invoices: each contract, invoice and date
// once, in the order of the lines.
template <typename Payment>
void SetSplitLinkTexts(Payment& payment, const std::vector<const PaidLines::Line*>& lines, DayTexts& days) {
  CString contracts, invoices, dates;
  for (const PaidLines::Line* line : lines) {
    SetLinkTexts(payment, *line->suffix, line->contract, line->invoice, line->invoiceDate, days);
    AppendOnce(contracts, payment.d_nom_str);
    AppendOnce(invoices, payment.p_nom_str);
    AppendOnce(dates, payment.p_data_str);
  }
  payment.d_nom_str = contracts;
  payment.p_nom_str = invoices;
  payment.p_data_str = dates;
}

// An empty text is left unwritten: a payment without texts is only read.
void ClearText(CString& text) {
  if (!text.IsEmpty()) text.Empty();
}

template <typename Payment>
void ClearLinkTexts(Payment& payment) {
  ClearText(payment.d_nom_str);
  ClearText(payment.p_nom_str);
  ClearText(payment.p_data_str);
}

// The texts of each payment that carries its own link or that a paid line names; with
// clearOthers, the other payments' texts are emptied in the same walk.
template <typename List>
void MarkPayments(List& list, bool clearOthers) {
  if (list.fp_v.empty()) return;
  DocSuffixes suffixes;
  const PaidLines paidLines(list.dog_v, suffixes);
  DayTexts days(DayText);
  // The payments through a pointer and a count: the compiler cannot tell the texts'
  // stores from the list's own words, and would read these again after each.
  auto* const payments = list.fp_v.data();
  const size_t count = list.fp_v.size();
  // The orders of the payments a few places on: a payment's bucket is fetched kBucketAhead
  // places before its search, and the line the bucket names kLineAhead places before it.
  constexpr size_t kBucketAhead = 16, kLineAhead = 8;
  std::array<PaidLines::Order, kBucketAhead> orders;
  for (size_t i = 0; i < std::min(kBucketAhead, count); ++i) {
    orders[i] = PaidLines::OrderOf(payments[i]);
    paidLines.PrefetchBucket(orders[i]);
  }
  for (size_t i = 0; i < std::min(kLineAhead, count); ++i) paidLines.PrefetchLine(orders[i]);
  bool inDateOrder = true;
  CTime previous = payments[0].T;
  for (size_t i = 0; i < count; ++i) {
    auto& payment = payments[i];
    if (payment.T < previous) inDateOrder = false;
    previous = payment.T;
    PaidLines::Order& order = orders[i % kBucketAhead];
    if (payment.OD != 0) {
      SetLinkTexts(payment, suffixes(payment.d_type, payment.d_ps), payment.d_nom, payment.p_nom, payment.p_data,
                   days);
    } else if (bool split = false; const PaidLines::Line* paid = paidLines.LastPaidBy(payment, order, split)) {
      if (split)
        SetSplitLinkTexts(payment, paidLines.OrderLines(payment, order), days);
      else
        SetLinkTexts(payment, *paid->suffix, paid->contract, paid->invoice, paid->invoiceDate, days);
    } else if (clearOthers) {
      ClearLinkTexts(payment);
    }
    if (i + kBucketAhead < count) {
      order = PaidLines::OrderOf(payments[i + kBucketAhead]);
      paidLines.PrefetchBucket(order);
    }
    if (i + kLineAhead < count) {
      paidLines.PrefetchLine(orders[(i + kLineAhead) % kBucketAhead]);
      // The link texts, which lie past what the order reads of the record.
      PrefetchBytes(&payments[i + kLineAhead].d_nom_str,
                    sizeof payment.d_nom_str + sizeof payment.p_nom_str + sizeof payment.p_data_str);
    }
  }
  if (!inDateOrder) SortPaymentsByDate(list.fp_v);
}

}  // namespace

void FillPaymentLinkTexts(_DOG_LIST& list) { MarkPayments(list, false); }

void FillPaymentLinkTexts(ContractReportBase& base) { MarkPayments(base, false); }

void RefillPaymentLinkTexts(_DOG_LIST& list) { MarkPayments(list, true); }

void ClearPaymentLinkTexts(_DOG_LIST& list) {
  for (PaymentRecord& payment : list.fp_v) ClearLinkTexts(payment);
}

bool FindPaymentLine(const _DOG_LIST& list, CTime T, int32_t PN, double DP) {
  for (const _DOG_REC& dog : list.dog_v) {
    for (const _PLATA_REC& line : dog.plata_v) {
      if (line.bn != 0 && line.data == T && line.nom_pp == PN && line.sum == DP) return true;
    }
  }
  return false;
}

namespace {

bool Open(const _PLATA_REC& line) { return line.bn != 0 && line.bn_pp == 0; }

double Net(const PaymentRecord& payment) { return payment.DP - payment.DS; }

// Whether the payment is still free: no invoice names it and it has no link of its own.
bool Unlinked(const _DOG_LIST& list, const PaymentRecord& payment) {
  return payment.d_nom_str.IsEmpty() && !FindPaymentLine(list, payment.T, payment.PN, payment.DP);
}

// Whether the free payment may pay the invoice, whatever its amount: an invoice issued
// on the payment's day or before, from fromDay on, at most maxDays whole days before it.
bool InTime(const PaymentRecord& payment, const _PLATA_REC& invoice, CTime fromDay, double maxDays) {
  const CTime issued = DayOf(invoice.data), paid = DayOf(payment.T);
  if (issued > paid || issued < fromDay) return false;
  const int64_t days = (static_cast<int64_t>(paid.GetTime()) - issued.GetTime() + 43200) / 86400;
  return static_cast<double>(days) <= maxDays;
}

// An invoice as a purpose names it: "1/2-НВОСНН", "1/1", the suffix optional.
struct NamedInvoice {
  int32_t contract = 0, invoice = 0;
  CString suffix;
};

bool Digit(char c) { return c >= '0' && c <= '9'; }

// The digits from at as a number; at moves past them.
int32_t ReadNumber(const std::string& text, size_t& at) {
  int64_t value = 0;
  for (; at < text.size() && Digit(text[at]); ++at) value = std::min<int64_t>(value * 10 + (text[at] - '0'), INT32_MAX);
  return static_cast<int32_t>(value);
}

// The "contract/invoice" numbers the purpose writes; a date of slashes ("01/02/2024") is
// none of them.
std::vector<NamedInvoice> NamedInvoices(const CString& purpose) {
  const std::string& text = purpose.str();
  std::vector<NamedInvoice> named;
  for (size_t at = 0; at < text.size(); ++at) {
    if (!Digit(text[at]) || (at > 0 && (Digit(text[at - 1]) || text[at - 1] == '/' || text[at - 1] == '.'))) continue;
    size_t end = at;
    NamedInvoice item;
    item.contract = ReadNumber(text, end);
    if (end + 1 >= text.size() || text[end] != '/' || !Digit(text[end + 1])) continue;
    ++end;
    item.invoice = ReadNumber(text, end);
    if (end < text.size() && (text[end] == '/' || text[end] == '.' || text[end] == ',') && end + 1 < text.size() &&
        Digit(text[end + 1]))
      continue;
    if (end + 1 < text.size() && text[end] == '-') {
      size_t stop = end + 1;
      while (stop < text.size() && (static_cast<unsigned char>(text[stop]) >= 0xC0 || Digit(text[stop]) ||
                                    std::isalpha(static_cast<unsigned char>(text[stop]))))
        ++stop;
      item.suffix = CString(text.substr(end + 1, stop - end - 1));
    }
    named.push_back(item);
    at = end;
  }
  return named;
}

// The open invoices of the file that the purpose names, each once, in the purpose's order.
std::vector<std::pair<_DOG_REC*, _PLATA_REC*>> OpenNamedInvoices(_DOG_LIST& list, const CString& purpose) {
  std::vector<std::pair<_DOG_REC*, _PLATA_REC*>> found;
  for (const NamedInvoice& item : NamedInvoices(purpose)) {
    for (_DOG_REC& dog : list.dog_v) {
      if (dog.nom != item.contract) continue;
      if (!item.suffix.IsEmpty()) {
        CString suffix = FormatDocSuffix(dog.type, dog.ps);
        if (suffix.Mid(suffix.Find('-') + 1).CompareNoCase(item.suffix) != 0) continue;
      }
      for (_PLATA_REC& line : dog.plata_v) {
        if (line.nom != item.invoice || !Open(line)) continue;
        if (std::none_of(found.begin(), found.end(), [&](const auto& f) { return f.second == &line; }))
          found.emplace_back(&dog, &line);
        break;
      }
    }
  }
  return found;
}

void Pay(_PLATA_REC& invoice, const PaymentRecord& payment, double amount) {
  invoice.bn_pp = 1;
  invoice.nom_pp = payment.PN;
  invoice.sum_bn = amount;
  invoice.data_pp = payment.T;
}

// Pays the invoices the payment's purpose names: the first one of the payment's amount,
// or else all of them when their amounts add up to it. Whether it paid any.
bool PayNamedInvoices(_DOG_LIST& list, const PaymentRecord& payment, CTime fromDay, double maxDays) {
  std::vector<std::pair<_DOG_REC*, _PLATA_REC*>> named = OpenNamedInvoices(list, payment.OS);
  std::erase_if(named, [&](const auto& f) { return !InTime(payment, *f.second, fromDay, maxDays); });
  const int64_t net = Kopecks(Net(payment));
  for (auto& [dog, line] : named) {
    if (Kopecks(line->sum) != net) continue;
    Pay(*line, payment, Net(payment));
    return true;
  }
  int64_t total = 0;
  for (const auto& f : named) total += Kopecks(f.second->sum);
  if (named.size() < 2 || total != net) return false;
  for (auto& f : named) Pay(*f.second, payment, f.second->sum);
  return true;
}

CString InvoiceText(const _DOG_REC& dog, const _PLATA_REC& line) {
  CString text;
  text.Format("%ld/%ld%s", static_cast<long>(dog.nom), static_cast<long>(line.nom),
              FormatDocSuffix(dog.type, dog.ps).GetString());
  return text;
}

// Why the invoice may not take the payment for its date: "счет 1/2 от <day> выставлен ...";
// empty when it may.
CString TimeRefusal(const PaymentRecord& payment, const _DOG_REC& dog, const _PLATA_REC& invoice, CTime fromDay,
                    double maxDays) {
  if (InTime(payment, invoice, fromDay, maxDays)) return CString();
  const CTime issued = DayOf(invoice.data);
  CString why;
  if (issued > DayOf(payment.T))
    why = "позже платежа";
  else if (issued < fromDay)
    why.Format("до %s («Обрабатывать платежи с»)", fromDay.Format("%d.%m.%Y").GetString());
  else
    why.Format("более чем за %g дн. до платежа", maxDays);
  return "счет " + InvoiceText(dog, invoice) + " от " + issued.Format("%d.%m.%Y") + " выставлен " + why;
}

// Why a free payment of the run found no invoice: the invoices its purpose names are
// more than it; or the named invoices of its amount (one, or several that add up to it),
// else an invoice of its amount, were passed over for their date; or no invoice has it.
UndistributedPayment Undistributed(_DOG_LIST& list, const PaymentRecord& payment, CTime fromDay, double maxDays) {
  UndistributedPayment left{payment.PN, payment.T, Net(payment), 0.0, CString(), CString()};
  const int64_t net = Kopecks(left.amount);
  const std::vector<std::pair<_DOG_REC*, _PLATA_REC*>> named = OpenNamedInvoices(list, payment.OS);
  int64_t total = 0;
  for (const auto& f : named) total += Kopecks(f.second->sum);
  const bool together = named.size() > 1 && total == net;
  for (const auto& [dog, line] : named)
    if (left.passedOver.IsEmpty() && (together || Kopecks(line->sum) == net))
      left.passedOver = TimeRefusal(payment, *dog, *line, fromDay, maxDays);
  for (const _DOG_REC& dog : list.dog_v)
    for (const _PLATA_REC& line : dog.plata_v)
      if (left.passedOver.IsEmpty() && named.empty() && Open(line) && Kopecks(line.sum) == net)
        left.passedOver = TimeRefusal(payment, dog, line, fromDay, maxDays);
  if (left.passedOver.IsEmpty() && total > net) {
    left.invoice = InvoiceText(*named.front().first, *named.front().second);
    left.shortBy = static_cast<double>(total - net) / 100.0;
  }
  return left;
}

}  // namespace

PaymentDistribution DistributePayments(_DOG_LIST& list, CTime fromDay, double maxDays) {
  PaymentDistribution result;
  if (list.fp_v.empty()) return result;
  FillPaymentLinkTexts(list);
  // A payment that names its invoice pays that invoice first.
  for (const PaymentRecord& payment : list.fp_v) {
    if (!Unlinked(list, payment) || !PayNamedInvoices(list, payment, fromDay, maxDays)) continue;
    FillPaymentLinkTexts(list);
    ++result.paid;
  }
  for (_DOG_REC& dog : list.dog_v) {
    for (_PLATA_REC& invoice : dog.plata_v) {
      if (!Open(invoice)) continue;
      for (const PaymentRecord& payment : list.fp_v) {
        if (Kopecks(Net(payment)) != Kopecks(invoice.sum) || !Unlinked(list, payment) ||
            !InTime(payment, invoice, fromDay, maxDays))
          continue;
        Pay(invoice, payment, Net(payment));
        // The payment now has its texts and is out of the rest of the run.
        FillPaymentLinkTexts(list);
        ++result.paid;
        break;
      }
    }
  }
  for (const PaymentRecord& payment : list.fp_v)
    if (DayOf(payment.T) >= fromDay && Net(payment) > 0.0 && Unlinked(list, payment))
      result.left.push_back(Undistributed(list, payment, fromDay, maxDays));
  return result;
}

CString UndistributedText(const std::vector<UndistributedPayment>& left) {
  CString text;
  if (left.empty()) return text;
  text.Format("Не разнесено платежей: %d", static_cast<int>(left.size()));
  constexpr size_t kShown = 20;
  for (size_t i = 0; i < std::min(left.size(), kShown); ++i) {
    const UndistributedPayment& payment = left[i];
    CString line;
    line.Format("\nп/п № %ld от %s на %s: ", static_cast<long>(payment.PN), payment.T.Format("%d.%m.%Y").GetString(),
                FormatMoney(payment.amount).GetString());
    if (!payment.passedOver.IsEmpty())
      line += payment.passedOver;
    else if (payment.shortBy > 0.0)
      line += "до суммы счета " + payment.invoice + " не хватает " + FormatMoney(payment.shortBy);
    else
      line += "нет счета на эту сумму";
    text += line;
  }
  if (left.size() > kShown) {
    CString more;
    more.Format("\n... и еще %d", static_cast<int>(left.size() - kShown));
    text += more;
  }
  return text;
}

void CapitalizeCharterBasis(_DOG_LIST& list) {
  for (_DOG_REC& dog : list.dog_v)
    if (!dog.org_ruk_osn.IsEmpty()) dog.org_ruk_osn.Edit().Replace("устава", "Устава");
}
