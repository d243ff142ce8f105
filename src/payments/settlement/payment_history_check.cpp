// The payment-history check of a settlement summary: spans of reporting, payment and
// history periods, the opening debt to РТН and the numbered warnings.

#include <cmath>

#include "common/global_state.h"
#include "common/legal_forms.h"
#include "common/period_dates.h"
#include "common/text_utils.h"
#include "model/enterprise_file.h"
#include "payments/kbk_codes.h"
#include "payments/settlement/kbk_summary.h"
#include "refbooks/coef_ref.h"

namespace payment_history_check {

// Running bounds in which 0 means "not set yet".
void RunningMin(int16_t& bound, int16_t value) {
  // The first value is taken whatever it is: starting from 0, the years 2016 and 2014 give 2016,
  // then 2014.
  if (bound > value || bound == 0) bound = value;
}

void RunningMax(int16_t& bound, int16_t value) {
  if (bound < value || bound == 0) bound = value;
}

// Quarters run to 5, so one decimal digit holds them and the numbers sort by time: 2015/4 is
// 20154, 2016/1 is 20161.
int PeriodOrder(int16_t year, int16_t quarter) { return year * 10 + quarter; }

// The history sees a record by its code: an unconfirmed notice, which has no payment
// kind for the sums, takes its period here so that the history build can warn of it.
bool Takes(const PaymentRecord& p) { return KbkKindFromCode(p.KB) != 0 && !p.GivenAway(); }

}  // namespace payment_history_check

