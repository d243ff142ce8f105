#pragma once
// The summaries by code of one declaration section over the selected sites and the
// request's periods (reports 500 to 504 and 510): per code the sums of its rows, the
// number of sites that carry it and the names of its first row, and the enterprise of
// the largest single charge; and the sheets they share.

#include <vector>

#include "model/rep_filter.h"
#include "payments/report_row.h"

class CReportBuilder;
class ReportSheet;
struct PeriodData;

// What a summary reads of a period: whether its section has rows, and the rows of the
// recalculated period as report rows holding their key (num 0, or the code text 3),
// their names and their values (amounts 0 to 7, the row's charge in amount 4).
struct CodeSection {
  bool byText;  // keyed by text 3 and num 5 instead of num 0
  bool (*hasRows)(const PeriodData& period);
  void (*rowsOf)(const PeriodData& period, std::vector<ReportRow>& out);
};

// Walks the sites and periods of the request, recalculating each period whose section
// has rows in memory, and keeps one row per code in the order first met.
void CollectCodeSummary(CReportBuilder& builder, const _REP_FILTER& request, const CodeSection& section);

// The sheet of a summary by pollutant code (500, 502, 503, 510): the title rows, the
// largest charge, the two figure groups of four columns with the headings of E8 to G8
// and I8 to K8, the rows ascending by code, and the colour bands. False without rows.
bool WritePollutantSheet(CReportBuilder& builder, const char* title, const char* const massHeads[3],
                         const char* const chargeHeads[3]);
