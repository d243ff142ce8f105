#pragma once
// The error report of loaded calculations: one row per loaded report with notes or
// errors, and the cells of the workbook the reports writer fills from such rows.

#include <cstdint>
#include <utility>
#include <vector>

#include "exchange/engine/vorun_xml_export.h"
#include "model/period_data.h"
#include "model/user_spr.h"
#include "platform/text/cstring.h"

// One row of the reports writer: an organisation's codes and a copy of its report.
struct _REP_PERIOD_REC {
  CString name;  // YN
  CString O;
  CString M;
  int32_t number = 0;  // the site
  CString INN;
  double amount = 0;  // the balance
  PeriodData period;

  void clear() { *this = _REP_PERIOD_REC(); }
};

// From the last organisation, object and report to the first: every report with notes
// or errors, its errors (none with criticalOnly) followed by its notes; a row only when
// that list is not empty.
std::vector<_REP_PERIOD_REC> CollectErrorReportRows(const std::vector<_VORUN_XML_EXPORT>& orgs, bool criticalOnly);

// A cell of the report ("B10") and its text.
using ReportCell = std::pair<CString, CString>;

// The cells of the entered-reports workbook for the rows: the header (period and
// executor left empty), the column heads, a row per entry and, with errorList, a row
// per error under it, then the three totals.
std::vector<ReportCell> ReportWorkbookCells(const std::vector<_REP_PERIOD_REC>& rows, bool errorList,
                                            const USER_SPR& users);
