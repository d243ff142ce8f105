// The golden packet: every element kind, a declarant and an added organisation, two
// calculation positions and Cyrillic texts, written byte for byte and read back.

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "exchange/packet/ptk_packet.h"
#include "platform/sys/file_system.h"
#include "test_support.h"

namespace {

// Builds one packet in memory and uses it in both directions: written out, it must equal the
// stored file byte for byte, and that file, read back, must equal the packet again. FillGolden
// puts the packet together from a declarant and an added organisation. Reading does not restore
// every value, so ApplyReadingAsymmetries first turns the built packet into what the readers are
// expected to give. A change to the builders therefore needs a matching change in the stored file
// and, for values that do not survive, in the asymmetries.
const char kObjectCode[] = "22-0152-000001-П";

// The records are filled through references returned by emplace_back. Adding another element to
// the same list can move the earlier ones, so each record is completed before its neighbour is
// added.
_PTK_ORG_INFO GoldenDeclarant() {
  _PTK_ORG_INFO org;
  org.ID_ORG = "9f1c2d3e-0000-4000-8000-000000000001";
  org.FNAME = "Общество с ограниченной ответственностью \"Лес\"";
  org.SNAME = "ООО \"Лес\"";
  org.INN = "5200000001";
  org.OGRN = "1025200000001";
  org.REG_DATE = Midnight(2002, 8, 1);
  org.KPP = "520001001";
  org.ADDJ_OKATO = org.ADDF_OKATO = "22401000000";
  org.ADDJ_INDEX = "603000";
  org.ADDF_INDEX = "603001";
  org.ADDR_JUR = org.ADDR_FACT = "г. Нижний Новгород";
  org.ADDJ_STREET = "ул. Лесная, д. 1";
  org.ADDF_STREET = "ул. Заводская, д. 2";
  org.PHONE = "(831) 200-00-01";
  org.EMAIL = "les@example.ru";
  org.FAX = "(831) 200-00-02";
  org.ORG_SCALE = 2;
  org.CHIEF = "Иванов Иван Иванович";
  org.CHIEF_POST = "Директор";
  org.PHONE_CHIEF = "(831) 200-00-03";
  org.ACNTG = "Петрова Анна Сергеевна";
  org.PHONE_ACG = "(831) 200-00-04";
  org.CHSUB_DOC = "Устав";
  org.ACSUB_DOC = "Приказ № 5";
  org.CURR_ACC = "40702810000000000001";
  org.BANK = "ПАО Банк";
  org.BIC = "042202000";
  org.KORR_ACC = "30101810000000000000";
  org.OKPO = "12345678";
  // A value other than 0, so that its loss on reading can be seen.
  org.SEP_DIV = 1;
  org._OKVED_v = {"02.20", "16.10"};

  item_PTK_EMISSION_DOC& air = org._EMISSION_DOC_v.emplace_back();
  air.ID_ED = "ed-1";
  air.NUM_DOC = "№ 12-В";
  air.DATE_DOC = air.DATE_BEGIN = "2019-02-01";
  air.DATE_END = "2026-01-31";
  // The writer takes the object from this single member, while the reader puts it into the list
  // _OBJ_EMISS_DOC_v.
  air._OBJ_EMISS_DOC.ID_EO = "eo-1";
  // The values in braces go to the members by position, so a change in the order of the record's
  // members would shift them without an error where the types allow it.
  air._OBJ_EMISS_DOC._EMISS_POLLUTANT_v.push_back({301, "Азота диоксид", 0, 0.5, 0.1});

  item_PTK_WATER_DOC& water = org._WATER_DOC_v.emplace_back();
  water.ID_WD = "wd-1";
  water.NUM_DOC = "№ 7-С";
  // The dates of documents are texts. This one is in the dotted form on purpose of coverage and
  // must come back unchanged, not turned into the form of its neighbours.
  water.DATE_DOC = "01.03.2019";
  water.DATE_BEGIN = "2019-03-01";
  water.DATE_END = "2024-02-28";
  // The first object leaves the second pair of dates empty and the next one fills it, so both
  // cases pass through the writer and the reader.
  water._OBJ_WATER_DOC_v.push_back({"eo-1", "2019-03-01", "2024-02-28", "", "", {}});
  water._OBJ_WATER_DOC_v.push_back(
      {"wo-2", "2019-03-01", "2024-02-28", "2024-02-29", "2025-02-28", {}});

  item_PTK_WASTE_DOC& waste = org._WASTE_DOC_v.emplace_back();
  waste.ID_WSD = "wsd-1";
  waste.NUM_DOC = "Лимит № 3";
  waste.DATE_DOC = waste.DATE_BEGIN = "2020-01-10";
  waste.DATE_END = "2025-01-09";

  item_PTK_EMISS_OBJECT& object = org._EMISS_OBJ_v.emplace_back();
  object.ID_EO = "eo-1";
  object.NAME_EO = "Лесопильный цех";
  object.OKATO = "22401000";
  object.ADDR_EO = "г. Нижний Новгород, ул. Лесная, д. 1";
  object.OBJ_EXPLOITATION = 1;
  object.URBAN_AIR = 1;
  object.WM_POOL = 15;
  object.POPUL_LOC = 1;
  object.MG_FON = 0.25;
  object.EXPL_DATE = "2001-05-01";
  object.OBJ_CATEGORY = 2;
  object.OBJ_CODE = kObjectCode;
  object.NOT_REG_OBJ = "false";
  // From here on the reference to the first object may no longer hold, as both are in the same
  // list.
  item_PTK_EMISS_OBJECT& store = org._EMISS_OBJ_v.emplace_back();
  store.ID_EO = "eo-2";
  store.NAME_EO = "Склад";
  store.OKATO = "22401000";
  store.OBJ_EXPLOITATION = 1;
  store.NOT_REG_OBJ = "true";

  item_PTK_WATER_OBJECT& river = org._WATER_OBJECT_v.emplace_back();
  // The same identifier stands in the water document above and in the water payment below; the
  // records are tied by such texts, not by pointers.
  river.ID_WO = "wo-2";
  river.NAME_WO = "р. Ока";
  river.OKATO = "22401000000";
  river.ADDR_WO = "г. Нижний Новгород";
  river.OBJ_EXPLOITATION = 1;
  river.URBAN_AIR = 1;
  river.ID_EO = "eo-1";

  // This reference is used again for the waste payment far below. It stays valid because no second
  // landfill is added to the list.
  item_PTK_WASTE_OBJECT& landfill = org._WASTE_OBJECT_v.emplace_back();
  landfill.ID_WSO = "wso-1";
  landfill.NAME_WSO = "Полигон ТБО";
  landfill.OKATO = "22401000";
  landfill.ADDR_WSO = "Кстовский р-н";
  landfill.OBJ_EXPLOITATION = 1;
  landfill.URBAN_AIR = 1;
  landfill.POPUL_LOC = 1;
  landfill.IND_SPEC = 1;
  landfill.REGNUM_WSO = "52-00001-З-00592-250914";

  item_PTK_CALC_PAYMENT& report = org._CALC_PAYMENT_v.emplace_back();
  report.YEAR = 2020;
  report.TYPE_DOC = 2;
  report.ROSPRIR = "Волжско-Окское МУ Росприроднадзора";
  report.FNAME = org.FNAME;
  report.ADDR_STR = "603000, г. Нижний Новгород, ул. Лесная, д. 1";
  report.ORG_SCALE = 2;
  report.PHONE = org.PHONE;
  report.CHIEF = "Иванов И. И.";

  item_PTK_TOTAL_CALC& air_calc = report._TOTAL_CALC_v.emplace_back();
  air_calc.OKATO = "22701000";
  air_calc.CF_ES_EM = 1.9;
  air_calc.CF_ES_WS = 1.6;
  air_calc.KBK = "04811201010016000120";
  // The total is the sum of the parts below: 1000.5 + 200 + 34.06 = 1234.56.
  air_calc.S_NOPRIV = air_calc.S_PAY = 1234.56;
  air_calc.S_AIRPDV = 1000.5;
  air_calc.S_AIRVSV = 200;
  air_calc.S_TRANSP = 34.06;
  // These three amounts are written but read back as 0, so they are given values that differ from
  // 0 and are not part of the total.
  air_calc.S_ACTION = 1;
  air_calc.S_SOCIAL = 2;
  air_calc.S_SEWAGE = 3;
  item_PTK_STATOBJ_EMISS& stat = air_calc._STATOBJ_EMISS_v.emplace_back();
  stat.ID_EO = "eo-1";
  stat.CF_PA = stat.CF_UA = 1;
  stat.ADDR_EO = "г. Нижний Новгород, ул. Лесная, д. 1";
  stat.SUMRSG1 = 1000.5;
  stat.SUMRSG2 = 200;
  // The sum of the two amounts above, 1000.5 + 200, and equal to that of the single fact below.
  stat.S_EMISS = 1200.5;
  stat.OBJ_CODE = kObjectCode;
  item_PTK_STATOBJ_EMISS_FACT& no2 = stat._STATOBJ_EMISS_FACT_v.emplace_back();
  no2.KDZV = 301;
  no2.EI = "т";
  no2.PDV = 0.5;
  no2.VSV = 0.1;
  no2.RSG1 = 0.4;
  no2.RSG2 = 0.1;
  no2.NPLATA_PDV = 138.8;
  no2.NPLATA_VSV = 3470;
  no2.CF_SP = 1;
  no2.CF_FB = 1.08;
  no2.SUMRSG1 = 1000.5;
  no2.SUMRSG2 = 200;
  no2.S_EMISS = 1200.5;
  no2.KDZV_REFNAME = "Азота диоксид";
  no2.CF_SR = 1.5;
  // Repeats the fact's RSG1 and RSG2 and names the emission document ed-1, the one given to the
  // declarant above.
  no2._DOC_EMISS_FACT_v.push_back({0.4, 0.1, "ed-1"});
  item_PTK_VEHICLES_EMISS& cars = air_calc._VEHICLES_EMISS_v.emplace_back();
  cars.ID_EO = "eo-1";
  cars.S_VEMISS = 34.06;
  cars.OBJ_CODE = kObjectCode;
  cars._VEHICLES_EMISS_FACT_v.push_back({"Бензин", 12.5, "т", 1.32, 1, 1, 1.08, 34.06});

  // The first position is complete by now; adding this one may move it, so air_calc must not be
  // used any more.
  item_PTK_TOTAL_CALC& other_calc = report._TOTAL_CALC_v.emplace_back();
  other_calc.OKATO = "22701000";
  other_calc.CF_ES_EM = 1.9;
  other_calc.CF_ES_WS = 1.6;
  other_calc.KBK = "04811201040016000120";
  // Again the sum of its parts: 300.25 for water and 260 for waste.
  other_calc.S_NOPRIV = other_calc.S_PAY = 560.25;
  other_calc.S_WTPDS = 300.25;
  other_calc.S_WSINLIM = 260;
  item_PTK_WATER_PAYMENT& discharge = other_calc._WATER_PAYMENT_v.emplace_back();
  discharge.ID_WO = "wo-2";
  discharge.CF_ES_WT = 1.36;
  discharge.CF_PA = discharge.CF_PI = 1;
  discharge.MG_FON = 0.25;
  discharge.ADDR_WO = "г. Нижний Новгород";
  discharge.SPDS = discharge.S_WATER = 300.25;
  item_PTK_WATER_FACT& solids = discharge._WATER_FACT_v.emplace_back();
  solids.KZW = 5;
  solids.PDS = solids.PDSG = 0.002;
  solids.NPLATA_PDS = 5.4;
  solids.NPLATA_VSS = 27;
  solids.CF_SP = 1;
  // More digits than the file keeps: it comes back as 1.2345679.
  solids.CF_SS = 1.23456789;
  solids.CF_FB = 1.08;
  solids.SPDS = solids.S_WATER = 300.25;
  solids.KZW_REFNAME = "Взвешенные вещества";
  solids._DOC_WATER_FACT_v.push_back({0.002, 0.001, "wd-1"});
  item_PTK_WASTE_PAYMENT& placed = other_calc._WASTE_PAYMENT_v.emplace_back();
  placed.ID_WSO = "wso-1";
  placed.ID_EO = "eo-1";
  // The identifier of the organisation that GoldenReceiver builds, so the payment refers to the
  // added organisation and not to the declarant.
  placed.ID_ORG = "9f1c2d3e-0000-4000-8000-000000000002";
  placed.CF_PA = placed.CF_WF = 1;
  placed.SNAME_ORG = "ООО \"Полигон\"";
  placed.NAME_WSO = landfill.NAME_WSO;
  placed.REGNUM_WSO = landfill.REGNUM_WSO;
  placed.ADDR_WSO = landfill.ADDR_WSO;
  placed.IND_ZONE = 1;
  placed.FROF = 2;
  placed.EO_OBJ_NAME = "Лесопильный цех";
  placed.EO_LOC_ADDR = "г. Нижний Новгород";
  placed.TOTALLCOST_LIM = placed.S_WASTE = 260;
  placed.OBJ_CODE = kObjectCode;
  item_PTK_WASTE_FACT& sawdust = placed._WASTE_FACT_v.emplace_back();
  sawdust.ID_WASTE = "73310001724";
  sawdust.EI = "т";
  sawdust.WTYPE = 4;
  sawdust.LIMIT = 10;
  // Seven decimals, of which six survive the file: 0.1234567 comes back as 0.123457.
  sawdust.FRAZM_LIMIT = 0.1234567;
  sawdust.FORMING = sawdust.RAZM = sawdust.RAZM_LIMIT = 0.5;
  sawdust.ACCUM_WASTE_11 = 5;
  sawdust.NPLATA_LIMIT = 95;
  sawdust.CF_SP = 1;
  sawdust.CF_FB = 1.08;
  sawdust.TOTALLCOST_LIM = sawdust.S_WASTE = 260;
  sawdust.CF_WS2016 = 1;
  sawdust._DOC_WASTE_FACT_v.push_back({0.5, "wsd-1"});
  // A waste without a code, described by a text instead. Its FRAZM_LIMIT is left unset, which is
  // why the asymmetries treat 0 apart.
  item_PTK_WASTE_FACT& uncoded = placed._WASTE_FACT_v.emplace_back();
  uncoded.NONE_FKKO = "Отходы без кода";
  uncoded.EI = "т";
  uncoded.IND_TYPE = 1;
  return org;
}

// Holds just names and numbers; its nested lists stay empty, which covers an organisation without
// documents, objects or reports.
_PTK_ORG_INFO GoldenReceiver() {
  _PTK_ORG_INFO org;
  org.ID_ORG = "9f1c2d3e-0000-4000-8000-000000000002";
  org.FNAME = "Общество с ограниченной ответственностью \"Полигон\"";
  org.SNAME = "ООО \"Полигон\"";
  org.INN = "5250000002";
  org.KPP = "525001001";
  return org;
}

void FillGolden(_PTK_PACKET& packet) {
  // Clearing comes first so that nothing the packet held before can reach the comparison. The file
  // name is left for the caller to set.
  packet.clear();
  // A fixed time, since the current one would make the written bytes differ from run to run.
  packet.ExpDate = CTime(2021, 3, 5, 14, 5, 9);
  packet.YEAR = 2020;
  packet.RPT_PERIOD = 5;
  packet.CALC_TYPE = "1";
  packet.NUMB_COR_RPT = "0";
  packet.INN = "5200000001";
  packet.KPP = "520001001";
  packet.OGRN = "1025200000001";
  packet._ORG_INFO_v.push_back(GoldenDeclarant());
  packet._ADD_ORG_INFO_v.push_back(GoldenReceiver());
}

// What a packet written by this system reads back as: the values the element readers
// take differently from what the writers put out.
void ApplyReadingAsymmetries(_PTK_PACKET& packet) {
  packet.Version = "1.8";
  // These fields of the packet itself are not taken by the reader, so they end up as 0 or empty
  // even though FillGolden sets them.
  packet.YEAR = packet.RPT_PERIOD = 0;
  packet.CALC_TYPE = packet.NUMB_COR_RPT = packet.INN = packet.KPP = packet.OGRN = "";
  // The reader puts added organisations into the main list after the declarant. Moving them before
  // the loop below lets its changes reach them as well.
  for (_PTK_ORG_INFO& org : packet._ADD_ORG_INFO_v) packet._ORG_INFO_v.push_back(org);
  packet._ADD_ORG_INFO_v.clear();
  for (_PTK_ORG_INFO& org : packet._ORG_INFO_v) {
    org.FINDIVID = org.SEP_DIV = 0;  // "true"/"false" read as integers
    // Padding to twelve digits, right for the ten-digit numbers used here: 5250000002 becomes
    // 005250000002. A second call on the same packet would pad again.
    org.INN = "00" + org.INN;
    for (item_PTK_EMISSION_DOC& doc : org._EMISSION_DOC_v) {
      // One object is expected, with its identifier and an empty pollutant list. The identifier
      // must be copied before the next line clears the member it comes from.
      doc._OBJ_EMISS_DOC_v = {{doc._OBJ_EMISS_DOC.ID_EO, {}}};
      doc._OBJ_EMISS_DOC.clear();
    }
    // Both objects read as "true", including the first one, which was built with "false".
    for (item_PTK_EMISS_OBJECT& object : org._EMISS_OBJ_v) object.NOT_REG_OBJ = "true";
    for (item_PTK_WATER_OBJECT& river : org._WATER_OBJECT_v) river.URBAN_AIR = 0;
    for (item_PTK_WASTE_OBJECT& landfill : org._WASTE_OBJECT_v) landfill.URBAN_AIR = 0;
    for (item_PTK_CALC_PAYMENT& report : org._CALC_PAYMENT_v) {
      for (item_PTK_TOTAL_CALC& calc : report._TOTAL_CALC_v) {
        calc.S_ACTION = calc.S_SOCIAL = calc.S_SEWAGE = 0;
        for (auto& stat : calc._STATOBJ_EMISS_v)
          for (auto& fact : stat._STATOBJ_EMISS_FACT_v) fact.CF_SR = 0;
        for (auto& cars : calc._VEHICLES_EMISS_v) cars.OBJ_CODE = "";
        // The same rounded value goes to every water fact, which fits as long as the golden packet
        // has a single one; another fact with a different CF_SS would need its own value.
        for (auto& discharge : calc._WATER_PAYMENT_v)
          for (auto& fact : discharge._WATER_FACT_v) fact.CF_SS = 1.2345679;
        for (auto& placed : calc._WASTE_PAYMENT_v) {
          placed.IND_ZONE = placed.IND_SPEC = 0;
          placed.OBJ_CODE = "";
          for (auto& fact : placed._WASTE_FACT_v) {
            fact.ACCUM_WASTE_11 = 0;
            // The fact without a code has 0 here and keeps it; the rounded value applies to the
            // sawdust alone.
            if (fact.FRAZM_LIMIT != 0) fact.FRAZM_LIMIT = 0.123457;
          }
        }
      }
    }
  }
}

// The base path ends in a backslash, yet the write test finds the folder with a forward slash, so
// the file functions must accept both. Emptying the global keeps later tests away from this
// folder.
class PacketGoldenTest : public ::testing::Test {
 protected:
  void SetUp() override { _base_patch = (dir.path() + "base\\").c_str(); }
  void TearDown() override { _base_patch = ""; }
  TempDir dir;
};

}  // namespace

