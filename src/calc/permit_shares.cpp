#include "calc/permit_shares.h"

#include "common/period_dates.h"

namespace {

// Permit 1 is taken to end on the day the next permit starts.
CTime CutEnd(CTime end, int16_t nextFlag, CTime nextStart) {
  return nextFlag != 0 && end > nextStart ? nextStart : end;
}

// Two permits: the later one wins where they overlap.
void SettleTwoShares(double& share1, double share2, double& shareNone) {
  if (share2 == 1.0) {
    share1 = 0;
    shareNone = 0;
  }
  if (share2 + share1 > 1.0) {
    shareNone = 0;
    share1 = 1.0 - share2;
  }
  const double t = share2 + share1;
  if (t == 1.0) shareNone = 0;
  if (t < 1.0) shareNone = 1.0 - t;
}

}  // namespace

void PermitPeriodShares(PeriodData& period) {
  // A permit that is absent covers nothing, whatever its dates. The period's days are
  // made once for all its permits.
  const PeriodDays days = PeriodDaysOf(period.Y, period.K);
  const auto cover = [&days](int16_t flag, CTime start, CTime end) {
    return flag == 0 ? 0.0 : PeriodCoverShare(days, static_cast<uint16_t>(flag), start, end);
  };

  StationaryBlock& st = period.ST;
  st.share_r = cover(st.R, st.RS, CutEnd(st.RE, st.R2, st.R2S));
  st.share_r2 = cover(st.R2, st.R2S, st.R2E);
  SettleTwoShares(st.share_r, st.share_r2, st.share_none);

  DischargeBlock& vd = period.VD;
  vd.share_r = cover(vd.R, vd.RS, CutEnd(vd.RE, vd.R2, vd.R2S));
  vd.share_r2 = cover(vd.R2, vd.R2S, CutEnd(vd.R2E, vd.R3, vd.R3S));
  vd.share_r3 = cover(vd.R3, vd.R3S, vd.R3E);
  if (vd.share_r3 == 1.0) {
    vd.share_r = 0;
    vd.share_r2 = 0;
    vd.share_none = 0;
  }
  if (vd.share_r2 == 1.0) {
    vd.share_r = 0;
    vd.share_r3 = 0;
    vd.share_none = 0;
  }
  const double s23 = vd.share_r2 + vd.share_r3;
  if (s23 + vd.share_r > 1.0) {
    vd.share_none = 0;
    vd.share_r = 1.0 - s23;
  }
  const double t = s23 + vd.share_r;
  if (t == 1.0) vd.share_none = 0;
  if (t < 1.0) vd.share_none = 1.0 - t;

  // Storm water has one permit. Its other shares are cleared, so that the 1.0 that the
  // non-uniform mode puts in them does not outlive that mode.
  DischargeBlock& lv = period.LV;
  lv.share_r = cover(lv.R, lv.RS, lv.RE);
  lv.share_r2 = lv.share_r3 = lv.share_none = 0;

  WasteBlock& ot = period.OT;
  ot.share_r = cover(ot.R, ot.RS, ot.RE);
  ot.share_r2 = cover(ot.R2, ot.R2S, ot.R2E);
  SettleTwoShares(ot.share_r, ot.share_r2, ot.share_none);
}

void SetControlPermit(int16_t year, int16_t quarter, int16_t& R, CString& RN, CTime& RS, CTime& RE) {
  const bool isQuarter = quarter >= 1 && quarter <= 4;
  const int firstMonth = isQuarter ? 3 * quarter - 2 : 1;
  const int lastMonth = isQuarter ? 3 * quarter : 12;
  R = 1;
  RN = CString("0");
  RS = CTime(year, firstMonth, 1, 0, 0, 0);
  RE = CTime(year, lastMonth, DaysInMonth(lastMonth, year), 0, 0, 0);
}
