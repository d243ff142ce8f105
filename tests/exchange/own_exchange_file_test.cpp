// The own exchange file: the blocks and their conditions, the period limit, the file
// name, the identifiers given on the way, and reading the file back.

#include <gtest/gtest.h>

#include <sstream>

#include "common/global_state.h"
#include "common/xml_file.h"
#include "contracts/data/contract_types.h"
#include "exchange/engine/vorun_xml_export.h"
#include "platform/sys/file_system.h"
#include "refbooks/podr_info.h"
#include "test_support.h"

namespace {

// Exports sets of enterprises, payers, contract lists and norms to files under Xml_rep in a
// temporary folder, then inspects the XML or imports it into a fresh set. A test sets the exp
// flags and limits, fills the vectors and calls _export, which also draws on process-wide state
// such as the department record. SetUp points that state at the temporary folder and TearDown puts
// it back. Root loads a written file into read_, and the nodes it returns live only as long as
// that document keeps its contents.
class OwnExchangeFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saved before anything is changed, since these globals outlive the test. The version text is
    // saved as well, because the golden test sets it.
    savedBase_ = _base_patch;
    savedPodr_ = _PODRINFO;
    savedLog_ = g_LogFolder;
    savedVersion_ = g_VersionText;
    // File names are appended directly to dir.path(), so it has to end in a separator.
    _base_patch = dir.path().c_str();
    g_LogFolder = dir.path().c_str();  // the failed save writes an error file
    // Reset comes before the name, so a code left by another test does not reach the exported
    // file.
    _PODRINFO.Reset();
    _PODRINFO.name = "Отдел";
  }
  // googletest runs this even when an ASSERT has ended the test body early, so the globals come
  // back in that case too.
  void TearDown() override {
    _base_patch = savedBase_;
    _PODRINFO = savedPodr_;
    g_LogFolder = savedLog_;
    g_VersionText = savedVersion_;
  }

  // A site with complete identifiers and the given periods (year, quarter, entry date).
  _ZERA_ITEM Site(int32_t number, std::initializer_list<std::tuple<int16_t, int16_t, CTime>> periods) {
    _ZERA_ITEM item;
    item.OBJ.INN = "007701234567";
    item.OBJ.___I = number;
    item.OBJ.N = "Цех";
    // With all three identifiers filled in, the export has none to make and no site file to save
    // first; tests of that step empty one of them.
    item.OBJ.ID_EO = "eo";
    item.OBJ.ID_WO = "wo";
    item.OBJ.ID_WSO = "wso";
    for (const auto& [year, quarter, entered] : periods) {
      PeriodData period;
      period.Y = year;
      period.K = quarter;
      period.DI = entered;
      item.OBJ.OTP_v.push_back(period);
    }
    // Comes after the INN and the number, which make up the name: number 1 gives
    // 007701234567_0001.xml.
    item.path = (dir.path() + item.EnterpriseFileName().str()).c_str();
    return item;
  }

  // Uses EXPECT because fatal assertions need a function returning void. After a failed load the
  // result is a null node, and walking its children simply finds nothing. A second call replaces
  // the contents of read_ and so ends the life of nodes returned earlier.
  pugi::xml_node Root(const std::string& name) {
    EXPECT_TRUE(LoadXmlFile(read_, (dir.path() + "Xml_rep\\" + name).c_str())) << name;
    return read_.child("EXP_VORUN");
  }

  TempDir dir;
  pugi::xml_document read_;

 private:
  CString savedBase_;
  CString savedLog_;
  CString savedVersion_;
  PodrInfo savedPodr_;
};

}  // namespace

TEST_F(OwnExchangeFile, PeriodRangeAndBlocks) {
  _VORUN_XML_EXPORT set;
  set.expOBJ_sel = set.expOBJ_need = 1;
  set.Y1 = set.Y2 = 2020;
  set.K1 = set.K2 = 5;
  set.expTORG = set.expNORM = 1;
  // The limit is the year period (5) of 2020. Site 1 has only quarter 4 and stays out, site 2
  // matches, and site 3 gets in through its second period, whose quarter 0 counts as the year.
  set.zERA_v = {Site(1, {{2020, 4, CTime()}}), Site(2, {{2020, 5, CTime()}}), Site(3, {{2019, 1, CTime()}, {2020, 0, CTime()}})};
  MessageRecorder messages;
  // The second argument silences the closing report; the next test passes false and receives it.
  ASSERT_TRUE(set._export("range", true));
  EXPECT_TRUE(messages.texts.empty());
  pugi::xml_node root = Root("range.xml");
  std::vector<std::string> written;
  for (pugi::xml_node obj : root.child("BLOC_OBJ").children("OBJ")) written.push_back(obj.attribute("___I").value());
  EXPECT_EQ(written, (std::vector<std::string>{"2", "3"}));  // October 1st lies before December 1st
  EXPECT_EQ(set.zERA_v[2].OBJ.OTP_v[1].K, 5);               // a period without a quarter became the year
  EXPECT_TRUE(root.child("BLOC_TORG"));
  EXPECT_TRUE(root.child("BLOC_NORM"));  // written, though empty
  // Blocks follow the flags, not the data: neither of these two was asked for.
  EXPECT_FALSE(root.child("BLOC_FPL"));
  EXPECT_FALSE(root.child("BLOC_DOG"));
  // The department record is written without a flag of its own.
  EXPECT_STREQ(root.child("TAB").attribute("NAME").value(), "PODRINFO");
}

