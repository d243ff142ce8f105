#pragma once
// The filter the contract reports window hands its reports: the period, the responsible
// person, the contract type and the subdivision.

#include <cstdint>

#include "platform/sys/ctime.h"

struct ContractReportFilter {
  CTime from, to;
  int16_t person = -1;      // 3000: every person; -1: none was chosen
  int32_t type = -1;        // 3000: every type; -1: none was chosen
  int32_t subdivision = 0;  // -1: every subdivision

  // Whether the day of the time lies from the period's first day to its last, both
  // included; the times of day play no part.
  bool HoldsDay(CTime time) const;
  // Whether the id is the chosen person's or type's: 3000 takes every id, any other
  // value only an equal one.
  bool HoldsPerson(int32_t id) const;
  bool HoldsType(int32_t id) const;
  bool HoldsSubdivision(int32_t pc) const { return subdivision == -1 || pc == subdivision; }
};
