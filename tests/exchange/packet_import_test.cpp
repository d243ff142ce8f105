// The packet import entry and the import of a classic packet's organisations: the
// choice of layout, malformed files, the INN check of the whole file, the zero
// calculation and the joining of entries into the exchange set.

#include <string>

#include <gtest/gtest.h>

#include "common/codes.h"
#include "common/xml_value.h"
#include "exchange/packet/ptk_import.h"
#include "packet_base_fixture.h"

namespace {

// Valid by their check digits (CheckInn is asserted in the test that relies on it).
const char* const kInnA = "7707083893";
const char* const kInnB = "5260000019";

std::string Org(const std::string& inn, const std::string& calcs, const std::string& name = "ООО Лес") {
  return "<ORG_INFO><ID_ORG>org-" + inn + "</ID_ORG><FNAME>" + name + "</FNAME><SNAME>" + name + "</SNAME><INN>" +
         inn + "</INN><KPP>520001001</KPP><CHIEF>Иванов</CHIEF>" + calcs + "</ORG_INFO>";
}

// A calculation of 2020, quarter 2, with one calculation position holding the given
// payments.
std::string Calc(const std::string& payments, const std::string& year = "2020") {
  return "<CALC_PAYMENT><YEAR>" + year +
         "</YEAR><RPT_PERIOD>2</RPT_PERIOD><TYPE_DOC>1</TYPE_DOC><FNAME>Цех</FNAME><TOTAL_CALC><OKATO>22203501000"
         "</OKATO><CF_ES_EM>1.1</CF_ES_EM><CF_ES_WS>1.5</CF_ES_WS>" +
         payments + "</TOTAL_CALC></CALC_PAYMENT>";
}

std::string Stationary(const std::string& idEo, const std::string& code = "") {
  return "<STATOBJ_EMISS><ID_EO>" + idEo + "</ID_EO><OBJ_CODE>" + code +
         "</OBJ_CODE><S_EMISS>10</S_EMISS><STATOBJ_EMISS_FACT><KDZV>3</KDZV><MOG>1</MOG><S_EMISS>10</S_EMISS>"
         "</STATOBJ_EMISS_FACT></STATOBJ_EMISS>";
}

std::string Packet(const std::string& version, const std::string& expDate, const std::string& orgs) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><DATA_PACKET_NI Version=\"" + version + "\" ExpDate=\"" + expDate +
         "\">" + orgs + "</DATA_PACKET_NI>";
}

class PacketImport : public PacketBaseTest {
 protected:
  // The packet's texts are written in UTF-8, as the regulator's are.
  bool Import(const std::string& text) {
    WriteBytes(dir_.file("packet.xml"), ConvertCodePage(text.c_str(), CP_1251, CP_UTF8).str());
    return ImportPtkPackets(set, dir_.file("packet.xml").c_str());
  }
  bool Traced(const std::string& start) const {
    for (const std::string& text : trace_.Texts())
      if (text.rfind(start, 0) == 0) return true;
    return false;
  }

  _VORUN_XML_EXPORT set;
};

}  // namespace

TEST_F(PacketImport, TheVersionAndExportDateChooseTheLayout) {
  // A 1.0 packet of 2019 without ONVOS elements is refused by the ONVOS route and read
  // in the classic one.
  const struct {
    const char* version;
    const char* expDate;
    bool imported;
  } cases[] = {
      {"1.0", "2018-12-31T23:00:00", true},
      {"1.0", "2019-01-01T00:00:00", true},
      {"1.0", "no date", true},
      {"1.8", "2021-03-05", true},
      {"1.9", "2021-03-05", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version + std::string(" ") + c.expDate);
    set.zERA_v.clear();
    messages_.texts.clear();
    EXPECT_EQ(Import(Packet(c.version, c.expDate, Org(kInnA, Calc(Stationary("eo-1"))))), c.imported);
    EXPECT_EQ(set.zERA_v.size(), c.imported ? 1u : 0u);
    if (!c.imported) {
      ASSERT_EQ(messages_.texts.size(), 1u);
      EXPECT_EQ(messages_.texts[0], "Файл: " + dir_.file("packet.xml") +
                                        "\n\nФормат: 1.9\n\nВерсия формата не поддерживается!");
    }
  }
}

