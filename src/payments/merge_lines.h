#pragma once
// Helpers of the merges' change lines and comparisons.

#include "payments/payment_record.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

// A data text as it may stand in a change line, which is opened as a CSV file: a text
// beginning with "=", "+", "-" or "@" gets a leading "'", and ";", CR and LF become
// blanks, so a spreadsheet sees no formula and no shifted column.
CString CsvText(const CString& text);
// The text with a leading "'" when, after any blanks and control characters, it begins
// with "=", "+", "-" or "@".
CString FormulaSafeText(const CString& text);
// "%d.%m.%Y" of a date.
CString DateText(CTime date);
// Equal ignoring the case of the Latin letters A to Z only.
bool SameLatinNoCase(const CString& a, const CString& b);
// Two GUIDs that name the same document: both set and equal.
inline bool SameGuid(const CString& a, const CString& b) { return !a.IsEmpty() && a == b; }

// "Отмена корректировки <kind>: ..." of a refused amount correction (imported amount,
// stored amount, payer key, imported number and date).
CString RefusedCorrectionLine(const char* kind, const CString& key, const PaymentRecord& d, double stored);
// "   ПРИНИМАЕТСЯ КОРРЕКТИРОВКА = %f" of the amount kept.
CString KeptCorrectionLine(double amount);
