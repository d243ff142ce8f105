#pragma once
// The waste movement reports of the sites window: for each site, its periods of the
// chosen year (or one quarter) read from its data file into a private copy and
// recalculated there, one report row per waste row of the period's OT block, merged by
// code and hazard class unless the report is detailed.
//
// A report row: text[0] code, text[1] name, text[2] OKTMO, text[3] address, num[0]
// hazard class; amount[0..12] generated, received, own use, own neutralisation, own
// burial, own storage, transferred for use, neutralisation, burial and storage, limit,
// payment within limit, payment over limit.

#include <cstdint>

#include "common/period_dates.h"
#include "model/enterprise_data.h"
#include "payments/report_builder.h"
#include "platform/text/cstring.h"

// The amounts of a waste report row that merged rows add up.
inline constexpr int kWasteReportAmounts = 13;
// The position of the limit among them.
inline constexpr int kWasteReportLimit = 10;

// The periods of the report: with byQuarter only (year, quarter), the whole year 5
// included; else the four quarters of the year and, after 2015, its whole year.
PeriodRange WasteReportPeriods(int16_t year, int16_t quarter, bool byQuarter);
// The report's title; siteNumber 0 for the enterprise report.
CString WasteReportTitle(int16_t year, int16_t quarter, bool byQuarter, int32_t siteNumber);

// The name of a waste row: its own SN, else the catalogue's name of F4, or of F when F4
// is empty; a code found through an older code is starred by its correspondence kind.
CString WasteReportName(const WasteRow& row);

// Adds the site's rows to the builder (detailed: unmerged, with the site's M and A).
// A file that does not load adds nothing. Nothing is saved.
void AddSiteWasteRows(const EnterpriseData& site, const PeriodRange& periods, bool detailed,
                      CReportBuilder& builder);
