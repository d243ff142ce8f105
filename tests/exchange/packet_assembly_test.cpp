// The packet of a small enterprise assembled from its fixture files: two sites with
// stationary, mobile, discharge, storm-water and waste data, its payer file and the
// landfills of another operator; the payer's new identifier saved under its lock; the
// packet written and its elements checked.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "common/file_lock.h"
#include "common/message_pump.h"
#include "common/xml_value.h"
#include "exchange/packet/packet_assembly.h"
#include "model/enterprise_file.h"
#include "payments/c_org.h"
#include "packet_base_fixture.h"

namespace {

// Assembles a declaration packet for one payer key and year from fixture files, then checks the
// declarant, permits, objects, added receiver and calculation it holds. Tests of special cases
// first change a payer or reference file or take the payer's lock, and only then call Build,
// because assembly reads those files and may save new identifiers into them. The last tests skip
// the full assembly and call single steps directly: adding a receiver, joining objects by
// identifier and looking up permitted amounts.
constexpr char kPacketKey[] = "005200000777";

class PacketAssemblyTest : public PacketBaseTest {
 protected:
  // The payer file is named after the twelve-digit key; its lock file has the same name with
  // _lock_ in front, in the same folder.
  std::string PayerFile() const { return payers_ + kPacketKey + "_fpl.xml"; }
  // The payer file with its identifier removed.
  void DropPayerId() {
    std::string text = ReadBytes(PayerFile());
    // 17 covers the attribute and the blank after it, which leaves the tag well formed. If the
    // text were absent, erase would throw instead of leaving the file unchanged.
    text.erase(text.find("ID_ORG=\"org-les\" "), 17);
    WriteBytes(PayerFile(), text);
  }
  // The defaults ask for the whole year (5) and all sites (-1).
  bool Build(int16_t quarter = 5, int32_t site = -1) { return packet_.BuildPtkPacket(kPacketKey, 2023, quarter, -1, site); }

