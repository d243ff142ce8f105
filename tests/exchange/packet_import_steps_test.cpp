// The section steps of the packet import on organisations built in memory: the frame's
// header and checks, permits, rows and findings of each section.

#include <string>

#include <gtest/gtest.h>

#include "exchange/packet/ptk_import.h"
#include "packet_base_fixture.h"

namespace {

class PacketSteps : public PacketBaseTest {
 protected:
  PacketSteps() {
    org.ID_ORG = "org-1";
    org.INN = "007707083893";
    org.FNAME = "ООО Лес";
    org._CALC_PAYMENT_v.resize(1);
    CP().YEAR = 2020;
    CP().RPT_PERIOD = 2;
    CP().FNAME = "Цех";
    CP()._TOTAL_CALC_v.resize(1);
    TC().OKATO = "22203501000";
    TC().CF_ES_EM = 1.1;
    TC().CF_ES_WS = 1.5;
  }
  item_PTK_CALC_PAYMENT& CP() { return org._CALC_PAYMENT_v[0]; }
  item_PTK_TOTAL_CALC& TC() { return CP()._TOTAL_CALC_v[0]; }

  using Step = bool (*)(PtkWorkList&, const _PTK_ORG_INFO&, PtkStepPlace, const CString&, const CString&, CTime);
  // The one period the step made.
  PeriodData& Run(Step step, const char* version = "1.8") {
    list.clear();
    EXPECT_TRUE(step(list, org, PtkStepPlace{}, version, "p.xml", Midnight(2021, 3, 5)));
    EXPECT_EQ(list.size(), 1u);
    if (list.empty()) list.resize(1);
    if (list[0].OBJ.OTP_v.empty()) list[0].OBJ.OTP_v.resize(1);
    return list[0].OBJ.OTP_v[0];
  }
  EnterpriseData& Obj() { return list.at(0).OBJ; }
  static std::vector<std::string> Errors(const PeriodData& period, int code) {
    std::vector<std::string> texts;
    for (const PeriodError& e : period.PARAM.ERR)
      if (e.I == code) texts.push_back(e.N.str());
    return texts;
  }

  _PTK_ORG_INFO org;
  PtkWorkList list;
};

item_PTK_EMISSION_DOC EmissionDoc(const char* id, const char* end) {
  item_PTK_EMISSION_DOC doc;
  doc.ID_ED = id;
  doc.NUM_DOC = CString("№ ") + id;
  doc.DATE_BEGIN = "2019-01-01";
  doc.DATE_END = end;
  return doc;
}

item_PTK_STATOBJ_EMISS_FACT AirFact(int code, std::initializer_list<const char*> permits) {
  item_PTK_STATOBJ_EMISS_FACT fact;
  fact.KDZV = code;
  fact.MOG = 1;
  for (const char* id : permits) {
    item_PTK_DOC_EMISS_FACT part;
    part.ID_ED = id;
    fact._DOC_EMISS_FACT_v.push_back(part);
  }
  return fact;
}

}  // namespace

TEST_F(PacketSteps, TheFrameFillsTheHeaderAndCommonChecks) {
  org.PHONE = "123";
  org.ADDR_JUR = "г. Бор";
  CP().TYPE_DOC = 2;
  CP().NUMB_COR_RPT = 3;
  CP().RPT_PERIOD = 0;
  CP().YEAR = 2015;
  TC().CF_ES_EM = 1.7;  // no economic region has these
  TC()._STATOBJ_EMISS_v.resize(1);
  TC()._STATOBJ_EMISS_v[0].CF_PA = 1.5;
  const PeriodData& period = Run(ImportPtkStationary);
  EXPECT_EQ(list[0].V, "5.02.36");
  EXPECT_EQ(Obj().ID_EO, "org-1");  // no object named or on the territory
  EXPECT_EQ(Obj().YA, ", г. Бор");
  EXPECT_EQ(Obj().T, "123");
  EXPECT_EQ(Obj().___I, -1);
  EXPECT_EQ(period.K, 5);
  EXPECT_EQ(period.N, 3);
  EXPECT_EQ(period.DS, Midnight(2021, 3, 5));
  EXPECT_EQ(period.IE, _KOEF_DEFAULT.d_ecreg);
  EXPECT_EQ(Errors(period, 300).size(), 1u);
  EXPECT_EQ(Errors(period, 306), std::vector<std::string>{"Коэф. Экономического р-на (воздух): 1.70 отличается от "
                                                           "регионального: 1.10"});
  EXPECT_TRUE(Errors(period, 307).empty());
  // From 2016 on the coefficients are not compared; 1.0 is no protected territory.
  CP().YEAR = 2016;
  TC()._STATOBJ_EMISS_v[0].CF_PA = 1.0;
  EXPECT_TRUE(Run(ImportPtkStationary).PARAM.ERR.empty());
}

