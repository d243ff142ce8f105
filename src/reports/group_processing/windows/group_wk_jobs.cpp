// The summaries and counts of the group-processing window over the enterprise files:
// each gathers the window's settings, runs its job and shows the workbook or the count.

#include <cstdlib>
#include <memory>

#include "office/output_name.h"
#include "office/report_sheet.h"
#include "platform/ui_services.h"
#include "reports/group_processing/group_job.h"
#include "reports/group_processing/migration_list.h"
#include "reports/group_processing/oth_polyhon_sum.h"
#include "reports/group_processing/permit_counts.h"
#include "reports/group_processing/quarter_summaries.h"
#include "reports/group_processing/waste_district_collect.h"
#include "reports/group_processing/windows/group_wk_dlg.h"
#include "ui/wait_progress.h"
#include "workspace/workspace_host.h"

namespace group_wk_jobs {

const char kNoBases[] = "Отсутствуют базы предприятий!";

// The format must hold exactly one integer conversion, since the number goes through a variable
// argument list unchecked. OnBtnOthodPolyhon also uses this with a bare "%d" to turn its file
// count into text.
CString YearText(const char* format, int year) {
  CString text;
  text.Format(format, year);
  return text;
}

// "Миграция 2024 3 кв": a workbook's name with the year and quarter.
CString QuarterText(const char* name, int year, int quarter) {
  CString text;
  text.Format("%s %d %d кв", name, year, quarter);
  return text;
}

}  // namespace group_wk_jobs

using namespace group_wk_jobs;

// The job lives in the inner block and ends before the workbook is shown. The sheet's size is
// known only after collection, yet filling it still needs the job, so the pointer is declared
// outside the block and the sheet is made inside it.
void CGroupWKdlg::OnBtnNachisleno() {
  WaitProgress wait;
  std::vector<_PREDPR_KV_SUM> found;
  std::unique_ptr<ReportSheet> sheet;
  {
    GroupJob job(running, wait, "Сбор данных", HostUserId());
    CString subdivisionText;
    m_Subdivision.GetWindowText(subdivisionText);
    // An empty box gives -1, the value OnBtnPoRazdelam passes when it takes no subdivision. Text
    // that does not begin with a number gives 0 from atoi, not -1: "2" gives 2, "abc" gives 0.
    const int subdivision = subdivisionText.IsEmpty() ? -1 : std::atoi(subdivisionText);
    const bool withoutErrors = m_NoErrors.GetCheck() == BST_CHECKED;
    CheckQuarter();
    job.Log(YearText("Отчет: Начислено %d год. Групповые обработки", sel_year));
    CollectEnterpriseFiles();
    // A false result leaves without a message, while a finished run that found nothing gets one
    // below. The two cases must stay apart, so the emptiness test comes second.
    if (!CollectQuarterSums(job, files_v, keys_v, sel_year, subdivision, withoutErrors, 1, found)) return;
    if (found.empty()) {
      AfxMessageBox(kNoBases);
      return;
    }
    sheet = std::make_unique<ReportSheet>(AccrualSheetRows(found.size()), kAccrualSheetColumns);
    FillAccrualSheet(job, found, sel_year, *sheet);
  }
  sheet->Show(OutputName(YearText("Начислено %d", sel_year), "", "", CTime::GetCurrentTime()));
}

// Differs from OnBtnNachisleno in passing no subdivision and 0 instead of 1 before the result
// vector. FillSectionSheet takes no job and the sheet has a fixed size, so both the emptiness test
// and the sheet can wait until the job has ended.
void CGroupWKdlg::OnBtnPoRazdelam() {
  WaitProgress wait;
  std::vector<_PREDPR_KV_SUM> found;
  {
    GroupJob job(running, wait, "Сбор данных", HostUserId());
    const bool withoutErrors = m_NoErrors.GetCheck() == BST_CHECKED;
    CheckQuarter();
    CollectEnterpriseFiles();
    job.Log(YearText("Отчет: По разделам %d год. Групповые обработки", sel_year));
    if (!CollectQuarterSums(job, files_v, keys_v, sel_year, -1, withoutErrors, 0, found)) return;
  }
  if (found.empty()) {
    AfxMessageBox(kNoBases);
    return;
  }
  ReportSheet sheet(kSectionSheetRows, kSectionSheetColumns);
  FillSectionSheet(found, sel_year, sheet);
  sheet.Show(OutputName(YearText("По разделам %d", sel_year), "", "", CTime::GetCurrentTime()));
}

