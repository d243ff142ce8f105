/*
 * Files treasury payments under the payer with their INN, adding the payer when the list has none.
 * AddTreasuryPayment does this for one payment by scanning the list. TreasuryPayers serves a whole
 * run: Expect is called first for the documents' keys, then Add with the numbers it returned. Add
 * consults a table of hash marks of the payers' documents to tell whether a document can simply be
 * appended or must go through the merge. Payers are remembered by position, so the list must not
 * be reordered or shortened during the run.
 */
#include "payments/treasury/treasury_payers.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "payments/report_builder.h"

namespace treasury_payers {

// Each step can be reversed, so different inputs never give the same result.
uint64_t Mix(uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

// The two marks of a document of the payer at that position; the GUID's only when it
// has one. Kinds and payers are kept apart by the low bit and the position.
uint64_t NumberDateMark(size_t payer, int32_t number, CTime date) {
  // The number takes the upper 32 bits and the low 32 bits of the time the lower ones, so neither
  // runs into the other.
  const uint64_t numberDate = static_cast<uint64_t>(static_cast<uint32_t>(number)) << 32 |
                              static_cast<uint32_t>(date.GetTime());
  return Mix((static_cast<uint64_t>(payer) << 1) ^ Mix(numberDate));
}

uint64_t NumberDateMark(size_t payer, const PaymentRecord& p) { return NumberDateMark(payer, p.PN, p.T); }

uint64_t GuidMark(size_t payer, std::string_view guid) {
  // For the payer at position 3 the value mixed in is 7 here and 6 in NumberDateMark, which keeps
  // the two kinds of mark apart.
  return Mix((static_cast<uint64_t>(payer) << 1 | 1) ^ std::hash<std::string_view>()(guid));
}

uint64_t GuidMark(size_t payer, const PaymentRecord& p) { return GuidMark(payer, p.GUID.str()); }

// The payment as a payer of its own key, to merge or to append.
C_org PayerOf(PaymentRecord&& p) {
  C_org payer;
  payer.clear();
  // The key is copied before the next line moves the payment away.
  payer.INN = p.plat_inn;
  payer.payments.push_back(std::move(p));
  return payer;
}

// A report that keeps no lines, for the merges run without one.
std::unique_ptr<CReportBuilder> ScratchReport() {
  auto scratch = std::make_unique<CReportBuilder>();
  scratch->texts_a_kept = false;
  return scratch;
}

// A listed payer takes the document alone, as sinhr_data of a payer holding only it
// would; the merge logs into a report, without one it counts into the scratch report,
// whose lines are dropped.
void MergeInto(C_org& listed, PaymentRecord&& p, CReportBuilder* rep, CReportBuilder& scratch, bool knownNew) {
  listed.sinhr_doc(std::move(p), rep ? rep : &scratch, 0, knownNew);
  scratch.texts_a.clear();
}

void Append(std::vector<C_org>& payers, int32_t& payersAdded, C_org payer, bool nameFromPayment) {
  if (nameFromPayment) payer.N = payer.payments.front().N;
  payers.push_back(std::move(payer));
  ++payersAdded;
}

}  // namespace treasury_payers

bool AddTreasuryPayment(std::vector<C_org>& payers, int32_t& payersAdded, PaymentRecord p, CReportBuilder* rep,
                        bool nameFromPayment) {
  using namespace treasury_payers;
  for (C_org& listed : payers) {
    if (listed.INN == p.plat_inn) {
      MergeInto(listed, std::move(p), rep, *ScratchReport(), false);
      return true;
    }
  }
  Append(payers, payersAdded, PayerOf(std::move(p)), nameFromPayment);
  return true;
}

void HashMarks::Reserve(size_t count) {
  // The size stays a power of two, as the masks in the probes need, and at least twice the count:
  // 9 marks ask for 32 slots.
  size_t size = 16;
  while (size < 2 * count) size *= 2;
  if (size <= slots_.size()) return;
  std::vector<uint32_t> old(size, 0);
  old.swap(slots_);
  count_ = 0;
  for (const uint32_t fold : old)
    if (fold != 0) Place(fold);
}

void HashMarks::Prefetch(uint64_t hash) const {
  if (!slots_.empty()) __builtin_prefetch(&slots_[Fold(hash) & (slots_.size() - 1)]);
}

// Probes slot by slot from the fold's low bits. The loop relies on a free slot being left, and the
// fold must not be 0, which marks an empty slot; Insert notes that one in zero_ instead. A fold
// already present is not counted again.
void HashMarks::Place(uint32_t fold) {
  const size_t mask = slots_.size() - 1;
  for (size_t at = fold & mask;; at = (at + 1) & mask) {
    if (slots_[at] == fold) return;
    if (slots_[at] == 0) {
      slots_[at] = fold;
      ++count_;
      return;
    }
  }
}

void HashMarks::Insert(uint64_t hash) {
  const uint32_t fold = Fold(hash);
  if (fold == 0) {
    zero_ = true;
    return;
  }
  // Grows before the table passes half full: with 16 slots, the ninth mark doubles it to 32.
  if (2 * (count_ + 1) > slots_.size()) Reserve(std::max(count_ + 1, slots_.size()));
  Place(fold);
}

// Different hashes may share a fold, so true can be a coincidence, but false means that the hash
// was not inserted.
bool HashMarks::Contains(uint64_t hash) const {
  const uint32_t fold = Fold(hash);
  if (fold == 0) return zero_;
  if (slots_.empty()) return false;
  const size_t mask = slots_.size() - 1;
  for (size_t at = fold & mask;; at = (at + 1) & mask) {
    if (slots_[at] == fold) return true;
    if (slots_[at] == 0) return false;
  }
}

TreasuryPayers::TreasuryPayers(std::vector<C_org>& payers, int32_t& payersAdded)
    : payers_(payers), payersAdded_(payersAdded), scratch_(treasury_payers::ScratchReport()) {
  for (size_t i = 0; i < payers.size(); ++i) {
    // An existing key is left alone, so of several payers with one INN the first gets the
    // documents, as in AddTreasuryPayment.
    byKey_.emplace(payers[i].INN.str(), i);
    MarkDocuments(i);
  }
}

TreasuryPayers::~TreasuryPayers() = default;

// Keys A, B, A get the numbers 0, 1, 0, and A ends with two documents coming.
uint32_t TreasuryPayers::Expect(const CString& key) {
  const auto [found, isNew] = numbers_.try_emplace(key.str(), static_cast<uint32_t>(keys_.size()));
  if (isNew) keys_.push_back({key});
  ++keys_[found->second].coming;
  ++expected_;
  return found->second;
}

size_t TreasuryPayers::PayerOf(ExpectedKey& key, const std::function<void(PaymentRecord&)>& fill,
                               bool nameFromPayment, bool& made) {
  using namespace treasury_payers;
  made = false;
  if (key.payer != SIZE_MAX) return key.payer;
  // The list's size before the append is the position the new payer is about to take.
  const auto [found, isNew] = byKey_.try_emplace(key.key.str(), payers_.size());
  key.payer = found->second;
  if (!isNew) return key.payer;
  PaymentRecord p;
  p.plat_inn = key.key;
  fill(p);
  Append(payers_, payersAdded_, treasury_payers::PayerOf(std::move(p)), nameFromPayment);
  MarkDocuments(key.payer);
  // Tells Add that the document was filed with its new payer, so that it is not added a second
  // time.
  made = true;
  return key.payer;
}

void TreasuryPayers::Add(uint32_t number, const std::function<void(PaymentRecord&)>& fill, CReportBuilder* rep,
                         bool nameFromPayment) {
  using namespace treasury_payers;
  // Room for the marks of every payment expected, made once.
  if (expected_ != 0) {
    // A document leaves at most two marks, one for number and date and one for its GUID.
    marks_.Reserve(marks_.Size() + 2 * expected_);
    expected_ = 0;
  }
  ExpectedKey& key = keys_[number];
  bool made = false;
  const size_t at = PayerOf(key, fill, nameFromPayment, made);
  if (made) return;
  C_org& payer = payers_[at];
  MakeRoom(payer, key.coming);
  PaymentRecord& p = payer.payments.emplace_back();
  p.plat_inn = key.key;
  fill(p);
  // The marks are worked out once, for the check and then for the filing.
  const uint64_t numberDate = NumberDateMark(at, p);
  const bool hasGuid = !p.GUID.IsEmpty();
  const uint64_t guid = hasGuid ? GuidMark(at, p) : 0;
  if (!Unmatched(p, numberDate, hasGuid, guid)) {
    // A stored document may take it and change: the payer's documents are marked anew.
    PaymentRecord taken = std::move(p);
    // The moved-out record must leave the list before the merge, which would otherwise find its
    // remains among the stored documents.
    payer.payments.pop_back();
    MergeInto(payer, std::move(taken), rep, *scratch_, false);
    // Marks of values the merge replaced stay in the table; at worst they send a later document
    // through a merge it did not need.
    return MarkDocuments(at);
  }
  // Inserted only after the check, or the document would match itself; a repeat of it later in the
  // run now goes to the merge.
  marks_.Insert(numberDate);
  if (hasGuid) marks_.Insert(guid);
  payer.sinhr_new_R(rep ? rep : scratch_.get());
  scratch_->texts_a.clear();
}

void TreasuryPayers::Prefetch(uint32_t number, int32_t documentNumber, CTime date, std::string_view guid) const {
  using namespace treasury_payers;
  const size_t payer = keys_[number].payer;
  // A key not yet tied to a payer has no position to build marks from.
  if (payer == SIZE_MAX) return;
  marks_.Prefetch(NumberDateMark(payer, documentNumber, date));
  if (!guid.empty()) marks_.Prefetch(GuidMark(payer, guid));
}

void TreasuryPayers::MarkDocuments(size_t payer) {
  using namespace treasury_payers;
  for (const PaymentRecord& p : payers_[payer].payments) {
    marks_.Insert(NumberDateMark(payer, p));
    if (p.U == 0 && !p.GUID.IsEmpty()) marks_.Insert(GuidMark(payer, p));
  }
}

// True is certain for the documents marked, as a mark once inserted is always found. False only
// means a possible match, which the merge then settles; payments of a kind other than 0 always go
// that way.
bool TreasuryPayers::Unmatched(const PaymentRecord& p, uint64_t numberDate, bool hasGuid, uint64_t guid) const {
  if (p.U != 0 || marks_.Contains(numberDate)) return false;
  return !hasGuid || !marks_.Contains(guid);
}

void TreasuryPayers::MakeRoom(C_org& payer, size_t coming) {
  std::vector<PaymentRecord>& list = payer.payments;
  // Reserves for the key's whole expected count at once: a full list of 10 with 40 coming gets
  // room for 50, so its records are not moved again and again.
  if (list.size() == list.capacity()) list.reserve(list.size() + coming);
}
