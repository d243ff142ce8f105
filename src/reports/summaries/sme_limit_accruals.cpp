// Report 521: for one year, the waste payment within and above the limit, quarter by
// quarter, of every enterprise whose waste permit is a small-business limit.

#include "reports/summaries/sme_limit_accruals.h"

#include "common/codes.h"
#include "common/period_dates.h"
#include "model/enterprise_data.h"
#include "office/report_sheet.h"
#include "payments/report_builder.h"
#include "reports/summaries/permit_accruals.h"
#include "reports/summary_frame.h"

bool IsSmeLimitPermit(CTime start, CTime end, CString number) {
  int16_t fromYear = 0, fromQuarter = 0, toYear = 0, toQuarter = 0;
  MonthToQuarter(start.GetYear(), start.GetMonth(), fromYear, fromQuarter);
  MonthToQuarter(end.GetYear(), end.GetMonth(), toYear, toQuarter);
  PeriodRange range;
  const int count = range.BuildPeriodList(fromYear, fromQuarter, toYear, toQuarter);
  // January to December 2018 makes four quarters and the whole-year period, five in all, and
  // passes; a permit running on into the next quarter makes six and fails. A count of 0 means that
  // the dates gave no period.
  if (count == 0 || count > 5) return false;
  if (start.GetMonth() != 1) return false;
  // A "-" in a number of one or two characters is let through, as is an empty number; "12-5"
  // fails.
  return !(number.GetLength() > 2 && number.Find('-') >= 0);
}

void CReportBuilder::_521_Fill_Rep_Data(_REP_FILTER request) {
  StartCollector(*this, request);
  // Made once outside the walk, so that all sites and quarters of one INN add up in the same row.
  InnRows merged(rows);
  WalkSelectedSites(*this, request, [&](EnterpriseData& site, const PeriodRange& periods) {
    ForEachListedPeriod(site, periods, [&](PeriodData& period) {
      const WasteBlock& block = period.OT;
      // The permit is tested before the recalculation, so periods that cannot enter the report
      // cost none.
      if (block.rows.empty() || block.R == 0 || !IsSmeLimitPermit(block.RS, block.RE, block.RN)) return;
      RecalcForReport(site, period);
      ReportRow work;
      work.text[0] = site.INN;
      work.text[1] = site.YN;
      work.text[4] = block.RS.Format("%d.%m.%Y");
      work.text[5] = block.RE.Format("%d.%m.%Y");
      work.text[6] = block.RN;
      // All wastes of the period add to the payments of its quarter, K. The merge then covers
      // eight amounts, two payments for each of four quarters.
      for (const WasteRow& w : block.rows) AddQuarterPayment(work, period.K, w.pay_lim1 + w.pay_lim2, w.pay_over);
      merged.Merge(work, 8);
    }, ListedPeriods::EveryQuarter);
  });
}

void CReportBuilder::_521_Make_Rep() {
  // The callback fills only the permit's columns 1 to 4 and the name in column 14; the columns
  // between are left to WritePermitQuarters.
  WritePermitQuarters(*this, "Лимит", {"Предприятие"}, [](ReportSheet& sheet, long line, const ReportRow& row) {
    sheet.Text(line, 1, ShownInn(row.text[0]));
    sheet.Text(line, 2, row.text[6]);
    sheet.Text(line, 3, row.text[4]);
    sheet.Text(line, 4, row.text[5]);
    sheet.Text(line, 14, row.text[1]);
  });
}
