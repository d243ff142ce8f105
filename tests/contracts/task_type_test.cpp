#include <gtest/gtest.h>

#include <filesystem>

#include "contracts/tasks/task_type.h"
#include "contracts_test_base.h"

namespace {

std::string TaskXml(const char* i, const char* n, const char* ds) {
  return std::string("<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<TASK I=\"") + i + "\" N=\"" + n +
         "\" DS=\"" + ds + "\"/>\n";
}

class TaskTypes : public ContractsTest {
 protected:
  std::string TaskFolder() const { return program.file("base/task/"); }
};

}  // namespace

// Only folders of seven digits, "_" and four digits, both above 0, with a readable
// TASK are listed, and no link to a folder; the folder's number wins over the file's; a date that is not of the
// strict form reads as 0 and sorts last.
TEST_F(TaskTypes, ListsTheReadableFoldersByCreationDate) {
  const std::string task = TaskFolder();
  WriteBytes(task + "0000005_2024/task.xml", TaskXml("99", "Отчет 2024", "01.02.2024"));
  WriteBytes(task + "0000003_2023/task.xml", TaskXml("3", "Отчет 2023", "05.05.2023"));
  WriteBytes(task + "0000031_2019/task.xml", TaskXml("9", "Короткая дата", "1.1.2019"));
  for (const char* skipped : {"0000000_2024", "000001_2024", "00000010_2024", ".000001_2024", "0000009_0000",
                              "5_____5_2024", " 000005_2024", "0000005-2024", "0000005_ 024", "+000005_2024"})
    WriteBytes(task + skipped + "/task.xml", TaskXml("1", "skipped", "01.01.2020"));
  WriteBytes(task + "0000008_2024/task.xml", "<OTHER/>");
  WriteBytes(task + "0000007_2024/readme.txt", "no task");
  WriteBytes(task + "0000006_2024", "a file of twelve characters");
  // A link to a folder outside the tree, whose task files would be read and written there.
  WriteBytes(program.file("outside/task.xml"), TaskXml("4", "outside", "01.01.2020"));
  std::filesystem::create_directory_symlink(program.file("outside"), task + "0000004_2024");

  std::vector<TaskType> types(1);
  LoadTaskTypes(types);

  ASSERT_EQ(types.size(), 3u);
  EXPECT_EQ(types[0].I, 3);
  EXPECT_EQ(types[0].N, "Отчет 2023");
  EXPECT_EQ(types[0].DS, CTime(2023, 5, 5, 0, 0, 0));
  EXPECT_EQ(types[1].I, 5);
  EXPECT_EQ(types[1].DS, CTime(2024, 2, 1, 0, 0, 0));
  EXPECT_EQ(types[2].I, 31);
  EXPECT_EQ(types[2].DS, CTime());
}

// By the day each date names, also past 2038; a stored text that names no day, or no
// text at all, after every dated type, those by year and number.
TEST_F(TaskTypes, OrderedByTheDayTheirDatesName) {
  const std::string task = TaskFolder();
  const struct {
    const char* folder;
    const char* date;
  } stored[] = {{"0000001_2024", "31.02.2024"}, {"0000002_2024", "15.03.2040"}, {"0000003_2024", "01-01-1970"},
                {"0000004_2024", "05.05.2023"}, {"0000005_2024", "01.01.1970"}, {"0000001_2023", "29.02.2024"}};
  for (const auto& s : stored) WriteBytes(task + s.folder + "/task.xml", TaskXml("1", "Отчет", s.date));
  std::vector<TaskType> types;
  LoadTaskTypes(types);
  std::vector<std::string> order;
  for (const TaskType& type : types) order.push_back(type.DateText().str());
  EXPECT_EQ(order, (std::vector<std::string>{"05.05.2023", "29.02.2024", "15.03.2040", "31.02.2024", "01-01-1970",
                                             "01.01.1970"}));
}

TEST_F(TaskTypes, MissingTaskFolderGivesAnEmptyList) {
  std::vector<TaskType> types(2);
  LoadTaskTypes(types);
  EXPECT_TRUE(types.empty());
  EXPECT_TRUE(messages.texts.empty());
}

// The folder is made from the number and the creation year, the task folder too; the
// file has CR LF lines; it reads back as written.
TEST_F(TaskTypes, WritesTheTypeIntoItsFolder) {
  TaskType type;
  type.I = 5;
  type.N = "Требования & письма";
  type.DS = CTime(2018, 3, 7, 15, 20, 0);
  EXPECT_TRUE(WriteTaskFile(type));

  EXPECT_EQ(ReadBytes(TaskFolder() + "0000005_2018/task.xml"),
            "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n"
            "<TASK I=\"5\" N=\"Требования &amp; письма\" DS=\"07.03.2018\" />\r\n");
  TaskType read;
  ASSERT_TRUE(ReadTaskFile(read, 5, 2018));
  EXPECT_EQ(read.N, type.N);
  EXPECT_EQ(read.DS, CTime(2018, 3, 7, 0, 0, 0));
  EXPECT_TRUE(messages.texts.empty());
}

