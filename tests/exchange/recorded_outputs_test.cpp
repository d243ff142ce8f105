// The bulk lock, the packet export and the packet and exchange file imports against
// outputs recorded before they were made faster: on the fixture base, the same files
// and data, byte for byte.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/xml_file.h"
#include "common/xml_value.h"
#include "contracts/data/contract_types.h"
#include "exchange/bulk/packet_export.h"
#include "exchange/bulk/period_bulk_lock.h"
#include "exchange/engine/vorun_xml_export.h"
#include "exchange/packet/ptk_import.h"
#include "packet_base_fixture.h"
#include "payments/c_org.h"

namespace {

const char* const kSites[] = {"005200000777_0001.xml", "005200000777_0002.xml", "001655012345_0003.xml"};

// The packet fixture base with the golden data file and its payer beside; every site
// has its identifiers, so no run makes new ones.
class RecordedRuns : public PacketBaseTest {
 protected:
  RecordedRuns() {
    g_VersionText = "5.02.36";
    GiveIds(kSites[1], "<ID ID_WO=\"wo-common\" />", "<ID ID_EO=\"eo-0002\" ID_WO=\"wo-common\" ID_WSO=\"wso-0002\" />");
    CopyFileTo(FixturePath("model/enterprise_golden_0003.xml").c_str(), (data_ + kSites[2]).c_str(), false);
    GiveIds(kSites[2], "RE=\"31.12.2020\">", "RE=\"31.12.2020\" ID=\"st-2020\">");
    C_org payer;
    payer.INN = "001655012345";
    payer.ID_ORG = "org-golden";
    payer.N = "ООО Предприятие";
    EXPECT_TRUE(payer.Save());
    clock.now = [] { return CTime(2024, 3, 1, 12, 0, 0); };
  }

  void GiveIds(const char* site, const std::string& from, const std::string& to) {
    std::string text = ReadBytes(data_ + site);
    text.replace(text.find(from), from.size(), to);
    WriteBytes(data_ + site, text);
  }

  static void ExpectRecorded(const std::string& actual, const std::string& name) {
    EXPECT_EQ(actual, ReadBytes(FixturePath("exchange/recorded/" + name))) << name;
  }

