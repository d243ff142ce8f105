#include "refbooks/facility_edits.h"

#include <algorithm>

uint16_t NextPolyhonNumber(const _SUBJ& subject) {
  int largest = 0;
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

CString TorgFilterText(const _WSO_REC& receiver) {
  CString text;
  text.Format("%s#%s#%s#%s", receiver.inn.GetString(), receiver.M.GetString(), receiver.n.GetString(),
              receiver.a.GetString());
  text.MakeLower();
  return text;
}

void SaveSubjectFacilities(_SUBJ& subject) {
  OKTMO_SPR.SaveTorg(subject);
  OKTMO_SPR.SavePolyhon(subject);
}
