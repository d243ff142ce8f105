// Packet files: versions and their code pages, the text conversion, unusable files and
// failed writes.

#include <string>

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "common/xml_value.h"
#include "common/xml_file.h"
#include "exchange/packet/ptk_import.h"
#include "exchange/packet/ptk_packet.h"
#include "platform/sys/file_system.h"
#include "test_support.h"

namespace {

// Drives packet files through reading, text conversion and writing, and checks the records that
// come out. The tests take ready files from the fixture folder or write small ones into a
// temporary folder, read them into a packet, and follow its nested lists from organisation through
// payment report and calculation position down to the facts. One test feeds fact records straight
// from parsed elements, and another reads the same files through two different parses and compares
// the results. The global _base_patch points into the temporary folder while a test runs and is
// emptied afterwards.
std::string PtkFixture(const char* name) { return FixturePath(std::string("exchange/packet/") + name); }

// Every code point of cp1251 but 0.
CString AllCp1251Characters() {
  // The counter is an int because an 8-bit one could never reach 256 and the loop would not end.
  // The result has 255 characters; code 0 is left out since it would end a C string early.
  CString text;
  for (int c = 1; c < 256; ++c) text += static_cast<char>(c);
  return text;
}

// Each test gets a new object and so its own folder. As a member, dir exists before SetUp uses its
// path and outlives TearDown. _base_patch is global, so leaving it set would hand the next test a
// path into a removed folder.
class PacketFileTest : public ::testing::Test {
 protected:
  void SetUp() override { _base_patch = (dir.path() + "base\\").c_str(); }
  void TearDown() override { _base_patch = ""; }
  TempDir dir;
};

}  // namespace

// The two files hold the same texts in different encodings, one with version 1.2 and one with 1.3,
// so one set of expected values serves both. Converting the wrong one, or neither, would break the
// Cyrillic comparisons.
TEST_F(PacketFileTest, VersionDecidesWhetherTextsAreConverted) {
  for (const char* name : {"packet_1_2_cp1251.xml", "packet_1_3_utf8.xml"}) {
    _PTK_PACKET packet;
    // An assertion, not an expectation: the lines below index the first organisation, which exists
    // only if the read returned 1.
    ASSERT_EQ(packet.ReadPtkPacket(PtkFixture(name).c_str()), 1) << name;
    const _PTK_ORG_INFO& org = packet._ORG_INFO_v[0];
    EXPECT_EQ(org.SNAME, "ООО \"Лес\"") << name;
    // The reader pads the number with zeros on the left to twelve digits: the ten digits
    // 5200000001 become 005200000001.
    EXPECT_EQ(org.INN, "005200000001") << name;
    EXPECT_EQ(org._EMISS_OBJ_v[0].NAME_EO, "Лесопильный цех") << name;
    EXPECT_EQ(org._CALC_PAYMENT_v[0].ROSPRIR, "Волжско-Окское МУ") << name;
    // The single letter among the digits is Cyrillic, so this number also depends on the
    // conversion.
    EXPECT_EQ(org._WASTE_OBJECT_v[0].REGNUM_WSO, "52-00001-З-00592-250914") << name;
    const item_PTK_TOTAL_CALC& calc = org._CALC_PAYMENT_v[0]._TOTAL_CALC_v[0];
    EXPECT_EQ(calc._WASTE_PAYMENT_v[0].SNAME_ORG, "ООО \"Полигон\"") << name;
    const item_PTK_STATOBJ_EMISS_FACT& air = calc._STATOBJ_EMISS_v[0]._STATOBJ_EMISS_FACT_v[0];
    EXPECT_EQ(air.KDZV_REFNAME, "Азота диоксид") << name;
    EXPECT_EQ(air.OBJ_NAME, "Котельная") << name;
    EXPECT_EQ(calc._WATER_PAYMENT_v[0]._WATER_FACT_v[0].OBJ_NAME, "Выпуск") << name;
  }
  _PTK_PACKET old;
  // The result is not checked again, since the loop above has already asserted it for this file.
  old.ReadPtkPacket(PtkFixture("packet_1_2_cp1251.xml").c_str());
  EXPECT_EQ(old.Version, "1.2");
  EXPECT_EQ(old.Program, "Природа 1.2");
  EXPECT_EQ(old.ExpDate, Midnight(2015, 4, 20));
  _PTK_PACKET utf8;
  utf8.ReadPtkPacket(PtkFixture("packet_1_3_utf8.xml").c_str());  // root in small letters
  EXPECT_EQ(utf8.Program, "Природа 1.3");
  EXPECT_EQ(utf8.ExpDate, Midnight(2016, 4, 20));
  // The three bytes are the UTF-8 byte order mark. Put before the same file, they must neither
  // stop the parse nor change the version's effect on the texts.
  WriteBytes(dir.file("bom.xml"), "\xEF\xBB\xBF" + ReadBytes(PtkFixture("packet_1_3_utf8.xml")));
  _PTK_PACKET bom;
  ASSERT_EQ(bom.ReadPtkPacket(dir.file("bom.xml").c_str()), 1);
  EXPECT_EQ(bom._ORG_INFO_v[0].SNAME, "ООО \"Лес\"");
}

