/*
 * Checks the action log, the error log and the debug trace by their results: exact file bytes,
 * shown messages and the entries a trace list holds. The fixture points the default folders at its
 * own temporary directory before the log tests, so relative names such as
 * base/Data/log/rvk_3_202401.dat are looked up there. The trace tests write no files: they reach a
 * list through the global p_DebugDlg or call Add on it directly.
 */
#include "common/action_log.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

class LogTest : public testing::Test {
 protected:
  void SetUp() override {
    SetDefaultFolders(program.path().c_str());
    fs::create_directories(program.file("base/Data/log"));
  }
  TempDir program;
};

// A debug window without a window: counts what it is told.
class TraceWindow : public DebugTraceList {
 public:
  void SetListCount(int count) override { listCount = count; }
  // Starts at -1 so that a count never reported differs from a reported 0.
  int listCount = -1;
};

}  // namespace

TEST_F(LogTest, ActionLineGoesIntoUserMonthFile) {
  const CTime when(2024, 1, 9, 10, 5, 0);
  WriteActionLogAt(when, 3, "host;1", 23, "a;b");
  // Seconds are dropped from the record: 10:05:00 and 10:05:59 both give 202401091005. The month
  // picks the file, so the February line starts a new one.
  WriteActionLogAt(CTime(2024, 1, 9, 10, 5, 59), 3, "host", 34, "second");
  WriteActionLogAt(CTime(2024, 2, 1, 0, 0, 0), 3, "host", 34, "next month");

  EXPECT_EQ(ReadBytes(program.file("base/Data/log/rvk_3_202401.dat")),
            "202401091005;3;host,1;23;a,b\n"
            "202401091005;3;host;34;second\n");
  EXPECT_EQ(ReadBytes(program.file("base/Data/log/rvk_3_202402.dat")),
            "202402010000;3;host;34;next month\n");
}

TEST_F(LogTest, ActionTextsKeepTheRecordOnOneLine) {
  // A CR, an LF and a semicolon each become one comma, so "\r\n" leaves two.
  const struct {
    const char* text;
    const char* field;
  } cases[] = {
      {"строка1\nстрока2", "строка1,строка2"},
      {"a\r\nb", "a,,b"},
      {"a\rb;\n", "a,b,,"},
  };
  for (const auto& c : cases) {
    // Lines are appended, so the file of the previous case must go first.
    fs::remove(program.file("base/Data/log/rvk_3_202401.dat"));
    WriteActionLogAt(CTime(2024, 1, 9, 10, 5, 0), 3, c.text, 23, c.text);
    EXPECT_EQ(ReadBytes(program.file("base/Data/log/rvk_3_202401.dat")),
              std::string("202401091005;3;") + c.field + ";23;" + c.field + "\n")
        << c.text;
  }
}

TEST_F(LogTest, ErrorFileNamedByCodesAndTimeHoldsTextUnchanged) {
  LocalTimeMs when{.year = 2024, .month = 1, .day = 9, .hour = 8, .minute = 5, .second = 3,
                   .milliseconds = 45};
  // The hour is not padded in the file name (80503), while the codes and milliseconds take four
  // digits. The percent signs must come out as written, not be read as a format.
  WriteErrorLogAt(when, 7, 12, "100% %s %d");
  when.milliseconds = 46;
  WriteErrorLogAt(when, 7, 12, "second");

  EXPECT_EQ(ReadBytes(program.file("log/0007_0012_20240109_80503_0045.log")), "100% %s %d");
  EXPECT_EQ(ReadBytes(program.file("log/0007_0012_20240109_80503_0046.log")), "second");
}

TEST_F(LogTest, UnwritableLogFoldersAreSkippedSilently) {
  fs::remove_all(program.file("base/Data/log"));
  fs::remove_all(program.file("log"));
  MessageRecorder messages;
  WriteActionLog(3, "host", 23, "lost");
  WriteErrorLog(1, 2, "lost");
  EXPECT_FALSE(fs::exists(program.file("base/Data/log")));
  EXPECT_FALSE(fs::exists(program.file("log")));
  EXPECT_TRUE(messages.texts.empty());
}

// The log folders are shared: a symbolic link planted under a log file's name is
// not followed, so no line lands in the file it points to.
TEST_F(LogTest, LinksPlantedInTheLogFolderAreNotFollowed) {
  const std::string victim = program.file("victim.txt");
  std::ofstream(victim) << "kept";
  fs::create_symlink(victim, program.file("base/Data/log/rvk_3_202401.dat"));
  WriteActionLogAt(CTime(2024, 1, 9, 10, 5, 0), 3, "host", 23, "line");
  EXPECT_EQ(ReadBytes(victim), "kept");
  EXPECT_FALSE(AppendToFile(program.file("base/Data/log/rvk_3_202401.dat").c_str(), "x"));
  // An ordinary name in the same folder still works, so the refusal above comes from the link.
  EXPECT_TRUE(AppendToFile(program.file("base/Data/log/other.dat").c_str(), "x"));
  EXPECT_EQ(ReadBytes(victim), "kept");
}

TEST(DebugTrace, AddsOnlyWhileWindowExistsAndPumps) {
  MessageRecorder pump;
  p_DebugDlg = nullptr;
  DebugTrace("lost", 0, 0);
  EXPECT_EQ(pump.pumps, 0);

  TraceWindow window;
  p_DebugDlg = &window;
  DebugTrace("Загрузка", 5, 7);
  DebugTrace("Сохранение", 6, 8);
  // The global must not keep pointing at the local window once the test ends.
  p_DebugDlg = nullptr;

  ASSERT_EQ(window.Entries().size(), 2u);
  EXPECT_EQ(window.listCount, 2);
  EXPECT_EQ(pump.pumps, 2);
  const DebugEntry& entry = window.Entries()[0];
  EXPECT_EQ(entry.text, "Загрузка");
  EXPECT_EQ(entry.value1, 5);
  EXPECT_EQ(entry.value2, 7);
  EXPECT_EQ(entry.time.GetLength(), 15);  // "09.01. 10:05:00"
}

TEST(DebugTrace, EmptiesListBeyond3000Entries) {
  TraceWindow window;
  // The size is tested before adding: the 3001st entry finds 3000 and stays, the next finds 3001,
  // empties the list and is left alone in it.
  for (int i = 0; i < 3001; ++i) window.Add(i, "t", "x", 0, 0);
  EXPECT_EQ(window.Entries().size(), 3001u);
  window.Add(9, "t", "after", 0, 0);
  ASSERT_EQ(window.Entries().size(), 1u);
  EXPECT_EQ(window.Entries()[0].text, "after");
}

TEST(DebugTrace, CellTexts) {
  TraceWindow window;
  window.Add(1000, "09.01. 10:05:00", "first", 11, 0);
  window.Add(1250, "09.01. 10:05:01", "second", -2, 0);
  // The last column is the tick difference to the row above, 1250 - 1000 = 250, and is empty in
  // the first row.
  const char* expected[2][5] = {{"11", "09.01. 10:05:00", "1000", "first", ""},
                                {"-2", "09.01. 10:05:01", "1250", "second", "250"}};
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 5; ++column)
      EXPECT_EQ(window.CellText(row, column), expected[row][column]) << row << "," << column;
  EXPECT_EQ(window.CellText(2, 0), "");
}
