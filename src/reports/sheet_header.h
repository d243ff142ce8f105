#pragma once
// The first rows of the payer reports' sheets: "Сформирован:" with today's date,
// the report's caption under its label, "Выборка:" with the selection summary.

#include "platform/text/cstring.h"

class ReportSheet;

void WriteSheetStamp(ReportSheet& sheet, const char* label, const CString& caption, const CString& selection);
