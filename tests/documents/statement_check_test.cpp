// The check of an archived statement against the settlement documents and notices of its
// day: who names each operation's payer, what stays unmatched, and the refusals.

#include <gtest/gtest.h>

#include <string>

#include "archive_test_support.h"
#include "common/message_pump.h"
#include "documents/archive/c_arch.h"
#include "documents/archive/statement_check.h"
#include "common/zip/zip_archive.h"
#include "payments/treasury/vipiska_data.h"
#include "platform/sys/file_system.h"

namespace {

// An archive with one group each for statements, settlement documents and notices is set up on
// disk, and the tests file generated texts into it. CheckStatementInArchive then looks up the
// statement's operations by GUID in the papers of the same day and writes the payer it finds into
// the operation. What it cannot match goes to the entry's _D_ERR_PAY_v, and _D_ST1 tells whether
// everything matched. Papers must be filed before the check runs, and g_bKeepRunning must be up,
// or the check stops.
class StatementCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    archive._load("007707083893", 1);
    // The order fixes the indexes used below: 0 statements, 1 settlement documents, 2 notices.
    for (int32_t type : {ARCH_TYPE_STATEMENTS, ARCH_TYPE_SETTLEMENT_DOCS, ARCH_TYPE_NOTICES}) {
      C_ARCH_GROUP g;
      g._G_TYPE = type;
      g._G_YEAR = 2021;
      ASSERT_GE(archive.add_GROUP(g), 0);
    }
    g_bKeepRunning = 1;
  }
  void TearDown() override { g_bKeepRunning = 0; }

  void File(int group, const std::string& name, const std::string& text) {
    WriteBytes(folder.dir.file(name), text);
    C_ARCH_DOC d;
    d._D_SRC_PATH = folder.dir.file(name).c_str();
    // A fatal failure in a helper leaves only the helper, so the test would go on without this
    // paper.
    ASSERT_TRUE(archive._GROUP_v[static_cast<size_t>(group)].add_DOC(d, false, false)) << name;
  }

  // The statement of 14.05.2021 with the operations, read as the window reads it.
  VipiskaData Statement(std::initializer_list<std::string> guids) {
    VipiskaData data;
    WriteBytes(folder.dir.file("s.vt1"), StatementText("14.05.2021", guids));
    // Fatal assertions need a function returning void, so a failed read is only recorded here.
    EXPECT_TRUE(data.ReadTreasuryVtFile(folder.dir.file("s.vt1").c_str(), 0));
    data.ConvertToPayments();
    return data;
  }

  const PaymentRecord& Operation(const VipiskaData& s, size_t i) { return s.ORG_v[0].payments[i]; }

  ArchiveFolder folder;
  MessageRecorder messages;
  C_ARCH archive;
  C_ARCH_DOC doc;
};

}  // namespace

TEST_F(StatementCheck, AllMatchedLeavesNothingAndMarksTheEntry) {
  File(1, "d.bd1", SettlementDocsText("14.05.2021", {{"G1", "7701234567"}, {"g2", "5260000001"}}));
  File(2, "n.uf1", NoticesText("14.05.2021", {{"G3", "7707083893"}}));
  VipiskaData s = Statement({"G1", "G2", "G3"});
  doc._D_ERR_PAY_v.resize(2);  // left from an earlier check
  EXPECT_TRUE(CheckStatementInArchive(&archive, s, doc, nullptr));
  EXPECT_TRUE(doc._D_ERR_PAY_v.empty());
  EXPECT_EQ(doc._D_ST1, 1);
  // The INN of ten digits from the paper is padded with zeros to twelve in the operation.
  EXPECT_EQ(Operation(s, 0).plat_inn, "007701234567");
  EXPECT_EQ(Operation(s, 0).K, "770101001");
  EXPECT_EQ(Operation(s, 1).plat_inn, "005260000001") << "GUIDs match whatever their case";
  EXPECT_EQ(Operation(s, 2).plat_inn, "007707083893");
  EXPECT_EQ(Operation(s, 2).K, "770102002");
}

