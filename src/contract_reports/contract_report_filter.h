#pragma once
// The filter the contract reports window hands its reports: the period, the responsible
// person, the contract type and the subdivision.

#include <cstdint>

#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

class ContractReportBase;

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

// Which parts of the filter a report applies besides the subdivision and the period.
enum class FilterParts { All, SubdivisionAndPeriod };

// What a report says when its filter leaves it nothing: "Данные отсутствуют!" and the
// first of the subdivision, the contract type and the responsible person (of the
// contract or of one of its documents) that no contract of the base passes, with the
// subdivisions the base holds; else that the period holds nothing.
CString NothingSelectedText(const ContractReportBase& base, const ContractReportFilter& filter,
                            FilterParts parts = FilterParts::All);
// The same, shown, when no contract passes the subdivision, the type and the person:
// true after the word, and the report of totals makes no sheet of zeros behind it.
[[nodiscard]] bool SaidNoContractSelected(const ContractReportBase& base, const ContractReportFilter& filter);