// The export time reads in the form this program writes it, time of day included, as
// well as in the date forms of other programs; a time that is none reads as no date.
TEST_F(PacketFileTest, TheExportTimeReadsAsTheWriterPutsIt) {
  // The last three entries expect time 0, which stands for no date: hour 25 is out of range, an
  // offset of +03:00 is not an accepted form, and the year 1989 is refused although its form is
  // right.
  const struct {
    const char* text;
    CTime time;
  } cases[] = {{"2015-04-20T10:15:07Z", CTime(2015, 4, 20, 10, 15, 7)},
               {"2019-03-01T00:00:00", Midnight(2019, 3, 1)},
               {"20.04.2015", Midnight(2015, 4, 20)},
               {"2015-04-20", Midnight(2015, 4, 20)},
               {"2015-04-20T25:00:00Z", CTime(0)},
               {"2015-04-20T10:15:07+03:00", CTime(0)},
               {"1989-04-20T10:15:07Z", CTime(0)}};
  for (const auto& c : cases) {
    // The smallest packet that carries an export time. The same file is overwritten in each round,
    // while the packet is new, so no earlier time can remain in it.
    WriteBytes(dir.file("time.xml"), std::string("<DATA_PACKET_NI Version=\"1.8\" ExpDate=\"") + c.text +
                                         "\"><ORG_INFO/></DATA_PACKET_NI>");
    _PTK_PACKET packet;
    packet.ReadPtkPacket(dir.file("time.xml").c_str());
    EXPECT_EQ(packet.ExpDate, c.time) << c.text;
  }
}

// A result of 0 covers both a sound packet without organisations and a file that gives no packet.
// In the first case the root's attributes are still taken, which the three checks after the first
// read show.
TEST_F(PacketFileTest, UnusableFilesReadNoOrganisation) {
  _PTK_PACKET packet;
  EXPECT_EQ(packet.ReadPtkPacket(PtkFixture("packet_no_org.xml").c_str()), 0);
  EXPECT_EQ(packet.Version, "1.7");
  EXPECT_EQ(packet.Program, "Priroda");
  EXPECT_EQ(packet.ExpDate, Midnight(2018, 12, 31));
  EXPECT_EQ(packet.ReadPtkPacket(PtkFixture("other_root.xml").c_str()), 0);
  EXPECT_EQ(packet.ReadPtkPacket(dir.file("missing.xml").c_str()), 0);
  // Both elements stay open, so the parse fails after an organisation has begun; no half-read
  // record may end up in the list.
  WriteBytes(dir.file("broken.xml"), "<DATA_PACKET_NI><ORG_INFO>");
  EXPECT_EQ(packet.ReadPtkPacket(dir.file("broken.xml").c_str()), 0);
  EXPECT_TRUE(packet._ORG_INFO_v.empty());
}

