/*
 * Turns one payer's settlement summary into formatted text rows, where the choice in one list
 * supplies the arguments of the next, from years down to payment kinds. The row functions keep no
 * state and rebuild their rows from the summary on each call. Year and quarter arguments are
 * positions counted from 0, not calendar values, and one out of range gives an empty list. The two
 * upper lists print zero sums, while the two lower ones leave such cells blank. The same summary
 * also supplies the filter codes and the first quarter of a new act.
 */
#include "documents/settlement/act_lists.h"

#include <cmath>

#include "common/number_format.h"
#include "common/text_utils.h"
#include "documents/settlement/enterprise_payment_data.h"
#include "payments/settlement/kbk_summary.h"
#include "refbooks/oktmo_spr.h"

namespace act_lists {

CString Number(long value) {
  CString text;
  text.Format("%ld", value);
  return text;
}

// A balance cell: paid less accrued, empty when the two are equal.
CString EqualBalance(double accrued, double paid) { return accrued == paid ? CString() : FormatMoney(paid - accrued); }
// The cells of the lower lists: an amount only above 0, a balance only above a kopeck.
CString Positive(double amount) { return amount > 0 ? FormatMoney(amount) : CString(); }
// The limit is 0.009 and not 0.01 because a difference of one kopeck may be held as slightly less
// than 0.01. So 100.00 accrued and 100.01 paid shows 0.01, while rounding noise of 0.000001 leaves
// the cell empty.
CString Balance(double accrued, double paid) {
  return std::fabs(paid - accrued) > 0.009 ? FormatMoney(paid - accrued) : CString();
}

// Null stands for a position out of range, so callers test the result first. The pointer leads
// into the summary itself and holds only while year_recs is unchanged.
const SettlementQuarter* Quarter(const KbkSummary& summary, int year, int quarter) {
  if (year < 0 || year >= static_cast<int>(summary.year_recs.size()) || quarter < 0 || quarter > 3) return nullptr;
  return &summary.year_recs[static_cast<size_t>(year)].quarters[quarter];
}

}  // namespace act_lists

std::vector<ListRow> ActYearRows(const KbkSummary& summary) {
  using namespace act_lists;
  std::vector<ListRow> rows;
  for (size_t i = 0; i < summary.year_recs.size(); ++i) {
    const SettlementYear& y = summary.year_recs[i];
    const double accrued = y.AccrualsTotal(), paid = y.PaymentsTotal();
    // The first cell is the position that the other row functions take as their year, not the
    // calendar year beside it.
    rows.push_back({Number(static_cast<long>(i)), Number(y.year), FormatMoney(accrued), FormatMoney(paid),
                    EqualBalance(accrued, paid)});
  }
  return rows;
}

std::vector<ListRow> ActQuarterRows(const KbkSummary& summary, int year) {
  using namespace act_lists;
  std::vector<ListRow> rows;
  if (year < 0 || year >= static_cast<int>(summary.year_recs.size())) return rows;
  const SettlementYear& y = summary.year_recs[static_cast<size_t>(year)];
  for (int q = 0; q < 4; ++q) {
    const double accrued = SumAccruals(y.quarters[q]), paid = SumPayments(y.quarters[q]);
    CString name;
    // Positions count from 0 but the name counts from 1: position 0 of 2016 reads "2016/1".
    name.Format("%d/%d", y.year, q + 1);
    rows.push_back({name, FormatMoney(accrued), FormatMoney(paid), EqualBalance(accrued, paid)});
  }
  return rows;
}

std::vector<ListRow> ActOktmoRows(const KbkSummary& summary, int year, int quarter) {
  using namespace act_lists;
  std::vector<ListRow> rows;
  const SettlementQuarter* block = Quarter(summary, year, quarter);
  if (block == nullptr) return rows;
  for (const KbkGroupTable& t : block->tables) {
    const double accrued = t.AccrualsTotal(), paid = t.PaymentsTotal(0);
    rows.push_back({t.oktmo, OKTMO_SPR.FindMunicipality(t.oktmo, false).raion_N, Positive(accrued), Positive(paid),
                    Balance(accrued, paid)});
  }
  return rows;
}

std::vector<ListRow> ActKbkRows(const KbkSummary& summary, int year, int quarter, const CString& oktmo) {
  using namespace act_lists;
  std::vector<ListRow> rows;
  const SettlementQuarter* block = Quarter(summary, year, quarter);
  // A code of any other length gives no rows, even if a table holds that same code.
  if (block == nullptr || oktmo.GetLength() != 11) return rows;
  for (const KbkGroupTable& t : block->tables) {
    if (t.oktmo != oktmo) continue;
    // The order of this list is the order of the rows.
    for (int g : {kGroupGeneral, kGroupStationary, kGroupMobile, kGroupDischarge, kGroupWaste, kGroupOtherKinds,
                  kGroupOther}) {
      const KbkGroup& group = t.groups[g];
      // Records decide here, not sums: a group whose payments and accruals are both zero in total
      // still gets its row, with blank money cells.
      if (group.payments.empty() && group.accruals.empty()) continue;
      const double accrued = group.AccrualsTotal(), paid = group.PaymentsTotal();
      rows.push_back({group.kbk, group.name, Positive(accrued), Positive(paid), Balance(accrued, paid)});
    }
    // The first table with the code supplies all the rows; a later one with the same code is not
    // read.
    break;
  }
  return rows;
}

ActCodes CollectActCodes(const KbkSummary& summary) {
  ActCodes codes;
  for (const SettlementYear& y : summary.year_recs) {
    for (int q = 0; q < 4; ++q) {
      for (const KbkGroupTable& t : y.quarters[q].tables) {
        for (const PaymentRecord& p : t.payments) {
          AddUniqueString(codes.kpp, p.K);
          AddUniqueString(codes.okato, p.O);
          AddUniqueString(codes.oktmo, p.M);
        }
        for (const _ACCRUAL_REC& r : t.accruals) {
          AddUniqueString(codes.kpp, r.ent_k);
          AddUniqueString(codes.okato, r.O);
          AddUniqueString(codes.oktmo, r.M);
        }
      }
    }
  }
  return codes;
}

void ApplyNewActPeriod(EnterprisePaymentData& doc, CTime now) {
  const KbkSummary& s = doc.settlement;
  if (s.rep_first_year > 2000 && s.rep_first_year < 3000) {
    doc.S_AY = s.rep_first_year;
    doc.S_AK = s.rep_first_quarter;
  }
  // Quarters are compared only within one year: payments from quarter 4 of 2014 come before
  // accruals from quarter 1 of 2015, although 4 is greater than 1.
  const bool paidEarlier = s.pay_first_year < s.rep_first_year ||
                           (s.pay_first_year == s.rep_first_year && s.pay_first_quarter < s.rep_first_quarter);
  // The year range is tested here as well, since a first payment year of 0 would pass as earlier
  // than any real year.
  if (s.pay_first_year > 2000 && s.pay_first_year < 3000 && paidEarlier) {
    doc.S_AY = s.pay_first_year;
    doc.S_AK = s.pay_first_quarter;
  }
  doc.E_AY = static_cast<int16_t>(now.GetYear());
  // Months 1 to 12 become quarters 1 to 4: May gives (5 - 1) / 3 + 1 = 2, December 11 / 3 + 1 = 4.
  doc.E_AK = static_cast<int16_t>((now.GetMonth() - 1) / 3 + 1);
}
