// The penalty timeline of a settlement document: the accruals due in the penalty
// period, the payments for them, and the penalty rows per OKTMO and KBK.

#include "common/number_format.h"
#include "common/period_dates.h"
#include "documents/settlement/enterprise_payment_data.h"
#include "payments/kbk_codes.h"
#include "payments/list_sorts.h"

namespace penalty_lines {

// Seconds after midnight that order one day's lines: accruals, payments, the closing line.
constexpr int32_t kPaymentOffset = 100;
constexpr int32_t kClosingOffset = 300;

// Lines of the years with advances, other than the general code's kind 2.
bool Accrues(const _HIST_ITEM& line) { return line.year >= 2016 && KbkKindFromCode(line.kbk) != 2; }

bool SameRow(const _HIST_ITEM& a, const _HIST_ITEM& b) {
  return a.oktmo == b.oktmo && a.kbk == b.kbk && a.year == b.year;
}

// The advance lines of quarters 1 to 3 (due on the 20th of the month after the quarter)
// and the year lines (due on March 1 of the next year) of one year settlement. Every
// amount is kept as it is shown, in kopecks, so that a balance is the sum of its lines.
void CollectYear(const SettlementYear& settlement, int16_t byDeclaration, std::vector<_HIST_ITEM>& advances,
                 std::vector<_HIST_ITEM>& yearLines) {
  std::vector<_HIST_ITEM> basis, declared;
  settlement.BuildPenaltyTimeline(basis, declared, byDeclaration);
  const int y = settlement.year;
  for (int q = 1; q <= 3; ++q) {
    for (const _HIST_ITEM& line : basis) {
      if (!Accrues(line)) continue;
      _HIST_ITEM advance = line;
      advance.amount = Round2(line.amount);
      advance.quarter = static_cast<uint16_t>(q);
      advance.date = CTime(y, 3 * q + 1, 20, 0, 0, 0);
      advance.note.Format("Аванс за %d кв %d года", q, y);
      advance.flag = 1;
      advance.kind = kRowAccrual;
      advances.push_back(advance);
    }
  }
  for (const _HIST_ITEM& line : declared) {
    if (!Accrues(line)) continue;
    _HIST_ITEM rest = line;
    rest.amount = Round2(line.amount);
    rest.quarter = 4;
    rest.date = CTime(y + 1, 3, 1, 0, 0, 0);
    rest.kind = kRowAccrual;
    yearLines.push_back(rest);
  }
}

bool InPeriod(const CTime& date, const CTime& from, const CTime& to) {
  return date.GetTime() >= from.GetTime() && date.GetTime() <= to.GetTime();
}

// A payment as a timeline line, or false when it counts for no period from 2003 or was
// given to another payer. It credits what was paid net of what was split off or
// refunded, as the settlement does.
bool PaymentLine(const PaymentRecord& payment, _HIST_ITEM& line) {
  if (payment.KbkPaymentKind() == 0 || payment.GivenAway()) return false;
  uint16_t year = static_cast<uint16_t>(payment.YR), quarter = static_cast<uint16_t>(payment.KV);
  if (year == 0 || quarter == 0) payment.GetPeriod(year, quarter);
  if (year < 2003) return false;
  line = _HIST_ITEM();
  line.amount = Round2(payment.DP - payment.DS);
  line.oktmo = TimelineOktmo(payment.M);
  line.kbk = payment.KB;
  line.year = year;
  line.quarter = quarter;
  line.kind = kRowPayment;
  line.date = payment.TV.GetTime() != 0 ? payment.TV : payment.T;
  AddSeconds(line.date, kPaymentOffset);
  line.note.Format("Оплата за %d кв %d года; %s", quarter, year, payment.OS.GetString());
  return true;
}

// Whether the accrual that a payment of the year and quarter pays falls due in the
// period: the quarter's advance where the year has advance lines for it, else the year
// line, which accrues all that the advances do not.
bool PaysAccrualDue(const YearQuarterSet& advanced, const YearQuarterSet& due, const _HIST_ITEM& payment) {
  const auto year = static_cast<int16_t>(payment.year), quarter = static_cast<int16_t>(payment.quarter);
  return due.Contains(year, advanced.Contains(year, quarter) ? quarter : int16_t{4});
}

PenaltyBlock* FindRow(std::vector<PenaltyBlock>& rows, const _HIST_ITEM& line) {
  for (PenaltyBlock& row : rows)
    if (row.oktmo == line.oktmo && row.kbk == line.kbk) return &row;
  return nullptr;
}

}  // namespace penalty_lines

