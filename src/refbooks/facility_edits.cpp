/*
 * Changes a subject's landfill and receiver lists in memory and has OKTMO_SPR write them to the
 * subject's files. A change follows one path: copy the lists, alter the subject, save, and on a
 * failed save put the copy back. The copy therefore has to be taken before the lists are touched.
 * The search texts join their fields with "#", so that the end of one field does not run into the
 * start of the next.
 */
#include "refbooks/facility_edits.h"

#include <algorithm>

uint16_t NextPolyhonNumber(const _SUBJ& subject) {
  int largest = subject.polyhon_last;
  // With polyhon_last 7 and landfills numbered 3 and 9 the largest is 9 and the result 10.
  for (const _WSO_REC& landfill : subject.polyhon_v) largest = std::max<int>(largest, landfill.i);
  return static_cast<uint16_t>(largest + 1);
}

CString PolyhonSearchText(const _WSO_REC& landfill, const _OKTMO_REC& municipality) {
  CString text;
  text.Format("%s#%s#%s#%s#%s#%s#%s", municipality.M.GetString(), municipality.M1.GetString(),
              municipality.O.GetString(), municipality.raion_N.GetString(), municipality.N.GetString(),
              landfill.n.GetString(), landfill.a.GetString());
  for (const _WSO_PLACE& doc : landfill.goro_v) {
    CString digits = doc.GN;
    digits.Replace("З", "3");
    text += "#" + doc.GN + "#" + digits;
  }
  return PolyhonSearchKey(text);
}

CString PolyhonSearchKey(const CString& text) {
  CString key = text;
  key.Remove('-');
  key.MakeLower();
  return key;
}

std::vector<int> RemovePolyhonsNotListed(_SUBJ& subject, const std::vector<CString>& listed) {
  std::vector<int> removed;
  std::vector<_WSO_REC>& landfills = subject.polyhon_v;
  CString number;
  // Walking from the end keeps the positions still to be visited valid after an erase.
  for (size_t k = landfills.size(); k-- > 0;) {
    number.Format("%d", landfills[k].i);
    if (std::find(listed.begin(), listed.end(), number) != listed.end()) continue;
    // Two unlisted landfills that share number 5 are both erased, but 5 is reported once.
    if (std::find(removed.begin(), removed.end(), landfills[k].i) == removed.end()) removed.push_back(landfills[k].i);
    landfills.erase(landfills.begin() + static_cast<std::ptrdiff_t>(k));
  }
  return removed;
}

CString TorgFilterText(const _WSO_REC& receiver) {
  CString text;
  text.Format("%s#%s#%s#%s", receiver.inn.GetString(), receiver.M.GetString(), receiver.n.GetString(),
              receiver.a.GetString());
  text.MakeLower();
  return text;
}

FacilityLists KeepFacilities(const _SUBJ& subject) { return {subject.torg_v, subject.polyhon_v}; }

void SaveSubjectFacilities(_SUBJ& subject, const FacilityLists& before) {
  // The two files succeed or fail apart: receivers that were put back do not stop the landfills
  // from being saved.
  if (!OKTMO_SPR.SaveTorg(subject)) subject.torg_v = before.torg;
  SaveSubjectLandfills(subject, before.polyhon);
}

uint16_t AddSubjectLandfill(_SUBJ& subject, const _WSO_REC& landfill) {
  const FacilityLists before = KeepFacilities(subject);
  subject.polyhon_v.push_back(landfill);
  std::vector<int> issued;
  if (!OKTMO_SPR.SavePolyhon(subject, &issued)) {
    subject.polyhon_v = before.polyhon;
    return 0;
  }
  // The new landfill was appended last, so the last number issued is taken as its own.
  if (!issued.empty()) return static_cast<uint16_t>(issued.back());
  // A file written whole keeps the landfill's own number; one refused is not in the list.
  return subject.FindPolyhonIndex(landfill.i) >= 0 ? landfill.i : 0;
}

void SaveSubjectLandfills(_SUBJ& subject, const std::vector<_WSO_REC>& before) {
  if (!OKTMO_SPR.SavePolyhon(subject)) subject.polyhon_v = before;
}
