// The export collection on site and payer files: which sites it takes, the region and
// the territorial body, the applicant's requisites and its messages.

#include <gtest/gtest.h>

#include "exchange/personal_account/lk_collection_common.h"
#include "exchange/personal_account/lk_export_collection.h"
#include "model/enterprise_file.h"
#include "packet_base_fixture.h"

namespace {

// Copies the fixture files into the folders inherited from the base class, whose constructor has
// already run at this point. The tests may therefore overwrite a site file without touching the
// fixtures.
class LkCollectionTest : public PacketBaseTest {
 protected:
  LkCollectionTest() {
    CopyTree(FixturePath("exchange/personal_account/data").c_str(), data_.c_str());
    CopyTree(FixturePath("exchange/personal_account/payers").c_str(), payers_.c_str());
    CopyTree(FixturePath("exchange/personal_account/sprav").c_str(), sprav_.c_str());
  }

  // The key is the INN padded with zeros to twelve characters. An empty region leaves it to the
  // collection to take the region from the site, while a given one is kept. The collection fills
  // the same structure, so each call needs a fresh one.
  static LkDeclData Data(const char* key, const char* region) {
    LkDeclData data;
    data.clear();
    data.inn_sel = key;
    data.report_year = 2023;
    data.region_oktmo = region;
    return data;
  }

