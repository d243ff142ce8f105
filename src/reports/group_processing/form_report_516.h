#pragma once
// "516. Отчет": a form workbook chosen by the user that lists enterprises by INN in column
// D from row 8 gets, for every listed enterprise, the totals of its declarations over the
// chosen periods: air (G), water (H) and waste (I), and in M a note when periods are
// missing. The form is read as a template (a new workbook made from the file, which is
// never written and whose macros never run); the filled workbook is left open, unsaved,
// in the spreadsheet.

#include <vector>

#include "platform/text/cstring.h"

class BulkProgress;
struct PeriodRange;
struct SheetCell;

// The INN text of a cell of column D: a number printed without decimals (a number that
// lost the leading zero of a 10- or 12-digit INN gets it back), a text without its
// spaces and with "," as ".".
CString FormInnText(const SheetCell& cell);

// Fills the form, shown under the book name. The problems met go to errors in the order
// met; "Отмена" of the wait window ends the reading with the workbook shown as far as it
// was written.
void FillForm516(const CString& formPath, const PeriodRange& periods, const CString& book, BulkProgress& wait,
                 std::vector<CString>& errors);