// A new task under a number another workstation has just taken keeps the other's file
// and says so; the number that is free is made.
TEST_F(TaskTypes, ANewTaskKeepsOneAnotherWorkstationMadeUnderItsNumber) {
  WriteBytes(TaskFolder() + "0000004_2024/task.xml", TaskXml("4", "Чужая задача", "10.01.2024"));
  TaskType type;
  type.I = 4;
  type.N = "Своя задача";
  type.DS = CTime(2024, 2, 1, 0, 0, 0);
  EXPECT_FALSE(WriteNewTaskFile(type));
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Задача с таким номером уже существует!"});
  EXPECT_EQ(ReadBytes(TaskFolder() + "0000004_2024/task.xml"), TaskXml("4", "Чужая задача", "10.01.2024"));

  type.I = 5;
  EXPECT_TRUE(WriteNewTaskFile(type));
  TaskType read;
  ASSERT_TRUE(ReadTaskFile(read, 5, 2024));
  EXPECT_EQ(read.N, "Своя задача");
}

TEST_F(TaskTypes, AFailedWriteIsTold) {
  WriteBytes(TaskFolder() + "0000002_2020", "a file where the folder should be");
  TaskType type;
  type.I = 2;
  type.DS = CTime(2020, 1, 1, 0, 0, 0);
  EXPECT_FALSE(WriteTaskFile(type));
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Ошибка сохранения задачи!"});
  TaskType untouched;
  untouched.N = "прежнее";
  EXPECT_FALSE(ReadTaskFile(untouched, 2, 2020));
  EXPECT_EQ(untouched.N, "прежнее");
}

TEST_F(TaskTypes, ANewNumberFollowsTheLargestOfTheYear) {
  std::vector<TaskType> types(4);
  types[0].I = 3, types[0].DS = CTime(2024, 2, 1, 0, 0, 0);
  types[1].I = 9, types[1].DS = CTime(2024, 12, 31, 23, 0, 0);
  types[2].I = 4, types[2].DS = CTime(2024, 1, 1, 0, 0, 0);
  types[3].I = 20, types[3].DS = CTime(2023, 6, 1, 0, 0, 0);
  EXPECT_EQ(NextTaskNumber(types, 2024), 10);
  EXPECT_EQ(NextTaskNumber(types, 2025), 1);
}

// A type keeps the folder it was read from: a creation date changed, removed or out of
// range writes the same folder again, and the list shows the type once.
TEST_F(TaskTypes, AChangedCreationDateKeepsTheFolder) {
  const std::string task = TaskFolder();
  for (const CTime& changed : {CTime(2025, 3, 1, 0, 0, 0), CTime()}) {
    WriteBytes(task + "0000004_2024/task.xml", TaskXml("4", "Отчет", "01.02.2024"));
    std::vector<TaskType> types;
    LoadTaskTypes(types);
    ASSERT_EQ(types.size(), 1u);
    EXPECT_EQ(types[0].Year(), 2024);
    types[0].DS = changed;
    ASSERT_TRUE(WriteTaskFile(types[0]));
    LoadTaskTypes(types);
    ASSERT_EQ(types.size(), 1u) << changed.GetTime();
    EXPECT_EQ(types[0].DS, changed);
    EXPECT_EQ(types[0].Year(), 2024);
    EXPECT_EQ(NextTaskNumber(types, 2024), 5);
  }
  EXPECT_TRUE(messages.texts.empty());
  // A damaged date in a file still names the folder's year.
  WriteBytes(task + "0000004_2024/task.xml", TaskXml("4", "Отчет", "01.01.1970"));
  std::vector<TaskType> types;
  LoadTaskTypes(types);
  ASSERT_EQ(types.size(), 1u);
  EXPECT_EQ(types[0].Year(), 2024);
  TaskType fresh;
  EXPECT_EQ(fresh.Year(), 0);
  fresh.DS = CTime(2023, 5, 5, 0, 0, 0);
  EXPECT_EQ(fresh.Year(), 2023);
}

// A creation date that reads as none (past 2038, or damaged), or as another day than it
// names, is shown as it stands and written back as it was read when the type is saved
// again, never as "01.01.1970" or as the day it was taken for.
TEST_F(TaskTypes, ACreationDateThatReadsAsNoneIsWrittenBackAsRead) {
  for (const char* date : {"31.12.2040", "15.03.2040", "10.01.20..", "1.1.2019", "31.02.2024", "01-01-1970"}) {
    SCOPED_TRACE(date);
    WriteBytes(TaskFolder() + "0000004_2024/task.xml", TaskXml("4", "Отчет", date));
    TaskType type;
    ASSERT_TRUE(ReadTaskFile(type, 4, 2024));
    EXPECT_EQ(type.DateText(), date);
    type.N = "Отчет за год";
    ASSERT_TRUE(WriteTaskFile(type));
    EXPECT_EQ(ReadBytes(TaskFolder() + "0000004_2024/task.xml"),
              std::string("<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<TASK I=\"4\" N=\"Отчет за год\" DS=\"") +
                  date + "\" />\r\n");
  }
  // A date written as it reads shows and writes as the date; a date changed is written.
  WriteBytes(TaskFolder() + "0000004_2024/task.xml", TaskXml("4", "Отчет", "31.02.2024"));
  TaskType type;
  ASSERT_TRUE(ReadTaskFile(type, 4, 2024));
  type.DS = CTime(2024, 3, 5, 0, 0, 0);
  EXPECT_EQ(type.DateText(), "05.03.2024");
  ASSERT_TRUE(WriteTaskFile(type));
  ASSERT_TRUE(ReadTaskFile(type, 4, 2024));
  EXPECT_EQ(type.DateText(), "05.03.2024");
  EXPECT_TRUE(messages.texts.empty());
}
