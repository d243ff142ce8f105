#pragma once
// What the landfill and receiver pages do to a subject's facility lists, apart from the
// windows: the texts their searches look in, the number of a new landfill, and the save
// of both facility files of a subject after a change.

#include <cstdint>
#include <vector>

#include "platform/text/cstring.h"
#include "refbooks/oktmo_spr.h"

// One more than the largest landfill number of the subject or that its file keeps as
// issued; 1 when it has none. Only a guess for the card: the file gives the number.
uint16_t NextPolyhonNumber(const _SUBJ& subject);

// The lower-case text a landfill search looks in: the municipality's codes and names,
// the landfill's name and address and the register numbers of its documents, each also
// with the Cyrillic "З" written as the digit "3". Hyphens are left out, as they are
// from the search text.
CString PolyhonSearchText(const _WSO_REC& landfill, const _OKTMO_REC& municipality);
// The search text with its hyphens left out, in lower case.
CString PolyhonSearchKey(const CString& text);

// Removes, from the last to the first, every landfill whose number ("%d") the list does
// not hold; returns the numbers removed, each once, in that order.
std::vector<int> RemovePolyhonsNotListed(_SUBJ& subject, const std::vector<CString>& listed);

// The lower-case text the receivers filter looks in: INN, OKTMO code, name and address.
CString TorgFilterText(const _WSO_REC& receiver);

// A subject's two facility lists as they were before a change.
struct FacilityLists {
  std::vector<_WSO_REC> torg, polyhon;
};
FacilityLists KeepFacilities(const _SUBJ& subject);

// Writes the subject's receivers and then its landfills. Each writer shows its own
// message when it fails, so the user learns which file was not written; a list whose
// file was not written is put back as it was before the change, so that the page shows
// what the files hold.
void SaveSubjectFacilities(_SUBJ& subject, const FacilityLists& before);
// Adds the landfill to the subject's file, which gives it its number; the number, or 0
// when it was not written (the list then is as before, or as the file holds it when the
// file had no number left for it).
uint16_t AddSubjectLandfill(_SUBJ& subject, const _WSO_REC& landfill);
// The same for the landfills alone.
void SaveSubjectLandfills(_SUBJ& subject, const std::vector<_WSO_REC>& before);
