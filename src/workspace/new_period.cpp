/*
 * Proposes a year and quarter from today's date and builds the period record for them.
 * BuildNewPeriod starts from a copy or from the region defaults, then overwrites what must belong
 * to the new period, so the order of its assignments matters.
 */
#include "workspace/new_period.h"

#include "refbooks/coef_ref.h"
#include "refbooks/podr_info.h"

YearQuarter DefaultYearQuarter(CTime today) {
  const int month = today.GetMonth();
  // Quarter 4 of this year is the start and stays for December. August gives (8 - 3) / 3 + 1 = 2;
  // January only steps the year back.
  YearQuarter start{today.GetYear(), 4};
  if (month <= 2)
    start.year -= 1;
  else if (month <= 11)
    start.quarter = (month - 3) / 3 + 1;
  return start;
}

int YearListIndex(int year) {
  return year >= kFirstPeriodYear && year <= kLastPeriodYear ? year - kFirstPeriodYear : -1;
}

int NewPeriodQuarter(int year, int chosenQuarter) { return year >= 2016 ? 5 : chosenQuarter; }

namespace new_period {

// The category of the last listed period, else the enterprise's, else 1.
int16_t NewPeriodCategory(const EnterpriseData& site) {
  if (!site.OTP_v.empty() && site.OTP_v.back().KT != 0) return site.OTP_v.back().KT;
  return site.KT != 0 ? site.KT : 1;
}

}  // namespace new_period

PeriodData BuildNewPeriod(const EnterpriseData& site, int year, int chosenQuarter, const PeriodData* source,
                          int32_t userId, CTime now) {
  PeriodData period;
  if (source) {
    period = *source;
  } else {
    period.IE = _KOEF_DEFAULT.d_ecreg;
    period.IV = _KOEF_DEFAULT.d_bassein;
    period.UG = _KOEF_DEFAULT.d_vtown;
    period.UO = _KOEF_DEFAULT.d_osohr;
    period.VK = 1.0;
  }
  period._B = 0;
  period._UID = 0;
  // From 2016 a copy starts with empty PRB and LV blocks; before that it keeps the source's.
  if (source && year >= 2016) {
    period.PRB = MobileBlock();
    period.LV = DischargeBlock();
  }
  period.KT = new_period::NewPeriodCategory(site);
  if (year > 2018) period.N5O = 1;
  // Taken before PARAM is cleared, so N is the one part of it that a copy keeps.
  const CString note = source ? source->PARAM.N : CString();
  period.PARAM.clear();
  period.PARAM.N = note;
  period.UID = userId;
  period.PC = _PODRINFO.cod;
  period.Y = static_cast<int16_t>(year);
  period.K = static_cast<int16_t>(NewPeriodQuarter(year, chosenQuarter));
  // Depends on Y and K, so it has to follow both.
  period.N = site.next_period_N(period.Y, period.K);
  period.DS = now;
  period.PR = year < 2016 ? 182 : 1043;
  if (year >= 2016) period.NKK = 1;
  period.inn = site.INN;
  return period;
}