// Names and descriptions change code page while identifiers and codes keep their bytes. Filling
// both kinds with the same 255 characters makes any difference between them come from the
// conversion.
TEST_F(PacketFileTest, ConversionKeepsEveryCharacterAndLeavesCodesAlone) {
  const CString all = AllCp1251Characters();
  _PTK_PACKET packet;
  // emplace_back returns a reference into the list, valid only until the list grows. Nothing more
  // is added to this list, so org can be used to the end of the filling.
  _PTK_ORG_INFO& org = packet._ORG_INFO_v.emplace_back();
  org.SNAME = org.ID_ORG = org.INN = all;
  org._WASTE_OBJECT_v.emplace_back().REGNUM_WSO = all;
  item_PTK_TOTAL_CALC& calc = org._CALC_PAYMENT_v.emplace_back()._TOTAL_CALC_v.emplace_back();
  calc.KBK = all;
  calc._WASTE_PAYMENT_v.emplace_back()._WASTE_FACT_v.emplace_back().NONE_FKKO = all;
  calc._STATOBJ_EMISS_v.emplace_back()._STATOBJ_EMISS_FACT_v.emplace_back().KDZV_REFNAME = all;
  // push_back copies the organisation with its nested lists, so it has to follow the filling. The
  // checks below look at this copy, which shows that added organisations are converted too.
  packet._ADD_ORG_INFO_v.push_back(org);
  const _PTK_PACKET original = packet;

  packet.ConvertPtkPacketText(CP_1251, CP_UTF8);
  // This is a reference, not a copy: the conversion back changes what it shows, so the UTF-8
  // checks must come before it.
  const _PTK_ORG_INFO& converted = packet._ADD_ORG_INFO_v[0];
  EXPECT_EQ(converted.SNAME, ConvertCodePage(all, CP_1251, CP_UTF8));
  EXPECT_EQ(converted._CALC_PAYMENT_v[0]._TOTAL_CALC_v[0]._WASTE_PAYMENT_v[0]._WASTE_FACT_v[0]
                .NONE_FKKO,
            converted.SNAME);
  EXPECT_EQ(converted.ID_ORG, all);
  EXPECT_EQ(converted.INN, all);
  EXPECT_EQ(converted._CALC_PAYMENT_v[0]._TOTAL_CALC_v[0].KBK, all);
  // Going back must restore every field. Characters above 127 took more than one byte in UTF-8, so
  // a cut or replaced one would show up here.
  packet.ConvertPtkPacketText(CP_UTF8, CP_1251);
  EXPECT_EQ(packet, original);

  _PTK_PACKET empty;
  empty.Version = "1.8";
  // Cyrillic letters in a field meant for a number serve as a probe: they would change if the
  // packet's own INN were converted, as its default Program is.
  empty.INN = "ИНН";
  empty.ConvertPtkPacketText(CP_1251, CP_UTF8);
  EXPECT_EQ(empty.Program, ConvertCodePage("Vorun ПЛАТЕЖИ 5.02.36", CP_1251, CP_UTF8));
  EXPECT_EQ(empty.INN, "ИНН");
}

TEST_F(PacketFileTest, ARereadPacketIsWrittenAsTheCurrentVersion) {
  _PTK_PACKET packet;
  WriteBytes(dir.file("old.xml"),
             "<DATA_PACKET_NI Version=\"1.4\"><ORG_INFO><INN>1</INN></ORG_INFO></DATA_PACKET_NI>");
  ASSERT_EQ(packet.ReadPtkPacket(dir.file("old.xml").c_str()), 1);
  EXPECT_EQ(packet.Version, "1.4");
  packet.FileName = dir.file("new.xml").c_str();
  ASSERT_TRUE(packet.WritePtkPacket());
  const std::string written = ReadBytes(dir.file("new.xml"));
  // The file had no Program; its ExpDate was no date.
  EXPECT_NE(written.find("<DATA_PACKET_NI Version=\"1.8\" Program=\"\" "
                         "ExpDate=\"1970-01-01T03:00:00Z\" DocType=\"0\" RPN_TO=\"5\""),
            std::string::npos);
  // The padding done on reading is kept in the record, so the single digit 1 is written with
  // twelve digits.
  EXPECT_NE(written.find("<INN>000000000001</INN>"), std::string::npos);
}

TEST_F(PacketFileTest, FailedWritesReportAndKeepTheOldFile) {
  MessageRecorder messages;
  _PTK_PACKET packet;
  // With neither a file name nor an organisation the write is refused with a message, and before
  // any folder is made under _base_patch.
  EXPECT_FALSE(packet.WritePtkPacket());
  EXPECT_EQ(messages.texts, std::vector<std::string>{"ОШИБКА СОХРАНЕНИЯ ФАЙЛА!"});
  EXPECT_FALSE(DirectoryExists((dir.path() + "base").c_str()));

  // The 4000 characters make the output larger than the limit of 1000 set further down, so that
  // the write there must fail partway.
  packet._ORG_INFO_v.emplace_back().FNAME = std::string(4000, 'x');
  // The folder named here does not exist, and the write fails instead of creating it.
  packet.FileName = dir.file("missing/p.xml").c_str();
  EXPECT_FALSE(packet.WritePtkPacket());

  WriteBytes(dir.file("p.xml"), "old");
  packet.FileName = dir.file("p.xml").c_str();
  {
    // The limit object lives in its own block, so it is gone before the old file is read back and
    // compared.
    FileSizeLimit full(1000);
    EXPECT_FALSE(packet.WritePtkPacket());
  }
  EXPECT_EQ(ReadBytes(dir.file("p.xml")), "old");
  EXPECT_EQ(messages.texts.size(), 1u);  // save failures show nothing
}

