// The personal-account response as items of the exchange data set: the item and its
// yearly period, the air, water and waste sections, and the merge of the items.

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "common/message_pump.h"
#include "exchange/engine/vorun_xml_export.h"
#include "model/lk_decl_data.h"
#include "platform/sys/file_system.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/waste_catalog.h"
#include "refbooks/water_pollutants.h"
#include "test_support.h"

namespace {

const char kKnownOktmo[] = "22607101001";  // г Богородск of the regional fixtures
// The five-part form matters: cut after its third part, the same number finds no facility in the
// register number test below.
const char kLandfill[] = "52-00003-Х-00200-020216";  // landfill 44 there, coefficient 0.3

// Builds one pollutant line whose figures stay distinguishable after the import. The vsv limit is
// a tenth of the pvd limit, so 5 gives 0.5 and a swap of the two would show. The rate 52.0 and the
// factor 1.08 are the same in each line, so a merged row must still hold exactly these.
LkDeclCalcA AirCalc(int code, double pvd, double actual, double sum, double kot = 1.0) {
  LkDeclCalcA calc;
  calc.code = code;
  calc.established_em_pvd = pvd;
  calc.established_em_vsv = pvd / 10;
  calc.actual_em = actual;
  calc.actual_em_pvd = actual;
  calc.cost = 52.0;
  calc.ratio_kind = 1.08;
  calc.ratio_kot = kot;
  calc.sum_all = sum;
  return calc;
}

// Each permit built here has a single source with the number 1, so lines of one pollutant code
// from two permits meet in one row. The period lasts 365 days. A start of time 0 stands for a
// permit without dates, and the finish then stays 0 too instead of falling in 1971.
LkDeclDocA AirPermit(const char* number, CTime start, std::vector<LkDeclCalcA> calcs) {
  LkDeclDocA document;
  document.number = number;
  document.date = start;
  document.period_start = start;
  document.period_finish = start.GetTime() ? CTime(start.GetTime() + 86400 * 365) : CTime();
  LkDeclSourceA source;
  source.number = 1;
  source.name = "Труба котельной";
  source.calcs = std::move(calcs);
  document.sources.push_back(source);
  return document;
}

// Serves the air, water and waste blocks alike, because they share these field names. Objects
// built with the same number and a known OKTMO have equal requisites and end up in one item;
// category 2 comes back as KT of the period.
template <class Block>
Block Object(const char* number, const char* oktmo) {
  Block object;
  object.number = number;
  object.name = "Котельная";
  object.address = "г. Богородск, ул. Ленина, 1";
  object.oktmo = oktmo;
  object.category = 2;
  return object;
}

// The fixed amounts tell adding from overwriting: two lines of one waste must give 3 + 3 = 6 and
// 100 + 100 = 200, while the limits 10 and 2 belong to a single permit and must not be summed.
LkDeclCalcC WasteCalc(const char* code, int hazardClass, double cost) {
  LkDeclCalcC calc;
  calc.code = code;
  calc.waste_hazard_class = hazardClass;
  calc.cost = cost;
  calc.all = 3;
  calc.established_limit = 10;
  calc.underlimit = 2;
  calc.sum_all = 100;
  return calc;
}

// Runs the conversion against a private copy of the reference books. The books and their folder
// path are globals, so SetUp replaces them and TearDown undoes that. A test adds its objects to
// data, calls Convert and reads the resulting items from set.
class Lk21Import : public ::testing::Test {
 protected:
  void SetUp() override {
    savedSprav_ = _sprav_patch;
    _sprav_patch = sprav.path().c_str();
    CopyTree(FixturePath("regional").c_str(), sprav.path().c_str());
    // Emptied once the folder has changed, so that entries left from another folder are not found
    // by the lookups of this test.
    OKTMO_SPR.clear();
    savedVoda_ = voda_v;
    voda_v.clear();
    // The only water pollutant in the book during these tests. A line is recognised by form code 5
    // together with the rate 21.2, and its row then carries 17; code 5 at another rate counts as
    // unknown.
    WaterPollutantRef nitrate;
    nitrate.ind = 17;
    nitrate.name = "Нитрат-анион";
    nitrate.cod_2tp = 5;
    nitrate.pds = 21.2;
    voda_v.push_back(nitrate);
    savedRates_ = FKKO_SPR.othod_p_v;
    // A single default entry replaces the rate table, so results do not depend on rates loaded
    // before the test.
    FKKO_SPR.othod_p_v.assign(1, _FKKO_P());
    // Ten digits here; the item holds the number padded to twelve, 005260000001, while the OKTMO
    // error text quotes these ten.
    data.inn = "5260000001";
    data.kpp = "526001001";
    data.short_name = "ООО \"Заря\"";
    data.report_year = 2022;
    data.created_at = Midnight(2023, 3, 15);
    data.made_at = Midnight(2023, 4, 1);
  }
  void TearDown() override {
    // Reset here and not in the test that sets it, because a failed ASSERT leaves the test body
    // early but TearDown still runs.
    g_bBatchMode = 0;
    OKTMO_SPR.clear();
    _sprav_patch = savedSprav_;
    voda_v = savedVoda_;
    FKKO_SPR.othod_p_v = savedRates_;
  }

