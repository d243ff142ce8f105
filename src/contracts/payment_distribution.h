#pragma once
// The client's payments against its invoices, on one contract file in memory: which
// contract and invoice each payment belongs to (the link texts of the lists and
// reports), and the distribution of unlinked payments over unpaid bank-transfer
// invoices. Only invoices are written: a payment stays as it came.

#include <cstdint>
#include <vector>

#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

class ContractReportBase;
class _DOG_LIST;

// Fills d_nom_str, p_nom_str and p_data_str of the payments that a paid invoice of the
// same client names (number, date and amount of its payment order), or that carry their
// own link (OD), and sorts the payments by date. Other payments keep their texts; a list
// without payments is left as it is. Works on one file or on many appended into one list.
void FillPaymentLinkTexts(_DOG_LIST& list);
// The same of the contract reports' base.
void FillPaymentLinkTexts(ContractReportBase& base);
// ClearPaymentLinkTexts and then FillPaymentLinkTexts, in one walk over the payments.
void RefillPaymentLinkTexts(_DOG_LIST& list);
// Empties the three link texts of every payment.
void ClearPaymentLinkTexts(_DOG_LIST& list);

// A payment of the run that paid no invoice: its order, the amount and, when the
// invoices its purpose names come to more, by how much it is short of them; else, when
// invoices of its amount were passed over for their date, why.
struct UndistributedPayment {
  int32_t PN = 0;
  CTime T;
  double amount = 0.0;
  double shortBy = 0.0;
  CString invoice;     // the first invoice named, when short
  CString passedOver;  // "счет 1/2 от 05.02.2024 выставлен до ...", when one was
};

struct PaymentDistribution {
  int paid = 0;  // payments that paid an invoice or, split, several
  std::vector<UndistributedPayment> left;
};

// Pays the unpaid bank-transfer invoices with the client's unlinked payments. A payment
// whose purpose names open invoices by number ("сч. № 1/2-НВОСНН", "счета 1/1") pays the
// one of its amount, or all of them when they add up to it. Then each unpaid invoice, in
// contract and line order, takes the earliest unlinked payment of exactly its sum from
// the invoice's day on, at most maxDays whole days after it, for an invoice dated fromDay
// or later. The caller saves the file when something was paid. The unlinked payments of
// fromDay on that are left come back with the reason.
PaymentDistribution DistributePayments(_DOG_LIST& list, CTime fromDay, double maxDays);
// The lines that tell the user of the payments left and why; empty when none.
CString UndistributedText(const std::vector<UndistributedPayment>& left);

// Whether a bank-transfer line of the file is dated T and names the payment order PN
// with the whole amount DP as its sum: such a payment stays out of the distribution.
bool FindPaymentLine(const _DOG_LIST& list, CTime T, int32_t PN, double DP);

// "устава" in the heads' bases becomes "Устава".
void CapitalizeCharterBasis(_DOG_LIST& list);