void EnterprisePaymentData::BuildPenaltyTimeline() {
  using namespace penalty_lines;
  debit_lines.clear();
  credit_lines.clear();
  penalty_rows.clear();
  penalty_total = arrears_total = 0;

  std::vector<_HIST_ITEM> advances, yearLines;
  for (int y = DPS.GetYear() - 1; y <= DPE.GetYear(); ++y) {
    for (const SettlementYear& rec : settlement.year_recs) {
      if (rec.year != y) continue;
      CollectYear(rec, AFD, advances, yearLines);
      break;
    }
  }
  // The year line is what the declaration leaves after the advances.
  for (_HIST_ITEM& rest : yearLines) {
    for (const _HIST_ITEM& advance : advances) {
      if (!SameRow(rest, advance)) continue;
      rest.amount = Round2(rest.amount - advance.amount);
      CString part;
      part.Format(" - %.2f", advance.amount);
      rest.note += part;
    }
  }
  for (const std::vector<_HIST_ITEM>* lines : {&advances, &yearLines}) {
    for (const _HIST_ITEM& line : *lines)
      if (InPeriod(line.date, DPS, DPE)) debit_lines.push_back(line);
  }
  SortTimelineByDate(debit_lines);

  YearQuarterSet advanced, due;
  for (const _HIST_ITEM& line : advances)
    advanced.Add(static_cast<int16_t>(line.year), static_cast<int16_t>(line.quarter));
  for (const _HIST_ITEM& line : debit_lines)
    due.Add(static_cast<int16_t>(line.year), static_cast<int16_t>(line.quarter));
  for (const PaymentRecord& payment : settlement.org.payments) {
    _HIST_ITEM line;
    if (PaymentLine(payment, line) && PaysAccrualDue(advanced, due, line)) credit_lines.push_back(line);
  }
  SortTimelineByDate(credit_lines);

  for (const _HIST_ITEM& line : debit_lines) {
    PenaltyBlock* row = FindRow(penalty_rows, line);
    if (row == nullptr) {
      PenaltyBlock fresh;
      fresh.oktmo = line.oktmo;
      fresh.kbk = line.kbk;
      penalty_rows.push_back(fresh);
      row = &penalty_rows.back();
    }
    row->nach_rows.push_back(line);
    if (MSP == 0 || line.flag != 1) row->rows.push_back(line);
  }
  for (const _HIST_ITEM& line : credit_lines) {
    PenaltyBlock* row = FindRow(penalty_rows, line);
    if (row == nullptr) continue;  // a payment of a code without accruals
    row->pl_rows.push_back(line);
    row->rows.push_back(line);
  }

  for (PenaltyBlock& row : penalty_rows) {
    _HIST_ITEM closing;
    closing.oktmo = row.oktmo;
    closing.kbk = row.kbk;
    closing.kind = kRowClosing;
    closing.date = DayOf(DPE);
    AddSeconds(closing.date, kClosingOffset);
    closing.note = "На дату подготовки документа";
    row.rows.push_back(closing);
    SortTimelineByDate(row.nach_rows);
    SortTimelineByDate(row.pl_rows);
    SortTimelineByDate(row.rows);
    row.ComputePenalty(ST_REF);
    penalty_total += row.peni_total;
    if (row.final_balance > 0.009) arrears_total += row.final_balance;
  }
}
