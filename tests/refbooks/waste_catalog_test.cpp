/*
 * Exercises the waste catalogue held in the global FKKO_SPR: loading, lookups by current and old
 * code, rates, sorting and saving. Most tests load the fixture folder first, then query the
 * catalogue or change its tables directly. A lookup returns a record of its own, in which find_ok
 * tells success and fkko_i gives the position in fkko2017_v. Because both the catalogue and the
 * folder path are global, the folder has to be set before a load or a save.
 */
#include "refbooks/waste_catalog.h"

#include "book_fixture.h"

namespace {

class WasteCatalogTest : public BookTest {
 protected:
  // The fixture catalogue: five wastes (one with a 10-character code, one repeating
  // a code), two aggregate states, the rate rows 1 to 9, and three old codes.
  void UseFixture() {
    _sprav_patch = FixturePath("refbooks/sprav/").c_str();
    LoadFkko();
  }
};

TEST_F(WasteCatalogTest, LoadsTheCatalogue) {
  UseFixture();
  const std::vector<_FKKO_REC>& wastes = FKKO_SPR.fkko2017_v;
  ASSERT_EQ(wastes.size(), 5u);
  EXPECT_EQ(FKKO_SPR.agr_v.size(), 2u);
  EXPECT_EQ(FKKO_SPR.othod_p_v.size(), 9u);
  EXPECT_EQ(wastes[2].O, 1);  // 47110101521: class from the last digit
  // In 47110101521 the ninth and tenth digits are 52, the aggregate state, and the last digit 1 is
  // the class.
  EXPECT_EQ(wastes[2].agr_code, 52);
  // The last digit of a ten-character code is not read as a class: 4052290152 gives 0, not 2.
  EXPECT_EQ(wastes[1].O, 0);  // ten characters
  EXPECT_EQ(wastes[3].TKO, 1);
  ASSERT_EQ(wastes[0].of_v.size(), 2u);
  EXPECT_EQ(wastes[0].of_v[0].L, 2);
  EXPECT_EQ(wastes[0].of_v[0].old_name,
            "спецодежда хлопчатобумажная и смешанная, утратившая потребительские свойства");
  // An old code that the old catalogue lacks gets this placeholder as its name, so the entry
  // itself is kept.
  EXPECT_EQ(wastes[2].of_v[0].old_name, "НЕ НАЙДЕН!");
  EXPECT_EQ(FKKO_SPR.fkko2002_v.size(), 3u);  // read for the old names
  EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(WasteCatalogTest, FindsByCurrentAndOldCodes) {
  UseFixture();
  _FKKO_REC r = FindFkko("47110101521", 0);
  EXPECT_EQ(r.find_ok, 1);
  EXPECT_EQ(r.fkko_i, 2);
  EXPECT_EQ(r.O, 1);
  EXPECT_EQ(r.find_code, "47110101521");
  EXPECT_EQ(r.find_text, r.N);
  EXPECT_EQ(r.pl_i, -1);  // kind 0 applies no rate

  // Listed as an old code of two wastes: the earlier one, with its own OF's L.
  r = FindFkko("9120040001004", 0);
  EXPECT_EQ(r.find_ok, 1);
  EXPECT_EQ(r.fkko_i, 0);
  EXPECT_EQ(r.find_code, "40211001624");
  // of_L and of_name come from the OF entry that matched the old code, not from the waste's first
  // entry, whose L is 2.
  EXPECT_EQ(r.of_L, 3);
  EXPECT_EQ(r.of_name, "мусор от бытовых помещений организаций несортированный");

  // A repeated code is never reached behind its first occurrence.
  EXPECT_EQ(FindFkko("73310001724", 0).fkko_i, 3);
}

TEST_F(WasteCatalogTest, CodesNotFound) {
  UseFixture();
  struct Case {
    const char* code;
    const char* text;
  } cases[] = {
      {"3140080001995", "отход только старого каталога"},  // only in othod.xml
      {"3140080001999", "3140080001999 НЕ НАЙДЕН!"},
      {"314008000199", "314008000199 НЕ НАЙДЕН!"},
      {"4052290152", "4052290152 НЕ НАЙДЕН!"},
      {"", " НЕ НАЙДЕН!"},
  };
  // A miss echoes the code in find_code and leaves the record otherwise empty. The text alone does
  // not show a miss: the first code gets a proper name from the old catalogue while find_ok is 0.
  // An empty code leaves the leading space in " НЕ НАЙДЕН!".
  for (const Case& c : cases) {
    _FKKO_REC r = FindFkko(c.code, 0);
    EXPECT_EQ(r.find_ok, 0) << c.code;
    EXPECT_EQ(r.find_text, c.text) << c.code;
    EXPECT_EQ(r.find_code, c.code);
    EXPECT_EQ(r.fkko_i, -1);
    EXPECT_EQ(r.N, "");
    EXPECT_TRUE(r.of_v.empty());
  }
  _FKKO_REC old = FindFkkoOld("3140080001995");
  EXPECT_EQ(old.find_ok, 1);
  // The old lookup searches the old catalogue only, so a valid current code is a miss there.
  EXPECT_EQ(FindFkkoOld("47110101521").find_text, "НЕ НАЙДЕН!");
}

TEST_F(WasteCatalogTest, RateKindsFillTheRates) {
  UseFixture();
  _FKKO_REC r = FindFkko("99999999999", 8);  // not found, the rates still come
  EXPECT_EQ(r.kl, "4о");
  // pl_i is the row's position in othod_p_v: kind 8 is the eighth of the rows 1 to 9, hence 7.
  EXPECT_EQ(r.pl_i, 7);
  EXPECT_DOUBLE_EQ(r.n_pl, 95.0);
  EXPECT_EQ(r.year, 2018);
  EXPECT_EQ(r.pl_name, "IV класс опасности (ТКО)");
  // Kinds 5, 6 and 7 share the text "V", so the kind cannot be recovered from kl.
  const char* const texts[] = {"I", "II", "III", "IV", "V", "V", "V", "4о", "5о"};
  for (int kind = 1; kind <= 9; ++kind) EXPECT_EQ(FindFkko("47110101521", kind).kl, texts[kind - 1]);
  r = FindFkko("47110101521", 12);  // no such row
  EXPECT_EQ(r.kl, "");
  EXPECT_EQ(r.pl_i, -1);
  // With a rate row but no class text for its kind, kl becomes "-"; with no row at all, as just
  // before, it stays empty.
  FKKO_SPR.othod_p_v.push_back({12, "особый", 1.0, 0, 0, 0, 2020});
  EXPECT_EQ(FindFkko("47110101521", 12).kl, "-");
}

// Classes 4 and 5 each cover several kinds, so the rate and the TKO flag decide between them:
// class 4 at 95.0 is kind 8 with the flag and 0 without, class 5 at 8.0 is 9 or 5. A rate that
// fits no kind, such as 2.0 for class 5, gives 0. For class 2 the rate 123.0 does not matter.
TEST_F(WasteCatalogTest, GuessRateKind) {
  struct Case {
    int hazardClass;
    double rate;
    bool tko;
    int kind;
  } cases[] = {
      {4, 95.0, true, 8},   {4, 95.0, false, 0}, {4, 663.2, true, 8}, {4, 248.4, false, 4},
      {5, 1.1, true, 6},    {5, 8.0, true, 9},   {5, 8.0, false, 5},  {5, 40.1, false, 7},
      {5, 2.0, false, 0},   {9, 0.0, false, 1},  {6, 5.0, false, 6},  {7, 5.0, true, 7},
      {2, 123.0, false, 2}, {0, 0.0, false, 0},
  };
  UseFixture();
  for (const Case& c : cases)
    EXPECT_EQ(GuessRateKind(c.hazardClass, c.rate, c.tko), c.kind)
        << c.hazardClass << " " << c.rate << " " << c.tko;
  // Without the rate rows class 4 can no longer be resolved, while class 3 still gives 3 because
  // it needs no rate.
  FKKO_SPR.othod_p_v.clear();
  EXPECT_EQ(GuessRateKind(4, 95.0, true), 0);
  EXPECT_EQ(GuessRateKind(3, 0.0, false), 3);
}

TEST_F(WasteCatalogTest, AggregateStateText) {
  UseFixture();
  EXPECT_EQ(GetAgrText(52), "52: Изделия из нескольких материалов");
  EXPECT_EQ(GetAgrText(53), "");
}

TEST_F(WasteCatalogTest, SavesAsItLoadsWithoutTheOldNames) {
  UseFixture();
  std::string original;
  ReadWholeFile(FixturePath("refbooks/sprav/fcco2017.xml").c_str(), original);
  // The folder changes after the load, so the save goes to the temporary folder and the fixture
  // file stays as the original to compare with.
  _sprav_patch = dir_.path().c_str();
  SaveFkko();
  std::string saved = ReadBook("fcco2017.xml");
  EXPECT_EQ(saved, original);
  // The old names are looked up while loading and are not part of the stored book; writing them
  // would change the file on each save.
  EXPECT_EQ(saved.find("old_name"), std::string::npos);
  BreakFolder();
  SaveFkko();
  EXPECT_EQ(messages_.texts, std::vector<std::string>{"Ошибка сохранения справочника othod.xml!"});
}

TEST_F(WasteCatalogTest, TablesAnyCaseAndEmptyCatalogue) {
  WriteBook("fcco2017.xml",
            "<SPRAV><TAB NAME=\"FKKO\"><E F4=\"73610001305\" N=\"отходы кухонь\" TKO=\"0\"/></TAB></SPRAV>");
  LoadFkko();
  ASSERT_EQ(FKKO_SPR.fkko2017_v.size(), 1u);
  EXPECT_EQ(FKKO_SPR.fkko2017_v[0].O, 5);
  // The file holds one waste but no states and no rates; the load reports that, yet the waste it
  // did read is kept.
  EXPECT_EQ(messages_.texts, std::vector<std::string>{"Не загружено: Отходы"});
  // A second load with the table already filled must not append the same waste again.
  LoadFkko();  // loaded once
  EXPECT_EQ(FKKO_SPR.fkko2017_v.size(), 1u);
  DeleteFileAt(dir_.file("fcco2017.xml").c_str());  // written whole
  SaveFkko();
  // A TKO of 0 is the default and is left out, although the input spelled it out.
  EXPECT_EQ(ReadBook("fcco2017.xml").find("TKO"), std::string::npos);
}

TEST_F(WasteCatalogTest, SortByCode) {
  UseFixture();
  SortFkkoByCode();
  std::vector<std::string> codes;
  for (const _FKKO_REC& r : FKKO_SPR.fkko2017_v) codes.push_back(r.F4.str());
  // The order is by numeric value, not by text: the ten-digit 4052290152 comes before 40211001624,
  // which a text comparison would put first because "402" sorts before "405".
  EXPECT_EQ(codes, (std::vector<std::string>{"4052290152", "40211001624", "47110101521",
                                             "73310001724", "73310001724"}));
}

// Tests change fkko2017_v directly, by sorting, appending, recoding and assigning, with no call
// that announces it. Each lookup after such a change must still return the right position.
TEST_F(WasteCatalogTest, LookupsFollowChangesOfTheCatalogue) {
  UseFixture();
  EXPECT_EQ(FindFkko("47110101521", 0).fkko_i, 2);
  SortFkkoByCode();
  EXPECT_EQ(FindFkko("47110101521", 0).fkko_i, 2);
  // An old code follows its waste too: after the sort it leads to index 1.
  EXPECT_EQ(FindFkko("1410020001004", 0).fkko_i, 1);
  _FKKO_REC added;
  added.F4 = "73610001305";
  FKKO_SPR.fkko2017_v.push_back(added);
  EXPECT_EQ(FindFkko("73610001305", 0).fkko_i, 5);
  FKKO_SPR.fkko2017_v[2].SetF4("47110101520");
  EXPECT_EQ(FindFkko("47110101521", 0).find_ok, 0);
  EXPECT_EQ(FindFkko("47110101520", 0).fkko_i, 2);

  // Another catalogue of the same size assigned over it keeps the table's storage: its
  // codes are still found.
  std::vector<_FKKO_REC> other(FKKO_SPR.fkko2017_v.size());
  for (size_t k = 0; k < other.size(); ++k) other[k].F4.Format("9990000%04d", static_cast<int>(k));
  const _FKKO_REC* storage = FKKO_SPR.fkko2017_v.data();
  // Copy assignment between vectors of equal size reuses the target's memory. Neither the address
  // nor the size then shows that the content is new, so a lookup that judged by those two alone
  // would go on answering from the replaced codes.
  FKKO_SPR.fkko2017_v = other;
  ASSERT_EQ(FKKO_SPR.fkko2017_v.data(), storage);
  EXPECT_EQ(FindFkko("99900000000", 0).fkko_i, 0);
  EXPECT_EQ(FindFkko("99900000003", 0).fkko_i, 3);
}

TEST_F(WasteCatalogTest, ActivityLetters) {
  _FKKO_SUB a;
  a.L1 = 1;
  a.L3 = 1;
  _FKKO_SUB b;
  // The value 2 counts as much as 1: the letter appears for L5 either way.
  b.L5 = 2;
  _FKKO_REC r;
  EXPECT_EQ(r.ActivityLetters(), "");
  r.ai_v = {a, b};
  EXPECT_EQ(a.ActivityLetters(), "С,О");
  // The waste joins the letters of its entries: "С,О" from the first and "Х" from the second.
  EXPECT_EQ(r.ActivityLetters(), "С,О,Х");
  EXPECT_TRUE(r.HasActivity(5));
  EXPECT_FALSE(r.HasActivity(2));
  // Numbers outside the known activities, here 0 and 7, are answered with false.
  EXPECT_FALSE(a.HasActivity(0));
  EXPECT_FALSE(a.HasActivity(7));
}

}  // namespace
