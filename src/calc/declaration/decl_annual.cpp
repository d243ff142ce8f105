/*
 * Folds the charges of a declaration's objects into one annual list and sets the payer's payments
 * of that year against it. CalcDeclarationAnnual merges records by the start of parent_oktmo and
 * by kbk, and SettleAnnualPayments then adds each accepted payment to the entries it fits or
 * appends it as a new entry. SetDueAmounts comes last, because it derives the due, underpaid and
 * overpaid amounts from the finished sums. The result is kept in the first object, and the other
 * objects are left without charges.
 */
#include "calc/declaration/decl_calc.h"

#include <utility>

#include "payments/c_org.h"

namespace {

using Amount = double _ACCRUAL_REC::*;

// The amounts that merge adds, from total to the last; the declared ones stay.
const Amount kMergedAmounts[] = {
    &_ACCRUAL_REC::total,         &_ACCRUAL_REC::VP,           &_ACCRUAL_REC::VV,
    &_ACCRUAL_REC::VS,            &_ACCRUAL_REC::P,            &_ACCRUAL_REC::SP,
    &_ACCRUAL_REC::SV,            &_ACCRUAL_REC::SS,           &_ACCRUAL_REC::OL,
    &_ACCRUAL_REC::OS,            &_ACCRUAL_REC::tko_l,        &_ACCRUAL_REC::tko_s,
    &_ACCRUAL_REC::payable,       &_ACCRUAL_REC::kor_copy,     &_ACCRUAL_REC::kor_stac,
    &_ACCRUAL_REC::kor_png,       &_ACCRUAL_REC::kor,          &_ACCRUAL_REC::kor_othod,
    &_ACCRUAL_REC::kor_tko,       &_ACCRUAL_REC::due_total,    &_ACCRUAL_REC::due_stac,
    &_ACCRUAL_REC::due_png,       &_ACCRUAL_REC::due_sbros,    &_ACCRUAL_REC::due_othod,
    &_ACCRUAL_REC::due_tko,       &_ACCRUAL_REC::due2_total,   &_ACCRUAL_REC::due2_stac,
    &_ACCRUAL_REC::due2_png,      &_ACCRUAL_REC::due2_sbros,   &_ACCRUAL_REC::due2_othod,
    &_ACCRUAL_REC::due2_tko,      &_ACCRUAL_REC::paid_total,   &_ACCRUAL_REC::paid_stac,
    &_ACCRUAL_REC::paid_stac_q1,  &_ACCRUAL_REC::paid_stac_q2, &_ACCRUAL_REC::paid_stac_q3,
    &_ACCRUAL_REC::paid_png,      &_ACCRUAL_REC::paid_png_q1,  &_ACCRUAL_REC::paid_png_q2,
    &_ACCRUAL_REC::paid_png_q3,   &_ACCRUAL_REC::paid_sbros,   &_ACCRUAL_REC::paid_sbros_q1,
    &_ACCRUAL_REC::paid_sbros_q2, &_ACCRUAL_REC::paid_sbros_q3, &_ACCRUAL_REC::paid_othod,
    &_ACCRUAL_REC::paid_othod_q1, &_ACCRUAL_REC::paid_othod_q2, &_ACCRUAL_REC::paid_othod_q3,
    &_ACCRUAL_REC::paid_tko,      &_ACCRUAL_REC::paid_tko_q1,  &_ACCRUAL_REC::paid_tko_q2,
    &_ACCRUAL_REC::paid_tko_q3,   &_ACCRUAL_REC::under_total,  &_ACCRUAL_REC::under_stac,
    &_ACCRUAL_REC::under_png,     &_ACCRUAL_REC::under_sbros,  &_ACCRUAL_REC::under_othod,
    &_ACCRUAL_REC::under_tko,     &_ACCRUAL_REC::over_total,   &_ACCRUAL_REC::over_stac,
    &_ACCRUAL_REC::over_png,      &_ACCRUAL_REC::over_sbros,   &_ACCRUAL_REC::over_othod,
    &_ACCRUAL_REC::over_tko,
};

// The payment slots of a kind: the year and its first three quarters.
struct PaidSlots {
  int kind;
  Amount year, q[3];
};

// There is no slot for a fourth quarter: such a payment shows in the year amount alone.
const PaidSlots kPaidSlots[] = {
    {1, &_ACCRUAL_REC::paid_stac, {&_ACCRUAL_REC::paid_stac_q1, &_ACCRUAL_REC::paid_stac_q2, &_ACCRUAL_REC::paid_stac_q3}},
    {6, &_ACCRUAL_REC::paid_png, {&_ACCRUAL_REC::paid_png_q1, &_ACCRUAL_REC::paid_png_q2, &_ACCRUAL_REC::paid_png_q3}},
    {3, &_ACCRUAL_REC::paid_sbros, {&_ACCRUAL_REC::paid_sbros_q1, &_ACCRUAL_REC::paid_sbros_q2, &_ACCRUAL_REC::paid_sbros_q3}},
    {4, &_ACCRUAL_REC::paid_othod, {&_ACCRUAL_REC::paid_othod_q1, &_ACCRUAL_REC::paid_othod_q2, &_ACCRUAL_REC::paid_othod_q3}},
    {7, &_ACCRUAL_REC::paid_tko, {&_ACCRUAL_REC::paid_tko_q1, &_ACCRUAL_REC::paid_tko_q2, &_ACCRUAL_REC::paid_tko_q3}},
};

// Null for a kind outside the table; the caller then leaves the payment out.
const PaidSlots* SlotsOfKind(int kind) {
  for (const PaidSlots& slots : kPaidSlots)
    if (slots.kind == kind) return &slots;
  return nullptr;
}

// Codes are compared by their first eight characters, so "12345678" and "12345678001" match. Two
// empty codes match as well.
bool SameParent(const CString& a, const CString& b) { return a.Left(8) == b.Left(8); }

// A payment counts against the entry of its own kind: one of its code, one under the
// general code, or one of payments alone.
bool TakesPaymentOfKind(const _ACCRUAL_REC& entry, int kind) {
  const int entryKind = KbkKindFromCode(entry.kbk);
  return entry.kbk.IsEmpty() || entryKind == 100 || entryKind == kind;
}

double Positive(double x) { return x < 0 ? 0 : x; }

void SetDueAmounts(_ACCRUAL_REC& e) {
  const double stationary = e.VS + e.VV + e.VP;
  const double discharge = e.SS + e.SV + e.SP;
  const double waste = e.OS + e.OL;
  const double msw = e.tko_s + e.tko_l;
  // Only the year slots are summed: the quarter slots repeat parts of the same money and would
  // count it twice.
  e.paid_total = e.paid_tko + e.paid_othod + e.paid_sbros + e.paid_png + e.paid_stac;
  e.due_stac = stationary - e.kor_stac;
  // Nothing is charged under this kind, so a positive paid_png goes whole into over_png.
  e.due_png = 0;
  e.due_sbros = discharge - e.kor;
  e.due_othod = waste - e.kor_othod;
  e.due_tko = msw - e.kor_tko;
  e.due_total = e.due_stac + e.due_png + e.due_sbros + e.due_othod + e.due_tko;
  e.due2_stac = e.due_stac;
  e.due2_png = e.due_png;
  e.due2_sbros = e.due_sbros;
  e.due2_othod = e.due_othod;
  e.due2_tko = e.due_tko;
  e.due2_total = e.due_total;
  // For each kind at most one of under and over is above zero. With 100 due, 70 paid gives under
  // 30 and over 0, and 130 paid gives under 0 and over 30. A negative due counts as overpaid: -20
  // due with nothing paid gives over 20.
  e.under_stac = Positive(e.due2_stac - e.paid_stac);
  e.under_png = Positive(e.due2_png - e.paid_png);
  e.under_sbros = Positive(e.due2_sbros - e.paid_sbros);
  e.under_othod = Positive(e.due2_othod - e.paid_othod);
  e.under_tko = Positive(e.due2_tko - e.paid_tko);
  // The totals add the kinds without offsetting them: 30 short in one kind and 30 too much in
  // another stay as 30 in both totals.
  e.under_total = e.under_stac + e.under_png + e.under_sbros + e.under_othod + e.under_tko;
  e.over_stac = Positive(e.paid_stac - e.due2_stac);
  e.over_png = Positive(e.paid_png - e.due2_png);
  e.over_sbros = Positive(e.paid_sbros - e.due2_sbros);
  e.over_othod = Positive(e.paid_othod - e.due2_othod);
  e.over_tko = Positive(e.paid_tko - e.due2_tko);
  e.over_total = e.over_stac + e.over_png + e.over_sbros + e.over_othod + e.over_tko;
}

}  // namespace

