/*
 * Checks how an EnterpriseFile keeps its change log, an XML file in the Data/log folder whose name
 * comes from the site's INN and ___I. The fixture builds a temporary program folder, and each test
 * calls load_log before anything else, since bLog is settled there by whether the folder exists.
 * Entries then go in through log_action, which saves them as it records. Results are checked in
 * memory, in the raw bytes of the file, or through a second EnterpriseFile that loads the log
 * again.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "common/file_lock.h"
#include "common/global_state.h"
#include "model/enterprise_file.h"
#include "platform/sys/file_system.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

class HistoryLogTest : public testing::Test {
 protected:
  void SetUp() override {
    SetDefaultFolders(program.path().c_str());
    fs::create_directories(program.file("base/Data/log"));
    file.OBJ.INN = "001655012345";
    file.OBJ.___I = 2;
    // The name joins the INN and ___I padded to four digits, so 2 becomes 0002; both have to be
    // set before load_log.
    logFile = program.file("base/Data/log/001655012345_0002_log.xml");
  }
  TempDir program;
  EnterpriseFile file;
  std::string logFile;
};

}  // namespace

TEST_F(HistoryLogTest, UnchangedAmountIsRecordedOnlyForTheAlwaysRecordedActions) {
  file.load_log();
  ASSERT_TRUE(file.bLog);
  PeriodData period;
  period.Y = 2020;
  period.K = 5;
  period.N = 1;
  file.log_action(2, 7, &period, "");
  // With its sums still zero the period gives action 2 nothing to record, and the file is not even
  // created.
  EXPECT_TRUE(file.history.empty());
  EXPECT_FALSE(fs::exists(logFile));
  for (int code : {3, 5, 6, 18, 19, 20}) file.log_action(code, 7, &period, "");
  EXPECT_EQ(file.history.size(), 6u);

  period.ST.SL = 10;
  period.OT.sum_a = 2.5;
  period.TKO.sum_a = 100;
  // S comes out as 10 + 2.5 = 12.5, from ST.SL and OT.sum_a; the 100 in TKO.sum_a is not part of
  // it.
  file.log_action(2, 7, &period, "M1 - M2");
  ASSERT_EQ(file.history.size(), 7u);
  EXPECT_EQ(file.history.back().S, 12.5);

  EnterpriseFile again = file;
  again.load_log();
  ASSERT_EQ(again.history.size(), 7u);
  EXPECT_EQ(again.history[0].P, 0);
  EXPECT_EQ(again.history[6].S, 12.5);
  EXPECT_EQ(again.history[6].PR, "M1 - M2");
  EXPECT_EQ(again.history[6].Y, 2020);
  EXPECT_EQ(again.history[6].T, file.history[6].T);

  const std::string text = ReadBytes(logFile);
  EXPECT_NE(text.find("C=\"3\" />\r\n"), std::string::npos);
  // An attribute whose value is zero or empty is left out, and lines end in CRLF, so the raw bytes
  // are compared here.
  EXPECT_EQ(text.find("P=\""), std::string::npos);
  EXPECT_NE(text.find(" Y=\"2020\" K=\"5\" N=\"1\" S=\"12.5\" C=\"2\" PR=\"M1 - M2\""), std::string::npos);
}

// Two programs opened the site, each with the log as it was then, and record actions in
// turn: every entry of both is in the log.
TEST_F(HistoryLogTest, EntriesOfTwoOpenedCopiesAreAllKept) {
  file.load_log();
  EnterpriseFile other = file;
  other.load_log();
  EXPECT_TRUE(file.log_action(20, 1, nullptr, "a - b"));
  EXPECT_TRUE(other.log_action(20, 2, nullptr, "b - c"));
  // This copy last saw one entry, so recording has to take in the other copy's entry from the disk
  // first.
  EXPECT_TRUE(file.log_action(5, 1, nullptr, ""));
  EnterpriseFile again = file;
  again.load_log();
  std::vector<int32_t> users;
  for (const HistoryRecord& entry : again.history) users.push_back(entry.U);
  EXPECT_EQ(users, (std::vector<int32_t>{1, 2, 1}));
  EXPECT_EQ(file.history.size(), 3u) << "the copy holds the log as saved";
}

// A log that is there and does not read, and a log another job holds, are said and
// stay as they are.
TEST_F(HistoryLogTest, ALogThatCannotBeChangedIsSaidAndLeft) {
  MessageRecorder boxes;
  file.load_log();
  // The first entry is complete, but the text breaks off after it; the file must not be replaced
  // by the part that reads.
  WriteBytes(logFile, "<LOG><E T=\"100\" U=\"4\" C=\"5\" /><E");
  EXPECT_FALSE(file.log_action(20, 1, nullptr, "a - b"));
  EXPECT_EQ(ReadBytes(logFile), "<LOG><E T=\"100\" U=\"4\" C=\"5\" /><E");
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"История изменений не прочитана:\n" + ShownPath(logFile.c_str()).str()});
  // With the broken file gone, only the lock can be the cause of the next refusal.
  fs::remove(logFile);
  FileLock held;
  ASSERT_TRUE(held.Lock(logFile.c_str(), "Смена исполнителя"));
  boxes.texts.clear();
  EXPECT_FALSE(file.log_action(20, 1, nullptr, "a - b"));
  EXPECT_FALSE(fs::exists(logFile));
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Занят: Смена исполнителя"});
}

TEST_F(HistoryLogTest, DeletingEveryEntryIsSaved) {
  file.load_log();
  file.log_action(20, 1, nullptr, "a - b");
  file.history.clear();
  // Saving an empty history must not bring back the entry still on the disk.
  EXPECT_TRUE(file.save_log());
  EnterpriseFile again = file;
  again.load_log();
  EXPECT_TRUE(again.history.empty());
}

TEST_F(HistoryLogTest, WithoutLogFolderNothingIsRecorded) {
  fs::remove_all(program.file("base/Data/log"));
  file.load_log();
  EXPECT_FALSE(file.bLog);
  file.log_action(5, 1, nullptr, "");
  EXPECT_TRUE(file.history.empty());
  EXPECT_FALSE(file.save_log());
}

TEST_F(HistoryLogTest, AnyRootWithEntriesIsRead) {
  // The value 1,5 with a decimal comma reads as 1.5, and code 99, which has no name, is shown as
  // ===.
  std::ofstream(logFile) << "<HISTORY><E T=\"100\" U=\"4\" C=\"99\" P=\"1,5\"/></HISTORY>";
  file.load_log();
  ASSERT_EQ(file.history.size(), 1u);
  EXPECT_EQ(file.history[0].P, 1.5);
  EXPECT_EQ(file.history[0].action_text(), "99. ===");
}
