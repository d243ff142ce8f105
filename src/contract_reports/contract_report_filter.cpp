#include "contract_reports/contract_report_filter.h"

#include "common/period_dates.h"
#include "contract_reports/contract_base.h"

bool ContractReportFilter::HoldsDay(CTime time) const {
  const CTime day = DayOf(time);
  return DayOf(from) <= day && day <= DayOf(to);
}

bool ContractReportFilter::HoldsPerson(int32_t id) const { return person == kAllEntries || id == person; }

bool ContractReportFilter::HoldsType(int32_t id) const { return type == kAllEntries || id == type; }
