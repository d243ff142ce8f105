// The ONVOS layout of the declaration packet: its reading and its import into items of
// the exchange set, on a hand-made packet.

#include <string>

#include <gtest/gtest.h>

#include "common/xml_value.h"
#include "exchange/packet/onvos/ptk_header_info.h"
#include "exchange/packet/ptk_import.h"
#include "packet_base_fixture.h"

namespace {

// Checks the packet reader and the importer against one fixture file. ReadPtkPacketOnvos fills a
// PtkHeaderInfo that mirrors the packet, while ImportPtkPackets turns the same file into items of
// the exchange set kept in the fixture class. Tests for bad input patch the fixture's text and
// write the result to p.xml in a temporary folder, then look at both the set and the recorded
// messages. The last test goes one level lower and hands single nodes, parsed in memory, to the
// record types.
class OnvosPacket : public PacketBaseTest {
 protected:
  std::string Path() const { return FixturePath("exchange/packet/onvos_1_0.xml"); }
  // Keeps the stored order and any duplicates, so comparing the whole list also shows a text
  // reported twice or in another order.
  static std::vector<std::string> Errors(const PeriodData& period, int code) {
    std::vector<std::string> texts;
    for (const PeriodError& e : period.PARAM.ERR)
      if (e.I == code) texts.push_back(e.N.str());
    return texts;
  }
  // googletest builds a new fixture object for each test, so the set starts empty; the checks that
  // a refused file leaves nothing behind depend on that.
  _VORUN_XML_EXPORT set;
};

}  // namespace

TEST_F(OnvosPacket, ReadsTheHeaderOrganisationsAndObjects) {
  PtkHeaderInfo header;
  ASSERT_EQ(ReadPtkPacketOnvos(header, Path().c_str()), 1);
  EXPECT_EQ(header.ExpDate, Midnight(2019, 3, 1));
  // The element texts below equal plain literals, but this attribute matches only once the literal
  // is converted to UTF-8.
  EXPECT_EQ(header.Program, ConvertCodePage("Модуль ПТК", CP_1251, CP_UTF8));  // attributes stay as read
  const _PTK_ORG_INFO_ONVOS& org = header._ORG_INFO_v[0];
  EXPECT_EQ(org.FNAME, "Общество «Лес»");
  // The empty second entry is kept rather than dropped.
  EXPECT_EQ(org._OKVED_v, (std::vector<CString>{"02.20", ""}));
  // The separator stays in front even though nothing precedes it; the imported address has the
  // same form.
  EXPECT_EQ(org.JoinLegalAddress(), ", г. Бор, ул. Лесная, 1");
  ASSERT_EQ(org._ONVOS_v.size(), 3u);
  const item_PTK_ONVOS& onvos = org._ONVOS_v[0];
  ASSERT_EQ(onvos._EMISS_OBJ_v.size(), 1u);
  EXPECT_EQ(onvos._EMISS_OBJ_v[0].SOURCE_NUM, 12);
  EXPECT_EQ(onvos._EMISSION_DOC_v.at(0).DATE_END.GetTime(), 0);  // 2040 is out of range
  EXPECT_EQ(onvos._WASTE_DOC_v.at(0)._ID_EO_v, (std::vector<CString>{"ON-1", ""}));
  const item_PTK_TOTAL_CALC_ONVOS& total = onvos._CALC_PAYMENT_v.at(0)._TOTAL_CALC_v.at(0);
  EXPECT_EQ(total._STATOBJ_EMISS_v.at(0).EMIS_FACT, 1.5);
  EXPECT_EQ(total._WATER_PAYMENT_v.at(0).ID_POLLUTANT_N, 1);
  EXPECT_EQ(total._WASTE_PAYMENT_v.size(), 4u);
}

