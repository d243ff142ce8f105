#pragma once
// The client's payments against its invoices, on one contract file in memory: which
// contract and invoice each payment belongs to (the link texts of the lists and
// reports), and the distribution of unlinked payments over unpaid bank-transfer
// invoices. Only invoices are written: a payment stays as it came.

#include <cstdint>

#include "platform/sys/ctime.h"

class _DOG_LIST;

// Fills d_nom_str, p_nom_str and p_data_str of the payments that a paid invoice of the
// same client names (number, date and amount of its payment order), or that carry their
// own link (OD), and sorts the payments by date. Other payments keep their texts; a list
// without payments is left as it is. Works on one file or on many appended into one list.
void FillPaymentLinkTexts(_DOG_LIST& list);
// ClearPaymentLinkTexts and then FillPaymentLinkTexts, in one walk over the payments.
void RefillPaymentLinkTexts(_DOG_LIST& list);
// Empties the three link texts of every payment.
void ClearPaymentLinkTexts(_DOG_LIST& list);

// Pays each unpaid bank-transfer invoice, in contract and line order, with the earliest
// unlinked payment of exactly its sum that is not older than the invoice, at most
// maxDays whole days after it, for an invoice dated fromDay or later. The number of
// invoices paid; the caller saves the file when it is not 0.
int DistributePayments(_DOG_LIST& list, CTime fromDay, double maxDays);
// Whether a bank-transfer line of the file is dated T and names the payment order PN
// with the whole amount DP as its sum: such a payment stays out of the distribution.
bool FindPaymentLine(const _DOG_LIST& list, CTime T, int32_t PN, double DP);

// "устава" in the heads' bases becomes "Устава".
void CapitalizeCharterBasis(_DOG_LIST& list);
