#pragma once
// The first rows of the reports' sheets: "Сформирован:" with today's date, the report's
// caption under its label, "Выборка:" with the selection summary.

#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

class ReportSheet;

void WriteSheetStamp(ReportSheet& sheet, const char* label, const CString& caption, const CString& selection);
// The title rows of the payment statistics: "Отчет:" with the caption, "Сформирован:"
// with today's date, "Выборка" with the selection summary in C3 and the condition in E3.
void WritePaymentTitle(ReportSheet& sheet, const CString& caption, const CString& selection,
                       const CString& condition);

// The name of a report's workbook: what it holds, with its period where it has one,
// and the day it was made, as OutputName makes it ("Начисление по районам с 2019-1 по
// 2019-4 от 17.12.2026").
CString ReportBookName(const CString& report, const CString& period = CString());

// Today as the sheets show it, "%d.%m.%Y"; the day that SetReportDay fixed, while it is
// not 0.
CString ReportDateText();
void SetReportDay(CTime day);
// The moment the reports take for now: the one SetReportDay fixed, while it is not 0.
CTime ReportNow();
// The same with milliseconds: 0 of them for a fixed moment.
LocalTimeMs ReportNowMs();