void KbkSummary::CheckPaymentHistory(CString key, int16_t guessPeriod) {
  using namespace payment_history_check;
  ResetForHistory();
  org_key = key;
  guess_period = guessPeriod;
  LoadEnterpriseFile(key, sites);

  // A date that did not read counts as none.
  if (org.Load(key) && org.RD.GetTime() > 0) reg_date = org.RD;
  if (reg_date.GetTime() == 0) warnings.push_back("1. Сведения о дате регистрации предприятия отсутствуют!");
  rtn_debt = org.ZR;
  org_oktmo = org.M;
  FixPaymentCodes();

  org_name = TrimSpaces(org.N);
  if (org_name.GetLength() < 5 && !sites.empty()) org_name = TrimSpaces(sites.front().YN);
  org_name = FormSob_ToShort(org_name);
  org_address = TrimSpaces(org.A);
  if (org_address.IsEmpty()) org_address = TrimSpaces(org._A);
  if (org_address.IsEmpty() && !sites.empty()) org_address = TrimSpaces(sites.front().YA);

  for (EnterpriseData& site : sites) {
    for (PeriodData& p : site.OTP_v) {
      RunningMin(rep_first_year, p.Y);
      RunningMax(rep_last_year, p.Y);
      // From 2016 a whole-year period counts as 5, after quarter 4; a 0 would read as an unset
      // bound in the quarter walk below.
      if (p.Y > 2015 && (p.K == 0 || p.K == 5)) p.K = 5;
    }
  }
  for (const EnterpriseData& site : sites) {
    for (const PeriodData& p : site.OTP_v) {
      // Quarters count only inside the outermost years, so those must be final first: 2014/3 and
      // 2015/1 give a first quarter of 3, not 1.
      if (p.Y == rep_first_year) RunningMin(rep_first_quarter, p.K);
      if (p.Y == rep_last_year) RunningMax(rep_last_quarter, p.K);
    }
  }

  // Remembered before the opening record is appended, so that this record does not stretch the
  // payment span.
  const size_t stored = org.payments.size();
  for (PaymentRecord& p : org.payments) {
    if (!Takes(p)) continue;
    // Payments against the opening debt all go to 2010/3, are summed in rtn_paid and stay out of
    // the payment span.
    if (p.U == 6) {
      p.KV = 3;
      p.YR = 2010;
      p.rtn_mark = 1;
      rtn_paid += p.DP - p.DS;
      continue;
    }
    int16_t year = 0, quarter = 0;
    PaymentPeriod(p, guessPeriod, year, quarter);
    if (year <= 0) {
      CString text;
      text.Format("50. Период не определен: ПП № %ld от %s сумма %.2f руб.", static_cast<long>(p.PN),
                  p.T.Format("%d.%m.%Y").GetString(), p.DP - p.DS);
      warnings.push_back(text);
      continue;
    }
    p.YR = year;
    p.KV = quarter;
    RunningMin(pay_first_year, year);
    RunningMax(pay_last_year, year);
  }

  // A debt of 1000 with 300 paid leaves 700, and with 1200 paid leaves 0; a negative balance stays
  // as it is.
  if (rtn_debt <= 0)
    rtn_debt_left = rtn_debt;
  else if (rtn_debt > rtn_paid)
    rtn_debt_left = rtn_debt - rtn_paid;
  else
    rtn_debt_left = 0;
  if (std::fabs(rtn_debt) >= 0.01) {
    PaymentRecord opening;
    opening.U = 0;
    opening.KB = g_KbkGeneral;
    opening.T = CTime(2010, 10, 1, 0, 0, 0);
    // The debt enters the payments as a negative sum, an opening credit as a positive one.
    opening.DP = -rtn_debt;
    opening.KV = 3;
    opening.YR = 2010;
    opening.K = org.KPP;
    opening.M = org.M;
    if (org.M.IsEmpty()) opening.M = org_oktmo = _KOEF_DEFAULT.d_oktmo;
    org.payments.push_back(opening);
  }

  if (pay_first_year > 0) {
    for (size_t i = 0; i < stored; ++i) {
      const PaymentRecord& p = org.payments[i];
      // Records with U 6 carry the year 2010 set above and would bring in their quarter 3 if the
      // span began or ended in 2010.
      if (!Takes(p) || p.U == 6) continue;
      if (p.YR == pay_first_year) RunningMin(pay_first_quarter, p.KV);
      if (p.YR == pay_last_year) RunningMax(pay_last_quarter, p.KV);
    }
  }

  if (rep_first_year != 0 && pay_first_year != 0) {
    // The history takes the earlier start and the later end: reporting 2015/1 to 2016/5 and
    // payments 2014/4 to 2016/4 give 2014/4 to 2016/5, whose end becomes quarter 4 at the bottom.
    if (PeriodOrder(rep_first_year, rep_first_quarter) < PeriodOrder(pay_first_year, pay_first_quarter)) {
      hist_first_year = rep_first_year;
      hist_first_quarter = rep_first_quarter;
    } else {
      hist_first_year = pay_first_year;
      hist_first_quarter = pay_first_quarter;
    }
    if (PeriodOrder(rep_last_year, rep_last_quarter) < PeriodOrder(pay_last_year, pay_last_quarter)) {
      hist_last_year = pay_last_year;
      hist_last_quarter = pay_last_quarter;
    } else {
      hist_last_year = rep_last_year;
      hist_last_quarter = rep_last_quarter;
    }
  } else if (rep_first_year != 0) {
    hist_first_year = rep_first_year;
    hist_first_quarter = rep_first_quarter;
    hist_last_year = rep_last_year;
    hist_last_quarter = rep_last_quarter;
  } else if (pay_first_year != 0) {
    hist_first_year = pay_first_year;
    hist_first_quarter = pay_first_quarter;
    hist_last_year = pay_last_year;
    hist_last_quarter = pay_last_quarter;
  }

  int16_t regYear = 0, regQuarter = 0;
  if (reg_date.GetTime() != 0) MonthToQuarter(reg_date.GetYear(), reg_date.GetMonth(), regYear, regQuarter);
  int16_t startYear = regYear, startQuarter = regQuarter;
  // Without a registration date the order is 0, so the search for gaps starts at 2010/3, as it
  // does for payers registered earlier.
  if (PeriodOrder(startYear, startQuarter) < PeriodOrder(2010, 3)) {
    startYear = 2010;
    startQuarter = 3;
  }
  PeriodRange missing;
  if (missing.BuildPeriodList(startYear, startQuarter, hist_first_year, hist_first_quarter) != 0) {
    // The last period of the list gets no warning; i + 1 is compared because size() - 1 would wrap
    // on an empty list.
    for (size_t i = 0; i + 1 < missing.periods.size(); ++i) {
      CString text;
      text.Format("100. Отсутствуют сведения за %dг %dкв.", missing.periods[i].year, missing.periods[i].quarter);
      warnings.push_back(text);
    }
  }

  if (reg_date.GetTime() != 0 &&
      PeriodOrder(regYear, regQuarter) > PeriodOrder(hist_first_year, hist_first_quarter)) {
    CString text;
    text.Format("2. Регистрация: %s позже истории платежей: %d/%d кв.", reg_date.Format("%d.%m.%Y").GetString(),
                hist_first_year, hist_first_quarter);
    warnings.push_back(text);
    // Moved only after the warning has quoted the old start.
    hist_first_year = 2010;
    hist_first_quarter = 3;
  }

  // Comes last because the comparisons above need 5 to sort after quarter 4; a whole-year bound
  // then opens at quarter 1 or closes at quarter 4.
  if (hist_first_year > 2015 && (hist_first_quarter == 0 || hist_first_quarter == 5)) hist_first_quarter = 1;
  if (hist_last_year > 2015 && (hist_last_quarter == 0 || hist_last_quarter == 5)) hist_last_quarter = 4;
}