TEST_F(OnvosPacket, AYearPastTheTimeRangeStopsTheFile) {
  std::string text = ReadBytes(Path());
  // 17 is the length of the replaced element. Were it absent, replace would throw on npos, so the
  // test cannot pass on an unpatched file.
  text.replace(text.find("<YEAR>2021</YEAR>"), 17, "<YEAR>70000</YEAR>");
  WriteBytes(dir_.file("p.xml"), text);
  PtkHeaderInfo header;
  ASSERT_EQ(ReadPtkPacketOnvos(header, dir_.file("p.xml").c_str()), 1);
  // 70000 - 65536 = 4464. Reading accepts the cut value; the import is what refuses the year.
  EXPECT_EQ(header._ORG_INFO_v[0]._ONVOS_v.at(2)._CALC_PAYMENT_v.at(0).YEAR, 4464);  // cut to 16 bits
  EXPECT_FALSE(ImportPtkPackets(set, dir_.file("p.xml").c_str()));
  // One bad year in the third object also keeps the two before it out of the set.
  EXPECT_TRUE(set.zERA_v.empty());
  EXPECT_EQ(messages_.texts, std::vector<std::string>{"Файл: " + dir_.file("p.xml") + "\n\nОшибочный год отчета: 4464"});
}

TEST_F(OnvosPacket, EveryObjectIsAnItemWithItsOwnPeriods) {
  EXPECT_TRUE(ImportPtkPackets(set, Path().c_str()));
  ASSERT_EQ(set.zERA_v.size(), 3u);
  const EnterpriseData& first = set.zERA_v[0].OBJ;
  // The packet holds the ten digits 7707083893; the item holds them padded with zeros to twelve.
  EXPECT_EQ(first.INN, "007707083893");
  EXPECT_EQ(first.YA, ", г. Бор, ул. Лесная, 1");
  EXPECT_EQ(first.KO, "22-0152-000001-П");
  EXPECT_EQ(first.KT, 2);
  EXPECT_EQ(first.N, "Лесопильный цех");
  EXPECT_EQ(first.T, "123");
  EXPECT_EQ(first.srcKind, kSourcePacket);
  EXPECT_EQ(first.S, 52);  // from the OKTMO before the recalculation
  ASSERT_EQ(first.OTP_v.size(), 1u);
  const PeriodData& period = first.OTP_v[0];
  EXPECT_EQ(period.K, 2);
  EXPECT_EQ(period.N, 3);
  EXPECT_EQ(period.DS, Midnight(2019, 3, 1));
  EXPECT_EQ(period.PARAM.SI, 34);

  ASSERT_EQ(period.ST.rows.size(), 1u);
  const StationaryEmissionRow& air = period.ST.rows[0];
  EXPECT_EQ(air.C, 301);
  EXPECT_EQ(air.NI, 12);
  EXPECT_EQ(air.NAMEI, "Труба котельной");
  EXPECT_EQ(period.ST.R, 1);
  EXPECT_EQ(period.ST.RN, "№ 5");
  ASSERT_EQ(period.VD.rows.size(), 1u);
  EXPECT_EQ(period.VD.rows[0].C, 1);

  // A waste code that cannot be resolved costs no row: 99999999998 is reported as an error below
  // and still stands in row 0 with its class.
  ASSERT_EQ(period.OT.rows.size(), 4u);
  EXPECT_EQ(period.OT.RN, "Лимит 7");
  EXPECT_EQ(Errors(period, 600),
            (std::vector<std::string>{"Не определен ФККО: 99999999998", "Не определен ФККО: 99999999999"}));
  const int classes[] = {4, 6, 5, 7};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(period.OT.rows[static_cast<size_t>(i)].O, classes[i]) << i;
  EXPECT_EQ(period.OT.rows[0].F4, "99999999998");
  EXPECT_EQ(period.OT.rows[0].SN, "Опилки");
  EXPECT_EQ(period.OT.rows[0].LR, 7);
  EXPECT_EQ(period.OT.rows[2].F4, "73310001724");

  // An object without calculations carries nothing of the one before it.
  const EnterpriseData& second = set.zERA_v[1].OBJ;
  EXPECT_EQ(second.ID_EO, "on-2");
  EXPECT_TRUE(second.OTP_v.empty());
  // Pointers let one loop check five differently named fields without copying them.
  for (const CString* text : {&second.N, &second.A, &second.R, &second.B, &second.T}) EXPECT_TRUE(text->IsEmpty());
  EXPECT_TRUE(second.KO.IsEmpty());
  EXPECT_EQ(set.zERA_v[2].OBJ.OTP_v.size(), 1u);
}

