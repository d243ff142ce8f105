#pragma once
// What the settlement and the history build share around the declaration calculation.

#include <cstdint>

#include "calc/declaration/decl_calc.h"
#include "model/enterprise_data.h"
#include "model/period_data.h"

// Sets the division of the charges by KBK for a scope and gives it back on every exit.
class SplitByKbkScope {
 public:
  explicit SplitByKbkScope(uint8_t value) : saved_(split_by_kbk) { split_by_kbk = value; }
  ~SplitByKbkScope() { split_by_kbk = saved_; }
  SplitByKbkScope(const SplitByKbkScope&) = delete;
  SplitByKbkScope& operator=(const SplitByKbkScope&) = delete;

 private:
  uint8_t saved_;
};

// The site's period of the year and quarter with the highest number (the first of
// equal ones); null when there is none.
inline PeriodData* LatestPeriod(EnterpriseData& site, int16_t year, int16_t quarter) {
  PeriodData* found = nullptr;
  for (PeriodData& p : site.OTP_v) {
    if (p.Y == year && p.K == quarter && (found == nullptr || p.N > found->N)) found = &p;
  }
  return found;
}