TEST_F(PacketImport, MalformedFilesChangeNothing) {
  const std::string noObjects = "Файл: " + dir_.file("packet.xml") + "\n\nОтсутствуют сведения о объектах!";
  const std::string whole = Packet("1.8", "2021-03-05", Org(kInnA, Calc(Stationary("eo-1"))));
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"no ORG_INFO", Packet("1.8", "2021-03-05", "")},
      {"truncated", whole.substr(0, whole.size() / 2)},
      {"wrong root", "<?xml version=\"1.0\"?><DATA_PACKET><ORG_INFO/></DATA_PACKET>"},
      {"empty file", ""},
  };
  set.zERA_v.resize(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages_.texts.clear();
    EXPECT_FALSE(Import(c.bytes));
    EXPECT_EQ(messages_.texts, std::vector<std::string>{noObjects});
    EXPECT_EQ(set.zERA_v.size(), 1u);
  }
}

TEST_F(PacketImport, BadTextsReadWithoutHarm) {
  // Invalid UTF-8 becomes "?".
  std::string text =
      ConvertCodePage(Packet("1.8", "2021-03-05", Org(kInnA, Calc(Stationary("eo-1")), "ООО @@ Лес")).c_str(), CP_1251,
                      CP_UTF8)
          .str();
  text.replace(text.find("@@"), 2, "\xff\xfe");
  WriteBytes(dir_.file("packet.xml"), text);
  EXPECT_TRUE(ImportPtkPackets(set, dir_.file("packet.xml").c_str()));
  ASSERT_EQ(set.zERA_v.size(), 1u);
  EXPECT_EQ(set.zERA_v[0].OBJ.YN, "ООО ?? Лес");
  // A text where the year belongs reads as 0, and no period of year 0 is made.
  EXPECT_FALSE(Import(Packet("1.8", "2021-03-05", Org(kInnA, Calc(Stationary("eo-1"), "две тысячи")))));
  EXPECT_EQ(set.zERA_v.size(), 1u);
  EXPECT_EQ(messages_.texts,
            std::vector<std::string>{"Файл: " + dir_.file("packet.xml") + "\n\nОшибочный год отчета: 0"});
}

TEST_F(PacketImport, ABadInnAnywhereImportsNothing) {
  ASSERT_TRUE(CheckInn(kInnA));
  ASSERT_TRUE(CheckInn(kInnB));
  // A letter fails the INN check, and the import refuses it.
  ASSERT_FALSE(CheckInn("77A7083893"));
  for (const char* bad : {"7707083894", "77A7083893"}) {
    SCOPED_TRACE(bad);
    set.zERA_v.clear();
    messages_.texts.clear();
    const std::string orgs = Org(kInnA, Calc(Stationary("eo-1"))) + Org(bad, Calc(Stationary("eo-2")), "ООО Плохой") +
                             Org(kInnB, Calc(Stationary("eo-3")));
    EXPECT_FALSE(Import(Packet("1.8", "2021-03-05", orgs)));
    EXPECT_TRUE(set.zERA_v.empty());
    ASSERT_EQ(messages_.texts.size(), 1u);
    EXPECT_EQ(messages_.texts[0], "Файл: " + dir_.file("packet.xml") + " ИНН: 00" + bad +
                                      " Ошибочный ИНН организации: ООО Плохой");
  }
}

TEST_F(PacketImport, OrganisationsWithoutChargesAndTheZeroCalculation) {
  const std::string noCalc = Org(kInnB, "");
  const std::string emptyTotal = Org(kInnA, Calc(""));
  EXPECT_TRUE(Import(Packet("1.8", "", noCalc + emptyTotal)));
  ASSERT_EQ(set.zERA_v.size(), 1u);
  const EnterpriseData& obj = set.zERA_v[0].OBJ;
  EXPECT_EQ(obj.INN, std::string("00") + kInnA);
  EXPECT_EQ(obj.ID_EO, std::string("org-") + kInnA);
  EXPECT_EQ(obj.srcKind, kSourcePacket);
  EXPECT_EQ(obj.O, "22203501000");
  ASSERT_EQ(obj.OTP_v.size(), 1u);
  const PeriodData& period = obj.OTP_v[0];
  EXPECT_EQ(period.PR, 1043);
  EXPECT_EQ(period.Y, 2020);
  EXPECT_EQ(period.K, 2);
  EXPECT_TRUE(period.ST.rows.empty());
  // A packet without an export time takes the time of the import.
  EXPECT_NE(period.DS.GetTime(), 0);
  EXPECT_EQ(period.DI, period.DS);
  EXPECT_TRUE(Traced(std::string("Нулевой РАСЧЕТ INN: 00") + kInnA));
}

