/*
 * Checks the searches over the loaded reference books: by code, by position, and by name together
 * with a rate. Most tests fill the global vectors directly and call the lookups on them; the last
 * one writes two files and lets the lookup load them. What a miss returns depends on the function:
 * a blank record, -1, 0 or a default from _KOEF_DEFAULT. Name searches also differ in how they
 * treat letter case and blanks, so one cannot stand in for another.
 */
#include "refbooks/ref_lookups.h"

#include "book_fixture.h"
#include "refbooks/coef_ref.h"
#include "refbooks/fuels.h"
#include "refbooks/storm_water_refs.h"

namespace {

// The builders set only a few fields and leave the others at their defaults; a test adds the
// further codes, names and rates it needs.
class LookupsTest : public BookTest {
 protected:
  static PollutantRef Air(int32_t cod, int16_t c344, int16_t c913, const char* name = "",
                          double pdv = 0) {
    PollutantRef r;
    r.cod = cod;
    r.cod_344 = c344;
    r.cod_913 = c913;
    r.name = name;
    r.pdv = pdv;
    return r;
  }
  static FuelRef Fuel(int16_t ind, const char* name) {
    FuelRef r;
    r.ind = ind;
    r.name = name;
    return r;
  }
  static WaterPollutantRef Water(int32_t ind, const char* name, double pds) {
    WaterPollutantRef r;
    r.ind = ind;
    r.name = name;
    r.pds = pds;
    return r;
  }
};

TEST_F(LookupsTest, CodeLookupsFirstAndLastMatch) {
  // Records 1 and 2 share the codes 5 and 7, which shows the end a search stops at: by 344 code it
  // gives 1, by 913 code 2. The stored -1 equals 65535 once that is cut to 16 bits, hence record
  // 3.
  vozduh_v = {Air(0, 0, 0), Air(1, 5, 7), Air(2, 5, 7), Air(3, 0, -1)};
  struct Case {
    PollutantRef (*find)(int32_t);
    int32_t code;
    int32_t cod;
  } cases[] = {
      {FindAirPollutant, 2, 2},      {FindAirPollutant, 0, 0},  {FindAirPollutant, 9, 0},
      {FindAirPollutantBy344, 5, 1},  // first
      {FindAirPollutantBy913, 7, 2},  // last
      {FindAirPollutantBy913, 65535, 3},  // compared in 16 bits
      {FindAirPollutantBy344, 65535, 0},  // compared with the 32-bit code
  };
  for (const Case& c : cases) EXPECT_EQ(c.find(c.code).cod, c.cod) << c.code;
  EXPECT_EQ(FindAirPollutant(0).name, "");

  voda_v = {Water(0, "ноль", 1), Water(4, "первый", 1), Water(4, "второй", 1)};
  EXPECT_EQ(FindWaterSubstance(4).name, "первый");
  EXPECT_EQ(FindWaterSubstance(0).name, "");  // cleared even with a record of ind 0
  EXPECT_EQ(IndexOfWaterSubstance(4), 1);
  // Unlike FindWaterSubstance, the position search treats 0 as an ordinary code and finds the
  // record that has it.
  EXPECT_EQ(IndexOfWaterSubstance(0), 0);
  EXPECT_EQ(IndexOfWaterSubstance(5), -1);
}

TEST_F(LookupsTest, IndexLookups) {
  // The results below are positions in a vector, not the stored numbers: fuel 2 stands at position
  // 1.
  topl_v = {Fuel(1, "Бензин"), Fuel(2, "Дизельное топливо")};
  VehicleKindRef truck;
  truck.ind = 3;
  truck.n_1 = 6.5;
  truck.n_5 = 4.8;
  topl_ts_v = {truck};
  koef_v = {BasinCoef{7, "", "", "", 1.14}};
  ec_reg_v = {EcRegCoef{4, "", 1.1, 1.5}};
  fon_v = {LivnFon{12, 0, 0, 0}};
  klimat_v.resize(2);
  klimat_v[1].i = 5;
  livn_v.resize(1);
  livn_v[0].i = 2;
  livn_v[0].otrasl_v.resize(2);
  livn_v[0].otrasl_v[0].i = 10;
  livn_v[0].otrasl_v[1].i = 11;
  okved2_v.resize(2);
  okved2_v[0].i = "A";
  okved2_v[1].i = "01.11";

  EXPECT_EQ(IndexOfFuel(2), 1);
  EXPECT_EQ(IndexOfVehicleType(3), 0);
  EXPECT_EQ(IndexOfWaterBasin(7), 0);
  EXPECT_EQ(IndexOfEcoRegion(5), -1);
  EXPECT_EQ(FindVodaLivnRec(12), 0);
  EXPECT_EQ(IndexOfLivnClimate(5), 1);
  // The first number picks the outer record with i 2, the second the entry with i 11 inside it, at
  // position 1.
  EXPECT_EQ(FindLivnIndustry(2, 11), 1);
  EXPECT_EQ(FindLivnIndustry(3, 10), -1);
  EXPECT_EQ(IndexOfOkved2("01.11"), 1);
  EXPECT_EQ(IndexOfOkved2("a"), -1);

  // The first argument chooses the norm, 1 for n_1 up to 5 for n_5. A number past 5 or an unknown
  // vehicle kind gives 0.
  EXPECT_EQ(VehicleTypeNorm(1, 3), 6.5);
  EXPECT_EQ(VehicleTypeNorm(5, 3), 4.8);
  EXPECT_EQ(VehicleTypeNorm(6, 3), 0.0);
  EXPECT_EQ(VehicleTypeNorm(1, 9), 0.0);
  // With the fuel book empty, the call that gave 6.5 gives 0, so the norm needs the fuels loaded
  // as well.
  topl_v.clear();
  EXPECT_EQ(VehicleTypeNorm(1, 3), 0.0);

  // Defaults unlike any record's number, so a fallback can be told from a match. Both coefficients
  // must agree: 1.1 with 1.5 gives region 4, 1.1 with 1.4 falls back to 9.
  _KOEF_DEFAULT.d_ecreg = 9;
  _KOEF_DEFAULT.d_bassein = 8;
  EXPECT_EQ(EcoRegionByCoefficients(1.1, 1.5), 4);
  EXPECT_EQ(EcoRegionByCoefficients(1.1, 1.4), 9);
  EXPECT_EQ(WaterBasinByCoefficient(1.14), 7);
  EXPECT_EQ(WaterBasinByCoefficient(1.2), 8);
}

// Letter case and blanks do not count, and a longer name such as "Бензин АИ-95" still finds
// "Бензин". Diesel gives 2 although the book here has no such record, so a returned number does
// not prove that one exists.
TEST_F(LookupsTest, FuelIndByName) {
  topl_v = {Fuel(1, "Бензин"), Fuel(7, "Сжиженный газ")};
  struct Case {
    const char* name;
    int ind;
  } cases[] = {
      {"СЖИЖЕННЫЙ ГАЗ", 7}, {"сжиженныйгаз", 7}, {"Бензин АИ-95", 1},
      {"топливо дизельное", 2}, {"Керосин", -1}, {"", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(FuelIndByName(c.name), c.ind) << c.name;
}

TEST_F(LookupsTest, WaterByName) {
  // Records 1 and 2 both hold "нефтеп", so the rate decides: 5510 gives 1, 100 gives 2.
  voda_v = {Water(1, "Нефтепродукты (нефть)", 5510), Water(2, "Нефтепродукты;масла", 100),
            Water(3, "Сульфаты", 2.5)};
  struct Case {
    const char* name;
    double rate;
    int32_t ind;
  } cases[] = {
      {"Нефтепродукты", 5510, 1},
      {"НЕФТЕ продукты", 100, 2},
      {"нефтеп", 1, 2},  // no rate matches: the last record that holds the key
      {"Сульфат-анион", 2.5, 0},  // "сульфа" is six characters: "сульфаты" holds it
      {"   ", 2.5, 0},
      {"Хлориды", 2.5, 0},
      {"ТЫ МАСЛ", 100, 2},  // the key spans the ';' of the book's name
      {"нефть)", 5510, 1},  // "нефте" starts a match that fails before the one that holds
  };
  // The key "сульфа" is found in "Сульфаты" and the rate 2.5 equals that record's pds, so record 3
  // is expected.
  cases[3].ind = 3;
  for (const Case& c : cases) EXPECT_EQ(FindWaterSubstanceByName(c.name, c.rate).ind, c.ind) << c.name;
}

TEST_F(LookupsTest, AirByName) {
  PollutantRef a = Air(301, 0, 0, "Азота диоксид", 52);
  a.name_pnv = "Азота диоксид (Двуокись азота)";
  // A yearly rate unlike pdv 52, to show that a match on either one is enough.
  a.p_18pdv = 138.8;
  PollutantRef b = Air(330, 0, 0, "Сера диоксид", 40);
  b.name_913 = "Сера диоксид;Ангидрид сернистый";
  b.p_16pdv = 45.4;
  vozduh_v = {a, b};
  struct Case {
    const char* name;
    double rate;
    int32_t cod;
  } cases[] = {
      {"Азота диоксид", 52, 301},
      {"Азота диоксид", 138.8, 301},  // through its own name and any rate
      {"Сера диоксид", 45.4, 330},
      {"Азота диоксид", 1, 0},        // a name that matches with no rate gives nothing
      {"Пропан", 1, 418},             // the built-in names
      {"пропан", 1, 0},
      {"  ", 52, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(FindAirPollutantByName(c.name, c.rate).cod, c.cod) << c.name;
  // A built-in name yields a record with the code alone; name and pdv stay empty, so there is no
  // rate to read from it.
  PollutantRef propane = FindAirPollutantByName("Пропан", 1);
  EXPECT_EQ(propane.name, "");
  EXPECT_EQ(propane.pdv, 0.0);
}

// Code and rate are tried together first: code 1 with 975.4 meets p_18pdv of the first record. If
// the rate fails, the name is searched without regard to the rate, so "НЕФТЬ" finds record 12
// through name_913. With no name either, the result is blank.
TEST_F(LookupsTest, WaterFor2tp) {
  WaterPollutantRef a = Water(1, "Взвешенные вещества", 366);
  a.cod_2tp = 1;
  a.p_18pdv = 975.4;
  WaterPollutantRef b = Water(12, "Нефтепродукты", 5510);
  b.cod_2tp = 12;
  b.name_913 = "Нефть";
  voda_v = {a, b};
  EXPECT_EQ(FindWaterSubstanceFor2tp(1, "", 975.4).ind, 1);
  EXPECT_EQ(FindWaterSubstanceFor2tp(1, "", 1).ind, 0);
  EXPECT_EQ(FindWaterSubstanceFor2tp(1, "НЕФТЬ", 1).ind, 12);  // then by name
  EXPECT_EQ(FindWaterSubstanceFor2tp(0, "вещества#", 0).ind, 1);
  EXPECT_EQ(FindWaterSubstanceFor2tp(0, "ртуть", 0).ind, 0);
}

TEST_F(LookupsTest, SynchronisationLookupsLoadOnFirstUse) {
  WriteBook("sinhr_v.xml",
            "<SPRAV><TAB NAME=\"kr344vz\"><E i=\"1\" i344=\"5\" n=\"Азота диоксид\"/></TAB>"
            "<TAB NAME=\"kr344vd\"><E i=\"2\" i344=\"80\" n=\"Нефть\"/></TAB></SPRAV>");
  WriteBook("sinhr_xc.xml",
            "<SPRAV><TAB NAME=\"kr344vz\"><E i=\"3\" i344=\"6\" n=\" Азота оксид \"/></TAB>"
            "<TAB NAME=\"kr344vd\"><E i=\"4\" i344=\"3\" n=\"Взвешенные вещества\"/></TAB></SPRAV>");
  // Has to come before the other lookups: it returns 0 while nothing is loaded, and the same call
  // gives 2 after FindSyncAirCode has read the files.
  EXPECT_EQ(SyncWaterCodeFrom344(80), 0);  // does not load
  SinhrItem item;
  EXPECT_TRUE(FindSyncAirCode(1, item));
  EXPECT_EQ(item.i344, 5);
  EXPECT_FALSE(FindSyncWaterCode(9, item));
  // A miss overwrites the item found before with -1, so no old code is left in it.
  EXPECT_EQ(item.i, -1);
  EXPECT_EQ(item.i344, -1);
  EXPECT_EQ(SyncWaterCodeFrom344(80), 2);

  // The air search ignores letter case and the blanks around the stored name, but blanks inside it
  // count: "азотаоксид" finds nothing.
  EXPECT_TRUE(FindSyncAirByName("АЗОТА ОКСИД", item));
  EXPECT_EQ(item.i, 3);
  EXPECT_FALSE(FindSyncAirByName("азотаоксид", item));
  EXPECT_TRUE(FindSyncWaterByName(" взвешенныевещества", item));  // inner blanks dropped
  EXPECT_EQ(item.i, 4);
  EXPECT_TRUE(messages_.texts.empty());
}

}  // namespace
