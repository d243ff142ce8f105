/*
 * Gives the reports a single idea of "now" and puts it into sheet headings and workbook names. The
 * dates written here come through ReportNow, which returns the moment held in g_day or, while that
 * is zero, reads the clock at each call.
 */
#include "reports/sheet_header.h"

#include "office/output_name.h"
#include "office/report_sheet.h"

namespace sheet_header {
// Zero means no fixed moment, so SetReportDay with a zero CTime returns the reports to the clock.
CTime g_day;
}  // namespace sheet_header

CTime ReportNow() { return sheet_header::g_day.GetTime() != 0 ? sheet_header::g_day : CTime::GetCurrentTime(); }

LocalTimeMs ReportNowMs() {
  const CTime day = sheet_header::g_day;
  if (day.GetTime() == 0) return GetLocalTimeMs();
  LocalTimeMs out;
  out.year = day.GetYear();
  out.month = day.GetMonth();
  out.day = day.GetDay();
  out.hour = day.GetHour();
  out.minute = day.GetMinute();
  out.second = day.GetSecond();
  // CTime counts weekdays from Sunday = 1, while here Sunday is 0: Saturday's 7 becomes 6.
  out.dayOfWeek = day.GetDayOfWeek() - 1;
  return out;
}

CString ReportBookName(const CString& report, const CString& period) {
  const CString what = report.IsEmpty() ? CString("Отчет") : report;
  return OutputName(period.IsEmpty() ? what : what + " " + period, "", "", ReportNow());
}

CString ReportDateText() { return ReportNow().Format("%d.%m.%Y"); }

void SetReportDay(CTime day) { sheet_header::g_day = day; }

void WriteSheetStamp(ReportSheet& sheet, const char* label, const CString& caption, const CString& selection) {
  // Cells are given as row, then column, from 1: (1, 3) is C1.
  sheet.Text(1, 1, "Сформирован:");
  sheet.Text(1, 3, ReportDateText());
  sheet.Text(2, 1, label);
  sheet.Text(2, 3, caption);
  sheet.Text(3, 1, "Выборка:");
  sheet.Text(3, 3, selection);
}

void WritePaymentTitle(ReportSheet& sheet, const CString& caption, const CString& selection,
                       const CString& condition) {
  sheet.Text(1, 1, "Отчет:");
  sheet.Text(1, 3, caption);
  sheet.Text(2, 1, "Сформирован:");
  sheet.Text(2, 3, ReportDateText());
  sheet.Text(3, 1, "Выборка");
  sheet.Text(3, 3, selection);
  sheet.Text(3, 5, condition);
}
