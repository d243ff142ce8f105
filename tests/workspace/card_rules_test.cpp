// The general-information page's rules without a window.

#include <gtest/gtest.h>

#include "card_directory.h"
#include "common/global_state.h"
#include "refbooks/oktmo_spr.h"
#include "test_support.h"
#include "workspace/card_rules.h"

namespace {

// Checks the rules behind the general-information page as plain function calls: suspect texts, the
// registration badge, the regional office, Alt-key texts, municipality lookup, state registration,
// inventory seeding and settings. Most tests hand a rule a local site or settings value, then
// compare what comes back or what was written into it. The municipality tests share the global
// OKTMO_SPR, which their fixture fills before each test and clears after it. The settings test
// reads a file written to a temporary folder.
TEST(CardRulesTest, SuspectTextsAndKpp) {
  const struct {
    const char* text;
    bool suspect;
  } cases[] = {
      {"ОООО", true},                 // needs no tidying, yet shorter than 5
      {"ООО Пример", false},          // five and more, nothing to tidy
      {"ООО  \"Пример\"", true},      // a double blank would be tidied
      {"ул. Ленина ,1", true},        // a blank before a comma
      {"", true},
  };
  for (const auto& c : cases) EXPECT_EQ(IsSuspectText(c.text), c.suspect) << c.text;
  EXPECT_EQ(TextColours("ОООО").background, kSuspectColours.background);
  EXPECT_EQ(KppColours("52500100").background, kSuspectColours.background);
  EXPECT_EQ(KppColours("525001001").background, kSoundColours.background);
}

TEST(CardRulesTest, RegistrationBadge) {
  // Zero is a number and gets a badge, while a negative value gives an empty text. Padding goes up
  // to four digits and does not cut a longer number.
  EXPECT_EQ(RegistrationBadge(0), "0000");
  EXPECT_EQ(RegistrationBadge(42), "0042");
  EXPECT_EQ(RegistrationBadge(12345), "12345");
  EXPECT_EQ(RegistrationBadge(-1), "");
  EXPECT_EQ(RegistrationBadge(-2), "");
}

TEST(CardRulesTest, RegionalOfficeOnlyForTheTableSubjects) {
  CardSettings settings = DefaultCardSettings();
  settings.offices[0] = {52, "Управление А"};
  settings.offices[1] = {33, "Управление Б"};
  EnterpriseData site;
  site.RN = "набрано";
  // 77 is in neither entry set above, so the call returns false and the typed RN survives. 33
  // matches the second entry, and its name overwrites the typed text.
  site.S = 77;
  EXPECT_FALSE(ApplyRegionalOffice(site, settings));
  EXPECT_EQ(site.RN, "набрано");
  site.S = 33;
  EXPECT_TRUE(ApplyRegionalOffice(site, settings));
  EXPECT_EQ(site.RN, "Управление Б");
}

TEST(CardRulesTest, AltKeyTexts) {
  CardSettings settings;
  settings.addressPrefix = "603000, г. Город, ";
  EXPECT_EQ(AltKeyText(CardBox::ObjectName, 'B', "Петров", settings), "ИП Петров");
  EXPECT_EQ(AltKeyText(CardBox::LegalName, 'J', "Пример", settings), "ООО Пример");
  EXPECT_EQ(AltKeyText(CardBox::ObjectAddress, 'F', "ул. Мира, 1", settings), "603000, г. Город, ул. Мира, 1");
  // A key that does not belong to the box gives an empty text: here the address key on a name,
  // then the name key on an address.
  EXPECT_EQ(AltKeyText(CardBox::LegalName, 'F', "Пример", settings), "");
  EXPECT_EQ(AltKeyText(CardBox::LegalAddress, 'B', "ул. Мира", settings), "");
}

class CardMunicipalityTest : public testing::Test {
 protected:
  void SetUp() override {
    SetUpCardDirectory(false);
  }
  void TearDown() override { OKTMO_SPR.clear(); }
};

TEST_F(CardMunicipalityTest, FoundAndSubjectCodes) {
  EnterpriseData site;
  site.M = "22702000001";
  CardMunicipality found = ResolveMunicipality(site);
  EXPECT_EQ(found.message, "");
  EXPECT_EQ(found.rec.N, "Посёлок");
  EXPECT_EQ(found.rec.head_M, "22702000001");

  // An older code of the municipality is replaced by its current one.
  site.M = "22702000091";
  // The lookup corrects the site it is given, so a caller that just wants to show the municipality
  // may still change M. _stat 4 goes with this case.
  found = ResolveMunicipality(site);
  EXPECT_EQ(found.rec._stat, 4);
  EXPECT_EQ(site.M, "22702000001");

  for (const char* code : {"22000000000", "99999000000"}) {
    site.M = code;
    EXPECT_EQ(ResolveMunicipality(site).message, kSubjectCode) << code;
  }
}

TEST_F(CardMunicipalityTest, EmptyCodesThatCannotBeDerived) {
  EnterpriseData site;
  // M stays empty and no directory row has this O, so no current code can be found from it. The
  // returned record is not blank: it has a placeholder name and keeps the O.
  site.O = "11111111111";
  const CardMunicipality found = ResolveMunicipality(site);
  EXPECT_EQ(found.message, kBadCodes);
  EXPECT_EQ(found.rec.N, "ОКТМО НЕ СОПОСТАВЛЕНО!");
  EXPECT_EQ(found.rec.O, "11111111111");
}

TEST(CardRulesTest, StateRegistrationAndSeeds) {
  EnterpriseData site;
  SetStateRegistration(site, true);
  EXPECT_TRUE(HasStateRegistration(site));
  // Switching registration off also resets its details, so the DP and KT filled here would not
  // come back with a later switch on.
  site.NP = "АБ 1";
  site.DP = CTime(2020, 1, 1, 0, 0, 0);
  site.KT = 2;
  SetStateRegistration(site, false);
  EXPECT_FALSE(HasStateRegistration(site));
  EXPECT_EQ(site.DP, CTime(0));
  EXPECT_EQ(site.KT, 0);

  std::vector<AirInventoryYear> air;
  SeedAirInventory(air, 2026);
  ASSERT_EQ(air.size(), 1u);
  EXPECT_EQ(air[0].Y, 2026);
  // at() throws on an empty level, so an unfinished tree fails the test instead of being read out
  // of range.
  const AirInvVid& process = air[0].CEH_v.at(0).UCH_v.at(0).VBR_v.at(0).VID_v.at(0);
  EXPECT_EQ(process.N, "процесс");
  EXPECT_EQ(process.kind, 4);
  EXPECT_EQ(process.I, 1);
  SeedAirInventory(air, 2027);  // a filled inventory is left alone
  EXPECT_EQ(air.size(), 1u);

  std::vector<WasteInventoryYear> waste;
  SeedWasteInventory(waste, 2026);
  ASSERT_EQ(waste.at(0).IST_v.size(), 1u);
  EXPECT_EQ(waste[0].IST_v[0].N, "Источник образования отходов");
}

}  // namespace

namespace {

TEST(CardRulesTest, SettingsFromTheIniFile) {
  TempDir program;
  EXPECT_EQ(LoadCardSettings(program.path().c_str()).offices[0].subject, 52);  // built in without the file
  WriteBytes(program.file("vorun.ini"),
             "[CARD]\r\nsubject1=77\r\noffice1=Управление Москвы\r\naddress_prefix=101000, г. Москва,\r\n");
  const CardSettings settings = LoadCardSettings(program.path().c_str());
  EXPECT_EQ(settings.offices[0].subject, 77);
  EXPECT_EQ(settings.offices[0].name, "Управление Москвы");
  // The file names just the first subject, so the second entry keeps its built-in 33: the file is
  // laid over the defaults and does not replace them.
  EXPECT_EQ(settings.offices[1].subject, 33);
  // The line in the file ends at the comma, yet the loaded prefix ends with a blank, so an address
  // can be joined to it directly.
  EXPECT_EQ(settings.addressPrefix, "101000, г. Москва, ");
}

}  // namespace
