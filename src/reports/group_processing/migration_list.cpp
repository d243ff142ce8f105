#include "reports/group_processing/migration_list.h"

#include "common/bulk_progress.h"
#include "common/global_state.h"
#include "model/enterprise_file.h"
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
  EnterpriseFile file;
  for (int i = 0; i < n; ++i) {
    if (!job.Poll()) break;
    const CString& title = files_v[static_cast<size_t>(i)];
    text.Format("%d из %d - %s   ", i + 1, n, title.GetString());
    wait.Title(text);
    file = EnterpriseFile();
    if (!file.ReadEnterpriseXml(_base_patch + title + ".xml", false)) continue;
    const EnterpriseData& site = file.OBJ;
    const int32_t before =
        site.find_OTP(static_cast<int16_t>(beforeYear), static_cast<int16_t>(beforeQuarter), 0xFFFF);
    const int32_t selected = site.find_OTP(static_cast<int16_t>(year), static_cast<int16_t>(quarter), 0xFFFF);
    if (before < 0 || selected < 0) continue;
    const int32_t from = site.OTP_v[static_cast<size_t>(before)].PC;
    const int32_t to = site.OTP_v[static_cast<size_t>(selected)].PC;
    if (from != to) rows.push_back({site.INN, from, to});
  }
  return rows;
}

void FillMigrationSheet(const std::vector<MigrationRow>& rows, int year, int quarter, ReportSheet& sheet) {
  int beforeYear = 0, beforeQuarter = 0;
  QuarterBefore(year, quarter, beforeYear, beforeQuarter);
  sheet.Text(1, 1, "ИНН");
  sheet.Text(1, 2, migration_list::PeriodText(beforeYear, beforeQuarter));
  sheet.Text(1, 3, migration_list::PeriodText(year, quarter));
  long r = 2;
  for (const MigrationRow& row : rows) {
    sheet.Text(r, 1, row.inn);
    sheet.Integer(r, 2, row.before);
    sheet.Integer(r, 3, row.selected);
    ++r;
  }
}
