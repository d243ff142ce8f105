// The document list of a payer and its records: the file read and written attribute by
// attribute, the numbering, the own file's name and its retiring, the settlement block.

#include <filesystem>

#include <gtest/gtest.h>

#include "documents/settlement/doc_types.h"
#include "documents/settlement/document_list.h"
#include "settlement/settlement_fixture.h"
#include "test_support.h"

namespace {

class DocumentListTest : public SettlementTest {
 protected:
  DocumentListTest() { std::filesystem::create_directories(program_.file("base/Ext/" + std::string(kPayerKey))); }

  std::string ListPath() const {
    return program_.file("base/Ext/" + std::string(kPayerKey) + "/" + kPayerKey + "_doc.xml");
  }
  // Every error file's text, one after another.
  std::string ErrorFiles() const {
    std::string all;
    for (const auto& entry : std::filesystem::directory_iterator(program_.file("log")))
      all += ReadBytes(entry.path().string());
    return all;
  }
  DocumentList Loaded() {
    DocumentList list;
    list.key = kPayerKey;
    EXPECT_TRUE(list.LoadDocList(""));
    return list;
  }
};

// A list with every attribute, a claim and both kinds of OPL comes back byte for byte.
const char kFullList[] =
    "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n"
    "<DOC_LIST INN=\"005200000001\">\n"
    "<DOC I=\"3\" T=\"21\" G=\"21\" T_I=\"5\" T_Y=\"2020\" P=\"2\" ET=\"100\" EI=\"45б\" D=\"05.03.2019\" "
    "DPS=\"01.01.2019\" DPE=\"31.12.2019\" ST_REF=\"7.75\" F=\"act.doc\" U=\"1\" O=\"Иванова\" C=\"7\" Y=\"2019\" "
    "K=\"3\" S=\"01.04.2019\" N=\"ООО Ромашка\" A=\"г. Город\" R=\"прочее\" S_AY=\"2018\" S_AK=\"1\" E_AY=\"2019\" "
    "E_AK=\"4\" UPP=\"1\" MSP=\"1\" AFD=\"1\" LEV=\"3\" SOKR=\"1\" DET_OB=\"1\" HS=\"1\" SSD=\"10.5\" SSK=\"-3.5\" "
    "OKATO=\"22401\" M=\"22701000;22702000\" KPP=\"526001001\" OFL=\"Петров\" OFP=\"123-45\" YSS=\"2017\" KSS=\"2\" "
    "YBP=\"2011\" KBP=\"4\" PTS=\"1\" UZS=\"1\" N1=\"п1\" N2=\"п2\" N3=\"п3\" N4=\"п4\" N5=\"п5\" N6=\"п6\" N7=\"п7\" "
    "N8=\"п8\" N9=\"п9\" N10=\"Начальник\" N11=\"Сидоров\" uN1=\"1\" uN2=\"1\" uN3=\"1\" uN4=\"1\" uN5=\"1\" "
    "uN6=\"1\" uN7=\"1\">\n"
    "<E I=\"2\" N=\"Основание\" />\n"
    "<OPL M=\"22701000000\" SI=\"1.5\" SZ=\"30.5\" SP=\"100\" />\n"
    "</DOC>\n"
    "</DOC_LIST>\n";

TEST_F(DocumentListTest, FullListRoundTripsByteForByte) {
  WriteBytes(ListPath(), kFullList);
  DocumentList list = Loaded();
  ASSERT_EQ(list.records.size(), 1u);
  const EnterprisePaymentData& r = list.records[0];
  EXPECT_EQ(r.key, kPayerKey);
  EXPECT_EQ(r.D, CTime(2019, 3, 5, 0, 0, 0));
  EXPECT_EQ(r.SSK, -3.5);
  EXPECT_EQ(r.claims.size(), 1u);
  EXPECT_EQ(r.tables[0].amount3, 100);
  ASSERT_TRUE(list.SaveDocList());
  EXPECT_EQ(ReadBytes(ListPath()), kFullList);
}

TEST_F(DocumentListTest, WritesOnlyWhatItsRulesAllow) {
  DocumentList list;
  list.key = kPayerKey;
  EnterprisePaymentData r;
  r.I = 1;
  r.T_Y = 2020;  // without a task type: neither is written
  r.LEV = 0;
  r.ST_REF = 0;
  r.SSK = -3.5;
  list.records.push_back(r);
  ASSERT_TRUE(list.SaveDocList());
  EXPECT_EQ(ReadBytes(ListPath()),
            "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<DOC_LIST INN=\"005200000001\">\n"
            "<DOC I=\"1\" T=\"0\" G=\"0\" O=\"\" C=\"0\" SSK=\"-3.5\" />\n</DOC_LIST>\n");
  const DocumentList back = Loaded();
  EXPECT_EQ(back.records[0].LEV, 2);
}

TEST_F(DocumentListTest, DatesOfAnotherFormReadAsNone) {
  WriteBytes(ListPath(),
             "<DOC_LIST INN=\"005200000001\"><DOC I=\"1\" D=\"5.3.2019\" S=\"01.01.1970\" DPS=\"05.03.2019\" />"
             "</DOC_LIST>");
  const DocumentList list = Loaded();
  EXPECT_EQ(list.records[0].D.GetTime(), 0);
  EXPECT_EQ(list.records[0].S.GetTime(), 0);
  EXPECT_EQ(list.records[0].DPS, CTime(2019, 3, 5, 0, 0, 0));
}

TEST_F(DocumentListTest, AmountsByOkatoTakeTheirOktmo) {
  WriteBytes(ListPath(),
             "<DOC_LIST INN=\"005200000001\"><DOC I=\"1\"><OPL O=\"22401000000\" SP=\"5\" /><OPL O=\"99999\" />"
             "<OPL SP=\"1\" /></DOC></DOC_LIST>");
  const DocumentList list = Loaded();
  const auto& tables = list.records[0].tables;
  ASSERT_EQ(tables.size(), 3u);
  EXPECT_EQ(tables[0].oktmo, "22701000000");
  EXPECT_EQ(tables[1].oktmo, "");
  EXPECT_EQ(tables[2].oktmo, "");
  const std::string errors = ErrorFiles();
  EXPECT_NE(errors.find("plat INN=005200000001 OKATO=99999"), std::string::npos);
  EXPECT_EQ(errors.find("OKATO=22401000000"), std::string::npos);
}

TEST_F(DocumentListTest, KeepsTheCallersKey) {
  WriteBytes(ListPath(), "<DOC_LIST INN=\"007700000002\"><DOC I=\"4\" /></DOC_LIST>");
  const DocumentList list = Loaded();
  EXPECT_EQ(list.key, kPayerKey);
  EXPECT_EQ(list.records[0].key, kPayerKey);
  EXPECT_NE(ErrorFiles().find("007700000002"), std::string::npos);
}

TEST_F(DocumentListTest, UnsafeKeyNamesNoFile) {
  DocumentList list;
  list.key = "../005200000001";
  EXPECT_EQ(list.DocListFileName(), "");
  EXPECT_FALSE(list.LoadDocList(""));
  EXPECT_FALSE(list.SaveDocList());
  EXPECT_EQ(messages_.texts, std::vector<std::string>{"Файл не задан!"});
}

TEST_F(DocumentListTest, FailedSaveKeepsTheList) {
  WriteBytes(ListPath(), kFullList);
  DocumentList list = Loaded();
  list.records.push_back(list.records[0]);
  {
    FileSizeLimit full(100);
    EXPECT_FALSE(list.SaveDocList());
  }
  EXPECT_EQ(ReadBytes(ListPath()), kFullList);
}

TEST_F(DocumentListTest, NumbersAndAddsTaskDocuments) {
  DocumentList list;
  list.key = kPayerKey;
  EXPECT_EQ(list.NextDocId(), 1);
  for (int32_t id : {4, 11, 2}) {
    EnterprisePaymentData r;
    r.I = id;
    list.records.push_back(r);
  }
  EXPECT_EQ(list.NextDocId(), 12);
  list.records.clear();

  EnterprisePaymentData task;
  task.T_I = 5;
  task.T_Y = 2020;
  EXPECT_TRUE(list.AddDocument(task));
  const std::string saved = ReadBytes(ListPath());
  EXPECT_FALSE(list.AddDocument(task));  // the same task's document exists
  task.T_I = 0;
  EXPECT_FALSE(list.AddDocument(task));
  EXPECT_EQ(list.records.size(), 1u);
  EXPECT_EQ(ReadBytes(ListPath()), saved);
  task.T_I = 5;
  task.T_Y = 2021;
  EXPECT_TRUE(list.AddDocument(task));
  EXPECT_EQ(list.records[1].I, 2);
  EXPECT_EQ(Loaded().records.size(), 2u);
}

TEST_F(DocumentListTest, DatesThatDoNotReadAreWrittenBackAsStored) {
  const char list[] =
      "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<DOC_LIST INN=\"005200000001\">\n"
      "<DOC I=\"1\" T=\"4\" G=\"4\" D=\"31.12.2040\" DPS=\"10.01.20..\" DPE=\"05.03.2019\" O=\"\" C=\"0\" "
      "S=\"01.02.2041\" LEV=\"2\" />\n</DOC_LIST>\n";
  WriteBytes(ListPath(), list);
  DocumentList loaded = Loaded();
  EXPECT_FALSE(IsDateSet(loaded.records[0].D));
  ASSERT_TRUE(loaded.SaveDocList());
  EXPECT_EQ(ReadBytes(ListPath()), list);
}

// Two programs that loaded the same list change it in turn: each change goes to the
// list as the file holds it then, so neither drops what the other added.
TEST_F(DocumentListTest, ChangesOfTwoLoadedCopiesAreMerged) {
  WriteBytes(ListPath(), kFullList);
  DocumentList first = Loaded(), second = Loaded();
  auto append = [](DocumentList& stored) {
    EnterprisePaymentData doc;
    doc.I = stored.IssueDocId();
    stored.records.push_back(doc);
    return true;
  };
  ASSERT_TRUE(first.ChangeStoredList(append));
  ASSERT_TRUE(second.ChangeStoredList(append));
  EnterprisePaymentData task;
  task.T_I = 5;
  task.T_Y = 2024;
  EXPECT_TRUE(first.AddDocument(task));
  EXPECT_FALSE(second.AddDocument(task)) << "the other program's document of the task is found in the file";
  std::vector<int32_t> ids;
  for (const EnterprisePaymentData& r : Loaded().records) ids.push_back(r.I);
  EXPECT_EQ(ids, (std::vector<int32_t>{3, 4, 5, 6}));
  EXPECT_EQ(second.records.size(), 3u) << "the copy holds the stored records after its change";
  EXPECT_TRUE(messages_.texts.empty());
}

// One program deletes the payer's last document and adds another while a second still
// shows the deleted one: the new document never takes the freed id, the list keeps the
// highest id given in an attribute that an older reader passes over, and the second
// program finds the document it shows gone instead of another one.
TEST_F(DocumentListTest, AnIdIsNeverGivenTwice) {
  WriteBytes(ListPath(), "<DOC_LIST INN=\"005200000001\"><DOC I=\"2\" T=\"20\" />"
                         "<DOC I=\"3\" T=\"21\" T_I=\"5\" T_Y=\"2020\" /></DOC_LIST>");
  DocumentList shown = Loaded(), other = Loaded();
  auto removeLast = [](std::vector<EnterprisePaymentData>& records) {
    records.pop_back();
    return true;
  };
  auto addOne = [](DocumentList& stored) {
    EnterprisePaymentData doc;
    doc.T = 21;
    doc.T_I = 5;
    doc.T_Y = 2020;
    doc.I = stored.IssueDocId();
    stored.records.push_back(doc);
    return true;
  };
  ASSERT_TRUE(other.ChangeDocList(removeLast));
  EXPECT_EQ(Loaded().issued, 3);
  EXPECT_NE(ReadBytes(ListPath()).find("<DOC_LIST INN=\"005200000001\" LAST_I=\"3\""), std::string::npos);
  ASSERT_TRUE(other.ChangeStoredList(addOne));
  ASSERT_TRUE(other.ChangeStoredList(addOne));
  std::vector<int32_t> ids;
  for (const EnterprisePaymentData& r : Loaded().records) ids.push_back(r.I);
  EXPECT_EQ(ids, (std::vector<int32_t>{2, 4, 5}));
  EXPECT_EQ(ReadBytes(ListPath()).find("LAST_I"), std::string::npos) << "not needed while the highest is listed";

  bool found = true;
  ASSERT_FALSE(shown.ChangeDocList([&](std::vector<EnterprisePaymentData>& records) {
    found = FindShownDocument(records, shown.records, shown.records[1]) != nullptr;
    return found;
  }));
  EXPECT_FALSE(found);
  // A list of the older layout that gave id 3 again to a document of another type.
  WriteBytes(ListPath(), "<DOC_LIST INN=\"005200000001\"><DOC I=\"3\" T=\"4\" /></DOC_LIST>");
  std::vector<EnterprisePaymentData> reused = Loaded().records;
  EXPECT_EQ(FindShownDocument(reused, shown.records, shown.records[1]), nullptr);
  EXPECT_EQ(FindShownDocument(reused, reused, reused[0]), &reused[0]);
  // Two documents of one id in a list of that layout: the one a window showed is found by
  // all its stored fields, never by its place, so that a change of the one another
  // workstation deleted never reaches the other.
  WriteBytes(ListPath(), "<DOC_LIST INN=\"005200000001\"><DOC I=\"3\" T=\"4\" EI=\"a\" />"
                         "<DOC I=\"3\" T=\"4\" EI=\"b\" /></DOC_LIST>");
  const std::vector<EnterprisePaymentData> twice = Loaded().records;
  std::vector<EnterprisePaymentData> left{twice[1]};
  EXPECT_EQ(FindShownDocument(left, twice, twice[0]), nullptr);
  EXPECT_EQ(FindShownDocument(left, twice, twice[1]), &left[0]);
  EXPECT_TRUE(messages_.texts.empty());
}

// Only the fields a window changed reach the stored document: a value taken back to
// what the file leaves out, a value set, the claims as one field; what the other
// workstation changed in the rest (the stage, the amounts, a paragraph) stays.
TEST_F(DocumentListTest, OnlyTheChangedFieldsAreApplied) {
  WriteBytes(ListPath(), kFullList);
  const EnterprisePaymentData shown = Loaded().records.at(0);
  EnterprisePaymentData changed = shown, stored = shown;
  changed.U = 0;
  changed.F.Empty();
  changed.ST_REF = 8.25;
  changed.claims.push_back(ClaimEntry{"Второе", 0, 0, 3});
  stored.ET = 200;
  stored.N3 = "другой";
  stored.tables.at(0).amount1 = 2.5;
  stored.claims.at(0).N = "Изменено";
  ApplyChangedFields(stored, shown, changed);
  EXPECT_EQ(stored.U, 0);
  EXPECT_EQ(stored.F, "");
  EXPECT_EQ(stored.ST_REF, 8.25);
  ASSERT_EQ(stored.claims.size(), 2u);
  EXPECT_EQ(stored.claims[0].N, "Основание") << "the claims the window changed are taken whole";
  EXPECT_EQ(stored.ET, 200);
  EXPECT_EQ(stored.N3, "другой");
  EXPECT_EQ(stored.tables.at(0).amount1, 2.5);
  EXPECT_EQ(stored.key, kPayerKey);
  ApplyChangedFields(stored, shown, shown);
  EXPECT_EQ(stored.ET, 200) << "an unchanged window changes nothing";
  EXPECT_EQ(stored.ST_REF, 8.25);
}

TEST_F(DocumentListTest, AFailedChangeLeavesMemoryAndFileAndSaysSo) {
  WriteBytes(ListPath(), kFullList);
  DocumentList list = Loaded();
  auto append = [](std::vector<EnterprisePaymentData>& records) {
    records.emplace_back();
    return true;
  };
  {
    FileSizeLimit full(100);
    EXPECT_FALSE(list.ChangeDocList(append));
  }
  EXPECT_EQ(list.records.size(), 1u);
  EXPECT_EQ(ReadBytes(ListPath()), kFullList);
  EXPECT_EQ(messages_.texts, std::vector<std::string>{"Список документов не записан:\n" + ShownPath(list.DocListFileName()).str()});
  // A list that does not read is never written over; a batch takes the reason instead.
  WriteBytes(ListPath(), "<DOC_LIST");
  CString failure;
  EXPECT_FALSE(list.AddDocument([] {
    EnterprisePaymentData task;
    task.T_I = task.T_Y = 7;
    return task;
  }(), &failure));
  EXPECT_EQ(failure, "Список документов не прочитан:\n" + ShownPath(list.DocListFileName()));
  EXPECT_EQ(ReadBytes(ListPath()), "<DOC_LIST");
  EXPECT_EQ(messages_.texts.size(), 1u);
}

// The program loaded the list keeping id 5 of a deleted document; a program of the
// previous version then saved the list whole without it: a new document takes 6.
TEST_F(DocumentListTest, AnIdAnOlderProgramsSaveLeftOutIsNotGivenAgain) {
  WriteBytes(ListPath(), "<DOC_LIST INN=\"005200000001\" LAST_I=\"5\"><DOC I=\"2\" T=\"20\" /></DOC_LIST>");
  DocumentList list = Loaded();
  WriteBytes(ListPath(), "<DOC_LIST INN=\"005200000001\"><DOC I=\"2\" T=\"20\" /></DOC_LIST>");
  EnterprisePaymentData task;
  task.T_I = 5;
  task.T_Y = 2024;
  ASSERT_TRUE(list.AddDocument(task));
  EXPECT_EQ(Loaded().records.at(1).I, 6);
}

TEST_F(DocumentListTest, NoIdPastTheLargest) {
  WriteBytes(ListPath(), "<DOC_LIST INN=\"005200000001\"><DOC I=\"2147483647\" /></DOC_LIST>");
  DocumentList list = Loaded();
  EXPECT_EQ(list.NextDocId(), 0);
  EnterprisePaymentData task;
  task.T_I = 5;
  task.T_Y = 2024;
  CString failure;
  EXPECT_FALSE(list.AddDocument(task, &failure));
  EXPECT_EQ(failure, kNoFreeDocId);
  EXPECT_EQ(Loaded().records.size(), 1u);
}

TEST_F(DocumentListTest, OwnFileNamesAndRetiring) {
  EnterprisePaymentData r;
  r.key = kPayerKey;
  r.I = 7;
  r.D = CTime(2020, 11, 12, 0, 0, 0);
  r.T = 50;
  r.P = 2;
  EXPECT_EQ(r.DocBaseName(), std::string(kPayerKey) + "_7_121120_50_2");
  EXPECT_EQ(r.DocFileName(), std::string(kPayerKey) + "_7_121120_50_2.doc");
  for (const char* unsafe : {"../act.doc", "a/act.doc", "c:act.doc", "act.exe", "act"}) {
    r.F = unsafe;
    EXPECT_EQ(r.DocFileName(), std::string(kPayerKey) + "_7_121120_50_2.doc") << unsafe;
  }
  r.F = "claim.ODT";
  EXPECT_EQ(r.DocFileName(), "claim.ODT");

  // The box cleared: the own file goes aside in the change of the list, only as known.
  const std::string folder = program_.file("base/Ext/" + std::string(kPayerKey) + "/");
  r.F = "claim.doc";
  r.U = 1;
  DocumentList list;
  list.key = kPayerKey;
  list.knows_own_files = true;
  list.records = {r};
  ASSERT_TRUE(list.SaveDocList());
  ASSERT_TRUE(list.LoadDocList(""));
  EnterprisePaymentData cleared = list.records[0];
  cleared.U = 0;
  cleared.F.Empty();
  WriteBytes(folder + "claim.doc", "old");
  bool gone = false;
  FileStamp found;
  const CTime now(2022, 6, 15, 10, 30, 0);
  EXPECT_FALSE(list.ChangeOwnFile(list.records[0], cleared, true, nullptr, gone, found, now))
      << "a file this window does not know stays";
  EXPECT_EQ(messages_.texts.back(), ChangedElsewhereText("Файл документа", (folder + "claim.doc").c_str()).str());
  EXPECT_EQ(Loaded().records[0].F, "claim.doc");
  list.records[0].own_file = found;
  // The names of the next seconds are taken (as by another workstation's files set aside
  // then): the file takes a later second's name and replaces none.
  const int32_t seconds = now.GetTime();
  for (int32_t t = seconds; t < seconds + 5; ++t)
    std::filesystem::create_directories(folder + "claim.doc_" + std::to_string(t) + "/x");
  EXPECT_TRUE(list.ChangeOwnFile(list.records[0], cleared, true, nullptr, gone, found, now));
  EXPECT_EQ(Loaded().records[0].F, "");
  EXPECT_FALSE(std::filesystem::exists(folder + "claim.doc"));
  EXPECT_EQ(ReadBytes(folder + "claim.doc_" + std::to_string(seconds + 5)), "old");
  for (int32_t t = seconds; t < seconds + 5; ++t)
    EXPECT_TRUE(std::filesystem::exists(folder + "claim.doc_" + std::to_string(t) + "/x"));
}

// A document's own file is read only as a file of its folder: a link named so is none, and
// nothing outside is read for it.
TEST_F(DocumentListTest, AnOwnFileThatIsALinkIsNone) {
  EnterprisePaymentData r;
  r.key = kPayerKey;
  r.F = "claim.doc";
  const std::string folder = program_.file("base/Ext/" + std::string(kPayerKey) + "/");
  WriteBytes(program_.file("outside.doc"), "outside");
  std::filesystem::create_directories(folder);
  std::filesystem::create_symlink(program_.file("outside.doc"), folder + "claim.doc");
  EXPECT_TRUE(r.OwnFileNow().path.IsEmpty());
  std::filesystem::remove(folder + "claim.doc");
  WriteBytes(folder + "claim.doc", "own");
  EXPECT_EQ(r.OwnFileNow().size, 3u);
}

TEST_F(DocumentListTest, TypesAndTheirKinds) {
  WriteBytes(program_.file("base/sprav/doctype.xml"),
             "<SPRAV><DOCT><TAB T=\"21\" G=\"3\" N=\"Акт\" F=\"rpn_t21.dot\"><E i=\"1\" ni=\"x\" /></TAB>"
             "<TAB T=\"4\" G=\"9\" F=\"..\\x.dot\" /></DOCT></SPRAV>");
  doc_type_v.clear();
  EXPECT_EQ(FindDocType(4), 1);
  EXPECT_EQ(FindDocType(50), -1);
  EXPECT_EQ(doc_type_v[0].items.size(), 1u);
  EXPECT_EQ(DocTemplatePath(doc_type_v[0]), _template_patch + "rpn_t21.dot");
  EXPECT_EQ(DocTemplatePath(doc_type_v[1]), "");
  EnterprisePaymentData r;
  r.T = 21;
  r.SetDocTypeKind();
  EXPECT_EQ(r.G, 3);
  r.T = 50;
  r.SetDocTypeKind();
  EXPECT_EQ(r.G, -1);
  doc_type_v.clear();
}

TEST_F(DocumentListTest, ClearedRecordAndItsCopies) {
  EnterprisePaymentData first;
  const KbkSummary& block = first.settlement;
  EXPECT_EQ(block.rep_first_year, 3000);
  EXPECT_EQ(block.rep_first_quarter, 100);
  EXPECT_EQ(block.pay_first_year, 3000);
  EXPECT_EQ(block.pay_first_quarter, 100);
  EXPECT_EQ(block.rep_last_year + block.rep_last_quarter + block.pay_last_year + block.pay_last_quarter, 0);
  EXPECT_EQ(block.hist_first_year + block.hist_first_quarter + block.hist_last_year + block.hist_last_quarter, 0);

  first.T = 21;
  first.word.get();  // a print in progress
  first.settlement.hist_tables[1].groups[2].nodes.emplace_back();
  first.settlement.org.N = "ООО Ромашка";
  first.settlement.org_name = "Ромашка";
  EnterprisePaymentData copy = first;
  EXPECT_FALSE(copy.word.held());  // a copy starts without the connection
  EXPECT_TRUE(first.word.held());
  copy.Clear();
  EXPECT_EQ(copy.T, 0);
  EXPECT_TRUE(copy.settlement.hist_tables[1].groups[2].nodes.empty());
  EXPECT_EQ(first.settlement.hist_tables[1].groups[2].nodes.size(), 1u);
  EXPECT_EQ(first.settlement.org.N, "ООО Ромашка");
  EXPECT_EQ(first.settlement.org_name, "Ромашка");

  C_AS2_History& table = first.settlement.hist_tables[1];
  table.groups[2].kbk = "x";
  table.init();
  const char* codes[] = {"04811201000010000120", "04811201010016000120", "04811201020016000120",
                         "04811201030016000120", "04811201041016000120", "04811201050016000120",
                         "04811201070016000120", "04811201042016000120"};
  const uint16_t kinds[] = {100, 1, 2, 3, 4, 5, 6, 7};
  for (int g = 0; g < C_AS2_History::kGroupCount; ++g) {
    EXPECT_EQ(table.groups[g].kbk, codes[g]);
    EXPECT_EQ(table.groups[g].kind, kinds[g]);
    EXPECT_TRUE(table.groups[g].nodes.empty());
  }
  EXPECT_EQ(table.groups[7].short_name, "ТКО");
}

}  // namespace