  // Keeps the order of the collected objects, so a comparison checks the sequence as well as the
  // choice.
  static std::vector<CString> Numbers(const LkDeclData& data) {
    std::vector<CString> numbers;
    for (const LkDeclBlockA& onvos : data.r10_v) numbers.push_back(onvos.number);
    return numbers;
  }
};

TEST_F(LkCollectionTest, FilterAndSiteNumberChooseTheSites) {
  LkDeclData all = Data("000000000123", "00000000");
  // The site number -1 means no choice by number; compare 3 below, which picks one site, and 9,
  // which matches none.
  EXPECT_EQ(CollectLkDeclaration(all, "2", -1), 4);  // one character filters nothing
  EXPECT_EQ(all.r10_on, 4);
  // For comparison, the payer without a file further down has a period with correction 2 and gets
  // 2 in both of these fields.
  EXPECT_EQ(all.spare_w, 1);
  EXPECT_EQ(all.corr_no, 0);

  // KPP beginning with 22, or without a KPP the subject 22.
  LkDeclData filtered = Data("000000000123", "00000000");
  EXPECT_EQ(CollectLkDeclaration(filtered, "22", -1), 2);
  EXPECT_EQ(Numbers(filtered), (std::vector<CString>{"01-0122-000001-П", "01-0122-000002-П"}));

  LkDeclData one = Data("000000000123", "");
  EXPECT_EQ(CollectLkDeclaration(one, "", 3), 1);
  EXPECT_EQ(Numbers(one), std::vector<CString>{"22-0152-000003-П"});
  // The region of the site, padded, and the applicant still from the first site.
  EXPECT_EQ(one.region_oktmo, CString("22000000"));
  EXPECT_EQ(one.territory_org, CString("52"));
  EXPECT_EQ(one.branch_kpp, CString("220101001"));
  EXPECT_EQ(one.version, CString("1.0"));
  EXPECT_EQ(one.program, CString("Vorun ПЛАТЕЖИ 5.02.36"));

  LkDeclData none = Data("000000000123", "");
  EXPECT_EQ(CollectLkDeclaration(none, "", 9), 0);
  LkDeclData missing = Data("000000000999", "");
  EXPECT_EQ(CollectLkDeclaration(missing, "", -1), 0);
  // With no site found the collection returns before filling anything, so even the program name
  // stays empty.
  EXPECT_TRUE(missing.program.IsEmpty());
  EXPECT_EQ(CollectLkApplicant(missing), 0);
}

TEST_F(LkCollectionTest, TerritorialBodyByRegion) {
  // The two collections disagree for 17000000 and 24000000 only: the declaration gives 37 and the
  // applicant alone 52. The other regions give the same body in both, so a change to one mapping
  // must not be copied blindly to the other.
  const struct {
    const char* region;
    const char* declaration;
    const char* applicant;
  } cases[] = {{"33000000", "59", "59"}, {"17000000", "37", "52"}, {"24000000", "37", "52"},
               {"71000000", "72", "72"}, {"96000000", "26", "26"}, {"97000000", "16", "16"},
               {"45000000", "52", "52"}};
  for (const auto& c : cases) {
    LkDeclData declaration = Data("000000000123", c.region);
    ASSERT_GT(CollectLkDeclaration(declaration, "", 1), 0);
    EXPECT_EQ(declaration.territory_org, CString(c.declaration)) << c.region;
    // The requested region survives, although the chosen site has a region of its own.
    EXPECT_EQ(declaration.region_oktmo, CString(c.region));
    LkDeclData applicant = Data("000000000123", c.region);
    ASSERT_EQ(CollectLkApplicant(applicant), 1);
    EXPECT_EQ(applicant.territory_org, CString(c.applicant)) << c.region;
  }
}

TEST_F(LkCollectionTest, ApplicantFromTheFirstSiteAndThePayer) {
  LkDeclData data = Data("000000000123", "");
  ASSERT_GT(CollectLkDeclaration(data, "", -1), 0);
  // The two padding zeros of the twelve-character key are dropped, leaving the ten digits of an
  // organisation.
  EXPECT_EQ(data.inn, CString("0000000123"));
  EXPECT_EQ(data.full_name, CString("Общество с ограниченной ответственностью \"Лес\""));
  EXPECT_EQ(data.short_name, CString("ООО \"Лес\""));
  EXPECT_EQ(data.legal_street, CString("Лесная ул, д 1"));
  EXPECT_EQ(data.legal_post, CString("101000"));  // the site's address holds none
  EXPECT_EQ(data.legal_oktmo, CString("22603101"));
  EXPECT_EQ(data.legal_mun_text, CString("г Арзамас"));
  EXPECT_EQ(data.post_post, CString("603000"));
  EXPECT_EQ(data.kpp, CString("220101002"));
  // Follows from the two KPPs: the payer has 220101002 and its first site 220101001.
  EXPECT_EQ(data.is_separate, 1);
  EXPECT_EQ(data.ceo_position, CString("Руководитель"));
  EXPECT_TRUE(data.rep_position.IsEmpty());
  EXPECT_EQ(data.rep_surname, CString("Иванов"));
  EXPECT_EQ(data.rep_name, CString("Иван"));
  EXPECT_EQ(data.acc_patronymic, CString("Сергеевна"));
  EXPECT_EQ(data.acc_position, CString("Бухгалтер"));
  EXPECT_EQ(data.phone, CString("(3852) 00-00-01"));
  EXPECT_EQ(data.email, CString("les@example.ru"));
  EXPECT_EQ(data.register_date, CString("2002-03-15"));
  EXPECT_EQ(data.egrul_date, CString("2002-03-15"));
  // These files hold all the checked requisites, so an added check that they do not satisfy would
  // show up here.
  EXPECT_TRUE(data.msg_v.empty());

  LkDeclData applicant = Data("000000000123", "");
  ASSERT_EQ(CollectLkApplicant(applicant), 1);
  // The applicant collected alone has neither the head's position nor the accountant, which the
  // full declaration above does fill.
  EXPECT_TRUE(applicant.ceo_position.IsEmpty());
  EXPECT_TRUE(applicant.acc_surname.IsEmpty());
}

// An object without its number, or with the placeholder typed as its number, goes out
// under the placeholder, with a remark that says so.
TEST_F(LkCollectionTest, AnObjectWithoutANumberIsRemarked) {
  for (const char* code : {"", "АА-0000-000000-П"}) {
    EnterpriseFile site;
    const CString path = (data_ + "000000000123_0003.xml").c_str();
    ASSERT_TRUE(site.ReadEnterpriseXml(path, false));
    site.OBJ.KO = code;
    // The save call takes no path, so the object has to name the copied file that the collection
    // will read next.
    site.path = path;
    ASSERT_TRUE(site.SaveEnterpriseFile());
    LkDeclData data = Data("000000000123", "");
    ASSERT_EQ(CollectLkDeclaration(data, "", 3), 1);
    EXPECT_EQ(Numbers(data), std::vector<CString>{"АА-0000-000000-П"}) << code;
    // The whole list is compared: one remark ending in the site's name, and the same text whether
    // the number was empty or was the placeholder itself.
    EXPECT_EQ(data.msg_v,
              std::vector<CString>{"Не указан код объекта НВОС, выгружается код АА-0000-000000-П: Цех 3"})
        << code;
  }
}

TEST_F(LkCollectionTest, WithoutAPayerFileTheMessagesComeInOrder) {
  // Both collections share the first three messages, and only the full declaration adds the one on
  // the registration date. Comparing whole vectors fixes the order and rules out extra messages.
  // The texts end in a bare colon because no name follows.
  for (const bool full : {true, false}) {
    LkDeclData data = Data("005200000456", "");
    ASSERT_GT(full ? CollectLkDeclaration(data, "", -1) : CollectLkApplicant(data), 0);
    std::vector<CString> expected = {
        "Заполните данные ОГРН(ИП) в сведениях о предприятии: ",
        "КПП предприятия не указан, или не корректен: ",
        "Заполните данные \"Телефон\" в Общих сведениях площадки или Сведениях о предприятии: "};
    if (full) {
      expected.push_back("Не указана Дата регистрации предприятия!: ");
      EXPECT_EQ(data.spare_w, 2);  // the site's period is correction 2
      EXPECT_EQ(data.corr_no, 2);
    }
    EXPECT_EQ(data.msg_v, expected);
    EXPECT_EQ(data.email, g_LkPlaceholderEmail);
    // Eight characters, so it is reported as incorrect, but the value is still passed on
    // unchanged.
    EXPECT_EQ(data.kpp, CString("52430100"));
    // No date from time 0: both are written as null.
    EXPECT_TRUE(data.register_date.IsEmpty());
    EXPECT_TRUE(data.egrul_date.IsEmpty());
  }
}

// The stored names become the three parts the service takes, or none at all.
TEST(LkApplicantTest, NamesSplitIntoSurnameAndInitials) {
  // Initials may stand before or after the surname, with or without a space between them, and
  // surplus spaces are skipped. Anything that does not divide clearly empties all three parts: a
  // lone surname, three initials, an abbreviated name joined to a patronymic, or four words. A
  // half-filled name is never expected.
  const struct {
    const char* stored;
    const char* surname;
    const char* name;
    const char* patronymic;
  } cases[] = {{"Петрова П.П.", "Петрова", "П.", "П."},
               {"Петрова П. П.", "Петрова", "П.", "П."},
               {"П.П. Петрова", "Петрова", "П.", "П."},
               {"Петрова Полина Петровна", "Петрова", "Полина", "Петровна"},
               {"  Петрова  Полина ", "Петрова", "Полина", ""},
               {"Петрова", "", "", ""},
               {"П.П.П. Петрова", "", "", ""},
               {"Петрова Пол.Петровна", "", "", ""},
               {"Петрова Полина Петровна Вторая", "", "", ""}};
  for (const auto& c : cases) {
    EnterpriseData site;
    site.INN = "005200000777";
    // Both people get the same stored text, so one table checks that the accountant and the
    // representative are split by the same rules.
    site.YB = c.stored;
    site.YR = c.stored;
    LkDeclData data;
    FillLkApplicant(data, site, C_org(), true);
    EXPECT_EQ(data.acc_surname, CString(c.surname)) << c.stored;
    EXPECT_EQ(data.acc_name, CString(c.name)) << c.stored;
    EXPECT_EQ(data.acc_patronymic, CString(c.patronymic)) << c.stored;
    EXPECT_EQ(data.rep_surname, CString(c.surname)) << c.stored;
    EXPECT_EQ(data.rep_name, CString(c.name)) << c.stored;
    EXPECT_EQ(data.rep_patronymic, CString(c.patronymic)) << c.stored;
  }
}

TEST(LkApplicantTest, SeparateSubdivision) {
  // A site is separate only if both KPPs are present and differ. Equal KPPs still fill the branch
  // KPP, but a missing one on either side leaves it empty, even where the site has its own.
  const struct {
    const char* payerKpp;
    const char* siteK;
    int separate;
    const char* branchKpp;
  } cases[] = {{"524301001", "524302002", 1, "524302002"},
               {"524301001", "524301001", 0, "524301001"},
               {"524301001", "", 0, ""},
               {"", "524302002", 0, ""}};
  for (const auto& c : cases) {
    EnterpriseData site;
    // A name is given so that an empty branch name can only come from the KPP rule.
    site.YN = "ООО \"Лес\"";
    site.INN = "005200000777";
    site.K = c.siteK;
    C_org payer;
    payer.KPP = c.payerKpp;
    LkDeclData data;
    FillLkApplicant(data, site, payer, true);
    EXPECT_EQ(data.is_separate, c.separate) << c.payerKpp << " " << c.siteK;
    EXPECT_EQ(data.branch_kpp, CString(c.branchKpp));
    // The comparison yields true for an empty expected KPP: branch name and branch KPP are filled
    // together or not at all.
    EXPECT_EQ(data.branch_name.IsEmpty(), *c.branchKpp == 0);
  }
  // An entrepreneur's INN stays whole and needs no KPP.
  EnterpriseData site;
  site.INN = "526000000001";
  LkDeclData data;
  FillLkApplicant(data, site, C_org(), true);
  EXPECT_EQ(data.inn, CString("526000000001"));
  // One fewer than the four messages of the full declaration without a payer file, as the KPP is
  // not asked for here.
  EXPECT_EQ(data.msg_v.size(), 3u);
}

}  // namespace

namespace {

TEST(LkApplicantTest, PlaceholderEmailIsASetting) {
  TempDir program;
  // The folder is a global shared with other tests. Only non-fatal checks follow, so the restoring
  // line at the end is reached even when one of them fails.
  const CString saved = g_ProgramFolder;
  g_ProgramFolder = program.path().c_str();
  // The folder holds no settings file yet, so the built-in address applies.
  EXPECT_EQ(LkPlaceholderEmail(), g_LkPlaceholderEmail);
  WriteBytes(program.file("vorun.ini"), "[EXPORT]\r\nlk_email=eco@example.org\r\n");
  LkDeclData data;
  // Site and payer are empty, so the placeholder is used. The file was written after the first
  // lookup, which shows that the setting is read anew and not remembered.
  FillLkApplicant(data, EnterpriseData(), C_org(), false);
  EXPECT_EQ(data.email, CString("eco@example.org"));
  g_ProgramFolder = saved;
}

}  // namespace
