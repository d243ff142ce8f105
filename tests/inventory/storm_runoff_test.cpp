// The storm-water runoff of a catchment and the rules of its section page and report,
// without windows.

#include <cmath>

#include <gtest/gtest.h>

#include "inventory/stormwater/livn_report.h"
#include "inventory/stormwater/livn_section_rules.h"
#include "calc/storm_runoff.h"
#include "storm_fixture.h"
#include "test_support.h"

namespace {

using storm_fixture::ExampleCatchment;
using storm_fixture::StormBooks;

// Builds a row from its code and quantities in the order M, P, V, UV, so a call such as Row(7, 4,
// 0, 4, 8) reads as M 4, P 0, V 4, UV 8. The other fields keep what DischargeRow gives them.
DischargeRow Row(int32_t code, double m, double p, double v, double uv = 0) {
  DischargeRow r;
  r.C = code;
  r.M = m;
  r.P = p;
  r.V = v;
  r.UV = uv;
  return r;
}

// One calculation's outcome: c is the catchment as the calculation left it, with volumes, V and
// any corrected inputs such as VS or PL.
struct Runoff {
  StormCatchment c;
  std::vector<DischargeRow> rows;
  RunoffShown shown;
};

// Works on its own copy, so the caller's catchment keeps its inputs and can be changed and run
// again. The tables are the global fon_v and livn_v, so a test needs a StormBooks alive before
// calling this.
Runoff RunOn(StormCatchment c) {
  Runoff r{c, {}, {}};
  r.shown = CalcStormRunoff(r.c, StormTables{fon_v, livn_v}, r.rows);
  return r;
}

}  // namespace

// Pvn is the percentage of sn in s: 2 of 8 gives 25, and 6 of 5 gives 120, with no cap at 100. A
// zero sn or a negative s gives 100 instead of a quotient. Kvn tells those two apart: 0.2 for a
// zero sn, 2.2 for a negative s.
TEST(StormRunoff, KvnAndPvnOverTheirCases) {
  const struct {
    double s, sn, kvn, pvn;
  } cases[] = {{8, 2, 0.7, 25}, {5, 6, 2.2, 120}, {-1, 0, 2.2, 100}, {8, 0, 0.2, 100}, {-1, 3, 2.2, 100}};
  for (const auto& c : cases) {
    EXPECT_NEAR(CalcKvn(c.s, c.sn), c.kvn, 1e-12) << c.s << " " << c.sn;
    EXPECT_NEAR(CalcPvn(c.s, c.sn), c.pvn, 1e-12) << c.s << " " << c.sn;
  }
}

// Code 7 is absent from the target and comes twice, so its second row must add to the one just
// appended: M 1 + 2 = 3. Code 5 adds to the row already there, which keeps its place and its UK.
// An empty source changes nothing.
TEST(StormRunoff, MergeSumsEveryQuantityPerCode) {
  DischargeRow kept = Row(5, 1, 2, 3, 4);
  kept.UK = 7;
  std::vector<DischargeRow> target = {kept};
  MergeDischargeRows({Row(7, 1, 1, 1, 1), Row(5, 0.5, 0.25, 1, 10), Row(7, 2, 2, 2, 2)}, target);
  ASSERT_EQ(target.size(), 2u);
  EXPECT_EQ(target[0].C, 5);
  EXPECT_DOUBLE_EQ(target[0].M, 1.5);
  EXPECT_DOUBLE_EQ(target[0].P, 2.25);
  EXPECT_DOUBLE_EQ(target[0].V, 4);
  EXPECT_DOUBLE_EQ(target[0].UV, 14);
  EXPECT_DOUBLE_EQ(target[0].UK, 7);
  EXPECT_EQ(target[1].C, 7);
  EXPECT_DOUBLE_EQ(target[1].M, 3);
  EXPECT_DOUBLE_EQ(target[1].UV, 3);
  MergeDischargeRows({}, target);
  EXPECT_EQ(target.size(), 2u);
}

