#pragma once
// Legal forms of organisations, written out ("Общество с ограниченной ответственностью")
// and abbreviated ("ООО"), and the turning of one into the other inside a name.

#include <cstdint>
#include <vector>

#include "platform/text/cstring.h"

// One element E of section FORMSOB of the contract-type reference.
struct LegalFormEntry {
  int32_t i = 0;
  CString ni;  // written out
  CString nr;  // abbreviation
};

// The legal forms of the contract-type reference in file order. Its loader fills the
// list; the operations below only read it.
extern std::vector<LegalFormEntry> g_LegalForms;

// Installs the loader of the contract-type reference, which the operations below call
// first (it reads its file only once per run). The contracts subsystem installs it at
// start-up; without one the list is used as it is.
void SetContractTypesLoader(void (*loader)());

// The name with the first matching written-out form (as stored, or in upper case)
// replaced everywhere by its abbreviation.
CString FormSob_ToShort(const CString& name);
// The same in place: a name with nothing to shorten is left as it is, not copied.
void ShortenLegalForm(CString& name);
// The name with the first matching abbreviation replaced everywhere by the written-out form.
CString FormSob_ToFull(const CString& name);
