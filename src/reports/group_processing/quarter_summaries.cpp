/*
 * Gathers one record of quarterly amounts per enterprise key and turns the records into two
 * sheets. CollectQuarterSums walks the keys with two callbacks that share sums and counts by key
 * index: the calculation adds up a key's amounts, then its visit drops the key if nothing was
 * counted or appends its record to found. FillAccrualSheet and FillSectionSheet only read those
 * records, so one collection can serve both. Both sheets put the year before in columns 2 to 5 and
 * the chosen year in columns 6 to 9.
 */
#include "reports/group_processing/quarter_summaries.h"

#include "common/bulk_progress.h"
#include "common/codes.h"
#include "common/period_dates.h"
#include "model/enterprise_file.h"
#include "office/report_sheet.h"
#include "reports/group_processing/group_job.h"

namespace quarter_summaries {

const char* const kQuarters[] = {"1 кв", "2 кв", "3 кв", "4 кв"};
constexpr long kNoCalculation = 27;

CString Formatted(const char* format, int value) {
  CString text;
  text.Format(format, value);
  return text;
}

// "Год: Y-1" over B to E and "Год: Y" over F to I, the quarters in the row below.
void YearHeadings(ReportSheet& sheet, int year, long quarterRow) {
  sheet.Text(2, 2, Formatted("Год: %d", year - 1));
  sheet.Text(2, 6, Formatted("Год: %d", year));
  for (int k = 0; k < 8; ++k) sheet.Text(quarterRow, 2 + k, kQuarters[k % 4]);
}

// The index counts from zero and is shown from one: i = 0 of n = 12 gives 1 and 12. The format
// must take two ints and a string in this order, hence the casts from size_t.
CString Progress(const char* format, size_t i, size_t n, const CString& key) {
  CString text;
  text.Format(format, static_cast<int>(i + 1), static_cast<int>(n), key.GetString());
  return text;
}

}  // namespace quarter_summaries

using namespace quarter_summaries;

bool CollectQuarterSums(GroupJob& job, const std::vector<CString>& files_v, const std::vector<CString>& keys_v,
                        int year, int subdivision, bool withoutErrors, int positionOffset,
                        std::vector<_PREDPR_KV_SUM>& found) {
  BulkProgress& wait = job.Progress();
  const size_t n = keys_v.size();
  wait.Count(Formatted("%d", static_cast<int>(n)));
  wait.Range(static_cast<int>(n));
  // The two years' periods alone are read and recalculated, on the walk's threads.
  const YearQuarterSet periods = QuarterSumPeriods(year);
  // Grouped in key order, so the index k means the same key in titles, keys_v, sums and counts.
  const std::vector<std::vector<CString>> titles = TitlesOfKeys(files_v, keys_v);
  // Each key's amounts, made on the walk's threads; its texts are taken at its visit.
  std::vector<_PREDPR_KV_SUM> sums(n);
  // Elements of char, not bool: std::vector<bool> packs its elements into shared words, and
  // threads setting the flags of different keys would then overwrite each other.
  std::vector<char> counts(n);
  return ForEachKeyOfTitles(
      titles, &periods,
      [&](size_t k, std::vector<EnterpriseFile>& sites) {
        // Returning false ends the walk and makes the whole collection return false; records
        // already in found stay there.
        if (!job.Poll()) return false;
        wait.Title(Progress("%d из %d - обработка ИНН: %s   ", k, n, keys_v[k]));
        wait.Position(static_cast<int>(k) + positionOffset);
        // A key without a counted period leaves no record, but the walk has to go on to the next
        // key.
        if (!counts[k]) return true;
        _PREDPR_KV_SUM& record = sums[k];
        record.key = keys_v[k];
        for (const EnterpriseFile& site : sites) record.take_texts(site.OBJ);
        found.push_back(std::move(record));
        return true;
      },
      &job.Unread(),
      [&](size_t k, std::vector<EnterpriseFile>& sites) {
        bool counted = false;
        // add_periods stands to the left of || so that it runs for every site. The other way
        // round, the first counted site would cut the later calls short and their amounts would be
        // missing.
        for (EnterpriseFile& site : sites)
          counted = sums[k].add_periods(site.OBJ, year, subdivision, withoutErrors) || counted;
        counts[k] = counted;
      });
}

