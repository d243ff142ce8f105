#pragma once
// The error report of loaded calculations: one entry per loaded report with notes or
// errors, for the entered-reports workbook of the reports window.

#include <vector>

#include "exchange/engine/vorun_xml_export.h"
#include "model/report_period_entry.h"

// From the last organisation, object and report to the first: every report with notes
// or errors, its errors (none with criticalOnly) followed by its notes; a row only when
// that list is not empty.
std::vector<ReportPeriodEntry> CollectErrorReportRows(const std::vector<_VORUN_XML_EXPORT>& orgs, bool criticalOnly);
