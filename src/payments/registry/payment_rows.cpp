/*
 * Turns one payer's payments into the rows of a list and the rows into cell texts.
 * BuildPaymentRows parses the typed filters once, tests each payment with Skipped, makes a row
 * from those that pass with RowOf, adds up the sum and sorts last. A row keeps the payment's
 * position in the payer's vector as its index, and RowToSelect relies on this to find a payment
 * after the sort. PaymentCellText works from the finished row alone, so what a cell shows must
 * already be settled in RowOf.
 */
#include "payments/registry/payment_rows.h"

#include <algorithm>
#include <cstdlib>

#include "common/codes.h"
#include "common/number_format.h"
#include "payments/registry/registry_request.h"
#include "payments/stuff_reference.h"

namespace payment_rows {

// The period is off only when both ends are 0. Otherwise both ends count as inside, so a date
// equal to per_from or per_to passes.
bool InPeriod(const _REP_FILTER& request, const CTime& date) {
  if (request.per_from.GetTime() == 0 && request.per_to.GetTime() == 0) return true;
  return request.per_from <= date && date <= request.per_to;
}

// "только выбранные" with some kinds unticked: the payment must be of a ticked kind,
// dated within the kind period.
bool PassesKinds(const _REP_FILTER& request, const PaymentRecord& payment) {
  if (!request.only_sel || (request.d_rasch && request.d_zapros && request.d_uved && request.d_utoch)) return true;
  // Each kind is dated by its own field: T for 0, DZ for 1, DU for 2, DO for 3. A payment of kind
  // 1 is therefore tested by DZ even when its T lies outside the period.
  return (request.d_rasch && payment.U == 0 && InPeriod(request, payment.T)) ||
         (request.d_zapros && payment.U == 1 && InPeriod(request, payment.DZ)) ||
         (request.d_uved && payment.U == 2 && InPeriod(request, payment.DU)) ||
         (request.d_utoch && payment.U == 3 && InPeriod(request, payment.DO));
}

struct AmountBounds {
  bool on = false, hasFrom = false, hasTo = false;
  double from = 0, to = 0;
};

// An empty bound is no bound, so that "от" alone lists everything from it up.
AmountBounds BoundsOf(const PaymentFilter& filter) {
  AmountBounds bounds;
  CString from = filter.amountFrom, to = filter.amountTo;
  from.Trim();
  to.Trim();
  bounds.hasFrom = !from.IsEmpty();
  bounds.hasTo = !to.IsEmpty();
  bounds.from = RegistryAmount(from);
  bounds.to = RegistryAmount(to);
  // Two bounds that both read as 0 switch the test off, whether empty or typed as "0". With "0"
  // and "500" it is on, and amounts from 0 to 500 pass.
  bounds.on = bounds.from != 0 || bounds.to != 0;
  return bounds;
}

// The filters combine with "and": the first that fails drops the payment. The request text must
// arrive without spaces and matches anywhere inside NZ.
bool Skipped(const PaymentRecord& payment, const PaymentFilter& filter, const CString& request,
             const AmountBounds& bounds, const _REP_FILTER& kinds, int32_t number) {
  if (!request.IsEmpty() && payment.NZ.Find(request) < 0) return true;
  if (bounds.on && ((bounds.hasFrom && payment.DP < bounds.from) || (bounds.hasTo && payment.DP > bounds.to)))
    return true;
  if (!PassesKinds(kinds, payment)) return true;
  if (!filter.amountStart.IsEmpty()) {
    // The text is compared with DP - DS, the amount the row shows, while the bounds above compare
    // DP itself. The match must be at position 0: "15" finds 1500.00 but not 2150.00.
    if (FormatMoneyDot(payment.DP - payment.DS).Find(filter.amountStart) != 0) return true;
  }
  return number != 0 && number != payment.PN;
}

// The payment is taken by value because kind 102 is rewritten below, and the payer's own record
// must keep its kind.
RegistryPaymentRow RowOf(PaymentRecord payment, uint32_t index, bool guess) {
  RegistryPaymentRow row;
  // Kind 102 becomes kind 0 with UR set, which PaymentKindMark shows as "АРВ". The rewrite has to
  // come before that call, or the mark would be the number 102.
  if (payment.U == 102) {
    payment.U = 0;
    payment.UR = 1;
  }
  row.index = index;
  row.treasuryDate = payment.GetDate(nullptr, 1);
  row.documentDate = payment.T;
  row.number = payment.PN;
  row.amount = payment.DP - payment.DS;
  if (payment.KbkPaymentKind() != 0 && payment.U != 101) {
    uint16_t year = 0, quarter = 0;
    const int certainty = payment.GetPeriod(year, quarter);
    // A stored year and quarter win over the guess, but only when both are set. The certainty mark
    // comes from GetPeriod in either case, so it can appear beside an empty period when guessing
    // is off.
    if (payment.YR != 0 && payment.KV != 0) {
      row.year = static_cast<uint16_t>(payment.YR);
      row.quarter = static_cast<uint16_t>(payment.KV);
    } else if (guess) {
      row.year = year;
      row.quarter = quarter;
    }
    row.certainty = PeriodCertaintyMark(certainty);
  }
  row.kind = PaymentKindMark(payment);
  row.kbk.Format("%s - %s", payment.KB.GetString(), g_StuffReference.FindStuffKbk(payment.KB).n.GetString());
  row.assignment = PaymentAssignmentText(payment);
  return row;
}

CString DateText(const CTime& date) { return date.GetTime() == 0 ? CString() : date.Format("%d.%m.%Y"); }

CString NumberText(int value) {
  CString text;
  if (value != 0) text.Format("%d", value);
  return text;
}

}  // namespace payment_rows

