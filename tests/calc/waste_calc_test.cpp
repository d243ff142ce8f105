#include "calc/waste_calc.h"

#include "calc/period_recalc.h"
#include "calc/waste_2tp_calc.h"
#include "calc_fixture.h"
#include "common/number_format.h"
#include "refbooks/coef_ref.h"
#include "refbooks/waste_catalog.h"

namespace {

const char kCode[] = "40000000004";  // a class IV waste of the catalogue
const char kMsw[] = "73310001724";   // municipal solid waste, class IV

class WasteCalcTest : public CalcTest {
 protected:
  WasteCalcTest() {
    _FKKO_P rate;
    rate.ind = 4;
    rate.name = "IV класс";
    rate.n_pl = 248.4;
    rate.n_16pl = 80;
    rate.n_17pl = 90;
    rate.n_18pl = 100;
    rate.year = 2016;
    FKKO_SPR.othod_p_v.push_back(rate);
    rate.ind = 8;
    FKKO_SPR.othod_p_v.push_back(rate);
    FKKO_SPR.fkko2017_v.push_back(Waste(kCode, "Отход", 0));
    FKKO_SPR.fkko2017_v.push_back(Waste(kMsw, "Мусор", 1));
    _KOEF_DEFAULT.c_oth_mesto = 0.3;
    AddSubject52();
  }

  static _FKKO_REC Waste(const char* code, const char* name, int16_t tko) {
    _FKKO_REC w;
    w.F4 = code;
    w.N = name;
    w.TKO = tko;
    return w;
  }

  // Permit 1 over half the period, permit 2 over a quarter, a quarter under none.
  static PeriodData Period(int16_t year) {
    PeriodData period = MakePeriod(year);
    period.k_waste = 2.0;
    period.OT.R = 1;
    period.OT.R2 = 1;
    period.OT.share_r = 0.5;
    period.OT.share_r2 = 0.25;
    period.OT.share_none = 0.25;
    return period;
  }

  static WasteRow Row(double OS, double S_Z) {
    WasteRow row;
    row.F4 = kCode;
    row.O = 4;
    row.OS = OS;
    row.S_Z = S_Z;
    return row;
  }