TEST_F(PacketSteps, StationaryPermitsCountOnlyIdentifiersThatNameADocument) {
  org._EMISSION_DOC_v = {EmissionDoc("ed-1", "2025-01-01"), EmissionDoc("ed-2", "2024-01-01"),
                         EmissionDoc("ed-3", "2024-01-01")};
  TC()._STATOBJ_EMISS_v.resize(1);
  auto& facts = TC()._STATOBJ_EMISS_v[0]._STATOBJ_EMISS_FACT_v;
  const struct {
    std::initializer_list<const char*> ids;
    const char* first;
    const char* second;
  } cases[] = {
      {{"ed-1", "ed-2"}, "ed-2", "ed-1"},       // by end date
      {{"ed-2", "ed-3"}, "ed-3", "ed-2"},       // equal end dates: the second found first
      {{"ed-1", "none"}, "ed-1", ""},           // an identifier without document counts not
      {{"ed-1", "ed-2", "ed-3"}, "", ""},       // three: no permit
  };
  for (const auto& c : cases) {
    facts = {AirFact(3, c.ids)};
    const StationaryBlock& ST = Run(ImportPtkStationary).ST;
    EXPECT_EQ(ST.ID, c.first);
    EXPECT_EQ(ST.ID2, c.second);
    EXPECT_EQ(ST.R, *c.first ? 1 : 0);
    EXPECT_EQ(ST.R2, *c.second ? 1 : 0);
    EXPECT_EQ(ST.NER, 1);
  }
  EXPECT_EQ(trace_.Texts().back(), "ТРИ РАЗРЕШЕНИЯ?!!! ИНН: 007707083893");
}

