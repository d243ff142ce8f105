// Lookups of subjects, districts and municipalities by OKTMO and OKATO code.

#include "refbooks/oktmo_spr.h"

#include <thread>
#include <vector>

#include "refbooks/municipality_lookups.h"
#include "regional_fixture.h"

namespace {

using MunicipalityLookupTest = RegionalTest;

TEST_F(MunicipalityLookupTest, SubjectsByCodeAndPrefix) {
  EXPECT_EQ(OKTMO_SPR.GetSubjectByPrefix(22), nullptr);  // the list is not read yet
  EXPECT_EQ(OKTMO_SPR.SubjCodeFromCode("22607101001"), 52);
  EXPECT_EQ(OKTMO_SPR.SubjCodeFromCode("2"), 0);
  EXPECT_EQ(OKTMO_SPR.SubjCodeFromCode("00123"), 0);
  EXPECT_EQ(OKTMO_SPR.SubjCodeFromCode("99123"), 0);
  EXPECT_EQ(OKTMO_SPR.FindSubjectIndex(33), 1);
  EXPECT_EQ(OKTMO_SPR.FindSubjectIndex(1), -1);
  EXPECT_EQ(OKTMO_SPR.GetSubjectName(33), "Владимирская область");
  EXPECT_EQ(OKTMO_SPR.GetSubjectPrefix(33), 17);
  EXPECT_EQ(OKTMO_SPR.GetSubjectPrefix(1), 0);
  const _SUBJ* s = OKTMO_SPR.GetSubjectByPrefix(22);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->S, 52);
  EXPECT_FALSE(s->raion_v.empty());
}

TEST_F(MunicipalityLookupTest, FindMunicipality) {
  struct Case {
    const char* code;
    const char* name;   // "" when nothing matched
    uint16_t kind;
    const char* raion;  // "" when no district was found
  } const cases[] = {
      {"22607101001", "г Богородск", 2, "Богородский район"},
      {"22607101", "г Богородск", 2, "Богородский район"},  // eight digits: "000" added
      // M1 of a later settlement wins over M3 of an earlier one.
      {"22607444001", "п Буревестник", 4, "Богородский район"},
      {"22607555001", "х Хутор", 4, "Богородский район"},
      // Equal to no code: the first settlement with the same eight characters.
      {"22607410999", "с Первое", 2, "Богородский район"},
      // A later district with the key in M wins over an earlier one with it in M1.
      {"22633101001", "г Городец", 2, "Городецкий район"},
      {"226071010011", "", 0, "Богородский район"},  // too long for a settlement
      {"22607888001", "", 0, "Богородский район"},
      {"2260", "", 0, ""},
      {"22999101001", "", 0, ""},
      {"99607101001", "", 0, ""},
  };
  for (const Case& c : cases) {
    const _OKTMO_REC r = OKTMO_SPR.FindMunicipality(c.code, false);
    EXPECT_EQ(r.N, c.name) << c.code;
    EXPECT_EQ(r._stat, c.kind) << c.code;
    EXPECT_EQ(r.raion_N, c.raion) << c.code;
    EXPECT_EQ(r.subj_N, *c.raion ? "Нижегородская область" : "") << c.code;
    EXPECT_EQ(r.subj, *c.raion ? 52 : 0) << c.code;
    EXPECT_TRUE(r.head_M.IsEmpty()) << c.code;
  }
}

TEST_F(MunicipalityLookupTest, GroupHeads) {
  struct Case {
    const char* code;
    const char* headM;
    const char* headN;
  } const cases[] = {
      {"22607000999", "22607101001", "г Богородск"},  // a member of the group
      {"22607101001", "22607101001", "г Богородск"},  // the head itself
      {"22607000121", "", ""},                        // a group without a head
      // Nothing matched: the head without a group is not taken for it.
      {"22607888001", "", ""},
  };
  for (const Case& c : cases) {
    const _OKTMO_REC r = OKTMO_SPR.FindMunicipality(c.code, true);
    EXPECT_EQ(r.head_M, c.headM) << c.code;
    EXPECT_EQ(r.head_N, c.headN) << c.code;
  }
  const std::unique_ptr<_OKTMO_REC> missing = OKTMO_SPR.CreateMunicipalityRec("22607888001", true);
  EXPECT_TRUE(missing->head_M.IsEmpty());
}

TEST_F(MunicipalityLookupTest, CreatedRecordsKeepNoFurtherCodes) {
  const std::unique_ptr<_OKTMO_REC> found = OKTMO_SPR.CreateMunicipalityRec("22607444001", true);
  EXPECT_EQ(found->N, "п Буревестник");
  EXPECT_EQ(found->M, "22607000106");
  EXPECT_TRUE(found->M1.IsEmpty());
  EXPECT_EQ(found->_stat, 4);
  EXPECT_EQ(found->raion_N, "Богородский район");
  const std::unique_ptr<_OKTMO_REC> none = OKTMO_SPR.CreateMunicipalityRec("99", false);
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->_stat, 0);
}

