// The sums of one payer's payments by year, quarter and kind. Net amount DP - DS.

#include <cstdint>

#include "payments/c_org.h"
#include "payments/report_row.h"
#include "refbooks/oktmo_spr.h"

namespace payment_sums {

// The KBK a filter text asks for: the text when it is a known code, else null (any).
const CString* KbkFilter(const CString& kbk) { return KbkKindFromCode(kbk) != 0 ? &kbk : nullptr; }

// Kind not 0, OD not 1, the OKTMO prefix and the KBK of KbkFilter when there is one.
bool Counts(const PaymentRecord& p, const CString& oktmo, const CString* kbk) {
  if (p.KbkPaymentKind() == 0 || p.GivenAway()) return false;
  if (p.M.str().compare(0, oktmo.str().size(), oktmo.str()) != 0) return false;
  if (kbk && p.KB != *kbk) return false;
  return true;
}

// (YR, KV) when both are set, else the period rule; year 0 when none.
void PeriodOf(const PaymentRecord& p, uint16_t& year, uint16_t& quarter) {
  if (p.YR != 0 && p.KV != 0) {
    year = static_cast<uint16_t>(p.YR);
    quarter = static_cast<uint16_t>(p.KV);
    return;
  }
  year = 0;
  quarter = 0;
  p.GetPeriod(year, quarter);
}

// The local calendar year of TV, of T when TV is not set.
int DateYear(const PaymentRecord& p) { return (p.TV.GetTime() != 0 ? p.TV : p.T).GetYear(); }

// Output 0 for Y, 1 for Y-1, 2 for Y-2, else -1.
int YearSlot(int recordYear, int year) {
  const int slot = year - recordYear;
  return slot >= 0 && slot <= 2 ? slot : -1;
}

}  // namespace payment_sums

double C_org::SumForQuarter(int16_t year, int16_t quarter, int16_t usePeriodRule, int32_t kind) const {
  double sum = 0.0;
  for (const PaymentRecord& p : payments) {
    if (p.KbkPaymentKind() == 0 || p.GivenAway()) continue;
    if (kind != 0 && p.KbkPaymentKind() != kind) continue;
    if (p.YR != 0 && p.KV != 0) {
      if (p.YR == year && p.KV == quarter) sum += p.NetAmount();
    } else if (usePeriodRule) {
      uint16_t y = 0, q = 0;
      payment_sums::PeriodOf(p, y, q);
      if (y != 0 && y == static_cast<uint16_t>(year) && q == static_cast<uint16_t>(quarter))
        sum += p.NetAmount();
    }
  }
  return sum;
}

QuarterSums C_org::SumByQuarter(int16_t year, int16_t usePeriodRule, CString oktmo) const {
  QuarterSums sums;
  for (const PaymentRecord& p : payments) {
    if (!payment_sums::Counts(p, oktmo, nullptr)) continue;
    uint16_t y = 0, q = 0;
    if (p.YR != 0 && p.KV != 0) {
      y = static_cast<uint16_t>(p.YR);
      q = static_cast<uint16_t>(p.KV);
    } else if (!usePeriodRule) {
      sums.no_period += p.NetAmount();
      continue;
    } else {
      payment_sums::PeriodOf(p, y, q);
      if (y == 0) {
        sums.no_period += p.NetAmount();
        continue;
      }
    }
    if (y == static_cast<uint16_t>(year) && q >= 1 && q <= 4) sums.quarter[q - 1] += p.NetAmount();
  }
  sums.total = sums.quarter[0] + sums.quarter[1] + sums.quarter[2] + sums.quarter[3];
  return sums;
}

KindSums C_org::SumByKind(int16_t year, int16_t quarter, CString oktmo) const {
  KindSums sums;
  for (const PaymentRecord& p : payments) {
    if (!payment_sums::Counts(p, oktmo, nullptr)) continue;
    uint16_t y = 0, q = 0;
    payment_sums::PeriodOf(p, y, q);
    if (y == 0) {
      sums.no_period += p.NetAmount();
      continue;
    }
    if (y != static_cast<uint16_t>(year) || (quarter != 0 && q != static_cast<uint16_t>(quarter))) continue;
    int slot = -1;
    switch (p.KbkPaymentKind()) {
      case 1: case 6: slot = 0; break;
      case 2: case 7: slot = 1; break;
      case 3: slot = 2; break;
      case 4: slot = 3; break;
      case 5: slot = 4; break;
      default: break;  // the general code counts nowhere
    }
    if (slot >= 0) sums.kind[slot] += p.NetAmount();
  }
  for (double value : sums.kind) sums.total += value;
  return sums;
}