TEST_F(PacketImport, EntriesOfOneObjectJoinTheFirstMatchingItem) {
  // Two items of the same object already there: only the first takes the period.
  EXPECT_TRUE(Import(Packet("1.8", "2021-03-05", Org(kInnA, Calc(Stationary("eo-1", "22-01"), "2019")))));
  set.zERA_v.push_back(set.zERA_v[0]);
  EXPECT_TRUE(Import(Packet("1.8", "2021-03-05", Org(kInnA, Calc(Stationary("eo-1", "22-01"))))));
  ASSERT_EQ(set.zERA_v.size(), 2u);
  EXPECT_EQ(set.zERA_v[0].OBJ.OTP_v.size(), 2u);
  EXPECT_EQ(set.zERA_v[1].OBJ.OTP_v.size(), 1u);
  // Another object code, or none, makes a new item.
  EXPECT_TRUE(Import(Packet("1.8", "2021-03-05", Org(kInnA, Calc(Stationary("eo-1", "22-02") + Stationary("eo-9"))))));
  EXPECT_TRUE(Import(Packet("1.8", "2021-03-05", Org(kInnA, Calc(Stationary("eo-9"))))));
  ASSERT_EQ(set.zERA_v.size(), 5u);
  EXPECT_EQ(set.zERA_v[2].OBJ.KO, "22-02");
  EXPECT_TRUE(set.zERA_v[3].OBJ.KO.IsEmpty());
}

TEST_F(PacketImport, TheDispatcherHandsPacketsToTheImport) {
  InstallPtkPacketImport();
  WriteBytes(dir_.file("packet.xml"), Packet("1.8", "2021-03-05", Org(kInnA, Calc(Stationary("eo-1")))));
  set._import(dir_.file("packet.xml").c_str(), 0, 0, 0, 1, true);
  SetExchangeFileReader(ExchangeFileKind::Packet, nullptr);
  EXPECT_EQ(set.zERA_v.size(), 1u);
}

TEST_F(PacketImport, ChargedRowsBefore2016NeedTheirRateYearsInflation) {
  // The recalculation gives the row its rate year and charge; the packet's coefficient
  // 9.99 is none of the period's.
  const std::string fact =
      "<STATOBJ_EMISS><ID_EO>eo-1</ID_EO><STATOBJ_EMISS_FACT><KDZV>3</KDZV><MOG>5</MOG><CF_FB>9.99</CF_FB>"
      "</STATOBJ_EMISS_FACT></STATOBJ_EMISS>";
  for (const char* year : {"2015", "2016"}) {
    SCOPED_TRACE(year);
    set.zERA_v.clear();
    EXPECT_TRUE(Import(Packet("1.8", "2021-03-05", Org(kInnA, Calc(fact, year)))));
    ASSERT_EQ(set.zERA_v.size(), 1u);
    const PeriodData& period = set.zERA_v[0].OBJ.OTP_v.at(0);
    ASSERT_EQ(period.ST.rows.size(), 1u);
    const StationaryEmissionRow& row = period.ST.rows[0];
    EXPECT_GT(row.amount(false), 0);
    int wrong = 0;
    for (const PeriodError& e : period.PARAM.ERR)
      if (e.I == 307) {
        ++wrong;
        EXPECT_EQ(e.N.Find("Стац. Код ЗВ: 301. Не верный коэф. инфл.: 9.99 правильный: "), 0);
      }
    EXPECT_EQ(wrong, std::string(year) == "2015" ? 1 : 0) << row._Y;
  }
}

TEST_F(PacketImport, EachImportAsksTheBooksAnew) {
  // Within one import a pollutant found by its name is looked up once; a book changed
  // between two imports gives the second import the book's new answer.
  PollutantRef named;
  named.cod = 9001;
  named.name_pnv = "Вещество проверки";
  named.pdv = 77.5;
  vozduh_v.push_back(named);
  std::string facts;
  for (int i = 0; i < 2; ++i)
    facts += "<STATOBJ_EMISS><ID_EO>eo-" + std::to_string(i) +
             "</ID_EO><STATOBJ_EMISS_FACT><KDZV>0</KDZV><KDZV_REFNAME>Вещество проверки</KDZV_REFNAME>"
             "<NPLATA_PDV>77.5</NPLATA_PDV><MOG>1</MOG></STATOBJ_EMISS_FACT></STATOBJ_EMISS>";
  for (const int32_t code : {9001, 9002}) {
    SCOPED_TRACE(code);
    vozduh_v.back().cod = code;
    set.zERA_v.clear();
    ASSERT_TRUE(Import(Packet("1.8", "2021-03-05", Org(kInnA, Calc(facts)))));
    ASSERT_EQ(set.zERA_v.size(), 2u);
    for (const _ZERA_ITEM& item : set.zERA_v) EXPECT_EQ(item.OBJ.OTP_v.at(0).ST.rows.at(0).C, code);
  }
}