void CGroupWKdlg::OnBtnMigracia() {
  CheckQuarter();
  WaitProgress wait;
  std::vector<MigrationRow> rows;
  {
    GroupJob job(running, wait, "Сбор данных", HostUserId());
    CollectEnterpriseFiles();
    // The list itself is tested here, not the result of CollectEnterpriseFiles, so an empty list
    // ends with the message whatever that call returned.
    if (files_v.empty()) {
      AfxMessageBox(kNoBases);
      return;
    }
    rows = CollectMigration(job, files_v, sel_year, sel_kv);
  }
  // One row more than the rows collected, so 40 rows make a sheet of 41. There is no emptiness
  // test: a run that found no migration still shows a sheet of one row.
  ReportSheet sheet(1 + static_cast<long>(rows.size()), 3);
  FillMigrationSheet(rows, sel_year, sel_kv, sheet);
  sheet.Show(OutputName(QuarterText("Миграция", sel_year, sel_kv), "", "", CTime::GetCurrentTime()));
}

// The question comes before the progress window and the job are made, so a refusal starts neither.
// The file list is already gathered by then, and the job below walks that same list.
void CGroupWKdlg::OnBtnOthodPolyhon() {
  CheckQuarter();
  CollectEnterpriseFiles();
  CString question;
  question.Format("Создать отчет о размещении отходов по полигонам?\n\nгод: %d\nквартал %d", sel_year, sel_kv);
  if (AfxMessageBox(question, MB_YESNO) != IDYES) return;
  WaitProgress wait;
  std::vector<_OTH_POLYHON_SUM> lines;
  {
    GroupJob job(running, wait, "Выборка данных..", HostUserId(), GroupJobFlags::KeepRunningOnly);
    job.Progress().Count(YearText("%d", static_cast<int>(files_v.size())));
    // The range equals the number of files, the same number shown as the count, and must be set
    // before the collection starts to advance through them.
    job.Progress().Range(static_cast<int>(files_v.size()));
    if (!CollectLandfillWaste(job, files_v, sel_year, sel_kv, lines)) return;
  }
  ReportSheet sheet(LandfillSheetRows(lines.size()), kLandfillSheetColumns);
  FillLandfillSheet(lines, sel_year, sel_kv, keys_v.size(), files_v.size(), sheet);
  sheet.Show(OutputName(QuarterText("Отходы по полигонам", sel_year, sel_kv), "", "", CTime::GetCurrentTime()));
}

void CGroupWKdlg::OnBtnOthodRaion() {
  WaitProgress wait;
  WasteDistrictSummary summary;
  {
    GroupJob job(running, wait, "XML: сбор данных", HostUserId(), GroupJobFlags::KeepRunningOnly);
    CheckQuarter();
    // The order matters: the districts are collected from files_v only once CollectEnterpriseFiles
    // has succeeded. A failure of either leaves silently, and only a completed run with no rows
    // reaches the message below. The summary takes the year alone, not the quarter.
    if (!CollectEnterpriseFiles() || !CollectWasteDistricts(job, files_v, sel_year, summary)) return;
  }
  if (summary.rows.empty()) {
    AfxMessageBox("Данные отсутствуют!");
    return;
  }
  summary.write_excel();
}

// The count is declared outside the job's block so that the message box opens after the job has
// ended. When CollectEnterpriseFiles returns false, the count stays as constructed and the message
// is still shown with it.
void CGroupWKdlg::OnBtnPnoolr() {
  WaitProgress wait;
  WastePermitCount count;
  {
    GroupJob job(running, wait, "XML: сбор данных", HostUserId(), GroupJobFlags::KeepRunningOnly);
    CheckQuarter();
    if (CollectEnterpriseFiles()) {
      job.Log(YearText("Отчет: ПНООЛР %d год. Групповые обработки", sel_year));
      count = CountWastePermits(job, files_v, sel_year);
    }
  }
  AfxMessageBox(WastePermitMessage(sel_year, count));
}

// The common body of the section permit counts: the variant supplies the section to count, the
// wording of the message and an optional log line. Unlike the other jobs here it does not gather
// files_v; the counting gets just the job, the section and the year.
void CGroupWKdlg::RunSectionPermits(const SectionPermitVariant& variant) {
  WaitProgress wait;
  SectionPermitCount count;
  {
    GroupJob job(running, wait, "XML: сбор данных", HostUserId(), GroupJobFlags::KeepRunningOnly);
    CheckQuarter();
    // A variant with a null logText runs without this log entry. Otherwise the text is a format
    // for YearText and needs its single integer conversion.
    if (variant.logText) job.Log(YearText(variant.logText, sel_year));
    count = CountSectionPermits(job, variant.section, sel_year);
  }
  AfxMessageBox(SectionPermitMessage(variant, sel_year, count));
}
