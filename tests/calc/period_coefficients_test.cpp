/*
 * Checks how CheckPeriodCoefficients fills the factors of a period from its year, its region and
 * basin, and the defaults in _KOEF_DEFAULT. An unlocked period gets fresh values from the year
 * tables and the reference books; a locked one keeps most of what it holds. Missing data leads to
 * a fallback value and, where the user must know, a message that the fixture collects in
 * messages.texts. The year tables, the defaults and the record of years already reported are
 * shared state, so the order of calls inside a test matters.
 */
#include "calc/period_coefficients.h"

#include "calc_fixture.h"
#include "calc/year_tables.h"
#include "common/message_pump.h"
#include "refbooks/coef_ref.h"

namespace {

class PeriodCoefficientsTest : public CalcTest {
 protected:
  PeriodCoefficientsTest() {
    ec_reg_v.push_back({.ind = 3, .name = "Центральный", .k_vozd = 1.9, .k_othod = 1.6});
    ec_reg_v.push_back({.ind = 4, .name = "Волго-Вятский", .k_vozd = 1.1, .k_othod = 1.3});
    koef_v.push_back({.ind = 7, .name_m = "Каспийское", .name_r = "Волга", .name_o = "", .koef = 1.25});
    // The default region is 4 while the periods below use 3, so a fallback shows in the numbers:
    // 1.1 instead of 1.9 for air and 1.3 instead of 1.6 for waste.
    _KOEF_DEFAULT.d_ecreg = 4;
    _KOEF_DEFAULT.d_bassein = 7;
    _KOEF_DEFAULT.c_town = 1.2;
  }

