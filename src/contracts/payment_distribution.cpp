#include "contracts/payment_distribution.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <vector>

#include "common/time_memo.h"
#include "contracts/data/dog_list.h"
#include "contracts/document_text.h"

namespace {

// The "dd.mm.yy" text of a date, once per date of a pass.
CString DayText(CTime date) { return date.Format("%d.%m.%y"); }
using DayTexts = TimeMemo<CString, CString (*)(CTime)>;

// A payment order as an invoice names it: number, date and payer's key, hashed.
uint64_t OrderHash(int32_t PN, CTime T, const std::string& key) {
  const auto mix = [](uint64_t h, uint64_t value) {
    h = (h ^ value) * 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 31);
  };
  uint64_t h = mix(key.size(), static_cast<uint64_t>(static_cast<uint32_t>(PN)) << 32 |
                                   static_cast<uint32_t>(T.GetTime()));
  for (size_t at = 0; at < key.size(); at += 8) {
    uint64_t word = 0;
    std::memcpy(&word, key.data() + at, std::min<size_t>(8, key.size() - at));
    h = mix(h, word);
  }
  h *= 0xBF58476D1CE4E5B9ull;
  return h ^ (h >> 29);
}

// The paid bank-transfer lines of a list by the payment order they name. Open
// addressing in list order: the lines of one order are met in the order of the list.
class PaidLines {
 public:
  struct Line {
    const _DOG_REC* dog;
    const _PLATA_REC* line;
  };

  explicit PaidLines(const std::vector<_DOG_REC>& dogs) {
    for (const _DOG_REC& dog : dogs)
      for (const _PLATA_REC& line : dog.plata_v)
        if (line.bn != 0 && line.bn_pp != 0) lines_.push_back(Line{&dog, &line});
    size_t capacity = 16;
    while (capacity < lines_.size() * 2) capacity *= 2;
    slots_.assign(capacity, Slot{0, kFree});
    mask_ = capacity - 1;
    for (size_t i = 0; i < lines_.size(); ++i) {
      const _PLATA_REC& line = *lines_[i].line;
      const uint64_t hash = OrderHash(line.nom_pp, line.data_pp, line.d_inn.str());
      size_t at = hash & mask_;
      while (slots_[at].line != kFree) at = (at + 1) & mask_;
      slots_[at] = Slot{static_cast<uint32_t>(hash >> 32), static_cast<uint32_t>(i)};
    }
  }

  // The last line naming the payment's order with its net sum as the sum paid, or null.
  const Line* LastPaidBy(const PaymentRecord& payment) const {
    const double net = payment.DP - payment.DS;
    const uint64_t hash = OrderHash(payment.PN, payment.T, payment.plat_inn.str());
    const Line* last = nullptr;
    for (size_t at = hash & mask_; slots_[at].line != kFree; at = (at + 1) & mask_) {
      if (slots_[at].tag != static_cast<uint32_t>(hash >> 32)) continue;
      const Line& candidate = lines_[slots_[at].line];
      const _PLATA_REC& line = *candidate.line;
      if (line.nom_pp == payment.PN && line.data_pp == payment.T && line.sum_bn == net &&
          line.d_inn.str() == payment.plat_inn.str())
        last = &candidate;
    }
    return last;
  }

 private:
  static constexpr uint32_t kFree = UINT32_MAX;
  struct Slot {
    uint32_t tag;   // the upper half of the hash
    uint32_t line;  // position in lines_, kFree when empty
  };

  std::vector<Line> lines_;
  std::vector<Slot> slots_;
  size_t mask_ = 0;
};

void AppendNumber(std::string& out, int32_t number) {
  char digits[12];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

// FormatDocNumber of the contract, the contract and invoice numbers with the suffix,
// and the invoice's date, written into the payment's own texts.
void SetLinkTexts(PaymentRecord& payment, const CString& suffix, int32_t contract, int32_t invoice,
                  CTime invoiceDate, DayTexts& days) {
  std::string& document = payment.d_nom_str.str();
  document.clear();
  AppendNumber(document, contract);
  document += suffix.str();
  std::string& invoiceNumber = payment.p_nom_str.str();
  invoiceNumber.clear();
  AppendNumber(invoiceNumber, contract);
  invoiceNumber += '/';
  AppendNumber(invoiceNumber, invoice);
  invoiceNumber += suffix.str();
  payment.p_data_str = days(invoiceDate);
}

}  // namespace

void FillPaymentLinkTexts(_DOG_LIST& list) {
  if (list.fp_v.empty()) return;
  const PaidLines paidLines(list.dog_v);
  DayTexts days(DayText);
  bool inDateOrder = true;
  for (size_t i = 0; i < list.fp_v.size(); ++i) {
    PaymentRecord& payment = list.fp_v[i];
    if (i > 0 && payment.T < list.fp_v[i - 1].T) inDateOrder = false;
    if (payment.OD != 0) {
      SetLinkTexts(payment, FormatDocSuffix(payment.d_type, payment.d_ps), payment.d_nom, payment.p_nom,
                   payment.p_data, days);
    } else if (const PaidLines::Line* paid = paidLines.LastPaidBy(payment)) {
      SetLinkTexts(payment, FormatDocSuffix(paid->dog->type, paid->dog->ps), paid->dog->nom, paid->line->nom,
                   paid->line->data, days);
    }
  }
  if (!inDateOrder) SortPaymentsByDate(list.fp_v);
}

void ClearPaymentLinkTexts(_DOG_LIST& list) {
  for (PaymentRecord& payment : list.fp_v) {
    payment.d_nom_str.Empty();
    payment.p_nom_str.Empty();
    payment.p_data_str.Empty();
  }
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
