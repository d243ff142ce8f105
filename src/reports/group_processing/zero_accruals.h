#pragma once
// "Нулевые расчеты" of the group-processing window: the payers whose settlement of the
// chosen year has a quarter with a calculation that accrued exactly nothing, each with
// its quarters' accrued totals, into a workbook.

#include <cstdint>
#include <vector>

#include "payments/settlement/quarter_totals.h"
#include "platform/text/cstring.h"

class CellTarget;
class GroupJob;

// A payer kept by the summary: its key, its short name and quarters 1-4 of the year (a
// whole-year calculation counts for the fourth).
struct ZeroAccrualPayer {
  CString key;
  CString name;
  YearQuarterTotals quarters;
};

// The settlement of the year of every key with sites, made on the walk's threads, and
// the payers with a quarter that accrued nothing kept in key order; polled once per key,
// false when the run was stopped.
bool CollectZeroAccruals(const std::vector<CString>& keys, int16_t year, GroupJob& job,
                         std::vector<ZeroAccrualPayer>& kept);

// The fixed cells, then a row per payer from row 7 and the counts of row 5 (of n keys).
// The rows are made first and written only when the run went through: stopped, the sheet
// keeps only the fixed cells and the result is false.
bool WriteZeroAccrualCells(CellTarget& cells, const std::vector<ZeroAccrualPayer>& payers, int16_t year, long keys,
                           GroupJob& job);

// The whole job over the keys: "Данные отсутствуют." when no payer is kept, else the
// workbook.
void RunZeroAccruals(const std::vector<CString>& keys, int16_t year, GroupJob& job);
