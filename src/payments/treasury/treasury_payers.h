#pragma once
// The payer list of a treasury file object: the payers met in the files read so far,
// each a C_org holding only the payments converted from those files.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "payments/c_org.h"

class CReportBuilder;

// Files the payment under the payer whose key equals its plat_inn (exactly): merged
// into a listed payer by its kind (C_org::sinhr_data, the requisites left alone), else
// a new payer of that key (named by the payment's N when nameFromPayment) is appended
// and counted. Always true.
bool AddTreasuryPayment(std::vector<C_org>& payers, int32_t& payersAdded, PaymentRecord p, CReportBuilder* rep,
                        bool nameFromPayment);

// AddTreasuryPayment for a conversion that files many payments into one list: the
// payers are found by key through an index made over the list as it stands and kept
// up as payers are appended. The documents that a payer holds are marked in a set of
// hashes of their number and date, and of their GUID, so that a document that no stored
// one can match is filed as new without the merge's scan of the payer's documents. The
// list is changed only through it while it lives.
// A set of well-mixed 64-bit hashes, kept by their 32-bit folds in one open-addressed
// table at most half full, so that a lookup reads one or two neighbouring slots of a
// table that stays in the cache; 0 marks an empty slot, and the fold 0 is kept by a flag.
// A hash whose fold is kept reads as kept: a new document then takes the merge's scan of
// the payer's documents, which finds it new all the same; that happens to about one
// lookup in 2^32 / (the folds kept), one in some thousands at a million marks.
class HashMarks {
 public:
  // Room for that many marks without growing.
  void Reserve(size_t count);
  void Insert(uint64_t hash);
  bool Contains(uint64_t hash) const;
  // Asks for the slot a lookup of the hash starts at, ahead of the lookup.
  void Prefetch(uint64_t hash) const;
  size_t Size() const { return count_ + zero_; }

 private:
  static uint32_t Fold(uint64_t hash) { return static_cast<uint32_t>(hash ^ (hash >> 32)); }
  void Place(uint32_t fold);

  std::vector<uint32_t> slots_;
  size_t count_ = 0;
  bool zero_ = false;
};

class TreasuryPayers {
 public:
  TreasuryPayers(std::vector<C_org>& payers, int32_t& payersAdded);
  ~TreasuryPayers();
  // Counts a payment of that key still to come, so that a payer's list, once it has to
  // grow, grows at once for all of them: a payment record is large to move. The number
  // it gives stands for the key in Add.
  uint32_t Expect(const CString& key);
  const CString& Key(uint32_t number) const { return keys_[number].key; }
  // Asks for the marks that a document of the key, of that number, date and GUID, is
  // to be checked against, ahead of its Add: they stand all over a large table.
  void Prefetch(uint32_t key, int32_t documentNumber, CTime date, std::string_view guid) const;
  // Files the settlement document (kind 0) that fill builds under the payer of the key
  // that Expect numbered (plat_inn is set to it before fill runs). The document is built
  // in place, at the end of the payer's documents, unless a stored one may take it.
  void Add(uint32_t key, const std::function<void(PaymentRecord&)>& fill, CReportBuilder* rep,
           bool nameFromPayment);

 private:
  // A key met by Expect: its payments to come and the payer it is filed under, once known.
  struct ExpectedKey {
    CString key;
    size_t coming = 0;
    size_t payer = SIZE_MAX;
  };

  // The position of the key's payer; a payer of the key is appended when the list has none.
  size_t PayerOf(ExpectedKey& key, const std::function<void(PaymentRecord&)>& fill, bool nameFromPayment, bool& made);
  void MakeRoom(C_org& payer, size_t coming);
  // Marks the documents of the payer at that position.
  void MarkDocuments(size_t payer);
  // False when a document of the payer may match the payment, of these marks (the
  // GUID's only when it has one).
  bool Unmatched(const PaymentRecord& p, uint64_t numberDate, bool hasGuid, uint64_t guid) const;

  std::vector<C_org>& payers_;
  int32_t& payersAdded_;
  std::unordered_map<std::string, size_t> byKey_;  // the first payer of each key
  std::unordered_map<std::string, uint32_t> numbers_;  // the number of each key met
  std::vector<ExpectedKey> keys_;
  size_t expected_ = 0;  // payments expected in all
  HashMarks marks_;  // hashes of (payer, number, date) and (payer, GUID)
  std::unique_ptr<CReportBuilder> scratch_;  // what the merges without a report count into
};
