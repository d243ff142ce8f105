/*
 * Checks the sorts of report rows and timeline items, and the dated copy made of an imported
 * treasury file. Rows get their sort key as text too, so Order can show the result as one string.
 * The backup test passes the time in, which fixes the expected file names.
 */
#include "payments/list_sorts.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "payments/data_file_backup.h"
#include "payments_fixture.h"

namespace {

// ReportRowKey stores the key in the field under test and returns it for the label. It is a plain
// function pointer, so the lambdas passed here cannot capture anything.
std::vector<ReportRow> Rows(std::initializer_list<int> keys, int ReportRowKey(ReportRow&, int)) {
  std::vector<ReportRow> rows;
  for (int key : keys) {
    rows.emplace_back();
    rows.back().text[0].Format("%d", ReportRowKey(rows.back(), key));
  }
  return rows;
}

std::string Order(const std::vector<ReportRow>& rows) {
  std::string order;
  for (const ReportRow& r : rows) order += r.text[0].str() + " ";
  return order;
}

}  // namespace

TEST(ListSortsTest, ReportRowsByTheirKeys) {
  auto first = Rows({3, 1, 2}, [](ReportRow& r, int k) { return r.num[0] = k; });
  SortReportRowsByFirstNumber(first);
  EXPECT_EQ(Order(first), "1 2 3 ");
  auto group = Rows({5, -1, 4}, [](ReportRow& r, int k) { return r.num[5] = k; });
  group[1].num[0] = 100;  // not the key
  SortReportRowsByGroup(group);
  EXPECT_EQ(Order(group), "-1 4 5 ");
  auto amounts = Rows({10, 30, 20}, [](ReportRow& r, int k) { return static_cast<int>(r.amount[9] = k); });
  amounts[0].amount[0] = 1000;  // not the key
  SortReportRowsByAmountDesc(amounts);
  EXPECT_EQ(Order(amounts), "30 20 10 ");
}

TEST(ListSortsTest, TimelineByDate) {
  std::vector<_HIST_ITEM> items(3);
  items[0].date = CTime(2021, 3, 1, 0, 0, 0);
  items[1].date = CTime(2020, 3, 1, 0, 0, 0);
  items[2].date = CTime(2021, 1, 1, 0, 0, 0);
  // number keeps the starting position, so the expected 1, 2, 0 reads as March 2020, January 2021,
  // March 2021.
  for (size_t i = 0; i < items.size(); ++i) items[i].number = static_cast<int32_t>(i);
  SortTimelineByDate(items);
  EXPECT_EQ(items[0].number, 1);
  EXPECT_EQ(items[1].number, 2);
  EXPECT_EQ(items[2].number, 0);
}

TEST_F(PaymentsTest, TreasuryFileBackupIsNamedByItsTime) {
  LocalTimeMs when;
  when.year = 2022;
  when.month = 11;
  when.day = 28;
  when.hour = 9;
  when.minute = 30;
  when.second = 5;
  const std::string source = program_.file("in/REQ.zf2");
  std::filesystem::create_directories(program_.file("in"));
  WriteBytes(source, "request");
  BackupDataFileAt(when, "ZF", source.c_str());
  EXPECT_EQ(ReadBytes(program_.file("base/kaznsrc/ZF_2022_1128093005_REQ.zf2")), "request");
  // Another file of the name imported within the second (here, or on another
  // workstation) keeps the first copy and takes the next second's name.
  WriteBytes(source, "again");
  BackupDataFileAt(when, "ZF", source.c_str());
  EXPECT_EQ(ReadBytes(program_.file("base/kaznsrc/ZF_2022_1128093005_REQ.zf2")), "request");
  EXPECT_EQ(ReadBytes(program_.file("base/kaznsrc/ZF_2022_1128093006_REQ.zf2")), "again");
  // The same file imported again later adds no copy.
  when.minute = 45;
  // Copies are recognised by content: "again" is already stored under 093006, so the new time
  // 094505 makes no file.
  BackupDataFileAt(when, "ZF", source.c_str());
  EXPECT_FALSE(std::filesystem::exists(program_.file("base/kaznsrc/ZF_2022_1128094505_REQ.zf2")));
  when.minute = 30;
  // A missing source copies nothing; a folder in the Windows form gives the name alone.
  std::filesystem::remove_all(program_.file("base/kaznsrc"));
  BackupDataFileAt(when, "UF", program_.file("in/NOTICE.uf1").c_str());
  // is_empty throws for a path that does not exist, so the folder has to be created even when the
  // source is missing.
  EXPECT_TRUE(std::filesystem::is_empty(program_.file("base/kaznsrc")));
  WriteBytes(program_.file("in/NOTICE.uf1"), "n");
  // The name starts after the backslash, which gives NOTICE.uf1 without the folder in front.
  BackupDataFileAt(when, "UF", (program_.path() + "in\\NOTICE.uf1").c_str());
  EXPECT_EQ(ReadBytes(program_.file("base/kaznsrc/UF_2022_1128093005_NOTICE.uf1")), "n");
}
