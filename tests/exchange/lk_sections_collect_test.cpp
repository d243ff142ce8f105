// The section records made from calculated objects: identities, document kinds and
// periods, sources, calculation rows, waste codes and the total rows.

#include <gtest/gtest.h>

#include "exchange/personal_account/lk_collection_common.h"
#include "test_support.h"

namespace {

// Feeds hand-made calculated objects to the AddLk functions and checks the section records they
// append to a declaration. Object supplies the enterprise data, while AirRow, Group and SetPermit
// supply rows and permits with small amounts, so an expected sum can be traced to the members it
// came from. One object can yield several records or documents: a second permit adds a document, a
// waste group adds a record, and an accrual line adds a total row. Problems found on the way, such
// as a bad waste code, end up as messages in the same declaration.
_DECL_OBJ_CALC Object(int16_t category) {
  _DECL_OBJ_CALC object;
  object.Y = 2023;
  object.KT = category;
  object.KO = "22-0152-000001-П";
  object.name = "Завод";
  object.address = "ул. Заводская, 3";
  object.M = "22603000111";
  return object;
}

// The values let sums be told apart: M1 0.75 + mass_rest 0.25 = 1.0 actual, mass_over1 0.25 +
// mass_nopermit 0.125 = 0.375 over the limit. For payments, pay_over 7 contains the 3 of the
// second permit, which leaves 4 for the first; 10 + 2 + 4 = 16 is its total.
StationaryEmissionRow AirRow(int32_t source, int32_t code) {
  StationaryEmissionRow row;
  row.NI = source;
  row.C = code;
  row.ref_name = "Вещество";
  row.P = 1;
  row.M1 = 0.75;
  row.M2 = 0.5;
  row.mass_rest = 0.25;
  row.mass_norm1 = 0.5;
  row.mass_over1 = 0.25;
  row.mass_nopermit = 0.125;
  row.pay_norm1 = 10;
  row.pay_temp1 = 2;
  row.pay_over = 7;
  row.pay_over2 = 3;
  row.pay_norm2 = 4;
  row.mult_norm = 1;
  row.mult_temp = 5;
  row.mult_over = 25;
  row.k_protected = 2;
  row.k_year = 1.32;
  return row;
}

// Sets R, which marks the permit as present, together with its number and dates. The period is
// wider than the report year 2023.
void SetPermit(StationaryBlock& block) {
  block.R = 1;
  block.RN = "В-1";
  block.RD = Midnight(2021, 2, 1);
  block.RS = Midnight(2021, 1, 1);
  block.RE = Midnight(2027, 12, 31);
}

TEST(LkAirCollectionTest, PermitKindsAndTheYearWithoutAPermit) {
  // Categories 1 to 4 with a permit give the kinds 1, 2, 8 and 10. Category 7 is outside that
  // range: it shares kind 10 and is stored as 0. Without a permit, category 3 gives kind 11
  // instead of 8, and the document covers the report year from 1 January to 31 December.
  const struct {
    int16_t category;
    bool permit;
    int32_t kind;
    int32_t stored;
  } cases[] = {{1, true, 1, 1}, {2, true, 2, 2}, {3, true, 8, 3}, {4, true, 10, 4},
               {7, true, 10, 0}, {3, false, 11, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.category);
    _DECL_OBJ_CALC object = Object(c.category);
    if (c.permit) SetPermit(object.ST);
    // A row is needed, since an object without rows and permit adds no record, as the end of the
    // next test shows.
    object.ST.rows.push_back(AirRow(1, 301));
    LkDeclData data;
    AddLkAirRecord(data, object);
    ASSERT_EQ(data.r10_v.size(), 1u);
    EXPECT_EQ(data.r10_v[0].category, c.stored);
    const LkDeclDocA& doc = data.r10_v[0].documents.at(0);
    EXPECT_EQ(doc.root_id, c.kind);
    if (c.permit) {
      EXPECT_EQ(doc.number, CString("В-1"));
      EXPECT_EQ(doc.alloted_by, CString("Росприроднадзор"));
      EXPECT_EQ(doc.date, Midnight(2021, 2, 1));
    } else {
      EXPECT_EQ(doc.date.GetTime(), 0);
      EXPECT_TRUE(doc.alloted_by.IsEmpty());
      EXPECT_EQ(doc.period_start, Midnight(2023, 1, 1));
      EXPECT_EQ(doc.period_finish, Midnight(2023, 12, 31));
    }
  }
}

TEST(LkAirCollectionTest, SourcesRowsAndTheSecondPermit) {
  _DECL_OBJ_CALC object = Object(2);
  // Without an object code the record gets the placeholder number checked below.
  object.KO.Empty();
  SetPermit(object.ST);
  object.ST.R2 = 1;
  object.ST.R2N = "В-2";
  // Source 5 occurs twice with source 2 between. The rows must be grouped by source in order of
  // first appearance, not sorted, so source 5 comes first with codes 301 and 337. NAMEI is set on
  // the row of source 2 alone, and the other source falls back to the default name.
  object.ST.rows = {AirRow(5, 301), AirRow(2, 330), AirRow(5, 337)};
  object.ST.rows[1].NAMEI = "Котельная";
  LkDeclData data;
  AddLkAirRecord(data, object);
  ASSERT_EQ(data.r10_v.size(), 1u);
  const LkDeclBlockA& onvos = data.r10_v[0];
  EXPECT_EQ(onvos.number, CString("АА-0000-000000-П"));
  // The first eight characters of M, "22603000111".
  EXPECT_EQ(onvos.oktmo, CString("22603000"));
  ASSERT_EQ(onvos.documents.size(), 2u);
  const LkDeclDocA& first = onvos.documents[0];
  ASSERT_EQ(first.sources.size(), 2u);
  EXPECT_EQ(first.sources[0].number, 5);
  EXPECT_EQ(first.sources[0].name, CString("Труба"));
  EXPECT_EQ(first.sources[1].name, CString("Котельная"));
  ASSERT_EQ(first.sources[0].calcs.size(), 2u);
  EXPECT_EQ(first.sources[0].calcs[1].code, 337);
  const LkDeclCalcA& calc = first.sources[0].calcs[0];
  EXPECT_DOUBLE_EQ(calc.actual_em, 1.0);          // M1 and the rest
  EXPECT_DOUBLE_EQ(calc.actual_overlimit, 0.375);  // with the mass without a permit
  EXPECT_DOUBLE_EQ(calc.sum_overlimit, 4);         // all over the limit but permit 2's
  EXPECT_DOUBLE_EQ(calc.sum_all, 16);
  EXPECT_DOUBLE_EQ(calc.ratio_kvr, 5);
  EXPECT_DOUBLE_EQ(calc.ratio_kot, 2);
  EXPECT_DOUBLE_EQ(calc.ratio_kind, 1.32);
  const LkDeclDocA& second = onvos.documents[1];
  EXPECT_EQ(second.root_id, 2);
  EXPECT_EQ(second.number, CString("В-2"));
  const LkDeclCalcA& secondCalc = second.sources.at(0).calcs.at(0);
  EXPECT_DOUBLE_EQ(secondCalc.actual_em, 0.5);
  // The second permit's own payments: pay_norm2 4 + pay_over2 3 = 7.
  EXPECT_DOUBLE_EQ(secondCalc.sum_all, 7);

  LkDeclData none;
  AddLkAirRecord(none, Object(2));
  EXPECT_TRUE(none.r10_v.empty());
}

TEST(LkWaterCollectionTest, KindsAndCoefficients) {
  _DECL_OBJ_CALC object = Object(3);
  object.VD.R = 1;
  object.VK = 1.4;
  object.UO = 1;
  object._O = 2;
  // The two rows differ in both KVO and code. KVO 0 counts as not set and gives the neutral ratio
  // 1.0, while 2.5 gives 0.5. The row with the unknown code loses the code, which becomes 0, but
  // keeps its own name, and its ratio_kp is 1.0 instead of the object's 1.4.
  for (const double kvo : {0.0, 2.5}) {
    DischargeRow row;
    row.NV = 1;
    row.C = kvo == 0.0 ? 1 : 99999;  // the second code is in no reference book
    row.ref_name = "Своё имя";
    row.KVO = kvo;
    object.VD.rows.push_back(row);
  }
  LkDeclData data;
  AddLkWaterRecord(data, object);
  ASSERT_EQ(data.r20_v.size(), 1u);
  const LkDeclDocB& doc = data.r20_v[0].documents.at(0);
  // The same category with a permit is kind 8 for air and kind 7 for waste.
  EXPECT_EQ(doc.root_id, 9);
  const LkDeclSourceB& outlet = doc.sources.at(0);
  EXPECT_EQ(outlet.name, CString("Выпуск"));
  ASSERT_EQ(outlet.calcs.size(), 2u);
  EXPECT_DOUBLE_EQ(outlet.calcs[0].ratio_kvo, 1.0);
  EXPECT_DOUBLE_EQ(outlet.calcs[1].ratio_kvo, 0.5);
  EXPECT_DOUBLE_EQ(outlet.calcs[0].ratio_kp, 1.4);
  EXPECT_DOUBLE_EQ(outlet.calcs[1].ratio_kp, 1.0);
  EXPECT_DOUBLE_EQ(outlet.calcs[1].ratio_kot, 2.0);
  EXPECT_EQ(outlet.calcs[1].code, 0);
  EXPECT_EQ(outlet.calcs[1].name, CString("Своё имя"));
}

// codes and classes run in parallel and the loop follows codes, so classes must be at least as
// long. KST of -1 stands for a coefficient that is not set and is expected to come out as 1.0.
WasteGroup Group(std::vector<const char*> codes, std::vector<int16_t> classes) {
  WasteGroup group;
  group.block.R = 1;
  group.place.n = "Полигон";
  group.place.GRORO = "52-00001-З-00592-010815";
  for (size_t i = 0; i < codes.size(); ++i) {
    WasteRow row;
    row.F4 = codes[i];
    row.O = classes[i];
    row.OS = 2;
    row._MH2 = 0.5;
    row.mass_store_lim1 = 1;
    row.mass_over = 0.25;
    row.mass_lim2 = 0.5;
    row.pay_lim1 = 3;
    row.pay_over = 1;
    row.pay_lim2 = 2;
    row.KST = -1;
    group.block.rows.push_back(row);
  }
  return group;
}

TEST(LkWasteCollectionTest, CodesClassesAndTheSecondPermit) {
  _DECL_OBJ_CALC object = Object(3);
  // The codes are one already grouped, one with eleven plain digits, one with twelve digits, which
  // is invalid, and another plain one. The classes 9, 8, 0 and 6 lie outside 1 to 5 and are
  // expected as 5, 4, 1 and 5.
  object.waste_groups.push_back(Group({"9 87 654 32 10 9", "98765432109", "987654321091", "73310001724"},
                                      {9, 8, 0, 6}));
  object.waste_groups[0].block.R2 = 1;
  object.waste_groups.push_back(Group({"73310001724"}, {4}));
  // With an empty register number the site is written with "-" and is_include 0; the first group
  // has a number and gets 1.
  object.waste_groups[1].place.GRORO.Empty();
  LkDeclData data;
  AddLkWasteRecords(data, object);
  // One record per waste group, both from the same object.
  ASSERT_EQ(data.r30_v.size(), 2u);
  const LkDeclBlockC& onvos = data.r30_v[0];
  EXPECT_EQ(onvos.oro.number, CString("52-00001-З-00592-010815"));
  EXPECT_EQ(onvos.oro.is_include, 1);
  // The group's place names no municipality, so eight zeros stand in for its code.
  EXPECT_EQ(onvos.oro.oktmo, CString("00000000"));
  EXPECT_EQ(onvos.oro.solution_details, CString("-"));
  EXPECT_EQ(data.r30_v[1].oro.number, CString("-"));
  EXPECT_EQ(data.r30_v[1].oro.is_include, 0);
  ASSERT_EQ(onvos.documents.size(), 2u);
  EXPECT_EQ(onvos.documents[0].root_id, 7);
  const std::vector<LkDeclCalcC>& rows = onvos.documents[0].calcs;
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].code, CString("9 87 654 32 10 9"));
  EXPECT_EQ(rows[1].code, CString("9 87 654 32 10 9"));
  // The row with the invalid code stays in the list with an empty code, so its amounts are not
  // lost.
  EXPECT_EQ(rows[2].code, CString());
  EXPECT_EQ(rows[0].waste_hazard_class, 5);
  EXPECT_EQ(rows[1].waste_hazard_class, 4);
  EXPECT_EQ(rows[2].waste_hazard_class, 1);
  EXPECT_EQ(rows[3].waste_hazard_class, 5);
  EXPECT_DOUBLE_EQ(rows[0].all, 1.5);
  EXPECT_DOUBLE_EQ(rows[0].place_in_period, 1.25);
  // pay_lim1 3 + pay_over 1 = 4; pay_lim2 2 belongs to the second permit and is left out.
  EXPECT_DOUBLE_EQ(rows[0].sum_all, 4);
  EXPECT_DOUBLE_EQ(rows[0].ratio_kst, 1.0);
  // The invalid code occurs in the documents of both permits but is reported once.
  ASSERT_EQ(data.msg_v.size(), 1u);
  EXPECT_EQ(data.msg_v[0], CString("Ошибочный код ФККО: 987654321091"));
  // The second permit's rows keep the codes and classes, with its own amounts only.
  const LkDeclCalcC& second = onvos.documents[1].calcs.at(1);
  EXPECT_EQ(second.code, CString("9 87 654 32 10 9"));
  EXPECT_EQ(second.waste_hazard_class, 4);
  EXPECT_DOUBLE_EQ(second.all, 0.5);
  // The amounts over the limit are counted under the first permit, so they are zero here and the
  // total is pay_lim2 alone.
  EXPECT_DOUBLE_EQ(second.overlimit, 0);
  EXPECT_DOUBLE_EQ(second.sum_overlimit, 0);
  EXPECT_DOUBLE_EQ(second.sum_all, 2);
}

