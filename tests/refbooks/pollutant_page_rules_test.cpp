// The data rules behind the pollutant pages: filters, typed numbers, the discharged mass
// and the two workbook synchronisations of the water book.

#include "refbooks/pollutant_page_rules.h"
#include "refbooks/water_pollutants.h"

#include "book_fixture.h"

namespace {

class PollutantPageRulesTest : public BookTest {};

TEST_F(PollutantPageRulesTest, FilterAndTypedValues) {
  EXPECT_TRUE(PollutantPassesFilter("Сероводород", "H2S", 0, 0, "ВОДОРОД", 0, 0));
  EXPECT_TRUE(PollutantPassesFilter("Сероводород", "H2S", 0, 0, "h2s", 0, 0));
  EXPECT_FALSE(PollutantPassesFilter("Сероводород", "H2S", 0, 0, "s#", 0, 0));
  EXPECT_TRUE(PollutantPassesFilter("Сероводород", "H2S", 0, 0, "д#h", 0, 0));
  EXPECT_FALSE(PollutantPassesFilter("Сероводород", "H2S", 5, 7, "", 5, 8));
  EXPECT_TRUE(PollutantPassesFilter("Сероводород", "H2S", 5, 7, "", 5, 0));
  EXPECT_DOUBLE_EQ(ReadShownNumber("12,5"), 12.5);
  EXPECT_DOUBLE_EQ(ReadShownNumber("0,1234567890123456"), 0.123456789012);
  EXPECT_DOUBLE_EQ(ReadShownNumber("нет"), 0.0);
  EXPECT_EQ(ApostrophesToQuotes("О'Нил'"), "О\"Нил\"");
  EXPECT_EQ(CellInteger(" 1 2 3 "), 123);
  EXPECT_EQ(CellInteger("абв"), 0);
}

TEST_F(PollutantPageRulesTest, DischargedMass) {
  struct Case {
    double conc, background, purification, volume, mass;
  };
  const Case cases[] = {{2.0, 0.5, 10, 1000, 0.00135}, {2.0, 0.5, 10, 250, 0.0003375}, {1.0, 1.0, 0, 1000, 0},
                        {0.5, 1.0, 0, 1000, 0}, {3.0, 0, 100, 1000, 0}};
  for (const Case& c : cases)
    EXPECT_NEAR(DischargedMass(c.conc, c.background, c.purification, c.volume), c.mass, 1e-15) << c.conc;
}

TEST_F(PollutantPageRulesTest, Synchronisations) {
  WaterPollutantRef a, b, c;
  a.ind = 1, a.cod_pnv = 44, a.cod_344 = 80;
  b.ind = 2, b.cod_pnv = 8, b.name_pnv = "Есть", b.cod_344 = 10;
  c.ind = 3, c.cod_pnv = 44, c.cod_344 = 11;
  voda_v = {a, b, c};
  FillMissingPnvNames({{44, "Первое"}, {8, "Другое"}, {44, "Второе"}});
  EXPECT_EQ(voda_v[0].name_pnv, "Первое");
  EXPECT_EQ(voda_v[1].name_pnv, "Есть");
  EXPECT_EQ(voda_v[2].name_pnv, "Первое");
  // Key 7 maps to 501 and then 502 (the last wins); key 9 has no map row.
  SetPnvCodesFrom344({{501, 7}, {502, 7}, {600, 3}}, {{7, "Нефть", 80}, {9, "Азот", 10}, {3, "Иное", 80}});
  EXPECT_EQ(voda_v[0].cod_pnv, 600);  // the last list row with its 344 code
  EXPECT_EQ(voda_v[1].cod_pnv, 8);
  EXPECT_EQ(voda_v[2].cod_pnv, 44);
}

}  // namespace