TEST_F(StatementCheck, NoticeBeatsSettlementDocumentAndOtherDaysAreNotRead) {
  File(1, "d.bd1", SettlementDocsText("14.05.2021", {{"G1", "7701234567"}}));
  File(1, "before.bd1", SettlementDocsText("13.05.2021", {{"G2", "7701234567"}}));
  File(2, "n.uf1", NoticesText("14.05.2021", {{"G1", "5260000001"}}));
  VipiskaData s = Statement({"G1", "G2", ""});
  // The result says that the check ran through, not that everything matched: two operations stay
  // open here.
  EXPECT_TRUE(CheckStatementInArchive(&archive, s, doc, nullptr));
  EXPECT_EQ(Operation(s, 0).plat_inn, "005260000001");
  ASSERT_EQ(doc._D_ERR_PAY_v.size(), 2u) << "the day before and an operation without GUID";
  EXPECT_EQ(doc._D_ERR_PAY_v[0].GUID, "G2");
  EXPECT_EQ(doc._D_ST1, 0);
}

TEST_F(StatementCheck, StoredNamesStayInTheirGroupFolder) {
  File(1, "d.bd1", SettlementDocsText("14.05.2021", {{"G9", "7701234567"}}));
  // A readable settlement-documents archive beside the group folders, named by a step up.
  C_ARCH_GROUP& documents = archive._GROUP_v[1];
  const std::string outside = NativePath(archive.GetFolder() + "x");
  // The copy must exist and hold G9. Otherwise the operation would stay unmatched merely because
  // there was nothing to read.
  ASSERT_TRUE(CopyFileTo(NativePath(documents._G_FOLDER + documents._G_DOC_v[0]._D_FILE).c_str(), outside.c_str(), false));
  documents._G_DOC_v[0]._D_FILE = "..\\x";
  VipiskaData s = Statement({"G9"});
  EXPECT_TRUE(CheckStatementInArchive(&archive, s, doc, nullptr));
  EXPECT_EQ(doc._D_ERR_PAY_v.size(), 1u);
}

TEST_F(StatementCheck, RefusalsCancelAndMissingGroups) {
  VipiskaData s = Statement({"G1"});
  // 7 is neither of the values a completed check sets, so finding it afterwards proves that a
  // refusal left the mark alone.
  doc._D_ST1 = 7;
  EXPECT_FALSE(CheckStatementInArchive(nullptr, s, doc, nullptr));
  VipiskaData empty;
  EXPECT_FALSE(CheckStatementInArchive(&archive, empty, doc, nullptr));
  VipiskaData undated = s;
  undated.date = CTime();
  EXPECT_FALSE(CheckStatementInArchive(&archive, undated, doc, nullptr));
  // Only the null archive is reported; a statement without operations or without a date is refused
  // silently.
  EXPECT_EQ(messages.texts, (std::vector<std::string>{"ch_VIPISKA_data !p_ARCH"}));

  File(1, "d.bd1", SettlementDocsText("14.05.2021", {{"G1", "7701234567"}}));
  g_bKeepRunning = 0;
  doc._D_ERR_PAY_v.resize(1);
  EXPECT_FALSE(CheckStatementInArchive(&archive, s, doc, nullptr));
  // Cancelling still empties the list of the earlier check, though the mark keeps its 7.
  EXPECT_TRUE(doc._D_ERR_PAY_v.empty());
  EXPECT_EQ(doc._D_ST1, 7);

  g_bKeepRunning = 1;
  messages.texts.clear();
  // Only the statements group remains. Each missing group gives a message but does not stop the
  // check, so G1 ends up unmatched and the mark becomes 0.
  archive._GROUP_v.erase(archive._GROUP_v.begin() + 1, archive._GROUP_v.end());
  EXPECT_TRUE(CheckStatementInArchive(&archive, s, doc, nullptr));
  EXPECT_EQ(messages.texts, (std::vector<std::string>{"Расчетные документы. ГРУППА ДОКУМЕНТОВ 1001 не найдена!",
                                                      "Уведомления. ГРУППА ДОКУМЕНТОВ 1002 не найдена!"}));
  EXPECT_EQ(doc._D_ERR_PAY_v.size(), 1u);
  EXPECT_EQ(doc._D_ST1, 0);
}