  // Returns the live vector of set, not a copy: a second call adds to or merges with the items
  // already there, and clearing the vector invalidates references taken from it. EXPECT is used
  // because a fatal ASSERT cannot stand in a function that returns a value.
  std::vector<_ZERA_ITEM>& Convert() {
    EXPECT_TRUE(set._convertLK21(data, "lk.xml"));
    return set.zERA_v;
  }
  // An item without a period makes at(0) throw, which fails the test instead of reading past the
  // end.
  static const PeriodData& Period(const _ZERA_ITEM& item) { return item.OBJ.OTP_v.at(0); }

  TempDir sprav;
  MessageRecorder messages;
  LkDeclData data;
  _VORUN_XML_EXPORT set;

 private:
  CString savedSprav_;
  std::vector<WaterPollutantRef> savedVoda_;
  std::vector<_FKKO_P> savedRates_;
};

}  // namespace

TEST_F(Lk21Import, ItemAndPeriodOfAnObject) {
  // Both dates have to be zeroed to reach the last fallback, the time of the import itself.
  data.created_at = CTime();
  data.made_at = CTime();
  data.r10_v.push_back(Object<LkDeclBlockA>("22-0152-000001-П", "99999999"));
  data.r30_v.push_back(Object<LkDeclBlockC>("22-0152-000001-П", "99999999"));
  // Taken before the conversion, so the period date can be equal to it or later, but never
  // earlier.
  const CTime before = CTime::GetCurrentTime();
  const auto& items = Convert();
  ASSERT_EQ(items.size(), 2u);  // the unknown OKTMO is kept by the waste object only
  const EnterpriseData& air = items[0].OBJ;
  EXPECT_EQ(air.srcKind, kSourceLk21);
  EXPECT_EQ(air.___I, -1);
  EXPECT_EQ(air.INN, "005260000001");
  EXPECT_EQ(air.K, "526001001");
  EXPECT_EQ(air.YN, "ООО \"Заря\"");
  EXPECT_EQ(air.KO, "22-0152-000001-П");
  EXPECT_EQ(air.M, "");
  // This field is what keeps the two objects apart: their numbers are equal, but the air item has
  // an empty OKTMO and the waste item the unknown one.
  EXPECT_EQ(items[1].OBJ.M, "99999999");
  const PeriodData& period = Period(items[0]);
  EXPECT_EQ(period.Y, 2022);
  EXPECT_EQ(period.K, 5);
  EXPECT_EQ(period.KT, 2);
  EXPECT_EQ(period.NKK, 1);
  EXPECT_EQ(period._impMark, 1);
  EXPECT_EQ(period.inn, "005260000001");
  EXPECT_EQ(period.PARAM._srcFile, "lk.xml");
  // Without any date the period is dated by the import.
  EXPECT_FALSE(period.DS < before);
  EXPECT_EQ(period.DI, period.DS);
  // The conversion writes the chosen date back into its input, so data is not the same after the
  // call as before it.
  EXPECT_EQ(data.made_at, period.DS);
  for (const _ZERA_ITEM& item : items) {
    // One error for each item: the waste item is reported as well, although it keeps the code.
    ASSERT_EQ(Period(item).PARAM.ERR.size(), 1u);
    EXPECT_EQ(Period(item).PARAM.ERR[0].N, "Предприятие ИНН 5260000001 - ошибочный ОКТМО 99999999");
  }
}

