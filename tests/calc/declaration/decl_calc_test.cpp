/*
 * Checks how a declaration turns a site's calculated payments into accrual records by KBK and
 * municipality. Data runs from EnterpriseData through CalcDeclaration to items with their waste
 * grouped by place, then through calc_charges or calc_charges_by_kbk to the charges, and last
 * through CalcDeclarationAnnual, which merges the sites' charges and sets payments against them.
 * Several tests start halfway, from the ready item that Item builds. The split_by_kbk setting and
 * the payments folder are globals, so a changed value would carry over into later tests unless it
 * is put back.
 */
#include "calc/declaration/decl_calc.h"

#include "../calc_fixture.h"
#include "common/global_state.h"
#include "platform/sys/file_system.h"
#include "refbooks/municipality_lookups.h"

namespace {

class DeclarationTest : public CalcTest {
 protected:
  // The base constructor has just emptied the directory, so subject 52 is its sole entry and the
  // municipality names expected below can come from nowhere else.
  DeclarationTest() { AddSubject52(); }
  // One test switches the setting off; putting back 1 here covers an early exit from a failed
  // ASSERT too.
  ~DeclarationTest() override { split_by_kbk = 1; }

  // An item of a site in 22701000001 with one stationary row and a waste row buried at
  // the landfill of 22702000001.
  static _DECL_OBJ_CALC Item(int16_t quarter) {
    _DECL_OBJ_CALC item;
    item.K = quarter;
    item.M = "22701000001";
    item.ent_K = "520101001";
    item.name = "Завод";
    StationaryEmissionRow air;
    air.pay_norm = 100;
    item.ST.rows.push_back(air);
    WasteGroup group;
    WasteRow waste;
    // The burial amounts are parts of the row's payments, not additions to them. Of the 30 within
    // the limit 20 goes to the landfill's municipality and 10 stays with the site; of the 50 above
    // it 40 goes and 10 stays.
    waste.pay_lim1 = 30;
    waste.pay_over = 50;
    waste.pay_bury_lim = 20;
    waste.pay_bury_over = 40;
    waste.place_oktmo = "22702000001";
    group.block.rows.push_back(waste);
    group.place.M = "22702000001";
    group.place.i = 5;
    item.waste_groups.push_back(group);
    return item;
  }
};

TEST_F(DeclarationTest, YearlyItemGetsOneCodePerMunicipalityUnlessForced) {
  // Period number 5 stands for the whole year, 1 to 4 for the quarters.
  _DECL_OBJ_CALC item = Item(5);
  ASSERT_EQ(item.calc_charges(false), 2);
  const _ACCRUAL_REC& site = item.charges[0];
  const _ACCRUAL_REC& landfill = item.charges[1];
  EXPECT_EQ(site.kbk, "04811201000010000120");
  EXPECT_EQ(site.M, "22701000001");
  EXPECT_EQ(site.mun_name, "Центр");
  // Under the single code the site's record adds up air and its own share of the waste: 100 + (30
  // - 20) + (50 - 40) = 120.
  EXPECT_EQ(site.total, 100 + 10 + 10);
  EXPECT_EQ(landfill.kbk, "04811201000010000120");
  EXPECT_EQ(landfill.M, "22702000001");
  EXPECT_EQ(landfill.OL + landfill.OS, 60);
  EXPECT_EQ(site.OL + site.OS + landfill.OL + landfill.OS, 80);  // the row's whole amount
  // Forced, or a quarter, follows the setting.
  EXPECT_EQ(item.calc_charges(true), 3);
  // The records are read through the item again, because the second calculation may have replaced
  // those that site and landfill refer to.
  EXPECT_EQ(item.charges[0].kbk, g_KbkAirStationary);
  EXPECT_EQ(item.charges[1].kbk, g_KbkWaste);
  EXPECT_EQ(item.charges[1].M, "22701000001");
  EXPECT_EQ(item.charges[1].OL, 10);
  EXPECT_EQ(item.charges[1].OS, 10);
  EXPECT_EQ(item.charges[2].M, "22702000001");
  EXPECT_EQ(item.charges[2].OL, 20);
  EXPECT_EQ(item.charges[2].OS, 40);
  // With the setting off a quarter is merged under the one code as well, giving two records
  // instead of three.
  split_by_kbk = 0;
  _DECL_OBJ_CALC quarter = Item(2);
  EXPECT_EQ(quarter.calc_charges(false), 2);
  EXPECT_EQ(quarter.charges[0].kbk, "04811201000010000120");
}

TEST_F(DeclarationTest, ThresholdsOfTheSplitRecords) {
  // Exactly one record each time; with nothing above its threshold, the zero record.
  const struct {
    // The pairs sit on both sides of each limit: a stationary payment of 0.005 makes no record and
    // 0.006 does, while for waste 0.009 makes none and 0.01 is enough. The zero record has an
    // empty code but still carries the site's municipality.
    double stationary, waste;
    const char* kbk;
  } cases[] = {{0.005, 0.01, g_KbkWaste}, {0.006, 0.009, g_KbkAirStationary}, {0.005, 0.009, ""}};
  for (const auto& c : cases) {
    _DECL_OBJ_CALC item = Item(1);
    item.ST.rows[0].pay_norm = c.stationary;
    WasteRow& row = item.waste_groups[0].block.rows[0];
    // The fresh row drops the burial amounts, and the place is moved to the site's own
    // municipality. Otherwise the landfill would bring a second record and the count of one would
    // not hold.
    row = WasteRow();
    row.pay_lim1 = c.waste;
    row.place_oktmo = item.M;
    item.waste_groups[0].place.M = item.M;
    item.calc_charges_by_kbk();
    ASSERT_EQ(item.charges.size(), 1u) << c.stationary << " " << c.waste;
    EXPECT_EQ(item.charges[0].kbk, c.kbk);
    EXPECT_EQ(item.charges[0].M, "22701000001");
  }
}

// Two groups of one other municipality make one record, of the place of the last row.
TEST_F(DeclarationTest, OtherMunicipalityRecordTakesTheLastRowsPlace) {
  _DECL_OBJ_CALC item = Item(1);
  WasteGroup second = item.waste_groups[0];
  // Another place number makes this a separate group, while its copied place.M still names the
  // municipality of the first. The row below names 22701000002 instead, which shows that the
  // record's code, parent code and name follow the row and not the group's place.
  second.place.i = 6;
  WasteRow& row = second.block.rows[0];
  row = WasteRow();
  row.pay_bury_lim = 1;
  row.place_oktmo = "22701000002";
  item.waste_groups.push_back(second);
  item.calc_charges_by_kbk();
  ASSERT_EQ(item.charges.size(), 3u);
  const _ACCRUAL_REC& landfill = item.charges[2];
  EXPECT_EQ(landfill.kbk, g_KbkWaste);
  EXPECT_EQ(landfill.M, "22701000002");
  EXPECT_EQ(landfill.O, "22401000002");
  EXPECT_EQ(landfill.mun_name, "Слобода");
  // 20 from the first group and 1 from the second.
  EXPECT_EQ(landfill.OL, 21);
  EXPECT_EQ(landfill.OS, 40);
  EXPECT_EQ(landfill.site_name, "Завод");
  // The site keeps what is left after burial, summed over both groups: 30 - 20 from the first and
  // 0 - 1 from the second make 9. A row whose burial part exceeds its payment therefore lowers the
  // site's share.
  EXPECT_EQ(item.charges[1].OL, 9);
}

TEST_F(DeclarationTest, DeclaredAmountsAreSpreadByKindAndMunicipality) {
  _DECL_OBJ_CALC item = Item(1);
  _ACCRUAL_REC declared;
  declared.M = "22702000001";  // no stationary charge there
  declared.VP = 1000;
  declared.OL = 70;
  // The same declaration twice shows that amounts for one municipality add up: 70 + 70 on the
  // landfill's waste record, 1000 + 1000 on the stationary one.
  item.PARAM.OP = {declared, declared};
  item.calc_charges_by_kbk();
  ASSERT_EQ(item.charges.size(), 4u);
  EXPECT_EQ(item.charges[0].decl_stac, 0);  // the site's record: no declared amount matched
  EXPECT_EQ(item.charges[2].decl_othod, 140);
  // A declared amount with no calculated charge of its kind and municipality gets a record of its
  // own at the end. It holds the declared sum alone, with no calculated total and no names.
  const _ACCRUAL_REC& added = item.charges[3];
  EXPECT_EQ(added.kbk, "04811201010016000120");
  EXPECT_EQ(added.decl_stac, 2000);
  EXPECT_EQ(added.total + added.payable, 0);
  EXPECT_TRUE(added.site_name.IsEmpty() && added.mun_name.IsEmpty());

  // Codes of 8 and 11 digits do not match even when the first eight agree. Of two 11-digit codes,
  // a difference in the last three digits is ignored, but one in the eighth digit is not.
  const struct {
    const char* a;
    const char* b;
    bool same;
  } codes[] = {{"22701000", "22701000000", false},
               {"22701000001", "22701000002", true},
               {"22701000001", "22701001001", false},
               {"", "", true}};
  for (const auto& c : codes) EXPECT_EQ(SameDeclaredOktmo(c.a, c.b), c.same) << c.a << " " << c.b;
}

TEST_F(DeclarationTest, CalcDeclarationGroupsTheWasteByPlace) {
  EnterpriseData ent;
  ent.M = "22701000";
  ent.S = 52;
  ent.N = "Завод";
  ent.INN = "5200000001";
  // Two periods share the highest number 2. The mark KT = 3 goes on the first of them, so the test
  // can tell which one was picked when -1 leaves the choice to CalcDeclaration.
  for (int16_t n : {0, 2, 2}) {
    PeriodData period = MakePeriod(2023, 5);
    period.N = n;
    WasteRow own, msw, landfill;
    own.O = 4;
    msw.O = 8;
    landfill.O = 4;
    // These values point at the landfill that AddSubject52 registers; the other two rows have no
    // such reference and fall to the site itself.
    landfill.PI = 5;
    landfill.PS = 52;
    landfill.RS = 1;
    period.OT.rows = {own, msw, landfill};
    ent.OTP_v.push_back(period);
  }
  ent.OTP_v[1].KT = 3;
  _DECL_CALC decl;
  // No period of quarter 1 was added, so there is nothing to declare and the call reports false.
  EXPECT_FALSE(decl.CalcDeclaration(ent, 2023, 1, -1, 0, false));
  ASSERT_TRUE(decl.CalcDeclaration(ent, 2023, 5, -1, 0, false));
  const _DECL_OBJ_CALC& item = decl.items[0];
  EXPECT_EQ(item.KT, 3);  // the first of the highest number
  // The item's 8-digit code is filled up with zeros to 11 digits, while the declaration line keeps
  // it as entered.
  EXPECT_EQ(item.M, "22701000000");
  EXPECT_EQ(decl.lines[0].M, "22701000");
  ASSERT_EQ(item.waste_groups.size(), 2u);
  EXPECT_EQ(item.waste_groups[0].place.n, "Завод");
  EXPECT_EQ(item.waste_groups[1].place.n, "Полигон");
  // The row with O = 8 is kept apart from the ordinary groups, so the site's group holds just its
  // other row.
  ASSERT_EQ(item.waste_groups_89.size(), 1u);
  EXPECT_EQ(decl.n_waste_groups, 2);
  EXPECT_EQ(decl.max_N, 2);

  // The landfill's group leaves the first item and becomes an item of its own, with the landfill's
  // municipality and registry number and a name joined from both. The site's name alone survives
  // in own_name.
  decl.split_landfill_items();
  ASSERT_EQ(decl.items.size(), 2u);
  EXPECT_EQ(decl.items[0].waste_groups.size(), 1u);
  const _DECL_OBJ_CALC& split = decl.items[1];
  EXPECT_EQ(split.is_landfill_item, 1);
  EXPECT_EQ(split.name, "Завод, Полигон");
  EXPECT_EQ(split.own_name, "Завод");
  EXPECT_EQ(split.M, "22702000001");
  EXPECT_EQ(split.RG, "52-00005-З-00001-010119");

  // Municipal waste at two places: its groups in reverse order of the places, each
  // place's other rows kept in its own group.
  WasteRow landfillMsw = ent.OTP_v[1].OT.rows[2];
  landfillMsw.O = 9;
  // The row goes into the period that the first call picked; added to either of the others it
  // would not reach the declaration.
  ent.OTP_v[1].OT.rows.push_back(landfillMsw);
  _DECL_CALC again;
  ASSERT_TRUE(again.CalcDeclaration(ent, 2023, 5, -1, 0, false));
  const _DECL_OBJ_CALC& both = again.items[0];
  ASSERT_EQ(both.waste_groups.size(), 2u);
  ASSERT_EQ(both.waste_groups_89.size(), 2u);
  EXPECT_EQ(both.waste_groups_89[0].place.n, "Полигон");
  EXPECT_EQ(both.waste_groups_89[1].place.n, "Завод");
  // Using at makes an empty group fail with an exception instead of reading past its end.
  EXPECT_EQ(both.waste_groups_89[0].block.rows.at(0).O, 9);
  EXPECT_EQ(both.waste_groups[1].block.rows.size(), 1u);
}

// The charges made from the period's sections in place are those of the item the
// declaration makes of the period, charged by KBK.
TEST_F(DeclarationTest, PeriodChargesAreTheDeclarationItemsCharges) {
  EnterpriseData ent;
  ent.M = "22701000001";
  ent.S = 52;
  ent.N = "Завод";
  ent.K = "520101001";
  ent.RG = 7;
  ent.___I = 3;
  ent.INN = "5200000001";
  PeriodData period = MakePeriod(2023, 2);
  StationaryEmissionRow air;
  air.pay_norm = 100;
  air.pay_over = 4;
  period.ST.rows = {air, air};
  MobileSourceRow car;
  car.amount = 12;
  car.UN = 2;
  car.H_P = 1;
  car.S_P = 11;
  period.PRB.rows = {car};
  DischargeRow water;
  water.pay_norm = 30;
  water.KOR = 5;
  period.VD.rows = {water};
  period.LV.rows = {water};
  WasteRow own, msw, landfill;
  own.O = 4;
  own.pay_lim1 = 8;
  own.place_oktmo = ent.M;
  msw.O = 8;
  msw.pay_over = 6;
  msw.place_oktmo = ent.M;
  landfill.O = 4;
  landfill.PI = 5;
  landfill.PS = 52;
  landfill.RS = 1;
  landfill.pay_lim1 = 30;
  landfill.pay_bury_lim = 20;
  landfill.place_oktmo = "22702000001";
  period.OT.rows = {own, msw, landfill};
  // The declared stationary amount lies where the site has no such charge, so the comparison also
  // takes in a record added for declared sums alone.
  _ACCRUAL_REC declared;
  declared.M = "22702000001";
  declared.VP = 1000;
  declared.OL = 70;
  period.PARAM.OP = {declared};
  ent.OTP_v.push_back(period);

  _DECL_CALC decl;
  ASSERT_TRUE(decl.CalcDeclaration(ent, 2023, 2, period.N, 0, false));
  // Forcing the split gives the reference result that PeriodCharges has to reproduce without
  // building a declaration.
  decl.items[0].calc_charges(true);
  const std::vector<_ACCRUAL_REC>& expected = decl.items[0].charges;
  // Guards the comparison below against passing on a list too short to mean anything.
  ASSERT_GT(expected.size(), 5u);
  EXPECT_EQ(expected[0].rg, "7");
  // What the charges held before is replaced, records settled by the annual step
  // included, whether the list held fewer records or more.
  _ACCRUAL_REC settled;
  settled.kbk = "04811201010016000120";
  settled.site_name = "Прежняя площадка с длинным названием";
  settled.mun_name = "Прежнее муниципальное образование";
  settled.subject = 52;
  settled.site_no = 9;
  settled.vehicles = 4;
  // Marks fields from the calculation and from the annual step with 5. They are all compared
  // below, so a value left over from a reused record shows up.
  for (double _ACCRUAL_REC::*amount :
       {&_ACCRUAL_REC::total, &_ACCRUAL_REC::kor, &_ACCRUAL_REC::decl_tko, &_ACCRUAL_REC::kor_othod,
        &_ACCRUAL_REC::kor_tko, &_ACCRUAL_REC::due_total, &_ACCRUAL_REC::due2_tko, &_ACCRUAL_REC::paid_total,
        &_ACCRUAL_REC::paid_stac_q1, &_ACCRUAL_REC::paid_png_q2, &_ACCRUAL_REC::paid_sbros_q3,
        &_ACCRUAL_REC::paid_othod, &_ACCRUAL_REC::paid_tko_q3, &_ACCRUAL_REC::under_sbros,
        &_ACCRUAL_REC::over_total, &_ACCRUAL_REC::over_tko})
    settled.*amount = 5;
  MunicipalityLookups places;
  // Two old records force the list to grow, three more than needed force it to shrink.
  for (const size_t kept : {size_t{2}, expected.size() + 3}) {
    std::vector<_ACCRUAL_REC> charges(kept, settled);
    _DECL_CALC::PeriodCharges(ent, ent.OTP_v[0], places, charges);
    ASSERT_EQ(charges.size(), expected.size());
    for (size_t i = 0; i < charges.size(); ++i) {
      const _ACCRUAL_REC &a = charges[i], &b = expected[i];
      for (const CString _ACCRUAL_REC::*text : {&_ACCRUAL_REC::kbk, &_ACCRUAL_REC::ent_k, &_ACCRUAL_REC::O,
                                                &_ACCRUAL_REC::parent_oktmo, &_ACCRUAL_REC::M, &_ACCRUAL_REC::rg,
                                                &_ACCRUAL_REC::site_name, &_ACCRUAL_REC::mun_name})
        EXPECT_EQ(a.*text, b.*text) << i;
      EXPECT_EQ(a.subject, b.subject) << i;
      EXPECT_EQ(a.site_no, b.site_no) << i;
      EXPECT_EQ(a.vehicles, b.vehicles) << i;
      for (const double _ACCRUAL_REC::*amount :
           {&_ACCRUAL_REC::total, &_ACCRUAL_REC::payable, &_ACCRUAL_REC::kor, &_ACCRUAL_REC::VP,
            &_ACCRUAL_REC::VS, &_ACCRUAL_REC::P, &_ACCRUAL_REC::SP, &_ACCRUAL_REC::OL, &_ACCRUAL_REC::OS,
            &_ACCRUAL_REC::tko_s, &_ACCRUAL_REC::decl_stac, &_ACCRUAL_REC::decl_pered,
            &_ACCRUAL_REC::decl_sbros, &_ACCRUAL_REC::decl_othod, &_ACCRUAL_REC::decl_tko,
            &_ACCRUAL_REC::kor_othod, &_ACCRUAL_REC::kor_tko, &_ACCRUAL_REC::due_total, &_ACCRUAL_REC::due2_tko,
            &_ACCRUAL_REC::paid_total, &_ACCRUAL_REC::paid_stac_q1, &_ACCRUAL_REC::paid_png_q2,
            &_ACCRUAL_REC::paid_sbros_q3, &_ACCRUAL_REC::paid_othod, &_ACCRUAL_REC::paid_tko_q3,
            &_ACCRUAL_REC::under_sbros, &_ACCRUAL_REC::over_total, &_ACCRUAL_REC::over_tko})
        EXPECT_EQ(a.*amount, b.*amount) << i;
    }
  }
}

// The payer's payments are set against the merged charges once, each payment against
// the entry of its own kind, with what was paid net of what was split off.
TEST_F(DeclarationTest, AnnualStepSettlesPaymentsOnce) {
  TempDir dir;
  const CString saved = _pl_fact_patch;
  _pl_fact_patch = dir.path().c_str();
  // The file name is the payer's INN filled up with zeros to 12 digits. The 2022 payment must be
  // left out, and the one for 45000000 has no charge to meet.
  ASSERT_TRUE(WriteWholeFile(dir.file("005200000001_fpl.xml").c_str(),
                             "<FP><E DP=\"250\" DS=\"100\" M=\"22701000001\" KB=\"04811201010016000120\" KV=\"2\""
                             " YR=\"2023\"/>"
                             "<E DP=\"5\" M=\"22701000001\" KB=\"04811201041016000120\" KV=\"4\" YR=\"2023\"/>"
                             "<E DP=\"7\" M=\"22701000001\" KB=\"04811201020016000120\" YR=\"2023\"/>"
                             "<E DP=\"9\" M=\"22701000001\" KB=\"04811201010016000120\" YR=\"2022\"/>"
                             "<E DP=\"40\" M=\"45000000\" KB=\"04811201041016000120\" YR=\"2023\"/></FP>"));
  _DECL_CALC decl;
  // Two identical sites of one payer: the annual step gathers both into the first item, which
  // doubles its amounts and leaves the second without charges.
  for (int site = 0; site < 2; ++site) {
    _DECL_OBJ_CALC item = Item(1);
    item.INN = "5200000001";
    item.Y = 2023;
    item.calc_charges_by_kbk();
    decl.items.push_back(item);
  }
  decl.CalcDeclarationAnnual();
  // The repeated call must change nothing: the payments are not counted twice and the charges not
  // merged again.
  decl.CalcDeclarationAnnual();
  ASSERT_EQ(decl.items[0].charges.size(), 4u);
  EXPECT_TRUE(decl.items[1].charges.empty());
  const _ACCRUAL_REC& stationary = decl.items[0].charges[0];
  const _ACCRUAL_REC& waste = decl.items[0].charges[1];
  EXPECT_EQ(stationary.VP, 200);
  // 250 paid less 100 split off is 150, which leaves 50 of the merged 200 unpaid.
  EXPECT_EQ(stationary.paid_stac, 150);
  EXPECT_EQ(stationary.paid_stac_q2, 150);
  EXPECT_EQ(stationary.under_stac, 50);
  EXPECT_EQ(waste.paid_stac, 0);  // not the stationary payment a second time
  EXPECT_EQ(waste.over_stac, 0);
  EXPECT_EQ(waste.paid_othod, 5);
  // The payment marked KV 4 counts in the total but in none of the three quarter fields.
  EXPECT_EQ(waste.paid_othod_q1 + waste.paid_othod_q2 + waste.paid_othod_q3, 0);
  // Each site keeps 10 + 10 of waste, so 40 are due and 5 are paid.
  EXPECT_EQ(waste.under_othod, 35);
  // A payment with no charge in its municipality ends in a record without a code, wholly as
  // overpayment.
  const _ACCRUAL_REC& unmatched = decl.items[0].charges[3];
  EXPECT_TRUE(unmatched.kbk.IsEmpty());
  EXPECT_EQ(unmatched.over_othod, 40);
  EXPECT_EQ(unmatched.over_total, 40);
  _pl_fact_patch = saved;
}

}  // namespace
