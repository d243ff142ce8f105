#include "refbooks/pages/facility_screen_data.h"

#include "refbooks/coef_ref.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/waste_catalog.h"

namespace facility_screen_data {

_OKTMO_REC Municipality(const char* name, const char* oktmo, const char* okato) {
  _OKTMO_REC rec;
  rec.N = name;
  rec.M = oktmo;
  rec.O = okato;
  return rec;
}

_WSO_REC Landfill(uint16_t number, const char* name, const char* oktmo, const char* groro, int32_t specialised) {
  _WSO_REC rec;
  rec.use = 1;
  rec.subj = 52;
  rec.i = number;
  rec.n = name;
  rec.M = oktmo;
  rec.razm_spec = specialised;  // a specialised placement site
  _WSO_PLACE doc;
  doc.GN = groro;
  doc.PN = "479";
  doc.PT = CTime(2014, 8, 1, 0, 0, 0);
  rec.goro_v.push_back(doc);
  return rec;
}

_WSO_REC Receiver(int32_t use, const char* inn, const char* oktmo, const char* name) {
  _WSO_REC rec;
  rec.use = use;
  rec.subj = 52;
  rec.inn = inn;
  rec.M = oktmo;
  rec.n = name;
  return rec;
}

_FKKO_REC Waste(const char* code, const char* name) {
  _FKKO_REC waste;
  waste.F4 = code;
  waste.N = name;
  waste.kl = "4 класс";
  return waste;
}

}  // namespace facility_screen_data

void FillFacilityScreenData() {
  using namespace facility_screen_data;
  _KOEF_DEFAULT.d_okato_reg = 52;
  if (FKKO_SPR.fkko2017_v.empty()) {
    FKKO_SPR.fkko2017_v.push_back(
        Waste("73310001724", "мусор от офисных и бытовых помещений организаций несортированный"));
    FKKO_SPR.fkko2017_v.push_back(Waste("47110101521", "лампы ртутные, ртутно-кварцевые, люминесцентные"));
  }
  if (OKTMO_SPR.GetSubject(52)) return;
  _SUBJ subject;
  subject.N = "Нижегородская область";
  subject.S = 52;
  subject.P = 22;
  _RAION raion;
  raion.N = "Арзамасский район";
  raion.M = "22603";
  raion.O = "22203";
  raion.oktmo_v = {Municipality("г Арзамас", "22603101001", "22203501000"),
                   Municipality("с Выездное", "22603000111", "22203804001"),
                   Municipality("с Кирилловка", "22603000121", "22203807000")};
  subject.raion_v.push_back(raion);
  subject.polyhon_v = {Landfill(323, "Полигон ТБО г. Арзамас", "22603101001", "52-00001-З-00479-010814", 1),
                       Landfill(44, "Полигон ТБО с. Выездное", "22603000111", "52-00003-Х-00200-020216", 0),
                       Landfill(55, "Площадка временного хранения", "22603000121", "52-00004-З-00300-030317", 1)};
  subject.torg_v = {Receiver(1, "005243000001", "22603101001", "ООО Чистый город"),
                    Receiver(0, "005243000002", "22603000111", "МУП Благоустройство"),
                    Receiver(1, "005243000003", "22603000121", "ООО ЭкоСервис")};
  subject.polyhon_file = subject.torg_file = BookFileState::Read;
  OKTMO_SPR.push_back(subject);
}