void _DECL_CALC::CalcDeclarationAnnual() {
  // A second run would merge the merged list again and count the payments twice.
  if (annual_done_) return;
  // The objects must all be in the declaration by now, since one added later is not merged.
  annual_done_ = true;
  std::vector<_ACCRUAL_REC> merged;
  for (_DECL_OBJ_CALC& item : items) {
    for (const _ACCRUAL_REC& record : item.charges) {
      _ACCRUAL_REC copy = record;
      bool matched = false;
      for (_ACCRUAL_REC& entry : merged) {
        if (copy.kbk.IsEmpty()) copy.kbk = entry.kbk;
        if (entry.kbk.IsEmpty()) entry.kbk = copy.kbk;
        if (!SameParent(entry.parent_oktmo, copy.parent_oktmo) || entry.kbk != copy.kbk) continue;
        // Fields outside kMergedAmounts keep the values of the record that opened the entry.
        for (Amount amount : kMergedAmounts) entry.*amount += copy.*amount;
        matched = true;
      }
      if (!matched) merged.push_back(copy);
    }
    // The amounts now live in the merged list; leaving them here too would count them twice in a
    // sum over the objects.
    item.charges.clear();
  }
  if (items.empty()) return;
  // The payer and the year are read from the first object alone, so the objects are taken to share
  // both.
  SettleAnnualPayments(merged, items[0].INN, static_cast<uint16_t>(items[0].Y));
  items[0].charges = std::move(merged);
}

