// The enterprise register: the five-range split, the scan with its names, skipped files,
// count and cancel, the same register from five threads as from one, and its lookups.

#include <cstdio>

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "common/message_pump.h"
#include "model/enterprise_register.h"
#include "model/enterprise_titles.h"
#include "platform/sys/file_system.h"
#include "test_support.h"

namespace {

std::string DataFile(const std::string& inn, const std::string& name) {
  return "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<VORUN V=\"5.02.36\">\n<OBJ INN=\"" + inn + "\" N=\"" +
         name + "\" A=\"Адрес " + name + "\" S=\"52\">\n</OBJ>\n</VORUN>\n";
}

// A data folder of its own in a fresh program folder.
class RegisterFolder {
 public:
  RegisterFolder() {
    SetDefaultFolders(dir.path().c_str());
    CreateFolderTree(_base_patch);
    g_EnterpriseRegister.clear();
  }
  ~RegisterFolder() { g_EnterpriseRegister.clear(); }
  void Write(const std::string& fileName, const std::string& text) {
    WriteBytes(dir.path() + "base/Data/" + fileName, text);
  }
  TempDir dir;
};

// Stops the scan at the given pump, as the wait window's "Отмена" does.
class CancellingPump : public MessageRecorder {
 public:
  explicit CancellingPump(int at) : at_(at) {}
  void PumpMessages() override {
    if (++pumps == at_) g_bKeepRunning = 0;
  }

 private:
  int at_;
};

std::vector<std::string> Keys(const std::vector<EnterpriseData>& list) {
  std::vector<std::string> keys;
  for (const EnterpriseData& r : list) keys.push_back(std::string(r.INN.GetString()) + "/" + std::to_string(r.___I));
  return keys;
}

TEST(EnterpriseRegister, FiveRangesSplitTheNames) {
  struct Case {
    uint32_t n;
    std::array<uint32_t, 5> bounds;
  };
  for (const Case& c : {Case{0, {0, 0, 0, 0, 0}}, Case{3, {3, 0, 0, 0, 0}}, Case{5, {5, 0, 0, 0, 0}},
                        Case{6, {1, 2, 3, 4, 6}}, Case{14, {2, 4, 6, 8, 14}}})
    EXPECT_EQ(SplitRegisterBounds(c.n), c.bounds) << c.n;
}

TEST(EnterpriseRegister, ScanListsDataFilesInListingOrderAndSkipsTheRest) {
  RegisterFolder folder;
  folder.Write("005200000001_0001.xml", DataFile("005200000001", "Заря"));
  folder.Write("005200000001_0002.XML", DataFile("005200000001", "Заря"));  // a Windows copy keeps its case
  folder.Write("005200000002_0001.xml", "<?xml version=\"1.0\"?>\n<OTHER><OBJ INN=\"005200000002\"/></OTHER>\n");
  folder.Write("005200000003_0001.xml", "<VORUN><OBJ INN=");                     // not well-formed
  folder.Write("05200000004_0001.xml", DataFile("05200000004", "Короткое"));     // 20 characters
  folder.Write("0005200000005_0001.xml", DataFile("0005200000005", "Длинное"));  // 22 characters
  folder.Write("005200000006_0003.xml", DataFile("005200000006", "Восход"));
  folder.Write("005200000007_0001.txt", DataFile("005200000007", "Текст"));
  g_EnterpriseRegister = {EnterpriseData()};  // an earlier scan's content is replaced
  MessageRecorder boxes;
  std::vector<int> counts;
  std::vector<std::string> messages;
  RegisterScanView view;
  view.message = [&](const char* text) { messages.push_back(text); };
  view.count = [&](int count) { counts.push_back(count); };
  ASSERT_TRUE(ScanEnterpriseRegister(view));
  EXPECT_EQ(Keys(g_EnterpriseRegister),
            (std::vector<std::string>{"005200000001/1", "005200000001/2", "005200000006/3"}));
  EXPECT_EQ(g_EnterpriseRegister[1].N, "Заря");
  EXPECT_EQ(g_EnterpriseRegister[1].A, "Адрес Заря");
  EXPECT_EQ(g_EnterpriseRegister[1].S, 0);  // only INN, N, A and the number are kept
  EXPECT_EQ(messages, (std::vector<std::string>{"Поиск данных ....", "Чтение данных о предприятиях. Ожидайте..."}));
  EXPECT_TRUE(counts.empty());
  EXPECT_TRUE(boxes.texts.empty());
  EXPECT_EQ(g_bKeepRunning, 0);
}

TEST(EnterpriseRegister, AnEmptyFolderGivesAnEmptyRegister) {
  RegisterFolder folder;
  g_EnterpriseRegister = {EnterpriseData()};
  MessageRecorder boxes;
  EXPECT_TRUE(ScanEnterpriseRegister({}));
  EXPECT_TRUE(g_EnterpriseRegister.empty());
}

TEST(EnterpriseRegister, FiveThreadsGiveTheRegisterOfOneAndTheCountEvery500) {
  RegisterFolder folder;
  std::vector<CString> names;
  for (int i = 0; i < 2000; ++i) {
    char inn[13], name[32];
    std::snprintf(inn, sizeof inn, "%012d", 520000000 + i / 2);
    std::snprintf(name, sizeof name, "%s_%04d.xml", inn, i % 2 + 1);
    // Every 97th file is damaged and must leave only itself out.
    folder.Write(name, i % 97 == 0 ? "<VORUN" : DataFile(inn, "Предприятие " + std::to_string(i)));
  }
  for (const FindEntry& entry : FindFiles(_base_patch + "*.xml")) names.push_back(entry.name);
  std::vector<EnterpriseData> single;
  std::vector<CString> unread;
  ReadRegisterRange(_base_patch, names, 0, static_cast<uint32_t>(names.size()), single, &unread);
  MessageRecorder boxes;
  std::vector<int> counts;
  RegisterScanView view;
  view.count = [&](int count) { counts.push_back(count); };
  ASSERT_TRUE(ScanEnterpriseRegister(view));
  EXPECT_EQ(single.size(), 2000u - 21u);
  ASSERT_EQ(g_EnterpriseRegister.size(), single.size());
  for (size_t i = 0; i < single.size(); ++i) {
    EXPECT_EQ(g_EnterpriseRegister[i].INN, single[i].INN);
    EXPECT_EQ(g_EnterpriseRegister[i].___I, single[i].___I);
    EXPECT_EQ(g_EnterpriseRegister[i].N, single[i].N);
    EXPECT_EQ(g_EnterpriseRegister[i].A, single[i].A);
  }
  EXPECT_EQ(counts, (std::vector<int>{500, 1000, 1500, 2000}));
  // The damaged files have no record and are listed, in the order of the scan.
  EXPECT_EQ(unread.size(), 21u);
  EXPECT_EQ(g_RegisterUnreadFiles, unread);
  EXPECT_EQ(RegisterFileCount(), 2000u);
  g_RegisterUnreadFiles.clear();
}

TEST(EnterpriseRegister, CancellingTheListingKeepsTheEarlierRegister) {
  RegisterFolder folder;
  for (int i = 1; i <= 6; ++i) folder.Write("00520000000" + std::to_string(i) + "_0001.xml", DataFile("1", "x"));
  EnterpriseData earlier;
  earlier.INN = "005200000099";
  g_EnterpriseRegister = {earlier};
  CancellingPump pump(3);
  EXPECT_FALSE(ScanEnterpriseRegister({}));
  EXPECT_EQ(pump.pumps, 3);
  EXPECT_EQ(Keys(g_EnterpriseRegister), (std::vector<std::string>{"005200000099/0"}));
  EXPECT_EQ(g_bKeepRunning, 0);
}

TEST(EnterpriseRegister, LookupsAndRemoval) {
  RegisterFolder folder;
  const struct {
    const char* inn;
    int site;
    const char* name;
  } records[] = {{"005212345678", 1, "ооо \"Заря\""}, {"005212345678", 2, "ООО \"Заря\""}, {"770012340000", 1, "Восход"},
                 {"5299999999", 4, "Рассвет"}};
  for (const auto& r : records) {
    EnterpriseData record;
    record.INN = r.inn;
    record.___I = r.site;
    record.N = r.name;
    g_EnterpriseRegister.push_back(record);
  }
  EXPECT_EQ(Keys(FindRegisterByInn("1234")),
            (std::vector<std::string>{"005212345678/1", "005212345678/2", "770012340000/1"}));
  EXPECT_EQ(Keys(FindRegisterByName("ЗАРЯ")), (std::vector<std::string>{"005212345678/1", "005212345678/2"}));
  EXPECT_EQ(FindRegisterByName("").size(), 4u);
  // INNs compare as numbers: the key with leading zeros finds the record stored without.
  EXPECT_TRUE(RemoveRegisterRecord("005299999999", 4));
  EXPECT_FALSE(RemoveRegisterRecord("005212345678", 3));
  EXPECT_TRUE(RemoveRegisterRecord("005212345678", 1));
  EXPECT_EQ(Keys(g_EnterpriseRegister), (std::vector<std::string>{"005212345678/2", "770012340000/1"}));
}

}  // namespace