TEST_F(OwnExchangeFile, ChangedSinceLeavesEveryItemOutAndReportsZeros) {
  _VORUN_XML_EXPORT set;
  set.expOBJ_sel = set.expOBJ_need = 1;
  // The only period was entered on 1 April 2021, before this date, so the item counts as
  // unchanged.
  set.dtChanged = Midnight(2022, 1, 1);
  set.zERA_v = {Site(1, {{2021, 1, Midnight(2021, 4, 1)}})};
  // The blanks and the dot are dropped when the name becomes part of the file name: Отдел№1гN.
  _PODRINFO.name = "Отдел №1 г. N";
  MessageRecorder messages;
  // An empty name makes the export compose one from exp_, a part the test leaves open and the
  // department's name.
  ASSERT_TRUE(set._export("", false));
  std::vector<FindEntry> files = FindFiles((dir.path() + "Xml_rep/exp_*_Отдел№1гN.xml").c_str());
  ASSERT_EQ(files.size(), 1u);
  EXPECT_FALSE(Root(files[0].name.str()).child("BLOC_OBJ").first_child());
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_NE(messages.texts[0].find("\n\nID = 0\nNID = 0"), std::string::npos);
  // rfind with position 0 tries the start alone, which makes this a test for a prefix.
  EXPECT_EQ(messages.texts[0].rfind("Экспорт данных завершен.\n\nФайл:\n", 0), 0u);
}

// Three items take three ways: number 3 is complete, number 1 lacks an identifier and can be
// saved, number 2 lacks one and cannot. An identifier may leave in an exchange file only once the
// site's own file holds it.
TEST_F(OwnExchangeFile, MissingIdentifiersAreSavedFirstOrTheItemStays) {
  _VORUN_XML_EXPORT set;
  set.expOBJ_all = 1;
  _ZERA_ITEM fresh = Site(1, {{2021, 1, CTime()}});
  fresh.OBJ.ID_EO.Empty();
  _ZERA_ITEM unsaved = Site(2, {});
  unsaved.OBJ.ID_WO.Empty();
  // The folder does not exist, so saving the new identifier fails.
  unsaved.path = (dir.path() + "missing/folder/x.xml").c_str();
  set.zERA_v = {Site(3, {}), fresh, unsaved};
  MessageRecorder messages;
  // The export as a whole still succeeds when one item has to be left out.
  ASSERT_TRUE(set._export("ids", false));
  pugi::xml_node block = Root("ids.xml").child("BLOC_OBJ");
  std::vector<std::string> written;
  for (pugi::xml_node obj : block.children("OBJ")) written.push_back(obj.attribute("___I").value());
  EXPECT_EQ(written, (std::vector<std::string>{"3", "1"}));  // the unsaved item is not sent
  EnterpriseFile saved;
  // Reads the site's own file, not the exchange file, to show that the new identifier was stored
  // there and equals the one in memory.
  ASSERT_TRUE(saved.ReadEnterpriseXml(dir.file("007701234567_0001.xml").c_str(), false));
  EXPECT_EQ(saved.OBJ.ID_EO, set.zERA_v[1].OBJ.ID_EO);
  EXPECT_FALSE(saved.OBJ.ID_EO.IsEmpty());
  // back() on an empty vector is undefined, hence the ASSERT. Only the last message is checked, so
  // the failed save may report something before it.
  ASSERT_FALSE(messages.texts.empty());
  EXPECT_NE(messages.texts.back().find("ID = 1\nNID = 1"), std::string::npos);
}

