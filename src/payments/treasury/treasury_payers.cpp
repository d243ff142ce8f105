#include "payments/treasury/treasury_payers.h"

#include "payments/report_builder.h"

bool AddTreasuryPayment(std::vector<C_org>& payers, int32_t& payersAdded, PaymentRecord p, CReportBuilder* rep,
                        bool nameFromPayment) {
  C_org payer;
  payer.clear();
  payer.INN = p.plat_inn;
  payer.payments.push_back(p);
  for (C_org& listed : payers) {
    if (listed.INN == payer.INN) {
      // The merges log into a report; without one they log into a scratch report.
      CReportBuilder scratch;
      listed.sinhr_data(payer, rep ? rep : &scratch, 0, 1, 0, 0);
      return true;
    }
  }
  if (nameFromPayment) payer.N = p.N;
  payers.push_back(std::move(payer));
  ++payersAdded;
  return true;
}