// The example's volumes, with and without the sewer share.
TEST(StormRunoff, RainMeltAndWashingVolumes) {
  StormBooks books;
  MessageRecorder messages;
  Runoff r = RunOn(ExampleCatchment());
  EXPECT_NEAR(r.shown.kvn, 0.7, 1e-12);
  EXPECT_NEAR(r.shown.pvn, 25, 1e-12);
  EXPECT_NEAR(r.shown.rain_per_ha, 525, 1e-9);
  // The volumes per hectare are multiplied by S: 525 * 4 = 2100 for rain, 750 * 4 = 3000 for melt
  // water. The latter is also vtr less the snow carted away, 4000 - 1000. With 30 of washing they
  // make V 5130.
  EXPECT_NEAR(r.c.rain_volume, 2100, 1e-9);
  EXPECT_NEAR(r.shown.vtr, 4000, 1e-9);
  EXPECT_NEAR(r.c.coefficient, 7.5, 1e-12);
  EXPECT_NEAR(r.shown.melt_per_ha, 750, 1e-9);
  EXPECT_NEAR(r.c.melt_volume, 3000, 1e-9);
  EXPECT_NEAR(r.c.washing_volume, 30, 1e-9);
  EXPECT_NEAR(r.c.V, 5130, 1e-9);
  EXPECT_TRUE(messages.texts.empty());

  // A share of 50 with UL set halves each of the three volumes.
  StormCatchment sewer = ExampleCatchment();
  sewer.UL = 1;
  sewer.PL = 50;
  r = RunOn(sewer);
  EXPECT_NEAR(r.c.rain_volume, 1050, 1e-9);
  EXPECT_NEAR(r.c.melt_volume, 1500, 1e-9);
  EXPECT_NEAR(r.c.washing_volume, 15, 1e-9);
  // A share outside 0 to 100 is dropped: the whole runoff counts.
  sewer.PL = 150;
  r = RunOn(sewer);
  EXPECT_EQ(r.c.PL, 0);
  EXPECT_NEAR(r.c.V, 5130, 1e-9);
}

// Snow carted away cannot exceed vtr, 4000 here: a VS of 6000 is reported, cut to 4000 and written
// back to the catchment, which leaves no melt water.
TEST(StormRunoff, SnowAboveTheMeltWaterIsCutAndNoMeltWaterGivesNoFactor) {
  StormBooks books;
  MessageRecorder messages;
  StormCatchment c = ExampleCatchment();
  c.VS = 6000;
  Runoff r = RunOn(c);
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Масса вывозимого снега превышает массу талых вод!"});
  EXPECT_TRUE(r.shown.snow_cut);
  EXPECT_EQ(r.c.VS, 4000);
  EXPECT_EQ(r.c.coefficient, 0);
  EXPECT_EQ(r.c.melt_volume, 0);
  // Run again: Mc equals Vtr now, and nothing is said.
  RunOn(r.c);
  EXPECT_EQ(messages.texts.size(), 1u);

  // With UHT 0 there is no melt water to divide by, so the factor must come out as 0 and not as
  // NaN, which would spread into V. Rain and washing remain: 2100 + 30 = 2130.
  c = ExampleCatchment();
  c.UHT = 0;
  r = RunOn(c);
  EXPECT_EQ(r.c.VS, 0);
  EXPECT_EQ(r.c.coefficient, 0);
  EXPECT_FALSE(std::isnan(r.c.coefficient));
  EXPECT_EQ(r.c.melt_volume, 0);
  EXPECT_NEAR(r.c.V, 2130, 1e-9);
}

// k 3, km 9 over V 5130; a specific substance only with US; the background's mass as the
// norm; one row per code with the background.
TEST(StormRunoff, PollutantRowsByConcentrationChoiceAndOptions) {
  StormBooks books;
  const double kV = 5130;
  // Each background concentration goes with its own volume: washing 3 * 30, melt 2 * 3000, rain 1
  // * 2100, together 8190e-6.
  const double background = (3 * 30 + 2 * 3000 + 1 * 2100) * 1e-6;
  const struct {
    int16_t uk;
    double m;
  } choices[] = {{0, 0.01539}, {1, 0.03078}, {2, 0.04617}, {5, 0.04617}};
  // UK 0 takes k, 1 the mean of k and km, 2 the larger: 3, 6 and 9 times 5130e-6. A stored 5
  // counts as 2.
  for (const auto& choice : choices) {
    StormCatchment c = ExampleCatchment();
    c.UK = choice.uk;
    const Runoff r = RunOn(c);
    ASSERT_EQ(r.rows.size(), 2u);
    EXPECT_EQ(r.rows[0].C, 5);
    EXPECT_NEAR(r.rows[0].M, choice.m, 1e-12) << choice.uk;
    EXPECT_NEAR(r.rows[0].P, background, 1e-12);
    EXPECT_NEAR(r.rows[0].V, choice.m, 1e-12);
    EXPECT_DOUBLE_EQ(r.rows[0].UV, kV);
    // km below k: k whatever the choice.
    EXPECT_NEAR(r.rows[1].M, 2 * kV * 1e-6, 1e-12);
  }

  // With UP set the norm P follows the mass itself, so nothing is left over for V.
  StormCatchment c = ExampleCatchment();
  c.UP = 1;
  Runoff r = RunOn(c);
  for (const DischargeRow& row : r.rows) {
    EXPECT_DOUBLE_EQ(row.P, row.M);
    EXPECT_EQ(row.V, 0);
  }

  c = ExampleCatchment();
  c.US = 0;
  c.UF = 1;
  c.UK = 0;
  r = RunOn(c);
  ASSERT_EQ(r.rows.size(), 1u);  // 7 is specific; 5 is one row with its background
  // The background shares code 5 but is not added to the mass: M stays 3 * 5130e-6, and the
  // background shows only in P.
  EXPECT_NEAR(r.rows[0].M, 0.01539, 1e-12);
  EXPECT_NEAR(r.rows[0].V, 0.01539, 1e-12);
  EXPECT_NEAR(r.rows[0].P, background, 1e-12);
  EXPECT_EQ(r.rows[0].UK, 3);

  c.IH = 99;  // not in the book: the background alone
  r = RunOn(c);
  ASSERT_EQ(r.rows.size(), 1u);
  EXPECT_NEAR(r.rows[0].M, background, 1e-12);
  EXPECT_EQ(r.rows[0].V, 0);
  EXPECT_EQ(r.rows[0].color_m, GetSysColor(COLOR_WINDOW));

  // Called directly because RunOn starts with no rows: an area of 0 must clear both the old V and
  // the rows left from an earlier calculation.
  c.S = 0;
  c.V = 77;
  r.rows = {Row(1, 1, 1, 1)};
  r.shown = CalcStormRunoff(c, StormTables{fon_v, livn_v}, r.rows);
  EXPECT_FALSE(r.shown.computed);
  EXPECT_EQ(c.V, 0);
  EXPECT_TRUE(r.rows.empty());
}