TEST(LkTotalRowsTest, OneRowPerAccrualLineWithTheWaysOfPayment) {
  // The two lines carry different municipalities and fill different columns, so a row built from
  // the wrong line would show. The first M has eleven characters and is cut to eight; the second
  // already has eight.
  _DECL_OBJ_CALC object = Object(2);
  object.charges.resize(2);
  object.charges[0].M = "22603000111";
  object.charges[0].paid_total = 5;
  object.charges[1].M = "22701000";
  object.charges[1].paid_tko_q3 = 1.5;
  LkDeclData data;
  AddLkTotalRows(data, object);
  ASSERT_EQ(data.total_v.size(), 2u);
  EXPECT_EQ(data.total_v[0].onvos_oktmo_10, CString("22603000"));
  EXPECT_DOUBLE_EQ(data.total_v[0].advance_payments_170, 5);
  EXPECT_DOUBLE_EQ(data.total_v[1].advance_payments_wastes_tko_total_1753, 1.5);
  for (const LkTotalRow& row : data.total_v) {
    EXPECT_DOUBLE_EQ(row.previous_payments_total_160, 0);
    // Comparing the ways as one vector checks both their values and their order from 201 to 205.
    EXPECT_EQ(std::vector<double>({row.advance_payment_way_201_id, row.advance_payment_way_202_id,
                                   row.advance_payment_way_203_id, row.advance_payment_way_204_id,
                                   row.advance_payment_way_205_id}),
              std::vector<double>({1, 2, 3, 2, 1}));
  }
}

}  // namespace