TEST_F(PacketFileTest, FactsTakeTheFirstChildOfEachName) {
  // An absent child gives an empty text or 0, whatever the record held; a repeated child
  // counts once; members the file does not hold are kept.
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(
      "<STATOBJ_EMISS_FACT><KDZV> 301</KDZV><MOG>1,5</MOG><MOG>9</MOG><S_EMISS></S_EMISS>"
      "<DOC_EMISS_FACT><ID_ED>ed-1</ID_ED></DOC_EMISS_FACT></STATOBJ_EMISS_FACT>"));
  item_PTK_STATOBJ_EMISS_FACT fact;
  // The three members start with different fates: S_EMISS is present but empty and must fall to 0,
  // OBJ_ORD_NUMB is not read from the fact and must stay 7, and EI is absent and must lose its
  // default.
  fact.S_EMISS = 4;
  fact.OBJ_ORD_NUMB = 7;
  ASSERT_EQ(fact.EI, "T");
  ASSERT_TRUE(fact.get_STATOBJ_EMISS_FACT_node(doc.first_child()));
  // A blank before the number does no harm, and below a decimal comma is accepted: 1,5 reads as
  // 1.5, while the second MOG of 9 is passed over.
  EXPECT_EQ(fact.KDZV, 301);
  EXPECT_EQ(fact.EI, "");
  EXPECT_EQ(fact.MOG, 1.5);
  EXPECT_EQ(fact.S_EMISS, 0);
  EXPECT_EQ(fact.OBJ_ORD_NUMB, 7);
  ASSERT_EQ(fact._DOC_EMISS_FACT_v.size(), 1u);
  EXPECT_EQ(fact._DOC_EMISS_FACT_v[0].ID_ED, "ed-1");

  ASSERT_TRUE(doc.load_string(
      "<WASTE_FACT><ID_WASTE>733 100 017 24</ID_WASTE><WTYPE>4</WTYPE><WTYPE>2</WTYPE><RAZM>2,5</RAZM>"
      "</WASTE_FACT>"));
  item_PTK_WASTE_FACT waste;
  ASSERT_TRUE(waste.get_WASTE_FACT_node(doc.first_child()));
  // The blanks between the groups are dropped, which leaves the eleven digits of the code.
  EXPECT_EQ(waste.ID_WASTE, "73310001724");
  EXPECT_EQ(waste.WTYPE, 4);
  EXPECT_EQ(waste.RAZM, 2.5);
  EXPECT_EQ(waste.OLD_ID_WASTE, "");
}