TEST_F(PacketSteps, StationaryPollutantsByVersion) {
  TC()._STATOBJ_EMISS_v.resize(1);
  auto& facts = TC()._STATOBJ_EMISS_v[0]._STATOBJ_EMISS_FACT_v;
  const struct {
    const char* version;
    int kdzv;
    int code;
    const char* error;
  } cases[] = {
      {"1.1", 5, 301, nullptr},  // cod_344
      {"1.2", 3, 301, nullptr},  // cod_pnv
      {"1.5", 7, 301, nullptr},  // cod_913 after the others
      {"1.2", 7, 0, "V 1.2: Воздух. ЗВ не определено. (7) "},
      {"2.0", 3, 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    facts = {AirFact(c.kdzv, {})};
    const PeriodData& period = Run(ImportPtkStationary, c.version);
    ASSERT_EQ(period.ST.rows.size(), 1u);
    EXPECT_EQ(period.ST.rows[0].C, c.code);
    EXPECT_EQ(Errors(period, 304), c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{});
  }
  facts[0].S_EMISS = -5;
  const PeriodData& negative = Run(ImportPtkStationary);
  EXPECT_EQ(negative.ST.rows.size(), 1u);
  EXPECT_EQ(Errors(negative, 302).size(), 1u);
}

TEST_F(PacketSteps, MobileFuelsAndUnknownCodes) {
  TC()._VEHICLES_EMISS_v.resize(1);
  item_PTK_VEHICLES_EMISS& payment = TC()._VEHICLES_EMISS_v[0];
  payment.S_VEMISS = 90;
  const struct {
    const char* kod;
    int kind;
  } fuels[] = {{"БН", 1}, {" дт ", 2}, {"Керосин", 3}, {"Спг", 4}, {" сжг ", 5}, {"спг к", 3}, {"Газ", 0}};
  for (const auto& f : fuels) {
    item_PTK_VEHICLES_EMISS_FACT fact;
    fact.KOD = f.kod;
    fact.S_VEMISS = 10;
    fact.CF_UA = f.kind == 0 ? 1.2 : 1.0;
    payment._VEHICLES_EMISS_FACT_v.push_back(fact);
  }
  const PeriodData& period = Run(ImportPtkVehicles);
  ASSERT_EQ(period.PRB.rows.size(), 6u);
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(period.PRB.rows[i].C, fuels[i].kind) << fuels[i].kod;
  EXPECT_EQ(messages_.texts, std::vector<std::string>{"Топливо не определено: Газ\n ИНН: 007707083893"});
  EXPECT_EQ(period.PARAM.SI, 90);  // the whole payment, the unknown fuel's part too
  EXPECT_EQ(period.UG, 0);         // set only by a fact that gives a row
}

TEST_F(PacketSteps, DischargePermitsObjectsAndStormWater) {
  TC()._WATER_PAYMENT_v.resize(1);
  item_PTK_WATER_PAYMENT& W = TC()._WATER_PAYMENT_v[0];
  // Without any identification nothing is added.
  EXPECT_FALSE(ImportPtkDischarges(list, org, {}, "1.8", "p.xml", Midnight(2021, 3, 5)));
  EXPECT_TRUE(list.empty());

  W.ID_WO = "wo-1";
  item_PTK_WATER_OBJECT body;
  body.ID_WO = "WO-1";
  body.ID_EO = "eo-1";
  body.OKATO = "22203501001";
  org._WATER_OBJECT_v = {body};
  item_PTK_WATER_FACT fact;
  fact.KZW = 1;
  fact.PDS = 2;
  fact.PDSG = 5;
  fact.CF_SS = 0.5;
  W._WATER_FACT_v = {fact};
  const PeriodData& storm = Run(ImportPtkDischarges);
  EXPECT_EQ(Obj().ID_EO, "eo-1");
  EXPECT_EQ(Errors(storm, 400),
            std::vector<std::string>{"1. ОКАТО различаются! WO: 22203501001, TC: 22203501000"});
  EXPECT_EQ(storm.VK, 0.5);
  // A norm mass without a permit is storm water of the quarter.
  EXPECT_TRUE(storm.VD.rows.empty());
  ASSERT_EQ(storm.LV.rows.size(), 1u);
  EXPECT_EQ(storm.LV.rows[0].P, 2);
  EXPECT_EQ(storm.LV.R, 1);
  EXPECT_EQ(storm.LV.RS, Midnight(2020, 4, 1));
  EXPECT_EQ(storm.LV.RE, Midnight(2020, 6, 30));

  // Four permits: the fourth is refused once and no permit is set.
  for (const char* id : {"wd-1", "wd-2", "wd-3", "wd-4"}) {
    item_PTK_WATER_DOC doc;
    doc.ID_WD = id;
    doc.DATE_BEGIN = "2019-01-01";
    org._WATER_DOC_v.push_back(doc);
    item_PTK_DOC_WATER_FACT part;
    part.ID_WD = id;
    W._WATER_FACT_v[0]._DOC_WATER_FACT_v.push_back(part);
  }
  const PeriodData& four = Run(ImportPtkDischarges);
  EXPECT_EQ(messages_.texts, std::vector<std::string>{"ЧЕТЫРЕ?!!! РАЗРЕШЕНИЯ?!!! ИНН: 007707083893"});
  EXPECT_EQ(four.VD.R + four.LV.R, 1);  // the norm mass still goes to storm water
  EXPECT_TRUE(four.LV.ID.IsEmpty());

  // Three permits by start date; of equal dates the later slot first.
  org._WATER_DOC_v.resize(3);
  org._WATER_DOC_v[0].DATE_BEGIN = "2020-03-01";
  org._WATER_DOC_v[1].DATE_BEGIN = "2020-01-01";
  org._WATER_DOC_v[2].DATE_BEGIN = "2020-01-01";
  W._WATER_FACT_v[0]._DOC_WATER_FACT_v.resize(3);
  const DischargeBlock& VD = Run(ImportPtkDischarges).VD;
  EXPECT_EQ(VD.ID, "wd-3");
  EXPECT_EQ(VD.ID2, "wd-2");
  EXPECT_EQ(VD.ID3, "wd-1");
}

TEST_F(PacketSteps, WasteRowsPermitsAndLimits) {
  TC()._WASTE_PAYMENT_v.resize(1);
  item_PTK_WASTE_PAYMENT& WP = TC()._WASTE_PAYMENT_v[0];
  WP.ID_EO = "eo-1";
  item_PTK_WASTE_FACT noCode;
  noCode.NONE_FKKO = "Отходы без кода";
  noCode.WTYPE = 5;
  noCode.IND_TYPE = 2;
  noCode.TOTALLCOST_LIM = 10;
  item_PTK_WASTE_FACT unknown;
  unknown.ID_WASTE = "99999999999";
  unknown.WTYPE = 4;
  item_PTK_WASTE_FACT old;  // version 1.5: the old code when the new one is empty
  old.OLD_ID_WASTE = "3533010013011";
  WP._WASTE_FACT_v = {noCode, unknown, old};
  const PeriodData& period = Run(ImportPtkWaste, "1.5");
  ASSERT_EQ(period.OT.rows.size(), 3u);
  EXPECT_EQ(period.OT.rows[0].F4, "1000000000000");
  EXPECT_EQ(period.OT.rows[0].SN, "Отходы без кода");
  EXPECT_EQ(period.OT.rows[0].O, 7);
  EXPECT_EQ(period.OT.rows[1].O, 4);
  // The fact without a code is not found either, before it takes the placeholder code.
  EXPECT_EQ(Errors(period, 600),
            (std::vector<std::string>{"Не определен ФККО: ", "Не определен ФККО: 99999999999"}));
  EXPECT_EQ(period.OT.rows[2].F, "3533010013011");
  EXPECT_EQ(period.OT.rows[2].F4, "47110101521");
  // A limit cost without any waste document.
  EXPECT_EQ(Errors(period, 302), std::vector<std::string>{"Не удалось найти сведения о лимите!"});
  EXPECT_EQ(period.NKK, 1);  // a year after 2017

  // Municipal waste turns class 4 into 8 and 5 to 7 into 9.
  WP.WSP_TKO = 1;
  const PeriodData& tko = Run(ImportPtkWaste, "1.5");
  EXPECT_EQ(tko.OT.rows[0].O, 9);
  EXPECT_EQ(tko.OT.rows[1].O, 8);

  // Two waste documents ordered by end date; with a limit cost and no document named
  // the last document of the organisation is taken.
  for (const char* end : {"2020-12-31", "2019-12-31"}) {
    item_PTK_WASTE_DOC doc;
    doc.ID_WSD = CString("wsd-") + end;
    doc.DATE_BEGIN = "2019-01-01";
    doc.DATE_END = end;
    org._WASTE_DOC_v.push_back(doc);
  }
  const WasteBlock& last = Run(ImportPtkWaste, "1.5").OT;
  EXPECT_EQ(last.ID, "wsd-2019-12-31");
  EXPECT_EQ(last.R2, 0);
  for (const char* end : {"2020-12-31", "2019-12-31"}) {
    item_PTK_DOC_WASTE_FACT part;
    part.ID_WSD = CString("wsd-") + end;
    WP._WASTE_FACT_v[1]._DOC_WASTE_FACT_v.push_back(part);
  }
  const WasteBlock& both = Run(ImportPtkWaste, "1.5").OT;
  EXPECT_EQ(both.ID, "wsd-2019-12-31");
  EXPECT_EQ(both.ID2, "wsd-2020-12-31");
  EXPECT_EQ(both.R + both.R2, 2);
}

TEST_F(PacketSteps, APositionOutOfRangeIsRefused) {
  const struct {
    Step step;
    const char* message;
  } cases[] = {
      {ImportPtkStationary, "Ошибка позиции _STATOBJ_EMISS_v 6!"},
      {ImportPtkVehicles, "Ошибка позиции _VEHICLES_EMISS_v 9!"},
      {ImportPtkDischarges, "Ошибка позиции _WATER_PAYMENT_v 12!"},
      {ImportPtkWaste, "Ошибка позиции _WASTE_PAYMENT_v 3!"},
  };
  for (const auto& c : cases) {
    messages_.texts.clear();
    EXPECT_FALSE(c.step(list, org, PtkStepPlace{}, "1.8", "p.xml", Midnight(2021, 3, 5)));
    EXPECT_EQ(messages_.texts, std::vector<std::string>{c.message});
  }
  messages_.texts.clear();
  EXPECT_FALSE(ImportPtkCalcPayment(list, org, PtkStepPlace{1, 0, 0}, "1.8", "p.xml", Midnight(2021, 3, 5)));
  EXPECT_EQ(messages_.texts, std::vector<std::string>{"Ошибка позиции _CALC_PAYMENT_v 14!"});
  EXPECT_TRUE(list.empty());
  // A calculation without positions takes the actual address's OKATO.
  org.ADDF_OKATO = "22207501000";
  CP()._TOTAL_CALC_v.clear();
  EXPECT_TRUE(ImportPtkCalcPayment(list, org, PtkStepPlace{}, "1.8", "p.xml", Midnight(2021, 3, 5)));
  EXPECT_EQ(Obj().O, "22207501000");
}