TEST_F(OwnExchangeFile, ReadsBackInAnyBlockOrder) {
  _VORUN_XML_EXPORT set;
  set.expOBJ_all = set.expFPL = set.expDOG = set.expNORM = 1;
  set.zERA_v = {Site(4, {{2021, 2, CTime()}})};
  C_org payer;
  payer.INN = "007701234567";
  PaymentRecord payment;
  payment.PN = 12;
  payment.DP = 1500.5;
  payer.payments.push_back(payment);
  set.FPL_v = {payer};
  _DOG_LIST contracts;
  contracts.INN = "007701234567";
  contracts.dog_v.emplace_back();
  contracts.dog_v[0].Reset();
  set.DOG_v = {contracts};
  _NORM_STORE norms;
  norms.INN = "007701234567";
  norms.N = "Нормы";
  set.NORM_v = {norms};
  // The export takes the department from this global; the import delivers it in the PODR of the
  // set that reads.
  _PODRINFO.cod = 7;
  ASSERT_TRUE(set._export("all", true));
  const std::string path = dir.path() + "Xml_rep/all.xml";

  // The same file with BLOC_NORM moved before BLOC_OBJ.
  pugi::xml_document moved;
  ASSERT_TRUE(moved.load_file(path.c_str()));
  pugi::xml_node root = moved.child("EXP_VORUN");
  // A reader that walked the blocks in one fixed order would lose a block in this copy.
  root.insert_move_before(root.child("BLOC_NORM"), root.child("BLOC_OBJ"));
  const std::string movedPath = dir.path() + "moved.xml";
  ASSERT_TRUE(moved.save_file(movedPath.c_str()));

  for (const std::string& file : {path, movedPath}) {
    _VORUN_XML_EXPORT back;
    back._import(file.c_str(), 1, 1, 1, 1, true);
    SCOPED_TRACE(file);
    ASSERT_EQ(back.zERA_v.size(), 1u);
    const _ZERA_ITEM& item = back.zERA_v[0];
    EXPECT_EQ(item.OBJ.___I, 4);
    EXPECT_EQ(item.OBJ.srcKind, kSourceOwnXml);
    // The path is built anew from the base folder and the item's own name, while _srcFile below
    // keeps the name of the exchange file that the period came from.
    EXPECT_EQ(item.path, (dir.path() + "007701234567_0004.xml").c_str());
    ASSERT_EQ(item.OBJ.OTP_v.size(), 1u);
    EXPECT_EQ(item.OBJ.OTP_v[0].PARAM._srcFile, file.c_str());
    ASSERT_EQ(back.FPL_v.size(), 1u);
    ASSERT_EQ(back.FPL_v[0].payments.size(), 1u);
    EXPECT_DOUBLE_EQ(back.FPL_v[0].payments[0].DP, 1500.5);
    EXPECT_EQ(back.DOG_v.size(), 1u);
    ASSERT_EQ(back.NORM_v.size(), 1u);
    EXPECT_EQ(back.NORM_v[0].N, "Нормы");
    EXPECT_EQ(back.PODR.cod, 7);
  }
  _VORUN_XML_EXPORT none;
  // A missing root is reported as false and not treated as an empty file.
  EXPECT_FALSE(none._importEXP(pugi::xml_node(), ""));
}

// A file of every block, composed by hand from the fixture files of a site, a payer, a
// contract file and a norm store, with a second enterprise and contract list of its own.
// Malformed contents: no root reads nothing; keys that are no keys name no file and are
// merged nowhere; dates past 2038 and damaged ones are written back as read.
TEST_F(OwnExchangeFile, MalformedContents) {
  _VORUN_XML_EXPORT set;
  EXPECT_FALSE(set._importEXP(pugi::xml_node(), "x.xml"));
  pugi::xml_document doc;
  // The parser turns the first key into 0&7; the second would lead out of the folder if it became
  // part of a file name.
  ASSERT_TRUE(doc.load_string(
      "<EXP_VORUN><BLOC_FPL><FP INN=\"0&amp;7\"><E T=\"14.12.2040\" TV=\"10.01.20..\" /></FP></BLOC_FPL>"
      "<BLOC_NORM><NORM INN=\"../1\"><NDOC PD=\"14.12.2040\" /></NORM></BLOC_NORM></EXP_VORUN>"));
  // Odd keys do not fail the import. The records are read, and it is saving and merging that
  // refuse them.
  ASSERT_TRUE(set._importEXP(doc.document_element(), "x.xml"));
  ASSERT_EQ(set.FPL_v.size(), 1u);
  // The empty name is how a record shows that its key cannot name a file; Save then returns false.
  EXPECT_TRUE(set.FPL_v[0].GetFileName().IsEmpty());
  EXPECT_FALSE(set.FPL_v[0].Save());
  pugi::xml_document written;
  set.FPL_v[0].WriteXml(written);
  // Neither text would survive a trip through a time value alone, so this shows that the record
  // gives back what it read.
  EXPECT_STREQ(written.child("FP").child("E").attribute("T").value(), "14.12.2040");
  EXPECT_STREQ(written.child("FP").child("E").attribute("TV").value(), "10.01.20..");
  ASSERT_EQ(set.NORM_v.size(), 1u);
  EXPECT_TRUE(set.NORM_v[0]._getFileName().IsEmpty());
  EXPECT_FALSE(set.NORM_v[0].MergeNorms());
  pugi::xml_document norms;
  set.NORM_v[0]._writeXML(norms);
  EXPECT_STREQ(norms.child("NORM").child("NDOC").attribute("PD").value(), "14.12.2040");
}

