#pragma once
// "Миграция": the data files whose period of the chosen quarter belongs to another
// subdivision (PC) than the period of the quarter before, the latest corrections
// compared.

#include <cstdint>
#include <vector>

#include "platform/text/cstring.h"

class GroupJob;
class ReportSheet;

struct MigrationRow {
  CString inn;
  int32_t before = 0, selected = 0;  // the PC of the period before and of the chosen one
};

// The quarter before (year, quarter): quarter 4 of the year before for quarter 1, else
// the quarter before in the year (quarter 4 for the whole year).
void QuarterBefore(int year, int quarter, int& beforeYear, int& beforeQuarter);

// The files of files_v in order; a stop keeps the rows so far.
std::vector<MigrationRow> CollectMigration(GroupJob& job, const std::vector<CString>& files_v, int year,
                                           int quarter);
// "ИНН" and the two periods in row 1, then the rows.
void FillMigrationSheet(const std::vector<MigrationRow>& rows, int year, int quarter, ReportSheet& sheet);
