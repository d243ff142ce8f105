/*
 * Appends example entries to the global reference books and never removes them, so a caller that
 * needs the earlier contents has to save and restore them.
 */
#include "workspace/screen_examples.h"

#include "refbooks/coef_ref.h"

namespace screen_examples {

_OKTMO_REC Place(const char* m, const char* o, const char* n, int32_t head) {
  _OKTMO_REC place;
  place.M = m;
  place.O = o;
  place.N = n;
  place.P = "1";
  place.B = head;
  return place;
}

void AddSubject(const _RAION& district) {
  _SUBJ subject;
  subject.S = 52;
  subject.P = 22;
  subject.N = "Нижегородская область";
  subject.raion_v.push_back(district);
  OKTMO_SPR.push_back(subject);
}

// Existing codes are not checked, so a second call would add both entries twice.
void AddRegionAndBasin() {
  EcRegCoef region;
  region.ind = 4;
  region.name = "Волго-Вятский";
  ec_reg_v.push_back(region);
  BasinCoef basin;
  basin.ind = 7;
  basin.name_m = "Каспийское море";
  basin.name_r = "Волга";
  basin.name_o = "Нижегородская область";
  koef_v.push_back(basin);
}

}  // namespace screen_examples
