#pragma once
// The quarter sheets of the accruals by permit (reports 521, 522, 529 and 531).

#include <initializer_list>

#include "payments/report_row.h"

class CReportBuilder;
class ReportSheet;

// Adds into the row's amount of the quarter 1 to 4 the payment within the permitted
// values, and into amount quarter + 4 the payment above them; the whole year adds none.
void AddQuarterPayment(ReportRow& row, int quarter, double within, double over);

// The title rows, the headings of rows 4 and 5 with the permit's heading in B4 and a
// row per builder row from row 6: the quarters' amounts in E to L and their sum in M,
// the texts of A to D and from N on as the report's `texts` writes them. The sheet has
// `columns` columns, the headings of N on are `lastHeadings`. A sheet longer than the
// spreadsheet holds is refused with a message.
using PermitRowTexts = void (*)(ReportSheet& sheet, long line, const ReportRow& row);
void WritePermitQuarters(const CReportBuilder& b, const char* permitHeading,
                         std::initializer_list<const char*> lastHeadings, PermitRowTexts texts);