  BulkClock clock;
  BulkProgress progress;
};

// A classic packet of two organisations, with emissions, waste and discharges.
const char kClassic[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DATA_PACKET_NI Version=\"1.8\" ExpDate=\"2021-03-05\">\n"
    "<ORG_INFO><ID_ORG>org-a</ID_ORG><FNAME>Общество «Лес»</FNAME><SNAME>ООО Лес</SNAME><INN>7707083893</INN>"
    "<KPP>770701001</KPP><CHIEF>Иванов</CHIEF>\n<CALC_PAYMENT><YEAR>2020</YEAR><RPT_PERIOD>2</RPT_PERIOD><TYPE_DOC>1"
    "</TYPE_DOC><FNAME>Цех</FNAME><TOTAL_CALC><OKATO>22203501000</OKATO><CF_ES_EM>1.1</CF_ES_EM>\n"
    "<STATOBJ_EMISS><ID_EO>eo-1</ID_EO><OBJ_CODE>22-0152-000001-П</OBJ_CODE><S_EMISS>10</S_EMISS>"
    "<STATOBJ_EMISS_FACT><KDZV>301</KDZV><MOG>1.5</MOG><PDV>2</PDV><VSV>3</VSV><NPLATA_PDV>138.8</NPLATA_PDV>"
    "<S_EMISS>1</S_EMISS></STATOBJ_EMISS_FACT><STATOBJ_EMISS_FACT><KDZV>330</KDZV><MOG>0,25</MOG><S_EMISS>2"
    "</S_EMISS></STATOBJ_EMISS_FACT></STATOBJ_EMISS>\n"
    "<WASTE_PAYMENT><ID_EO>eo-1</ID_EO><WASTE_FACT><ID_WASTE>73310001724</ID_WASTE><WTYPE>4</WTYPE><FORMING>1"
    "</FORMING><RAZM>1</RAZM><S_WASTE>5</S_WASTE></WASTE_FACT></WASTE_PAYMENT>\n"
    "<WATER_PAYMENT><ID_EO>eo-1</ID_EO><WATER_FACT><KDZV>1</KDZV><MOG>0.7</MOG><S_WATER>3</S_WATER></WATER_FACT>"
    "</WATER_PAYMENT>\n</TOTAL_CALC></CALC_PAYMENT></ORG_INFO>\n"
    "<ORG_INFO><ID_ORG>org-b</ID_ORG><FNAME>Общество «Бор»</FNAME><INN>5260000019</INN><KPP>526001001</KPP>\n"
    "<CALC_PAYMENT><YEAR>2020</YEAR><RPT_PERIOD>5</RPT_PERIOD><FNAME>Склад</FNAME><TOTAL_CALC><OKATO>22203501000"
    "</OKATO>\n<STATOBJ_EMISS><ID_EO>eo-2</ID_EO><S_EMISS>4</S_EMISS><STATOBJ_EMISS_FACT><KDZV>301</KDZV><MOG>2"
    "</MOG><S_EMISS>4</S_EMISS></STATOBJ_EMISS_FACT></STATOBJ_EMISS>\n</TOTAL_CALC></CALC_PAYMENT></ORG_INFO>\n"
    "</DATA_PACKET_NI>\n";

// The packet without the values it takes from the machine's clock: its export time, and
// the registration date of a payer that has none, which is the day of the export (one of
// the days the export ran on) and reads as "today".
std::string WithoutClockValues(std::string text, const std::vector<CString>& days) {
  const size_t at = text.find("ExpDate=\"");
  if (at != std::string::npos) text.erase(at, text.find('"', at + 9) - at + 1);
  for (const CString& day : days) {
    const std::string dated = "<REG_DATE>" + std::string(day.GetString()) + "</REG_DATE>";
    for (size_t found; (found = text.find(dated)) != std::string::npos;)
      text.replace(found, dated.size(), "<REG_DATE>today</REG_DATE>");
  }
  return text;
}

// The items of the set as a data file would hold them, one after the other.
std::string ItemsWritten(std::vector<_ZERA_ITEM>& items, const std::string& path) {
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("VORUN");
  for (_ZERA_ITEM& item : items) item.OBJ.write_OBJ(&root, 0, 0, 0, 0, false, CTime());
  EXPECT_TRUE(SaveXmlFile(doc, path.c_str()));
  return ReadBytes(path);
}

}  // namespace

TEST_F(RecordedRuns, TheBulkLockWritesTheRecordedFiles) {
  const BulkLockCounts counts = LockPeriods({"001655012345", "005200000777"}, {2019, 1, 2023, 5}, 7, progress, clock);
  EXPECT_EQ(counts.locked, 3);
  for (const char* site : kSites) ExpectRecorded(ReadBytes(data_ + site), std::string("locked_") + site);
}

TEST_F(RecordedRuns, ThePacketExportWritesTheRecordedPackets) {
  for (const auto& [year, quarter] : {std::pair{2023, 5}, std::pair{2023, 4}, std::pair{2020, 1}}) {
    const CString dayBefore = CTime::GetCurrentTime().Format("%Y-%m-%d");
    const PacketExportResult result = ExportPackets("", static_cast<int16_t>(year), static_cast<int16_t>(quarter),
                                                    progress, clock);
    const std::vector<CString> days = {dayBefore, CTime::GetCurrentTime().Format("%Y-%m-%d")};
    const std::vector<FindEntry> packets = FindFiles(result.folder + "*.xml");
    ASSERT_EQ(packets.size(), static_cast<size_t>(result.exported));
    for (size_t i = 0; i < packets.size(); ++i) {
      const std::string name = std::to_string(year) + "_" + std::to_string(quarter) + "_" + std::to_string(i);
      ExpectRecorded(WithoutClockValues(ReadBytes(NativePath(result.folder + packets[i].name)), days),
                     "packet_" + name + ".xml");
    }
  }
  for (const char* site : kSites) ExpectRecorded(ReadBytes(data_ + site), std::string("exported_") + site);
}

TEST_F(RecordedRuns, PacketsImportIntoTheRecordedItems) {
  WriteBytes(dir_.file("classic.xml"), ConvertCodePage(kClassic, CP_1251, CP_UTF8).str());
  for (const std::string packet : {"golden_1_8.xml", "onvos_1_0.xml", "packet_1_2_cp1251.xml", "packet_1_3_utf8.xml"})
    CopyFileTo(FixturePath("exchange/packet/" + packet).c_str(), dir_.file(packet).c_str(), false);
  // Read by the packet reader itself, and through the import dispatcher, which hands it
  // the document it parsed in its own text form.
  InstallPtkPacketImport();
  for (const bool dispatched : {false, true}) {
    SCOPED_TRACE(dispatched ? "dispatched" : "read alone");
    _VORUN_XML_EXPORT set;
    messages_.texts.clear();
    trace_.Clear();
    for (const char* packet : {"classic.xml", "golden_1_8.xml", "onvos_1_0.xml", "packet_1_2_cp1251.xml",
                               "packet_1_3_utf8.xml"}) {
      if (dispatched) set._import(dir_.file(packet).c_str(), 0, 0, 0, 1, false);
      else ImportPtkPackets(set, dir_.file(packet).c_str());
    }
    std::string told;
    for (const std::string& text : messages_.texts) told += text + "\n";
    for (const std::string& text : trace_.Texts()) told += text + "\n";
    // The messages name the packets by the test's own folder.
    for (size_t at; (at = told.find(dir_.path())) != std::string::npos;) told.erase(at, dir_.path().size());
    ExpectRecorded(ItemsWritten(set.zERA_v, dir_.file("items.xml")) + told, "packet_items.xml");
  }
  SetExchangeFileReader(ExchangeFileKind::Packet, nullptr);
}

TEST_F(RecordedRuns, TheExchangeFileImportsIntoTheRecordedSet) {
  const std::vector<ContractType> savedTypes = dogovor_type_v;
  dogovor_type_v.assign(2, ContractType());
  dogovor_type_v[0].i = dogovor_type_v[0].nra = 1;
  dogovor_type_v[0].s = "НВОС";
  dogovor_type_v[1].i = dogovor_type_v[1].nra = 2;
  dogovor_type_v[1].s = "НООЛР";
  _VORUN_XML_EXPORT set;
  set._import(FixturePath("exchange/exp_vorun_golden.xml").c_str(), 1, 1, 1, 1, true);
  std::string items = ItemsWritten(set.zERA_v, dir_.file("items.xml"));
  set.expOBJ_all = set.expFPL = set.expDOG = set.expNORM = 1;
  ASSERT_TRUE(set._export("again", true));
  dogovor_type_v = savedTypes;
  ExpectRecorded(items + ReadBytes(data_ + "Xml_rep/again.xml"), "exchange_set.xml");
}