TEST_F(MunicipalityLookupTest, DistrictRecords) {
  const _OKTMO_REC r = OKTMO_SPR.FindRaionRec("22633000");
  EXPECT_EQ(r.M, "22633");
  EXPECT_EQ(r.O, "22233");
  EXPECT_EQ(r.raion_N, "Городецкий район");
  EXPECT_EQ(r._stat, 2);
  EXPECT_TRUE(r.N.IsEmpty());
  EXPECT_EQ(OKTMO_SPR.FindRaionRec("22999")._stat, 0);

  const _OKTMO_REC byOkato = OKTMO_SPR.FindMunicipalityByOkato("22207", true);
  EXPECT_EQ(byOkato.M, "22607");
  EXPECT_EQ(byOkato._stat, 2);
  EXPECT_TRUE(byOkato.N.IsEmpty());
  EXPECT_EQ(OKTMO_SPR.FindMunicipalityByOkato("22299", false)._stat, 0);
}

TEST_F(MunicipalityLookupTest, FindMunicipalityByOkato) {
  struct Case {
    const char* code;
    const char* name;
    const char* headM;  // with the head asked for
  } const cases[] = {
      {"22207501000", "г Богородск", "22607101001"},
      // The built-in renumbering of subject 22's codes.
      {"22258123456", "г Лысково", "22639101001"},    // 22258, unlisted key
      {"22258553", "с Берендеевка", "22639101001"},   // listed key
      {"22247812000", "с Шелокша", "22637101001"},    // renumbered
      {"22247820999", "с Безводное", "22637101001"},  // merged
      // Filed under a district whose OKATO prefix is another one.
      {"22299999001", "с Абабково", "22642101001"},
      // Unknown code, its name known to the older reference in the code's district.
      {"22242813005", "д Грудцино", "22642101001"},
      // The first eight characters: the group head of such a settlement.
      {"22242813777", "г Павлово", "22642101001"},
      {"22203999999", "", ""},
      {"17401000000", "г Владимир", "17701000001"},
  };
  for (const Case& c : cases) {
    const _OKTMO_REC r = OKTMO_SPR.FindMunicipalityByOkato(c.code, true);
    EXPECT_EQ(r.N, c.name) << c.code;
    EXPECT_EQ(r._stat, *c.name ? 2 : 0) << c.code;
    EXPECT_EQ(r.head_M, c.headM) << c.code;
  }
  // Without the head asked for, only the passes by eight and six characters fill it.
  EXPECT_TRUE(OKTMO_SPR.FindMunicipalityByOkato("22207501000", false).head_M.IsEmpty());
  EXPECT_EQ(OKTMO_SPR.FindMunicipalityByOkato("22242813777", false).head_N, "г Павлово");
}

TEST_F(MunicipalityLookupTest, FindMunicipalityAny) {
  const _OKTMO_REC byOktmo = OKTMO_SPR.FindMunicipalityAny("22607101001", false);
  EXPECT_EQ(byOktmo.N, "г Богородск");
  EXPECT_EQ(byOktmo._stat, 4);
  const _OKTMO_REC byOkato = OKTMO_SPR.FindMunicipalityAny("22207501", false);
  EXPECT_EQ(byOkato.N, "г Богородск");
  EXPECT_EQ(byOkato._stat, 5);
  // The district of the code's first five characters as an OKATO prefix.
  const _OKTMO_REC district = OKTMO_SPR.FindMunicipalityAny("22233999999", false);
  EXPECT_EQ(district.M, "22633");
  EXPECT_EQ(district._stat, 5);
  EXPECT_EQ(OKTMO_SPR.FindMunicipalityAny("22888", false)._stat, 0);
}

// A run's lookups give the directory's records, whether a code is asked again at once
// or after another, and on several threads at once.
TEST_F(MunicipalityLookupTest, RunLookupsGiveTheDirectorysRecords) {
  const char* const codes[] = {"22607101001", "22607101001", "22633101001", "22607888001", "22607101001"};
  MunicipalityLookups places;
  std::vector<CString> names;
  for (const char* code : codes) {
    const _OKTMO_REC& found = places.Find(code);
    EXPECT_EQ(found.N, OKTMO_SPR.FindMunicipality(code, true).N) << code;
    EXPECT_EQ(&found, &places.Find(code)) << code;
    names.push_back(found.N);
  }
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&places, &codes, &names, t] {
      for (int round = 0; round < 200; ++round) {
        const size_t i = static_cast<size_t>(round + t) % std::size(codes);
        EXPECT_EQ(places.Find(codes[i]).N, names[i]);
      }
    });
  for (std::thread& thread : threads) thread.join();
}

TEST_F(MunicipalityLookupTest, NormalizeSettlementName) {
  struct Case {
    const char* name;
    const char* key;
  } const cases[] = {
      {"Доскино (с/с)", "оскино"},
      {"с Доскино", "оскино"},
      {"Доскино с", "оскино"},
      {"Лысково", "лысково"},
      {"г. Лысково", ". лысково"},  // the sets take letters, not words
      {"Кстово (c/c)", "кстово"},
  };
  for (const Case& c : cases) EXPECT_EQ(NormalizeSettlementName(c.name), CString(c.key));
}

}  // namespace