  _PTK_PACKET packet_;
};

// Counts tags in written text. Because callers pass the closing bracket too, <STATOBJ_EMISS_FACT>
// is not mixed up with a shorter or longer name.
size_t CountOf(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST_F(PacketAssemblyTest, DeclarantFromThePayerFileAndTheFirstSite) {
  ASSERT_TRUE(Build());
  EXPECT_EQ(packet_.YEAR, 2023);
  EXPECT_EQ(packet_.RPT_PERIOD, 5);
  // The key's leading zeros are gone: 005200000777 becomes the ten-digit 5200000777.
  EXPECT_EQ(packet_.INN, "5200000777");
  EXPECT_EQ(packet_.KPP, "524301001");
  EXPECT_EQ(packet_.OGRN, "1025200000777");
  // The last matching period, the second site's correction, decides these.
  EXPECT_EQ(packet_.CALC_TYPE, "2");
  EXPECT_EQ(packet_.NUMB_COR_RPT, "1");
  EXPECT_EQ(packet_.ExpDate.Format("%d.%m.%Y"), "16.02.2024");

  ASSERT_EQ(packet_._ORG_INFO_v.size(), 1u);
  const _PTK_ORG_INFO& org = packet_._ORG_INFO_v[0];
  EXPECT_EQ(org.ID_ORG, "org-les");
  EXPECT_EQ(org.FNAME, "Общество с ограниченной ответственностью \"Лес\"");
  EXPECT_EQ(org.SNAME, "ООО \"Лес\"");
  EXPECT_EQ(org.INN, "5200000777");
  EXPECT_EQ(org.REG_DATE, Midnight(2002, 3, 15));
  // This code comes from the payer file. Without that file the site's 22603000 takes its place, as
  // a later test shows.
  EXPECT_EQ(org.ADDJ_OKATO, "22603101");
  EXPECT_EQ(org.ADDJ_INDEX, "607221");
  EXPECT_EQ(org.ADDR_JUR, "г Арзамас");
  EXPECT_EQ(org.ADDJ_STREET, "ул Лесная, д 1");
  EXPECT_EQ(org.ADDF_OKATO, "22603000");
  EXPECT_EQ(org.ADDF_INDEX, "607220");
  EXPECT_EQ(org.ADDR_FACT, "Арзамасский р-н, г Арзамас");
  EXPECT_EQ(org.ADDF_STREET, "ул Лесная, д 1");
  EXPECT_EQ(org.PHONE, "(83147) 2-22-22");
  // The blanks around the fax number are kept, while the phone above has none.
  EXPECT_EQ(org.FAX, " (83147) 2-22-22 ");
  EXPECT_EQ(org.EMAIL, "les@example.ru");
  EXPECT_EQ(org.ORG_SCALE, 2);
  EXPECT_EQ(org.CHIEF, "Смирнов П.П.");
  EXPECT_EQ(org.ACNTG, "Кузнецова О.О.");
  // One phone number serves both the chief and the accountant.
  EXPECT_EQ(org.PHONE_ACG, org.PHONE_CHIEF);
  EXPECT_EQ(org.OKPO, "0");
  EXPECT_EQ(org._OKVED_v, (std::vector<CString>{"02.10", "02.20"}));
  // A complete set of files is assembled without a single message.
  EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(PacketAssemblyTest, PermitDocumentsAndObjectsOfTheSites) {
  ASSERT_TRUE(Build());
  const _PTK_ORG_INFO& org = packet_._ORG_INFO_v[0];

  // Only the whole-year period's permit; rows without a permitted amount or a
  // declaration code stay out.
  ASSERT_EQ(org._EMISSION_DOC_v.size(), 1u);
  const item_PTK_EMISSION_DOC& air = org._EMISSION_DOC_v[0];
  EXPECT_EQ(air.ID_ED, "st-year");
  EXPECT_EQ(air.NUM_DOC, "0");
  EXPECT_EQ(air.DATE_DOC, "2023-01-01");
  EXPECT_EQ(air.DATE_BEGIN, "2023-01-01");
  EXPECT_EQ(air.DATE_END, "2027-12-31");
  EXPECT_EQ(air._OBJ_EMISS_DOC.ID_EO, "eo-0001");
  ASSERT_EQ(air._OBJ_EMISS_DOC._EMISS_POLLUTANT_v.size(), 1u);
  EXPECT_EQ(air._OBJ_EMISS_DOC._EMISS_POLLUTANT_v[0].KDZV, 3);
  EXPECT_DOUBLE_EQ(air._OBJ_EMISS_DOC._EMISS_POLLUTANT_v[0].VSV, 0.5);
  const std::vector<std::string> traces = trace_.Texts();
  // The row without a declaration code is skipped but leaves this trace, the only sign of it for
  // whoever misses the row.
  EXPECT_NE(std::find(traces.begin(), traces.end(), "_R.SAT cod_pnv = 0 for cod 9999"), traces.end());

  // Storm water first, then discharges; the date of issue day first, the body's dates
  // year first; the body carries the site's ID_EO.
  ASSERT_EQ(org._WATER_DOC_v.size(), 2u);
  EXPECT_EQ(org._WATER_DOC_v[0].ID_WD, "lv-1");
  const item_PTK_WATER_DOC& discharge = org._WATER_DOC_v[1];
  EXPECT_EQ(discharge.ID_WD, "vd-1");
  EXPECT_EQ(discharge.NUM_DOC, "В-1");
  // The same day appears twice in different forms: 01.03.2019 here and 2019-03-01 in the water
  // body below.
  EXPECT_EQ(discharge.DATE_DOC, "01.03.2019");
  // The document's own start date stays empty; the term of the permit is carried by the water
  // body.
  EXPECT_TRUE(discharge.DATE_BEGIN.IsEmpty());
  ASSERT_EQ(discharge._OBJ_WATER_DOC_v.size(), 1u);
  EXPECT_EQ(discharge._OBJ_WATER_DOC_v[0].ID_WO, "eo-0001");
  EXPECT_EQ(discharge._OBJ_WATER_DOC_v[0].DATE_BEGIN, "2019-03-01");
  EXPECT_EQ(discharge._OBJ_WATER_DOC_v[0].DATE_END, "2025-12-31");
  // at() throws on an empty list, which fails the test cleanly where [] would read past the end.
  EXPECT_EQ(discharge._OBJ_WATER_DOC_v[0]._WATER_POLLUTANT_v.at(0).KZW, 1);

  ASSERT_EQ(org._WASTE_DOC_v.size(), 1u);
  EXPECT_EQ(org._WASTE_DOC_v[0].ID_WSD, "ot-1");
  EXPECT_EQ(org._WASTE_DOC_v[0].NUM_DOC, "О-1");
  EXPECT_EQ(org._WASTE_DOC_v[0].DATE_END, "2027-12-31");

  ASSERT_EQ(org._EMISS_OBJ_v.size(), 2u);
  const item_PTK_EMISS_OBJECT& works = org._EMISS_OBJ_v[0];
  EXPECT_EQ(works.ID_EO, "eo-0001");
  EXPECT_EQ(works.NAME_EO, "Завод");
  EXPECT_EQ(works.OKATO, "22603000");
  EXPECT_EQ(works.OBJ_EXPLOITATION, 1);
  EXPECT_EQ(works.URBAN_AIR, 1);
  EXPECT_EQ(works.WM_POOL, 15);
  EXPECT_EQ(works.POPUL_LOC, 1);
  EXPECT_EQ(works.EXPL_DATE, "2010-02-01");
  EXPECT_EQ(works.OBJ_CATEGORY, 2);
  EXPECT_EQ(works.OBJ_CODE, "22-0152-000001-П");
  // Follows from the object code: this site has one, so the answer is false; the second site has
  // none and gets true.
  EXPECT_EQ(works.NOT_REG_OBJ, "false");
  const item_PTK_EMISS_OBJECT& store = org._EMISS_OBJ_v[1];
  EXPECT_EQ(store.ID_EO.GetLength(), 32);  // made for the site
  EXPECT_EQ(store.URBAN_AIR, 0);
  EXPECT_TRUE(store.EXPL_DATE.IsEmpty());
  EXPECT_TRUE(store.OBJ_CODE.IsEmpty());
  EXPECT_EQ(store.OBJ_CATEGORY, 0);
  EXPECT_EQ(store.NOT_REG_OBJ, "true");

  // One water body for the two sites that share it.
  ASSERT_EQ(org._WATER_OBJECT_v.size(), 1u);
  // The two sites carry the same ID_WO, and a water object joins the list once per identifier.
  EXPECT_EQ(org._WATER_OBJECT_v[0].ID_WO, "wo-common");
  EXPECT_EQ(org._WATER_OBJECT_v[0].OKATO, "22203804001");
  EXPECT_EQ(org._WATER_OBJECT_v[0].WM_POOL, 15);

  ASSERT_EQ(org._WASTE_OBJECT_v.size(), 1u);
  const item_PTK_WASTE_OBJECT& own = org._WASTE_OBJECT_v[0];
  EXPECT_EQ(own.ID_WSO, "wso-0001");
  EXPECT_EQ(own.IND_ZONE, 1);
  EXPECT_EQ(own.IND_SPEC, 1);
  EXPECT_EQ(own.REGNUM_WSO, "7");

  // The site completed with identifiers is saved with them.
  EnterpriseFile saved;
  // The packet and the site's file must agree on the new identifier. If it were not saved, the
  // next packet would make another one and the same site would appear as a different object.
  ASSERT_TRUE(saved.ReadEnterpriseXml((data_ + kPacketKey + "_0002.xml").c_str(), false));
  EXPECT_EQ(saved.OBJ.ID_EO, store.ID_EO);
  // An identifier the site already had is left as it was.
  EXPECT_EQ(saved.OBJ.ID_WO, "wo-common");
}

TEST_F(PacketAssemblyTest, OneAddedOrganisationForTwoSitesOfOneReceiver) {
  ASSERT_TRUE(Build());
  // Waste goes to two landfills, wso-323 and wso-44, but both belong to one operator, so one
  // organisation is added.
  ASSERT_EQ(packet_._ADD_ORG_INFO_v.size(), 1u);
  const _PTK_ORG_INFO& receiver = packet_._ADD_ORG_INFO_v[0];
  EXPECT_EQ(receiver.ID_ORG, "org-recv");
  EXPECT_EQ(receiver.FNAME, "Общество с ограниченной ответственностью \"Полигон\"");
  EXPECT_EQ(receiver.SNAME, "ООО \"Полигон\"");
  EXPECT_EQ(receiver.INN, "5243000001");
  EXPECT_EQ(receiver.OGRN, "1025200000323");
  EXPECT_EQ(receiver.ADDJ_OKATO, "22603101");
  EXPECT_EQ(receiver.ADDJ_INDEX, "607220");
  EXPECT_EQ(receiver.ADDR_JUR, "г Арзамас");
  EXPECT_EQ(receiver.ADDJ_STREET, "ул Полевая, д 2");
  // The operator is listed with the landfill that brought it in. The other one, wso-44, shows up
  // in the waste payments of the calculation.
  ASSERT_EQ(receiver._WASTE_OBJECT_v.size(), 1u);
  const item_PTK_WASTE_OBJECT& site = receiver._WASTE_OBJECT_v[0];
  EXPECT_EQ(site.ID_WSO, "wso-323");
  EXPECT_EQ(site.NAME_WSO, "Полигон Арзамас");
  EXPECT_EQ(site.OKATO, "22203501000");
  EXPECT_EQ(site.IND_ZONE, 0);
  EXPECT_EQ(site.IND_SPEC, 1);
  EXPECT_EQ(site.REGNUM_WSO, "52-00001-З-00479-010814");
}

TEST_F(PacketAssemblyTest, CalculationOfAllSites) {
  ASSERT_TRUE(Build());
  const _PTK_ORG_INFO& org = packet_._ORG_INFO_v[0];
  ASSERT_EQ(org._CALC_PAYMENT_v.size(), 1u);
  const item_PTK_CALC_PAYMENT& calc = org._CALC_PAYMENT_v[0];
  EXPECT_EQ(calc.YEAR, 2023);
  // The whole year is 5 in the packet's header and 0 in the calculation.
  EXPECT_EQ(calc.RPT_PERIOD, 0);
  // The numeric counterpart of the header's CALC_TYPE, which holds the same 2 as text.
  EXPECT_EQ(calc.TYPE_DOC, 2);
  EXPECT_EQ(calc.NUMB_COR_RPT, 1);
  EXPECT_EQ(calc.ROSPRIR, "Волжско-Окское управление");
  EXPECT_EQ(calc.ADDR_STR, "607220, Нижегородская обл, Арзамасский р-н, г Арзамас, ул Лесная, д 1");
  // Compared with the organisation and not with literals, because the calculation repeats the
  // declarant's data and the two must not drift apart.
  EXPECT_EQ(calc.FNAME, org.FNAME);
  EXPECT_EQ(calc.ORG_SCALE, 2);
  EXPECT_EQ(calc.PHONE, org.PHONE);
  EXPECT_EQ(calc.CHIEF, org.CHIEF);
  EXPECT_EQ(calc.ACNTG, org.ACNTG);

  // Both sites and the landfill near them in one territory, the other landfill in its own.
  ASSERT_EQ(calc._TOTAL_CALC_v.size(), 2u);
  const item_PTK_TOTAL_CALC& home = calc._TOTAL_CALC_v[0];
  EXPECT_EQ(home.OKATO, "22603101");
  ASSERT_EQ(home._STATOBJ_EMISS_v.size(), 1u);
  // The stationary emissions share one entry that holds two fact rows.
  EXPECT_EQ(home._STATOBJ_EMISS_v[0]._STATOBJ_EMISS_FACT_v.size(), 2u);
  EXPECT_EQ(home._VEHICLES_EMISS_v.size(), 1u);
  EXPECT_EQ(home._WATER_PAYMENT_v.size(), 3u);
  ASSERT_EQ(home._WASTE_PAYMENT_v.size(), 2u);
  EXPECT_EQ(home._WASTE_PAYMENT_v[0].FROF, 1);
  // The payment that names the other operator's landfill has FROF 2, the one before it FROF 1.
  EXPECT_EQ(home._WASTE_PAYMENT_v[1].FROF, 2);
  EXPECT_EQ(home._WASTE_PAYMENT_v[1].ID_WSO, "wso-323");
  EXPECT_GT(home.S_PAY, 0);
  // The sum itself is not fixed here; it has to be positive and equal to S_NOPRIV.
  EXPECT_DOUBLE_EQ(home.S_PAY, home.S_NOPRIV);
  const item_PTK_TOTAL_CALC& other = calc._TOTAL_CALC_v[1];
  EXPECT_EQ(other.OKATO, "22607101");
  ASSERT_EQ(other._WASTE_PAYMENT_v.size(), 1u);
  EXPECT_EQ(other._WASTE_PAYMENT_v[0].ID_WSO, "wso-44");
  EXPECT_DOUBLE_EQ(other._WASTE_PAYMENT_v[0].CF_WF, 1.0);
}

// Each case builds its own packet, so the result of one cannot hide a failure in the next. A null
// permit means that no EMISSION_DOC is expected. For a build that fails, the objects column is not
// compared, since the loop moves on first.
TEST_F(PacketAssemblyTest, SiteAndQuarterSelection) {
  const struct {
    int16_t quarter;
    int32_t site;
    bool built;
    size_t objects;
    const char* permit;  // of the only EMISSION_DOC, or none
  } cases[] = {
      {5, -1, true, 2, "st-year"},
      {5, 2, true, 1, nullptr},
      {5, 3, false, 0, nullptr},   // no such site
      {4, -1, true, 2, "st-q4"},   // quarter 4 takes only periods stored with K 4
      {1, -1, false, 2, nullptr},  // no period of the quarter
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "quarter " << c.quarter << ", site " << c.site);
    _PTK_PACKET packet;
    EXPECT_EQ(packet.BuildPtkPacket(kPacketKey, 2023, c.quarter, -1, c.site), c.built);
    // A failed build leaves no half-filled organisation behind for a caller to write out.
    ASSERT_EQ(packet._ORG_INFO_v.size(), c.built ? 1u : 0u);
    if (!c.built) continue;
    const _PTK_ORG_INFO& org = packet._ORG_INFO_v[0];
    EXPECT_EQ(org._EMISS_OBJ_v.size(), c.objects);
    ASSERT_EQ(org._EMISSION_DOC_v.size(), c.permit ? 1u : 0u);
    // Element 0 exists only when a permit is expected.
    if (c.permit) {
      EXPECT_EQ(org._EMISSION_DOC_v[0].ID_ED, c.permit);
    }
  }
}

// With site 1 alone the second site's correction no longer decides the header: type and date
// change from 2 and 16.02.2024 to 1 and 25.01.2024.
TEST_F(PacketAssemblyTest, PrimaryLockedPeriodDatesThePacketByItsLock) {
  ASSERT_TRUE(Build(5, 1));
  EXPECT_EQ(packet_.CALC_TYPE, "1");
  // No correction is an empty text in the header but the number 0 in the calculation.
  EXPECT_TRUE(packet_.NUMB_COR_RPT.IsEmpty());
  EXPECT_EQ(packet_.ExpDate.Format("%d.%m.%Y"), "25.01.2024");
  const item_PTK_CALC_PAYMENT& calc = packet_._ORG_INFO_v[0]._CALC_PAYMENT_v.at(0);
  EXPECT_EQ(calc.TYPE_DOC, 1);
  EXPECT_EQ(calc.NUMB_COR_RPT, 0);
}

TEST_F(PacketAssemblyTest, KeysThatCannotNameFilesBuildNothing) {
  // One key of each kind: empty, with a path in it, with a wildcard, and thirteen digits long.
  // Each is turned down before it becomes part of a file name, and without a message.
  for (const char* key : {"", "../../x", "12*", "0052000007771"}) {
    _PTK_PACKET packet;
    EXPECT_FALSE(packet.BuildPtkPacket(key, 2023, 5, -1, -1)) << key;
    EXPECT_TRUE(packet._ORG_INFO_v.empty());
  }
  EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(PacketAssemblyTest, PayerWithoutIdentifierGetsOneSavedUnderItsLock) {
  // Without an identifier in the file the build has to make one and write it back, which is what
  // brings the lock into play.
  DropPayerId();
  ASSERT_TRUE(Build());
  const CString id = packet_._ORG_INFO_v[0].ID_ORG;
  EXPECT_EQ(id.GetLength(), 32);
  EXPECT_NE(ReadBytes(PayerFile()).find("ID_ORG=\"" + id.str() + "\""), std::string::npos);
  // The lock file must be gone after the save, or the next writer would find the payer taken.
  EXPECT_FALSE(FileExists((payers_ + "_lock_" + kPacketKey + "_fpl.xml").c_str()));
  EXPECT_TRUE(messages_.texts.empty());

  // Known now: the next packet carries the same identifier.
  _PTK_PACKET again;
  // A second packet with a different identifier would describe the same payer as another
  // organisation.
  ASSERT_TRUE(again.BuildPtkPacket(kPacketKey, 2023, 5, -1, -1));
  EXPECT_EQ(again._ORG_INFO_v[0].ID_ORG, id);
}

TEST_F(PacketAssemblyTest, PayerWithoutFileIsMadeFromTheFirstSite) {
  // A missing file is the one case in which a payer is created from site data; a file that exists
  // but cannot be read is handled in the next test.
  DeleteFileAt(PayerFile().c_str());
  ASSERT_TRUE(Build());
  const _PTK_ORG_INFO& org = packet_._ORG_INFO_v[0];
  EXPECT_EQ(org.SNAME, "ООО \"Лес\"");
  EXPECT_EQ(org.KPP, "524301001");  // the site's
  EXPECT_EQ(org.ADDJ_OKATO, "22603000");
  EXPECT_EQ(org.REG_DATE, Midnight(2024, 1, 20));  // the first period's DS
  C_org payer;
  // Loads the new payer from disk, which shows that it was saved and not just used for this
  // packet.
  ASSERT_TRUE(payer.Load(kPacketKey));
  EXPECT_EQ(payer.ID_ORG, org.ID_ORG);
  EXPECT_EQ(payer.N, "ООО \"Лес\"");
}

// A payer file that does not read is never written over with the site's names.
TEST_F(PacketAssemblyTest, UnreadablePayerFileStaysAsItIs) {
  // The tag is cut off before its end, so the XML does not parse.
  WriteBytes(PayerFile(), "<FP INN=\"005200000777\"");
  EXPECT_FALSE(Build());
  // Making a new payer here, as for a missing file, would destroy whatever the damaged one still
  // holds.
  EXPECT_EQ(ReadBytes(PayerFile()), "<FP INN=\"005200000777\"");
  EXPECT_EQ(messages_.texts, std::vector<std::string>{"Файл плательщика не прочитан: " + PayerFile()});
}

TEST_F(PacketAssemblyTest, PayerLockHeldByAnotherUser) {
  // Gives the build something to save, so that it needs the lock held below.
  DropPayerId();
  const std::string before = ReadBytes(PayerFile());
  // The lock every writer of a payer file takes.
  FileLock other;
  // The second argument is the text that others see as the holder of the lock; it returns in the
  // messages below.
  ASSERT_TRUE(other.TryLockNamed((payers_ + "_lock_" + kPacketKey + "_fpl.xml").c_str(), "Иванов, рабочее место 3"));
  const std::string question =
      "Предприятие: 005200000777\n\nОткрыто другим пользователем.\n\nДля продолжения его необходимо "
      "закрыть.\n\nПовторить попытку?";
  // The answers are used in order: yes leads to one more attempt, no ends it. That is why the
  // notice and the question each appear twice.
  messages_.AnswerTo(question, IDYES);
  messages_.AnswerTo(question, IDNO);
  EXPECT_FALSE(Build());
  EXPECT_EQ(messages_.texts, (std::vector<std::string>{"Занят: Иванов, рабочее место 3", question,
                                                       "Занят: Иванов, рабочее место 3", question}));
  // Without the lock the identifier cannot be saved, and a packet carrying an unsaved one must not
  // be built.
  EXPECT_TRUE(packet_._ORG_INFO_v.empty());
  EXPECT_EQ(ReadBytes(PayerFile()), before);

  // A batch run asks nobody and builds nothing either.
  messages_.texts.clear();
  // The flag is global and has to be cleared right after the call. The check in between is an
  // EXPECT, which goes on after a failure; an ASSERT would leave the test with the flag still set.
  g_bBatchMode = 1;
  _PTK_PACKET batch;
  EXPECT_FALSE(batch.BuildPtkPacket(kPacketKey, 2023, 5, -1, -1));
  g_bBatchMode = 0;
  // Counts the question alone, so other messages remain allowed in a batch run.
  EXPECT_EQ(std::count(messages_.texts.begin(), messages_.texts.end(), question), 0);
  EXPECT_EQ(ReadBytes(PayerFile()), before);

  // Released: the identifier is saved.
  other.Unlock();
  // The same packet object is used again after its failed attempt, so a refusal leaves it usable.
  EXPECT_TRUE(Build());
  EXPECT_NE(ReadBytes(PayerFile()), before);
}

TEST_F(PacketAssemblyTest, WrittenPacketCarriesTheAssembledElements) {
  ASSERT_TRUE(Build());
  // WritePtkPacket takes no path; it writes to FileName, which must be set beforehand.
  packet_.FileName = (dir_.path() + "packet.xml").c_str();
  ASSERT_TRUE(packet_.WritePtkPacket());
  const std::string text = ReadBytes(dir_.path() + "packet.xml");
  // Matches a whole line, so the element has to stand alone on it without indentation. The text is
  // converted because the packet is written in UTF-8.
  const auto has = [&](const char* line) {
    return text.find(std::string("\n") + ConvertCodePage(line, 1251, 65001).str() + "\n") != std::string::npos;
  };
  // The declarant and the added receiver are written under the same tag.
  EXPECT_EQ(CountOf(text, "<ORG_INFO>"), 2u);
  EXPECT_EQ(CountOf(text, "<EMISS_OBJECT>"), 2u);
  EXPECT_EQ(CountOf(text, "<WATER_OBJECT>"), 1u);
  // One is the declarant's own and one belongs to the receiver.
  EXPECT_EQ(CountOf(text, "<WASTE_OBJECT>"), 2u);
  EXPECT_EQ(CountOf(text, "<TOTAL_CALC>"), 2u);
  EXPECT_EQ(CountOf(text, "<STATOBJ_EMISS_FACT>"), 2u);
  EXPECT_EQ(CountOf(text, "<VEHICLES_EMISS_FACT>"), 1u);
  // Two in the home territory and one in the other.
  EXPECT_EQ(CountOf(text, "<WASTE_PAYMENT>"), 3u);
  EXPECT_TRUE(has("<SNAME>ООО \"Лес\"</SNAME>"));
  EXPECT_TRUE(has("<NOT_REG_OBJ>true</NOT_REG_OBJ>"));
  EXPECT_TRUE(has("<OBJ_CODE>22-0152-000001-П</OBJ_CODE>"));
  EXPECT_TRUE(has("<DATE_DOC>01.03.2019</DATE_DOC>"));
  EXPECT_TRUE(has("<DATE_BEGIN>2019-03-01</DATE_BEGIN>"));
  EXPECT_TRUE(has("<NUMB_COR_RPT>1</NUMB_COR_RPT>"));
  EXPECT_TRUE(has("<ID_ORG>org-recv</ID_ORG>"));
  EXPECT_TRUE(has("<FROF>2</FROF>"));
  EXPECT_TRUE(has("<KOD>ДТ</KOD>"));

  _PTK_PACKET read;
  // Reading puts both organisations into _ORG_INFO_v, in the order written; the separate list of
  // added ones exists only while a packet is assembled.
  EXPECT_EQ(read.ReadPtkPacket((dir_.path() + "packet.xml").c_str()), 2);
  EXPECT_EQ(read._ORG_INFO_v[0].SNAME, "ООО \"Лес\"");
  EXPECT_EQ(read._ORG_INFO_v[1].ID_ORG, "org-recv");
}

TEST_F(PacketAssemblyTest, ReceiverStoredWithTenDigitsJoinsThePacket) {
  std::string receivers = ReadBytes(sprav_ + "t52.xml");
  // Stores the INN without its two leading zeros. The receiver must be found in either form and
  // come out the same.
  receivers.replace(receivers.find("inn=\"005243000001\""), 18, "inn=\"5243000001\"");
  WriteBytes(sprav_ + "t52.xml", receivers);
  // The reference book keeps what it has read, so it is emptied to make the next lookup read the
  // changed file.
  OKTMO_SPR.clear();
  ASSERT_TRUE(Build());
  ASSERT_EQ(packet_._ADD_ORG_INFO_v.size(), 1u);
  EXPECT_EQ(packet_._ADD_ORG_INFO_v[0].ID_ORG, "org-recv");
  EXPECT_EQ(packet_._ADD_ORG_INFO_v[0].INN, "5243000001");
}

TEST_F(PacketAssemblyTest, WasteSiteOrganisationsJoinOnceWhenTheyCanBeNamed) {
  // All rows go into one packet, so added is the running total: landfill 323 brings the receiver
  // in, and the other three leave the count at 1.
  const struct {
    int16_t landfill;
    size_t added;
  } rows[] = {
      {323, 1}, {44, 1},  // two sites of one receiver
      {55, 1},            // its receiver has no identifier
      {99, 1},            // no such landfill
  };
  _PTK_PACKET packet;
  for (const auto& r : rows) {
    WasteRow row;
    row.PS = 52;
    row.PI = r.landfill;
    AddWasteSiteOrg(packet, row);
    EXPECT_EQ(packet._ADD_ORG_INFO_v.size(), r.added) << r.landfill;
  }
  EXPECT_EQ(packet._ADD_ORG_INFO_v[0]._WASTE_OBJECT_v.size(), 1u);

  // A receiver whose INN cannot name its payer file is left out.
  std::string receivers = ReadBytes(sprav_ + "t52.xml");
  // An identifier is added along with the odd INN. Otherwise the receiver would be left out for
  // lacking one, as landfill 55 was above, and the INN would not be tested.
  receivers.replace(receivers.find("inn=\"005250000002\""), 18, "inn=\"00../../0001\" ID_ORG=\"org-bad\"");
  WriteBytes(sprav_ + "t52.xml", receivers);
  std::string landfills = ReadBytes(sprav_ + "p52.xml");
  // The landfill has to name its receiver by the same INN, or the lookup would fail before the key
  // is examined.
  landfills.replace(landfills.find("IC=\"5250000002\""), 15, "IC=\"../../0001\"");
  WriteBytes(sprav_ + "p52.xml", landfills);
  OKTMO_SPR.clear();
  // Confirms that the receiver is found with its identifier, so the empty list at the end can only
  // come from its INN.
  ASSERT_EQ(OKTMO_SPR.FindTorg(52, "../../0001", "22637101001").ID_ORG, "org-bad");
  WasteRow row;
  row.PS = 52;
  row.PI = 55;
  _PTK_PACKET unsafe;
  AddWasteSiteOrg(unsafe, row);
  EXPECT_TRUE(unsafe._ADD_ORG_INFO_v.empty());
}

TEST_F(PacketAssemblyTest, ObjectsJoinOncePerIdentifier) {
  _PTK_ORG_INFO org;
  // Of the four identifiers two join: the empty one and the second wo-1 are passed over, which
  // puts wo-2 at index 1.
  for (const char* id : {"wo-1", "", "wo-1", "wo-2"}) {
    item_PTK_WATER_OBJECT water;
    water.ID_WO = id;
    push_WATER_OBJECT(org, water);
    item_PTK_WASTE_OBJECT waste;
    waste.ID_WSO = id;
    push_WASTE_OBJECT(org, waste);
  }
  ASSERT_EQ(org._WATER_OBJECT_v.size(), 2u);
  EXPECT_EQ(org._WATER_OBJECT_v[1].ID_WO, "wo-2");
  EXPECT_EQ(org._WASTE_OBJECT_v.size(), 2u);
}

TEST_F(PacketAssemblyTest, PermittedAmountsOfAPollutantInReadPermits) {
  _PTK_ORG_INFO org;
  item_PTK_EMISSION_DOC doc;
  doc.ID_ED = "ed-1";
  item_PTK_EMISS_POLLUTANT own;
  own.KDZV = 3;
  own.PDV = 1;
  own.VSV = 2;
  // push_back stores a copy, so the same variable can be changed and added again. The result is
  // pollutant 3 with amount 1 in the permit's own list, and pollutants 3 and 4 with amount 10 in
  // the object's.
  doc._EMISS_POLLUTANT_v.push_back(own);
  item_PTK_OBJ_EMISS_DOC object;
  object.ID_EO = "eo-1";
  own.PDV = 10;
  object._EMISS_POLLUTANT_v.push_back(own);
  own.KDZV = 4;
  object._EMISS_POLLUTANT_v.push_back(own);
  doc._OBJ_EMISS_DOC_v.push_back(object);
  org._EMISSION_DOC_v.push_back(doc);
  // Negative start values would show a lookup that returned true without setting its results.
  double first = -1, second = -1;
  EXPECT_TRUE(FindEmissLimits(org, "ed-1", "eo-1", 3, first, second));  // the permit's own list first
  EXPECT_DOUBLE_EQ(first, 1);
  EXPECT_DOUBLE_EQ(second, 2);
  // Pollutant 4 is missing from the permit's own list, so the search goes on to the list of object
  // eo-1.
  EXPECT_TRUE(FindEmissLimits(org, "ed-1", "eo-1", 4, first, second));
  EXPECT_DOUBLE_EQ(first, 10);
  EXPECT_FALSE(FindEmissLimits(org, "ed-1", "eo-2", 4, first, second));
  // A failed lookup clears both results; the 10 and 2 of the call before must not be taken for
  // limits.
  EXPECT_DOUBLE_EQ(first + second, 0);
  // Identifiers are compared with regard to case.
  EXPECT_FALSE(FindEmissLimits(org, "ED-1", "eo-1", 3, first, second));

  item_PTK_WATER_DOC water;
  water.ID_WD = "wd-1";
  item_PTK_OBJ_WATER_DOC body;
  body.ID_WO = "wo-1";
  item_PTK_WATER_POLLUTANT substance;
  substance.KZW = 1;
  substance.MPDS = 0.5;
  substance.MVSS = 0.25;
  body._WATER_POLLUTANT_v.push_back(substance);
  water._OBJ_WATER_DOC_v.push_back(body);
  org._WATER_DOC_v.push_back(water);
  // Water amounts are kept per water body, so document, body and substance must all match; MPDS
  // comes back first and MVSS second.
  EXPECT_TRUE(FindWaterLimits(org, "wd-1", "wo-1", 1, first, second));
  EXPECT_DOUBLE_EQ(first, 0.5);
  EXPECT_DOUBLE_EQ(second, 0.25);
  EXPECT_FALSE(FindWaterLimits(org, "wd-1", "wo-1", 2, first, second));
}

}  // namespace
