#pragma once
// ReportPeriodEntry: one reporting period of one enterprise data file with the
// enterprise's codes and the period's balance, as the count of entered reports collects
// it and the imports list their periods with errors.

#include <cstdint>

#include "model/period_data.h"
#include "platform/text/cstring.h"

struct ReportPeriodEntry {
  CString name;    // YN
  CString o_code;  // O, carried but not written
  CString m_code;  // M
  int32_t site = 0;
  CString inn;
  double balance = 0;  // computed payment less the declared one, in roubles
  PeriodData period;

  void clear() { *this = ReportPeriodEntry(); }
};