// Six rows stand above the records: 10 records need 16 rows, the last being row 7 + 9 = 16.
long AccrualSheetRows(size_t records) { return 6 + static_cast<long>(records); }

void FillAccrualSheet(GroupJob& job, const std::vector<_PREDPR_KV_SUM>& found, int year, ReportSheet& sheet) {
  YearHeadings(sheet, year, 6);
  sheet.Texts(3, 1, {"Расчетов"});
  sheet.Texts(4, 1, {"Новых"});
  sheet.Texts(5, 1, {"Потеряно"});
  sheet.Texts(6, 1, {"ИНН"});
  sheet.Texts(6, 10, {"Предприятие"});
  sheet.TextColumns(1, 1);
  sheet.TextColumns(12, 1);
  // The quarters' accruals; the counts above them are whole numbers.
  sheet.MoneyColumns(2, 8);
  // Counted per quarter over the records. A record with has_calc 1,1,0,1,0,0,0,0 adds to
  // calculations at k = 0, 1 and 3, to added at k = 3, and to lost at k = 2 and 4.
  int calculations[8] = {}, added[8] = {}, lost[8] = {};
  for (size_t i = 0; i < found.size(); ++i) {
    if (!job.Poll()) return;
    const _PREDPR_KV_SUM& record = found[i];
    job.Progress().Title(Progress("%d из %d - заполнение ИНН № %s ", i, found.size(), record.key));
    const long row = 7 + static_cast<long>(i);
    sheet.Text(row, 1, ShownInn(record.key));
    sheet.Text(row, 10, record.YN);
    for (int k = 0; k < 8; ++k) {
      // The first quarter has no predecessor here, so k = 0 is neither new nor lost; k = 4 is
      // compared with the last quarter of the year before.
      const bool before = k > 0 && record.has_calc[k - 1] == 1;
      if (record.has_calc[k] == 1) {
        sheet.Number(row, 2 + k, record.total[k]);
        ++calculations[k];
        if (k > 0 && !before) ++added[k];
      } else {
        sheet.Colour(row, 2 + k, 1, 1, kNoCalculation);
        if (before) ++lost[k];
      }
    }
  }
  for (int k = 0; k < 8; ++k) {
    sheet.Integer(3, 2 + k, calculations[k]);
    sheet.Integer(4, 2 + k, added[k]);
    sheet.Integer(5, 2 + k, lost[k]);
  }
}

void FillSectionSheet(const std::vector<_PREDPR_KV_SUM>& found, int year, ReportSheet& sheet) {
  // Serves as an accumulator only: its key, texts and has_calc are not used. Slots are added to
  // like slots, so each array keeps its own order of years.
  _PREDPR_KV_SUM totals;
  for (const _PREDPR_KV_SUM& record : found)
    for (int k = 0; k < 8; ++k) {
      totals.total[k] += record.total[k];
      totals.stationary[k] += record.stationary[k];
      totals.mobile[k] += record.mobile[k];
      totals.discharge[k] += record.discharge[k];
      totals.storm[k] += record.storm[k];
      totals.waste[k] += record.waste[k];
    }
  YearHeadings(sheet, year, 3);
  sheet.MoneyColumns(2, 8);
  // The first label belongs to total, the other five follow the order of sections; the two lists
  // must change together.
  const char* const labels[] = {"Начислено платы:", "Стационарные источники:", "Передвижные источники:",
                                "Организованный сброс:", "Ливневка:", "Отходы:"};
  const double* const sections[] = {totals.stationary, totals.mobile, totals.discharge, totals.storm, totals.waste};
  for (int k = 0; k < 8; ++k) sheet.Number(4, 2 + k, totals.total[k]);
  // The section arrays start with the chosen year, the columns with the year before. So k = 0
  // takes entry 4 and k = 4 takes entry (4 + 4) % 8 = 0, while total is in column order already
  // and needs no shift.
  for (int s = 0; s < 5; ++s)
    for (int k = 0; k < 8; ++k) sheet.Number(5 + s, 2 + k, sections[s][(k + 4) % 8]);
  for (int r = 0; r < 6; ++r) sheet.Text(4 + r, 1, labels[r]);
}
