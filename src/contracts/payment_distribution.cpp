#include "contracts/payment_distribution.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "common/time_memo.h"
#include "contracts/data/dog_list.h"
#include "contracts/document_text.h"

namespace {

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

void Prefetch(const void* at) { __builtin_prefetch(at); }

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
    for (const _DOG_REC& dog : dogs) {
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
    Bucket* buckets = room_.buckets.data();
    for (size_t i = 0; i < hashes.size(); ++i) {
      if (i + kAhead < hashes.size()) Prefetch(&buckets[hashes[i + kAhead] & mask_]);
      size_t at = hashes[i] & mask_;
      while (buckets[at].tags >> 56 != 0) at = (at + 1) & mask_;
      Bucket& bucket = buckets[at];
      const int used = (std::bit_width(bucket.tags) + 7) / 8;
      bucket.tags |= static_cast<uint64_t>(TagOf(hashes[i])) << (8 * used);
      bucket.lines[used] = static_cast<uint32_t>(i);
    }
  }

  // The payment order of a payment, hashed: what LastPaidBy takes.
  struct Order {
    ShortKey key;
    uint64_t hash;
  };
  static Order OrderOf(const PaymentRecord& payment) {
    const ShortKey words = ShortKeyOf(payment.plat_inn.str());
    return Order{words, OrderHash(payment.PN, payment.T, payment.plat_inn.str(), words)};
  }

  // Brings the bucket of an order nearer before its search.
  void PrefetchBucket(const Order& order) const { Prefetch(&room_.buckets[order.hash & mask_]); }