TEST_F(OnvosPacket, ABadInnStopsTheFileInBothLayouts) {
  std::string text = ReadBytes(Path());
  // substr takes a length, hence the start is subtracted; 11 is the length of the closing tag,
  // which belongs to the copied block.
  const std::string org = text.substr(text.find("<ORG_INFO>"), text.find("</ORG_INFO>") + 11 - text.find("<ORG_INFO>"));
  std::string bad = org;
  // The last digit of an INN is a check digit. For 770708389 the weighted sum is 267, and 267 mod
  // 11 = 3, so the ending 3 is valid and 4 is not.
  bad.replace(bad.find("<INN>7707083893"), 15, "<INN>7707083894");
  // The order becomes good, bad, good, so an import that skipped only the bad organisation would
  // leave items in the set.
  text.insert(text.find("</DATA_PACKET_NI>"), bad + org);
  WriteBytes(dir_.file("p.xml"), text);
  EXPECT_FALSE(ImportPtkPackets(set, dir_.file("p.xml").c_str()));
  EXPECT_TRUE(set.zERA_v.empty());
  ASSERT_EQ(messages_.texts.size(), 1u);
  // Position 0 means the message starts with this text; what follows it is left open.
  EXPECT_EQ(messages_.texts[0].find("Файл: " + dir_.file("p.xml") + " ИНН: 7707083894 Ошибочный ИНН"), 0u);
}

TEST_F(OnvosPacket, RowsTakeTheFirstChildOfEachName) {
  // Blanks trimmed, texts from UTF-8, a decimal comma, an empty or absent child the
  // reset value, a repeated child ignored after the first, other nodes stepped over.
  const std::string text =
      "<ROW><!-- note --><ID_ONVOS> on-1 </ID_ONVOS><ID_POLLUTANT>0337</ID_POLLUTANT><POLLUTANT_NAME>"
      "\xd0\x92\xd0\xb5\xd1\x89\xd0\xb5\xd1\x81\xd1\x82\xd0\xb2\xd0\xbe</POLLUTANT_NAME><FEE_RATE>1,5</FEE_RATE>"
      "<FEE_RATE>7</FEE_RATE><SUM_TOTAL></SUM_TOTAL><UNKNOWN>9</UNKNOWN><EMIS_FACT><X/>2.25</EMIS_FACT></ROW>";
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(text.c_str()));
  // The flag decides where ID_POLLUTANT goes: as text 0337 keeps its leading zero, as a number it
  // becomes 337, and the field not chosen stays at its reset value.
  for (const bool water : {false, true}) {
    SCOPED_TRACE(water);
    item_PTK_POLLUTANT_ROW_ONVOS row;
    row.SUM_TOTAL = 3;  // a reused record starts afresh
    ASSERT_TRUE(row.get_node(doc.first_child(), water));
    EXPECT_EQ(row.ID_ONVOS, "on-1");
    EXPECT_EQ(row.ID_POLLUTANT, water ? "" : "0337");
    EXPECT_EQ(row.ID_POLLUTANT_N, water ? 337 : 0);
    EXPECT_EQ(row.POLLUTANT_NAME, "Вещество");
    EXPECT_EQ(row.FEE_RATE, 1.5);
    EXPECT_EQ(row.SUM_TOTAL, 0);
    // The number is found although the element X stands before it.
    EXPECT_EQ(row.EMIS_FACT, 2.25);
    EXPECT_EQ(row.KBK_CODE, "");
  }
  item_PTK_WASTE_PAYMENT_ONVOS waste;
  pugi::xml_document wasteDoc;
  ASSERT_TRUE(wasteDoc.load_string(
      "<WASTE_PAYMENT><FKKO_CODE> 73310001724 </FKKO_CODE><FKKO_CLASS>4</FKKO_CLASS><FKKO_CLASS>2</FKKO_CLASS>"
      "<VAL_WASTE>1,25</VAL_WASTE></WASTE_PAYMENT>"));
  ASSERT_TRUE(waste.get_node(wasteDoc.first_child()));
  EXPECT_EQ(waste.FKKO_CODE, "73310001724");
  EXPECT_EQ(waste.FKKO_CLASS, 4);
  EXPECT_EQ(waste.VAL_WASTE, 1.25);
  EXPECT_EQ(waste.SUM_TOTAL, 0);
  // A null node gives false, so callers can pass the result of a failed child lookup.
  EXPECT_FALSE(waste.get_node(pugi::xml_node()));
}
