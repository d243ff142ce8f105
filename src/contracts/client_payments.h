#pragma once
// The rules of a client's bank payments in the contract file: their sum texts, the
// returned part, the checks before the payments window closes, the split of a payment,
// the choice of an invoice for a payment, and the assignment of a payment to an invoice
// of another client with its release. A payment's net sum is DP - DS; it is distributed
// while its contract text (d_nom_str) is not empty.

#include <cstdint>
#include <vector>

#include "common/file_lock.h"
#include "contracts/data/dog_list.h"
#include "payments/payment_record.h"
#include "platform/text/cstring.h"

// A typed amount: blanks between digit groups dropped, "," read as "."; the sign is
// kept, and a sign alone is 0. False, with value unchanged, for a text that is no number.
bool ReadTypedSum(CString text, double& value);

// What a window says of a typed amount it refuses, putting the old value back.
extern const char* const kRefusedAmount;

// Column "Сумма": "DP - DS (DPO)", "DP - DS", "DP (DPO)" or "DP" by which of the return
// and the primary sum are above 0; withPrimary false never shows the primary sum.
CString PaymentSumText(const PaymentRecord& pay, bool withPrimary);

// The returned part as typed: below 0 becomes 0, above DP becomes DP. The number of
// corrections made (each is shown as "Не корректное значение.").
int SetReturnedPart(PaymentRecord& pay, double typed);

// One message of the checks over the assigned payments before the window closes.
struct CloseCheck {
  CString text;
  bool keepsOpen = false;  // the window stays open after it
};
// The checks over the payments with OD set, in order, up to the first that keeps the
// window open on OK. On Cancel every check is a message only: Cancel always leaves, and
// a missing contract number lets the examination go on.
std::vector<CloseCheck> CheckAssignedPayments(const std::vector<PaymentRecord>& payments, bool onOk);

// Why the amount cannot be split off the payment; empty when it can. An amount not
// above 0 is no split at all (cancelled), reported as kSplitNothing.
extern const char* const kSplitNothing;
CString SplitRefusal(const PaymentRecord& pay, double amount);
// Splits the amount off the payment at the index as a payment of its own: the source
// keeps DP - amount and its return, the new one gets the amount and no return; both
// keep the primary sum. The list is sorted by date, equal dates in their order.
void SplitClientPayment(std::vector<PaymentRecord>& payments, size_t index, double amount);

// Whether the invoice may take the payment handed to the contract list (its net sum in
// DP, its date in T): "" when it may, else the refusal.
CString ChoiceRefusal(const PaymentRecord& wanted, const _PLATA_REC& invoice);
// Records the chosen contract and invoice in the handed payment.
void RecordChoice(PaymentRecord& wanted, const _DOG_REC& contract, const _PLATA_REC& invoice);

// The assignment fields of a payment: the other client and its contract and invoice.
void CopyAssignment(PaymentRecord& pay, const PaymentRecord& from);
// OD 0, no other client, contract and invoice, no texts.
void ClearPaymentAssignment(PaymentRecord& pay);
// The invoice marked paid by the payment: the payer's key, number, date and the
// invoice's own sum.
void MarkInvoicePaidBy(_PLATA_REC& invoice, const PaymentRecord& pay);
// Whether the assigned payment names the contract: by number, type, subdivision and
// year of its date.
bool IsAssignedContract(const _DOG_REC& contract, const PaymentRecord& pay);
// Whether the invoice was marked paid by the payment: by payer key, order number and date.
bool IsPaidBy(const _PLATA_REC& invoice, const PaymentRecord& pay);
// The invoice of the other client's file that the assigned payment paid: its contract
// by number, type, subdivision and year of its date, the invoice by payer key, order
// number and date. -1 in contract when there is none, -1 in invoice when the contract
// has none.
struct AssignedInvoice {
  int contract = -1;
  int invoice = -1;
};
AssignedInvoice FindAssignedInvoice(const _DOG_LIST& other, const PaymentRecord& pay);
// Paid by bank transfer no longer: bn_pp, sum_bn and the payer's key cleared; the order
// number and date stay.
void ReleaseInvoice(_PLATA_REC& invoice);

// Why the key typed for an assignment cannot be used: "Не верный инн!" unless it is 12
// digits, kAssignToSelf for the payer's own key; "" when it can.
extern const char* const kAssignToSelf;
CString AssignmentKeyRefusal(const CString& key, const CString& payerKey);
// After the other client's contract list chose an invoice (into choice): the payment is
// assigned to it under the key, and the invoice at the indices of the other client's
// list is marked paid by it. False, changing nothing, when the indices designate none.
bool AssignToInvoice(PaymentRecord& pay, const CString& key, const PaymentRecord& choice, _DOG_LIST& other,
                     int contract, int invoice);
// Releases the payment (one of own's payments) from its assignment, in one change of the
// two clients' files: under the lock of the other client's file, taken with the holder's
// text, the invoice it paid is released there, and own (the payer's file, whose lock the
// caller holds) is written with the payment cleared. The payment is cleared also when the
// file, the contract or the invoice is not found (each is said), and only own is written
// then. False, changing nothing (the payment as it was), when the lock is refused (the
// lock has said so) or a file could not be written (said).
bool ReleaseAssignment(PaymentRecord& pay, _DOG_LIST& own, const char* holder);
