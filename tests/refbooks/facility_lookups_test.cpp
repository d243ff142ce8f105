// Lookups of landfills and receiving organisations of the directory, and the choice
// of the landfill that serves a municipality.

#include "refbooks/oktmo_spr.h"

#include "regional_fixture.h"

namespace {

using FacilityLookupsTest = RegionalTest;

TEST_F(FacilityLookupsTest, LandfillByNumber) {
  int16_t number = 26;
  const _WSO_REC renumbered = OKTMO_SPR.FindPolyhon(52, number);
  EXPECT_EQ(number, 323);
  EXPECT_EQ(renumbered.i, 323);
  EXPECT_EQ(renumbered.found, 2);

  number = 26;
  EXPECT_EQ(OKTMO_SPR.FindPolyhon(33, number).found, 0);
  EXPECT_EQ(number, 26);

  number = 44;  // two landfills share it: the later one
  EXPECT_EQ(OKTMO_SPR.FindPolyhon(52, number).n, "Полигон Богородск");
  const _SUBJ& s = *OKTMO_SPR.GetSubject(52);
  EXPECT_EQ(s.FindPolyhonByNo(44).n, "Полигон Богородск");
  EXPECT_EQ(s.FindPolyhonIndex(44), 1);
  EXPECT_EQ(s.FindPolyhonIndex(45), -1);
  EXPECT_EQ(s.FindPolyhonByNo(45).subj, -1);

  number = -1;
  EXPECT_EQ(OKTMO_SPR.FindPolyhon(52, number).found, 0);
  number = 323;
  const _WSO_REC unknown = OKTMO_SPR.FindPolyhon(98, number);
  EXPECT_EQ(unknown.found, 0);
  EXPECT_EQ(unknown.subj, -1);
}

TEST_F(FacilityLookupsTest, ReceiverByInnAndPlace) {
  struct Case {
    int16_t S;
    const char* inn;
    const char* code;
    int index;
  } const cases[] = {
      {52, "1234567890", "22603101001", 0},  // stored as ten digits, before the padded row
      {52, "1234567890", "22607000000", 2},  // same INN, another district
      {52, "001234567890", "22603", 0},
      {52, "5200000001", "2260", 3},        // a short code matches a code equal to it
      {52, "5200000001", "22603101001", -1},
      {52, "1234567890", "", -1},
      {98, "1234567890", "22603101001", -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OKTMO_SPR.FindTorgIndex(c.S, c.inn, c.code), c.index) << c.inn << " " << c.code;

  const _WSO_REC found = OKTMO_SPR.FindTorg(52, "1234567890", "22607101001");
  EXPECT_EQ(found.n, "ООО Богородск");
  EXPECT_EQ(found.found, 2);
  EXPECT_EQ(OKTMO_SPR.FindTorg(52, "", "22607101001").found, 0);
  EXPECT_EQ(OKTMO_SPR.FindTorg(0, "1234567890", "22607101001").found, 0);
}

struct Choice {
  bool ok = false;
  uint16_t number = 99, subject = 99, razm = 99;
  double coef = -1.0;
};

Choice ByGroro(const char* code, const char* number) {
  Choice c;
  c.ok = OKTMO_SPR.FindPolyhonByGroro(code, number, c.number, c.subject, c.razm, c.coef);
  return c;
}

Choice ByParams(const char* code, const char* id, const char* groro) {
  Choice c;
  c.ok = OKTMO_SPR.FindPolyhonParams(code, id, groro, c.number, c.subject, c.razm, c.coef);
  return c;
}

TEST_F(FacilityLookupsTest, LandfillByRegisterNumber) {
  OKTMO_SPR._loadSubjRf();
  // A document's number, written with or without blanks and dashes, in any case.
  Choice c = ByGroro("22607101001", "52 00004 з 00300 030317");
  EXPECT_TRUE(c.ok);
  EXPECT_EQ(c.number, 55);
  EXPECT_EQ(c.subject, 52);
  EXPECT_EQ(c.razm, 0);
  EXPECT_EQ(c.coef, 1.0);
  // The landfill's own register number.
  c = ByGroro("22607101001", "52-00003-х-00200-020216");
  EXPECT_EQ(c.number, 44);
  EXPECT_EQ(c.coef, 0.3);
  // A short number: the municipality's group, specialised landfills first.
  c = ByGroro("22603000111", "52");
  EXPECT_TRUE(c.ok);
  EXPECT_EQ(c.number, 323);
  EXPECT_EQ(c.razm, 1);
  c = ByGroro("22607000999", "");
  EXPECT_EQ(c.number, 44);
  // No landfill in the group; the subject is still reported.
  c = ByGroro("22642101001", "");
  EXPECT_FALSE(c.ok);
  EXPECT_EQ(c.subject, 52);
  EXPECT_EQ(c.number, 0);
  EXPECT_EQ(c.coef, -1.0);
  EXPECT_FALSE(ByGroro("", "52").ok);
  EXPECT_EQ(ByGroro("99607101001", "52").subject, 0);
}

TEST_F(FacilityLookupsTest, LandfillByIdentifiersAndPlace) {
  OKTMO_SPR._loadSubjRf();
  struct Case {
    const char* code;
    const char* id;
    const char* groro;
    bool ok;
    uint16_t number;
  } const cases[] = {
      {"22607101001", "WSO-323", "", true, 323},                 // ID_WSO, any case
      {"22607101001", "none", "52-00003-Х-00200-020216", true, 44},  // falls to GRORO
      // A landfill with a register number in the code's area before one without.
      {"22207501000", "none", "none", true, 44},
      {"22437501000", "", "", true, 55},  // only the OKATO area
      {"22637101001", "", "", true, 55},  // only the OKTMO area
      {"22642101001", "", "", false, 0},
      // A code the directory does not know, though an object carries the identifier.
      {"22888000000", "wso-323", "", false, 0},
  };
  for (const Case& c : cases) {
    const Choice r = ByParams(c.code, c.id, c.groro);
    EXPECT_EQ(r.ok, c.ok) << c.code;
    EXPECT_EQ(r.number, c.number) << c.code;
    EXPECT_EQ(r.subject, 52) << c.code;
  }
}

}  // namespace