TEST_F(PacketFileTest, ThePacketParseReadsAsTheUsualParse) {
  // The import's parse keeps each element's text in the element; every reader must take
  // the same records from it as from the usual parse: texts mixed with children, CDATA,
  // entities, comments, empty elements and the lists of a position interleaved.
  WriteBytes(dir.file("mixed.xml"),
             "<?xml version=\"1.0\" encoding=\"windows-1251\"?><DATA_PACKET_NI Version=\"1.2\" ExpDate=\"2021-03-05\">"
             "<ORG_INFO>лишнее<ID_ORG>o-1</ID_ORG><FNAME><![CDATA[ООО \"Ромашка\"]]></FNAME><INN>5200000001</INN>"
             "<KPP/><!-- note --><OKVED><OKVED_CODE>01.1</OKVED_CODE><OKVED_CODE> 02 </OKVED_CODE></OKVED>"
             "<CALC_PAYMENT><YEAR>2020</YEAR><RPT_PERIOD>2<!-- q --></RPT_PERIOD><FNAME>Цех &amp; склад</FNAME>"
             "<TOTAL_CALC><OKATO>22203501000</OKATO><OKATO>1</OKATO>"
             "<STATOBJ_EMISS><ID_EO>eo-1</ID_EO><STATOBJ_EMISS_FACT><KDZV>301</KDZV><MOG>1,5</MOG>"
             "<DOC_EMISS_FACT><ID_ED>ed-1</ID_ED></DOC_EMISS_FACT><EI>kg</EI>"
             "<DOC_EMISS_FACT><ID_ED>ed-2</ID_ED></DOC_EMISS_FACT></STATOBJ_EMISS_FACT><OBJ_ORD_NUMB>3</OBJ_ORD_NUMB>"
             "<STATOBJ_EMISS_FACT><KDZV>2</KDZV></STATOBJ_EMISS_FACT><OBJ_NAME>Труба</OBJ_NAME></STATOBJ_EMISS>"
             "<WASTE_PAYMENT><ID_EO>eo-1</ID_EO><WASTE_FACT><ID_WASTE>733 100 017 24</ID_WASTE>"
             "<DOC_WASTE_FACT><ID_WSD>w-1</ID_WSD></DOC_WASTE_FACT></WASTE_FACT><IND_ZONE>1</IND_ZONE></WASTE_PAYMENT>"
             "<S_PAY>10</S_PAY><STATOBJ_EMISS><ID_EO>eo-2</ID_EO><ID_EO>eo-3</ID_EO></STATOBJ_EMISS>"
             "<WASTE_PAYMENT><WSP_TKO>1</WSP_TKO></WASTE_PAYMENT><STATOBJ_EMISS/>"
             "</TOTAL_CALC></CALC_PAYMENT></ORG_INFO></DATA_PACKET_NI>");
  for (const std::string& file : {dir.file("mixed.xml"), PtkFixture("golden_1_8.xml"),
                                  PtkFixture("packet_1_2_cp1251.xml"), PtkFixture("packet_1_3_utf8.xml"),
                                  PtkFixture("onvos_1_0.xml")}) {
    // Adds the file name to any failure in this round, which the comparisons below would not tell.
    SCOPED_TRACE(file);
    pugi::xml_document usual, packed;
    std::string bytes;
    ASSERT_TRUE(LoadXmlFile(usual, file.c_str()));
    ASSERT_TRUE(LoadPtkPacket(packed, bytes, file.c_str()));
    _PTK_PACKET expected, read;
    // Passing the root element instead of a path sends both documents through the same record
    // readers, so a difference can come only from the parse.
    EXPECT_EQ(expected.ReadPtkPacket(usual.document_element()), read.ReadPtkPacket(packed.document_element()));
    EXPECT_TRUE(read == expected);
  }
  // Fixed values are needed as well, because two parses that go wrong in the same way would still
  // agree with each other.
  _PTK_PACKET packet;
  ASSERT_EQ(packet.ReadPtkPacket(dir.file("mixed.xml").c_str()), 1);
  const _PTK_ORG_INFO& org = packet._ORG_INFO_v.at(0);
  EXPECT_EQ(org.FNAME, "ООО \"Ромашка\"");
  ASSERT_EQ(org._OKVED_v.size(), 2u);
  // Unlike a waste code, an activity code keeps its blanks.
  EXPECT_EQ(org._OKVED_v[1], " 02 ");
  const item_PTK_CALC_PAYMENT& calc = org._CALC_PAYMENT_v.at(0);
  EXPECT_EQ(calc.RPT_PERIOD, 2);
  EXPECT_EQ(calc.FNAME, "Цех & склад");
  const item_PTK_TOTAL_CALC& total = calc._TOTAL_CALC_v.at(0);
  EXPECT_EQ(total.OKATO, "22203501000");
  EXPECT_EQ(total.S_PAY, 10);
  // The empty element at the end counts as a source too. The second one names ID_EO twice, eo-2
  // and then eo-3, and the first is taken.
  ASSERT_EQ(total._STATOBJ_EMISS_v.size(), 3u);
  EXPECT_EQ(total._STATOBJ_EMISS_v[1].ID_EO, "eo-2");
  EXPECT_TRUE(total._STATOBJ_EMISS_v[2]._STATOBJ_EMISS_FACT_v.empty());
  const item_PTK_STATOBJ_EMISS& first = total._STATOBJ_EMISS_v[0];
  EXPECT_EQ(first.OBJ_ORD_NUMB, 3);
  // OBJ_ORD_NUMB stands between the two facts in the file, so the list must go on past a foreign
  // element.
  ASSERT_EQ(first._STATOBJ_EMISS_FACT_v.size(), 2u);
  EXPECT_EQ(first._STATOBJ_EMISS_FACT_v[1].KDZV, 2);
  EXPECT_EQ(first._STATOBJ_EMISS_FACT_v[1].OBJ_NAME, "Труба");  // the payment's source, taken after its facts
  const item_PTK_STATOBJ_EMISS_FACT& fact = first._STATOBJ_EMISS_FACT_v[0];
  EXPECT_EQ(fact.EI, "kg");
  ASSERT_EQ(fact._DOC_EMISS_FACT_v.size(), 2u);
  EXPECT_EQ(fact._DOC_EMISS_FACT_v[1].ID_ED, "ed-2");
  ASSERT_EQ(total._WASTE_PAYMENT_v.size(), 2u);
  EXPECT_EQ(total._WASTE_PAYMENT_v[0].IND_ZONE, 1);
  // at() throws on an empty list, so a missing record fails the test instead of being read out of
  // range.
  EXPECT_EQ(total._WASTE_PAYMENT_v[0]._WASTE_FACT_v.at(0)._DOC_WASTE_FACT_v.at(0).ID_WSD, "w-1");
  EXPECT_EQ(total._WASTE_PAYMENT_v[1].WSP_TKO, 1);
}
