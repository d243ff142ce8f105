/*
 * Checks how a payer held in memory is merged into the payer's file on disk, judged by the
 * returned status and count and by the file itself. Except where no file may exist yet, a case
 * saves a starting state, merges a second payer of the same key, then reads the file again. The
 * expected status is 0 after a merge, 1 when there was no file and 2 when the file could not be
 * written.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "merge_support.h"
#include "payments_fixture.h"

TEST_F(PaymentsTest, StoredFileMissing) {
  C_org payer = MergePayer({MergeDoc(0, Midnight(2019, 3, 1), 1, 10.0, "a"), MergeDoc(4, Midnight(2019, 3, 1), 2, 1.0)});
  int32_t status = -1, count = -1;
  // With the last argument false a missing file is only reported: both records are counted, but
  // nothing is created. The second call passes true and the file appears, still with status 1.
  payer.MergeIntoStoredFile(status, count, false);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(count, 2);
  EXPECT_FALSE(std::filesystem::exists(PayerFile(kMergeKey)));
  payer.MergeIntoStoredFile(status, count, true);
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(std::filesystem::exists(PayerFile(kMergeKey)));
}

TEST_F(PaymentsTest, StoredFileTakesNewRecordsOnly) {
  PaymentRecord stored = MergeDoc(0, Midnight(2019, 3, 1), 1, 10.0, "a");
  PaymentRecord guidless = MergeDoc(0, Midnight(2019, 3, 2), 2, 20.0);
  ASSERT_TRUE(MergePayer({stored, guidless}).Save());
  const std::string before = ReadBytes(PayerFile(kMergeKey));

  int32_t status = -1, count = -1;
  MergePayer({stored, guidless}).MergeIntoStoredFile(status, count, false);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(ReadBytes(PayerFile(kMergeKey)), before);

  // Two new documents of one GUID are stored once; a GUID-less one of another
  // number is its own document.
  PaymentRecord fresh = MergeDoc(0, Midnight(2019, 3, 5), 3, 30.0, "b");
  PaymentRecord otherGuidless = MergeDoc(0, Midnight(2019, 3, 2), 4, 40.0);
  C_org memory = MergePayer({fresh, fresh, otherGuidless, MergeDoc(4, Midnight(2019, 3, 1), 9, 1.0)});
  memory.MergeIntoStoredFile(status, count, false);
  EXPECT_EQ(count, 2);
  C_org disk;
  ASSERT_TRUE(disk.Load(kMergeKey));
  // Two stored records, one for the doubled GUID and one for number 4 make 4; the record of kind 4
  // is left out.
  ASSERT_EQ(disk.payments.size(), 4u);
  // Number 4 is dated 2 March yet stands after number 3 of 5 March, so additions are not sorted by
  // date.
  EXPECT_EQ(disk.payments[3].PN, 4);
  // The merge leaves the records in memory alone, the doubled one included.
  EXPECT_EQ(memory.payments.size(), 4u);
}

TEST_F(PaymentsTest, StoredFileThatCannotBeWrittenSaysSo) {
  ASSERT_TRUE(MergePayer({MergeDoc(0, Midnight(2019, 3, 1), 1, 10.0, "a")}).Save());
  // Read through a link, which no save writes through.
  const std::string elsewhere = program_.file("elsewhere.xml");
  std::filesystem::rename(PayerFile(kMergeKey), elsewhere);
  std::filesystem::create_symlink(elsewhere, PayerFile(kMergeKey));
  const std::string before = ReadBytes(elsewhere);
  int32_t status = -1, count = -1;
  MergePayer({MergeDoc(0, Midnight(2019, 3, 5), 3, 30.0, "b")}).MergeIntoStoredFile(status, count, false);
  EXPECT_EQ(status, 2);
  EXPECT_EQ(ReadBytes(elsewhere), before);
}

TEST_F(PaymentsTest, StoredFileNoticeWithoutAmountPatchesCodes) {
  PaymentRecord stored = MergeDoc(0, Midnight(2019, 3, 1), 5, 100.0, "g");
  stored.KB = "04811201010016000120";
  stored.O = "22203501000";
  stored.OS = "Плата";
  stored.GUID_FK = "";
  ASSERT_TRUE(MergePayer({stored}).Save());
  // An amount of 0 turns the notice into a patch of the stored record with its number and date. It
  // gives the kind, KB, O and GUID_FK, while purpose, amount, GUID and the empty NZ stay as
  // stored.
  PaymentRecord notice = MergeDoc(3, Midnight(2019, 3, 1), 5, 0.0);
  notice.NZ = "1";
  notice.DZ = Midnight(2019, 3, 9);
  notice.KB = "04811201030016000120";
  notice.O = "22207501000";
  notice.GUID_FK = "fk";
  notice.OS = "Другое";
  int32_t status = -1, count = -1;
  MergePayer({notice}).MergeIntoStoredFile(status, count, false);
  EXPECT_EQ(count, 0);
  C_org disk;
  ASSERT_TRUE(disk.Load(kMergeKey));
  ASSERT_EQ(disk.payments.size(), 1u);
  const PaymentRecord& w = disk.payments[0];
  EXPECT_EQ(w.U, 3);
  EXPECT_EQ(w.GUID_FK, "fk");
  EXPECT_EQ(w.KB, "04811201030016000120");
  EXPECT_EQ(w.O, "22207501000");
  EXPECT_EQ(w.OS, "Плата");
  EXPECT_EQ(w.DP, 100.0);
  EXPECT_EQ(w.GUID, "g");
  EXPECT_TRUE(w.NZ.IsEmpty());
}

TEST_F(PaymentsTest, StoredFileUnconfirmedNoticeReplacesItsRequest) {
  PaymentRecord request = MergeDoc(1, Midnight(2019, 3, 1), 5, 100.0, "rq");
  request.NZ = "7";
  request.DZ = Midnight(2019, 3, 2);
  request.OS = "Назначение";
  ASSERT_TRUE(MergePayer({request}).Save());
  PaymentRecord unconfirmed = request;
  unconfirmed.U = 2;
  // GUID and purpose are emptied so that the stored request has to supply them, while the new
  // amount of 110 must win over 100.
  unconfirmed.GUID = "";
  unconfirmed.OS = "";
  unconfirmed.DP = 110.0;
  int32_t status = -1, count = -1;
  MergePayer({unconfirmed}).MergeIntoStoredFile(status, count, false);
  // A replacement counts as 1, unlike the patch by a notice without an amount, though the file
  // still holds one record.
  EXPECT_EQ(count, 1);
  C_org disk;
  ASSERT_TRUE(disk.Load(kMergeKey));
  ASSERT_EQ(disk.payments.size(), 1u);
  EXPECT_EQ(disk.payments[0].U, 2);
  EXPECT_EQ(disk.payments[0].DP, 110.0);
  EXPECT_EQ(disk.payments[0].GUID, "rq");
  EXPECT_EQ(disk.payments[0].OS, "Назначение");
}
