#pragma once
// The summaries by quarter over the enterprises of the base: "Начислено" (each
// enterprise's accruals in the eight quarters of the chosen year and the year before,
// with the counts of calculations, new and lost ones) and "По разделам" (the same
// amounts added up over the base, one row per declaration section).

#include <vector>

#include "platform/text/cstring.h"
#include "reports/group_processing/predpr_kv_sum.h"

class GroupJob;
class ReportSheet;

// The collection pass: each key's record, kept when a period of year - 1 or year was
// counted. The wait window counts the keys and shows the key at work; its bar stands at
// the key's position plus positionOffset. False when the job was stopped.
bool CollectQuarterSums(GroupJob& job, const std::vector<CString>& files_v, const std::vector<CString>& keys_v,
                        int year, int subdivision, bool withoutErrors, int positionOffset,
                        std::vector<_PREDPR_KV_SUM>& found);

// The sheet of "Начислено": the headings, one row per record from row 7 (a quarter
// without a calculation coloured 27), then the counters in rows 3 to 5. A stop in the
// row pass keeps the rows written and writes no counters.
void FillAccrualSheet(GroupJob& job, const std::vector<_PREDPR_KV_SUM>& found, int year, ReportSheet& sheet);
// The rows the sheet of "Начислено" needs for the records, and its columns.
long AccrualSheetRows(size_t records);
constexpr int kAccrualSheetColumns = 10;

// The sheet of "По разделам": the totals of the records, 64 cells in all.
void FillSectionSheet(const std::vector<_PREDPR_KV_SUM>& found, int year, ReportSheet& sheet);
constexpr long kSectionSheetRows = 9;
constexpr int kSectionSheetColumns = 9;