void _DECL_CALC::SettleAnnualPayments(std::vector<_ACCRUAL_REC>& charges, const CString& inn, uint16_t year) {
  C_org payer;
  payer.Load(inn);
  const int filterLength = payer_K_filter.GetLength();
  for (const PaymentRecord& payment : payer.payments) {
    if (payment.YR != static_cast<int16_t>(year) || payment.GivenAway()) continue;
    // A filter of one character or none accepts every payment. A longer one is a prefix compared
    // without regard to case: "AB" accepts "ab12".
    if (filterLength > 1 && payment.K.Left(filterLength).CompareNoCase(payer_K_filter) != 0) continue;
    const int kind = payment.KbkPaymentKind();
    const PaidSlots* slots = SlotsOfKind(kind);
    if (slots == nullptr) continue;

    _ACCRUAL_REC paid;
    // With the payment's own code in place, a later payment for the same municipality finds this
    // entry once it is appended.
    paid.parent_oktmo = paid.M = payment.M;
    // What was paid, net of what was split off or refunded.
    const double amount = payment.DP - payment.DS;
    paid.*slots->year = amount;
    // A payment with DP 500, DS 120 and KV 2 puts 380 into both the year slot and q[1]. With KV 0
    // or 4 only the year slot gets it.
    if (payment.KV >= 1 && payment.KV <= 3) paid.*slots->q[payment.KV - 1] = amount;
    bool matched = false;
    for (_ACCRUAL_REC& entry : charges) {
      if (!SameParent(entry.parent_oktmo, payment.M) || !TakesPaymentOfKind(entry, kind)) continue;
      entry.*slots->year += paid.*slots->year;
      for (Amount quarter : slots->q) entry.*quarter += paid.*quarter;
      matched = true;
    }
    // The new entry has no kbk, so later payments of other kinds with the same code prefix join it
    // too.
    if (!matched) charges.push_back(std::move(paid));
  }
  // Runs over entries without payments as well, whose due amounts are still to be set, and only
  // after the last payment, since each one changes the paid slots.
  for (_ACCRUAL_REC& entry : charges) SetDueAmounts(entry);
}
