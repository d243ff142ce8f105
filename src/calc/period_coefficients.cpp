/*
 * Fills in a period's coefficients, multiplies them into the products that the row calculations
 * read, and ends by computing the permit shares. Failed lookups go through ShowCoefficientMessage
 * or TellYearWithoutFactors, which queue the message when the current thread has a holder and
 * otherwise may show it. A queue is replayed later through the same two functions by
 * CoefficientMessages::Say. A held check returns before it reaches the process-wide quiet flag and
 * set of told years.
 */
#include "calc/period_coefficients.h"

#include <set>

#include "calc/permit_shares.h"
#include "calc/year_tables.h"
#include "common/message_pump.h"
#include "refbooks/coef_ref.h"
#include "refbooks/ref_lookups.h"

namespace {

bool g_quiet = false;
std::set<int> g_toldYears;
// Not owned: it points at the struct given to the innermost live HeldCoefficientMessages of this
// thread, or is null.
thread_local CoefficientMessages* t_held = nullptr;

// Holding is tested before batch and quiet mode, so those two are judged when the message is said,
// not when it was raised.
void ShowCoefficientMessage(const char* text) {
  if (t_held) {
    t_held->held.push_back({0, text});
    return;
  }
  if (!g_bBatchMode && !g_quiet) AfxMessageBox(text, MB_OK);
}

void TellYearWithoutFactors(int year) {
  if (t_held) {
    t_held->held.push_back({year, CString()});
    return;
  }
  // The quiet test comes first, so a quiet check does not use up the one telling of a year.
  // Repeated years in a queue are also reduced to one here, during the replay.
  if (!g_quiet && g_toldYears.insert(year).second) {
    CString text;
    text.Format("Коэф. инфляции для выбранного года не установлен!\n\nГод:%d\nПроверьте обновление программы!", year);
    ShowCoefficientMessage(text);
  }
}

// A year without the factor of its rates is told of once, whether its period was just
// made or read from the file; it pays nothing.
void SetInflationFactors(PeriodData& period) {
  InflationFactors factors;
  const bool found = FindInflationFactors(period.Y, factors);
  period._I2003 = found ? factors.i2003 : 5.0;
  period._I2005 = found ? factors.i2005 : 5.0;
  if (!HasYearFactor(period.Y)) TellYearWithoutFactors(period.Y);
}

// A region that coef.xml lacks falls back to the region default.
void SetRegionCoefficients(PeriodData& period) {
  // The default code is written back to the period, so the replacement stays with it after the
  // calculation.
  int index = IndexOfEcoRegion(period.IE);
  if (index < 0) {
    period.IE = _KOEF_DEFAULT.d_ecreg;
    index = IndexOfEcoRegion(period.IE);
  }
  if (index < 0) {
    ShowCoefficientMessage("не определен экономический район!!!");
    period._A = 10.0;
    period._P = 10.0;
    return;
  }
  period._A = ec_reg_v[index].k_vozd;
  period._P = ec_reg_v[index].k_othod;
}

void SetBasinCoefficient(PeriodData& period) {
  int index = IndexOfWaterBasin(static_cast<uint16_t>(period.IV));
  if (index < 0) {
    period.IV = _KOEF_DEFAULT.d_bassein;
    index = IndexOfWaterBasin(static_cast<uint16_t>(period.IV));
  }
  if (index < 0) {
    ShowCoefficientMessage("не определен водный бассейн!!!");
    period._V = 10.0;
    return;
  }
  period._V = koef_v[index].koef;
}

}  // namespace

void ResetCoefficientWarnings() { g_toldYears.clear(); }

// Call it once the holder filling this struct is gone. With that holder still active on the
// calling thread, each message would be appended to the list being walked.
void CoefficientMessages::Say() {
  for (const Message& message : held) {
    if (message.year != 0)
      TellYearWithoutFactors(message.year);
    else
      ShowCoefficientMessage(message.text);
  }
  held.clear();
}

// Remembering the earlier target lets holders nest; they must end in reverse order on the thread
// that made them, and the struct must outlive its holder.
HeldCoefficientMessages::HeldCoefficientMessages(CoefficientMessages& into) : previous_(t_held) { t_held = &into; }
HeldCoefficientMessages::~HeldCoefficientMessages() { t_held = previous_; }

QuietCoefficientChecks::QuietCoefficientChecks() : previous_(g_quiet) { g_quiet = true; }
QuietCoefficientChecks::~QuietCoefficientChecks() { g_quiet = previous_; }

void CheckPeriodCoefficients(PeriodData& period) {
  if (period._B == 0) SetInflationFactors(period);
  // Codes below 1 are replaced in a locked period too, although its coefficients are not looked up
  // again.
  if (period.IE < 1) period.IE = _KOEF_DEFAULT.d_ecreg;
  if (period.IV < 1) period.IV = _KOEF_DEFAULT.d_bassein;
  if (period._B == 0) {
    SetRegionCoefficients(period);
    SetBasinCoefficient(period);
    period._G = _KOEF_DEFAULT.c_town;
    period._O = _KOEF_DEFAULT.c_osohr;
  }
  // From 2016 the regional and town coefficients no longer apply, locked or not.
  if (period.Y > 2015) {
    period._V = 1.0;
    period._A = 1.0;
    period._P = 1.0;
    period._G = 1.0;
  }
  // With _A 1.4, _O 2 and _G 1.2 and both flags set, k_air is 1.4 * 2 * 1.2 = 3.36. The town
  // factor enters the air products only; from 2016 just _O can still raise any of them.
  const double town = period.UG != 0 ? period._G : 1.0;
  period.k_protected = period.UO != 0 ? period._O : 1.0;
  period.k_air = period._A * period.k_protected * town;
  period.k_air_mobile = period.k_air;
  period.k_water = period._V * period.k_protected;
  period.k_waste = period._P * period.k_protected;
  PermitPeriodShares(period);
}
