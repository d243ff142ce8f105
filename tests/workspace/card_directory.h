#pragma once
// The municipality directory the card tests run over: subject 52 with one district,
// its settlement (which had another code before) and, when asked, a village.

#include "oktmo_rows.h"
#include "refbooks/oktmo_spr.h"

inline void SetUpCardDirectory(bool withVillage) {
  OKTMO_SPR.clear();
  _SUBJ subject;
  subject.S = 52;
  subject.P = 22;
  subject.N = "Нижегородская область";
  _RAION district;
  district.N = "Район";
  district.M = "22702";
  district.oktmo_v.push_back(Municipality("22702000001", "22402000001", "Посёлок", "2", 1, "22702000091"));
  if (withVillage) district.oktmo_v.push_back(Municipality("22702000002", "22402000002", "Деревня", "2", 0));
  subject.raion_v = {district};
  OKTMO_SPR.push_back(subject);
}