TEST_F(OwnExchangeFile, WritesTheGoldenFileAndReadsItBack) {
  // The file is compared byte for byte below, so the global state that may show in it is pinned
  // first: version text, contract types and department.
  g_VersionText = "5.02.36";
  const std::vector<ContractType> savedTypes = dogovor_type_v;
  dogovor_type_v.assign(2, ContractType());
  dogovor_type_v[0].i = dogovor_type_v[0].nra = 1;
  dogovor_type_v[0].s = "НВОС";
  dogovor_type_v[1].i = dogovor_type_v[1].nra = 2;
  dogovor_type_v[1].s = "НООЛР";
  _PODRINFO.cod = 12;
  // The quotes must be escaped in the attribute and come back as quotes after reading.
  _PODRINFO.name = "Отдел \"Юг\"";
  _VORUN_XML_EXPORT set;
  set.expOBJ_all = set.expFPL = set.expDOG = set.expNORM = set.expTORG = 1;
  EnterpriseFile site;
  ASSERT_TRUE(site.ReadEnterpriseXml(FixturePath("model/enterprise_golden_0003.xml").c_str(), false));
  _ZERA_ITEM first;
  first.OBJ = site.OBJ;
  _ZERA_ITEM second = Site(1, {});
  // Fixed values, because an identifier made during the run would change the bytes each time.
  second.OBJ.ID_EO = "a0000000000000000000000000000001";
  second.OBJ.ID_WO = "a0000000000000000000000000000002";
  second.OBJ.ID_WSO = "a0000000000000000000000000000003";
  second.OBJ.A = "г. Москва, ул. Лесная, д. 5";
  set.zERA_v = {first, second};

  pugi::xml_document payerFile;
  ASSERT_TRUE(LoadXmlFile(payerFile, FixturePath("payments/005200000001_fpl.xml").c_str()));
  set.FPL_v.emplace_back();
  ASSERT_TRUE(set.FPL_v[0].ReadXml(payerFile.child("FP"), nullptr));
  set.DOG_v.emplace_back();
  ASSERT_TRUE(set.DOG_v[0].LoadContracts(FixturePath("contracts/007701234567_dog.xml").c_str()));
  _DOG_LIST other;
  other.INN = "005200000001";
  other.dog_v.emplace_back();
  other.dog_v[0].Reset();
  other.dog_v[0].nom = 1;
  other.dog_v[0].type = 1;
  other.dog_v[0].data = Midnight(2021, 3, 1);
  other.dog_v[0].org_name = "ООО \"Волжский завод\"";
  set.DOG_v.push_back(other);
  pugi::xml_document normFile;
  ASSERT_TRUE(LoadXmlFile(normFile, FixturePath("norms/007707083893_nrm.xml").c_str()));
  set.NORM_v.emplace_back();
  ASSERT_TRUE(set.NORM_v[0]._readXML(normFile.child("NORM")));

  ASSERT_TRUE(set._export("golden", true));
  const std::string written = ReadBytes(dir.path() + "Xml_rep/golden.xml");
  // Compares raw bytes, so a change in attribute order, spacing or encoding fails here even if the
  // XML means the same.
  EXPECT_EQ(written, ReadBytes(FixturePath("exchange/exp_vorun_golden.xml")));

  _VORUN_XML_EXPORT back;
  back._import((dir.path() + "Xml_rep/golden.xml").c_str(), 1, 1, 1, 1, true);
  ASSERT_EQ(back.zERA_v.size(), 2u);
  EXPECT_EQ(back.zERA_v[0].OBJ.INN, "001655012345");
  EXPECT_EQ(back.zERA_v[0].OBJ.___I, 3);
  EXPECT_EQ(back.zERA_v[1].OBJ.A, "г. Москва, ул. Лесная, д. 5");
  EXPECT_EQ(back.PODR.cod, 12);
  EXPECT_EQ(back.PODR.name, "Отдел \"Юг\"");
  ASSERT_EQ(back.FPL_v.size(), 1u);
  EXPECT_EQ(back.FPL_v[0].payments.size(), set.FPL_v[0].payments.size());
  ASSERT_EQ(back.DOG_v.size(), 2u);
  EXPECT_EQ(back.DOG_v[0].dog_v.size(), 2u);
  EXPECT_EQ(back.DOG_v[1].dog_v[0].org_name, "ООО \"Волжский завод\"");
  ASSERT_EQ(back.NORM_v.size(), 1u);
  EXPECT_EQ(back.NORM_v[0].INN, "007707083893");

  // What was read writes the same file again.
  back.expOBJ_all = back.expFPL = back.expDOG = back.expNORM = back.expTORG = 1;
  // Exporting reads the global and not back.PODR, so the department just read has to be put there
  // for the second writing.
  _PODRINFO = back.PODR;
  ASSERT_TRUE(back._export("again", true));
  // Equal bytes show that the import lost nothing the file carries, including fields that no check
  // above looks at.
  EXPECT_EQ(ReadBytes(dir.path() + "Xml_rep/again.xml"), written);
  dogovor_type_v = savedTypes;
}

