#pragma once
// Filling a personal-account data set for one enterprise and year from its site data
// files, its payer payment file and the declaration calculation. Problems are gathered
// as texts in the data set's messages; nothing is shown here.

#include "model/lk_decl_data.h"
#include "platform/text/cstring.h"

// The e-mail written when the payer file has none: key lk_email of section EXPORT of
// vorun.ini, else this default.
extern CString g_LkPlaceholderEmail;
CString LkPlaceholderEmail();

// The full declaration of the sites the filter (a subject code or KPP beginning, used
// when longer than one character) and the site number (-1 for all) select; the number of
// calculated objects, 0 when there is no site file or no site was selected.
int CollectLkDeclaration(LkDeclData& data, CString siteFilter, int siteNumber);
// The header and the applicant only; 0 without a site file, else 1.
int CollectLkApplicant(LkDeclData& data);

// Appends "<text>: <detail>" to the messages.
void AddLkMessage(LkDeclData& data, const char* text, const char* detail);
// "<region digits>_<key>_<year>_<today yyyymmdd>.xml".
CString LkExportFileName(const LkDeclData& data);
// A waste code as "d dd ddd dd dd d"; the spaces of the input are ignored; empty unless
// eleven characters remain.
CString FormatFkkoCode(const CString& code);