// The repayment mark is appended to whatever the kind gave, so a kind 0 payment with UR 0 and PDZ
// set shows " Д" alone.
CString PaymentKindMark(const PaymentRecord& payment) {
  CString mark;
  switch (payment.U) {
    case 0: mark = payment.UR != 0 ? "АРВ" : ""; break;
    case 1: mark = payment.GetClarificationState() >= 2 ? "З+" : "З"; break;
    case 2: mark = "УН"; break;
    case 3: mark = "У"; break;
    case 4: mark = "В"; break;
    case 6: mark = "Р"; break;
    case 101: mark = "Спис."; break;
    default: mark.Format("%d", payment.U); break;
  }
  if (payment.PDZ != 0) mark += " Д";
  return mark;
}

CString PeriodCertaintyMark(int certainty) {
  switch (certainty) {
    case 1: return "";
    case 2: return "!";
    case 3: return "+?";
    case 4: return "??";
    default: return "?!";
  }
}

CString PaymentAssignmentText(const PaymentRecord& payment) {
  CString text;
  if (payment.OD == 1) text.Format("к --> %s", ShownInn(payment.OPI).GetString());
  if (payment.OD == 2) text.Format("от <-- %s", ShownInn(payment.OPI).GetString());
  return text;
}

std::vector<RegistryPaymentRow> BuildPaymentRows(const C_org& payer, const PaymentFilter& filter,
                                                 const _REP_FILTER& request, double& sum) {
  CString requestText = filter.request;
  requestText.Replace(" ", "");
  const payment_rows::AmountBounds bounds = payment_rows::BoundsOf(filter);
  // Text that does not start with a number gives 0, which Skipped takes as no filter.
  const int32_t number = std::atoi(filter.number);
  std::vector<RegistryPaymentRow> rows;
  sum = 0;
  for (size_t i = 0; i < payer.payments.size(); ++i) {
    const PaymentRecord& payment = payer.payments[i];
    if (payment_rows::Skipped(payment, filter, requestText, bounds, request, number)) continue;
    rows.push_back(payment_rows::RowOf(payment, static_cast<uint32_t>(i), filter.guessPeriod));
    // The row just added is read here, so the sum must be taken before the sort moves the rows.
    if (payment.HeldByPayer()) sum += rows.back().amount;
  }
  // The sort is stable: payments of the same document date stay in the payer's order.
  std::stable_sort(rows.begin(), rows.end(), [](const RegistryPaymentRow& a, const RegistryPaymentRow& b) {
    return a.documentDate < b.documentDate;
  });
  return rows;
}

int RowToSelect(const std::vector<RegistryPaymentRow>& rows, int32_t payment) {
  for (size_t i = 0; i < rows.size(); ++i)
    if (payment >= 0 && rows[i].index == static_cast<uint32_t>(payment)) return static_cast<int>(i);
  // The size is cast before 1 is subtracted, so an empty list gives -1.
  return static_cast<int>(rows.size()) - 1;
}

CString PaymentCellText(const RegistryPaymentRow& row, int column) {
  CString text;
  switch (column) {
    case 0: text.Format("%u", row.index); return text;
    case 1: return payment_rows::DateText(row.treasuryDate);
    case 2: return payment_rows::DateText(row.documentDate);
    case 3: text.Format("%ld", static_cast<long>(row.number)); return text;
    case 4: return FormatMoney(row.amount);
    case 5: return payment_rows::NumberText(row.year);
    case 6: return payment_rows::NumberText(row.quarter);
    case 7: return row.certainty;
    case 8: return row.kind;
    case 9: return row.kbk;
    case 10: return row.assignment;
    default: return text;
  }
}