TEST_F(Lk21Import, OneObjectInTwoSectionsIsOneItem) {
  LkDeclBlockA air = Object<LkDeclBlockA>("22-0152-000001-П", kKnownOktmo);
  air.documents.push_back(AirPermit("1", Midnight(2021, 1, 1), {AirCalc(301, 5, 1, 10)}));
  data.r10_v.push_back(air);
  LkDeclBlockB water = Object<LkDeclBlockB>("22-0152-000001-П", kKnownOktmo);
  water.documents.resize(1);
  water.documents[0].sources.resize(1);
  LkDeclCalcB nitrate;
  nitrate.code = 5;
  nitrate.cost = 21.2;
  nitrate.sum_all = 7;
  water.documents[0].sources[0].calcs.push_back(nitrate);
  data.r20_v.push_back(water);
  const auto& items = Convert();
  // Number and OKTMO agree, so the water section is added to the period that the air section
  // created.
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].OBJ.M, kKnownOktmo);
  const PeriodData& period = Period(items[0]);
  ASSERT_EQ(period.ST.rows.size(), 1u);
  ASSERT_EQ(period.VD.rows.size(), 1u);
  EXPECT_EQ(period.VD.rows[0].C, 17);  // by its form code and rate
  // The period total runs over both sections: 10 for air and 7 for water.
  EXPECT_DOUBLE_EQ(period.PARAM.SI, 17);
  EXPECT_TRUE(period.PARAM.ERR.empty());
}

TEST_F(Lk21Import, TwoPermitsOfOneSourceAndPollutantMakeOneRow) {
  LkDeclBlockA air = Object<LkDeclBlockA>("1", kKnownOktmo);
  air.documents.push_back(AirPermit("П-1", Midnight(2021, 1, 1), {AirCalc(301, 5, 1, 10)}));
  // Same source and pollutant as in the first permit, but a later start and other limits, so these
  // values go to the second set of columns. The factor 2.0 of this line alone is enough to make UO
  // of the period 2.
  air.documents.push_back(AirPermit("П-2", Midnight(2022, 7, 1), {AirCalc(301, 8, 2, 20, 2.0)}));
  data.r10_v.push_back(air);
  const PeriodData& period = Period(Convert().at(0));
  const StationaryBlock& block = period.ST;
  EXPECT_EQ(block.NER, 1);
  EXPECT_EQ(block.RN, "П-1");
  EXPECT_EQ(block.R2, 1);
  EXPECT_EQ(block.R2N, "П-2");
  ASSERT_EQ(block.rows.size(), 1u);
  const StationaryEmissionRow& row = block.rows[0];
  EXPECT_DOUBLE_EQ(row.P, 5);
  EXPECT_DOUBLE_EQ(row.V, 0.5);
  EXPECT_DOUBLE_EQ(row.M1, 1);
  EXPECT_DOUBLE_EQ(row.P2, 8);
  EXPECT_DOUBLE_EQ(row.M2, 2);
  // Each permit keeps its own mass, 1 and 2, and the row also holds their sum, 3; the payment adds
  // up likewise, 10 + 20 = 30.
  EXPECT_DOUBLE_EQ(row.M, 3);
  EXPECT_DOUBLE_EQ(row.S_P, 30);
  EXPECT_EQ(row.H_P, 1);
  EXPECT_DOUBLE_EQ(row.FormRate, 52.0);
  EXPECT_DOUBLE_EQ(row.FormKinf, 1.08);
  EXPECT_EQ(period.UO, 2);
  EXPECT_DOUBLE_EQ(period.PARAM.SI, 30);
  EXPECT_TRUE(messages.texts.empty());
}

// A row that comes twice under the first permit is shown, or in a batch listed.
TEST_F(Lk21Import, RepeatedRowUnderTheFirstPermit) {
  LkDeclBlockA air = Object<LkDeclBlockA>("1", kKnownOktmo);
  air.documents.push_back(AirPermit("П-1", Midnight(2021, 1, 1), {AirCalc(301, 5, 1, 10)}));
  // With neither a number nor dates this permit does not count as a second one, so its line falls
  // on the row the first permit already has.
  air.documents.push_back(AirPermit("", CTime(), {AirCalc(301, 9, 1, 10)}));
  data.r10_v.push_back(air);
  const std::string text = "Ситуация 43210!\n\nПередайте разработчику загружаемый файл для анализа.";
  const PeriodData& shown = Period(Convert().at(0));
  EXPECT_EQ(messages.texts, std::vector<std::string>{text});
  EXPECT_TRUE(shown.PARAM.ERR.empty());
  ASSERT_EQ(shown.ST.rows.size(), 1u);
  EXPECT_DOUBLE_EQ(shown.ST.rows[0].P, 5);  // the later permit values are dropped
  // The mass is still added, 1 + 1 = 2, although the limit 9 is ignored.
  EXPECT_DOUBLE_EQ(shown.ST.rows[0].M, 2);

  messages.texts.clear();
  // Without this the second conversion would find the item of the first one and merge into it. The
  // reference shown is dead from here on.
  set.zERA_v.clear();
  g_bBatchMode = 1;
  // The second run needs this line again, with the values used above, to meet the first permit's
  // row once more.
  data.r10_v[0].documents[1].sources[0].calcs = {AirCalc(301, 9, 1, 10)};
  const PeriodData& quiet = Period(Convert().at(0));
  EXPECT_TRUE(messages.texts.empty());
  ASSERT_EQ(quiet.PARAM.ERR.size(), 1u);
  EXPECT_EQ(quiet.PARAM.ERR[0].N.str(), text);
}