// Runs under ThreadSanitizer too (make check-tsan): the five threads read files that
// another program keeps saving, and never see one half written.
TEST(EnterpriseRegister, ScanReadsEveryFileWhileAnotherProgramSavesThem) {
  RegisterFolder folder;
  const int kFiles = 40;
  auto save = [&](int round) {
    for (int i = 0; i < kFiles; ++i) {
      char key[13];
      std::snprintf(key, sizeof key, "%012d", 520000000 + i);
      const std::string name = "Заря " + std::to_string(round) + std::string(static_cast<size_t>(round % 7) * 300, '!');
      ASSERT_TRUE(WriteWholeFile((_base_patch + key + "_0001.xml").GetString(), DataFile(key, name)));
    }
  };
  save(0);
  OtherProgram other(save);
  ASSERT_TRUE(other.WaitForRounds(1));
  for (int pass = 0; pass < 5; ++pass) {
    ASSERT_TRUE(ScanEnterpriseRegister({}));
    ASSERT_EQ(g_EnterpriseRegister.size(), static_cast<size_t>(kFiles)) << pass;
    for (const EnterpriseData& record : g_EnterpriseRegister)
      EXPECT_EQ(record.N.Left(5), "Заря ") << record.INN.GetString();
  }
}

// Keys come only from titles of the enterprise file form: a file named by a 10-digit INN
// or any other name of the pattern gives none.
TEST(EnterpriseTitles, KeysOnlyFromTheFilesForm) {
  const std::vector<CString> titles = {"007707083893_0001", "7707083893_0001", "007707083893_0002",
                                       "../../../../_0001", "00770708389x_0001", "500100732259_00a1",
                                       "500100732259_0003", "0077070838930_001"};
  EXPECT_EQ(KeysOfTitles(titles), (std::vector<CString>{"007707083893", "500100732259"}));
}
