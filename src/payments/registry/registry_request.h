#pragma once
// The payer registry's search request: the rules of its texts and the checks of the
// combination of its criteria, apart from the window that reads them from its controls.

#include "model/rep_filter.h"
#include "platform/text/cstring.h"

// The INN prefix as the search takes it: blanks trimmed, and the leading zeros dropped
// when it is not a whole 12-character key and reads as a number above 0.
CString RegistryInnPrefix(CString text);
// Whether the prefix is too long to search ("Слишком длинная строка поиска по ИНН").
bool InnPrefixTooLong(const CString& prefix);
// An amount typed in the registry: commas read as points, blanks trimmed, the number
// at the start of the text, 0 when there is none.
double RegistryAmount(CString text);
// The message of the first check of the criteria that fails (legal forms, payers and
// non-payers, control level, status), empty when they combine.
CString RegistryCriteriaError(const _REP_FILTER& request);