// Neither line is found in the book, so both get the code 0. With the same outlet number 3 they
// then share one row, which sums the masses 1 + 2 and the payments 4 + 6.
TEST_F(Lk21Import, UnknownWaterPollutantsOfOneOutletFallTogether) {
  LkDeclBlockB water = Object<LkDeclBlockB>("1", kKnownOktmo);
  water.documents.resize(1);
  LkDeclSourceB outlet;
  outlet.number = 3;
  LkDeclCalcB first, second;
  first.code = 5;  // the nitrate's form code at a rate the book does not hold
  first.cost = 99;
  first.name = "Неизвестное";
  first.actual_em = 1;
  first.sum_all = 4;
  second.code = 888;
  second.name = "Другое";
  second.actual_em = 2;
  second.sum_all = 6;
  outlet.calcs = {first, second};
  water.documents[0].sources.push_back(outlet);
  data.r20_v.push_back(water);
  const PeriodData& period = Period(Convert().at(0));
  ASSERT_EQ(period.VD.rows.size(), 1u);
  EXPECT_EQ(period.VD.rows[0].C, 0);
  EXPECT_EQ(period.VD.rows[0].NV, 3);
  EXPECT_DOUBLE_EQ(period.VD.rows[0].M, 3);
  EXPECT_DOUBLE_EQ(period.VD.rows[0].S_P, 10);
  // Two unknown pollutants, yet a single message.
  EXPECT_EQ(messages.texts.size(), 1u);
}

