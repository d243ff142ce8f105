#pragma once
// The two workbooks of the data-exchange window, read from the first worksheet as the
// cells show their texts: an INN list (column A under the header "ИНН") and a payer
// register (INN, name, address, telephone, e-mail, note under their headers).

#include <vector>

#include "exchange/bulk/bulk_run.h"

class C_org;

enum class WorkbookRead { Read, NoOffice, BadFormat };

// The keys of the list, each once: a cell of 9 to 12 digits (blanks around it trimmed)
// is padded with "0" to 12; any other text, and a key whose check digits do not hold,
// is named in a message and left out; the first empty cell ends the list. Each failure
// has said why.
WorkbookRead ReadInnListWorkbook(const CString& path, std::vector<CString>& keys, BulkProgress& progress);

// The payer records of the register, their INNs without apostrophes and blanks, padded
// with "0" to 12; the first row whose INN keeps fewer than 8 characters ends it.
WorkbookRead ReadPayerRegisterWorkbook(const CString& path, std::vector<C_org>& payers, BulkProgress& progress);