  PeriodData Period(int16_t year, int16_t UG, int16_t UO) {
    PeriodData period = MakePeriod(year);
    period.IE = 3;
    period.IV = 7;
    period.UG = UG;
    period.UO = UO;
    return period;
  }
};

const char kInflationMessage2003[] =
    "Коэф. инфляции для выбранного года не установлен!\n\nГод:2003\nПроверьте обновление программы!";

// One period setup with the factors expected from it. c_osohr goes into the shared defaults before
// the check; the other inputs go into the period.
struct CoefficientCase {
  int16_t year, UG, UO;
  double c_osohr;
  double i2003, i2005, k_protected, k_air, k_water, k_waste;
};

// Before 2016 the air factor is the region's 1.9, times c_town 1.2 when UG is set, which gives
// 2.28. UO multiplies air, water and waste alike by c_osohr. From 2016 the region, basin, town and
// inflation factors are all 1.0, so only the UO factor can still raise a payment.
TEST_F(PeriodCoefficientsTest, UnlockedPeriodTakesTheYearAndTheReferenceBook) {
  const CoefficientCase cases[] = {
      {2010, 1, 0, 1.0, 1.79, 1.46, 1.0, 1.9 * 1.0 * 1.2, 1.25, 1.6},
      {2010, 0, 1, 2.0, 1.79, 1.46, 2.0, 1.9 * 2.0, 1.25 * 2.0, 1.6 * 2.0},
      {2015, 0, 0, 1.0, 2.45, 1.98, 1.0, 1.9, 1.25, 1.6},
      {2016, 1, 0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
      {2016, 1, 1, 2.0, 1.0, 1.0, 2.0, 2.0, 2.0, 2.0},
      {2023, 0, 0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
  };
  for (const CoefficientCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << " UG " << c.UG << " UO " << c.UO);
    _KOEF_DEFAULT.c_osohr = c.c_osohr;
    PeriodData period = Period(c.year, c.UG, c.UO);
    CheckPeriodCoefficients(period);
    EXPECT_DOUBLE_EQ(period._I2003, c.i2003);
    EXPECT_DOUBLE_EQ(period._I2005, c.i2005);
    EXPECT_DOUBLE_EQ(period.k_protected, c.k_protected);
    EXPECT_DOUBLE_EQ(period.k_air, c.k_air);
    // Compared exactly, since the mobile factor must be the same value as the air factor and not
    // one worked out separately.
    EXPECT_EQ(period.k_air_mobile, period.k_air);
    EXPECT_DOUBLE_EQ(period.k_water, c.k_water);
    EXPECT_DOUBLE_EQ(period.k_waste, c.k_waste);
    EXPECT_DOUBLE_EQ(period._O, c.c_osohr);
  }
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(PeriodCoefficientsTest, YearWithoutInflationFactorsShowsTheMessageAndUsesFive) {
  // One year before the table and one after it: each falls back to 5.0 and gets a message naming
  // that year.
  for (int16_t year : {2003, 2025}) {
    PeriodData period = Period(year, 0, 0);
    CheckPeriodCoefficients(period);
    EXPECT_EQ(period._I2003, 5.0);
    EXPECT_EQ(period._I2005, 5.0);
  }
  ASSERT_EQ(messages.texts.size(), 2u);
  EXPECT_EQ(messages.texts[0], kInflationMessage2003);
  EXPECT_NE(messages.texts[1].find("Год:2025\n"), std::string::npos);

  // A batch job sees no box but the same fallback; a locked period asks nothing.
  g_bBatchMode = 1;
  PeriodData batch = Period(2003, 0, 0);
  CheckPeriodCoefficients(batch);
  EXPECT_EQ(batch._I2003, 5.0);
  // The flag is global, so it is put back before the locked period is checked; otherwise batch
  // mode could explain the missing message.
  g_bBatchMode = 0;
  PeriodData locked = Period(2003, 0, 0);
  // The lock keeps the stored 1.3, although 2003 has no factor and would otherwise give 5.0.
  locked._B = 1;
  locked._I2003 = 1.3;
  CheckPeriodCoefficients(locked);
  EXPECT_EQ(locked._I2003, 1.3);
  EXPECT_EQ(messages.texts.size(), 2u);
}

// Opening a period checks it from every page; the user is told once per year until the
// next recalculation asked for, and never about a period checked quietly.
TEST_F(PeriodCoefficientsTest, AMissingYearIsToldOnceUntilTheUserAsksAgain) {
  for (int i = 0; i < 4; ++i) {
    PeriodData period = Period(2025, 0, 0);
    CheckPeriodCoefficients(period);
    EXPECT_EQ(period._I2003, 5.0);
  }
  // A year that has its factors adds no message, so the count stays at the one shown for 2025.
  PeriodData known = Period(2024, 0, 0);
  CheckPeriodCoefficients(known);
  EXPECT_EQ(messages.texts.size(), 1u);
  ResetCoefficientWarnings();
  {
    // Quiet mode lasts as long as this object, so the block must close before the next check that
    // expects a message. The 5.0 fallback is applied all the same.
    QuietCoefficientChecks quiet;
    PeriodData other = Period(2026, 0, 0);
    CheckPeriodCoefficients(other);
    EXPECT_EQ(other._I2003, 5.0);
  }
  EXPECT_EQ(messages.texts.size(), 1u);
  // 2025 was reported before the reset, so a second message here proves that the reset cleared the
  // record.
  PeriodData again = Period(2025, 0, 0);
  CheckPeriodCoefficients(again);
  ASSERT_EQ(messages.texts.size(), 2u);
  EXPECT_NE(messages.texts[1].find("Год:2025\n"), std::string::npos);
}

// The year book read at start-up: its rows replace and extend the built-in ones, the
// book of the default tree holds the built-in years, and a missing book changes nothing.
TEST_F(PeriodCoefficientsTest, TheYearBookUpdatesTheTablesWithoutABuild) {
  // The book is written to a temporary directory. It adds 2025, replaces 2023 and holds a row
  // whose year is not a number, which must not make the load fail.
  TempDir dir;
  WriteBytes(dir.file("koef_year.xml"),
             "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<SPRAV>\n<TAB NAME=\"INFL\">\n"
             "<E Y=\"2025\" I2003=\"1\" I2005=\"1\" />\n<E Y=\"abc\" I2003=\"9\" />\n</TAB>\n<TAB NAME=\"INDEX\">\n"
             "<E Y=\"2025\" K=\"1.4\" R3749=\"79\" NDT=\"1\" T=\"25;25;25;1;25\" O=\"100;100;25;1;25\" W=\"25\" />\n"
             "<E Y=\"2023\" K=\"1.3\" />\n</TAB>\n</SPRAV>\n");
  ASSERT_TRUE(LoadYearTables(dir.file("koef_year.xml").c_str()));
  PeriodData period = Period(2025, 0, 0);
  CheckPeriodCoefficients(period);
  EXPECT_EQ(period._I2003, 1.0);
  EXPECT_TRUE(messages.texts.empty());
  const YearIndexation* y2025 = FindYearIndexation(2025);
  ASSERT_NE(y2025, nullptr);
  EXPECT_EQ(y2025->k_year, 1.4);
  EXPECT_EQ(y2025->rate_3749, 79);
  // The lists in the book are ordered by category, starting from 1: category 1 reads the first
  // entry of O, 100, and category 4 the fourth entry of T, 1.
  EXPECT_EQ(YearMultipliers(*y2025, 1, 1).over, 100);
  EXPECT_EQ(YearMultipliers(*y2025, 4, 0).temp, 1);
  // The book's 1.3 replaces the built-in 1.26, while 2024, absent from the book, keeps its
  // built-in 1.32.
  EXPECT_EQ(FindYearIndexation(2023)->k_year, 1.3);
  EXPECT_EQ(FindYearIndexation(2024)->k_year, 1.32);

  EXPECT_FALSE(LoadYearTables(dir.file("none.xml").c_str()));
  EXPECT_EQ(FindYearIndexation(2025)->k_year, 1.4);
  // Loading a second book drops what the first one added: 2025 is gone again, so books do not pile
  // up.
  ASSERT_TRUE(LoadYearTables((FixturePath("") + "../../data/base/sprav/koef_year.xml").c_str()));
  EXPECT_EQ(FindYearIndexation(2025), nullptr);
  for (int year = 2019; year <= 2024; ++year) {
    const YearIndexation* book = FindYearIndexation(year);
    // Copied by value, because the reset on the next line changes the table this pointer leads
    // into.
    const YearIndexation built = *book;
    ResetYearTables();
    const YearIndexation* own = FindYearIndexation(year);
    EXPECT_EQ(built.k_year, own->k_year) << year;
    EXPECT_EQ(built.rate_3749, own->rate_3749) << year;
    EXPECT_EQ(built.waste_over, own->waste_over) << year;
    EXPECT_EQ(YearMultipliers(built, 2, 0).over, YearMultipliers(*own, 2, 0).over) << year;
    // The reset removed the book, so it is loaded again for the next year of the loop.
    ASSERT_TRUE(LoadYearTables((FixturePath("") + "../../data/base/sprav/koef_year.xml").c_str()));
  }
}

// An unset region (0) and an unknown one (77) are treated alike: the default number is written
// into the period and its factors are used. No message appears as long as the default itself can
// be found.
TEST_F(PeriodCoefficientsTest, MissingRegionAndBasinFallBackToTheDefaults) {
  PeriodData unset = Period(2010, 0, 0);
  unset.IE = 0;
  unset.IV = 0;
  CheckPeriodCoefficients(unset);
  EXPECT_EQ(unset.IE, 4);  // kept, and so saved with the period
  EXPECT_EQ(unset.IV, 7);
  EXPECT_EQ(unset._A, 1.1);

  PeriodData unknown = Period(2010, 0, 0);
  unknown.IE = 77;
  CheckPeriodCoefficients(unknown);
  EXPECT_EQ(unknown.IE, 4);
  EXPECT_EQ(unknown._A, 1.1);
  EXPECT_EQ(unknown._P, 1.3);
  EXPECT_TRUE(messages.texts.empty());
}

// When the default is not in the book either, the factor becomes 10.0 and the user is told. The
// year 2003 is chosen so that the inflation message comes too and the order of all three can be
// checked.
TEST_F(PeriodCoefficientsTest, RegionAndBasinMissingEvenAsDefaultsAreShownInOrderAndCountTen) {
  _KOEF_DEFAULT.d_ecreg = 99;
  _KOEF_DEFAULT.d_bassein = 98;
  PeriodData period = Period(2003, 0, 0);
  period.IE = 77;
  period.IV = 66;
  CheckPeriodCoefficients(period);
  ASSERT_EQ(messages.texts.size(), 3u);
  EXPECT_EQ(messages.texts[0], kInflationMessage2003);
  EXPECT_EQ(messages.texts[1], "не определен экономический район!!!");
  EXPECT_EQ(messages.texts[2], "не определен водный бассейн!!!");
  EXPECT_EQ(period._A, 10.0);
  EXPECT_EQ(period._P, 10.0);
  EXPECT_EQ(period._V, 10.0);
  EXPECT_EQ(period.k_air, 10.0);
}

// A locked 2012 period works with its own 1.5 and 1.1, not with the book's 1.9 and 1.25. For 2018
// the lock does not protect the four factors that no longer apply: they go to 1.0. The stored _O
// of 3.0 survives, and with UO set it makes k_air 1.0 * 3.0.
TEST_F(PeriodCoefficientsTest, LockedPeriodKeepsItsCoefficientsButNotBefore2016Rules) {
  PeriodData period2012 = Period(2012, 0, 0);
  period2012._B = 1;
  period2012._A = 1.5;
  period2012._V = 1.1;
  CheckPeriodCoefficients(period2012);
  EXPECT_EQ(period2012._A, 1.5);
  EXPECT_EQ(period2012.k_air, 1.5);
  EXPECT_EQ(period2012.k_water, 1.1);

  PeriodData period2018 = Period(2018, 1, 1);
  period2018._B = 1;
  period2018._V = period2018._A = period2018._P = period2018._G = 1.7;
  period2018._O = 3.0;
  CheckPeriodCoefficients(period2018);
  EXPECT_EQ(period2018._V, 1.0);
  EXPECT_EQ(period2018._A, 1.0);
  EXPECT_EQ(period2018._P, 1.0);
  EXPECT_EQ(period2018._G, 1.0);
  EXPECT_EQ(period2018._O, 3.0);
  EXPECT_EQ(period2018.k_air, 3.0);
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(PeriodCoefficientsTest, EndsWithThePermitShares) {
  PeriodData period = Period(2015, 0, 0);
  // A leftover share shows that the check also recomputes the permit shares: with no permit the
  // uncovered part must be the whole period.
  period.ST.share_none = 0.3;
  CheckPeriodCoefficients(period);
  EXPECT_EQ(period.ST.share_none, 1.0);
}

}  // namespace