// Enterprises of many sizes, more than the threads that read them, and in a number that
// no thread count divides: each item is the one a reading of its element alone gives, in
// the file's order, with its codes completed and its file named.
TEST_F(OwnExchangeFile, ManyEnterprisesReadAsEachAlone) {
  EnterpriseFile site;
  ASSERT_TRUE(site.ReadEnterpriseXml(FixturePath("model/enterprise_golden_0003.xml").c_str(), false));
  _VORUN_XML_EXPORT set;
  set.expOBJ_all = 1;
  for (int i = 0; i < 29; ++i) {
    _ZERA_ITEM& item = set.zERA_v.emplace_back();
    // Every third item is a small site without periods and the others are copies of the fixture,
    // so the elements differ widely in size.
    item.OBJ = i % 3 == 0 ? Site(i + 1, {}).OBJ : site.OBJ;
    // Gives each item its own twelve-digit key, from 000007701000 to 000007701028.
    item.OBJ.INN.Format("%012d", 7701000 + i);
    item.OBJ.___I = i + 1;
    // Keeps none, a third, two thirds or all of the periods. Multiplying before dividing matters:
    // with 3 periods and i % 4 = 2 it gives 3 * 2 / 3 = 2, whereas 2 / 3 first would give 0.
    item.OBJ.OTP_v.resize(item.OBJ.OTP_v.size() * (i % 4) / 3);
  }
  ASSERT_TRUE(set._export("many", true));
  const std::string path = dir.path() + "Xml_rep/many.xml";

  _VORUN_XML_EXPORT back;
  ASSERT_EQ(back._import(path.c_str(), 1, 1, 1, 1, true), ImportResult::Taken);
  // These nodes belong to read_, so Root must not be called again until the loop is done.
  const pugi::xml_node block = Root("many.xml").child("BLOC_OBJ");
  ASSERT_EQ(back.zERA_v.size(), 29u);
  size_t i = 0;
  for (pugi::xml_node element : block.children("OBJ")) {
    SCOPED_TRACE(i);
    EnterpriseData alone;
    ASSERT_TRUE(alone.read_OBJ(element, false));
    // The import completes the codes after reading, so the single reading has to do the same
    // before S is compared.
    alone.set_S_from_M();
    pugi::xml_document expected, got;
    pugi::xml_node expectedRoot = expected.append_child("R"), gotRoot = got.append_child("R");
    // Both sides are written with the same arguments and compared as text, which covers everything
    // write_OBJ puts out without listing fields. S and the path are compared on their own
    // afterwards.
    alone.write_OBJ(&expectedRoot, 0, 0, 0, 0, true, CTime());
    back.zERA_v[i].OBJ.write_OBJ(&gotRoot, 0, 0, 0, 0, true, CTime());
    std::ostringstream expectedText, gotText;
    expected.save(expectedText);
    got.save(gotText);
    EXPECT_EQ(gotText.str(), expectedText.str());
    EXPECT_EQ(back.zERA_v[i].OBJ.S, alone.S);
    EXPECT_EQ(back.zERA_v[i].path, (dir.path() + back.zERA_v[i].EnterpriseFileName().str()).c_str());
    ++i;
  }
}
