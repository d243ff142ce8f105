// The statement synchronisation (report 18): the statements of the window's group dated
// within the range counted as all, rejected, taken and unreadable, and the road of its
// result to the open document group window.

#include <gtest/gtest.h>

#include <string>

#include "archive_test_support.h"
#include "common/zip/zip_archive.h"
#include "documents/archive/archive_reports.h"
#include "documents/archive/c_arch.h"
#include "model/rep_filter.h"
#include "payments/report_builder.h"
#include "platform/sys/file_system.h"

namespace {

class StatementSync : public ::testing::Test {
 protected:
  StatementSync() {
    SetArchiveUsers();
    RegisterArchiveReports();
    archive._load("007707083893", 5);
  }

  // A stored statement of the day in the group, with its check mark.
  C_ARCH_DOC& Stored(C_ARCH_GROUP& g, const std::string& day, int32_t checked) {
    const std::string source = folder.dir.file(day + ".vt1");
    WriteBytes(source, StatementText(day, {"G1"}));
    C_ARCH_DOC d;
    d._D_SRC_PATH = source.c_str();
    EXPECT_TRUE(g.add_DOC(d, false, false)) << day;
    g._G_DOC_v.back()._D_ST1 = checked;
    return g._G_DOC_v.back();
  }
  C_ARCH_GROUP& Group(const char* guid) {
    C_ARCH_GROUP g;
    g._G_TYPE = ARCH_TYPE_STATEMENTS;
    g._G_YEAR = 2021;
    g._G_GUID = guid;
    return archive._GROUP_v[static_cast<size_t>(archive.add_GROUP(g))];
  }
  static _REP_FILTER Request(const char* guid) {
    _REP_FILTER request;
    request.clear();
    request.req_no = 18;
    request.inn = "007707083893";
    request.t_id = 5;
    request.subst_code = ARCH_TYPE_STATEMENTS;
    request.np_year = 2021;
    request.zapros = guid;
    request.post_from = Midnight(2021, 5, 1);
    request.post_to = Midnight(2021, 5, 31);
    return request;
  }
  static std::vector<int32_t> Counts(const _REP_FILTER& request) {
    CReportBuilder b;
    b.Fill_Rep_Data(request);
    return {b.counters[0], b.counters[1], b.counters[2], b.counters[3]};
  }

  ArchiveFolder folder;
  MessageRecorder boxes;
  C_ARCH archive;
};

const char kGuid[] = "0123456789abcdef0123456789abcdef";

TEST_F(StatementSync, CountsTheGroupsStatementsOfTheRange) {
  C_ARCH_GROUP& g = Group(kGuid);
  Stored(g, "01.05.2021", 1);
  Stored(g, "15.05.2021", 0);
  Stored(g, "31.05.2021", 2);
  Stored(g, "30.04.2021", 1);
  Stored(g, "01.06.2021", 1);
  DeleteFileAt(g.DocPath(Stored(g, "20.05.2021", 1)));
  // Two entries where the reader takes one.
  const CString twoEntries = g.DocPath(Stored(g, "21.05.2021", 1));
  DeleteFileAt(twoEntries);
  ZipHandle zip = ZipCreateArchive(twoEntries);
  for (const char* name : {"a.vt1", "b.vt1"}) ZipAddFile(zip, name, folder.dir.file("01.05.2021.vt1").c_str());
  ZipCloseArchive(zip);
  // A stored name that leaves the group folder is never opened.
  C_ARCH_DOC& outside = Stored(g, "22.05.2021", 1);
  CopyFileTo(g.DocPath(outside), g._G_FOLDER + "..\\x.vt", false);
  outside._D_FILE = "..\\x.vt";
  ASSERT_TRUE(g._save());
  // Another group of the same type and year.
  C_ARCH_GROUP& other = Group("ffffffffffffffffffffffffffffffff");
  Stored(other, "10.05.2021", 1);
  ASSERT_TRUE(other._save());

  CString upper = kGuid;
  upper.MakeUpper();
  // всего, к обработке, отклонено, ошибка чтения данных
  EXPECT_EQ(Counts(Request(upper)), (std::vector<int32_t>{6, 5, 1, 3}));
  // The reader's own messages: a missing archive holds no file.
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Ошибка количества файлов в архиве: 0",
                                                    "Ошибка количества файлов в архиве: 2"}));
}

TEST_F(StatementSync, UncheckedStatementsAreNotRead) {
  C_ARCH_GROUP& g = Group(kGuid);
  for (const char* day : {"01.05.2021", "31.05.2021"}) DeleteFileAt(g.DocPath(Stored(g, day, 0)));
  ASSERT_TRUE(g._save());
  EXPECT_EQ(Counts(Request(kGuid)), (std::vector<int32_t>{2, 0, 2, 0}));
  _REP_FILTER otherYear = Request(kGuid);
  otherYear.np_year = 2020;
  EXPECT_EQ(Counts(otherYear), (std::vector<int32_t>{0, 0, 0, 0}));
  _REP_FILTER noArchive = Request(kGuid);
  noArchive.inn = "005260000001";
  EXPECT_EQ(Counts(noArchive), (std::vector<int32_t>{0, 0, 0, 0}));
  EXPECT_TRUE(boxes.texts.empty());
}

}  // namespace
