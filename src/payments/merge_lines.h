#pragma once
// Helpers of the merges' change lines and comparisons.

#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

// A data text as it may stand in a change line, which is opened as a CSV file: a text
// beginning with "=", "+", "-" or "@" gets a leading "'", and ";", CR and LF become
// blanks, so a spreadsheet sees no formula and no shifted column.
CString CsvText(const CString& text);
// "%d.%m.%Y" of a date.
CString DateText(CTime date);
// Equal ignoring the case of the Latin letters A to Z only.
bool SameLatinNoCase(const CString& a, const CString& b);
// Two GUIDs that name the same document: both set and equal.
bool SameGuid(const CString& a, const CString& b);
