#include "common/legal_forms.h"

std::vector<LegalFormEntry> g_LegalForms;

namespace {

void (*g_contractTypesLoader)() = nullptr;

void LoadContractTypes() {
  if (g_contractTypesLoader) g_contractTypesLoader();
}

// Replaces every occurrence of from by to; false when from does not occur.
bool ReplaceAll(CString& text, const CString& from, const CString& to) {
  if (from.IsEmpty() || text.Find(from) < 0) return false;
  text.Replace(from, to);
  return true;
}

}  // namespace

void SetContractTypesLoader(void (*loader)()) { g_contractTypesLoader = loader; }

CString FormSob_ToShort(const CString& name) {
  CString text = name;
  ShortenLegalForm(text);
  return text;
}

void ShortenLegalForm(CString& name) {
  LoadContractTypes();
  for (const LegalFormEntry& e : g_LegalForms) {
    if (ReplaceAll(name, e.ni, e.nr)) return;
    if (ReplaceAll(name, CString(e.ni).MakeUpper(), e.nr)) return;
  }
}

CString FormSob_ToFull(const CString& name) {
  LoadContractTypes();
  CString text = name;
  for (const LegalFormEntry& e : g_LegalForms)
    if (ReplaceAll(text, e.nr, e.ni)) return text;
  return text;
}
