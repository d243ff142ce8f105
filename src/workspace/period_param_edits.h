#pragma once
// The edits that the period errors and the period parameters dialogs make on their copy
// of a period's PARAM block, and the source calculation files it names.

#include "model/period_params.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

// The advance-payment box: ticked sets the five modes to 1, 0, 1, 1, 0 and HVA to 1;
// cleared sets HVA to 0 and keeps the modes.
void TickAdvancePayments(PeriodParams& params, bool ticked);
// The list entry that shows a stored mode; -1 for a mode outside 0 to 3.
int AdvanceModeEntry(int16_t mode);

// An amount typed into an accrual edit: blanks cut, "," read as ".", the leading number
// (0 when there is none).
double ParseAmountText(const char* text);
// The nine amounts of an accrual row, by the dialog's edit order.
double& AccrualAmount(_ACCRUAL_REC& row, int position);
double AccrualRowTotal(const _ACCRUAL_REC& row);

// Lifts a standing error (T now) or restores a lifted one (T 0); the user is recorded.
void ToggleErrorLift(PeriodError& error, int32_t userId, CTime now);
// Sets the error's text; an empty text removes the error.
void SetErrorText(PeriodParams& params, int index, const CString& text);

// The name of a source calculation file as stored: the part after the last "\" or "/";
// empty when that is empty, "." or "..".
CString SourceFileName(const CString& stored);
// The source file in the INN's folder of the external data: "<folder><INN>\<name>".
// Empty when the INN is no payer key or the name is refused, or when the file's real
// path (a link followed) leaves that folder.
CString SourceFilePath(const char* externalFolder, const CString& inn, const CString& stored);
