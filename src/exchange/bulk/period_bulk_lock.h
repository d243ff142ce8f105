#pragma once
// The bulk lock of reporting periods: in every data file of the keys, every unlocked
// period whose quarter starts within the range is recalculated, locked by the user with
// the time and keeps its total; every file gets its missing identifiers on the way.

#include <vector>

#include "exchange/bulk/bulk_run.h"

struct BulkLockRange {
  int16_t yearFrom = 0, quarterFrom = 0, yearTo = 0, quarterTo = 0;
};

// What the run put on disk: a file that could not be written counts neither its locks
// nor its identifiers and is named in notSaved instead.
struct BulkLockCounts {
  int locked = 0;     // periods locked
  int hadIds = 0;     // files that had every identifier
  int givenIds = 0;   // files that were given identifiers
  std::vector<CString> notSaved;
};

// 00:00 local time of the first day of the quarter; the whole year (5) starts with the
// fourth quarter.
CTime LockQuarterStart(int year, int quarter);

// Locks by the range in the files of the keys for the user (its id goes into _UID).
// A file is saved only when a period was locked or an identifier made. Stops before the
// next file once the user asks; what was saved stays.
// The files not saved are also in the error files. The files are read and locked on the
// walk's threads, which ask the clock there, and saved in file order on the caller's.
BulkLockCounts LockPeriods(const std::vector<CString>& keys, const BulkLockRange& range, int32_t userId,
                           BulkProgress& progress, const BulkClock& clock = {});
