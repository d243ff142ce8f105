// The calculation tree of a packet from a hand-built declaration calculation: the
// territory merge and sums, and the stationary, mobile, water and waste facts.

#include <gtest/gtest.h>

#include "exchange/packet/packet_assembly.h"
#include "packet_base_fixture.h"

namespace {

// Checks what push_TOTAL_CALC makes of a declaration calculation built in memory. The base class
// first clears and loads the reference books from temporary copies, and this fixture then adds two
// water pollutants of its own. FactCalculation assembles three items from the row builders, whose
// amounts are chosen so that an expected value can be traced to the field it came from. The larger
// tests push that same calculation and each examines one branch of the resulting tree: territory
// totals, stationary, mobile, water or waste facts.
class PacketFactsTest : public PacketBaseTest {
 protected:
  PacketFactsTest() {
    // Substance 50 carries the declaration code 13, which must replace 50 in the packet. Substance
    // 11 is in the book without a code, to be told apart from a substance the book does not know
    // at all.
    WaterPollutantRef h2s;
    h2s.ind = 50;
    h2s.cod_pnv = 13;
    h2s.name_pnv = "Сероводород";
    voda_v.push_back(h2s);
    WaterPollutantRef silent;
    silent.ind = 11;
    voda_v.push_back(silent);
  }
};

_DECL_OBJ_CALC FactObject(const char* oktmo, const char* idEo) {
  _DECL_OBJ_CALC obj;
  obj.Y = 2023;
  obj.K = 5;
  obj.M = oktmo;
  obj.ID_EO = idEo;
  obj.ID_WO = CString(idEo) + "-wo";
  obj.KO = "45-0177-000001-П";
  // The full legal form here matches the one entry the base fixture puts into g_LegalForms, so the
  // short name in the packet comes out with "ООО".
  obj.YN = "Общество с ограниченной ответственностью \"Лес\"";
  // Both names start out equal. The landfill item later changes only name, which shows that the
  // packet's object name is taken from own_name.
  obj.name = obj.own_name = "Завод";
  obj.address = obj.own_address = "ул Лесная, д 1";
  // Each coefficient has its own value so that a mix-up shows: 1.9 has to arrive as CF_ES_EM, 1.6
  // as CF_ES_WS, 1.51 as CF_ES_WT and 1.2 as CF_UA.
  obj._A = 1.9;
  obj._P = 1.6;
  obj._V = 1.51;
  obj._G = 1.2;
  obj.UG = 1;
  // UO decides whether the factor in _O applies. With 0 the packet's CF_PA is 1.0; the second item
  // sets UO to 1 and gets 2.0.
  obj._O = 2;
  obj.UO = 0;
  obj.VK = 1.25;
  // The year of a row's rate selects the index: 2003 leads to 2.33 and 2005 to 1.98.
  obj._I2003 = 2.33;
  obj._I2005 = 1.98;
  return obj;
}

StationaryEmissionRow FactAir(int32_t code, int16_t rateYear, double rate) {
  StationaryEmissionRow row;
  row.C = code;
  row._Y = rateYear;
  row._N = rate;
  // Amounts of the first and second permit. Their sums are expected as PDV 1 + 0.25 = 1.25 and VSV
  // 0.5 + 0.125 = 0.625, but only for an object that has the permits.
  row.P = 1;
  row.V = 0.5;
  row.P2 = 0.25;
  row.V2 = 0.125;
  row.M = 2;
  // The masses are consistent with each other: 1.25 + 0.5 + 0.25 gives M of 2, and the two
  // permits' shares, 1 + 0.25 and 0.375 + 0.125, give the first two. Keep this balance when
  // changing a number.
  row.mass_norm = 1.25;
  row.mass_temp = 0.5;
  row.mass_over = 0.25;
  row.mass_norm1 = 1;
  row.mass_temp1 = 0.375;
  row.mass_norm2 = 0.25;
  row.mass_temp2 = 0.125;
  row.pay_norm = 10;
  row.pay_temp = 20;
  row.pay_over = 30;
  return row;
}

DischargeRow FactWater(int32_t code, double permitted) {
  DischargeRow row;
  row.C = code;
  row.P = permitted;
  row.M = 0.7;
  row._N = 366;
  row._Y = 2005;
  // The mass within the permit is split over three permits, 0.3 + 0.15 + 0.05 = 0.5, and the
  // temporary mass likewise, 0.1 + 0.02 + 0.005 = 0.125. With 0.075 over the limit they make up M
  // of 0.7.
  row.mass_norm = 0.5;
  row.mass_temp = 0.125;
  row.mass_over = 0.075;
  row.mass_norm1 = 0.3;
  row.mass_temp1 = 0.1;
  row.mass_norm2 = 0.15;
  row.mass_temp2 = 0.02;
  row.mass_norm3 = 0.05;
  row.mass_temp3 = 0.005;
  row.pay_norm = 1;
  row.pay_temp = 2;
  row.pay_over = 4;
  return row;
}

WasteRow FactWaste(const char* f, const char* f4, int16_t hazard, double lr, double k03) {
  WasteRow row;
  row.F = f;
  row.F4 = f4;
  row.O = hazard;
  row.LR = lr;
  row.K03 = k03;
  row.OS = 2;
  row.OP = 0.5;
  row.S_I = 0.25;
  row.S_O = 0.125;
  row.P_I = 0.1;
  row.P_O = 0.2;
  row.P_H = 0.3;
  row.P_Z = 0.4;
  row.H3Y = 0.05;
  // The four placed amounts add up to the two limits below: 0.6 + 0.1 = 0.7 under the first permit
  // and 0.2 + 0.05 = 0.25 under the second, 0.95 in all. With mass_over the placed total is 1.45.
  row._MZ1 = 0.6;
  row._MH1 = 0.1;
  row._MZ2 = 0.2;
  row._MH2 = 0.05;
  row.mass_lim1 = 0.7;
  row.mass_lim2 = 0.25;
  row.mass_over = 0.5;
  row.prev_in_lim = 0.125;
  row.prev_over_lim = 0.0625;
  row._N = 663.2;
  row._Y = 2003;
  row.pay_lim1 = 100;
  row.pay_lim2 = 50;
  row.pay_over = 25;
  return row;
}

WasteGroup FactOwnSite(const char* oktmo) {
  WasteGroup group;
  // Both permits are switched on here, and the place holds nothing but a territory code. Name,
  // address and operator in the packet then have to come from the object itself.
  group.block.R = 1;
  group.block.ID = "ot-1";
  group.block.R2 = 1;
  group.block.ID2 = "ot-2";
  group.place.M = oktmo;
  return group;
}

// Two sites of one territory with every section, and the object split off for the
// waste that the first placed at another operator's landfill.
_DECL_CALC FactCalculation() {
  _DECL_CALC calc;
  _DECL_OBJ_CALC a = FactObject("45286560001", "eo-a");
  a.ST.rows = {FactAir(301, 2010, 52), FactAir(9999, 2005, 1)};  // no permit; no declaration code
  MobileSourceRow fuel;
  fuel.C = 4;
  fuel.M = 12.5;
  fuel._N = 7;
  fuel._Y = 2005;
  fuel.amount = 32.18;
  a.PR.rows.push_back(fuel);
  // The variable is reused, so the second row keeps the consumption 12.5 and the rate 7. Its code
  // 0 stands for a fuel without a description.
  fuel.C = 0;
  fuel._Y = 2010;
  fuel.amount = 1.5;
  a.PR.rows.push_back(fuel);
  // The storm water block does have a permit, so the absence of permit parts in its facts cannot
  // be explained by a missing one.
  a.LV.R = 1;
  a.LV.ID = "lv-1";
  a.LV.rows = {FactWater(1, 0.5)};
  a.VD.R = a.VD.R2 = a.VD.R3 = 1;
  a.VD.ID = "vd-1";
  a.VD.ID2 = "vd-2";
  a.VD.ID3 = "vd-3";
  // Four ways through the discharge code: 50 has a declaration code but no permitted amount, 11
  // has no declaration code, 77 is not in the book, and 1 is an ordinary permitted substance. Only
  // the first and last give facts.
  a.VD.rows = {FactWater(50, 0), FactWater(11, 1), FactWater(77, 1), FactWater(1, 0.5)};
  WasteGroup own = FactOwnSite("45286560001");
  // The first row has its code only in F and no first limit; the second has its code only in F4
  // and a limit of 2. Together they cover the code lookup and both cases of the first permit's
  // part.
  own.block.rows = {FactWaste("73310001724", "", 6, 0, 0.31), FactWaste("", "40211001624", 3, 2, 1)};
  a.waste_groups.push_back(own);
  calc.items.push_back(a);

  _DECL_OBJ_CALC b = FactObject("45286560999", "eo-b");
  // These differ from the first item's 1.9 and 1.6 on purpose: both items fall into one territory,
  // and a total showing 9 or 8 would have taken the later site's coefficients.
  b._A = 9;
  b._P = 8;
  b.UO = 1;
  b.ST.R = b.ST.R2 = 1;
  b.ST.ID = "st-1";
  b.ST.ID2 = "st-2";
  b.ST.rows = {FactAir(337, 2003, 12.5)};
  b.waste_groups.push_back(FactOwnSite("45286560999"));  // a site without waste rows
  calc.items.push_back(b);

  // The item repeats the first site's ID_EO but lies in another territory, so it has to open a
  // second total.
  _DECL_OBJ_CALC c = FactObject("22603101001", "eo-a");
  c.is_landfill_item = 1;
  c.name = "Завод, Полигон Арзамас";
  WasteGroup landfill;
  landfill.place.M = "22603101001";
  landfill.place.ID_WSO = "wso-323";
  landfill.place.n = "Полигон Арзамас";
  landfill.place.a = "3 км от г Арзамас";
  landfill.place.GRORO = "52-00001";
  landfill.place.RC = 52;
  landfill.place.IC = "5243000001";
  landfill.place.MC = "22603101001";
  landfill.place.razm_spec = 1;
  // The rows differ only in K03. The reduction in the first must hold for the whole payment and
  // not be reset by the 1 that follows it.
  landfill.block.rows = {FactWaste("", "73310001724", 4, 0, 0.3), FactWaste("", "73310001724", 4, 0, 1)};
  c.waste_groups.push_back(landfill);
  calc.items.push_back(c);
  return calc;
}

TEST_F(PacketFactsTest, NoCalculationOrNoObjectAddsNothing) {
  item_PTK_CALC_PAYMENT item;
  EXPECT_FALSE(push_TOTAL_CALC(item, nullptr));
  _DECL_CALC empty;
  EXPECT_FALSE(push_TOTAL_CALC(item, &empty));
  // Checked after both calls, so neither a null calculation nor an empty one may leave a blank
  // total behind.
  EXPECT_TRUE(item._TOTAL_CALC_v.empty());
}

TEST_F(PacketFactsTest, TerritoryCodeOfTheMunicipalityGroup) {
  const struct {
    const char* oktmo;
    const char* okato;
  } cases[] = {
      {"45286560001", "45286560"},  // not in the directory: its own first eight characters
      {"22603000111", "22603101"},  // the group's head
      {"22607000106", ""},          // a group without head
  };
  for (const auto& c : cases) {
    _DECL_CALC calc;
    calc.items.push_back(FactObject(c.oktmo, "eo"));
    item_PTK_CALC_PAYMENT item;
    // A group without a head still succeeds and still gives one total; only its OKATO stays empty.
    ASSERT_TRUE(push_TOTAL_CALC(item, &calc)) << c.oktmo;
    ASSERT_EQ(item._TOTAL_CALC_v.size(), 1u) << c.oktmo;
    EXPECT_EQ(item._TOTAL_CALC_v[0].OKATO, c.okato) << c.oktmo;
    EXPECT_EQ(item._TOTAL_CALC_v[0].KBK, "04811201000010000120");
  }
}

TEST_F(PacketFactsTest, SitesOfOneTerritoryShareATotalWithTheFirstSitesCoefficients) {
  _DECL_CALC calc = FactCalculation();
  item_PTK_CALC_PAYMENT item;
  ASSERT_TRUE(push_TOTAL_CALC(item, &calc));
  // Three items but two totals, because the first two share the territory 45286560.
  ASSERT_EQ(item._TOTAL_CALC_v.size(), 2u);
  const item_PTK_TOTAL_CALC& own = item._TOTAL_CALC_v[0];
  EXPECT_EQ(own.OKATO, "45286560");
  EXPECT_DOUBLE_EQ(own.CF_ES_EM, 1.9);
  EXPECT_DOUBLE_EQ(own.CF_ES_WS, 1.6);
  EXPECT_EQ(own._STATOBJ_EMISS_v.size(), 2u);
  EXPECT_EQ(own._VEHICLES_EMISS_v.size(), 1u);
  // Both water payments belong to the first item, one for storm water and one for discharges. The
  // second item has neither.
  EXPECT_EQ(own._WATER_PAYMENT_v.size(), 2u);
  EXPECT_EQ(own._WASTE_PAYMENT_v.size(), 2u);
  EXPECT_EQ(item._TOTAL_CALC_v[1].OKATO, "22603101");

  // Sums over every payment of every kind.
  EXPECT_DOUBLE_EQ(own.S_AIRPDV, 10 + 10);
  EXPECT_DOUBLE_EQ(own.S_AIRVSV, 20 + 20);
  // One fact from each of the two sites is counted. The first site's other row has no declaration
  // code and must not add its own 30.
  EXPECT_DOUBLE_EQ(own.S_AIRLIM, 30 + 30);
  EXPECT_DOUBLE_EQ(own.S_TRANSP, 33.68);
  EXPECT_DOUBLE_EQ(own.S_WTPDS, 1 + 2);
  EXPECT_DOUBLE_EQ(own.S_WTVSS, 2 + 4);
  EXPECT_DOUBLE_EQ(own.S_WTLIM, 4 + 8);
  // Two rows at 100 + 50 each. The landfill's rows cost the same but belong to the other total.
  EXPECT_DOUBLE_EQ(own.S_WSINLIM, 300);
  EXPECT_DOUBLE_EQ(own.S_WSNOLIM, 50);
  // Air gives 20 + 40 + 60 = 120, fuel 33.68, storm water 7, discharges 14 and waste 300 + 50,
  // together 524.68.
  EXPECT_DOUBLE_EQ(own.S_NOPRIV, 120 + 33.68 + 7 + 14 + 350);
  EXPECT_DOUBLE_EQ(own.S_PAY, own.S_NOPRIV);
  EXPECT_DOUBLE_EQ(item._TOTAL_CALC_v[1].S_PAY, 300 + 50);
  EXPECT_DOUBLE_EQ(own.S_ACTION + own.S_SOCIAL + own.S_SEWAGE, 0);
}

TEST_F(PacketFactsTest, StationaryFacts) {
  _DECL_CALC calc = FactCalculation();
  item_PTK_CALC_PAYMENT item;
  ASSERT_TRUE(push_TOTAL_CALC(item, &calc));
  const std::vector<item_PTK_STATOBJ_EMISS>& payments = item._TOTAL_CALC_v[0]._STATOBJ_EMISS_v;

  // Without permits: no parts, PDV and VSV 0; a pollutant without a declaration code
  // gives no fact, only a trace line.
  const item_PTK_STATOBJ_EMISS& a = payments[0];
  EXPECT_EQ(a.ID_EO, "eo-a");
  EXPECT_DOUBLE_EQ(a.CF_PA, 1.0);
  EXPECT_DOUBLE_EQ(a.CF_UA, 1.2);
  EXPECT_EQ(a.ADDR_EO, "ул Лесная, д 1");
  EXPECT_EQ(a.OBJ_CODE, "45-0177-000001-П");
  ASSERT_EQ(a._STATOBJ_EMISS_FACT_v.size(), 1u);
  const item_PTK_STATOBJ_EMISS_FACT& nox = a._STATOBJ_EMISS_FACT_v[0];
  EXPECT_EQ(nox.KDZV, 3);
  EXPECT_EQ(nox.EI, "Т");
  // The row does contain permitted amounts of 1 and 0.5. They are ignored because this site has no
  // stationary permit switched on.
  EXPECT_DOUBLE_EQ(nox.PDV, 0);
  EXPECT_DOUBLE_EQ(nox.VSV, 0);
  EXPECT_TRUE(nox._DOC_EMISS_FACT_v.empty());
  EXPECT_DOUBLE_EQ(nox.CF_FB, 0.0);  // rate year 2010
  EXPECT_DOUBLE_EQ(nox.MOG, 2);
  EXPECT_DOUBLE_EQ(nox.RSG1, 1.25);
  EXPECT_DOUBLE_EQ(nox.RSG2, 0.5);
  EXPECT_DOUBLE_EQ(nox.LIMG, 0.25);
  EXPECT_DOUBLE_EQ(nox.CF_SP, 5.0);
  EXPECT_DOUBLE_EQ(nox.CF_SR, 25.0);
  EXPECT_DOUBLE_EQ(nox.S_EMISS, 60);
  EXPECT_EQ(nox.KDZV_REFNAME, "Азота диоксид (Двуокись азота; пероксид азота)");
  EXPECT_DOUBLE_EQ(a.S_EMISS, 60);
  // Position 0 is reliable because the base fixture installs the recorder only after the books are
  // loaded, so loading cannot put lines ahead of it. Note that the line shows 0 for the code and
  // not the row's 9999.
  EXPECT_EQ(trace_.Texts().at(0), "VOZD cod_pnv = 0 for cod 0");

  // Both permits: the sums of both permits' amounts and one part under each.
  const item_PTK_STATOBJ_EMISS& b = payments[1];
  EXPECT_DOUBLE_EQ(b.CF_PA, 2.0);
  const item_PTK_STATOBJ_EMISS_FACT& co = b._STATOBJ_EMISS_FACT_v.at(0);
  EXPECT_DOUBLE_EQ(co.PDV, 1.25);
  EXPECT_DOUBLE_EQ(co.VSV, 0.625);
  // The first figure is the row's rate of 12.5 as it stands, the second is five times that.
  EXPECT_DOUBLE_EQ(co.NPLATA_PDV, 12.5);
  EXPECT_DOUBLE_EQ(co.NPLATA_VSV, 62.5);
  EXPECT_DOUBLE_EQ(co.CF_FB, 2.33);
  ASSERT_EQ(co._DOC_EMISS_FACT_v.size(), 2u);
  EXPECT_EQ(co._DOC_EMISS_FACT_v[0].ID_ED, "st-1");
  EXPECT_DOUBLE_EQ(co._DOC_EMISS_FACT_v[0].RSG1, 1);
  EXPECT_DOUBLE_EQ(co._DOC_EMISS_FACT_v[0].RSG2, 0.375);
  EXPECT_EQ(co._DOC_EMISS_FACT_v[1].ID_ED, "st-2");
  EXPECT_DOUBLE_EQ(co._DOC_EMISS_FACT_v[1].RSG1, 0.25);
  EXPECT_DOUBLE_EQ(co._DOC_EMISS_FACT_v[1].RSG2, 0.125);
}

TEST_F(PacketFactsTest, MobileFactsByFuelKind) {
  _DECL_CALC calc = FactCalculation();
  item_PTK_CALC_PAYMENT item;
  ASSERT_TRUE(push_TOTAL_CALC(item, &calc));
  const item_PTK_VEHICLES_EMISS& mobile = item._TOTAL_CALC_v[0]._VEHICLES_EMISS_v.at(0);
  // Mobile sources are not tied to a site by ID_EO, though the item has one; the object code
  // identifies them instead.
  EXPECT_TRUE(mobile.ID_EO.IsEmpty());
  EXPECT_EQ(mobile.OBJ_CODE, "45-0177-000001-П");
  EXPECT_DOUBLE_EQ(mobile.S_VEMISS, 33.68);
  ASSERT_EQ(mobile._VEHICLES_EMISS_FACT_v.size(), 2u);
  const item_PTK_VEHICLES_EMISS_FACT& gas = mobile._VEHICLES_EMISS_FACT_v[0];
  EXPECT_EQ(gas.KOD, "СПГ");
  EXPECT_EQ(gas.EI, "ТЫС М3");
  EXPECT_DOUBLE_EQ(gas.RASX, 12.5);
  EXPECT_DOUBLE_EQ(gas.NPLATA_FU, 7);
  EXPECT_DOUBLE_EQ(gas.CF_PA, 1.0);
  EXPECT_DOUBLE_EQ(gas.CF_UA, 1.2);
  EXPECT_DOUBLE_EQ(gas.CF_FB, 1.98);
  // An unknown fuel is not dropped as an unknown air pollutant is. It gives a fact with these
  // placeholder words, and its 1.5 is part of the 33.68 above.
  EXPECT_EQ(mobile._VEHICLES_EMISS_FACT_v[1].KOD, "топливо НЕ описано");
  EXPECT_EQ(mobile._VEHICLES_EMISS_FACT_v[1].EI, "единица не описана");
}

TEST_F(PacketFactsTest, StormWaterAndDischargeFacts) {
  _DECL_CALC calc = FactCalculation();
  item_PTK_CALC_PAYMENT item;
  ASSERT_TRUE(push_TOTAL_CALC(item, &calc));
  const std::vector<item_PTK_WATER_PAYMENT>& water = item._TOTAL_CALC_v[0]._WATER_PAYMENT_v;

  // Storm water carries the site's ID_EO and no permit parts, even with a permit.
  const item_PTK_WATER_PAYMENT& storm = water[0];
  EXPECT_EQ(storm.ID_WO, "eo-a");
  EXPECT_DOUBLE_EQ(storm.CF_ES_WT, 1.51);
  const item_PTK_WATER_FACT& suspended = storm._WATER_FACT_v.at(0);
  EXPECT_EQ(suspended.KZW, 1);
  EXPECT_DOUBLE_EQ(suspended.PDS, 0.5);
  EXPECT_TRUE(suspended._DOC_WATER_FACT_v.empty());
  // The object's VK of 1.25 does not apply to this substance, neither here nor among the
  // discharges. Hydrogen sulphide below does receive it.
  EXPECT_DOUBLE_EQ(suspended.CF_SS, 1.0);
  // The rate for the temporary part is five times the row's rate, 5 * 366 = 1830.
  EXPECT_DOUBLE_EQ(suspended.NPLATA_VSS, 5 * 366);
  EXPECT_DOUBLE_EQ(suspended.CF_FB, 1.98);
  EXPECT_DOUBLE_EQ(suspended.S_WATER, 7);

  // Discharges: the site's ID_WO; substance 11 is passed silently, one unknown to the
  // book with a trace line.
  const item_PTK_WATER_PAYMENT& discharge = water[1];
  EXPECT_EQ(discharge.ID_WO, "eo-a-wo");
  ASSERT_EQ(discharge._WATER_FACT_v.size(), 2u);
  const item_PTK_WATER_FACT& h2s = discharge._WATER_FACT_v[0];
  EXPECT_EQ(h2s.KZW, 13);
  EXPECT_DOUBLE_EQ(h2s.CF_SS, 1.25);
  EXPECT_EQ(h2s.KZW_REFNAME, "Сероводород");
  // No permitted amount: no first part, yet the parts of the second and third permits.
  ASSERT_EQ(h2s._DOC_WATER_FACT_v.size(), 2u);
  EXPECT_EQ(h2s._DOC_WATER_FACT_v[0].ID_WD, "vd-2");
  // These are mass_norm2 and mass_temp2 of the row, so leaving out the first part must not shift
  // the amounts of the remaining permits.
  EXPECT_DOUBLE_EQ(h2s._DOC_WATER_FACT_v[0].PDSG, 0.15);
  EXPECT_DOUBLE_EQ(h2s._DOC_WATER_FACT_v[0].WTF_LIMG, 0.02);
  EXPECT_EQ(h2s._DOC_WATER_FACT_v[1].ID_WD, "vd-3");
  const item_PTK_WATER_FACT& permitted = discharge._WATER_FACT_v[1];
  EXPECT_DOUBLE_EQ(permitted.CF_SS, 1.0);
  // Same masses as the row before, but with a permitted amount of 0.5, which is what brings in the
  // part of the first permit.
  ASSERT_EQ(permitted._DOC_WATER_FACT_v.size(), 3u);
  EXPECT_EQ(permitted._DOC_WATER_FACT_v[0].ID_WD, "vd-1");
  EXPECT_DOUBLE_EQ(permitted._DOC_WATER_FACT_v[0].PDSG, 0.3);
  EXPECT_DOUBLE_EQ(permitted._DOC_WATER_FACT_v[0].WTF_LIMG, 0.1);
  EXPECT_DOUBLE_EQ(discharge.S_WATER, 14);
  const std::vector<std::string> traces = trace_.Texts();
  // Counting is needed because the trace also holds the air pollutant's line. Exactly one means
  // that substance 77 was reported and substance 11 was not.
  EXPECT_EQ(std::count(traces.begin(), traces.end(), "OSBROS cod_pnv = 0 for cod 0"), 1);
}

TEST_F(PacketFactsTest, OwnAndElsewhereWastePlacement) {
  _DECL_CALC calc = FactCalculation();
  item_PTK_CALC_PAYMENT item;
  ASSERT_TRUE(push_TOTAL_CALC(item, &calc));

  // Own placement.
  const item_PTK_WASTE_PAYMENT& own = item._TOTAL_CALC_v[0]._WASTE_PAYMENT_v[0];
  EXPECT_EQ(own.FROF, 1);
  EXPECT_EQ(own.IND_ZONE, 1);
  EXPECT_TRUE(own.ID_WSO.IsEmpty());
  EXPECT_TRUE(own.ID_ORG.IsEmpty());
  EXPECT_EQ(own.SNAME_ORG, "ООО \"Лес\"");
  // The place of an own site has no name, so the object's name stands in for it.
  EXPECT_EQ(own.NAME_WSO, "Завод");
  EXPECT_EQ(own.ID_EO, "eo-a");
  EXPECT_EQ(own.OBJ_CODE, "45-0177-000001-П");
  EXPECT_DOUBLE_EQ(own.CF_WF, 1.0);  // K03 0.31 is no reduction
  ASSERT_EQ(own._WASTE_FACT_v.size(), 2u);
  const item_PTK_WASTE_FACT& first = own._WASTE_FACT_v[0];
  EXPECT_EQ(first.ID_WASTE, "73310001724");  // F, looked up: F4 completed
  // The push writes into the calculation it is given: this F4 was empty before the call. Code that
  // uses the calculation afterwards sees the completed row.
  EXPECT_EQ(calc.items[0].waste_groups[0].block.rows[0].F4, "73310001724");
  // The row's hazard value 6 becomes WTYPE 5 with IND_TYPE 1. The second row's 3 stays 3 with
  // IND_TYPE 0.
  EXPECT_EQ(first.WTYPE, 5);
  EXPECT_EQ(first.IND_TYPE, 1);
  EXPECT_EQ(first.EI, "Т");
  EXPECT_DOUBLE_EQ(first.LIMIT, 0);  // LR 0: only the second permit's part
  ASSERT_EQ(first._DOC_WASTE_FACT_v.size(), 1u);
  EXPECT_EQ(first._DOC_WASTE_FACT_v[0].ID_WSD, "ot-2");
  EXPECT_DOUBLE_EQ(first._DOC_WASTE_FACT_v[0].RAZM_LIMIT, 0.25);
  // The amount placed this year within the limits, 0.7 + 0.25, plus 0.125 carried over from
  // before. The line below does the same beyond the limits with 0.0625 + 0.5.
  EXPECT_DOUBLE_EQ(first.FRAZM_LIMIT, 0.95 + 0.125);
  EXPECT_DOUBLE_EQ(first.FRAZM_SVLIMIT, 0.0625 + 0.5);
  EXPECT_DOUBLE_EQ(first.DRPRED, 0.1 + 0.2);
  EXPECT_DOUBLE_EQ(first.DRPREDRAZ, 0.3 + 0.4);
  EXPECT_DOUBLE_EQ(first.RAZM, 1.45);
  EXPECT_DOUBLE_EQ(first.RAZM_LIMIT, 0.95);
  EXPECT_DOUBLE_EQ(first.RAZM_SVLIMIT, 0.5);
  EXPECT_DOUBLE_EQ(first.ACCUMUL_3Y, 0.05);
  EXPECT_DOUBLE_EQ(first.CF_FB, 2.33);
  EXPECT_DOUBLE_EQ(first.TOTALLCOST_LIM, 150);
  EXPECT_DOUBLE_EQ(first.TOTALLCOST_SVLIM, 25);
  EXPECT_DOUBLE_EQ(first.S_WASTE, 175);
  const item_PTK_WASTE_FACT& second = own._WASTE_FACT_v[1];
  EXPECT_EQ(second.WTYPE, 3);
  EXPECT_EQ(second.IND_TYPE, 0);
  // With LR at 2 the first permit's part appears beside the second one, and its amount is
  // mass_lim1, 0.7.
  EXPECT_DOUBLE_EQ(second.LIMIT, 2);
  ASSERT_EQ(second._DOC_WASTE_FACT_v.size(), 2u);
  EXPECT_EQ(second._DOC_WASTE_FACT_v[0].ID_WSD, "ot-1");
  EXPECT_DOUBLE_EQ(second._DOC_WASTE_FACT_v[0].RAZM_LIMIT, 0.7);
  EXPECT_DOUBLE_EQ(own.S_WASTE, 350);

  // A site without rows still gives a payment.
  const item_PTK_WASTE_PAYMENT& empty = item._TOTAL_CALC_v[0]._WASTE_PAYMENT_v[1];
  EXPECT_EQ(empty.ID_EO, "eo-b");
  EXPECT_TRUE(empty._WASTE_FACT_v.empty());
  EXPECT_DOUBLE_EQ(empty.S_WASTE, 0);

  // Placement at another operator's landfill, under the landfill's territory.
  const item_PTK_WASTE_PAYMENT& elsewhere = item._TOTAL_CALC_v[1]._WASTE_PAYMENT_v.at(0);
  EXPECT_EQ(elsewhere.FROF, 2);
  EXPECT_EQ(elsewhere.IND_ZONE, 0);
  EXPECT_EQ(elsewhere.IND_SPEC, 1);
  EXPECT_EQ(elsewhere.ID_WSO, "wso-323");
  // Neither this identifier nor the operator's short name is set anywhere in the calculation, so
  // both have to be looked up for the landfill.
  EXPECT_EQ(elsewhere.ID_ORG, "org-recv");
  EXPECT_EQ(elsewhere.SNAME_ORG, "ООО \"Полигон\"");
  EXPECT_EQ(elsewhere.NAME_WSO, "Полигон Арзамас");
  EXPECT_EQ(elsewhere.REGNUM_WSO, "52-00001");
  EXPECT_EQ(elsewhere.ADDR_WSO, "3 км от г Арзамас");
  // The site that produced the waste is still named by own_name and own_address, although the
  // item's name now includes the landfill.
  EXPECT_EQ(elsewhere.EO_OBJ_NAME, "Завод");
  EXPECT_EQ(elsewhere.EO_LOC_ADDR, "ул Лесная, д 1");
  EXPECT_DOUBLE_EQ(elsewhere.CF_WF, 0.3);  // kept for the whole site
  // Both rows have the same waste code, and they are not merged into one fact.
  EXPECT_EQ(elsewhere._WASTE_FACT_v.size(), 2u);
}

}  // namespace