ThreeYearSums C_org::SumThreeYears(int16_t year, int16_t usePeriodRule, CString oktmo, CString kbk) const {
  ThreeYearSums sums;
  const CString* filter = payment_sums::KbkFilter(kbk);
  for (const PaymentRecord& p : payments) {
    if (!payment_sums::Counts(p, oktmo, filter)) continue;
    int recordYear = p.YR;
    if (recordYear == 0) {
      if (!usePeriodRule) continue;
      uint16_t y = 0, q = 0;
      payment_sums::PeriodOf(p, y, q);
      recordYear = y;
      if (recordYear == 0) continue;
    }
    const int slot = payment_sums::YearSlot(recordYear, year);
    if (slot >= 0) sums.year[slot] += p.NetAmount();
  }
  return sums;
}

ThreeYearSums C_org::SumThreeYearsByDate(int16_t year, CString oktmo, CString kbk) const {
  ThreeYearSums sums;
  const CString* filter = payment_sums::KbkFilter(kbk);
  for (const PaymentRecord& p : payments) {
    if (!payment_sums::Counts(p, oktmo, filter)) continue;
    const int slot = payment_sums::YearSlot(payment_sums::DateYear(p), year);
    if (slot >= 0) sums.year[slot] += p.NetAmount();
  }
  return sums;
}

namespace {

// The row of the recipient of an OKTMO code: through the index when one is given, else
// the first with an equal key from the start; appended for a key first met (added).
size_t RecipientRow(std::vector<ReportRow>& rows, const CString& code, C_org::RecipientIndex* index, bool& added) {
  const _OKTMO_REC found = OKTMO_SPR.FindMunicipality(code, true);
  CString key, name;
  if (!found.head_M.IsEmpty()) {
    key = found.head_M.Left(8);
    name = found.head_N;
  }
  added = false;
  if (index) {
    const auto [at, isNew] = index->row_of_key.emplace(key.str(), rows.size());
    if (!isNew) return at->second;
  } else {
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].text[5] == key) return i;
  }
  added = true;
  ReportRow& row = rows.emplace_back();
  row.text[5] = key;
  row.text[6] = name;
  return rows.size() - 1;
}

}  // namespace

void C_org::SumByBudgetRecipient(int16_t year, std::vector<ReportRow>& rows, CString oktmo, CString kbk,
                                 RecipientIndex* index) const {
  const CString* filter = payment_sums::KbkFilter(kbk);
  for (const PaymentRecord& p : payments) {
    if (!payment_sums::Counts(p, oktmo, filter)) continue;
    bool added = false;
    size_t at = 0;
    if (!index) {
      at = RecipientRow(rows, p.M, nullptr, added);
    } else if (const auto known = index->row_of_code.find(p.M.str()); known != index->row_of_code.end()) {
      at = known->second;
    } else {
      at = RecipientRow(rows, p.M, index, added);
      index->row_of_code.emplace(p.M.str(), at);
    }
    // The payment's six values (a year outside the three leaves them 0.0): a new row
    // takes them, a row met before adds them, zeros too, as a sum of rows would. What
    // came in is what the record counts for, a split record's DS gone to its parts and
    // counted there; what went back is a refund's.
    double values[6] = {};
    if (const int slot = payment_sums::YearSlot(payment_sums::DateYear(p), year); slot >= 0) {
      values[slot] = p.NetAmount() + p.RefundAmount();
      values[3 + slot] = -p.RefundAmount();
    }
    double* amount = rows[at].amount;
    for (int i = 0; i < 6; ++i) amount[i] = added ? values[i] : amount[i] + values[i];
  }
}