// Yearly quantities are divided by four and appended after the rows already in the block: M 6
// becomes 1.5 and UV 40 becomes 10. A negative V is taken as 0, so -2 does not arrive as -0.5.
TEST(StormSection, InventoryRowsArriveAsQuarterValues) {
  DischargeBlock block;
  block.rows = {Row(1, 1, 1, 1)};
  TakeInventoryRows(block, {Row(5, 6, 8, -2, 40), Row(7, 4, 0, 4, 8)});
  ASSERT_EQ(block.rows.size(), 3u);
  const DischargeRow& r = block.rows[1];
  EXPECT_EQ(r.C, 5);
  EXPECT_DOUBLE_EQ(r.P, 2);
  EXPECT_DOUBLE_EQ(r.V, 0);
  EXPECT_DOUBLE_EQ(r.M, 1.5);
  EXPECT_DOUBLE_EQ(r.UV, 10);
  EXPECT_EQ(r.UC, 0);
  EXPECT_DOUBLE_EQ(block.rows[2].V, 1);
}

// Quarters 1 to 4 give their first and last day, both at midnight; 5 stands for the whole year.
TEST(StormSection, WholePeriodPermitDates) {
  const struct {
    int year, quarter;
    CTime start, end;
  } cases[] = {{2020, 1, Midnight(2020, 1, 1), Midnight(2020, 3, 31)},
               {2020, 2, Midnight(2020, 4, 1), Midnight(2020, 6, 30)},
               {2021, 3, Midnight(2021, 7, 1), Midnight(2021, 9, 30)},
               {2019, 5, Midnight(2019, 1, 1), Midnight(2019, 12, 31)}};
  for (const auto& c : cases) {
    CTime start, end;
    WholePeriodDates(c.year, c.quarter, start, end);
    EXPECT_EQ(start.GetTime(), c.start.GetTime()) << c.year << " " << c.quarter;
    EXPECT_EQ(end.GetTime(), c.end.GetTime()) << c.year << " " << c.quarter;
  }
}

// The row index counts from 0 and the question shows it from 1. Code 9 has no entry in the water
// book, so a fixed text takes the place of the name.
TEST(StormSection, DeleteQuestionNamesAMissingSubstance) {
  StormBooks books;
  EXPECT_EQ(LivnDeleteQuestion(Row(7, 0, 0, 0), 1), "Удалить вещество?\n\n Строка: 2\n Вещество: Нефтепродукты");
  EXPECT_EQ(LivnDeleteQuestion(Row(9, 0, 0, 0), 0),
            "Удалить вещество?\n\n Строка: 1\n Вещество: !отсутствует в справочнике!");
}

// The part within the norm is the smaller of M and P, and the limit takes the rest of M: 7 with P
// 2 splits into 2 and 5, while 1 with P 4 gives 1 and 0. The row's V of 1 plays no part.
TEST(StormReport, SummarySplitAndHeaderNames) {
  const struct {
    double m, p, norm, limit;
  } cases[] = {{7, 2, 2, 5}, {1, 4, 1, 0}, {3, 3, 3, 0}};
  for (const auto& c : cases) {
    const LivnSummarySplit split = SplitSummaryRow(Row(1, c.m, c.p, 1));
    EXPECT_DOUBLE_EQ(split.within_norm, c.norm);
    EXPECT_DOUBLE_EQ(split.within_limit, c.limit);
  }
  EnterpriseData ent;
  ent.YN = "ООО \"Волга\"";
  EXPECT_EQ(LivnHeaderName(ent, true) + "|" + LivnHeaderName(ent, false), "ООО \"Волга\"|ООО \"Волга\"");
  // With YN empty both header names fall back to N, whichever flag is passed.
  ent.YN.Empty();
  ent.N = "Цех 1";
  EXPECT_EQ(LivnHeaderName(ent, true) + "|" + LivnHeaderName(ent, false), "Цех 1|Цех 1");
}
