/*
 * Finds the enterprises whose PC differs between a chosen period and the one before it, and writes
 * them to a sheet. CollectMigration walks the files and gives a row for each one that has both
 * periods with unequal PC values; FillMigrationSheet prints those rows under their headings. Both
 * work out the earlier period through QuarterBefore, so they must be given the same year and
 * quarter, or the headings will not match the columns.
 */
#include "reports/group_processing/migration_list.h"

#include "common/bulk_progress.h"
#include "common/codes.h"
#include "common/global_state.h"
#include "model/enterprise_file.h"
#include "model/enterprise_titles.h"
#include "office/report_sheet.h"
#include "reports/group_processing/group_job.h"

namespace migration_list {

CString PeriodText(int year, int quarter) {
  CString text;
  text.Format("%d %dкв", year, quarter);
  return text;
}

}  // namespace migration_list

void QuarterBefore(int year, int quarter, int& beforeYear, int& beforeQuarter) {
  beforeYear = quarter == 1 ? year - 1 : year;
  beforeQuarter = quarter == 1 ? 4 : quarter - 1;
}

std::vector<MigrationRow> CollectMigration(GroupJob& job, const std::vector<CString>& files_v, int year,
                                           int quarter) {
  int beforeYear = 0, beforeQuarter = 0;
  QuarterBefore(year, quarter, beforeYear, beforeQuarter);
  BulkProgress& wait = job.Progress();
  const int n = static_cast<int>(files_v.size());
  CString text;
  text.Format("%d", n);
  wait.Count(text);
  wait.Range(n);
  std::vector<MigrationRow> rows;
  // The comparison looks up just these two periods, so the read is limited to them.
  YearQuarterSet only;
  only.Add(static_cast<int16_t>(beforeYear), static_cast<int16_t>(beforeQuarter));
  only.Add(static_cast<int16_t>(year), static_cast<int16_t>(quarter));
  ForEachFileLoaded(TitlePaths(files_v), &only, [&](size_t i, EnterpriseFile& file, bool read) {
    if (!job.Poll()) return false;
    text.Format("%d из %d - %s   ", static_cast<int>(i) + 1, n, files_v[i].GetString());
    wait.Title(text);
    if (!read) return true;
    const EnterpriseData& site = file.OBJ;
    const int32_t before =
        site.find_OTP(static_cast<int16_t>(beforeYear), static_cast<int16_t>(beforeQuarter), 0xFFFF);
    const int32_t selected = site.find_OTP(static_cast<int16_t>(year), static_cast<int16_t>(quarter), 0xFFFF);
    // A negative index means the period is absent: with nothing to compare, the file gives no row.
    // Returning true goes on to the next file, while false would end the walk.
    if (before < 0 || selected < 0) return true;
    const int32_t from = site.OTP_v[static_cast<size_t>(before)].PC;
    const int32_t to = site.OTP_v[static_cast<size_t>(selected)].PC;
    if (from != to) rows.push_back({site.INN, from, to});
    return true;
  }, &job.Unread());
  return rows;
}

void FillMigrationSheet(const std::vector<MigrationRow>& rows, int year, int quarter, ReportSheet& sheet) {
  int beforeYear = 0, beforeQuarter = 0;
  QuarterBefore(year, quarter, beforeYear, beforeQuarter);
  sheet.Text(1, 1, "ИНН");
  sheet.Text(1, 2, migration_list::PeriodText(beforeYear, beforeQuarter));
  sheet.Text(1, 3, migration_list::PeriodText(year, quarter));
  // Row 1 holds the headings, so the data starts at row 2.
  long r = 2;
  for (const MigrationRow& row : rows) {
    sheet.Text(r, 1, ShownInn(row.inn));
    sheet.Integer(r, 2, row.before);
    sheet.Integer(r, 3, row.selected);
    ++r;
  }
}
