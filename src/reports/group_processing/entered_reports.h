#pragma once
// The count of entered reports of the reports window: the reporting periods of every
// enterprise data file that an inspector entered within a range of days, each with the
// difference between its computed and declared payment, and the workbook of such
// entries (also written for the imports' lists of periods with errors).

#include <cstdint>
#include <vector>

#include "model/report_period_entry.h"
#include "model/user_spr.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

class BulkProgress;
class CellTarget;

// Who and when: a period counts when all_users is set or its enterer is the inspector,
// and when it has no date of entry or that date lies from date_from to date_to.
struct EnteredReportsFilter {
  CTime date_from, date_to;  // midnights of the chosen days
  int32_t inspector = -1;
  bool all_users = false;
  bool accrual_only = false;  // only balances beyond 10 roubles, largest first
};

// LD of PARAM when set, else DS when set, else an empty time.
CTime PeriodEntryDate(const PeriodData& period);
// The computed payment less the declared one; 0 when nothing was declared by a report
// that came from no declaration (LF empty or "zera").
double PeriodBalance(const PeriodData& period);

// Walks the enterprise data files of the data folder and fills entries, each period
// recalculated, and unread with the names of the files that are there and did not read;
// polls the progress every 100 files. False, with entries empty, when the user stopped it.
bool CollectEnteredReports(const EnteredReportsFilter& filter, BulkProgress& progress,
                           std::vector<ReportPeriodEntry>& entries, std::vector<CString>& unread);

// What the count workbook's header shows: the period ("%s -- %s" of the days) and the
// executor; both empty for the imports.
struct CountSheetHeader {
  CString period;
  CString executor;
};

enum class CountLayout {
  Workbook,  // eleven columns with the sums of the calculation
  Calc,      // the office suite's eight
};

// The rows the workbook takes: the heads, one per entry and its error rows.
long CountSheetRows(const std::vector<ReportPeriodEntry>& entries, bool errorRows);
// Writes the header, the heads, a row per entry (followed by a row per error of its
// period with errorRows) and the three totals. With a progress it is polled every 100
// entries; when stopped, the rows so far stay and the totals are not written, and the
// result is false.
bool WriteCountCells(CellTarget& cells, CountLayout layout, const std::vector<ReportPeriodEntry>& entries,
                     const CountSheetHeader& header, const std::vector<_USER_REC>& users, bool errorRows,
                     BulkProgress* progress);

// The name of the first user with the id, empty when none.
CString UserNameOf(const std::vector<_USER_REC>& users, int32_t id);