  // One row calculated alone by the rules of its year.
  static WasteRow Calc(PeriodData period, const WasteRow& row) {
    period.OT.rows = {row};
    CalcWasteRow(period, "22701000001", 52, 0);
    return period.OT.rows[0];
  }
};

// The reference fixture, worked out by hand from the rules: a row on the own territory
// and a row at landfill 5, the same masses under the rules of 2018 and of 2020.
TEST_F(WasteCalcTest, HandWorkedRowsOfEachYearRule) {
  WasteRow own = Row(100, 30);
  own.OP = 20;
  own.S_I = 10;
  own.P_Z = 5;
  own.H3Y = 8;
  own.LR = 60;
  own.L2R = 20;
  own.RP = 10;
  WasteRow landfill = Row(50, 20);
  landfill.PI = 5;
  landfill.K03 = 0.3;
  landfill.LR = 40;
  landfill.KST = 1.5;
  _KOEF_DEFAULT.c_osohr = 2.0;

  struct Expected {
    double mass_store, mass_bury, prev_net, lim1_rest, lim2;
    double mass_bury_lim1, mass_store_lim1, mass_bury_lim2, mass_store_lim2;
    double mass_bury_over, mass_store_over, mass_lim1, mass_lim2, mass_over;
    double pay_lim1_2018, pay_lim2_2018, pay_over_2018, pay_bury_lim_2018, pay_bury_over_2018;
    double pay_lim1_2020, pay_lim2_2020, pay_over_2020, pay_bury_lim_2020, pay_bury_over_2020;
  };
  const struct {
    const WasteRow& row;
    Expected e;
  } cases[] = {
      {own, {75, 30, 10, 50, 20, 7.142857143, 13.857142857, 1.428571429, 1.571428571, 21.428571429,
             51.571428571, 21, 3, 73, 4200, 600, 73000, 1714.29, 21428.57, 4536, 648, 394200,
             1851.43, 115714.29}},
      {landfill, {30, 20, 0, 40, 0, 8, 12, 0, 0, 12, 18, 20, 0, 30, 900, 0, 22500, 360, 9000, 972, 0,
                  121500, 388.8, 48600}},
  };
  for (const auto& c : cases) {
    for (int16_t year : {2018, 2020}) {
      PeriodData period = Period(year);
      period.UO = 1;
      const WasteRow r = Calc(period, c.row);
      const Expected& e = c.e;
      SCOPED_TRACE(year);
      EXPECT_EQ(r.mass_store, e.mass_store);
      EXPECT_EQ(r.mass_bury, e.mass_bury);
      EXPECT_EQ(r.prev_net, e.prev_net);
      EXPECT_EQ(r.lim1_rest, e.lim1_rest);
      EXPECT_EQ(r.lim2, e.lim2);
      EXPECT_DOUBLE_EQ(r.mass_bury_lim1, e.mass_bury_lim1);
      EXPECT_DOUBLE_EQ(r.mass_store_lim1, e.mass_store_lim1);
      EXPECT_DOUBLE_EQ(r.mass_bury_lim2, e.mass_bury_lim2);
      EXPECT_DOUBLE_EQ(r.mass_store_lim2, e.mass_store_lim2);
      EXPECT_DOUBLE_EQ(r.mass_bury_over, e.mass_bury_over);
      EXPECT_DOUBLE_EQ(r.mass_store_over, e.mass_store_over);
      EXPECT_NEAR(r.mass_lim1, e.mass_lim1, 1e-9);
      EXPECT_NEAR(r.mass_lim2, e.mass_lim2, 1e-9);
      EXPECT_NEAR(r.mass_over, e.mass_over, 1e-9);
      const bool before = year == 2018;
      EXPECT_DOUBLE_EQ(r.pay_lim1, before ? e.pay_lim1_2018 : e.pay_lim1_2020);
      EXPECT_DOUBLE_EQ(r.pay_lim2, before ? e.pay_lim2_2018 : e.pay_lim2_2020);
      EXPECT_DOUBLE_EQ(r.pay_over, before ? e.pay_over_2018 : e.pay_over_2020);
      EXPECT_DOUBLE_EQ(r.pay_bury_lim, before ? e.pay_bury_lim_2018 : e.pay_bury_lim_2020);
      EXPECT_DOUBLE_EQ(r.pay_bury_over, before ? e.pay_bury_over_2018 : e.pay_bury_over_2020);
      EXPECT_EQ(r._N, 100);
    }
  }
  // What the rules write beside the amounts.
  const WasteRow r = Calc(Period(2018), own);
  EXPECT_EQ(r.K03, 1.0);
  EXPECT_EQ(r.H3Y, 8);
  EXPECT_EQ(r.mass_used, 10);
  EXPECT_EQ(r.mass_place_out, 5);
  EXPECT_EQ(r.place_name, "ТЕРРИТОРИЯ ПРЕДПРИЯТИЯ");
  EXPECT_EQ(r.place_oktmo, "22701000001");
  EXPECT_EQ(r.fkko_name, "Отход");
  EXPECT_EQ(r.class_text, "IV");
  EXPECT_EQ(r._CLR_H3Y, kYellow);
  EXPECT_EQ(r._CLR_PLACE, kOchre);
  EXPECT_EQ(r._CLR_PREV_REST, kGrey);
  const WasteRow atLandfill = Calc(Period(2020), landfill);
  EXPECT_EQ(atLandfill.PS, 52);
  EXPECT_EQ(atLandfill.RS, 1);
  EXPECT_EQ(atLandfill.K03, 0.3);
  EXPECT_EQ(atLandfill.place_oktmo, "22702000001");
  EXPECT_EQ(atLandfill.place_name, "Полигон");
  EXPECT_EQ(atLandfill._CLR_PLACE, kPlaced);
}

// The burial part of the limit left: before 2019 the limit per tonne placed times the
// burial, from 2019 the limit times the burial per tonne placed. With 1 t of limit,
// 0.3 t buried and 0.1 t stored the two orders differ in the last bit.
TEST_F(WasteCalcTest, BurialPartOfTheLimitByTheOrderOfItsYear) {
  WasteRow row = Row(0.4, 0.3);
  row.LR = 1;
  EXPECT_EQ(Calc(Period(2018), row).lim1_bury, (1 / 0.4) * 0.3);
  EXPECT_EQ(Calc(Period(2020), row).lim1_bury, 1 * 0.3 / 0.4);
  EXPECT_NE((1 / 0.4) * 0.3, 1 * 0.3 / 0.4);
}

TEST_F(WasteCalcTest, WithoutOwnInflowTheOutflowIsShortAndReducesTheEarlierPlacements) {
  for (int16_t year : {2018, 2019}) {
    WasteRow row = Row(1e-11, 0);
    row.P_O = 10;
    row.RP = 15;
    const WasteRow r = Calc(Period(year), row);
    EXPECT_EQ(r.mass_short, 10) << year;
    EXPECT_EQ(r.prev_net, 5);
    EXPECT_EQ(r._CLR_PREV_REST, kPlaced);
    EXPECT_EQ(r.mass_used + r.mass_neutr + r.mass_neutr_out + r.mass_place_out, 0);
  }
}

TEST_F(WasteCalcTest, IndexAndOverLimitMultiplierByYear) {
  const struct {
    int16_t year;
    double k_index, k_over;
  } cases[] = {{2019, 1.04, 5}, {2020, 1.08, 25}, {2021, 1.08, 25}, {2022, 1.19, 25},
               {2023, 1.26, 25}, {2024, 1.32, 25}, {2025, 1.0, 5}};
  for (const auto& c : cases) {
    WasteRow row = Row(10, 10);  // all of it buried outside the permits
    row._N = 50;
    PeriodData period = Period(c.year);
    period.OT.share_r = period.OT.share_r2 = 0;
    period.OT.share_none = 1;
    const WasteRow r = Calc(period, row);
    EXPECT_EQ(r.k_index, c.k_index) << c.year;
    EXPECT_EQ(r.k_over, c.k_over) << c.year;
    // Past the table the row has no rate: what it held pays nothing.
    const double rate = c.year == 2025 ? 0 : 100;
    EXPECT_EQ(r._N, rate) << c.year;
    EXPECT_DOUBLE_EQ(r.pay_over, Round2(10 * c.k_over * rate * c.k_index * 2.0)) << c.year;
  }
  // Municipal solid waste of category 8 is not indexed; an object without category
  // with N5O set has no over-limit multiplier.
  WasteRow msw = Row(10, 10);
  msw.F4 = kMsw;
  msw.O = 8;
  PeriodData period = Period(2020);
  period.KT = 5;
  period.N5O = 1;
  const WasteRow r = Calc(period, msw);
  EXPECT_EQ(r.k_index, 1.0);
  EXPECT_EQ(r.k_over, 1.0);
}

TEST_F(WasteCalcTest, MunicipalSolidWasteIsFreeWhenThePeriodChargesNone) {
  for (int16_t year : {2018, 2019}) {
    WasteRow row = Row(10, 6);
    row.F4 = kMsw;
    row.P_Z = 3;
    PeriodData period = Period(year);
    period.NKK = 1;
    const WasteRow free = Calc(period, row);
    EXPECT_EQ(free.mass_tko_free, 9) << year;
    EXPECT_EQ(free.pay_lim1 + free.pay_lim2 + free.pay_over, 0);
    EXPECT_EQ(free.pay_bury_lim + free.pay_bury_over, 0);
    EXPECT_GT(free.mass_bury_over, 0);
    // Category 8 still pays and still reports the free mass.
    row.O = 8;
    const WasteRow paid = Calc(period, row);
    EXPECT_EQ(paid.mass_tko_free, 9);
    EXPECT_GT(paid.pay_over, 0);
  }
}

TEST_F(WasteCalcTest, PlacementCoefficientAndManualAmountColour) {
  const struct {
    double K03;
    int16_t locked;
    double expected;
  } cases[] = {{0, 0, 1.0}, {1.0, 0, 1.0}, {0.5, 0, 0.3}, {0.3, 0, 0.3}, {0, 1, 0}};
  for (const auto& c : cases) {
    WasteRow row = Row(10, 0);
    row.K03 = c.K03;
    PeriodData period = Period(2019);
    period._B = c.locked;
    EXPECT_EQ(Calc(period, row).K03, c.expected) << c.K03;
  }
  // The row pays 0.01 t * 100 * 1.04 * 2 * 5 over the limits = 10.40.
  const struct {
    double S_P;
    COLORREF colour;
  } manual[] = {{10.41, kWindow}, {10.42, kRed}, {10.4, kWindow}};
  for (const auto& m : manual) {
    WasteRow row = Row(0.01, 0);
    row.H_P = 1;
    row.S_P = m.S_P;
    PeriodData period = Period(2019);
    period.OT.R = 0;
    period.OT.share_r = period.OT.share_r2 = 0;
    period.OT.share_none = 1;
    const WasteRow r = Calc(period, row);
    EXPECT_EQ(r.pay_over, 10.4);
    EXPECT_EQ(r._CLR_DECL, m.colour) << m.S_P;
  }
}

// A coef.xml without c_osohr gives 0: the landfill rows of a protected-territory period
// stay finite and bear no factor to divide out.
TEST_F(WasteCalcTest, MissingProtectedTerritoryFactorCountsAsOne) {
  _KOEF_DEFAULT.c_osohr = 0;
  for (int16_t year : {2018, 2019}) {
    WasteRow row = Row(10, 10);
    row.PI = 5;
    PeriodData period = Period(year);
    period.UO = 1;
    period.OT.R = 0;
    period.OT.share_r = period.OT.share_r2 = 0;
    period.OT.share_none = 1;
    const WasteRow r = Calc(period, row);
    const double k = year == 2018 ? 1.0 : 1.04;
    EXPECT_DOUBLE_EQ(r.pay_over, 10 * 5 * 100 * k * 2.0) << year;
  }
}

// The non-uniform mode: the masses entered per permit are charged once, within their
// limits, by both year rules; with no permit share, or nothing placed, they are not
// charged beside the masses outside the permits.
TEST_F(WasteCalcTest, EnteredPermitMassesAreChargedOnce) {
  WasteRow row = Row(30, 20);  // 20 t buried, 10 t stored
  row.LR = 100;
  row.L2R = 100;
  row._MZ1 = 12;
  row._MH1 = 4;
  row._MZ2 = 50;  // more than is left: clamped to 8
  for (int16_t year : {2018, 2019}) {
    PeriodData period = Period(year);
    period.OT.NER = 1;
    const WasteRow r = Calc(period, row);
    EXPECT_EQ(r._MZ2, 8) << year;
    EXPECT_EQ(r.mass_bury_lim1, 12);
    EXPECT_EQ(r.mass_store_lim1, 4);
    EXPECT_EQ(r.mass_bury_lim2, 8);
    EXPECT_EQ(r.mass_bury_over, 0);
    EXPECT_EQ(r.mass_store_over, 6);
    EXPECT_EQ(r.mass_lim1 + r.mass_lim2 + r.mass_over, 30);
  }
  const struct {
    double shares;
    double S_Z, OS;
  } outside[] = {{0, 20, 30}, {0.5, 0, 0}};
  for (const auto& c : outside) {
    WasteRow entered = Row(c.OS, c.S_Z);
    entered._MZ1 = 12;
    entered._MH1 = 4;
    PeriodData period = Period(2019);
    period.OT.NER = 1;
    period.OT.share_r = period.OT.share_r2 = c.shares;
    period.OT.share_none = 1 - 2 * c.shares;
    const WasteRow r = Calc(period, entered);
    EXPECT_EQ(r.mass_bury_over, c.S_Z) << c.shares;
    EXPECT_EQ(r.mass_store_over, c.OS - c.S_Z);
    EXPECT_EQ(r._MZ1, 12);  // the user's masses stay as entered
  }
}

TEST_F(WasteCalcTest, LandfillLookupAndSmallBusinessLimit) {
  // Landfill 12 of subject 52 is looked up, and saved, as 339.
  WasteRow renumbered = Row(10, 0);
  renumbered.PI = 12;
  renumbered.PS = 52;
  EXPECT_EQ(Calc(Period(2019), renumbered).PI, 339);
  EXPECT_EQ(Calc(Period(2015), renumbered).PI, 339);
  PeriodData firstHalf2012 = Period(2012);
  renumbered.PI = 339;
  EXPECT_EQ(Calc(firstHalf2012, renumbered).PI, 12);

  // A small business placing at a special landfill is within its limit; its permit
  // is the period itself.
  WasteRow row = Row(10, 10);
  row.PI = 5;
  row.RP = 5;
  PeriodData period = Period(2019);
  period.OT.MSP = 1;
  period.OT.R = 0;
  period.K = 2;
  period.OT.rows = {row};
  CalcWasteRow(period, "22701000001", 52, 0);
  const WasteRow& r = period.OT.rows[0];
  EXPECT_EQ(r.LR, 15);
  EXPECT_EQ(period.OT.R, 1);
  EXPECT_EQ(period.OT.RN, "0");
  EXPECT_EQ(period.OT.RS, Day(2019, 4, 1));
  EXPECT_EQ(period.OT.RE, Day(2019, 6, 30));
  EXPECT_EQ(r.lim1_rest, 10);
}

TEST_F(WasteCalcTest, SectionIndexRuleAndTotals) {
  PeriodData period = Period(2019);
  WasteRow row = Row(10, 10);
  period.OT.rows = {row, row};
  period.OT.rows[1].O = 8;
  period.OT.sum_a = 99;
  RecalcWasteSection(period, "22701000001", 52, 2);
  EXPECT_EQ(period.OT.sum_a, 99);
  EXPECT_EQ(period.OT.rows[0].pay_over, 0);
  RecalcWasteSection(period, "22701000001", 52, -1);
  EXPECT_GT(period.OT.sum_a + period.OT.sum_b, 0);
  EXPECT_EQ(period.OT.sum_a + period.OT.sum_b, period.OT.rows[0].amount(false));
  EXPECT_EQ(period.OT.sum_d + period.OT.sum_e, period.OT.rows[1].amount(false));
  EXPECT_EQ(period.OT.sum_c + period.OT.sum_f, 0);
}

TEST_F(WasteCalcTest, RecalcPeriodCalculatesTheWasteSection) {
  PeriodData period;
  period.Y = 2019;
  period.K = 1;
  period.OT.rows = {Row(10, 10)};
  RecalcPeriod(period, "22701000001", 52);
  EXPECT_EQ(period.OT.rows[0].place_oktmo, "22701000001");
  EXPECT_GT(period.OT.sum_b, 0);
}

// The statistical report's balance, on the example of the report: start 5, generated
// 100, received 20, used 30, neutralised 10, handed to the regional operator 15 and to
// others for processing 5, use 10, neutralisation 5, storage 40 and burial 15.
TEST_F(WasteCalcTest, StatisticalReportBalance) {
  WasteRow row;
  row.F4 = kCode;
  row.O = 4;
  row.RP = 5;
  row.OS = 100;
  row.OP = 20;
  row.S_I = 30;
  row.S_O = 10;
  row.M1 = 15;
  row.M2 = 5;
  row.M3 = 10;
  row.P_O = 5;
  row.M4 = 40;
  row.M5 = 15;
  row.P_H = 7;  // own storage and burial are not outflows of the report
  row.S_Z = 3;
  const struct {
    double OS, M6;
    COLORREF colour;
  } cases[] = {{100, -5, kRed}, {105, 0, kGrey}, {120, 15, kGrey}};
  for (const auto& c : cases) {
    PeriodData period = Period(2020);
    row.OS = c.OS;
    period.OT2TP.rows = {row};
    Recalc2tpWasteSection(period, "", 0, -1);
    EXPECT_EQ(period.OT2TP.rows[0].M6, c.M6) << c.OS;
    EXPECT_EQ(period.OT2TP.rows[0]._CLR_DECL, c.colour);
    EXPECT_EQ(period.OT2TP.rows[0].fkko_name, "Отход");
    EXPECT_EQ(period.OT2TP.rows[0].class_text, "IV");
  }
}

}  // namespace
