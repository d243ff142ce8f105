#pragma once
// What the payment windows do to a payment record, apart from the windows: the amount
// typed by kind, the municipality shown for a block of requisites, the checks of the
// properties window's OK, the conversions of a document from one kind to another, the
// change of the amount, the split of a payment and the fields of a document added by hand.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "payments/payment_record.h"
#include "platform/text/cstring.h"
#include "refbooks/oktmo_spr.h"

class C_org;
struct PodrInfo;

// The amount of the text as a money field reads it (ReadMoneyText, of either sign): the
// same reading as the OK check's. False, with value unchanged, for a text that is no
// sum ("12a34,56", "1e3").
bool ReadAmountText(const CString& text, double& value);

// The amount typed into the properties window, stored by the record's kind: kind 0 only
// with UR set, requests and notices (1, 2, 3, 102) without sign (a "-" typed before the
// amount dropped) into DP, a refund the same into DS, РТН and write-off with their sign
// into DP. False for a kind that takes no amount ("Тип платежа не определен"). A text
// that is no sum leaves the amount as it was.
bool ApplyTypedAmount(PaymentRecord& payment, const CString& text);

// The municipality of a block of requisites: found from its OKATO code when the OKTMO
// is empty (the OKTMO found is then written into the record), else from the OKTMO.
_OKTMO_REC ResolveMunicipality(CString& oktmo, const CString& okato);
// The name a block shows: "НЕ ОПРЕДЕЛЕНО!" for a municipality that was not found.
CString MunicipalityName(const _OKTMO_REC& found);

// Whether an OKTMO code has the form of one: 8 or 11 digits.
bool IsOktmoCode(const CString& code);

// The checks of OK in the properties window after the period was taken: the message of
// the first one that fails, empty when the record may be stored. unknownKind is set for
// a kind that the checks do not know, which passes after its message.
CString CheckPaymentProps(const PaymentRecord& payment, bool& unknownKind);

// ---- Conversions of a document (the service buttons) ----
// Notice to request: kind 1 without the notice's number and dates.
void ConvertNoticeToRequest(PaymentRecord& payment);
// The refinement asks for the current requisites: a refund through the treasury.
void PrepareTreasuryRefund(PaymentRecord& payment);
// The primary image copied from the current requisites.
void CopyPrimaryImage(PaymentRecord& payment);
// The amount a confirmed notice gives the record: the refined amount, which for a split
// record is what it kept (DP - DS, as its request asks), its parts' amounts added back; a
// request of a split record's whole amount, as made before requests took what it kept,
// keeps its DP.
double ConfirmedAmount(const PaymentRecord& payment);
// Unconfirmed notice to confirmed: the refinement becomes the current requisites and
// the own organisation their recipient; true when the primary image had to be copied
// first (it was missing).
bool ConfirmNotice(PaymentRecord& payment, const PodrInfo& own);
// A current document to a request for its own requisites, with today's date. The KBKs
// that the treasury no longer takes are requested under their successors: the message
// of such a replacement, empty when none applied.
CString ConvertToRequest(PaymentRecord& payment, const PodrInfo& own, const CTime& today);
// The refinement block emptied (the requested purpose stays).
void ClearRefinement(PaymentRecord& payment);
// The refinement filled from the record by the rules of the installation.
void FillRefinement(PaymentRecord& payment, const PodrInfo& own);
// The personal account shown for the requested KBK: the reference's, or the own one.
CString RefinementAccount(const CString& kbk, const PodrInfo& own);

// ---- Change of the amount ----
// The amount after a correction to newAmount: the first amount stays on record as the
// previous one until the amount returns to it.
void ChangeAmount(double& current, double& previous, double newAmount);

// ---- Split ----
// The largest amount that may be separated off the parent: what it counts for.
double SplitLimit(const PaymentRecord& parent);
// Separates the amount off the parent into the new part; false (nothing changed) when
// the amount is not above 0 or above what the parent counts for.
bool SplitOffPart(PaymentRecord& parent, double amount, PaymentRecord& part);
// The positions in the list of the parts separated off the payment there.
std::vector<size_t> PartsOf(const std::vector<PaymentRecord>& payments, size_t payment);

// ---- Documents added by hand ----
// A new document of the kind (4 refund, 6 РТН, 101 write-off, 102 advance) for the
// payer: the payer's requisites, the recipient (the payer for a refund, the own
// organisation otherwise) and, for an advance, the first quarter of last year.
PaymentRecord NewPaymentDocument(uint16_t kind, const C_org& payer, const PodrInfo& own, const CTime& now);
// The rights of adding a document of the kind.
bool MayAddPaymentDocument(uint16_t kind, int16_t role);

// ---- Offset of paid sums ----
// "Доступно:" with the numbers of the kind list's items 1 to 6 ("1. Стационарные" to
// "7. ТКО", standing for the summary rows 1 to 5 and 7) whose row holds OKTMO entries;
// entries[i] is the number of entries of summary row i.
CString OffsetKindsAvailable(const std::array<size_t, 8>& entries);