TEST_F(Lk21Import, WasteClassFromHazardClassAndRate) {
  // Hazard class 5 splits by rate into 5, 6 and 7. Class 4 is accepted at 663.2, but an unfitting
  // rate of 100.0 gives 0, and class 2 is taken over even with a rate of 0.
  const struct {
    int hazardClass;
    double cost;
    int16_t expected;
  } cases[] = {{5, 16.6, 5}, {5, 0.4, 6}, {5, 38.4, 7}, {4, 100.0, 0}, {4, 663.2, 4}, {2, 0, 2}};
  LkDeclBlockC waste = Object<LkDeclBlockC>("1", kKnownOktmo);
  waste.documents.resize(1);
  int n = 0;
  for (const auto& c : cases) {
    CString code;
    // The codes must differ, since lines of one waste are merged into one row. The counter adds
    // one digit, which keeps the code at eleven digits for up to ten cases.
    code.Format("4000000000%d", n++);
    waste.documents[0].calcs.push_back(WasteCalc(code, c.hazardClass, c.cost));
  }
  data.r30_v.push_back(waste);
  const PeriodData& period = Period(Convert().at(0));
  // Fatal on purpose: the loop below indexes the rows by case and relies on their count and order.
  ASSERT_EQ(period.OT.rows.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(period.OT.rows[i].O, cases[i].expected) << cases[i].hazardClass << " " << cases[i].cost;
}

TEST_F(Lk21Import, WasteFacilityOfAFullRegisterNumber) {
  const struct {
    const char* number;
    int16_t facility;
  } cases[] = {{kLandfill, 44}, {"52-00003-Х", 0}};
  for (const auto& c : cases) {
    // Each case needs an empty list, otherwise at(0) would return the item of the case before.
    set.zERA_v.clear();
    data.r30_v.assign(1, Object<LkDeclBlockC>("1", kKnownOktmo));
    LkDeclBlockC& waste = data.r30_v[0];
    waste.oro.oktmo = kKnownOktmo;  // the same place: only the number's form decides
    waste.oro.number = c.number;
    waste.documents.resize(1);
    waste.documents[0].calcs = {WasteCalc("40000000001", 5, 16.6)};
    const WasteRow& row = Period(Convert().at(0)).OT.rows.at(0);
    EXPECT_EQ(row.PI, c.facility) << c.number;
    EXPECT_EQ(row.PS, c.facility ? 52 : 0) << c.number;
    EXPECT_DOUBLE_EQ(row.K03, c.facility ? 0.3 : 0.0) << c.number;
  }
}

TEST_F(Lk21Import, SameWasteUnderTwoPermits) {
  LkDeclBlockC waste = Object<LkDeclBlockC>("1", kKnownOktmo);
  waste.documents.resize(2);
  // The permits have no numbers here and differ only in their start dates and limits.
  waste.documents[0].period_start = Midnight(2021, 1, 1);
  waste.documents[1].period_start = Midnight(2022, 1, 1);
  LkDeclCalcC later = WasteCalc("40000000001", 5, 16.6);
  later.established_limit = 20;
  later.underlimit = 5;
  waste.documents[0].calcs = {WasteCalc("40000000001", 5, 16.6)};
  waste.documents[1].calcs = {later};
  data.r30_v.push_back(waste);
  const WasteBlock& block = Period(Convert().at(0)).OT;
  EXPECT_EQ(block.NER, 0);
  ASSERT_EQ(block.rows.size(), 1u);
  // The limits stay separate, 10 and 2 from the first permit, 20 and 5 from the second, while
  // quantity and payment are summed over both.
  EXPECT_DOUBLE_EQ(block.rows[0].LR, 10);
  EXPECT_DOUBLE_EQ(block.rows[0]._MZ1, 2);
  EXPECT_DOUBLE_EQ(block.rows[0].L2R, 20);
  EXPECT_DOUBLE_EQ(block.rows[0]._MZ2, 5);
  EXPECT_DOUBLE_EQ(block.rows[0].OS, 6);
  EXPECT_DOUBLE_EQ(block.rows[0].S_P, 200);
}

// Only the first item of the same requisites takes the period; it is not doubled.
TEST_F(Lk21Import, NewItemJoinsTheFirstMatchOnly) {
  data.r10_v.push_back(Object<LkDeclBlockA>("1", kKnownOktmo));
  data.r10_v[0].documents.push_back(AirPermit("П-1", Midnight(2021, 1, 1), {AirCalc(301, 5, 1, 10)}));
  // Copied before the first conversion, because the conversion may change the data it is given.
  LkDeclData again = data;
  Convert();
  set.zERA_v.push_back(set.zERA_v[0]);
  // With both twins emptied, the period counts after the second import show directly which of them
  // received the new period.
  set.zERA_v[0].OBJ.OTP_v.clear();
  set.zERA_v[1].OBJ.OTP_v.clear();
  ASSERT_TRUE(set._convertLK21(again, "lk.xml"));
  // Still two: a match was found, so no third item is appended.
  ASSERT_EQ(set.zERA_v.size(), 2u);
  EXPECT_EQ(set.zERA_v[0].OBJ.OTP_v.size(), 1u);
  EXPECT_TRUE(set.zERA_v[1].OBJ.OTP_v.empty());
}

TEST_F(Lk21Import, ResponseFileThroughTheDispatcher) {
  set._import(FixturePath("exchange/personal_account/lk_response.xml").c_str(), 0, 0, 0, 0, true);
  // Must stop the test here, as the loop over an empty list would check nothing and pass.
  ASSERT_FALSE(set.zERA_v.empty());
  for (const _ZERA_ITEM& item : set.zERA_v) EXPECT_EQ(item.OBJ.srcKind, kSourceLk21);

  // A response without an enabled section lists no object: the message, no item.
  set.zERA_v.clear();
  messages.texts.clear();
  const std::string path = sprav.file("empty.xml");
  WriteBytes(path,
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?><response><data><service_request created_at=\"2023-03-15\">"
             "<report_year>2022</report_year><applicant_information><inn>5260000001</inn></applicant_information>"
             "<report><r10><enabled>false</enabled></r10></report></service_request></data></response>");
  // Refused is returned in both modes; the last argument only decides whether the user sees the
  // message.
  EXPECT_EQ(set._import(path.c_str(), 0, 0, 0, 0, false), ImportResult::Refused);
  EXPECT_TRUE(set.zERA_v.empty());
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(messages.texts[0], "Файл LK21: " + path + "\n\nОтсутствуют сведения о объектах! ");
  messages.texts.clear();
  EXPECT_EQ(set._import(path.c_str(), 0, 0, 0, 0, true), ImportResult::Refused);  // quiet: no message
  EXPECT_TRUE(messages.texts.empty());
}
