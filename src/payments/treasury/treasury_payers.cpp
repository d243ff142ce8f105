#include "payments/treasury/treasury_payers.h"

#include "payments/report_builder.h"

namespace treasury_payers {

// The payment as a payer of its own key, to merge or to append.
C_org PayerOf(PaymentRecord&& p) {
  C_org payer;
  payer.clear();
  payer.INN = p.plat_inn;
  payer.payments.push_back(std::move(p));
  return payer;
}

// A listed payer takes the document alone, as sinhr_data of a payer holding only it
// would; the merge logs into a report, without one it counts into a scratch report.
void MergeInto(C_org& listed, PaymentRecord&& p, CReportBuilder* rep) {
  CReportBuilder scratch;
  scratch.texts_a_kept = false;
  listed.sinhr_doc(std::move(p), rep ? rep : &scratch, 0);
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
      MergeInto(listed, std::move(p), rep);
      return true;
    }
  }
  Append(payers, payersAdded, PayerOf(std::move(p)), nameFromPayment);
  return true;
}

TreasuryPayers::TreasuryPayers(std::vector<C_org>& payers, int32_t& payersAdded)
    : payers_(payers), payersAdded_(payersAdded) {
  for (size_t i = 0; i < payers.size(); ++i) byKey_.emplace(payers[i].INN.str(), i);
}

void TreasuryPayers::Add(PaymentRecord&& p, CReportBuilder* rep, bool nameFromPayment) {
  using namespace treasury_payers;
  const auto [found, isNew] = byKey_.emplace(p.plat_inn.str(), payers_.size());
  if (!isNew) {
    MakeRoom(payers_[found->second]);
    return MergeInto(payers_[found->second], std::move(p), rep);
  }
  Append(payers_, payersAdded_, PayerOf(std::move(p)), nameFromPayment);
}

void TreasuryPayers::MakeRoom(C_org& payer) {
  std::vector<PaymentRecord>& list = payer.payments;
  if (list.size() < list.capacity() || coming_.empty()) return;
  const auto expected = coming_.find(payer.INN.str());
  if (expected != coming_.end()) list.reserve(list.size() + expected->second);
}
