#include "reports/sheet_header.h"

#include "office/report_sheet.h"
#include "platform/sys/ctime.h"

void WriteSheetStamp(ReportSheet& sheet, const char* label, const CString& caption, const CString& selection) {
  sheet.Text(1, 1, "Сформирован:");
  sheet.Text(1, 3, CTime::GetCurrentTime().Format("%d.%m.%Y"));
  sheet.Text(2, 1, label);
  sheet.Text(2, 3, caption);
  sheet.Text(3, 1, "Выборка:");
  sheet.Text(3, 3, selection);
}
