// The demand documents of a task type: their numbering and entry for the payers with a
// task of the type (230), and their letters written into the report folder (231), with
// the stage moved only once a letter exists.

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

#include "common/global_state.h"
#include "documents/settlement/demand_batch.h"
#include "documents/settlement/document_list.h"
#include "documents/settlement_writers_test.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "platform/sys/file_system.h"
#include "reports/sheet_header.h"

namespace {

namespace fs = std::filesystem;

class DemandBatch : public WriterTest {
 protected:
  DemandBatch() {
    RegisterDemandBatchReports();
    SetReportDay(CTime(2027, 3, 5, 10, 20, 30));
    g_Payers.clear();
  }
  ~DemandBatch() override {
    g_Payers.clear();
    SetReportDay(CTime());
  }

  static C_org& AddPayer(const char* key, int tasks, const char* address = "г. Город", const char* actual = "") {
    C_org payer;
    payer.INN = key;
    payer.N = "ООО Ромашка";
    payer.A = address;
    payer._A = actual;
    for (int i = 0; i < tasks; ++i) {
      TaskRecord task;
      task.IT = 12;
      task.YT = 2023;
      payer.tasks.push_back(task);
    }
    g_Payers.push_back(payer);
    return g_Payers.back();
  }
  static DocumentList Docs(const char* key) {
    DocumentList list;
    list.key = key;
    list.LoadDocList("");
    return list;
  }
  static EnterprisePaymentData TypeDocument(const char* number, int32_t stage, int32_t type = 12) {
    EnterprisePaymentData doc = Document(2019, 1, 2019, 1);
    doc.T = doc.G = 4;
    doc.T_I = type;
    doc.T_Y = 2023;
    doc.EI = number;
    doc.ET = stage;
    return doc;
  }
  static void SaveDocs(const char* key, std::vector<EnterprisePaymentData> docs) {
    DocumentList list;
    list.key = key;
    list.records = std::move(docs);
    ASSERT_TRUE(list.SaveDocList());
  }
  static _REP_FILTER Request(int16_t number, int32_t startOrStage) {
    _REP_FILTER request;
    request.SetDefaultFlags();
    request.req_no = number;
    request.title = "Требования 2023";
    request.t_id = 12;
    request.t_year = 2023;
    request.subst_code = startOrStage;
    return request;
  }
  std::string Run(const _REP_FILTER& request) {
    messages_.texts.clear();
    CReportBuilder b;
    b.Fill_Rep_Data(request);
    b.Make_Rep();
    return messages_.texts.empty() ? std::string() : messages_.texts.back();
  }
  static std::string LetterFolder() { return (_base_patch + "Xml_Rep/Т_202312_050327").str(); }
  static std::vector<std::string> Letters() {
    std::vector<std::string> names;
    if (!fs::is_directory(NativePath(LetterFolder().c_str()))) return names;
    for (const auto& entry : fs::directory_iterator(NativePath(LetterFolder().c_str())))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(DemandBatch, NumberingStartsAtTheTypedNumberOrAfterTheHighestOfTheType) {
  struct Case {
    const char* highest;
    std::vector<std::string> numbers;
  };
  const Case cases[] = {{"9", {"20", "21"}}, {"35б", {"36", "37"}}, {"20", {"21", "22"}}};
  for (const Case& c : cases) {
    DeleteFolderTree(_ex_data_patch);
    g_Payers.clear();
    AddPayer("005200000001", 1);
    // A document of another type and a higher number counts for nothing.
    SaveDocs("005200000001", {TypeDocument(c.highest, 0), TypeDocument("900", 0, 13)});
    AddPayer("005200000002", 1);
    AddPayer("005200000003", 1);
    AddPayer("005200000004", 0);
    EXPECT_EQ(Run(Request(230, 20)), "Обработано предприятий: 3\n - добавлено документов: 2");
    std::vector<std::string> numbers;
    for (const char* key : {"005200000002", "005200000003"}) numbers.push_back(Docs(key).records.at(0).EI.str());
    EXPECT_EQ(numbers, c.numbers) << c.highest;
    EXPECT_TRUE(Docs("005200000004").records.empty());
  }
}

// Two workstations whose start-up lists show the task with different payers: the
// second issues past the first's numbers, which its lists never showed; a counter file
// that does not read stops the report with a message.
TEST_F(DemandBatch, NumbersOfTwoWorkstationsWithDifferentListsAreNeverTheSame) {
  AddPayer("005200000001", 1);
  AddPayer("005200000002", 1);
  std::vector<C_org> first = g_Payers;
  g_Payers.clear();
  AddPayer("005200000003", 1);
  AddPayer("005200000004", 1);
  std::vector<C_org> second = g_Payers;
  g_Payers = first;
  EXPECT_EQ(Run(Request(230, 0)), "Обработано предприятий: 2\n - добавлено документов: 2");
  g_Payers = second;
  EXPECT_EQ(Run(Request(230, 0)), "Обработано предприятий: 2\n - добавлено документов: 2");
  std::vector<std::string> numbers;
  for (const char* key : {"005200000001", "005200000002", "005200000003", "005200000004"})
    numbers.push_back(Docs(key).records.at(0).EI.str());
  EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3", "4"}));

  const std::string counter = (_ex_data_patch + "demand_numbers.txt").str();
  EXPECT_EQ(ReadBytes(NativePath(counter.c_str())), "12;2023;4\r\n");
  WriteBytes(NativePath(counter.c_str()), "12;2023;x\r\n");
  g_Payers.clear();
  AddPayer("005200000005", 1);
  EXPECT_EQ(Run(Request(230, 0)), "Обработано предприятий: 0\n - добавлено документов: 0\n"
                                  " - нумерация требований занята или не прочитана, документы не добавлены");
  EXPECT_EQ(messages_.texts.front(), "Файл не прочитан: " + ShownPath(counter.c_str()).str());
  EXPECT_TRUE(Docs("005200000005").records.empty());
}

// A number of the task that reached a payer's list without the counter file (typed by
// hand, or given by the version before it), where the start-up list shows that payer
// without the task or not at all: no number is issued again.
TEST_F(DemandBatch, ANumberOnlyAListHoldsIsNotIssuedAgain) {
  SaveDocs("005200000001", {TypeDocument("7", 0)});
  SaveDocs("005200000002", {TypeDocument("9", 0)});
  AddPayer("005200000001", 0);
  AddPayer("005200000003", 1);
  EXPECT_EQ(Run(Request(230, 0)), "Обработано предприятий: 1\n - добавлено документов: 1");
  EXPECT_EQ(Docs("005200000003").records.at(0).EI, "10");
}

// A counter line of a number beyond 32 bits or a year beyond 16 bits does not read: no
// number is issued below the one the file holds. At the top of the range, in the counter
// or in a list, no number is issued at all.
TEST_F(DemandBatch, NoNumberCutToItsLowBitsNorPastTheLargest) {
  const std::string counter = NativePath((_ex_data_patch + "demand_numbers.txt").GetString());
  AddPayer("005200000003", 1);
  for (const char* line : {"12;2023;4294967297\r\n", "12;67559;40\r\n"}) {
    WriteBytes(counter, line);
    EXPECT_EQ(Run(Request(230, 0)), "Обработано предприятий: 0\n - добавлено документов: 0\n"
                                    " - нумерация требований занята или не прочитана, документы не добавлены")
        << line;
  }
  const std::string refused = "Обработано предприятий: 1\n - добавлено документов: 0\n - не добавлено документов: 1\n"
                              "   005200000003: нет свободного номера требования";
  WriteBytes(counter, "12;2023;2147483647\r\n");
  EXPECT_EQ(Run(Request(230, 0)), refused);
  DeleteFileAt(counter.c_str());
  SaveDocs("005200000001", {TypeDocument("4294967297", 0)});
  EXPECT_EQ(Run(Request(230, 0)), refused);
  EXPECT_TRUE(Docs("005200000003").records.empty());
}

TEST_F(DemandBatch, OneDocumentForAPayerWithTwoTasksOfTheTypeAndNoneTheSecondTime) {
  AddPayer("005200000001", 2, "ул. Юридическая, 1", "ул. 5");
  _REP_FILTER request = Request(230, 0);
  request.sel_id = 17;
  request.name = "Иванова";
  request.post_from = Midnight(2027, 3, 1);
  request.year2 = 2026;
  request.kv2 = 4;
  EXPECT_EQ(Run(request), "Обработано предприятий: 2\n - добавлено документов: 1");
  const DocumentList list = Docs("005200000001");
  ASSERT_EQ(list.records.size(), 1u);
  const EnterprisePaymentData& doc = list.records[0];
  EXPECT_EQ(doc.EI, "1");
  EXPECT_EQ(doc.A, "ул. Юридическая, 1") << "an actual address of five characters is not taken";
  EXPECT_EQ(doc.N, "ООО Ромашка");
  EXPECT_EQ(doc.O, "Иванова");
  EXPECT_EQ(doc.C, 17);
  EXPECT_EQ(doc.D, Midnight(2027, 3, 1));
  const int32_t fields[] = {doc.I, doc.T, doc.G, doc.T_I, doc.T_Y, doc.ET, doc.S_AY, doc.S_AK, doc.E_AY, doc.E_AK,
                            doc.UPP, doc.YSS, doc.KSS, doc.YBP, doc.KBP};
  EXPECT_EQ(std::vector<int32_t>(std::begin(fields), std::end(fields)),
            (std::vector<int32_t>{1, 4, 4, 12, 2023, 0, 2026, 4, 2026, 4, 1, 2003, 4, 2011, 4}));
  EXPECT_EQ(Run(request), "Обработано предприятий: 2\n - добавлено документов: 0");
  EXPECT_EQ(Docs("005200000001").records.size(), 1u);
  // A list that cannot be saved takes no document.
  g_Payers.clear();
  AddPayer("005200000002", 1);
  ASSERT_TRUE(CreateFolderTree(DocFolderOfKey("005200000002") + "005200000002_doc.xml"));
  EXPECT_EQ(Run(request), "Обработано предприятий: 1\n - добавлено документов: 0\n - не добавлено документов: 1\n"
                          "   005200000002: Список документов не записан:\n" +
                              ShownPath(Docs("005200000002").DocListFileName()).str());
}

TEST_F(DemandBatch, WithoutATaskOfTheTypeNoLetters) {
  AddPayer("005200000001", 0);
  EXPECT_EQ(Run(Request(231, 0)), "Данные отсутствуют!");
  EXPECT_TRUE(Letters().empty());
}

// The letters through the word processor: the stage moves once, names never collide
// and a document number stays a part of its name.
TEST_F(DemandBatch, LettersMoveTheirDocumentsOnAndKeepEveryName) {
  SaveSite(1, "22701000000", {Period(2019, 1)});
  SavePayer({Payment(kMobile, 50, 2019, 1)});
  AddPayer(kPayerKey, 2);
  SaveDocs(kPayerKey, {TypeDocument("7", 0), TypeDocument("../x", 1), TypeDocument("8", 0, 13)});

  EXPECT_EQ(Run(Request(231, 0)), "Обработано предприятий: 2\n - создано документов: 1");
  EXPECT_EQ(Letters(), std::vector<std::string>{"5200000001_7_102030.doc"});
  EXPECT_EQ(Docs(kPayerKey).records.at(0).ET, 1);
  EXPECT_EQ(Docs(kPayerKey).records.at(2).ET, 0);
  EXPECT_EQ(Run(Request(231, 0)), "Обработано предприятий: 2\n - создано документов: 0");

  // Stage 1: both documents, once per task, all in the same second.
  EXPECT_EQ(Run(Request(231, 1)), "Обработано предприятий: 2\n - создано документов: 4");
  EXPECT_EQ(Letters(), (std::vector<std::string>{"5200000001_7_102030.doc", "5200000001_7_102030_2.doc",
                                                 "5200000001_7_102030_3.doc", "5200000001____x_102030.doc",
                                                 "5200000001____x_102030_2.doc"}));
  ShownForm letter(NativePath((LetterFolder() + "/5200000001_7_102030_2.doc").c_str()));
  EXPECT_EQ(letter.Cell(1, 0, 2, 3), Money(70));
  EXPECT_TRUE(g_shownForms.empty());
}

// Two runs of one task at once: the other workstation's run, a program of its own, comes
// to the demand at stage 0 while this one writes its letter (the letter's file is
// there); it judges the stage under the list's lock and writes its letter only while
// the demand still stands at stage 0. The demand gets one letter.
TEST_F(DemandBatch, TwoRunsAtOnceWriteOneLetterOfADemand) {
  SaveSite(1, "22701000000", {Period(2019, 1)});
  SavePayer({Payment(kMobile, 50, 2019, 1)});
  AddPayer(kPayerKey, 1);
  SaveDocs(kPayerKey, {TypeDocument("7", 0)});
  const pid_t other = fork();
  if (other == 0) {
    for (int i = 0; i < 60000 && Letters().empty(); ++i) usleep(1000);
    DocumentList list = Docs(kPayerKey);
    CString failure;
    list.ChangeDocList(
        [&](std::vector<EnterprisePaymentData>& records) {
          if (records.at(0).ET != 0) return false;
          WriteBytes(NativePath((LetterFolder() + "/other.doc").c_str()), "письмо другого рабочего места");
          records[0].ET = 1;
          return true;
        },
        &failure);
    _exit(0);
  }
  EXPECT_EQ(Run(Request(231, 0)), "Обработано предприятий: 1\n - создано документов: 1");
  int status = 0;
  ASSERT_EQ(waitpid(other, &status, 0), other);
  EXPECT_EQ(Letters(), std::vector<std::string>{"5200000001_7_102030.doc"});
  EXPECT_EQ(Docs(kPayerKey).records.at(0).ET, 1);
}

TEST_F(DemandBatch, AFailedLetterLeavesItsDocumentAtItsStageAndIsNamed) {
  SaveSite(1, "22701000000", {Period(2019, 1)});
  SavePayer({Payment(kMobile, 50, 2019, 1)});
  AddPayer(kPayerKey, 1);
  SaveDocs(kPayerKey, {TypeDocument("7", 0)});
  _template_patch = (program_.path() + "no_templates/").c_str();
  EXPECT_EQ(Run(Request(231, 0)),
            "Обработано предприятий: 1\n - создано документов: 0\n - не создано документов: 1\n   005200000001 № 7");
  EXPECT_EQ(messages_.texts.front(), "Файл шаблона отсутствует!");
  EXPECT_EQ(Docs(kPayerKey).records.at(0).ET, 0);
  EXPECT_TRUE(Letters().empty()) << "no empty file is left behind";
}

// A list that cannot be written (its name a link): report 230 names the payer and gives
// its number to the next one; report 231 counts no letter whose stage move was not
// saved and leaves no letter of it.
TEST_F(DemandBatch, AListThatIsNotWrittenCountsNothingAndIsNamed) {
  AddPayer("005200000003", 1);
  AddPayer("005200000004", 1);
  SaveDocs("005200000003", {});
  const std::string list = NativePath(Docs("005200000003").DocListFileName());
  fs::rename(list, list + ".real");
  fs::create_symlink(list + ".real", list);
  EXPECT_EQ(Run(Request(230, 20)),
            "Обработано предприятий: 2\n - добавлено документов: 1\n - не добавлено документов: 1\n"
            "   005200000003: Список документов не записан:\n" +
                ShownPath(Docs("005200000003").DocListFileName()).str());
  EXPECT_EQ(Docs("005200000004").records.at(0).EI, "20");

  g_Payers.clear();
  SaveSite(1, "22701000000", {Period(2019, 1)});
  SavePayer({Payment(kMobile, 50, 2019, 1)});
  AddPayer(kPayerKey, 1);
  SaveDocs(kPayerKey, {TypeDocument("7", 0)});
  const std::string payerList = NativePath(Docs(kPayerKey).DocListFileName());
  fs::rename(payerList, payerList + ".real");
  fs::create_symlink(payerList + ".real", payerList);
  EXPECT_EQ(Run(Request(231, 0)), "Обработано предприятий: 1\n - создано документов: 0\n - не создано документов: 1\n"
                                  "   005200000001 № 7: список документов не записан");
  EXPECT_EQ(Docs(kPayerKey).records.at(0).ET, 0);
  EXPECT_TRUE(Letters().empty());
}

}  // namespace
