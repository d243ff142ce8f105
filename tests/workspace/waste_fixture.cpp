/*
 * Fills and empties the global reference books FKKO_SPR and OKTMO_SPR. Each setup starts from an
 * empty book, so repeated calls don't pile up duplicates, and ClearWasteBooks must follow so the
 * entries don't reach later tests.
 */
#include "waste_fixture.h"

void SetUpWasteCatalogue() {
  FKKO_SPR = FkkoCatalog();
  _FKKO_REC office;
  office.F4 = "73310001724";
  office.N = "мусор от офисных помещений";
  office.O = 4;
  _FKKO_OF old;
  // This old code has to equal the one in fkko2002_v below, since the text is what ties the two
  // catalogues together.
  old.F = "9120040001004";
  old.L = 2;
  office.of_v.push_back(old);
  FKKO_SPR.fkko2017_v.push_back(office);
  _FKKO_REC clothes;
  clothes.F4 = "40211001624";
  clothes.N = "спецодежда";
  clothes.O = 4;
  FKKO_SPR.fkko2017_v.push_back(clothes);
  _FKKO_REC oldEntry;
  oldEntry.F = "9120040001004";
  oldEntry.N = "Мусор от бытовых помещений";
  FKKO_SPR.fkko2002_v.push_back(oldEntry);
}

void SetUpSubject52(bool with339) {
  OKTMO_SPR.clear();
  _SUBJ subject;
  subject.S = 52;
  subject.P = 22;
  subject.N = "Нижегородская область";
  const struct {
    uint16_t i;
    int32_t coef;
    const char* name;
  } landfills[] = {{23, 0, "Полигон Верхозёрск"}, {339, 1, "Полигон Ровнодольск"}};
  for (const auto& l : landfills) {
    if (l.i == 339 && !with339) continue;
    _WSO_REC landfill;
    landfill.i = l.i;
    landfill.subj = 52;
    landfill.use = 1;
    // Landfill 339 gets the same territory code that WastePagesTest::SetUp gives its object;
    // landfill 23 lies in another.
    landfill.M = l.i == 339 ? "22701000001" : "22702000001";
    landfill.n = l.name;
    landfill.razm_spec = 1;
    landfill.use_03coef = l.coef;
    subject.polyhon_v.push_back(landfill);
  }
  subject.polyhon_file = subject.torg_file = BookFileState::Read;
  OKTMO_SPR.push_back(subject);
}

void ClearWasteBooks() {
  FKKO_SPR = FkkoCatalog();
  OKTMO_SPR.clear();
}
