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

// The merges log into a report; without one they count into a scratch report.
void MergeInto(C_org& listed, C_org payer, CReportBuilder* rep) {
  CReportBuilder scratch;
  scratch.texts_a_kept = false;
  listed.sinhr_data(std::move(payer), rep ? rep : &scratch, 0, 1, 0, 0);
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
  C_org payer = PayerOf(std::move(p));
  for (C_org& listed : payers) {
    if (listed.INN == payer.INN) {
      MergeInto(listed, std::move(payer), rep);
      return true;
    }
  }
  Append(payers, payersAdded, std::move(payer), nameFromPayment);
  return true;
}

TreasuryPayers::TreasuryPayers(std::vector<C_org>& payers, int32_t& payersAdded)
    : payers_(payers), payersAdded_(payersAdded) {
  for (size_t i = 0; i < payers.size(); ++i) byKey_.emplace(payers[i].INN.str(), i);
}

void TreasuryPayers::Add(PaymentRecord&& p, CReportBuilder* rep, bool nameFromPayment) {
  using namespace treasury_payers;
  C_org payer = PayerOf(std::move(p));
  const auto [found, isNew] = byKey_.emplace(payer.INN.str(), payers_.size());
  if (!isNew) return MergeInto(payers_[found->second], std::move(payer), rep);
  Append(payers_, payersAdded_, std::move(payer), nameFromPayment);
}