TEST_F(PacketGoldenTest, WritesTheGoldenPacketByteForByte) {
  _PTK_PACKET packet;
  FillGolden(packet);
  packet.FileName = dir.file("out.xml").c_str();
  ASSERT_TRUE(packet.WritePtkPacket());
  // Comparing bytes and not records also fixes the encoding, the order of elements, the number
  // formats and the line ends.
  EXPECT_EQ(ReadBytes(dir.file("out.xml")),
            ReadBytes(FixturePath("exchange/packet/golden_1_8.xml")));
  // The save creates this folder under the base path even though the packet itself goes to another
  // place.
  EXPECT_TRUE(DirectoryExists((dir.path() + "base/Xml_rep").c_str()));
}

TEST_F(PacketGoldenTest, ReadsTheGoldenPacketBackEqualButForTheAsymmetries) {
  _PTK_PACKET read;
  // A version left from earlier use must give way to the one in the file; the expected packet has
  // 1.8, so the last comparison would fail otherwise.
  read.Version = "1.4";
  // Two organisations are counted: the declarant and the added one, which now share a list.
  ASSERT_EQ(read.ReadPtkPacket((FixturePath("exchange/packet/golden_1_8.xml")).c_str()), 2);
  _PTK_PACKET expected;
  FillGolden(expected);
  ApplyReadingAsymmetries(expected);
  ASSERT_EQ(read._ORG_INFO_v.size(), 2u);
  const _PTK_ORG_INFO& got = read._ORG_INFO_v[0];
  const _PTK_ORG_INFO& want = expected._ORG_INFO_v[0];
  // Comparing list by list first shows which part differs; the comparison of whole packets at the
  // end covers the fields not named here.
  EXPECT_EQ(got._EMISSION_DOC_v, want._EMISSION_DOC_v);
  EXPECT_EQ(got._WATER_DOC_v, want._WATER_DOC_v);
  EXPECT_EQ(got._WASTE_DOC_v, want._WASTE_DOC_v);
  EXPECT_EQ(got._EMISS_OBJ_v, want._EMISS_OBJ_v);
  EXPECT_EQ(got._WATER_OBJECT_v, want._WATER_OBJECT_v);
  EXPECT_EQ(got._WASTE_OBJECT_v, want._WASTE_OBJECT_v);
  ASSERT_EQ(got._CALC_PAYMENT_v.size(), 1u);
  const auto& gotCalcs = got._CALC_PAYMENT_v[0]._TOTAL_CALC_v;
  const auto& wantCalcs = want._CALC_PAYMENT_v[0]._TOTAL_CALC_v;
  // The size is asserted because the loop indexes both positions, and a shorter list would be read
  // past its end.
  ASSERT_EQ(gotCalcs.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(gotCalcs[i]._STATOBJ_EMISS_v, wantCalcs[i]._STATOBJ_EMISS_v) << i;
    EXPECT_EQ(gotCalcs[i]._VEHICLES_EMISS_v, wantCalcs[i]._VEHICLES_EMISS_v) << i;
    EXPECT_EQ(gotCalcs[i]._WATER_PAYMENT_v, wantCalcs[i]._WATER_PAYMENT_v) << i;
    EXPECT_EQ(gotCalcs[i]._WASTE_PAYMENT_v, wantCalcs[i]._WASTE_PAYMENT_v) << i;
  }
  EXPECT_EQ(got.SNAME, "ООО \"Лес\"");  // texts back in cp1251
  EXPECT_EQ(read, expected);
}