  // The last line naming the payment's order with its net sum as the sum paid, or null.
  const Line* LastPaidBy(const PaymentRecord& payment, const Order& order) const {
    const double net = payment.DP - payment.DS;
    const std::string& key = payment.plat_inn.str();
    const uint8_t tag = TagOf(order.hash);
    const Line* last = nullptr;
    for (size_t at = order.hash & mask_;; at = (at + 1) & mask_) {
      const Bucket& bucket = room_.buckets[at];
      for (uint64_t found = BytesEqual(bucket.tags, tag); found != 0; found &= found - 1) {
        const Line& line = room_.lines[bucket.lines[std::countr_zero(found) / 8]];
        if (line.number == payment.PN && line.date == payment.T && line.sum == net && line.keySize == key.size() &&
            line.key.low == order.key.low && line.key.high == order.key.high &&
            (key.size() <= kShortKey || line.line->d_inn.str() == key))
          last = &line;
      }
      if (bucket.tags >> 56 == 0) return last;
    }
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

// The bytes as the whole text, in the room it has.
void SetText(CString& text, const char* bytes, size_t size) {
  std::string& room = text.str();
  room.clear();
  room.append(bytes, size);
}

// FormatDocNumber of the contract, the contract and invoice numbers with the suffix,
// and the invoice's date, written into the payment's own texts.
void SetLinkTexts(PaymentRecord& payment, const CString& suffix, int32_t contract, int32_t invoice,
                  CTime invoiceDate, DayTexts& days) {
  char digits[24];
  char* end = std::to_chars(digits, digits + 11, contract).ptr;
  const size_t contractSize = static_cast<size_t>(end - digits);
  *end++ = '/';
  end = std::to_chars(end, end + 11, invoice).ptr;
  SetText(payment.d_nom_str, digits, contractSize);
  SetText(payment.p_nom_str, digits, static_cast<size_t>(end - digits));
  if (!suffix.IsEmpty()) {
    payment.d_nom_str.str().append(suffix.str());
    payment.p_nom_str.str().append(suffix.str());
  }
  const std::string& day = days(invoiceDate).str();
  SetText(payment.p_data_str, day.data(), day.size());
}

// An empty text is left unwritten: a payment without texts is only read.
void ClearText(CString& text) {
  if (!text.IsEmpty()) text.Empty();
}

void ClearLinkTexts(PaymentRecord& payment) {
  ClearText(payment.d_nom_str);
  ClearText(payment.p_nom_str);
  ClearText(payment.p_data_str);
}

// The texts of each payment that carries its own link or that a paid line names; with
// clearOthers, the other payments' texts are emptied in the same walk.
void MarkPayments(_DOG_LIST& list, bool clearOthers) {
  if (list.fp_v.empty()) return;
  DocSuffixes suffixes;
  const PaidLines paidLines(list.dog_v, suffixes);
  DayTexts days(DayText);
  std::vector<PaymentRecord>& payments = list.fp_v;
  // The orders of the payments a few places on, so that their buckets are near by the
  // time their search comes.
  constexpr size_t kAhead = 8;
  std::array<PaidLines::Order, kAhead> orders;
  for (size_t i = 0; i < std::min(kAhead, payments.size()); ++i) {
    orders[i] = PaidLines::OrderOf(payments[i]);
    paidLines.PrefetchBucket(orders[i]);
  }
  bool inDateOrder = true;
  CTime previous = payments.front().T;
  for (size_t i = 0; i < payments.size(); ++i) {
    PaymentRecord& payment = payments[i];
    if (payment.T < previous) inDateOrder = false;
    previous = payment.T;
    PaidLines::Order& order = orders[i % kAhead];
    if (payment.OD != 0) {
      SetLinkTexts(payment, suffixes(payment.d_type, payment.d_ps), payment.d_nom, payment.p_nom, payment.p_data,
                   days);
    } else if (const PaidLines::Line* paid = paidLines.LastPaidBy(payment, order)) {
      SetLinkTexts(payment, *paid->suffix, paid->contract, paid->invoice, paid->invoiceDate, days);
    } else if (clearOthers) {
      ClearLinkTexts(payment);
    }
    if (i + kAhead < payments.size()) {
      order = PaidLines::OrderOf(payments[i + kAhead]);
      paidLines.PrefetchBucket(order);
    }
  }
  if (!inDateOrder) SortPaymentsByDate(payments);
}

}  // namespace

void FillPaymentLinkTexts(_DOG_LIST& list) { MarkPayments(list, false); }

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

// Whether the payment may pay the unpaid invoice.
bool PaysInvoice(const _DOG_LIST& list, const PaymentRecord& payment, const _PLATA_REC& invoice, CTime fromDay,
                 double maxDays) {
  if (!payment.d_nom_str.IsEmpty()) return false;
  if (invoice.data > payment.T) return false;
  if (payment.DP - payment.DS != invoice.sum) return false;
  if (invoice.data < fromDay) return false;
  const int64_t days = (static_cast<int64_t>(payment.T.GetTime()) - invoice.data.GetTime()) / 86400;
  if (static_cast<double>(days) > maxDays) return false;
  return !FindPaymentLine(list, payment.T, payment.PN, payment.DP);
}

}  // namespace

int DistributePayments(_DOG_LIST& list, CTime fromDay, double maxDays) {
  if (list.fp_v.empty()) return 0;
  FillPaymentLinkTexts(list);
  int count = 0;
  for (_DOG_REC& dog : list.dog_v) {
    for (_PLATA_REC& invoice : dog.plata_v) {
      if (invoice.bn == 0 || invoice.bn_pp != 0) continue;
      for (const PaymentRecord& payment : list.fp_v) {
        if (!PaysInvoice(list, payment, invoice, fromDay, maxDays)) continue;
        invoice.bn_pp = 1;
        invoice.nom_pp = payment.PN;
        invoice.sum_bn = payment.DP - payment.DS;
        invoice.data_pp = payment.T;
        // The payment now has its texts and is out of the rest of the run.
        FillPaymentLinkTexts(list);
        ++count;
        break;
      }
    }
  }
  return count;
}

void CapitalizeCharterBasis(_DOG_LIST& list) {
  for (_DOG_REC& dog : list.dog_v) dog.org_ruk_osn.Replace("устава", "Устава");
}
